// The rectangles of a calendar bar within one week row: the bar and its label, milestones, the
// working copy of a loaded or dragged bar, the ends that lie in a row, and the hit analysis of a
// point on a drawn bar.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/geom/Geometry.h"
#include "graphics/text/ATSUITextLayoutManager.h"
#include "viewengine/text/TextAttributes.h"
#include "viewengine/text/cTE.h"
#include "views/calendar/bars/CalViewLabelMetrics.h"
#include "views/calendar/bars/cCalViewBar.h"
#include "views/calendar/view/cCalendarView.h"
#include "views/schedule/graphics/BarHits.h"
#include "views/schedule/graphics/GraphRecords.h"

namespace {

// Turns a bar's dates into pixel rectangles within a week row, and turns points back into parts of
// a bar and minutes of a day. Rectangles are local to the row: x counts from the row's left edge
// and y from just below the day numbers, until CalViewUtil_Get_BarRect shifts them into the
// coordinates of RectForCalendarRow. CalculateRectsForBarInWeek does the layout and hands
// milestones to a variant of its own. A loaded cCalViewBar copies its rectangles from
// mWeekBarAreas, while UpdateCalViewBarTables recomputes them from the copy's own dates and takes
// just the vertical position from that table.
constexpr Long kCalBarGeom_DayMinutes = 1440;
constexpr Int kCalBarGeom_LabelPadding = 2;
constexpr Int kCalBarGeom_MaxLabelHeight = 1000;

bool CalBarGeom_HasText(const cStr* label) { return label && !label->Str_Empty(); }

}  // namespace

rEInfo CalViewUtil_Label_EInfo(ZOV::TextLayoutManager& layout, const rTInfo& style) {
    return CALC_EInfo(layout, style, 0, 0, 0, 0, true, false, false);
}

// ---- One bar in one week row ----

Int cCalendarView::LabelHeightForWidth(const cStr& text, Int width) const {
    // A width of zero or less gives height 0, which a bar too narrow for its insets can produce.
    // Without wrapping, the width is replaced by MaxI, so the text is measured as if it had
    // unlimited room and a narrow bar does not make its label taller.
    if (width <= 0 || !mActiveProps) return 0;
    if (!mActiveProps->mWrapLabels) width = MaxI;
    ZOV::TextLayoutManager& layout = const_cast<cCalendarView*>(this)->asyncTextLayoutManager();
    const rEInfo metrics = CalViewUtil_Label_EInfo(layout, mActiveProps->mLabelStyle);
    const Int h =
        cTE::TE_Calc_Hth(layout, &mActiveProps->mLabelStyle, &metrics, Rect{0, 0, MaxI, width}, &text);
    // The cap keeps a very long wrapped label from growing its bar without bound, since the bar is
    // enlarged to hold this height.
    return std::clamp<Int>(h, 0, kCalBarGeom_MaxLabelHeight);
}

