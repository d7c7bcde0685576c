// The calendar view's drawing into bitmaps: April 2026 as a whole (saved for a person to look
// at), the fills of today, the days outside the range and the rest, the month outlines, the
// percent-complete split of a bar over two week rows, the selection overlays, the dragged bar's
// overlay, and the counter that shows a frame walks only the shown week rows and the bar pieces
// that meet their visible part.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/color/cZOVColor.h"
#include "core/date/cDateTime.h"
#include "core/geom/Geometry.h"
#include "core/table/cVLT.h"
#include "document/cVPlnDB.h"
#include "document/styles/rBarStyle.h"
#include "viewmodel/calendar/cCalViewProp.h"
#include "views/ViewsTestSupport.h"
#include "views/calendar/CalendarFixture.h"
#include "views/calendar/bars/cCalViewBar.h"
#include "views/calendar/draw/CalendarViewBarDraggingDrawingFunction.h"
#include "views/calendar/view/cCalendarView.h"
#include "views/schedule/graphics/GraphRecords.h"

namespace {

Long CalDrawTest_Day(int m, int d) { return CalendarFixture::Day(2026, m, d); }

bool CalDrawTest_Is(const viewstest::Canvas& canvas, int x, int y, const viewstest::RGB& c,
                    int tolerance = 2) {
    return canvas.is(x, y, c.r, c.g, c.b, tolerance);
}

// A canvas as large as the host's usable area, drawn the way the host draws the view: content,
// then the selection overlays.
struct CalDrawTest_Frame {
    explicit CalDrawTest_Frame(CalendarFixture& f)
        : canvas(f.calHost.usable.right - f.calHost.usable.left,
                 f.calHost.usable.bottom - f.calHost.usable.top, f.view->fontMap()) {
        f.view->CalViewUtil_Reset_Draw_Counters();
        f.view->drawContentInContext(canvas.ctx());
        f.view->drawSelectionOverlays(canvas.ctx());
        canvas.take();
    }
    viewstest::Canvas canvas;
};

// The cell of a day, inset by its border line and the day-number band.
Rect CalDrawTest_CellInside(const cCalendarView& v, Long day) {
    Rect r = v.RectForDayNum(day);
    r.top = Int(r.top + v.mDayNumberHeight + 3);
    INSET_RECT(&r, 3, 0);
    r.bottom = Int(r.bottom - 3);
    return r;
}

// The bar's piece in a week row in view coordinates.
Rect CalDrawTest_Piece(const cCalendarView& v, Long bar, Long row) {
    Rect r = v.BarAreaInRow(bar, row);
    const Rect rowRect = v.RectForCalendarRow(row);
    OFFSET_RECT(&r, rowRect.left, Int(rowRect.top + v.mDayNumberHeight + 1));
    return r;
}

}  // namespace

// April 2026 drawn whole, Sunday first and Monday first; the PNGs are for a person to look at.
TEST(CalendarDraw, AprilTwentyTwentySixAsAWhole) {
    for (Int weekday : {Int(1), Int(2)}) {
        SCOPED_TRACE(weekday);
        CalendarFixture f(weekday);
        CalDrawTest_Frame frame(f);
        frame.canvas.save(weekday == 1 ? "calendar-april-2026-sunday" : "calendar-april-2026-monday");
        const cCalendarView& v = *f.view;
        // The header is drawn over the grid's width, with the weekday names in it.
        const Rect h{v.mHeaderRect.top, v.mBodyLocalRect.left, v.mHeaderRect.bottom, v.mBodyLocalRect.right};
        EXPECT_GT(frame.canvas.paintedIn(h.left, h.top, h.right, h.bottom), 0);
        // Outside the grid's columns the content stays white.
        EXPECT_TRUE(frame.canvas.is(5, 400, 255, 255, 255));
        EXPECT_EQ(f.view->CalViewUtil_Draw_Counters().rows, f.Props().RowCount());
    }
}

