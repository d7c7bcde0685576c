// Moving rows and items of the schedule-family editor: rows reordered by dragging them, the move
// tables that carry a finished drag to the views' table processors and to its undo command, the
// alignment of one bar to the row grid, the reset of bar dates and the linked-bar test.
#include <algorithm>
#include <cstring>
#include <vector>

#include "core/geom/Geometry.h"
#include "core/platform/Toolbox.h"
#include "core/stream/rTInfo.h"
#include "core/table/cVLT.h"
#include "core/undo/cCmnd.h"
#include "document/cVPlnDB.h"
#include "document/commands/LinkCmds.h"
#include "document/commands/MoveCmds.h"
#include "engine/links/rLink.h"
#include "viewengine/track/TrackingLoops.h"
#include "viewengine/view/cUtil.h"
#include "viewmodel/editor/IViewEngineHosts.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/schedule/editor/SelTable.h"
#include "views/schedule/editor/cVPlnSRE.h"
#include "views/schedule/graphics/GraphRecords.h"

namespace {

// How far outside the view a row drag may be released and still count.
constexpr Int kVPlnSREMove_DropSlop = 20;
constexpr Int kVPlnSREMove_RowCursor = 706;
constexpr UInt kVPlnSREMove_BarKind = 1;
// The drag mode's bits that move a start or a finish in time.
constexpr Int kVPlnSREMove_TimeBits = 0x001 | 0x002;

// The line's place in a table kept in key order, and whether the key is there already.
template <class Line, class Less>
Long VPlnSREMove_SortedPlace(const cVLT* t, const Line& wanted, Less less, bool* present) {
    // Binary search over 1-based lines. With keys 3, 7 and 9, looking for 7 ends at place 2 and
    // present, while 8 ends at place 3 and absent. In an empty table the place is 1. Inserting at
    // the returned place keeps the order that the next search relies on.
    Long lo = 1, hi = t->mNumLines + 1;
    while (lo < hi) {
        const Long mid = (lo + hi) / 2;
        Line l;
        t->Get_LData(mid, &l);
        if (less(l, wanted))
            lo = mid + 1;
        else
            hi = mid;
    }
    *present = false;
    // A place one past the last line means every key is smaller, and there is no line to read.
    if (lo <= t->mNumLines) {
        Line l;
        t->Get_LData(lo, &l);
        *present = !less(wanted, l);
    }
    return lo;
}

// Restores the view model's snap-to-grid switch however the scope is left.
class VPlnSREMove_SnapGuard {
public:
    // Switches snapping on for the length of the scope. A null view model is accepted and makes
    // both ends do nothing.
    explicit VPlnSREMove_SnapGuard(cVPlnSRpt* report) : mReport(report) {
        if (!mReport) return;
        mWas = mReport->SRpt_SnapToGrid();
        mReport->SRpt_Set_SnapToGrid(true);
    }
    ~VPlnSREMove_SnapGuard() {
        if (mReport) mReport->SRpt_Set_SnapToGrid(mWas);
    }
    // Copying is barred because a second guard would write the old switch value back a second
    // time, at a moment of its own.
    VPlnSREMove_SnapGuard(const VPlnSREMove_SnapGuard&) = delete;
    VPlnSREMove_SnapGuard& operator=(const VPlnSREMove_SnapGuard&) = delete;

private:
    cVPlnSRpt* mReport;
    bool mWas = true;
};

// The report column that shows the bars-file field; 0 for none.
Long VPlnSREMove_BarFieldColumn(const cVPlnSRpt& report, UInt field) {
    // Columns count from 1, which leaves 0 free to mean that no column shows the field.
    for (Long r = 1; r <= report.SRpt_NumRptColumns(); ++r) {
        UInt file = 0, fld = 0;
        report.SRpt_ColDis_FileID_FldID(r, &file, &fld);
        if (file == kBarsFile && fld == field) return r;
    }
    return 0;
}

bool VPlnSREMove_BarLinked(cVPlnDB* db, UInt bar) {
    // A zero id or a freed record counts as unlinked, so the link tables are read for live bars
    // only.
    if (!db || bar == 0 || db->DB_File_Record_Free(kBarsFile, bar, nullptr)) return false;
    SuccessorsTable successors;
    db->getSuccessorsTable(bar, successors);
    // One successor settles the question; the predecessors are fetched only when there is none.
    if (successors.mNumLines > 0) return true;
    PredecessorsTable predecessors;
    db->getPredecessorsTable(bar, predecessors);
    return predecessors.mNumLines > 0;
}

}  // namespace