// The row must be one the bar touches, as BarRowRange reports it: the tests below compare each end
// with one edge of the week, not with both. If both moments are empty, the result is returned
// before any rectangle is computed, but still marked as shown.
cCalendarView::rBarAreas cCalendarView::CalculateRectsForBarInWeek(Long row, const rMoment& startIn,
                                                                   const rMoment& finishIn, Int milestoneType,
                                                                   const cStr* label) const {
    rBarAreas out;
    out.mShown = 1;
    if (!mActiveProps) return out;
    const cCalViewProp& p = *mActiveProps;
    // A bar with one empty end is drawn at its other end.
    const rMoment start = startIn.isEmpty() ? finishIn : startIn;
    const rMoment finish = finishIn.isEmpty() ? startIn : finishIn;
    if (start.isEmpty()) return out;
    const bool hasLabel = CalBarGeom_HasText(label);
    Int labelWidth = 0;
    if (hasLabel) {
        ZOV::TextLayoutManager& layout = const_cast<cCalendarView*>(this)->asyncTextLayoutManager();
        ZOV::TextLayoutManager::StateSaver saved(layout);
        layout.setFontInfo(p.mLabelStyle);
        // The width is that of the whole label on one line, and only the milestone layout uses it.
        // It is capped before the conversion because converting a float that does not fit the
        // integer type is undefined.
        labelWidth =
            Int(std::min<float>(layout.stringLineWidth(*label, 0, ULong(label->Str_Length())), MaxI));
    }
    if (milestoneType != 0)
        return CalculateRectsForMilestoneInWeek(row, start, hasLabel ? label : nullptr, labelWidth);

    const Rect rowRect = RectForCalendarRow(row);
    const Long first = DayNumForCalendarRowColumn(row, 0), last = first + 6;
    // An end outside this week makes the bar run to the row's edge on that side. For a week of
    // days 70 to 76, a bar from day 68 to day 72 has startsHere false and endsHere true, so it
    // begins at x 0.
    const bool startsHere = first <= start.day, endsHere = finish.day <= last;
    Rect& b = out.mBarRect;
    b.top = 2;
    if (!startsHere) {
        b.left = 0;
    } else {
        const Long x = RectForDayNum(start.day).left - rowRect.left;
        // Whole-day bars keep a fixed inset from the cell edge with room for half an arrow.
        // Otherwise the minute is scaled to the column: with a column 144 wide, minute 720 lies 72
        // pixels into the day. The product is formed before the division so that the fraction is
        // not lost.
        b.left = Int(p.mWholeDayBars ? x + p.mArrowSize / 2 + 4
                                     : x + Long(start.minute) * p.mColumnWidth / kCalBarGeom_DayMinutes);
    }
    if (!endsHere) {
        b.right = Int(rowRect.right - rowRect.left);
    } else {
        const Long x = RectForDayNum(finish.day).right - rowRect.left;
        // x is the right edge of the finish day, so one column is taken off before the minute is
        // added. A finish at minute 1440 therefore lands exactly on the right edge.
        b.right = Int(p.mWholeDayBars ? x - p.mArrowSize / 2 - 4
                                      : x - p.mColumnWidth +
                                            Long(finish.minute) * p.mColumnWidth / kCalBarGeom_DayMinutes);
    }
    const bool arrows = p.mShowArrows != 0;
    // Arrows can be taller than the body, so they count towards the height only in a row that
    // shows an end of the bar. Rows in the middle of a long bar keep the plain bar height.
    b.bottom =
        Int((arrows && (startsHere || endsHere) ? std::max(p.mArrowSize, p.mBarHeight) : p.mBarHeight) + 2);

    Rect& l = out.mLabelRect;
    l.left = Int(b.left + 2 + (arrows && startsHere ? p.mArrowSize / 2 : 0));
    // The right side also gives up the shadow offset, so that the shadow of the label stays within
    // the bar.
    l.right = Int(b.right - 2 - p.mLabelOptions.mShadowOffset - (arrows && endsHere ? p.mArrowSize / 2 : 0));
    const Int h = hasLabel ? LabelHeightForWidth(*label, Int(l.right - l.left)) : Int(0);
    // A wrapped label that does not fit makes the bar grow around it. With a bar height of 10 and
    // a label height of 20, the label runs from 4 to 24 and the bar from 2 to 27.
    if (p.mWrapLabels && h + 4 > b.bottom - b.top) {
        l.top = Int(b.top + 2);
        l.bottom = Int(b.top + h + 2);
        b.bottom = Int(b.top + h + 5);
    } else {
        // Otherwise the label is centred on the bar; the 2.0 is the bar's top. A bar 10 high with
        // a label 8 high puts the label's top at 3.
        l.top = Int(std::trunc(double(b.bottom - b.top) * 0.5 - double(h) * 0.5 + 2.0));
        l.bottom = Int(l.top + h + p.mLabelOptions.mShadowOffset);
        if (l.top <= 1) {
            const Int dv = Int(-2 - l.top);
            OFFSET_RECT(&b, 0, dv);
            OFFSET_RECT(&l, 0, dv);
        }
    }
    return out;
}

