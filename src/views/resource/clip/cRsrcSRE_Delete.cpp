// Deleting in the resource view: whole resources of a row selection (their assignments, records
// and work calendars) and the selected items of the data lines, each after its tip and under
// its undo record.
#include <algorithm>
#include <functional>
#include <vector>

#include "core/app/IPromptHost.h"
#include "core/table/cVLT.h"
#include "core/undo/cCmnd.h"
#include "document/cVPlnDB.h"
#include "document/commands/DeleteCmds.h"
#include "document/commands/EditCmdView.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "views/resource/cRsrcSRE.h"
#include "views/resource/row/cRsrcData.h"
#include "views/schedule/editor/SelTable.h"

namespace {

constexpr Long kRsrcDelete_RowsTip = 133;
constexpr Long kRsrcDelete_ItemsTip = 135;

}  // namespace

void cRsrcSRE::VPlnSRE_Delete_Selected_Records(bool undoable, bool) {
    cRsrcSRpt* report = RsrcSRpt();
    // Only whole rows are resources; any other selection deletes nothing and asks nothing.
    if (!report || SRE_Sel_Type() != kSel_Rows) return;
    if (undoable && !PromptHost().QwikTips_Show(kRsrcDelete_RowsTip)) return;
    if (undoable)
        LOAD_UNDO(new cCmdDelLine(SRE_EditCmdView()), SRE_UndoWindow(), this, kUndoLabelCollection,
                  kUndoLabelClear);
    // From the bottom up, so that the lines still to go keep their numbers, whatever order the
    // rows were selected in.
    std::vector<Long> lines = SelTable_DisplayLines(SRE_SelTbl());
    std::sort(lines.begin(), lines.end(), std::greater<Long>());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    Long lowest = MaxL;
    for (Long line : lines) {
        if (line < 1 || line > report->SRpt_RecDisTbl_NumLines()) continue;
        const UInt record = SRE_RecDisTbl_RecID(line);
        if (record == 0 || record == NilUI) continue;
        report->deleteResource(record, line);
        lowest = std::min(lowest, line);
    }
    SRE_Clear_Selection();
    Util_Undo_Sel();
    if (lowest != MaxL) report->SRpt_VDate_SREs_For_TopDisLNum(lowest);
}

void cRsrcSRE::VPlnSRE_Delete_Selected_Items(bool undoable) {
    if (undoable && !PromptHost().QwikTips_Show(kRsrcDelete_ItemsTip)) return;
    if (undoable)
        LOAD_UNDO(new cCmdDelAssign(SRE_EditCmdView()), SRE_UndoWindow(), this, kUndoLabelCollection,
                  kUndoLabelClear);
    // Read first: a deletion may change the selection.
    const std::vector<rSelTL> items = SelTable_Lines(SRE_SelTbl());
    // The undo assigns again what the document records as removed while it deletes.
    cVPlnDB* db = utilDB();
    const bool recording = db && db->isRecordingReassignments();
    // (Its redo deletes again as not undoable, but under the same record.)
    if (db && (undoable || db->VPlnDB_Recording_OldVals())) db->setRecordingReassignments(true);
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (cRsrcData* row = RsrcSRE_RsrcData(it->line))
            row->RsrcData_Delete_Selected_Item(this, RsrcSRE_RecID(it->line), *it);
    if (db) db->setRecordingReassignments(recording);
    SRE_Clear_Selection();
    Util_Undo_Sel();
}
