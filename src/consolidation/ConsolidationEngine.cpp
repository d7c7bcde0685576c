/*
 * Merges a sub-project document into a master document and takes it out again. getUpdates runs the
 * merge as a fixed series of phases, whose tables in the members turn the sub-project's ids into
 * the master's; unconsolidate finds merged activities and bar styles by the file GUID stored in
 * them and deletes them. A summary activity in the master stands for each file and carries the
 * file's GUID as its own. Both operations switch off the master's recording of old values while
 * they work, turn exceptions into a log line and an alert, and restore the recording at the end.
 */
#include "consolidation/ConsolidationEngine.h"

#include <exception>
#include <string>
#include <vector>

#include "consolidation/ConsolidationFields.h"
#include "consolidation/ConsolidationText.h"
#include "consolidation/IConsolidationNotifier.h"
#include "core/log/W_Bug.h"
#include "core/text/cStr.h"
#include "database/file/cFileObj.h"
#include "database/objfield/ObjRef.h"
#include "document/cVPlnDB.h"
#include "document/data/cActData.h"
#include "engine/calendar/WorkCalendarDB.h"
#include "engine/calendar/cWrkCal.h"
#include "viewmodel/vplan/cSchedSRpt.h"

using namespace consolidation;

namespace {

// Gives null when the document's report 1 is absent or of another type, so callers have to test
// the result.
cSchedSRpt* EngineScheduleModel(cVPlnDB* db) { return dynamic_cast<cSchedSRpt*>(db->DB_Rpt(1)); }

// What a failed merge or removal tells: one debug-log line and an alert naming the file.
void ReportEngineFailure(const char* operation, const std::wstring& fileName, const char* phase,
                         const std::string& what, Long alert) {
    std::wstring text;
    for (char c : std::string("ConsolidationEngine::") + operation + " failed for \"")
        text.push_back(wchar_t(c));
    text += fileName;
    // The exception text may hold bytes above 127. Where char is signed, the byte 0xE9 would widen
    // to a negative value without the cast; with it the result is 0xE9.
    for (char c : std::string("\" in phase ") + phase + ": " + what)
        text.push_back(wchar_t(static_cast<unsigned char>(c)));
    cStr line;
    line.Str_Cpy(text);
    W_Bug(line);
    ShowAlert(alert, fileName);
}

}  // namespace

// One table for the whole program, built on first use and handed out by reference, so what a
// caller writes stays until the program ends. The calendar log reads it by calendar name.
std::map<std::wstring, std::wstring>& newMasterResourcesTable() {
    static std::map<std::wstring, std::wstring> table;
    return table;
}

// Returns 0 for an id the table does not know, and callers use 0 as "none". With the table {3:
// 12}, id 3 gives 12 and id 4 gives 0.
Long ConsolidationEngine::translate(const std::map<Long, Long>& table, Long id) {
    auto it = table.find(id);
    return it == table.end() ? 0 : it->second;
}

