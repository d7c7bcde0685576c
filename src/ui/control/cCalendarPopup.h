// The calendar popup of a date field (layout 10200): the calendar panel 1003 with the buttons
// today (1004), OK (1005) and cancel (1006). Its controller lives only while the popup is shown.
#pragma once

#include "ui/control/cPopupPlacement.h"
#include "ui/pane/cPaneHelper.h"

namespace VADIZ {

class cCommonCalendar;
class cPushButton;

class cCalendarPopup : public cPaneHelper, public cPopupPlacement {
public:
    static constexpr Long kLayoutID = 10200;
    enum : ULong { kPanel = 1003, kTodayButton = 1004, kOKButton = 1005, kCancelButton = 1006 };

    cCalendarPopup(Long day, Long dateFormat, const cRect& anchor, HOrientation h, VOrientation v);

    // Shows the popup beside the screen anchor and runs it until it closes; true when the user
    // confirmed, and then the day is the one chosen. An empty day (NilL) becomes today first.
    static bool Show(Long& day, const cRect& anchor, Long dateFormat, HOrientation h, VOrientation v);

    bool HandlePushButtonSetup(cPushButton* button, ULong id) override;
    bool HandlePushButtonClick(cPushButton* button, ULong id) override;
    bool HandleCommonViewSetup(cCommonView* view, ULong id) override;
    bool HandleCommonViewModified(cCommonView* view, ULong id) override;
    // Return confirms.
    bool HandleApplyButtonClick() override;

    Long mDay;
    Long mDateFormat;
    cRect mAnchor;
    HOrientation mHOrientation;
    VOrientation mVOrientation;
    bool mResult = false;

private:
    void Close(bool result);

    cPushButton* mTodayButton = nullptr;
    cPushButton* mOKButton = nullptr;
    cPushButton* mCancelButton = nullptr;
    cCommonCalendar* mCalendar = nullptr;
};

}  // namespace VADIZ
