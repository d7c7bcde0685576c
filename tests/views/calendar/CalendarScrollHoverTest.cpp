// The calendar's scroll bars, which step by whole week rows while a row fits the body and as the
// base bar otherwise, the hover box of a day cell and the view's own drop target.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/color/cZOVColor.h"
#include "core/date/cDateTime.h"
#include "core/geom/Geometry.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "viewmodel/calendar/cCalViewProp.h"
#include "views/calendar/CalendarFixture.h"
#include "views/calendar/drop/cVPlnCalViewDropTarget.h"
#include "views/calendar/hover/cCalViewDayZep.h"
#include "views/calendar/scroll/cCalViewSBar.h"
#include "views/calendar/view/cCalendarView.h"

namespace {

Long CalScrollTest_Day(int m, int d) { return CalendarFixture::Day(2026, m, d); }

// April to September at the row height, the host sized so that the body is bodyHeight high.
void CalScrollTest_Layout(CalendarFixture& f, Int rowHeight, Int bodyHeight) {
    f.Props().ResizeCalendarBodyHeight(CalScrollTest_Day(4, 1), CalScrollTest_Day(9, 30), rowHeight);
    cCalendarView& v = *f.view;
    v.Util_Size_Contents();
    f.calHost.usable.bottom =
        Int(f.calHost.usable.bottom + bodyHeight - (v.mBodyRect.bottom - v.mBodyRect.top));
    v.Util_Size_Contents();
    ASSERT_EQ(v.mBodyRect.bottom - v.mBodyRect.top, bodyHeight);
}

std::string CalScrollTest_Utf8(const cStr& s) {
    std::string out;
    s.Str_Get_UTF8string(out);
    return out;
}

}  // namespace

