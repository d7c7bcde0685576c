// Drawing of the calendar view: the day cells with their fills and day numbers, the grid and the
// month outlines, the bars of the drawn week rows with their labels, the header, and the
// selection overlays.
#include <algorithm>

#include "core/app/cUApp.h"
#include "core/color/cZOVColor.h"
#include "core/date/cDateTime.h"
#include "core/geom/Geometry.h"
#include "core/obj/RetainPointer.h"
#include "core/stream/rTInfo.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "document/cVPlnDB.h"
#include "document/styles/rBarStyle.h"
#include "graphics/color/cColor.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/geometry/cGeometry.h"
#include "graphics/helpers/GrLib.h"
#include "graphics/overlay/SelectionOverlay.h"
#include "viewengine/text/TextAttributes.h"
#include "viewengine/text/cTE.h"
#include "views/calendar/bars/cCalViewBar.h"
#include "views/calendar/view/cCalendarView.h"
#include "views/schedule/graphics/BarGraphics.h"
#include "views/schedule/graphics/GraphRecords.h"

namespace {

// The country code of the Japanese build, whose day numbers carry their own marks.
constexpr Long kCalViewDraw_JapaneseCountry = 40;
constexpr Int kCalViewDraw_WeekdayNameForm = 3;
// Bold in the QuickDraw style bits.
constexpr Char kCalViewDraw_Bold = 1;
// The sizes of a bar style's sample in the format dialogs.
constexpr Int kCalViewDraw_SamplePointSize = 9;
constexpr Int kCalViewDraw_SampleBodyHeight = 7;

bool CalViewDraw_Japanese() { return cUApp::getCountryCode() == kCalViewDraw_JapaneseCountry; }

// A stored width of -1 (65535) asks for the thinnest line the destination shows.
float CalViewDraw_LineWidth(const ZOV::DrawingContext& dc, Int width) {
    // Only -1 is special: it gives 1.0 on a bitmap and 0.25 elsewhere. A width of 0 stays 0, which
    // DrawBarInRow tests to leave out the milestone frame.
    if (width == -1) return dc.hasBitmapDestination() ? 1.0f : 0.25f;
    return float(width);
}

ZOV::Point2D CalViewDraw_Point(Long x, Long y) { return ZOV::Point2D(float(x), float(y)); }

void CalViewDraw_Line(ZOV::DrawingContext& dc, Long x1, Long y1, Long x2, Long y2) {
    dc.strokeLine(CalViewDraw_Point(x1, y1), CalViewDraw_Point(x2, y2));
}

// An empty rectangle comes back unmoved, so a missing bar or label area keeps its stored form
// instead of taking on a position in the row.
Rect CalViewDraw_Moved(Rect r, Int dh, Int dv) {
    if (Empty_Rect(r)) return r;
    OFFSET_RECT(&r, dh, dv);
    return r;
}

// Sets a bar point or body block's size to a value.
void CalViewDraw_Set_PointSize(Char* block, Int size) {
    // The block is unpacked, changed in one field and packed again, so the point's other settings
    // survive.
    rBarPoint p = BarPoint_From_Block(block);
    p.size = size;
    BarPoint_To_Block(p, block);
}
void CalViewDraw_Set_BodyHeight(Char* block, Int height) {
    rBar b = Bar_From_Block(block);
    b.height = height;
    Bar_To_Block(b, block);
}

// Copies the same five fields that CalViewDraw_SameFinishAndStart compares. The two must stay in
// step: a field handled in only one of them would leave a milestone's ends different or go
// unnoticed.
void CalViewDraw_Copy_FinishToStart(rCOMPONENTPARTDef& part) {
    part.startShape = part.endShape;
    part.startData = part.endData;
    part.startOffset = part.endOffset;
    part.startSize = part.endSize;
    std::copy(std::begin(part.endAppearance), std::end(part.endAppearance), std::begin(part.startAppearance));
}

bool CalViewDraw_SameFinishAndStart(const rCOMPONENTPARTDef& part) {
    return part.startShape == part.endShape && part.startData == part.endData &&
           part.startOffset == part.endOffset && part.startSize == part.endSize &&
           std::equal(std::begin(part.endAppearance), std::end(part.endAppearance),
                      std::begin(part.startAppearance));
}

// Each end has its own shape, data, offset and size in the part, and its appearance is unpacked
// into a bar point first. The flag picks one end's whole set, so the two are never mixed.
void CalViewDraw_Point_At(ZOV::DrawingContext& dc, Int x, Int y, const rCOMPONENTPARTDef& part, bool start) {
    const rBarPoint p = start ? Part_StartPoint(part) : Part_FinishPoint(part);
    if (start)
        DRAW_BARPOINT(dc, x, y, Part_ShapeKind(part.startShape), part.startData, part.startOffset,
                      part.startSize, &p);
    else
        DRAW_BARPOINT(dc, x, y, Part_ShapeKind(part.endShape), part.endData, part.endOffset, part.endSize,
                      &p);
}

void CalViewDraw_Point_Rect(ZOV::cRectangleSet& set, Int x, Int y, const rCOMPONENTPARTDef& part,
                            bool start) {
    // Shape 0 means no symbol at this end, so nothing joins the selection.
    // CalViewUtil_Draw_BarStyle relies on this when it clears the shape of an end that is not
    // shown.
    if ((start ? part.startShape : part.endShape) == 0) return;
    const rBarPoint p = start ? Part_StartPoint(part) : Part_FinishPoint(part);
    Rect r;
    if (p.size > 0 && BARPOINT_RECT(x, y, p.size, p.hOffset, p.vOffset, &r))
        set.unionWithRectangle(ZOV::Rectangle(r));
}

// On screen unless a page is printed with the print copy of the properties.
bool CalViewDraw_Printing(const cCalendarView& v) {
    // Printing is recognised by the pointer alone: the active properties must be the very object
    // held as the print copy. The first test keeps two null pointers from counting as a match.
    return v.mPrintProps && v.mActiveProps == v.mPrintProps.get();
}

// The week rows drawn: the visible ones on screen, all of them when printing.
std::pair<Long, Long> CalViewDraw_Rows(const cCalendarView& v) {
    // The pair is half open, first row included and end row excluded. With 10 rows, first visible
    // row 7 and 5 visible rows, it is 7 to 10. If the first visible row were 12, the outer max
    // gives 12 to 12, an empty range instead of a reversed one.
    const Long rows = v.mActiveProps ? v.mActiveProps->RowCount() : 0;
    if (CalViewDraw_Printing(v)) return {0, rows};
    const Long first = std::max<Long>(v.mFirstVisibleRow, 0);
    return {first, std::max(first, std::min<Long>(rows, first + v.mVisibleRowCount))};
}

// The part of a week row that shows: within the body on screen, the whole row when printing.
Rect CalViewDraw_Row_VisiblePart(const cCalendarView& v, Long row) {
    const Rect r = v.RectForCalendarRow(row);
    if (CalViewDraw_Printing(v)) return r;
    Rect common;
    // No overlap gives an empty rectangle, which the callers test with Empty_Rect to skip the row.
    if (!SECT_RECT(r, v.mBodyRect, &common)) return NullRect;
    return common;
}

// Whether a bar's piece in a row, with what its symbols, frame and shadow reach beyond its
// rectangles, meets the visible part of the row.
bool CalViewDraw_Entry_Meets(const cCalendarView& v, const cCalendarView::rBarAreas& areas, Long row,
                             const Rect& visible) {
    if (Empty_Rect(visible)) return false;
    const Rect rowRect = v.RectForCalendarRow(row);
    // Bar and label areas are stored relative to their row, measured from its left edge and from
    // just below the day number band. DrawBarInRow and CalViewUtil_Draw_Bar_Label apply the same
    // shift, so a change here belongs in all three.
    const Int dh = rowRect.left, dv = Int(rowRect.top + v.mDayNumberHeight + 1);
    Rect r = CalViewDraw_Moved(areas.mBarRect, dh, dv);
    const Rect label = CalViewDraw_Moved(areas.mLabelRect, dh, dv);
    // Either area may be missing, so the test uses whichever exists, or the rectangle around both.
    // With neither, there is nothing to draw.
    if (Empty_Rect(r))
        r = label;
    else if (!Empty_Rect(label))
        r = ENCLOSING_RECT(r, label);
    if (Empty_Rect(r)) return false;
    const cCalViewProp& p = *v.mActiveProps;
    // With an arrow size of 9, a milestone size of 11 and a shadow of 3, the reach is 13 on each
    // side. The negative inset then grows the rectangle by it, so a bar whose symbol alone touches
    // the visible part is still drawn.
    const Int reach =
        Int(std::max({p.mArrowSize, p.mMilestoneSize, p.mLabelOptions.mShadowOffset, Int(0)}) + 2);
    INSET_RECT(&r, Int(-reach), Int(-reach));
    Rect common;
    return SECT_RECT(r, visible, &common);
}

// The share of a bar's piece in a row that is complete, 0 to 100: the completed moment against
// the piece's own start and end.
Double CalViewDraw_Completed_InRow(const cCalendarView& v, const cCalViewBar& bar, Long row) {
    // Works row by row because a bar over several weeks is drawn as separate pieces, each with its
    // own progress. An empty completed moment counts as no progress.
    const rMoment done = bar.CompletedMoment();
    if (cDateTime::DateTime_Empty_Moment(done)) return 0.0;
    Long rc = 0;
    v.GetCalendarRowColumnForDayNum(done.day, &rc, nullptr);
    // Only the row that holds the completed moment needs arithmetic: rows after it have no
    // progress, and rows before it are complete.
    if (rc < row) return 0.0;
    if (rc > row) return 100.0;
    const bool revised = bar.CalViewBar_Show_Revised_Style();
    const rMoment start = revised ? bar.mRevisedStart : bar.mStart;
    const rMoment finish = revised ? bar.mRevisedFinish : bar.mFinish;
    const Long firstDay = v.DayNumForCalendarRowColumn(row, 0);
    const Long lastDay = v.DayNumForCalendarRowColumn(row, v.mActiveProps->mColumnCount - 1);
    const auto inRow = [&](const rMoment& m) {
        return !cDateTime::DateTime_Empty_Moment(m) && m.day >= firstDay && m.day <= lastDay;
    };
    // A start or finish outside the row is replaced by the row's own edge, minute 0 of its first
    // day or minute 1440 of its last. For days 100 to 106 of a bar running past both edges,
    // completed at day 103, minute 720, that is 5040 of 10080 minutes, or 50 percent.
    const rMoment rowStart = inRow(start) ? start : rMoment(firstDay, 0);
    const rMoment rowEnd = inRow(finish) ? finish : rMoment(lastDay, 1440);
    const auto minutes = [](const rMoment& a, const rMoment& b) {
        return (Double(b.day) - Double(a.day)) * 1440.0 + Double(b.minute) - Double(a.minute);
    };
    const Double span = minutes(rowStart, rowEnd);
    // A piece without length would divide by zero, so it counts as complete. This is the case when
    // start and finish are the same moment.
    if (span <= 0) return 100.0;
    // The clamp covers a completed moment that lies in this row but before the piece's start or
    // after its finish.
    return std::clamp(100.0 * minutes(rowStart, done) / span, 0.0, 100.0);
}

}  // namespace