bool ConsolidationEngine::getUpdates(cVPlnDB* master, cVPlnDB* sub, IConsolidationNotifier& notifier,
                                     ConsolidationManager::FileInfo& info) {
    if (!master || !sub) return false;
    // The earlier state is kept so that a master which was not recording does not start to do so
    // afterwards. Every path from here on has to reach the restoring call at the end, which is why
    // the phases run inside a try and no return stands between.
    const bool recording = master->VPlnDB_Recording_OldVals();
    master->VPlnDB_Activate_OldValMgr(false, false);
    mFileGUID = info.fileGUID;
    mFilePath = info.path;
    mFileName = info.name;
    mSummaryActivityId = info.summaryActivityId;
    mProjectCalendarId = info.projectCalendarId;
    mProjectStart = info.projectStart;
    mProjectFinish = info.projectFinish;

    // Declared outside the try so that the failure report can name the phase. It is set before
    // enterPhase each time, so an exception thrown by enterPhase itself is reported under the
    // right name.
    const char* phase = "preConsolidate";
    std::string failure;
    try {
        enterPhase(phase);
        notifier.preConsolidate(mFileName);
        preConsolidate(sub, master);
        phase = "calendars";
        enterPhase(phase);
        consolidateCalendars(sub, master);
        // The sub-project's calendar id means nothing in the master, so it goes through the table
        // that consolidateCalendars has just filled; an unmapped calendar becomes 0. This value
        // reaches info at once, while the start, the finish and the summary activity are copied
        // back only when all phases succeed.
        Long subCalendar = 0;
        sub->getProjectWorkCalendarId(kThisFileGUID, subCalendar);
        mProjectCalendarId = translate(mCalendars, subCalendar);
        info.projectCalendarId = mProjectCalendarId;

        phase = "projectStartDate";

        enterPhase(phase);
        notifier.consolidatingProjectStartDate(mFileName);
        sub->getProjectStartMoment(kThisFileGUID, mProjectStart);
        sub->getProjectFinishMoment(kThisFileGUID, mProjectFinish);

        phase = "barStylePoints";

        enterPhase(phase);
        notifier.consolidatingBarStylePoints(mFileName);
        consolidateBarStylePoints(sub, master, mFileGUID);
        phase = "barStyles";
        enterPhase(phase);
        notifier.consolidatingBarStyles(mFileName);
        preConsolidateBarStyles(master, mFileGUID);
        consolidateBarStyles(sub, master, mFileGUID);
        postConsolidateBarStyles(master, mFileGUID);

        phase = "activities";

        enterPhase(phase);
        notifier.consolidatingActivities(mFileName);
        preConsolidateActivities(master, mFileGUID);
        consolidateActivities(sub, master, mFileGUID);
        postConsolidateActivities(master, mFileGUID);

        phase = "bars";

        enterPhase(phase);
        notifier.consolidatingBars(mFileName);
        preConsolidateBars(master, mFileGUID);
        consolidateBars(sub, master, mFileGUID);
        postConsolidateBars(master, mFileGUID);

        phase = "resources";

        enterPhase(phase);
        notifier.consolidatingResources(mFileName);
        consolidateResources(sub, master, mFileGUID);

        phase = "textBlocks";

        enterPhase(phase);
        notifier.consolidatingTextboxes(mFileName);
        preConsolidateTextBlocks(master, mFileGUID);
        consolidateTextBlocks(sub, master, mFileGUID);
        postConsolidateTextBlocks(master, mFileGUID);
        phase = "pictures";
        enterPhase(phase);
        notifier.consolidatingPictures(mFileName);
        preConsolidatePictures(master, mFileGUID);
        consolidatePictures(sub, master, mFileGUID);
        postConsolidatePictures(master, mFileGUID);

        phase = "links";

        enterPhase(phase);
        notifier.consolidatingLinks(mFileName);
        consolidateLinks(sub, master);

        phase = "assignments";

        enterPhase(phase);
        notifier.consolidatingAssignments(mFileName);
        consolidateAssignments(sub, master);

        phase = "postConsolidate";

        enterPhase(phase);
        notifier.postConsolidate(mFileName);
    } catch (const std::exception& e) {
        failure = e.what();
    } catch (const char* text) {
        failure = text ? text : "";
    } catch (const std::string& text) {
        failure = text;
    } catch (...) {
        failure = "unknown exception";
    }
    const bool done = failure.empty();
    if (done) {
        // The keys of these tables are ids of this sub-project. Another one may use the same
        // numbers for other records, so nothing may be carried over to the next merge.
        mBars.clear();
        mActivities.clear();
        mResources.clear();
        mPoints.clear();
        mStyles.clear();
        mCalendars.clear();
        info.fileGUID = mFileGUID;
        info.path = mFilePath;
        info.name = mFileName;
        info.summaryActivityId = mSummaryActivityId;
        info.projectCalendarId = mProjectCalendarId;
        info.projectStart = mProjectStart;
        info.projectFinish = mProjectFinish;
    } else {
        // The user must not take the master for up to date: fields 4, 6 and 7 stay as they were
        // and the next run, matching by GUID, completes the merge.
        ReportEngineFailure("getUpdates", mFileName, phase, failure, kAlertMergeFailed);
    }
    master->VPlnDB_Activate_OldValMgr(recording, false);
    return done;
}

// Compares the activity's own GUID, where addSummaryActivity puts the file's GUID, and not the
// field that marks merged activities. The id is 0 when nothing matches. An empty GUID is turned
// away first, because it would match an activity that has none.
void ConsolidationEngine::findSummaryActivityID(cVPlnDB* document, const std::wstring& fileGUID, Long& id) {
    id = 0;
    const cFileObj* fo = document ? document->DB_File(kActivities) : nullptr;
    if (!fo || fileGUID.empty()) return;
    const std::u16string want = U16(fileGUID);
    const UInt last = fo->File_Highest_RecID();
    // Record ids start at 1. The test for 0 ends the loop if the highest id is the largest UInt,
    // where ++r wraps round and r <= last would hold for ever.
    for (UInt r = 1; r != 0 && r <= last; ++r) {
        if (fo->File_Record_Free(r, nullptr)) continue;
        if (StoredText(document, kActivities, kActGUID, r) == want) {
            id = r;
            return;
        }
    }
}

