// The selection of the grid-and-timeline editor: the current type, the sorted table of 8-byte
// locators and the range state that shift extends. Ranges keep combined column numbers
// throughout, so that ranges on either side of the timeline cover the right cells.
#include <algorithm>
#include <cstring>

#include "core/log/W_Bug.h"
#include "core/platform/Toolbox.h"
#include "core/table/cVLT.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/overlay/SelectionOverlay.h"
#include "viewengine/grid/cSRE.h"
#include "viewengine/grid/cSRECellTE.h"
#include "viewengine/scroll/cSRESBar.h"
#include "viewengine/text/cTE.h"
#include "viewmodel/report/cSRpt.h"
#include "viewmodel/scale/cScale.h"
#include "viewmodel/scale/rScaleLine.h"
#include "viewmodel/summary/cTimePeriodSummary.h"

namespace {

// Keeps the selection as a type number and a table of locators sorted for that type.
// SRE_Flag_Item_Sel_Helper adds or removes one entry; its callers choose the entries and maintain
// mRangeSel, the anchor and corners that shift extends. Changing the type goes through
// SRE_Set_Sel, which empties the table. Drags and shift clicks use SRE_Sel_Range, which changes
// just the difference between the old and the new block and checks a copy of the earlier
// selection. A locator holds the column in two 16-bit halves, low in a and high in b.
Long ColOf(const rSelTL& l) { return Long(ULong(l.a) | (ULong(l.b) << 16)); }
// The inverse of ColOf: column 70000 becomes a = 4464 and b = 1.
rSelTL CellTL(Long line, Long column) {
    rSelTL l;
    l.line = line;
    l.a = UInt(ULong(column) & 0xFFFF);
    l.b = UInt(ULong(column) >> 16);
    return l;
}
// Returns a copy, which lets a caller delete the row while it still uses the locator.
rSelTL SelectLineOf(const cVLT* t, Long i) {
    rSelTL l;
    t->Get_LData(i, &l);
    return l;
}

// The table position of a locator under a type's ordering, and whether it equals one there.
Long SearchPos(const cVLT* t, Int type, const rSelTL& key, bool* equal) {
    // Lines are compared first. Types 8 and 14 stop there, type 9 goes on to b, and the others
    // compare the whole column. The table must have been filled under the same type, or the binary
    // search misses entries.
    auto less = [type](const rSelTL& x, const rSelTL& y) {
        if (x.line != y.line) return x.line < y.line;
        if (type == 8 || type == 14) return false;
        if (type == 9) return x.b < y.b;
        return ColOf(x) < ColOf(y);
    };
    Long lo = 1, hi = t->mNumLines + 1;
    while (lo < hi) {
        const Long mid = (lo + hi) / 2;
        if (less(SelectLineOf(t, mid), key))
            lo = mid + 1;
        else
            hi = mid;
    }
    *equal = lo <= t->mNumLines && !less(key, SelectLineOf(t, lo));
    return lo;
}

bool ShiftDown() { return (CUREVENT_KEY_BITS() & 4) != 0; }
bool CommandDown() { return (CUREVENT_KEY_BITS() & 1) != 0; }

}  // namespace

// ---- Range state ----

void RangeSelectionHelper::clear() {
    // The table in items belongs to this object and is disposed of here. The corners keep their
    // values, but restoreRange ignores them while items is null.
    anchorLine = anchorColumn = 0;
    DISP_Obj(items);
    items = nullptr;
    type = 0;
}

// Takes the last range out of the selection and puts back what was selected before it, so that the
// next shift range starts from the same base. The corners may come in any order.
void RangeSelectionHelper::restoreRange(cSRE* editor, const rSRECell& c1, const rSRECell& c2) {
    if (!items || !editor) return;
    Long exFirst = 0, exLast = 0;
    editor->SRE_Excluded_Run(&exFirst, &exLast);
    // Read once before the loop, because removing the last entry resets the editor's type to 0.
    const Int t = editor->SRE_Sel_Type();
    const Long l1 = std::min(c1.line, c2.line), l2 = std::max(c1.line, c2.line);
    const Long k1 = std::min(c1.column, c2.column), k2 = std::max(c1.column, c2.column);
    for (Long l = l1; l <= l2; ++l)
        for (Long c = k1; c <= k2; ++c) {
            // Column 0 stands for a whole line and is never left out; columns of the timeline were
            // not part of the range.
            if (c != 0 && c >= exFirst && c <= exLast) continue;
            editor->SRE_Flag_Item_Sel_Helper(t, false, false, CellTL(l, c));
        }
    // The stored type is used, not the current one: if the removal emptied the table, the first
    // entry put back sets the type again.
    for (Long i = 1; i <= items->mNumLines; ++i)
        editor->SRE_Flag_Item_Sel_Helper(type, true, true, SelectLineOf(items, i));
}

// ---- Setting and testing ----

