// The schedule view's record scrap: whole activity rows on the clipboard with their items, the
// hidden children of collapsed activities and the resources their bars use.
//
// Record scrap (kind 8), after the 30-byte head (ScrapHeads.h):
//   object  the relink table of every item of the copied activities (and of their hidden
//           children), summary bars left out
//   the resources block (cSchedSRE_ItemScrap.cpp)
//   one record per copied row that has an activity, in selection order:
//     object  the activity's row buffer, text looks in clipboard form; its hidden-children
//             table (activities field 5) lists only the children written after it
//     Long    the number of items that follow (summary bars are left out)
//     per item: object  the item's row buffer, prepared for the clipboard
//               UInt    the item's id in the source document, raw
//               bars only: the task calendar and assignments of the item scrap
//     one record of this same form per non-zero line of the hidden-children table, in order
//
// A paste reads the whole scrap once without changing anything; a count out of bounds or an
// object that does not read refuses it with alert (801, 30) before the first change.
#include <algorithm>
#include <cstring>
#include <set>
#include <vector>

#include "core/app/IPromptHost.h"
#include "core/obj/RetainPointer.h"
#include "core/platform/PlatformHosts.h"
#include "core/stream/cScrapRWBf.h"
#include "core/table/cVLT.h"
#include "core/undo/cCmnd.h"
#include "database/buffer/cRBf.h"
#include "database/file/cFileObj.h"
#include "document/buffer/cSchedScrapLRBf.h"
#include "document/cVPlnDB.h"
#include "document/commands/DeleteCmds.h"
#include "document/items/rSchdlItem.h"
#include "document/links/cLinkStyle.h"
#include "document/undo/cReLnkTbl.h"
#include "viewengine/status/cStatMeter.h"
#include "viewengine/view/cUtil.h"
#include "viewmodel/vplan/RestoreRecordManager.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/schedule/clip/ScrapBounds.h"
#include "views/schedule/clip/ScrapHeads.h"
#include "views/schedule/editor/SelTable.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

constexpr Int kRecordScrap_Kind = 8;
constexpr Long kRecordScrap_Alerts = 801;
constexpr Long kRecordScrap_BadScrap = 30;
constexpr Int kRecordScrap_PasteMeter = 131;
constexpr UInt kRecordScrap_HiddenChildFld = 5;
// Hidden children nest one outline level a step; a forged scrap may nest without end.
constexpr Int kRecordScrap_MaxDepth = 256;
// The least an item takes after its object: its old id.
constexpr Long kRecordScrap_ItemTailBytes = 2;

struct RecordScrap_Item {
    UInt file;
    UInt id;
};

// The activity's items as the scrap carries them: its item table but summary bars, which the
// summaries make again.
std::vector<RecordScrap_Item> RecordScrap_Items(const cVPlnDB* db, UInt activity) {
    std::vector<RecordScrap_Item> out;
    Long count = 0;
    const rRowItemTL* lines = db->getActivityItemLines(activity, count);
    for (Long i = 0; lines && i < count; ++i) {
        const UInt file = UInt(lines[i].file);
        if (!ScrapHeads_Is_ItemFile(file) || lines[i].id == 0) continue;
        if (file == kBarsFile && db->isSummaryBar(lines[i].id)) continue;
        out.push_back({file, lines[i].id});
    }
    return out;
}

std::vector<UInt> RecordScrap_Ids(const rValue& v) {
    std::vector<UInt> ids;
    const Long n = v.bytes() ? v.size / 2 : 0;
    for (Long k = 0; k < n; ++k) {
        UInt id = 0;
        std::memcpy(&id, v.bytes() + 2 * k, 2);
        ids.push_back(id);
    }
    return ids;
}

// The hidden children that exist and were not met before on the way down: a damaged table
// may name an ancestor or a record that is gone.
std::vector<UInt> RecordScrap_Children(cVPlnDB* db, UInt activity, const std::set<UInt>& met) {
    rValue v;
    db->DB_Get_Value(kActivitiesFile, kActivitiesFile, kRecordScrap_HiddenChildFld, activity, false, v);
    std::vector<UInt> out;
    for (UInt child : RecordScrap_Ids(v))
        if (child != 0 && !met.count(child) && !db->DB_File_Record_Free(kActivitiesFile, child, nullptr) &&
            std::find(out.begin(), out.end(), child) == out.end())
            out.push_back(child);
    return out;
}

