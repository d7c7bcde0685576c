// A Project XML calendar week becomes a work calendar.
#include "exchange/projectxml/CalendarWeek.h"

#include <gtest/gtest.h>

#include "core/obj/RetainPointer.h"
#include "core/text/cStr.h"
#include "document/cVPlnDB.h"
#include "engine/calendar/cWrkCal.h"
#include "exchange/ExchangeTestSupport.h"

namespace PU = ProjectXML::Utils;

namespace {

// Weekday codes of the work calendar.
constexpr Int kSunday = 1, kMonday = 2, kTuesday = 3, kWednesday = 4, kThursday = 5, kSaturday = 7;

struct rShiftCase {
    Int start, finish;
};

void ExpectShifts(const rWrkDay& day, std::initializer_list<rShiftCase> shifts) {
    ASSERT_EQ(day.getShiftCount(), Int(shifts.size()));
    Int k = 0, total = 0;
    for (const rShiftCase& s : shifts) {
        EXPECT_EQ(day.shifts[k].start, s.start) << "shift " << k;
        EXPECT_EQ(day.shifts[k].finish, s.finish) << "shift " << k;
        total = Int(total + s.finish - s.start);
        ++k;
    }
    EXPECT_EQ(day.getTotalMinutes(), total);
}

ZOV::RetainPointer<cWrkCal> CalendarOf(const PU::CalendarWeek& week, cVPlnDB* doc) {
    return ZOV::RetainPointer<cWrkCal>::Adopt(week.GetWorkCalendar(doc));
}

}  // namespace

TEST(CalendarWeek, StandardDays) {
    exchangetest::NewDocument d;
    PU::CalendarWeek week;
    week.name = L"Night \U0001F319";
    // Monday: two periods, the second ending at midnight.
    week.days[0].working = true;
    week.days[0].workingTimes = {{"08:00", "12:00"}, {"22:00", "00:00"}};
    // Tuesday: marked working but without times, and not following the base.
    week.days[1].working = true;
    // Wednesday follows the base calendar.
    week.days[2].followsBase = true;
    // Thursday follows the base but has times of its own.
    week.days[3].followsBase = true;
    week.days[3].workingTimes = {{"09:00", "10:00"}};
    // Saturday: nine periods, of which eight are taken.
    for (int h = 0; h < 9; ++h) {
        const std::string from = (h < 10 ? "0" : "") + std::to_string(h) + ":00";
        const std::string to = (h < 10 ? "0" : "") + std::to_string(h) + ":30";
        week.days[5].workingTimes.push_back({from, to});
    }
    auto cal = CalendarOf(week, d.doc());
    ASSERT_NE(cal.get(), nullptr);
    EXPECT_EQ(cal->retainCount(), 1);
    EXPECT_EQ(cal->getDocument(), d.doc());
    ExpectShifts(cal->getStandardDay(kMonday, false), {{480, 720}, {1320, 1440}});
    EXPECT_TRUE(cal->getStandardDay(kTuesday, false).isEmpty());
    EXPECT_EQ(cal->getStandardDay(kTuesday, false).getShiftCount(), 0);
    EXPECT_TRUE(cal->getStandardDay(kWednesday, false).isDefault());
    ExpectShifts(cal->getStandardDay(kThursday, false), {{540, 600}});
    ExpectShifts(cal->getStandardDay(kSaturday, false),
                 {{0, 30}, {60, 90}, {120, 150}, {180, 210}, {240, 270}, {300, 330}, {360, 390}, {420, 450}});
    // Sunday had nothing.
    EXPECT_TRUE(cal->getStandardDay(kSunday, false).isEmpty());
    std::wstring name;
    cal->getCalendarName().Str_Get(name);
    EXPECT_EQ(name, L"Night \U0001F319");
    // Base calendar id 0: a base calendar.
    EXPECT_TRUE(cal->isBaseCalendar());
    EXPECT_EQ(cal->getBaseCalendarId(), 0);
    EXPECT_EQ(cal->getCalendarType(), cWrkCal::kBaseCalendarType);
}

TEST(CalendarWeek, ExceptionDaysAndTheBaseCalendar) {
    exchangetest::NewDocument d;
    PU::CalendarWeek week;
    week.baseCalendarId = 3;
    const Long day1 = 10000, day2 = 10007;
    week.days[0].exceptions.push_back({day1, {}});
    week.days[0].exceptions.push_back({day2, {{"10:00", "11:00"}}});
    // A later entry for the same date wins.
    week.days[0].exceptions.push_back({day1, {{"13:00", "15:00"}}});
    auto cal = CalendarOf(week, d.doc());
    ASSERT_NE(cal.get(), nullptr);
    EXPECT_FALSE(cal->isBaseCalendar());
    EXPECT_EQ(cal->getBaseCalendarId(), 3);
    EXPECT_EQ(cal->getCalendarType(), cWrkCal::kResourceCalendarType);
    const cWrkCal::ExceptionTable* table = cal->getExceptionDayTable();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->size(), 2u);
    EXPECT_EQ((*table)[0].dayNumber, day1);
    ExpectShifts((*table)[0].day, {{780, 900}});
    EXPECT_EQ((*table)[1].dayNumber, day2);
    ExpectShifts((*table)[1].day, {{600, 660}});

    // An exception day without working times is a non-working day.
    PU::CalendarWeek holiday;
    holiday.days[4].exceptions.push_back({day1 + 4, {}});
    auto off = CalendarOf(holiday, d.doc());
    const rUnTypWrkDay* e = off->getExceptionDayFromDayNum(day1 + 4);
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->day.isEmpty());
    EXPECT_EQ(e->day.getShiftCount(), 0);
}
