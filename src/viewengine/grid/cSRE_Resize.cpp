// The tracking routines of the resize, insert and cell-text analysis types, and the height
// setters they end in. Resizes hand the drag to a tracking manager, which writes the new size
// and its undo command when the button is released.
#include <algorithm>
#include <cstring>
#include <vector>

#include "core/geom/Geometry.h"
#include "core/log/W_Bug.h"
#include "core/platform/Toolbox.h"
#include "core/table/cVLT.h"
#include "core/undo/cCmnd.h"
#include "database/db/cDB.h"
#include "database/field/cFld.h"
#include "document/cVPlnDB.h"
#include "document/commands/SizeCmds.h"
#include "graphics/geometry/Geometry.h"
#include "graphics/text/ATSUITextLayoutManager.h"
#include "viewengine/command/ICommandChainHost.h"
#include "viewengine/grid/cSRE.h"
#include "viewengine/grid/cSRECellTE.h"
#include "viewengine/menu/c_ContextMenu.h"
#include "viewengine/track/TrackingLoops.h"
#include "viewengine/track/cSRELayoutTrackingManager.h"
#include "viewmodel/editor/IViewEngineHosts.h"
#include "viewmodel/report/cSRpt.h"
#include "viewmodel/scale/cScale.h"
#include "viewmodel/scale/rScaleLine.h"
#include "viewmodel/text/rCellEInfo.h"

namespace {

// Turns a press on an area of the editor into a resize, a move, an insertion or a cell edit. Size
// drags go to tracking manager objects, while the two move routines run ZOV::trackRectangle
// themselves and then rearrange the report. Both move routines ask ENT_CUR_Util_SEL before they
// touch the report, and a false answer ends them. The height setters apply one height to the whole
// selection when the given line is part of it. Column numbers in the areas are combined ones that
// count across the timeline, and SRpt_ColType turns them into the report's own.
constexpr Int kUndoSzCol = 21;

// Gives 0 for a null scale as well as for a line that Scale_LinePtr does not find.
Int LineHeight(const cScale* scale, Long n) {
    const rScaleLine* l = scale ? scale->Scale_LinePtr(n) : nullptr;
    return l ? l->mHeight : Int(0);
}

// The result is a copy, so it stays usable after the table changes. Table rows count from 1.
rSelTL ResizeLineOf(const cVLT* t, Long i) {
    rSelTL l;
    t->Get_LData(i, &l);
    return l;
}

}  // namespace

void cSRE::SRE_Track_SzTRptHdg(Point p, const rSREA&) {
    // The first argument tells the heading bands apart: false here, true in SRE_Track_SzBRptHdg.
    // release() gives up the creator's hold on the manager, so it has to follow
    // setTrackingManager.
    setTrackingManager(new ZOV::cHeaderHeightTrackingManager(false, *this, p));
    trackingManager()->release();
}

void cSRE::SRE_Track_SzBRptHdg(Point p, const rSREA&) {
    setTrackingManager(new ZOV::cHeaderHeightTrackingManager(true, *this, p));
    trackingManager()->release();
}

void cSRE::SRE_Track_SzRptCol(Point p, Int clicks, const rSREA& a) {
    if (!mSRpt) return;
    if (clicks >= 2) {
        // The undo command is loaded first, so that it is in place by the time the double-click
        // handler runs.
        LOAD_UNDO(new cCmdSzCol(SRE_EditCmdView()), SRE_UndoWindow(), this, kUndoLabelCollection, kUndoSzCol,
                  Long(a.column));
        SRE_SzRptCol_Double_Click(p, a);
        return;
    }
    Long own = 0;
    // Only columns of type 1 can be dragged. The call also fills own with the report's own column
    // number, which the width managers take instead of the combined one.
    if (mSRpt->SRpt_ColType(a.column, &own) != 1) return;
    rSelTL heading{};
    heading.a = UInt(a.column);
    // If the pressed heading belongs to a heading selection (type 1), the drag sizes the selected
    // columns together, otherwise just this one. The cast gives both branches of the conditional a
    // common pointer type.
    ZOV::cTrackingManager* m = SRE_Item_Selected(1, nullptr, heading)
                                   ? static_cast<ZOV::cTrackingManager*>(
                                         new ZOV::cSelectedColumnsWidthTrackingManager(own, *this, p))
                                   : new ZOV::cSingleColumnWidthTrackingManager(own, *this, p);
    setTrackingManager(m);
    m->release();
}

