/*
 * Gives a plan document's callers typed access to its bars, links, activities, resources and
 * styles, which are stored as raw bytes in numbered fields. Most raw reads funnel through Exact,
 * while writes go to the database by file, field and record number. While a hold is open
 * (mBarFieldHolds above zero), the reads made for every bar of a pass take a shortcut through
 * field pointers and views kept in the mHeld members; outside a hold they fall back to the
 * ordinary lookup, and both ways must give the same values. Link and item lines are handed out as
 * pointers into storage rather than copies, except where alignment forces one. The last part
 * answers document-wide options from field defaults and forwards a pass's changes to the schedule
 * view model, doing nothing where there is none.
 */
#include <cstdint>
#include <cstring>
#include <typeinfo>

#include "core/except/cZOVException.h"
#include "core/server/cIDSrv.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "database/default/cDBDflVal.h"
#include "database/field/cDblFld.h"
#include "database/field/cFixedFld.h"
#include "database/field/cFld.h"
#include "database/field/cIntFld.h"
#include "database/field/cVarFld.h"
#include "database/file/cFileObj.h"
#include "document/IDocumentViewModel.h"
#include "document/cVPlnDB.h"
#include "document/consolidation/ConsolidationManager.h"
#include "document/field/cFlagFld.h"
#include "document/undo/cReAssignTbl.h"
#include "document/undo/cVPlnOldValMgr.h"

namespace {

// Bars file.
constexpr UInt kBarSchedDuration = 5;
constexpr UInt kBarRevisedDuration = 10;
constexpr UInt kBarActualDuration = 15;
constexpr UInt kBarPercentComplete = 16;
constexpr UInt kBarPriority = 18;
constexpr UInt kBarResources = 21;
constexpr UInt kAccessorsBarBits = 25;
constexpr UInt kAccessorsBarStyle = 26;
constexpr UInt kBarEarlyStart = 29;
constexpr UInt kBarEarlyFinish = 31;
constexpr UInt kBarLateStart = 33;
constexpr UInt kBarLateFinish = 35;
constexpr UInt kAccessorsBarConstraintType = 37;
constexpr UInt kBarConstraintMoment = 38;
// The bar's own calendar id, as cVPlnDB_Calendars.cpp reads it.
constexpr UInt kAccessorsBarTaskCalendar = 59;
constexpr UInt kBarFinishFloat = 40;
constexpr UInt kBarStartFloat = 41;
constexpr UInt kBarFreeFloat = 42;
constexpr UInt kBarTotalFloat = 43;
constexpr UInt kBarCritical = 44;
constexpr UInt kAccessorsBarGUID = 51;
constexpr UInt kBarPredTbl = 57;
constexpr UInt kBarSuccTbl = 58;
// Same number as kAccessorsBarTaskCalendar: setTaskWorkCalendarId writes through this name and
// heldBarTaskValues reads through the other, so the two must stay equal.
constexpr UInt kBarTaskCalendar = 59;
constexpr UInt kBarEffortDriven = 60;
constexpr UInt kAccessorsBarFixedDuration = 61;
constexpr UInt kBarIgnoreRsrcCalendars = 64;
// Activities file.
constexpr UInt kActName = 2;
constexpr UInt kActItems = 4;
constexpr UInt kActNotes = 9;
constexpr UInt kActFileGUID = 12;
constexpr UInt kAccessorsActGUID = 13;
// Resources file.
constexpr UInt kRsrcFileGUID = 13;
constexpr UInt kRsrcCalendar = 16;
constexpr UInt kAccessorsRsrcBaseCalendar = 17;
// Text blocks and pictures.
constexpr UInt kAccessorsItemGUID = 7;
constexpr UInt kItemFileGUID = 8;
// Bar styles and bar points.
constexpr UInt kStyleGUID = 18;
constexpr UInt kStyleFileGUID = 19;
constexpr UInt kPointGUID = 4;
constexpr UInt kPointFileGUID = 5;

// Offset of the link duration in a successor line (see rLink.h).
constexpr Long kSuccLineDuration = 2 + 10;

// The stored value exactly as the field holds it; a stored nil counts as empty.
rValue Exact(const cVPlnDB* db, UInt file, UInt field, UInt record) {
    rValue held;
    // The held lookups come first, and the first one that answers ends the search. The field
    // object is looked up only when neither has the value, which is also the path taken for files
    // other than bars and activities if nothing is held for them.
    if (file == kBarsFile && db->heldBarValue(field, record, true, held)) return held;
    if (db->heldVarValue(file, field, record, held)) return held;
    const cFld* f = file == kBarsFile         ? db->VPlnDB_Bar_Fld(field)
                    : file == kActivitiesFile ? db->VPlnDB_Act_Fld(field)
                                              : db->DB_Fld(file, field);
    // An unknown field gives the same empty value as an empty record, so callers need a single
    // test for both.
    return f ? f->Fld_Get_Value(record, true) : rValue();
}

// NilD stands for no value: it is returned for an empty record and for a value that is not exactly
// 8 bytes long. The bytes are copied out because a stored value may lie at any address.
Double DoubleOf(const cVPlnDB* db, UInt field, UInt bar) {
    const rValue v = Exact(db, kBarsFile, field, bar);
    Double d = NilD;
    if (!v.empty() && v.size == 8) std::memcpy(&d, v.bytes(), 8);
    return d;
}

// A flag is yes only for the stored 16-bit 1; an empty value is no.
bool FlagOf(const cVPlnDB* db, UInt field, UInt bar) {
    const rValue v = Exact(db, kBarsFile, field, bar);
    Int flag = 0;
    if (!v.empty() && v.size == 2) std::memcpy(&flag, v.bytes(), 2);
    return flag == cFlagFld::kYes;
}

// Writes an explicit no rather than clearing the field, so after this call the record holds a
// 2-byte flag in either case.
Int PutFlag(cVPlnDB* db, UInt field, UInt bar, bool on) {
    const Int flag = on ? cFlagFld::kYes : cFlagFld::kNo;
    return db->DB_Put_Value(kBarsFile, field, bar, rValue(&flag, 0, 2));
}

// The stored text copied as it is (UTF-16).
void StoredText(const cVPlnDB* db, UInt file, UInt field, UInt record, cStr& out) {
    // Takes the raw bytes through Exact, and v.size is a length in bytes, not in characters. An
    // empty record must be turned into an empty string here, or the caller's old text would remain
    // in out.
    const rValue v = Exact(db, file, field, record);
    if (v.empty())
        out.Str_Cpy("");
    else
        out.Str_Cpy_Data(v.bytes(), 0, v.size, cStr::kKindUTF16);
}

// Asks the database for the value as text instead of reading the bytes through Exact, so it also
// serves fields whose stored form is not plain UTF-16.
void FormattedText(const cDB* db, UInt file, UInt field, UInt record, cStr& out) {
    db->DB_Cpy_ValueStr(file, file, field, record, nullptr, &out);
}

void FormattedWide(const cDB* db, UInt file, UInt field, UInt record, std::wstring& out) {
    cStr text;
    FormattedText(db, file, field, record, text);
    text.Str_Get(out);
}

Int PutText(cVPlnDB* db, UInt file, UInt field, UInt record, const cStr& text) {
    return db->DB_Put_ValueStr(file, field, record, nullptr, &text);
}

Int PutWide(cVPlnDB* db, UInt file, UInt field, UInt record, const std::wstring& text) {
    cStr s;
    s.Str_Cpy(text);
    return PutText(db, file, field, record, s);
}

// The entry of a sub-project file; a document without a table knows no file either.
ConsolidationManager::FileInfo& FileEntry(ConsolidationManager* table, const std::wstring& guid) {
    // The callers get a reference and cannot test it for null, so a missing table has to end in an
    // exception.
    if (!table)
        throw VADIZ::cZOVException("ConsolidationManager::getFileInfo: invalid key", "ConsolidationManager",
                                   __LINE__);
    return table->getFileInfo(guid);
}

// The text that a document-wide option compares with: the flag field's yes word.
cStr FlagWord(bool on) {
    cStr word;
    cFlagFld::getValueTypeString(on ? cFlagFld::kYes : cFlagFld::kNo, word);
    return word;
}

// A default is kept as text, so the flag is found by comparing that text with the flag field's own
// yes word. A field that is missing or has no default counts as no.
bool DefaultIsYes(const cDB* db, UInt field) {
    const cFld* f = db->DB_Fld(kBarsFile, field);
    const cDBDflVal* dflt = f ? f->Fld_DBDflVal() : nullptr;
    if (!dflt) return false;
    cStr text;
    dflt->DflVal_Get_Default_Str(&text);
    const cStr yes = FlagWord(true);
    return text.Str_Cmp(&yes) == 0;
}

void SetDefaultFlag(cDB* db, UInt field, bool on) {
    cFld* f = db->DB_Fld(kBarsFile, field);
    cDBDflVal* dflt = f ? f->Fld_DBDflVal() : nullptr;
    // Only a static default can take a fixed word. A default of another kind is left as it is, and
    // the caller is not told.
    if (!dflt || dflt->DflVal_Kind() != cDBDflVal::kStatic) return;
    const cStr word = FlagWord(on);
    dflt->DflVal_Set_Static_Str(&word);
}

// A held field's value as its bytes on the bar's line; a bar past the lines has the field's nil
// value, as Fld_Get_Value reads it.
template <class T>
T HeldLineValue(const cFixedFld* f, UInt bar, T empty) {
    // T must be as wide as the field's stored value, since sizeof empty bytes are copied; callers
    // check FixedFld_ValSize first. Lines count from 1, so with 10 lines bar 10 reads its line,
    // while bars 0 and 11 read the field's nil value. The empty argument comes back only if the
    // field has no nil value to point to.
    const cVLT* lines = f->FixedFld_ValTbl();
    const char* at = lines && bar >= 1 && bar <= lines->mNumLines ? lines->L_Ptr(bar) : f->Fld_Nil_Val_Ptr();
    if (at) std::memcpy(&empty, at, sizeof empty);
    return empty;
}

// A held variable-length field's block of the record, read from the held view while its store
// is as the view last saw it (empty where the record has none): false, with nothing read, where
// the view must be taken again first.
template <class HeldView>
bool CurrentHeldBlock(const HeldView& held, UInt record, const char*& bytes, Long& len) {
    const cIB* store = held.field->VarFld_ValBlks();
    // Both tests are needed: another store object, or the same store with a new stamp, means the
    // view's pointers and lengths may no longer match the data.
    if (!store || store != held.store || store->IB_Stamp() != held.stamp) return false;
    // A record outside the view is a valid answer of length 0 with a null pointer, not a stale
    // view, so the function still returns true for it.
    len = record >= 1 && Long(record) <= held.view.count ? held.view.Len(Long(record)) : 0;
    bytes = len > 0 ? held.view.Blk(Long(record)) : nullptr;
    return true;
}

}  // namespace

