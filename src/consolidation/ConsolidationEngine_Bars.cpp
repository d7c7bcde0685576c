/*
 * Merges the sub-project's bars, then the links between them and their resource assignments, into
 * the master. Bars follow the candidate scheme of the activities: collect, match by GUID or
 * create, then delete what stayed marked. consolidateBars reads mActivities, mStyles and
 * mCalendars, so those tables must be filled first, and it fills mBars. consolidateLinks and
 * consolidateAssignments work from mBars and so come after it; they also need the calendar and
 * resource tables. A bar without an entry in mBars gets neither links nor assignments.
 */
#include <cstring>
#include <vector>

#include "consolidation/ConsolidationEngine.h"
#include "consolidation/ConsolidationFields.h"
#include "consolidation/ConsolidationText.h"
#include "core/stream/cExpRWBf.h"
#include "database/field/cFld.h"
#include "database/file/cFileObj.h"
#include "database/objfield/ObjRef.h"
#include "document/cVPlnDB.h"
#include "document/data/cActData.h"
#include "engine/assign/cAssignDB.h"
#include "engine/assign/cAssignment.h"
#include "engine/links/rLink.h"
#include "viewmodel/vplan/cSchedSRpt.h"

using namespace consolidation;

namespace {

cSchedSRpt* BarScheduleModel(cVPlnDB* db) { return dynamic_cast<cSchedSRpt*>(db->DB_Rpt(1)); }

// Decides which fields mergeBar takes over: 16, 18 and 60 are copied, while 17, 58 and 1730 to
// 1829 are not. From 59 upwards a field is copied unless it is in that excluded range, so a new
// high field number is included by default.
bool BarFieldCopied(UInt field) {
    if (field >= 1 && field <= 16) return true;
    switch (field) {
    case 18:
    case 19:
    case 20:
    case 24:
    case 25:
    case 37:
    case 38:
    case 39:
    case 46:
    case 47:
    case 55:
    case 56:
        return true;
    default:
        return field >= 59 && !(field >= 1730 && field <= 1829);
    }
}

// A bar entered new takes the next bar number of the document's serial, as a bar row entered new
// does: the sub-project's number would clash with the master's own bars.
void GiveNewBarNumber(cVPlnDB* master, UInt bar) {
    cFld* field = master->DB_Fld(kBars, kBarID);
    rValue number;
    if (!field || !field->Fld_Get_Default_Value(&number) || number.empty()) return;
    // The default value is committed only when the number was stored, so a failed put does not use
    // up a number.
    if (master->DB_Put_Value(kBars, kBarID, bar, number) == 0) field->Fld_Commit_Default_Value();
}

// Each bar's activity by its activity field, for the whole document at once.
std::unordered_map<UInt, UInt> BarActivitiesOf(cVPlnDB* db) {
    std::unordered_map<UInt, UInt> out;
    const cFileObj* bars = db->DB_File(kBars);
    if (!bars) return out;
    const UInt last = bars->File_Highest_RecID();
    // The test for 0 ends the loop when the highest id is the largest UInt, where ++b wraps round.
    // Bars without an activity get no entry, which consolidateBar and consolidateMasterSummaryBar
    // take as a reason to skip them.
    for (UInt b = 1; b != 0 && b <= last; ++b)
        if (!bars->File_Record_Free(b, nullptr))
            if (const UInt act = db->DB_Get_UInt(kBars, kBars, kBarActivity, b)) out[b] = act;
    return out;
}

// Calls f with the id of each record in use, in ascending order; the upper limit is read once
// before the first call.
template <class F>
void ForEachBarOf(cVPlnDB* db, F&& f) {
    const cFileObj* bars = db->DB_File(kBars);
    if (!bars) return;
    const UInt last = bars->File_Highest_RecID();
    for (UInt b = 1; b != 0 && b <= last; ++b)
        if (!bars->File_Record_Free(b, nullptr)) f(b);
}

// The stored form of an assignment: two assignments with the same bytes are the same.
std::vector<char> AssignmentBytes(const cAssignment* a) {
    cExpRWBf stream;
    if (!INIT_NEW_RWBf(&stream, 512, true, MachineType_Native)) return {};
    // An empty result means that the bytes could not be produced. consolidateAssignments treats
    // that as different, so a failure leads to rewriting the assignments and not to keeping old
    // ones.
    if (const_cast<cAssignment*>(a)->Obj_ApndTo_RWBf(&stream) != 0) return {};
    return std::vector<char>(stream.RWBf_Data(), stream.RWBf_Data() + stream.RWBf_Length());
}

}  // namespace

