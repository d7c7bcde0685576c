// Hit analysis of the grid-and-timeline editor: a side-effect-free classification of a point
// into a sector, a column section, a line and column and what a press there would do, read from
// the last layout validation; then the dispatch of a press by the analysis type.
#include <algorithm>
#include <bitset>
#include <vector>

#include "core/geom/Geometry.h"
#include "core/log/W_Bug.h"
#include "core/platform/Toolbox.h"
#include "core/table/cVLT.h"
#include "database/db/cDB.h"
#include "database/field/cFld.h"
#include "document/cVPlnDB.h"
#include "graphics/text/ATSUITextLayoutManager.h"
#include "viewengine/grid/cSRE.h"
#include "viewengine/menu/c_ContextMenu.h"
#include "viewengine/text/cTE.h"
#include "viewmodel/report/cSRpt.h"
#include "viewmodel/scale/cScale.h"
#include "viewmodel/scale/rScaleLine.h"

namespace {

// Right and bottom edges are outside, so a point on the edge shared by two touching rectangles
// belongs to just one of them.
bool In(Point p, const Rect& r) { return p.h >= r.left && p.h < r.right && p.v >= r.top && p.v < r.bottom; }
bool Empty(const Rect& r) { return r.right <= r.left || r.bottom <= r.top; }
// Intersection of two rectangles. When they do not overlap the result is inverted, not zeroed, so
// callers test it with Empty.
Rect AnalyzeSect(const Rect& a, const Rect& b) {
    Rect r{std::max(a.top, b.top), std::max(a.left, b.left), std::min(a.bottom, b.bottom),
           std::min(a.right, b.right)};
    return r;
}
// Five pixel rows (or columns) around y: y - 2 to y + 2.
bool InBand(Long at, Long y) { return at >= y - 2 && at < y + 3; }
bool ContextClick() { return c_ContextMenu::ContextMenu_CurEvent_Is_ContextClick(); }
// Asks the current event, not the key bits of the analysis, so the answer does not depend on the
// analysis mode.
bool OptionDown() { return (CUREVENT_KEY_BITS() & 2) != 0; }

// A missing scale or line counts as height 0, which lets the border walks continue without a
// special case.
Int ScaleLineHeight(const cScale* scale, Long n) {
    const rScaleLine* l = scale ? scale->Scale_LinePtr(n) : nullptr;
    return l ? l->mHeight : Int(0);
}

}  // namespace

// One bit per type, counted from the top: type 0 is the highest bit, type 31 the lowest, and type
// 3 is bit 28. A type outside 0 to 31 has no bit and is never reported as disabled.
bool cSRE::SRE_Type_Disabled(Int type) const {
    if (type < 0 || type > 31) return false;
    return (mDisabledHitTypes >> (31 - type)) & 1u;
}

// Must use the same bit order as SRE_Type_Disabled. Out-of-range types are ignored, which also
// keeps the shift count valid.
void cSRE::SRE_Disable_HitType(Int type, bool disable) {
    if (type < 0 || type > 31) return;
    const ULong bit = 1u << (31 - type);
    mDisabledHitTypes = disable ? (mDisabledHitTypes | bit) : (mDisabledHitTypes & ~bit);
}

// Mode 1 reads the keyboard as it is now, mode 2 the modifiers of the current event, and another
// mode gives none. With no bits set, the Option and Command branches of the analysis are not
// taken.
void cSRE::SRE_Set_SREA_KeyBits(Int mode, rSREAPtKeyBits* bits) const {
    *bits = mode == 1 ? UInt(KEY_BITS() & 7) : mode == 2 ? UInt(CUREVENT_KEY_BITS() & 7) : UInt(0);
}

// Finds the first column section that holds the point, then whether the point is on that section's
// timeline, and last which horizontal band it is in. A point outside the sections still stores
// section 0, so the output can be used as an index.
Int cSRE::SRE_Get_SectorType(Point p, Int* colSect) const {
    Int s = -1;
    for (Int i = 0; i < 3 && s < 0; ++i)
        if (In(p, mColSectRect[i])) s = i;
    if (s < 0) {
        *colSect = 0;
        return STyp_None;
    }
    *colSect = s;
    const bool timeline = In(p, mSchedRect[s]);
    const Rect base = timeline ? mSchedRect[s] : mColSectRect[s];
    // The bands span the whole view, so each is clipped to the section or its timeline. A hidden
    // band clips to an empty rectangle and is passed over.
    const Rect lines = AnalyzeSect(base, mContRect), top = AnalyzeSect(base, mTopHdgsRect),
               bottom = AnalyzeSect(base, mBotHdgsRect), usage = AnalyzeSect(base, mRsrcGraphRect);
    if (!Empty(lines) && In(p, lines)) return timeline ? STyp_SchedCont : STyp_RptCont;
    if (!Empty(top) && In(p, top)) return timeline ? STyp_SchedTHdg : STyp_RptTHdg;
    if (!Empty(bottom) && In(p, bottom)) return timeline ? STyp_SchedBHdg : STyp_RptBHdg;
    // The usage graph has one sector type for both the timeline and the columns, unlike the other
    // bands.
    if (!Empty(usage) && In(p, usage)) return STyp_UsageSumHdg;
    return STyp_None;
}

