// A document of the engine with the three built-in calendars, and moments by weekday and time.
#pragma once

#include <gtest/gtest.h>

#include "engine/EngineDocument.h"
#include "engine/calendar/cWrkCal.h"

// Day 14007 is a Monday (day 1, 1 January 1980, is a Tuesday).
inline constexpr Long kMonday = 14007;
inline constexpr Long kTuesday = kMonday + 1;
inline constexpr Long kFriday = kMonday + 4;
inline constexpr Long kNextMonday = kMonday + 7;

inline rMoment At(Long day, int hour, int minute = 0) { return rMoment(day, Int(hour * 60 + minute)); }

inline std::ostream& operator<<(std::ostream& os, const rMoment& m) {
    return os << "(day " << m.day << ", minute " << m.minute << ")";
}

class CalendarTest : public ::testing::Test {
protected:
    void SetUp() override { doc.getWorkCalendarDB()->init(); }

    cWrkCal& standard() { return *doc.getWorkCalendarFromId(1); }
    cWrkCal& allDay() { return *doc.getWorkCalendarFromId(2); }
    cWrkCal& night() { return *doc.getWorkCalendarFromId(3); }

    // A new calendar in the document's table, made by a preset.
    cWrkCal& added(void (cWrkCal::*preset)()) {
        auto* cal = new cWrkCal(&doc);
        (cal->*preset)();
        doc.getWorkCalendarDB()->addWorkCalendar(cal);
        return *cal;
    }
    // A resource calendar on the given base, in the document's table.
    cWrkCal& resource(Long baseId) {
        auto* cal = new cWrkCal(&doc);
        cal->initResource(baseId);
        doc.getWorkCalendarDB()->addWorkCalendar(cal);
        return *cal;
    }

    static rWrkDay Day(std::initializer_list<std::pair<int, int>> shifts) {
        rWrkDay d;
        Int k = 0;
        for (auto [s, f] : shifts) d.setShift(k++, Int(s), Int(f));
        return d;
    }

    EngineDocument doc;
};
