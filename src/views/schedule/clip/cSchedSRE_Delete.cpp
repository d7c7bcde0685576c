// Cut, copy and delete of the schedule view's own selections: timeline items and link items
// after the editor layer declined, and the deletion of items, link items and rows with their
// questions, undo records and recalculation.
#include <algorithm>
#include <string>
#include <vector>

#include "core/app/IPromptHost.h"
#include "core/table/cVLT.h"
#include "core/undo/cCmnd.h"
#include "document/cVPlnDB.h"
#include "document/commands/DeleteCmds.h"
#include "document/commands/EditCmdView.h"
#include "document/items/rSchdlItem.h"
#include "document/links/cLinkStyle.h"
#include "engine/links/rLink.h"
#include "viewengine/status/cStatMeter.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/schedule/editor/SelTable.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

constexpr Long kSchedSREDelete_Alerts = 801;
constexpr Int kSchedSREDelete_ItemsMeter = 67;
constexpr Long kSchedSREDelete_SummaryProjectsAlert = 171;
constexpr Long kSchedSREDelete_RowsTip = 132;
constexpr Long kSchedSREDelete_ItemsTip = 134;
constexpr Long kSchedSREDelete_OutlineRowsTip = 144;

}  // namespace

// ---- Cut, copy and delete ----

bool cSchedSRE::VPlnSRE_Cut() {
    if (cVPlnSRE::VPlnSRE_Cut()) return true;
    if (SRE_Sel_Type() != kSel_Items) return false;
    // The undo command is loaded before anything changes, while the selection still names the
    // items.
    LOAD_UNDO(new cCmdCutItem(SRE_EditCmdView()), SRE_UndoWindow(), this, kUndoLabelCollection,
              kUndoLabelCut);
    // The copy reads the selected records, so it has to come before their deletion.
    SchedSRE_Copy_Sel_Items();
    // False because the cut has already loaded its own command: true would ask the delete question
    // and load a second one.
    VPlnSRE_Delete_Selected_Items(false);
    SRE_VDate_Menus_For_Sel();
    // The document lost items: closing it must ask to save.
    if (cVPlnDB* db = utilDB()) db->DB_Flag_Mod(true, nullptr);
    return true;
}

bool cSchedSRE::VPlnSRE_Copy() {
    if (cVPlnSRE::VPlnSRE_Copy()) return true;
    if (SRE_Sel_Type() != kSel_Items) return false;
    SchedSRE_Copy_Sel_Items();
    return true;
}

bool cSchedSRE::VPlnSRE_Delete() {
    if (cVPlnSRE::VPlnSRE_Delete()) return true;
    // Only link items are handled here; any other selection the editor layer declined returns
    // false with nothing changed.
    if (SRE_Sel_Type() != kSel_LinkItems) return false;
    SchedSRE_Delete_Selected_LnkItems(true);
    SRE_VDate_Menus_For_Sel();
    if (cVPlnDB* db = utilDB()) db->DB_Flag_Mod(true, nullptr);
    return true;
}

// ---- Items ----

