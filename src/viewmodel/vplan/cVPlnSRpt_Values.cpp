// Bars, text blocks, pictures, activities and assignments changed through the view model: each
// edit goes through a row buffer bound to this view model so that old values are recorded and
// calculated fields follow; values a user typed pass the validators first.
#include <string>
#include <vector>

#include "core/date/cDateTime.h"
#include "core/obj/RetainPointer.h"
#include "core/text/cStr.h"
#include "database/file/cFileObj.h"
#include "database/objfield/cURLFld.h"
#include "document/buffer/cRsrcLRBf.h"
#include "document/buffer/cSchedLRBf.h"
#include "document/cVPlnDB.h"
#include "document/field/ResourceNameFieldParser.h"
#include "engine/assign/cAssignDB.h"
#include "engine/assign/cAssignment.h"
#include "engine/units/UnitsManager.h"
#include "viewmodel/report/cSRpt.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

namespace {

constexpr UInt kBarBitsFld = 25;
constexpr UInt kBarResourcesFld = 21;
constexpr UInt kResourceNameFld = 2;
constexpr UInt kItemYOffsetFld = 3;

// Calls f(id) for every live record of the file, in ascending id order.
template <class F>
void ForEachLive(const cVPlnDB& db, UInt file, F&& f) {
    const cFileObj* fo = db.DB_File(file);
    if (!fo) return;
    const UInt last = fo->File_Highest_RecID();
    // The id != 0 test ends the loop when last is the largest UInt: ++id then wraps to 0, which
    // would still pass id <= last. last is read once before the loop, so records that f adds
    // beyond it are not visited.
    for (UInt id = 1; id != 0 && id <= last; ++id)
        if (!fo->File_Record_Free(id, nullptr)) f(id);
}

// A null result covers both an empty row and a row buffer of another class, so callers need one
// test for the two cases.
cSchedLRBf* Sched(const ZOV::RetainPointer<cSRptLRBf>& row) { return dynamic_cast<cSchedLRBf*>(row.get()); }

}  // namespace

// Common entry for the edits here. Gives back an empty pointer when the file has no row buffer, so
// callers test it before use. Record 0 loads a row for a record still to be created, as addBar
// does. line and oldLine differ just for a move between display lines; an edit in place passes the
// same number twice.
ZOV::RetainPointer<cSRptLRBf> cVPlnSRpt::VPlnSRpt_Load_Row(UInt file, UInt rec, Long line, Long oldLine) {
    auto row = ZOV::RetainPointer<cSRptLRBf>::Adopt(SRpt_Build_LRBf(file));
    if (!row) return row;
    // Bound before load() so that the buffer already belongs to this view model when the record's
    // values arrive.
    row->LRBf_Set_Rpt(this);
    row->load(rec);
    row->setDisplayLineNum(line);
    row->setOldDisplayLineNum(oldLine);
    return row;
}

// ---- Bars, items and activities ----

bool cVPlnSRpt::addBar(Long line, Double duration, Int verticalOffset, const rMoment& moment, UInt* newId) {
    // *newId is cleared first, so a false return leaves 0 there and not an old id.
    if (newId) *newId = 0;
    cVPlnDB* db = VPlnDB();
    if (!db) return false;
    const UInt activity = VPlnSRpt_RecDisTbl_RecID(line, true, false);
    auto row = VPlnSRpt_Load_Row(kBarsFile, 0, line, line);
    cSchedLRBf* bar = Sched(row);
    if (!bar) return false;
    // A line without an activity gives 0; the bar is then still created, with no activity set
    // here.
    if (activity != 0) bar->setBarActivity(activity);
    bar->setScheduledDuration(duration);
    bar->setBarVerticalOffset(verticalOffset);
    bar->setBarStyleID(db->getCurrentBarStyleId());
    // Type 3 is one of the constraints that resetBarDates ties to the scheduled start, so the
    // moment passed in is a start, not a finish.
    bar->setConstraintType(3);
    bar->setConstraintMoment(moment);
    if (!bar->enter()) return false;
    // The row was loaded as record 0, so the id is read after enter() has succeeded.
    if (newId) *newId = bar->LRBf_MasterRecID();
    return true;
}

