// The launcher behind the link item's forms: the link information of a bar link is served; the
// leader setup is not built yet, logs, answers cancelled and keeps its commands greyed.
#pragma once

#include "views/schedule/gantt/IScheduleLinkFormsHost.h"

class cScheduleLinkFormsDispatcher : public IScheduleLinkFormsHost {
public:
    bool Dialog_Built(eViewDialog dialog) const override { return dialog == eViewDialog::kLinkInfo; }
    // Opens the link's dialog on the predecessor's activity and the link's place in the
    // predecessor's successor table; false when the view or the link is not there.
    bool ShowLinkInfo(cUtil& view, UInt predecessor, UInt successor, Int value) override;
    bool ShowLeaderSetup(cUtil& view, UInt file, UInt item, Long leader) override;
};
