// One calendar of a Project XML file as the reader collects it (week days with their working
// times and exception days, name and base calendar), and its conversion to a work calendar.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/cTypes.h"

class cVPlnDB;
class cWrkCal;

namespace ProjectXML::Utils {

// A working period: from and to as hours:minutes (ParseTime's form, 08:00 and 12:00).
struct TimeRange {
    std::string from;
    std::string to;
};

class CalendarWeek {
public:
    struct Day {
        // 1 Monday … 7 Sunday, as the reader wrote it; the conversion does not use it.
        Long index = 0;
        // The file marked the day as a working day; only its working times make it one.
        bool working = false;
        // The day has no hours of its own and takes the base calendar's.
        bool followsBase = false;
        std::vector<TimeRange> workingTimes;
        // The exception days whose date falls on this weekday, in the order read.
        std::vector<std::pair<Long, std::vector<TimeRange>>> exceptions;
    };

    // Monday first, Sunday last.
    Day days[7];
    std::wstring name;
    // The document's id of the base calendar; 0 for a base calendar.
    Long baseCalendarId = 0;

    // Whether the working times make shifts that the calendar's reader takes back (times of
    // the day, ascending, not overlapping); those beyond the eighth are not looked at.
    static bool TimesFit(const std::vector<TimeRange>& times);

    // A new work calendar of the document (count 1, the caller's): working times beyond the
    // eighth of a day are left out, and a period that ends at 00:00 ends at the day's end.
    cWrkCal* GetWorkCalendar(cVPlnDB* doc) const;
};

}  // namespace ProjectXML::Utils
