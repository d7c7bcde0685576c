/*
 * Tests how a report maps between moments, timeline columns, pixel positions and calendar periods.
 * A test sets the unit, the working time and the period, has SRpt_VDate work out the low moment
 * and the column count, and then asks for conversions in both directions. Column 1 holds the low
 * moment, and the one before it is -1. A finish decides the column count; without one the count
 * given stands.
 */
#include <gtest/gtest.h>

#include "ViewModelTestSupport.h"
#include "core/date/cDateTime.h"
#include "support/LogCapture.h"
#include "viewmodel/report/TimelineUnits.h"

namespace {

Long Day(int y, int m, int d) { return cDateTime::DateTime_DayNum_From_Date(Int(m), Int(d), Int(y)); }
// Sunday is 1 and Monday 2.
Int Weekday(rMoment m) { return cDateTime::DateTime_WeekDay_From_DayNum(m.day); }
// Adds on the scale of total minutes, so a step may cross midnight; a negative one goes back.
rMoment Plus(rMoment m, int64_t minutes) {
    return cDateTime::DateTime_Moment_From_Minutes(m.get() + minutes);
}

// A timeline of the unit over a period given by its start and column count.
void Lay(cTestSRpt& r, Int unit, rMoment start, Long columns, bool workOnly = false) {
    // The nil finish leaves the length to the column count. SRpt_VDate comes last because it works
    // from the settings made before it.
    r.SetUnit(unit);
    r.SRpt_Set_WrkTimeOnly(unit, workOnly);
    r.SetPeriod(start, cDateTime::NilMoment, columns);
    r.SRpt_VDate();
}

class Timeline : public testing::Test, public ReportFixture {};

TEST_F(Timeline, ANewReportShowsTwentySixDaysFromAMonthAgo) {
    cTestSRpt& r = *report;
    const Long today = cDateTime::DateTime_Cur_Moment().day;
    EXPECT_EQ(r.SRpt_SchedUnits(), kUnitDays);
    EXPECT_EQ(r.SRpt_StartMom(), rMoment(today - 31, 0));
    EXPECT_TRUE(r.SRpt_FinishMom().isEmpty());
    EXPECT_EQ(r.SRpt_LowMom(), rMoment(today - 31, 0));
    EXPECT_EQ(r.SRpt_NumSchedCols(), 26);

    // A finish before the start becomes the day after the start.
    r.SRpt_Set_FinishDate(today - 40);
    EXPECT_EQ(r.SRpt_FinishMom(), rMoment(today - 30, 0));
    EXPECT_EQ(r.SRpt_NumSchedCols(), 2);
}

TEST_F(Timeline, SwitchingTheUnitKeepsTheFinishOrTheColumnCount) {
    cTestSRpt& r = *report;
    r.SetPeriod(At(2024, 6, 12), cDateTime::NilMoment, 26);
    r.SRpt_VDate();
    r.SRpt_Set_SchedUnits(kUnitWeeks);
    EXPECT_TRUE(r.SRpt_FinishMom().isEmpty());
    // With no finish the 26 columns stay, and each grows from a day to a week.
    EXPECT_EQ(r.SRpt_NumSchedCols(), 26);

    r.SRpt_Set_SchedUnits(kUnitDays);
    r.SRpt_Set_FinishDate(Day(2024, 9, 3));
    r.SRpt_Set_SchedUnits(kUnitMonths);
    // Here the finish holds instead, and the count follows from it: June to September touch four
    // months, counted from 1 June.
    EXPECT_EQ(r.SRpt_FinishMom(), At(2024, 9, 3));
    EXPECT_EQ(r.SRpt_LowMom(), At(2024, 6, 1));
    EXPECT_EQ(r.SRpt_NumSchedCols(), 4);
}

TEST_F(Timeline, LowMomentAndColumnsFollowTheUnitAndTheFinish) {
    const rMoment start = At(2024, 6, 12, 10, 40);  // a Wednesday
    const Long finish = Day(2024, 9, 3);
    // The finish day counts in full. By hours, 14 are left on 12 June after 10:00 and 83 whole
    // days follow, so 83 * 24 + 14 = 2006. By weeks, 3 September is 86 days after 9 June and so
    // lies in week 13.
    struct Case {
        Int unit;
        rMoment low;
        Long columns;
    } cases[] = {
        {kUnitHours, At(2024, 6, 12, 10), (finish - start.day) * 24 + 14},
        {kUnitDays, At(2024, 6, 12), finish + 1 - start.day},
        {kUnitWeeks, At(2024, 6, 9), 13},
        {kUnitMonths, At(2024, 6, 1), 4},
        {kUnitQuarters, At(2024, 4, 1), 2},
        {kUnitYears, At(2024, 1, 1), 1},
    };
    cTestSRpt& r = *report;
    r.SetWeekStart(1, 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "unit " << c.unit);
        r.SetUnit(c.unit);
        r.SetPeriod(start, rMoment(finish, 0), NilL);
        r.SRpt_VDate();
        EXPECT_EQ(r.SRpt_LowMom(), c.low);
        EXPECT_EQ(r.SRpt_NumSchedCols(), c.columns);
    }
    // Weeks that begin on the day after the start day when the week mode is not 1.
    r.SetWeekStart(2, 1);
    r.SetUnit(kUnitWeeks);
    r.SRpt_VDate();
    EXPECT_EQ(r.SRpt_LowMom(), At(2024, 6, 10));
}

