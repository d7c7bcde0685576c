// The editor's geometry: origins, the edges of lines, columns and cells from running sums, what
// lies under a point, invalidation, and the scrolling that follows the bars or shows a cell.
// Sums over the lines above the window come from the view model's running line tops, and
// timeline columns are always counted in runs, so no query walks from line or column 1.
#include <algorithm>
#include <cstring>

#include "core/date/rMoment.h"
#include "core/geom/Geometry.h"
#include "core/table/cVLT.h"
#include "database/buffer/cLRBf.h"
#include "graphics/text/ATSUITextLayoutManager.h"
#include "viewengine/grid/cSRE.h"
#include "viewengine/scroll/cSRESBar.h"
#include "viewengine/text/cTE.h"
#include "viewmodel/report/cSRpt.h"
#include "viewmodel/scale/cScale.h"
#include "viewmodel/scale/rScaleLine.h"
#include "viewmodel/summary/cColumnSummary.h"
#include "viewmodel/summary/cTimePeriodSummary.h"
#include "viewmodel/text/rCellEInfo.h"

namespace {
// Saturates rather than wraps when a wider coordinate is narrowed to Int, so a line or column far
// outside the window stays on its own side of it. The range is symmetric, -MaxI to MaxI.
Int Clamp16(Long v) { return Int(std::clamp<Long>(v, -MaxI, MaxI)); }
Int Clamp16(int64_t v) { return Int(std::clamp<int64_t>(v, -MaxI, MaxI)); }
// Rounds an odd value up to the next even one: 3 gives 4 and -3 gives -2, because v & 1 is 1 for a
// negative odd value too.
Long Even(Long v) { return v + (v & 1); }
// Reads the Int at the start of table row i. Copying the bytes means the row need not be aligned
// for an Int.
Int CacheInt(const cVLT* t, Long i) {
    Int v = 0;
    std::memcpy(&v, t->L_Ptr(i), sizeof v);
    return v;
}
}  // namespace

// ---- Origin and period ----

void cSRE::SRE_Set_SRpt_Moms(rMoment* start, rMoment* finish, bool refresh) {
    if (!mSRpt) return;
    mSRpt->SRpt_Set_Period_Moms(start, finish);
    // The view goes back to the first scrolling column, the one just after the locked left
    // columns. The new period has to be set before this, and the bar is brought into step last,
    // from the new origin.
    mColOrigin = Long(mSRpt->SRpt_NumLLckCols()) + 1;
    mHorizOff = 0;
    SRE_VDate_HorizOff();
    // Without refresh just the period, the origin and the bar change; recomputing the report and
    // its summaries is skipped.
    if (!refresh) return;
    mSRpt->SRpt_VDate();
    mSRpt->SRpt_VDate_All_SREs(1, 1);
    mSRpt->SRpt_Regenerate_Summaries(true);
}

void cSRE::SRE_Reset_ColOrigin(Long column) {
    // The column is stored as given. SRE_VDate_HorizOff limits what it sums for the bar, but it
    // does not correct the origin itself.
    mColOrigin = column;
    mHorizOff = 0;
    SRE_VDate_HorizOff();
}

void cSRE::SRE_Go_To_Line_Num(Long line, bool select) {
    if (!mRecDisTbl || line < 1) return;
    if (line > mNumLines) line = mNumLines;
    SRE_Show_Cell(line, 0, 0);
    if (select) SRE_Flag_Item_Sel(5, line);
}

void cSRE::SRE_Go_To_Row_ID(UInt id, bool select) { SRE_Go_To_Line_Num(Long(id), select); }

// Takes kSBarRoom off the right and bottom edges, which keeps the strip for the scroll bars out of
// the usable area.
Rect cSRE::SRE_Wnd_UseRect() const {
    Rect r = host().useableRect();
    r.right = Int(r.right - kSBarRoom);
    r.bottom = Int(r.bottom - kSBarRoom);
    return r;
}

// ---- Invalidation ----

void cSRE::SRE_Inval_Lines() {
    // The height comes from the content area and the width from the inner area; the inset leaves a
    // one-pixel border of that rectangle alone.
    Rect r = mContRect;
    r.left = mInnerRect.left;
    r.right = mInnerRect.right;
    INSET_RECT(&r, 1, 1);
    invalidateRect(r);
}

void cSRE::SRE_Inval_TopDisLNum(Long line) {
    if (line == 0) {
        SRE_Inval_Lines();
        return;
    }
    Rect r = mContRect;
    r.left = mInnerRect.left;
    r.right = mInnerRect.right;
    INSET_RECT(&r, 1, 1);
    if (line != MaxL) {
        Int top = 0;
        SRE_Line_TBRect(line, &top, nullptr);
        // A line scrolled above the window has a top smaller than the area's, and a line without a
        // rectangle yields 0. Taking the larger value keeps the area from growing upward over the
        // headings.
        r.top = std::max(r.top, top);
    }
    invalidateRect(r);
}

void cSRE::SRE_Inval_DateLines() {
    for (Int n = 0; n < kNumDateLines; ++n) {
        const Rect r = SRE_DateLine_Rect(n);
        // A date line with no position on the timeline comes back as an empty rectangle and is
        // passed over.
        if (!Empty_Rect(r)) invalidateRect(r);
    }
}