void cCalendarView::drawContentInContext(ZOV::DrawingContext& dc) const {
    // Clears a fill pattern left by earlier drawing before the white ground goes down. Day cells
    // with pattern 0 let this white show through.
    dc.resetBrushState();
    dc.setColor(ZOV::cColor::white);
    dc.fillRectangle(ZOV::Rectangle(CalViewUtil_ContentArea()));
    CalViewUtil_Draw(dc);
}

// Needs the active properties, which DrawBody and the header then use without testing. The content
// rectangle is set before either of them runs, and the header comes last, so its frame lies over
// the body where the two meet.
void cCalendarView::CalViewUtil_Draw(ZOV::DrawingContext& dc) const {
    if (!mActiveProps) return;
    mContentRect = CalViewDraw_Printing(*this) ? mBodyLocalRect : CalViewUtil_ContentArea();
    DrawBody(dc);
    CalViewUtil_Draw_Header(dc);
}

cDateTime::rDateStl cCalendarView::GetFirstDayOfMonthDisplayStyle() const {
    cDateTime::rDateStl stl;
    if (CalViewDraw_Japanese()) {
        cStr second, first, sep1;
        // The marks after the month and the day are taken from the names of weekdays 2 and 1,
        // since Japanese writes month and day with the same characters as the short names of
        // Monday and Sunday.
        cDateTime::DateTime_DayName_From_WeekDay(2, 1, &second);
        cDateTime::DateTime_DayName_From_WeekDay(1, 1, &first);
        sep1.Str_Cpy(&second);
        sep1.Str_Cat(" ");
        cDateTime::DateTime_Set_DateStl(&stl, 2, 0, 1, 1, 0, cStr(), sep1, first);
    } else {
        cDateTime::DateTime_Set_DateStl(&stl, cDateTime::mOrder, 0, 5, 1, 0, cStr(), cStr(" "), cStr());
    }
    return stl;
}

