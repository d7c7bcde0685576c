// The calendar view's grid: where it starts and how many week rows it has, the layout of side
// strip, header and body with the scroll bars' room, the mapping between days, cells and points,
// the visible days, the selection, the auto-scroll of drags and what the properties ask of the
// view they are attached to.
#include <gtest/gtest.h>

#include <vector>

#include "core/date/cDateTime.h"
#include "core/geom/Geometry.h"
#include "core/table/cVLT.h"
#include "graphics/geometry/Geometry.h"
#include "support/ScheduleChainHost.h"
#include "support/ScriptedPrompts.h"
#include "viewengine/host/NullUtilViewHost.h"
#include "viewengine/view/cUtil.h"
#include "viewmodel/calendar/cCalViewProp.h"
#include "viewmodel/vplan/IScheduleRowsHosts.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/calendar/CalendarFixture.h"
#include "views/calendar/InstallCalendarViewHosts.h"
#include "views/calendar/scroll/cCalViewSBar.h"
#include "views/calendar/view/cCalendarView.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

using Sel = cCalendarView::rSelTL;
using DaySel = cCalendarView::rDaySelTL;

Long CalViewTestDay(int y, int m, int d) { return CalendarFixture::Day(y, m, d); }

// The cell of (row, column) worked out from the grid's own rectangle: neighbours share their
// border line, so a cell is one pixel wider and higher than the step.
Rect CalViewTestCell(const cCalendarView& v, Long row, Long column) {
    const cCalViewProp& p = *v.CalViewUtil_ActiveProps();
    const Int left = Int(v.mBodyLocalRect.left + column * p.mColumnWidth);
    const Int top = Int(v.mBodyLocalRect.top + row * p.mRowHeight);
    return Rect{top, left, Int(top + p.mRowHeight + 1), Int(left + p.mColumnWidth + 1)};
}

std::vector<Long> CalViewTestSelection(const cCalendarView& v) {
    std::vector<Long> out;
    const cVLT* t = v.CalViewUtil_Selection();
    for (Long i = 1; i <= t->mNumLines; ++i) {
        const auto* line = reinterpret_cast<const Long*>(t->L_Ptr(i));
        out.push_back(line[0]);
        out.push_back(line[1]);
    }
    return out;
}

}  // namespace

