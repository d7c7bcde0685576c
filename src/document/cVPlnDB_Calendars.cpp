/*
 * Works out which calendar governs a bar, a resource, a link's lag or a project, keeps the
 * duration and work units, and reads and writes the list of consolidated sub-projects. A bar's
 * calendar is looked up in steps: its own calendar id, then the project calendar of the
 * sub-project named by its source GUID, or the document's project calendar when it has none. The
 * id getters hand back stored numbers, while the cWrkCal getters for bars and resources also check
 * them against mCalendars and fall back to a project calendar. Sub-project calendar ids live in
 * mConsolidation, which addPawnFile creates when needed, so the other methods test it first.
 */
#include <cstring>

#include "core/app/IPromptHost.h"
#include "core/log/W_Bug.h"
#include "core/table/cVLT.h"
#include "database/field/cFld.h"
#include "database/field/cIntFld.h"
#include "database/file/cFileObj.h"
#include "database/report/cRpt.h"
#include "document/IDocumentViewModel.h"
#include "document/cVPlnDB.h"
#include "document/calc/cVPlnDynCalcMgr.h"
#include "document/consolidation/ConsolidationManager.h"
#include "document/detail/RecordWalk.h"
#include "document/field/ConstraintTypeFld.h"
#include "document/field/ResourceNameFieldParser.h"
#include "document/field/TaskCalendarField.h"
#include "document/field/cFlagFld.h"
#include "document/field/cPerComplFld.h"
#include "document/field/cUniqueIDFld.h"
#include "engine/assign/cAssignDB.h"
#include "engine/calendar/cWrkCal.h"
#include "engine/links/rLink.h"

namespace {

// Bar fields read here.
constexpr UInt kCalendarsBarSchedDuration = 5;
constexpr UInt kCalendarsBarRevisedDuration = 10;
constexpr UInt kCalendarsBarActualDuration = 15;
constexpr UInt kBarWork = 47;
constexpr UInt kBarSourceGUID = 52;
constexpr UInt kCalendarsBarSuccTbl = 58;
constexpr UInt kCalendarsBarTaskCalendar = 59;
// Activity field read here: the activity's GUID.
constexpr UInt kCalendarsActGUID = 13;
// Resource fields read here.
constexpr UInt kCalendarsRsrcName = 2;
constexpr UInt kCalendarsRsrcCalendar = 16;
constexpr UInt kCalendarsRsrcBaseCalendar = 17;

// Reads the stored bytes as two-byte characters. An odd last byte is dropped: with 5 bytes the
// loop takes offsets 0 and 2 and stops at 4. An empty value gives an empty string.
std::wstring TextValue(const cDB* db, UInt file, UInt field, UInt record) {
    rValue v;
    db->DB_Get_Value(file, file, field, record, false, v);
    std::wstring out;
    for (Long i = 0; i + 1 < v.size; i += 2) {
        char16_t c;
        std::memcpy(&c, v.bytes() + i, 2);
        out.push_back(wchar_t(c));
    }
    return out;
}

// Successor line of bars field 58, 16 bytes, in memory in native order:
//   0  UInt  record id of the successor bar
//   2  Int   link type
//   4  Long  lag in minutes
//   8  Long  lag calendar code
//  12  Long  link duration in minutes
// True with the line's lag-calendar code when the bar's table has a line for the successor.
bool SuccessorLagCode(const cDB* db, UInt bar, UInt successor, Long& code) {
    rValue v;
    db->DB_Get_Value(kBarsFile, kBarsFile, kCalendarsBarSuccTbl, bar, false, v);
    constexpr Long kLine = Long(sizeof(rSuccLinkTL));
    // A partial line at the end is not read: in 40 bytes the lines at 0 and 16 are taken, and 32 +
    // 16 goes past the end.
    for (Long at = 0; at + kLine <= v.size; at += kLine) {
        rSuccLinkTL line;
        std::memcpy(&line, v.bytes() + at, sizeof line);
        if (line.bar != successor) continue;
        code = line.link.lagCalendar;
        return true;
    }
    // The code is left as the caller set it, which getLagWorkCalendarId relies on for its
    // fallback.
    return false;
}

}  // namespace

// ---- Calendars ----