void cSRE::SRE_Inval_Top_Scales() {
    for (Int s = 0; s < 3; ++s) {
        // A section that shows no part of the timeline has an empty rectangle. For the others the
        // heading band gives the height and the section gives the width.
        if (Empty_Rect(mSchedRect[s])) continue;
        Rect r = mTopHdgsRect;
        r.left = mSchedRect[s].left;
        r.right = mSchedRect[s].right;
        INSET_RECT(&r, 1, 1);
        invalidateRect(r);
    }
}

void cSRE::SRE_Inval_Bot_Scales() {
    for (Int s = 0; s < 3; ++s) {
        if (Empty_Rect(mSchedRect[s])) continue;
        Rect r = mBotHdgsRect;
        r.left = mSchedRect[s].left;
        r.right = mSchedRect[s].right;
        INSET_RECT(&r, 1, 1);
        invalidateRect(r);
    }
}

// Repaints the first visible column that shows the given field, for one line or, with NilL, for
// the full height. Reaching stopPosition ends the search with nothing repainted, and so does
// running out of matching columns.
void cSRE::SRE_Inval_FileID_FldID(Long line, Long cellLine, UInt file, UInt field, Long stopPosition) {
    if (!mSRpt) return;
    const rLineSect& ls = mvView.lines;
    // A line outside the drawn range has no pixels to refresh.
    if (line != NilL && (line < ls.firstLine || line > ls.lastDrawn)) return;
    Long from = 1;
    while (true) {
        const Long pos = mSRpt->SRpt_FileID_FldID_DisColNum(file, field, &from);
        if (pos == 0 || pos == stopPosition) return;
        // Stepping past the hit before it is examined lets the search go on when this column turns
        // out to be scrolled out of view.
        ++from;
        const Long column = mSRpt->SRpt_ActCRptCNum_ColNum(pos);
        Int left = 0, right = 0;
        SRE_Column_LRRect(column, -1, true, &left, &right);
        // SRE_Column_LRRect sets both edges to 0 when clipping leaves nothing of the column, so
        // that pair means "not visible here".
        if (left == 0 && right == 0) continue;
        Rect r{mContRect.top, left, mContRect.bottom, right};
        if (line != NilL) {
            SRE_Line_TBRect(line, &r.top, &r.bottom);
            // The row's edges are set first because SRE_CellLNum_TBRect leaves them untouched when
            // it cannot place a text line; the whole row height is then repainted.
            if (cellLine > 0) SRE_CellLNum_TBRect(line, column, cellLine, true, &r.top, &r.bottom);
        }
        invalidateRect(r);
        return;
    }
}

void cSRE::SRE_Inval_DisColNum(Long column) {
    const Rect r = SRE_Cell_Rect(6, -1, NilL, column, 0, mContRect, true, false, false);
    if (!Empty_Rect(r)) invalidateRect(r);
}

void cSRE::SRE_Redraw_Cell(Int, Long line, Long column, Long cellLine, bool) {
    if (!mSRpt) return;
    Long index = 0;
    if (mSRpt->SRpt_ColType(column, &index) != 1) return;
    const bool topAligned = mSRpt->SRpt_Column_TInfo(index, SRE_RecDisTbl_RecID(line), line).vAlign == 0;
    const Rect r = SRE_Cell_Rect(7, -1, line, column, topAligned ? cellLine : 0, mContRect, true, true, true);
    if (!Empty_Rect(r)) invalidateRect(r);
}

void cSRE::SRE_Inval_Sel_For_Undo() {
    if (mSelType == 10 && utilTE()) utilTE()->invalidateEditor();
}

bool cSRE::SRE_VoidRs_SelType() const {
    return mSelType == 5 || mSelType == 6 || mSelType == 11 || mSelType == 16 || mSelType == 17;
}

// ---- Column sections ----

Int cSRE::SRE_ColSectNum_From_ColNum(Long column) const {
    // With 10 columns, 2 locked on the left and 1 on the right, columns 1 and 2 are locked left, 3
    // to 9 are main and 10 is locked right. Without a report both counts are 0 and every column is
    // main.
    const Long L = mSRpt ? mSRpt->SRpt_NumLLckCols() : 0, R = mSRpt ? mSRpt->SRpt_NumRLckCols() : 0;
    if (L >= 1 && column <= L) return kSectLockedLeft;
    if (R < 1) return kSectMain;
    if (column > mNumColumns - R) return kSectLockedRight;
    return kSectMain;
}

