// The launcher behind the link item's forms: the link information of a bar link and the leader
// setup of a text block's or picture's leader.
#pragma once

#include "views/schedule/gantt/IScheduleLinkFormsHost.h"

class cScheduleLinkFormsDispatcher : public IScheduleLinkFormsHost {
public:
    bool Dialog_Built(eViewDialog dialog) const override {
        return dialog == eViewDialog::kLinkInfo || dialog == eViewDialog::kLeaderSetup;
    }
    // Opens the link's dialog on the predecessor's activity and the link's place in the
    // predecessor's successor table; false when the view or the link is not there.
    bool ShowLinkInfo(cUtil& view, UInt predecessor, UInt successor, Int value) override;
    // The leaders the schedule view has selected; the item named is among them.
    bool ShowLeaderSetup(cUtil& view, UInt file, UInt item, Long leader) override;
};