// Fills: today's fill wins over the outside-range fill, a pattern 0 leaves the cell white, and the
// days outside the range, the non-working days and the others get their own fills.
TEST(CalendarDraw, DayFillsTakeTheFirstRuleThatApplies) {
    CalendarFixture f;
    cCalViewProp& p = f.Props();
    p.mTodayPattern = 1;
    p.mTodayColor = cZOVColor(65535, 0, 0, true);
    p.mOutsideRangePattern = 1;
    p.mOutsideRangeColor = cZOVColor(0, 0, 65535, true);
    p.mNonWorkPattern = 1;
    p.mNonWorkColor = cZOVColor(0, 65535, 0, true);
    p.mDayPattern = 1;
    p.mDayColor = cZOVColor(65535, 65535, 0, true);
    // Today (Wednesday 15 April) lies outside a range of 1 to 13 April, in its last week.
    f.Props().ResizeCalendarBodyHeight(CalDrawTest_Day(4, 1), CalDrawTest_Day(4, 13), p.mRowHeight);
    struct Case {
        const char* name;
        Long day;
        viewstest::RGB colour;
    } cases[] = {
        {"today outside the range", CalDrawTest_Day(4, 15), {255, 0, 0, 255}},
        {"outside the range", CalDrawTest_Day(3, 31), {0, 0, 255, 255}},
        {"a Sunday in the range", CalDrawTest_Day(4, 5), {0, 255, 0, 255}},
        {"a working day in the range", CalDrawTest_Day(4, 8), {255, 255, 0, 255}},
    };
    {
        CalDrawTest_Frame frame(f);
        frame.canvas.save("calendar-day-fills");
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            const Rect r = CalDrawTest_CellInside(*f.view, c.day);
            EXPECT_TRUE(CalDrawTest_Is(frame.canvas, r.right - 2, r.bottom - 2, c.colour));
        }
    }
    // With no today pattern today's cell stays unfilled though it is outside the range.
    p.mTodayPattern = 0;
    CalDrawTest_Frame frame(f);
    const Rect r = CalDrawTest_CellInside(*f.view, CalDrawTest_Day(4, 15));
    EXPECT_TRUE(frame.canvas.is(r.right - 2, r.bottom - 2, 255, 255, 255));
}

// The first shown day of the range carries the first-of-month text, however far into its month.
TEST(CalendarDraw, TheRangeStartIsDrawnAsAMonthStart) {
    CalendarFixture f;
    f.Props().ResizeCalendarBodyHeight(CalDrawTest_Day(4, 8), CalDrawTest_Day(4, 30), f.Props().mRowHeight);
    cStr text;
    cDateTime::DateTime_DateStr_From_DayNum_DateStl(CalDrawTest_Day(4, 8),
                                                    f.view->GetFirstDayOfMonthDisplayStyle(), &text);
    std::string utf8;
    text.Str_Get_UTF8string(utf8);
    EXPECT_EQ(utf8, "April 8");
    cDateTime::DateTime_DateStr_From_DayNum_DateStl(CalDrawTest_Day(4, 9),
                                                    f.view->GetDayOfMonthDisplayStyle(), &text);
    text.Str_Get_UTF8string(utf8);
    EXPECT_EQ(utf8, "9");
    // The month start's text inks more of its band than a day number does.
    CalDrawTest_Frame frame(f);
    frame.canvas.save("calendar-range-start-mid-month");
    const Rect start = f.view->RectForDayNum(CalDrawTest_Day(4, 8));
    const Rect next = f.view->RectForDayNum(CalDrawTest_Day(4, 9));
    const auto inked = [&](const Rect& cell) {
        int n = 0;
        for (int x = cell.left + 2; x < cell.right - 2; ++x)
            for (int y = cell.top + 2; y < cell.top + f.view->mDayNumberHeight; ++y) {
                const viewstest::RGB c = frame.canvas.at(x, y);
                n += c.r < 128 && c.g < 128 && c.b < 128;
            }
        return n;
    };
    EXPECT_GT(inked(start), 3 * inked(next));
}