// The grid starts on the first day of the week that holds the range start; its days run row by
// row, and the days of the shown weeks before the start are outside the range.
TEST(CalendarView, TheGridStartsOnTheWeekOfTheRangeStart) {
    struct Case {
        const char* name;
        Int firstWeekday;
        Long start, finish;
        Long gridStart;
        Long rows;
        Long outsideInFirstRow;
    } cases[] = {
        {"3-29 April, Sunday", 1, CalViewTestDay(2026, 4, 3), CalViewTestDay(2026, 4, 29),
         CalViewTestDay(2026, 3, 29), 5, 5},
        {"3-29 April, Monday", 2, CalViewTestDay(2026, 4, 3), CalViewTestDay(2026, 4, 29),
         CalViewTestDay(2026, 3, 30), 5, 4},
        {"one day, Sunday", 1, CalViewTestDay(2026, 4, 15), CalViewTestDay(2026, 4, 15),
         CalViewTestDay(2026, 4, 12), 1, 3},
        {"one day, Monday", 2, CalViewTestDay(2026, 4, 15), CalViewTestDay(2026, 4, 15),
         CalViewTestDay(2026, 4, 13), 1, 2},
        {"a range starting on Sunday", 1, CalViewTestDay(2026, 3, 1), CalViewTestDay(2026, 3, 31),
         CalViewTestDay(2026, 3, 1), 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CalendarFixture f(c.firstWeekday);
        f.Props().ResizeCalendarBodyHeight(c.start, c.finish, 132);
        cCalendarView& v = *f.view;
        EXPECT_EQ(v.CalViewUtil_GridStartDay(), c.gridStart);
        EXPECT_EQ(v.DayNumForCalendarRowColumn(0, 0), c.gridStart);
        EXPECT_EQ(f.Props().RowCount(), c.rows);
        Long outside = 0;
        for (Long col = 0; col < 7; ++col)
            if (v.DayNumForCalendarRowColumn(0, col) < c.start) ++outside;
        EXPECT_EQ(outside, c.outsideInFirstRow);
        EXPECT_EQ(v.DayNumForCalendarRowColumn(0, c.outsideInFirstRow), c.start);
        for (Long day = c.gridStart; day < c.gridStart + 7 * c.rows; ++day) {
            SCOPED_TRACE(day - c.gridStart);
            Long row = -1, column = -1;
            v.GetCalendarRowColumnForDayNum(day, &row, &column);
            EXPECT_EQ(row, (day - c.gridStart) / 7);
            EXPECT_EQ(column, (day - c.gridStart) % 7);
            EXPECT_EQ(v.DayNumForCalendarRowColumn(row, column), day);
            const Rect want = CalViewTestCell(v, row, column);
            const Rect got = v.RectForDayNum(day);
            EXPECT_TRUE(Equal_Rect(got, want))
                << got.top << "," << got.left << "," << got.bottom << "," << got.right;
        }
        // Either out-parameter may be left out.
        Long row = -1;
        v.GetCalendarRowColumnForDayNum(c.finish, &row, nullptr);
        EXPECT_EQ(row, c.rows - 1);
    }
}

// The content area is the host's usable rectangle less the scroll bars' room that the host
// names; the header covers the title and day names and overlaps the body's first pixel row,
// and a grid narrower than the area is centred in it.
TEST(CalendarView, TheLayoutLeavesTheScrollBarsRoomAndCentresANarrowGrid) {
    CalendarFixture f;
    cCalendarView& v = *f.view;
    cCalViewProp& p = f.Props();
    struct Case {
        Int sbarWidth;
        Int columnWidth;
        Int wantLeftInBody;
    } cases[] = {
        {15, 132, (985 - 925) / 2}, {20, 132, (980 - 925) / 2}, {15, 140, (985 - 981) / 2}, {15, 200, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "room " << c.sbarWidth << ", columns " << c.columnWidth);
        f.calHost.sbarWidth = c.sbarWidth;
        p.SetColumnWidth(c.columnWidth);
        v.CalViewUtil_VDate(true);
        const Rect area = v.CalViewUtil_ContentArea();
        EXPECT_EQ(area.right, 1000 - c.sbarWidth);
        EXPECT_EQ(area.bottom, 800 - c.sbarWidth);
        const Int h = Int(p.mDayNameHeight + p.mTitleHeight);
        EXPECT_GT(p.mDayNameHeight, 0);
        EXPECT_GT(p.mTitleHeight, 0);
        EXPECT_EQ(v.mSideRect.left, v.mSideRect.right);
        EXPECT_EQ(v.mHeaderRect.top, 0);
        EXPECT_EQ(v.mHeaderRect.bottom, h + 1);
        EXPECT_EQ(v.mHeaderRect.right, area.right);
        EXPECT_EQ(v.mBodyRect.top, h);
        EXPECT_EQ(v.mBodyRect.bottom, area.bottom);
        EXPECT_EQ(v.mBodyRect.right, area.right);
        const Rect local = v.CalendarBodyLocalRect();
        EXPECT_EQ(local.right, 7 * c.columnWidth + 1);
        EXPECT_EQ(local.bottom, 5 * 132 + 1);
        EXPECT_EQ(v.mBodyLocalRect.left, v.mBodyRect.left + c.wantLeftInBody);
        EXPECT_EQ(v.mBodyLocalRect.top, v.mBodyRect.top - 1);
        EXPECT_EQ(v.mBodyLocalRect.right - v.mBodyLocalRect.left, local.right);
        EXPECT_TRUE(Equal_Rect(v.CalendarBodyViewRect(), v.mBodyLocalRect));
    }
    // Without the title the day names alone make the header.
    p.mShowTitle = 0;
    v.CalViewUtil_VDate(true);
    EXPECT_EQ(v.mBodyRect.top, p.mDayNameHeight);

    // The day-number band is measured from its style and never exceeds the cell.
    EXPECT_GT(v.mDayNumberHeight, 1);
    EXPECT_GT(v.mDayNumberWidth, 8);
    p.mDayNumberStyle.size = 300;
    p.mMonthStartStyle.size = 300;
    v.CalViewUtil_VDate(true);
    EXPECT_EQ(v.mDayNumberHeight, p.mRowHeight);
    EXPECT_EQ(v.mDayNumberWidth, p.mColumnWidth);
}

// A grid of properties that no view keeps within the body limit is cut to 32000 pixels.
TEST(CalendarView, TheGridIsNeverTallerThan32000Pixels) {
    CalendarFixture f;
    cCalViewProp& p = f.Props();
    p.mRowHeight = 4000;
    p.mRangeFinish = p.mRangeStart + 7 * 10;
    EXPECT_EQ(f.view->CalendarBodyLocalRect().bottom, 32000);
    p.mRowHeight = 50;
    EXPECT_EQ(f.view->CalendarBodyLocalRect().bottom, p.RowCount() * 50 + 1);
}

// Scrolling moves the grid under the body; the first visible row and the rows that fit follow.
TEST(CalendarView, TheScrollOffsetsGiveTheVisibleRows) {
    CalendarFixture f;
    cCalendarView& v = *f.view;
    f.calHost.usable = Rect{0, 0, 515, 1000};
    v.mVScrollOffset = -300;
    v.mHScrollOffset = -7;
    v.CalViewUtil_VDate(true);
    EXPECT_EQ(v.mFirstVisibleRow, 2);
    EXPECT_EQ(v.mVisibleRowCount, 5);
    EXPECT_EQ(v.mBodyLocalRect.top, v.mBodyRect.top - 301);
    EXPECT_EQ(v.mBodyLocalRect.left, v.mBodyRect.left + 30 - 7);
    v.mVScrollOffset = -131;
    v.CalViewUtil_VDate(true);
    EXPECT_EQ(v.mFirstVisibleRow, 0);
    v.mVScrollOffset = -132;
    v.CalViewUtil_VDate(true);
    EXPECT_EQ(v.mFirstVisibleRow, 1);

    // The days on screen are those of the visible week rows, never past the range's last week.
    const Long grid = CalViewTestDay(2026, 3, 29);
    v.mVScrollOffset = 0;
    v.CalViewUtil_VDate(true);
    const auto all = v.OnscreenRange();
    EXPECT_EQ(all.first, grid);
    EXPECT_EQ(all.second, CalViewTestDay(2026, 4, 25));
    f.calHost.usable = Rect{0, 0, 800, 1000};
    v.CalViewUtil_VDate(true);
    EXPECT_EQ(v.OnscreenRange().second, CalViewTestDay(2026, 5, 2));
    v.mVScrollOffset = -300;
    v.CalViewUtil_VDate(true);
    EXPECT_EQ(v.OnscreenRange().first, CalViewTestDay(2026, 4, 12));
    EXPECT_EQ(v.OnscreenRange().second, CalViewTestDay(2026, 5, 2));
}

// A point maps to the cell under it while it lies in the visible body and in the grid; the
// right and bottom edges of the grid are outside every cell.
TEST(CalendarView, PointsMapToTheCellsUnderThem) {
    CalendarFixture f;
    cCalendarView& v = *f.view;
    const Rect body = v.mBodyLocalRect;
    const Rect april15 = v.RectForDayNum(CalViewTestDay(2026, 4, 15));
    struct Case {
        const char* name;
        Point p;
        bool hit;
        Long row, column;
    } cases[] = {
        {"middle of 15 April",
         Point{Int((april15.top + april15.bottom) / 2), Int((april15.left + april15.right) / 2)}, true, 3, 4},
        {"top-left of the grid", Point{v.mBodyRect.top, body.left}, true, 1, 1},
        {"the grid's right edge", Point{Int(body.top + 10), body.right}, false, 0, 0},
        {"the grid's bottom edge", Point{body.bottom, Int(body.left + 10)}, false, 0, 0},
        {"left of the grid", Point{Int(body.top + 10), Int(body.left - 1)}, false, 0, 0},
        {"in the header", Point{Int(v.mBodyRect.top - 2), Int(body.left + 10)}, false, 0, 0},
        {"last cell", Point{Int(body.bottom - 1), Int(body.right - 1)}, true, 5, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Long row = 0, column = 0;
        EXPECT_EQ(v.CalViewUtil_Get_RowCol_From_Point(c.p, &row, &column), c.hit);
        rMoment m;
        EXPECT_EQ(v.MomentForPoint(c.p, &m), c.hit);
        if (!c.hit) {
            EXPECT_TRUE(v.momentForPoint(ZOV::Point2D(c.p.h, c.p.v)).isEmpty());
            continue;
        }
        EXPECT_EQ(row, c.row);
        EXPECT_EQ(column, c.column);
        EXPECT_EQ(m.day, v.DayNumForCalendarRowColumn(c.row - 1, c.column - 1));
        EXPECT_EQ(v.CalViewUtil_Get_RowCol_From_Point(c.p, nullptr, nullptr), true);
    }
    // A whole week row runs from its first cell to its last.
    const Rect row2 = v.RectForCalendarRow(2);
    const Rect first = v.RectForDayNum(CalViewTestDay(2026, 4, 12));
    const Rect last = v.RectForDayNum(CalViewTestDay(2026, 4, 18));
    EXPECT_TRUE(Equal_Rect(row2, Rect{first.top, first.left, first.bottom, last.right}));
}

// Bar lines are added once and removed by value; a day range goes in front, so only the newest
// counts; toggling twice leaves a bar unselected; undoing the selection empties it.
TEST(CalendarView, TheSelectionHoldsBarsOrTheNewestDayRange) {
    CalendarFixture f;
    cCalendarView& v = *f.view;
    EXPECT_EQ(v.CalViewUtil_SelectionType(), cCalendarView::kSelNone);
    EXPECT_FALSE(v.hasGlowingSelection());

    const Sel a{Long(f.bars.design), 0}, b{Long(f.bars.late), 0};
    v.CalViewUtil_Set_Sel(cCalendarView::kSelBars, true, &a);
    v.CalViewUtil_Set_Sel(cCalendarView::kSelBars, true, &b);
    v.CalViewUtil_Set_Sel(cCalendarView::kSelBars, true, &a);
    EXPECT_EQ(v.CalViewUtil_SelectionType(), cCalendarView::kSelBars);
    EXPECT_EQ(CalViewTestSelection(v), (std::vector<Long>{a.mBarID, 0, b.mBarID, 0}));
    EXPECT_TRUE(v.hasGlowingSelection());
    Long line = 0;
    EXPECT_TRUE(v.CalViewUtil_Already_Selected(cCalendarView::kSelBars, &line, &b));
    EXPECT_EQ(line, 2);
    EXPECT_FALSE(v.CalViewUtil_Already_Selected(cCalendarView::kSelDays, &line, &b));
    v.CalViewUtil_Set_Sel(cCalendarView::kSelBars, false, &a);
    EXPECT_EQ(CalViewTestSelection(v), (std::vector<Long>{b.mBarID, 0}));

    // Mode 1 toggles, 2 adds, 3 removes, any other makes the bar the only one.
    EXPECT_TRUE(v.CalViewUtil_SelBar(1, a));
    EXPECT_TRUE(v.CalViewUtil_SelBar(1, a));
    EXPECT_EQ(CalViewTestSelection(v), (std::vector<Long>{b.mBarID, 0}));
    EXPECT_TRUE(v.CalViewUtil_SelBar(2, a));
    EXPECT_TRUE(v.CalViewUtil_SelBar(2, a));
    EXPECT_EQ(CalViewTestSelection(v), (std::vector<Long>{b.mBarID, 0, a.mBarID, 0}));
    EXPECT_TRUE(v.CalViewUtil_SelBar(3, b));
    EXPECT_EQ(CalViewTestSelection(v), (std::vector<Long>{a.mBarID, 0}));
    EXPECT_TRUE(v.CalViewUtil_SelBar(0, b));
    EXPECT_EQ(CalViewTestSelection(v), (std::vector<Long>{b.mBarID, 0}));
    // A bar already selected keeps the whole selection, ready to drag several bars.
    EXPECT_TRUE(v.CalViewUtil_SelBar(2, a));
    EXPECT_TRUE(v.CalViewUtil_SelBar(0, b));
    EXPECT_EQ(CalViewTestSelection(v), (std::vector<Long>{b.mBarID, 0, a.mBarID, 0}));
    EXPECT_TRUE(v.CalViewUtil_SelBar(3, a));

    // Days replace the bars and the newest range comes first.
    v.Util_Undo_Sel();
    EXPECT_EQ(v.CalViewUtil_SelectionType(), cCalendarView::kSelNothing);
    EXPECT_FALSE(v.hasGlowingSelection());
    const DaySel first{CalViewTestDay(2026, 4, 10), CalViewTestDay(2026, 4, 12)};
    const DaySel second{CalViewTestDay(2026, 4, 20), CalViewTestDay(2026, 4, 21)};
    v.CalViewUtil_Set_Sel(cCalendarView::kSelDays, true, &first);
    v.CalViewUtil_Set_Sel(cCalendarView::kSelDays, true, &second);
    EXPECT_EQ(v.CalViewUtil_SelectionType(), cCalendarView::kSelDays);
    const std::vector<Long> lines = CalViewTestSelection(v);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], second.mFirstDay);
    EXPECT_EQ(lines[1], second.mLastDay);
    EXPECT_TRUE(v.hasGlowingSelection());

    // Selecting a bar while days are selected drops the days first.
    EXPECT_TRUE(v.CalViewUtil_SelBar(0, a));
    EXPECT_EQ(v.CalViewUtil_SelectionType(), cCalendarView::kSelBars);
    EXPECT_EQ(CalViewTestSelection(v), (std::vector<Long>{a.mBarID, 0}));
    v.CalViewUtil_Set_Sel(cCalendarView::kSelNothing, false, nullptr);
    EXPECT_EQ(v.CalViewUtil_SelectionType(), cCalendarView::kSelNothing);
    EXPECT_TRUE(CalViewTestSelection(v).empty());
}

