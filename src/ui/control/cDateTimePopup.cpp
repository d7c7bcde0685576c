/*
 * Remembers the popup's three buttons as they report their setup, then turns a click on one of
 * them into a result and the end of the run. Setup has to come first for a click to count.
 */
#include "ui/control/cDateTimePopup.h"

#include "ui/control/cPushButton.h"

namespace VADIZ {

cDateTimePopup::cDateTimePopup(const cRect& anchor, HOrientation h, VOrientation v)
    : mAnchor(anchor), mHOrientation(h), mVOrientation(v) {}

void cDateTimePopup::Close(bool result) {
    // The result is stored before the run ends, so it is in place for the code that reads it
    // afterwards.
    mResult = result;
    EndRun(*this);
}

bool cDateTimePopup::HandlePushButtonSetup(cPushButton* button, ULong id) {
    switch (id) {
    case kCurrentButton:
        mCurrentButton = button;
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

bool cDateTimePopup::HandlePushButtonClick(cPushButton* button, ULong id) {
    if (!button) return false;
    // Id and pointer must both match, so another button with the same id is not taken.
    if (id == kCurrentButton && button == mCurrentButton) {
        SetToCurrent();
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

bool cDateTimePopup::HandleApplyButtonClick() {
    mResult = true;
    return true;
}

}  // namespace VADIZ