void cSRE::SRE_Track_SzSchdlCol(Point p, const rSREA& a) {
    Int left = 0, right = 0;
    SRE_Column_LRRect(a.column, a.colSect, false, &left, &right);
    // The element may grow up to the right edge of the view: with its left edge at 200 and
    // mViewRect.right at 900, the maximum is 700.
    const double maximum = double(mViewRect.right - left);
    auto* m = new ZOV::cTimelineElementWidthTrackingManager(a.column, *this, maximum, p);
    setTrackingManager(m);
    m->release();
}

void cSRE::SRE_Track_SzTScaleLine(Point p, const rSREA& a) {
    // The second argument picks the scale: false for the top one, true for the bottom one.
    auto* m = new ZOV::cScaleLineHeightTrackingManager(a.line, false, *this, p);
    setTrackingManager(m);
    m->release();
}

void cSRE::SRE_Track_SzBScaleLine(Point p, const rSREA& a) {
    auto* m = new ZOV::cScaleLineHeightTrackingManager(a.line, true, *this, p);
    setTrackingManager(m);
    m->release();
}

void cSRE::SRE_Track_InsTRptCol(Point, const rSREA& a) {
    if (!ENT_CUR_Util_SEL()) return;
    // The current selection and command are dropped before the insertion, because the new column
    // shifts the numbers of the columns behind it.
    UNDO_CUR_Util_SEL();
    DISP_CurCmnd();
    SRE_Insert_New_RptColumn(a.column, a.value2, true);
}

void cSRE::SRE_Track_InsRptLine(Point, const rSREA& a) { SRE_Insert_New_RptLine(a.line, false); }

// Opens the pressed cell for editing, or keeps it open, and passes the press to its text editor. A
// context click stops once the cell is open. If the text drag leaves the cell, SRE_PtOutside_TESel
// has noted the place in the text editor, and the press goes on as a range selection.
void cSRE::SRE_Track_CellTE(Point p, Int clicks, const rSREA& a) {
    Long textLine = a.value2;
    const bool context = c_ContextMenu::ContextMenu_CurEvent_Is_ContextClick();
    if (textLine >= 2 && !(a.keyBits & kSREAKeyOption)) {
        UInt file = 0, field = 0;
        SRE_Get_Column_FileID_FldID(a.column, &file, &field);
        if (file == 1) {
            Long limit = SRE_Get_NumCellLines(a.line, a.column);
            rSelTL cell{};
            cell.line = a.line;
            cell.a = UInt(a.column);
            // The cell being edited may have its edit line beyond the counted ones, and that line
            // must stay reachable: 3 counted lines and mEditTextLine 4 give a limit of 4.
            if (mSelType == 7 && SRE_Equal_Sel(7, cell, 0)) limit = std::max(limit, mEditTextLine);
            textLine = std::min(textLine, limit);
        }
    }
    rSelTL cell{};
    cell.line = a.line;
    // The column is split into 16-bit halves, low in a and high in b: column 65538 gives a = 2 and
    // b = 1.
    cell.a = UInt(ULong(a.column) & 0xFFFF);
    cell.b = UInt(ULong(a.column) >> 16);
    // A press in the cell and text line already being edited keeps the present editor; any other
    // press selects the cell first and gives up if that fails.
    if (!(mSelType == 7 && SRE_Equal_Sel(7, cell, textLine))) {
        if (!SRE_TE_Select_Cell(a.line, a.column, textLine, 0, context ? 32000 : 0)) return;
    }
    if (context) return;
    // The text editor is fetched after the selection step, since selecting a cell can replace it.
    auto* te = dynamic_cast<cSRECellTE*>(utilTE());
    if (!te || !SRE_Sel_OK_To_Edit(Int(a.line), a.column, textLine)) return;
    te->TE_Mouse(ZOV::Point2D(float(p.h), float(p.v)), clicks);
    // The editor may be gone when the drag ended the edit.
    if (auto* now = dynamic_cast<cSRECellTE*>(utilTE()); now == te && te->mOutLine != 0)
        SRE_Track_Outside_CellTE(p, clicks, te->mOutLine, te->mOutColumn);
}

