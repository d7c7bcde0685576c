// The rectangles of a calendar bar in one week row, and the working copy of a bar: its rows and
// areas when loaded, its completed moment, its moments while dragged and a bar being created.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "core/geom/Geometry.h"
#include "document/cVPlnDB.h"
#include "viewmodel/calendar/cCalViewProp.h"
#include "views/calendar/CalendarFixture.h"
#include "views/calendar/bars/cCalViewBar.h"
#include "views/calendar/view/cCalendarView.h"

namespace {

std::string CalBarGeomTest_Rect(const Rect& r) {
    std::ostringstream s;
    s << "(" << r.top << ", " << r.left << ", " << r.bottom << ", " << r.right << ")";
    return s.str();
}

Long CalBarGeomTest_Day(int m, int d) { return CalendarFixture::Day(2026, m, d); }

// The row-relative left and right edges of a day's cell.
std::pair<Int, Int> CalBarGeomTest_CellEdges(const cCalendarView& v, Long day) {
    Long row = 0;
    v.GetCalendarRowColumnForDayNum(day, &row, nullptr);
    const Rect cell = v.RectForDayNum(day), rowRect = v.RectForCalendarRow(row);
    return {Int(cell.left - rowRect.left), Int(cell.right - rowRect.left)};
}

}  // namespace

// Wednesday 10:00 to Friday 12:00 at the default sizes: the times of day place the ends inside
// their cells; with whole-day bars the ends sit 11 pixels (half the arrow and 4) inside the cells,
// whatever the times.
TEST(CalendarBarGeometry, ABarRunsFromItsStartCellToItsFinishCell) {
    CalendarFixture f;
    cCalendarView& v = *f.view;
    cCalViewProp& p = f.Props();
    ASSERT_EQ(p.mColumnWidth, 132);
    ASSERT_EQ(p.mBarHeight, 15);
    ASSERT_EQ(p.mArrowSize, 15);
    p.mShowArrows = 0;
    p.mWholeDayBars = 0;
    v.BuildBarTables();
    EXPECT_EQ(CalBarGeomTest_Rect(v.BarAreaInRow(f.bars.wedFri, 2)), "(2, 451, 17, 727)");
    const auto wed = CalBarGeomTest_CellEdges(v, CalBarGeomTest_Day(4, 15));
    const auto fri = CalBarGeomTest_CellEdges(v, CalBarGeomTest_Day(4, 17));
    EXPECT_EQ(wed.first, 396);
    EXPECT_EQ(fri.second, 793);

    p.mWholeDayBars = 1;
    v.BuildBarTables();
    const Rect whole = v.BarAreaInRow(f.bars.wedFri, 2);
    EXPECT_EQ(whole.left, wed.first + 11);
    EXPECT_EQ(whole.right, fri.second - 11);
    struct Times {
        Int start, finish;
    } times[] = {{0, 1440}, {600, 720}, {1439, 1}};
    for (const Times& t : times) {
        SCOPED_TRACE(testing::Message() << t.start << "-" << t.finish);
        const cCalendarView::rBarAreas a =
            v.CalculateRectsForBarInWeek(2, rMoment(CalBarGeomTest_Day(4, 15), t.start),
                                         rMoment(CalBarGeomTest_Day(4, 17), t.finish), 0, nullptr);
        EXPECT_EQ(CalBarGeomTest_Rect(a.mBarRect), CalBarGeomTest_Rect(whole));
        EXPECT_TRUE(a.mShown);
    }
}

