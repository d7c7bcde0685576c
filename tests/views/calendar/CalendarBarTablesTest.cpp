// The calendar's per-week bar tables: which bars are in which week and in what order, their
// stacking (which stops at the week row's height limit), the label texts and heights, the heights
// that show every bar, and the bar reads of the document.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "core/geom/Geometry.h"
#include "core/obj/RetainPointer.h"
#include "core/table/cVLT.h"
#include "database/field/cFld.h"
#include "document/cVPlnDB.h"
#include "graphics/text/ATSUITextLayoutManager.h"
#include "viewengine/text/cTE.h"
#include "viewmodel/calendar/cCalViewProp.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/calendar/CalendarFixture.h"
#include "views/calendar/bars/CalViewLabelMetrics.h"
#include "views/calendar/bars/cCalViewBar.h"
#include "views/calendar/view/cCalendarView.h"

namespace {

// The activities field that labels show by default.
constexpr UInt kCalBarTblTest_LabelField = 17;

Long CalBarTblTest_Day(int m, int d) { return CalendarFixture::Day(2026, m, d); }

std::string CalBarTblTest_Rect(const Rect& r) {
    std::ostringstream s;
    s << "(" << r.top << ", " << r.left << ", " << r.bottom << ", " << r.right << ")";
    return s.str();
}

// The week rows whose order list holds the bar.
std::vector<Long> CalBarTblTest_Rows(const cCalendarView& v, UInt bar) {
    std::vector<Long> rows;
    const auto& order = v.CalViewUtil_WeekBarOrder();
    for (size_t r = 0; r < order.size(); ++r)
        if (std::count(order[r].begin(), order[r].end(), Long(bar)) > 0) rows.push_back(Long(r));
    return rows;
}

UInt CalBarTblTest_Activity(const CalendarFixture& f, UInt bar) {
    UInt activity = 0;
    f.doc->getBarActivityID(bar, activity);
    return activity;
}

std::string CalBarTblTest_Utf8(const cStr& s) {
    std::string out;
    s.Str_Get_UTF8string(out);
    return out;
}

}  // namespace

