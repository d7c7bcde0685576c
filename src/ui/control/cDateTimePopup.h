// What the calendar and clock popups share as controllers: their layouts' panel 1003 and the
// buttons 1004 (the value becomes the current one), OK (1005) and cancel (1006), closing, and
// Return confirming. The derived popup says what the current value is and drives its panel.
#pragma once

#include "ui/control/cPopupPlacement.h"
#include "ui/pane/cPaneHelper.h"

namespace VADIZ {

class cPushButton;

class cDateTimePopup : public cPaneHelper, public cPopupPlacement {
public:
    enum : ULong { kPanel = 1003, kCurrentButton = 1004, kOKButton = 1005, kCancelButton = 1006 };

    bool HandlePushButtonSetup(cPushButton* button, ULong id) override;
    // 1004 takes the current value and confirms, OK confirms, cancel closes without.
    bool HandlePushButtonClick(cPushButton* button, ULong id) override;
    // Return confirms.
    bool HandleApplyButtonClick() override;

    cRect mAnchor;
    HOrientation mHOrientation;
    VOrientation mVOrientation;
    bool mResult = false;

protected:
    cDateTimePopup(const cRect& anchor, HOrientation h, VOrientation v);

    // The value becomes today, or the current minute.
    virtual void SetToCurrent() = 0;
    // Sets the result and ends the popup window's run.
    void Close(bool result);

private:
    cPushButton* mCurrentButton = nullptr;
    cPushButton* mOKButton = nullptr;
    cPushButton* mCancelButton = nullptr;
};

}  // namespace VADIZ
