// The launcher behind the link item's forms (link information, leader setup). Neither is built
// yet: each logs, answers cancelled and keeps its commands greyed.
#pragma once

#include "views/schedule/gantt/IScheduleLinkFormsHost.h"

class cScheduleLinkFormsDispatcher : public IScheduleLinkFormsHost {
public:
    bool Dialog_Built(eViewDialog) const override { return false; }
    bool ShowLinkInfo(cUtil& view, UInt predecessor, UInt successor, Int value) override;
    bool ShowLeaderSetup(cUtil& view, UInt file, UInt item, Long leader) override;
};