// An activity row buffer of the scrap whose files the document has; null when damaged or forged.
ZOV::RetainPointer<cSchedScrapLRBf> RecordScrap_Read_Activity(cVPlnDB* db, cRWBf* stream) {
    auto row = ZOV::RetainPointer<cSchedScrapLRBf>::Adopt(static_cast<cSchedScrapLRBf*>(
        ScrapBounds_Get_Obj(stream, cLRBf::kObjectType, new cSchedScrapLRBf(db, 0))));
    if (!row) return row;
    bool ok = row->LRBf_MasterFile() == kActivitiesFile && row->LRBf_RBf(kActivitiesFile) != nullptr;
    if (const cVLT* files = row->LRBf_Files())
        for (Long i = 1; ok && i <= files->mNumLines; ++i) ok = db->DB_File(VLT_UInt(files, i)) != nullptr;
    if (!ok) {
        stream->RWBf_Set_Last_Err(RWBf_Err_BadClass);
        return ZOV::RetainPointer<cSchedScrapLRBf>();
    }
    return row;
}

std::vector<UInt> RecordScrap_Row_Children(cSchedScrapLRBf* row) {
    rValue v;
    row->getValue(kActivitiesFile, kRecordScrap_HiddenChildFld, false, v);
    return RecordScrap_Ids(v);
}

// One activity, its items and its hidden children in the scrap's form.
void RecordScrap_Write_Activity(cSchedSRE& view, cScrapRWBf* stream, UInt activity, std::set<UInt>& met) {
    cVPlnDB* db = view.utilDB();
    met.insert(activity);
    const std::vector<UInt> children = RecordScrap_Children(db, activity, met);
    auto row = ZOV::RetainPointer<cSchedScrapLRBf>::Adopt(new cSchedScrapLRBf(db, kActivitiesFile));
    row->LRBf_Set_Rpt(view.SRE_SRpt());
    row->load(activity);
    row->detach();
    row->VRLScrapLRBf_VDate_Record_TInfo(1);
    // The table tells the reader how many children follow: only those written.
    row->setValue(kActivitiesFile, kRecordScrap_HiddenChildFld,
                  children.empty() ? rValue() : rValue(children.data(), 0, Long(children.size() * 2)),
                  nullptr);
    if (APND_Obj(row.get(), stream) != 0) return;
    const std::vector<RecordScrap_Item> items = RecordScrap_Items(db, activity);
    if (stream->RWBf_Apnd_Long(Long(items.size())) != 0) return;
    for (const RecordScrap_Item& item : items) {
        if (!view.SchedSRE_Write_Scrap_Record(stream, item.file, item.id)) return;
        if (stream->RWBf_Apnd_UInt(item.id) != 0) return;
        if (item.file == kBarsFile) view.SchedSRE_Write_Bar_Scrap_Data(stream, item.id);
    }
    for (UInt child : children) met.insert(child);
    for (UInt child : children) RecordScrap_Write_Activity(view, stream, child, met);
}

void RecordScrap_Add_To_ReLnkTbl(cVPlnDB* db, UInt activity, cReLnkTbl* table, std::set<UInt>& met) {
    met.insert(activity);
    for (const RecordScrap_Item& item : RecordScrap_Items(db, activity))
        table->ReLnkTbl_AddLink(item.file, item.id, NilUI, false, false);
    const std::vector<UInt> children = RecordScrap_Children(db, activity, met);
    for (UInt child : children) met.insert(child);
    for (UInt child : children) RecordScrap_Add_To_ReLnkTbl(db, child, table, met);
}

// How many rows from the first keep their activity; the last of them may become a parent.
Long RecordScrap_Rows_Kept(const std::vector<UInt>& before, const std::vector<UInt>& after) {
    const auto end = before.begin() + Long(std::min(before.size(), after.size()));
    return Long(std::mismatch(before.begin(), end, after.begin()).first - before.begin());
}

}  // namespace

// ---- Copy ----

