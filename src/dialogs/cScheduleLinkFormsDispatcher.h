// The launcher behind the link item's forms (link information, leader setup). A form not built
// yet logs, answers cancelled and keeps its commands greyed.
#pragma once

#include "views/schedule/gantt/IScheduleLinkFormsHost.h"

class cScheduleLinkFormsDispatcher : public IScheduleLinkFormsHost {
public:
    bool Dialog_Built(eViewDialog dialog) const override { return dialog == eViewDialog::kLeaderSetup; }
    bool ShowLinkInfo(cUtil& view, UInt predecessor, UInt successor, Int value) override;
    // The leaders the schedule view has selected; the item named is among them.
    bool ShowLeaderSetup(cUtil& view, UInt file, UInt item, Long leader) override;
};
