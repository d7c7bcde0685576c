// The forms the schedule view opens for its selection: the activity information form and the
// row format dialog. The dialogs library installs the real one; without it nothing opens.
#pragma once

#include "core/cTypes.h"
#include "views/schedule/IScheduleDialogs.h"

class cUtil;

class IScheduleFormsHost {
public:
    virtual ~IScheduleFormsHost() = default;
    // An installed host serves both forms (activity information, row format) unless it says
    // otherwise; without a host neither is built.
    virtual bool Dialog_Built(eViewDialog) const { return true; }
    // The activity's form with up to three of its bars in the bar positions (NilUI: none); false
    // when the user cancelled.
    virtual bool ShowActivityInfo(cUtil& view, UInt activity, UInt bar1, UInt bar2, UInt bar3) = 0;
    // The row format dialog of the view on a tab.
    virtual void ShowFormatRow(cUtil& view, Int tab) = 0;
};

// Installs the host (not owned); null: none.
void ScheduleFormsHost_Set(IScheduleFormsHost* host);
IScheduleFormsHost* ScheduleFormsHost_Get();