void cSRE::SRE_Set_Sel(Int type, Int selStart, Long selEnd, const rSelTL* locator, Long cellLine) {
    // Starts a new selection of the given type. Types that the switch does not list begin empty
    // even when a locator is passed, and their callers add the entries themselves.
    W_Bug("SRE_Set_Sel (aType, SelStart, SelEnd) = ", Long(type), selEnd);
    mSelType = type;
    setUtilTE(nullptr);
    // Emptied before anything is added, as entries sorted for the old type may be out of order for
    // the new one.
    mSelTbl->Set_NumLines(0);
    if (!locator) return;
    switch (type) {
    case 7: {
        const Long column = ColOf(*locator);
        Long index = 0;
        if (mSRpt) mSRpt->SRpt_ColType(column, &index);
        // mEditCol holds the report's own column number, while the locator keeps the combined one.
        mEditCol = index;
        mEditTextLine = SRE_VDate_CellLNum(locator->line, column, cellLine);
        SRE_Load_LRBf_For_Cell(locator->line, column, mEditTextLine);
        SRE_Add_Item_To_SelTbl(*locator);
        // The editor is created after the entry is in the table, because the click loop finds the
        // edited cell through SRE_Get_Sel_Cell.
        if (cSRECellTE* te = SRE_New_Cell_TE(locator->line, column, selStart, Int(selEnd)))
            te->TE_Load_ClickLoop(&cSRE::SRE_TE_ClickLoop);
        break;
    }
    case 10:
    case 12:
    case 19:
    case 15:
        SRE_Add_Item_To_SelTbl(*locator);
        break;
    default:
        break;
    }
}

Int cSRE::SRE_SelType_From_AnalType(Int a) const {
    // Area types 16 and 17 share selection type 9. The result 0, for areas not listed, is also the
    // type of an empty selection.
    switch (a) {
    case 10:
        return 3;
    case 11:
        return 4;
    case 12:
        return 1;
    case 15:
        return 8;
    case 16:
    case 17:
        return 9;
    case 20:
        return 5;
    case 21:
        return 6;
    case 39:
        return 15;
    default:
        return 0;
    }
}

// A type other than the current one is never selected. On success position gets the table row,
// counted from 1; otherwise it is 0.
bool cSRE::SRE_Item_Selected(Int type, Long* position, const rSelTL& l) const {
    if (position) *position = 0;
    if (type != mSelType || !mSelTbl) return false;
    const cVLT* t = mSelTbl;
    // These types are matched by a and b alone, whatever the line. As the table is sorted by line,
    // it has to be read through.
    if (type == 8 || type == 14) {
        for (Long i = 1; i <= t->mNumLines; ++i) {
            const rSelTL e = SelectLineOf(t, i);
            if (e.a == l.a && e.b == l.b) {
                if (position) *position = i;
                return true;
            }
        }
        return false;
    }
    // The ordering for type 9 ignores a, so a binary search could stop at an entry that differs
    // there. The scan compares all three fields.
    if (type == 9) {
        for (Long i = 1; i <= t->mNumLines; ++i) {
            const rSelTL e = SelectLineOf(t, i);
            if (e.line == l.line && e.a == l.a && e.b == l.b) {
                if (position) *position = i;
                return true;
            }
        }
        return false;
    }
    rSelTL key = l;
    if (type == 1) key.line = 0;
    if (type == 5) key.a = key.b = 0;
    bool equal = false;
    const Long pos = SearchPos(t, type == 5 ? 6 : type, key, &equal);
    if (equal && type == 5) {
        // A row entry is found by its line alone.
        if (position) *position = pos;
        return true;
    }
    if (equal && position) *position = pos;
    return equal;
}

bool cSRE::SRE_Equal_Sel(Int type, const rSelTL& l, Long textLine) const {
    // Types 10 and 14 compare the first entry whatever the count. Type 15 below needs a single
    // entry, as it asks for a maximum of 1.
    if (type == 10 || type == 14) {
        if (type != mSelType || mSelTbl->mNumLines < 1) return false;
        const rSelTL e = SelectLineOf(mSelTbl, 1);
        return e.line == l.line && Int(e.a) == Int(l.a) && e.b == l.b;
    }
    if (type == 15) {
        Long line = 0;
        UInt a = 0, b = 0;
        return SRE_Get_Sel_SchedCell(15, 1, &line, &a, &b) && line == l.line && a == l.a && b == l.b;
    }
    Long line = 0, column = 0;
    if (!SRE_Get_Sel_Cell(type, 1, &line, &column)) return false;
    if (line != l.line || column != ColOf(l)) return false;
    // The text line counts for type 7 alone, and 0 accepts whichever line is edited: with
    // mEditTextLine 2, the values 0 and 2 match and 3 does not.
    return type != 7 || textLine == 0 || textLine == mEditTextLine;
}

bool cSRE::SRE_Add_Item_To_SelTbl(const rSelTL& l) {
    bool equal = false;
    const Long pos = SearchPos(mSelTbl, mSelType, l, &equal);
    // For types 8, 14 and 9 an equal position does not mean the same item, as two items can share
    // a line. The new entry goes in beside the old one, so callers test SRE_Item_Selected first to
    // avoid duplicates. For other types an equal entry is overwritten.
    const bool replaces = mSelType != 8 && mSelType != 14 && mSelType != 9;
    if (equal && replaces)
        mSelTbl->Put_LDataPtr(pos, &l);
    else
        mSelTbl->Ins_LDataPtr(pos, &l);
    return true;
}

