/*
 * Tests the calendar arithmetic beneath the date texts: day numbers, weekdays, month, quarter and
 * year lengths, and week starts. Fixed examples anchor the numbering, and long sweeps then compare
 * both directions of the conversion with each other, with the validation and with the standard
 * chrono calendar. Dates up to October 4, 1582 follow the Julian calendar and those from October
 * 15 the Gregorian one, and many cases sit around that switch. The tests run without the date
 * fixture, so one that changes a shared setting has to restore it itself.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "core/date/cDateTime.h"

namespace {

struct Ymd {
    Int m, d, y;
};

// Turns a day number back into a date, the reverse direction that the sweeps rely on.
Ymd DateOf(Long n) {
    Ymd r{};
    cDateTime::DateTime_Date_From_DayNum(n, &r.m, &r.d, &r.y);
    return r;
}

}  // namespace

// Day 1 is January 1, 1980, and weekdays count from Sunday as 1. For January 16, 2000, day 7321
// lies 7320 days after day 1, a Tuesday (3); 7320 leaves 5 when divided by 7, and 3 + 5 wraps to
// 1, a Sunday. October 4 and 15, 1582 have neighbouring numbers, so the switch leaves no hole in
// the count. Adding 2444239 to a day number gives the astronomers' Julian day number.
TEST(DayNumber, KnownDates) {
    struct Case {
        Int y, m, d;
        Long day;
        Int weekDay;
    } cases[] = {
        {1980, 1, 1, 1, 3},         {1979, 12, 31, 0, 2},       {2000, 2, 29, 7365, 3},
        {1582, 10, 15, -145078, 6}, {1582, 10, 4, -145079, 5},  {1, 1, 1, -722815, 7},
        {-4713, 1, 1, -2444239, 2}, {2000, 1, 16, 7321, 1},     {2069, 9, 16, 32767, 2},
        {1970, 1, 1, -3651, 5},     {9999, 12, 31, 2929245, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.y << '-' << c.m << '-' << c.d);
        EXPECT_EQ(cDateTime::DateTime_DayNum_From_Date(c.m, c.d, c.y), c.day);
        const Ymd back = DateOf(c.day);
        EXPECT_EQ(back.y, c.y);
        EXPECT_EQ(back.m, c.m);
        EXPECT_EQ(back.d, c.d);
        EXPECT_EQ(cDateTime::DateTime_WeekDay_From_DayNum(c.day), c.weekDay);
        EXPECT_EQ(cDateTime::DateTime_Month_From_DayNum(c.day), c.m);
        EXPECT_EQ(cDateTime::DateTime_Year_From_DayNum(c.day), c.y);
    }
}

TEST(DayNumber, GregorianSweepAgreesWithChrono) {
    using namespace std::chrono;
    const sys_days first = year{1582} / October / 15;
    const sys_days last = year{9999} / December / 31;
    const Long firstDay = cDateTime::DateTime_DayNum_From_Date(10, 15, 1582);
    ASSERT_EQ(firstDay, -145078);
    Long expected = firstDay;
    int failures = 0;
    // The expected number advances by one with each calendar day, independently of the code under
    // test. Stopping at five failures keeps a systematic error from flooding the log.
    for (sys_days t = first; t <= last && failures < 5; t += days{1}, ++expected) {
        const year_month_day ymd{t};
        const Int y = Int(int(ymd.year()));
        const Int m = Int(unsigned(ymd.month()));
        const Int d = Int(unsigned(ymd.day()));
        const Long n = cDateTime::DateTime_DayNum_From_Date(m, d, y);
        const Ymd back = DateOf(expected);
        const Int wd = cDateTime::DateTime_WeekDay_From_DayNum(expected);
        // The chrono count starts at January 1, 1970, which is day -3651 here, hence the
        // subtraction. Chrono numbers Sunday as 0, so one is added to its weekday.
        if (n != expected || back.y != y || back.m != m || back.d != d ||
            wd != Int(weekday{t}.c_encoding() + 1) || t.time_since_epoch().count() - 3651 != expected) {
            ADD_FAILURE() << y << '-' << m << '-' << d << " gave day " << n << ", day " << expected
                          << " gave " << back.y << '-' << back.m << '-' << back.d << " weekday " << wd;
            ++failures;
        }
    }
    // The loop leaves the expected number one past the last date; this also fails if the sweep
    // broke off early.
    EXPECT_EQ(expected, cDateTime::DateTime_DayNum_From_Date(12, 31, 9999) + 1);
}

// Runs over all 2,299,161 days from the lowest supported date to the last Julian one. Each number
// must lead to a date that gives the number back and that the validation accepts.
TEST(DayNumber, JulianDaysRoundTrip) {
    int failures = 0;
    for (Long n = -2444239; n <= -145079 && failures < 5; ++n) {
        const Ymd d = DateOf(n);
        if (cDateTime::DateTime_DayNum_From_Date(d.m, d.d, d.y) != n) {
            ADD_FAILURE() << "day " << n << " gave " << d.y << '-' << d.m << '-' << d.d;
            ++failures;
        }
        if (!cDateTime::DateTime_VDate_Date(d.m, d.d, d.y)) {
            ADD_FAILURE() << "day " << n << " gave the refused date " << d.y << '-' << d.m << '-' << d.d;
            ++failures;
        }
    }
}

TEST(DayNumber, ValidationAgreesWithTheCount) {
    // A date is valid exactly when it survives the trip through its day number.
    int failures = 0;
    for (Int y = -4713; y <= 2400 && failures < 5; ++y) {
        // There is no year 0: year -1 is followed directly by year 1.
        if (y == 0) continue;
        for (Int m = 1; m <= 12; ++m) {
            // Every month is tried up to day 31 on purpose. February 30 is counted on into March,
            // comes back as another date and must therefore be refused.
            for (Int d = 1; d <= 31; ++d) {
                const Ymd back = DateOf(cDateTime::DateTime_DayNum_From_Date(m, d, y));
                const bool survives = back.y == y && back.m == m && back.d == d;
                if (survives != cDateTime::DateTime_VDate_Date(m, d, y)) {
                    ADD_FAILURE() << y << '-' << m << '-' << d << " survives " << survives;
                    ++failures;
                }
            }
        }
    }
}

// Read as Julian, October 10 is six days after the 4th: -145079 + 6 = -145073. On the way back
// that number is five days after October 15 in the Gregorian calendar, so it becomes October 20.
// The month keeps 31 - 10 = 21 days.
TEST(DayNumber, CalendarSwitch) {
    // The gap converts as Julian dates but does not validate.
    EXPECT_EQ(cDateTime::DateTime_DayNum_From_Date(10, 10, 1582), -145073);
    const Ymd d = DateOf(-145073);
    EXPECT_EQ(d.m, 10);
    EXPECT_EQ(d.d, 20);
    for (Int day = 5; day <= 14; ++day) {
        SCOPED_TRACE(day);
        EXPECT_FALSE(cDateTime::DateTime_VDate_Date(10, day, 1582));
    }
    EXPECT_TRUE(cDateTime::DateTime_VDate_Date(10, 4, 1582));
    EXPECT_TRUE(cDateTime::DateTime_VDate_Date(10, 15, 1582));
    EXPECT_EQ(cDateTime::DateTime_Num_Days_In_Month(10, 1582), 21);
    EXPECT_EQ(cDateTime::DateTime_DayNum_Num_Days_In_Month(-145078), 21);
}

// 1500 is a leap year under the Julian rule, 1900 is not under the Gregorian one. Without a year
// 0, leap years before year 1 are shifted by one: -1 and -5 have a February 29, -4 does not. Years
// below -4713 are refused.
TEST(DayNumber, Validation) {
    struct Case {
        Int m, d, y;
        bool ok;
    } cases[] = {
        {2, 29, 1500, true},    {2, 29, 2000, true},  {2, 29, 1900, false}, {2, 29, 2001, false},
        {4, 31, 2010, false},   {4, 30, 2010, true},  {13, 1, 2010, false}, {0, 1, 2010, false},
        {1, 0, 2010, false},    {1, 32, 2010, false}, {1, 1, 0, false},     {1, 1, -4713, true},
        {12, 31, -4714, false}, {2, 29, -1, true},    {2, 29, -4, false},   {2, 29, -5, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.y << '-' << c.m << '-' << c.d);
        EXPECT_EQ(cDateTime::DateTime_VDate_Date(c.m, c.d, c.y), c.ok);
    }
}

TEST(DayNumber, Lengths) {
    EXPECT_EQ(cDateTime::DateTime_Num_Days_In_Month(2, 1500), 29);
    EXPECT_EQ(cDateTime::DateTime_Num_Days_In_Month(2, 2000), 29);
    EXPECT_EQ(cDateTime::DateTime_Num_Days_In_Month(2, 1900), 28);
    EXPECT_EQ(cDateTime::DateTime_Num_Days_In_Month(12, 2010), 31);
    EXPECT_EQ(cDateTime::DateTime_Num_Days_In_Month(12, -1), 31);
    // The month picks the calendar quarter it lies in: November gives October to December, 31 + 30
    // + 31 = 92, and February 2000 gives 31 + 29 + 31 = 91.
    EXPECT_EQ(cDateTime::DateTime_Num_Days_In_Quarter(11, 2010), 92);
    EXPECT_EQ(cDateTime::DateTime_Num_Days_In_Quarter(2, 2000), 91);
    EXPECT_EQ(cDateTime::DateTime_DayNum_Num_Days_In_Year(7365), 366);
    // 1582 lost ten days at the switch, 365 - 10 = 355.
    EXPECT_EQ(cDateTime::DateTime_DayNum_Num_Days_In_Year(-145078), 355);
    // March 10, 1999 belongs to a fiscal year that runs past February 29, 2000 and so has 366
    // days. February 10, 1999 is still in the year before, which has no leap day.
    EXPECT_EQ(
        cDateTime::DateTime_DayNum_Num_Days_In_FiscalYear(cDateTime::DateTime_DayNum_From_Date(3, 10, 1999)),
        366);
    EXPECT_EQ(
        cDateTime::DateTime_DayNum_Num_Days_In_FiscalYear(cDateTime::DateTime_DayNum_From_Date(2, 10, 1999)),
        365);
    // Far from 1980 the full 32-bit day number counts.
    const Long late = cDateTime::DateTime_DayNum_From_Date(2, 3, 2400);
    EXPECT_GT(late, 32767);
    EXPECT_EQ(cDateTime::DateTime_DayNum_Num_Days_In_Month(late), 29);
    EXPECT_EQ(cDateTime::DateTime_Month_Start_DayNum(late), cDateTime::DateTime_DayNum_From_Date(2, 1, 2400));
    EXPECT_EQ(cDateTime::DateTime_Year_Start_DayNum(late), cDateTime::DateTime_DayNum_From_Date(1, 1, 2400));
    // The strict conversion pulls a day that is too high back to the end of its month instead of
    // counting on into March.
    EXPECT_EQ(cDateTime::DateTime_DayNum_From_DateStrict(2, 31, 2001),
              cDateTime::DateTime_DayNum_From_Date(2, 28, 2001));
}

// The first argument is the month in which the first quarter begins. With 2, March 15 lies in
// February to April 2010, 28 + 31 + 30 = 89 days. A quarter can begin in the year before: with
// first month 11, January 2010 belongs to the quarter that started in November 2009.
TEST(DayNumber, Quarters) {
    const Long march15 = cDateTime::DateTime_DayNum_From_Date(3, 15, 2010);
    EXPECT_EQ(cDateTime::DateTime_Quarter_From_DayNum(2, march15), 1);
    EXPECT_EQ(cDateTime::DateTime_Quarter_Start_DayNum(2, march15),
              cDateTime::DateTime_DayNum_From_Date(2, 1, 2010));
    EXPECT_EQ(cDateTime::DateTime_DayNum_Num_Days_In_Quarter(2, march15), 89);

    struct Case {
        Int first, m, y, quarter, startM, startY;
    } cases[] = {
        {1, 3, 2010, 1, 1, 2010}, {1, 12, 2010, 4, 10, 2010}, {11, 1, 2010, 1, 11, 2009},
        {8, 6, 2010, 4, 5, 2010}, {8, 1, 2010, 2, 11, 2009},  {12, 4, 2010, 2, 3, 2010},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "first " << c.first << " month " << c.m);
        const Long n = cDateTime::DateTime_DayNum_From_Date(c.m, 10, c.y);
        EXPECT_EQ(cDateTime::DateTime_Quarter_From_DayNum(c.first, n), c.quarter);
        EXPECT_EQ(cDateTime::DateTime_Quarter_Start_DayNum(c.first, n),
                  cDateTime::DateTime_DayNum_From_Date(c.startM, 1, c.startY));
    }
}

TEST(DayNumber, WeekNumbersAndStarts) {
    struct Case {
        Int m, d, y, week;
    } monday[] = {
        {12, 28, 2009, 53}, {12, 31, 2009, 1}, {1, 1, 2010, 1},
        {1, 3, 2010, 1},    {1, 4, 2010, 1},   {1, 11, 2010, 2},
    };
    for (const auto& c : monday) {
        SCOPED_TRACE(testing::Message() << c.y << '-' << c.m << '-' << c.d);
        EXPECT_EQ(
            cDateTime::DateTime_WeekNum_From_DayNum(cDateTime::DateTime_DayNum_From_Date(c.m, c.d, c.y), 2),
            c.week);
    }

    // The setting is shared by the whole program and no fixture restores it here, so it is saved
    // now and put back at the end.
    const Int saved = cDateTime::mStartDayOfWeek;
    const Long sunday = cDateTime::DateTime_DayNum_From_Date(1, 16, 2000);
    cDateTime::mStartDayOfWeek = 2;
    // Argument 1 follows the configured first day, while 2 and 7 stand for a fixed Monday and
    // Saturday. For a Sunday the Monday start lies six days back and the Saturday start one.
    EXPECT_EQ(cDateTime::DateTime_Week_Start_DayNum(1, sunday), sunday - 6);
    EXPECT_EQ(cDateTime::DateTime_Week_Start_DayNum(2, sunday), sunday - 6);
    cDateTime::mStartDayOfWeek = 1;
    EXPECT_EQ(cDateTime::DateTime_Week_Start_DayNum(1, sunday), sunday);
    EXPECT_EQ(cDateTime::DateTime_Week_Start_DayNum(7, sunday), sunday - 1);
    cDateTime::mStartDayOfWeek = saved;
}

// The last argument is the length of the month, which the caller must supply. December 31 has
// reached 31, so day and month go back to 1 and the year rises.
TEST(DayNumber, SmallSteps) {
    Int m = 12, d = 31, y = 2010;
    cDateTime::DateTime_Increment_Date(&m, &d, &y, 31);
    EXPECT_EQ(m, 1);
    EXPECT_EQ(d, 1);
    EXPECT_EQ(y, 2011);
    m = 2, d = 27;
    cDateTime::DateTime_Increment_Date(&m, &d, &y, 28);
    EXPECT_EQ(d, 28);
    EXPECT_EQ(m, 2);
    m = 5;
    // With a null day pointer the step is a whole month, so May becomes June.
    cDateTime::DateTime_Increment_Date(&m, nullptr, &y, 31);
    EXPECT_EQ(m, 6);

    // Two-digit years up to 74 go to the 2000s and those from 75 to the 1900s. 100 is no longer a
    // two-digit year and stays as it is.
    EXPECT_EQ(cDateTime::DateTime_YearNum_From_TwoDigitYear(10), 2010);
    EXPECT_EQ(cDateTime::DateTime_YearNum_From_TwoDigitYear(74), 2074);
    EXPECT_EQ(cDateTime::DateTime_YearNum_From_TwoDigitYear(75), 1975);
    EXPECT_EQ(cDateTime::DateTime_YearNum_From_TwoDigitYear(100), 100);

    Int h = 0, mm = 0;
    cDateTime::DateTime_Hour_Minute_From_MinNum(cDateTime::DateTime_MinNum_From_Hour_Minute(13, 45), &h, &mm);
    EXPECT_EQ(h, 13);
    EXPECT_EQ(mm, 45);
}