// Goes on with a text drag that left its cell, starting from the edited cell: as a cell range
// (type 6) while the pointer is in the same column, as a row range (type 5) once it is in another.
void cSRE::SRE_Track_Outside_CellTE(Point p, Int clicks, Long, Long column) {
    auto* te = dynamic_cast<cSRECellTE*>(utilTE());
    Long line = 0, edited = 0;
    // The edited cell must be read here, while type 7 is still the current selection;
    // UNDO_CUR_Util_SEL ends the edit further down.
    if (!te || mSelType != 7 || !SRE_Get_Sel_Cell(7, 1, &line, &edited)) return;
    if (!ENT_CUR_Util_SEL()) {
        // The edit stays open in this case, so the noted place is erased. Otherwise the next press
        // in the editor would count as having left the cell.
        te->mOutLine = 0;
        te->mOutColumn = 0;
        return;
    }
    UNDO_CUR_Util_SEL();
    if (column == edited)
        SRE_Track_Sel_Item(p, clicks, 6, line, column);
    else
        SRE_Track_Sel_Item(p, clicks, 5, line, 0);
}

// The callback gets no editor passed in, so it finds it through CurEditUtil. True lets the text
// drag continue, which is also the answer when the current utility is not a cSRE.
bool cSRE::SRE_TE_ClickLoop(const Point& p, bool* scrolled) {
    if (scrolled) *scrolled = false;
    auto* editor = dynamic_cast<cSRE*>(CurEditUtil);
    return editor ? editor->SRE_PtOutside_TESel(p) : true;
}

bool cSRE::SRE_PtOutside_TESel(const Point& p) {
    auto* te = dynamic_cast<cSRECellTE*>(utilTE());
    Long line = 0, column = 0;
    if (!te || mSelType != 7 || !SRE_Get_Sel_Cell(7, 1, &line, &column)) return true;
    // Near the cell the drag still selects text, so a hand that overshoots keeps the selection.
    Rect near = SRE_Cell_Rect(7, NilI, line, column, 0, NullRect, false, false, false);
    // The margin is 30 on each side: a cell from 100 to 180 keeps the text drag while the pointer
    // is between about 70 and 210.
    near.top = Int(near.top - 30), near.left = Int(near.left - 30);
    near.bottom = Int(near.bottom + 30), near.right = Int(near.right + 30);
    if (PT_IN_RECT(p, near)) return true;
    Long under = 0, underColumn = 0;
    // Where no line is under the pointer, a range would have no end, so the text drag continues.
    if (!SRE_Find_LineNum(p, mContRect, &under)) return true;
    SRE_Find_ColNum(p, mContRect, &underColumn);
    // mOutLine is also the signal for SRE_Track_CellTE: a nonzero line there turns the press into
    // a range selection.
    te->mOutLine = under;
    te->mOutColumn = underColumn;
    return false;
}

void cSRE::SRE_Track_SchedCellTE(Point p, Int clicks, const rSREA& a) {
    const bool context = c_ContextMenu::ContextMenu_CurEvent_Is_ContextClick();
    const rSelTL cell{a.line, UInt(a.allocCell), UInt(a.subLine)};
    // The type and the locator are not enough to call the cell open, because SRE_Set_Sel records a
    // type 15 cell without creating a text editor.
    const bool open = mSelType == 15 && SRE_Equal_Sel(15, cell, 0) && utilTE();
    if (!open && !SRE_TE_Select_SchedCell(a.line, cell.a, cell.b, 0, context ? 32000 : 0)) return;
    if (context) return;
    SET_CURSOR(1);
    if (cTE* te = utilTE()) te->TE_Mouse(ZOV::Point2D(float(p.h), float(p.v)), clicks);
}