void cSchedSRE::SchedSRE_Add_Activity_To_ReLnkTbl(UInt activity, cReLnkTbl* table) {
    cVPlnDB* db = utilDB();
    if (!db || !table || activity == 0 || activity == NilUI) return;
    std::set<UInt> met;
    RecordScrap_Add_To_ReLnkTbl(db, activity, table, met);
}

void cSchedSRE::SchedSRE_Appnd_Activities_ReLnkTbl(cScrapRWBf* stream) {
    cVPlnDB* db = utilDB();
    if (!db || !stream) return;
    auto table = ZOV::RetainPointer<cReLnkTbl>::Adopt(new cReLnkTbl(db));
    for (Long line : SelTable_DisplayLines(SRE_SelTbl()))
        if (const UInt activity = SRE_RecDisTbl_RecID(line))
            SchedSRE_Add_Activity_To_ReLnkTbl(activity, table.get());
    APND_Obj(table.get(), stream);
}

void cSchedSRE::VPlnSRE_Pre_Copy_Sel_Records(cScrapRWBf* stream) {
    cVPlnDB* db = utilDB();
    if (!db || !stream) return;
    SchedSRE_Appnd_Activities_ReLnkTbl(stream);
    std::set<Long> resources;
    for (Long line : SelTable_DisplayLines(SRE_SelTbl()))
        if (const UInt activity = SRE_RecDisTbl_RecID(line)) AddResourceRecords(db, activity, resources);
    SchedSRE_Write_Resources_Block(stream, resources);
}

void cSchedSRE::VPlnSRE_Copy_Record(UInt activity, cScrapRWBf* stream) {
    if (activity == 0 || activity == NilUI || !stream || !utilDB()) return;
    std::set<UInt> met;
    RecordScrap_Write_Activity(*this, stream, activity, met);
}

// ---- The check before a paste ----

bool cSchedSRE::SchedSRE_Check_Scrap_Activity(cScrapRWBf* stream, Int depth) {
    cVPlnDB* db = utilDB();
    if (depth > kRecordScrap_MaxDepth) return false;
    auto row = RecordScrap_Read_Activity(db, stream);
    if (!row) return false;
    const std::vector<UInt> children = RecordScrap_Row_Children(row.get());
    row.reset();
    Long items = 0;
    if (stream->RWBf_Get_Long(items) != 0 ||
        !ScrapBounds_Count_Fits(stream, items, kScrapBounds_ObjHeadBytes + kRecordScrap_ItemTailBytes))
        return false;
    for (Long i = 0; i < items; ++i) {
        auto item = ZOV::RetainPointer<cSRptLRBf>::Adopt(SchedSRE_Read_Scrap_Record(stream));
        if (!item) return false;
        UInt oldId = 0;
        if (stream->RWBf_Get_UInt(oldId) != 0) return false;
        if (item->LRBf_MasterFile() == kBarsFile && !SchedSRE_Check_Bar_Scrap_Data(stream)) return false;
    }
    const Long records = Long(std::count_if(children.begin(), children.end(), [](UInt c) { return c != 0; }));
    if (!ScrapBounds_Count_Fits(stream, records, kScrapBounds_ObjHeadBytes)) return false;
    for (UInt child : children)
        if (child != 0 && !SchedSRE_Check_Scrap_Activity(stream, Int(depth + 1))) return false;
    return true;
}

bool cSchedSRE::SchedSRE_Check_Record_Scrap(cScrapRWBf* stream, Int count) {
    cVPlnDB* db = utilDB();
    if (!db || !stream) return false;
    auto relink = ZOV::RetainPointer<cObj>::Adopt(
        ScrapBounds_Get_Obj(stream, cReLnkTbl(db).ObjectType(), new cReLnkTbl(db)));
    if (!relink || !SchedSRE_Check_Resources_Block(stream)) return false;
    for (Int k = 0; k < count; ++k)
        if (!SchedSRE_Check_Scrap_Activity(stream, 0)) return false;
    return stream->RWBf_Last_Err() == 0;
}

// ---- Paste ----

bool cSchedSRE::VPlnSRE_Pre_Paste_Sel_Records(cScrapRWBf* stream) {
    return SchedSRE_Pre_Paste_Sel_Items(stream);
}