void cSchedSRE::VPlnSRE_Delete_Selected_Items(bool undoable) {
    cVPlnSRpt* report = VPlnSRpt();
    cVPlnDB* db = utilDB();
    if (!report || !db || SRE_Sel_Type() != kSel_Items) return;
    // Read first: every deletion takes its item out of the selection.
    const std::vector<rSelTL> items = SelTable_Lines(SRE_SelTbl());
    if (undoable) {
        // Summary bars come back with the next recalculation: deleting only them asks nothing.
        const bool realBar = std::any_of(items.rbegin(), items.rend(), [db](const rSelTL& l) {
            return l.a == kBarsFile && !db->isSummaryBar(l.b);
        });
        // A declined question leaves before the undo command is loaded, so neither the document
        // nor the pending undo changes.
        if (realBar && !PromptHost().QwikTips_Show(kSchedSREDelete_ItemsTip)) return;
        LOAD_UNDO(new cCmdDelItem(SRE_EditCmdView()), SRE_UndoWindow(), this, kUndoLabelCollection,
                  kUndoLabelClear);
    }
    CLEAR_wABarIDTbl();
    // The meter runs to the number of selected items, and done grows for each one whatever its
    // file, so it ends at the full count.
    cStatMeter meter(0, kSchedSREDelete_Alerts, kSchedSREDelete_ItemsMeter, Long(items.size()));
    Long done = 0;
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        // In an item line, a is the file and b the record id; the display line goes along to the
        // report.
        if (it->a == kBarsFile)
            report->deleteBar(it->b, it->line);
        else if (it->a == kTextBlocksFile)
            report->deleteEditText(it->b, it->line);
        else if (it->a == kPicturesFile)
            report->deletePicture(it->b, it->line);
        meter.SetCurValue(++done);
    }
    recalculate(true);
    Util_Undo_Sel();
    SRE_Clear_Selection();
    invalidate();
}

// ---- Link items ----

void cSchedSRE::SchedSRE_Delete_Selected_LnkItems(bool undoable) {
    cVPlnDB* db = utilDB();
    auto* report = dynamic_cast<cSchedSRpt*>(SRE_SRpt());
    if (!db || !report || SRE_Sel_Type() != kSel_LinkItems) return;
    struct Item {
        UInt file = 0, owner = 0, successor = 0;
        Long n = 0;
    };
    // Every item is read before any goes: a leader's number moves when one before it goes.
    std::vector<Item> items;
    for (const rSelTL& l : SelTable_Lines(SRE_SelTbl())) {
        Item it;
        rLeaderTL leader;
        rSuccLinkTL succ;
        // A selected line that no longer resolves to a link or leader is left out, and the others
        // are still deleted.
        if (!report->SchedSRpt_Get_Item_Link(l.line, l.a, l.b, &it.file, &it.owner, &leader, &succ)) continue;
        it.successor = succ.bar;
        it.n = l.b;
        items.push_back(it);
    }
    if (undoable)
        LOAD_UNDO(new cCmdDelLnkItem(SRE_EditCmdView()), SRE_UndoWindow(), this, kUndoLabelCollection,
                  kUndoLabelClear);
    Util_Undo_Sel();
    // Highest numbers go first. With leaders 1 and 3 of one block selected, 3 is deleted before 1,
    // so the deletion of 1 cannot shift the number 3 was read under. Sorting across all owners is
    // enough, as it also orders the leaders within each owner.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.n > b.n; });
    for (const Item& it : items) {
        // A bar's link is named by its two bars, so its number n plays no part; text blocks and
        // pictures are deleted by owner and leader number.
        if (it.file == kBarsFile && it.successor != 0)
            report->clearLink(it.owner, it.successor);
        else if (it.file == kTextBlocksFile || it.file == kPicturesFile)
            db->VPlnDB_Delete_BlkLeader(it.file, it.owner, it.n);
    }
    recalculate(false);
    invalidate();
    SRE_Clear_Selection();
}

// ---- Rows ----

void cSchedSRE::VPlnSRE_Delete_Selected_Records(bool undoable, bool recalc) {
    SchedSRE_Delete_Rows(undoable, recalc, true);
}

bool cSchedSRE::SchedSRE_Delete_Activity_Line(Long line) {
    auto* report = dynamic_cast<cSchedSRpt*>(SRE_SRpt());
    if (!report || line < 1 || line > report->SRpt_RecDisTbl_NumLines()) return false;
    const UInt activity = SRE_RecDisTbl_RecID(line);
    // 0 and NilUI both stand for a line without an activity, so there is nothing to delete.
    if (activity == 0 || activity == NilUI) return false;
    // The row deletion works from the selection, so the current one is replaced by this single
    // line.
    SRE_Clear_Selection();
    SRE_Flag_Item_Sel(kSel_Rows, line);
    SchedSRE_Delete_Rows(true, true, false);
    // The deletion returns no result and can still be refused by the summary-project alert, so
    // success is judged by whether the line now shows a different activity.
    return SRE_RecDisTbl_RecID(line) != activity;
}

