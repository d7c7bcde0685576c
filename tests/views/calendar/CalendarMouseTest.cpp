// The calendar view under the pointer: what the analysis of a point finds (boundaries, bars,
// day cells, the header bands, the bar tool), the clicks that resize the grid, the cursor and
// the hover boxes, the five context menus, the delete and page keys and the wheel; and the
// drags that change bars, each checked by what the bar writers were handed, by the document
// afterwards and by the recalculations asked for.
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/date/cDateTime.h"
#include "core/date/rMoment.h"
#include "core/geom/Geometry.h"
#include "core/platform/PlatformHosts.h"
#include "core/platform/Toolbox.h"
#include "core/table/cVLT.h"
#include "document/cVPlnDB.h"
#include "engine/calendar/cWrkCal.h"
#include "engine/schedule/ScheduleEngineUtils.h"
#include "support/RecordingRecalcEngines.h"
#include "support/RecordingScheduleDialogs.h"
#include "support/RecordingTrackPanel.h"
#include "support/ScriptedPointer.h"
#include "support/ScriptedPrompts.h"
#include "viewengine/hover/cFlashCardMon.h"
#include "viewengine/hover/cRezuzuveMon.h"
#include "viewengine/hover/cZepCustom.h"
#include "viewengine/menu/IContextMenuHost.h"
#include "viewengine/menu/rContextMenu.h"
#include "viewengine/track/cTrackingManager.h"
#include "viewengine/view/cUtil.h"
#include "viewmodel/calendar/cCalViewProp.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/calendar/CalendarFixture.h"
#include "views/calendar/bars/cCalViewBar.h"
#include "views/calendar/command/ICalendarDialogs.h"
#include "views/calendar/hover/cCalViewDayZep.h"
#include "views/calendar/mouse/CalendarLayoutTrackingManagers.h"
#include "views/calendar/mouse/cCalViewMouseAction.h"
#include "views/calendar/view/cCalendarView.h"
#include "views/schedule/gantt/cSchedSRE.h"
#include "views/schedule/hover/cVPlnDBZep_CalBar.h"
#include "views/schedule/hover/cVPlnZepCustomMgr.h"

namespace {

using Sel = cCalendarView::rSelTL;
using DaySel = cCalendarView::rDaySelTL;

Long CalMouseDay(int m, int d) { return CalendarFixture::Day(2026, m, d); }

// The calendar with its bar writers recorded; each still writes unless told not to.
class CalendarMouseTest_View : public cCalendarView {
public:
    using cCalendarView::cCalendarView;
    struct Move {
        UInt bar;
        bool revised;
        Long minutes;
        Int part;
    };
    bool CalBarMgr_Move_Bar(UInt bar, bool revised, Long minutes, Int part) override {
        moves.push_back({bar, revised, minutes, part});
        return write ? cCalendarView::CalBarMgr_Move_Bar(bar, revised, minutes, part) : true;
    }
    bool CalBarMgr_Enter_NewBar(cCalViewBar* bar, UInt style) override {
        if (bar) newBars.push_back(*bar);
        return write ? cCalendarView::CalBarMgr_Enter_NewBar(bar, style) : true;
    }
    bool CalBarMgr_Enter_PerComp(cCalViewBar* bar) override {
        if (bar) percents.push_back(bar->mPercentComplete);
        return write ? cCalendarView::CalBarMgr_Enter_PerComp(bar) : true;
    }
    void CalViewUtil_Perform_BarDblClk(Point p, cCalViewMouseAction* action) override {
        ++doubleClicks;
        cCalendarView::CalViewUtil_Perform_BarDblClk(p, action);
    }
    std::vector<Move> moves;
    std::vector<cCalViewBar> newBars;
    std::vector<Double> percents;
    int doubleClicks = 0;
    bool write = true;
};

// The format dialog, recorded as "tab/font type".
class CalendarMouseTest_Format : public ICalendarDialogs {
public:
    CalendarMouseTest_Format() : mBefore(CalendarDialogs_Get()) { CalendarDialogs_Set(this); }
    ~CalendarMouseTest_Format() override { CalendarDialogs_Set(mBefore); }
    bool ShowFormatCalendar(cCalendarView&, Int tab, Int fontType) override {
        shown.push_back(std::to_string(tab) + "/" + std::to_string(fontType));
        return false;
    }
    bool ShowCalendarPageOptions(cCalendarView&, cZOVRangeMgr*) override { return false; }
    ICalendarDialogs* mBefore;
    std::vector<std::string> shown;
};

// Context menus picked by script: the collection of each menu shown is recognised by its item
// count and first text.
class CalendarMouseTest_Menus : public IContextMenuHost {
public:
    CalendarMouseTest_Menus() {
        ContextMenuHost_Set(this);
        setLastMouseClickEvent(std::make_shared<IPlatformEvent>());
    }
    ~CalendarMouseTest_Menus() override {
        ContextMenuHost_Set(nullptr);
        setLastMouseClickEvent(nullptr);
    }
    bool IsShowContextualMenuEvent(const IPlatformEvent&) override { return true; }
    ContextMenuChoice ContextualMenuSelect(const rContextMenu& menu, Point, const cStr*, const cStr*,
                                           Int* menuId, Int* item) override {
        sizes.push_back(Int(menu.items.size()));
        if (picks.empty()) return ContextMenuChoice::kNothing;
        *menuId = 5000;
        *item = picks.front();
        picks.pop_front();
        return ContextMenuChoice::kItem;
    }
    bool LaunchHelpFile(const std::wstring&) override { return false; }
    std::deque<Int> picks;
    std::vector<Int> sizes;
};

struct CalendarMouseTest_Fixture : CalendarFixture {
    explicit CalendarMouseTest_Fixture(Int firstWeekday = 1) : CalendarFixture(firstWeekday) {
        report->VPlnSRpt_Set_RecalcEngines(&engines);
        DISP_Obj(view);
        cal = new CalendarMouseTest_View(calHost, editor);
        view = cal;
        Props().ResizeCalendarBodyHeight(Day(2026, 4, 1), Day(2026, 4, 30), Props().mRowHeight);
        view->Util_Show(false);
        engines.mCalls.clear();
    }
    ~CalendarMouseTest_Fixture() {
        if (CurEditUtil == view) CurEditUtil = nullptr;
        report->VPlnSRpt_Set_RecalcEngines(nullptr);
    }