// Every shown bar has an area entry and an order-list entry in each week it touches; a bar
// before the first week, a hidden bar and (unless summaries are shown) a summary bar have none.
TEST(CalendarBarTables, EachBarIsInTheWeeksItTouches) {
    CalendarFixture f;
    cCalendarView& v = *f.view;
    ASSERT_EQ(v.CalViewUtil_WeekBarAreas().size(), 5u);
    ASSERT_EQ(v.CalViewUtil_WeekBarOrder().size(), 5u);
    struct Case {
        const char* name;
        UInt bar;
        std::vector<Long> rows;
    } cases[] = {
        {"design", f.bars.design, {0}},
        {"overlap A", f.bars.overlapA, {1}},
        {"three weeks", f.bars.threeWeeks, {2, 3, 4}},
        {"milestone", f.bars.milestone, {2}},
        {"40 %", f.bars.percent40, {3, 4}},
        {"hidden", f.bars.hidden, {}},
        {"summary", f.bars.summary, {}},
        {"before the grid", f.bars.outside, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CalBarTblTest_Rows(v, c.bar), c.rows);
        for (Long row = 0; row < 5; ++row) {
            const bool listed = std::count(c.rows.begin(), c.rows.end(), row) > 0;
            EXPECT_EQ(v.CalViewUtil_WeekBarAreas()[size_t(row)].count(Long(c.bar)) > 0, listed) << row;
        }
        EXPECT_EQ(v.CalViewUtil_BarData().count(Long(c.bar)) > 0, !c.rows.empty());
    }
    EXPECT_EQ(v.BarRowRange(f.bars.outside), (std::pair<Long, Long>{MaxL, NilL}));
    const UInt after = f.AddBar(CalBarTblTest_Day(5, 4), 480, CalBarTblTest_Day(5, 30), 1020);
    EXPECT_EQ(v.BarRowRange(after), (std::pair<Long, Long>{5, 5}));
    const UInt before = f.AddBar(CalBarTblTest_Day(3, 1), 480, CalBarTblTest_Day(3, 29), 600);
    EXPECT_EQ(v.BarRowRange(before), (std::pair<Long, Long>{0, 1}));

    f.Props().mShowSummaryBars = 1;
    v.BuildBarTables();
    EXPECT_EQ(CalBarTblTest_Rows(v, f.bars.summary), (std::vector<Long>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(CalBarTblTest_Rows(v, f.bars.hidden).empty());
}

// The order list of a week follows the display lines; the areas are keyed by bar id.
TEST(CalendarBarTables, AWeeksOrderFollowsTheDisplayLines) {
    CalendarFixture f;
    cCalendarView& v = *f.view;
    const std::vector<Long> week2 = v.CalViewUtil_WeekBarOrder()[2];
    EXPECT_EQ(week2,
              (std::vector<Long>{Long(f.bars.wedFri), Long(f.bars.threeWeeks), Long(f.bars.milestone)}));
    // Two bars on one activity keep the order of its item table.
    const UInt extra = f.AddBarToActivity(CalBarTblTest_Activity(f, f.bars.design), 0, 0);
    f.doc->setScheduledStartMoment(extra, rMoment(CalBarTblTest_Day(4, 3), 480));
    f.doc->setScheduledFinishMoment(extra, rMoment(CalBarTblTest_Day(4, 4), 600));
    f.doc->setRevisedStartMoment(extra, rMoment(CalBarTblTest_Day(4, 3), 480));
    f.doc->setRevisedFinishMoment(extra, rMoment(CalBarTblTest_Day(4, 4), 600));
    v.BuildBarTables();
    EXPECT_EQ(v.CalViewUtil_WeekBarOrder()[0],
              (std::vector<Long>{Long(f.bars.design), Long(extra), Long(f.bars.oneDay)}));
}

// Of two overlapping bars of one week the later one in display order sits 3 pixels below the
// earlier one's bottom, label included; bars whose ends come within 3 pixels also stack, bars
// 3 pixels apart or more share the top.
TEST(CalendarBarTables, OverlappingBarsStackThreePixelsApart) {
    CalendarFixture f;
    cCalendarView& v = *f.view;
    const Rect a = v.BarAreaInRow(f.bars.overlapA, 1), b = v.BarAreaInRow(f.bars.overlapB, 1);
    const Rect aLabel = v.BarLabelAreaInRow(f.bars.overlapA, 1);
    EXPECT_EQ(a.top, 2);
    EXPECT_EQ(b.top, std::max(a.bottom, aLabel.bottom) + 3) << CalBarTblTest_Rect(a) << CalBarTblTest_Rect(b);
    EXPECT_EQ(b.bottom - b.top, a.bottom - a.top);

    // A label taller than the bar pushes the next one further.
    f.SetText(
        kActivitiesFile, kCalBarTblTest_LabelField, CalBarTblTest_Activity(f, f.bars.overlapA),
        "A long name that wraps over several lines of the label of a bar that runs from Monday to Wednesday");
    v.BuildBarTables();
    const Rect a2 = v.BarAreaInRow(f.bars.overlapA, 1), l2 = v.BarLabelAreaInRow(f.bars.overlapA, 1);
    const Rect b2 = v.BarAreaInRow(f.bars.overlapB, 1);
    EXPECT_GT(l2.bottom - l2.top, 15);
    EXPECT_EQ(b2.top, std::max(a2.bottom, l2.bottom) + 3);
    // Both rectangles of B move down together.
    const cCalendarView::rBarAreas unstacked = v.CalculateRectsForBarInWeek(
        1, rMoment(CalBarTblTest_Day(4, 7), 480), rMoment(CalBarTblTest_Day(4, 9), 1020), 0, nullptr);
    EXPECT_EQ(v.BarLabelAreaInRow(f.bars.overlapB, 1).top - b2.top,
              unstacked.mLabelRect.top - unstacked.mBarRect.top);

    // Part-day bars without whole-day placement: 2 pixels apart still stack, 3 apart do not.
    f.Props().mWholeDayBars = 0;
    const Long mon = CalBarTblTest_Day(4, 20);
    const UInt first = f.AddBar(mon, 0, mon, 720);           // Monday morning
    const UInt near = f.AddBar(mon, 720 + 33, mon + 1, 0);   // 2 pixels right of it
    const UInt apart = f.AddBar(mon + 2, 0, mon + 2, 600);   // Wednesday morning
    const UInt far = f.AddBar(mon + 2, 644, mon + 2, 1300);  // 3 pixels right of it
    v.BuildBarTables();
    const Rect r1 = v.BarAreaInRow(first, 3), r2 = v.BarAreaInRow(near, 3);
    ASSERT_EQ(r2.left - r1.right, 2) << CalBarTblTest_Rect(r1) << CalBarTblTest_Rect(r2);
    EXPECT_EQ(r2.top, r1.bottom + 3);
    const Rect r3 = v.BarAreaInRow(apart, 3), r4 = v.BarAreaInRow(far, 3);
    ASSERT_EQ(r4.left - r3.right, 3) << CalBarTblTest_Rect(r3) << CalBarTblTest_Rect(r4);
    EXPECT_EQ(r4.top, r3.top);
}

// However many bars crowd a week, stacking stops at the row's height limit: a bar whose top would
// pass 3999 pixels is not shown and pushes no later bar, and no rectangle wraps 16 bits.
TEST(CalendarBarTables, StackingStopsAtTheRowHeightLimit) {
    CalendarFixture f;
    cCalendarView& v = *f.view;
    // Sunday to Tuesday of the first week hold no bar of the fixture.
    const Long sun = CalBarTblTest_Day(3, 29);
    std::vector<UInt> crowd;
    for (int i = 0; i < 1500; ++i) crowd.push_back(f.AddBar(sun, 480, sun + 2, 1020));
    const UInt saturday = f.AddBar(sun + 6, 480, sun + 6, 1020);
    const UInt lastMonday = f.AddBar(sun + 1, 480, sun + 1, 1020);
    v.BuildBarTables();
    const cCalendarView::WeekBarAreas& week = v.CalViewUtil_WeekBarAreas()[0];
    // Whole-day bars 15 high with an empty label: one level every 18 pixels from the top 2.
    const Long levels = (3999 - 2) / 18 + 1;
    Long shown = 0;
    for (size_t i = 0; i < crowd.size(); ++i) {
        const cCalendarView::rBarAreas& a = week.at(Long(crowd[i]));
        SCOPED_TRACE(i);
        EXPECT_GT(a.mBarRect.bottom, a.mBarRect.top);
        EXPECT_GE(a.mLabelRect.bottom, a.mLabelRect.top);
        EXPECT_GE(a.mBarRect.top, 2);
        if (a.mShown) {
            ++shown;
            EXPECT_EQ(a.mBarRect.top, 2 + 18 * Long(i));
            EXPECT_LE(a.mBarRect.top, 3999);
        } else {
            EXPECT_GT(a.mBarRect.top, 3999);
            EXPECT_LT(a.mBarRect.bottom, 4100);
        }
        if (HasFailure()) break;
    }
    EXPECT_EQ(shown, levels);
    const cCalendarView::rBarAreas& sat = week.at(Long(saturday));
    EXPECT_TRUE(sat.mShown);
    EXPECT_EQ(sat.mBarRect.top, 2) << "hidden bars push nothing";
    EXPECT_FALSE(week.at(Long(lastMonday)).mShown);
    // Showing all bars asks for more than a row may have; the properties keep it at 4000.
    EXPECT_GT(v.ShowAllHeightForAll(), 4000);
    v.ShowAllBars();
    EXPECT_EQ(f.Props().mRowHeight, 4000);
}

// The label joins the label fields' values with ", " (after every value but that of the last
// field), carriage returns as spaces, runs of spaces as one.
TEST(CalendarBarTables, TheLabelJoinsTheFieldValues) {
    CalendarFixture f;
    cCalendarView& v = *f.view;
    cCalViewProp& p = f.Props();
    const UInt bar = f.bars.design, activity = CalBarTblTest_Activity(f, bar);
    const cFld* name = f.doc->DB_Fld(kActivitiesFile, kCalBarTblTest_LabelField);
    ASSERT_TRUE(name);
    const UInt second = f.FieldOfType(kActivitiesFile, name->FieldType(), kCalBarTblTest_LabelField + 1);
    ASSERT_NE(second, 0u) << "a second text field of the activities";
    p.CalViewProp_Add_LblFld(kActivitiesFile, second);
    struct Case {
        const char* name;
        const char* first;
        const char* second;
        const char* want;
    } cases[] = {
        {"both", "Design", "Stage 1", "Design, Stage 1"},
        {"last empty", "Design", "", "Design, "},
        {"first empty", "", "Stage 1", "Stage 1"},
        {"all empty", "", "", ""},
        {"returns and spaces", "Design\rreview", "Stage   1", "Design review, Stage 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f.SetText(kActivitiesFile, kCalBarTblTest_LabelField, activity, c.first);
        f.SetText(kActivitiesFile, second, activity, c.second);
        cStr label;
        v.CalViewUtil_Get_Bar_Label(bar, label);
        EXPECT_EQ(CalBarTblTest_Utf8(label), c.want);
    }
    v.BuildBarTables();
    EXPECT_EQ(CalBarTblTest_Utf8(v.CalViewUtil_BarData().at(Long(bar)).mLabel), "Design review, Stage 1");
    // A bar field reads the bar itself.
    cStr text;
    v.CalBarMgr_Get_BarLblStr(bar, kActivitiesFile, kCalBarTblTest_LabelField, text);
    EXPECT_EQ(CalBarTblTest_Utf8(text), "Design\rreview");
    v.CalBarMgr_Get_BarLblStr(bar, kBarsFile, 24, text);
    EXPECT_EQ(CalBarTblTest_Utf8(text), f.Text(kBarsFile, 24, bar));
    EXPECT_FALSE(text.Str_Empty());
}

TEST(CalendarBarTables, ALabelIsAtMost1000PixelsHigh) {
    CalendarFixture f;
    cCalendarView& v = *f.view;
    cStr text;
    for (int i = 0; i < 300; ++i) text.Str_Cat("word ");
    EXPECT_EQ(v.LabelHeightForWidth(text, 1), 1000);
    EXPECT_EQ(v.LabelHeightForWidth(text, 0), 0);
    EXPECT_EQ(v.LabelHeightForWidth(text, -5), 0);
    f.Props().mWrapLabels = 0;
    const Int line = v.LabelHeightForWidth(text, 1);
    EXPECT_GT(line, 0);
    EXPECT_LT(line, 40) << "without wrapping a label is one line";
}

// The heights that show every bar: the day-number band, 2 pixels and the lowest bottom of the
// row's (or the day's) rectangles.
TEST(CalendarBarTables, TheShowAllHeightsReachTheLowestBar) {
    CalendarFixture f;
    cCalendarView& v = *f.view;
    const Int band = v.mDayNumberHeight;
    ASSERT_GT(band, 0);
    const Rect a = v.BarAreaInRow(f.bars.overlapA, 1), b = v.BarAreaInRow(f.bars.overlapB, 1);
    auto lowest = [&](UInt bar, Long row) {
        return std::max(v.BarAreaInRow(bar, row).bottom, v.BarLabelAreaInRow(bar, row).bottom);
    };
    EXPECT_EQ(v.ShowAllHeightForRow(1), band + 2 + lowest(f.bars.overlapB, 1));
    EXPECT_GT(b.top, a.top);
    EXPECT_EQ(v.ShowAllHeightForDay(CalBarTblTest_Day(4, 6)), band + 2 + lowest(f.bars.overlapA, 1));
    EXPECT_EQ(v.ShowAllHeightForDay(CalBarTblTest_Day(4, 7)), band + 2 + lowest(f.bars.overlapB, 1));
    EXPECT_EQ(v.ShowAllHeightForDay(CalBarTblTest_Day(4, 5)), band + 2) << "Sunday holds no bar";
    EXPECT_EQ(v.ShowAllHeightForDay(CalBarTblTest_Day(3, 1)), 0) << "a day outside the grid";
    Int all = 0;
    for (Long row = 0; row < 5; ++row) all = std::max(all, v.ShowAllHeightForRow(row));
    EXPECT_EQ(v.ShowAllHeightForAll(), all);

    EXPECT_EQ(v.CalBarMgr_Get_BarTblForWeekContaining(CalBarTblTest_Day(4, 8)),
              &v.CalViewUtil_WeekBarAreas()[1]);
    EXPECT_EQ(v.CalBarMgr_Get_BarTblForWeekContaining(CalBarTblTest_Day(3, 29)),
              &v.CalViewUtil_WeekBarAreas()[0]);
    EXPECT_EQ(v.CalBarMgr_Get_BarTblForWeekContaining(CalBarTblTest_Day(5, 2)),
              &v.CalViewUtil_WeekBarAreas()[4]);
    EXPECT_EQ(v.CalBarMgr_Get_BarTblForWeekContaining(CalBarTblTest_Day(3, 28)), nullptr);
    EXPECT_EQ(v.CalBarMgr_Get_BarTblForWeekContaining(CalBarTblTest_Day(5, 3)), nullptr);
}

// A hidden view's range change leaves its bar tables to be built when they are next needed: its
// showing, or the show-all commands run on it while hidden, find the tables a shown view builds
// for the same range and bars.
TEST(CalendarBarTables, AHiddenViewBuildsItsTablesWhenNeeded) {
    const Long start = CalBarTblTest_Day(4, 5), finish = CalBarTblTest_Day(4, 30);
    // Every bar's areas in every row, and the heights that show them.
    auto tables = [](CalendarFixture& f) {
        cCalendarView& v = *f.view;
        std::vector<std::string> out;
        const std::vector<UInt> all{f.bars.design,  f.bars.oneDay,     f.bars.overlapA,  f.bars.overlapB,
                                    f.bars.wedFri,  f.bars.threeWeeks, f.bars.milestone, f.bars.hidden,
                                    f.bars.summary, f.bars.percent40,  f.bars.late,      f.bars.outside};
        for (Long row = 0; row < f.Props().RowCount(); ++row) {
            for (UInt bar : all)
                out.push_back(std::to_string(row) + " " + std::to_string(bar) + " " +
                              CalBarTblTest_Rect(v.BarAreaInRow(bar, row)) + " " +
                              CalBarTblTest_Rect(v.BarLabelAreaInRow(bar, row)));
            out.push_back("order " + std::to_string(v.CalViewUtil_WeekBarOrder()[size_t(row)].size()));
            out.push_back("height " + std::to_string(v.ShowAllHeightForRow(row)));
        }
        out.push_back("bars " + std::to_string(v.CalViewUtil_BarData().size()));
        return out;
    };
    CalendarFixture shown;
    shown.Props().ResizeCalendarBodyHeight(start, finish, shown.Props().mRowHeight);
    EXPECT_FALSE(shown.view->CalViewUtil_BarTables_Deferred());
    const std::vector<std::string> want = tables(shown);
    const Int wantHeight = shown.view->ShowAllHeightForAll();
    shown.view->ShowAllBars();
    const Int shownRowHeight = shown.Props().mRowHeight;
    const std::vector<std::string> wantShownAll = tables(shown);

    for (const bool showAll : {false, true}) {
        SCOPED_TRACE(showAll ? "show all while hidden" : "shown again");
        CalendarFixture f;
        cCalendarView& v = *f.view;
        v.Util_Hide();
        f.Props().ResizeCalendarBodyHeight(start, finish, f.Props().mRowHeight);
        EXPECT_TRUE(v.CalViewUtil_BarTables_Deferred());
        EXPECT_TRUE(v.CalViewUtil_BarData().empty());
        EXPECT_TRUE(v.CalViewUtil_WeekBarAreas().empty());
        if (showAll) {
            v.ShowAllBars();
            EXPECT_EQ(f.Props().mRowHeight, shownRowHeight);
        }
        v.Util_Show(false);
        EXPECT_FALSE(v.CalViewUtil_BarTables_Deferred());
        EXPECT_EQ(tables(f), showAll ? wantShownAll : want);
        EXPECT_EQ(v.ShowAllHeightForAll(), wantHeight);
    }
}

// The ends of a bar that lie in a week row, and the minute under a point of a day cell.
TEST(CalendarBarTables, EndFlagsAndMinutesOfACell) {
    CalendarFixture f;
    cCalendarView& v = *f.view;
    cCalViewBar bar;
    ASSERT_TRUE(v.CalBarMgr_Get_Bar_From_ID(f.bars.threeWeeks, &bar));
    struct Case {
        Long row;
        bool startIn, finishIn;
    } cases[] = {{2, true, false}, {3, false, false}, {4, false, true}, {0, false, false}};
    for (const Case& c : cases) {
        bool s = !c.startIn, fi = !c.finishIn;
        v.CalViewUtil_Get_EndPt_Flags(bar, c.row, &s, &fi);
        EXPECT_EQ(s, c.startIn) << c.row;
        EXPECT_EQ(fi, c.finishIn) << c.row;
    }
    bar.mFinish.clear();
    bar.mRevisedFinish.clear();
    bool s = true, fi = false;
    v.CalViewUtil_Get_EndPt_Flags(bar, 3, &s, &fi);
    EXPECT_FALSE(s);
    EXPECT_TRUE(fi) << "an empty finish counts as in every row";

    const Rect cell = v.RectForDayNum(CalBarTblTest_Day(4, 15));
    const Int mid = Int((cell.top + cell.bottom) / 2);
    EXPECT_EQ(v.CalViewUtil_GetMinNumFromPos(Point{mid, cell.left}, 2, 3), 0);
    EXPECT_EQ(v.CalViewUtil_GetMinNumFromPos(Point{mid, Int(cell.left + 66)}, 2, 3), 720);
    EXPECT_EQ(v.CalViewUtil_GetMinNumFromPos(Point{mid, Int(cell.right - 1)}, 2, 3), 1440);
    EXPECT_EQ(v.CalViewUtil_GetMinNumFromPos(Point{mid, Int(cell.right)}, 2, 3), NilI);
    EXPECT_EQ(v.CalViewUtil_GetMinNumFromPos(Point{mid, cell.left}, 2, 4), NilI);
}

// The document reads: moments, hidden flag, percent complete, milestone kind; the field-position
// table and its lines' names and ids.
TEST(CalendarBarTables, TheDocumentReadsOfABar) {
    CalendarFixture f;
    cCalendarView& v = *f.view;
    rMoment ss, sf, rs, rf;
    Int milestone = -1;
    v.CalBarMgr_Get_Moms_FromDB(f.bars.wedFri, &ss, &sf, &rs, &rf, &milestone);
    EXPECT_EQ(ss, rMoment(CalBarTblTest_Day(4, 15), 600));
    EXPECT_EQ(sf, rMoment(CalBarTblTest_Day(4, 17), 720));
    EXPECT_EQ(rs, ss);
    EXPECT_EQ(rf, sf);
    EXPECT_EQ(milestone, 0);
    v.CalBarMgr_Get_Moms_FromDB(f.bars.wedFri, nullptr, nullptr, nullptr, &rf, nullptr);
    EXPECT_NE(v.CalBarMgr_Get_MileStoneType_FromDB(f.bars.milestone), 0);
    EXPECT_TRUE(v.CalBarMgr_Get_Hidden_FromDB(f.bars.hidden));
    EXPECT_FALSE(v.CalBarMgr_Get_Hidden_FromDB(f.bars.design));
    EXPECT_EQ(v.CalBarMgr_Get_PerComp_FromDB(f.bars.percent40), 40.0);
    // A negative style id is the document's default style, an ordinary bar.
    f.doc->DB_Set_Int(kBarsFile, 26, f.bars.design, -3);
    EXPECT_EQ(v.CalBarMgr_Get_MileStoneType_FromDB(f.bars.design), 0);
    EXPECT_EQ(v.CalViewUtil_Get_MileStoneType(), 0) << "the document's current style is a bar style";

    auto table = ZOV::RetainPointer<cVLT>::Adopt(v.CalBarMgr_Build_FldPosTbl(true));
    ASSERT_TRUE(table);
    ASSERT_GT(table->mNumLines, 0);
    Long file = 0, field = 0;
    v.CalBarMgr_Get_BarFldID(table.get(), 1, &file, &field);
    EXPECT_GT(file, 0);
    EXPECT_GT(field, 0);
    cStr name;
    v.CalBarMgr_Get_BarFieldStr(table.get(), 1, &name);
    EXPECT_FALSE(name.Str_Empty());
    cStr untouched;
    untouched.Str_Cpy("kept");
    v.CalBarMgr_Get_BarFieldStr(nullptr, 1, &untouched);
    v.CalBarMgr_Get_BarFieldStr(table.get(), table->mNumLines + 1, &untouched);
    EXPECT_EQ(CalBarTblTest_Utf8(untouched), "kept");
    v.CalBarMgr_Get_BarFldID(table.get(), 0, &file, &field);
    EXPECT_EQ(file, 0);
    EXPECT_EQ(field, 0);
}

// A milestone's label reaching right over the row: a later bar that starts under the label, right
// of the symbol, and runs on past the label's end still stacks below the label.
TEST(CalendarBarTables, ABarUnderAMilestonesLabelStacksBelowIt) {
    CalendarFixture f;
    cCalendarView& v = *f.view;
    f.Props().mWholeDayBars = 0;
    f.Props().mWrapLabels = 0;
    const Long sun = CalBarTblTest_Day(3, 29);
    const UInt milestone = f.AddBar(sun, 120, sun, 120);
    f.doc->setBarStyleID(milestone, f.doc->VPlnDB_Get_First_MilestoneStyleID());
    f.SetText(kActivitiesFile, kCalBarTblTest_LabelField, CalBarTblTest_Activity(f, milestone),
              "Kick-off meeting with the whole team");
    const UInt bar = f.AddBar(sun, 720, sun + 2, 1020);
    v.BuildBarTables();
    const Rect symbol = v.BarAreaInRow(milestone, 0), label = v.BarLabelAreaInRow(milestone, 0);
    const Rect b = v.BarAreaInRow(bar, 0);
    ASSERT_GT(label.left, symbol.right) << "the label lies right of the symbol";
    ASSERT_GT(b.left, symbol.right + 3);
    ASSERT_LT(b.left, label.right);
    ASSERT_GT(b.right, label.right + 3);
    EXPECT_EQ(b.top, std::max(symbol.bottom, label.bottom) + 3)
        << CalBarTblTest_Rect(symbol) << CalBarTblTest_Rect(label) << CalBarTblTest_Rect(b);
}

// The label heights kept between rebuilds are those the text editor's own layout gives, for
// labels on one line, wrapped, with line breaks and just about filling their box.
TEST(CalendarBarTables, KeptLabelHeightsAreTheTextLayoutsOwn) {
    CalendarFixture f;
    cCalendarView& v = *f.view;
    const rTInfo& style = f.Props().mLabelStyle;
    ZOV::TextLayoutManager& layout = v.asyncTextLayoutManager();
    const rEInfo metrics = CalViewUtil_Label_EInfo(layout, style);
    const char* texts[] = {"Go", "Design review of the first stage", "Two\nlines", "Carriage\rreturn", ""};
    for (const char* t : texts) {
        cStr text;
        text.Str_Cpy(t);
        const Int single = v.CalViewUtil_LabelMeasures().Width(layout, v.fontMap(), style, text);
        for (Int width : {Int(5), Int(single - 1), single, Int(single + 1), Int(single + 2), Int(single + 3),
                          Int(single / 2), Int(400)}) {
            if (width <= 0) continue;
            SCOPED_TRACE(testing::Message() << "'" << t << "' in " << width);
            const Int want = std::clamp<Int>(
                cTE::TE_Calc_Hth(layout, &style, &metrics, Rect{0, 0, MaxI, width}, &text), 0, 1000);
            EXPECT_EQ(v.LabelHeightForWidth(text, width), want);
            EXPECT_EQ(v.LabelHeightForWidth(text, width), want) << "kept";
        }
    }
}