// A bar over three weeks starts at the row's left edge where it began earlier and ends at the
// row's full width where it goes on; with arrows shown only the rows of its ends grow to the
// arrow's height.
TEST(CalendarBarGeometry, APieceInAWeekBetweenItsEndsSpansTheRowAndOnlyEndRowsTakeArrows) {
    CalendarFixture f;
    cCalendarView& v = *f.view;
    cCalViewProp& p = f.Props();
    p.mShowArrows = 1;
    p.mArrowSize = 21;
    v.BuildBarTables();
    const Int width = Int(v.RectForCalendarRow(3).right - v.RectForCalendarRow(3).left);
    EXPECT_EQ(width, 7 * 132 + 1);
    struct Case {
        Long row;
        bool fullLeft, fullRight;
        Int height;
    } cases[] = {{2, false, true, 21 + 2}, {3, true, true, 15 + 2}, {4, true, false, 21 + 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const Rect r = v.CalculateRectsForBarInWeek(c.row, rMoment(CalBarGeomTest_Day(4, 16), 480),
                                                    rMoment(CalBarGeomTest_Day(4, 29), 1020), 0, nullptr)
                           .mBarRect;
        EXPECT_EQ(r.top, 2);
        EXPECT_EQ(r.bottom, c.height);
        EXPECT_EQ(r.left == 0, c.fullLeft) << CalBarGeomTest_Rect(r);
        EXPECT_EQ(r.right == width, c.fullRight) << CalBarGeomTest_Rect(r);
    }
}

// A label twice as tall as the bar: with wrapped labels the bar grows around it (label height
// + 5); without, the label is centred on the bar and sticks out.
TEST(CalendarBarGeometry, AWrappedLabelGrowsTheBarAnUnwrappedOneIsCentred) {
    CalendarFixture f;
    cCalendarView& v = *f.view;
    cCalViewProp& p = f.Props();
    cStr label;
    label.Str_Cpy("Design review of the first stage");
    // About two lines at a third of the bar's width.
    const rMoment start(CalBarGeomTest_Day(4, 13), 0), finish(CalBarGeomTest_Day(4, 13), 1440);
    p.mWrapLabels = 1;
    const cCalendarView::rBarAreas wrapped = v.CalculateRectsForBarInWeek(2, start, finish, 0, &label);
    const Int h = v.LabelHeightForWidth(label, Int(wrapped.mLabelRect.right - wrapped.mLabelRect.left));
    ASSERT_GT(h + 4, p.mBarHeight) << "the label must be taller than the bar";
    EXPECT_EQ(wrapped.mLabelRect.top, 4);
    EXPECT_EQ(wrapped.mLabelRect.bottom, 4 + h);
    EXPECT_EQ(wrapped.mBarRect.top, 2);
    EXPECT_EQ(wrapped.mBarRect.bottom, 2 + h + 5);
    EXPECT_EQ(wrapped.mLabelRect.left, wrapped.mBarRect.left + 2);
    EXPECT_EQ(wrapped.mLabelRect.right, wrapped.mBarRect.right - 2);

    p.mWrapLabels = 0;
    const cCalendarView::rBarAreas centred = v.CalculateRectsForBarInWeek(2, start, finish, 0, &label);
    const Int line = v.LabelHeightForWidth(label, 10);
    EXPECT_LT(line, h) << "unwrapped labels keep one line";
    EXPECT_EQ(centred.mBarRect.bottom - centred.mBarRect.top, 15);
    EXPECT_EQ(centred.mLabelRect.bottom - centred.mLabelRect.top, line);
    const Int wantTop = Int(15 * 0.5 - line * 0.5 + 2.0);
    if (wantTop > 1) {
        EXPECT_EQ(centred.mLabelRect.top, wantTop);
        EXPECT_EQ(centred.mBarRect.top, 2);
    } else {
        EXPECT_EQ(centred.mLabelRect.top, -2);
        EXPECT_EQ(centred.mBarRect.top, 2 + (-2 - wantTop));
    }
}

// A milestone at 12:00 without whole-day placement, 132-pixel columns, size 15: its symbol
// begins half its size left of the cell's middle; a label goes right of it while there is room,
// else left.
TEST(CalendarBarGeometry, AMilestoneSitsAtItsTimeWithItsLabelBesideIt) {
    CalendarFixture f;
    cCalendarView& v = *f.view;
    cCalViewProp& p = f.Props();
    p.mWholeDayBars = 0;
    p.mWrapLabels = 0;
    v.BuildBarTables();
    const Int dayLeft = CalBarGeomTest_CellEdges(v, CalBarGeomTest_Day(4, 16)).first;
    const cCalendarView::rBarAreas alone =
        v.CalculateRectsForMilestoneInWeek(2, rMoment(CalBarGeomTest_Day(4, 16), 720), nullptr, 0);
    EXPECT_EQ(CalBarGeomTest_Rect(alone.mBarRect),
              CalBarGeomTest_Rect(Rect{3, Int(dayLeft + 66 - 7), 18, Int(dayLeft + 66 - 7 + 15)}));
    EXPECT_TRUE(Equal_Rect(alone.mLabelRect, alone.mBarRect)) << "no label: the symbol";
    // In the table it keeps its place across the row and stacks below the bars before it.
    const Rect symbol = v.BarAreaInRow(f.bars.milestone, 2);
    EXPECT_EQ(symbol.left, alone.mBarRect.left);
    EXPECT_EQ(symbol.right, alone.mBarRect.right);
    EXPECT_EQ(symbol.bottom - symbol.top, 15);
    EXPECT_GT(symbol.top, v.BarAreaInRow(f.bars.threeWeeks, 2).bottom);

    cStr label;
    label.Str_Cpy("Go");
    const Int x = Int(dayLeft + 66 - 7);
    const cCalendarView::rBarAreas right =
        v.CalculateRectsForMilestoneInWeek(2, rMoment(CalBarGeomTest_Day(4, 16), 720), &label, 20);
    EXPECT_EQ(right.mLabelRect.left, x + 15 + 2);
    EXPECT_EQ(right.mLabelRect.right, x + 15 + 4 + 20);
    EXPECT_EQ(right.mLabelRect.top, 4);
    EXPECT_EQ(right.mLabelRect.bottom, 4 + v.LabelHeightForWidth(label, 22));
    // On Saturday at 23:00 a long label finds no room to the right.
    const cCalendarView::rBarAreas left =
        v.CalculateRectsForMilestoneInWeek(2, rMoment(CalBarGeomTest_Day(4, 18), 1380), &label, 300);
    EXPECT_EQ(left.mLabelRect.right, left.mBarRect.left - 2);
    EXPECT_EQ(left.mLabelRect.left, left.mBarRect.left - 300 - 4);
}

TEST(CalendarBarGeometry, PercentCompleteIsKeptBetween0And100) {
    cCalViewBar bar;
    struct Case {
        double in, want;
    } cases[] = {{150, 100}, {-5, 0}, {40, 40}, {0, 0}, {100, 100}};
    for (const Case& c : cases) {
        bar.SetPercentComplete(c.in);
        EXPECT_EQ(bar.mPercentComplete, c.want) << c.in;
    }
}

// A loaded bar takes its dates, percentage and its areas in every row from the tables; a bar in
// no shown week is not loaded, and one whose weeks lie just past the grid loads with no rows.
TEST(CalendarBarGeometry, ALoadedBarCarriesItsAreasInEachOfItsRows) {
    CalendarFixture f;
    cCalendarView& v = *f.view;
    cCalViewBar bar;
    ASSERT_TRUE(v.CalBarMgr_Get_Bar_From_ID(f.bars.threeWeeks, &bar));
    EXPECT_EQ(bar.mView, &v);
    EXPECT_EQ(bar.mBarID, Long(f.bars.threeWeeks));
    EXPECT_EQ(bar.mStart, rMoment(CalBarGeomTest_Day(4, 16), 480));
    EXPECT_EQ(bar.mFinish, rMoment(CalBarGeomTest_Day(4, 29), 1020));
    EXPECT_EQ(bar.mRowRange, (std::pair<Long, Long>{2, 5}));
    ASSERT_EQ(bar.mRowAreas.size(), 3u);
    for (Long row = 0; row < 6; ++row) {
        SCOPED_TRACE(row);
        EXPECT_TRUE(Equal_Rect(bar.BarAreaForRow(row), v.BarAreaInRow(f.bars.threeWeeks, row)));
        EXPECT_TRUE(Equal_Rect(bar.LabelAreaForRow(row), v.BarLabelAreaInRow(f.bars.threeWeeks, row)));
        const Rect want =
            row >= 2 && row < 5 ? ENCLOSING_RECT(bar.BarAreaForRow(row), bar.LabelAreaForRow(row)) : NullRect;
        EXPECT_TRUE(Equal_Rect(bar.CalViewBar_Get_Rect(row), want));
    }
    // In view coordinates the row's bar area begins below the day-number band.
    const Rect inView = v.CalViewUtil_Get_BarRect(3, bar);
    const Rect rowRect = v.RectForCalendarRow(3);
    Rect want = bar.CalViewBar_Get_Rect(3);
    OFFSET_RECT(&want, rowRect.left, Int(rowRect.top + v.mDayNumberHeight + 1));
    EXPECT_EQ(CalBarGeomTest_Rect(inView), CalBarGeomTest_Rect(want));
    EXPECT_TRUE(Equal_Rect(v.CalViewUtil_Get_BarRect(0, bar), NullRect));

    ASSERT_TRUE(v.CalBarMgr_Get_Bar_From_ID(f.bars.percent40, &bar));
    EXPECT_EQ(bar.mPercentComplete, 40);
    EXPECT_EQ(bar.mRowRange, (std::pair<Long, Long>{3, 5}));

    EXPECT_FALSE(v.CalBarMgr_Get_Bar_From_ID(f.bars.outside, &bar));
    EXPECT_TRUE(bar.mRowAreas.empty());
    const UInt next = f.AddBar(CalBarGeomTest_Day(5, 3), 480, CalBarGeomTest_Day(5, 4), 1020);
    ASSERT_TRUE(v.CalBarMgr_Get_Bar_From_ID(next, &bar));
    EXPECT_EQ(bar.mRowRange, (std::pair<Long, Long>{5, 5}));
    EXPECT_TRUE(bar.mRowAreas.empty());
}

// The completed moment: the start plus the share of the shown duration, carrying whole days.
TEST(CalendarBarGeometry, TheCompletedMomentIsTheDoneShareOfTheShownDates) {
    struct Case {
        const char* name;
        rMoment start, finish;
        double percent;
        Int milestone;
        rMoment want;
    } cases[] = {
        {"40 % of 6 days", {100, 0}, {105, 1440}, 40, 0, {102, 576}},
        {"half a day into the next", {100, 1200}, {101, 1200}, 50, 0, {101, 480}},
        {"a minute carried", {100, 1439}, {100, 1441}, 50, 0, {101, 0}},
        {"none done", {100, 0}, {105, 1440}, 0, 0, {}},
        {"all done", {100, 0}, {105, 1440}, 100, 0, {105, 1440}},
        {"a milestone", {100, 720}, {100, 720}, 30, 1, {100, 720}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cCalViewBar bar;
        bar.mStart = bar.mRevisedStart = c.start;
        bar.mFinish = bar.mRevisedFinish = c.finish;
        bar.mMilestoneType = c.milestone;
        bar.SetPercentComplete(c.percent);
        const rMoment got = bar.CompletedMoment();
        EXPECT_EQ(got.day, c.want.day);
        EXPECT_EQ(got.minute, c.want.minute);
    }
    // The revised dates count when the bar shows them.
    cCalViewBar bar;
    bar.mStart = {100, 0};
    bar.mFinish = {101, 0};
    bar.mRevisedStart = {200, 0};
    bar.mRevisedFinish = {201, 0};
    bar.SetPercentComplete(50);
    EXPECT_TRUE(bar.CalViewBar_Show_Revised_Style());
    EXPECT_EQ(bar.CompletedMoment(), rMoment(200, 720));
}

// While dragged a bar's moments change by the rules of its kind and revised flag, and its areas
// follow at once, on the stacking level the tables gave it.
TEST(CalendarBarGeometry, DraggedMomentsFollowTheBarsKindAndItsAreasFollowTheMoments) {
    const rMoment s0(100, 480), f0(102, 1020), s1(99, 0), f1(104, 720);
    struct Case {
        const char* name;
        Int milestone;
        rMoment start, finish;  // scheduled before; the revised pair is the same
        bool revised;
        bool giveStart, giveFinish;
        rMoment wantStart, wantFinish, wantRevStart, wantRevFinish;
    } cases[] = {
        {"bar, both", 0, s0, f0, false, true, true, s1, f1, s1, f1},
        {"bar, finish only", 0, s0, f0, false, false, true, s0, f1, s0, f1},
        {"bar, revised", 0, s0, f0, true, true, true, s0, f0, s1, f1},
        {"bar without a start", 0, {}, f0, false, true, true, {}, f1, {}, f1},
        {"bar without a finish", 0, s0, {}, false, true, true, s1, {}, s1, {}},
        {"revised without a start", 0, {}, f0, true, true, true, {}, f0, {}, f1},
        {"milestone", 1, s0, {}, false, true, true, s1, {}, s1, {}},
        {"milestone, revised", 1, s0, {}, true, true, true, s0, {}, s1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cCalViewBar bar;
        bar.mStart = bar.mRevisedStart = c.start;
        bar.mFinish = bar.mRevisedFinish = c.finish;
        bar.mMilestoneType = c.milestone;
        bar.CalViewBar_Set_Moms_From_OffSetMoment(c.giveStart ? &s1 : nullptr, c.giveFinish ? &f1 : nullptr,
                                                  c.revised);
        EXPECT_EQ(bar.mStart, c.wantStart);
        EXPECT_EQ(bar.mFinish, c.wantFinish);
        EXPECT_EQ(bar.mRevisedStart, c.wantRevStart);
        EXPECT_EQ(bar.mRevisedFinish, c.wantRevFinish);
    }

    CalendarFixture f;
    cCalendarView& v = *f.view;
    cCalViewBar bar;
    ASSERT_TRUE(v.CalBarMgr_Get_Bar_From_ID(f.bars.overlapB, &bar));
    const Rect stacked = v.BarAreaInRow(f.bars.overlapB, 1);
    ASSERT_GT(stacked.top, 2) << "B lies below A";
    // Two days later it still lies in week 1, on its level, two cells further right.
    const rMoment start(bar.mStart.day + 2, bar.mStart.minute),
        finish(bar.mFinish.day + 2, bar.mFinish.minute);
    bar.CalViewBar_Set_Moms_From_OffSetMoment(&start, &finish, false);
    EXPECT_EQ(bar.mRowRange, (std::pair<Long, Long>{1, 2}));
    const Rect moved = bar.BarAreaForRow(1);
    EXPECT_EQ(moved.top, stacked.top);
    EXPECT_EQ(moved.bottom, stacked.bottom);
    EXPECT_EQ(moved.left, stacked.left + 2 * 132);
    // Into the next week it reaches over two rows.
    const rMoment later(finish.day + 3, finish.minute);
    bar.CalViewBar_Set_Moms_From_OffSetMoment(nullptr, &later, false);
    EXPECT_EQ(bar.mRowRange, (std::pair<Long, Long>{1, 3}));
    EXPECT_EQ(bar.BarAreaForRow(2).left, 0);

    // A dragged milestone keeps a row to be drawn in.
    ASSERT_TRUE(v.CalBarMgr_Get_Bar_From_ID(f.bars.milestone, &bar));
    EXPECT_EQ(bar.mRowRange, (std::pair<Long, Long>{2, 3}));
    const rMoment friday(CalBarGeomTest_Day(4, 17), 720);
    bar.CalViewBar_Set_Moms_From_OffSetMoment(&friday, nullptr, false);
    EXPECT_EQ(bar.mRowRange, (std::pair<Long, Long>{2, 3}));
    EXPECT_EQ(bar.BarAreaForRow(2).left, v.BarAreaInRow(f.bars.milestone, 2).left + 132);
}

// A bar being created: id 0, one row, the drawn rectangle, an empty label area at its centre.
TEST(CalendarBarGeometry, ANewBarHasItsDrawnRectangleInOneRow) {
    cCalViewBar bar;
    const Rect r{2, 100, 17, 300};
    bar.CalViewBar_Build_NewBar(rMoment(100, 540), rMoment(100, 900), 3, r, 0);
    EXPECT_EQ(bar.mBarID, 0);
    EXPECT_EQ(bar.mStart, rMoment(100, 540));
    EXPECT_EQ(bar.mRevisedFinish, rMoment(100, 900));
    EXPECT_EQ(bar.mRowRange, (std::pair<Long, Long>{3, 4}));
    EXPECT_EQ(CalBarGeomTest_Rect(bar.BarAreaForRow(3)), CalBarGeomTest_Rect(r));
    EXPECT_EQ(CalBarGeomTest_Rect(bar.LabelAreaForRow(3)), "(9, 200, 9, 200)");
    bar.CalViewBar_Build_NewBar(rMoment(100, 540), rMoment(100, 900), 3, r, 1);
    EXPECT_TRUE(bar.mFinish.isEmpty()) << "a milestone has no finish";
    EXPECT_TRUE(bar.mRevisedFinish.isEmpty());
}