// ---- Reordering rows ----

void cVPlnSRE::VPlnSRE_Track_Move_Record(Point p, Int, Long line) {
    cVPlnSRpt* report = VPlnSRpt();
    if (!report || !::ENT_CUR_Util_SEL()) return;
    // A copy is needed because the selection is cleared before the rows move. The arithmetic
    // further down depends on the lines being ascending, without duplicates and at least 1.
    std::vector<Long> lines;
    if (const cVLT* sel = SRE_SelTbl())
        for (Long i = 1; i <= sel->mNumLines; ++i) lines.push_back(SelTable_Line(sel, i).line);
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    lines.erase(std::remove_if(lines.begin(), lines.end(), [](Long l) { return l < 1; }), lines.end());
    const Rect content = SRE_ContRect();
    // Every way out leaves the menus in step with the selection.
    struct MenusAtExit {
        cVPlnSRE& editor;
        ~MenusAtExit() { editor.SRE_VDate_Menus_For_Sel(); }
    } menus{*this};
    if (lines.empty()) return;

    UApp_Disp_Undo();
    SET_CURSOR(kVPlnSREMove_RowCursor);
    Int top = 0, bottom = 0;
    SRE_Line_TBRect(line, &top, &bottom);
    Rect r{top, content.left, bottom, content.right};
    Point mouse = p;
    // The insertion mark is enabled only around the tracking loop, and it is switched off before
    // any of the returns below so that it cannot outlive the drag.
    SRE_Enable_DropInsertionLocation(true, kSel_Rows);
    const bool dragged = ZOV::trackRectangle(*this, &r, mouse, ZOV::kHandleMove, 2, nullptr, &Hk_SRE_Trk_Scrl,
                                             reinterpret_cast<char*>(this));
    SRE_Clear_DropInsertionLocation();
    SRE_Enable_DropInsertionLocation(false, kSel_Rows);
    if (!dragged) return;

    // A release more than 20 pixels outside the view cancels the move, and the selection is kept
    // as it was.
    Rect near = SRE_Wnd_ViewRect();
    near.top = Int(near.top - kVPlnSREMove_DropSlop);
    near.left = Int(near.left - kVPlnSREMove_DropSlop);
    near.bottom = Int(near.bottom + kVPlnSREMove_DropSlop);
    near.right = Int(near.right + kVPlnSREMove_DropSlop);
    if (!PT_IN_RECT(mouse, near)) return;

    // Only the height of the release matters; the left content edge is used so that the line
    // search does not depend on where the pointer was horizontally.
    Point at{mouse.v, content.left};
    Long found = 0, target = 0;
    // The target is the line before which the rows go. A release on row 4 gives 5, so the rows
    // land behind the row under the pointer, and a release at or above the top edge gives 1.
    if (SRE_Find_LineNum(at, content, &found)) {
        target = found + 1;
    } else if (at.v <= content.top) {
        target = 1;
    } else if (at.v < content.bottom) {
        // Inside the content but on no line, there is no place to drop, and nothing moves.
        return;
    } else {
        // A release below the content is treated as one on its last pixel row, which puts the rows
        // behind the last visible line.
        at.v = Int(content.bottom - 1);
        if (!SRE_Find_LineNum(at, content, &found)) return;
        target = found + 1;
    }
    // Dropping just before the pressed row leaves it where it is, so the drag ends without a
    // change.
    if (target == line) return;

    // The selection goes by line number, so it has to be cleared before the records under those
    // numbers change.
    SRE_Set_Sel(0, 0, 0);
    ::UNDO_CUR_Util_SEL();
    const Long count = Long(lines.size());
    const Long above = Long(std::count_if(lines.begin(), lines.end(), [&](Long l) { return l < target; }));
    const Long first = target - above;
    for (Long i = 0; i < count; ++i) {
        const Long from = lines[size_t(i)] < target ? lines[size_t(i)] - i : lines[size_t(i)];
        const Long to = std::max<Long>(lines[size_t(i)] < target ? target - 1 : first + i, 1);
        // The record id must be read before the removal, because afterwards the line holds a
        // different record.
        const UInt record = report->SRpt_RecDisTbl_RecID(from);
        report->SRpt_Remove_Record(record, from, true, false, true);
        report->SRpt_Insert_Record(record, to, true, false, true);
    }
    for (Long i = 0; i < count; ++i) SRE_Flag_Item_Sel(kSel_Rows, true, false, rSelTL{first + i, 0, 0});
    // The smaller of the target and the first moved line is the topmost line whose content can
    // have changed.
    report->SRpt_VDate_SREs_For_TopDisLNum(std::min(target, lines.front()));
    SRE_Show_Cell(first, 0, 0);
    invalidate();
}