    struct Hit {
        bool hit = false;
        Int action = -1, cursor = -1;
        Long row = NilL, bar = 0;
        rMoment moment;
    };
    Hit Analyze(Point p) {
        cCalViewMouseAction a(view);
        Hit h;
        h.hit = view->CalViewUtil_AnalyzePoint(p, &a);
        h.action = a.mAction;
        h.cursor = a.mCursor;
        h.row = a.mRow;
        h.bar = a.mBarID;
        h.moment = a.mMoment;
        return h;
    }
    // A point of a day's cell, dx and dy from its top-left corner.
    Point InDay(Long day, Int dx, Int dy) const {
        const Rect r = view->RectForDayNum(day);
        return Point{Int(r.top + dy), Int(r.left + dx)};
    }
    // The bar's rectangle in a week row, in view coordinates.
    Rect BarRect(UInt bar, Long row) const {
        const auto& week = view->CalViewUtil_WeekBarAreas().at(size_t(row));
        Rect r = week.at(bar).mBarRect;
        const Rect w = view->RectForCalendarRow(row);
        OFFSET_RECT(&r, w.left, Int(w.top + view->mDayNumberHeight + 1));
        return r;
    }
    Point Middle(const Rect& r) const {
        return Point{Int((r.top + r.bottom) / 2), Int((r.left + r.right) / 2)};
    }
    // An action record for a bar as the analysis leaves it, for the drags called directly.
    void Load(cCalViewMouseAction& a, UInt bar, Long row, Int action) {
        a.mAction = action;
        a.mBarID = bar;
        a.mRow = row;
        ASSERT_TRUE(view->CalBarMgr_Get_Bar_From_ID(bar, &a.mBar)) << "bar " << bar << " does not load";
    }
    void SelectBars(std::initializer_list<UInt> bars) {
        for (const UInt b : bars) ASSERT_TRUE(view->CalViewUtil_SelBar(2, Sel{Long(b), 0}));
    }
    std::vector<Long> SelectedBars() const {
        std::vector<Long> out;
        const cVLT* t = view->CalViewUtil_Selection();
        if (view->CalViewUtil_SelectionType() != cCalendarView::kSelBars) return out;
        for (Long i = 1; i <= t->mNumLines; ++i) out.push_back(reinterpret_cast<const Long*>(t->L_Ptr(i))[0]);
        return out;
    }
    DaySel Days() const {
        DaySel d{NilL, NilL};
        if (view->CalViewUtil_SelectionType() == cCalendarView::kSelDays)
            view->CalViewUtil_Selection()->Get_LData(1, &d);
        return d;
    }
    rMoment SchedStart(UInt bar) const {
        rMoment m;
        doc->getScheduledStartMoment(bar, m);
        return m;
    }
    rMoment SchedFinish(UInt bar) const {
        rMoment m;
        doc->getScheduledFinishMoment(bar, m);
        return m;
    }
    static Long Minutes(const rMoment& a, const rMoment& b) {
        return Long(cDateTime::DifferenceInMinutesBetweenMoments(b, a));
    }

    cRecordingEngines engines{false};
    RecordingTrackPanel panel;
    CalendarMouseTest_View* cal = nullptr;
};

}  // namespace

