// What the schedule rows ask of the front calendar view: fitting its range to its bars after a
// search, and laying its rows and columns out again after a row edit. The views install it;
// without one the schedule view model does its own part only.
#pragma once

class IScheduleRowsCalViewHost {
public:
    virtual ~IScheduleRowsCalViewHost() = default;
    // The front calendar view fits its range to all its bars; false when no calendar view is
    // in front.
    virtual bool SchedRows_Front_CalView_ShowAllBarsRange() = 0;
    // The front calendar view, when there is one, recomputes its rows and columns.
    virtual void SchedRows_Front_CalView_Calc_RowsCols(bool rebuildBars, bool redraw) = 0;
};

// Not owned; null removes the host.
void ScheduleRowsCalViewHost_Set(IScheduleRowsCalViewHost* host);
IScheduleRowsCalViewHost* ScheduleRowsCalViewHost_Get();