TEST_F(Timeline, ThePeriodGivesItsStartFinishAndDuration) {
    cTestSRpt& r = *report;
    r.SetPeriod(At(2024, 6, 3), cDateTime::NilMoment, 26);
    r.SRpt_VDate();
    rMoment start, finish;
    Long duration = 0;
    r.SRpt_Calc_StartFin_Moms(&start, &finish, &duration);
    EXPECT_EQ(start, At(2024, 6, 3));
    // The finish is the end of the last day, written as minute 1440 of 28 June and not as minute 0
    // of the 29th. The first and last day both count: 28 - 3 + 1 = 26.
    EXPECT_EQ(finish, rMoment(Day(2024, 6, 28), 1440));
    EXPECT_EQ(duration, 26);

    r.SRpt_Set_FinishDate(Day(2024, 6, 12));
    r.SRpt_Calc_StartFin_Moms(&start, &finish, &duration);
    EXPECT_EQ(finish, rMoment(Day(2024, 6, 12), 1440));
    EXPECT_EQ(duration, 10);

    // A new start keeps the duration: the finish (the last day shown) moves with it.
    r.SRpt_Set_StartDate(Day(2024, 7, 1));
    EXPECT_EQ(r.SRpt_FinishMom(), At(2024, 7, 10));
    EXPECT_EQ(r.SRpt_NumSchedCols(), 10);
}

// Each column's start maps back to the column with 0 minutes, its last minute to the same
// column, and its x back to its start; column numbers skip 0.
TEST_F(Timeline, ColumnsAndMomentsMapBothWays) {
    struct Case {
        Int unit;
        bool workOnly;
    } cases[] = {{kUnitHours, false},    {kUnitDays, false},  {kUnitWeeks, false}, {kUnitMonths, false},
                 {kUnitQuarters, false}, {kUnitYears, false}, {kUnitHours, true},  {kUnitDays, true}};
    cTestSRpt& r = *report;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "unit " << c.unit << (c.workOnly ? " working time" : ""));
        Lay(r, c.unit, At(2024, 6, 12, 10), 26, c.workOnly);
        for (Long n = -60; n <= 60; ++n) {
            if (n == 0) continue;
            SCOPED_TRACE(n);
            const rMoment m = r.SRpt_Moment_From_ColNum(n);
            // Starts at -1, so the 0 expected below must have been written by the call.
            Long minutes = -1;
            EXPECT_EQ(r.SRpt_ColNum_From_Moment(m, &minutes), n);
            EXPECT_EQ(minutes, 0);
            const rMoment last = Plus(m, r.SRpt_Mins_In_ColMom(m) - 1);
            EXPECT_EQ(r.SRpt_ColNum_From_Moment(last, &minutes), n);
            EXPECT_EQ(minutes, r.SRpt_Mins_In_ColMom(m) - 1);
            const Int x = r.SRpt_xCoord_From_Moment(1, m);
            // At 20 pixels a column, column 1 starts at 0 and column 2 at 20. Column -1 starts at
            // -20: with no column 0, negative numbers need no shift by one.
            EXPECT_EQ(x, 20 * (n >= 1 ? n - 1 : n));
            EXPECT_EQ(r.SRpt_ColNum_From_xCoord(1, x), n);
            EXPECT_EQ(r.SRpt_Moment_From_xCoord(1, x), m);
        }
        // The minute before the low moment lies in column -1 (with working hours only, it is
        // the night before and belongs to the low moment's column).
        const bool night = c.workOnly && c.unit == kUnitHours;
        EXPECT_EQ(r.SRpt_ColNum_From_Moment(Plus(r.SRpt_LowMom(), -1), nullptr), night ? 1 : -1);
    }
}

