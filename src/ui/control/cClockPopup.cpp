/*
 * Carries a minute of the day into the popup's clock panel and back. Setup copies the controller's
 * minute into the panel, and a change in the panel copies it back to the controller. Show passes
 * it on to the caller only when the popup closed with a result.
 */
#include "ui/control/cClockPopup.h"

#include "core/date/cDateTime.h"
#include "ui/panel/cCommonClock.h"
#include "ui/window/cPopupWindow.h"
#include "viewengine/view/cUtil.h"

namespace VADIZ {

namespace {

Int Now() { return cDateTime::DateTime_Cur_Moment().minute; }

}  // namespace

cClockPopup::cClockPopup(Int minute, const cRect& anchor, HOrientation h, VOrientation v)
    : cDateTimePopup(anchor, h, v), mMinute(minute) {}

bool cClockPopup::Show(Int& minute, const cRect& anchor, HOrientation h, VOrientation v) {
    // The caller's own variable is filled, so the current minute stays there even when the popup
    // is refused or cancelled.
    if (minute == NilI) minute = Now();
    if (!ENT_CUR_Util_SEL()) return false;
    auto* controller = new cClockPopup(minute, anchor, h, v);
    // Held until Show returns, because the controller, which is not deleted here, is still read
    // after Run.
    const std::unique_ptr<cPopupWindow> window =
        Run(kLayoutID, controller, anchor, h, v, "UI/Framework/ClockPopup", 61);
    if (controller->mResult) minute = controller->mMinute;
    return controller->mResult;
}

void cClockPopup::SetToCurrent() { mMinute = Now(); }

bool cClockPopup::HandleCommonViewSetup(cCommonView* view, ULong id) {
    auto* clock = dynamic_cast<cCommonClock*>(view);
    if (id != kPanel || !clock) return false;
    mClock = clock;
    if (auto* panel = dynamic_cast<cCommonClockHelper*>(clock->GetPaneHelper())) panel->mMinutes = mMinute;
    return true;
}

bool cClockPopup::HandleCommonViewModified(cCommonView* view, ULong id) {
    if (id != kPanel || !mClock || view != mClock) return false;
    if (auto* panel = dynamic_cast<cCommonClockHelper*>(mClock->GetPaneHelper()))
        mMinute = Int(panel->mMinutes);
    return true;
}

}  // namespace VADIZ