cDateTime::rDateStl cCalendarView::GetDayOfMonthDisplayStyle() const {
    cDateTime::rDateStl stl;
    cStr third;
    // Outside the Japanese build the last separator stays empty. DrawBody uses this style only in
    // the Japanese build and elsewhere writes the plain day number.
    if (CalViewDraw_Japanese()) cDateTime::DateTime_DayName_From_WeekDay(1, 1, &third);
    cDateTime::DateTime_Set_DateStl(&stl, 2, 0, 0, 1, 0, cStr(), cStr(), third);
    return stl;
}

void cCalendarView::DrawAlignedString(ZOV::DrawingContext& dc, const cStr& text, const Rect& r,
                                      const rTInfo& style) const {
    // The saver confines the clip and font settings to this call, so a long text is cut at the
    // rectangle without narrowing what the caller draws next.
    ZOV::TextLayoutManager::StateSaver saver(dc);
    dc.clipToRectangle(ZOV::Rectangle(r));
    dc.resetBrushState();
    dc.setFontInfo(style);
    ZOV::Point2D origin = dc.stringLineOrigin(text, ZOV::Rectangle(r));
    // Left and right aligned texts keep clear of the cell's border.
    if (style.hAlign == -1) origin = ZOV::Point2D(origin.x() + 4.0f, origin.y());
    if (style.hAlign == 1) origin = ZOV::Point2D(origin.x() - 4.0f, origin.y());
    dc.drawStringLineAtPoint(text, origin);
}