// Gives a field that tracks the mouse itself the first chance at the press. If the field does not
// take it, the cell is selected as a type 6 item.
void cSRE::SRE_Track_SelfMouseFld(Point p, Int clicks, const rSREA& a) {
    if (!ENT_CUR_Util_SEL()) return;
    rSelTL cell{};
    cell.line = a.line;
    cell.a = UInt(ULong(a.column) & 0xFFFF);
    cell.b = UInt(ULong(a.column) >> 16);
    // A press on the cell that is already selected keeps the selection; otherwise the current one
    // is ended first.
    if (!(mSelType == 6 && SRE_Equal_Sel(6, cell, 0))) UNDO_CUR_Util_SEL();
    if (!c_ContextMenu::ContextMenu_CurEvent_Is_ContextClick() && mSRpt && mDB) {
        UInt file = 0, field = 0;
        SRE_Get_Column_FileID_FldID(a.column, &file, &field);
        cFld* fld = mDB->DB_Fld(file, field);
        if (!fld || !fld->Fld_SelfMouse()) return;
        // For a column of the report's own file the line alone names the record. For another file
        // the cell has to be looked up, which can also change file.
        UInt record = 0;
        if (file == mSRpt->Rpt_FileID())
            record = SRE_RecDisTbl_RecID(a.line);
        else
            SRE_Get_Record_From_Cell(a.line, a.column, a.value2, &file, &record);
        // With record 0 there is no value to track, and the press falls through to selecting the
        // cell.
        if (record != 0) {
            rValue value;
            mDB->DB_Get_Value(file, file, field, record, false, value);
            const Rect r = SRE_Cell_Rect(6, -1, a.line, a.column, a.value2, mContRect, true, false, false);
            Long reportColumn = 0;
            // SRpt_DisCol_TEInfo takes the report's own column number, so the combined one is
            // converted first.
            mSRpt->SRpt_ColType(a.column, &reportColumn);
            rTInfo attrs;
            rCellEInfo info;
            mSRpt->SRpt_DisCol_TEInfo(asyncTextLayoutManager(), reportColumn, record, &attrs, &info);
            // When the field reports true, the cell is redrawn and the press ends without
            // selecting it.
            if (fld->Fld_Mouse_Track(value, *this, p, r, r, &attrs)) {
                invalidateRect(r);
                return;
            }
        }
    }
    if (SRE_Mouse_Sel_Item(p, clicks, 6, 0, cell)) SRE_VDate_Menus_For_Sel();
}

// ---- Heights ----

Int cSRE::topScaleLineHeight(Long line) const {
    return mSRpt ? LineHeight(mSRpt->SRpt_Cur_Top_Scale(), line) : Int(0);
}

Int cSRE::bottomScaleLineHeight(Long line) const {
    return mSRpt ? LineHeight(mSRpt->SRpt_Cur_Bot_Scale(), line) : Int(0);
}

void cSRE::SRE_Set_Top_ScaleLineHth(Long line, Int h) {
    if (!mSRpt) return;
    rSelTL l{};
    l.line = line;
    // A line outside the top-scale selection (type 3) is sized alone and leaves the selected lines
    // as they are.
    if (!SRE_Item_Selected(3, nullptr, l)) {
        mSRpt->SRpt_Set_Top_ScaleLineHth(line, h, true);
        return;
    }
    // The last argument is true for the final line alone: three selected lines pass false, false
    // and true, so what it triggers happens once.
    for (Long i = 1; i <= mSelTbl->mNumLines; ++i)
        mSRpt->SRpt_Set_Top_ScaleLineHth(ResizeLineOf(mSelTbl, i).line, h, i == mSelTbl->mNumLines);
}

void cSRE::SRE_Set_Bot_ScaleLineHth(Long line, Int h) {
    if (!mSRpt) return;
    rSelTL l{};
    l.line = line;
    // Type 4 is the bottom-scale selection; the rest works as in SRE_Set_Top_ScaleLineHth.
    if (!SRE_Item_Selected(4, nullptr, l)) {
        mSRpt->SRpt_Set_Bot_ScaleLineHth(line, h, true);
        return;
    }
    for (Long i = 1; i <= mSelTbl->mNumLines; ++i)
        mSRpt->SRpt_Set_Bot_ScaleLineHth(ResizeLineOf(mSelTbl, i).line, h, i == mSelTbl->mNumLines);
}

