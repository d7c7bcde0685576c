// What the resource histograms measure, on the schedule view of the Gantt fixture (A days 1-5,
// B days 6-9, C days 10-12 on a days timeline): one record a visible day column with the
// resource's available minutes and its utilization, the maxima, the span of the measured
// schedule, a merge of chosen bars only, and the two services of assignment editing.
#include <gtest/gtest.h>

#include <vector>

#include "core/date/cDateTime.h"
#include "core/text/cStr.h"
#include "document/cVPlnDB.h"
#include "engine/assign/cAssignDB.h"
#include "engine/assign/cAssignment.h"
#include "engine/calendar/cWrkCal.h"
#include "engine/units/UnitsManager.h"
#include "support/GanttFixture.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/ViewsTestSupport.h"
#include "views/resource/histogram/AssignmentManagerUtils.h"
#include "views/resource/histogram/AssignmentManagerUtils_Periods.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

// Owns the document and editor through GanttFixture and adds two resources to it. A test calls
// Assign to load a resource, then Measure to read the table, and uses ColumnOfDay to find the row
// of a given day. The day helpers take their expected numbers from the resource's calendar, so no
// test fixes the length of a working day.
struct HistogramMeasureTest_Fixture : GanttFixture {
    HistogramMeasureTest_Fixture() : GanttFixture(viewstest::NewDocument, viewstest::CloseDocument) {
        abc = BuildABC();
        for (UInt bar : {abc.barA, abc.barB, abc.barC}) SetDurationsFromDates(bar);
        store = doc->getAssignDB();
        // Resources as the resource view makes them, each with a calendar of its own.
        auto* resources = dynamic_cast<cRsrcSRpt*>(doc->DB_Rpt(2));
        // If the report is not a cRsrcSRpt, both ids stay 0, which names no resource.
        resource = resources ? resources->addResource(L"Ada") : 0;
        idle = resources ? resources->addResource(L"Idle") : 0;
        editor->SRE_VDate(false, false);
    }
    // work minutes at effort (1.0 full time) from the bar's revised start, then the merged loads.
    void Assign(UInt who, UInt bar, Double work, Double effort) {
        // A failed ASSERT leaves only this helper; the calling test runs on with the assignment
        // missing.
        ASSERT_NE(store->addAssignment(who, bar, work, effort), nullptr);
        store->performScheduleCalculations(bar);
        store->performScheduleCalculations();
    }
    // Receives the output of GetWorkScheduleTable. The maxima need a starting value because the
    // call takes them in as well: when nothing is measured they come back as they were passed.
    struct Table {
        Double maxUtilization = 0, maxWork = 0;
        std::vector<WorkRange> rows;
        rMoment start, finish;
    };
    // A null bars measures all the resource's assignments; a list limits the measurement to the
    // bars in it.
    Table Measure(UInt who, const std::vector<Long>* bars = nullptr) const {
        Table t;
        AssignmentManagerUtils::GetWorkScheduleTable(store, editor, who, bars, report->SRpt_SchedUnits(),
                                                     t.maxUtilization, t.maxWork, t.rows, t.start, t.finish);
        return t;
    }
    // The visible column whose day is the given one; -1 when none shows it.
    int ColumnOfDay(Long day) const {
        // The index found here is also the index into Table::rows, since the table has one row for
        // each visible column in the same order.
        const auto columns = AssignMgr::VisibleColumns(editor, report->SRpt_SchedUnits());
        for (size_t i = 0; i < columns.size(); ++i)
            if (columns[i].start.day == day) return int(i);
        // Callers must check for -1 before the cast to size_t, which would turn it into a huge
        // index.
        return -1;
    }
    // Working minutes of the fixture's resource from midnight to midnight, cut to whole minutes.
    // It is 0 on a day off and also when the resource has no calendar.
    Long AvailableOn(Long day) const {
        Double minutes = 0;
        const cWrkCal* calendar = doc->getResourceWorkCalendar(resource);
        if (!calendar) return 0;
        calendar->calculateUnits(rMoment(day, 0), rMoment(day + 1, 0), minutes, UnitsManager::kWorkMinutes);
        return Long(minutes);
    }
    Long StartDay(UInt bar) const {
        rMoment m;
        doc->getRevisedStartMoment(bar, m);
        return m.day;
    }
    // The first working day from the bar's start on; NilL when a week has none.
    Long FirstWorkDay(UInt bar) const {
        // Seven days in a row cover each weekday once, whatever day the bar starts on. Tests check
        // for NilL before they use the day.
        for (Long d = StartDay(bar); d < StartDay(bar) + 7; ++d)
            if (AvailableOn(d) > 0) return d;
        return NilL;
    }