bool cSRE::SRE_Analyze_Point(Point p, Int mode, rSREA* a, Int* cursor) {
    *a = rSREA{};
    *cursor = kCursArrow;
    // Mode, key bits and section are filled in before the sector routines run, because those read
    // them from the analysis record.
    a->mode = mode;
    SRE_Set_SREA_KeyBits(mode, &a->keyBits);
    Int sect = 0;
    const Int sector = SRE_Get_SectorType(p, &sect);
    a->colSect = sect;
    switch (sector) {
    case STyp_None:
        // The record is still valid here: reset, with mode, keys and section 0.
        return false;
    case STyp_RptTHdg:
        return SRE_Analyze_RptTHdg_Point(p, a, cursor);
    case STyp_RptCont:
        return SRE_Analyze_RptCont_Point(p, a, cursor);
    case STyp_RptBHdg:
        return SRE_PtIn_SzBRptHdg(p, a, cursor);
    case STyp_SchedTHdg:
        return SRE_Analyze_SchedTHdg_Point(p, a, cursor);
    case STyp_SchedCont:
        return SRE_Analyze_SchedCont_Point(p, a, cursor);
    case STyp_SchedBHdg:
        return SRE_Analyze_SchedBHdg_Point(p, a, cursor);
    case STyp_UsageSumHdg:
        return SRE_Analyze_UsageSumHdg(p, mode, a, cursor);
    default:
        // Logged for a real press alone, since analysis in the other modes may run for mouse moves
        // too.
        if (mode == 2) W_Bug("SectorType, ColSectNum = ", Long(sector), Long(sect));
        return true;
    }
}

// ---- Sector routines ----

bool cSRE::SRE_Analyze_RptTHdg_Point(Point p, rSREA* a, Int* cursor) {
    // The order is the priority. Insertion needs Option and the two resize tests refuse it, and
    // the thin resize borders come before selection, which would otherwise claim the whole
    // heading.
    if ((a->keyBits & kSREAKeyOption) && SRE_PtIn_InsTRptCol(p, a, cursor)) return true;
    if (SRE_PtIn_SzTRptHdg(p, a, cursor)) return true;
    if (SRE_PtIn_SzTRptCol(p, a, cursor)) return true;
    return SRE_PtIn_SelTRptHdg(p, a, cursor);
}

bool cSRE::SRE_Analyze_SchedTHdg_Point(Point p, rSREA* a, Int* cursor) {
    if ((a->keyBits & kSREAKeyOption) && SRE_PtIn_InsTScaleLine(p, a, cursor)) return true;
    if (SRE_PtIn_SzTScaleLine(p, a, cursor)) return true;
    // The border band of the last column before the timeline reaches two pixels into it, so column
    // resizing is also tried from this side.
    if (SRE_PtIn_SzTRptCol(p, a, cursor)) return true;
    if (SRE_PtIn_SzSchdlCol(p, 0, a, cursor)) return true;
    return SRE_PtIn_SelTSchdlL(p, a, cursor);
}

// Same priority as in the top headings: insert with Option, then the line borders, then the column
// borders, and selection for what is left.
bool cSRE::SRE_Analyze_SchedBHdg_Point(Point p, rSREA* a, Int* cursor) {
    if ((a->keyBits & kSREAKeyOption) && SRE_PtIn_InsBScaleLine(p, a, cursor)) return true;
    if (SRE_PtIn_SzBScaleLine(p, a, cursor)) return true;
    if (SRE_PtIn_SzSchdlCol(p, 1, a, cursor)) return true;
    return SRE_PtIn_SelBSchdlL(p, a, cursor);
}

bool cSRE::SRE_Analyze_RptCont_Point(Point p, rSREA* a, Int* cursor) {
    // The heading border can be grabbed from just below it.
    if (SRE_PtIn_SzTRptHdg(p, a, cursor)) return true;
    Long line = 0, column = 0;
    // The cell must be stored before the tests below, which read line and column from the record.
    if (!SRE_Find_CellPosition(p, mContRect, &line, &column)) return false;
    a->line = line;
    a->column = column;
    // A field that handles its own mouse goes before the modifier keys, so Command and Option do
    // not select or insert over it.
    if (SRE_PtIn_SelfMouseFld(p, a, cursor)) return true;
    // Command wins over Option: Command alone selects the line, Command with Option the cell, and
    // Option alone looks for an insertion border. A plain point goes to text editing.
    if (a->keyBits & kSREAKeyCommand)
        return SRE_PtIn_SelRptCell(p, (a->keyBits & kSREAKeyOption) != 0, a, cursor);
    if (a->keyBits & kSREAKeyOption) return SRE_PtIn_InsRptLine(p, a, cursor);
    return SRE_PtIn_CellTE(p, a, cursor);
}

// The type is set although the result is false, so a caller that wants to start timeline tracking
// has to look at the type as well.
bool cSRE::SRE_Analyze_SchedCont_Point(Point, rSREA* a, Int* cursor) {
    a->type = ATyp_SchedCont;
    *cursor = kCursArrow;
    return false;
}

// ---- Hit tests ----

bool cSRE::SRE_PtIn_SzTRptHdg(Point p, rSREA* a, Int* cursor) const {
    if (SRE_Type_Disabled(ATyp_SzTRptHdg) || ContextClick() || OptionDown()) return false;
    if (!mvView.topHdgs.shown || Empty(mTopHdgsRect)) return false;
    const Rect& r = mTopHdgsRect;
    // Five rows centred on the last heading row. With a bottom of 40 they are 37 to 41; rows 40
    // and 41 already lie in the lines area, which is why SRE_Analyze_RptCont_Point asks this test
    // first.
    if (p.h < r.left || p.h >= r.right || p.v < r.bottom - 3 || p.v >= r.bottom + 2) return false;
    a->type = ATyp_SzTRptHdg;
    *cursor = kCursSzLine;
    return true;
}