namespace {

// A calendar id the table does not hold (a damaged or older file) stands for the project
// calendar, as in the scheduling pass; each such id is logged once.
bool CalendarsKnownId(const WorkCalendarDB& calendars, Long id, const char* what, Long record) {
    // False only reports that the id is unknown; each caller must then fetch the project calendar
    // itself.
    if (calendars.hasWorkCalendar(id)) return true;
    if (calendars.firstReportOfUnknownId(id)) W_Bug(what, record, id);
    return false;
}

}  // namespace

// The fallback is the document's own project calendar, since an id alone does not tell which
// sub-project it came from. For the same reason the log gets record 0.
cWrkCal* cVPlnDB::getWorkCalendarFromId(Long id) {
    if (CalendarsKnownId(mCalendars, id, "cVPlnDB: the calendar does not exist; the project calendar counts",
                         0))
        return mCalendars.getWorkCalendar(id);
    return getProjectWorkCalendar(kThisFileGUID);
}

// Looks in four places: the bars' task calendars, the lag calendars in their successor lines, the
// resources' base calendars and the sub-projects' project calendars. The document's own project
// calendar id is not compared, so false says nothing about that one.
bool cVPlnDB::isWorkCalendarUsedByRecords(Long id) const {
    bool used = false;
    ForEachRecord(this, kBarsFile, [&](UInt bar) {
        // The walk goes on after a hit, so the flag turns the remaining visits into quick returns.
        if (used) return;
        if (DB_Get_Long(kBarsFile, kBarsFile, kCalendarsBarTaskCalendar, bar) == id) used = true;
        rValue v;
        DB_Get_Value(kBarsFile, kBarsFile, kCalendarsBarSuccTbl, bar, false, v);
        for (Long at = 0; !used && at + 16 <= v.size; at += 16) {
            Long code;
            std::memcpy(&code, v.bytes() + at + 8, 4);
            // Only codes from 0 up are compared as calendar ids; a lag code of -1 does not count
            // as a use, whatever id is asked for.
            if (code >= 0 && code == id) used = true;
        }
    });
    ForEachRecord(this, kResourcesFile, [&](UInt r) {
        // This is the base calendar field, not the field that getResourceWorkCalendarId reads for
        // the resource's own calendar.
        if (!used && DB_Get_Long(kResourcesFile, kResourcesFile, kCalendarsRsrcBaseCalendar, r) == id)
            used = true;
    });
    // The project calendars of consolidated sub-projects live in this document's table too.
    if (mConsolidation)
        for (Long n = 1; !used && n <= mConsolidation->getFileCount(); ++n) {
            // Sub-project indexes start at 1 and include the count itself, so with 3 files the
            // loop asks for 1, 2 and 3.
            std::wstring guid;
            mConsolidation->getFileGUID(n, guid);
            ConsolidationManager::FileInfo entry;
            if (mConsolidation->getFileInfo(guid, entry) && entry.projectCalendarId == id) used = true;
        }
    return used;
}

void cVPlnDB::getProjectWorkCalendarId(const std::wstring& fileGUID, Long& id) {
    if (fileGUID == kThisFileGUID) {
        id = mCalendars.getProjectCalendarId();
        return;
    }
    rPawnFileInfo info;
    // The result is not needed: for an unknown GUID getPawnFileInfo has reset info, and id becomes
    // the default calendarId of an empty rPawnFileInfo.
    getPawnFileInfo(fileGUID, info);
    id = info.calendarId;
}

void cVPlnDB::setProjectWorkCalendarId(const std::wstring& fileGUID, Long id) {
    if (fileGUID == kThisFileGUID) {
        mCalendars.setProjectCalendarId(id);
        return;
    }
    rPawnFileInfo info;
    // An unknown GUID changes nothing. Without this return addPawnFile would insert a new
    // sub-project with an empty path. The read also brings in the path and dates, which
    // addPawnFile writes back along with the new id.
    if (!getPawnFileInfo(fileGUID, info)) return;
    info.calendarId = id;
    addPawnFile(fileGUID, info);
}

cWrkCal* cVPlnDB::getProjectWorkCalendar(std::wstring fileGUID) {
    Long id = 0;
    getProjectWorkCalendarId(fileGUID, id);
    return mCalendars.getProjectWorkCalendar(id);
}

// Bar 0 stands for the project itself. The id is not checked against the calendar table, so it can
// differ from the calendar getWorkCalendar returns, which replaces an unknown task calendar with
// the project's.
Long cVPlnDB::getWorkCalendarId(Long bar) {
    if (bar == 0) return mCalendars.getProjectCalendarId();
    Long id = NilL;
    if (getTaskWorkCalendarId(bar, id) != NilL) return id;
    std::wstring guid;
    getBarFileGUID(bar, guid);
    getProjectWorkCalendarId(guid, id);
    return id;
}

