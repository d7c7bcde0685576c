// Layout validation: the fitting of the layout's parts into the window, the whole layout or a
// printed page, and the caches and tables drawing and hit testing read afterwards.
#include <algorithm>

#include "core/geom/Geometry.h"
#include "core/log/W_Bug.h"
#include "core/table/cVLT.h"
#include "database/calc/cDBCalcMgr.h"
#include "database/db/cDB.h"
#include "engine/calendar/cWrkCal.h"
#include "engine/calendar/rWrkDay.h"
#include "viewengine/grid/SRELayoutFit.h"
#include "viewengine/grid/cSRE.h"
#include "viewengine/grid/cSRESummaryEditor.h"
#include "viewengine/scroll/cSRESBar.h"
#include "viewmodel/report/cSRpt.h"
#include "viewmodel/scale/cScale.h"
#include "viewmodel/scale/rScaleLine.h"
#include "viewmodel/summary/cColumnSummary.h"
#include "viewmodel/summary/cTimePeriodSummary.h"

namespace {

// Limits a Long coordinate to -32767..32767 before it is narrowed to Int, so a position far
// outside the view, such as 40000, is stored as 32767 instead of wrapping.
Int ValidateClampInt(Long v) { return Int(std::clamp<Long>(v, -32767, 32767)); }

}  // namespace

// ---- The fittings ----

Int cSRE::SRE_VDate_ColSect(Int available, bool wholeOnly, bool firstOnPage, rColSect* sect, Int* overflow) {
    return SREFit::ColSect(*mSRpt, available, wholeOnly, firstOnPage, sect, overflow);
}

Int cSRE::SRE_VDate_LineSect(Int available, Long lastRequired, bool wholeOnly, rLineSect* lines,
                             Int* overflow) {
    return SREFit::LineSect(*mSRpt, available, lastRequired, wholeOnly, lines, overflow);
}

Int cSRE::SRE_VDate_Hdg(Int available, Int kind, rHdg* band, Int* overflow) {
    return SREFit::Hdg(available, kind, band, overflow);
}

Int cSRE::SRE_VDate_Bord(Int available, rBord* border, Int* overflow) {
    return SREFit::Bord(available, border, overflow);
}

Int cSRE::SRE_VDate_hView(Rect r, bool lockedLeft, bool middle, Int lockedRightMode, bool leftBorder,
                          Int rightBorderMode, rSREhView* view, Int* overflow) {
    // The width for line numbers is charged against the rectangle only when the caller has set
    // lineNumbers in the view; otherwise 0 is passed.
    return SREFit::HView(*mSRpt, r, lockedLeft, middle, lockedRightMode, leftBorder, rightBorderMode,
                         view->lineNumbers ? SRE_Wth_LineNums() : Int(0), view, overflow);
}

Int cSRE::SRE_VDate_vView(Rect r, Long lastLine, bool topHeadings, Int summaryMode, bool fillLines,
                          bool topBorder, Int bottomBorderMode, Int maxFillerLines, rSREvView* view,
                          Int* overflow) {
    return SREFit::VView(*mSRpt, r, lastLine, topHeadings, summaryMode, fillLines, topBorder,
                         bottomBorderMode, maxFillerLines, view, overflow);
}

// ---- The window and the whole layout ----