void cVPlnSRpt::deleteBar(UInt bar, Long line) {
    cVPlnDB* db = VPlnDB();
    if (!db || bar == 0 || db->isSummaryBar(bar)) return;
    // Links are cleared while the bar's record still exists; once it is deleted they would refer
    // to a bar that is gone.
    clearLinks(bar);
    auto row = VPlnSRpt_Load_Row(kBarsFile, bar, line, line);
    if (!row) return;
    row->deleteRecord();
    row->enter();
}

void cVPlnSRpt::deleteEditText(UInt rec, Long line) {
    auto row = VPlnSRpt_Load_Row(kTextBlocksFile, rec, line, line);
    // Record 0 stands for a new record, so there is nothing to delete.
    if (!row || rec == 0) return;
    row->deleteRecord();
    row->enter();
}

void cVPlnSRpt::deletePicture(UInt rec, Long line) {
    auto row = VPlnSRpt_Load_Row(kPicturesFile, rec, line, line);
    if (!row || rec == 0) return;
    row->deleteRecord();
    row->enter();
}

// Shifts an item in time, vertically or both, and enters both changes as one edit. Returns false
// without building a row when neither changes, even if oldLine and newLine differ.
bool cVPlnSRpt::VPlnSRpt_Move_Item(UInt file, UInt rec, Long oldLine, Long newLine, Long minutes, Int dy) {
    if (minutes == 0 && dy == 0) return false;
    auto row = VPlnSRpt_Load_Row(file, rec, newLine, oldLine);
    if (!row) return false;
    if (minutes != 0) {
        rMoment m;
        row->getMoment(file, 1, 2, m);
        // An item without a moment has nothing to shift from and stays empty; its vertical shift
        // below still applies.
        if (!m.isEmpty()) {
            rMoment moved;
            cDateTime::CalculateDateShift(m, Double(minutes), moved, UnitsManager::kElapsedMinutes);
            row->setMoment(file, 1, 2, moved);
        }
    }
    if (dy != 0) {
        // dy is added to the stored offset, and an empty offset counts as 0: 30 with dy -12 gives
        // 18, NilI with dy 12 gives 12.
        const Int was = row->getInt(file, kItemYOffsetFld);
        row->setInt(file, kItemYOffsetFld, Int((was == NilI ? 0 : was) + dy));
    }
    return row->enter();
}

void cVPlnSRpt::moveEditText(UInt rec, Long oldLine, Long newLine, Long minutes, Int dy) {
    VPlnSRpt_Move_Item(kTextBlocksFile, rec, oldLine, newLine, minutes, dy);
}

void cVPlnSRpt::movePicture(UInt rec, Long oldLine, Long newLine, Long minutes, Int dy) {
    VPlnSRpt_Move_Item(kPicturesFile, rec, oldLine, newLine, minutes, dy);
}

// Despite the name, dy is a change and not the new offset: a bar at 10 with dy 5 ends at 15, and
// an empty offset starts from 0. A dy of 0 returns before any row is loaded.
void cVPlnSRpt::setBarVerticalOffset(UInt bar, Int dy) {
    if (dy == 0 || bar == 0) return;
    const Long line = getBarDisplayLineNum(bar);
    auto row = VPlnSRpt_Load_Row(kBarsFile, bar, line, line);
    cSchedLRBf* b = Sched(row);
    if (!b) return;
    const Int was = b->getBarVerticalOffset();
    b->setBarVerticalOffset(Int((was == NilI ? 0 : was) + dy));
    b->enter();
}

// Finds the line through the bar's activity, since the display table is looked up by activity id.
// Gives 0 without a document or when the bar has no activity.
Long cVPlnSRpt::getBarDisplayLineNum(UInt bar) {
    const cVPlnDB* db = VPlnDB();
    UInt activity = 0;
    if (db) db->getBarActivityID(bar, activity);
    return activity == 0 ? 0 : SRpt_RecDisTbl_RecLNum(activity);
}