// Places the milestone's square and puts its label beside it, on the right if possible. Only one
// moment is used, so a milestone occupies a single row.
cCalendarView::rBarAreas cCalendarView::CalculateRectsForMilestoneInWeek(Long row, const rMoment& moment,
                                                                         const cStr* label,
                                                                         Int labelWidth) const {
    rBarAreas out;
    out.mShown = 1;
    if (!mActiveProps || moment.isEmpty()) return out;
    const cCalViewProp& p = *mActiveProps;
    const Rect rowRect = RectForCalendarRow(row);
    const Long rowWidth = rowRect.right - rowRect.left;
    const Long dayLeft = RectForDayNum(moment.day).left - rowRect.left;
    const Long size = p.mMilestoneSize;
    // A timed milestone is centred on its minute, hence half its size is taken off; a whole-day
    // one sits 4 pixels inside its day.
    const Long x = p.mWholeDayBars
                       ? dayLeft + 4
                       : dayLeft + Long(moment.minute) * p.mColumnWidth / kCalBarGeom_DayMinutes - size / 2;
    out.mBarRect = Rect{3, Int(x), Int(size + 3), Int(x + size)};
    if (!CalBarGeom_HasText(label)) {
        // Without a label both rectangles are the same, so code that joins them or takes the lower
        // bottom gets just the milestone.
        out.mLabelRect = out.mBarRect;
        return out;
    }
    const bool wrap = p.mWrapLabels != 0;
    const Long cellRight = dayLeft + p.mColumnWidth;
    // A wrapped label must stay within its day's cell, while an unwrapped one may run over
    // neighbouring days to the end of the row.
    const Long limit = wrap ? cellRight : rowWidth;
    const Long space = limit - (x + size);
    // The label goes right if it fits there with 4 pixels to spare, or if the right side has more
    // room than the left. In a row 700 wide, a milestone of size 12 at x 600 leaves 88 on the
    // right; a label of 120 fits neither test and goes left, from 476 to 598.
    const bool right =
        wrap ? (space - 4 >= labelWidth || space >= x - dayLeft) : (space - 4 > labelWidth || space > x);
    Long left = 0, end = 0;
    if (right) {
        left = x + size + 2;
        end = std::min(x + size + 4 + labelWidth, limit - 2);
    } else {
        end = x - 2;
        left = x - labelWidth - 4;
        if (wrap)
            left = std::max(left, dayLeft + 2);
        else if (left < 2)
            left = kCalBarGeom_LabelPadding;
    }
    Rect& l = out.mLabelRect;
    l.left = Int(left);
    l.right = Int(end);
    l.top = 4;
    // The height is measured last because it depends on the clipped width: a wrapped label
    // squeezed into its cell needs more lines.
    l.bottom = Int(LabelHeightForWidth(*label, Int(end - left)) + 4);
    return out;
}

// ---- The tables' entries of a bar ----

Rect cCalendarView::BarAreaInRow(Long bar, Long row) const {
    // The lookup uses find, so asking about a bar the week does not hold adds no entry. A row
    // outside the table and a missing bar both give the null rectangle.
    if (row < 0 || row >= Long(mWeekBarAreas.size())) return NullRect;
    const auto it = mWeekBarAreas[size_t(row)].find(bar);
    return it != mWeekBarAreas[size_t(row)].end() ? it->second.mBarRect : NullRect;
}

Rect cCalendarView::BarLabelAreaInRow(Long bar, Long row) const {
    if (row < 0 || row >= Long(mWeekBarAreas.size())) return NullRect;
    const auto it = mWeekBarAreas[size_t(row)].find(bar);
    return it != mWeekBarAreas[size_t(row)].end() ? it->second.mLabelRect : NullRect;
}

Rect cCalendarView::CalViewUtil_Get_BarRect(Long row, const cCalViewBar& bar) const {
    Rect r = bar.CalViewBar_Get_Rect(row);
    // The null rectangle is returned before the shift; once moved it would no longer compare equal
    // to NullRect and callers could not tell that the row has no bar.
    if (Equal_Rect(r, NullRect)) return NullRect;
    const Rect rowRect = RectForCalendarRow(row);
    OFFSET_RECT(&r, rowRect.left, Int(rowRect.top + mDayNumberHeight + 1));
    return r;
}