void cSRE::SRE_VDate(bool redraw, bool withScrollBars) {
    // Each step reads what earlier ones stored, so the order matters: counts and column widths
    // feed the two views, the views feed the rectangles, and the tables and summaries are built
    // from those rectangles.
    cSRpt& r = *mSRpt;
    mViewRect = SRE_Wnd_ViewRect();
    mDrawOptions = kSREDraw_Window;
    // Must precede the border step, which turns the frame into pixels with these two resolutions.
    mScreenResH = mScreenResV = iScrnRes;
    SRE_VDate_Border_Info();
    SRE_VDate_ColWth_For_FitToPg(withScrollBars);
    SRE_VDate_Counts();
    SRE_VDate_Wnd_hView();
    SRE_VDate_Wnd_vView();
    SRE_VDate_Rects();
    // Needs the section rectangles from SRE_VDate_Rects, and must run before the column table and
    // the gridlines, which both read mSchedRect.
    for (Int s = 0; s < 3; ++s) SRE_VDate_ColSect_Sched_Info(s);
    if (withScrollBars) {
        SRE_VDate_vSBar();
        SRE_VDate_hSBar();
        if (mUsageSBar) mUsageSBar->validate(mRsrcGraphRect);
    }
    SRE_VDate_LinesTbl();
    SRE_VDate_ColsTbl();
    for (Int s = 0; s < 3; ++s) SRE_VDate_ColSect_Sched_vGridlines(s);
    SRE_VDate_Sched_GrayNonWrkTbl();
    SRE_VDate_Pre_Info();
    SRE_VDate_TimePerSum();
    SRE_VDate_ColSum();
    // Comes last because open editors are placed over cells whose positions the steps above have
    // just settled.
    SRE_VDate_Selection();
    (void)r;
    if (redraw) invalidate();
}

void cSRE::SRE_VDate_Whole() {
    // Same sequence as the window pass, but the rectangle is the layout's total enclosing one, and
    // the steps tied to a live window are left out: fitting column widths, scroll bars, selection
    // and redraw.
    cSRpt& r = *mSRpt;
    r.SRpt_Tot_EnclRect(&mViewRect);
    mDrawOptions = kSREDraw_Whole;
    mScreenResH = mScreenResV = iScrnRes;
    SRE_VDate_Border_Info();
    SRE_VDate_Counts();
    SRE_VDate_Whole_hView();
    SRE_VDate_Whole_vView();
    SRE_VDate_Rects();
    for (Int s = 0; s < 3; ++s) SRE_VDate_ColSect_Sched_Info(s);
    SRE_VDate_LinesTbl();
    SRE_VDate_ColsTbl();
    for (Int s = 0; s < 3; ++s) SRE_VDate_ColSect_Sched_vGridlines(s);
    SRE_VDate_Sched_GrayNonWrkTbl();
    SRE_VDate_Pre_Info();
    SRE_VDate_TimePerSum();
    SRE_VDate_ColSum();
}

void cSRE::SRE_VDate_Counts() {
    cSRpt& r = *mSRpt;
    mNumColumns = r.SRpt_NumDisColumns();
    // Ten more lines than the report counts may be displayed: 25 report lines give 35. Both
    // vertical views use this as their last line.
    mNumLines = r.SRpt_RecDisTbl_NumLines() + 10;
    mTotHthLines = r.SRpt_TotHthLines();
    // Holds the width beyond the first pixel, never below 0: gridline widths 0 and 1 both give 0,
    // and 3 gives 2.
    mGridLineWth = Int(std::max(0, r.SRpt_GridlineWidth() - 1));
}

void cSRE::SRE_Wnd_Sections(rSREhView* v, Long firstMiddle, Int middleOffset) const {
    // Splits the display columns into left locked, middle and right locked sections. With 10
    // columns, 2 locked left and 3 locked right, the left gets 1 to 2, the right 8 to 10, and the
    // middle runs from firstMiddle to 7.
    const cSRpt& r = *mSRpt;
    const Long total = r.SRpt_NumDisColumns();
    const Long nL = r.SRpt_NumLLckCols(), nR = r.SRpt_NumRLckCols();
    if (nL > 0) v->sect[0] = {1, 0, std::min(nL, total), 0, 0, 0};
    if (nR > 0) v->sect[2] = {std::max<Long>(1, total + 1 - nR), 0, total, 0, 0, 0};
    // The middle section is set only if the locked columns leave at least one over. Negative lock
    // counts are treated as 0.
    if (std::max<Long>(0, nL) + std::max<Long>(0, nR) < total)
        v->sect[1] = {firstMiddle, middleOffset, total - std::max<Long>(0, nR), 0, 0, 0};
}