// ---- Lines read in place ----

const char* cVPlnDB::VPlnDB_Lines_InPlace(UInt file, UInt field, UInt record, Long lineSize,
                                          Long& count) const {
    // A pass reads the link lines of every bar and the item lines of every activity, and a
    // summary update the items of every activity two or three times: straight through the held
    // view of a held variable-length field, as Exact would after finding it is not a fixed one.
    HeldVarView* held = nullptr;
    // The bounds on the field number guard the array indexes that follow. A bar field held as a
    // fixed one is left out here and is read through Exact instead.
    if (mBarFieldHolds > 0 && file == kBarsFile && field < kHeldBarFields && !mHeldBarFixed[field])
        held = &mHeldBarVar[field];
    else if (mBarFieldHolds > 0 && file == kActivitiesFile && field < kHeldActFields)
        held = &mHeldActVar[field];
    if (held && held->field) {
        // Read from the view here where it is current (a pass asks this twice of every bar); a
        // block at an odd place is left to the copy.
        const char* p = nullptr;
        // Tried without building an rValue first. A stale view or a block at an odd address falls
        // through to the rValue path below; a block shorter than one line ends the search at once
        // with a count of 0.
        Long len = 0;
        if (CurrentHeldBlock(*held, record, p, len)) {
            count = 0;
            if (len < lineSize) return nullptr;
            if (reinterpret_cast<std::uintptr_t>(p) % 2 == 0) {
                // Whole lines only: a block of 40 bytes with 16-byte lines gives 2 lines, and the
                // last 8 bytes are ignored.
                count = len / lineSize;
                return p;
            }
        }
        rValue v;
        HeldVarViewValue(*held, record, v);
        return VPlnDB_Lines_InPlace_Of(v, field, record, lineSize, count);
    }
    return VPlnDB_Lines_InPlace_Of(Exact(this, file, field, record), field, record, lineSize, count);
}