// While a row fits the body the vertical bar steps by one row and pages by the whole rows that
// fit; a taller row, and the horizontal bar, step as the base bar does.
TEST(CalendarScrollBars, StepByWholeWeekRowsWhileARowFitsTheBody) {
    struct Case {
        const char* name;
        Int rowHeight, bodyHeight;
        Long line, page;
    } cases[] = {
        {"132 in 500", 132, 500, 132, 396},
        {"an odd row height", 131, 500, 131, 393},
        {"a row as high as the body", 300, 300, 300, 300},
        // The base: its line step of 20 and, without a page step, the visible height.
        {"400 in 300", 400, 300, 20, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CalendarFixture f;
        CalScrollTest_Layout(f, c.rowHeight, c.bodyHeight);
        cCalendarView& v = *f.view;
        cCalViewSBar* bar = v.CalViewUtil_VSBar();
        ASSERT_NE(bar, nullptr);
        bar->SBar_Track_LineDown();
        EXPECT_EQ(bar->BSBar_OffsetBits(), c.line);
        EXPECT_EQ(v.CalViewUtil_VScrollOffset(), -c.line);
        bar->SBar_Track_LineUp();
        EXPECT_EQ(bar->BSBar_OffsetBits(), 0);
        bar->SBar_Track_PageDown();
        EXPECT_EQ(bar->BSBar_OffsetBits(), c.page);
        EXPECT_EQ(v.CalViewUtil_VScrollOffset(), -c.page);
        // The layout follows: the first visible row is the one at the top.
        EXPECT_EQ(v.mFirstVisibleRow, c.page / c.rowHeight);
        bar->SBar_Track_PageUp();
        EXPECT_EQ(bar->BSBar_OffsetBits(), 0);
        EXPECT_EQ(v.CalViewUtil_VScrollOffset(), 0);
    }
}

// At the end of a thumb drag a whole week row comes to the top while a row fits the body; with
// a taller row the offset stays where the thumb left it.
TEST(CalendarScrollBars, AThumbDragEndsOnAWholeRow) {
    for (Int rowHeight : {Int(132), Int(400)}) {
        SCOPED_TRACE(rowHeight);
        CalendarFixture f;
        CalScrollTest_Layout(f, rowHeight, 300);
        cCalendarView& v = *f.view;
        cCalViewSBar* bar = v.CalViewUtil_VSBar();
        bar->SBar_Do_Slider(200);
        ASSERT_EQ(bar->BSBar_OffsetBits(), 200);
        bar->SBar_Track_Nob_Finished();
        const Long expected = rowHeight == 132 ? 132 : 200;
        EXPECT_EQ(bar->BSBar_OffsetBits(), expected);
        EXPECT_EQ(v.CalViewUtil_VScrollOffset(), -expected);
    }
}

// The horizontal bar pages by the visible width, scrolls the weekday names with the columns,
// and both bars invalidate the content area they moved; the vertical one also the title.
TEST(CalendarScrollBars, TheHorizontalBarIsTheBaseBarOverTheHeaderToo) {
    CalendarFixture f;
    cCalendarView& v = *f.view;
    f.Props().ResizeCalendarBodyWidth(400, 7);
    v.Util_Size_Contents();
    cCalViewSBar* h = v.CalViewUtil_HSBar();
    ASSERT_NE(h, nullptr);
    const Long visible = (f.calHost.usable.right - f.calHost.usable.left) - 15;
    ASSERT_GT(v.mBodyLocalRect.right - v.mBodyLocalRect.left, 2 * visible);
    h->SBar_Track_PageDown();
    EXPECT_EQ(h->BSBar_OffsetBits(), visible);
    EXPECT_EQ(v.CalViewUtil_HScrollOffset(), -visible);
    Rect scrolled = h->SBar_Get_RectToScroll();
    EXPECT_EQ(scrolled.top, v.mHeaderRect.top);
    EXPECT_EQ(scrolled.bottom, v.mBodyRect.bottom);
    EXPECT_TRUE(Equal_Rect(v.CalViewUtil_VSBar()->SBar_Get_RectToScroll(), v.mBodyRect));

    CalScrollTest_Layout(f, 132, 500);
    f.calHost.invalidatedRects.clear();
    v.CalViewUtil_VSBar()->SBar_Track_LineDown();
    const auto& rects = f.calHost.invalidatedRects;
    const auto has = [&](const Rect& r) {
        return std::any_of(rects.begin(), rects.end(), [&](const Rect& x) { return Equal_Rect(x, r); });
    };
    EXPECT_TRUE(has(v.CalViewUtil_ContentArea()));
    // Uncovered strips the platform reports: the vertical bar also redraws the title, which
    // names the first visible week's month; without the title, or on the horizontal bar, not.
    for (bool title : {true, false})
        for (cCalViewSBar* bar : {v.CalViewUtil_VSBar(), v.CalViewUtil_HSBar()}) {
            SCOPED_TRACE(testing::Message() << "title " << title << ", direction " << bar->SBar_Direction());
            f.Props().mShowTitle = title;
            v.CalViewUtil_VDate(true);
            f.calHost.invalidatedRects.clear();
            Rect pair[2] = {Rect{400, 100, 420, 500}, NullRect};
            bar->SBar_Update_VoidRects(pair);
            EXPECT_TRUE(has(pair[0]));
            EXPECT_EQ(has(v.mHeaderRect), title && bar == v.CalViewUtil_VSBar());
            f.calHost.invalidatedRects.clear();
            Rect none[2] = {NullRect, NullRect};
            bar->SBar_Update_VoidRects(none);
            EXPECT_TRUE(rects.empty());
        }
}

// The day hover box: two rows, the day's date and the number of bars in it, each under its
// label, the values in blue.
TEST(CalendarDayHoverBox, ShowsTheDateAndTheBarCount) {
    CalendarFixture f;
    const Long day = CalScrollTest_Day(4, 16);
    cCalViewDayZep box(nullptr, day, 3);
    ASSERT_TRUE(box.TableZep_Create_Table());
    ASSERT_TRUE(box.TableZep_Build_Table());
    ASSERT_EQ(box.table()->mNumLines, 2);
    cStr date;
    cDateTime::DateTime_DateStr_From_DayNum(day, &date, 3, 5);
    struct Case {
        Int row, column;
        bool has;
        std::string text;
    } cases[] = {
        {1, 1, true, "Date"}, {1, 2, true, CalScrollTest_Utf8(date)},
        {2, 1, true, "Bars"}, {2, 2, true, "3"},
        {1, 3, false, ""},    {3, 1, false, ""},
        {0, 2, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.row << ", " << c.column);
        cStr text("stale");
        EXPECT_EQ(box.TableZep_Get_Value(c.row, c.column, &text), c.has);
        if (c.has) {
            EXPECT_EQ(CalScrollTest_Utf8(text), c.text);
        }
    }
    EXPECT_NE(CalScrollTest_Utf8(date).find("2026"), std::string::npos);
    cZOVColor label = cZOVColor::black, value = cZOVColor::black;
    box.TableZep_VDate_Color(1, 1, label);
    box.TableZep_VDate_Color(1, 2, value);
    EXPECT_TRUE(label == cZOVColor::black);
    EXPECT_TRUE(value == cZOVColor::blue);
    // Without a table there is nothing to build.
    cCalViewDayZep empty(nullptr, day, 0);
    EXPECT_FALSE(empty.TableZep_Build_Table());
}

// The shown view receives drops through a drop target of its own kind.
TEST(CalendarDropTarget, TheShownViewHasItsOwnDropTarget) {
    CalendarFixture f;
    EXPECT_NE(dynamic_cast<cVPlnCalViewDropTarget*>(f.view->dropTarget()), nullptr);
    EXPECT_EQ(f.view->dropTarget()->view(), f.view);
}