void cSRE::SRE_VDate_Wnd_hView() {
    rSREhView v;
    v.leftEdge = v.rightEdge = 1;
    v.alignment = 0;
    // The middle section starts at the scrolled column and pixel offset; the locked sections do
    // not scroll.
    SRE_Wnd_Sections(&v, mColOrigin, mHorizOff);
    Int overflow = 0;
    SRE_VDate_hView(mViewRect, true, true, 1, false, 0, &v, &overflow);
    mhView = v;
}

void cSRE::SRE_Wnd_Bands(rSREvView* v, bool usageGraph) const {
    cSRpt& r = *mSRpt;
    if (r.SRpt_ShowTopHdgs()) v->topHdgs.height = r.SRpt_HthTopHdgs();
    if (r.SRpt_ShowBotHdgs()) v->botHdgs.height = r.SRpt_HthBotHdgs();
    // The summary height is a Long, so it is limited to 0..32000 before the cast to Int.
    if (r.SRpt_TimePerSum_Visible())
        v->timePerSum.height = Int(std::clamp<Long>(r.SRpt_TimePerSum_Hth(), 0, 32000));
    // The usage graph band is requested by the window view alone; the whole layout passes false
    // here.
    if (usageGraph && r.SRpt_UsageGraphShown()) v->usageGraph.height = r.SRpt_UsageGraphHeight();
}

void cSRE::SRE_VDate_Wnd_vView() {
    rSREvView v;
    v.topEdge = v.bottomEdge = 1;
    SRE_Wnd_Bands(&v, true);
    // The scroll position enters here: the first line and the pixels of it hidden above the
    // content area.
    v.lines.firstLine = mTopDisLNum;
    v.lines.offset = mVertOff;
    v.lines.lastLine = mNumLines;
    Int overflow = 0;
    SRE_VDate_vView(mViewRect, mNumLines, true, 1, true, false, 0, -1, &v, &overflow);
    mvView = v;
}

void cSRE::SRE_VDate_Whole_hView() {
    rSREhView v;
    v.leftEdge = v.rightEdge = 1;
    v.alignment = 0;
    // Nothing is scrolled in the whole layout, so the middle section begins right after the left
    // locked columns: with 2 locked it starts at column 3, offset 0.
    SRE_Wnd_Sections(&v, Long(std::max<Int>(0, mSRpt->SRpt_NumLLckCols())) + 1, 0);
    Int overflow = 0;
    SRE_VDate_hView(mViewRect, true, true, 1, false, 0, &v, &overflow);
    mhView = v;
}

void cSRE::SRE_VDate_Whole_vView() {
    rSREvView v;
    v.topEdge = v.bottomEdge = 1;
    SRE_Wnd_Bands(&v, false);
    v.lines.firstLine = 1;
    v.lines.lastLine = mNumLines;
    Int overflow = 0;
    SRE_VDate_vView(mViewRect, mNumLines, true, 1, true, false, 0, -1, &v, &overflow);
    mvView = v;
}

// ---- Rectangles, timeline placement, caches ----