bool cSRE::SRE_PtIn_SzBRptHdg(Point p, rSREA* a, Int* cursor) const {
    if (SRE_Type_Disabled(ATyp_SzBRptHdg) || ContextClick() || OptionDown()) return false;
    if (!mvView.botHdgs.shown || Empty(mBotHdgsRect)) return false;
    const Rect& r = mBotHdgsRect;
    // Five rows centred on the first row of the bottom headings: with a top of 300, rows 298 to
    // 302.
    if (p.h < r.left || p.h >= r.right || p.v < r.top - 2 || p.v >= r.top + 3) return false;
    a->type = ATyp_SzBRptHdg;
    *cursor = kCursSzLine;
    return true;
}

bool cSRE::SRE_PtIn_SzRptCol(Point p, Int colSect, Int* type, Long* column, Long* ownColumn,
                             Int* cursor) const {
    if (!mSRpt) return false;
    // Starts one section to the left, because the right border of that section's last column can
    // be grabbed from two pixels inside this one.
    for (Int s = std::max(0, colSect - 1); s <= 2; ++s) {
        const rColSect& cs = mhView.sect[s];
        const Long first = s == kSectMain ? mColOrigin : cs.firstCol;
        if (!cs.shown || first < 1 || first > cs.lastCol) continue;
        // The walk begins at the scrolled position of the first column. With a left edge of 100,
        // no scroll and widths 60 and 40, the borders are at 160 and 200, and the first is hit
        // from 158 to 162.
        Long x = Long(mColSectRect[s].left) - (s == kSectMain ? mHorizOff : cs.offset);
        for (Long c = first; c <= cs.lastCol; ++c) {
            Long index = 0;
            const Int t = mSRpt->SRpt_ColType(c, &index);
            if (t == 2) {
                // Schedule columns have no border to test here. The position jumps to the right
                // end of the timeline and the whole run is skipped; the loop's own step accounts
                // for the -1, so a run of 3 from column 5 continues at 8.
                x = mSchedRect[s].right - 1;
                c += mSRpt->SRpt_Num_Enclosed_SchedCols(c, index, cs.lastCol) - 1;
                continue;
            }
            // Any other column type ends the walk of this section, and the next one is tried.
            if (t != 1) break;
            const Int w = mSRpt->SRpt_Rpt_ColWth(index);
            if (InBand(p.h, x + w)) {
                *column = c;
                *ownColumn = index;
                *cursor = kCursSzCol;
                if (type) *type = ATyp_SzRptCol;
                return true;
            }
            x += w;
        }
    }
    return false;
}

// The shared border walk tests just the horizontal position, so the rows are limited to the top
// headings here. The record gets the combined column number and, in value2, the report's own.
bool cSRE::SRE_PtIn_SzTRptCol(Point p, rSREA* a, Int* cursor) const {
    if (SRE_Type_Disabled(ATyp_SzTRptCol) || ContextClick() || OptionDown()) return false;
    if (p.v < mTopHdgsRect.top || p.v >= mTopHdgsRect.bottom) return false;
    Long column = 0, own = 0;
    if (!SRE_PtIn_SzRptCol(p, a->colSect, nullptr, &column, &own, cursor)) return false;
    a->type = ATyp_SzTRptCol;
    a->column = column;
    a->value2 = own;
    return true;
}

// Finds the right border of a schedule column, in the top headings when which is 0 and in the
// bottom ones otherwise. Unlike the other resize tests it does not refuse the Option key.
bool cSRE::SRE_PtIn_SzSchdlCol(Point p, Int which, rSREA* a, Int* cursor) const {
    if (SRE_Type_Disabled(ATyp_SzSchdlCol) || ContextClick() || !mSRpt) return false;
    const cScale* scale = which == 0 ? mSRpt->SRpt_Cur_Top_Scale() : mSRpt->SRpt_Cur_Bot_Scale();
    if (!scale) return false;
    Rect band = which == 0 ? mTopHdgsRect : mBotHdgsRect;
    // Narrows the band to the scale line nearest the grid, plus one pixel. With a heading bottom
    // of 60 and a line height of 14, rows 45 to 59 remain. A height of 0 keeps the whole heading.
    const Int h = ScaleLineHeight(scale, 1);
    if (h > 0) {
        if (which == 0)
            band.top = Int(band.bottom - h - 1);
        else
            band.bottom = Int(band.top + h + 1);
    }
    if (p.v < band.top || p.v >= band.bottom) return false;
    const Int s = a->colSect;
    const Rect tr = mSchedRect[s];
    if (Empty(tr)) return false;
    // The width is added before each test, so right borders are compared. With a left edge of 200,
    // an offset of 10 and a width of 30, the first border is at 220 and is hit from 218 to 222.
    // The walk ends at the first border beyond the visible timeline.
    Long x = Long(tr.left) - mSchedOffset[s];
    const Int w = mSRpt->SRpt_Sched_ColWth();
    for (Long index = std::max<Long>(1, mSchedFirstCol[s]); index <= mSRpt->SRpt_NumSchedCols(); ++index) {
        x += w;
        if (x > tr.right - 1) return false;
        if (InBand(p.h, x)) {
            a->type = ATyp_SzSchdlCol;
            a->column = mSRpt->SRpt_ActSchdlCNum_ColNum(index);
            a->value2 = index;
            *cursor = kCursSzCol;
            return true;
        }
    }
    return false;
}