// While the view is active a selection makes it the current editing view, and emptying the
// bar selection ends that.
TEST(CalendarView, SelectingMakesTheActiveViewTheCurrentEditingView) {
    CalendarFixture f;
    cCalendarView& v = *f.view;
    UNDO_CUR_Util_SEL();
    v.Util_Activate(true);
    ASSERT_TRUE(v.isActive());
    const Sel a{Long(f.bars.design), 0};
    v.CalViewUtil_Set_Sel(cCalendarView::kSelBars, true, &a);
    EXPECT_EQ(CurEditUtil, &v);
    v.CalViewUtil_Set_Sel(cCalendarView::kSelBars, false, &a);
    EXPECT_EQ(CurEditUtil, nullptr);
    v.CalViewUtil_Set_Sel(cCalendarView::kSelBars, true, &a);
    v.Util_Act_Selection(false);
    EXPECT_EQ(CurEditUtil, nullptr);
    v.Util_Act_Selection(true);
    EXPECT_EQ(CurEditUtil, &v);
    v.Util_Undo_Sel();
    EXPECT_EQ(CurEditUtil, nullptr);
}

// A drag outside the body scrolls the bars towards the pointer: horizontally by the distance,
// vertically by a week row; within the body nothing scrolls.
TEST(CalendarView, ADragOutsideTheBodyScrollsTowardsThePointer) {
    CalendarFixture f;
    cCalendarView& v = *f.view;
    f.Props().ResizeCalendarBodyHeight(f.Props().mRangeStart, f.Props().mRangeFinish, 300);
    f.Props().SetColumnWidth(300);
    cCalViewSBar* h = v.CalViewUtil_HSBar();
    cCalViewSBar* vert = v.CalViewUtil_VSBar();
    ASSERT_NE(h, nullptr);
    ASSERT_NE(vert, nullptr);
    EXPECT_EQ(h->BSBar_LineStep(), 20);
    EXPECT_EQ(h->BSBar_TotBits(), 7 * 300 + 1);
    EXPECT_EQ(h->BSBar_VisBits(), 1000 - 15);
    EXPECT_EQ(vert->BSBar_VisBits(), v.mBodyRect.bottom - v.mBodyRect.top);
    const Long visible = vert->BSBar_VisBits();
    EXPECT_EQ(vert->BSBar_TotBits(), 5 * 300 + 1 + visible % 300);

    Long dh = 1, dv = 1;
    const Point inside{Int(v.mBodyRect.top + 5), Int(v.mBodyRect.left + 5)};
    EXPECT_FALSE(v.CalViewUtil_Track_Scroll_Bar(inside, true, true, &dh, &dv));
    EXPECT_EQ(dh, 0);
    EXPECT_EQ(dv, 0);

    h->BSBar_Do_Scroll(100, true);
    vert->BSBar_Do_Scroll(400, true);
    EXPECT_EQ(v.mHScrollOffset, -100);
    EXPECT_EQ(v.mVScrollOffset, -400);
    const Point leftAbove{Int(v.mBodyRect.top - 3), Int(v.mBodyRect.left - 30)};
    EXPECT_TRUE(v.CalViewUtil_Track_Scroll_Bar(leftAbove, true, true, &dh, &dv));
    EXPECT_EQ(dh, -30);
    EXPECT_EQ(dv, -300);
    EXPECT_EQ(v.mHScrollOffset, -70);
    EXPECT_EQ(v.mVScrollOffset, -100);
    // Only the asked direction scrolls, and never past the start.
    EXPECT_TRUE(v.CalViewUtil_Track_Scroll_Bar(leftAbove, false, true, &dh, &dv));
    EXPECT_EQ(dh, 0);
    EXPECT_EQ(dv, -100);
    EXPECT_EQ(v.mVScrollOffset, 0);
    const Point rightBelow{Int(v.mBodyRect.bottom + 4), Int(v.mBodyRect.right + 12)};
    EXPECT_TRUE(v.CalViewUtil_Track_Scroll_Bar(rightBelow, true, true, &dh, &dv));
    EXPECT_EQ(dh, 12);
    EXPECT_EQ(dv, 300);
}

