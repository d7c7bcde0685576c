// Deleting activities with their items and collapsed descendants, and what the schedule view
// model does after every row buffer entered: the document's per-activity item lists, the page
// items, the editors' selections and the front calendar view follow the edit.
#include <vector>

#include "core/obj/RetainPointer.h"
#include "core/table/cVLT.h"
#include "database/buffer/cRBf.h"
#include "database/file/cFileObj.h"
#include "document/buffer/cSchedLRBf.h"
#include "document/cVPlnDB.h"
#include "document/data/cActData.h"
#include "engine/assign/cAssignDB.h"
#include "viewmodel/editor/ISRE.h"
#include "viewmodel/summary/cTimePerSumRow.h"
#include "viewmodel/summary/cTimePerSumSum.h"
#include "viewmodel/summary/cTimePeriodSummary.h"
#include "viewmodel/vplan/IScheduleRowsHosts.h"
#include "viewmodel/vplan/RestoreRecordManager.h"
#include "viewmodel/vplan/cSchedSRpt.h"

namespace {

// The activity field that holds its item table; deleteActivity empties it before the record goes.
constexpr UInt kActVisItems = 4;

struct Item {
    UInt file;
    UInt id;
};

// The activity's item table, copied: deleting items rewrites it.
std::vector<Item> ActivityItems(const cVPlnDB* db, UInt activity) {
    std::vector<Item> items;
    Long count = 0;
    const rRowItemTL* lines = db->getActivityItemLines(activity, count);
    for (Long i = 0; lines && i < count; ++i) items.push_back({UInt(lines[i].file), lines[i].id});
    return items;
}

}  // namespace

// ---- Deleting activities ----

void cSchedSRpt::deleteActivity(UInt activity, Long line, bool renumber) {
    // The order goes from the inside out: the items, the remaining summary bars, the item table,
    // the activity record and finally its line in the view. The item list is read afresh for the
    // summary bars because the first loop may have changed it.
    cVPlnDB* db = VPlnDB();
    if (!db || activity == 0) return;
    for (const Item& item : ActivityItems(db, activity))
        if (item.file >= kBarsFile && item.file <= kPicturesFile)
            SchedSRpt_Rows_Delete_Item(item.file, item.id, line);
    // A summary bar is not deleted as an item; without its activity it would name a record that
    // is gone, so it goes with it.
    for (const Item& item : ActivityItems(db, activity))
        if (item.file == kBarsFile && db->isSummaryBar(item.id)) db->deleteBarRecord(item.id);
    db->DB_Put_Value(kActivitiesFile, kActVisItems, activity, rValue());
    auto buffer = ZOV::RetainPointer<cSRptLRBf>::Adopt(SRpt_Build_LRBf(kActivitiesFile));
    if (buffer) {
        // The record is deleted through a row buffer, as an edit in the view would be: loaded,
        // marked deleted, then entered.
        SRpt_Load_LRBf(buffer.get(), line, activity);
        buffer->deleteRecord();
        buffer->enter();
    }
    // Runs even if no buffer could be made, and only after the record has been entered as deleted.
    SRpt_Remove_Record(activity, line, true, true, renumber);
}

void cSchedSRpt::deleteActivitys(UInt activity, Long line, bool renumber) {
    cVPlnDB* db = VPlnDB();
    if (!db || activity == 0) return;
    // Every hidden descendant, each once whatever a damaged children table names, deepest last.
    std::vector<UInt> hidden;
    // One entry for every possible UInt, so any id from a children table is a valid index without
    // a range check.
    std::vector<char> seen(size_t(MaxUI) + 1, 0);
    // Marks the starting activity itself, so a table that leads back to it cannot get it deleted
    // twice.
    seen[activity] = 1;
    std::vector<UInt> todo{activity};
    while (!todo.empty()) {
        const UInt act = todo.back();
        todo.pop_back();
        // Only collapsed activities hide children; the descent stops at an expanded one.
        const cActData* data = RestoreRecordManager::ActivityData(this, act);
        if (!data || !data->ActData_Collapsed()) continue;
        for (UInt child : RestoreRecordManager::ChildrenTable(this, act)) {
            if (child == 0 || seen[child]) continue;
            seen[child] = 1;
            hidden.push_back(child);
            todo.push_back(child);
        }
    }
    for (auto it = hidden.rbegin(); it != hidden.rend(); ++it) deleteActivity(*it, 0, false);
    deleteActivity(activity, line, renumber);
}

// ---- Row buffers entered ----

void cSchedSRpt::updateReport(cLRBf* row) {
    auto* buffer = dynamic_cast<cVPlnLRBf*>(row);
    if (!buffer) return;
    // A row from the page editor only updates the page items; the schedule's lists and selections
    // below are not touched.
    if (buffer->getEditorType() == cVPlnLRBf::kPageEditor) {
        VPlnSRpt_Update_PgItms_With_LRBf(row);
        return;
    }
    if (buffer->getEditorType() != cVPlnLRBf::kScheduleEditor) return;
    cVPlnDB* db = VPlnDB();
    if (db && buffer->LRBf_DeleteRow()) {
        for (UInt file : {kBarsFile, kTextBlocksFile, kPicturesFile}) {
            const cVLT* touched = buffer->LRBf_AffRec_RecTbl(file);
            for (Long i = 1; touched && i <= touched->mNumLines; ++i) {
                const UInt rec = VLT_UInt(touched, i, 0);
                // Only records that are really gone are cleaned up; a touched record that still
                // exists keeps its assignments or leaders.
                if (rec == 0 || !db->DB_File_Record_Free(file, rec, nullptr)) continue;
                if (file == kBarsFile) {
                    if (cAssignDB* assignments = db->getAssignDB()) assignments->clearAssignedResources(rec);
                } else {
                    db->VPlnDB_Delete_BlkLeaders(file, rec);
                }
            }
        }
    }
    // A row without a display line skips the record table and the editor's selection, but the item
    // lists and the calendar view are still updated.
    const bool hasLine = buffer->getDisplayLineNum() > 0;
    // The display table comes first, because the item lists below look up activities by line
    // number.
    if (hasLine) VPlnSRpt_Update_RecTbls(row);
    SchedSRpt_Update_Activity_VisItems(row);
    if (hasLine)
        if (ISRE* editor = SchedSRpt_First_SRE()) editor->VPlnSRE_Update_Sel_With_LRBf(row);
    if (IScheduleRowsCalViewHost* calendar = ScheduleRowsCalViewHost_Get())
        calendar->SchedRows_Front_CalView_Calc_RowsCols(false, true);
}