namespace {
// The border bands of the lines of a scale: the top scale from the grid upward, the bottom
// scale from the grid downward.
bool ScaleBorder(const cScale* scale, Point p, const Rect& sched, Long y, bool upward, Long* line) {
    if (!scale || scale->Scale_NumLines() < 1 || p.h < sched.left || p.h >= sched.right) return false;
    for (Long n = 1; n <= scale->Scale_NumLines(); ++n) {
        if (InBand(p.v, y)) {
            *line = n;
            return true;
        }
        y += upward ? -ScaleLineHeight(scale, n) : ScaleLineHeight(scale, n);
    }
    return false;
}
}  // namespace

bool cSRE::SRE_PtIn_SzTScaleLine(Point p, rSREA* a, Int* cursor) const {
    if (SRE_Type_Disabled(ATyp_SzTScaleLine) || ContextClick() || OptionDown() || !mSRpt) return false;
    if (!mvView.topHdgs.shown) return false;
    Long n = 0;
    // The walk starts at the last heading row, one above the exclusive bottom edge; the bottom
    // scale starts at its top edge, which is already inside.
    if (!ScaleBorder(mSRpt->SRpt_Cur_Top_Scale(), p, mSchedRect[a->colSect], mTopHdgsRect.bottom - 1, true,
                     &n))
        return false;
    a->type = ATyp_SzTScaleLine;
    a->line = n;
    *cursor = kCursSzLine;
    return true;
}

bool cSRE::SRE_PtIn_SzBScaleLine(Point p, rSREA* a, Int* cursor) const {
    if (SRE_Type_Disabled(ATyp_SzBScaleLine) || ContextClick() || OptionDown() || !mSRpt) return false;
    if (!mvView.botHdgs.shown) return false;
    Long n = 0;
    if (!ScaleBorder(mSRpt->SRpt_Cur_Bot_Scale(), p, mSchedRect[a->colSect], mBotHdgsRect.top, false, &n))
        return false;
    a->type = ATyp_SzBScaleLine;
    a->line = n;
    *cursor = kCursSzLine;
    return true;
}

// Uses the same bands as the resize test but does not refuse Option, so the callers have to try it
// first and with Option held. The line found is the position for the new one.
bool cSRE::SRE_PtIn_InsTScaleLine(Point p, rSREA* a, Int* cursor) const {
    if (SRE_Type_Disabled(ATyp_InsTScaleLine) || ContextClick() || !mSRpt || !mvView.topHdgs.shown)
        return false;
    Long n = 0;
    if (!ScaleBorder(mSRpt->SRpt_Cur_Top_Scale(), p, mSchedRect[a->colSect], mTopHdgsRect.bottom - 1, true,
                     &n))
        return false;
    a->type = ATyp_InsTScaleLine;
    a->line = n;
    *cursor = kCursInsLine;
    return true;
}

bool cSRE::SRE_PtIn_InsBScaleLine(Point p, rSREA* a, Int* cursor) const {
    if (SRE_Type_Disabled(ATyp_InsBScaleLine) || ContextClick() || !mSRpt || !mvView.botHdgs.shown)
        return false;
    Long n = 0;
    if (!ScaleBorder(mSRpt->SRpt_Cur_Bot_Scale(), p, mSchedRect[a->colSect], mBotHdgsRect.top, false, &n))
        return false;
    a->type = ATyp_InsBScaleLine;
    a->line = n;
    *cursor = kCursInsLine;
    return true;
}

bool cSRE::SRE_PtIn_SelTSchdlL(Point p, rSREA* a, Int* cursor) {
    if (SRE_Type_Disabled(ATyp_SelTScaleL) || !mvView.topHdgs.shown) return false;
    Long n = 0;
    if (!SRE_Find_Top_Scale_LineNum(p, a->colSect, &n)) return false;
    a->type = ATyp_SelTScaleL;
    a->line = n;
    *cursor = kCursSelect;
    return true;
}

bool cSRE::SRE_PtIn_SelBSchdlL(Point p, rSREA* a, Int* cursor) {
    const bool mirrors = mSRpt && mSRpt->SRpt_BotMirrorsTop();
    // When the bottom scale mirrors the top one, a hit counts as a top scale line. The type is
    // chosen before the disabled check, so switching off top scale selection switches off the
    // mirrored scale too.
    const Int type = mirrors ? ATyp_SelTScaleL : ATyp_SelBScaleL;
    if (SRE_Type_Disabled(type) || !mvView.botHdgs.shown) return false;
    Long n = 0;
    if (!SRE_Find_Bot_Scale_LineNum(p, a->colSect, &n)) return false;
    a->type = type;
    a->line = n;
    *cursor = kCursSelect;
    return true;
}

bool cSRE::SRE_PtIn_SelTRptHdg(Point p, rSREA* a, Int* cursor) const {
    if (SRE_Type_Disabled(ATyp_SelTRptHdg)) return false;
    Long column = 0;
    if (!SRE_Find_ColNum(p, mTopHdgsRect, &column)) return false;
    a->type = ATyp_SelTRptHdg;
    a->column = column;
    *cursor = kCursSelHdg;
    return true;
}