Long ConsolidationEngine::addSummaryActivity(cVPlnDB* master, const std::wstring& name,
                                             const std::wstring& fileGUID) {
    cSchedSRpt* vm = EngineScheduleModel(master);
    cFileObj* fo = master->DB_File(kActivities);
    if (!vm || !fo) return 0;
    const UInt id = fo->File_New_RecID();
    if (cRecData* data = master->VPlnDB_Clone_Dflt_RecData(kActivities, kActRecData)) {
        if (auto* act = dynamic_cast<cActData*>(data)) act->ActData_Set_Level(1);
        cObj* obj = data;
        // When the put fails the clone still belongs to this method and is disposed of here; after
        // a success it must not be.
        if (master->DB_Put_Value(kActivities, kActRecData, id, ObjRef_Value(&obj)) != 0) DISP_Obj(obj);
    }
    StoreText(master, kActivities, kActName, id, U16(name));
    // This GUID is how the next merge recognises the summary activity and uses it again instead of
    // adding a second one.
    StoreText(master, kActivities, kActGUID, id, U16(fileGUID));
    vm->SRpt_Add_Record(id, vm->SRpt_RecDisTbl_NumLines() + 1, true, false, false);
    return id;
}

void ConsolidationEngine::expandAndRestore(cSchedSRpt* viewModel) {
    if (!viewModel) return;
    // Summaries are suspended while the rows are restored and expanded, and the last call resumes
    // them. A return added in between would leave them suspended.
    viewModel->SRpt_Set_Summariess_Suspend(true, false, false);
    viewModel->SRpt_Restore_Master_Info(false, false);
    viewModel->SchedSRpt_ExpandAll(false, 0);
    viewModel->SRpt_Set_Summariess_Suspend(false, false, false);
}

void ConsolidationEngine::preConsolidate(cVPlnDB* sub, cVPlnDB* master) {
    expandAndRestore(EngineScheduleModel(sub));
    expandAndRestore(EngineScheduleModel(master));
    Long summary = 0;
    findSummaryActivityID(master, mFileGUID, summary);
    if (summary == 0) summary = addSummaryActivity(master, mFileName, mFileGUID);
    mSummaryActivityId = summary;
    // The master's units win: the sub-project's document itself is changed before any of its data
    // is merged.
    if (sub->getDurationUnits() != master->getDurationUnits())
        sub->setDurationUnits(master->getDurationUnits());
}

void ConsolidationEngine::consolidateCalendars(cVPlnDB* sub, cVPlnDB* master) {
    mCalendars.clear();
    WorkCalendarDB* subCalendars = sub->getWorkCalendarDB();
    WorkCalendarDB* masterCalendars = master->getWorkCalendarDB();
    if (!subCalendars || !masterCalendars) return;
    // The list holds borrowed pointers that live only as long as the sub-project keeps its
    // calendars. Both passes walk it.
    std::vector<std::pair<Long, cWrkCal*>> calendars;
    for (const auto& [id, cal] : subCalendars->getWorkCalendars()) calendars.emplace_back(id, cal.get());
    // Base calendars first: a resource calendar's copy names its base by the master's id.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& [subId, cal] : calendars) {
            if (!cal || cal->isBaseCalendar() != (pass == 0)) continue;
            // A calendar is matched by name first and by GUID only if the name search gives NilL.
            // NilL is then turned into 0, so that a single value means "not found" below.
            Long found = masterCalendars->findCalendarId(cal->getCalendarName(), pass == 0 ? 0 : 1);
            cStr guid;
            subCalendars->findGuid(subId, guid);
            if (found == NilL) found = !guid.Str_Empty() ? masterCalendars->findId(guid) : 0;
            if (found == NilL) found = 0;
            auto* copy = new cWrkCal(master);
            cal->WrkCal_Duplicate(copy);
            // If the sub-project's base calendar 3 became 12 in the master, a resource calendar
            // based on 3 now names 12. The first pass must have mapped the base by then, otherwise
            // the result is 0.
            if (pass == 1) copy->setBaseCalendarId(translate(mCalendars, cal->getBaseCalendarId()));
            Long masterId = found;
            // A match is replaced under its existing id, so what refers to that id in the master
            // stays valid. A new calendar takes its GUID along when it has one, which lets a later
            // merge find it even after it was renamed.
            if (found != 0 && masterCalendars->hasWorkCalendar(found)) {
                masterCalendars->setWorkCalendar(found, copy);
            } else {
                masterId = guid.Str_Empty() ? masterCalendars->addWorkCalendar(copy)
                                            : masterCalendars->addWorkCalendar(guid, copy);
            }
            mCalendars[subId] = masterId;
        }
    }
}