// Paints from back to front: cells with their numbers, vertical grid and month lines, bars, then
// horizontal grid and month lines and the frame. Bars therefore cover the vertical lines, while
// the row lines stay visible across them. Moving the bar step changes which lines show through.
void cCalendarView::DrawBody(ZOV::DrawingContext& dc) const {
    const cCalViewProp& p = *mActiveProps;
    const bool printing = CalViewDraw_Printing(*this);
    const Rect body = mBodyLocalRect;
    const Long rows = p.RowCount();
    const float gridWidth = CalViewDraw_LineWidth(dc, p.mGridLineWidth);
    const auto [firstRow, endRow] = CalViewDraw_Rows(*this);
    const Long today = cDateTime::DateTime_Cur_Moment().day;
    const bool japanese = CalViewDraw_Japanese();
    const cDateTime::rDateStl firstOfMonth = GetFirstDayOfMonthDisplayStyle();
    const cDateTime::rDateStl dayOfMonth = GetDayOfMonthDisplayStyle();
    rTInfo todayStyle = p.mDayNumberStyle;
    // Bold is added to the existing style bits, so an italic or underlined day number keeps its
    // look on today's cell.
    todayStyle.style = Char(todayStyle.style | kCalViewDraw_Bold);

    ZOV::TextLayoutManager::StateSaver saver(dc);
    dc.clipToRectangle(ZOV::Rectangle(body));
    dc.setLineWidth(gridWidth);

    cStr text;
    for (Long r = firstRow; r < endRow; ++r) {
        ++mDrawCounters.rows;
        for (Long c = 0; c < p.mColumnCount; ++c) {
            const Long day = DayNumForCalendarRowColumn(r, c);
            // CELL_POS_RECT counts columns and rows from 1, while the loops here count from 0.
            const Rect cell =
                CELL_POS_RECT(body, p.mColumnWidth, p.mRowHeight, Int(c + 1), Int(r + 1), false);
            // Each cell has its own saver, so its clip ends with the loop pass and the next cell
            // starts from the body's clip.
            ZOV::TextLayoutManager::StateSaver cellSaver(dc);
            dc.clipToRectangle(ZOV::Rectangle(cell));

            Int month = 0, dom = 0, year = 0;
            cDateTime::DateTime_Date_From_DayNum(day, &month, &dom, &year);
            // The first day of the range also gets the month's name, so a range that begins on the
            // 15th still says which month it opens in.
            const bool monthStart = dom == 1 || day == p.mRangeStart;
            if (monthStart)
                cDateTime::DateTime_DateStr_From_DayNum_DateStl(day, firstOfMonth, &text);
            else if (japanese)
                cDateTime::DateTime_DateStr_From_DayNum_DateStl(day, dayOfMonth, &text);
            else
                text.Str_Cpy_Long(dom);

            // The first case that holds wins: today, then outside the range, then not a work day.
            // A weekend outside the range takes the outside fill, unless that display is off, when
            // it can still take the non-work fill.
            Int pattern = p.mDayPattern;
            const cZOVColor* colour = &p.mDayColor;
            if (day == today && p.mShowToday) {
                pattern = p.mTodayPattern;
                colour = &p.mTodayColor;
            } else if ((day < p.mRangeStart || day > p.mRangeFinish) && p.mShowOutsideRange) {
                pattern = p.mOutsideRangePattern;
                colour = &p.mOutsideRangeColor;
            } else if (p.mShowNonWorkDays && !CalViewUtil_DayNum_Is_WorkDay(day)) {
                pattern = p.mNonWorkPattern;
                colour = &p.mNonWorkColor;
            }
            // Pattern 0 means no fill, so the cell keeps the ground already painted.
            if (pattern != 0) {
                dc.setLegacyColor(*colour, 1.0f);
                dc.setFillLegacyPattern(pattern);
                dc.fillRectangle(ZOV::Rectangle(cell));
            }

            Rect band{cell.top, cell.left, Int(cell.top + mDayNumberHeight + 1), cell.right};
            // Layout 2 shrinks the band to a box around the number. Month starts keep the full
            // width, as their text holds the month too.
            if (p.mDayCellLayout == 2 && !monthStart) {
                const Int pad = japanese ? 12 : 2;
                if (p.mDayNumberStyle.hAlign == 0) {
                    // With a number width of 16 and a pad of 2, half is 10, giving a box 20 wide
                    // around the cell's centre. The Japanese pad of 12 makes it wider, as its
                    // number is followed by a mark.
                    const Int half = Int((mDayNumberWidth + pad) / 2 + 1);
                    const Int centre = Int((cell.left + cell.right) / 2);
                    band.left = Int(centre - half);
                    band.right = Int(centre + half);
                } else if (p.mDayNumberStyle.hAlign == 1) {
                    band.left = Int(band.right - mDayNumberWidth - pad);
                } else if (p.mDayNumberStyle.hAlign == -1) {
                    band.right = Int(band.left + mDayNumberWidth + pad);
                }
            }
            if (p.mShowDayNumberBand && p.mDayNumberBandPattern != 0) {
                dc.setLegacyColor(p.mDayNumberBandColor, 1.0f);
                dc.setFillLegacyPattern(p.mDayNumberBandPattern);
                dc.fillRectangle(ZOV::Rectangle(band));
            }
            // Layout 1 is the only one without an outline around the band. The brush is reset
            // first because the band or cell fill may have left a pattern set.
            if (p.mDayCellLayout != 1) {
                dc.resetBrushState();
                dc.setLegacyColor(p.mGridColor, 1.0f);
                dc.setLineWidth(gridWidth);
                dc.strokeRectangle(ZOV::Rectangle(band));
            }
            if (!text.Str_Empty())
                DrawAlignedString(dc, text, band,
                                  monthStart ? p.mMonthStartStyle
                                             : (day == today ? todayStyle : p.mDayNumberStyle));
        }
    }

    dc.resetBrushState();
    dc.setLegacyColor(p.mGridColor, 1.0f);
    dc.setLineWidth(gridWidth);
    // Starts at 1 and stops before the column count, leaving the outer left and right edges to the
    // frame drawn at the end.
    for (Long i = 1; i < p.mColumnCount; ++i) {
        const Long x = body.left + Long(p.mColumnWidth) * i;
        CalViewDraw_Line(dc, x, body.top, x, body.bottom - 1);
    }

    // Where a month begins in each drawn row: the column of its first day, or none.
    const Long monthWidth = p.mMonthLineWidth;
    // Moves thick month lines back by half their extra width. A width of 5 shifts by -2 and 3 by
    // -1, while 2, 1 and the thinnest width of -1 do not shift.
    const Long shift = monthWidth - 1 > 1 ? -((monthWidth - 1) / 2) : 0;
    // Here k counts rows from 1, so row index k - 1 is looked up. The function returns false and
    // leaves x unset when no month begins in the row.
    auto monthStartX = [&](Long k, Long* x) {
        const Long last = DayNumForCalendarRowColumn(k - 1, p.mColumnCount - 1);
        const Long d = last - cDateTime::DateTime_Month_Start_DayNum(last);
        // The row's last day is enough to decide. If it is the 3rd, d is 2 and the month began two
        // columns before the last, in column 4 of 0 to 6. A distance above 6 means that the month
        // began in an earlier row.
        if (d > 6) return false;
        *x = body.left + Long(p.mColumnWidth) * (p.mColumnCount - 1 - d) + shift;
        return true;
    };
    // Month outlines: the rows outside the drawn ones are clipped away, so only those are walked.
    const Long firstK = firstRow + 1, lastK = std::min(endRow, rows);
    if (p.mShowMonthLines) {
        ZOV::TextLayoutManager::StateSaver monthSaver(dc);
        dc.setLegacyColor(p.mMonthLineColor, 1.0f);
        dc.setLineWidth(CalViewDraw_LineWidth(dc, p.mMonthLineWidth));
        for (Long k = firstK; k <= lastK; ++k) {
            Long x = 0;
            // A line exactly on the body's left edge is left to the frame.
            if (!monthStartX(k, &x) || x == body.left) continue;
            CalViewDraw_Line(dc, x, body.top + Long(p.mRowHeight) * (k - 1), x,
                             body.top + Long(p.mRowHeight) * k);
        }
    }

    CalViewUtil_Draw_Bars(dc);

    dc.resetBrushState();
    dc.setLegacyColor(p.mGridColor, 1.0f);
    dc.setLineWidth(gridWidth);
    for (Long r = firstRow; r < endRow; ++r) {
        const Long y = body.top + Long(p.mRowHeight) * r;
        CalViewDraw_Line(dc, body.left, y, body.right - 1, y);
    }

    if (p.mShowMonthLines) {
        ZOV::TextLayoutManager::StateSaver monthSaver(dc);
        dc.setLegacyColor(p.mMonthLineColor, 1.0f);
        dc.setLineWidth(CalViewDraw_LineWidth(dc, p.mMonthLineWidth));
        // Lengthens the line to the left by the line's extra width, so that it meets the vertical
        // month line without a notch. A width of 3 gives 2, and the thinnest width of -1 gives 0.
        const Long e = std::max<Long>(monthWidth - 1, 0);
        for (Long k = firstK; k <= lastK; ++k) {
            Long x = 0;
            if (!monthStartX(k, &x)) continue;
            // This is the bottom edge of row k; subtracting the row height gives its top edge.
            const Long y = body.top + Long(p.mRowHeight) * k + shift;
            // With the vertical line drawn earlier, these two make a step: along the row's top
            // from the month's first day to the right, and along its bottom from the left to that
            // day. The tests on k leave out lines on the body's top and bottom edges.
            if (k > 1) CalViewDraw_Line(dc, x - e, y - p.mRowHeight, body.right, y - p.mRowHeight);
            if (x != body.left && k < rows) CalViewDraw_Line(dc, body.left, y, x, y);
        }
    }

    dc.resetBrushState();
    dc.setLegacyColor(printing ? kPureBlackLineColor : kGridHeaderBorderLineColor, 1.0f);
    dc.setLineWidth(gridWidth);
    Rect frame = body;
    // A side at 0 moves to -1, outside the clip set above, so a body that starts at the view's
    // edge gets no border line there.
    if (frame.left == 0) frame.left = -1;
    if (frame.top == 0) frame.top = -1;
    dc.strokeRectangle(ZOV::Rectangle(frame));
}