// The returned pointer outlives v, because v.bytes() refers to the field's storage and not to
// memory of v's own. It must not be used after the field has been written.
const char* cVPlnDB::VPlnDB_Lines_InPlace_Of(const rValue& v, UInt field, UInt record, Long lineSize,
                                             Long& count) const {
    // Cleared before any return, so a null result goes together with a count of 0.
    count = 0;
    if (v.empty() || v.size < lineSize) return nullptr;
    count = v.size / lineSize;
    const char* p = v.bytes();
    if (reinterpret_cast<std::uintptr_t>(p) % 2 == 0) return p;
    std::vector<char>& copy = mUnalignedLines[{field, record}];
    copy.assign(p, p + count * lineSize);
    return copy.data();
}

// ---- Bars ----

UInt cVPlnDB::getHighestBarId() const {
    const cFileObj* f = DB_File(kBarsFile);
    return f ? f->File_Highest_RecID() : 0;
}

bool cVPlnDB::isBarInUse(UInt bar) const {
    const cFileObj* f = DB_File(kBarsFile);
    // Identifier 0 is no bar, so it is refused before the file is asked about it.
    return f && bar != 0 && !f->File_Record_Free(bar, nullptr);
}

// Fills one entry per identifier, with the identifier itself as index. With a highest id of 6 and
// a free run of 3 and 4, the result has 7 entries: 0, 1, 1, 0, 0, 1, 1. Without a file or
// identifier table the result is the single entry for 0, which is not in use.
void cVPlnDB::getBarsInUse(std::vector<unsigned char>& inUse) const {
    const cFileObj* f = DB_File(kBarsFile);
    const cIDSrv* ids = f ? f->File_RecIDs() : nullptr;
    const Long highest = ids ? ids->mHighID : 0;
    inUse.assign(size_t(highest) + 1, 1);
    inUse[0] = 0;
    if (!ids) return;
    // The free identifiers below the highest, run by run, as isBarInUse finds each.
    Long freePos = 0, nextFree = 0;
    ids->IDSrv_Set_FreeTbl_Counters(1, &freePos, &nextFree);
    while (nextFree >= 1 && nextFree <= highest) {
        const Long first = nextFree;
        // Returns the first used identifier after the run and moves nextFree on to the next run,
        // so the loop steps over runs rather than single identifiers.
        const Long after = ids->IDSrv_Next_Good_ID(first, &freePos, &nextFree);
        // A result that does not move forward would repeat the same run without end.
        if (after <= first) break;
        for (Long id = first; id < after && id <= highest; ++id) inUse[size_t(id)] = 0;
    }
}

Int cVPlnDB::setTaskWorkCalendarId(UInt bar, Long id) {
    return DB_Set_Long(kBarsFile, kBarTaskCalendar, bar, id);
}

Int cVPlnDB::setBarStyleID(UInt bar, UInt id) {
    return DB_Put_Value(kBarsFile, kAccessorsBarStyle, bar, rValue(&id, 0, 2));
}

// A moment is stored as two fields, the day and then the minute, so field 29 goes with 30. The
// held readers below find the minute as the day field plus one, so a pair with a gap between its
// numbers would work here but not there.
void cVPlnDB::getEarlyStartMoment(UInt bar, rMoment& m) const {
    getMoment(bar, kBarsFile, kBarEarlyStart, 30, m);
}
void cVPlnDB::getEarlyFinishMoment(UInt bar, rMoment& m) const {
    getMoment(bar, kBarsFile, kBarEarlyFinish, 32, m);
}
void cVPlnDB::getLateStartMoment(UInt bar, rMoment& m) const {
    getMoment(bar, kBarsFile, kBarLateStart, 34, m);
}
void cVPlnDB::getLateFinishMoment(UInt bar, rMoment& m) const {
    getMoment(bar, kBarsFile, kBarLateFinish, 36, m);
}
void cVPlnDB::getConstraintMoment(UInt bar, rMoment& m) const {
    getMoment(bar, kBarsFile, kBarConstraintMoment, 39, m);
}

// The scheduled, revised and actual moments are given by plain numbers: 1 to 4, 6 to 9 and 11 to
// 14. The numbers skipped, 5, 10 and 15, are the matching durations.
Int cVPlnDB::setScheduledStartMoment(UInt bar, const rMoment& m) {
    return setMoment(bar, kBarsFile, 1, 2, m);
}
Int cVPlnDB::setScheduledFinishMoment(UInt bar, const rMoment& m) {
    return setMoment(bar, kBarsFile, 3, 4, m);
}
Int cVPlnDB::setRevisedStartMoment(UInt bar, const rMoment& m) { return setMoment(bar, kBarsFile, 6, 7, m); }
Int cVPlnDB::setRevisedFinishMoment(UInt bar, const rMoment& m) { return setMoment(bar, kBarsFile, 8, 9, m); }
Int cVPlnDB::setActualStartMoment(UInt bar, const rMoment& m) { return setMoment(bar, kBarsFile, 11, 12, m); }
Int cVPlnDB::setActualFinishMoment(UInt bar, const rMoment& m) {
    return setMoment(bar, kBarsFile, 13, 14, m);
}
Int cVPlnDB::setEarlyStartMoment(UInt bar, const rMoment& m) {
    return setMoment(bar, kBarsFile, kBarEarlyStart, 30, m);
}
Int cVPlnDB::setEarlyFinishMoment(UInt bar, const rMoment& m) {
    return setMoment(bar, kBarsFile, kBarEarlyFinish, 32, m);
}
Int cVPlnDB::setLateStartMoment(UInt bar, const rMoment& m) {
    return setMoment(bar, kBarsFile, kBarLateStart, 34, m);
}
Int cVPlnDB::setLateFinishMoment(UInt bar, const rMoment& m) {
    return setMoment(bar, kBarsFile, kBarLateFinish, 36, m);
}
Int cVPlnDB::setConstraintMoment(UInt bar, const rMoment& m) {
    return setMoment(bar, kBarsFile, kBarConstraintMoment, 39, m);
}