// Finds the range of report columns around a column within its section. The timeline splits the
// main section in two, and the column decides which side is meant. Either output pointer may be
// null.
void cSRE::SRE_Get_Sect_Min_Max_ActCNums(Int section, Long column, Long* min, Long* max) const {
    Long lo = 0, hi = 0;
    if (mSRpt) {
        const Long L = mSRpt->SRpt_NumLLckCols(), R = mSRpt->SRpt_NumRLckCols(), N = mNumColumns;
        if (section == kSectLockedLeft) {
            if (L >= 1) lo = 1, hi = L;
        } else if (section == kSectLockedRight) {
            if (R >= 1) lo = N - R + 1, hi = N;
        } else {
            // Take 2 locked left columns, none on the right, a timeline in columns 6 to 40 and 45
            // columns in all. Column 4 then gets the range 3 to 5, and column 43 gets 41 to 45.
            const Long first = mSRpt->SRpt_First_Sched_ColNum();
            if (first >= 1 && column >= first) {
                lo = mSRpt->SRpt_First_ColNum_After_Sched();
                hi = N - R;
            } else if (first >= 1) {
                lo = L + 1;
                hi = first - 1;
            } else {
                lo = L + 1;
                hi = N - R;
            }
        }
        // Both ends must be report columns, type 1. If just one end qualifies, the range shrinks
        // to that single column; if neither does, both results are 0.
        Long index = 0;
        if (lo != 0 && mSRpt->SRpt_ColType(lo, &index) != 1) lo = 0;
        if (mSRpt->SRpt_ColType(hi, &index) == 1) {
            if (lo == 0) lo = hi;
        } else {
            hi = lo;
        }
    }
    if (min) *min = lo;
    if (max) *max = hi;
}

// ---- Lines ----

Long cSRE::SRE_LinesY_From_LNum(Long line) const { return mSRpt ? mSRpt->SRpt_DisLNum_Top(line) : 0; }

Long cSRE::SRE_LNum_From_LinesY(Long y) const {
    if (!mSRpt || y < 0) return 0;
    const Long count = mSRpt->SRpt_RecDisTbl_NumLines();
    const Long n = mSRpt->SRpt_DisLNum_From_yCoord(y);
    if (n <= count) return n;
    // Below the records the filler lines have the default height.
    const Long dflt = std::max<Long>(1, mSRpt->SRpt_HthDfltLine());
    // This is the top of the first filler line. With 20 records ending at 400 and a default height
    // of 20, y = 450 gives 20 + 1 + 50 / 20 = 23. The lower bound of 1 on the default height
    // prevents a division by zero.
    const Long base = mSRpt->SRpt_DisLNum_Top(count + 1);
    return count + 1 + (y - base) / dflt;
}

Int cSRE::SRE_LineHth(Long line) const { return mSRpt ? mSRpt->SRpt_LineHth(line) : 0; }

// A cell's height raised to the view model's smallest fitted height: the default row height for
// NilI, that many pixels for a positive value, and never for 65535 (or any other value).
Int cSRE::SRE_Vdate_Hth_Cell(Int height) const {
    if (!mSRpt) return height;
    const Int minimum = mSRpt->minimumRowHeight();
    const Int floor = minimum == NilI ? mSRpt->SRpt_HthDfltLine() : minimum > 0 ? minimum : 0;
    return height < floor ? floor : height;
}

// Without a report to forbid it, growing and shrinking are both allowed.
bool cSRE::SRE_Grow_Rows_While_Typing() const { return !mSRpt || mSRpt->growWithText(); }
bool cSRE::SRE_Shrink_Rows_While_Typing() const { return !mSRpt || mSRpt->shrinkWithText(); }

// Reads the edges stored for the drawn lines. It returns false, leaving the outputs unset, when
// the line was not drawn or the table is too short, and the caller must then compute the edges
// itself.
bool cSRE::SRE_VDated_Line_TBRect(Long line, Int* top, Int* bottom) const {
    const rLineSect& ls = mvView.lines;
    if (!mLinesTbl || line < ls.firstLine || line > ls.lastDrawn || ls.firstLine < 1) return false;
    const Long k = line - ls.firstLine + 1;
    if (k + 1 > mLinesTbl->mNumLines) return false;
    // The top is moved past the grid line, while the bottom ends one pixel beyond the next edge.
    // Edges 100 and 120 with a grid line of 1 give 101 and 121.
    if (top) *top = Int(CacheInt(mLinesTbl, k) + mGridLineWth);
    if (bottom) *bottom = Int(CacheInt(mLinesTbl, k + 1) + 1);
    return true;
}

void cSRE::SRE_Line_32_TBRect(Long line, Long* top, Long* bottom) const {
    if (line < 1 || line > mNumLines || !mSRpt) {
        if (top) *top = 0;
        if (bottom) *bottom = 0;
        return;
    }
    // A page is laid out from its own first line, which the window's scroll position is not.
    const bool page = (mDrawOptions & kSREDraw_Page) && mvView.lines.shown && mvView.lines.firstLine >= 1;
    const Long first = page ? mvView.lines.firstLine : mTopDisLNum;
    const Int hidden = page ? mvView.lines.offset : mVertOff;
    // The position is the difference of two running tops, less the part of the first line that is
    // hidden. With the area's top at 50, 5 pixels hidden and tops 200 and 160, the line starts at
    // 85. The 64-bit sum cannot overflow when the tops are large.
    const int64_t start =
        int64_t(mContRect.top) - hidden + SRE_LinesY_From_LNum(line) - SRE_LinesY_From_LNum(first);
    const int64_t end = start + SRE_LineHth(line);
    if (top) *top = Long(std::clamp<int64_t>(start + mGridLineWth, -MaxL, MaxL));
    if (bottom) *bottom = Long(std::clamp<int64_t>(end + 1, -MaxL, MaxL));
}