namespace {
// Turns a point near a column's edge into an insertion position. With edges 100 and 160, points
// 100 to 102 insert before the column and 157 to 160 after it, as column + 1; the middle is no
// hit. The left edge is tested first and so wins in a very narrow column. The column under the
// point is kept in value2.
bool InsertColumnAt(const cSRE& e, Point p, Long column, rSREA* a, Int* cursor) {
    Int left = 0, right = 0;
    e.SRE_Column_LRRect(column, a->colSect, false, &left, &right);
    Long at = 0;
    if (p.h >= left && p.h <= left + 2)
        at = column;
    else if (p.h >= right - 3 && p.h <= right)
        at = column + 1;
    else
        return false;
    a->type = ATyp_InsTRptCol;
    a->column = at;
    a->value2 = column;
    *cursor = kCursInsCol;
    return true;
}
}  // namespace

bool cSRE::SRE_PtIn_InsTRptCol(Point p, rSREA* a, Int* cursor) const {
    if (SRE_Type_Disabled(ATyp_InsTRptCol) || ContextClick()) return false;
    Long column = 0;
    if (!SRE_Find_ColNum(p, mTopHdgsRect, &column)) return false;
    return InsertColumnAt(*this, p, column, a, cursor);
}

// Shares its area and edge rule with SRE_PtIn_InsTRptCol, and just the type that can switch it off
// differs.
bool cSRE::SRE_PtIn_InsRptCol(Point p, rSREA* a, Int* cursor) const {
    if (SRE_Type_Disabled(ATyp_InsRptCol) || ContextClick()) return false;
    Long column = 0;
    if (!SRE_Find_ColNum(p, mTopHdgsRect, &column)) return false;
    return InsertColumnAt(*this, p, column, a, cursor);
}

bool cSRE::SRE_PtIn_SzRptLine(Point p, Int* type, Long* line, Int* cursor) const {
    if (SRE_Type_Disabled(ATyp_SzRptLine) || ContextClick() || OptionDown() || !In(p, mContRect))
        return false;
    Long y = Long(mContRect.top) - mvView.lines.offset;
    for (Long l = mvView.lines.firstLine; l >= 1 && l <= mvView.lines.lastDrawn; ++l) {
        const Int h = SRE_LineHth(l);
        if (InBand(p.v, y + h)) {
            *type = ATyp_SzRptLine;
            *line = l;
            *cursor = kCursSzLine;
            return true;
        }
        y += h;
    }
    return false;
}

bool cSRE::SRE_PtIn_InsRptLine(Point p, rSREA* a, Int* cursor) const {
    if (SRE_Type_Disabled(ATyp_InsRptLine) || ContextClick() || !In(p, mContRect)) return false;
    Long y = Long(mContRect.top) - mvView.lines.offset;
    for (Long l = mvView.lines.firstLine; l >= 1 && l <= mvView.lines.lastDrawn; ++l) {
        // Tests top edges, where SRE_PtIn_SzRptLine tests bottom ones, so the line found is the
        // one the new line goes before. It replaces the line stored by the cell search.
        if (InBand(p.v, y)) {
            a->type = ATyp_InsRptLine;
            a->line = l;
            *cursor = kCursInsLine;
            return true;
        }
        y += SRE_LineHth(l);
    }
    return false;
}

bool cSRE::SRE_PtIn_SelRptCell(Point, bool extend, rSREA* a, Int* cursor) const {
    const Int type = extend ? ATyp_SelRptCell : ATyp_SelRptLine;
    if (SRE_Type_Disabled(type)) return false;
    a->type = type;
    // A whole-line selection carries no column, so the one stored by the cell search is cleared.
    // For a cell selection it stays.
    if (!extend) a->column = 0;
    *cursor = extend ? kCursExtend : kCursSelect;
    return true;
}

// Tells which linked record of a cell the point is on. The result is 0 for a column without a file
// or of the report's own file, a number from 1 inside the text, and MaxL above or below it.
Long cSRE::SRE_Cell_TextLine_At(Point p, Long line, Long column, Long reportColumn) {
    UInt file = 0, fld = 0;
    mSRpt->SRpt_ColDis_FileID_FldID(reportColumn, &file, &fld);
    if (file == 0 || file == mSRpt->Rpt_FileID()) return 0;
    // The cell lists one linked record per text line.
    rTInfo attrs;
    rCellEInfo info;
    mSRpt->SRpt_DisCol_TEInfo(asyncTextLayoutManager(), reportColumn, SRE_RecDisTbl_RecID(line), &attrs,
                              &info);
    Int top = 0, bottom = 0;
    SRE_VDate_Line_TBRect_For_CellLNum_VAlign(line, column, reportColumn, attrs, info, &top, &bottom);
    // Text lines are two pixels taller than the font's line, and the minimum of 1 keeps the
    // division valid. With a line height of 12 and a top of 100, a point at 130 gives 30 / 14 + 1
    // = 3.
    const Int lineHeight = std::max<Int>(1, Int(info.lineHeight + 2));
    return p.v >= top && p.v < bottom ? (p.v - top) / lineHeight + 1 : MaxL;
}