void cVPlnDB::getScheduledDuration(UInt bar, Double& v) const { v = DoubleOf(this, kBarSchedDuration, bar); }
void cVPlnDB::getRevisedDuration(UInt bar, Double& v) const { v = DoubleOf(this, kBarRevisedDuration, bar); }
void cVPlnDB::getActualDuration(UInt bar, Double& v) const { v = DoubleOf(this, kBarActualDuration, bar); }
void cVPlnDB::getPercentComplete(UInt bar, Double& v) const { v = DoubleOf(this, kBarPercentComplete, bar); }
void cVPlnDB::getPriority(UInt bar, Double& v) const { v = DoubleOf(this, kBarPriority, bar); }
void cVPlnDB::getStartFloat(UInt bar, Double& v) const { v = DoubleOf(this, kBarStartFloat, bar); }
void cVPlnDB::getFinishFloat(UInt bar, Double& v) const { v = DoubleOf(this, kBarFinishFloat, bar); }
void cVPlnDB::getFreeFloat(UInt bar, Double& v) const { v = DoubleOf(this, kBarFreeFloat, bar); }
void cVPlnDB::getTotalFloat(UInt bar, Double& v) const { v = DoubleOf(this, kBarTotalFloat, bar); }

Int cVPlnDB::setScheduledDuration(UInt bar, Double v) {
    // Tested before the write, so a duration that is too long leaves the stored value untouched
    // and the caller gets the error code. The revised and actual durations follow the same rule.
    if (VPlnDB_Is_Duration_Too_Long(v)) return kErr_DurationTooLong;
    return DB_Set_Double(kBarsFile, kBarSchedDuration, bar, v);
}
Int cVPlnDB::setRevisedDuration(UInt bar, Double v) {
    if (VPlnDB_Is_Duration_Too_Long(v)) return kErr_DurationTooLong;
    return DB_Set_Double(kBarsFile, kBarRevisedDuration, bar, v);
}
Int cVPlnDB::setActualDuration(UInt bar, Double v) {
    if (VPlnDB_Is_Duration_Too_Long(v)) return kErr_DurationTooLong;
    return DB_Set_Double(kBarsFile, kBarActualDuration, bar, v);
}
Int cVPlnDB::setPercentComplete(UInt bar, Double v) {
    return DB_Set_Double(kBarsFile, kBarPercentComplete, bar, v);
}
Int cVPlnDB::setStartFloat(UInt bar, Double v) { return setBarDouble(kBarStartFloat, bar, v); }
Int cVPlnDB::setFinishFloat(UInt bar, Double v) { return setBarDouble(kBarFinishFloat, bar, v); }
Int cVPlnDB::setFreeFloat(UInt bar, Double v) { return setBarDouble(kBarFreeFloat, bar, v); }
Int cVPlnDB::setTotalFloat(UInt bar, Double v) { return setBarDouble(kBarTotalFloat, bar, v); }

UInt cVPlnDB::getConstraintType(UInt bar) const {
    const rValue v = Exact(this, kBarsFile, kAccessorsBarConstraintType, bar);
    // 0 is the answer for an empty record too, and heldBarTaskValues has to give the same.
    UInt type = 0;
    if (!v.empty() && v.size == 2) std::memcpy(&type, v.bytes(), 2);
    return type;
}

Int cVPlnDB::setConstraintType(UInt bar, UInt type) {
    return DB_Put_Value(kBarsFile, kAccessorsBarConstraintType, bar, rValue(&type, 0, 2));
}

void cVPlnDB::getIsCritical(UInt bar, bool& v) const { v = FlagOf(this, kBarCritical, bar); }
Int cVPlnDB::setIsCritical(UInt bar, bool v) { return PutFlag(this, kBarCritical, bar, v); }
void cVPlnDB::getBarPassValues(UInt bar, rBarPassValues& v) const {
    // The held reader either fills every value and returns true, or returns false before it has
    // written anything, so the reads below start from an untouched v.
    if (heldBarPassValues(bar, v)) return;
    // What each getter reads, without a virtual call for each.
    getMoment(bar, kBarsFile, kBarEarlyStart, 30, v.earlyStart);
    getMoment(bar, kBarsFile, kBarEarlyFinish, 32, v.earlyFinish);
    getMoment(bar, kBarsFile, kBarLateStart, 34, v.lateStart);
    getMoment(bar, kBarsFile, kBarLateFinish, 36, v.lateFinish);
    getMoment(bar, kBarsFile, 6, 7, v.revisedStart);
    getMoment(bar, kBarsFile, 8, 9, v.revisedFinish);
    getMoment(bar, kBarsFile, 1, 2, v.scheduledStart);
    getMoment(bar, kBarsFile, 3, 4, v.scheduledFinish);
    v.startFloat = DoubleOf(this, kBarStartFloat, bar);
    v.finishFloat = DoubleOf(this, kBarFinishFloat, bar);
    v.totalFloat = DoubleOf(this, kBarTotalFloat, bar);
    v.freeFloat = DoubleOf(this, kBarFreeFloat, bar);
    v.critical = FlagOf(this, kBarCritical, bar);
    v.revised = (VPlnDB_BarBits(bar) & kBarBit_Revised) != 0;
}