void cSRE::SRE_Line_TBRect(Long line, Int* top, Int* bottom) const {
    // The stored edges are preferred, so hits and repaints agree with what was drawn. Other lines
    // are computed from the running tops and then limited to the Int range.
    if (SRE_VDated_Line_TBRect(line, top, bottom)) return;
    Long t = 0, b = 0;
    SRE_Line_32_TBRect(line, &t, &b);
    if (top) *top = Clamp16(t);
    if (bottom) *bottom = Clamp16(b);
}

bool cSRE::SRE_Find_LNum(Int v, Int top, Long first, Long last, Long* line) const {
    if (line) *line = 0;
    if (!mSRpt) return false;
    // The line whose span holds v, counted from the first line shown.
    const int64_t y = int64_t(v) - (int64_t(top) - mVertOff) + SRE_LinesY_From_LNum(mTopDisLNum);
    if (y < 0) return false;
    const Long n = SRE_LNum_From_LinesY(Long(std::min<int64_t>(y, MaxL)));
    // A lower limit below 1 is raised to 1. Lines past the caller's last line or past mNumLines
    // fail, which excludes the filler rows; the output then stays 0.
    if (n < std::max<Long>(first, 1) || n > last || n > mNumLines) return false;
    if (line) *line = n;
    return true;
}

bool cSRE::SRE_Find_LineNum(Point p, Rect area, Long* line) const {
    if (line) *line = 0;
    if (!PT_IN_RECT(p, area)) return false;
    // Limiting the search to the drawn lines means that a point cannot hit a line that is not on
    // screen.
    return SRE_Find_LNum(p.v, mContRect.top, mvView.lines.firstLine, mvView.lines.lastDrawn, line);
}

Long cSRE::SRE_Calc_PreDisLNum(Int pixels) const {
    if (pixels < 1) return mTopDisLNum;
    Long line = 0;
    const Int v = Clamp16(Long(mContRect.top) - pixels);
    if (SRE_Find_LNum(v, mContRect.top, 1, mNumLines, &line)) return line;
    return 1;
}

// ---- Columns ----

void cSRE::SRE_Column_LRRect(Long column, Int section, bool clip, Int* left, Int* right) const {
    Int l = 0, r = 0;
    // The result comes from the stored edges where possible and otherwise from column widths. The
    // lambda lets each failed check leave early while the clipping and the outputs below are still
    // handled in one place.
    const bool found = [&] {
        if (!mSRpt || column < 1 || column > mNumColumns) return false;
        const Int sect = section < 1 ? SRE_ColSectNum_From_ColNum(column) : section;
        if (sect < 0 || sect > 2) return false;
        Long index = 0;
        const Int type = mSRpt->SRpt_ColType(column, &index);
        // The stored table is indexed by report column number, not by display column, and its
        // entries apply to the column's own section. A left edge of NilI marks a column without
        // stored edges, which is then computed.
        if (type == 1 && mColsTbl && index <= mColsTbl->mNumLines &&
            sect == SRE_ColSectNum_From_ColNum(column)) {
            const char* e = mColsTbl->L_Ptr(index);
            Int cl = 0, cr = 0;
            // An entry begins with the left and right edges, two bytes each.
            std::memcpy(&cl, e, 2);
            std::memcpy(&cr, e + 2, 2);
            if (cl != NilI) {
                l = Int(cl + mGridLineWth);
                r = Int(cr + 1);
                return true;
            }
        }
        Long lo = 0, hi = 0;
        const Long L = mSRpt->SRpt_NumLLckCols(), R = mSRpt->SRpt_NumRLckCols();
        if (sect == kSectLockedLeft) lo = 1, hi = L;
        if (sect == kSectMain) lo = L + 1, hi = mNumColumns - R;
        if (sect == kSectLockedRight) lo = mNumColumns - R + 1, hi = mNumColumns;
        // A column asked for in a section that does not contain it has no rectangle.
        if (column < lo || column > hi) return false;
        const rColSect& cs = mhView.sect[sect];
        // The main section starts at the scroll origin with its partial offset. A locked section
        // starts at its own first column, or at its lowest column if the recorded one lies before
        // it.
        const Long first = sect == kSectMain ? mColOrigin : (cs.firstCol >= lo ? cs.firstCol : lo);
        const Int offset = sect == kSectMain ? mHorizOff : cs.offset;
        int64_t x = int64_t(mColSectRect[sect].left) - offset;
        // Widths are added for a column after the origin and subtracted for one before it. With
        // the section at 100, offset 10, origin column 5 and widths of 60, column 7 starts at 100
        // - 10 + 120 = 210 and column 4 at 30.
        if (column >= first)
            x += mSRpt->SRpt_Calculate_Wth_Columns(first, column - 1);
        else
            x -= mSRpt->SRpt_Calculate_Wth_Columns(column, first - 1);
        l = Clamp16(x + mGridLineWth);
        r = Clamp16(x + mSRpt->SRpt_ColWth(column) + 1);
        return true;
    }();
    if (found && clip) {
        // The clip keeps the part inside the section. When nothing remains both edges become 0,
        // which callers test as "not visible".
        const Rect& s = mColSectRect[section < 1 ? SRE_ColSectNum_From_ColNum(column) : section];
        l = std::max<Int>(l, Int(s.left + mGridLineWth));
        r = std::min<Int>(r, s.right);
        if (l >= r) l = r = 0;
    }
    if (!found) l = r = 0;
    if (left) *left = l;
    if (right) *right = r;
}

