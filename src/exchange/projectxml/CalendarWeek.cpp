/*
 * Turns the working times collected for a calendar into the shifts of a work calendar. TimesFit
 * and GetWorkCalendar both convert through ShiftOf, so the check looks at the same shifts that are
 * later stored. GetWorkCalendar does not call TimesFit itself.
 */
#include "exchange/projectxml/CalendarWeek.h"

#include "core/text/cStr.h"
#include "document/cVPlnDB.h"
#include "engine/calendar/cWrkCal.h"
#include "engine/calendar/rWrkDay.h"
#include "exchange/projectxml/Utils.h"

namespace ProjectXML::Utils {

namespace {

// Weekday codes of the work calendar (1 Sunday … 7 Saturday) of the days Monday … Sunday.
constexpr Int kWeekDayCodeOfDay[7] = {2, 3, 4, 5, 6, 7, 1};

// 22:00 to 00:00 becomes 1320 to 1440; with an end of 0 the shift would end before it starts.
rShift ShiftOf(const TimeRange& time) {
    return rShift{MinNum(time.from), time.to == "00:00" ? Int(1440) : MinNum(time.to)};
}

void SetShiftsOfDay(rWrkDay& day, const std::vector<TimeRange>& times) {
    for (size_t k = 0; k < times.size() && k < size_t(rWrkDay::kMaxShifts); ++k)
        day.setShift(Int(k), ShiftOf(times[k]));
}

}  // namespace

bool CalendarWeek::TimesFit(const std::vector<TimeRange>& times) {
    rShift shifts[rWrkDay::kMaxShifts];
    for (size_t k = 0; k < times.size() && k < size_t(rWrkDay::kMaxShifts); ++k) {
        shifts[k] = ShiftOf(times[k]);
        if (!shifts[k].isSet()) return false;
    }
    return ShiftsFit(shifts);
}

cWrkCal* CalendarWeek::GetWorkCalendar(cVPlnDB* doc) const {
    auto* calendar = new cWrkCal(doc);
    for (int k = 0; k < 7; ++k) {
        const Day& d = days[k];
        rWrkDay day;
        // A cleared day without working times stays free of shifts, while a default day leaves its
        // hours to the base calendar.
        if (d.followsBase)
            day.setDefault();
        else
            day.clear();
        SetShiftsOfDay(day, d.workingTimes);
        // days[0], Monday, is stored under code 2 and days[6], Sunday, under code 1.
        calendar->setStandardDay(kWeekDayCodeOfDay[k], day);
        for (const auto& [dayNumber, times] : d.exceptions) {
            rWrkDay exception;
            // Cleared first, so an exception without times becomes a day off.
            exception.clear();
            SetShiftsOfDay(exception, times);
            calendar->addExceptionDay(dayNumber, exception);
        }
    }
    cStr text;
    text.Str_Cpy(name);
    calendar->setCalendarName(text);
    if (baseCalendarId != 0) {
        calendar->setBaseCalendarId(baseCalendarId);
        calendar->setCalendarType(cWrkCal::kResourceCalendarType);
    }
    return calendar;
}

}  // namespace ProjectXML::Utils