TEST_F(Timeline, WorkingDayColumnsSkipTheWeekend) {
    cTestSRpt& r = *report;
    Lay(r, kUnitDays, At(2024, 6, 3), 26, true);
    ASSERT_EQ(Weekday(r.SRpt_LowMom()), 2);  // a Monday
    // Monday 3 June to Friday 7 June are columns 1 to 5. A weekend has no column, so Saturday the
    // 8th at noon gives column 6, Monday the 10th, with 0 minutes. The same holds going back:
    // Sunday 26 May gives -5, Monday 27 May.
    struct Case {
        rMoment m;
        Long column, minutes;
    } cases[] = {
        {At(2024, 6, 3, 9), 1, 540},  {At(2024, 6, 7, 23, 59), 5, 1439}, {At(2024, 6, 8, 12), 6, 0},
        {At(2024, 6, 9, 12), 6, 0},   {At(2024, 6, 10), 6, 0},           {At(2024, 5, 31, 8), -1, 480},
        {At(2024, 6, 1, 10), 1, 0},   {At(2024, 6, 2, 10), 1, 0},        {At(2024, 5, 27), -5, 0},
        {At(2024, 5, 26, 10), -5, 0}, {At(2024, 5, 24), -6, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.m.day << " " << c.m.minute);
        Long minutes = -1;
        EXPECT_EQ(r.SRpt_ColNum_From_Moment(c.m, &minutes), c.column);
        EXPECT_EQ(minutes, c.minutes);
    }
    EXPECT_EQ(r.SRpt_Moment_From_ColNum(-1), At(2024, 5, 31));
    EXPECT_EQ(r.SRpt_Moment_From_ColNum(6), At(2024, 6, 10));
    // The search includes the day it starts from: Wednesday leads to Saturday, but a Sunday
    // answers itself. With working days only switched off, the answer is MaxL.
    EXPECT_EQ(r.SRpt_Next_NonWrk_DayNum(Day(2024, 6, 5)), Day(2024, 6, 8));
    EXPECT_EQ(r.SRpt_Next_NonWrk_DayNum(Day(2024, 6, 9)), Day(2024, 6, 9));
    // A start on a weekend moves the low moment to the Monday after it.
    Lay(r, kUnitDays, At(2024, 6, 1), 26, true);
    EXPECT_EQ(r.SRpt_LowMom(), At(2024, 6, 3));
    Lay(r, kUnitDays, At(2024, 6, 1), 26, false);
    EXPECT_EQ(r.SRpt_Next_NonWrk_DayNum(Day(2024, 6, 5)), MaxL);
}