// A task calendar id that is set but unknown is treated like one that is not set: the search goes
// on to the project calendar of the file the bar came from.
cWrkCal* cVPlnDB::getWorkCalendar(Long bar) {
    Long id = NilL;
    if (bar != 0 && getTaskWorkCalendarId(bar, id) != NilL &&
        CalendarsKnownId(mCalendars, id,
                         "cVPlnDB: the task calendar does not exist; the project calendar counts", bar))
        return mCalendars.getWorkCalendar(id);
    std::wstring guid;
    if (bar != 0) {
        // Most bars are the document's own, with no source GUID: nothing to copy.
        rValue v;
        // The held view of the field is tried first; only without it is the field object asked,
        // and a file that lacks the field gives an empty value.
        if (!heldVarValue(kBarsFile, kBarSourceGUID, UInt(bar), v)) {
            const cFld* f = VPlnDB_Bar_Fld(kBarSourceGUID);
            v = f ? f->Fld_Get_Value(UInt(bar), false) : rValue();
        }
        // Two bytes are one character, the least that counts as a GUID. Only then is the string
        // built.
        if (!v.empty() && v.size >= 2) getBarFileGUID(bar, guid);
    }
    // The document's own file (kThisFileGUID, the empty text): its project calendar, without
    // passing the text on.
    if (guid.empty()) return mCalendars.getProjectWorkCalendar(mCalendars.getProjectCalendarId());
    return getProjectWorkCalendar(guid);
}

// The id is both returned and stored, so a caller can test it against NilL and go on using it.
// NilL means that the bar has no calendar of its own.
Long cVPlnDB::getTaskWorkCalendarId(Long bar, Long& id) {
    rValue held;
    id = heldBarValue(kCalendarsBarTaskCalendar, UInt(bar), false, held)
             ? Fld_Value_Long(held)
             : DB_Get_Long(kBarsFile, kBarsFile, kCalendarsBarTaskCalendar, UInt(bar));
    return id;
}

// The code passed in counts only when the predecessor's table has no line for the successor. If
// the caller passes 0 and the stored line holds 3, then 3 is resolved.
Long cVPlnDB::getLagWorkCalendarId(Long predecessor, Long successor, Long code) {
    Long lineCode = 0;
    if (SuccessorLagCode(this, UInt(predecessor), UInt(successor), lineCode)) code = lineCode;
    return rLink::GetLagCalendarId(*this, code, predecessor, successor);
}

void cVPlnDB::getResourceWorkCalendarId(Long resource, Long& id) {
    id = DB_Get_Long(kResourcesFile, kResourcesFile, kCalendarsRsrcCalendar, UInt(resource));
}

// Null means that the resource has no calendar of its own, so callers must test for it. An id that
// is set but unknown gives the project calendar instead.
cWrkCal* cVPlnDB::getResourceWorkCalendar(Long resource) {
    Long id = NilL;
    getResourceWorkCalendarId(resource, id);
    if (id == NilL) return nullptr;
    if (CalendarsKnownId(mCalendars, id,
                         "cVPlnDB: the resource calendar does not exist; the project calendar counts",
                         resource))
        return mCalendars.getWorkCalendar(id);
    return getProjectWorkCalendar(kThisFileGUID);
}

void cVPlnDB::getResourceName(Long resource, std::wstring& name) {
    name = TextValue(this, kResourcesFile, kCalendarsRsrcName, UInt(resource));
}

namespace {
// Collection 677, items 20 and 21: why a resource name or a duration was refused.
constexpr Long kDocumentStrings = 677;
constexpr Long kBadResourceNameItem = 20;
constexpr Long kDurationTooLongItem = 21;
}  // namespace

// When this returns false the user has already seen the alert.
bool cVPlnDB::VPlnDB_Accept_ResourceName(const std::wstring& name) {
    if (ResourceNameFieldParser::IsValidResourceName(name)) return true;
    PromptHost().SHOW_OK_ALERT(0, kDocumentStrings, kBadResourceNameItem);
    return false;
}

void cVPlnDB::VPlnDB_Alert_DurationTooLong() {
    PromptHost().SHOW_OK_ALERT(0, kDocumentStrings, kDurationTooLongItem);
}

