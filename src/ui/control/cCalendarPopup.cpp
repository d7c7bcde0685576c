#include "ui/control/cCalendarPopup.h"

#include "core/date/cDateTime.h"
#include "ui/control/cPushButton.h"
#include "ui/panel/cCommonCalendar.h"
#include "ui/window/cPopupWindow.h"

namespace VADIZ {

namespace {

Long Today() { return cDateTime::DateTime_Cur_Moment().day; }

}  // namespace

cCalendarPopup::cCalendarPopup(Long day, Long dateFormat, const cRect& anchor, HOrientation h, VOrientation v)
    : mDay(day), mDateFormat(dateFormat), mAnchor(anchor), mHOrientation(h), mVOrientation(v) {}

bool cCalendarPopup::Show(Long& day, const cRect& anchor, Long dateFormat, HOrientation h, VOrientation v) {
    if (day == NilL) day = Today();
    auto* controller = new cCalendarPopup(day, dateFormat, anchor, h, v);
    const std::unique_ptr<cPopupWindow> window =
        Run(kLayoutID, controller, anchor, h, v, "UI/Framework/CalendarPopup", 68);
    if (controller->mResult) day = controller->mDay;
    return controller->mResult;
}

void cCalendarPopup::Close(bool result) {
    mResult = result;
    EndRun(*this);
}

bool cCalendarPopup::HandlePushButtonSetup(cPushButton* button, ULong id) {
    switch (id) {
    case kTodayButton:
        mTodayButton = button;
        return true;
    case kOKButton:
        mOKButton = button;
        return true;
    case kCancelButton:
        mCancelButton = button;
        return true;
    default:
        return false;
    }
}

bool cCalendarPopup::HandlePushButtonClick(cPushButton* button, ULong id) {
    if (!button) return false;
    if (id == kTodayButton && button == mTodayButton) {
        mDay = Today();
        Close(true);
    } else if (id == kOKButton && button == mOKButton) {
        Close(true);
    } else if (id == kCancelButton && button == mCancelButton) {
        Close(false);
    } else {
        return false;
    }
    return true;
}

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
    if (panel->mTodayChosen) {
        mDay = Today();
        Close(true);
        return true;
    }
    mDay = panel->mCurrentDayNum;
    // A double click on a day is the final choice; any other change keeps the popup open.
    if (panel->mDayConfirmed) Close(true);
    return true;
}

bool cCalendarPopup::HandleApplyButtonClick() {
    mResult = true;
    return true;
}

}  // namespace VADIZ