void cSchedSRpt::VPlnSRpt_Update_RecTbls(cLRBf* row) {
    auto* buffer = dynamic_cast<cSRptLRBf*>(row);
    const cRBf* records = buffer ? buffer->LRBf_RBf(Rpt_FileID()) : nullptr;
    // Only a new record that already has an id needs a line; an existing one is in the table
    // already.
    if (!records || records->RBf_RecID() == 0 || records->RBf_Exists()) return;
    const UInt rec = records->RBf_RecID();
    const Long line = buffer->getDisplayLineNum();
    // The line may already show the record, and adding it again would list it twice.
    if (line < 1 || SRpt_RecDisTbl_RecID(line) == rec) return;
    SRpt_Add_Record(rec, line, buffer->LRBf_RptFlag1(), buffer->LRBf_RptFlag2(), buffer->isVDateFlag());
}

void cSchedSRpt::SchedSRpt_Update_Activity_VisItems(cLRBf* row) {
    auto* buffer = dynamic_cast<cSchedLRBf*>(row);
    cVPlnDB* db = VPlnDB();
    // Three cases follow: a new item is added to its activity, a deleted one is removed, and an
    // existing one is moved if its line changed. An edit that keeps the line changes no list.
    if (!buffer || !db || !buffer->isItemFile()) return;
    const UInt file = buffer->LRBf_MasterFile();
    const cRBf* item = buffer->LRBf_RBf(file);
    const cRBf* activity = buffer->LRBf_RBf(kActivitiesFile);
    if (!item || !activity) return;
    // Appended, as the document lists its summary bars; one it listed already is not added again.
    const auto add = [&](UInt act, UInt id) {
        if (act == 0 || id == 0 || db->VPlnDB_Activity_VisItem_ItemNum(act, Int(file), id) != 0) return;
        db->VPlnDB_Add_Activity_VisItem(act, Int(file), id, 0);
    };
    if (!buffer->LRBf_DeleteRow() && !item->RBf_Exists() && item->RBf_RecID() != 0) {
        add(activity->RBf_RecID(), item->RBf_RecID());
        return;
    }
    if (buffer->LRBf_DeleteRow()) {
        // The current id may already be 0 for a deleted row, and then the old id tells which entry
        // to remove.
        const UInt act = activity->RBf_RecID() ? activity->RBf_RecID() : activity->RBf_OldRecID();
        const UInt id = item->RBf_RecID() ? item->RBf_RecID() : item->RBf_OldRecID();
        if (act != 0 && id != 0) db->VPlnDB_Del_Activity_VisItem(act, Int(file), id);
        return;
    }
    const Long oldLine = buffer->getOldDisplayLineNum();
    const Long newLine = buffer->getDisplayLineNum();
    if (oldLine == newLine || oldLine < 1 || newLine < 1) return;
    const UInt from = SRpt_RecDisTbl_RecID(oldLine);
    const UInt to = SRpt_RecDisTbl_RecID(newLine);
    if (from == to) return;
    if (from != 0) db->VPlnDB_Del_Activity_VisItem(from, Int(file), item->RBf_RecID());
    add(to, item->RBf_RecID());
}

void cSchedSRpt::SchedSRpt_VDate_TimPerSum_For_BarDel(UInt bar) {
    cTimePeriodSummary* summary = SRpt_TimePerSum();
    // NilUI marks a sum without a bar style, so searching for it would match those sums and cause
    // a needless rebuild.
    if (!summary || bar == NilUI) return;
    bool changed = false;
    for (Long id = 1; id <= summary->TimePerSum_Num_RowIDs(); ++id) {
        const cTimePerSumRow* row = summary->TimePerSum_Row(UInt(id));
        for (Long k = 1; row && k <= row->TimePerSumRow_Num_Sums(); ++k) {
            cTimePerSumSum* sum = row->TimePerSumRow_Sum(k);
            if (!sum || sum->mBarStyle != bar) continue;
            sum->mBarStyle = NilUI;
            changed = true;
        }
    }
    // The summary is rebuilt and redrawn once at the end, and only if some sum did use the bar
    // style.
    if (!changed) return;
    SRpt_Regenerate_TimePerSum();
    summary->TimePerSum_Inval();
}

// The item of a deleted activity goes the way of an item the user deletes: a bar takes its links
// and assignments with it.
void cSchedSRpt::SchedSRpt_Rows_Delete_Item(UInt file, UInt item, Long line) {
    cVPlnDB* db = VPlnDB();
    // The caller works from a copied list, so an item may already be gone when its turn comes; it
    // is skipped rather than deleted twice.
    if (!db || item == 0 || db->DB_File_Record_Free(file, item, nullptr)) return;
    if (file == kBarsFile)
        deleteBar(item, line);
    else if (file == kTextBlocksFile)
        deleteEditText(item, line);
    else if (file == kPicturesFile)
        deletePicture(item, line);
}
