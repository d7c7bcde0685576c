/*
 * Keeps the one installed dialog host for the whole program and forwards requests to it, so
 * callers need not test for its absence.
 */
#include "views/calendar/ICalendarFormatHost.h"

namespace {
ICalendarFormatHost* gCalendarFormatHost = nullptr;
}

void CalendarFormatHost_Set(ICalendarFormatHost* host) { gCalendarFormatHost = host; }

ICalendarFormatHost* CalendarFormatHost_Get() { return gCalendarFormatHost; }

bool FormatCalendar_Show(cCalendarView& view, Int tab, Int fontType) {
    return gCalendarFormatHost ? gCalendarFormatHost->FormatCalendar_Show(view, tab, fontType) : false;
}