void cSRE::SRE_VDate_Rects() {
    // Rect fields run top, left, bottom, right, with right and bottom one past the last pixel.
    // Neighbouring parts overlap by one pixel, where their shared gridline lies; that explains the
    // +1 and -1 terms below.
    Rect f{mvView.top, mViewRect.left, mvView.bottom, mViewRect.right};
    f.left = mhView.left;
    f.right = mhView.right;
    mFrameRect = f;
    Rect in = f;
    if (mvView.topBord.shown) in.top = Int(in.top + mvView.topBord.width);
    if (mvView.botBord.shown) in.bottom = Int(in.bottom - mvView.botBord.width);
    if (mhView.leftBord.shown) in.left = Int(in.left + mhView.leftBord.width);
    if (mhView.rightBord.shown) in.right = Int(in.right - mhView.rightBord.width);
    // With no more than one pixel left inside the borders, the edge lines in that direction are
    // switched off.
    if (in.bottom - in.top <= 1) mvView.topEdge = mvView.bottomEdge = 0;
    if (in.right - in.left <= 1) mhView.leftEdge = mhView.rightEdge = 0;
    mLineNumRect = NullRect;
    if (mhView.lineNumbers) {
        const Int w = SRE_Wth_LineNums();
        // The strip reaches one pixel into the grid: from left 0 with width 40 it covers 0..41
        // while the grid starts at 40, so pixel 40 belongs to both.
        mLineNumRect = Rect{in.top, in.left, in.bottom, Int(in.left + w + 1)};
        in.left = Int(in.left + w);
    }
    mInnerRect = in;
    mDrawRect = in;

    const rColSect* s = mhView.sect;
    // With in.left 40, in.right 500, left width 100 and right width 80, the left section is
    // 40..141, the right 419..500 and the middle 140..420. Pixels 140 and 419 are shared.
    mColSectRect[0] = s[0].shown ? Rect{in.top, in.left, in.bottom, Int(in.left + s[0].width + 1)} : NullRect;
    mColSectRect[2] =
        s[2].shown ? Rect{in.top, Int(in.right - 1 - s[2].width), in.bottom, in.right} : NullRect;
    mColSectRect[1] = s[1].shown ? Rect{in.top, Int(in.left + (s[0].shown ? s[0].width : 0)), in.bottom,
                                        Int(in.right - (s[2].shown ? s[2].width : 0))}
                                 : NullRect;

    const rHdg& top = mvView.topHdgs;
    // Hidden headings still get a rectangle one pixel high along the top, rather than an empty
    // one.
    mTopHdgsRect = top.shown ? Rect{in.top, in.left, Int(in.top + top.height + 1), in.right}
                             : Rect{in.top, in.left, Int(in.top + 1), in.right};
    Int base = in.bottom, linesBottom = in.bottom;
    // Stacks a band upward from base. With base 400 and height 20 the band is 379..400 and base
    // becomes 380, so a next band of height 30 is 349..380. A band that is not complete leaves
    // base and linesBottom unchanged, and a hidden one becomes a one-pixel strip at the bottom.
    const auto band = [&](const rHdg& h, Rect* out) {
        if (h.shown) {
            *out = Rect{Int(base - 1 - h.height), in.left, base, in.right};
            if (h.complete) base = linesBottom = Int(out->top + 1);
        } else {
            *out = Rect{Int(in.bottom - 1), in.left, in.bottom, in.right};
        }
    };
    // The call order sets the stacking: bottom headings lowest, then the time period summary, then
    // the usage graph.
    band(mvView.botHdgs, &mBotHdgsRect);
    band(mvView.timePerSum, &mTimePerSumRect);
    band(mvView.usageGraph, &mRsrcGraphRect);
    mContRect = mvView.lines.shown ? Rect{Int(in.top + (top.shown && top.complete ? top.height : 0)), in.left,
                                          linesBottom, in.right}
                                   : NullRect;
}

void cSRE::SRE_VDate_ColSect_Sched_Info(Int s) {
    // Cleared first, so every early return, and a section without timeline columns, leaves an
    // empty rectangle that later steps can test.
    mSchedRect[s] = NullRect;
    mSchedFirstCol[s] = 0;
    mSchedOffset[s] = 0;
    const rColSect& sect = mhView.sect[s];
    const Rect& sr = mColSectRect[s];
    if (!sect.shown || sr.left >= sr.right) return;
    cSRpt& r = *mSRpt;
    Long x = Long(sr.left) - sect.offset;
    for (Long c = sect.firstCol; c <= sect.lastCol; ++c) {
        Long index = 0;
        const Int type = r.SRpt_ColType(c, &index);
        if (type == 2) {
            // The first timeline column met settles the section. Example: section left 100, offset
            // 30, timeline first, 10 columns of width 20. Then x is 70, the rectangle runs from
            // 100 to at most 271, and the stored offset is 30, the part hidden on the left.
            mSchedFirstCol[s] = index;
            const Long n = r.SRpt_Num_Enclosed_SchedCols(c, index, sect.lastCol);
            const Long w = r.SRpt_Sched_ColWth();
            mSchedRect[s] = Rect{sr.top, Int(std::max<Long>(x, sr.left)), sr.bottom,
                                 Int(std::min<Long>(x + n * w + 1, sr.right))};
            mSchedOffset[s] = Int(x < sr.left ? sr.left - x : 0);
            return;
        }
        // Only report columns move x along; other column types take up no width here.
        if (type == 1) x += r.SRpt_Rpt_ColWth(index);
    }
}

