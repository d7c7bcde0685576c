/*
 * Checks the date lines and the alignment grid of a schedule report: defaults, movement, stored
 * form and snapping. The storage tests write one report to a memory stream and read it into a
 * second, or build big-endian records by hand and read those. The clock test installs a clock host
 * that is shared beyond the report, so it is taken out again at the end. The snapping tests use a
 * fixture in which the unit and period are set before the low moment is asked for.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/date/cDateTime.h"
#include "core/obj/RetainPointer.h"
#include "core/stream/cExpRWBf.h"
#include "core/thread/TimeDuration.h"
#include "support/ByteImage.h"
#include "support/LogCapture.h"
#include "viewmodel/ViewModelTestSupport.h"
#include "viewmodel/dateline/rGridlineInfo.h"

namespace {

using ZOV::RetainPointer;

Long DateLinesDay(Int y, Int m, Int d) { return cDateTime::DateTime_DayNum_From_Date(m, d, y); }

// A clock that stands still until set() is called, so a test decides how many minutes pass. It
// keeps the time_t value of a moment, which is what Now() returns.
class FixedClock : public IClockHost {
public:
    explicit FixedClock(rMoment now) { set(now); }
    void set(rMoment now) { mNow = Long(cDateTime::DateTime_time_t_From_Moment(now)); }
    Long Now() override { return mNow; }

private:
    Long mNow = 0;
};

long Count(const std::vector<std::string>& calls, const std::string& what) {
    return long(std::count(calls.begin(), calls.end(), what));
}

TEST(DateLines, NewReportDefaults) {
    cTestSRpt report;
    struct Case {
        Int line;
        bool shown;
        UInt r, g, b;
        Int width, interval;
    } cases[] = {
        {0, true, 128, 128, 128, 2, 60}, {1, true, 88, 171, 171, 1, NilI}, {2, true, 255, 128, 128, 1, NilI},
        {3, false, 0, 0, 255, 2, NilI},  {12, false, 0, 0, 255, 2, NilI},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const rDateLine& l = report.SRpt_DateLine(c.line);
        EXPECT_EQ(l.shown != 0, c.shown);
        EXPECT_TRUE(l.color == cZOVColor(c.r, c.g, c.b, false));
        EXPECT_EQ(l.pattern, 1);
        EXPECT_EQ(l.width, c.width);
        EXPECT_EQ(l.interval, c.interval);
        EXPECT_TRUE(l.moment.isEmpty());
    }
    EXPECT_TRUE(report.SRpt_ShowDateLines());
    const rGridlineInfo none = EMPTY_GridlineInfo();
    EXPECT_EQ(none.style, NilI);
    EXPECT_TRUE(none.color.IsNull());
    const rGridlineInfo grey = cSRpt::SRpt_Dflt_GridlineInfo(false);
    const rGridlineInfo black = cSRpt::SRpt_Dflt_GridlineInfo(true);
    EXPECT_EQ(grey.style, 1);
    EXPECT_EQ(grey.width, 1);
    EXPECT_TRUE(black.color == cZOVColor::black);
    EXPECT_EQ(black.width, -1);
}

TEST(DateLines, TheCurrentDateLineMovesAndEditorsRedrawIt) {
    auto doc = NewScheduleDocument();
    cTestSRpt report;
    report.Rpt_Set_DB(nullptr, doc.get());
    cRecordingSRE editor;
    report.SRpt_Add_SRE(&editor);
    const rMoment m(DateLinesDay(2024, 3, 4), 600);
    report.SRpt_Update_SchedMom(m);
    EXPECT_EQ(report.SRpt_DateLine(0).moment, m);
    // One move of a shown line asks the editor for two redraws. Once the line is hidden, the next
    // update still moves it but asks for none.
    EXPECT_EQ(Count(editor.Take(), "SRE_Inval_DateLines"), 2);

    report.SRpt_DateLine(0).shown = 0;
    report.SRpt_Update_SchedMom(rMoment(m.day + 1, 0));
    EXPECT_EQ(report.SRpt_DateLine(0).moment.day, m.day + 1);
    EXPECT_EQ(Count(editor.Take(), "SRE_Inval_DateLines"), 0);
    // The report was given the editor's bare address, and the editor, declared later, is destroyed
    // first; without this the report would be left with a dangling pointer.
    report.SRpt_Remove_SRE(&editor);
}

TEST(DateLines, TheCurrentDateLineFollowsTheClock) {
    const rMoment start(DateLinesDay(2024, 3, 4), 600);
    FixedClock clock(start);
    // Installed by address, so the clock must outlive its installation. The checks in this test
    // are EXPECT and not ASSERT, so a failed one does not return before the reset at the end.
    ClockHost_Set(&clock);
    cTestSRpt report;
    // Minutes count from start, not from the step before; what decides is the distance to the
    // line, with an interval of 60. At 0 the line is still empty and moves; 59 is too near; 60
    // moves it; 61 is one minute further and leaves it; -1 lies 61 minutes behind the line and
    // moves it back; 200 is then 201 ahead.
    struct Step {
        Long minutesOn;
        bool moves;
    } steps[] = {{0, true}, {59, false}, {60, true}, {61, false}, {-1, true}, {200, true}};
    rMoment expected = start;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.minutesOn);
        const rMoment now = cDateTime::DateTime_Add_Minutes_To_Moment(start, s.minutesOn);
        clock.set(now);
        EXPECT_EQ(report.SRpt_VDate_SchedMom_For_Interval(), s.moves);
        if (s.moves) expected = now;
        EXPECT_EQ(report.SRpt_DateLine(0).moment, expected);
    }
    report.SRpt_DateLine(0).interval = NilI;
    clock.set(cDateTime::DateTime_Add_Minutes_To_Moment(start, 10000));
    EXPECT_FALSE(report.SRpt_VDate_SchedMom_For_Interval());
    ClockHost_Set(nullptr);
}

TEST(DateLines, StreamRoundTripAndOlderVersions) {
    cTestSRpt written;
    for (Int i = 0; i < kNumDateLines; ++i) {
        rDateLine& l = written.SRpt_DateLine(i);
        l.shown = i % 2;
        l.color = cZOVColor(UInt(i), UInt(2 * i), 7, false);
        l.pattern = Int(i + 3);
        l.width = Int(i % 4);
        l.moment = rMoment(DateLinesDay(2023, 1, 1) + i, Int(i * 10));
        l.interval = Int(i == 0 ? 30 : NilI);
    }
    written.SRpt_Set_ShowDateLines(false);
    auto out = RetainPointer<cExpRWBf>::Adopt(NewMemStream());
    ASSERT_EQ(written.SRpt_DateLines_AppndTo_RWBf(out.get()), 0);
    // A line takes 22 bytes: 1 for shown, 9 for the colour, 2 each for pattern, width and minute,
    // 4 for the day and 2 for the interval. The single byte at the end is the switch for showing
    // date lines at all.
    EXPECT_EQ(out->RWBf_Length(), kNumDateLines * 22 + 1);
    out->RWBf_Set_Position(0);
    cTestSRpt read;
    ASSERT_EQ(read.SRpt_DateLines_GetFrom_RWBf(out.get(), 8), 0);
    for (Int i = 0; i < kNumDateLines; ++i) {
        SCOPED_TRACE(i);
        const rDateLine &a = written.SRpt_DateLine(i), &b = read.SRpt_DateLine(i);
        EXPECT_EQ(a.shown, b.shown);
        EXPECT_TRUE(a.color == b.color);
        EXPECT_EQ(a.pattern, b.pattern);
        EXPECT_EQ(a.width, b.width);
        EXPECT_EQ(a.moment, b.moment);
        EXPECT_EQ(a.interval, b.interval);
    }
    EXPECT_FALSE(read.SRpt_ShowDateLines());

    // Version 7, big-endian: one unused byte after each line.
    ImageBytes v7(true);
    v7.version(0);
    for (Int i = 0; i < kNumDateLines; ++i) {
        v7.u8(1).i16(0).i16(0x1100).i16(0x2200).i16(0x3300).u8(1).i16(1).i16(3).i16(Int(i)).i32(9000 + i).i16(
            NilI);
        v7.u8(0xEE);
    }
    v7.u8(0);
    auto in7 = RetainPointer<cExpRWBf>::Adopt(StreamOver(v7.bytes()));
    cTestSRpt r7;
    ASSERT_EQ(r7.SRpt_DateLines_GetFrom_RWBf(in7.get(), 7), 0);
    EXPECT_EQ(r7.SRpt_DateLine(12).moment, rMoment(9012, 12));
    EXPECT_EQ(r7.SRpt_DateLine(5).width, 3);
    EXPECT_TRUE(r7.SRpt_DateLine(5).color == cZOVColor(0x1100, 0x2200, 0x3300, true));
    EXPECT_FALSE(r7.SRpt_ShowDateLines());
    EXPECT_EQ(in7->RWBf_Bytes_Left(), 0);

    // Version 6, big-endian: line 0 alone, in the older order, then a dropped switch.
    ImageBytes v6(true);
    // In order: minute 480, day 9100, interval 15, width 4, pattern 2, the colour, shown 0 and the
    // dropped switch. Version 7 starts with shown and the colour instead.
    v6.version(0).i16(480).i32(9100).i16(15).i16(4).i16(2).i16(0).i16(0).i16(0).i16(0xFF00).u8(1).u8(0).u8(0);
    auto in6 = RetainPointer<cExpRWBf>::Adopt(StreamOver(v6.bytes()));
    cTestSRpt r6;
    // Set beforehand to show that reading version 6 puts a line the record does not hold back to
    // its default: the 9 becomes 2.
    r6.SRpt_DateLine(5).width = 9;
    ASSERT_EQ(r6.SRpt_DateLines_GetFrom_RWBf(in6.get(), 6), 0);
    EXPECT_EQ(r6.SRpt_DateLine(0).moment, rMoment(9100, 480));
    EXPECT_EQ(r6.SRpt_DateLine(0).interval, 15);
    EXPECT_EQ(r6.SRpt_DateLine(0).width, 4);
    EXPECT_EQ(r6.SRpt_DateLine(0).pattern, 2);
    EXPECT_EQ(r6.SRpt_DateLine(0).shown, 0);
    EXPECT_EQ(r6.SRpt_DateLine(5).width, 2);
    // The last byte of the image is 0, yet the switch comes out on: the byte is read past but not
    // taken over.
    EXPECT_TRUE(r6.SRpt_ShowDateLines());
    EXPECT_EQ(in6->RWBf_Bytes_Left(), 0);
}

TEST(AlignmentGrid, DefaultsAndStoredForm) {
    cTestSRpt report;
    struct Case {
        Int unit, count, gridUnit;
    } cases[] = {{1, 15, 9}, {2, 1, 2}, {3, 1, 2}, {4, 1, 3}, {5, 1, 4}, {6, 1, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit);
        EXPECT_EQ(report.SRpt_GridMode(c.unit), 2);
        EXPECT_EQ(report.SRpt_GridCount(c.unit), c.count);
        EXPECT_EQ(report.SRpt_GridUnit(c.unit), c.gridUnit);
    }
    EXPECT_TRUE(report.SRpt_SnapToGrid());

    report.SRpt_Set_Grid(3, 1, 2, 4);
    report.SRpt_Set_SnapToGrid(false);
    auto out = RetainPointer<cExpRWBf>::Adopt(NewMemStream());
    ASSERT_EQ(report.SRpt_AlignGrid_AppndTo_RWBf(out.get()), 0);
    EXPECT_EQ(out->RWBf_Length(), 7 * 4 + 2 + 7 * 2 + 2 + 2 + 2);
    out->RWBf_Set_Position(0);
    cTestSRpt read;
    ASSERT_EQ(read.SRpt_AlignGrid_GetFrom_RWBf(out.get()), 0);
    for (Int u = 0; u < kNumGridEntries; ++u) {
        SCOPED_TRACE(u);
        EXPECT_EQ(read.SRpt_GridMode(u), report.SRpt_GridMode(u));
        EXPECT_EQ(read.SRpt_GridCount(u), report.SRpt_GridCount(u));
        EXPECT_EQ(read.SRpt_GridUnit(u), report.SRpt_GridUnit(u));
    }
    EXPECT_FALSE(read.SRpt_SnapToGrid());
}

TEST(AlignmentGrid, StoredValuesOutsideTheirDomain) {
    // Big-endian: unit 0 keeps a grid unit of 0; units 1 to 6 get 0, 7, -3, 9, 2, 12 with
    // counts 0, -4, 3, 1, 2, 1.
    const Int counts[7] = {0, 0, -4, 3, 1, 2, 1};
    const Int units[7] = {0, 0, 7, -3, 9, 2, 12};
    ImageBytes b(true);
    b.version(0);
    for (int u = 0; u < 7; ++u) b.i16(counts[u]).i16(units[u]);
    b.i16(10);
    for (int u = 0; u < 7; ++u) b.i16(2);
    b.i16(2).i16(10).u8(1).u8(0);
    auto in = RetainPointer<cExpRWBf>::Adopt(StreamOver(b.bytes()));
    cTestSRpt report;
    testsupport::LogCapture log;
    ASSERT_EQ(report.SRpt_AlignGrid_GetFrom_RWBf(in.get()), 0);
    // Count and grid unit are put right separately: a count below 1 becomes 1 and an unknown grid
    // unit becomes 9. Unit 3 keeps its count of 3 while its -3 turns into 9, unit 5 is left as
    // stored, and unit 0 keeps its zeros.
    const Int countsAfter[7] = {0, 1, 1, 3, 1, 2, 1};
    const Int unitsAfter[7] = {0, 9, 9, 9, 9, 2, 9};
    for (Int u = 0; u < 7; ++u) {
        SCOPED_TRACE(u);
        EXPECT_EQ(report.SRpt_GridCount(u), countsAfter[u]);
        EXPECT_EQ(report.SRpt_GridUnit(u), unitsAfter[u]);
    }
    EXPECT_TRUE(log.contains("grid count brought to 1"));
    EXPECT_TRUE(log.contains("unknown grid unit read as minutes"));
}

class GridSnapping : public testing::Test {
protected:
    void SetUp() override {
        mReport.SetSchedColWth(1, 20);
        mReport.SetSchedColWth(2, 20);
    }
    void Hours() {
        mReport.SetUnit(1);
        mReport.SetPeriod(rMoment(DateLinesDay(2024, 3, 4), 0), cDateTime::NilMoment, 48);
        mReport.SRpt_VDate_Low_Moment();
    }
    void Days() {
        mReport.SetUnit(2);
        mReport.SetPeriod(rMoment(DateLinesDay(2024, 3, 4), 0), cDateTime::NilMoment, 26);
        mReport.SRpt_VDate_Low_Moment();
    }
    cTestSRpt mReport;
};

TEST_F(GridSnapping, DefaultHourGrid) {
    Hours();
    const Long d = DateLinesDay(2024, 3, 5);
    // Cells are 15 minutes wide and the nearer edge wins: 607 is 7 minutes in and goes back to
    // 600, 608 is 8 in and goes on to 615. 1439 lands on 1440, midnight of the next day.
    struct Case {
        Int minute, snapped;
    } cases[] = {{608, 615}, {607, 600}, {600, 600}, {622, 615}, {623, 630}, {1439, 1440}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.minute);
        const rMoment s = mReport.SRpt_Grid_Moment_From_Moment(rMoment(d, c.minute));
        EXPECT_EQ(s.get(), int64_t(d) * 1440 + c.snapped);
    }
    mReport.SRpt_Set_SnapToGrid(false);
    EXPECT_EQ(mReport.SRpt_Grid_Moment_From_Moment(rMoment(d, 608)), rMoment(d, 608));
    mReport.SRpt_Set_SnapToGrid(true);
    // Snapping is switched on again first, so mode 1 alone accounts for 608 staying put despite
    // the count of 15.
    mReport.SRpt_Set_Grid(1, 1, 15, 9);
    EXPECT_EQ(mReport.SRpt_Grid_Moment_From_Moment(rMoment(d, 608)), rMoment(d, 608));
}

TEST_F(GridSnapping, CellsOfSeveralPeriodsBothSidesOfTheLowMoment) {
    Days();
    mReport.SRpt_Set_Grid(2, 2, 2, 2);
    // Half of a two-day cell is 1440 minutes, and exactly half goes back: low + 3 at minute 0
    // returns to low + 2, while one minute later goes on to low + 4. There is no period 0, so a
    // cell begins at low itself. Cells before it are still measured from their earlier edge: low -
    // 1 at 600 is 2040 minutes into the cell from low - 2 and goes on to low.
    const Long low = DateLinesDay(2024, 3, 4);
    // Periods 1-2, 3-4, … after the low moment; -2..-1, -4..-3 before it.
    struct Case {
        Long day;
        Int minute;
        Long snappedDay;
    } cases[] = {
        {low + 3, 0, low + 2},     // period 4, one day into its cell
        {low + 3, 1, low + 4},     // just past half the cell
        {low + 2, 600, low + 2},   // period 3
        {low - 1, 600, low},       // period -1, more than a day into the cell -2..-1
        {low - 1, 1439, low},      // late in period -1: the next cell starts at period 1
        {low - 2, 1439, low - 2},  // period -2: a day less than half the cell
        {low - 3, 0, low - 4},     // period -3
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.day - low << " days " << c.minute);
        const rMoment s = mReport.SRpt_Grid_Moment_From_Moment(rMoment(c.day, c.minute));
        EXPECT_EQ(s, rMoment(c.snappedDay, 0));
    }
    // Cells of one day each (the default): a moment late in a day before the low moment goes
    // to the next day.
    mReport.SRpt_Set_Grid(2, 2, 1, 2);
    // Half of a one-day cell is 720 minutes, so 1000 goes on, 600 goes back and 721 just goes on.
    EXPECT_EQ(mReport.SRpt_Grid_Moment_From_Moment(rMoment(low - 1, 1000)), rMoment(low, 0));
    EXPECT_EQ(mReport.SRpt_Grid_Moment_From_Moment(rMoment(low - 1, 600)), rMoment(low - 1, 0));
    EXPECT_EQ(mReport.SRpt_Grid_Moment_From_Moment(rMoment(low - 3, 721)), rMoment(low - 2, 0));
}

}  // namespace