// Sets an object without comparing it to the old one, so *modified becomes true on every
// successful call, and handleUserModifiedBarValue is not asked. The two overloads below do both.
bool cVPlnSRpt::setBarValue(UInt bar, Long line, UInt field, const cObj* object, bool* modified) {
    auto row = VPlnSRpt_Load_Row(kBarsFile, bar, line, line);
    if (!row) return false;
    row->setObj(kBarsFile, field, object);
    if (modified) *modified = true;
    addSummaryBarUpdate(bar);
    row->enter();
    return true;
}

bool cVPlnSRpt::setBarValue(UInt bar, Long line, UInt field, const rValue& value, bool* modified) {
    auto row = VPlnSRpt_Load_Row(kBarsFile, bar, line, line);
    bool changed = false;
    if (modified) *modified = false;
    if (!row || !row->setValue(kBarsFile, field, value, &changed)) return false;
    if (modified) *modified = changed;
    // Setting the value a bar already has succeeds without running the validator, updating summary
    // bars or entering the row.
    if (!changed) return true;
    // A refused value returns before enter(), so the change stays in the row buffer and is dropped
    // with it. *modified is already true by then, so callers must look at the return value as
    // well.
    if (!handleUserModifiedBarValue(field, bar, Sched(row), false)) return false;
    addSummaryBarUpdate(bar);
    row->enter();
    return true;
}

bool cVPlnSRpt::setBarValue(UInt bar, Long line, UInt field, const cStr* text, bool* modified) {
    auto row = VPlnSRpt_Load_Row(kBarsFile, bar, line, line);
    bool changed = false;
    if (modified) *modified = false;
    if (!row || !row->setValue(kBarsFile, field, nullptr, text, &changed)) return false;
    if (modified) *modified = changed;
    if (!changed) return true;
    if (!handleUserModifiedBarValue(field, bar, Sched(row), false)) return false;
    addSummaryBarUpdate(bar);
    row->enter();
    return true;
}

// Like the object overload for bars, this reports a change without comparing and asks no
// validator; it also requests no summary bar update.
bool cVPlnSRpt::setActivityValue(UInt activity, Long line, UInt field, const cObj* object, bool* modified) {
    auto row = VPlnSRpt_Load_Row(kActivitiesFile, activity, line, line);
    if (!row) return false;
    row->setObj(kActivitiesFile, field, object);
    if (modified) *modified = true;
    row->enter();
    return true;
}

bool cVPlnSRpt::setActivityValue(UInt activity, Long line, UInt field, const cStr* text, bool* modified) {
    auto row = VPlnSRpt_Load_Row(kActivitiesFile, activity, line, line);
    bool changed = false;
    if (modified) *modified = false;
    if (!row || !row->setValue(kActivitiesFile, field, nullptr, text, &changed)) return false;
    if (modified) *modified = changed;
    if (!changed) return true;
    if (!handleUserModifiedActivityValue(field, activity, Sched(row))) return false;
    row->enter();
    return true;
}

void cVPlnSRpt::setBarPercentComplete(UInt bar, Double percent) {
    const Long line = getBarDisplayLineNum(bar);
    auto row = VPlnSRpt_Load_Row(kBarsFile, bar, line, line);
    cSchedLRBf* b = Sched(row);
    if (!b || bar == 0) return;
    // Set before the validator runs, so that the validator sees the new percentage in the buffer
    // and what it adds there is entered by the same enter().
    b->setPercentComplete(percent);
    // The validator completes the actual dates; its answer does not stop the edit.
    handleUserModifiedBarValue(16, bar, b, false);
    b->enter();
}