void cSRE::SRE_VDate_LinesTbl() {
    const rLineSect& l = mvView.lines;
    const Long count = l.shown ? std::max<Long>(0, l.lastDrawn - l.firstLine + 2) : 0;
    mLinesTbl->Set_NumLines(count);
    if (count == 0) return;
    cSRpt& r = *mSRpt;
    // Starts above the content area by the part of the first line that is scrolled away, so the
    // first top can lie outside it.
    Long y = Long(mContRect.top) - l.offset;
    for (Long k = 1; k <= count; ++k) {
        // Only the stored copy is clamped; y keeps the full sum, so later tops are not shifted by
        // the limit.
        const Int top = ValidateClampInt(y);
        mLinesTbl->Put_LDataPtr(k, &top);
        if (k < count) y += r.SRpt_LineHth(l.firstLine + k - 1);
    }
}

// Each entry {left, right}: the right is the left of the next column, where the cell's shared
// gridline lies; geometry adds the grid line width and 1.
void cSRE::SRE_VDate_ColsTbl() {
    mColsTbl->Set_NumLines(0);
    cSRpt& r = *mSRpt;
    const Long afterSched = r.SRpt_First_ColNum_After_Sched();
    // Marks a report column that has no place in the current view.
    const Int none[2] = {NilI, NilI};
    for (Int s = 0; s < 3; ++s) {
        const rColSect& sect = mhView.sect[s];
        if (!sect.shown) continue;
        Long x = Long(mColSectRect[s].left) - sect.offset;
        for (Long c = sect.firstCol; c <= sect.lastCol;) {
            Long p = 0;
            const Int type = r.SRpt_ColType(c, &p);
            if (type == 2) {
                // Resumes one pixel inside the timeline's right edge, on the shared gridline, and
                // skips all its columns at once. If afterSched is not beyond c, the section ends,
                // which keeps the loop from repeating on the same column.
                x = Long(mSchedRect[s].right) - 1;
                c = afterSched > c ? afterSched : sect.lastCol + 1;
                continue;
            }
            if (type == 1) {
                const Int w = r.SRpt_Rpt_ColWth(p);
                // The table is indexed by report column number, not by display position, so it
                // grows up to p with unplaced entries. If it holds 2 entries and p is 5, entries 3
                // to 5 are added and then 5 is filled in.
                for (Long n = mColsTbl->mNumLines + 1; n <= p; ++n) {
                    mColsTbl->Set_NumLines(n);
                    mColsTbl->Put_LDataPtr(n, none);
                }
                const Int edge[2] = {ValidateClampInt(x), ValidateClampInt(x + w)};
                mColsTbl->Put_LDataPtr(p, edge);
                x += w;
            }
            ++c;
        }
    }
}

namespace {

// State handed to the scale callback through its char* argument. Gridlines collect in the vector
// and are copied to the section's table after both scales have been walked.
struct GridlineWalk {
    cSRE* sre;
    std::vector<rSREGridlineEntry> table;
    Int scale;
    Int right;  // the timeline's right edge - 1
    Int subdivisions;
};

void Hk_Draw_VDate_Scale_vGridlines(cScale* scale, Int line, Rect cell, Rect, char* data) {
    auto* w = reinterpret_cast<GridlineWalk*>(data);
    const rScaleLine* l = scale ? scale->Scale_LinePtr(line) : nullptr;
    // Scale lines without mLineFlag set contribute no gridlines.
    if (!l || !l->mLineFlag) return;
    const Long n = 1;  // the scale lines keep no subdivision of their own
    const Long span = Long(cell.right - 1) - cell.left;
    for (Long i = 1; i <= n; ++i) {
        const Long x = i == n ? Long(cell.right) - 1 : cell.left + RND_DIV(i * span, n);
        // A line on or past the timeline's right edge is not collected.
        if (x >= w->right) return;
        SREFit::InsertGridline(w->table, rSREGridlineEntry{Int(x), l->mKind, w->scale, line});
    }
}

}  // namespace