// Gives the cell that an action starts from: the range anchor if there is one for this type, else
// the first entry. The maximum limits the entry count only in the second case. A type of 0 or less
// skips the check against the current type.
bool cSRE::SRE_Get_Sel_Cell(Int type, Long maximum, Long* line, Long* column) const {
    if (line) *line = 0;
    if (column) *column = 0;
    if (type > 0 && type != mSelType) return false;
    const Long n = mSelTbl ? mSelTbl->mNumLines : 0;
    auto first = [&] {
        if (n < 1 || n > maximum) return false;
        const rSelTL e = SelectLineOf(mSelTbl, 1);
        if (line) *line = e.line;
        if (column) *column = ColOf(e);
        return true;
    };
    if (!mRangeSel.hasAnchor()) return first();
    if (mRangeSel.type != type) return first();
    Long l = mRangeSel.anchorLine, c = mRangeSel.anchorColumn;
    if (ShiftDown() && mRangeSel.items) {
        const rSRECell& c1 = mRangeSel.corner1;
        const bool atAnchor = c1.line == l && c1.column == c;
        l = atAnchor ? mRangeSel.corner2.line : c1.line;
        c = atAnchor ? mRangeSel.corner2.column : c1.column;
    }
    if (line) *line = l;
    if (column) *column = c;
    return true;
}

// Unlike SRE_Get_Sel_Cell, this ignores the range anchor and leaves the outputs unchanged on
// failure.
bool cSRE::SRE_Get_Sel_SchedCell(Int type, Long maximum, Long* line, UInt* a, UInt* b) const {
    if (type > 0 && type != mSelType) return false;
    const Long n = mSelTbl ? mSelTbl->mNumLines : 0;
    if (n < 1 || n > maximum) return false;
    const rSelTL e = SelectLineOf(mSelTbl, 1);
    if (line) *line = e.line;
    if (a) *a = e.a;
    if (b) *b = e.b;
    return true;
}

bool cSRE::SRE_Get_Sel_Item(Int type, Long maximum, Long* line, Int* kind, UInt* number) const {
    if (type > 0 && type != mSelType) return false;
    const Long n = mSelTbl ? mSelTbl->mNumLines : 0;
    if (n < 1 || n > maximum) return false;
    const rSelTL e = SelectLineOf(mSelTbl, 1);
    if (line) *line = e.line;
    if (kind) *kind = Int(e.a);
    if (number) *number = e.b;
    return true;
}

// Answers only while a single cell is edited (type 7) in a column of type 1; otherwise file and
// field are not written.
bool cSRE::SRE_Get_Sel_FileID_FldID(UInt* file, UInt* field) const {
    Long line = 0, column = 0;
    if (!SRE_Get_Sel_Cell(7, 1, &line, &column) || !mSRpt) return false;
    Long index = 0;
    if (mSRpt->SRpt_ColType(column, &index) != 1) return false;
    mSRpt->SRpt_ColDis_FileID_FldID(index, file, field);
    return true;
}

bool cSRE::hasGlowingSelection() const {
    if (!mSelTbl || mSelTbl->mNumLines == 0 || mSelType == 0) return false;
    // Types 3, 4 and 13 are the ones whose overlays are drawn in this class rather than by
    // cEditorUtil, so they are answered here.
    if (mSelType == 3 || mSelType == 4 || mSelType == 13) return true;
    return cEditorUtil::hasGlowingSelection();
}

bool cSRE::isAnySummaryGraphSelected() const {
    return mSelType == 11 || mSelType == 12 || mSelType == 16 || mSelType == 17;
}

// Searches a given table, such as the copy kept for a range, and not the current selection. The
// table must be sorted by line and then by column.
bool cSRE::Cell_Prev_Sel(const cVLT* table, Long line, Long column) {
    if (!table) return false;
    bool equal = false;
    SearchPos(table, 6, CellTL(line, column), &equal);
    return equal;
}

// ---- Changing the selection ----

void cSRE::SRE_Flag_Item_Sel_Helper(Int type, bool select, bool invalidate, const rSelTL& l) {
    // Leaves mRangeSel untouched, so range code can call this in a loop without losing its anchor.
    // The variants without Helper in their names reset the anchor.
    if (select) {
        if (type != mSelType) SRE_Set_Sel(type, 0, 0);
        SRE_Add_Item_To_SelTbl(l);
        // CurEditUtil follows the selection: an active editor takes it when an entry is added and
        // gives it up when its last entry goes.
        if (isActive()) CurEditUtil = this;
    } else {
        Long pos = 0;
        // Removing an entry that is not selected does nothing, which lets range code clear whole
        // blocks without testing them.
        if (!SRE_Item_Selected(type, &pos, l)) return;
        mSelTbl->Del_Line(pos);
        if (mSelTbl->mNumLines == 0) {
            if (CurEditUtil == this) CurEditUtil = nullptr;
            SRE_Set_Sel(0, 0, 0);
        }
    }
    if (invalidate) invalidateSelections();
}