// Needs line and column already in the record. The field picks its own cursor from the value, the
// point and the cell.
bool cSRE::SRE_PtIn_SelfMouseFld(Point p, rSREA* a, Int* cursor) {
    if (!mSRpt || !mDB) return false;
    Long r = 0;
    if (mSRpt->SRpt_ColType(a->column, &r) != 1) return false;
    UInt file = 0, field = 0;
    mSRpt->SRpt_ColDis_FileID_FldID(r, &file, &field);
    cFld* fld = mDB->DB_Fld(file, field);
    if (!fld || !fld->Fld_SelfMouse()) return false;
    const Long textLine = SRE_Cell_TextLine_At(p, a->line, a->column, r);
    UInt record = 0;
    // A field of the report's own file belongs to the line's record. Otherwise the record is
    // looked up from the text line in the cell, and that call may also change the file.
    if (file == mSRpt->Rpt_FileID())
        record = SRE_RecDisTbl_RecID(a->line);
    else
        SRE_Get_Record_From_Cell(a->line, a->column, textLine, &file, &record);
    rValue value;
    // Without a record the value stays at its default, and the field is still asked for a cursor.
    if (record != 0) mDB->DB_Get_Value(file, file, field, record, false, value);
    const Rect cell = SRE_Cell_Rect(6, -1, a->line, a->column, textLine, mContRect, true, false, false);
    a->type = ATyp_SelfMouseFld;
    a->value2 = textLine;
    *cursor = fld->Fld_Cursor(value, p, cell);
    return true;
}

// The last test for a plain point in the lines area. It refuses columns that are not report
// columns and cells that may not be hit; the text line goes into value2 for the tracking.
bool cSRE::SRE_PtIn_CellTE(Point p, rSREA* a, Int* cursor) {
    if (SRE_Type_Disabled(ATyp_CellTE) || !mSRpt) return false;
    Long r = 0;
    if (mSRpt->SRpt_ColType(a->column, &r) != 1) return false;
    const Long textLine = SRE_Cell_TextLine_At(p, a->line, a->column, r);
    if (!SRE_Cell_OK_To_Hit(a->line, a->column)) return false;
    a->type = ATyp_CellTE;
    a->value2 = textLine;
    *cursor = utilTE() && mSelType == 7 && utilTE()->TE_PtIn_TEButton(p) ? kCursArrow : kCursText;
    return true;
}

// ---- Dispatch ----

void cSRE::SRE_Mouse(Point p, Int clicks, const rSREA& a) {
    // This first switch just logs. The same types are acted on in the second one, so a case added
    // here needs its action below.
    switch (a.type) {
    case ATyp_InsTScaleLine:
        W_Bug("SRE_Mouse - ATyp_InsTScaleLine");
        break;
    case ATyp_InsBScaleLine:
        W_Bug("SRE_Mouse - ATyp_InsBScaleLine");
        break;
    case ATyp_SelTScaleL:
        W_Bug("SRE_Mouse - ATyp_SelTScaleL");
        break;
    case ATyp_SelBScaleL:
        W_Bug("SRE_Mouse - ATyp_SelBScaleL");
        break;
    case ATyp_SelTRptHdg:
        W_Bug("SRE_Mouse - ATyp_SelTRptHdg");
        break;
    case ATyp_SchedCont:
        W_Bug("SRE_Mouse - ATyp_SchedCont");
        break;
    case ATyp_SelRptCell:
        W_Bug("SRE_Mouse - ATyp_SelRptCell");
        break;
    case ATyp_SelfMouseFld:
        W_Bug("SRE_Mouse - ATyp_SelfMouseFld");
        break;
    default:
        break;
    }
    switch (a.type) {
    case ATyp_SzTRptHdg:
        SRE_Track_SzTRptHdg(p, a);
        break;
    case ATyp_SzBRptHdg:
        SRE_Track_SzBRptHdg(p, a);
        break;
    case ATyp_SzTRptCol:
    case ATyp_SzRptCol:
        SRE_Track_SzRptCol(p, clicks, a);
        break;
    case ATyp_InsRptCol:
    case ATyp_InsTRptCol:
        SRE_Track_InsTRptCol(p, a);
        break;
    case ATyp_SzSchdlCol:
        SRE_Track_SzSchdlCol(p, a);
        break;
    case ATyp_SzTScaleLine:
        SRE_Track_SzTScaleLine(p, a);
        break;
    case ATyp_SzBScaleLine:
        SRE_Track_SzBScaleLine(p, a);
        break;
    case ATyp_InsTScaleLine:
        // Selection type 3 names top scale lines by number, and an insertion shifts those numbers,
        // so that selection is dropped first.
        if (mSelType == 3) UNDO_CUR_Util_SEL();
        if (mSRpt) mSRpt->SRpt_Insert_Top_ScaleLine(a.line);
        break;
    case ATyp_InsBScaleLine:
        // The insertion can go into either scale depending on mirroring, so a selection in either
        // one is dropped.
        if (mSelType == 3 || mSelType == 4) UNDO_CUR_Util_SEL();
        if (mSRpt && mSRpt->SRpt_BotMirrorsTop())
            mSRpt->SRpt_Insert_Top_ScaleLine(a.line);
        else if (mSRpt)
            mSRpt->SRpt_Insert_Bot_ScaleLine(a.line);
        break;
    case ATyp_SelTScaleL:
    case ATyp_SelBScaleL:
    case ATyp_SelTRptHdg:
    case ATyp_SelRptLine:
    case ATyp_SelRptCell:
        // The analysis type is translated to the selection type numbers used by mSelType, which
        // are a separate series.
        SRE_Track_Sel_Item(p, clicks, SRE_SelType_From_AnalType(a.type), a.line, a.column);
        break;
    case ATyp_SchedCont:
        SRE_Track_SchedCont(p, a);
        break;
    case ATyp_SchedItem:
        SRE_Track_SchedItem(p, clicks, a);
        break;
    case ATyp_SchedLnkItem:
    case ATyp_SchedLnkItem2:
        SRE_Track_SchedLnkItem(p, clicks, a);
        break;
    case ATyp_SzRptLine:
        SRE_Track_SzRptLine(p, clicks, a.line);
        break;
    case ATyp_InsRptLine:
    case ATyp_InsRptLine2:
        SRE_Track_InsRptLine(p, a);
        break;
    case ATyp_CellTE:
        SRE_Track_CellTE(p, clicks, a);
        break;
    case ATyp_SelfMouseFld:
        SRE_Track_SelfMouseFld(p, clicks, a);
        break;
    case ATyp_SchedCellTE:
        SRE_Track_SchedCellTE(p, clicks, a);
        break;
    // These types lie above 31, beyond the range that SRE_Disable_HitType can switch off.
    case 34:
    case 35:
    case 36:
    case 37:
        SRE_Track_ResourceUsage(p, a);
        break;
    default:
        // A press whose analysis found nothing also ends here, so callers should filter those out
        // beforehand.
        W_Bug("SRE_Mouse - UNKNOWN A.Type = ", Long(a.type));
        break;
    }
}