// The number is taken in the document's current duration units, so the answer for the same number
// can change after setDurationUnits.
bool cVPlnDB::VPlnDB_Is_Duration_Too_Long(Double duration) {
    return getUnitsManager().isBeyondDurationLimit(duration, getDurationUnits());
}

// Also renames the resource's own calendar to match. A refused name leaves both the record and the
// calendar as they were.
Int cVPlnDB::setResourceName(Long resource, const std::wstring& name) {
    // Such a name would read back from the Resources column as several resources.
    if (!VPlnDB_Accept_ResourceName(name)) return kErr_BadResourceName;
    cStr text;
    text.Str_Cpy(name);
    const Int err = DB_Put_ValueStr(kResourcesFile, kCalendarsRsrcName, UInt(resource), nullptr, &text);
    Long id = NilL;
    getResourceWorkCalendarId(resource, id);
    // The table is asked directly rather than through getResourceWorkCalendar, whose fallback for
    // an unknown id would get the project calendar renamed after the resource.
    if (id != NilL && mCalendars.hasWorkCalendar(id)) mCalendars.getWorkCalendar(id)->setCalendarName(text);
    return err;
}

void cVPlnDB::getBarFileGUID(Long bar, std::wstring& guid) {
    guid = TextValue(this, kBarsFile, kBarSourceGUID, UInt(bar));
}

// Gives the same answer as testing the text from getBarFileGUID for emptiness, but builds no
// string.
bool cVPlnDB::hasBarFileGUID(Long bar) {
    // Most bars are the document's own, with no source GUID: nothing to copy. A pass asks this
    // of every bar: through the held view of the field while the bar fields are held.
    rValue v;
    if (!heldVarValue(kBarsFile, kBarSourceGUID, UInt(bar), v)) {
        const cFld* f = VPlnDB_Bar_Fld(kBarSourceGUID);
        v = f ? f->Fld_Get_Value(UInt(bar), false) : rValue();
    }
    return !v.empty() && v.size >= 2;
}

// ---- Units ----

Long cVPlnDB::getDurationUnits() { return mDurationUnits; }

// Rescales the stored durations so that each bar keeps its length: if a day counts as 8 hours, 2
// days become 16 hours. Changing mDurationUnits alone would turn them into 2 hours.
void cVPlnDB::setDurationUnits(Long unitType) {
    const Long old = mDurationUnits;
    ForEachRecord(this, kBarsFile, [&](UInt bar) {
        for (UInt field :
             {kCalendarsBarSchedDuration, kCalendarsBarRevisedDuration, kCalendarsBarActualDuration}) {
            cFld* f = DB_Fld(kBarsFile, field);
            if (!f) continue;
            const Double d = DB_Get_Double(kBarsFile, kBarsFile, field, bar);
            // An unset duration stays unset; the nil marker is not a number to convert.
            if (IS_NilD(d)) continue;
            Double converted = mUnits.changeUnits(d, old, unitType);
            // No old value is recorded: the unit change is not an edit of the bar.
            f->Fld_Put_Value(bar, rValue(&converted, 0, 8));
        }
    });
    mDurationUnits = unitType;
}

// The resource view model's units win when it has them; mWorkUnits serves otherwise. setWorkUnits
// picks its target by the same test, and the two must stay alike or a new unit would be stored
// where it is not read.
Long cVPlnDB::getWorkUnits() {
    IDocumentViewModel* vm = VPlnDB_RsrcViewModel();
    return vm && vm->hasWorkUnits() ? vm->getWorkUnits() : mWorkUnits;
}

void cVPlnDB::setWorkUnits(Long unitType) {
    // Read before the new unit is stored, since every conversion below starts from it.
    const Long old = getWorkUnits();
    if (DB_Fld(kBarsFile, kBarWork)) {
        ForEachRecord(this, kBarsFile, [&](UInt bar) {
            // The assignments define the work of a bar with resources.
            if (mAssignDB && mAssignDB->hasResourcesAssigned(bar)) return;
            const Double d = DB_Get_Double(kBarsFile, kBarsFile, kBarWork, bar);
            if (IS_NilD(d)) return;
            DB_Set_Double(kBarsFile, kBarWork, bar, mUnits.changeUnits(d, old, unitType));
        });
    }
    IDocumentViewModel* vm = VPlnDB_RsrcViewModel();
    if (vm && vm->hasWorkUnits())
        vm->setWorkUnits(unitType);
    else
        mWorkUnits = unitType;
}