// Finds the report column under a point by adding up widths from the section's first shown column.
// A point on the timeline belongs to no column here and returns false.
bool cSRE::SRE_Find_ColNum(Point p, Rect area, Long* column) const {
    if (column) *column = 0;
    if (!mSRpt || !PT_IN_RECT(p, area)) return false;
    Int sect = -1;
    for (Int s = 0; s < 3 && sect < 0; ++s)
        if (mhView.sect[s].shown && PT_IN_RECT(p, mColSectRect[s])) sect = s;
    if (sect < 0) return false;
    const rColSect& cs = mhView.sect[sect];
    const Long first = sect == kSectMain ? mColOrigin : cs.firstCol;
    // If the section's recorded last column lies before the origin, it cannot serve as a limit, so
    // the walk may run to the last column; the section's right edge still stops it.
    const Long last = cs.lastCol >= first ? cs.lastCol : mNumColumns;
    int64_t x = int64_t(mColSectRect[sect].left) - (sect == kSectMain ? mHorizOff : cs.offset);
    for (Long c = first; c <= last && x < mColSectRect[sect].right;) {
        Long index = 0;
        const Int type = mSRpt->SRpt_ColType(c, &index);
        if (type == 0) break;
        if (type == 2) {
            // A run of timeline columns is stepped over at once: its cells are not columns here.
            const Long runEnd = mSRpt->SRpt_First_ColNum_After_Sched() - 1;
            const Long end = std::min(runEnd, last);
            // The whole run costs one multiplication: 30 timeline columns of 20 pixels move x by
            // 600.
            x += int64_t(end - c + 1) * mSRpt->SRpt_Sched_ColWth();
            c = end + 1;
            continue;
        }
        const Int w = mSRpt->SRpt_Rpt_ColWth(index);
        // Both ends count as inside, so a point on the edge shared by two columns goes to the left
        // one, which is tested first.
        if (p.h >= x && p.h <= x + w) {
            if (column) *column = c;
            return true;
        }
        x += w;
        ++c;
    }
    return false;
}

bool cSRE::SRE_Find_CellPosition(Point p, Rect area, Long* line, Long* column) const {
    Long l = 0, c = 0;
    const bool ok = SRE_Find_LineNum(p, area, &l) && SRE_Find_ColNum(p, area, &c);
    // A hit needs both a line and a column. If either is missing both outputs are 0, so a caller
    // does not see half a position.
    if (line) *line = ok ? l : 0;
    if (column) *column = ok ? c : 0;
    return ok;
}

// ---- Cells ----

Rect cSRE::SRE_Cell_Rect(Int kind, Int section, Long line, Long column, Long cellLine, Rect clip,
                         bool clipColumn, bool clipCellLine, bool inset) {
    // The kind picks a starting rectangle, which positive line, column and text line numbers then
    // narrow; a zero leaves the starting edges as they are. An unknown kind or a missing report
    // gives an empty rectangle.
    if (kind < 1 || kind > 17 || !mSRpt) return NullRect;
    Rect r = NullRect;
    switch (kind) {
    case 1:
        r = mTopHdgsRect;
        break;
    case 2:
        r = mBotHdgsRect;
        break;
    case 5:
    case 6:
        r = mContRect;
        break;
    case 7:
        r = mInnerRect;
        break;
    case 3:
    case 4: {
        // Scale cells exist just for sections 1 and 2, and line is here the number of a scale
        // line, not of a row.
        if (section < 1 || section > 2) return NullRect;
        r = mSchedRect[section];
        const Rect band = kind == 3 ? mSRpt->SRpt_TopScale_Line_Rect(mTopHdgsRect, 0, line)
                                    : mSRpt->SRpt_BotScale_Line_Rect(mBotHdgsRect, 0, line);
        r.top = Int(band.top + mGridLineWth);
        r.bottom = band.bottom;
        r.left = Int(r.left + mGridLineWth);
        Rect out = NullRect;
        SECT_RECT(r, kind == 3 ? mTopHdgsRect : mBotHdgsRect, &out);
        r = out;
        break;
    }
    case 11:
    case 16:
    case 17: {
        cTimePeriodSummary* tps = mSRpt->SRpt_TimePerSum();
        if (!tps || !mSRpt->SRpt_TimePerSum_Visible()) return NullRect;
        // For these kinds, line is a line of the summary and section its section, so the summary
        // works out the rectangle.
        r = tps->TimePerSum_Cell_Rect(kind, line, section, false);
        break;
    }
    case 13: {
        cColumnSummary* cs = mSRpt->SRpt_ColSum();
        if (!cs || !mSRpt->SRpt_ColSum_Showable()) return NullRect;
        Long index = 0;
        if (mSRpt->SRpt_ColType(column, &index) != 1) return NullRect;
        r = cs->ColSum_ColSum_ColRect(mSRpt->SRpt_ColDisTbl_ColID(index), false, false);
        break;
    }
    default:
        break;
    }
    // The rectangles of the excluded kinds are already complete. Applying row and column edges to
    // them would misread their line numbers.
    const bool fromLineAndColumn =
        kind != 3 && kind != 4 && kind != 11 && kind != 13 && kind != 16 && kind != 17;
    if (fromLineAndColumn) {
        if (line > 0) SRE_Line_TBRect(line, &r.top, &r.bottom);
        if (column > 0) SRE_Column_LRRect(column, section, clipColumn, &r.left, &r.right);
        if (kind == 7 && line > 0 && column > 0) SRE_VDate_TE_Cell_Rect_For_Outline(line, column, &r);
        // The text line comes last because it replaces the top and bottom set from the row. If it
        // cannot be placed, the row's edges remain.
        if (cellLine > 0) SRE_CellLNum_TBRect(line, column, cellLine, clipCellLine, &r.top, &r.bottom);
    }
    // An empty clip means no clipping. SRE_New_Cell_TE relies on this to get the full cell even
    // when part of it is scrolled away.
    if (!Empty_Rect(clip)) {
        Rect out = NullRect;
        SECT_RECT(r, clip, &out);
        r = out;
    }
    // The inset follows the clipping, so an edge cut by the clip moves inward as well.
    if (inset) INSET_RECT(&r, 1, 1);
    return r;
}

