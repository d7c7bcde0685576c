/*
 * Lets the schedule rows reach the front calendar view without knowing its class. The host looks
 * the view up at each call and holds no pointer to it.
 */
#include "views/calendar/InstallCalendarViewHosts.h"

#include "viewmodel/vplan/IScheduleRowsHosts.h"
#include "views/calendar/view/cCalendarView.h"

namespace {

class cCalendarViewRowsHost : public IScheduleRowsCalViewHost {
public:
    bool SchedRows_Front_CalView_ShowAllBarsRange() override {
        cCalendarView* view = cCalendarView::frontCalendarView(true);
        if (!view) return false;
        view->ShowAllBarsRange();
        return true;
    }
    void SchedRows_Front_CalView_Calc_RowsCols(bool rebuildBars, bool redraw) override {
        if (cCalendarView* view = cCalendarView::frontCalendarView(true))
            view->CalViewUtil_Calc_RowsCols(rebuildBars, redraw);
    }
};

// Static because only its address is handed over at installation.
cCalendarViewRowsHost gCalendarViewRowsHost;

}  // namespace

void InstallCalendarViewHosts() { ScheduleRowsCalViewHost_Set(&gCalendarViewRowsHost); }
