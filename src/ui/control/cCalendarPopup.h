// The calendar popup of a date field (layout 10200): the calendar panel 1003 with the buttons
// today (1004), OK (1005) and cancel (1006). Its controller lives only while the popup is shown.
#pragma once

#include "ui/control/cDateTimePopup.h"

namespace VADIZ {

class cCommonCalendar;

class cCalendarPopup : public cDateTimePopup {
public:
    static constexpr Long kLayoutID = 10200;
    enum : ULong { kTodayButton = kCurrentButton };

    cCalendarPopup(Long day, Long dateFormat, const cRect& anchor, HOrientation h, VOrientation v);

    // Shows the popup beside the screen anchor and runs it until it closes; true when the user
    // confirmed, and then the day is the one chosen. An empty day (NilL) becomes today first.
    static bool Show(Long& day, const cRect& anchor, Long dateFormat, HOrientation h, VOrientation v);

    bool HandleCommonViewSetup(cCommonView* view, ULong id) override;
    bool HandleCommonViewModified(cCommonView* view, ULong id) override;

    Long mDay;
    Long mDateFormat;

private:
    void SetToCurrent() override;

    cCommonCalendar* mCalendar = nullptr;
};

}  // namespace VADIZ