    ABC abc;
    // Belongs to the document; the fixture only borrows it.
    cAssignDB* store = nullptr;
    // No test assigns work to idle, so it stands for a resource without a load.
    UInt resource = 0, idle = 0;
};

}  // namespace

TEST(HistogramMeasureTest, OneRecordAVisibleColumnAndTheSpanOfTheColumnsIsTheShownTimeline) {
    HistogramMeasureTest_Fixture f;
    const auto columns = AssignMgr::VisibleColumns(f.editor, f.report->SRpt_SchedUnits());
    // Gives room for the twelve days that the three bars cover.
    ASSERT_GT(columns.size(), 12u);
    const Rect shown = f.editor->SRE_SchedRect(1);
    const Long width = f.report->SRpt_Sched_ColWth();
    // The first column may be partly hidden, but some of it must show. With a width of 20 and a
    // shown left edge of 100, its left lies between 81 and 100.
    EXPECT_LE(columns.front().left, shown.left);
    EXPECT_GT(columns.front().left + width, shown.left);
    // The last column starts inside the shown area and reaches its right end. With a width of 20
    // and a shown right edge of 500, its left lies between 478 and 498.
    EXPECT_LT(columns.back().left, shown.right - 1);
    EXPECT_GE(columns.back().left + width, shown.right - 1 - 1);
    for (size_t i = 1; i < columns.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(columns[i].left, columns[i - 1].left + width);
        // Neighbours share one unit of width: at width 20 a column from 100 has its right at 121,
        // while the next one starts at 120.
        EXPECT_EQ(columns[i].right, columns[i].left + width + 1);
        // In time the columns meet without gap or overlap, and by days each starts at midnight.
        EXPECT_EQ(columns[i].start, columns[i - 1].finish);
        EXPECT_EQ(columns[i].start.minute, 0);
    }
    // The resource has no assignment here, yet each column still gets its row.
    EXPECT_EQ(f.Measure(f.resource).rows.size(), columns.size());
}