// An empty line after line - 1, or after line 1 when line is 1.
void cSRE::SRE_Insert_New_RptLine(Long line, bool) {
    if (!mSRpt) return;
    mSRpt->SRpt_Insert_Record(0, line > 1 ? line : 2, false, false, false);
    mSRpt->SRpt_VDate_SREs_For_TopDisLNum(line);
}

// Every insertion uses the same position, so the new lines form one block there. The views are
// updated once, after the last one. A count of 0 or less does nothing.
void cSRE::SRE_Insert_Multiple_New_RptLines(Long line, Long count, bool) {
    if (!mSRpt || count <= 0) return;
    for (Long i = 0; i < count; ++i) mSRpt->SRpt_Insert_Record(0, line > 1 ? line : 2, false, false, false);
    mSRpt->SRpt_VDate_SREs_For_TopDisLNum(line);
}

// ---- Insert and select all at the selection ----

namespace {
rSelTL LineAt(const cVLT* t, Long i) {
    rSelTL l;
    t->Get_LData(i, &l);
    return l;
}
rSelTL Locator(Long line, Long column) {
    rSelTL l{};
    l.line = line;
    l.a = UInt(ULong(column) & 0xFFFF);
    l.b = UInt(ULong(column) >> 16);
    return l;
}
// Reverses the split made by Locator: a = 5 and b = 1 give 65541. The halves are joined unsigned
// so that the shift cannot touch a sign bit.
Long ColumnOf(const rSelTL& l) { return Long(ULong(l.a) | (ULong(l.b) << 16)); }
}  // namespace

// NilI stands for the current selection type. Cases that insert first enter any pending edit and
// give up when that is refused, so nothing is inserted next to an edit that could not be kept.
bool cSRE::SRE_Insert(Int selType) {
    if (selType == NilI) selType = mSelType;
    if (!mSRpt || selType <= 0 || selType > 17) return false;
    const Long n = mSelTbl->mNumLines;
    switch (selType) {
    case 1:
    case 2: {
        if (!ENT_CUR_Util_SEL()) return false;
        // The new column goes after the last selected one. Without such a selection it goes just
        // before the timeline, or at the end when there is none: with the first schedule column at
        // 5, position is 4 and the new column is 5.
        Long position = 0;
        if ((mSelType == 1 || mSelType == 2 || mSelType == 7) && n > 0)
            position = ColumnOf(LineAt(mSelTbl, n));
        else if (mSRpt->SRpt_First_Sched_ColNum() >= 1)
            position = mSRpt->SRpt_First_Sched_ColNum() - 1;
        else
            position = mSRpt->SRpt_NumRptColumns();
        SRE_Insert_New_RptColumn(position + 1, position, true);
        return true;
    }
    case 3:
    case 4: {
        if (!ENT_CUR_Util_SEL()) return false;
        const bool bottom = mSelType == 4;
        Long position = (mSelType == 3 || mSelType == 4) && n > 0 ? LineAt(mSelTbl, n).line : 0;
        if (bottom)
            mSRpt->SRpt_Insert_Bot_ScaleLine(position);
        else
            mSRpt->SRpt_Insert_Top_ScaleLine(position);
        UNDO_CUR_Util_SEL();
        // Without a selected line there is no number to reselect, so the last line is taken. The
        // count is read after the insertion and thus includes the new line.
        if (position == 0) {
            const cScale* scale = bottom ? mSRpt->SRpt_Cur_Bot_Scale() : mSRpt->SRpt_Cur_Top_Scale();
            position = scale ? scale->Scale_NumLines() : 0;
        }
        SRE_Clear_Selection();
        SRE_Flag_Item_Sel(bottom ? 4 : 3, true, true, Locator(position, 0));
        return true;
    }
    case 5:
    case 7: {
        if (!ENT_CUR_Util_SEL()) return false;
        Long first = 0;
        if (n < 2) {
            first = n == 1 ? LineAt(mSelTbl, 1).line : 1;
            SRE_Insert_New_RptLine(first, false);
        } else {
            // Runs of consecutive lines from the last back, each grown by its own length.
            std::vector<Long> lines;
            for (Long i = 1; i <= n; ++i) lines.push_back(LineAt(mSelTbl, i).line);
            std::sort(lines.begin(), lines.end());
            for (size_t end = lines.size(); end > 0;) {
                size_t start = end - 1;
                while (start > 0 && lines[start - 1] + 1 == lines[start]) --start;
                SRE_Insert_Multiple_New_RptLines(lines[start], Long(end - start), false);
                first = lines[start];
                end = start;
            }
        }
        // Text entry starts in the first report column of the topmost insertion, with the whole
        // text selected. A report without report columns has no cell to open.
        if (mSRpt->SRpt_NumRptColumns() > 0) {
            UNDO_CUR_Util_SEL();
            SRE_TE_Select_Cell(first, mSRpt->SRpt_ActCRptCNum_ColNum(1), 1, 0, 32000);
        }
        return true;
    }
    case 11:
    case 12:
    case 16:
    case 17:
        return true;
    default:
        return false;
    }
}