TEST_F(Timeline, WorkingHourColumnsSkipNightsAndWeekends) {
    cTestSRpt& r = *report;
    Lay(r, kUnitHours, At(2024, 6, 3, 7), 80, true);
    ASSERT_EQ(r.WrkHoursPerDay(), 8);
    // The start at 7:00 lies before the working day, so the low moment moves on to 9:00.
    EXPECT_EQ(r.SRpt_LowMom(), At(2024, 6, 3, 9));
    // A day has 8 columns, 9:00 to 17:00. Monday at 17:30 is after work and gives column 9,
    // Tuesday at 9:00, with 0 minutes. Saturday gives 41 = 5 * 8 + 1, the first hour of the next
    // Monday.
    struct Case {
        rMoment m;
        Long column, minutes;
    } cases[] = {
        {At(2024, 6, 3, 9), 1, 0},         {At(2024, 6, 3, 16, 59), 8, 59}, {At(2024, 6, 3, 17, 30), 9, 0},
        {At(2024, 6, 4, 8, 20), 9, 0},     {At(2024, 6, 4, 9, 15), 9, 15},  {At(2024, 6, 8, 11), 41, 0},
        {At(2024, 5, 31, 16, 40), -1, 40}, {At(2024, 5, 31, 9), -8, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.m.day << " " << c.m.minute);
        Long minutes = -1;
        EXPECT_EQ(r.SRpt_ColNum_From_Moment(c.m, &minutes), c.column);
        EXPECT_EQ(minutes, c.minutes);
    }
    EXPECT_EQ(r.SRpt_Moment_From_ColNum(41), At(2024, 6, 10, 9));
    EXPECT_EQ(r.SRpt_Moment_From_ColNum(-1), At(2024, 5, 31, 16));
    // A finish counts the working hours up to the end of its day.
    r.SetPeriod(At(2024, 6, 3, 7), rMoment(Day(2024, 6, 11), 0), NilL);
    r.SRpt_VDate();
    // 3 to 11 June hold seven working days: five in the first week, then Monday and Tuesday.
    EXPECT_EQ(r.SRpt_NumSchedCols(), 7 * 8);
}

TEST_F(Timeline, RoundingMovesToThePeriodStart) {
    // Exactly half stays down: 10:30 goes to 10:00 and 10:31 to 11:00. A week from 9 June has its
    // middle at noon on the 12th. Months ignore the wish for the nearest start, so 30 June still
    // goes to 1 June, and minutes stay as they are.
    struct Case {
        Int unit;
        rMoment in;
        bool nearest;
        rMoment out;
    } cases[] = {
        {kUnitHours, At(2024, 6, 12, 10, 31), true, At(2024, 6, 12, 11)},
        {kUnitHours, At(2024, 6, 12, 10, 30), true, At(2024, 6, 12, 10)},
        {kUnitHours, At(2024, 6, 12, 10, 59), false, At(2024, 6, 12, 10)},
        {kUnitHours, At(2024, 6, 12, 23, 45), true, At(2024, 6, 13)},
        {kUnitDays, At(2024, 6, 12, 12, 1), true, At(2024, 6, 13)},
        {kUnitDays, At(2024, 6, 12, 12, 0), true, At(2024, 6, 12)},
        {kUnitWeeks, At(2024, 6, 12, 12, 1), true, At(2024, 6, 16)},
        {kUnitWeeks, At(2024, 6, 12, 12, 0), true, At(2024, 6, 9)},
        {kUnitMonths, At(2024, 6, 30, 23), true, At(2024, 6, 1)},
        {kUnitQuarters, At(2024, 6, 30), false, At(2024, 4, 1)},
        {kUnitYears, At(2024, 6, 30), false, At(2024, 1, 1)},
        {kUnitMinutes, At(2024, 6, 30, 10, 7), true, At(2024, 6, 30, 10, 7)},
    };
    cTestSRpt& r = *report;
    r.SetWeekStart(1, 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "unit " << c.unit << " minute " << c.in.minute);
        rMoment m = c.in;
        r.SRpt_Round_Moment(c.unit, &m, c.nearest);
        EXPECT_EQ(m, c.out);
    }
    // Fiscal periods with a year starting in October.
    rMoment m = At(2024, 6, 12);
    Int period = 0;
    r.SRpt_Round_Moment(kUnitFiscalQuarters, &m, false, 10, &period);
    // Quarters of a year from October start in October, January, April and July, so June is in the
    // third. The fiscal year carries the number of the calendar year it ends in: October 2023
    // starts 2024.
    EXPECT_EQ(m, At(2024, 4, 1));
    EXPECT_EQ(period, 3);
    m = At(2024, 6, 12);
    r.SRpt_Round_Moment(kUnitFiscalYears, &m, false, 10, &period);
    EXPECT_EQ(m, At(2023, 10, 1));
    EXPECT_EQ(period, 2024);
}