// Month outlines: a month that begins on a Wednesday gets a vertical piece at that column; one
// that begins on the first column gets none in its row; wide lines move half their width up and
// left.
TEST(CalendarDraw, MonthLinesOutlineEveryMonth) {
    CalendarFixture f;
    cCalViewProp& p = f.Props();
    p.mMonthLineColor = cZOVColor(65535, 0, 0, true);
    p.mDayPattern = 0;
    p.mOutsideRangePattern = 0;
    p.mNonWorkPattern = 0;
    p.mTodayPattern = 0;
    p.mShowDayNumberBand = 0;
    // 1 April 2026 is a Wednesday: the month's piece stands at the left of column 3.
    {
        CalDrawTest_Frame frame(f);
        frame.canvas.save("calendar-month-lines");
        const Rect april1 = f.view->RectForDayNum(CalDrawTest_Day(4, 1));
        const int y = (april1.top + april1.bottom) / 2;
        EXPECT_TRUE(frame.canvas.is(april1.left, y, 255, 0, 0)) << "the vertical piece";
        const Rect march31 = f.view->RectForDayNum(CalDrawTest_Day(3, 31));
        EXPECT_TRUE(frame.canvas.is((march31.left + march31.right) / 2, march31.bottom - 1, 255, 0, 0))
            << "the bottom of March's last days";
    }
    // February 2026 begins on a Sunday, the first column: no vertical piece in its row.
    f.Props().ResizeCalendarBodyHeight(CalendarFixture::Day(2026, 1, 25), CalendarFixture::Day(2026, 2, 14),
                                       p.mRowHeight);
    {
        CalDrawTest_Frame frame(f);
        const Rect feb1 = f.view->RectForDayNum(CalendarFixture::Day(2026, 2, 1));
        const int y = (feb1.top + feb1.bottom) / 2;
        EXPECT_FALSE(frame.canvas.is(feb1.left, y, 255, 0, 0));
        EXPECT_FALSE(frame.canvas.is(feb1.left - 1, y, 255, 0, 0));
    }
    // Five-pixel lines move two pixels up and left.
    f.Props().ResizeCalendarBodyHeight(CalDrawTest_Day(4, 1), CalDrawTest_Day(4, 30), p.mRowHeight);
    p.mMonthLineWidth = 5;
    CalDrawTest_Frame frame(f);
    const Rect april1 = f.view->RectForDayNum(CalDrawTest_Day(4, 1));
    const std::vector<int> red = frame.canvas.columnsOf((april1.top + april1.bottom) / 2, 255, 0, 0);
    ASSERT_FALSE(red.empty());
    EXPECT_EQ(red.front(), april1.left - 2 - 2);
    EXPECT_EQ(red.back(), april1.left - 2 + 2);
}

// The grid's line width of -1 is the thinnest line: one pixel in a bitmap.
TEST(CalendarDraw, TheThinnestGridLineIsOnePixelInABitmap) {
    CalendarFixture f;
    cCalViewProp& p = f.Props();
    p.mGridColor = cZOVColor(0, 0, 65535, true);
    p.mDayPattern = 0;
    p.mOutsideRangePattern = 0;
    p.mNonWorkPattern = 0;
    p.mTodayPattern = 0;
    p.mShowMonthLines = 0;
    ASSERT_EQ(p.mGridLineWidth, -1);
    CalDrawTest_Frame frame(f);
    const Rect cell = f.view->RectForDayNum(CalDrawTest_Day(4, 8));
    const std::vector<int> blue = frame.canvas.columnsOf(cell.bottom - 10, 0, 0, 255);
    int nearLeft = 0;
    for (int x : blue) nearLeft += x >= cell.left - 2 && x <= cell.left + 2;
    EXPECT_EQ(nearLeft, 1);
}

// A bar 40 % complete over two week rows of equal length: the first row's piece is 80 % done,
// the second's not at all.
TEST(CalendarDraw, APercentCompleteBarSplitsInTheRowOfItsCompletedMoment) {
    CalendarFixture f;
    cCalendarView& v = *f.view;
    Long first = 0, second = 0;
    v.GetCalendarRowColumnForDayNum(CalDrawTest_Day(4, 23), &first, nullptr);
    v.GetCalendarRowColumnForDayNum(CalDrawTest_Day(4, 28), &second, nullptr);
    ASSERT_EQ(second, first + 1);
    f.calHost.usable.bottom = 900;
    v.Util_Size_Contents();
    CalDrawTest_Frame withProgress(f);
    withProgress.canvas.save("calendar-percent-complete");
    // The same bar not started: the pixels that differ are the progress.
    f.doc->setPercentComplete(f.bars.percent40, 0.0);
    v.BuildBarTables();
    CalDrawTest_Frame without(f);
    const auto doneIn = [&](const Rect& piece) {
        const int y = (piece.top + piece.bottom - 1) / 2;
        int n = 0;
        for (int x = piece.left; x < piece.right; ++x) {
            const viewstest::RGB p = withProgress.canvas.at(x, y), q = without.canvas.at(x, y);
            n += p.r != q.r || p.g != q.g || p.b != q.b;
        }
        return n;
    };
    const Rect a = CalDrawTest_Piece(v, f.bars.percent40, first);
    const Rect b = CalDrawTest_Piece(v, f.bars.percent40, second);
    ASSERT_FALSE(Empty_Rect(a));
    ASSERT_FALSE(Empty_Rect(b));
    ASSERT_EQ(a.right - a.left, b.right - b.left);
    EXPECT_NEAR(double(doneIn(a)), (a.right - a.left) * 0.8, 2.0);
    EXPECT_EQ(doneIn(b), 0);
}

