/*
 * Merges the sub-project's activities into the master schedule, row by row, below the file's
 * summary activity. preConsolidateActivities gathers the master's copies as candidates,
 * consolidateActivities finds or creates a master activity for each sub-project activity and
 * unmarks the ones it matched, and postConsolidateActivities deletes the candidates still marked.
 * The three must run in that order, before candidates of another item kind are collected, because
 * mCandidates is shared. The pass leaves mActivities filled, which the bar merge needs to place
 * its bars. CopyConsolidatedValue is the single-field copy used for activities and bars alike.
 */
#include <cstring>

#include "consolidation/ConsolidationEngine.h"
#include "consolidation/ConsolidationFields.h"
#include "consolidation/ConsolidationText.h"
#include "core/obj/cObj.h"
#include "database/field/cFld.h"
#include "database/file/cFileObj.h"
#include "database/objfield/ObjRef.h"
#include "document/cVPlnDB.h"
#include "document/data/cActData.h"
#include "viewmodel/vplan/cSchedSRpt.h"

using namespace consolidation;

namespace {

// Null when the document's report 1 is not a schedule model. consolidateActivities tests this for
// both documents, so consolidateActivity uses the master's model without a test of its own.
cSchedSRpt* ActivityScheduleModel(cVPlnDB* db) { return dynamic_cast<cSchedSRpt*>(db->DB_Rpt(1)); }

cActData* ActivityDataOf(cVPlnDB* db, UInt activity) {
    rValue v;
    db->DB_Get_Value(kActivities, kActivities, kActRecData, activity, true, v);
    return v.empty() ? nullptr : dynamic_cast<cActData*>(ObjRef_Obj(v));
}

// Field numbers kept out of the field-by-field copy: 3 and 17 are skipped, for example, while 2, 7
// and 18 are copied. Merged and new activities share the test, so a number added here leaves a
// merged activity's own value in place.
bool ActivityFieldSkipped(UInt field) {
    return field == 1 || (field >= 3 && field <= 6) || (field >= 10 && field <= 17);
}

}  // namespace

bool consolidation::CopyConsolidatedValue(cVPlnDB* master, UInt masterRecord, cVPlnDB* sub, UInt subRecord,
                                          UInt file, UInt field) {
    cFld* to = master->DB_Fld(file, field);
    if (!to) return false;
    rValue from;
    sub->DB_Get_Value(file, file, field, subRecord, true, from);
    rValue current;
    master->DB_Get_Value(file, file, field, masterRecord, true, current);
    if (to->Fld_Stores_Objects()) {
        cObj* clone = from.empty() ? nullptr : CloneObject(ObjRef_Obj(from));
        // Nothing on both sides is no change; an empty source over a filled master field goes on
        // and clears it. Objects are not compared, so a cloned source object counts as a change
        // even when it equals the master's.
        if (!clone && current.empty()) return false;
        const rValue value = clone ? ObjRef_Value(&clone) : rValue();
        // A failed put leaves the clone without an owner, so it is disposed of here.
        if (master->DB_Put_Value(file, field, masterRecord, value) != 0 && clone) DISP_Obj(clone);
        return true;
    }
    // Equal sizes are required first, which keeps memcmp inside both buffers; two empty values
    // count as equal without it.
    if (from.size == current.size &&
        (from.empty() || std::memcmp(from.bytes(), current.bytes(), size_t(from.size)) == 0))
        return false;
    master->DB_Put_Value(file, field, masterRecord, from);
    return true;
}

void ConsolidationEngine::preConsolidateActivities(cVPlnDB* master, const std::wstring& fileGUID) {
    collectCandidates(master, kActivities, kActGUID, kActFileGUID, fileGUID);
}

void ConsolidationEngine::mergeActivity(cVPlnDB* master, UInt masterActivity, cVPlnDB* sub,
                                        UInt subActivity) {
    const cFileObj* subFile = sub->DB_File(kActivities);
    if (!subFile || !master->DB_File(kActivities)) return;
    // Two sub-project activities with one GUID: the second counts only when the first changed nothing.
    if (mChangedActivities[masterActivity]) return;
    bool changed = false;
    const Long positions = subFile->File_NumFldPositions();
    for (Long p = 1; p <= positions; ++p) {
        const UInt field = subFile->File_Fld_ID(p);
        if (field == 0 || ActivityFieldSkipped(field)) continue;
        // The copy stands before the || so that it runs for every field; with the flag first,
        // copying would stop after the first field that changed.
        changed =
            CopyConsolidatedValue(master, masterActivity, sub, subActivity, kActivities, field) || changed;
    }
    mChangedActivities[masterActivity] = changed;
}

void ConsolidationEngine::consolidateActivities(cVPlnDB* sub, cVPlnDB* master, const std::wstring& fileGUID) {
    mActivities.clear();
    cSchedSRpt* subVM = ActivityScheduleModel(sub);
    if (!subVM || !ActivityScheduleModel(master)) return;
    const Long rows = subVM->getLastRowID();
    // Holds the master id of the last activity handled, so that the next one goes directly below
    // it and the master keeps the sub-project's row order. Rows without an activity do not reset
    // it.
    UInt previous = 0;
    for (Long row = 1; row <= rows; ++row) {
        const UInt act = subVM->getActivityID(row);
        if (act == 0) continue;
        const UInt id = consolidateActivity(sub, act, row, master, fileGUID, previous);
        if (id != 0) mActivities[act] = id;
        previous = id;
    }
}

