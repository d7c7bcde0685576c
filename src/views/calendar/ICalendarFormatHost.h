// The calendar format dialog as the calendar view reaches it: the dialogs library installs the
// real one; without a host the dialog counts as cancelled.
#pragma once

#include "core/cTypes.h"

class cCalendarView;

class ICalendarFormatHost {
public:
    virtual ~ICalendarFormatHost() = default;
    // The dialog on a tab (1 the first, 2 time range, 3 fonts, 6 grid lines) for a font type
    // (1 title, 2 weekday names), over a copy of the view's properties that is copied back when
    // applied; true when applied.
    virtual bool FormatCalendar_Show(cCalendarView& view, Int tab, Int fontType) = 0;
};

// Not owned; null removes it.
void CalendarFormatHost_Set(ICalendarFormatHost* host);
ICalendarFormatHost* CalendarFormatHost_Get();
// The installed dialog, or false at once without one.
bool FormatCalendar_Show(cCalendarView& view, Int tab, Int fontType);
