// The clock popup of a time field (layout 10201): the clock panel 1003 with the buttons now
// (1004), OK (1005) and cancel (1006). Its controller lives only while the popup is shown.
#pragma once

#include "ui/control/cDateTimePopup.h"

namespace VADIZ {

class cCommonClock;

class cClockPopup : public cDateTimePopup {
public:
    static constexpr Long kLayoutID = 10201;
    enum : ULong { kNowButton = kCurrentButton };

    cClockPopup(Int minute, const cRect& anchor, HOrientation h, VOrientation v);

    // Shows the popup beside the screen anchor and runs it until it closes; true when the user
    // confirmed, and then the minute is the one chosen. An empty minute (NilI) becomes the
    // current minute first. Nothing is shown, and the answer is false, while the current
    // document view does not finish its pending edit.
    static bool Show(Int& minute, const cRect& anchor, HOrientation h, VOrientation v);

    bool HandleCommonViewSetup(cCommonView* view, ULong id) override;
    bool HandleCommonViewModified(cCommonView* view, ULong id) override;

    Int mMinute;

private:
    void SetToCurrent() override;

    cCommonClock* mClock = nullptr;
};

}  // namespace VADIZ
