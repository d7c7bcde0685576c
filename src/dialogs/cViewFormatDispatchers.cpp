/*
 * Turns the views' plain tab and font numbers into dialog modes and opens the format dialogs. The
 * true returned says that a dialog was asked for, not that the user accepted it.
 */
#include "dialogs/cViewFormatDispatchers.h"

#include "dialogs/format/cCalendarPageOptions.h"
#include "dialogs/format/cFormatCalendar.h"
#include "dialogs/format/cFormatResource.h"

bool cResourceViewDialogsDispatcher::ShowFormatResource(cRsrcSRE& view, Int tab) {
    cFormatResource::Show(&view, cFormatResource::DialogMode(tab >= 1 && tab <= 4 ? tab : 1));
    return true;
}

bool cCalendarDialogsDispatcher::ShowFormatCalendar(cCalendarView& view, Int tab, Int fontType) {
    // Numbers out of range fall back to 1: tab 6 stays 6, tab 7 becomes 1, and font type 0 becomes
    // 1.
    cFormatCalendar::Show(&view, cFormatCalendar::DialogMode(tab >= 1 && tab <= 6 ? tab : 1),
                          cFormatCalendar::FontType(fontType >= 1 && fontType <= 5 ? fontType : 1));
    return true;
}

bool cCalendarDialogsDispatcher::ShowCalendarPageOptions(cCalendarView& view, cZOVRangeMgr* ranges) {
    cCalendarPageOptions::Show(&view, ranges);
    return true;
}