// The properties resize through the view they are attached to: cell sizes are clamped, a
// range whose rows would pass 28000 pixels is cut to the whole weeks that fit with tip 101,
// and the view lays itself out again with its bar tables rebuilt.
TEST(CalendarView, ResizingTheBodyCutsTheRangeAndRelaysTheViewOut) {
    CalendarFixture f;
    ScriptedPrompts prompts;
    cCalViewProp& p = f.Props();
    cCalendarView& v = *f.view;
    const Long sun = CalViewTestDay(2026, 3, 29);
    struct Case {
        const char* name;
        Long finish;
        Int height;
        Long wantFinish;
        Int wantHeight;
        std::vector<Long> tips;
    } cases[] = {
        {"height 30", sun + 6, 30, sun + 6, 50, {}},
        {"height 5000", sun + 6, 5000, sun + 6, 4000, {}},
        {"60 weeks at 500", sun + 60 * 7 - 1, 500, sun + 7 * 56 - 1, 500, {101}},
        {"56 weeks at 500", sun + 56 * 7 - 1, 500, sun + 56 * 7 - 1, 500, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prompts.shown.clear();
        p.ResizeCalendarBodyHeight(sun, c.finish, c.height);
        EXPECT_EQ(p.mRangeStart, sun);
        EXPECT_EQ(p.mRangeFinish, c.wantFinish);
        EXPECT_EQ(p.mRowHeight, c.wantHeight);
        EXPECT_EQ(prompts.Tips(), c.tips);
        EXPECT_EQ(Long(v.CalViewUtil_WeekBarAreas().size()), p.RowCount());
        EXPECT_EQ(v.mBodyLocalRect.bottom - v.mBodyLocalRect.top, p.RowCount() * c.wantHeight + 1);
    }
    EXPECT_EQ(p.RowCount(), 56);
    // Columns the same way: 4000 x 7 fits exactly.
    p.ResizeCalendarBodyWidth(4000, 7);
    EXPECT_EQ(p.mColumnWidth, 4000);
    EXPECT_EQ(v.mBodyLocalRect.right - v.mBodyLocalRect.left, 28001);
}

// The view works on the schedule view model's own properties; a second view takes them over,
// and a view that goes leaves them attached to none.
TEST(CalendarView, TheViewModelsPropertiesAreAttachedToOneView) {
    CalendarFixture f;
    cCalViewProp* props = f.report->VPlnSRpt_CalViewProp();
    ASSERT_NE(props, nullptr);
    cCalendarView& v = *f.view;
    EXPECT_EQ(v.CalViewUtil_ModelProps(), props);
    EXPECT_EQ(v.CalViewUtil_ActiveProps(), props);
    EXPECT_EQ(props->CalViewProp_View(), &v);
    EXPECT_EQ(v.SchedSRpt(), f.report);
    EXPECT_EQ(v.utilDB(), f.doc);
    EXPECT_EQ(v.ObjectType(), 511);
    EXPECT_EQ(v.utilityType(), 8);
    EXPECT_STREQ(v.viewIdentifier(), "CalendarView");
    EXPECT_EQ(v.currentTool(), CommandHandler::kArrowTool);
    EXPECT_EQ(v.headerFooter(), reinterpret_cast<cObj*>(props->CalViewProp_HeadFoot()));
    EXPECT_EQ(v.fontMap(), props->CalViewProp_FontMap());

    auto* second = new cCalendarView(f.calHost, f.editor);
    EXPECT_EQ(props->CalViewProp_View(), second);
    EXPECT_EQ(v.CalViewUtil_ModelProps(), nullptr);
    DISP_Obj(second);
    EXPECT_EQ(props->CalViewProp_View(), nullptr);

    // The print copy is made once, for the same view model, with the active properties' values.
    props->mRowHeight = 210;
    v.SetupPrintCalViewProp();
    cCalViewProp* copy = v.CalViewUtil_PrintProps();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, props);
    EXPECT_EQ(copy->mRowHeight, 210);
    EXPECT_EQ(copy->SchedSRpt(), f.report);
    props->mRowHeight = 220;
    v.SetupPrintCalViewProp();
    EXPECT_EQ(v.CalViewUtil_PrintProps(), copy);
    EXPECT_EQ(copy->mRowHeight, 220);
}