// ---- Collecting and applying a move ----

bool cVPlnSRE::VPlnSRE_Move_Sel_Items(Long line, Int kind, UInt item, Int mode, Long minutes, Int vertical,
                                      bool invalidateView) {
    // The working table of bar ids is cleared before the move and again at its end, so no ids are
    // carried from one move into the next.
    CLEAR_wABarIDTbl();
    // Bars and other items are collected in separate tables because they go to separate
    // processors. The retain pointers free this method's hold on both when it returns.
    auto bars = ZOV::RetainPointer<cVLT>::Adopt(new cVLT(Int(sizeof(rMoveBarTL))));
    auto items = ZOV::RetainPointer<cVLT>::Adopt(new cVLT(Int(sizeof(rMoveItemTL))));
    UApp_Disp_Undo();
    cVLT* rows = SRE_RecDisTbl();
    // Sorts one item into the table for its kind. Kinds other than bars, text blocks and pictures
    // are ignored.
    auto add = [&](UInt k, UInt id, Long m) {
        if (k == kBarsFile)
            VPlnDB_Move_Bar(bars.get(), nullptr, rows, id, 0, m, vertical, 0, nullptr, 0);
        else if (k == kTextBlocksFile || k == kPicturesFile)
            VPlnDB_Move_Item(items.get(), k, id, m, vertical);
    };
    // The dragged item goes in first with its full distance. It is usually part of the selection
    // too, and since the tables keep the first entry for a key, the later one cannot overwrite it.
    add(UInt(kind), item, minutes);
    // Without a start or finish in the mode, the other selected bars only move vertically.
    const Long selectedMinutes = (mode & kVPlnSREMove_TimeBits) ? minutes : 0;
    if (const cVLT* sel = SRE_Sel_Type() == kSel_Items ? SRE_SelTbl() : nullptr) {
        for (Long i = 1; i <= sel->mNumLines; ++i) {
            const rSelTL l = SelTable_Line(sel, i);
            add(l.a, l.b, l.a == kBarsFile ? selectedMinutes : minutes);
        }
    }
    // The undo command is loaded after the tables are filled, since it is given them, and before
    // they are handed to the processors.
    LOAD_UNDO(new cCmdMoveItem(SRE_EditCmdView()), SRE_UndoWindow(), this, kUndoLabelCollection,
              kUndoLabelMove, int(mode), int(kind), int(item), int(vertical),
              static_cast<const cVLT*>(bars.get()), static_cast<const cVLT*>(items.get()));
    VPlnSRE_Move_BarMTbl_Bars(bars.get(), line, UInt(kind) == kBarsFile ? item : 0, mode, vertical);
    VPlnSRE_Move_ItemMTbl_Items(items.get(), UInt(kind),
                                UInt(kind) == kTextBlocksFile || UInt(kind) == kPicturesFile ? item : 0, mode,
                                vertical);
    CLEAR_wABarIDTbl();
    if (invalidateView) invalidate();
    return true;
}