// A frame walks the shown week rows only, and in each only the bar pieces that meet the row's
// visible part: bars stacked below a row's bottom are not loaded.
TEST(CalendarDraw, AFrameVisitsOnlyTheShownRowsAndThePiecesThatShow) {
    CalendarFixture f;
    // Thirty more bars in the second week stack far below its 132-pixel row.
    for (int i = 0; i < 30; ++i) f.AddBar(CalDrawTest_Day(4, 6), 480, CalDrawTest_Day(4, 8), 1020);
    f.Props().ResizeCalendarBodyHeight(CalDrawTest_Day(4, 1), CalendarFixture::Day(2026, 6, 30), 132);
    cCalendarView& v = *f.view;
    v.CalViewUtil_Calc_RowsCols(true, true);
    const auto expected = [&](Long* rows, Long* entries) {
        *rows = 0;
        *entries = 0;
        const Long end = std::min<Long>(f.Props().RowCount(), v.mFirstVisibleRow + v.mVisibleRowCount);
        for (Long r = v.mFirstVisibleRow; r < end; ++r) {
            ++*rows;
            Rect visible;
            if (!SECT_RECT(v.RectForCalendarRow(r), v.mBodyRect, &visible)) continue;
            for (const auto& [id, areas] : v.CalViewUtil_WeekBarAreas()[size_t(r)]) {
                if (!areas.mShown) continue;
                const Rect row = v.RectForCalendarRow(r);
                Rect piece = ENCLOSING_RECT(areas.mBarRect, areas.mLabelRect);
                OFFSET_RECT(&piece, row.left, Int(row.top + v.mDayNumberHeight + 1));
                // What the symbols reach beyond the rectangles.
                INSET_RECT(&piece, -17, -17);
                Rect common;
                *entries += SECT_RECT(piece, visible, &common);
            }
        }
    };
    const Long inSecondWeek = Long(v.CalViewUtil_WeekBarAreas()[1].size());
    ASSERT_GE(inSecondWeek, 30);
    for (Long scroll : {0L, 132L, 600L}) {
        SCOPED_TRACE(scroll);
        v.CalViewUtil_Set_ScrollOffsets(0, Int(-scroll));
        v.CalViewUtil_VDate(false);
        CalDrawTest_Frame frame(f);
        Long rows = 0, entries = 0;
        expected(&rows, &entries);
        EXPECT_EQ(v.CalViewUtil_Draw_Counters().rows, rows);
        EXPECT_EQ(v.CalViewUtil_Draw_Counters().entries, entries);
        EXPECT_LT(v.CalViewUtil_Draw_Counters().rows, f.Props().RowCount());
        EXPECT_LT(v.CalViewUtil_Draw_Counters().entries, inSecondWeek);
        if (scroll == 0) frame.canvas.save("calendar-crowded-week");
    }
}