// Shown, the view has its two scroll bars (vertical by week rows, horizontal by day columns)
// placed over the content area, and its bar tables sized to the week rows.
TEST(CalendarView, ShowingBuildsTheScrollBarsAndTheBarTables) {
    CalendarFixture f;
    cCalendarView& v = *f.view;
    ASSERT_NE(v.CalViewUtil_VSBar(), nullptr);
    ASSERT_NE(v.CalViewUtil_HSBar(), nullptr);
    EXPECT_EQ(v.CalViewUtil_VSBar()->SBar_Direction(), cSBar::kVertical);
    EXPECT_EQ(v.CalViewUtil_HSBar()->SBar_Direction(), cSBar::kHorizontal);
    EXPECT_EQ(v.CalViewUtil_VSBar()->ObjectType(), 514);
    EXPECT_EQ(v.CalViewUtil_VSBar()->CalViewSBar_View(), &v);
    EXPECT_FALSE(v.CalViewUtil_VSBar()->mKeepAtEnd);
    EXPECT_EQ(v.CalViewUtil_WeekBarAreas().size(), 5u);
    EXPECT_EQ(v.CalViewUtil_WeekBarOrder().size(), 5u);
    EXPECT_NE(v.dropTarget(), nullptr);
    // Sizing again keeps the same bars.
    cCalViewSBar* before = v.CalViewUtil_VSBar();
    f.calHost.usable = Rect{0, 0, 600, 900};
    v.Util_Size_Contents();
    EXPECT_EQ(v.CalViewUtil_VSBar(), before);
    EXPECT_EQ(v.mBodyRect.right, 900 - 15);
    EXPECT_EQ(v.CalViewUtil_HSBar()->BSBar_VisBits(), 900 - 15);
}