bool cVPlnSRE::VPlnDB_Move_Bar(cVLT* table, cVLT*, const cVLT* rowTable, UInt bar, Int, Long minutes,
                               Int vertical, Int, Int*, Int) {
    // A move by nothing adds no line and still counts as success, so a table may end up empty.
    if (!table || (minutes == 0 && vertical == 0)) return true;
    // Only the bar id takes part in the comparison; the other two values merely fill the record.
    const rMoveBarTL wanted{bar, NilL, minutes};
    bool present = false;
    const Long at = VPlnSREMove_SortedPlace(
        table, wanted, [](const rMoveBarTL& a, const rMoveBarTL& b) { return a.bar < b.bar; }, &present);
    // The first entry for a bar stands. VPlnSRE_Move_Sel_Items relies on this for the dragged bar.
    if (present) return true;
    rMoveBarTL l{};
    l.bar = bar;
    l.minutes = minutes;
    l.line = NilL;
    // The row table only decides whether a line is looked up; the line itself comes from the view
    // model through the bar's activity. An unknown activity or one that is not shown leaves NilL.
    if (rowTable) {
        UInt activity = 0;
        if (cVPlnDB* db = utilDB()) db->getBarActivityID(bar, activity);
        const cVPlnSRpt* report = VPlnSRpt();
        const Long shown = activity != 0 && report ? report->lineOfRecord(activity) : 0;
        l.line = shown > 0 ? shown : NilL;
    }
    table->Ins_LDataPtr(at, &l);
    return true;
}

bool cVPlnSRE::VPlnDB_Move_Item(cVLT* table, UInt kind, UInt item, Long minutes, Int vertical) {
    if (!table || (minutes == 0 && vertical == 0)) return true;
    rMoveItemTL l{};
    l.kind = kind;
    l.id = item;
    l.minutes = minutes;
    l.vertical = vertical;
    // The order is by kind and then by id, so kind 2 with id 9 stands before kind 3 with id 1.
    // Bars are not kept here; they have their own table.
    bool present = false;
    const Long at = VPlnSREMove_SortedPlace(
        table, l,
        [](const rMoveItemTL& a, const rMoveItemTL& b) {
            return a.kind != b.kind ? a.kind < b.kind : a.id < b.id;
        },
        &present);
    if (!present) table->Ins_LDataPtr(at, &l);
    return true;
}

// Entry for tables that are already filled. Unlike VPlnSRE_Move_Sel_Items it loads no undo command
// and does not repaint, so both are up to the caller.
void cVPlnSRE::VPlnSRE_Move_Bar_Item_Tbls(cVLT* bars, cVLT* items, Int mode, Int vertical, Long line,
                                          UInt kind, UInt item) {
    VPlnSRE_Move_BarMTbl_Bars(bars, line, kind == kBarsFile ? item : 0, mode, vertical);
    VPlnSRE_Move_ItemMTbl_Items(items, kind, kind == kTextBlocksFile || kind == kPicturesFile ? item : 0,
                                mode, vertical);
    CLEAR_wABarIDTbl();
}

void cVPlnSRE::VPlnSRE_Move_BarMTbl_Bars(cVLT*, Long, UInt, Int, Int) {}
void cVPlnSRE::VPlnSRE_Move_ItemMTbl_Items(cVLT*, UInt, UInt, Int, Int) {}

// ---- One bar on the row grid ----