TEST_F(Timeline, XCoordinatesCountFromTheFirstColumnShown) {
    cTestSRpt& r = *report;
    Lay(r, kUnitDays, At(2024, 6, 3), 26);
    // A day is 20 pixels wide, so 12 hours are 10 pixels and 6 hours are 5.
    EXPECT_EQ(r.SRpt_xCoord_From_Moment(1, At(2024, 6, 3, 12)), 10);
    EXPECT_EQ(r.SRpt_xCoord_From_Moment(1, At(2024, 6, 2, 12)), -10);
    EXPECT_EQ(r.SRpt_xCoord_From_Moment(3, At(2024, 6, 5, 6)), 5);
    EXPECT_EQ(r.SRpt_Moment_From_xCoord(1, 10), At(2024, 6, 3, 12));
    EXPECT_EQ(r.SRpt_Moment_From_xCoord(3, 5), At(2024, 6, 5, 6));
    // Left of a first column above 1 lies the column before it.
    EXPECT_EQ(r.SRpt_ColNum_From_xCoord(3, -1), 2);
    EXPECT_EQ(r.SRpt_Moment_From_xCoord(3, -10), At(2024, 6, 4, 12));
    // A first column before the period's start (-1, the day before) starts at 0 as well.
    EXPECT_EQ(r.SRpt_xCoord_From_Moment(-1, At(2024, 6, 2)), 0);
    EXPECT_EQ(r.SRpt_xCoord_From_Moment(-1, At(2024, 6, 3, 12)), 30);
    EXPECT_EQ(r.SRpt_ColNum_From_xCoord(-1, 0), -1);
    EXPECT_EQ(r.SRpt_Moment_From_xCoord(-1, 30), At(2024, 6, 3, 12));
    // Far moments are clamped to the 16-bit range.
    EXPECT_EQ(r.SRpt_xCoord_From_Moment(1, At(2124, 6, 3)), MaxI);
    // The lower limit is NilI, the same value a nil moment gives, so x alone cannot tell the two
    // apart.
    EXPECT_EQ(r.SRpt_xCoord_From_Moment(1, At(1924, 6, 3)), NilI);
    EXPECT_EQ(r.SRpt_xCoord_From_Moment(1, cDateTime::NilMoment), NilI);
    EXPECT_TRUE(r.SRpt_Moment_From_xCoord(1, NilI).isEmpty());
}

TEST_F(Timeline, AHiddenTimelineAnswersNil) {
    cTestSRpt& r = *report;
    // Column position 0 hides the timeline, and the mappings below then answer with the nil of
    // their own type.
    r.SetSchedColPos(0);
    EXPECT_TRUE(r.SRpt_Moment_From_ColNum(1).isEmpty());
    EXPECT_EQ(r.SRpt_ColNum_From_Moment(At(2024, 6, 3), nullptr), NilL);
    EXPECT_EQ(r.SRpt_xCoord_From_Moment(1, At(2024, 6, 3)), NilI);
    EXPECT_EQ(r.SRpt_ColNum_From_xCoord(1, 10), NilL);
    EXPECT_TRUE(r.SRpt_Moment_From_xCoord(1, 10).isEmpty());
    EXPECT_EQ(r.SRpt_UnitNum_From_Unit_Mom(kUnitDays, At(2024, 6, 3), false), NilL);
    EXPECT_TRUE(r.SRpt_Moment_From_Unit_UnitNum(kUnitDays, 3).isEmpty());
}