void cVPlnSRpt::convertBarToMilestone(UInt bar) {
    cVPlnDB* db = VPlnDB();
    const Long line = getBarDisplayLineNum(bar);
    auto row = VPlnSRpt_Load_Row(kBarsFile, bar, line, line);
    cSchedLRBf* b = Sched(row);
    if (!db || !b || bar == 0) return;
    b->setScheduledDuration(0.0);
    b->setRevisedDuration(0.0);
    // With resources assigned, the bar's work is changed through the assignment store, for the
    // whole task. Without them the bar's own work field is set, and just when it has a value, so a
    // bar that never had work does not gain a 0.
    cAssignDB* store = db->getAssignDB();
    if (store && store->hasResourcesAssigned(bar))
        store->setTaskWorkMinutes(bar, 0.0);
    else if (!IS_NilD(b->getWork()))
        b->setWork(0.0);
    // An empty actual duration means no actuals were recorded and must stay empty.
    if (!IS_NilD(b->getActualDuration())) b->setActualDuration(0.0);
    b->enter();
}

void cVPlnSRpt::convertMilestoneToBar(UInt bar) {
    cVPlnDB* db = VPlnDB();
    const Long line = getBarDisplayLineNum(bar);
    auto row = VPlnSRpt_Load_Row(kBarsFile, bar, line, line);
    cSchedLRBf* b = Sched(row);
    if (!db || !b || bar == 0) return;
    // Durations are held in the document's duration units, so 1.0 is one day in a document that
    // shows days and one hour in one that shows hours.
    b->setScheduledDuration(1.0);
    b->setRevisedDuration(1.0);
    cAssignDB* store = db->getAssignDB();
    if (store && store->hasResourcesAssigned(bar)) {
        const UnitsManager units(db);
        // The store takes minutes while setWork() below takes work units, so one unit is converted
        // first: with hours as the work unit the store gets 60.
        store->setTaskWorkMinutes(bar,
                                  units.changeUnits(1.0, db->getWorkUnits(), UnitsManager::kElapsedMinutes));
    } else if (!IS_NilD(b->getWork())) {
        b->setWork(1.0);
    }
    if (!IS_NilD(b->getActualDuration())) b->setActualDuration(1.0);
    b->enter();
}

// Writes straight to the document instead of through a row buffer. The two flags work
// independently, and summary bars are left alone.
void cVPlnSRpt::resetBarDates(UInt bar, bool actuals, bool revised) {
    cVPlnDB* db = VPlnDB();
    if (!db || bar == 0 || db->isSummaryBar(bar)) return;
    const rMoment empty;
    if (actuals) {
        db->setActualStartMoment(bar, empty);
        db->setActualFinishMoment(bar, empty);
        db->setActualDuration(bar, NilD);
        db->setPercentComplete(bar, 0.0);
    }
    if (revised && db->isBarRevised(bar)) {
        db->markBarRevised(bar, false);
        rMoment m;
        // The constraint moment goes back to the scheduled date its type refers to: the start for
        // 3, 5 and 7, the finish for 4, 6 and 8. For other types m stays empty, which clears the
        // moment.
        switch (db->getConstraintType(bar)) {
        case 3:
        case 5:
        case 7:
            db->getScheduledStartMoment(bar, m);
            break;
        case 4:
        case 6:
        case 8:
            db->getScheduledFinishMoment(bar, m);
            break;
        default:
            break;
        }
        db->setConstraintMoment(bar, m);
        Double d = NilD;
        db->getScheduledDuration(bar, d);
        db->setRevisedDuration(bar, d);
    }
}

void cVPlnSRpt::hideBar(UInt bar, bool hide) {
    cVPlnDB* db = VPlnDB();
    if (!db || bar == 0) return;
    Int bits = db->VPlnDB_BarBits(bar);
    if (bits == NilI) bits = 0;
    // Leaving when the state already matches keeps mHiddenBarCount right: hiding the same bar
    // twice must count once. Summary bars are not in that count.
    if (((bits & kBarBit_Hidden) != 0) == hide) return;
    if (!(bits & kBarBit_Summary)) mHiddenBarCount += hide ? 1 : -1;
    bits = Int(hide ? bits | kBarBit_Hidden : bits & ~kBarBit_Hidden);
    // A field without bits is stored as NilI, the counterpart of reading NilI as 0 above. Hiding a
    // bar with an empty field stores kBarBit_Hidden, and showing it again makes the field empty
    // once more.
    const Int stored = bits == 0 ? NilI : bits;
    db->DB_Put_Value(kBarsFile, kBarBitsFld, bar, rValue(reinterpret_cast<const char*>(&stored), 0, 2));
    addSummaryBarUpdate(bar);
}