// Fast form of getBarPassValues for use inside a hold. A change to what one of the two reads, or
// to how it treats nil, must be made in the other as well.
bool cVPlnDB::heldBarPassValues(UInt bar, rBarPassValues& v) const {
    static constexpr UInt kDateFields[8] = {
        kBarEarlyStart, kBarEarlyFinish, kBarLateStart, kBarLateFinish, 6, 8, 1, 3};
    static constexpr UInt kFloatFields[4] = {kBarStartFloat, kBarFinishFloat, kBarTotalFloat, kBarFreeFloat};
    if (mBarFieldHolds <= 0) return false;
    // The fields are looked at once for each hold.
    if (mHeldPassFields == 0) {
        // A field counts as held only if its value also has the expected width, because the
        // readers below copy a fixed number of bytes without looking at the size again.
        auto held = [&](UInt field, Long size) {
            const cFixedFld* f = mHeldBarFixed[field];
            return f && f->FixedFld_ValSize() == size;
        };
        bool all = held(kAccessorsBarBits, 2);
        // field + 1 is the minute that belongs to the day: 4 bytes for the day, 2 for the minute.
        for (UInt field : kDateFields) all = all && held(field, 4) && held(field + 1, 2);
        for (UInt field : kFloatFields) all = all && held(field, 8);
        // A number or duration field tells a nil line by its value: read so without the call.
        bool plain = all;
        for (UInt field : kFloatFields) {
            // typeid(void) takes the place of the real type once plain is false, since the field
            // pointer may then be null and must not be dereferenced. The types are compared
            // exactly, so a class derived from either one does not match and keeps its own nil
            // test.
            const std::type_info& type = plain ? typeid(*mHeldBarFixed[field]) : typeid(void);
            plain = plain && (type == typeid(cDblFld) || type == typeid(cDurFld));
        }
        // 0 means not looked at yet, 1 that all fields can be read in place, 2 that they cannot,
        // and 3 that the float fields can moreover be tested against NilD directly. The answer is
        // kept so that a pass over thousands of bars does this check once.
        mHeldPassFields = plain ? 3 : all ? 1 : 2;
    }
    if (mHeldPassFields != 1 && mHeldPassFields != 3) return false;
    const bool plainNumbers = mHeldPassFields == 3;
    // The bar's line of a field, null past the field's lines.
    auto line = [bar](const cFixedFld* f) -> const char* {
        const cVLT* lines = f->FixedFld_ValTbl();
        return lines && bar >= 1 && bar <= lines->mNumLines ? lines->L_Ptr(bar) : nullptr;
    };
    // As getMoment reads a held moment: a bar past the lines has the field's nil value. Every
    // bar of a pass is read here, one field after another.
    auto value = [bar](const cFixedFld* f, auto empty) { return HeldCoveredLineValue(f, bar, empty); };
    auto moment = [&](UInt field, rMoment& m) {
        // NilL and NilI are given their exact types because the type of the second argument
        // decides how many bytes are read: 4 for the day and 2 for the minute.
        m.day = value(mHeldBarFixed[field], Long(NilL));
        m.minute = value(mHeldBarFixed[field + 1], Int(NilI));
    };
    moment(kBarEarlyStart, v.earlyStart);
    moment(kBarEarlyFinish, v.earlyFinish);
    moment(kBarLateStart, v.lateStart);
    moment(kBarLateFinish, v.lateFinish);
    moment(6, v.revisedStart);
    moment(8, v.revisedFinish);
    moment(1, v.scheduledStart);
    moment(3, v.scheduledFinish);
    // As DoubleOf: a nil line or a bar past the lines is empty.
    auto number = [&](UInt field) {
        const cFixedFld* f = mHeldBarFixed[field];
        const char* p = line(f);
        Double d = NilD;
        if (!p) return d;
        Double stored = NilD;
        std::memcpy(&stored, p, 8);
        // A nil line is reported as NilD whatever bytes the field uses for nil, which is why a
        // stored value is taken over only after the test. The direct comparison is allowed only in
        // state 3.
        if (plainNumbers ? !IS_NilD(stored) : !f->FixedFld_Line_Is_Nil(p)) d = stored;
        return d;
    };
    v.startFloat = number(kBarStartFloat);
    v.finishFloat = number(kBarFinishFloat);
    v.totalFloat = number(kBarTotalFloat);
    v.freeFloat = number(kBarFreeFloat);
    // The flag field keeps its values in its own way: as FlagOf reads it, through its held view
    // when it is a variable-length field.
    if (!mHeldBarFixed[kBarCritical] && mHeldBarVar[kBarCritical].field) {
        const char* p = nullptr;
        Long len = 0;
        // Declared outside the block below because p may point to the bytes it refers to until the
        // flag has been copied.
        rValue flag;
        // A stale view is replaced by the slower reading, and both ways leave p null or len 0 for
        // a bar without a flag.
        if (!CurrentHeldBlock(mHeldBarVar[kBarCritical], bar, p, len)) {
            HeldVarViewValue(mHeldBarVar[kBarCritical], bar, flag);
            p = flag.empty() ? nullptr : flag.bytes();
            len = flag.empty() ? 0 : flag.size;
        }
        Int yes = 0;
        // The same length rule as in FlagOf: anything but 2 bytes leaves yes at 0, which is not
        // critical.
        if (p && len == 2) std::memcpy(&yes, p, 2);
        v.critical = yes == cFlagFld::kYes;
    } else {
        v.critical = FlagOf(this, kBarCritical, bar);
    }
    // As VPlnDB_BarBits.
    const cFixedFld* bitsField = mHeldBarFixed[kAccessorsBarBits];
    const char* b = line(bitsField);
    // Bar bits of a bar past the lines come from the field's nil value, unlike the floats, which
    // count as empty there.
    if (!b) b = bitsField->Fld_Nil_Val_Ptr();
    Int bits = NilI;
    if (b) std::memcpy(&bits, b, 2);
    // Nil is tested before the mask, because the bits of NilI are not flags and could otherwise
    // look like a revised bar.
    v.revised = bits != NilI && (bits & kBarBit_Revised) != 0;
    return true;
}

void cVPlnDB::getBarTaskValues(UInt bar, rBarTaskValues& v) {
    // The base class reads the values one by one when the fields are not held. The held reader
    // does not fill milestone, so that is added below on the fast path.
    if (!heldBarTaskValues(bar, v)) return IEngineDocument::getBarTaskValues(bar, v);
    v.milestone = isMilestoneBarStyle(bar);
}