void ConsolidationEngine::preConsolidateBars(cVPlnDB* master, const std::wstring& fileGUID) {
    collectCandidates(master, kBars, kBarGUID, kBarFileGUID, fileGUID);
}

// Copies values as the sub-project has them, ids included. The caller must afterwards write the
// activity, style and calendar again with the master's ids.
void ConsolidationEngine::mergeBar(cVPlnDB* master, UInt masterBar, cVPlnDB* sub, UInt subBar) {
    const cFileObj* subFile = sub->DB_File(kBars);
    const Long positions = subFile->File_NumFldPositions();
    for (Long p = 1; p <= positions; ++p) {
        const UInt field = subFile->File_Fld_ID(p);
        if (field != 0 && BarFieldCopied(field))
            CopyConsolidatedValue(master, masterBar, sub, subBar, kBars, field);
    }
}

void ConsolidationEngine::consolidateBars(cVPlnDB* sub, cVPlnDB* master, const std::wstring& fileGUID) {
    mBars.clear();
    const auto subActs = BarActivitiesOf(sub);
    // Read before any bar is merged: consolidateBar needs the activity that the master bar had
    // until now, and by then mergeBar may have changed the record.
    const auto masterActs = BarActivitiesOf(master);
    ForEachBarOf(sub, [&](UInt bar) {
        if (sub->isMasterSummaryBar(bar)) consolidateMasterSummaryBar(sub, bar, master, fileGUID, subActs);
        // Other summary bars are the master's own calculation.
        if (sub->isSummaryBar(bar)) return;
        // A result of 0 means that the bar has no place in the master, and it is left out of
        // mBars.
        if (const UInt id = consolidateBar(sub, bar, master, fileGUID, subActs, masterActs)) mBars[bar] = id;
    });
}

UInt ConsolidationEngine::consolidateBar(cVPlnDB* sub, UInt subBar, cVPlnDB* master,
                                         const std::wstring& fileGUID,
                                         const std::unordered_map<UInt, UInt>& subBarActivities,
                                         const std::unordered_map<UInt, UInt>& masterBarActivities) {
    auto subAct = subBarActivities.find(subBar);
    if (subAct == subBarActivities.end()) return 0;
    const UInt newActivity = UInt(translate(mActivities, subAct->second));
    const std::u16string guid = StoredText(sub, kBars, kBarGUID, subBar);
    auto translateCalendar = [&](UInt bar) {
        if (master->DB_Value_Empty(kBars, kBars, kBarTaskCalendar, bar)) return;
        const Long cal = master->DB_Get_Long(kBars, kBars, kBarTaskCalendar, bar);
        // A calendar id that is not in the table becomes 0; an empty field or NilL stays as it is.
        if (cal != NilL) master->DB_Set_Long(kBars, kBarTaskCalendar, bar, translate(mCalendars, cal));
    };
    UInt id = findCandidate(guid);
    if (id != 0) {
        mergeBar(master, id, sub, subBar);
        translateCalendar(id);
        auto old = masterBarActivities.find(id);
        const UInt oldActivity = old == masterBarActivities.end() ? 0 : old->second;
        // The activity's list of visible items and the bar's activity field must agree. A bar that
        // moves from master activity 12 to 15 is taken out of the list of 12 and entered in that
        // of 15; if the activity is the same, the list is not touched.
        if (oldActivity != newActivity) {
            if (oldActivity) master->VPlnDB_Del_Activity_VisItem(oldActivity, kItemBar, id);
            if (newActivity) master->VPlnDB_Add_Activity_VisItem(newActivity, kItemBar, id, 0);
        }
        // Written after mergeBar, so that an activity id copied from the sub-project cannot remain
        // in the master's record.
        master->DB_Set_Int(kBars, kBarActivity, id, Int(newActivity));
        mCandidates[id] = false;
    } else {
        // A bar is not created without a merged activity to hold it. This is tested before
        // File_New_RecID, so no record is taken for it.
        if (newActivity == 0) return 0;
        id = master->DB_File(kBars)->File_New_RecID();
        mergeBar(master, id, sub, subBar);
        // Stored with the file GUID so that the next merge finds this bar as a candidate.
        CopyConsolidatedValue(master, id, sub, subBar, kBars, kBarGUID);
        StoreText(master, kBars, kBarFileGUID, id, U16(fileGUID));
        translateCalendar(id);
        // Must follow mergeBar, so that no copied value can replace the new number.
        GiveNewBarNumber(master, id);
        master->DB_Set_Int(kBars, kBarActivity, id, Int(newActivity));
        master->VPlnDB_Add_Activity_VisItem(newActivity, kItemBar, id, 0);
    }
    // Applies to matched and new bars. A style without a counterpart in mStyles becomes 0.
    master->DB_Set_Int(kBars, kBarStyle, id,
                       Int(translate(mStyles, sub->DB_Get_Int(kBars, kBars, kBarStyle, subBar))));
    return id;
}

