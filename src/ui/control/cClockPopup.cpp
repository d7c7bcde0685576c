#include "ui/control/cClockPopup.h"

#include "core/date/cDateTime.h"
#include "ui/control/cPushButton.h"
#include "ui/panel/cCommonClock.h"
#include "ui/window/cPopupWindow.h"
#include "viewengine/view/cUtil.h"

namespace VADIZ {

namespace {

Int Now() { return cDateTime::DateTime_Cur_Moment().minute; }

}  // namespace

cClockPopup::cClockPopup(Int minute, const cRect& anchor, HOrientation h, VOrientation v)
    : mMinute(minute), mAnchor(anchor), mHOrientation(h), mVOrientation(v) {}

bool cClockPopup::Show(Int& minute, const cRect& anchor, HOrientation h, VOrientation v) {
    if (minute == NilI) minute = Now();
    if (!ENT_CUR_Util_SEL()) return false;
    auto* controller = new cClockPopup(minute, anchor, h, v);
    const std::unique_ptr<cPopupWindow> window =
        Run(kLayoutID, controller, anchor, h, v, "UI/Framework/ClockPopup", 61);
    if (controller->mResult) minute = controller->mMinute;
    return controller->mResult;
}

void cClockPopup::Close(bool result) {
    mResult = result;
    EndRun(*this);
}

bool cClockPopup::HandlePushButtonSetup(cPushButton* button, ULong id) {
    switch (id) {
    case kNowButton:
        mNowButton = button;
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

bool cClockPopup::HandlePushButtonClick(cPushButton* button, ULong id) {
    if (!button) return false;
    if (id == kNowButton && button == mNowButton) {
        mMinute = Now();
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

bool cClockPopup::HandleApplyButtonClick() {
    mResult = true;
    return true;
}

}  // namespace VADIZ