void cSRE::SRE_CellLNum_TBRect(Long line, Long column, Long cellLine, bool clip, Int* top, Int* bottom) {
    // Each early return leaves top and bottom as the caller set them. Callers therefore supply a
    // usable fallback first, or test for an unchanged pair.
    if (!mSRpt || line < 1 || cellLine < 1) return;
    Long index = 0;
    if (mSRpt->SRpt_ColType(column, &index) != 1) return;
    rTInfo attrs;
    rCellEInfo info;
    mSRpt->SRpt_DisCol_TEInfo(asyncTextLayoutManager(), index, SRE_RecDisTbl_RecID(line), &attrs, &info);
    Int cellTop = 0, cellBottom = 0;
    SRE_Line_TBRect(line, &cellTop, &cellBottom);
    if (info.lineBreaks == 1) return;
    Int blockTop = cellTop, blockBottom = cellBottom;
    SRE_VDate_Line_TBRect_For_CellLNum_VAlign(line, column, index, attrs, info, &blockTop, &blockBottom);
    const Long t = Long(blockTop) + (cellLine - 1) * info.lineHeight;
    Long b = t + info.lineHeight + 2;
    // Clipping limits just the bottom, to the row's own bottom edge.
    if (clip && b > cellBottom) b = cellBottom;
    if (top) *top = Clamp16(t);
    if (bottom) *bottom = Clamp16(b);
}

void cSRE::SRE_VDate_Line_TBRect_For_CellLNum_VAlign(Long line, Long column, Long, const rTInfo& attrs,
                                                     const rCellEInfo& info, Int* top, Int* bottom) {
    // Text with vAlign 0 already starts at the cell's top, so the edges passed in are right as
    // they stand.
    if (attrs.vAlign == 0 || info.lineBreaks == 1 || !top || !bottom) return;
    Long n = SRE_Get_NumCellLines(line, column);
    const bool newRowEdit = mSelType == 7 && mLoadedLine == line && mLRBf && mLRBf->LRBf_MasterRecID() == 0;
    // An empty cell still needs room for one line. While a new row's cell is edited, with no
    // master record in the buffer, the line being typed is not yet in the count and is added.
    if (n == 0 || newRowEdit) ++n;
    // Just the vertical placement matters, so both rectangles get dummy sides of 0 and 1. In a
    // cell from 100 to 161, two lines of 15 make a block from 100 to 131, which is then aligned
    // inside the cell.
    const Rect cell{*top, 0, *bottom, 1};
    const Rect block{*top, 0, Clamp16(Long(*top) + Long(info.lineHeight) * n + 1), 1};
    Rect placed = block;
    if (attrs.vAlign == 2)
        placed = ALIGN_RECT(cell, block, 2);
    else if (attrs.vAlign == 1)
        placed = ALIGN_RECT(cell, block, 1);
    *top = placed.top;
    *bottom = placed.bottom;
}

// Returns the number of the text line at height v, counted from 1, or MaxL if v is outside the
// text area. The number may exceed the lines the cell holds; SRE_VDate_CellLNum limits it.
Long cSRE::SRE_Find_CellLNum(Int v, Long line, Long column) {
    Int top = 0, bottom = 0;
    SRE_CellLNum_TBRect(line, column, 1, false, &top, &bottom);
    // Removes the 2 pixels that SRE_CellLNum_TBRect adds, leaving the line height. If that method
    // placed nothing, both edges are still 0 and the height of -2 fails the next test.
    const Int height = Int(bottom - top - 2);
    if (height < 1 || v < top) return MaxL;
    Long index = 0;
    if (!mSRpt || mSRpt->SRpt_ColType(column, &index) != 1) return MaxL;
    Int cellTop = 0, cellBottom = 0;
    SRE_Line_TBRect(line, &cellTop, &cellBottom);
    if (v >= cellBottom) return MaxL;
    // With the first text line at 100 and a height of 15, v = 134 gives 34 / 15 + 1 = 3.
    return (Long(v) - top) / height + 1;
}

Long cSRE::SRE_VDate_CellLNum(Long line, Long column, Long cellLine) {
    UInt file = 0, field = 0;
    SRE_Get_Column_FileID_FldID(column, &file, &field);
    // A field of the report's own file is not divided into numbered text lines, so it gets 0.
    if (!mSRpt || field == 0 || file == mSRpt->Rpt_FileID()) return 0;
    const Long n = SRE_Get_NumCellLines(line, column);
    // The upper limit is one past the existing lines, which leaves the blank line after the last
    // one selectable.
    return std::clamp<Long>(cellLine, 1, n + 1);
}