void cVPlnSRE::VPlnSRE_Align_ABar(Long line, UInt bar, bool doIt) {
    if (!doIt) return;
    cVPlnSRpt* report = VPlnSRpt();
    cVPlnDB* db = utilDB();
    if (!report || !db) return;
    // The grid coordinate below is asked for with snapping on, whatever the user's setting, and
    // the guard restores that setting on each return from here on.
    const VPlnSREMove_SnapGuard snap(report);
    Int top = 0, bottom = 0;
    SRE_Line_TBRect(line, &top, &bottom);
    rGraphBar graph{};
    if (!VPlnSRE_Get_Bar_GraphBar(bar, kSectMain, top, false, &graph)) return;
    UInt activity = 0;
    db->getBarActivityID(bar, activity);
    // The bar's place among the activity's visible bars and their number are both passed to the
    // grid calculation, along with the row's line.
    const Long index = db->VPlnDB_Activity_VisBar_ItemNum(activity, bar);
    const Int visible = report->VPlnDB_Num_VisBars(activity);
    rTInfo attrs;
    const Long column = VPlnSREMove_BarFieldColumn(*report, report->SRpt_AlignGridTextField());
    // If no column shows the grid text field, the default attributes supply the vertical
    // alignment.
    if (column != 0) attrs = report->SRpt_Column_TInfo(column, activity, line);
    const rBarStyleHeader align = BarStyle_Header(graph.style);
    const Int grid = align.vertGrid;
    // Bars whose style does not ask for vertical alignment, or which have no centre line, keep
    // their offset.
    if (!(align.alignFlags & kBarAlign_Vert) || graph.centreY == NilI) return;
    // A bar centred at 130 whose grid position is 124 has its offset changed by -6; one already on
    // the grid causes no change to the view model.
    const Int y = SRE_Get_yGrid_Coord(graph.centreY, line, grid, nullptr, Int(index), visible,
                                      static_cast<unsigned char>(attrs.vAlign));
    // The view model moves a bar's offset by a difference: from where it is to the grid.
    if (y != graph.centreY) report->setBarVerticalOffset(bar, Int(y - graph.centreY));
}

// ---- Resetting bar dates ----

void cVPlnSRE::VPlnSRE_Reset_Bar_Dates(bool revised, bool actual) {
    cVPlnSRpt* report = VPlnSRpt();
    const cVLT* sel = SRE_SelTbl();
    if (!report || SRE_Sel_Type() != kSel_Items || !sel) return;
    // Loaded before the first date is reset. The command takes revised before actual, while
    // resetBarDates below takes actual first, so the two flags must not be swapped when either
    // call is edited.
    LOAD_UNDO(new cCmdResetDates(SRE_EditCmdView()), SRE_UndoWindow(), this, kUndoLabelCollection,
              kUndoLabelResetDates, int(revised), int(actual));
    for (Long i = 1; i <= sel->mNumLines; ++i) {
        const rSelTL l = SelTable_Line(sel, i);
        if (l.a == kVPlnSREMove_BarKind) report->resetBarDates(l.b, actual, revised);
    }
    // Done once after the loop, not per bar, so the schedule is recalculated with all resets in
    // place.
    recalculate();
}

// ---- Whether a selected bar is linked ----

bool cVPlnSRE::VPlnSRE_IsAny_Sel_Bars_Linked() const {
    cVPlnDB* db = utilDB();
    const cVLT* sel = SRE_SelTbl();
    const cVPlnSRpt* report = VPlnSRpt();
    if (!db || !sel || !report) return false;
    for (Long i = 1; i <= sel->mNumLines; ++i) {
        const rSelTL l = SelTable_Line(sel, i);
        // In an item selection the entries name bars directly, and other item kinds are skipped.
        // In a row selection each line stands for an activity, all of whose bars are examined.
        if (SRE_Sel_Type() != kSel_Rows) {
            if (l.a == kVPlnSREMove_BarKind && VPlnSREMove_BarLinked(db, l.b)) return true;
            continue;
        }
        const UInt activity = report->lineRecord(l.line);
        // A line without a record has no bars to look at.
        if (activity == 0) continue;
        UInt bar = 0;
        Long at = 0;
        // Each step resumes one past the place where the last bar was found, and a bar id of 0
        // ends the walk. The first linked bar ends the whole search.
        for (db->VPlnDB_Get_Next_Item(activity, nullptr, Int(kBarsFile), 1, &bar, &at, false); bar != 0;
             db->VPlnDB_Get_Next_Item(activity, nullptr, Int(kBarsFile), at + 1, &bar, &at, false))
            if (VPlnSREMove_BarLinked(db, bar)) return true;
    }
    return false;
}