// Drops the range and sets the anchor to the first entry of the table, which need not be the one
// passed in: adding row 7 to a selected row 3 leaves the anchor at 3.
void cSRE::SRE_Flag_Item_Sel(Int type, bool select, bool invalidate, const rSelTL& l) {
    mRangeSel.clear();
    SRE_Flag_Item_Sel_Helper(type, select, invalidate, l);
    if (mSelTbl->mNumLines > 0) {
        const rSelTL e = SelectLineOf(mSelTbl, 1);
        mRangeSel.type = type;
        mRangeSel.anchorLine = e.line;
        mRangeSel.anchorColumn = ColOf(e);
    }
}

void cSRE::SRE_Flag_Item_Sel(Int kind, Long line) { SRE_Flag_Item_Sel(kind, true, true, CellTL(line, 0)); }

bool cSRE::SRE_Sel_Item_Helper(Int type, Int mode, const rSelTL& l) {
    W_Bug("We're in cSRE::SRE_Sel_Item_Helper");
    if (type != mSelType) {
        // A change of type ends the current selection. If the current utility refuses, the result
        // is false and nothing has changed.
        if (!ENT_CUR_Util_SEL()) return false;
        UNDO_CUR_Util_SEL();
    }
    const bool selected = SRE_Item_Selected(type, nullptr, l);
    // Mode 0 selects the item alone, 1 toggles it, 2 adds it and 3 removes it; other values remove
    // it too.
    switch (mode) {
    case 0:
        // An item that is already selected keeps its companions, so a press on one of several
        // selected items does not break up the group.
        if (selected) return true;
        Util_Undo_Sel();
        SRE_Flag_Item_Sel_Helper(type, true, true, l);
        break;
    case 1:
        SRE_Flag_Item_Sel_Helper(type, !selected, true, l);
        break;
    case 2:
        if (!selected) SRE_Flag_Item_Sel_Helper(type, true, true, l);
        break;
    case 3:
        if (selected) SRE_Flag_Item_Sel_Helper(type, false, true, l);
        break;
    default:
        SRE_Flag_Item_Sel_Helper(type, false, true, l);
        break;
    }
    return true;
}

bool cSRE::SRE_Sel_Item(Int type, Int mode, const rSelTL& l) {
    mRangeSel.clear();
    const bool done = SRE_Sel_Item_Helper(type, mode, l);
    if (mSelTbl->mNumLines > 0) {
        const rSelTL e = SelectLineOf(mSelTbl, 1);
        // The type comes from mSelType and not from the argument, because a refused change leaves
        // the old selection in place.
        mRangeSel.type = mSelType;
        mRangeSel.anchorLine = e.line;
        mRangeSel.anchorColumn = ColOf(e);
    }
    invalidateSelections();
    return done;
}

bool cSRE::SRE_Mouse_Sel_Item_Helper(Point p, Int clicks, Int type, Int mode, const rSelTL& l) {
    // The item must already be selected, so a double click on an unselected one just selects it.
    if (clicks == 2 && mode == 0 && SRE_Item_Selected(type, nullptr, l)) {
        SRE_Sel_Double_Click(p, l);
        return true;
    }
    return SRE_Sel_Item_Helper(type, mode, l);
}

bool cSRE::SRE_Mouse_Sel_Item(Point p, Int clicks, Int type, Int mode, const rSelTL& l) {
    mRangeSel.clear();
    const bool done = SRE_Mouse_Sel_Item_Helper(p, clicks, type, mode, l);
    if (mSelTbl->mNumLines > 0) {
        const rSelTL e = SelectLineOf(mSelTbl, 1);
        mRangeSel.type = mSelType;
        mRangeSel.anchorLine = e.line;
        mRangeSel.anchorColumn = ColOf(e);
    }
    invalidateSelections();
    return done;
}

bool cSRE::Mouse_Sel_Row(Point p, Int clicks, cSRE* e, Int type, Long line, Long column, Int mode) {
    if (!e) return true;
    switch (type) {
    case 1:
    case 13: {
        // For these two types line carries the report's own column number. Locators hold combined
        // numbers, so it is converted here.
        const Long combined = e->mSRpt ? e->mSRpt->SRpt_ActCRptCNum_ColNum(line) : line;
        const rSelTL l = CellTL(0, combined);
        // Types that go through the helper leave the anchor to the caller. Types 11, 13, 16 and 17
        // use SRE_Mouse_Sel_Item, which resets it.
        return type == 1 ? e->SRE_Mouse_Sel_Item_Helper(p, clicks, type, mode, l)
                         : e->SRE_Mouse_Sel_Item(p, clicks, type, mode, l);
    }
    case 3:
    case 4:
    case 5:
        return e->SRE_Mouse_Sel_Item_Helper(p, clicks, type, mode, CellTL(line, 0));
    case 6:
        return e->SRE_Mouse_Sel_Item_Helper(p, clicks, type, mode, CellTL(line, column));
    case 11:
    case 16:
    case 17:
        return e->SRE_Mouse_Sel_Item(p, clicks, type, mode, CellTL(line, 0));
    default:
        return true;
    }
}

void cSRE::SRE_Clear_Selection() {
    W_Bug("SRE_Clear_Selection (SelType, NumLines) = ", Long(mSelType), mSelTbl->mNumLines);
    const bool any = mSelTbl->mNumLines > 0;
    const Int type = mSelType;
    // Runs backwards, so that a deletion does not shift the rows still to be visited.
    for (Long i = mSelTbl->mNumLines; i >= 1; --i)
        SRE_Flag_Item_Sel_Helper(type, false, false, SelectLineOf(mSelTbl, i));
    if (any) invalidate();
    mRangeSel.clear();
}

