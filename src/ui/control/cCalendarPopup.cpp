/*
 * Runs a calendar in a popup and carries the chosen day back through the controller's mDay. Setup
 * of the panel hands mDay to the calendar and remembers it in mCalendar; until then changes are
 * refused. Each later change stores the day, and a final choice closes the popup as confirmed.
 */
#include "ui/control/cCalendarPopup.h"

#include "core/date/cDateTime.h"
#include "ui/panel/cCommonCalendar.h"
#include "ui/window/cPopupWindow.h"

namespace VADIZ {

namespace {

Long Today() { return cDateTime::DateTime_Cur_Moment().day; }

}  // namespace

cCalendarPopup::cCalendarPopup(Long day, Long dateFormat, const cRect& anchor, HOrientation h, VOrientation v)
    : cDateTimePopup(anchor, h, v), mDay(day), mDateFormat(dateFormat) {}

bool cCalendarPopup::Show(Long& day, const cRect& anchor, Long dateFormat, HOrientation h, VOrientation v) {
    if (day == NilL) day = Today();
    auto* controller = new cCalendarPopup(day, dateFormat, anchor, h, v);
    // Holding the window in a local keeps it alive while the controller's result and day are read
    // below.
    const std::unique_ptr<cPopupWindow> window =
        Run(kLayoutID, controller, anchor, h, v, "UI/Framework/CalendarPopup", 68);
    // On cancel the day is left alone, except that an empty one has already become today.
    if (controller->mResult) day = controller->mDay;
    return controller->mResult;
}

void cCalendarPopup::SetToCurrent() { mDay = Today(); }

bool cCalendarPopup::HandleCommonViewSetup(cCommonView* view, ULong id) {
    auto* calendar = dynamic_cast<cCommonCalendar*>(view);
    if (id != kPanel || !calendar) return false;
    mCalendar = calendar;
    if (auto* panel = dynamic_cast<cCommonCalendarHelper*>(calendar->GetPaneHelper()))
        panel->SetOriginalDayNum(mDay);
    return true;
}

bool cCalendarPopup::HandleCommonViewModified(cCommonView* view, ULong id) {
    if (id != kPanel || !mCalendar || view != mCalendar) return false;
    auto* panel = dynamic_cast<cCommonCalendarHelper*>(mCalendar->GetPaneHelper());
    if (!panel) return true;
    // Tested first, so that today wins over whatever day the panel has as its current one.
    if (panel->mTodayChosen) {
        SetToCurrent();
        Close(true);
        return true;
    }
    mDay = panel->mCurrentDayNum;
    // A double click on a day is the final choice; any other change keeps the popup open.
    if (panel->mDayConfirmed) Close(true);
    return true;
}

}  // namespace VADIZ
