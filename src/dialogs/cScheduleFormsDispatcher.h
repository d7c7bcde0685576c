// The launcher behind the schedule view's forms: the activity information form and the row
// format dialog.
#pragma once

#include "views/schedule/gantt/IScheduleFormsHost.h"

class cScheduleFormsDispatcher : public IScheduleFormsHost {
public:
    bool Dialog_Built(eViewDialog dialog) const override;
    // A view that is not a schedule view opens nothing; NilUI bars count as none.
    bool ShowActivityInfo(cUtil& view, UInt activity, UInt bar1, UInt bar2, UInt bar3) override;
    // A view that is not a schedule view opens nothing.
    void ShowFormatRow(cUtil& view, Int tab) override;
};