// Scale lines and the alignment grid count periods of other units from the low moment.
TEST_F(Timeline, PeriodsOfOtherUnits) {
    cTestSRpt& r = *report;
    r.SetWeekStart(1, 1);
    Lay(r, kUnitDays, At(2024, 6, 12), 26);
    // Number 1 is the period that holds the low moment, 12 June, even if it starts earlier, as the
    // week of 9 June does; the week before it is -1. For a year from October, the quarters from
    // April, July and October are 1, 2 and 3.
    struct Case {
        Int unit;
        rMoment m;
        Long number;
        rMoment start;
    } cases[] = {
        {kUnitHours, At(2024, 6, 12, 5, 30), 6, At(2024, 6, 12, 5)},
        {kUnitWeeks, At(2024, 6, 12), 1, At(2024, 6, 9)},
        {kUnitWeeks, At(2024, 6, 23), 3, At(2024, 6, 23)},
        {kUnitWeeks, At(2024, 6, 8), -1, At(2024, 6, 2)},
        {kUnitMonths, At(2024, 7, 4), 2, At(2024, 7, 1)},
        {kUnitQuarters, At(2024, 7, 4), 2, At(2024, 7, 1)},
        {kUnitYears, At(2025, 2, 4), 2, At(2025, 1, 1)},
        {kUnitFiscalQuarters, At(2024, 10, 4), 3, At(2024, 10, 1)},
        {kUnitFiscalYears, At(2024, 10, 4), 2, At(2024, 10, 1)},
        {kUnitMinutes, At(2024, 6, 12, 0, 8), 9, At(2024, 6, 12, 0, 8)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "unit " << c.unit);
        EXPECT_EQ(r.SRpt_UnitNum_From_Unit_Mom(c.unit, c.m, false, 10), c.number);
        EXPECT_EQ(r.SRpt_Moment_From_Unit_UnitNum(c.unit, c.number, 10), c.start);
    }
    EXPECT_EQ(r.SRpt_UnitNum_From_Unit_Mom(0, At(2024, 6, 12), false), 1);
    EXPECT_EQ(r.SRpt_UnitNum_From_Unit_Mom(10, At(2024, 6, 12), false), 1);
    // 26 days from 12 June reach into the fifth week and the second month.
    EXPECT_EQ(r.SRpt_Unit_NumCols(kUnitWeeks), 5);
    EXPECT_EQ(r.SRpt_Unit_NumCols(kUnitMonths), 2);
    rMoment from, to;
    // The upper bound is the start of the next period, not the last minute of this one.
    r.SRpt_Get_Unit_Column_TimePer_Bounds(kUnitMonths, 2, &from, &to);
    EXPECT_EQ(from, At(2024, 7, 1));
    EXPECT_EQ(to, At(2024, 8, 1));
    rMoment m = At(2024, 6, 12);
    // The duration counts in days and is added to m in place.
    r.SRpt_Add_Duration(1.5, m);
    EXPECT_EQ(m, At(2024, 6, 13, 12));
}

// The alignment grid of the hour timeline (every 15 minutes) stands on the minute periods: a
// moment snaps to the nearer cell start by the half-step rule.
TEST_F(Timeline, MinutePeriodsCarryTheHourGrid) {
    cTestSRpt& r = *report;
    Lay(r, kUnitHours, At(2024, 6, 12, 10), 26);
    // Minute numbers start with 1 at 10:00. For 10:08, k is 9 and first is 1, or 10:00; 8 * 2
    // exceeds 15, so it moves on to 10:15.
    const auto snap = [&](rMoment m) {
        const Long c = 15;
        const Long k = r.SRpt_UnitNum_From_Unit_Mom(kUnitMinutes, m, false);
        // The remainder of a negative k is negative too, so cells before the low moment need a
        // formula of their own: 9:53 is k = -7, and -7 - 15 + 7 = -15, or 9:45.
        const Long first = k >= 1 ? k - ((k - 1) % c) : k - c - (k % c);
        rMoment s = r.SRpt_Moment_From_Unit_UnitNum(kUnitMinutes, first);
        // For 9:53 first + c is 0, so the lookup has to take minute number 0 and give 10:00 for
        // it.
        if ((m.get() - s.get()) * 2 > c) s = r.SRpt_Moment_From_Unit_UnitNum(kUnitMinutes, first + c);
        return s;
    };
    EXPECT_EQ(snap(At(2024, 6, 12, 10, 8)), At(2024, 6, 12, 10, 15));
    EXPECT_EQ(snap(At(2024, 6, 12, 10, 7)), At(2024, 6, 12, 10, 0));
    EXPECT_EQ(snap(At(2024, 6, 12, 9, 52)), At(2024, 6, 12, 9, 45));
    EXPECT_EQ(snap(At(2024, 6, 12, 9, 53)), At(2024, 6, 12, 10, 0));
}