UInt cSchedSRE::SchedSRE_Paste_Scrap_Activity(cScrapRWBf* stream, Long line, Int depth) {
    cVPlnDB* db = utilDB();
    auto* report = dynamic_cast<cSchedSRpt*>(SRE_SRpt());
    if (!db || !report || depth > kRecordScrap_MaxDepth) return NilUI;
    auto row = RecordScrap_Read_Activity(db, stream);
    if (!row) return NilUI;
    row->setDB(db);
    row->LRBf_Set_Rpt(report);
    row->setEditorType(cVPlnLRBf::kScheduleEditor);
    // Not on a line yet: the view model takes it in after its items and children.
    row->setDisplayLineNum(0);
    row->setOldDisplayLineNum(0);
    const std::vector<UInt> children = RecordScrap_Row_Children(row.get());
    row->clearVisibleItemsTable();
    row->clearCompactActivitiesTable();
    row->clearActivityFileGUID();
    row->setNewActivityGUID();
    if (!row->enter()) return NilUI;
    const cRBf* record = row->LRBf_RBf(kActivitiesFile);
    const UInt activity = record ? record->RBf_RecID() : 0;
    if (activity == 0) return NilUI;

    Long items = 0;
    if (stream->RWBf_Get_Long(items) != 0 ||
        !ScrapBounds_Count_Fits(stream, items, kScrapBounds_ObjHeadBytes + kRecordScrap_ItemTailBytes))
        return activity;
    for (Long i = 0; i < items; ++i) {
        auto item = ZOV::RetainPointer<cSRptLRBf>::Adopt(SchedSRE_Read_Scrap_Record(stream));
        if (!item) break;
        auto* sched = static_cast<cSchedLRBf*>(item.get());
        UInt oldId = 0;
        stream->RWBf_Get_UInt(oldId);
        const UInt file = item->LRBf_MasterFile();
        item->setDisplayLineNum(0);
        item->setOldDisplayLineNum(0);
        if (file == kBarsFile) {
            SchedSRE_Prepare_Pasted_Bar(item.get());
            sched->setBarActivity(activity);
        } else {
            item->LRBf_Put_RecID(kActivitiesFile, activity);
            if (file == kTextBlocksFile) {
                sched->clearTextBlockFileGUID();
                sched->setNewTextBlockGUID();
            } else {
                sched->clearPictureFileGUID();
                sched->setNewPictureGUID();
            }
        }
        if (!item->enter()) break;
        const cRBf* entered = item->LRBf_RBf(file);
        const UInt id = entered ? entered->RBf_RecID() : 0;
        if (file == kBarsFile) {
            if (!SchedSRE_Read_Bar_Scrap_Data(stream, id)) break;
            if (id != 0 && db->VPlnDB_Bar_Hidden(id) && !db->isSummaryBar(id))
                report->setHiddenBarCount(report->VPlnSRpt_HiddenBarCount() + 1);
        }
        if (id != 0 && mCurReLnkTbl) mCurReLnkTbl->ReLnkTbl_VDate_RecID(file, oldId, id);
    }

    std::vector<UInt> pasted;
    for (UInt child : children) {
        if (child == 0) continue;
        const UInt made = SchedSRE_Paste_Scrap_Activity(stream, NilL, Int(depth + 1));
        if (made == NilUI) break;
        pasted.push_back(made);
    }
    if (!pasted.empty()) RestoreRecordManager::SetChildrenTable(report, activity, pasted);
    if (line != NilL) {
        report->createDefaultRecordsUpToLine(line);
        report->SRpt_Insert_Record(activity, line, true, false, false);
    }
    return activity;
}

UInt cSchedSRE::VPlnSRE_Paste_Record(cScrapRWBf* stream, Long line) {
    return stream ? SchedSRE_Paste_Scrap_Activity(stream, line, 0) : NilUI;
}