// Resets the working copy completely and then fills it, so an object can be reused for another
// bar. The result is false for a bar without a row range, yet dates, percentage and hidden flag
// have been loaded by then.
bool cCalendarView::CalBarMgr_Get_Bar_From_ID(Long id, cCalViewBar* out) const {
    if (!out) return false;
    cCalViewBar& bar = *out;
    bar.mView = this;
    bar.mBarID = NilL;
    bar.mStart.clear();
    bar.mFinish.clear();
    bar.mRevisedStart.clear();
    bar.mRevisedFinish.clear();
    bar.mMilestoneType = 0;
    bar.SetRowRange(MaxL, NilL);
    bar.mRowAreas.clear();
    bar.mPercentComplete = 0;
    bar.mHidden = 0;
    CalBarMgr_Get_Moms_FromDB(id, &bar.mStart, &bar.mFinish, &bar.mRevisedStart, &bar.mRevisedFinish,
                              &bar.mMilestoneType);
    bar.mBarID = id;
    // A document without a percentage counts as nothing done.
    const Double percent = CalBarMgr_Get_PerComp_FromDB(id);
    bar.SetPercentComplete(IS_NilD(percent) ? 0.0 : percent);
    bar.mHidden = CalBarMgr_Get_Hidden_FromDB(id);
    const std::pair<Long, Long> range = BarRowRange(id);
    if (range.first == MaxL || range.first == NilL || range.second == NilL) return false;
    // The range is set before the loop because it sizes mRowAreas, whose entries are counted from
    // the first row and not from row 0.
    bar.SetRowRange(range.first, range.second);
    // A range such as (6, 6) in a calendar of six rows, a bar starting in the week after the grid,
    // counts as loaded but has no entries.
    if (range.second <= range.first) return true;
    const Long rows = mActiveProps ? mActiveProps->RowCount() : 0;
    for (Long row = range.first; row < range.second && row < rows; ++row) {
        cCalendarView::rBarAreas& e = bar.mRowAreas[size_t(row - range.first)];
        e.mBarRect = BarAreaInRow(id, row);
        e.mLabelRect = BarLabelAreaInRow(id, row);
        if (row < Long(mWeekBarAreas.size())) {
            const auto it = mWeekBarAreas[size_t(row)].find(id);
            if (it != mWeekBarAreas[size_t(row)].end()) e.mShown = it->second.mShown;
        }
    }
    return true;
}

// A dragged milestone keeps the one row it is drawn in, as a loaded one has.
void cCalendarView::UpdateCalViewBarTables(cCalViewBar* bar) const {
    if (!bar || !mActiveProps) return;
    const Long rows = mActiveProps->RowCount();
    if (rows <= 0) {
        bar->SetRowRange(MaxL, NilL);
        return;
    }
    const rMoment& shownStart = bar->CalViewBar_Shown_Start();
    const rMoment& shownFinish = bar->CalViewBar_Shown_Finish();
    const rMoment& start = shownStart.isEmpty() ? shownFinish : shownStart;
    // These stay references into the bar, so the dates must not be changed before the rectangles
    // are computed.
    const rMoment& finish = shownFinish.isEmpty() ? start : shownFinish;
    if (start.isEmpty()) {
        bar->SetRowRange(MaxL, NilL);
        return;
    }
    auto rowOf = [this](Long day) {
        const int64_t d = int64_t(day) - CalViewUtil_GridStartDay();
        // Rounds down for days before the grid too: 1 to 7 days before it is row -1, and 8 days
        // before is row -2. Plain division would put the nearest six days into row 0.
        return d >= 0 ? d / 7 : -((-d + 6) / 7);
    };
    // The first row is forced into the grid, so a bar dragged out of view keeps at least one row
    // to be drawn in.
    const Long first = Long(std::clamp<int64_t>(rowOf(start.day), 0, rows - 1));
    Long end = first + 1;
    if (bar->mMilestoneType == 0) {
        // The end may be one past the row count when the bar runs on beyond the grid. The loop
        // below stops at the row count, so that extra entry keeps what SetRowRange gave it.
        end = Long(std::max<int64_t>(1, std::min<int64_t>(rowOf(finish.day) + 1, int64_t(rows) + 1)));
        if (end <= first) end = first + 1;
    }
    bar->SetRowRange(first, end);
    const cStr* label = nullptr;
    if (bar->mBarID > 0) {
        const auto data = mBarData.find(bar->mBarID);
        if (data != mBarData.end()) label = &data->second.mLabel;
    }
    for (Long row = first; row < std::min(end, rows); ++row) {
        rBarAreas a = CalculateRectsForBarInWeek(row, shownStart, shownFinish, bar->mMilestoneType, label);
        if (row < Long(mWeekBarAreas.size())) {
            const auto it = mWeekBarAreas[size_t(row)].find(bar->mBarID);
            if (it != mWeekBarAreas[size_t(row)].end()) {
                // In a row where the bar is already stacked it keeps its height and level, and
                // only its horizontal extent follows the drag. In a newly entered row it takes the
                // unstacked position.
                a.mBarRect.top = it->second.mBarRect.top;
                a.mBarRect.bottom = it->second.mBarRect.bottom;
                a.mLabelRect.top = it->second.mLabelRect.top;
                a.mLabelRect.bottom = it->second.mLabelRect.bottom;
            }
        }
        bar->mRowAreas[size_t(row - first)] = a;
    }
}