// Selected days are each framed by a selection overlay; selected bars are painted as selection
// areas over their pieces.
TEST(CalendarDraw, SelectionOverlaysCoverTheSelectedDaysAndBars) {
    CalendarFixture f;
    cCalendarView& v = *f.view;
    const cCalendarView::rDaySelTL days{CalDrawTest_Day(4, 8), CalDrawTest_Day(4, 10)};
    v.CalViewUtil_Set_Sel(cCalendarView::kSelDays, true, &days);
    CalDrawTest_Frame selected(f);
    selected.canvas.save("calendar-day-selection");
    v.Util_Undo_Sel();
    CalDrawTest_Frame plain(f);
    const auto differs = [&](Long day) {
        const Rect r = CalDrawTest_CellInside(v, day);
        const int x = r.right - 4, y = r.bottom - 4;
        const viewstest::RGB a = selected.canvas.at(x, y), b = plain.canvas.at(x, y);
        return a.r != b.r || a.g != b.g || a.b != b.b;
    };
    EXPECT_TRUE(differs(CalDrawTest_Day(4, 8)));
    EXPECT_TRUE(differs(CalDrawTest_Day(4, 10)));
    EXPECT_FALSE(differs(CalDrawTest_Day(4, 7)));
    EXPECT_FALSE(differs(CalDrawTest_Day(4, 11)));

    const cCalendarView::rSelTL bar{Long(f.bars.wedFri), 0};
    v.CalViewUtil_SelBar(0, bar);
    CalDrawTest_Frame withBar(f);
    withBar.canvas.save("calendar-bar-selection");
    Long row = 0;
    v.GetCalendarRowColumnForDayNum(CalDrawTest_Day(4, 16), &row, nullptr);
    const Rect piece = CalDrawTest_Piece(v, f.bars.wedFri, row);
    ASSERT_FALSE(Empty_Rect(piece));
    const int x = (piece.left + piece.right) / 2, y = (piece.top + piece.bottom - 1) / 2;
    const viewstest::RGB a = withBar.canvas.at(x, y), b = plain.canvas.at(x, y);
    EXPECT_TRUE(a.r != b.r || a.g != b.g || a.b != b.b);
}

// The dragged bar's overlay paints the bar where its record says, whatever the tables hold.
TEST(CalendarDraw, TheDraggingOverlayDrawsTheBarRecord) {
    CalendarFixture f;
    cCalendarView& v = *f.view;
    cCalViewBar bar(&v);
    ASSERT_TRUE(v.CalBarMgr_Get_Bar_From_ID(f.bars.wedFri, &bar));
    viewstest::Canvas canvas(f.calHost.usable.right, f.calHost.usable.bottom, v.fontMap());
    CalendarViewBarDraggingDrawingFunction overlay(&bar);
    overlay.draw(canvas.ctx());
    canvas.take();
    canvas.save("calendar-dragged-bar");
    Long row = 0;
    v.GetCalendarRowColumnForDayNum(CalDrawTest_Day(4, 16), &row, nullptr);
    const Rect piece = CalDrawTest_Piece(v, f.bars.wedFri, row);
    EXPECT_GT(canvas.paintedIn(piece.left, piece.top, piece.right, piece.bottom), 0);
    // Nothing but the bar: the rest of the row stays empty.
    const Rect rowRect = v.RectForCalendarRow(row);
    EXPECT_EQ(canvas.paintedIn(rowRect.left, rowRect.top, piece.left - 10, rowRect.bottom), 0);
}

// Labels: with the activity's name as the label field every bar piece carries its text, in a
// box with a shadow and a border when the options ask for them; unwrapped labels are one line.
TEST(CalendarDraw, LabelsAreDrawnInTheirBoxes) {
    for (bool wrap : {true, false}) {
        SCOPED_TRACE(wrap);
        CalendarFixture f;
        cCalViewProp& p = f.Props();
        p.mWrapLabels = wrap;
        p.mLabelOptions.mShadowOffset = 2;
        p.mLabelOptions.mShadowColor = cZOVColor(0, 0, 0, true);
        p.mLabelOptions.mFillPattern = 1;
        p.mLabelOptions.mWhiteFill = 1;
        p.mLabelOptions.mBorderWidth = 1;
        p.mLabelOptions.mBorderColor = cZOVColor(65535, 0, 0, true);
        p.CalViewProp_Add_LblFld(4, 2);
        for (UInt bar : {f.bars.design, f.bars.wedFri, f.bars.milestone, f.bars.threeWeeks}) {
            const UInt activity = UInt(f.doc->DB_Get_Int(1, 1, 27, bar));
            const cStr name(bar == f.bars.milestone ? "Review" : "Design the calendar view");
            f.doc->DB_Put_ValueStr(4, 2, activity, nullptr, &name);
        }
        cCalendarView& v = *f.view;
        v.BuildBarTables();
        CalDrawTest_Frame frame(f);
        frame.canvas.save(wrap ? "calendar-labels-wrapped" : "calendar-labels-one-line");
        Long row = 0;
        v.GetCalendarRowColumnForDayNum(CalDrawTest_Day(4, 15), &row, nullptr);
        Rect label = v.BarLabelAreaInRow(f.bars.wedFri, row);
        ASSERT_FALSE(Empty_Rect(label));
        const Rect rowRect = v.RectForCalendarRow(row);
        OFFSET_RECT(&label, rowRect.left, Int(rowRect.top + v.mDayNumberHeight + 1));
        // Dark text inside, the red border one pixel outside.
        int dark = 0;
        for (int y = label.top; y < label.bottom; ++y)
            for (int x = label.left; x < label.right; ++x) {
                const viewstest::RGB c = frame.canvas.at(x, y);
                dark += c.r < 100 && c.g < 100 && c.b < 100;
            }
        EXPECT_GT(dark, 20);
        const std::vector<int> red = frame.canvas.rowsOf((label.left + label.right) / 2, 255, 0, 0);
        EXPECT_FALSE(red.empty());
    }
}