// Column boundaries are hit from 2 pixels left to 1 pixel right of them, in the body and in the
// day-name band; row boundaries the same above and below; 3 pixels before either is a day cell.
TEST(CalendarMouse, BoundariesAreHitWithinTwoPixelsBeforeAndOneAfter) {
    CalendarMouseTest_Fixture f;
    const cCalViewProp& p = f.Props();
    const Rect grid = f.view->mBodyLocalRect;
    // Low in week row 1, where no bar reaches.
    const Int lowInRow1 = Int(grid.top + p.mRowHeight + p.mRowHeight - 20);
    const Int dayNames = Int(f.view->mHeaderRect.bottom - 5);
    const Int boundary3 = Int(grid.left + 3 * p.mColumnWidth);
    const Int rowBoundary2 = Int(grid.top + 2 * p.mRowHeight);
    const Int midColumn2 = Int(grid.left + 2 * p.mColumnWidth + 60);
    struct Case {
        const char* name;
        Point at;
        Int action, cursor;
    } cases[] = {
        {"2 left of a column boundary", {lowInRow1, Int(boundary3 - 2)}, 0, 501},
        {"1 right of a column boundary", {lowInRow1, Int(boundary3 + 1)}, 0, 501},
        {"on a column boundary", {lowInRow1, boundary3}, 0, 501},
        {"3 left of a column boundary", {lowInRow1, Int(boundary3 - 3)}, 7, 0},
        {"2 right of a column boundary", {lowInRow1, Int(boundary3 + 2)}, 7, 0},
        {"a column boundary in the day names", {dayNames, Int(boundary3 - 2)}, 0, 501},
        {"the day names beside it", {dayNames, Int(boundary3 - 3)}, 10, 0},
        {"2 above a row boundary", {Int(rowBoundary2 - 2), midColumn2}, 1, 502},
        {"1 below a row boundary", {Int(rowBoundary2 + 1), midColumn2}, 1, 502},
        {"3 above a row boundary", {Int(rowBoundary2 - 3), midColumn2}, 7, 0},
        {"the title", {5, midColumn2}, 9, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto h = f.Analyze(c.at);
        EXPECT_TRUE(h.hit);
        EXPECT_EQ(h.action, c.action);
        EXPECT_EQ(h.cursor, c.cursor);
    }
    EXPECT_EQ(f.Analyze({Int(rowBoundary2 + 1), midColumn2}).row, 2) << "the row boundary is not the nearest";
    const auto day = f.Analyze({lowInRow1, Int(boundary3 - 3)});
    EXPECT_EQ(day.moment.day, CalMouseDay(4, 7)) << "the cell left of the boundary is not Tuesday 7 April";
    EXPECT_FALSE(f.Analyze({Int(grid.top + 20), Int(grid.right + 40)}).hit) << "right of the grid";
    EXPECT_TRUE(f.view->Util_Mouse_Contents({790, 20}, 1))
        << "a click outside body and header is not left alone";
    // A double click on a bar opens its activity information, without a drag.
    EXPECT_TRUE(f.view->Util_Mouse_Contents(f.Middle(f.BarRect(f.bars.overlapA, 1)), 2));
    EXPECT_EQ(f.cal->doubleClicks, 1);
    EXPECT_TRUE(f.cal->moves.empty());
    EXPECT_FALSE(f.Analyze({790, 20}).hit) << "below the body";
}

// The bar tool turns every point of the body into a new bar, over bars and boundaries too; the
// header keeps its own actions.
TEST(CalendarMouse, WithTheBarToolEveryPointOfTheBodyDrawsANewBar) {
    CalendarMouseTest_Fixture f;
    f.view->mTool = cCalendarView::kBarTool;
    const cCalViewProp& p = f.Props();
    const Rect grid = f.view->mBodyLocalRect;
    const Rect wedFri = f.BarRect(f.bars.wedFri, 2);
    const Point points[] = {f.Middle(wedFri),
                            {Int(grid.top + p.mRowHeight + 60), Int(grid.left + 2 * p.mColumnWidth - 1)},
                            {Int(grid.top + 3 * p.mRowHeight), Int(grid.left + 30)},
                            f.InDay(CalMouseDay(4, 21), 60, 100)};
    for (const Point& at : points) {
        SCOPED_TRACE(testing::Message() << at.h << "," << at.v);
        const auto h = f.Analyze(at);
        EXPECT_TRUE(h.hit);
        EXPECT_EQ(h.action, 8);
        EXPECT_EQ(h.cursor, 703);
        Long row = 0;
        ASSERT_TRUE(f.view->CalViewUtil_Get_RowCol_From_Point(at, &row, nullptr));
        EXPECT_EQ(h.row, row - 1);
        rMoment m;
        f.view->MomentForPoint(at, &m);
        EXPECT_EQ(h.moment, m);
    }
    EXPECT_EQ(f.Analyze({5, Int(grid.left + 60)}).action, 9);
}

// A bar's parts by tool: the body moves, and with the percent tool every part completes; a bar
// that began in an earlier week has no start symbol in a later one.
TEST(CalendarMouse, BarsAreHitByPartWithTheCursorsOfTheTool) {
    CalendarMouseTest_Fixture f;
    const Rect wedFri = f.BarRect(f.bars.wedFri, 2);
    struct Case {
        const char* name;
        Int tool;
        Int action, cursor;
    } cases[] = {
        {"arrow", cCalendarView::kArrowTool, 5, 603},
        {"revise", cCalendarView::kReviseTool, 5, 608},
        {"percent", cCalendarView::kPercentTool, 6, 512},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f.view->mTool = c.tool;
        const auto h = f.Analyze(f.Middle(wedFri));
        EXPECT_TRUE(h.hit);
        EXPECT_EQ(h.action, c.action);
        EXPECT_EQ(h.cursor, c.cursor);
        EXPECT_EQ(h.bar, Long(f.bars.wedFri));
        EXPECT_EQ(h.row, 2);
    }
    f.view->mTool = cCalendarView::kArrowTool;
    const Rect later = f.BarRect(f.bars.threeWeeks, 3);
    const auto h = f.Analyze({Int((later.top + later.bottom) / 2), Int(later.left + 2)});
    EXPECT_EQ(h.bar, Long(f.bars.threeWeeks));
    EXPECT_EQ(h.action, 5) << "the left end of a bar begun a week earlier is not its body";
}

// A double click on a column boundary fits the columns to the body: 700 pixels, 7 columns, 100
// each; a single click installs the day-width drag, and on a row boundary the day-height drag.
TEST(CalendarMouse, BoundaryClicksFitTheColumnsOrStartTheirDrag) {
    CalendarMouseTest_Fixture f;
    f.calHost.usable = Rect{0, 0, 800, 715};
    f.view->CalViewUtil_VDate(true);
    const cCalViewProp& p = f.Props();
    const Rect grid = f.view->mBodyLocalRect;
    const Point boundary{Int(grid.top + p.mRowHeight + 110), Int(grid.left + p.mColumnWidth)};
    ASSERT_EQ(f.Analyze(boundary).action, 0);
    EXPECT_TRUE(f.view->Util_Mouse_Contents(boundary, 2));
    EXPECT_EQ(p.mColumnWidth, 100);

    const Rect grid2 = f.view->mBodyLocalRect;
    const Point column{Int(grid2.top + p.mRowHeight + 110), Int(grid2.left + 2 * p.mColumnWidth)};
    ASSERT_EQ(f.Analyze(column).action, 0);
    EXPECT_TRUE(f.view->Util_Mouse_Contents(column, 1));
    EXPECT_NE(dynamic_cast<ZOV::cCalendarDayWidthTrackingManager*>(f.view->trackingManager()), nullptr);
    // The drag widens the columns by the pointer's distance.
    f.view->mouseTrackUpdate(Point{column.v, Int(column.h + 40)});
    f.view->mouseTrackFinish();
    EXPECT_EQ(p.mColumnWidth, 140);

    const Rect grid3 = f.view->mBodyLocalRect;
    const Point row{Int(grid3.top + 2 * p.mRowHeight), Int(grid3.left + 50)};
    ASSERT_EQ(f.Analyze(row).action, 1);
    EXPECT_TRUE(f.view->Util_Mouse_Contents(row, 1));
    EXPECT_NE(dynamic_cast<ZOV::cCalendarDayHeightTrackingManager*>(f.view->trackingManager()), nullptr);
    f.view->mouseTrackUpdate(Point{Int(row.v + 30), row.h});
    f.view->mouseTrackFinish();
    EXPECT_EQ(p.mRowHeight, 132 + 30);
    EXPECT_TRUE(
        f.view->Util_Mouse_Contents(Point{Int(f.view->mBodyLocalRect.top + 2 * p.mRowHeight), 80}, 2));
    EXPECT_EQ(p.mRowHeight, f.view->ShowAllHeightForAll()) << "a double click does not show all bars";
}

// Day selections: a click selects the day, a drag the days between; Shift extends from the end
// that stays.
TEST(CalendarMouse, DaysAreSelectedByClickDragAndShiftClick) {
    CalendarMouseTest_Fixture f;
    const auto press = [&](Long day, KeyModifiers keys, Long dragTo) {
        const Point at = f.InDay(day, 60, 110);
        ScriptedPointer pointer;
        pointer.press(at.h, at.v, keys);
        if (dragTo != NilL) {
            const Point to = f.InDay(dragTo, 60, 110);
            pointer.dragTo(to.h, to.v, keys);
            pointer.release(to.h, to.v, keys);
        } else {
            pointer.release(at.h, at.v, keys);
        }
        ASSERT_TRUE(f.view->Util_Mouse_Contents(at, 1));
    };
    press(CalMouseDay(4, 10), {}, CalMouseDay(4, 12));
    EXPECT_EQ(f.Days().mFirstDay, CalMouseDay(4, 10));
    EXPECT_EQ(f.Days().mLastDay, CalMouseDay(4, 12));
    press(CalMouseDay(4, 20), ScriptedShift(), NilL);
    EXPECT_EQ(f.Days().mFirstDay, CalMouseDay(4, 10));
    EXPECT_EQ(f.Days().mLastDay, CalMouseDay(4, 20));

    press(CalMouseDay(4, 12), {}, CalMouseDay(4, 10));
    EXPECT_EQ(f.Days().mFirstDay, CalMouseDay(4, 10)) << "a drag backwards";
    EXPECT_EQ(f.Days().mLastDay, CalMouseDay(4, 12));
    press(CalMouseDay(4, 5), ScriptedShift(), NilL);
    EXPECT_EQ(f.Days().mFirstDay, CalMouseDay(4, 5));
    EXPECT_EQ(f.Days().mLastDay, CalMouseDay(4, 12));

    press(CalMouseDay(4, 22), {}, NilL);
    EXPECT_EQ(f.Days().mFirstDay, CalMouseDay(4, 22));
    EXPECT_EQ(f.Days().mLastDay, CalMouseDay(4, 22));
}

// Dragging one end of one of three selected bars moves that end of all three by the dragged
// distance: two days are 2880 minutes. Each goes through the bar writer, which changes only that
// end and then asks for the recalculation.
TEST(CalendarMouse, DraggingAnEndMovesThatEndOfEverySelectedBar) {
    CalendarMouseTest_Fixture f;
    const UInt a = f.bars.overlapA, b = f.bars.late, c = f.bars.threeWeeks;
    f.SelectBars({a, b, c});
    const rMoment startA = f.SchedStart(a), finishA = f.SchedFinish(a);
    const rMoment finishB = f.SchedFinish(b), finishC = f.SchedFinish(c);
    const Rect r = f.BarRect(a, 1);
    const Point at{Int((r.top + r.bottom) / 2), Int(r.right - 2)};
    cCalViewMouseAction action(f.view);
    f.Load(action, a, 1, 4);
    const Int days2 = Int(2 * f.Props().mColumnWidth);
    ScriptedPointer pointer;
    pointer.press(at.h, at.v).dragTo(Int(at.h + days2), at.v).release(Int(at.h + days2), at.v);
    EXPECT_TRUE(f.view->CalViewUtil_Drag_Bar(at, &action));

    ASSERT_EQ(f.cal->moves.size(), 3u);
    for (const auto& m : f.cal->moves) {
        SCOPED_TRACE(testing::Message() << "bar " << m.bar);
        EXPECT_FALSE(m.revised);
        EXPECT_EQ(m.minutes, 2880);
        EXPECT_EQ(m.part, 2) << "not the finish";
    }
    EXPECT_EQ(f.SelectedBars(), (std::vector<Long>{Long(a), Long(b), Long(c)})) << "the selection changed";
    EXPECT_EQ(f.SchedStart(a), startA) << "the start moved with the finish";
    // A finish is written as the duration up to it; the schedule places the finish from that.
    for (const auto& [bar, finish] : {std::pair{a, finishA}, std::pair{b, finishB}, std::pair{c, finishC}}) {
        SCOPED_TRACE(testing::Message() << "bar " << bar);
        Double expected = 0, written = 0;
        ScheduleEngineUtils::CalculateUnits(f.doc, bar, f.SchedStart(bar),
                                            cDateTime::DateTime_Add_Minutes_To_Moment(finish, 2880), expected,
                                            f.doc->getDurationUnits());
        f.doc->getScheduledDuration(bar, written);
        EXPECT_DOUBLE_EQ(written, expected);
    }
    EXPECT_FALSE(f.engines.mCalls.empty()) << "nothing was recalculated";
    EXPECT_EQ(f.engines.mCalls.substr(0, 2), "SB") << f.engines.mCalls;

    // The panel showed the finish being dragged and followed the pointer; it is closed.
    ASSERT_FALSE(f.panel.shown().empty());
    EXPECT_EQ(f.panel.shown().front().operation, "Drag Scheduled Finish");
    EXPECT_GT(f.panel.shown().size(), 2u);
    EXPECT_FALSE(f.panel.showing());
    EXPECT_EQ(f.calHost.trackingDrawingFunction(), nullptr) << "the overlay stays installed";
}

// An end stops at the other one, and with the revise tool the revised dates are dragged.
TEST(CalendarMouse, AnEndStopsAtTheOtherAndTheReviseToolDragsTheRevisedDates) {
    CalendarMouseTest_Fixture f;
    f.cal->write = false;
    const UInt bar = f.bars.overlapA;  // Mon 6 - Wed 8 April
    const Rect r = f.BarRect(bar, 1);
    const Point start{Int((r.top + r.bottom) / 2), Int(r.left + 2)};
    cCalViewMouseAction action(f.view);
    f.Load(action, bar, 1, 3);
    ScriptedPointer pointer;
    pointer.press(start.h, start.v)
        .dragTo(Int(start.h + 4 * 132), start.v)
        .release(Int(start.h + 4 * 132), start.v);
    f.view->CalViewUtil_Drag_Bar(start, &action);
    ASSERT_EQ(f.cal->moves.size(), 1u);
    EXPECT_EQ(f.cal->moves[0].part, 1);
    EXPECT_EQ(f.cal->moves[0].minutes,
              CalendarMouseTest_Fixture::Minutes(f.SchedStart(bar), f.SchedFinish(bar)))
        << "the start did not stop at the finish";
    EXPECT_EQ(action.mBar.mStart, f.SchedFinish(bar));

    f.cal->moves.clear();
    f.view->mTool = cCalendarView::kReviseTool;
    f.view->mToolsLocked = 0;
    cCalViewMouseAction again(f.view);
    f.Load(again, bar, 1, 3);
    ScriptedPointer pointer2;
    pointer2.press(start.h, start.v).dragTo(Int(start.h + 132), start.v).release(Int(start.h + 132), start.v);
    f.view->CalViewUtil_Perform_MouseAction(start, 1, &again);
    ASSERT_EQ(f.cal->moves.size(), 1u);
    EXPECT_TRUE(f.cal->moves[0].revised);
    EXPECT_EQ(f.cal->moves[0].minutes, 1440);
    EXPECT_EQ(f.view->mTool, cCalendarView::kArrowTool) << "the tool did not return to the arrow";
    ASSERT_FALSE(f.panel.shown().empty());
    EXPECT_EQ(f.panel.shown().back().operation, "Drag Revised Start");

    f.view->mTool = cCalendarView::kReviseTool;
    f.view->mToolsLocked = 1;
    cCalViewMouseAction locked(f.view);
    f.Load(locked, bar, 1, 3);
    ScriptedPointer pointer3;
    pointer3.press(start.h, start.v).release(start.h, start.v);
    f.view->CalViewUtil_Perform_MouseAction(start, 1, &locked);
    EXPECT_EQ(f.view->mTool, cCalendarView::kReviseTool) << "locked tools changed";
}

// Moving a whole bar: with whole-day bars the time of day stays and the shift is whole days;
// without, the shift is the pointer's distance in minutes.
TEST(CalendarMouse, MovingABarShiftsEveryEndOfTheSelection) {
    CalendarMouseTest_Fixture f;
    const UInt bar = f.bars.wedFri;  // Wed 15 10:00 - Fri 17 12:00
    const rMoment start = f.SchedStart(bar);
    Double durationBefore = 0;
    f.doc->getScheduledDuration(bar, durationBefore);
    const Rect r = f.BarRect(bar, 2);
    const Point at = f.Middle(r);
    {
        cCalViewMouseAction action(f.view);
        f.Load(action, bar, 2, 5);
        ScriptedPointer pointer;
        pointer.press(at.h, at.v)
            .dragTo(Int(at.h - 132), Int(at.v + 132))
            .release(Int(at.h - 132), Int(at.v + 132));
        EXPECT_TRUE(f.view->CalViewUtil_Move_Bar(at, &action));
    }
    ASSERT_EQ(f.cal->moves.size(), 1u);
    EXPECT_EQ(f.cal->moves[0].part, 3);
    // One row down and one column left: six days later, at the same time of day.
    EXPECT_EQ(f.cal->moves[0].minutes, 6 * 1440);
    EXPECT_EQ(CalendarMouseTest_Fixture::Minutes(start, f.SchedStart(bar)), 6 * 1440);
    EXPECT_EQ(f.SchedStart(bar).minute, start.minute);
    Double duration = 0;
    f.doc->getScheduledDuration(bar, duration);
    EXPECT_DOUBLE_EQ(duration, durationBefore) << "a moved bar changed its duration";

    f.cal->moves.clear();
    f.cal->write = false;
    f.Props().mWholeDayBars = 0;
    f.view->BuildBarTables();
    const UInt other = f.bars.overlapB;
    const Point at2 = f.Middle(f.BarRect(other, 1));
    cCalViewMouseAction action(f.view);
    f.Load(action, other, 1, 5);
    ScriptedPointer pointer;
    pointer.press(at2.h, at2.v).dragTo(Int(at2.h + 33), at2.v).release(Int(at2.h + 33), at2.v);
    rMoment m0, m1;
    ASSERT_TRUE(f.view->MomentForPoint(at2, &m0));
    ASSERT_TRUE(f.view->MomentForPoint(Point{at2.v, Int(at2.h + 33)}, &m1));
    f.view->CalViewUtil_Move_Bar(at2, &action);
    ASSERT_EQ(f.cal->moves.size(), 1u);
    EXPECT_EQ(f.cal->moves[0].minutes, CalendarMouseTest_Fixture::Minutes(m0, m1));
}

// The bar tool: the bar starts on the whole hour at or before the press and ends on the whole
// hour at or before the release, each on working time; a release just after midnight ends the
// bar at the end of the day before.
TEST(CalendarMouse, ANewBarRunsFromWholeHourToWholeHour) {
    CalendarMouseTest_Fixture f;
    f.cal->write = false;
    f.view->mTool = cCalendarView::kBarTool;
    const Long tuesday = CalMouseDay(4, 21);
    const Rect cell = f.view->RectForDayNum(tuesday);
    // The x of a minute of the day in a cell.
    const auto x = [&](const Rect& c, Int minute) {
        return Int(c.left + (minute * (c.right - 1 - c.left) + 1439) / 1440);
    };
    const Int v = Int(cell.top + 100);
    const Point press{v, x(cell, 9 * 60 + 40)};
    const Point release{v, x(cell, 15 * 60 + 20)};
    rMoment pressed, released;
    ASSERT_TRUE(f.view->MomentForPoint(press, &pressed));
    ASSERT_TRUE(f.view->MomentForPoint(release, &released));
    EXPECT_EQ(pressed.minute / 60, 9);
    EXPECT_EQ(released.minute / 60, 15);
    {
        ScriptedPointer pointer;
        pointer.press(press.h, press.v).dragTo(release.h, release.v).release(release.h, release.v);
        EXPECT_TRUE(f.view->Util_Mouse_Contents(press, 1));
    }
    ASSERT_EQ(f.cal->newBars.size(), 1u);
    EXPECT_EQ(f.cal->newBars[0].mStart, rMoment(tuesday, 9 * 60));
    EXPECT_EQ(f.cal->newBars[0].mFinish, rMoment(tuesday, 15 * 60));
    EXPECT_EQ(f.cal->newBars[0].mBarID, 0);
    EXPECT_EQ(f.view->mTool, cCalendarView::kArrowTool);
    EXPECT_NE(f.Props().mWholeDayBars, 0) << "whole-day placement was not restored";

    // Released at 00:10 of Wednesday: the end of Tuesday, moved back onto working time.
    f.view->mTool = cCalendarView::kBarTool;
    const Rect wed = f.view->RectForDayNum(tuesday + 1);
    const Point late{Int(wed.top + 100), x(wed, 10)};
    {
        ScriptedPointer pointer;
        pointer.press(press.h, press.v).dragTo(late.h, late.v).release(late.h, late.v);
        EXPECT_TRUE(f.view->Util_Mouse_Contents(press, 1));
    }
    ASSERT_EQ(f.cal->newBars.size(), 2u);
    rMoment endOfTuesday(tuesday, 1440);
    f.doc->getWorkCalendar(0)->snapDateBackward(endOfTuesday);
    EXPECT_EQ(f.cal->newBars[1].mFinish, endOfTuesday);

    // With a milestone style the new milestone follows the pointer with its start.
    const UInt style = f.doc->getCurrentBarStyleId();
    f.doc->setCurrentBarStyleId(f.doc->VPlnDB_Get_First_MilestoneStyleID());
    ASSERT_NE(f.view->CalViewUtil_Get_MileStoneType(), 0);
    f.view->mTool = cCalendarView::kBarTool;
    {
        ScriptedPointer pointer;
        pointer.press(press.h, press.v).dragTo(release.h, release.v).release(release.h, release.v);
        EXPECT_TRUE(f.view->Util_Mouse_Contents(press, 1));
    }
    ASSERT_EQ(f.cal->newBars.size(), 3u);
    EXPECT_EQ(f.cal->newBars[2].mStart, rMoment(tuesday, 15 * 60));
    EXPECT_TRUE(f.cal->newBars[2].mFinish.isEmpty());
    EXPECT_NE(f.cal->newBars[2].mMilestoneType, 0);
    f.doc->setCurrentBarStyleId(style);
    f.cal->newBars.clear();

    // Written through the bar writer: a new activity with the bar from 09:00 to 15:00.
    f.cal->write = true;
    f.view->mTool = cCalendarView::kBarTool;
    const Long lines = f.report->SRpt_RecDisTbl_NumLines();
    {
        ScriptedPointer pointer;
        pointer.press(press.h, press.v).dragTo(release.h, release.v).release(release.h, release.v);
        EXPECT_TRUE(f.view->Util_Mouse_Contents(press, 1));
    }
    ASSERT_EQ(f.cal->newBars.size(), 1u);
    EXPECT_EQ(f.report->SRpt_RecDisTbl_NumLines(), lines + 1);
    const cCalViewBar& made = f.cal->newBars.back();
    EXPECT_EQ(made.mStart, rMoment(tuesday, 9 * 60));
    EXPECT_EQ(made.mFinish, rMoment(tuesday, 15 * 60));
}

// A percent drag: past the finish 100, before the start 0, written once on release.
TEST(CalendarMouse, APercentDragIsLimitedToTheBar) {
    CalendarMouseTest_Fixture f;
    f.cal->write = false;
    f.view->mTool = cCalendarView::kPercentTool;
    const UInt bar = f.bars.overlapA;
    const Rect r = f.BarRect(bar, 1);
    const Point at = f.Middle(r);
    struct Case {
        const char* name;
        Int toH;
        Double percent;
    } cases[] = {{"past the finish", Int(r.right + 200), 100}, {"before the start", Int(r.left - 100), 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f.cal->percents.clear();
        f.view->mTool = cCalendarView::kPercentTool;
        ScriptedPointer pointer;
        pointer.press(at.h, at.v).dragTo(c.toH, at.v).release(c.toH, at.v);
        ASSERT_EQ(f.Analyze(at).action, 6);
        EXPECT_TRUE(f.view->Util_Mouse_Contents(at, 1));
        ASSERT_EQ(f.cal->percents.size(), 1u);
        EXPECT_EQ(f.cal->percents[0], c.percent);
    }
    // A bar without length: past it 100, on it 0, never a division by its zero span.
    const UInt point = f.AddBar(CalMouseDay(4, 22), 600, CalMouseDay(4, 22), 600);
    f.view->BuildBarTables();
    const Point onPoint = f.Middle(f.BarRect(point, 3));
    for (const auto& [toH, percent] : {std::pair{Int(onPoint.h + 150), 100.0}, std::pair{onPoint.h, 0.0}}) {
        f.cal->percents.clear();
        f.view->mTool = cCalendarView::kPercentTool;
        ASSERT_EQ(f.Analyze(onPoint).action, 6);
        ScriptedPointer pointer;
        pointer.press(onPoint.h, onPoint.v)
            .move(Int(toH + 1), onPoint.v)
            .move(toH, onPoint.v)
            .release(toH, onPoint.v);
        f.view->Util_Mouse_Contents(onPoint, 1);
        ASSERT_EQ(f.cal->percents.size(), 1u);
        EXPECT_EQ(f.cal->percents[0], percent);
    }

    // Halfway along a whole-day bar of three days: the middle of the middle day.
    f.cal->percents.clear();
    f.view->mTool = cCalendarView::kPercentTool;
    const Point middle = f.InDay(CalMouseDay(4, 7), 66, 110);
    ScriptedPointer pointer;
    pointer.press(at.h, at.v).dragTo(middle.h, middle.v).release(middle.h, middle.v);
    f.view->Util_Mouse_Contents(at, 1);
    ASSERT_EQ(f.cal->percents.size(), 1u);
    EXPECT_NEAR(f.cal->percents[0], 50, 2);
}

// A new bar over the selected days runs from the first working time of the first day to the
// last of the last day, and its activity form opens with the bar selected.
TEST(CalendarMouse, ANewBarOverSelectedDaysCoversTheirWorkingTime) {
    CalendarMouseTest_Fixture f;
    f.cal->write = false;
    const DaySel days{CalMouseDay(4, 21), CalMouseDay(4, 23)};
    EXPECT_TRUE(f.view->CalViewUtil_Create_NewBar_From_DaySel()) << "without a day selection";
    EXPECT_TRUE(f.cal->newBars.empty());
    f.view->CalViewUtil_Set_Sel(cCalendarView::kSelDays, true, &days);
    EXPECT_TRUE(f.view->CalViewUtil_Create_NewBar_From_DaySel());
    ASSERT_EQ(f.cal->newBars.size(), 1u);
    rMoment start(days.mFirstDay, 0), finish(days.mLastDay, 1440);
    cWrkCal* calendar = f.doc->getProjectWorkCalendar(kThisFileGUID);
    ASSERT_NE(calendar, nullptr);
    calendar->snapDateForward(start);
    calendar->snapDateBackward(finish);
    EXPECT_EQ(f.cal->newBars[0].mStart, start);
    EXPECT_EQ(f.cal->newBars[0].mFinish, finish);
    EXPECT_EQ(f.cal->newBars[0].mRevisedStart, start);
    EXPECT_EQ(f.cal->newBars[0].mRevisedFinish, finish);
}

// Deleting: the selected bars leave the document, then schedule, summary bars, graph and column
// summaries and the critical path are recalculated in that order; with nothing selected only the
// recalculation runs.
TEST(CalendarMouse, DeletingRemovesTheSelectedBarsAndRecalculates) {
    CalendarMouseTest_Fixture f;
    EXPECT_TRUE(f.view->CalViewUtil_Delete());
    EXPECT_EQ(f.engines.mCalls, "SBGCP");
    const UInt a = f.bars.overlapA, b = f.bars.late;
    f.SelectBars({a, b});
    f.engines.mCalls.clear();
    EXPECT_TRUE(f.view->CalViewUtil_Delete());
    EXPECT_EQ(f.engines.mCalls, "SBGCP");
    UInt activity = 0;
    f.doc->getBarActivityID(a, activity);
    cCalViewBar gone(f.view);
    EXPECT_FALSE(f.view->CalBarMgr_Get_Bar_From_ID(a, &gone)) << "the bar is still there";
    for (const auto& week : f.view->CalViewUtil_WeekBarAreas()) {
        EXPECT_EQ(week.count(a), 0u);
        EXPECT_EQ(week.count(b), 0u);
    }
}

// The delete keys delete only while the calendar holds the current selection; the page keys
// and the wheel scroll its bars.
TEST(CalendarMouse, KeysAndTheWheel) {
    CalendarMouseTest_Fixture f;
    f.SelectBars({f.bars.overlapA});
    CurEditUtil = nullptr;
    f.engines.mCalls.clear();
    EXPECT_TRUE(f.view->Util_KeyDown(127));
    EXPECT_EQ(f.engines.mCalls, "") << "deleted while another view is the current editing view";
    CurEditUtil = f.view;
    EXPECT_TRUE(f.view->Util_KeyDown(8));
    EXPECT_EQ(f.engines.mCalls, "SBGCP");

    f.calHost.usable = Rect{0, 0, 560, 1000};
    f.view->Util_Size_Contents();
    ASSERT_NE(f.view->CalViewUtil_VSBar(), nullptr);
    EXPECT_TRUE(f.view->Util_KeyDown(12));
    const Int afterPage = f.view->CalViewUtil_VScrollOffset();
    EXPECT_LT(afterPage, 0) << "page down did not scroll";
    EXPECT_TRUE(f.view->Util_KeyDown(11));
    EXPECT_EQ(f.view->CalViewUtil_VScrollOffset(), 0);
    EXPECT_TRUE(f.view->Util_MouseWheel(3, Point{300, 300}));
    EXPECT_EQ(f.view->CalViewUtil_VScrollOffset(), -f.Props().mRowHeight);
    EXPECT_TRUE(f.view->Util_MouseWheel(1, Point{300, 300}));
    EXPECT_EQ(f.view->CalViewUtil_VScrollOffset(), 0);
    EXPECT_TRUE(f.view->Util_MouseWheel(9, Point{300, 300}));
}

// The context menus: the weekday names and the title open their font and format pages, an empty
// day the calendar's menu, a bar (selected alone by the click) the bars' menu, selected days
// theirs.
TEST(CalendarMouse, ContextMenusFollowWhatLiesUnderThePointer) {
    CalendarMouseTest_Fixture f;
    CalendarMouseTest_Format format;
    cRecordingScheduleDialogs dialogs;
    ScriptedPrompts prompts;
    CalendarMouseTest_Menus menus;
    const Rect grid = f.view->mBodyLocalRect;
    const Point dayNames{Int(f.view->mHeaderRect.bottom - 5), Int(grid.left + 60)};
    const Point title{5, Int(grid.left + 60)};
    const Point emptyDay = f.InDay(CalMouseDay(4, 21), 60, 110);

    menus.picks = {1};
    EXPECT_TRUE(f.view->Util_Context_Click(dayNames));
    menus.picks = {3};
    EXPECT_TRUE(f.view->Util_Context_Click(title));
    menus.picks = {1};
    EXPECT_TRUE(f.view->Util_Context_Click(title));
    EXPECT_EQ(format.shown, (std::vector<std::string>{"3/2", "3/1", "1/1"}));
    menus.picks = {5};
    EXPECT_TRUE(f.view->Util_Context_Click(emptyDay));
    menus.picks = {6};
    EXPECT_TRUE(f.view->Util_Context_Click(emptyDay));
    EXPECT_EQ(dialogs.calls, (std::vector<std::string>{"ranges", "filters"}));
    EXPECT_EQ(menus.sizes, (std::vector<Int>{1, 3, 3, 7, 7})) << "menus 304, 303, 303, 300, 300";

    // A bar not selected becomes the only one, and its menu deletes it after the tip.
    f.SelectBars({f.bars.overlapA});
    menus.sizes.clear();
    menus.picks = {7};
    const UInt bar = f.bars.late;
    EXPECT_TRUE(f.view->Util_Context_Click(f.Middle(f.BarRect(bar, 4))));
    EXPECT_EQ(menus.sizes, (std::vector<Int>{8}));
    EXPECT_EQ(prompts.Tips(), (std::vector<Long>{136}));
    cCalViewBar gone(f.view);
    EXPECT_FALSE(f.view->CalBarMgr_Get_Bar_From_ID(bar, &gone)) << "the bar menu did not delete the bar";
    cCalViewBar kept(f.view);
    EXPECT_TRUE(f.view->CalBarMgr_Get_Bar_From_ID(f.bars.overlapA, &kept))
        << "a bar selected before went too";
    EXPECT_EQ(f.view->CalViewUtil_SelectionType(), cCalendarView::kSelNothing);

    // Selected days: their menu makes a bar over them.
    const DaySel days{CalMouseDay(4, 21), CalMouseDay(4, 22)};
    f.view->CalViewUtil_Set_Sel(cCalendarView::kSelDays, true, &days);
    menus.sizes.clear();
    f.cal->write = false;
    menus.picks = {1};
    EXPECT_TRUE(f.view->Util_Context_Click(emptyDay));
    EXPECT_EQ(menus.sizes, (std::vector<Int>{8}));
    EXPECT_EQ(f.cal->newBars.size(), 1u);
}

// The resting pointer: the cursor of what lies under it, and the hover box of a day (its date and
// bar count) or of a bar.
TEST(CalendarMouse, TheRestingPointerChoosesItsCursorAndHoverBox) {
    CalendarMouseTest_Fixture f;
    cZepCustomMgr::ZepCustomMgr_Init(new cVPlnZepCustomMgr);
    auto* monitor = new cFlashCardMon;
    monitor->RezuzuveMon_Activate(true);
    RezuzuveMon_Set_Global(monitor);
    const Point day = f.InDay(CalMouseDay(4, 16), 60, 120);
    EXPECT_TRUE(f.view->Util_Cursor_Contents(day));
    auto* box = dynamic_cast<cCalViewDayZep*>(monitor->box());
    EXPECT_NE(box, nullptr) << "no day box armed";
    if (box) {
        EXPECT_EQ(box->mDay, CalMouseDay(4, 16));
        // Thursday 16 holds wedFri, threeWeeks and the milestone.
        EXPECT_EQ(box->mCount, 3);
    }
    EXPECT_EQ(f.view->CalBarMgr_Get_Num_Bars_In_Day(CalMouseDay(4, 16)), 3);
    EXPECT_EQ(f.view->CalBarMgr_Get_Num_Bars_In_Day(CalMouseDay(4, 19)), 1) << "Sunday 19: threeWeeks";

    const Point onBar = f.Middle(f.BarRect(f.bars.overlapB, 1));
    monitor->RezuzuveMon_Nil();
    EXPECT_TRUE(f.view->Util_Cursor_Contents(onBar));
    auto* barBox = dynamic_cast<cVPlnDBZep_CalBar*>(monitor->box());
    EXPECT_NE(barBox, nullptr) << "no bar box armed";
    if (barBox) {
        EXPECT_FALSE(barBox->revised());
    }
    EXPECT_FALSE(f.view->Util_Cursor_Contents(Point{790, 20})) << "below the body";
    RezuzuveMon_Set_Global(nullptr);
    DISP_Obj(monitor);
    delete cZepCustomMgr::mMgr;
}

// A milestone's symbol is its start: it drags later as well as earlier, though the document
// keeps the milestone's finish on its start.
TEST(CalendarMouse, AMilestoneDragsLaterAsWellAsEarlier) {
    CalendarMouseTest_Fixture f;
    const UInt ms = f.bars.milestone;
    const Rect r = f.BarRect(ms, 2);
    const Point at = f.Middle(r);
    for (const Int days : {2, -2}) {
        SCOPED_TRACE(testing::Message() << days << " days");
        f.cal->moves.clear();
        f.cal->write = false;
        f.view->Util_Undo_Sel();
        cCalViewMouseAction action(f.view);
        f.Load(action, ms, 2, 3);
        const Int dx = Int(days * f.Props().mColumnWidth);
        ScriptedPointer pointer;
        pointer.press(at.h, at.v).dragTo(Int(at.h + dx), at.v).release(Int(at.h + dx), at.v);
        EXPECT_TRUE(f.view->CalViewUtil_Drag_Bar(at, &action));
        ASSERT_EQ(f.cal->moves.size(), 1u);
        // The pointer's moment snaps to working time: the weekend and the night move it on.
        const Long minutes = f.cal->moves[0].minutes;
        EXPECT_EQ(minutes > 0, days > 0) << minutes;
        EXPECT_GE(std::abs(minutes), 2 * 1440 - 720) << minutes;
        EXPECT_EQ(f.cal->moves[0].part, 1);
    }
    // Written, the milestone itself goes later.
    const rMoment before = f.SchedStart(ms);
    f.cal->write = true;
    f.view->Util_Undo_Sel();
    cCalViewMouseAction action(f.view);
    f.Load(action, ms, 2, 3);
    ScriptedPointer pointer;
    const Int dx = Int(2 * f.Props().mColumnWidth);
    pointer.press(at.h, at.v).dragTo(Int(at.h + dx), at.v).release(Int(at.h + dx), at.v);
    EXPECT_TRUE(f.view->CalViewUtil_Drag_Bar(at, &action));
    EXPECT_GT(f.SchedStart(ms).day, before.day);
}