void cSRE::SRE_VDate_ColSect_Sched_vGridlines(Int s) {
    // A section without a timeline keeps no table; the pointer is nulled because the object has
    // just been disposed of.
    if (Empty_Rect(mSchedRect[s])) {
        DISP_Obj(mvGridlineTbl[s]);
        mvGridlineTbl[s] = nullptr;
        return;
    }
    cSRpt& r = *mSRpt;
    GridlineWalk w{this, {}, 1, Int(mSchedRect[s].right - 1), 1};
    Rect band = mSchedRect[s];
    // The walk covers the timeline's width but the heading's height, since the scale cells lie in
    // the headings.
    band.top = mTopHdgsRect.top;
    band.bottom = mTopHdgsRect.bottom;
    r.SRpt_Loop_TopScale_Columns(Hk_Draw_VDate_Scale_vGridlines, band, mSchedFirstCol[s], mSchedOffset[s], 0,
                                 reinterpret_cast<char*>(&w));
    // The bottom scale is walked only if it is shown and differs from the top one. Its entries
    // carry scale 2, those from the top scale 1.
    if (r.SRpt_ShowBotHdgs() && !r.SRpt_BotMirrorsTop()) {
        w.scale = 2;
        band.top = mBotHdgsRect.top;
        band.bottom = mBotHdgsRect.bottom;
        r.SRpt_Loop_BotScale_Columns(Hk_Draw_VDate_Scale_vGridlines, band, mSchedFirstCol[s], mSchedOffset[s],
                                     0, reinterpret_cast<char*>(&w));
    }
    if (!mvGridlineTbl[s]) mvGridlineTbl[s] = new cVLT(Int(sizeof(rSREGridlineEntry)));
    cVLT* t = mvGridlineTbl[s];
    // The table is kept between validations and resized to the new count. Its lines count from 1,
    // the vector from 0.
    t->Set_NumLines(Long(w.table.size()));
    for (size_t i = 0; i < w.table.size(); ++i) t->Put_LDataPtr(Long(i + 1), &w.table[i]);
}

namespace {

// State for the shading walk. moment is the start of the column about to be visited, so the
// callback must run once per column, in time order.
struct NonWrkWalk {
    cSRpt* report;
    cWrkCal* calendar;
    cVLT* table;
    rMoment moment;
    bool hours;
    bool skip;
};

void Hk_VDate_GrayNonWrkTbl(cScale*, Int, Rect cell, Rect, char* data) {
    auto* w = reinterpret_cast<NonWrkWalk*>(data);
    const rWrkDay& day = w->calendar->getDayFromDayNum(w->moment.day, true);
    Long work = 0;
    if (w->hours) {
        // An hour column is measured to the end of its day at most. From minute 1410 the work is
        // taken over 1410..1440, and the next moment is minute 30 of the following day.
        work = day.getTotalWork(w->moment.minute, std::min<Long>(1440, Long(w->moment.minute) + 60));
        Long m = Long(w->moment.minute) + 60;
        w->moment.day += m / 1440;
        w->moment.minute = Int(m % 1440);
        w->report->SRpt_VDate_Moment_For_WrkUnits(w->moment);
    } else {
        work = day.getTotalWork(0, 1440);
        w->moment.day += 1;
        // In the day scale the report adjusts the moment only when it shows working time alone;
        // otherwise columns are consecutive days.
        if (w->skip) w->report->SRpt_VDate_Moment_For_WrkUnits(w->moment);
    }
    // Tested after the moment has advanced, so columns with work also move the walk on.
    if (work > 0) return;
    const rSRENonWrkEntry e{cell.left, cell.right};
    // Inserted at the front, so the table ends up with the last non-working column first.
    w->table->Ins_LDataPtr(1, &e);
}

}  // namespace