// The format dialogs' sample of a bar style: drawn small in its rectangle, for a bar style and a
// milestone style, and nothing for a style the document does not have.
TEST(CalendarDraw, BarStyleSamplesFitTheirRectangle) {
    CalendarFixture f;
    cCalendarView& v = *f.view;
    const UInt bar = f.doc->getCurrentBarStyleId();
    const UInt milestone = f.doc->VPlnDB_Get_First_MilestoneStyleID();
    viewstest::Canvas canvas(200, 90, v.fontMap());
    const Rect a{10, 20, 30, 180}, b{50, 20, 70, 180};
    v.CalViewUtil_Draw_Example_BarStyle(canvas.ctx(), bar, a, false);
    v.CalViewUtil_Draw_Example_BarStyle(canvas.ctx(), milestone, b, false);
    canvas.take();
    canvas.save("calendar-bar-style-samples");
    EXPECT_GT(canvas.paintedIn(a.left, a.top, a.right + 5, a.bottom), 100);
    EXPECT_GT(canvas.paintedIn(b.left, b.top, b.right, b.bottom), 20);
    // Outside the rectangles, with the symbols' reach, nothing is painted.
    EXPECT_EQ(canvas.paintedIn(0, 0, 200, a.top - 6), 0);
    EXPECT_EQ(canvas.paintedIn(0, a.bottom + 6, 200, b.top - 6), 0);
}

// Day-cell layouts: with layout 1 the day-number band spans the cell and is not framed; with 2
// a day number sits in a framed box at its alignment's side, while a month start keeps the whole
// band.
TEST(CalendarDraw, DayCellLayoutTwoFramesTheDayNumberBox) {
    CalendarFixture f;
    cCalViewProp& p = f.Props();
    p.mGridColor = cZOVColor(65535, 0, 0, true);
    p.mDayPattern = 0;
    p.mOutsideRangePattern = 0;
    p.mNonWorkPattern = 0;
    p.mTodayPattern = 0;
    p.mShowMonthLines = 0;
    ASSERT_EQ(p.mDayNumberStyle.hAlign, 1);
    cCalendarView& v = *f.view;
    const Rect cell = v.RectForDayNum(CalDrawTest_Day(4, 9));
    const Rect monthStart = v.RectForDayNum(CalDrawTest_Day(4, 1));
    const int y = cell.top + v.mDayNumberHeight / 2;
    const int boxLeft = cell.right - v.mDayNumberWidth - 2;
    for (Int layout : {Int(1), Int(2)}) {
        SCOPED_TRACE(layout);
        p.mDayCellLayout = layout;
        CalDrawTest_Frame frame(f);
        if (layout == 2) frame.canvas.save("calendar-day-cell-layout-2");
        EXPECT_EQ(frame.canvas.is(boxLeft, y, 255, 0, 0, 40), layout == 2);
        // The band's bottom edge: framed across the box only.
        const auto framedBelow = [&](int x, const Rect& c) {
            for (int yy = c.top + 2; yy <= c.top + v.mDayNumberHeight + 2; ++yy)
                if (frame.canvas.is(x, yy, 255, 0, 0, 40)) return true;
            return false;
        };
        EXPECT_EQ(framedBelow(boxLeft + 3, cell), layout == 2);
        EXPECT_FALSE(framedBelow(cell.left + 5, cell));
        // The month start's band runs the whole cell.
        EXPECT_EQ(framedBelow(monthStart.left + 5, monthStart), layout == 2);
    }
}
