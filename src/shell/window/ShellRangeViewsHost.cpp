/*
 * Carries a date range to the calendar, schedule or resource view. The three methods share one
 * path: look up the front view of the kind, turn to the front document window when that view is
 * not wanted or not found, then set the range and report whether a view took it. No state is kept
 * between calls.
 */
#include "shell/window/ShellRangeViewsHost.h"

#include "core/date/rMoment.h"
#include "shell/window/cDocumentWindow.h"
#include "views/calendar/view/cCalendarView.h"
#include "views/resource/cRsrcSRE.h"
#include "views/schedule/gantt/cSchedSRE.h"

cShellRangeViewsHost& cShellRangeViewsHost::Shared() {
    // Made at the first call and not deleted, so the reference stays good until the program ends.
    static cShellRangeViewsHost* host = new cShellRangeViewsHost;
    return *host;
}

namespace {

cDocumentWindow* RangeViews_FrontWindow() { return cDocumentWindow::frontDocumentWindow(false); }

}  // namespace

bool cShellRangeViewsHost::applyRangeToCalendarView(const cZOVRange& range, bool front) {
    cCalendarView* view = cCalendarView::frontCalendarView(true);
    // With front false the view found above is dropped and the front document window decides.
    if (!front || !view) {
        cDocumentWindow* window = RangeViews_FrontWindow();
        view = window ? window->calendarView() : nullptr;
    }
    if (!view) return false;
    view->SetRange(range);
    return true;
}

bool cShellRangeViewsHost::applyRangeToScheduleView(const rMoment& start, const rMoment& finish, bool front) {
    cSchedSRE* view = cSchedSRE::frontScheduleView(true);
    if (!front || !view) {
        cDocumentWindow* window = RangeViews_FrontWindow();
        view = window ? window->scheduleReportEditor() : nullptr;
    }
    if (!view) return false;
    // The setter takes pointers that are not const, so it gets copies of the caller's moments.
    rMoment s = start, f = finish;
    view->SRE_Set_SRpt_Moms(&s, &f, true);
    return true;
}

bool cShellRangeViewsHost::applyRangeToResourceView(const rMoment& start, const rMoment& finish, bool front) {
    cRsrcSRE* view = cRsrcSRE::frontResourceView(true);
    if (!front || !view) {
        cDocumentWindow* window = RangeViews_FrontWindow();
        view = window ? window->resourceReportEditor() : nullptr;
    }
    if (!view) return false;
    rMoment s = start, f = finish;
    view->SRE_Set_SRpt_Moms(&s, &f, true);
    return true;
}