bool cSchedSRE::VPlnSRE_Paste_VPTR_Scrap(bool undoable) {
    cVPlnDB* db = utilDB();
    auto* report = dynamic_cast<cSchedSRpt*>(SRE_SRpt());
    if (!db || !report) return false;
    auto stream = ZOV::RetainPointer<cScrapRWBf>::Adopt(new cScrapRWBf);
    INIT_NEW_RWBf(stream.get(), 512, true, MachineType_Native);
    if (stream->ScrapRWBf_Load_Scrap(kRecordScrap_Kind) <= 0) return false;
    if (!ENT_CUR_Util_SEL()) return true;

    rVPTRScrap head;
    const bool headRead = VPTRScrap_Read(stream->RWBf_Data(), stream->RWBf_Length(), head);
    if (headRead && head.version == kScrapHeads_FormatVersion && head.count == 0) return true;
    bool fits = headRead && head.version == kScrapHeads_FormatVersion;
    if (fits) {
        stream->RWBf_Set_Position(rVPTRScrap::kSize);
        fits = ScrapBounds_Count_Fits(stream.get(), head.count, kScrapBounds_ObjHeadBytes) &&
               SchedSRE_Check_Record_Scrap(stream.get(), head.count);
    }
    if (!fits) {
        PromptHost().SHOW_OK_ALERT(0, kRecordScrap_Alerts, kRecordScrap_BadScrap);
        return true;
    }
    stream->RWBf_Set_Position(rVPTRScrap::kSize);
    stream->RWBf_Set_Last_Err(0);

    DISP_Obj(mCurReLnkTbl);
    mCurReLnkTbl = static_cast<cReLnkTbl*>(
        ScrapBounds_Get_Obj(stream.get(), cReLnkTbl(db).ObjectType(), new cReLnkTbl(db)));
    if (!mCurReLnkTbl) return true;
    mCurReLnkTbl->ReLnkTbl_Set_DB(db);

    const bool rows = SRE_Sel_Type() == kSel_Rows;
    // The link texts of rows that keep their row ids and links stay as they are.
    const std::vector<UInt> rowsBefore = rows ? std::vector<UInt>() : report->rowActivities();
    // The paste and its relinking recalculate once at the end.
    bool recording = false;
    std::vector<Long> selected = VPlnSRE_Begin_Rows_Paste(undoable, false, recording);
    std::sort(selected.begin(), selected.end());

    Long line = !selected.empty() ? selected.front() : report->SRpt_RecDisTbl_NumLines() + 1;
    const Long firstLine = line;
    report->createDefaultRecordsUpToLine(firstLine);
    cStatMeter meter(0, kRecordScrap_Alerts, kRecordScrap_PasteMeter, Long(head.count));
    if (VPlnSRE_Pre_Paste_Sel_Records(stream.get())) {
        Util_Undo_Sel();
        for (Int k = 0; k < head.count; ++k) {
            if (k > 0) line = size_t(k) < selected.size() ? selected[size_t(k)] : line + 1;
            if (VPlnSRE_Paste_Record(stream.get(), line) == NilUI) break;
            SRE_Flag_Item_Sel(kSel_Rows, true, true, rSelTL{line, 0, 0});
            meter.SetCurValue(Long(k + 1));
        }
    }
    report->renumberRowIDField();
    report->renumberLineNumField();
    report->VPlnSRpt_VDate_Outline(1, MaxL, false, false, false);
    report->updateParentTreeAndWBS();
    // Replaced rows took their links with them: any bar may have lost one.
    if (rows)
        report->updateLinkColumnCalculations();
    else
        report->updateLinkColumnCalculationsFromRow(
            RecordScrap_Rows_Kept(rowsBefore, report->rowActivities()));
    mCurReLnkTbl->ReLnkTbl_ReLink(report);
    recalculate(true);
    DISP_Obj(mCurReLnkTbl);
    mCurReLnkTbl = nullptr;
    report->SRpt_VDate_SREs_For_TopDisLNum(firstLine);
    SRE_Show_Cell(firstLine, 1, 0);
    if (ICursorHost* cursor = CursorHost_Get()) cursor->SetArrowCursor();
    SRE_VDate_Menus_For_Sel();
    // What the paste and its recalculation changed is not recorded: the undo deletes the
    // pasted rows, enters the replaced ones again and recalculates.
    db->VPlnDB_Activate_OldValMgr(recording, false);
    db->DB_Flag_Mod(true, nullptr);
    return true;
}