TEST(HistogramMeasureTest, AFullTimeAssignmentIsOneHundredPercentOnItsWorkingDaysAndEmptyOutsideTheSchedule) {
    HistogramMeasureTest_Fixture f;
    const Long first = f.FirstWorkDay(f.abc.barA);
    ASSERT_NE(first, NilL);
    const Long perDay = f.AvailableOn(first);
    ASSERT_GT(perDay, 0);
    // Two full days of work at full time. With 480 minutes a day, 960 minutes fill two working
    // days at 480 each.
    f.Assign(f.resource, f.abc.barA, Double(2 * perDay), 1.0);
    const auto t = f.Measure(f.resource);

    EXPECT_DOUBLE_EQ(t.maxUtilization, 1.0);
    // The largest work of a single column, not the total: 480 in that example, not 960.
    EXPECT_DOUBLE_EQ(t.maxWork, Double(perDay));
    rMoment start, finish;
    f.store->getAssignment(f.abc.barA, f.resource)->getWorkSchedule().getStartDate(start);
    f.store->getAssignment(f.abc.barA, f.resource)->getWorkSchedule().getFinishDate(finish);
    // The span is that of the measured assignment, not of the visible timeline.
    EXPECT_EQ(t.start, start);
    EXPECT_EQ(t.finish, finish);

    const int c = f.ColumnOfDay(first);
    // At least 1, not 0, because the column before this one is read below.
    ASSERT_GE(c, 1);
    const WorkRange& busy = t.rows[size_t(c)];
    // A row uses its WorkRange in a special way: the range starts at 0, its duration is the
    // available minutes, and its effort is the utilization as a fraction. Work is the product of
    // the two, here 480 * 1.0 = 480.
    EXPECT_EQ(busy.getStartDurationMinute(), 0.0);
    EXPECT_DOUBLE_EQ(busy.getDurationMinutes(), Double(perDay));
    EXPECT_DOUBLE_EQ(busy.getPercentEffort(), 1.0);
    EXPECT_DOUBLE_EQ(busy.calculateWorkMinutes(), Double(perDay));
    EXPECT_EQ(busy.getOrdinal(), NilL);
    // Before the schedule starts there is no available value (and so no text).
    const WorkRange& before = t.rows[size_t(c - 1)];
    // A nil finish, not a 0, marks a column outside the measured schedule.
    EXPECT_TRUE(IS_NilD(before.getFinishDurationMinute()));
    EXPECT_EQ(before.getPercentEffort(), 0.0);
    // Far after it, the same.
    EXPECT_TRUE(IS_NilD(t.rows.back().getFinishDurationMinute()));
}

TEST(HistogramMeasureTest, OverallocationRaisesTheLargestUtilizationAndChosenBarsMeasureOnlyTheirWork) {
    HistogramMeasureTest_Fixture f;
    ASSERT_NE(f.FirstWorkDay(f.abc.barA), NilL);
    const Long perDay = f.AvailableOn(f.FirstWorkDay(f.abc.barA));
    // Three days of work at effort 1.5 take two days. With 480 minutes a day, 1440 minutes are
    // done at 720 a day, so the largest utilization is 1.5 and the largest work 720. Bar C lies on
    // later days at 1.0 and does not raise either.
    f.Assign(f.resource, f.abc.barA, 3.0 * Double(perDay), 1.5);
    f.Assign(f.resource, f.abc.barC, Double(perDay), 1.0);
    const auto all = f.Measure(f.resource);
    EXPECT_DOUBLE_EQ(all.maxUtilization, 1.5);
    EXPECT_DOUBLE_EQ(all.maxWork, 1.5 * Double(perDay));
    const int c = f.ColumnOfDay(f.FirstWorkDay(f.abc.barA));
    ASSERT_GE(c, 0);
    EXPECT_DOUBLE_EQ(all.rows[size_t(c)].getPercentEffort(), 1.5);

    const std::vector<Long> onlyC{Long(f.abc.barC)};
    const auto partial = f.Measure(f.resource, &onlyC);
    EXPECT_DOUBLE_EQ(partial.maxUtilization, 1.0);
    // The measured schedule now begins with bar C, so the column that showed 1.5 falls before it
    // and becomes empty.
    EXPECT_TRUE(IS_NilD(partial.rows[size_t(c)].getFinishDurationMinute()));
    rMoment start;
    f.store->getAssignment(f.abc.barC, f.resource)->getWorkSchedule().getStartDate(start);
    EXPECT_EQ(partial.start, start);
    // A bar the resource is not on adds nothing: an empty measurement.
    const std::vector<Long> other{Long(f.abc.barB)};
    const auto none = f.Measure(f.resource, &other);
    EXPECT_TRUE(none.start.isEmpty());
    // This is the 0 that Table starts with, left unchanged.
    EXPECT_EQ(none.maxUtilization, 0.0);
}