// Finds the master summary bar through the visible items of the master activity, not by GUID, and
// creates one if there is none. The bar then takes over the sub-project bar's calendar and
// constraint; its style and offset are set only on creation.
void ConsolidationEngine::consolidateMasterSummaryBar(
    cVPlnDB* sub, UInt subBar, cVPlnDB* master, const std::wstring& fileGUID,
    const std::unordered_map<UInt, UInt>& subBarActivities) {
    auto subAct = subBarActivities.find(subBar);
    if (subAct == subBarActivities.end()) return;
    const UInt masterAct = UInt(translate(mActivities, subAct->second));
    if (masterAct == 0) return;
    // NilL means that the sub-project bar names no calendar; the master bar then keeps the one it
    // has.
    Long calendar = NilL;
    if (!sub->DB_Value_Empty(kBars, kBars, kBarTaskCalendar, subBar)) {
        calendar = sub->DB_Get_Long(kBars, kBars, kBarTaskCalendar, subBar);
        if (calendar != NilL) calendar = translate(mCalendars, calendar);
    }
    UInt id = 0;
    rValue items;
    master->DB_Get_Value(kActivities, kActivities, kActVisItems, masterAct, true, items);
    // The value is a row of 4-byte entries, 2 bytes of kind and 2 bytes of record id: 12 bytes
    // give three entries, at 0, 4 and 8. An incomplete entry at the end is not read, and the loop
    // stops at the first master summary bar.
    for (Long at = 0; at + 4 <= items.size && id == 0; at += 4) {
        Int kind = 0;
        UInt bar = 0;
        std::memcpy(&kind, items.bytes() + at, 2);
        std::memcpy(&bar, items.bytes() + at + 2, 2);
        if (kind == kItemBar && master->isMasterSummaryBar(bar)) id = bar;
    }
    if (id == 0) {
        id = master->DB_File(kBars)->File_New_RecID();
        master->DB_Set_Int(kBars, kBarActivity, id, Int(masterAct));
        master->VPlnDB_Set_BarBit(id, kBarBit_Summary, true);
        master->VPlnDB_Set_BarBit(id, kBarBit_MasterSummary, true);
        rValue data;
        master->DB_Get_Value(kActivities, kActivities, kActRecData, masterAct, true, data);
        const auto* act = data.empty() ? nullptr : dynamic_cast<const cActData*>(ObjRef_Obj(data));
        const UInt style = act ? act->SumBarStyle() : 0;
        master->DB_Set_Int(kBars, kBarStyle, id, Int(style));
        // Used when the master has no schedule model or the model returns a negative offset.
        Int offset = 10;
        if (auto* vm = BarScheduleModel(master)) {
            const Int y = vm->SchedSRpt_New_ActBar_yOff(vm->SRpt_MstrRecDisTbl_RecLNum(masterAct), 1, style);
            if (y >= 0) offset = y;
        }
        master->DB_Set_Int(kBars, kBarOffset, id, offset);
        master->VPlnDB_Add_Activity_VisItem(masterAct, kItemBar, id, 0);
    } else {
        // The bar may be among this file's candidates; unmarked, it survives postConsolidateBars.
        // An id that was no candidate gains an entry of false, which has no effect there.
        mCandidates[id] = false;
    }
    StoreText(master, kBars, kBarFileGUID, id, U16(fileGUID));
    if (calendar != NilL) master->DB_Set_Long(kBars, kBarTaskCalendar, id, calendar);
    // The constraint: its type and moment as the sub-project's master summary bar has them.
    CopyConsolidatedValue(master, id, sub, subBar, kBars, kBarConstraintType);
    // This field and the next belong to the constraint type and are copied with it. An empty field
    // in the sub-project empties the master's too, so a constraint removed there does not linger
    // here.
    CopyConsolidatedValue(master, id, sub, subBar, kBars, kBarConstraintType + 1);
    CopyConsolidatedValue(master, id, sub, subBar, kBars, kBarConstraintType + 2);
}