// Works like heldBarPassValues, with its own state in mHeldTaskFields: 0 not looked at yet, 1
// readable in place, 2 not. It returns false before writing to v, so the caller can still take the
// slow path.
bool cVPlnDB::heldBarTaskValues(UInt bar, rBarTaskValues& v) const {
    static constexpr UInt kDateFields[3] = {kBarConstraintMoment, 11, 13};
    if (mBarFieldHolds <= 0) return false;
    // The fields are looked at once for each hold.
    if (mHeldTaskFields == 0) {
        auto held = [&](UInt field, Long size) {
            const cFixedFld* f = mHeldBarFixed[field];
            return f && f->FixedFld_ValSize() == size;
        };
        bool all = held(kAccessorsBarTaskCalendar, 4) && held(kBarRevisedDuration, 8) &&
                   held(kBarPercentComplete, 8) && held(kAccessorsBarConstraintType, 2);
        // The day fields 38, 11 and 13 bring in the minute fields 39, 12 and 14.
        for (UInt field : kDateFields) all = all && held(field, 4) && held(field + 1, 2);
        mHeldTaskFields = all ? 1 : 2;
    }
    if (mHeldTaskFields != 1) return false;
    // As Fld_Get_Value reads a held field's line: a bar past the lines has the field's nil value.
    auto value = [bar](const cFixedFld* f, auto empty) { return HeldLineValue(f, bar, empty); };
    // As Exact reads one: a nil line or a bar past the lines is empty.
    auto exact = [bar](const cFixedFld* f, auto empty) {
        // Differs from value above in what a missing line gives: the empty argument itself, not
        // the field's nil value. The argument is a copy, so it serves both as the default and as
        // the place to read into.
        const cVLT* lines = f->FixedFld_ValTbl();
        if (!lines || bar < 1 || bar > lines->mNumLines) return empty;
        const char* at = lines->L_Ptr(bar);
        if (!f->FixedFld_Line_Is_Nil(at)) std::memcpy(&empty, at, sizeof empty);
        return empty;
    };
    v.calendarId = value(mHeldBarFixed[kAccessorsBarTaskCalendar], Long(NilL));
    v.duration = exact(mHeldBarFixed[kBarRevisedDuration], Double(NilD));
    v.percentComplete = exact(mHeldBarFixed[kBarPercentComplete], Double(NilD));
    // uint16_t makes the copy 2 bytes wide, as checked above, and an empty constraint type becomes
    // 0 as in getConstraintType.
    v.constraintType = UInt(exact(mHeldBarFixed[kAccessorsBarConstraintType], uint16_t(0)));
    // The order must match kDateFields, since one index picks both the field and the moment it
    // fills.
    rMoment* moments[3] = {&v.constraint, &v.actualStart, &v.actualFinish};
    for (int k = 0; k < 3; ++k) {
        moments[k]->day = value(mHeldBarFixed[kDateFields[k]], Long(NilL));
        moments[k]->minute = value(mHeldBarFixed[kDateFields[k] + 1], Int(NilI));
    }
    return true;
}

bool cVPlnDB::isEffortDriven(UInt bar) const { return FlagOf(this, kBarEffortDriven, bar); }
Int cVPlnDB::setEffortDriven(UInt bar, bool v) { return PutFlag(this, kBarEffortDriven, bar, v); }
bool cVPlnDB::isFixedDuration(UInt bar) const { return FlagOf(this, kAccessorsBarFixedDuration, bar); }
Int cVPlnDB::setFixedDuration(UInt bar, bool v) { return PutFlag(this, kAccessorsBarFixedDuration, bar, v); }
bool cVPlnDB::isIgnoreResourceCalendars(UInt bar) const { return FlagOf(this, kBarIgnoreRsrcCalendars, bar); }
Int cVPlnDB::setIgnoreResourceCalendars(UInt bar, bool v) {
    return PutFlag(this, kBarIgnoreRsrcCalendars, bar, v);
}

void cVPlnDB::getResourcesAssigned(UInt bar, cStr& text) {
    StoredText(this, kBarsFile, kBarResources, bar, text);
}
void cVPlnDB::getBarGUID(UInt bar, cStr& guid) {
    FormattedText(this, kBarsFile, kAccessorsBarGUID, bar, guid);
}

// ---- Links ----

const rSuccLinkTL* cVPlnDB::getSuccessorLines(UInt bar, Long& count) const {
    // The lines belong to the document and not to the caller. A bar without links gives null and a
    // count of 0, so loop on the count.
    return reinterpret_cast<const rSuccLinkTL*>(
        VPlnDB_Lines_InPlace(kBarsFile, kBarSuccTbl, bar, Long(sizeof(rSuccLinkTL)), count));
}

const rPredLinkTL* cVPlnDB::getPredecessorLines(UInt bar, Long& count) const {
    return reinterpret_cast<const rPredLinkTL*>(
        VPlnDB_Lines_InPlace(kBarsFile, kBarPredTbl, bar, Long(sizeof(rPredLinkTL)), count));
}

void cVPlnDB::setSuccessorLinkDuration(UInt bar, Long line, Long minutes) {
    const rValue v = Exact(this, kBarsFile, kBarSuccTbl, bar);
    constexpr Long kLine = Long(sizeof(rSuccLinkTL));
    // Lines count from 1, and a number outside the stored lines is ignored. Only whole lines are
    // counted, so the write below cannot run past the end of the block.
    if (v.empty() || line < 1 || line > v.size / kLine) return;
    // The link duration is the pass's own bookkeeping, not an edit: the field's bytes are
    // changed where they lie, with no old value and nothing reported.
    char* at = const_cast<char*>(v.bytes()) + (line - 1) * kLine + kSuccLineDuration;
    std::memcpy(at, &minutes, 4);
    // If getSuccessorLines had to copy this bar's block, the copy is changed as well; otherwise a
    // pass that still holds the copy would go on seeing the old duration. The size test covers a
    // copy made when the bar had fewer links.
    auto copy = mUnalignedLines.find({kBarSuccTbl, bar});
    if (copy != mUnalignedLines.end() && Long(copy->second.size()) >= line * kLine)
        std::memcpy(copy->second.data() + (line - 1) * kLine + kSuccLineDuration, &minutes, 4);
}

// ---- Project moments ----

void cVPlnDB::getProjectStartMoment(const std::wstring& fileGUID, rMoment& m) {
    // The document's own moment is set first and replaced for a sub-project. If the sub-project is
    // unknown and the lookup throws, m has already been changed to the document's own start.
    m = mProjectStart;
    if (fileGUID != kThisFileGUID) m = FileEntry(mConsolidation.get(), fileGUID).projectStart;
}

void cVPlnDB::getProjectFinishMoment(const std::wstring& fileGUID, rMoment& m) {
    m = mProjectFinish;
    if (fileGUID != kThisFileGUID) m = FileEntry(mConsolidation.get(), fileGUID).projectFinish;
}