void cCalendarView::CalViewUtil_Draw_Header(ZOV::DrawingContext& dc) const {
    const cCalViewProp& p = *mActiveProps;
    const bool printing = CalViewDraw_Printing(*this);
    // Height comes from the header but left and right from the body, so the day names and
    // separators line up with the columns below.
    const Rect h{mHeaderRect.top, mBodyLocalRect.left, mHeaderRect.bottom, mBodyLocalRect.right};
    const float width = CalViewDraw_LineWidth(dc, p.mGridLineWidth);
    const cZOVColor& lineColour = printing ? kPureBlackLineColor : kGridHeaderBorderLineColor;
    // Called again before each set of lines, because the background and the texts are drawn in
    // between on the same context.
    auto pen = [&] {
        dc.resetBrushState();
        dc.setLineWidth(width);
        dc.setLegacyColor(lineColour, 1.0f);
    };

    ZOV::TextLayoutManager::StateSaver saver(dc);
    dc.resetBrushState();
    dc.clipToRectangle(ZOV::Rectangle(h));
    ZOV::drawColumnHeaderBackground(dc, ZOV::Rectangle(h), false);

    Rect d = h;
    // The day name band overlaps the title by one unit. With the header at 0 and a title height of
    // 20, the title covers 0 to 20 and the band starts at 19, where the dividing line runs.
    if (p.mShowTitle) d.top = Int(h.top + p.mTitleHeight - 1);
    {
        ZOV::TextLayoutManager::StateSaver bandSaver(dc);
        dc.clipToRectangle(ZOV::Rectangle(d));
        for (Int i = 1; i <= p.mColumnCount; ++i) {
            const Rect cell = CELL_POS_RECT(d, p.mColumnWidth, Int(d.bottom - d.top), i, 1, false);
            pen();
            CalViewDraw_Line(dc, cell.right - 1, cell.top, cell.right - 1, cell.bottom - 1);
        }
    }
    if (p.mShowTitle) {
        ZOV::TextLayoutManager::StateSaver titleSaver(dc);
        const Rect t{h.top, h.left, Int(h.top + p.mTitleHeight), h.right};
        dc.clipToRectangle(ZOV::Rectangle(t));
        CalViewUtil_Draw_RangeStrHeader(dc, t);
    }
    {
        ZOV::TextLayoutManager::StateSaver topSaver(dc);
        pen();
        // Drawn after the title so that its text cannot cover the dividing line.
        CalViewDraw_Line(dc, d.left, d.top, d.right, d.top);
    }
    CalViewUtil_Draw_DayStr(dc, d);
    pen();
    Rect frame = d;
    // On screen the top side moves one unit above the header's clip and so does not show; on other
    // destinations it is drawn.
    frame.top = Int(h.top - (dc.hasScreenDestination() ? 1 : 0));
    dc.strokeRectangle(ZOV::Rectangle(frame));
}

void cCalendarView::CalViewUtil_Draw_RangeStrHeader(ZOV::DrawingContext& dc, const Rect& r) const {
    cStr text;
    GetRangeStr(text);
    DrawAlignedString(dc, text, r, mActiveProps->mTitleStyle);
}

void cCalendarView::GetRangeStr(cStr& text) const {
    // The text is emptied first, so a view without properties gives an empty title and not the
    // caller's old text.
    text.Str_Cpy();
    if (!mActiveProps) return;
    const cCalViewProp& p = *mActiveProps;
    cDateTime::rDateStl stl;
    cDateTime::DateTime_DateStl_From_OutputType_OutputForm(p.mTitleDateType, p.mTitleDateForm, &stl);
    if (p.mTitleShowsFinish) {
        cStr finish;
        cDateTime::DateTime_DateStr_From_DayNum_DateStl(p.mRangeStart, stl, &text);
        cDateTime::DateTime_DateStr_From_DayNum_DateStl(p.mRangeFinish, stl, &finish);
        text.Str_Cat(" - ");
        text.Str_Cat(&finish);
    } else {
        // The middle of the first visible week names its month.
        cDateTime::DateTime_DateStr_From_DayNum_DateStl(OnscreenRange().first + 6, stl, &text);
    }
}