TEST(HistogramMeasureTest, AResourceWithoutAssignmentsGivesEmptyPeriodsAndKeepsTheMaxima) {
    HistogramMeasureTest_Fixture f;
    HistogramMeasureTest_Fixture::Table t;
    // Values that no measurement here would give, so the checks below show that they were kept.
    // The service is called directly because Measure always starts from zero maxima.
    t.maxUtilization = 0.25;
    t.maxWork = 7;
    AssignmentManagerUtils::GetWorkScheduleTable(f.store, f.editor, f.idle, nullptr, 2, t.maxUtilization,
                                                 t.maxWork, t.rows, t.start, t.finish);
    ASSERT_FALSE(t.rows.empty());
    for (const WorkRange& r : t.rows) {
        EXPECT_TRUE(IS_NilD(r.getFinishDurationMinute()));
        EXPECT_EQ(r.getPercentEffort(), 0.0);
    }
    EXPECT_EQ(t.maxUtilization, 0.25);
    EXPECT_EQ(t.maxWork, 7);
    EXPECT_TRUE(t.start.isEmpty());
    EXPECT_TRUE(t.finish.isEmpty());
    // Resource 0 and no store measure nothing either.
    AssignmentManagerUtils::GetWorkScheduleTable(nullptr, f.editor, 0, nullptr, 2, t.maxUtilization,
                                                 t.maxWork, t.rows, t.start, t.finish);
    for (const WorkRange& r : t.rows) EXPECT_TRUE(IS_NilD(r.getFinishDurationMinute()));
}

// Units are 1 for hours, 2 for days and 3 for weeks. Positions count from 1, and 0 gives the same
// period as 1. By days, position 3 is the whole day two days after the start day, from midnight to
// midnight.
TEST(HistogramMeasureTest, DatesOfTheNthUnitPeriodCountFromTheBarsRevisedStart) {
    HistogramMeasureTest_Fixture f;
    const Long day = f.StartDay(f.abc.barA);
    struct Case {
        Int unit;
        Long position;
        rMoment start, finish;
    } cases[] = {
        {2, 1, rMoment(day, 0), rMoment(day + 1, 0)},
        {2, 0, rMoment(day, 0), rMoment(day + 1, 0)},
        {2, 3, rMoment(day + 2, 0), rMoment(day + 3, 0)},
        {1, 2, rMoment(day, 9 * 60), rMoment(day, 10 * 60)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "unit " << c.unit << " position " << c.position);
        rMoment s, e;
        AssignmentManagerUtils::CalculateDatesForUnitPosition(f.store, f.abc.barA, c.unit, c.position, s, e);
        EXPECT_EQ(s, c.start);
        EXPECT_EQ(Double(e.get()), Double(c.finish.get()));
    }
    // Weeks: the third week is two weeks after the week that holds the start.
    rMoment w1s, w1e, w3s, w3e;
    AssignmentManagerUtils::CalculateDatesForUnitPosition(f.store, f.abc.barA, 3, 1, w1s, w1e);
    AssignmentManagerUtils::CalculateDatesForUnitPosition(f.store, f.abc.barA, 3, 3, w3s, w3e);
    // Only asks that the first week holds the start day, so the test does not depend on the
    // weekday a week begins with. The third week is then 2 * 7 = 14 days later.
    EXPECT_LE(w1s.day, day);
    EXPECT_GT(w1e.get(), rMoment(day, 0).get());
    EXPECT_EQ(w3s.day, w1s.day + 14);
    // A bar without a revised start has no periods.
    rMoment s, e;
    AssignmentManagerUtils::CalculateDatesForUnitPosition(f.store, 999, 2, 1, s, e);
    EXPECT_TRUE(s.isEmpty());
    EXPECT_TRUE(e.isEmpty());
}