void cSRE::SRE_Change_Sel_Type(Int type, Long line, Long reportColumn) {
    if (type == mSelType || !mSRpt || reportColumn > mSRpt->SRpt_NumRptColumns()) return;
    Util_Undo_Sel();
    // A report column of 0 means a whole line and stays 0, since locators use column 0 for that.
    const Long combined = reportColumn > 0 ? mSRpt->SRpt_ActCRptCNum_ColNum(reportColumn) : 0;
    SRE_Show_Cell(line, combined, 0);
    SRE_Flag_Item_Sel(type, true, true, CellTL(line, combined));
    SRE_VDate_Menus_For_Sel();
}

void cSRE::SRE_Excluded_Run(Long* first, Long* last) const {
    *first = MaxL;
    *last = 0;
    if (!mSRpt) return;
    // Without a timeline the run stays at MaxL to 0, which contains no column. With the timeline
    // at 4 and the next report column at 6, the run is 4 to 5.
    const Long f = mSRpt->SRpt_First_Sched_ColNum();
    if (f >= 1) {
        *first = f;
        *last = mSRpt->SRpt_First_ColNum_After_Sched() - 1;
    }
}

void cSRE::SRE_Sel_Range(Int mode, Int type, Long aL, Long aC, Long nL, Long nC, Long oL, Long oC,
                         Long exFirst, Long exLast, const cVLT* reference) {
    // Moves the end of a range that starts at (aL, aC) from (oL, oC) to (nL, nC). Mode 2 selects
    // cells that enter the block and clears those that leave it, but spares cells in the
    // reference. Mode 3 does the opposite to reference cells alone: clears them on entry and
    // selects them again on leaving.
    W_Bug("SRE_Sel_Range (SelType, StrtRow, StrtCol, LastRow, LastCol) = ", Long(type), aL);
    const bool wholeLines = aC == 0;
    // A start column of 0 means whole lines, so both blocks shrink to column 0 and each line is
    // visited once.
    if (wholeLines) nC = oC = 0;
    struct Box {
        Long l1, l2, c1, c2;
        bool has(Long l, Long c) const { return l >= l1 && l <= l2 && c >= c1 && c <= c2; }
    };
    const Box oldBox{std::min(aL, oL), std::max(aL, oL), std::min(aC, oC), std::max(aC, oC)};
    const Box newBox{std::min(aL, nL), std::max(aL, nL), std::min(aC, nC), std::max(aC, nC)};
    auto excluded = [&](Long c) { return c != 0 && c >= exFirst && c <= exLast; };
    auto inRef = [&](Long l, Long c) {
        if (!reference) return false;
        if (wholeLines) {
            // Whole lines are matched by line number alone, whatever column the reference entry
            // holds.
            for (Long i = 1; i <= reference->mNumLines; ++i)
                if (SelectLineOf(reference, i).line == l) return true;
            return false;
        }
        return Cell_Prev_Sel(reference, l, c);
    };
    // Cells of a that are not in b: every column on lines outside b, else those outside b's columns.
    auto eachOutside = [&](const Box& a, const Box& b, auto&& fn) {
        for (Long l = a.l1; l <= a.l2; ++l) {
            const bool inLines = l >= b.l1 && l <= b.l2;
            for (Long c = a.c1; c <= a.c2; ++c) {
                if (inLines && c >= b.c1 && c <= b.c2) {
                    // Jumps to the last shared column, and the loop's own step then passes it:
                    // with b covering columns 3 to 6, c goes from 3 to 7.
                    c = b.c2;
                    continue;
                }
                if (!excluded(c)) fn(l, c);
            }
        }
    };
    eachOutside(oldBox, newBox, [&](Long l, Long c) {
        const bool ref = inRef(l, c);
        if (mode == 2 && !ref) SRE_Flag_Item_Sel_Helper(type, false, false, CellTL(l, c));
        if (mode == 3 && ref) SRE_Flag_Item_Sel_Helper(type, true, false, CellTL(l, c));
    });
    eachOutside(newBox, oldBox, [&](Long l, Long c) {
        const bool ref = inRef(l, c);
        if (mode == 2 && !ref) SRE_Flag_Item_Sel_Helper(type, true, false, CellTL(l, c));
        if (mode == 3 && ref) SRE_Flag_Item_Sel_Helper(type, false, false, CellTL(l, c));
    });
    // The single updates pass false for invalidation, so the whole change is redrawn once.
    invalidateSelections();
}