void cCalendarView::CalViewUtil_Draw_DayStr(ZOV::DrawingContext& dc, const Rect& band) const {
    const cCalViewProp& p = *mActiveProps;
    const Rect origin{Int(band.top + 2), band.left, band.bottom, band.right};
    // The name area starts 2 below the band's top and ends 1 above its bottom, clear of the lines.
    // A band from 19 to 40 gives names 18 high.
    const Int height = Int(band.bottom - 1 - (band.top + 2));
    cStr name;
    for (Int i = 1; i <= 7; ++i) {
        // Rotates the weekdays, numbered 1 to 7, to begin with the chosen start day. With start
        // day 2, the first column gives 2 and the seventh wraps round to 1.
        const Int weekday = Int((cDateTime::mStartDayOfWeek - 1 + i - 1) % 7 + 1);
        const Rect cell = CELL_POS_RECT(origin, p.mColumnWidth, height, i, 1, false);
        cDateTime::DateTime_DayName_From_WeekDay(weekday, kCalViewDraw_WeekdayNameForm, &name);
        DrawAlignedString(dc, name, cell, p.mDayNameStyle);
    }
}

void cCalendarView::CalViewUtil_Draw_Bars(ZOV::DrawingContext& dc) const {
    const auto [firstRow, endRow] = CalViewDraw_Rows(*this);
    // The areas are indexed by row, so a list shorter than the drawn rows would be read past its
    // end. In that case no bars are drawn at all.
    if (Long(mWeekBarAreas.size()) < endRow) return;
    for (Long r = firstRow; r < endRow; ++r) {
        const Rect visible = CalViewDraw_Row_VisiblePart(*this, r);
        if (Empty_Rect(visible)) continue;
        for (const auto& [id, areas] : mWeekBarAreas[size_t(r)]) {
            // The areas alone decide whether a bar can show, so the bar itself is fetched only for
            // pieces that meet the visible part.
            if (!areas.mShown || !CalViewDraw_Entry_Meets(*this, areas, r, visible)) continue;
            cCalViewBar bar(this);
            // An id that no longer yields a bar is skipped, and the rest of the row is still
            // drawn.
            if (!CalBarMgr_Get_Bar_From_ID(id, &bar)) continue;
            ++mDrawCounters.entries;
            DrawBarInRow(dc, bar, r, false, isActive());
        }
    }
}

void cCalendarView::DrawBar(ZOV::DrawingContext& dc, const cCalViewBar& bar, bool selected,
                            bool active) const {
    // The bar's row range is half open and may reach past the calendar on both sides. With 10
    // rows, a range of -1 to 2 draws rows 0 and 1, and a range wholly outside draws nothing.
    if (!mActiveProps || bar.mRowRange.second < 0) return;
    const Long rows = mActiveProps->RowCount();
    if (bar.mRowRange.first >= rows) return;
    const Long end = std::min(bar.mRowRange.second, rows);
    for (Long r = std::max<Long>(bar.mRowRange.first, 0); r < end; ++r)
        DrawBarInRow(dc, bar, r, selected, active);
}

// Draws one week's piece of a bar in three layers: the milestone's frame, the bar with its
// symbols, then the label on top. The selection pass takes the same path, so frame and label are
// drawn again there.
void cCalendarView::DrawBarInRow(ZOV::DrawingContext& dc, const cCalViewBar& bar, Long row, bool selected,
                                 bool active) const {
    const cCalViewProp& p = *mActiveProps;
    ZOV::TextLayoutManager::StateSaver saver(dc);
    const Rect rowRect = RectForCalendarRow(row);
    Rect clip = rowRect;
    // Stops one unit above the row's bottom, so a bar cannot paint over that last line.
    clip.bottom = Int(clip.bottom - 1);
    dc.clipToRectangle(ZOV::Rectangle(clip));

    const Int dh = rowRect.left, dv = Int(rowRect.top + mDayNumberHeight + 1);
    Rect b = CalViewDraw_Moved(bar.BarAreaForRow(row), dh, dv);
    const Rect l = CalViewDraw_Moved(bar.LabelAreaForRow(row), dh, dv);
    bool startIn = false, finishIn = false;
    CalViewUtil_Get_EndPt_Flags(bar, row, &startIn, &finishIn);
    const bool milestone = bar.mMilestoneType != 0;

    // A milestone with a separate label gets one frame around symbol and label, which shows that
    // they belong together. When the two rectangles are equal there is nothing to join.
    if (milestone && !Equal_Rect(l, b)) {
        Rect frame = EnclosingMilestoneRect(b, l);
        frame.right = Int(frame.right + 1);
        frame.bottom = Int(frame.bottom + 1);
        if (l.left < b.left) frame.left = Int(frame.left - 1);
        const float width = CalViewDraw_LineWidth(dc, p.mLabelOptions.mBorderWidth);
        if (width > 0) {
            dc.resetBrushState();
            dc.setLegacyColor(p.mLabelOptions.mBorderColor, 1.0f);
            dc.setLineWidth(width);
            dc.strokeRectangle(ZOV::Rectangle(frame));
        }
    } else if (startIn || finishIn) {
        // Taller end symbols keep their size while the body keeps the bar's height.
        Int h = p.mBarHeight;
        // Wrapped labels may need more height than the set bar height, so the body grows to the
        // label's height plus 4.
        if (p.mWrapLabels && !Empty_Rect(l)) h = std::max<Int>(h, Int(l.bottom - l.top + 4));
        // Only when the symbols are taller than the body is the rectangle cut back around its
        // centre. With b from 10 to 30 and h at 8, the centre is 20 and the body becomes 16 to 24.
        if (p.mArrowSize > h) {
            const Int top = Int((b.top + b.bottom) * 0.5 - h * 0.5);
            b.top = top;
            b.bottom = Int(top + h);
        }
    }

    const Double percent = CalViewDraw_Completed_InRow(*this, bar, row);
    CalViewUtil_Draw_BarStyle(dc, b, bar, startIn, finishIn, selected, active, percent,
                              bar.CalViewBar_Show_Revised_Style());
    CalViewUtil_Draw_Bar_Label(dc, bar.mBarID, row);
}