TEST(HistogramMeasureTest, TheTotalCostTextShowsZeroAsAValueAndNilAsTheEmptyValue) {
    HistogramMeasureTest_Fixture f;
    // No assignment: a total of 0, which the cost column shows as a value.
    const cStr zero = AssignmentManagerUtils::GetTotalTaskCostString(f.store, f.abc.barB);
    cStr expected;
    // The expected text comes from the document's own formatter, so the test does not fix how a
    // cost is written.
    f.doc->formatNumberAsField(1, 23, 0.0, expected);
    EXPECT_FALSE(zero.Str_Empty());
    EXPECT_EQ(zero.Str_Compare(&expected, true), 0);
    cStr empty;
    f.doc->formatNumberAsField(1, 23, NilD, empty);
    // Without a store there is no total to show, and the text is empty rather than a zero.
    EXPECT_EQ(AssignmentManagerUtils::GetTotalTaskCostString(nullptr, f.abc.barB).Str_Empty(), true);
    EXPECT_NE(zero.Str_Compare(&empty, true), 0);
}

TEST(HistogramMeasureTest, TheLargestAvailablePeriodOfASpanCountsTheDayItEndsIn) {
    HistogramMeasureTest_Fixture f;
    const Long day = f.FirstWorkDay(f.abc.barA);
    ASSERT_NE(day, NilL);
    const Long perDay = f.AvailableOn(day);
    Long weekend = NilL;
    // Starts on a working day and stops at the first day without working minutes. The cases below
    // build moments from that day, so it must exist.
    for (Long d = day; d < day + 7 && weekend == NilL; ++d)
        if (f.AvailableOn(d) == 0) weekend = d;
    ASSERT_NE(weekend, NilL);
    const cWrkCal* calendar = f.doc->getResourceWorkCalendar(f.resource);
    // The result is the most minutes in one period, and never more than a day's. With 480 minutes
    // a day the cases give 480 by days, 60 by hours, and by weeks still 480 rather than the sum of
    // the week. Days off and an empty span give 0.
    struct Case {
        const char* name;
        rMoment start, finish;
        Int unit;
        Double minutes;
    } cases[] = {
        {"a working day's hours, by days", rMoment(day, 480), rMoment(day, 1020), 2, Double(perDay)},
        {"the same by hours", rMoment(day, 480), rMoment(day, 1020), 1, 60},
        {"a week, by weeks", rMoment(day, 0), rMoment(day + 7, 0), 3, Double(perDay)},
        {"a weekend day", rMoment(weekend, 0), rMoment(weekend, 1440), 2, 0},
        {"a weekend day by hours", rMoment(weekend, 0), rMoment(weekend + 1, 0), 1, 0},
        {"an empty span", rMoment(day, 600), rMoment(day, 600), 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(AssignMgr::MaxAvailableMinutes(calendar, c.start, c.finish, c.unit), c.minutes);
    }
    EXPECT_EQ(AssignMgr::MaxAvailableMinutes(nullptr, rMoment(day, 0), rMoment(day + 1, 0), 2), 0.0);
}

TEST(HistogramMeasureTest, AResourceWhoseCalendarIsMissingIsMeasuredOnTheProjectCalendar) {
    HistogramMeasureTest_Fixture f;
    const Long first = f.FirstWorkDay(f.abc.barA);
    ASSERT_NE(first, NilL);
    // Must be read before the calendar id is overwritten, because AvailableOn asks the resource's
    // own calendar.
    const Long perDay = f.AvailableOn(first);
    f.Assign(f.resource, f.abc.barA, Double(perDay), 1.0);
    // A damaged file: the resource names a calendar the document does not hold.
    f.doc->DB_Set_Long(kResourcesFile, 16, f.resource, 9999);
    HistogramMeasureTest_Fixture::Table t;
    EXPECT_NO_THROW(t = f.Measure(f.resource));
    const int c = f.ColumnOfDay(first);
    ASSERT_GE(c, 0);
    // Also guards the division in the next check.
    EXPECT_GT(t.rows[size_t(c)].getDurationMinutes(), 0.0);
    // The work was sized by the resource's calendar but is measured against the project's. With
    // 480 minutes of work, a project day of 480 gives 1.0 and one of 600 would give 0.8, so the
    // check holds for either.
    EXPECT_DOUBLE_EQ(t.maxUtilization, Double(perDay) / t.rows[size_t(c)].getDurationMinutes());
}