// Values a file or a calendar may hold are brought into the domain the mapping divides by.
TEST_F(Timeline, OutOfDomainSettingsAreMendedWithALogLine) {
    // A bad weekday range becomes five days and leaves the hours alone; a day shorter than an hour
    // becomes one hour and leaves the weekdays alone.
    struct Case {
        const char* name;
        Int first, last, start, end;
        const char* log;
        Int days, hours;
    } cases[] = {
        {"no working weekday", 8, 7, 540, 1020, "without a working day", 5, 8},
        {"last before first", 5, 2, 540, 1020, "without a working day", 5, 8},
        {"day start equals end", 2, 6, 600, 600, "shorter than an hour", 5, 1},
        {"end before start", 2, 6, 900, 300, "shorter than an hour", 5, 1},
        {"start past the day", 2, 6, 1500, 1600, "shorter than an hour", 5, 1},
    };
    cTestSRpt& r = *report;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::LogCapture log;
        r.SRpt_Set_WrkTime(c.first, c.last, c.start, c.end);
        EXPECT_TRUE(log.contains(c.log));
        EXPECT_EQ(r.WrkDaysPerWeek(), c.days);
        EXPECT_EQ(r.WrkHoursPerDay(), c.hours);
        for (Int unit : {kUnitHours, kUnitDays}) {
            // The mended values must still let columns map to moments and back.
            Lay(r, unit, At(2024, 6, 12, 10), 26, true);
            for (Long n : {-9L, -1L, 1L, 17L}) {
                const rMoment m = r.SRpt_Moment_From_ColNum(n);
                EXPECT_EQ(r.SRpt_ColNum_From_Moment(m, nullptr), n);
            }
        }
        // Puts sound values back, so each case starts from the same week.
        r.SRpt_Set_WrkTime(2, 6, 540, 1020);
    }

    // An unknown timeline unit is read as days; a zero column width as 1 pixel.
    testsupport::LogCapture log;
    r.SRpt_Set_WrkTimeOnly(kUnitDays, false);
    r.SetUnit(12);
    r.SetSchedColWth(kUnitDays, 0);
    r.SRpt_VDate();
    EXPECT_TRUE(log.contains("unknown timeline unit read as days"));
    EXPECT_EQ(r.SRpt_SchedUnits(), kUnitDays);
    EXPECT_EQ(r.SRpt_Sched_ColWth(), 1);
    // At 1 pixel a column, x 5 is the sixth column, and -3 lies three days before the low moment.
    EXPECT_EQ(r.SRpt_ColNum_From_xCoord(1, 5), 6);
    EXPECT_EQ(r.SRpt_Moment_From_xCoord(1, -3), Plus(r.SRpt_LowMom(), -3 * 1440));
    // A column count below 1 becomes 1.
    r.SetPeriod(At(2024, 6, 12), cDateTime::NilMoment, 0);
    r.SRpt_VDate();
    EXPECT_EQ(r.SRpt_NumSchedCols(), 1);
}

TEST_F(Timeline, SettingTheWidthRefreshesTheEditors) {
    cTestSRpt& r = *report;
    cRecordingSRE editor;
    r.SRpt_Add_SRE(&editor);
    // The width is 20 already, so nothing is refreshed.
    r.SRpt_Set_Sched_ColWth(20, true);
    EXPECT_TRUE(editor.Take().empty());
    r.SRpt_Set_Sched_ColWth(30, true);
    EXPECT_EQ(editor.Take(),
              (std::vector<std::string>{"SRE_VDate_HorizOff", "SRE_VDate(0,1)", "invalidate"}));
    EXPECT_EQ(r.SRpt_Sched_ColWth(), 30);
}

}  // namespace