void cSRE::SRE_Curs_Key_Sel_Cell(Long line, Long column) {
    // Read first, because dropping the selection further down can reset mSelType.
    const Int type = mSelType;
    Long exFirst = 0, exLast = 0;
    SRE_Excluded_Run(&exFirst, &exLast);
    if (ShiftDown() && mRangeSel.hasAnchor()) {
        // The previous range is taken back before items is replaced, since restoreRange reads it.
        // The fresh copy of the table then serves as the reference that SRE_Sel_Range spares.
        mRangeSel.restoreRange(this, mRangeSel.corner1, mRangeSel.corner2);
        DISP_Obj(mRangeSel.items);
        mRangeSel.items = static_cast<cVLT*>(mSelTbl->Clone());
        const rSRECell anchor{mRangeSel.anchorLine, mRangeSel.anchorColumn}, end{line, column};
        // The corners are ordered by line alone; restoreRange sorts the columns itself.
        mRangeSel.corner1 = anchor.line <= end.line ? anchor : end;
        mRangeSel.corner2 = anchor.line <= end.line ? end : anchor;
        // The old end equals the anchor, so the old block is a single cell and the rest of the new
        // block counts as entering.
        SRE_Sel_Range(2, type, anchor.line, anchor.column, line, column, anchor.line, anchor.column, exFirst,
                      exLast, mRangeSel.items);
        SRE_Show_Cell(line, column, 0);
        return;
    }
    Util_Undo_Sel();
    SRE_Show_Cell(line, column, 0);
    const rSelTL l = CellTL(line, column);
    if (!SRE_Item_Selected(type, nullptr, l)) {
        SRE_Flag_Item_Sel_Helper(type, true, true, l);
        SRE_VDate_Menus_For_Sel();
    }
    mRangeSel.clear();
    // Without shift the cell reached becomes the anchor for a later extension.
    mRangeSel.type = type;
    mRangeSel.anchorLine = line;
    mRangeSel.anchorColumn = column;
}