void cVPlnDB::setProjectStartMoment(const std::wstring& fileGUID, const rMoment& m) {
    // A sub-project's moment stays in its table entry, and no view model is told about it.
    if (fileGUID != kThisFileGUID) {
        FileEntry(mConsolidation.get(), fileGUID).projectStart = m;
        return;
    }
    // Stored before the loop, because the view models are given both members and must see the new
    // start. Either report may have no view model.
    mProjectStart = m;
    for (Long report : {1, 2})
        if (IDocumentViewModel* vm = VPlnDB_ViewModel(report))
            vm->setProjectMoments(mProjectStart, mProjectFinish);
}

void cVPlnDB::setProjectFinishMoment(const std::wstring& fileGUID, const rMoment& m) {
    if (fileGUID != kThisFileGUID) {
        FileEntry(mConsolidation.get(), fileGUID).projectFinish = m;
        return;
    }
    mProjectFinish = m;
    for (Long report : {1, 2})
        if (IDocumentViewModel* vm = VPlnDB_ViewModel(report))
            vm->setProjectMoments(mProjectStart, mProjectFinish);
}

bool cVPlnDB::isSeperateProjects() const { return mConsolidation && mConsolidation->isSeperateProjects(); }

void cVPlnDB::setSeperateProjects(bool on) {
    // The table is made on first use, even when the option is being switched off. From then on
    // FileEntry no longer throws by itself but leaves unknown files to the table's own lookup.
    if (!mConsolidation)
        mConsolidation = ZOV::RetainPointer<ConsolidationManager>::Adopt(new ConsolidationManager);
    mConsolidation->setSeperateProjects(on);
}

// ---- Rows and activities ----

Long cVPlnDB::getLastRowID() const {
    const IDocumentViewModel* vm = VPlnDB_SchedViewModel();
    return vm ? vm->getLastRowID() : 0;
}

UInt cVPlnDB::getRowActivityID(Long row) const {
    const IDocumentViewModel* vm = VPlnDB_SchedViewModel();
    // Rows count from 1; a row of 0 or less gives activity 0, as does a document without a
    // schedule view model.
    return vm && row > 0 ? vm->getActivityID(row) : 0;
}

const rRowItemTL* cVPlnDB::getActivityItemLines(UInt activity, Long& count) const {
    constexpr Long kLine = Long(sizeof(rRowItemTL));
    // A summary update reads the items of every activity once: VPlnDB_Lines_InPlace's reading of
    // the held view, with the line's size known.
    static_assert(kActItems < kHeldActFields);
    HeldVarView& held = mHeldActVar[kActItems];
    if (mBarFieldHolds <= 0 || !held.field)
        return reinterpret_cast<const rRowItemTL*>(
            VPlnDB_Lines_InPlace(kActivitiesFile, kActItems, activity, kLine, count));
    rValue v;
    HeldVarViewValue(held, activity, v);
    const char* p = v.bytes();
    // The shortcut covers a block with at least one line at an even address. The rest goes to
    // VPlnDB_Lines_InPlace_Of with the value already read, which clears the count or makes the
    // aligned copy.
    if (v.empty() || v.size < kLine || reinterpret_cast<std::uintptr_t>(p) % 2 != 0)
        return reinterpret_cast<const rRowItemTL*>(
            VPlnDB_Lines_InPlace_Of(v, kActItems, activity, kLine, count));
    count = v.size / kLine;
    return reinterpret_cast<const rRowItemTL*>(p);
}

void cVPlnDB::getActivityName(UInt activity, cStr& name) {
    FormattedText(this, kActivitiesFile, kActName, activity, name);
}
void cVPlnDB::getNotes(UInt activity, cStr& notes) {
    // Notes are read as stored but written through the database's text conversion, whereas the
    // activity name above is also read through it.
    StoredText(this, kActivitiesFile, kActNotes, activity, notes);
}
Int cVPlnDB::setNotes(UInt activity, const cStr& notes) {
    return PutText(this, kActivitiesFile, kActNotes, activity, notes);
}
void cVPlnDB::getActivityGUID(UInt activity, cStr& guid) {
    FormattedText(this, kActivitiesFile, kAccessorsActGUID, activity, guid);
}
void cVPlnDB::getActivityFileGUID(UInt activity, std::wstring& guid) {
    FormattedWide(this, kActivitiesFile, kActFileGUID, activity, guid);
}

// ---- Resources ----

UInt cVPlnDB::getHighestResourceId() const {
    const cFileObj* f = DB_File(kResourcesFile);
    return f ? f->File_Highest_RecID() : 0;
}

bool cVPlnDB::isResourceInUse(UInt resource) const {
    const cFileObj* f = DB_File(kResourcesFile);
    return f && resource != 0 && !f->File_Record_Free(resource, nullptr);
}

Int cVPlnDB::setResourceWorkCalendarId(Long resource, Long calendarId, Long baseCalendarId) {
    DB_Set_Long(kResourcesFile, kRsrcCalendar, UInt(resource), calendarId);
    return DB_Set_Long(kResourcesFile, kAccessorsRsrcBaseCalendar, UInt(resource), baseCalendarId);
}

void cVPlnDB::getResourceFileGUID(UInt resource, std::wstring& guid) {
    FormattedWide(this, kResourcesFile, kRsrcFileGUID, resource, guid);
}

// ---- Item GUIDs ----