bool ConsolidationEngine::unconsolidate(cVPlnDB* master, const std::wstring& fileGUID) {
    if (!master) return false;
    const bool recording = master->VPlnDB_Recording_OldVals();
    master->VPlnDB_Activate_OldValMgr(false, false);
    std::string failure;
    const char* phase = "activities";
    try {
        enterPhase(phase);
        cSchedSRpt* vm = EngineScheduleModel(master);
        const std::u16string want = U16(fileGUID);
        if (vm) {
            // The ids are gathered before anything is deleted, because deleting changes the rows
            // this loop counts through. For the same reason the line number is looked up afresh
            // for each deletion.
            std::vector<UInt> doomed;
            const Long rows = vm->getLastRowID();
            for (Long row = 1; row <= rows; ++row) {
                const UInt act = vm->getActivityID(row);
                if (act != 0 && StoredText(master, kActivities, kActFileGUID, act) == want)
                    doomed.push_back(act);
            }
            const cFileObj* acts = master->DB_File(kActivities);
            for (UInt act : doomed) {
                // A collapsed parent deleted before took its hidden children with it.
                if (acts->File_Record_Free(act, nullptr)) continue;
                vm->deleteActivitys(act, vm->SRpt_RecDisTbl_RecLNum(act), false);
            }
            phase = "summaryActivity";
            enterPhase(phase);
            // The summary activity carries the file's GUID as its own GUID and is not given the
            // file field when created, so the loop above does not pick it up and it needs this
            // search of its own.
            Long summary = 0;
            findSummaryActivityID(master, fileGUID, summary);
            if (summary != 0)
                vm->deleteActivity(UInt(summary), vm->SRpt_RecDisTbl_RecLNum(UInt(summary)), false);
        }
        phase = "barStyles";
        enterPhase(phase);
        if (const cFileObj* styles = master->DB_File(kBarStyles)) {
            const UInt last = styles->File_Highest_RecID();
            for (UInt s = 1; s != 0 && s <= last; ++s)
                if (!styles->File_Record_Free(s, nullptr) &&
                    StoredText(master, kBarStyles, kStyleFileGUID, s) == want)
                    master->VPlnDB_Delete_BarStyle(s, false);
        }
    } catch (const std::exception& e) {
        failure = e.what();
    } catch (const char* text) {
        failure = text ? text : "";
    } catch (...) {
        failure = "unknown exception";
    }
    if (!failure.empty()) {
        // The alert shows the file's name from the master's table, and the GUID when the table has
        // no entry or an empty name.
        std::wstring name;
        if (ConsolidationManager* table = master->getConsolidationManager()) {
            ConsolidationManager::FileInfo entry;
            if (table->getFileInfo(fileGUID, entry)) name = entry.name;
        }
        ReportEngineFailure("unconsolidate", name.empty() ? fileGUID : name, phase, failure,
                            kAlertRemoveFailed);
    }
    master->VPlnDB_Activate_OldValMgr(recording, false);
    return failure.empty();
}

// Gathers the master's records in one file that came from the given sub-project. The two member
// tables serve one file at a time and are emptied on each call, so findCandidate answers for the
// latest call only. When the file is absent both are left empty.
void ConsolidationEngine::collectCandidates(cVPlnDB* master, UInt file, UInt guidField, UInt fileGUIDField,
                                            const std::wstring& fileGUID) {
    mCandidates.clear();
    mCandidateByGUID.clear();
    const cFileObj* fo = master->DB_File(file);
    if (!fo) return;
    const std::u16string want = U16(fileGUID);
    const UInt last = fo->File_Highest_RecID();
    for (UInt r = 1; r != 0 && r <= last; ++r) {
        if (fo->File_Record_Free(r, nullptr)) continue;
        if (StoredText(master, file, fileGUIDField, r) != want) continue;
        mCandidates[r] = true;
        const std::u16string guid = StoredText(master, file, guidField, r);
        // The first candidate in ascending id answers for its GUID.
        if (!guid.empty()) mCandidateByGUID.emplace(guid, r);
    }
}

// Returns 0 for no match, which cannot be mistaken for a record since ids start at 1. Records
// without a GUID are never entered in the table, so an empty GUID finds nothing.
UInt ConsolidationEngine::findCandidate(const std::u16string& guid) const {
    if (guid.empty()) return 0;
    auto it = mCandidateByGUID.find(guid);
    return it == mCandidateByGUID.end() ? 0 : it->second;
}