// Sizes the line, or the selected rows when it is one of them, and then validates once, from the
// lowest line number that changed.
void cSRE::SRE_Set_RptLine_LineHth(Long line, Int h) {
    if (!mSRpt) return;
    // Another record display table than the layout's own does not name the layout's lines.
    const bool own = mRecDisTbl == mSRpt->SRpt_RecDisTbl();
    Long lowest = 0;
    auto set = [&](Long l) {
        // Lines that already have the height are skipped. If this holds for every line, lowest
        // stays 0 and nothing is validated.
        if (mSRpt->SRpt_LineHth(l) == h) return;
        mSRpt->SRpt_Set_LineHth(own ? l : 0, h, false);
        if (lowest == 0 || l < lowest) lowest = l;
    };
    rSelTL row{};
    row.line = line;
    if (SRE_Item_Selected(5, nullptr, row)) {
        for (Long i = 1; i <= mSelTbl->mNumLines; ++i) set(ResizeLineOf(mSelTbl, i).line);
    } else {
        set(line);
    }
    if (lowest != 0) mSRpt->SRpt_VDate_SREs_For_TopDisLNum(lowest);
}

// ---- Moving selected report columns ----

namespace {

// Where a moved run of columns goes: before a column (by id), first, last, or either side of
// the timeline.
struct MoveTarget {
    enum Kind { kBefore, kFirst, kEnd, kBeforeTimeline, kAfterTimeline } kind = kEnd;
    // Read for kBefore alone. An id stays valid while removals and insertions shift the column
    // numbers.
    UInt id = 0;
};

// The combined column of a report column's id.
Long CombinedOf(const cSRpt& r, UInt id) {
    // The result holds only until the next removal or insertion, so callers look it up again after
    // each one.
    return r.SRpt_ActCRptCNum_ColNum(r.SRpt_DisColNum_From_ColID(id));
}

// The combined column the run would be placed before.
Long TargetPosition(const cSRpt& r, const MoveTarget& t) {
    switch (t.kind) {
    case MoveTarget::kBefore:
        return CombinedOf(r, t.id);
    case MoveTarget::kFirst:
        return 1;
    case MoveTarget::kBeforeTimeline:
        return r.SRpt_First_Sched_ColNum();
    case MoveTarget::kAfterTimeline:
        return r.SRpt_First_ColNum_After_Sched();
    default:
        // One past the last column: with 6 columns the end is position 7.
        return r.SRpt_NumDisColumns() + 1;
    }
}

// Inserts a removed column again just before the target.
void InsertAt(cSRpt& r, UInt id, const MoveTarget& t) {
    const Long first = r.SRpt_First_Sched_ColNum();
    switch (t.kind) {
    case MoveTarget::kBefore: {
        // The target is looked up anew for each column. As a column lands just before it, moving A
        // and then B before D gives A, B, D.
        const Long to = CombinedOf(r, t.id);
        r.SRpt_Insert_RptColumn(id, to, to, true);
        return;
    }
    case MoveTarget::kFirst:
        r.SRpt_Insert_RptColumn(id, NilL, NilL, true);
        return;
    case MoveTarget::kBeforeTimeline:
        // After the last column before the timeline, or first when none is there.
        if (first > 1)
            r.SRpt_Insert_RptColumn(id, first, first - 1, true);
        else
            r.SRpt_Insert_RptColumn(id, NilL, NilL, true);
        return;
    case MoveTarget::kAfterTimeline: {
        const Long after = r.SRpt_First_ColNum_After_Sched();
        // If the timeline comes last, say with 6 columns and a position of 7, no column is there
        // to insert before, and the call is the same as for kEnd.
        if (after >= 1 && after <= r.SRpt_NumDisColumns())
            r.SRpt_Insert_RptColumn(id, after, after, true);
        else
            r.SRpt_Insert_RptColumn(id, MaxL, MaxL, true);
        return;
    }
    default:
        r.SRpt_Insert_RptColumn(id, MaxL, MaxL, true);
        return;
    }
}

}  // namespace