void cSRE::SRE_Track_Sel_Item(Point p, Int clicks, Int type, Long line, Long column) {
    W_Bug("SRE_Track_Sel_Item (SelType, LineNum, ColNum) = ", Long(type), line);
    if (!mSRpt) return;
    if (type != mSelType) {
        if (!ENT_CUR_Util_SEL()) return;
        UNDO_CUR_Util_SEL();
    }
    Rect area{0, 0, 0, 0};
    Int cursor = 0;
    Long reportColumn = 0;
    // Each case sets the area searched during the drag and its cursor. For types 1 and 13 it also
    // fetches the report's own column number, which Mouse_Sel_Row needs.
    switch (type) {
    case 1:
        if (mSRpt->SRpt_ColType(column, &reportColumn) != 1) return;
        area = mTopHdgsRect, cursor = 701;
        break;
    case 3:
        area = mTopHdgsRect, cursor = 509;
        break;
    case 4:
        area = mBotHdgsRect, cursor = 509;
        break;
    case 5:
        // Rows take their sides from mInnerRect, so they can be hit beside the content as well,
        // while top and bottom stay those of the content.
        area = mContRect, area.left = mInnerRect.left, area.right = mInnerRect.right, cursor = 700;
        break;
    case 6:
        area = mContRect, cursor = 510;
        break;
    case 13:
        if (mSRpt->SRpt_ColType(column, &reportColumn) != 1) return;
        area = mBotHdgsRect, cursor = 510;
        break;
    case 11:
        area = mTimePerSumRect, cursor = 509;
        break;
    case 16:
        area = mTimePerSumRect, area.left = mInnerRect.left, area.right = mInnerRect.right, cursor = 700;
        break;
    case 17:
        break;
    default:
        return;
    }
    if (type != mSelType) SRE_Clear_Selection();
    const bool columnKind = type == 1 || type == 13;
    const Long itemLine = columnKind ? 0 : line;
    const Long itemColumn = (type == 6 || columnKind) ? column : 0;
    const rSelTL clicked = CellTL(itemLine, itemColumn);
    const bool selected = SRE_Item_Selected(type, nullptr, clicked);
    if (clicks >= 2 && selected) {
        SRE_Sel_Double_Click(p, clicked);
        return;
    }
    Long exFirst = 0, exLast = 0;
    SRE_Excluded_Run(&exFirst, &exLast);
    const Long rowArg = columnKind ? reportColumn : line;
    const rSRECell anchorCell{itemLine, itemColumn};
    if (!CommandDown()) {
        if (!ShiftDown() || !mRangeSel.hasAnchor()) {
            // A press on a selected item keeps the selection, but the anchor still moves to that
            // item.
            if (!selected) {
                SRE_Clear_Selection();
                Mouse_Sel_Row(p, clicks, this, type, rowArg, itemColumn, 2);
            }
            mRangeSel.clear();
            mRangeSel.type = type;
            mRangeSel.anchorLine = itemLine;
            mRangeSel.anchorColumn = itemColumn;
        } else {
            // Follows the same sequence as SRE_Curs_Key_Sel_Cell: restore, copy, extend. It
            // returns before the tracking loop, so a shift press starts no drag.
            mRangeSel.restoreRange(this, mRangeSel.corner1, mRangeSel.corner2);
            DISP_Obj(mRangeSel.items);
            mRangeSel.items = static_cast<cVLT*>(mSelTbl->Clone());
            const rSRECell anchor{mRangeSel.anchorLine, mRangeSel.anchorColumn};
            mRangeSel.corner1 = anchor.line <= anchorCell.line ? anchor : anchorCell;
            mRangeSel.corner2 = anchor.line <= anchorCell.line ? anchorCell : anchor;
            SRE_Sel_Range(2, type, anchor.line, anchor.column, itemLine, itemColumn, anchor.line,
                          anchor.column, exFirst, exLast, mRangeSel.items);
            SRE_VDate_Menus_For_Sel();
            return;
        }
    } else {
        // Tested before Mouse_Sel_Row, which resets the range state for some types.
        const bool wasAnchor = mRangeSel.anchorLine == itemLine && mRangeSel.anchorColumn == itemColumn;
        Mouse_Sel_Row(p, clicks, this, type, rowArg, itemColumn, selected ? 1 : 2);
        if (!selected) {
            mRangeSel.clear();
            mRangeSel.type = type;
            mRangeSel.anchorLine = itemLine;
            mRangeSel.anchorColumn = itemColumn;
        } else if (wasAnchor) {
            mRangeSel.clear();
            // If the command click switched off the anchor itself, the first entry left takes
            // over. With an empty table there is no anchor.
            if (mSelTbl->mNumLines > 0) {
                const rSelTL e = SelectLineOf(mSelTbl, 1);
                mRangeSel.type = type;
                mRangeSel.anchorLine = e.line;
                mRangeSel.anchorColumn = ColOf(e);
            }
        }
    }
    if (clicks != 1) {
        SRE_VDate_Menus_For_Sel();
        return;
    }
    SET_CURSOR(cursor);
    cVLT* reference = nullptr;
    rSRECell corner = anchorCell;
    Point q = p;
    while (legacyMouseTracking(&q)) {
        // Starts from the last corner, so a pointer outside the area leaves the range as it is.
        rSRECell found = corner;
        bool ok = false;
        switch (type) {
        case 1:
        case 13: {
            Long c = 0;
            ok = SRE_Find_ColNum(q, area, &c) && mSRpt->SRpt_ColType(c, nullptr) == 1;
            if (ok) found = rSRECell{0, c};
            break;
        }
        case 3:
        case 4: {
            Long n = 0;
            // When the bottom scale mirrors the top one, a drag over top-scale lines may also pass
            // over the bottom scale, which is searched first.
            ok = type == 3 && mSRpt->SRpt_BotMirrorsTop() ? SRE_Find_Bot_Scale_LineNum(q, NilI, &n) : false;
            if (!ok)
                ok = type == 3 ? SRE_Find_Top_Scale_LineNum(q, NilI, &n)
                               : SRE_Find_Bot_Scale_LineNum(q, NilI, &n);
            if (ok) found = rSRECell{n, 0};
            break;
        }
        case 5:
        case 6: {
            // Scrolling comes before the search, so the line found is the one under the pointer in
            // the scrolled view.
            if (q.v >= mContRect.bottom && mVSBar) mVSBar->BSBar_Do_Scroll(100, true);
            if (q.v < mContRect.top && mVSBar) mVSBar->BSBar_Do_Scroll(-100, true);
            Long l = 0, c = 0;
            if (type == 5) {
                ok = SRE_Find_LineNum(q, area, &l);
                if (ok) found = rSRECell{l, 0};
            } else {
                ok = SRE_Find_CellPosition(q, area, &l, &c);
                if (ok) found = rSRECell{l, c};
            }
            break;
        }
        case 11:
        case 16:
        case 17: {
            cTimePeriodSummary* sum = mSRpt->SRpt_TimePerSum();
            Long l = 0;
            ok = sum && sum->TimePerSum_Find_LineNum(q, mTimePerSumRect, &l);
            if (ok) found = rSRECell{l, 0};
            break;
        }
        default:
            break;
        }
        // Nothing is updated until the pointer reaches another item, so small movements cause no
        // redrawing.
        if (!ok || (found.line == corner.line && found.column == corner.column)) continue;
        // The copy is made at the first real movement, before the range changes anything. It holds
        // the selection from before the drag, and a plain click makes none.
        if (!reference) reference = static_cast<cVLT*>(mSelTbl->Clone());
        SRE_Sel_Range(2, type, anchorCell.line, anchorCell.column, found.line, found.column, corner.line,
                      corner.column, exFirst, exLast, reference);
        corner = found;
    }
    if (reference) {
        DISP_Obj(mRangeSel.items);
        // mRangeSel takes over the copy, so a later shift press can take this drag back. It is
        // therefore not disposed of here.
        mRangeSel.items = reference;
        mRangeSel.corner1 = anchorCell.line <= corner.line ? anchorCell : corner;
        mRangeSel.corner2 = anchorCell.line <= corner.line ? corner : anchorCell;
    }
    SRE_VDate_Menus_For_Sel();
}

void cSRE::SRE_Sel_Double_Click(Point p, const rSelTL& l) {
    // The handler follows the current selection type; types 5 and 6 share one.
    switch (mSelType) {
    case 1:
        SRE_TRptHdg_Double_Click(rSRECell{l.line, ColOf(l)});
        break;
    case 3:
        SRE_TScaleL_Double_Click(l);
        break;
    case 4:
        SRE_BScaleL_Double_Click(l);
        break;
    case 5:
    case 6:
        SRE_Cell_Double_Click(l);
        break;
    case 8:
        SRE_Item_Double_Click(p, l);
        break;
    case 9:
        SRE_LnkItem_Double_Click(l);
        break;
    default:
        break;
    }
}