// The order matters: the questions come first, then the undo command, then the deletions, and the
// renumbering and recalculation last. A refusal therefore leaves the rows as they were.
void cSchedSRE::SchedSRE_Delete_Rows(bool undoable, bool recalc, bool tip) {
    cVPlnDB* db = utilDB();
    auto* report = dynamic_cast<cSchedSRpt*>(SRE_SRpt());
    const cVLT* sel = SRE_SelTbl();
    if (!db || !report || !sel || sel->mNumLines == 0) return;
    std::vector<std::wstring> projects;
    // Collected while the rows still exist; the same list is used after the deletion to remove the
    // projects' files.
    getSelectedSummaryProjectActivityGUIDs(projects);
    if (!projects.empty() &&
        PromptHost().SHOW_CAN_ALERT(0, kSchedSREDelete_Alerts, kSchedSREDelete_SummaryProjectsAlert))
        return;
    // The tip is left out for a deletion that is not undoable and for the single-line deletion,
    // which passes false.
    if (undoable && tip) {
        const Long tipId = report->SRpt_Needs_Restored() && db->VPlnDB_Activity_MaxLevel() >= 2
                               ? kSchedSREDelete_OutlineRowsTip
                               : kSchedSREDelete_RowsTip;
        if (!PromptHost().QwikTips_Show(tipId)) return;
    }
    // A selection of another type ends here, before the current command is disposed of.
    if (SRE_Sel_Type() != kSel_Rows) return;
    if (undoable) {
        DISP_CurCmnd();
        LOAD_UNDO(new cCmdDelLine(SRE_EditCmdView()), SRE_UndoWindow(), this, kUndoLabelCollection,
                  kUndoLabelClear);
    }
    // The lines are copied out of the selection table, so the loop below does not depend on the
    // table while rows go.
    const std::vector<rSelTL> rows = SelTable_Lines(SRE_SelTbl());
    std::vector<Long> lines;
    for (const rSelTL& l : rows) lines.push_back(l.line);
    // From the bottom up, so that the lines still to go keep their numbers.
    std::sort(lines.begin(), lines.end(), std::greater<Long>());
    // Unique drops only neighbouring duplicates and so relies on the sort: 3, 7, 7 becomes 7, 7, 3
    // and then 7, 3.
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    // These start values mean that nothing was deleted: highest stays 0 and the recalculation
    // below is skipped.
    Long lowest = MaxL, highest = 0;
    for (Long line : lines) {
        // The number of lines is read again on each pass because the deletions shrink the table; a
        // line past its present end is skipped.
        if (line < 1 || line > report->SRpt_RecDisTbl_NumLines()) continue;
        const UInt activity = SRE_RecDisTbl_RecID(line);
        if (activity == 0 || activity == NilUI) continue;
        report->deleteActivitys(activity, line, false);
        lowest = std::min(lowest, line);
        highest = std::max(highest, line);
    }
    report->renumberRowIDField();
    for (const std::wstring& guid : projects) db->removePawnFile(guid);
    if (recalc && highest > 0) {
        report->renumberLineNumField();
        report->renumberRowIDField();
        report->VPlnSRpt_VDate_Outline(lowest, highest, false, false, false);
        report->updateParentTreeAndWBS();
        report->updateLinkColumnCalculations();
        recalculate(true);
    }
    // The old selection names lines that are gone or now hold other rows, so it is dropped before
    // the view is updated.
    SRE_Clear_Selection();
    Util_Undo_Sel();
    SRE_VDate(false, false);
    invalidate();
}