// Drags the selected headings to a new place. The order is fixed: collect the columns, track the
// drag, choose a target, note the ids, then remove and insert one column at a time and select them
// again.
void cSRE::SRE_Track_MvTRptCol(Point p, Int clicks, const rSREA& a) {
    if (!mSRpt || mSRpt->SRpt_ColType(a.column, nullptr) != 1) return;
    if (!ENT_CUR_Util_SEL()) return;
    if (!mSelTbl || mSelTbl->mNumLines == 0) return;
    std::vector<Long> selected;
    for (Long i = 1; i <= mSelTbl->mNumLines; ++i) {
        const rSelTL l = ResizeLineOf(mSelTbl, i);
        // Joins the two halves of the column again: a = 2 and b = 1 give 65538.
        const Long c = Long(ULong(l.a) | (ULong(l.b) << 16));
        if (mSRpt->SRpt_ColType(c, nullptr) == 1) selected.push_back(c);
    }
    if (selected.empty()) return;
    DISP_CurCmnd();
    SET_CURSOR(514);
    // The dragged outline is a strip around the press that reaches from the top headings to the
    // bottom of the content: p.h = 300 gives 299 to 301.
    Rect r{mTopHdgsRect.top, Int(p.h - 1), mContRect.bottom, Int(p.h + 1)};
    Point mouse = p;
    // This is switched off again right after tracking, whether or not a drag took place, because
    // the hook draws the insertion mark as long as it is on.
    SRE_Enable_DropInsertionLocation(true, 1);
    const bool dragged = ZOV::trackRectangle(*this, &r, mouse, ZOV::kHandleMove, 1, nullptr, &Hk_SRE_Trk_Scrl,
                                             reinterpret_cast<char*>(this));
    SRE_Clear_DropInsertionLocation();
    SRE_Enable_DropInsertionLocation(false, 1);
    // A press without a drag counts as a click and selects the heading.
    if (!dragged) {
        SRE_Track_Sel_Item(p, clicks, 1, 0, a.column);
        SRE_VDate_Menus_For_Sel();
        return;
    }
    MoveTarget target;
    Long under = 0;
    const Long firstSched = mSRpt->SRpt_First_Sched_ColNum();
    // The height is fixed to the top headings, so a pointer that strayed up or down still finds
    // the column it is over.
    const Point at{mTopHdgsRect.top, mouse.h};
    const Rect sched = mSchedRect[kSectMain];
    if (SRE_Find_ColNum(at, mTopHdgsRect, &under) && mSRpt->SRpt_ColType(under, nullptr) == 1) {
        // A release on the last column before the timeline puts the run behind that column: with
        // the timeline at 4, a release on column 3 gives position 4.
        if (firstSched >= 1 && under == firstSched - 1)
            target.kind = MoveTarget::kBeforeTimeline;
        else {
            Long own = 0;
            mSRpt->SRpt_ColType(under, &own);
            target = MoveTarget{MoveTarget::kBefore, mSRpt->SRpt_ColDisTbl_ColID(own)};
        }
    } else if (mouse.h < mTopHdgsRect.left) {
        target.kind = MoveTarget::kFirst;
    } else if (firstSched >= 1 && sched.right > sched.left && mouse.h >= sched.left &&
               mouse.h < sched.right) {
        // The nearer half decides: on a timeline from 200 to 600, a release at 350 goes before it
        // and one at 450 after it.
        target.kind = mouse.h < (sched.left + sched.right) / 2 ? MoveTarget::kBeforeTimeline
                                                               : MoveTarget::kAfterTimeline;
    } else {
        target.kind = MoveTarget::kEnd;
    }
    // After sorting, front() and back() are the ends of the run, which the test below relies on.
    std::sort(selected.begin(), selected.end());
    const Long to = TargetPosition(*mSRpt, target);
    // A contiguous run dropped within itself, or at either of its ends, stays where it is.
    const bool contiguous = selected.back() - selected.front() + 1 == Long(selected.size());
    // Columns 3 to 5 with a target of 6 are already in place. Columns 3 and 5 without 4 are not
    // contiguous, so they are moved and brought together.
    if (contiguous && to >= selected.front() && to <= selected.back() + 1) {
        SRE_VDate_Menus_For_Sel();
        return;
    }
    // Numbers are exchanged for ids before the first removal, since a removal shifts the numbers
    // of the columns behind it.
    std::vector<UInt> ids;
    for (Long c : selected) {
        Long own = 0;
        mSRpt->SRpt_ColType(c, &own);
        ids.push_back(mSRpt->SRpt_ColDisTbl_ColID(own));
    }
    // The selection goes while its column numbers still match the layout.
    SRE_Clear_Selection();
    UNDO_CUR_Util_SEL();
    for (UInt id : ids) {
        mSRpt->SRpt_Remove_RptColumn(CombinedOf(*mSRpt, id), true);
        InsertAt(*mSRpt, id, target);
    }
    SRE_SaveCurLayout();
    SRE_VDate_HorizOff();
    // The columns are selected under their new numbers. The helper leaves mRangeSel alone, so it
    // sets no anchor for shift.
    for (UInt id : ids) SRE_Flag_Item_Sel_Helper(1, true, false, rSelTL{0, UInt(CombinedOf(*mSRpt, id)), 0});
    invalidateSelections();
    SRE_VDate_Menus_For_Sel();
}