void cCalendarView::VPlnCalViewUtil_Get_GraphBar(const cCalViewBar& bar, rGraphBar* out, const Rect& r,
                                                 Int component) const {
    if (!out) return;
    // The style goes in first, then the ends and centre line for the rectangle, which
    // CalViewUtil_Draw_BarStyle reads as startX, finishX and centreY.
    VPlnCalViewUtil_Get_BarStyle(bar, &out->style);
    GET_GraphBar_FOR_RECT(out, component, r, 0, NilD);
}

void cCalendarView::CalViewUtil_Draw_BarStyle(ZOV::DrawingContext& dc, const Rect& r, const cCalViewBar& bar,
                                              bool start, bool finish, bool selected, bool active,
                                              Double percent, bool revised) const {
    const cCalViewProp& p = *mActiveProps;
    const bool milestone = bar.mMilestoneType != 0;
    rGraphBar gb;
    VPlnCalViewUtil_Get_GraphBar(bar, &gb, r, 1);
    // Part 1 is the revised look, part 0 the normal one and part 2 the progress. This is a copy,
    // so the shapes and sizes changed below hold for this piece only.
    rCOMPONENTPARTDef part = gb.style.parts[revised ? 1 : 0];
    const rCOMPONENTPARTDef& progress = gb.style.parts[2];
    // An end symbol needs the bar's true end to lie in this row, so a bar over three weeks shows
    // its start in the first row and its finish in the last. Milestones show theirs even with
    // arrows switched off.
    if (!(start && (p.mShowArrows || milestone))) part.startShape = 0;
    if (!(finish && (p.mShowArrows || milestone))) part.endShape = 0;
    dc.resetBrushState();
    if (p.mWrapLabels) CalViewDraw_Set_BodyHeight(part.bodyAppearance, Int(r.bottom - r.top));
    // A milestone stands for one moment, so differing ends are made alike by giving the start the
    // finish's look. The shape test keeps a start cleared above from coming back.
    if (milestone && part.startShape != 0 && !CalViewDraw_SameFinishAndStart(part))
        CalViewDraw_Copy_FinishToStart(part);

    const rMoment& shownStart = revised ? bar.mRevisedStart : bar.mStart;
    const bool emptyStart = cDateTime::DateTime_Empty_Moment(shownStart);
    const bool emptyFinish = cDateTime::DateTime_Empty_Moment(bar.mFinish);
    const bool emptyRevisedFinish = cDateTime::DateTime_Empty_Moment(bar.mRevisedFinish);
    const Int y = gb.centreY;
    const Int centre = Int((r.left + r.right) / 2);
    // Which symbols stand alone: 1 the finish, 2 the start, 3 both at the centre; 0 the whole bar.
    Int alone = 0;
    // The first case that holds wins. A missing start leaves the finish alone, even for a
    // milestone. Otherwise a normal bar without a finish, or a revised one without a revised
    // finish, shows its start. Equal start and finish put both symbols at the centre, unless bars
    // fill whole days.
    if (emptyStart)
        alone = 1;
    else if (!milestone && !revised && emptyFinish)
        alone = 2;
    else if (!p.mWholeDayBars && !milestone && !revised &&
             cDateTime::DateTime_Equal_Moment(bar.mStart, bar.mFinish))
        alone = 3;
    else if (revised && !milestone && emptyRevisedFinish)
        alone = 2;

    // The selection gathers the rectangles of the same symbols that the drawing below would use,
    // then returns without drawing the bar. A new case must be added to both switches, or the
    // highlight will not fit the bar.
    if (selected) {
        // Adopt takes over the reference that new created, so the set is released when this block
        // ends.
        auto set = ZOV::RetainPointer<ZOV::cRectangleSet>::Adopt(new ZOV::cRectangleSet);
        switch (alone) {
        case 1:
            CalViewDraw_Point_Rect(*set, gb.finishX, y, part, false);
            break;
        case 2:
            CalViewDraw_Point_Rect(*set, gb.startX, y, part, true);
            break;
        case 3:
            CalViewDraw_Point_Rect(*set, centre, y, part, true);
            CalViewDraw_Point_Rect(*set, centre, y, part, false);
            break;
        default:
            addRectanglesForCOMPONENTPARTDef(*set, gb.startX, gb.finishX, y, part);
            break;
        }
        ZOV::drawSelectionArea(dc, *set, active);
        return;
    }
    switch (alone) {
    case 1:
        CalViewDraw_Point_At(dc, gb.finishX, y, part, false);
        break;
    case 2:
        CalViewDraw_Point_At(dc, gb.startX, y, part, true);
        break;
    case 3:
        CalViewDraw_Point_At(dc, centre, y, part, true);
        CalViewDraw_Point_At(dc, centre, y, part, false);
        break;
    default:
        // A completed share of 0 is passed as NilD, the value for no progress, instead of as a
        // number.
        DRAW_COMPONENTPARTDef(dc, gb.startX, gb.finishX, y, percent == 0 ? NilD : percent, &progress, &part);
        break;
    }
}