// Fitting the columns divides the body's width by the columns.
TEST(CalendarView, FittingTheColumnsDividesTheBodyWidth) {
    CalendarFixture f;
    f.calHost.usable = Rect{0, 0, 800, 715};
    f.view->CalViewUtil_VDate(true);
    f.view->ResizeColumnsToFit();
    EXPECT_EQ(f.Props().mColumnWidth, 100);
    EXPECT_EQ(f.view->mBodyLocalRect.right - f.view->mBodyLocalRect.left, 701);
}

// Work days are those with working time in the document's own project calendar.
TEST(CalendarView, WorkDaysFollowTheProjectCalendar) {
    CalendarFixture f;
    struct Case {
        int day;
        bool work;
    } cases[] = {{13, true}, {15, true}, {17, true}, {18, false}, {19, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        EXPECT_EQ(f.view->CalViewUtil_DayNum_Is_WorkDay(CalViewTestDay(2026, 4, c.day)), c.work);
    }
}

// A rebuild of the bar tables sizes them to the week rows and asks the host to redraw the
// content area; the host with no say of its own leaves the scroll bars 15 pixels.
TEST(CalendarView, RebuildingTheBarTablesRedrawsTheContentArea) {
    CalendarFixture f;
    EXPECT_EQ(NullUtilViewHost().scrollBarWidth(), 15);
    f.calHost.invalidatedRects.clear();
    f.Props().ResizeCalendarBodyHeight(CalViewTestDay(2026, 4, 1), CalViewTestDay(2026, 4, 14), 132);
    EXPECT_EQ(f.view->CalViewUtil_WeekBarAreas().size(), 3u);
    EXPECT_EQ(f.view->CalViewUtil_WeekBarOrder().size(), 3u);
    const Rect area{0, 0, 800 - 15, 1000 - 15};
    bool redrawn = false;
    for (const Rect& r : f.calHost.invalidatedRects) redrawn = redrawn || Equal_Rect(r, area);
    EXPECT_TRUE(redrawn);
}

// The schedule rows reach the calendar view in front of the front window, and no other view.
TEST(CalendarView, TheScheduleRowsReachTheFrontCalendarView) {
    CalendarFixture f;
    IScheduleRowsCalViewHost* before = ScheduleRowsCalViewHost_Get();
    InstallCalendarViewHosts();
    IScheduleRowsCalViewHost* rows = ScheduleRowsCalViewHost_Get();
    ASSERT_NE(rows, nullptr);
    {
        cScheduleChainHost chain;
        chain.window = f.editor;
        chain.shown = f.editor;
        EXPECT_EQ(cCalendarView::frontCalendarView(true), nullptr);
        EXPECT_FALSE(rows->SchedRows_Front_CalView_ShowAllBarsRange());
        chain.shown = f.view;
        EXPECT_EQ(cCalendarView::frontCalendarView(true), f.view);
        // A range changed behind the view's back is laid out at the next row edit.
        f.Props().mRangeFinish = CalViewTestDay(2026, 5, 31);
        rows->SchedRows_Front_CalView_Calc_RowsCols(true, true);
        EXPECT_EQ(f.view->CalViewUtil_WeekBarAreas().size(), 10u);
        EXPECT_EQ(f.view->mBodyLocalRect.bottom - f.view->mBodyLocalRect.top, 10 * 132 + 1);
        EXPECT_TRUE(rows->SchedRows_Front_CalView_ShowAllBarsRange());
    }
    ScheduleRowsCalViewHost_Set(before);
}

// Bars and days replace each other in the selection table even when the view is not the current
// editing view, so that no day range is ever read as a bar.
TEST(CalendarView, BarsAndDaysReplaceEachOtherInAnInactiveView) {
    CalendarFixture f;
    cCalendarView& v = *f.view;
    f.calHost.active = false;
    if (CurEditUtil == &v) CurEditUtil = nullptr;
    const DaySel days{CalViewTestDay(2026, 4, 10), CalViewTestDay(2026, 4, 12)};
    const Sel a{Long(f.bars.design), 0};
    v.CalViewUtil_Set_Sel(cCalendarView::kSelDays, true, &days);
    EXPECT_TRUE(v.CalViewUtil_SelBar(1, a));
    EXPECT_EQ(v.CalViewUtil_SelectionType(), cCalendarView::kSelBars);
    EXPECT_EQ(CalViewTestSelection(v), (std::vector<Long>{a.mBarID, 0}));
    v.CalViewUtil_Set_Sel(cCalendarView::kSelDays, true, &days);
    EXPECT_EQ(v.CalViewUtil_SelectionType(), cCalendarView::kSelDays);
    EXPECT_EQ(CalViewTestSelection(v), (std::vector<Long>{days.mFirstDay, days.mLastDay}));
}