// ---- Moments and date lines ----

Int cSRE::SRE_xCoord_From_Moment(Int section, rMoment m) const {
    if (!mSRpt || mSRpt->SRpt_SchedColPos() < 1 || section < 0 || section > 2) return NilI;
    const Int x = mSRpt->SRpt_xCoord_From_Moment(std::max<Long>(1, mSchedFirstCol[section]), m);
    // NilI means that the moment has no position. A coordinate at or beyond MaxI is turned into
    // NilI too, so callers need to test for one value.
    if (x <= NilI || x >= MaxI) return x >= MaxI ? NilI : x;
    // The report counts from the section's first timeline column. Adding the section's left edge
    // and taking off its scrolled part gives the window position.
    return Clamp16(Long(x) + mSchedRect[section].left - mSchedOffset[section]);
}

Rect cSRE::SRE_DateLine_Rect(Int n) const {
    if (!mSRpt || n < 0 || n >= kNumDateLines || mSRpt->SRpt_SchedColPos() < 1) return NullRect;
    const rDateLine& d = mSRpt->SRpt_DateLine(n);
    const Int x = SRE_xCoord_From_Moment(kSectMain, d.moment);
    if (x <= NilI || x >= MaxI) return NullRect;
    // Centres the line on its moment: a width of 3 at x = 200 covers 199 up to, but not including,
    // 202.
    const Int left = Int(x - d.width / 2);
    return Rect{mContRect.top, left, Int(mContRect.bottom - 1), Int(left + d.width)};
}

// ---- Scale lines under a point ----

namespace {
bool FindScaleLine(const cSRpt* report, const cScale* scale, Point p, const Rect& band, bool top,
                   Long* line) {
    if (!scale) return false;
    Long edge = top ? band.bottom : band.top;
    for (Long n = 1; n <= scale->Scale_NumLines(); ++n) {
        const rScaleLine* sl = scale->Scale_LinePtr(n);
        if (!sl) break;
        const Long h = sl->mHeight;
        const Long a = top ? edge - h : edge, b = top ? edge : edge + h;
        // The far end is excluded, so a point on the edge between two lines belongs to exactly one
        // of them.
        if (p.v >= a && p.v < b) {
            *line = n;
            return true;
        }
        edge = top ? a : b;
    }
    (void)report;
    return false;
}
}  // namespace

bool cSRE::SRE_Find_Top_Scale_LineNum(Point p, Int section, Long* line) const {
    if (line) *line = 0;
    if (!mSRpt) return false;
    Int s = section;
    if (s == NilI)
        for (Int i = 0; i < 3 && s == NilI; ++i)
            if (PT_IN_RECT(p, mColSectRect[i])) s = i;
    // The locked left section carries no scale. A point outside all sections leaves NilI and fails
    // here too.
    if (s == NilI || s == kSectLockedLeft) return false;
    Long n = 0;
    if (!FindScaleLine(mSRpt, mSRpt->SRpt_Cur_Top_Scale(), p, mTopHdgsRect, true, &n)) return false;
    if (line) *line = n;
    return true;
}

bool cSRE::SRE_Find_Bot_Scale_LineNum(Point p, Int section, Long* line) const {
    if (line) *line = 0;
    if (!mSRpt) return false;
    Int s = section;
    if (s == NilI)
        for (Int i = 0; i < 3 && s == NilI; ++i)
            if (PT_IN_RECT(p, mColSectRect[i])) s = i;
    // The same rules hold as for the top scale, but the band below is measured downward from its
    // top edge.
    if (s == NilI || s == kSectLockedLeft) return false;
    Long n = 0;
    if (!FindScaleLine(mSRpt, mSRpt->SRpt_Cur_Bot_Scale(), p, mBotHdgsRect, false, &n)) return false;
    if (line) *line = n;
    return true;
}

// ---- Origins that follow the scroll bars ----

void cSRE::SRE_VDate_HorizOff() {
    if (!mHSBar || !mSRpt || !mhView.sect[kSectMain].shown) return;
    // The origin becomes a whole column, so no part of it may stay hidden; the bar is then set to
    // match.
    mHorizOff = 0;
    const Long L = mSRpt->SRpt_NumLLckCols(), R = mSRpt->SRpt_NumRLckCols();
    // The bar's offset is the width of the scrolling columns before the origin. With 2 locked
    // columns and origin 5, columns 3 and 4 are summed; with origin 3 the range is empty and the
    // offset is 0.
    const Long last = std::min(mColOrigin - 1, mNumColumns - R);
    const Long sum = last >= L + 1 ? mSRpt->SRpt_Calculate_Wth_Columns(L + 1, last) : 0;
    mHSBar->BSBar_Set_OffsetBits(sum, true);
}