bool cSRE::SRE_SelectAll() {
    // An open cell editor takes the command for its own text, and the edit is not entered. In
    // other cases the pending edit has to be accepted first.
    if (mSelType == 7 && utilTE()) {
        utilTE()->TE_Select_All();
        return true;
    }
    if (!ENT_CUR_Util_SEL()) return false;
    switch (mSelType) {
    case 0:
    case 8:
        return SRE_SelectAll_Items();
    case 1:
    case 2:
        SRE_SelectAll_RptHdgs(mSelType);
        break;
    case 3:
    case 4:
        SRE_SelectAll_ScaleRows(mSelType);
        break;
    case 5:
    case 6:
        SRE_SelectAll_RptCells(mSelType);
        break;
    case 9:
        return SRE_SelectAll_LnkItems();
    default:
        return false;
    }
    // Reached by the heading, scale and cell cases alone; the item cases return their own result
    // directly.
    SRE_VDate_Menus_For_Sel();
    return true;
}

bool cSRE::SRE_SelectAll_Items() {
    W_Bug("select all items");
    return false;
}

bool cSRE::SRE_SelectAll_LnkItems() {
    W_Bug("select all Lnk items");
    return false;
}

void cSRE::SRE_SelectAll_RptHdgs(Int type) {
    if (!mSRpt) return;
    // The type is a copy of the caller's value, so it survives clearing the selection. Items are
    // then flagged without redrawing, and one invalidation at the end covers them all.
    UNDO_CUR_Util_SEL();
    for (Long r = 1; r <= mSRpt->SRpt_NumRptColumns(); ++r)
        SRE_Flag_Item_Sel_Helper(type, true, false, Locator(0, mSRpt->SRpt_ActCRptCNum_ColNum(r)));
    invalidateSelections();
}

void cSRE::SRE_SelectAll_ScaleRows(Int type) {
    if (!mSRpt) return;
    const cScale* scale = type == 3 ? mSRpt->SRpt_Cur_Top_Scale() : mSRpt->SRpt_Cur_Bot_Scale();
    // Checked before the old selection is dropped, so a missing scale leaves it in place.
    if (!scale) return;
    UNDO_CUR_Util_SEL();
    for (Long n = 1; n <= scale->Scale_NumLines(); ++n)
        SRE_Flag_Item_Sel_Helper(type, true, false, Locator(n, 0));
    invalidateSelections();
}

void cSRE::SRE_SelectAll_RptCells(Int type) {
    if (!mSRpt) return;
    if (type == 6) {
        // The report columns of the selected cells; columns past 256 are not collected.
        std::bitset<257> columns;
        // Columns are gathered before the selection is cleared, because clearing empties the table
        // read here. Several cells of one column set the same bit, so the column is handled once.
        for (Long i = 1; i <= mSelTbl->mNumLines; ++i) {
            Long r = 0;
            if (mSRpt->SRpt_ColType(ColumnOf(LineAt(mSelTbl, i)), &r) == 1 && r >= 1 && r <= 256)
                columns.set(size_t(r));
        }
        UNDO_CUR_Util_SEL();
        for (Long r = 1; r <= 256; ++r) {
            // Each remembered column is selected over all lines, with its combined number looked
            // up once per column. Cells in columns 2 and 4 of a 10-line report give 20 selected
            // cells.
            if (!columns.test(size_t(r))) continue;
            const Long combined = mSRpt->SRpt_ActCRptCNum_ColNum(r);
            for (Long line = 1; line <= mNumLines; ++line)
                SRE_Flag_Item_Sel_Helper(6, true, false, Locator(line, combined));
        }
    } else {
        // An existing line selection is kept and added to; any other type has to go first, since a
        // selection holds one type.
        if (mSelType != 5) UNDO_CUR_Util_SEL();
        // The drawn lines can run past the last counted one. With 12 lines and drawing down to 20,
        // all 20 are selected.
        const Long last = std::max(mvView.lines.lastDrawn, mNumLines);
        for (Long line = 1; line <= last; ++line) SRE_Flag_Item_Sel_Helper(5, true, false, Locator(line, 0));
    }
    invalidateSelections();
}
