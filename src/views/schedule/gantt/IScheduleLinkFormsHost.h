// The dialogs a double click on a link item opens: the link information form of a bar link and
// the leader setup dialog of a text block's or picture's leader. The dialogs library installs
// the real one; without it nothing opens and both answer cancelled.
#pragma once

#include "core/cTypes.h"
#include "views/schedule/IScheduleDialogs.h"

class cUtil;

class IScheduleLinkFormsHost {
public:
    virtual ~IScheduleLinkFormsHost() = default;
    // An installed host serves its dialogs (the leader setup) unless it says otherwise.
    virtual bool Dialog_Built(eViewDialog) const { return true; }
    // The link from the predecessor bar to the successor bar; false when the user cancelled.
    virtual bool ShowLinkInfo(cUtil& view, UInt predecessor, UInt successor, Int value) = 0;
    // The n-th leader of a text block (file 2) or picture (3); false when the user cancelled.
    virtual bool ShowLeaderSetup(cUtil& view, UInt file, UInt item, Long leader) = 0;
};

// Installs the host (not owned); null: none.
void ScheduleLinkFormsHost_Set(IScheduleLinkFormsHost* host);
IScheduleLinkFormsHost* ScheduleLinkFormsHost_Get();