void ConsolidationEngine::postConsolidateBars(cVPlnDB* master, const std::wstring&) {
    const cFileObj* bars = master->DB_File(kBars);
    for (const auto& [id, marked] : mCandidates) {
        if (!marked || bars->File_Record_Free(id, nullptr)) continue;
        // The activity is read from the bar's record, so the bar has to leave the activity's
        // visible items before the record is deleted. Otherwise the list would go on naming a
        // deleted bar.
        if (const UInt act = master->DB_Get_UInt(kBars, kBars, kBarActivity, id))
            master->VPlnDB_Del_Activity_VisItem(act, kItemBar, id);
        master->deleteBarRecord(id);
    }
}

void ConsolidationEngine::consolidateLinks(cVPlnDB* sub, cVPlnDB* master) {
    cSchedSRpt* vm = BarScheduleModel(master);
    if (!vm) return;
    ForEachBarOf(sub, [&](UInt bar) {
        if (sub->isSummaryBar(bar)) return;
        // Links are stored with the successor, so each merged bar brings in its own predecessors.
        // A bar that was not merged translates to 0 and is passed over.
        const UInt succ = UInt(translate(mBars, bar));
        if (succ == 0) return;
        rValue v;
        sub->DB_Get_Value(kBars, kBars, kBarPredecessors, bar, true, v);
        // The field is an array of rPredLinkTL without a count, so the number of links follows
        // from its size; an empty field gives none.
        const Long lines = v.empty() ? 0 : v.size / Long(sizeof(rPredLinkTL));
        std::vector<rPredLinkTL> preds(size_t(lines > 0 ? lines : 0));
        if (lines > 0) std::memcpy(preds.data(), v.bytes(), preds.size() * sizeof(rPredLinkTL));
        for (const rPredLinkTL& line : preds) {
            if (line.file != kBars) continue;
            const UInt pred = UInt(translate(mBars, line.id));
            // A link is made only when both of its ends are in the master.
            if (pred == 0) continue;
            // The codes below 0 name the predecessor's, the successor's or the project calendar,
            // which mean the same in the master; only calendar ids are translated.
            const Long lagCalendar = line.link.lagCalendar > 0 ? translate(mCalendars, line.link.lagCalendar)
                                                               : line.link.lagCalendar;
            // For example, a lag calendar of 7 is replaced by the master's id for calendar 7, or
            // by 0 if it has none, while -1 or 0 is passed on unchanged.
            vm->addLink(pred, succ, line.link.type, line.link.lag, lagCalendar);
        }
    });
}

// Builds the wanted assignments of each merged bar as copies first, then either discards them,
// when the master already holds the same, or replaces the master's whole set with them.
void ConsolidationEngine::consolidateAssignments(cVPlnDB* sub, cVPlnDB* master) {
    cAssignDB* from = sub->getAssignDB();
    cAssignDB* to = master->getAssignDB();
    if (!from || !to) return;
    std::vector<cAssignment*> copies;
    for (const auto& [subBar, masterBar] : mBars) {
        if (masterBar == 0) continue;
        copies.clear();
        const Long count = from->countResourcesAssigned(subBar);
        for (Long pos = 1; pos <= count; ++pos) {
            const cAssignment* a = from->getAssignmentByPosition(subBar, pos);
            if (!a) continue;
            const Long resource = translate(mResources, a->getResourceID());
            // An assignment whose resource has no counterpart in the master is dropped: three
            // assignments with one such resource give two copies.
            if (resource == 0) continue;
            cAssignment* copy = a->duplicate(master);
            if (!copy) continue;
            // The copies carry the master's ids before the comparison below; with the
            // sub-project's ids, equal assignments could look different.
            copy->setBarID(UInt(masterBar));
            copy->setResourceID(UInt(resource));
            copies.push_back(copy);
        }
        // The store's sums over a shared resource cost a pass over its assignments at each
        // change: a bar whose assignments are already those of its sub-project bar is left so.
        bool same = to->countResourcesAssigned(masterBar) == Long(copies.size());
        for (size_t k = 0; same && k < copies.size(); ++k) {
            const cAssignment* held = to->getAssignmentByPosition(masterBar, Long(k + 1));
            const std::vector<char> bytes = held ? AssignmentBytes(held) : std::vector<char>();
            same = !bytes.empty() && bytes == AssignmentBytes(copies[k]);
        }
        if (same) {
            // These copies were not handed to the store, so they are still owned here.
            for (cAssignment* copy : copies) DISP_Obj(copy);
            continue;
        }
        // Cleared first, so that the new set replaces the old one instead of being added to it.
        // The copies are then passed to the store and are not disposed of here.
        to->clearAssignedResources(masterBar);
        for (cAssignment* copy : copies) to->AssignDB_Add_Assignment(copy, 0, 0);
    }
}