void cVPlnSRpt::showAllBars() {
    cVPlnDB* db = VPlnDB();
    if (!db) return;
    ForEachLive(*db, kBarsFile, [&](UInt bar) {
        // Summary bars are skipped because their hidden bit follows setShowSummaryBars.
        if (!db->isSummaryBar(bar)) hideBar(bar, false);
    });
}

// The flag changes even without a document. Summary bars that isSummaryBarDisplayable refuses keep
// their hidden bit as it is, whichever way the switch goes.
void cVPlnSRpt::setShowSummaryBars(bool show) {
    cVPlnDB* db = VPlnDB();
    if (mShowSummaryBars == show) return;
    mShowSummaryBars = show;
    if (db)
        ForEachLive(*db, kBarsFile, [&](UInt bar) {
            if (db->isSummaryBarDisplayable(bar)) hideBar(bar, !show);
        });
    calculateGraphSummaries();
    calculateColumnSummaries();
}

cURLObj* cVPlnSRpt::getURLObject(UInt rec, UInt file, UInt field) {
    cVPlnDB* db = VPlnDB();
    auto* url = db ? dynamic_cast<cURLFld*>(db->DB_Fld(file, field)) : nullptr;
    if (!url) return nullptr;
    // The row serves for reading only, so it is not bound to the view model or given display lines
    // as VPlnSRpt_Load_Row does for edits.
    auto row = ZOV::RetainPointer<cSRptLRBf>::Adopt(SRpt_Build_LRBf(file));
    if (!row) return nullptr;
    row->load(rec);
    return cURLFld::URLFld_GetObj_FromLRBF(url, row.get(), file, field, false);
}

// ---- Assignments ----

cAssignment* cVPlnSRpt::addAssignment(UInt resource, UInt bar, Double workMinutes, Double units) {
    cVPlnDB* db = VPlnDB();
    cAssignDB* store = db ? db->getAssignDB() : nullptr;
    return store ? store->addAssignment(resource, bar, workMinutes, units) : nullptr;
}

void cVPlnSRpt::VPlnSRpt_Add_Assignment(cAssignment* assignment, Long barPosition, Long resourcePosition) {
    cVPlnDB* db = VPlnDB();
    cAssignDB* store = db ? db->getAssignDB() : nullptr;
    // The caller gives up the assignment in either case: without a store it is handed to DISP_Obj,
    // so the pointer must not be used after this call.
    if (store)
        store->AssignDB_Add_Assignment(assignment, barPosition, resourcePosition);
    else
        DISP_Obj(assignment);
}

void cVPlnSRpt::VPlnSRpt_Remove_Assignment(UInt resource, UInt bar) {
    cVPlnDB* db = VPlnDB();
    if (cAssignDB* store = db ? db->getAssignDB() : nullptr) store->removeAssignment(resource, bar);
}

void cVPlnSRpt::VPlnSRpt_UnAssign_Rsrc(UInt resource) {
    cVPlnDB* db = VPlnDB();
    if (cAssignDB* store = db ? db->getAssignDB() : nullptr) store->clearAssignedTasks(resource);
}

void cVPlnSRpt::VPlnSRpt_Set_Assign_PerEffort(cAssignment* assignment, Double percent) {
    if (assignment) assignment->setPercentEffort(percent);
}

void cVPlnSRpt::VPlnSRpt_Set_Assign_FxdCost(cAssignment* assignment, Double cost) {
    if (assignment) assignment->setFixedCost(cost);
}

bool cVPlnSRpt::VPlnSRpt_Set_Assign_StdRate(cAssignment* assignment, const cStr& text) {
    return assignment && AssignmentUtils::SetStandardRate(assignment, text);
}