void cSRE::SRE_VDate_Sched_GrayNonWrkTbl() {
    cSRpt& r = *mSRpt;
    const Int unit = r.SRpt_SchedUnits();
    // Hours are shaded only on request, while days also qualify when the scale shows working time
    // only.
    const bool wanted = (unit == kScaleKindHours && r.SRpt_ShadeNonWrk(kScaleKindHours)) ||
                        (unit == kScaleKindDays &&
                         (r.SRpt_WrkTimeOnly(kScaleKindDays) || r.SRpt_ShadeNonWrk(kScaleKindDays)));
    cDB* db = r.Rpt_DB();
    cWrkCal* calendar =
        wanted && db && !Empty_Rect(mSchedRect[1]) ? db->getProjectWorkCalendar(std::wstring()) : nullptr;
    // One test covers every reason for having no shading: not wanted, no database, no timeline in
    // the middle section, or no calendar. The old table is dropped so that no stale shading stays.
    if (!calendar) {
        DISP_Obj(mGrayNonWrkTbl);
        mGrayNonWrkTbl = nullptr;
        return;
    }
    if (!mGrayNonWrkTbl) mGrayNonWrkTbl = new cVLT(Int(sizeof(rSRENonWrkEntry)));
    mGrayNonWrkTbl->Set_NumLines(0);
    NonWrkWalk w{&r,
                 calendar,
                 mGrayNonWrkTbl,
                 r.SRpt_Moment_From_ColNum(mSchedFirstCol[1]),
                 unit == kScaleKindHours,
                 r.SRpt_WrkTimeOnly(unit)};
    // Without a starting moment the table remains, but empty.
    if (w.moment.isEmpty()) return;
    Rect band = mSchedRect[1];
    band.top = mTopHdgsRect.top;
    band.bottom = mTopHdgsRect.bottom;
    r.SRpt_Loop_Top_MstrScale_Columns(Hk_VDate_GrayNonWrkTbl, band, mSchedFirstCol[1], mSchedOffset[1], 0,
                                      reinterpret_cast<char*>(&w));
}

void cSRE::SRE_VDate_Pre_Info() {
    const Int distance = mSRpt->SRpt_PreDrawDistance();
    // A distance below 1 means drawing starts at the first visible line; otherwise an earlier
    // calculation picks the line from the distance.
    mPreDrawLine = distance < 1 ? mvView.lines.firstLine : SRE_Calc_PreDisLNum(distance);
    Int top = 0;
    SRE_Line_TBRect(mPreDrawLine, &top, nullptr);
    mPreDrawTop = Int(top - mGridLineWth);
}

// A summary that came after this editor (a layout read or replaced) has no editor yet.
void cSRE::SRE_VDate_TimePerSum() {
    cTimePeriodSummary* sum = mSRpt->SRpt_TimePerSum();
    if (sum && !sum->TimePerSum_SRE()) sum->TimePerSum_Set_SRE(mSummaryEditor);
    if (sum && mvView.timePerSum.shown) sum->TimePerSum_VDate(mTimePerSumRect);
}

void cSRE::SRE_VDate_ColSum() {
    cColumnSummary* sum = mSRpt->SRpt_ColSum();
    if (sum && !sum->ColSum_SRE()) sum->ColSum_Set_SRE(mSummaryEditor);
    // The column summary has no band of its own: it is validated against the bottom headings'
    // rectangle, and only if they are shown.
    if (sum && mvView.botHdgs.shown) sum->ColSum_VDate(mBotHdgsRect);
}

void cSRE::SRE_VDate_Border_Info() {
    const rPrintPreviewPageOptions o = mSRpt->SRpt_Curr_PrintPreviewPageOptions();
    // Without a frame all four sides and the line width go to 0, clearing values from an earlier
    // validation.
    if (!o.mFrameShown) {
        for (Int& b : mBorderPixels) b = 0;
        mBorderLineWidth = 0;
        return;
    }
    static constexpr Int kSides[4] = {1, 2, 3, 4};  // top, left, bottom, right
    // Odd indexes are left and right and use the horizontal resolution; even ones are top and
    // bottom and use the vertical.
    for (Int i = 0; i < 4; ++i)
        mBorderPixels[i] = cSRpt::SRpt_Tot_Border_Pixels(o, kSides[i], i % 2 ? mScreenResH : mScreenResV);
    mBorderLineWidth = o.mFrameWidth;
}