// ---- Ends, hits and minutes ----

void cCalendarView::CalViewUtil_Get_EndPt_Flags(const cCalViewBar& bar, Long row, bool* startIn,
                                                bool* finishIn) const {
    const Long weekStart = DayNumForCalendarRowColumn(row, 0);
    auto in = [weekStart](const rMoment& m) {
        // An empty moment counts as lying in the row, so a missing end does not turn a hit on that
        // side into a hit on the body.
        return m.isEmpty() || (m.day >= weekStart && int64_t(m.day) <= int64_t(weekStart) + 6);
    };
    if (startIn) *startIn = in(bar.CalViewBar_Shown_Start());
    if (finishIn) *finishIn = in(bar.CalViewBar_Shown_Finish());
}

Int cCalendarView::CalViewUtil_Analyze_BarStyle(Point p, const Rect& rect, const cCalViewBar& bar,
                                                Long row) const {
    const bool revised = bar.CalViewBar_Show_Revised_Style();
    rGraphBar graph;
    VPlnCalViewUtil_Get_GraphBar(bar, &graph, rect, 1);
    rCOMPONENTPARTDef part = graph.style.parts[revised ? 1 : 0];
    rBar body = Part_Body(part);
    // The drawn height replaces the style's, so that a bar enlarged for its wrapped label can be
    // hit over its full height.
    body.height = Int(rect.bottom - rect.top);
    Bar_To_Block(body, part.bodyAppearance);
    // Milestones use one centre for both ends, as does a bar whose graph has no start position.
    // The right edge is exclusive, hence the -1: edges 100 and 113 give 106.
    const Int x1 = bar.mMilestoneType != 0 || graph.startX == NilI ? Int((rect.left + rect.right - 1) / 2)
                                                                   : graph.startX;
    const Int x2 = bar.mMilestoneType != 0 || graph.finishX == NilI ? x1 : graph.finishX;
    const Int y = graph.centreY == NilI ? Int((rect.top + rect.bottom - 1) / 2) : graph.centreY;
    Int code = 0;
    ANALYZE_COMPONENTPARTDef(p, x1, x2, y, &part, &code, bar.mMilestoneType);
    if (code < 0 || code > 3) code = 0;
    bool startIn = false, finishIn = false;
    CalViewUtil_Get_EndPt_Flags(bar, row, &startIn, &finishIn);
    // Codes 1 and 3 are the start and finish ends. Where the bar merely continues into a
    // neighbouring week, its edge is not a real end, so the hit becomes 2 and cannot be taken for
    // one.
    if ((code == 1 && !startIn) || (code == 3 && !finishIn)) code = 2;
    return code;
}

Int cCalendarView::CalViewUtil_GetMinNumFromPos(Point p, Long row, Long column) const {
    if (!mActiveProps) return NilI;
    // The cell lookup counts rows and columns from 1, the arguments here from 0.
    const Rect cell = CELL_POS_RECT(mBodyLocalRect, mActiveProps->mColumnWidth, mActiveProps->mRowHeight,
                                    Int(column + 1), Int(row + 1), false);
    if (!PT_IN_RECT(p, cell)) return NilI;
    // The last pixel of the cell stands for the end of the day, so the width less one is the
    // scale. In a cell 145 wide each pixel is ten minutes: offset 72 gives 720 and offset 144
    // gives 1440.
    const Long span = cell.right - 1 - cell.left;
    if (span <= 0) return NilI;
    return Int(std::trunc(double(p.h - cell.left) * (1440.0 / double(span))));
}