void cVPlnDB::getWork(Long bar, Double& work) {
    work = DB_Get_Double(kBarsFile, kBarsFile, kBarWork, UInt(bar));
}

Int cVPlnDB::setWork(Long bar, Double work) { return DB_Set_Double(kBarsFile, kBarWork, UInt(bar), work); }

// ---- cDB hooks ----

rMoment cVPlnDB::DB_Moment() {
    IDocumentViewModel* vm = VPlnDB_SchedViewModel();
    return vm ? vm->currentMoment() : rMoment();
}

Int cVPlnDB::DB_WeekStart() {
    IDocumentViewModel* vm = VPlnDB_SchedViewModel();
    if (!vm) return 1;
    Int mode = 0, day = 1;
    vm->weekStart(mode, day);
    if (mode == 1) return day;
    // In mode 2 the week starts on the day after the given one, with 7 wrapping round: day 3 gives
    // 4, day 7 gives 1.
    if (mode == 2) return day >= 7 ? 1 : Int(day + 1);
    return 1;
}

// Builds the field classes that belong to the document; types not listed go to cDB.
cFld* cVPlnDB::DB_Alloc_Fld(Int type) {
    switch (type) {
    case cFlagFld::kFieldType:
        return new cFlagFld;
    case cPerComplFld::kFieldType:
        return new cPerComplFld;
    case cUniqueIDFld::kFieldType:
        return new cUniqueIDFld;
    case ConstraintTypeFld::kFieldType:
        return new ConstraintTypeFld;
    // The resource base-calendar field shares the type; the schema makes it by its class.
    case TaskCalendarField::kFieldType:
        return new TaskCalendarField;
    default:
        break;
    }
    return cDB::DB_Alloc_Fld(type);
}

cAppDynCalcMgr* cVPlnDB::DB_New_AppDynCalcMgr() { return new cVPlnDynCalcMgr; }

// ---- Sub-project files ----

bool cVPlnDB::isMasterFile() { return getPawnFilesCount() > 0; }

Long cVPlnDB::getPawnFilesCount() { return mConsolidation ? mConsolidation->getFileCount() : 0; }

// Adds or replaces one entry. The fields copied here must match those in getPawnFileInfo:
// setProjectWorkCalendarId reads an entry through that method and writes it back through this one,
// so a field handled only here would be reset.
void cVPlnDB::addPawnFile(const std::wstring& guid, const rPawnFileInfo& info) {
    if (!mConsolidation)
        mConsolidation = ZOV::RetainPointer<ConsolidationManager>::Adopt(new ConsolidationManager);
    ConsolidationManager::FileInfo entry;
    // What the document does not carry of an entry it replaces stays.
    mConsolidation->getFileInfo(guid, entry);
    entry.fileGUID = guid;
    entry.path = info.path;
    entry.projectCalendarId = info.calendarId;
    entry.projectStart = info.start;
    entry.projectFinish = info.finish;
    mConsolidation->insertFile(guid, entry);
}

void cVPlnDB::removePawnFile(const std::wstring& guid) {
    if (mConsolidation) mConsolidation->eraseFile(guid);
}

void cVPlnDB::getPawnFileUpdate(const std::wstring& guid) {
    if (mConsolidation) mConsolidation->getUpdate(guid);
}

void cVPlnDB::getPawnFileUpdates() {
    if (mConsolidation) mConsolidation->getUpdates();
}

void cVPlnDB::getPawnFileGUID(Long index, std::wstring& guid) {
    guid.clear();
    if (mConsolidation) mConsolidation->getFileGUID(index, guid);
}

// info is reset first, so after false it holds defaults and nothing from an earlier call.
bool cVPlnDB::getPawnFileInfo(const std::wstring& guid, rPawnFileInfo& info) {
    info = rPawnFileInfo();
    ConsolidationManager::FileInfo entry;
    if (!mConsolidation || !mConsolidation->getFileInfo(guid, entry)) return false;
    info.path = entry.path;
    info.calendarId = entry.projectCalendarId;
    info.start = entry.projectStart;
    info.finish = entry.projectFinish;
    return true;
}

// The consolidation manager knows activities by GUID, so the record's GUID is read first; an
// activity without one is not a summary.
bool cVPlnDB::isSummaryActivity(Long activity) {
    if (!mConsolidation) return false;
    const std::wstring guid = TextValue(this, kActivitiesFile, kCalendarsActGUID, UInt(activity));
    return !guid.empty() && mConsolidation->isSummaryActivity(guid);
}