void cSRE::SRE_VDate_Selection() {
    // Only selection types with something placed over the grid need work here; the others keep
    // their state untouched.
    switch (mSelType) {
    case 7:
        // A new size or scroll moves the cells; an open cell editor must stay on its cell.
        SRE_VDate_Cell_TERects();
        break;
    case 10:
        SRE_VDate_Item_TERects();
        break;
    case 12:
        if (cTimePeriodSummary* sum = mSRpt->SRpt_TimePerSum()) sum->TimePerSum_VDate_LabelTE_Rect(false);
        break;
    case 15:
        SRE_VDate_SchedCell_TERects();
        break;
    default:
        break;
    }
}

void cSRE::SRE_VDate_vSBar() {
    if (!mVSBar) return;
    // Leaves out the last pixel row, which is shared with the part below: content from 20 to 400
    // gives 379.
    const Long visible = Long(mContRect.bottom) - 1 - mContRect.top;
    // The scroll range adds the filler lines, at default line height, to the height of the
    // report's own lines.
    const Long total = Long(mSRpt->SRpt_HthDfltLine()) * kNumFillerLines + mSRpt->SRpt_TotHthLines();
    mVSBar->BSBar_VDate(std::max<Long>(0, visible), total);
}

void cSRE::SRE_VDate_hSBar() {
    if (!mHSBar) return;
    // Both stay 0 if the middle section is not shown, and the bar is still validated with them.
    Long visible = 0, total = 0;
    if (mhView.sect[kSectMain].shown) {
        visible = Long(mInnerRect.right) - 1 - (mhView.sect[2].shown ? mhView.sect[2].width : 0) -
                  mInnerRect.left - (mhView.sect[0].shown ? mhView.sect[0].width : 0);
        // Rounds an odd width up to even and prevents a negative one. Inner edges 40 and 500 with
        // locked widths 100 and 80 leave 279, which becomes 280.
        visible = std::max<Long>(0, visible + (visible & 1));
        const Long nL = std::max<Int>(0, mSRpt->SRpt_NumLLckCols()),
                   nR = std::max<Int>(0, mSRpt->SRpt_NumRLckCols());
        // Only the columns between the locked ones scroll, so the locked widths are left out of
        // the total as well.
        total = mSRpt->SRpt_Calculate_Wth_Columns(nL + 1, mSRpt->SRpt_NumDisColumns() - nR);
    }
    mHSBar->BSBar_VDate(visible, total);
}

void cSRE::SRE_Auto_Update_Date_Time() {
    if (mSRpt->SRpt_VDate_SchedMom_For_Interval()) SRE_Inval_For_Update_CurMoment();
}

void cSRE::SRE_Inval_For_Update_CurMoment() {
    // Done before the calculation manager is looked up, so the date lines are refreshed even
    // without a database.
    SRE_Inval_DateLines();
    cDB* db = mSRpt->Rpt_DB();
    cDBCalcMgr* calc = db ? db->DB_CalcMgr() : nullptr;
    if (!calc) return;
    const cVLT* fields = calc->DBCalcMgr_FileFld_UpdateTbl(0, 65002);
    if (!fields) return;
    UInt selFile = 0, selFld = 0;
    if (mSelType == 7) SRE_Get_Column_FileID_FldID(mLastSelCol, &selFile, &selFld);
    for (Long i = 1; i <= fields->mNumLines; ++i) {
        UInt pair[2] = {0, 0};
        fields->Get_LData(i, pair);
        // When the selected column shows one of the fields being refreshed, the selection is
        // undone before its cells are invalidated.
        if (mSelType == 7 && pair[0] == selFile && pair[1] == selFld) Util_Undo_Sel();
        SRE_Inval_FileID_FldID(NilL, 0, pair[0], pair[1], 0);
    }
}