void cSRE::SRE_TRptHdg_Double_Click(const rSRECell&) { W_Bug("cSRE::SRE_TRptHdg_Double_Click"); }
void cSRE::SRE_TScaleL_Double_Click(const rSelTL&) { W_Bug("cSRE::SRE_TScaleL_Double_Click"); }
void cSRE::SRE_BScaleL_Double_Click(const rSelTL&) { W_Bug("cSRE::SRE_BScaleL_Double_Click"); }
void cSRE::SRE_Cell_Double_Click(const rSelTL&) { W_Bug("cSRE::SRE_Cell_Double_Click"); }
void cSRE::SRE_Item_Double_Click(Point, const rSelTL&) { W_Bug("cSRE::SRE_Item_Double_Click"); }
void cSRE::SRE_LnkItem_Double_Click(const rSelTL&) { W_Bug("cSRE::SRE_LnkItem_Double_Click"); }

// ---- Overlays ----

void cSRE::drawSelectionOverlays(ZOV::DrawingContext& dc) const {
    if (!mSelTbl || mSelTbl->mNumLines == 0) return;
    if (mSelType == 13) {
        SRE_Draw_ColSum_Overlays(dc);
        return;
    }
    if (mSelType != 3 && mSelType != 4) {
        cEditorUtil::drawSelectionOverlays(dc);
        return;
    }
    const bool top = mSelType == 3;
    // Numbers beyond either end of the scale find no entry, so the neighbour tests below need no
    // range check.
    auto selected = [&](Long n) {
        for (Long i = 1; i <= mSelTbl->mNumLines; ++i)
            if (SelectLineOf(mSelTbl, i).line == n) return true;
        return false;
    };
    auto band = [&](bool inTop, Long n, bool omitTop, bool omitBottom) {
        const Rect area = inTop ? mTopHdgsRect : mBotHdgsRect;
        // The line is drawn once per section with a timeline; a section without width is skipped.
        for (Int s = 1; s < 3; ++s) {
            const Rect sr = mSchedRect[s];
            if (sr.right <= sr.left) continue;
            Rect r =
                inTop ? mSRpt->SRpt_TopScale_Line_Rect(Rect{area.top, sr.left, area.bottom, sr.right}, 0, n)
                      : mSRpt->SRpt_BotScale_Line_Rect(Rect{area.top, sr.left, area.bottom, sr.right}, 0, n);
            if (r.bottom <= r.top) continue;
            // The saved state confines the clip to this band, as restoreState removes it before
            // the next one is drawn.
            dc.saveState();
            dc.clipToRectangle(ZOV::Rectangle(area));
            // The edge shared with a selected neighbour is left out, so adjacent lines read as one band.
            ZOV::fillSelectionOverlay(dc, ZOV::Rectangle(r), isActive(), !omitTop, !omitBottom, true, true);
            dc.restoreState();
        }
    };
    for (Long i = 1; i <= mSelTbl->mNumLines; ++i) {
        const Long n = SelectLineOf(mSelTbl, i).line;
        // Top lines count upward from the grid, bottom lines downward.
        if (top) {
            band(true, n, selected(n + 1), selected(n - 1));
            // The mirrored bottom scale shows the same selection, with the neighbours the other
            // way round.
            if (mSRpt->SRpt_BotMirrorsTop()) band(false, n, selected(n - 1), selected(n + 1));
        } else {
            band(false, n, selected(n - 1), selected(n + 1));
        }
    }
}

// Selected column-summary cells: a neighbour selected in the same section joins the cell, so a
// run of cells reads as one band.
void cSRE::SRE_Draw_ColSum_Overlays(ZOV::DrawingContext& dc) const {
    auto selectedIn = [&](Long column, Int section) {
        // The lower bound covers the left neighbour of column 1. A neighbour in another section
        // does not join, so the band closes at the section's edge.
        if (column < 1 || SRE_ColSectNum_From_ColNum(column) != section) return false;
        for (Long i = 1; i <= mSelTbl->mNumLines; ++i)
            if (ColOf(SelectLineOf(mSelTbl, i)) == column) return true;
        return false;
    };
    auto* self = const_cast<cSRE*>(this);
    for (Long i = 1; i <= mSelTbl->mNumLines; ++i) {
        const Long column = ColOf(SelectLineOf(mSelTbl, i));
        const Int section = SRE_ColSectNum_From_ColNum(column);
        // Also keeps the index into mColSectRect within 0 to 2.
        if (section < 0 || section > 2) continue;
        const Rect r = self->SRE_Cell_Rect(13, section, 0, column, 0, NullRect, false, false, false);
        if (r.right <= r.left || r.bottom <= r.top) continue;
        dc.saveState();
        dc.clipToRectangle(ZOV::Rectangle(mColSectRect[section]));
        // With columns 2, 3 and 4 selected in one section, column 2 omits its right edge, 3 both
        // sides and 4 its left edge; top and bottom edges are drawn for each.
        ZOV::fillSelectionOverlay(dc, ZOV::Rectangle(r), isActive(), true, true,
                                  !selectedIn(column - 1, section), !selectedIn(column + 1, section));
        dc.restoreState();
    }
}