// Turns the bar's offset plus delta back into an origin column and the number of its pixels hidden
// on the left. This is the reverse of SRE_VDate_HorizOff.
void cSRE::SRE_Scroll_HorizOff(Long delta) {
    if (!mHSBar || !mSRpt) return;
    const Long L = mSRpt->SRpt_NumLLckCols(), R = mSRpt->SRpt_NumRLckCols();
    const Long lo = L + 1, hi = mNumColumns - R;
    if (hi < lo) return;
    Long target = mHSBar->BSBar_OffsetBits() + delta;
    if (target < 0) target = 0;
    // Both directions place the target among the scrolling columns by their running widths,
    // timeline runs crossed by division.
    Long x = 0, c = lo;
    while (c <= hi) {
        Long index = 0;
        const Int type = mSRpt->SRpt_ColType(c, &index);
        if (type == 0) break;
        if (type == 2) {
            const Long end = std::min(hi, mSRpt->SRpt_First_ColNum_After_Sched() - 1);
            const Long w = mSRpt->SRpt_Sched_ColWth();
            const Long runWidth = (end - c + 1) * w;
            // The width test also guards the division below. For a run that starts at x = 300 with
            // columns of 20, a target of 355 gives k = 2, and 15 pixels of that column are hidden.
            if (w > 0 && target < x + runWidth) {
                const Long k = (target - x) / w;
                mColOrigin = c + k;
                mHorizOff = Int(target - x - k * w);
                return;
            }
            x += runWidth;
            c = end + 1;
            continue;
        }
        const Long w = mSRpt->SRpt_Rpt_ColWth(index);
        if (target < x + w) {
            mColOrigin = c;
            mHorizOff = Int(target - x);
            return;
        }
        x += w;
        ++c;
    }
    // A target beyond the total width settles on the last scrolling column, shown from its left
    // edge.
    mColOrigin = hi;
    mHorizOff = 0;
}

void cSRE::SRE_VDate_VertOff(Long fromLine) {
    if (!mVSBar || !mSRpt || !mvView.lines.shown) return;
    // A change that starts below the top line leaves the heights above it alone, so the offset
    // still holds. The same is true when it starts at the top line and none of that line is
    // hidden.
    if (mTopDisLNum < fromLine) return;
    if (mTopDisLNum == fromLine && mVertOff == 0) return;
    mVertOff = 0;
    // The top line may lie beyond the rows after some were removed, so the sum stops at the end of
    // the last row.
    const Long first = std::min(mTopDisLNum, mNumLines + 1);
    mVSBar->BSBar_Set_OffsetBits(SRE_LinesY_From_LNum(first), true);
}

void cSRE::SRE_Scroll_VertOff(Long delta) {
    if (!mVSBar || !mSRpt) return;
    Long target = mVSBar->BSBar_OffsetBits() + delta;
    if (target < 0) target = 0;
    Long line = SRE_LNum_From_LinesY(target);
    if (line < 1) line = 1;
    if (line > mNumLines) line = std::max<Long>(1, mNumLines);
    mTopDisLNum = line;
    // What is left after the line's own top is the hidden part: target 205 with a line starting at
    // 200 hides 5 pixels.
    mVertOff = Clamp16(target - SRE_LinesY_From_LNum(line));
}

// Scrolls as far as needed to bring a cell into view. A line or column of 0 leaves that direction
// alone, and a hidden view is not scrolled.
void cSRE::SRE_Show_Cell(Long line, Long column, Long cellLine) {
    if (!isShown()) return;
    Long dv = 0, dh = 0;
    if (line > 0) {
        if (line > mNumLines) line = mNumLines;
        Long top = 0, bottom = 0;
        // The wide version is used because the line may be far outside the window, where 16-bit
        // edges would saturate and the distance would be wrong.
        SRE_Line_32_TBRect(line, &top, &bottom);
        if (column > 0 && cellLine > 0) {
            Int t = 0, b = 0;
            SRE_CellLNum_TBRect(line, column, cellLine, false, &t, &b);
            top = t;
            bottom = b;
        }
        const Long H = Long(mContRect.bottom) - mContRect.top;
        if (top < mContRect.top)
            dv = (top - mContRect.top) - H / 3;
        else if (bottom > mContRect.bottom)
            dv = (bottom - mContRect.top) - H / 3;
        dv = Even(dv);
    }
    if (column > 0 && mSRpt) {
        const Long L = mSRpt->SRpt_NumLLckCols(), R = mSRpt->SRpt_NumRLckCols();
        const Long c = std::min(column, mNumColumns);
        // Locked columns do not scroll, so just the columns between them can need a horizontal
        // move.
        if (c > L && c <= mNumColumns - R) {
            Int left = 0, right = 0;
            SRE_Column_LRRect(c, -1, false, &left, &right);
            // The locked sections cover both ends of the content area, so the column has to fit
            // between them. Unlike the vertical case, the move is just long enough to reach the
            // nearer edge.
            const Long spanLeft = Long(mContRect.left) + mhView.sect[kSectLockedLeft].width;
            const Long spanRight = Long(mContRect.right) - mhView.sect[kSectLockedRight].width;
            if (left < spanLeft)
                dh = left - spanLeft;
            else if (right > spanRight)
                dh = right - spanRight;
            dh = Even(dh);
        }
    }
    // Both distances are worked out before either bar moves, so neither is measured against a view
    // that has already shifted.
    if (dv != 0 && mVSBar) mVSBar->BSBar_Do_Scroll(dv, true);
    if (dh != 0 && mHSBar) mHSBar->BSBar_Do_Scroll(dh, true);
}