bool cVPlnSRpt::VPlnSRpt_Set_Assign_OvtRate(cAssignment* assignment, const cStr& text) {
    return assignment && AssignmentUtils::SetOvertimeRate(assignment, text);
}

void cVPlnSRpt::VPlnSRpt_UnAssign_Bar(UInt bar) {
    cVPlnDB* db = VPlnDB();
    cAssignDB* store = db ? db->getAssignDB() : nullptr;
    if (!store || bar == 0) return;
    // Work is read before the assignments are cleared, because clearing them can change it. A bar
    // without work needs no recalculation.
    Double work = NilD;
    db->getWork(bar, work);
    store->clearAssignedResources(bar);
    if (IS_NilD(work)) return;
    const UnitsManager units(db);
    const Long durationUnits = db->getDurationUnits();
    const Long workUnits = db->getWorkUnits();
    // With the resources gone, the bar is worked out again at 1.0 units. A fixed duration stays
    // and gives the new work; otherwise the old work stays and gives the new duration. The
    // calculation runs in minutes, so 16 hours of work enters it as 960.
    if (db->isFixedDuration(bar)) {
        Double d = NilD;
        db->getRevisedDuration(bar, d);
        if (IS_NilD(d)) return;
        const Double minutes = WorkUtils::CalculateWork(units.getMinutesFromUnits(d, durationUnits), 1.0);
        db->setWork(bar, units.getUnitsFromMinutes(minutes, workUnits));
    } else {
        const Double minutes = WorkUtils::CalculateDuration(units.getMinutesFromUnits(work, workUnits), 1.0);
        const Double d = units.getUnitsFromMinutes(minutes, durationUnits);
        db->setRevisedDuration(bar, d);
        // The scheduled duration follows as long as the bar is not marked revised; a revised bar
        // keeps its own schedule to return to in resetBarDates.
        if (!db->isBarRevised(bar)) db->setScheduledDuration(bar, d);
    }
}

// Compares names exactly, case and spaces included, and takes the lowest id when several match.
// Gives 0 for an empty name, a missing resource file or a refused new row.
UInt cVPlnSRpt::VPlnSRpt_Find_Or_Add_Resource(const std::wstring& name) {
    cVPlnDB* db = VPlnDB();
    if (!db || name.empty() || !db->DB_File(kResourcesFile)) return 0;
    UInt found = 0;
    ForEachLive(*db, kResourcesFile, [&](UInt id) {
        // ForEachLive cannot be stopped early, so after a match the remaining records are passed
        // over without reading their names.
        if (found != 0) return;
        cStr text;
        db->DB_Cpy_ValueStr(kResourcesFile, kResourcesFile, kResourceNameFld, id, nullptr, &text);
        std::wstring have;
        text.Str_Get(have);
        if (have == name) found = id;
    });
    if (found != 0) return found;
    cRsrcLRBf row(db);
    row.load(0);
    if (!row.setResourceName(name) || !row.enter()) return 0;
    return row.LRBf_MasterRecID();
}

void cVPlnSRpt::validateResourceAssignments(UInt bar) {
    cVPlnDB* db = VPlnDB();
    if (!db || bar == 0) return;
    cStr text;
    db->DB_Cpy_ValueStr(kBarsFile, kBarsFile, kBarResourcesFld, bar, nullptr, &text);
    ResourceNameFieldParser::ResourceInfoList names;
    ResourceNameFieldParser::Tokenize(text, names);
    cAssignDB* store = db->getAssignDB();
    // Each name is looked up afresh, so a new name that occurs twice in the list is created once
    // and found the second time. Work is passed as NilD, with 1.0 units.
    for (const ResourceNameFieldParser::ResourceInfo& info : names)
        if (const UInt resource = VPlnSRpt_Find_Or_Add_Resource(info.name))
            if (store) store->addAssignment(resource, bar, NilD, 1.0);
    VPlnSRpt_Propagate(bar, kBarResourcesFld);
}