// ---- Moving selected time-scale lines ----

void cSRE::SRE_Track_Mv_ScaleLines(Point p, Int clicks, const rSREA& a, bool bottom) {
    if (!mSRpt || !ENT_CUR_Util_SEL()) return;
    std::vector<Long> selected;
    for (Long i = 1; mSelTbl && i <= mSelTbl->mNumLines; ++i) {
        rSelTL l;
        std::memcpy(&l, mSelTbl->L_Ptr(i), sizeof l);
        selected.push_back(l.line);
    }
    if (selected.empty()) return;
    // Kept for later, as the same type selects the lines again after the move.
    const Int selType = SRE_SelType_From_AnalType(a.type);
    UApp_Disp_Undo();
    SET_CURSOR(515);
    const Int kind = bottom ? 4 : 3;
    Rect r = SRE_Cell_Rect(kind, a.colSect, a.line, 0, 0, NullRect, false, false, false);
    Point mouse = p;
    SRE_Enable_DropInsertionLocation(true, kind);
    const bool dragged =
        ZOV::trackRectangle(*this, &r, mouse, ZOV::kHandleMove, 2, nullptr, &Hk_SRE_Trk_DropInsertionLocation,
                            reinterpret_cast<char*>(this));
    SRE_Clear_DropInsertionLocation();
    SRE_Enable_DropInsertionLocation(false, kind);
    if (!dragged) {
        SRE_Track_Sel_Item(p, clicks, selType, a.line, a.column);
        SRE_VDate_Menus_For_Sel();
        return;
    }
    // The position the lines go before: the line under the release + 1; off the lines, the end
    // of the scale the pointer is beyond. Top-scale lines count upward from the grid.
    Long under = 0, target = 0;
    const bool found = bottom ? SRE_Find_Bot_Scale_LineNum(mouse, NilI, &under)
                              : SRE_Find_Top_Scale_LineNum(mouse, NilI, &under);
    if (found) {
        target = under + 1;
    } else {
        // A bottom scale that mirrors the top one has its lines counted in the top scale.
        cScale* scale = bottom && !mSRpt->SRpt_BotMirrorsTop() ? mSRpt->SRpt_Cur_Bot_Scale()
                                                               : mSRpt->SRpt_Cur_Top_Scale();
        const Long count = scale ? scale->Scale_NumLines() : 0;
        const bool firstEnd = bottom ? mouse.v < mBotHdgsRect.top : mouse.v >= mTopHdgsRect.top;
        target = firstEnd ? 1 : count + 1;
    }
    SRE_Clear_Selection();
    UNDO_CUR_Util_SEL();
    std::sort(selected.begin(), selected.end());
    const Long before =
        Long(std::count_if(selected.begin(), selected.end(), [&](Long l) { return l < target; }));
    for (size_t i = 0; i < selected.size(); ++i) {
        const Long line = selected[i];
        const Long from = line < target ? line - Long(i) : line;
        const Long to = std::max<Long>(1, line < target ? target : target - before + Long(i));
        if (bottom)
            mSRpt->SRpt_Move_BScaleLine(from, to, false);
        else
            mSRpt->SRpt_Move_TScaleLine(from, to, false);
    }
    // The moves pass false, and this one call after the loop validates the editors for them
    // together.
    mSRpt->SRpt_VDate_All_SREs(1, 1);
    const Long first = std::max<Long>(1, target - before);
    for (size_t i = 0; i < selected.size(); ++i) {
        const rSelTL l{first + Long(i), 0, 0};
        // Mode 0 starts a fresh selection with the first line, and the others are added to it.
        if (i == 0)
            SRE_Sel_Item(selType, 0, l);
        else
            SRE_Flag_Item_Sel(selType, true, false, l);
    }
    invalidateSelections();
    SRE_VDate_Menus_For_Sel();
}