void cCalendarView::CalViewUtil_Draw_Bar_Label(ZOV::DrawingContext& dc, Long id, Long row) const {
    if (id <= 0) return;
    const auto data = mBarData.find(id);
    // The label text comes from the view's stored bar data, not from the bar object. An unknown id
    // or an empty label draws nothing, not even a box.
    if (data == mBarData.end() || data->second.mLabel.Str_Empty()) return;
    const cCalViewProp& p = *mActiveProps;
    const cCalViewProp::rBarLblOpts& o = p.mLabelOptions;
    const Rect rowRect = RectForCalendarRow(row);
    const Rect l =
        CalViewDraw_Moved(BarLabelAreaInRow(id, row), rowRect.left, Int(rowRect.top + mDayNumberHeight + 1));
    if (Empty_Rect(l)) return;

    ZOV::TextLayoutManager::StateSaver saver(dc);
    // Long text, border and shadow are all cut at the row's edges, so they cannot run into the
    // neighbouring weeks.
    dc.clipToRectangle(ZOV::Rectangle(rowRect));
    dc.resetBrushState();
    const float radius = float(o.mCornerRadius);
    // The shadow is drawn first, as the fill and border must lie over it.
    if (o.mShadowOffset > 0) {
        dc.setLegacyColor(o.mShadowColor, 1.0f);
        dc.fillRoundedRectangle(ZOV::Rectangle(CalViewDraw_Moved(l, o.mShadowOffset, o.mShadowOffset)),
                                radius);
    }
    if (o.mFillPattern != 0) {
        // The white fill ignores the stored colour and is solid, whatever the pattern number is.
        if (o.mWhiteFill) {
            dc.setLegacyColor(cZOVColor::white, 1.0f);
        } else {
            dc.setLegacyColor(o.mFillColor, 1.0f);
            dc.setFillLegacyPattern(o.mFillPattern);
        }
        dc.fillRoundedRectangle(ZOV::Rectangle(l), radius);
        dc.resetBrushState();
    }
    if (o.mBorderWidth != 0) {
        Rect frame = l;
        // The border runs one unit outside the label, around the fill and not over it.
        INSET_RECT(&frame, -1, -1);
        dc.setLegacyColor(o.mBorderColor, 1.0f);
        dc.setLineWidth(CalViewDraw_LineWidth(dc, o.mBorderWidth));
        dc.strokeRoundedRectangle(ZOV::Rectangle(frame), radius);
        dc.resetBrushState();
    }
    const cStr& text = data->second.mLabel;
    // Wrapped text is laid out over several lines within the label's rectangle; the code after
    // this block handles a single line only.
    if (p.mWrapLabels) {
        const rEInfo metrics = CALC_EInfo(dc, p.mLabelStyle, 0, 0, 0, 0, true, false, false);
        cTE::TE_Draw_TE_Text(dc, p.mLabelStyle, metrics, l, l, false, &text);
        return;
    }
    dc.setFontInfo(p.mLabelStyle);
    // A milestone whose label lies left of its symbol ends the label at the symbol.
    const Rect b = BarAreaInRow(id, row);
    // Both rectangles are compared as stored, relative to the row, since only their left edges
    // against each other matter. The moved label rectangle must not be mixed in here.
    const bool right = data->second.mMilestoneType != 0 && b.left >= BarLabelAreaInRow(id, row).left;
    dc.drawStringLineWithAlignment(text, ZOV::Rectangle(l), right ? ZOV::kAlignRight : ZOV::kAlignLeft,
                                   ZOV::kAlignMiddle);
}

void cCalendarView::CalViewUtil_Draw_Example_BarStyle(ZOV::DrawingContext& dc, UInt styleID, const Rect& r,
                                                      bool revised) {
    if (!mDocument) return;
    rGraphBar gb;
    // A style that cannot be found leaves the sample area untouched.
    if (!mDocument->VPlnDB_Get_BarStyle(styleID, &gb.style, true, false)) return;
    rCOMPONENTPARTDef& first = gb.style.parts[0];
    // Fixed sizes replace the style's own in the local copy only, so the document's style does not
    // change.
    CalViewDraw_Set_PointSize(first.startAppearance, kCalViewDraw_SamplePointSize);
    CalViewDraw_Set_BodyHeight(first.bodyAppearance, kCalViewDraw_SampleBodyHeight);
    CalViewDraw_Set_PointSize(first.endAppearance, kCalViewDraw_SamplePointSize);
    GET_GraphBar_FOR_RECT(&gb, revised ? 2 : 1, r, 0, NilD);
    DRAW_GRAPH_BAR(dc, &gb, kLabelMode_All);
}

void cCalendarView::drawSelectionOverlays(ZOV::DrawingContext& dc) const {
    cVLT* selection = mSelection.get();
    // Only the selection's first line is read, since one line holds the whole span of days.
    // Without a line or properties, control falls through to the base class at the end.
    if (mSelectionType == kSelDays && selection && selection->mNumLines > 0 && mActiveProps) {
        rDaySelTL days;
        selection->Get_LData(1, &days);
        ZOV::TextLayoutManager::StateSaver saver(dc);
        dc.clipToRectangle(ZOV::Rectangle(mBodyRect));
        // Days outside the drawn rows would be clipped away.
        const auto [firstRow, endRow] = CalViewDraw_Rows(*this);
        // The span is cut to the drawn rows. If row 0 starts on day 100, rows 2 up to 5 hold days
        // 114 to 134. A selection wholly outside gives a from beyond to, and the loop does not
        // run.
        const Long from = std::max(days.mFirstDay, DayNumForCalendarRowColumn(firstRow, 0));
        const Long to = std::min(days.mLastDay, DayNumForCalendarRowColumn(endRow, 0) - 1);
        for (Long day = from; day <= to; ++day)
            ZOV::fillSelectionOverlay(dc, ZOV::Rectangle(RectForDayNum(day)), isActive(), true, true, true,
                                      true);
        return;
    }
    if (mSelectionType == kSelBars && selection) {
        ZOV::TextLayoutManager::StateSaver saver(dc);
        Rect clip = mBodyRect;
        // Keeps the overlay off the outermost line of the body, where its border runs.
        INSET_RECT(&clip, 1, 1);
        dc.clipToRectangle(ZOV::Rectangle(clip));
        for (Long i = 1; i <= selection->mNumLines; ++i) {
            rSelTL line;
            selection->Get_LData(i, &line);
            cCalViewBar bar(this);
            // A selected bar that can no longer be fetched is passed over. DrawBar walks all the
            // bar's rows, and the clip above removes what lies outside the body.
            if (CalBarMgr_Get_Bar_From_ID(line.mBarID, &bar)) DrawBar(dc, bar, true, isActive());
        }
        return;
    }
    cEditorUtil::drawSelectionOverlays(dc);
}