void cVPlnDB::getTextBlockGUID(UInt item, cStr& guid) {
    FormattedText(this, kTextBlocksFile, kAccessorsItemGUID, item, guid);
}
void cVPlnDB::getTextBlockFileGUID(UInt item, std::wstring& guid) {
    FormattedWide(this, kTextBlocksFile, kItemFileGUID, item, guid);
}
// Pictures keep their GUIDs under the same field numbers as text blocks, 7 and 8, so one pair of
// constants serves both files.
void cVPlnDB::getPictureGUID(UInt item, cStr& guid) {
    FormattedText(this, kPicturesFile, kAccessorsItemGUID, item, guid);
}
void cVPlnDB::getPictureFileGUID(UInt item, std::wstring& guid) {
    FormattedWide(this, kPicturesFile, kItemFileGUID, item, guid);
}
void cVPlnDB::getBarStyleGUID(UInt style, cStr& guid) {
    FormattedText(this, kBarStylesFile, kStyleGUID, style, guid);
}
Int cVPlnDB::setBarStyleGUID(UInt style, const cStr& guid) {
    return PutText(this, kBarStylesFile, kStyleGUID, style, guid);
}
void cVPlnDB::getBarStyleFileGUID(UInt style, std::wstring& guid) {
    FormattedWide(this, kBarStylesFile, kStyleFileGUID, style, guid);
}
Int cVPlnDB::setBarStyleFileGUID(UInt style, const std::wstring& guid) {
    return PutWide(this, kBarStylesFile, kStyleFileGUID, style, guid);
}
void cVPlnDB::getBarStylePointGUID(UInt point, cStr& guid) {
    FormattedText(this, kBarPointsFile, kPointGUID, point, guid);
}
Int cVPlnDB::setBarStylePointGUID(UInt point, const cStr& guid) {
    return PutText(this, kBarPointsFile, kPointGUID, point, guid);
}
void cVPlnDB::getBarStylePointFileGUID(UInt point, std::wstring& guid) {
    FormattedWide(this, kBarPointsFile, kPointFileGUID, point, guid);
}
Int cVPlnDB::setBarStylePointFileGUID(UInt point, const std::wstring& guid) {
    return PutWide(this, kBarPointsFile, kPointFileGUID, point, guid);
}

// ---- Document-wide options ----

bool cVPlnDB::isEffortDriven() const { return DefaultIsYes(this, kBarEffortDriven); }
// The overloads without a bar work on the field's default, not on any bar: flags already stored in
// bars are not rewritten by this call. The overloads that take a bar read and write that bar's own
// flag.
void cVPlnDB::setEffortDriven(bool on) { SetDefaultFlag(this, kBarEffortDriven, on); }
bool cVPlnDB::isFixedDuration() const { return DefaultIsYes(this, kAccessorsBarFixedDuration); }
void cVPlnDB::setFixedDuration(bool on) {
    SetDefaultFlag(this, kAccessorsBarFixedDuration, on);
    // The fixed-duration setter also resets this member, so that nothing remembered from the old
    // default is used after the change.
    mHeldFixedDurationFlag = 0;
}
bool cVPlnDB::isIgnoreResourceCalendars() const { return DefaultIsYes(this, kBarIgnoreRsrcCalendars); }
void cVPlnDB::setIgnoreResourceCalendars(bool on) { SetDefaultFlag(this, kBarIgnoreRsrcCalendars, on); }

// ---- Assignments and reports of a pass ----

void cVPlnDB::recordRemovedAssignment(cAssignment* assignment, Long barPosition, Long resourcePosition) {
    // Removals are noted only while recording is on and an old-value manager exists; otherwise the
    // call does nothing, so callers need not test first.
    if (!mRecordReassignments || !assignment || !mOldValMgr) return;
    if (cReAssignTbl* table = mOldValMgr->OldValMgr_ReAssignTbl())
        table->ReAssignTbl_AddAssign(assignment, barPosition, resourcePosition);
}

void cVPlnDB::clearModifiedValuesTable() {
    if (IDocumentViewModel* vm = VPlnDB_SchedViewModel()) vm->clearModifiedValuesTable();
}

void cVPlnDB::reportModifiedValue(UInt field, UInt bar) {
    if (IDocumentViewModel* vm = VPlnDB_SchedViewModel()) vm->addModifiedValue(field, bar);
}

void cVPlnDB::reportModifiedValues(UInt bar, const Int* fields, Long count) {
    if (IDocumentViewModel* vm = VPlnDB_SchedViewModel(); vm && fields && count > 0)
        vm->addModifiedValues(fields, count, bar);
}

uint64_t cVPlnDB::getBarFieldsUpdatingCalculations() const {
    // As updateCalculationsForModifiedFields passes fields on.
    if (!VPlnDB_SchedViewModel()) return 0;
    // Bit n stands for field n. Outside a hold the used fields are not known here, so every bit is
    // set and the caller must treat all of them as used; without a view model no field matters and
    // the mask is 0.
    return mBarFieldHolds > 0 ? heldUpdateFields() : ~uint64_t(0);
}

bool cVPlnDB::isModifiedValueReportASet() const {
    const IDocumentViewModel* vm = VPlnDB_SchedViewModel();
    return vm && vm->keepsModifiedValuesAsSet();
}

void cVPlnDB::reportModifiedValueBits(UInt field, const uint64_t* bars, Long words) {
    // The span is counted in 64-bit words, not in bars, and a null or empty span is dropped before
    // it reaches the view model.
    if (IDocumentViewModel* vm = VPlnDB_SchedViewModel(); vm && bars && words > 0)
        vm->addModifiedValueBits(field, bars, words);
}

void cVPlnDB::updateCalculationsForModifiedFields(UInt bar, const Int* fields, Long count) {
    IDocumentViewModel* vm = VPlnDB_SchedViewModel();
    if (!vm || !fields) return;
    // The limit of 64 is the size of kept below. A longer list, or a call outside a hold, is
    // passed on unfiltered at the end.
    if (mBarFieldHolds > 0 && count <= 64) {
        // A pass asks this for every bar, mostly for fields that no formula uses: those have no
        // line in either update table, so the view model would pass over them.
        const uint64_t used = heldUpdateFields();
        Int kept[64];
        Long n = 0;
        // The mask speaks only for fields 1 to 63, so other numbers are kept, and testing them
        // first also keeps the shift in range. If only bit 29 is set, the list 5, 29, 70 becomes
        // 29, 70: 5 is dropped as unused and 70 is kept because the mask cannot tell.
        for (Long i = 0; i < count; ++i)
            if (fields[i] <= 0 || fields[i] >= 64 || ((used >> fields[i]) & 1)) kept[n++] = fields[i];
        // When no field is left, the view model is not called at all, which is what makes the
        // filter pay off for most bars. The hold's serial number goes along with the fields that
        // remain.
        if (n > 0)
            vm->updateCalculationsForModifiedValuesInHold(bar, kBarsFile, kept, n, mBarFieldHoldSerial);
        return;
    }
    vm->updateCalculationsForModifiedValues(bar, kBarsFile, fields, count);
}