UInt ConsolidationEngine::consolidateActivity(cVPlnDB* sub, UInt subActivity, Long subRow, cVPlnDB* master,
                                              const std::wstring& fileGUID, UInt previousMaster) {
    cSchedSRpt* vm = ActivityScheduleModel(master);
    const std::u16string guid = StoredText(sub, kActivities, kActGUID, subActivity);
    const UInt summary = UInt(mSummaryActivityId);
    const cActData* summaryData = summary ? ActivityDataOf(master, summary) : nullptr;
    // Sub-project levels are counted on from the summary activity's level: with the summary at
    // level 2, a sub-project activity of level 1 becomes level 3. Without summary data the base is
    // 1.
    const Int summaryLevel = summaryData ? summaryData->ActData_Level() : 1;
    const cActData* subData = ActivityDataOf(sub, subActivity);
    const Double subRowValue = sub->DB_Value_Empty(kActivities, kActivities, kActRowID, subActivity)
                                   ? 0.0
                                   : sub->DB_Get_Val_As_Dbl(kActivities, kActivities, kActRowID, subActivity);

    UInt id = findCandidate(guid);
    if (id != 0) {
        mergeActivity(master, id, sub, subActivity);
        master->DB_Set_Dbl_As_Val(kActivities, kActSubRowID, id, subRowValue);
        // The sub-project's WBS code goes to the sub-project WBS field; the master keeps its own.
        {
            rValue subWBS;
            sub->DB_Get_Value(kActivities, kActivities, kActWBS, subActivity, true, subWBS);
            master->DB_Put_Value(kActivities, kActSubWBS, id, subWBS);
        }
        const UInt anchor = subRow == 1 ? summary : previousMaster;
        // An anchor that is on no line gives target 1, and no anchor gives 0; both fail the test
        // for target > 1, and the activity stays where it is.
        Long target = anchor ? vm->SRpt_RecDisTbl_RecLNum(anchor) + 1 : 0;
        const Long current = vm->SRpt_RecDisTbl_RecLNum(id);
        if (target > 1 && target != current && current > 0) {
            vm->SRpt_Remove_Record(id, current, true, false, false);
            if (current < target) --target;
            vm->SRpt_Insert_Record(id, target, true, false, false);
        }
        if (cActData* data = ActivityDataOf(master, id); data && subData)
            data->ActData_Set_Level(Int(summaryLevel + subData->ActData_Level()));
        // Unmarked, or postConsolidateActivities would delete the activity just merged.
        mCandidates[id] = false;
        return id;
    }

    cFileObj* acts = master->DB_File(kActivities);
    id = acts->File_New_RecID();
    const cFileObj* subFile = sub->DB_File(kActivities);
    const Long positions = subFile->File_NumFldPositions();
    for (Long p = 1; p <= positions; ++p) {
        const UInt field = subFile->File_Fld_ID(p);
        if (field == 0 || ActivityFieldSkipped(field)) continue;
        CopyConsolidatedValue(master, id, sub, subActivity, kActivities, field);
    }
    // This GUID and the file GUID stored below are what preConsolidateActivities and findCandidate
    // go by, so the next merge finds this record instead of adding a second one.
    CopyConsolidatedValue(master, id, sub, subActivity, kActivities, kActGUID);
    master->DB_Set_Dbl_As_Val(kActivities, kActSubRowID, id, subRowValue);
    {
        rValue subWBS;
        sub->DB_Get_Value(kActivities, kActivities, kActWBS, subActivity, true, subWBS);
        master->DB_Put_Value(kActivities, kActSubWBS, id, subWBS);
    }
    StoreText(master, kActivities, kActFileGUID, id, U16(fileGUID));
    // The record data comes from the master's defaults, with the level set before it is stored.
    // The object belongs to the record once the put returns 0 and is disposed of here otherwise.
    if (cRecData* data = master->VPlnDB_Clone_Dflt_RecData(kActivities, kActRecData)) {
        if (auto* act = dynamic_cast<cActData*>(data))
            act->ActData_Set_Level(Int(subData ? subData->ActData_Level() + summaryLevel : summaryLevel + 1));
        cObj* obj = data;
        if (master->DB_Put_Value(kActivities, kActRecData, id, ObjRef_Value(&obj)) != 0) DISP_Obj(obj);
    }
    Long anchorLine = previousMaster ? vm->SRpt_RecDisTbl_RecLNum(previousMaster) : 0;
    if (anchorLine == 0) anchorLine = summary ? vm->SRpt_RecDisTbl_RecLNum(summary) : 0;
    vm->SRpt_Insert_Record(id, anchorLine + 1, true, false, false);
    return id;
}

void ConsolidationEngine::postConsolidateActivities(cVPlnDB* master, const std::wstring&) {
    cSchedSRpt* vm = ActivityScheduleModel(master);
    if (!vm) return;
    const cFileObj* acts = master->DB_File(kActivities);
    for (const auto& [id, marked] : mCandidates) {
        // Activities created in this merge were never entered in mCandidates, so they cannot be
        // deleted here. A record that has become free in the meantime is passed over.
        if (!marked || acts->File_Record_Free(id, nullptr)) continue;
        vm->deleteActivity(id, vm->SRpt_RecDisTbl_RecLNum(id), false);
    }
}
