// The dialogs the calendar view's commands open: the calendar format dialog and the calendar
// page options. The dialogs library installs the real launcher when it builds them; until then
// each answers as a cancelled dialog and writes a debug-log line naming it.
#pragma once

#include "core/cTypes.h"
#include "views/schedule/IScheduleDialogs.h"

class cCalendarView;
class cZOVRangeMgr;

class ICalendarDialogs {
public:
    virtual ~ICalendarDialogs() = default;
    // True when the dialog (kFormatCalendar, kCalendarPageOptions) is built; an installed
    // launcher has both unless it says otherwise, the stand-in has neither.
    virtual bool Dialog_Built(eViewDialog) const { return true; }
    // Each answers true when the user confirmed.
    // The calendar format dialog on a tab (1 display, 2 range, 3 fonts, 6 gridlines); on the
    // fonts tab the font type (1 or 2) chooses the text style shown first.
    virtual bool ShowFormatCalendar(cCalendarView& view, Int tab, Int fontType) = 0;
    // The page options of the calendar, with the document's named ranges for the printed range.
    virtual bool ShowCalendarPageOptions(cCalendarView& view, cZOVRangeMgr* ranges) = 0;
};

// Not owned; null removes it.
void CalendarDialogs_Set(ICalendarDialogs* dialogs);
ICalendarDialogs* CalendarDialogs_Get();
// The installed launcher; without one, a launcher that answers every dialog as cancelled.
ICalendarDialogs& CalendarDialogs();
