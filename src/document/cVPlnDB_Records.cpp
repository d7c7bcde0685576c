/*
 * Stores, reads and removes the document's record values and keeps the bookkeeping that other code
 * relies on: the edit and layout serials, the recorded old values and the font references. Writes
 * normally pass through DB_Put_Value, which records the old value before the new one goes in.
 * While a hold on the bar fields stands, looked-up field pointers let moments, numbers and bar
 * bits bypass the general lookup, and each shortcut falls back to the ordinary way when it cannot
 * serve. The rest builds on these reads and writes: visible-item lists, activity levels, default
 * records, moving fields between files, summary options, and row buffers that recompute
 * assignment-dependent values.
 */
#include <algorithm>
#include <cstring>
#include <set>
#include <typeinfo>
#include <vector>

#include "core/date/cDateTime.h"
#include "core/table/cVLT.h"
#include "database/buffer/cLRBf.h"
#include "database/buffer/cRBf.h"
#include "database/calc/cDBCalcMgr.h"
#include "database/field/cDateFld.h"
#include "database/field/cDblFld.h"
#include "database/field/cFixedFld.h"
#include "database/field/cFld.h"
#include "database/field/cIntFld.h"
#include "database/field/cVarFld.h"
#include "database/file/cFileObj.h"
#include "database/objfield/ObjRef.h"
#include "database/report/cRpt.h"
#include "document/IDocumentViewModel.h"
#include "document/buffer/cSchedLRBf.h"
#include "document/cSumBarFldTbl.h"
#include "document/cVPlnDB.h"
#include "document/calc/FieldSorter.h"
#include "document/data/cActData.h"
#include "document/data/cRecData.h"
#include "document/detail/RecordWalk.h"
#include "document/field/cRecDataFld.h"
#include "document/items/rSchdlItem.h"
#include "document/undo/cReAssignTbl.h"
#include "document/undo/cReLnkTbl.h"
#include "document/undo/cVPlnOldValMgr.h"

namespace {

// Field numbers by file: the kRecordsBar names belong to bars, the kRecordsRsrc names to
// resources, the others down to kRecordsActRowID to activities. The same number can mean different
// fields in two files, so a number is good only together with its file.
constexpr UInt kRecordsBarBits = 25;
constexpr UInt kRecordsBarActivity = 27;
constexpr UInt kRecordsBarPredTbl = 57;
constexpr UInt kRecordsBarSuccTbl = 58;
constexpr UInt kRecordsActRecData = 1;
constexpr UInt kRecordsActTInfo = 3;
constexpr UInt kActVisItems = 4;
constexpr UInt kActChildren = 5;
constexpr UInt kRecordsActRowID = 10;
constexpr UInt kRecordsRsrcName = 2;
constexpr UInt kRecordsRsrcRecData = 9;
constexpr UInt kRecordsRsrcTInfo = 11;
constexpr UInt kRecordsRsrcInitials = 88;

// Text-info lines of activities field 3 and resources field 11: 24 bytes, the font id first.
constexpr Long kRecordsTInfoLine = 24;
// Visible-items lines of activities field 4: Int item type, UInt item id.
constexpr Long kVisItemLine = 4;
// The item type of a visible-items line that names a bar. Lines of other types stay in the list
// but are skipped wherever bars are counted.
constexpr Int kItemBar = 1;
// Pictures: the item record (its picture kind at byte 60) and the picture data.
constexpr UInt kPictItem = 4;
constexpr UInt kPictData = 5;
constexpr size_t kPictKindAt = 60;

// Whether a value of the field may move an item of a timeline to another line or change the lines
// it reaches, which the layout serial counts. Dates, durations and the other values of a bar move
// it along its line; an activity's name, notes and other values change its cells only (the lines
// they hide by a filter or the height a row grows by the views see for themselves); bar styles,
// their points and resources draw no item of an activity's line elsewhere.
bool Records_LayoutField(UInt file, UInt field) {
    if (file == kBarStylesFile || file == kBarPointsFile || file == kResourcesFile) return false;
    if (file == kBarsFile)
        return field == kRecordsBarActivity || field == kRecordsBarBits || field == kRecordsBarPredTbl ||
               field == kRecordsBarSuccTbl;
    if (file == kActivitiesFile)
        return field == kRecordsActRecData || field == kRecordsActTInfo || field == kActVisItems ||
               field == kActChildren || field == kRecordsActRowID;
    // A file not named above counts with all its fields, so a new file changes the layout serial
    // on each write until it gets a case here.
    return true;
}

// Returns a copy of the value's bytes, so callers can cut and extend the vector and put it back
// without touching the field's own storage.
std::vector<char> ValueBytes(const cDB* db, UInt file, UInt field, UInt record) {
    rValue v;
    db->DB_Get_Value(file, file, field, record, false, v);
    return ValueBytes(v);
}

// Copies instead of casting, since the offset need not be aligned for an Int. The caller must have
// checked that at + 2 lies within the vector.
Int RecordsShortAt(const std::vector<char>& b, size_t at) {
    Int v;
    std::memcpy(&v, b.data() + at, 2);
    return v;
}

// The unsigned twin of RecordsShortAt for record ids, under the same precondition on the offset.
UInt UShortAt(const std::vector<char>& b, size_t at) {
    UInt v;
    std::memcpy(&v, b.data() + at, 2);
    return v;
}

// The object a record holds in a field that stores objects, or null.
cObj* StoredObjOf(const cFld* f, UInt record) {
    // The bytes of a value are an object reference only in fields that store objects; reading
    // another field's bytes that way would yield a wild pointer.
    if (!f || !f->Fld_Stores_Objects()) return nullptr;
    return ObjRef_Obj(f->Fld_Get_Value(record, false));
}

// The record-data object of a record, or null.
cRecData* RecDataOf(const cDB* db, UInt file, UInt field, UInt record) {
    // Returns the field's own object, not a copy: a change made through the pointer changes the
    // record without any put.
    cObj* obj = StoredObjOf(db->DB_Fld(file, field), record);
    // Views ask for the line heights of many rows on every pointer move: an activity's data,
    // the common case, is taken without the cast's walk of the class tree.
    if (obj && typeid(*obj) == typeid(cActData)) return static_cast<cActData*>(obj);
    // Takes the other record-data classes, among them any derived from cActData, which the exact
    // type test above does not match. A null object or one of an unrelated class gives null.
    return dynamic_cast<cRecData*>(obj);
}

// 0 stands for a file without record data, and callers test for it before they use the result as a
// field number.
UInt RecDataField(UInt file) {
    return file == kActivitiesFile ? kRecordsActRecData : file == kResourcesFile ? kRecordsRsrcRecData : 0;
}

// As RecDataField: 0 tells ForEachFont that the file has no text-info lines to walk.
UInt TInfoField(UInt file) {
    return file == kActivitiesFile ? kRecordsActTInfo : file == kResourcesFile ? kRecordsRsrcTInfo : 0;
}

// The initials of a name: its first character, then every character that follows a blank and
// is not a blank itself, the blanks looked for from the second character to the one before last.
std::u16string Initials(const std::u16string& name) {
    std::u16string out;
    // Also guards name[0] below, which needs at least one character.
    if (name.empty()) return out;
    out.push_back(name[0]);
    // The bound keeps name[i + 1] inside the string, so a trailing blank adds nothing. "Anna
    // Berg" with two blanks gives "AB": the first blank is followed by a blank and passed over,
    // the second by "B".
    for (size_t i = 1; i + 1 < name.size(); ++i)
        if (name[i] == u' ' && name[i + 1] != u' ') out.push_back(name[i + 1]);
    return out;
}

// Minutes since day 0; minute 1440 of a day is 0:00 of the next.
int64_t Minutes(const rMoment& m) { return int64_t(m.day) * 1440 + m.minute; }

// The bar's moment fields of a part: 2 scheduled, 5 revised, 8 actual.
bool PartFields(Int which, UInt& startDay, UInt& finishDay) {
    // Only the day fields are given; the minute of each lies in the next field, so callers add 1.
    // For an unknown part the two outputs stay as the caller set them.
    switch (which) {
    case 2:
        startDay = 1;
        finishDay = 3;
        return true;
    case 5:
        startDay = 6;
        finishDay = 8;
        return true;
    case 8:
        startDay = 11;
        finishDay = 13;
        return true;
    default:
        return false;
    }
}

// A row buffer of the file from the view model when it has one, else a plain one of the
// document; the caller releases it.
cLRBf* LineBuffer(cDB* db, IDocumentViewModel* viewModel, UInt file) {
    // Both ways hand over one reference, which callers put into a RetainPointer with Adopt so that
    // it is released once and not counted twice.
    cLRBf* b = viewModel ? viewModel->buildLineBuffer(file) : nullptr;
    return b ? b : new cLRBf(db, file);
}

// Empty text-info lines carry NilI or VoidI where a font id would be.
void ForEachFont(const cDB* db, UInt file, UInt record, void (IDocumentViewModel::*op)(Int),
                 IDocumentViewModel* vm) {
    const UInt field = TInfoField(file);
    if (!vm || !field) return;
    const std::vector<char> b = ValueBytes(db, file, field, record);
    // The bound drops an incomplete line at the end: 50 bytes are walked as two lines, at 0 and
    // 24, and the last 2 bytes are not read.
    for (size_t at = 0; at + kRecordsTInfoLine <= b.size(); at += kRecordsTInfoLine) {
        const Int font = RecordsShortAt(b, at);
        // One comparison leaves out both markers of an empty line, so the view model is handed
        // real font ids only.
        if (font > VoidI) (vm->*op)(font);
    }
}

// The size test comes first because the kind is 2 bytes at offset 60: an item record shorter than
// 62 bytes cannot hold it and counts as not composite.
bool IsCompositePicture(const cDB* db, UInt record) {
    const std::vector<char> item = ValueBytes(db, kPicturesFile, kPictItem, record);
    return item.size() >= kPictKindAt + 2 && UShortAt(item, kPictKindAt) == kPict_Composite;
}

}  // namespace

// ---- Writing and deleting ----

Int cVPlnDB::DB_Put_Value(UInt file, UInt field, UInt record, const rValue& value) {
    // The serial counts attempts, not successes: it moves before the write and stays moved when
    // the write returns an error.
    ++mEditSerial;
    if (Records_LayoutField(file, field)) ++mLayoutSerial;
    // Must come before the write, because the manager can read the former value only while the
    // field still holds it. It needs both the flag and the manager; either one missing means
    // nothing is recorded.
    if (mRecordOldVals && mOldValMgr && record != 0) mOldValMgr->OldValMgr_Put_OldVal(file, field, record);
    // What a hold remembers about bar styles may rest on the value being written, so it is dropped
    // whichever style field changes.
    if (file == kBarStylesFile) mHeldStyleKinds.clear();
    Int err;
    // A null entry in the held table, or a field number beyond it, sends the write to the base
    // class like a write outside a hold.
    if (file == kBarsFile && record != 0 && mBarFieldHolds > 0 && field < kHeldBarFields &&
        mHeldBarFld[field]) {
        // What cDB::DB_Put_Value does, with the field the hold looked up: a pass writes tens of
        // thousands of values.
        DB_Count_Change();
        err = mHeldBarFld[field]->Fld_Put_Value(record, value);
    } else {
        err = cDB::DB_Put_Value(file, field, record, value);
    }
    if (file == kResourcesFile && field == kRecordsRsrcName && record != 0) {
        // The name is read back from the field, so the initials follow what the field holds now,
        // even if the write above failed.
        const std::vector<char> b = ValueBytes(this, file, field, record);
        // Halving the byte count drops an odd last byte, so the copy below never reads past the
        // end of b.
        std::u16string name(b.size() / 2, u'\0');
        if (!name.empty()) std::memcpy(name.data(), b.data(), name.size() * 2);
        const std::u16string initials = Initials(name);
        // Derived from the name, so the name's old value restores it; none is recorded.
        if (!initials.empty())
            cDB::DB_Put_Value(file, kRecordsRsrcInitials, record,
                              rValue(initials.data(), 0, Long(initials.size() * 2)));
    }
    // The result is that of the value asked for; the write of the initials has no say in it.
    return err;
}

// Deleting one record can reach others, as the touched and deleted tables show, so the layout
// serial and the style kinds are treated as changed whatever the file.
void cVPlnDB::DB_Delete_Record(UInt file, UInt record, cIOT* touched, cIOT* deleted) {
    ++mEditSerial;
    ++mLayoutSerial;
    mHeldStyleKinds.clear();
    cDB::DB_Delete_Record(file, record, touched, deleted);
}

// Gives back the fonts a record refers to. It has to run while the record's values can still be
// read, since the font ids come from them.
void cVPlnDB::DB_Pre_Delete_Record(UInt file, UInt record) {
    IDocumentViewModel* sched = VPlnDB_SchedViewModel();
    IDocumentViewModel* fonts = sched ? sched->frontFontMapViewModel() : nullptr;
    if (!fonts) fonts = sched;
    // A free record or an unknown file holds no values, so there are no references to give back.
    if (fonts && record != 0 && DB_File(file) && !DB_File_Record_Free(file, record, nullptr)) {
        // A composite picture carries fonts inside its data and not in text-info lines, so the
        // whole data value goes to the view model. The kind is tested first to avoid fetching
        // picture data for other pictures.
        if (file == kPicturesFile && IsCompositePicture(this, record)) {
            rValue data;
            DB_Get_Value(file, file, kPictData, record, false, data);
            fonts->releaseCompositePictureFonts(data);
        }
        ForEachFont(this, file, record, &IDocumentViewModel::releaseFont, fonts);
        // A resource's record data can hold fonts besides those of its text-info lines; these are
        // released through the resource view model, and skipped when there is none.
        if (file == kResourcesFile)
            if (IDocumentViewModel* rsrc = VPlnDB_RsrcViewModel())
                if (cRecData* data = RecDataOf(this, file, kRecordsRsrcRecData, record))
                    rsrc->releaseResourceDataFonts(data);
    }
}

rValue cVPlnDB::DB_Get_Old_Val(UInt file, UInt field, UInt record) {
    return mOldValMgr ? mOldValMgr->OldValMgr_Get_Val(file, field, record)
                      : cDB::DB_Get_Old_Val(file, field, record);
}

bool cVPlnDB::DB_Get_OldVal_Val(UInt file, UInt field, UInt record, rValue* out) {
    if (!mOldValMgr) {
        if (out) out->clear();
        return false;
    }
    return mOldValMgr->OldValMgr_Get_Old_Val(file, field, record, out);
}

cRecData* cVPlnDB::VPlnDB_RecData(UInt file, UInt field, UInt record) {
    return RecDataOf(this, file, field, record);
}

// The result stays owned by the document. Whoever wants to store it in a record must clone it
// first, as VPlnDB_Clone_Dflt_RecData does.
cRecData* cVPlnDB::VPlnDB_Dflt_RecData(UInt file) {
    if (file == kActivitiesFile) return mDfltActData.get();
    if (file == kResourcesFile) return mDfltRsrcData.get();
    return nullptr;
}

// The caller owns the clone and must either store it in a field or dispose of it. The field is
// checked before cloning, so no object is made that has nowhere to go.
cRecData* cVPlnDB::VPlnDB_Clone_Dflt_RecData(UInt file, UInt field) {
    cRecData* d = VPlnDB_Dflt_RecData(file);
    if (!d || !DB_Fld(file, field)) return nullptr;
    cObj* clone = CloneObject(d);
    auto* data = dynamic_cast<cRecData*>(clone);
    // The caller sees just null here and could not dispose of the object itself.
    if (!data) DISP_Obj(clone);
    return data;
}

// ---- Old values ----

void cVPlnDB::VPlnDB_Build_OldValMgr() {
    // A second call replaces the manager and with it the values the old one recorded. Recording
    // does not start here: DB_Put_Value also needs the flag that VPlnDB_Activate_OldValMgr sets.
    mOldValMgr = ZOV::RetainPointer<cVPlnOldValMgr>::Adopt(new cVPlnOldValMgr(this));
}

// The two arguments are independent: on false with clear false pauses recording and keeps what was
// recorded so far.
void cVPlnDB::VPlnDB_Activate_OldValMgr(bool on, bool clear) {
    if (clear && mOldValMgr) mOldValMgr->OldValMgr_Clear_OldVals();
    mRecordOldVals = on;
}

void cVPlnDB::VPlnDB_Clear_OldValMgr_OldVals() {
    if (mOldValMgr) mOldValMgr->OldValMgr_Clear_OldVals();
}

// Puts the recorded values back, file by file, then restores links and assignments. The row
// buffers write through the database, so the order of the steps below matters.
void cVPlnDB::VPlnDB_Enter_OldValMgr(IDocumentViewModel* viewModel) {
    if (!mOldValMgr) return;
    // Recording is off while old values go in; otherwise each restored value would be recorded as
    // a change in the very tables being walked.
    const bool wasRecording = mRecordOldVals;
    mRecordOldVals = false;
    // Bar styles and bar points are not recorded.
    for (UInt file : {kResourcesFile, kActivitiesFile, kPicturesFile, kTextBlocksFile, kBarsFile}) {
        cOldValTbl* table = mOldValMgr->OldValMgr_Get_OldValTbl(file);
        if (!table || table->mNumLines == 0 || !DB_File(file)) continue;
        // The ids are collected before any record is entered, so the walk does not depend on the
        // table staying as it is during the entries. Table lines count from 1 and begin with the
        // 2-byte record id.
        std::vector<UInt> ids;
        for (Long i = 1; i <= table->mNumLines; ++i) {
            UInt id;
            std::memcpy(&id, table->L_Ptr(i), 2);
            ids.push_back(id);
        }
        // One buffer serves all records of a file; it is made anew for each file because a buffer
        // belongs to one master file.
        auto buffer = ZOV::RetainPointer<cLRBf>::Adopt(LineBuffer(this, viewModel, file));
        for (UInt id : ids) VPlnDB_Enter_Old_Record(viewModel, buffer.get(), 0, file, id, id);
    }
    // Links and assignments refer to records of several files, so they follow once the values of
    // all the files above are back.
    mOldValMgr->OldValMgr_ReLnkTbl()->ReLnkTbl_ReLink(viewModel);
    mOldValMgr->OldValMgr_ReAssignTbl()->ReAssignTbl_ReAssign(viewModel);
    // Returns to the caller's state and does not simply switch on, since recording may have been
    // paused before the call.
    mRecordOldVals = wasRecording;
}

// Loads the record, lays the values recorded under oldId over it and enters the row. The two ids
// are separate so that the values of one record can be entered into another;
// VPlnDB_Enter_OldValMgr passes the same id twice.
void cVPlnDB::VPlnDB_Enter_Old_Record(IDocumentViewModel* viewModel, cLRBf* buffer, Long, UInt file,
                                      UInt oldId, UInt id) {
    // Holds a buffer made here and releases it on return. A buffer passed in stays the caller's,
    // ready for the next record.
    ZOV::RetainPointer<cLRBf> own;
    if (!buffer) {
        own = ZOV::RetainPointer<cLRBf>::Adopt(LineBuffer(this, viewModel, file));
        buffer = own.get();
    }
    buffer->load(id);
    buffer->LRBf_Put_OldValues(oldId, false);
    buffer->enter();
    // The fonts are taken from the stored record after the entry, under the id the buffer then
    // names, because the restored text infos are in the database only from that point on.
    if (IDocumentViewModel* vm = VPlnDB_SchedViewModel())
        ForEachFont(this, file, buffer->LRBf_MasterRecID(), &IDocumentViewModel::retainFont, vm);
}

// ---- Moments ----

Int cVPlnDB::setMoment(UInt record, UInt file, UInt dateField, UInt timeField, const rMoment& moment) {
    // A moment is two fields, and either part may be Nil by itself. A Nil part is written as an
    // empty value, which is why the shortcuts below ask for parts that are set.
    const Long day = moment.day;
    const Int minute = moment.minute;
    const bool bars = file == kBarsFile;
    // A pass writes thousands of these: both lines over the held fields at once where they can.
    if (bars && day != NilL && minute != NilI) {
        // 2 means both lines are stored and counted. 1 means the day is stored and the minute
        // still has to go the ordinary way. 0 means nothing was touched and the code below starts
        // afresh.
        const Int held = putHeldBarMoment(dateField, timeField, record, day, minute);
        if (held == 2) return 0;
        if (held == 1) return DB_Put_Value(file, timeField, record, rValue(&minute, 0, 2));
    }
    // The day first, then the minute; the minute's write gives the result.
    if (!(bars && day != NilL && putHeldBarLine(dateField, record, &day, 4)))
        DB_Put_Value(file, dateField, record, day == NilL ? rValue() : rValue(&day, 0, 4));
    // A stored line reports success as 0, the same result DB_Put_Value gives for a write that went
    // well.
    if (bars && minute != NilI && putHeldBarLine(timeField, record, &minute, 2)) return 0;
    return DB_Put_Value(file, timeField, record, minute == NilI ? rValue() : rValue(&minute, 0, 2));
}

// Writes one bar value straight into its field's line. True means stored and counted; false means
// nothing was stored, and the caller must then use the ordinary put.
bool cVPlnDB::putHeldBarLine(UInt field, UInt bar, const void* bytes, Int size) {
    // With recording on the shortcut is refused, because it would overwrite the value without
    // handing the former one to the old-value manager.
    if (mBarFieldHolds <= 0 || field >= kHeldBarFields || bar == 0 || (mRecordOldVals && mOldValMgr))
        return false;
    cFixedFld* f = mHeldBarPlain[field];
    // The size must match exactly, as the field copies whole lines from the bytes given.
    if (!f || f->FixedFld_ValSize() != size) return false;
    // The field's FixedFld_Is_Nil, without its calls.
    const HeldNil& nil = mHeldBarNil[field];
    // Number fields test for Nil as a Double through IS_NilD; the others compare the bytes with
    // the Nil pattern kept when the hold began. Sizes other than 2, 4 and 8 are refused.
    bool isNil = false;
    switch (size) {
    case 2: {
        uint16_t v;
        std::memcpy(&v, bytes, 2);
        isNil = !nil.number && v == nil.bytes;
        break;
    }
    case 4: {
        uint32_t v;
        std::memcpy(&v, bytes, 4);
        isNil = !nil.number && v == nil.bytes;
        break;
    }
    case 8: {
        uint64_t v;
        std::memcpy(&v, bytes, 8);
        Double d;
        std::memcpy(&d, bytes, 8);
        isNil = nil.number ? IS_NilD(d) : v == nil.bytes;
        break;
    }
    default:
        return false;
    }
    // A Nil value is left to the ordinary put, since the line writes below are told that the value
    // is not Nil.
    if (isNil) return false;
    // A new bar's value mostly lies just past the field's lines.
    if (!f->FixedFld_Put_Over_Line(bar, static_cast<const char*>(bytes), true) &&
        !f->FixedFld_Put_Next_Line(bar, static_cast<const char*>(bytes), true))
        return false;
    // DB_Put_Value's bookkeeping: a bar's value of these fields changes no layout.
    ++mEditSerial;
    DB_Count_Change();
    return true;
}

// Returns how many of the two parts were stored, in the order day then minute, so 1 always means
// the day. setMoment relies on that to finish the job without writing the day twice.
Int cVPlnDB::putHeldBarMoment(UInt dateField, UInt timeField, UInt bar, Long day, Int minute) {
    // What putHeldBarLine does for the day and then the minute, its checks made once.
    if (mBarFieldHolds <= 0 || dateField >= kHeldBarFields || timeField >= kHeldBarFields || bar == 0 ||
        (mRecordOldVals && mOldValMgr))
        return 0;
    cFixedFld* dates = mHeldBarPlain[dateField];
    cFixedFld* times = mHeldBarPlain[timeField];
    if (!dates || !times || dates->FixedFld_ValSize() != 4 || times->FixedFld_ValSize() != 2) return 0;
    const HeldNil& dayNil = mHeldBarNil[dateField];
    const HeldNil& minuteNil = mHeldBarNil[timeField];
    uint32_t d;
    uint16_t t;
    std::memcpy(&d, &day, 4);
    std::memcpy(&t, &minute, 2);
    // All of this is settled before the first write: if either part equals its field's Nil
    // pattern, neither is stored and 0 is returned.
    if (dayNil.number || minuteNil.number || d == dayNil.bytes || t == minuteNil.bytes) return 0;
    // A new bar's moment mostly lies just past the fields' lines.
    if (!dates->FixedFld_Put_Over_Line(bar, reinterpret_cast<const char*>(&d), true) &&
        !dates->FixedFld_Put_Next_Line(bar, reinterpret_cast<const char*>(&d), true))
        return 0;
    // Counted here and again after the minute, so a moment moves the serial by 2, as two separate
    // puts would.
    ++mEditSerial;
    DB_Count_Change();
    if (!times->FixedFld_Put_Over_Line(bar, reinterpret_cast<const char*>(&t), true) &&
        !times->FixedFld_Put_Next_Line(bar, reinterpret_cast<const char*>(&t), true))
        return 1;
    ++mEditSerial;
    DB_Count_Change();
    return 2;
}

namespace {

// FixedFld_Put_Over_Line of a value that is not the field's Nil value, its common case (no run
// of Nil lines, a line of the value's size) here where the compiler sees it.
template <class T>
bool PutOverLine(cFixedFld* f, UInt bar, T value) {
    // Record n lies in line n, which holds only while the field has no run of Nil lines; hence
    // that test, and the check that the bar is within the lines. Anything else goes to the field's
    // own function, which may refuse.
    const cVLT* lines = f->FixedFld_ValTbl();
    if (!f->FixedFld_Has_Nil_Run() && lines && bar >= 1 && Long(bar) <= lines->mNumLines &&
        lines->mSizeLine == Int(sizeof value)) {
        std::memcpy(lines->L_Ptr(bar), &value, sizeof value);
        return true;
    }
    return f->FixedFld_Put_Over_Line(bar, reinterpret_cast<const char*>(&value), true);
}

}  // namespace

void cVPlnDB::setBarMoments(UInt bar, const rBarMomentWrite* writes, Long count) {
    // A pass stores a few moments of most of its bars: what putHeldBarMoment checks of the hold
    // is checked once for the bar, and what it checks of the fields once for the hold.
    const bool held = mBarFieldHolds > 0 && bar != 0 && !(mRecordOldVals && mOldValMgr);
    // The set of fields fit for the shortcut is worked out at the first call of a hold and reused
    // until the hold ends. holdBarFields clears the known flag, so a later hold looks again.
    if (held && !mHeldMomentFieldsKnown) {
        mHeldMomentFields = 0;
        // The date fields whose minute lies in the next field. The list must agree with the cases
        // of the switch below, and the held arrays must reach one past its last entry.
        for (UInt field : {1, 3, 6, 8, 11, 13, 29, 31, 33, 35}) {
            const cFixedFld* dates = mHeldBarPlain[field];
            const cFixedFld* times = mHeldBarPlain[field + 1];
            if (dates && times && dates->FixedFld_ValSize() == 4 && times->FixedFld_ValSize() == 2 &&
                !mHeldBarNil[field].number && !mHeldBarNil[field + 1].number)
                mHeldMomentFields |= uint64_t(1) << field;
        }
        mHeldMomentFieldsKnown = true;
    }
    for (Long i = 0; i < count; ++i) {
        const rBarMomentWrite& w = writes[i];
        const UInt dateField = UInt(w.dateField);
        const UInt timeField = dateField + 1;
        switch (dateField) {
        case 1:
        case 3:
        case 6:
        case 8:
        case 11:
        case 13:
        case 29:
        case 31:
        case 33:
        case 35:
            break;
        default:
            // Other numbers may not have their minute in the next field, so the pair dateField and
            // dateField + 1 must not be used for them.
            setBarMomentOf(bar, w);
            continue;
        }
        const Long day = w.moment.day;
        const Int minute = w.moment.minute;
        // The shift binds tighter than the &, so this tests bit dateField of the set.
        if (held && (mHeldMomentFields >> dateField & 1) && day != NilL && minute != NilI) {
            // putHeldBarMoment over the lines, and setMoment's way on where a line refuses.
            uint32_t d;
            uint16_t t;
            std::memcpy(&d, &day, 4);
            std::memcpy(&t, &minute, 2);
            // If the day's line refuses, as for a bar beyond the field's last line, nothing has
            // been written yet. Control then drops to setMoment, which can also append a line.
            if (d != mHeldBarNil[dateField].bytes && t != mHeldBarNil[timeField].bytes &&
                PutOverLine(mHeldBarPlain[dateField], bar, d)) {
                ++mEditSerial;
                DB_Count_Change();
                if (PutOverLine(mHeldBarPlain[timeField], bar, t)) {
                    ++mEditSerial;
                    DB_Count_Change();
                } else {
                    // The day is already stored and counted, so only the minute takes the ordinary
                    // way, and the continue below keeps setMoment from writing the day again.
                    DB_Put_Value(kBarsFile, timeField, bar, rValue(&minute, 0, 2));
                }
                continue;
            }
        }
        setMoment(bar, kBarsFile, dateField, timeField, w.moment);
    }
}

// Nil goes to DB_Set_Double at once, as the held line would refuse it anyway.
Int cVPlnDB::setBarDouble(UInt field, UInt bar, Double v) {
    if (!IS_NilD(v) && putHeldBarLine(field, bar, &v, 8)) return 0;
    return DB_Set_Double(kBarsFile, field, bar, v);
}

// ---- Held bar fields ----

void cVPlnDB::holdBarFields(bool on) {
    // Holds nest by counting: the first one looks the fields up, the last release drops
    // everything. In between, the bar and activity fields must not be replaced, because plain
    // pointers to them are kept.
    if (!on) {
        // A release without a hold changes nothing, as the count does not go below 0.
        if (mBarFieldHolds > 0 && --mBarFieldHolds == 0) {
            std::fill(std::begin(mHeldBarFld), std::end(mHeldBarFld), nullptr);
            std::fill(std::begin(mHeldBarFixed), std::end(mHeldBarFixed), nullptr);
            std::fill(std::begin(mHeldBarPlain), std::end(mHeldBarPlain), nullptr);
            mHeldBarNumbers.clear();
            mHeldStyleKinds.clear();
            mHeldUpdateFields = {};
            mHeldCalculationPlan = {};
            std::fill(std::begin(mHeldActFld), std::end(mHeldActFld), nullptr);
            mHeldActRowID = nullptr;
            mHeldActRecData = nullptr;
            std::fill(std::begin(mHeldBarVar), std::end(mHeldBarVar), HeldVarView{});
            std::fill(std::begin(mHeldActVar), std::end(mHeldActVar), HeldVarView{});
            mSummaryRow.reset();
            mKeptUpdateRow.reset();
            mKeptUpdateRowModel = nullptr;
            mExpectedNewBars = 0;
            // Stores that were given spare room for new bars during the hold return it now; the
            // swap below then frees the list's own memory too, which clear() would keep.
            for (const auto& store : mRoomMadeStores) store->IB_Give_Back_Room();
            std::vector<ZOV::RetainPointer<cIB>>().swap(mRoomMadeStores);
        }
        return;
    }
    // An inner hold uses the tables of the outer one. Setting them up again would throw away what
    // the pass has gathered.
    if (mBarFieldHolds++ > 0) return;
    // The counter is shared by all documents in the process, so no two holds get the same serial,
    // even in different documents.
    static uint64_t holdSerials = 0;
    mBarFieldHoldSerial = ++holdSerials;
    mHeldPassFields = 0;
    mHeldTaskFields = 0;
    mHeldMomentFields = 0;
    mHeldMomentFieldsKnown = false;
    mHeldFixedDurationFlag = 0;
    mHeldStyleKinds.clear();
    mHeldUpdateFields = {};
    mHeldCalculationPlan = {};
    const cFileObj* bars = DB_File(kBarsFile);
    for (UInt field = 1; field < kHeldBarFields; ++field) {
        cFld* f = bars ? bars->File_Fld(field) : nullptr;
        mHeldBarFld[field] = f;
        mHeldBarFixed[field] = dynamic_cast<const cFixedFld*>(f);
        mHeldBarVar[field] = HeldVarView{};
        // A field of another class gives a null pointer here, and heldVarValue then answers false
        // for it. The view itself is fetched at the first read.
        mHeldBarVar[field].field = dynamic_cast<const cVarFld*>(f);
        // Classes that keep Fld_Put_Value as cFixedFld has it; the fields whose writes change the
        // layout are left to DB_Put_Value.
        const bool plain = f && (typeid(*f) == typeid(cDateFld) || typeid(*f) == typeid(cTimeFld) ||
                                 typeid(*f) == typeid(cDblFld) || typeid(*f) == typeid(cDurFld) ||
                                 typeid(*f) == typeid(cIntFld) || typeid(*f) == typeid(cLIntFld));
        const bool layout = field == kRecordsBarActivity || field == kRecordsBarBits ||
                            field == kRecordsBarPredTbl || field == kRecordsBarSuccTbl;
        // The class test above uses typeid and not dynamic_cast, because a class derived from one
        // of those listed could have its own Fld_Put_Value that a direct line write would pass
        // over.
        mHeldBarPlain[field] = plain && !layout ? static_cast<cFixedFld*>(f) : nullptr;
        // Cleared first, so the bytes beyond a short Nil pattern are zero when a 2- or 4-byte
        // value is compared with the whole entry.
        mHeldBarNil[field] = {};
        if (cFixedFld* p = mHeldBarPlain[field]) {
            const bool number = typeid(*p) == typeid(cDblFld) || typeid(*p) == typeid(cDurFld);
            const char* nilBytes = p->Fld_Nil_Val_Ptr();
            // A number field must have 8-byte values for the Double test. Any other needs a Nil
            // pattern that fits the 8 bytes kept for it. A field that fails loses just the direct
            // writes; its held pointer stays.
            if (number ? p->FixedFld_ValSize() != 8 : !nilBytes || p->FixedFld_ValSize() > 8) {
                mHeldBarPlain[field] = nullptr;
            } else {
                mHeldBarNil[field].number = number;
                if (!number) std::memcpy(&mHeldBarNil[field].bytes, nilBytes, size_t(p->FixedFld_ValSize()));
            }
        }
    }
    const cFileObj* activities = DB_File(kActivitiesFile);
    for (UInt field = 1; field < kHeldActFields; ++field) {
        mHeldActFld[field] = activities ? activities->File_Fld(field) : nullptr;
        mHeldActVar[field] = HeldVarView{};
        mHeldActVar[field].field = dynamic_cast<const cVarFld*>(mHeldActFld[field]);
    }
    const cFld* rowID = activities ? activities->File_Fld(kRecordsActRowID) : nullptr;
    // The exact class is required, because getRowID reads the line directly and a derived class
    // might give its values in another way.
    mHeldActRowID =
        rowID && typeid(*rowID) == typeid(cLIntFld) ? static_cast<const cLIntFld*>(rowID) : nullptr;
    // The classes of the activities' data whose values are their fixed lines as they lie.
    const cFld* data = mHeldActFld[kRecordsActRecData];
    // Null for other classes, in which case VPlnDB_ActData reads through Fld_Get_Value.
    mHeldActRecData = data && (typeid(*data) == typeid(cActDataFld) || typeid(*data) == typeid(cRecDataFld))
                          ? static_cast<const cFixedFld*>(data)
                          : nullptr;
}

void cVPlnDB::HeldVarViewValue(HeldVarView& held, UInt record, rValue& value) {
    // cVarFld::Fld_Get_Value: the block, empty when it has no bytes or the record none.
    value = rValue();
    // Without a block store the value stays empty, which is also the answer for a record the store
    // does not reach.
    const cIB* store = held.field->VarFld_ValBlks();
    if (!store) return;
    // The view stays in use until the store is another one or its stamp has moved; reading through
    // an outdated view could follow pointers to blocks that have been moved.
    if (store != held.store || store->IB_Stamp() != held.stamp) {
        held.store = store;
        held.stamp = store->IB_Stamp();
        held.view = store->IB_View();
    }
    if (record < 1 || Long(record) > held.view.count) return;
    const Long len = held.view.Len(record);
    if (len > 0) value = rValue(held.view.Blk(record), 0, len);
}

// True says the question was answered, even if the value is empty. False says the field is not
// held as a variable-length one and must be read the ordinary way.
bool cVPlnDB::heldVarValue(UInt file, UInt field, UInt record, rValue& value) const {
    if (mBarFieldHolds <= 0) return false;
    HeldVarView* held = file == kBarsFile && field < kHeldBarFields         ? &mHeldBarVar[field]
                        : file == kActivitiesFile && field < kHeldActFields ? &mHeldActVar[field]
                                                                            : nullptr;
    if (!held || !held->field) return false;
    HeldVarViewValue(*held, record, value);
    return true;
}

// Compares the update tables of the two calculation managers with those the caller kept and stores
// the current ones in their place. A table counts as the same when its address and its number of
// lines are.
bool cVPlnDB::takeUpdateTables(const cVLT* (&tables)[2], Long (&lines)[2]) const {
    const cDBCalcMgr* managers[2] = {DB_CalcMgr(), DB_AppDynCalcMgr()};
    bool same = true;
    for (int m = 0; m < 2; ++m) {
        const cVLT* table = managers[m] ? managers[m]->DBCalcMgr_ModUpdateTbl() : nullptr;
        const Long n = table ? table->mNumLines : 0;
        // The comparison must precede the two assignments. The loop runs on after a difference, so
        // both entries are up to date when it ends.
        same = same && table == tables[m] && n == lines[m];
        tables[m] = table;
        lines[m] = n;
    }
    return same;
}

// Gives a set of bits in which bit n says that some update line names bar field n; a line for bar
// field 25 sets bit 25. Fields from 64 on do not fit and are left out.
uint64_t cVPlnDB::heldUpdateFields() const {
    HeldUpdateFields& held = mHeldUpdateFields;
    // The call stands before held.known, so the tables are taken over even on the first use, when
    // nothing is known yet. The loop below reads them from held.
    const bool same = takeUpdateTables(held.tables, held.lines) && held.known;
    if (same) return held.fields;
    held.fields = 0;
    for (const cVLT* table : held.tables)
        for (Long i = 1; table && i <= table->mNumLines; ++i) {
            // A line begins with the file number, followed at byte 2 by the field number.
            if (VLT_UInt(table, i, 0) != kBarsFile) continue;
            const UInt field = VLT_UInt(table, i, 2);
            if (field < 64) held.fields |= uint64_t(1) << field;
        }
    held.known = true;
    return held.fields;
}

// Null for a field that does not exist, in a hold as well as outside, so callers check the result
// the same way.
const cFld* cVPlnDB::VPlnDB_Act_Fld(UInt field) const {
    if (mBarFieldHolds > 0 && field < kHeldActFields) return mHeldActFld[field];
    return DB_Fld(kActivitiesFile, field);
}

const cFld* cVPlnDB::VPlnDB_Bar_Fld(UInt field) const {
    if (mBarFieldHolds > 0 && field < kHeldBarFields) return mHeldBarFld[field];
    return DB_Fld(kBarsFile, field);
}

Double cVPlnDB::VPlnDB_Bar_Double(UInt field, UInt bar) const {
    if (mBarFieldHolds <= 0) return DB_Get_Double(kBarsFile, kBarsFile, field, bar);
    rValue v;
    if (!heldBarValue(field, bar, false, v)) {
        const cFld* f = VPlnDB_Bar_Fld(field);
        if (f) v = f->Fld_Get_Value(bar, false);
    }
    return Fld_Value_Double(v);
}

// Tries three ways, fastest first: the held lines, the held values, then the fields of the file.
// All agree on the result: a part without a value of the right size is Nil.
void cVPlnDB::getMoment(UInt record, UInt file, UInt dateField, UInt timeField, rMoment& moment) const {
    if (file == kBarsFile && mBarFieldHolds > 0 && dateField < kHeldBarFields && timeField < kHeldBarFields) {
        // A pass's formulas read two moments of every bar: a held day and minute of their usual
        // sizes straight from their lines, as the lines' values are read below.
        const cFixedFld* dates = mHeldBarFixed[dateField];
        const cFixedFld* times = mHeldBarFixed[timeField];
        if (dates && times && dates->FixedFld_ValSize() == 4 && times->FixedFld_ValSize() == 2) {
            // The last argument is what a record not covered by the lines yields, so a bar without
            // a value gets a Nil part and not bytes of another line.
            moment.day = HeldCoveredLineValue(dates, record, Long(NilL));
            moment.minute = HeldCoveredLineValue(times, record, Int(NilI));
            return;
        }
    }
    // Both parts must be held for this way. If the minute is not, the day already read is dropped
    // and both are read below.
    rValue heldDate, heldTime;
    if (file == kBarsFile && heldBarValue(dateField, record, false, heldDate) &&
        heldBarValue(timeField, record, false, heldTime)) {
        // Fld_Value_Long and Fld_Value_Int.
        moment.day = NilL;
        moment.minute = NilI;
        if (!heldDate.empty() && heldDate.size == 4) std::memcpy(&moment.day, heldDate.bytes(), 4);
        if (!heldTime.empty() && heldTime.size == 2) std::memcpy(&moment.minute, heldTime.bytes(), 2);
        return;
    }
    // DB_Get_Long and DB_Get_Int, with the file looked up once for both fields.
    const cFileObj* f = DB_File(file);
    // A missing file or field is no error here: its part of the moment becomes Nil.
    const cFld* date = f ? f->File_Fld(dateField) : nullptr;
    const cFld* time = f ? f->File_Fld(timeField) : nullptr;
    moment.day = date ? Fld_Value_Long(date->Fld_Get_Value(record, false)) : NilL;
    moment.minute = time ? Fld_Value_Int(time->Fld_Get_Value(record, false)) : NilI;
}

// For callers that have the fields at hand. The moment is cleared first, so a null field or a
// value of another size leaves its part empty and not as the caller had it.
void cVPlnDB::VPlnDB_Get_Moment(cFld* dateField, cFld* timeField, UInt record, rMoment* moment) const {
    if (!moment) return;
    moment->clear();
    if (dateField) {
        const rValue v = dateField->Fld_Get_Value(record, false);
        if (!v.empty() && v.size == 4) std::memcpy(&moment->day, v.bytes(), 4);
    }
    if (timeField) {
        const rValue v = timeField->Fld_Get_Value(record, false);
        if (!v.empty() && v.size == 2) std::memcpy(&moment->minute, v.bytes(), 2);
    }
}

// Scheduled, revised and actual moments each take four neighbouring fields: start day, start
// minute, finish day, finish minute. They begin at 1, 6 and 11, which PartFields must agree with.
void cVPlnDB::getScheduledStartMoment(UInt bar, rMoment& m) const { getMoment(bar, kBarsFile, 1, 2, m); }
void cVPlnDB::getScheduledFinishMoment(UInt bar, rMoment& m) const { getMoment(bar, kBarsFile, 3, 4, m); }
// Either pointer may be null when the caller wants one end only; the same holds for the revised
// and actual versions.
void cVPlnDB::VPlnDB_Get_Bar_Sched_Moms(UInt bar, rMoment* start, rMoment* finish) const {
    if (start) getScheduledStartMoment(bar, *start);
    if (finish) getScheduledFinishMoment(bar, *finish);
}
void cVPlnDB::getRevisedStartMoment(UInt bar, rMoment& m) const { getMoment(bar, kBarsFile, 6, 7, m); }
void cVPlnDB::getRevisedFinishMoment(UInt bar, rMoment& m) const { getMoment(bar, kBarsFile, 8, 9, m); }
void cVPlnDB::VPlnDB_Get_Bar_Revised_Moms(UInt bar, rMoment* start, rMoment* finish) const {
    if (start) getRevisedStartMoment(bar, *start);
    if (finish) getRevisedFinishMoment(bar, *finish);
}
void cVPlnDB::getActualStartMoment(UInt bar, rMoment& m) const { getMoment(bar, kBarsFile, 11, 12, m); }
void cVPlnDB::getActualFinishMoment(UInt bar, rMoment& m) const { getMoment(bar, kBarsFile, 13, 14, m); }
void cVPlnDB::VPlnDB_Get_Bar_Actual_Moms(UInt bar, rMoment* start, rMoment* finish) const {
    if (start) getActualStartMoment(bar, *start);
    if (finish) getActualFinishMoment(bar, *finish);
}

// ---- Bar bits ----

Int cVPlnDB::VPlnDB_BarBits(UInt bar) const {
    rValue held;
    const Int bits = heldBarValue(kRecordsBarBits, bar, false, held)
                         ? Fld_Value_Int(held)
                         : DB_Get_Int(kBarsFile, kBarsFile, kRecordsBarBits, bar);
    // A bar without stored bits has none set. Without this, the bit pattern of Nil itself would be
    // read as flags.
    return bits == NilI ? 0 : bits;
}

bool cVPlnDB::isSummaryBar(UInt record) const { return (VPlnDB_BarBits(record) & kBarBit_Summary) != 0; }
bool cVPlnDB::VPlnDB_Bar_Hidden(UInt bar) const { return (VPlnDB_BarBits(bar) & kBarBit_Hidden) != 0; }
bool cVPlnDB::isMasterSummaryBar(UInt bar) const {
    return (VPlnDB_BarBits(bar) & kBarBit_MasterSummary) != 0;
}
bool cVPlnDB::isBarRevised(UInt bar) const { return (VPlnDB_BarBits(bar) & kBarBit_Revised) != 0; }
bool cVPlnDB::isSummaryBarDisplayable(UInt bar) const {
    return (VPlnDB_BarBits(bar) & kBarBit_SummaryDisplayable) != 0;
}

Int cVPlnDB::VPlnDB_Set_BarBit(UInt bar, Int bit, bool on) {
    const Int bits = VPlnDB_BarBits(bar);
    // Other bits are kept. With bits 5, clearing bit 4 gives 1 and setting bit 2 gives 7. The cast
    // is needed because the operators widen to int.
    const Int next = Int(on ? (bits | bit) : (bits & ~bit));
    // An unchanged value is not written, which spares an entry in the old values and a step of the
    // layout serial, as the bits are a layout field.
    if (next == bits) return 0;
    return setBarBits(bar, next);
}

// Replaces all bits at once. No bits are stored as an empty value, which VPlnDB_BarBits turns back
// into 0.
Int cVPlnDB::setBarBits(UInt bar, Int bits) {
    return DB_Put_Value(kBarsFile, kRecordsBarBits, bar, bits == 0 ? rValue() : rValue(&bits, 0, 2));
}

Int cVPlnDB::markBarRevised(UInt bar, bool on) { return VPlnDB_Set_BarBit(bar, kBarBit_Revised, on); }
Int cVPlnDB::setSummaryBarDisplayable(UInt bar, bool on) {
    return VPlnDB_Set_BarBit(bar, kBarBit_SummaryDisplayable, on);
}

// Sets NilUI, not 0, when a held value is empty or has another size.
void cVPlnDB::getBarActivityID(UInt bar, UInt& activity) const {
    rValue held;
    if (heldBarValue(kRecordsBarActivity, bar, false, held)) {
        activity = NilUI;
        if (!held.empty() && held.size == 2) std::memcpy(&activity, held.bytes(), 2);
        return;
    }
    activity = DB_Get_UInt(kBarsFile, kBarsFile, kRecordsBarActivity, bar);
}

// The bits of mode are alternatives: 1 start within the range, 2 finish within it, 4 the whole bar
// within it, 8 the bar reaching past both ends. Mode 0 accepts the bar without looking at it, even
// for an unknown part.
bool cVPlnDB::VPlnDB_Bar_Meets_Range(UInt bar, Int which, const rMoment& rangeStart, const rMoment& rangeEnd,
                                     Int mode, cLRBf* buffer) {
    if (mode == 0) return true;
    UInt startDay = 0, finishDay = 0;
    if (!PartFields(which, startDay, finishDay)) return false;
    rMoment start, finish;
    // With a buffer the moments come from the row being edited, so the test sees values that are
    // not entered yet, and bar is not used.
    if (buffer) {
        buffer->getMoment(kBarsFile, startDay, UInt(startDay + 1), start);
        buffer->getMoment(kBarsFile, finishDay, UInt(finishDay + 1), finish);
    } else {
        getMoment(bar, kBarsFile, startDay, UInt(startDay + 1), start);
        getMoment(bar, kBarsFile, finishDay, UInt(finishDay + 1), finish);
    }
    // A bar with one end is treated as a point at that end. Only a bar with neither end fails
    // outright.
    if (start.isEmpty()) start = finish;
    if (finish.isEmpty()) finish = start;
    if (start.isEmpty()) return false;
    // An open end of the range reaches as far as any bar.
    const int64_t lo = rangeStart.isEmpty() ? INT64_MIN : Minutes(rangeStart);
    // With an open end no bar can lie beyond it, so mode 8 cannot succeed for a range that is open
    // on either side.
    const int64_t hi = rangeEnd.isEmpty() ? INT64_MAX : Minutes(rangeEnd);
    const int64_t s = Minutes(start), f = Minutes(finish);
    // For a bar from day 10 to day 12 and a range from day 11 to day 20, all at minute 0, s is
    // 14400, f 17280, lo 15840 and hi 28800. Bit 2 accepts it; bits 1, 4 and 8 do not. Both limits
    // count as inside.
    if ((mode & 1) && s >= lo && s <= hi) return true;
    if ((mode & 2) && f >= lo && f <= hi) return true;
    if ((mode & 4) && s >= lo && f <= hi) return true;
    if ((mode & 8) && s < lo && f > hi) return true;
    return false;
}

// ---- Activities ----

cActData* cVPlnDB::VPlnDB_ActData(UInt activity) const {
    // A summary update asks for it on every row: straight from the held field's lines.
    if (mBarFieldHolds > 0 && mHeldActRecData) {
        rValue v;
        FixedLineValue(mHeldActRecData, activity, false, v);
        return ActData_Of(ObjRef_Obj(v));
    }
    // RecDataOf's reading, with the field from the held lookups.
    return ActData_Of(StoredObjOf(VPlnDB_Act_Fld(kRecordsActRecData), activity));
}

Int cVPlnDB::VPlnDB_Activity_Level(UInt activity) const {
    const cActData* d = VPlnDB_ActData(activity);
    // An activity without data counts as top level, so levels begin at 1 for callers that compare
    // them.
    return d ? d->ActData_Level() : 1;
}

// Looks at the lines of the schedule view only, so an activity that has no line there does not
// count. Empty lines give record 0 and are passed over; without a view the answer is 1.
Int cVPlnDB::VPlnDB_Activity_MaxLevel() const {
    Int level = 1;
    IDocumentViewModel* vm = VPlnDB_SchedViewModel();
    if (!vm) return level;
    for (Long line = 1; line <= vm->lineCount(); ++line)
        if (UInt act = vm->lineRecord(line)) level = std::max(level, VPlnDB_Activity_Level(act));
    return level;
}

// Returns 0 for an activity without a row id, both from the held lines and from the ordinary read,
// so callers need not know Nil.
Long cVPlnDB::getRowID(UInt activity) const {
    if (mBarFieldHolds > 0 && mHeldActRowID) {
        rValue v;
        FixedLineValue(mHeldActRowID, activity, false, v);
        const Long id = Fld_Value_Long(v);
        return id == NilL ? 0 : id;
    }
    const Long id = DB_Get_Long(kActivitiesFile, kActivitiesFile, kRecordsActRowID, activity);
    return id == NilL ? 0 : id;
}

// Shifts the activity and everything below it by the same delta, so the levels within the branch
// keep their distances. A list of work takes the place of recursion, so deep outlines do not use
// up the stack.
void cVPlnDB::VPlnDB_Shift_Activity_Level(UInt activity, Int delta) {
    // A child table that leads back to an activity already shifted is not followed again.
    std::set<UInt> done;
    std::vector<UInt> todo{activity};
    while (!todo.empty()) {
        const UInt act = todo.back();
        todo.pop_back();
        if (act == 0 || !done.insert(act).second) continue;
        auto* d = dynamic_cast<cActData*>(RecDataOf(this, kActivitiesFile, kRecordsActRecData, act));
        // Without data there is no level to shift, and the walk does not go on to this activity's
        // children.
        if (!d) continue;
        // RecDataOf gives the stored object itself, so this takes effect at once. As DB_Put_Value
        // is not involved, no old value is recorded for it.
        d->ActData_Set_Level(Int(d->ActData_Level() + delta));
        // The record data changes in place: no value is put, so the serial is counted here.
        ++mEditSerial;
        ++mLayoutSerial;
        DB_Flag_Mod(true, nullptr);
        if (!d->ActData_HasChildren()) continue;
        // The child table is a row of 2-byte activity ids. It is copied before use, so the walk
        // holds no pointer into the field.
        const std::vector<char> kids = ValueBytes(this, kActivitiesFile, kActChildren, act);
        for (size_t at = 0; at + 2 <= kids.size(); at += 2) todo.push_back(UShortAt(kids, at));
    }
}

// The number counts all lines from 1, with hidden bars and other item types included, so it can be
// used as a position in the table. 0 means the item is not listed.
Long cVPlnDB::VPlnDB_Activity_VisItem_ItemNum(UInt activity, Int type, UInt id) const {
    const std::vector<char> b = ValueBytes(this, kActivitiesFile, kActVisItems, activity);
    for (size_t at = 0, n = 1; at + kVisItemLine <= b.size(); at += kVisItemLine, ++n)
        if (RecordsShortAt(b, at) == type && UShortAt(b, at + 2) == id) return Long(n);
    return 0;
}

// Position is a line number from 1; the item already there and those after it move down by one.
void cVPlnDB::VPlnDB_Add_Activity_VisItem(UInt activity, Int type, UInt id, Long position) {
    if (activity == 0 || id == 0) return;
    std::vector<char> b = ValueBytes(this, kActivitiesFile, kActVisItems, activity);
    const Long count = Long(b.size() / kVisItemLine);
    // Cuts off an incomplete last line, as an item appended after it would otherwise start at a
    // wrong offset.
    b.resize(size_t(count * kVisItemLine));
    if (position < 1 || position > count) position = count + 1;
    char line[kVisItemLine];
    std::memcpy(line, &type, 2);
    std::memcpy(line + 2, &id, 2);
    b.insert(b.begin() + (position - 1) * kVisItemLine, line, line + kVisItemLine);
    DB_Put_Value(kActivitiesFile, kActVisItems, activity, rValue(b.data(), 0, Long(b.size())));
}

// Removes the first line that matches; an item that is not listed leaves the value unwritten and
// the serials as they were.
void cVPlnDB::VPlnDB_Del_Activity_VisItem(UInt activity, Int type, UInt id) {
    const Long n = VPlnDB_Activity_VisItem_ItemNum(activity, type, id);
    if (n == 0) return;
    std::vector<char> b = ValueBytes(this, kActivitiesFile, kActVisItems, activity);
    // Line n covers bytes (n - 1) * 4 up to n * 4. When the last line goes, an empty value is put
    // in place of a table with no lines.
    b.erase(b.begin() + (n - 1) * kVisItemLine, b.begin() + n * kVisItemLine);
    DB_Put_Value(kActivitiesFile, kActVisItems, activity,
                 b.empty() ? rValue() : rValue(b.data(), 0, Long(b.size())));
}

// The record id of the nth bar that is not hidden, or 0 if there are fewer. The item number found
// is a line of the same table read again here, so the offset lies within it.
UInt cVPlnDB::VPlnDB_Activity_VisBar_RecID(UInt activity, Long n) const {
    const Long line = VPlnDB_VisBarNum_ItemNum(activity, n);
    if (line == 0) return 0;
    const std::vector<char> b = ValueBytes(this, kActivitiesFile, kActVisItems, activity);
    return UShortAt(b, size_t((line - 1) * kVisItemLine + 2));
}

Long cVPlnDB::VPlnDB_VisBarNum_ItemNum(UInt activity, Long n) const {
    if (n < 1) return 0;
    const std::vector<char> b = ValueBytes(this, kActivitiesFile, kActVisItems, activity);
    Long seen = 0;
    for (size_t at = 0, line = 1; at + kVisItemLine <= b.size(); at += kVisItemLine, ++line) {
        if (RecordsShortAt(b, at) != kItemBar || VPlnDB_Bar_Hidden(UShortAt(b, at + 2))) continue;
        if (++seen == n) return Long(line);
    }
    return 0;
}

// The reverse of VPlnDB_VisBarNum_ItemNum in that it takes a bar and returns its place among the
// visible bars, not its line. In the example there, bar 9 gives 1. A hidden or unlisted bar gives
// 0.
Long cVPlnDB::VPlnDB_Activity_VisBar_ItemNum(UInt activity, UInt bar) const {
    const std::vector<char> b = ValueBytes(this, kActivitiesFile, kActVisItems, activity);
    Long seen = 0;
    for (size_t at = 0; at + kVisItemLine <= b.size(); at += kVisItemLine) {
        const UInt id = UShortAt(b, at + 2);
        if (RecordsShortAt(b, at) != kItemBar || VPlnDB_Bar_Hidden(id)) continue;
        ++seen;
        if (id == bar) return seen;
    }
    return 0;
}

// The search includes the line from, so a caller that walks the items goes on with *at + 1. With a
// table given, that table is searched and activity is not used.
void cVPlnDB::VPlnDB_Get_Next_Item(UInt activity, const cVLT* table, Int type, Long from, UInt* id, Long* at,
                                   bool skipSummary) const {
    std::vector<char> b;
    // A table whose lines have another size leaves b empty, so nothing is found in it.
    if (table && table->mSizeLine == kVisItemLine)
        b.assign(table->mLinesHdl, table->mLinesHdl + table->mNumLines * kVisItemLine);
    else if (!table)
        b = ValueBytes(this, kActivitiesFile, kActVisItems, activity);
    // Both results are set before the search; an id of 0 is how the caller learns that there is no
    // further item.
    if (id) *id = 0;
    if (at) *at = 0;
    const Long count = Long(b.size() / kVisItemLine);
    for (Long line = std::max<Long>(from, 1); line <= count; ++line) {
        const size_t off = size_t((line - 1) * kVisItemLine);
        if (RecordsShortAt(b, off) != type) continue;
        const UInt item = UShortAt(b, off + 2);
        // The bar tests apply to bars alone, since the id of another item type would name an
        // unrelated bar record.
        if (type == kItemBar && (VPlnDB_Bar_Hidden(item) || (skipSummary && isSummaryBar(item)))) continue;
        if (id) *id = item;
        if (at) *at = line;
        return;
    }
}

cFldOrdTbl* cVPlnDB::VPlnDB_Build_Expanded_FldOrdTbl(cFldOrdTbl* table, Int lineOffset, UInt file,
                                                     UInt firstPosition, Int depth) {
    return DB_Build_FldOrdTbl(table, lineOffset, file, firstPosition, 0, depth);
}

// Adds a record with a copy of the default data to the view model's file and returns its id, or 0
// on failure. For activities it also fills empty lines above the target.
UInt cVPlnDB::VPlnDB_Add_Dflt_Record(IDocumentViewModel* viewModel, Long line, bool) {
    // NilL adds the record without putting it on a line; the caller places it.
    if (!viewModel || (line < 1 && line != NilL)) return 0;
    const UInt file = viewModel->masterFile();
    cFileObj* fo = DB_File(file);
    if (!fo) return 0;
    const UInt dataField = RecDataField(file);
    auto enterAt = [&](Long at) -> UInt {
        const UInt id = fo->File_New_RecID();
        if (id == 0) return 0;
        if (cRecData* data = dataField ? VPlnDB_Clone_Dflt_RecData(file, dataField) : nullptr) {
            if (auto* act = dynamic_cast<cActData*>(data); act && at > 1)
                if (UInt above = viewModel->lineRecord(at - 1))
                    act->ActData_Set_Level(VPlnDB_Activity_Level(above));
            // The field takes over the clone's reference once it is stored.
            cObj* obj = data;
            // If the put fails, the reference is still ours and is disposed of. The record stays,
            // without data of its own.
            if (DB_Put_Value(file, dataField, id, ObjRef_Value(&obj)) != 0) DISP_Obj(obj);
        }
        // The line comes last, so the view finds the record's data and level in place when it
        // takes the record in.
        if (at != NilL) viewModel->insertRecord(id, at);
        return id;
    };
    if (file == kActivitiesFile && line != NilL) {
        // Starts at the last line that both exists and lies above the target, then goes back over
        // empty lines. A result of 0 means that all lines above are empty.
        Long last = std::min<Long>(line - 1, viewModel->lineCount());
        while (last > 0 && viewModel->lineRecord(last) == 0) --last;
        // A failure ends the call with 0; records already made on earlier lines remain.
        for (Long at = last + 1; at < line; ++at)
            if (viewModel->lineRecord(at) == 0 && enterAt(at) == 0) return 0;
    }
    return enterAt(line);
}

bool cVPlnDB::VPlnDB_Record_Needs_Redrawn(UInt file, UInt record) {
    const UInt field = RecDataField(file);
    cRecData* d = field ? RecDataOf(this, file, field, record) : nullptr;
    // A record without data of its own is drawn like the file's default, so the default answers
    // for it.
    if (!d) d = VPlnDB_Dflt_RecData(file);
    return d && d->RecData_Drawn_From_Data();
}

// ---- Fields ----

void cVPlnDB::Add_User_FldPosTbl_Field(cDB* db, cVLT* table, UInt field, UInt file) {
    if (!db || !table || !db->DB_Fld(file, field)) return;
    // Two 2-byte numbers make the 4-byte line that the tables built below are created with. A
    // field that does not exist is left out.
    UInt line[2] = {file, field};
    table->Ins_LDataPtr(table->mNumLines + 1, line);
}

namespace {

void AddVisibleFields(cVPlnDB* db, cVLT* table, UInt file) {
    cFileObj* fo = db->DB_File(file);
    if (!fo) return;
    // Walks positions and not ids, so the fields come in the order the file lists them; ids need
    // not follow that order.
    for (Long p = 1; p <= fo->File_NumFldPositions(); ++p) {
        const UInt id = fo->File_Fld_ID(p);
        cFld* f = fo->File_Fld(id);
        if (f && f->Fld_Visible()) cVPlnDB::Add_User_FldPosTbl_Field(db, table, id, file);
    }
}

// Orders (file, field) lines by the fields' names.
void SortByName(const cVPlnDB* db, cVLT* table) {
    std::vector<rFldOrdTL> lines(size_t(table->mNumLines));
    for (Long i = 1; i <= table->mNumLines; ++i) std::memcpy(&lines[size_t(i - 1)], table->L_Ptr(i), 4);
    // A stable sort keeps fields of the same name in table order, so an activity field stays
    // before a bar field of that name. The lines are sorted in a copy because the table holds them
    // as raw bytes.
    std::stable_sort(lines.begin(), lines.end(), FieldSorter(db));
    for (Long i = 1; i <= table->mNumLines; ++i) table->Put_LDataPtr(i, &lines[size_t(i - 1)]);
}

}  // namespace

// The caller owns the table. Without sort, activity fields come first, then bar fields, each in
// position order.
cVLT* cVPlnDB::VPlnDB_Build_User_FldPosTbl(bool barsOnly, bool sort) {
    auto* table = new cVLT(4);
    if (!barsOnly) AddVisibleFields(this, table, kActivitiesFile);
    AddVisibleFields(this, table, kBarsFile);
    if (sort) SortByName(this, table);
    return table;
}

// As VPlnDB_Build_User_FldPosTbl, for resource fields alone; the caller owns this table too.
cVLT* cVPlnDB::VPlnDB_Build_Rsrc_FldPosTbl(bool sort) {
    auto* table = new cVLT(4);
    AddVisibleFields(this, table, kResourcesFile);
    if (sort) SortByName(this, table);
    return table;
}

namespace {

// Adds to file `to` a field like (from, id) under the same id, with its choice list and, when
// it suits the new field, its default value.
cFld* AddLikeField(cDB* db, UInt from, UInt to, UInt id) {
    cFld* source = db->DB_Fld(from, id);
    if (!source) return nullptr;
    // A field already there under the id is disposed of, and its values with it, so the new field
    // starts with the source's type and no leftovers.
    if (db->DB_Fld(to, id)) db->DB_Disp_Fld(to, id, true, 0);
    cFld* made = db->DB_Alloc_Fld(source->FieldType());
    if (!made) return nullptr;
    cFld* field =
        db->DB_Add_New_Fld(to, id, made, &source->Fld_Name(), source->Fld_Visible(), source->Fld_Custom());
    if (!field) return nullptr;
    cStr dfltName;
    source->Fld_Cpy_Default_Name(&dfltName);
    field->Fld_Set_Default_Name(&dfltName);
    field->Fld_Dup_ChoicLMgr(source->Fld_ChoicLMgr(), false);
    field->Fld_Dup_DBDflVal(source->Fld_DBDflVal(), false);
    field->Fld_VDate_Default_Values();
    return field;
}

// Copies a value from one field to another; objects are cloned.
void CopyValue(cVPlnDB* db, cFld* from, UInt fromRecord, UInt toFile, cFld* to, UInt toRecord) {
    const rValue v = from->Fld_Get_Value(fromRecord, false);
    // An empty source leaves the target without a value of its own, and no put is made.
    if (from->Fld_Value_Empty(v)) return;
    if (from->Fld_Stores_Objects()) {
        // Each record must own its object. Storing the same one twice would tie the two records
        // together, and deleting either would affect both. A clone the field does not accept is
        // disposed of below.
        cObj* clone = CloneObject(ObjRef_Obj(v));
        if (!clone) return;
        if (db->DB_Put_Value(toFile, to->Fld_ID(), toRecord, ObjRef_Value(&clone)) != 0) DISP_Obj(clone);
    } else {
        // The bytes are copied out first, so the put does not read from a field's storage while it
        // writes.
        const std::vector<char> bytes = ValueBytes(v);
        db->DB_Put_Value(toFile, to->Fld_ID(), toRecord, rValue(bytes.data(), 0, Long(bytes.size())));
    }
}

}  // namespace

// An activity takes the value of its first visible bar; values of its other bars are given up with
// the field. Activities without a visible bar get none.
void cVPlnDB::VPlnDB_ConvData_BarField_To_ActField(UInt id) {
    cFld* target = AddLikeField(this, kBarsFile, kActivitiesFile, id);
    cFld* source = DB_Fld(kBarsFile, id);
    if (!target || !source) return;
    ForEachRecord(this, kActivitiesFile, [&](UInt act) {
        if (UInt bar = VPlnDB_Activity_VisBar_RecID(act, 1))
            CopyValue(this, source, bar, kActivitiesFile, target, act);
    });
    // Last, since the loop reads from this field. If the target could not be made, the early
    // return keeps the source and its values.
    DB_Disp_Fld(kBarsFile, id, true, 0);
}

// The way back spreads one value: all bars of an activity receive a copy of the activity's value.
void cVPlnDB::VPlnDB_ConvData_ActField_To_BarField(UInt id) {
    cFld* target = AddLikeField(this, kActivitiesFile, kBarsFile, id);
    cFld* source = DB_Fld(kActivitiesFile, id);
    if (!target || !source) return;
    ForEachRecord(this, kBarsFile, [&](UInt bar) {
        UInt act = 0;
        getBarActivityID(bar, act);
        // A bar can lack an activity or name a record that is free; neither has a value to copy.
        if (act && !DB_File_Record_Free(kActivitiesFile, act, nullptr))
            CopyValue(this, source, act, kBarsFile, target, bar);
    });
    DB_Disp_Fld(kActivitiesFile, id, true, 0);
}

// ---- Summary options of bar fields ----

Int cVPlnDB::VPlnDB_Get_SumOpt_From_FldID(UInt field, Long& line) {
    // NilL tells the caller that no line of the table stands behind the option returned, so it is
    // a default and there is nothing to replace or delete.
    line = NilL;
    cFld* f = DB_Fld(kBarsFile, field);
    if (!f) return 1;
    if (!mSumBarFldTbl)
        return f->FieldDataType() == DTyp_Text ? cSumBarFldTbl::kTextDefault : cSumBarFldTbl::kOtherDefault;
    return mSumBarFldTbl->SumBarFldTbl_Get_SumOpt_From_FldID(field, f->FieldDataType(), line);
}

// The table holds just the options that differ from a field's default. Setting the default
// therefore deletes the field's line, and any other option replaces the line or adds one at the
// end.
void cVPlnDB::VPlnDB_Add_SumBar_Fld(UInt field, Int option) {
    cFld* f = DB_Fld(kBarsFile, field);
    if (!f || !mSumBarFldTbl) return;
    Long line = NilL;
    if (VPlnDB_Get_SumOpt_From_FldID(field, line) == option) return;
    const Int dflt =
        f->FieldDataType() == DTyp_Text ? cSumBarFldTbl::kTextDefault : cSumBarFldTbl::kOtherDefault;
    if (option == dflt) {
        if (line != NilL) mSumBarFldTbl->Del_Line(line);
        return;
    }
    const rSumBarFldTL entry{field, option};
    if (line != NilL)
        mSumBarFldTbl->Put_LDataPtr(line, &entry);
    else
        mSumBarFldTbl->Ins_LDataPtr(mSumBarFldTbl->mNumLines + 1, &entry);
}

// ---- Queries ----

bool cVPlnDB::VPlnDB_Sched_Has_Bars() const {
    cFileObj* f = DB_File(kBarsFile);
    return f && f->File_NumRecords() > 0;
}
bool cVPlnDB::VPlnDB_Sched_Has_Activities() const {
    cFileObj* f = DB_File(kActivitiesFile);
    return f && f->File_NumRecords() > 0;
}
bool cVPlnDB::VPlnDB_Sched_Has_Resources() const {
    cFileObj* f = DB_File(kResourcesFile);
    return f && f->File_NumRecords() > 0;
}

// ---- Assignment-driven updates ----

namespace {

// The fields brought up to date when an assignment is added, deleted or changed, in this order. A
// later one can therefore see the new value of an earlier one in the same row.
constexpr UInt kAssignBarFields[] = {21, 22, 23};
constexpr UInt kAssignRsrcFields[] = {7, 8};

// Loads the record into a row of the view model (or a plain row), marks the field modified,
// lets update recompute, and enters the row.
// With kept, the row is the one kept there (made at the first call) of a resource, loaded with this
// record, and busy marks it in use meanwhile.
template <class F>
void UpdateThroughRow(cVPlnDB* db, IDocumentViewModel* vm, UInt master, UInt record, UInt file, UInt field,
                      F&& update, ZOV::RetainPointer<cLRBf>* kept = nullptr, bool* busy = nullptr) {
    if (record == 0 || !db->DB_File(master) || db->DB_File_Record_Free(master, record, nullptr)) return;
    ZOV::RetainPointer<cLRBf> own;
    // A reference, so a row made here stays in the kept pointer for the next call. Without one it
    // lives in own and is released on return.
    ZOV::RetainPointer<cLRBf>& row = kept ? *kept : own;
    if (!row) row = ZOV::RetainPointer<cLRBf>::Adopt(LineBuffer(db, vm, master));
    // The destructor clears the mark on each way out, including the early return below and an
    // exception. A mark left set would stop keptUpdateRow from lending the row again.
    struct Busy {
        bool* busy;
        ~Busy() {
            if (busy) *busy = false;
        }
    } inUse{busy};
    // Set before load and entry, because entering a row can lead to further updates that must not
    // load another record into this same row.
    if (busy) *busy = true;
    row->load(record);
    cRBf* b = row->LRBf_RBf(file);
    if (!b) return;
    // Marked before the update runs, so the row treats the field as changed although no value was
    // typed into it.
    b->RBf_Flag_Value_Mod(field);
    update(row.get());
    row->enter();
}

// As UpdateThroughRow for each of the record's fields in turn, each field's value and then what
// follows from it, in one row entered once (a row per field costs a load and an entry each).
// With kept, the row is the one kept there (made at the first call), loaded with this record: a
// walk over many records makes one row.
template <size_t N>
void UpdateFieldsThroughRow(cVPlnDB* db, IDocumentViewModel* vm, UInt file, UInt record,
                            const UInt (&fields)[N], ZOV::RetainPointer<cLRBf>* kept = nullptr) {
    if (record == 0 || !db->DB_File(file) || db->DB_File_Record_Free(file, record, nullptr)) return;
    ZOV::RetainPointer<cLRBf> own;
    ZOV::RetainPointer<cLRBf>& row = kept ? *kept : own;
    if (!row) {
        row = ZOV::RetainPointer<cLRBf>::Adopt(LineBuffer(db, vm, file));
    } else if (auto* schedule = dynamic_cast<cSchedLRBf*>(row.get())) {
        // What a made row does not know yet: the level of the line it was last loaded on.
        schedule->setActivityLevel(0);
    }
    row->load(record);
    cRBf* b = row->LRBf_RBf(file);
    if (!b) return;
    // All fields are worked out in the row before it is entered. For each, its own value comes
    // first, then what depends on it, then the application's calculations.
    for (UInt field : fields) {
        b->RBf_Flag_Value_Mod(field);
        if (cDBCalcMgr* calc = db->DB_CalcMgr()) {
            row->updateCalculationValue(file, field);
            row->updateCalculationsForModifiedValue(calc, file, field);
        }
        if (cDBCalcMgr* app = db->DB_AppDynCalcMgr())
            row->updateAppCalculationsForModifiedValue(app, file, field);
    }
    row->enter();
}

}  // namespace

// While updates are held, the pair is only noted. Otherwise the bar is done before the resource,
// each through a row of its own view.
void cVPlnDB::VPlnDB_Manually_Update_For_AddDelMod_Assign(UInt bar, UInt resource) {
    if (mAssignUpdatesHeld > 0) {
        // Repeats are passed over at the release: a search here would grow with the hold.
        if (mHeldAssignUpdates.empty() || mHeldAssignUpdates.back() != std::pair<UInt, UInt>(bar, resource))
            mHeldAssignUpdates.emplace_back(bar, resource);
        return;
    }
    UpdateFieldsThroughRow(this, VPlnDB_SchedViewModel(), kBarsFile, bar, kAssignBarFields);
    UpdateFieldsThroughRow(this, VPlnDB_RsrcViewModel(), kResourcesFile, resource, kAssignRsrcFields);
}

void cVPlnDB::VPlnDB_Release_Assign_Updates() {
    // Holds nest; only the release that brings the count to 0 goes on. One without a hold does
    // nothing.
    if (mAssignUpdatesHeld <= 0 || --mAssignUpdatesHeld > 0) return;
    std::vector<std::pair<UInt, UInt>> held;
    // Swapped out before the updates run, so a hold started during them collects into an empty
    // list and this loop is not disturbed.
    held.swap(mHeldAssignUpdates);
    // The totals are read from the assignments as they are now, so a bar or resource that many
    // held changes name is brought up to date once, in the order the changes first named it.
    std::vector<bool> barDone, resourceDone;
    // True the first time an id is seen. Held pairs (5, 2), (5, 3), (6, 2) update bar 5, resource
    // 2, resource 3 and bar 6, once each.
    const auto first = [](std::vector<bool>& done, UInt id) {
        if (id >= done.size()) done.resize(size_t(id) + 1, false);
        if (done[id]) return false;
        done[id] = true;
        return true;
    };
    // Two rows, one per file, each made at its first use and loaded again for each further record.
    ZOV::RetainPointer<cLRBf> barRow, resourceRow;
    for (const auto& [bar, resource] : held) {
        if (first(barDone, bar))
            UpdateFieldsThroughRow(this, VPlnDB_SchedViewModel(), kBarsFile, bar, kAssignBarFields, &barRow);
        if (first(resourceDone, resource))
            UpdateFieldsThroughRow(this, VPlnDB_RsrcViewModel(), kResourcesFile, resource, kAssignRsrcFields,
                                   &resourceRow);
    }
}

// Lends the hold's row for resource updates. On false both pointers are null, which
// UpdateThroughRow takes as the request to make a row of its own, so the result need not be
// checked.
bool cVPlnDB::keptUpdateRow(IDocumentViewModel* vm, ZOV::RetainPointer<cLRBf>*& row, bool*& busy) {
    row = nullptr;
    busy = nullptr;
    // A pass updates the totals of the resources of every bar it changes, each through a row of
    // its own; a row entered from within the entry of another gets one of its own.
    if (mBarFieldHolds <= 0 || mKeptUpdateRowBusy) return false;
    // A row made by one view model does not suit another, so a change of model drops it and the
    // next update makes a new one.
    if (mKeptUpdateRowModel != vm) {
        mKeptUpdateRow.reset();
        mKeptUpdateRowModel = vm;
    }
    row = &mKeptUpdateRow;
    busy = &mKeptUpdateRowBusy;
    return true;
}

// Recomputes the value of the field itself. Its counterpart below takes that value as given and
// recomputes what follows from it, so a full update calls this one first.
void cVPlnDB::VPlnDB_Manually_Update_Aff_BarFld(UInt bar, UInt file, UInt field) {
    UpdateThroughRow(this, VPlnDB_SchedViewModel(), kBarsFile, bar, file, field, [&](cLRBf* row) {
        if (DB_CalcMgr()) row->updateCalculationValue(file, field);
    });
}

void cVPlnDB::VPlnDB_Manually_Update_For_Aff_BarFld(UInt bar, UInt file, UInt field) {
    UpdateThroughRow(this, VPlnDB_SchedViewModel(), kBarsFile, bar, file, field, [&](cLRBf* row) {
        if (DB_CalcMgr()) row->updateCalculationsForModifiedValue(DB_CalcMgr(), file, field);
        if (DB_AppDynCalcMgr()) row->updateAppCalculationsForModifiedValue(DB_AppDynCalcMgr(), file, field);
    });
}

// With following false the field's own value is recomputed, with true the values that depend on
// it. Both use the row kept for the hold when it is free.
void cVPlnDB::updateResourceField(UInt resource, UInt file, UInt field, bool following) {
    IDocumentViewModel* vm = VPlnDB_RsrcViewModel();
    ZOV::RetainPointer<cLRBf>* kept = nullptr;
    bool* busy = nullptr;
    keptUpdateRow(vm, kept, busy);
    UpdateThroughRow(
        this, vm, kResourcesFile, resource, file, field,
        [&](cLRBf* row) {
            if (!following) {
                if (DB_CalcMgr()) row->updateCalculationValue(file, field);
                return;
            }
            if (DB_CalcMgr()) row->updateCalculationsForModifiedValue(DB_CalcMgr(), file, field);
            if (DB_AppDynCalcMgr())
                row->updateAppCalculationsForModifiedValue(DB_AppDynCalcMgr(), file, field);
        },
        kept, busy);
}

void cVPlnDB::VPlnDB_Manually_Update_Aff_RsrcFld(UInt resource, UInt file, UInt field) {
    updateResourceField(resource, file, field, false);
}

void cVPlnDB::VPlnDB_Manually_Update_For_Aff_RsrcFld(UInt resource, UInt file, UInt field) {
    updateResourceField(resource, file, field, true);
}

// ---- Initial period ----

void cVPlnDB::VPlnDB_Init_QuickView_Moms() {
    // A start day outside 1 to 7 is replaced by 1, so the week arithmetic below stays in range and
    // its loop finds an end.
    const Int weekStart = cDateTime::mStartDayOfWeek >= 1 && cDateTime::mStartDayOfWeek <= 7
                              ? cDateTime::mStartDayOfWeek
                              : Int(1);
    const Long today = cDateTime::DateTime_Cur_Moment().day;
    // Goes back to the start of the current week. Adding 7 keeps the remainder from going
    // negative: weekday 1 with weeks starting on 2 gives (1 - 2 + 7) % 7 = 6 days back, and the
    // start day itself gives 0.
    const Long start = today - (cDateTime::DateTime_WeekDay_From_DayNum(today) - weekStart + 7) % 7;
    Int month = 0, day = 0, year = 0;
    cDateTime::DateTime_Date_From_DayNum(start, &month, &day, &year);
    // Three months on, with a carry into the next year: month 11 becomes 14 and then 2.
    month = Int(month + 3);
    if (month > 12) {
        month = Int(month - 12);
        ++year;
    }
    // The target month may be shorter: the 30th of November leads to the 28th or 29th of February.
    // An impossible date must not reach the conversion below.
    day = std::min<Int>(day, cDateTime::DateTime_Num_Days_In_Month(month, year));
    Long finish = cDateTime::DateTime_DayNum_From_Date(month, day, year);
    // The period ends on the last day of a week.
    const Int lastWeekDay = weekStart == 1 ? 7 : Int(weekStart - 1);
    while (cDateTime::DateTime_WeekDay_From_DayNum(finish) != lastWeekDay) ++finish;
    // Minute 1440 is 0:00 of the following day, so the last day lies wholly within the period.
    const rMoment from(start, 0), to(finish, 1440);
    // Views 1 and 2 get the same period; one that is not there is passed over.
    for (Long report : {1, 2})
        if (IDocumentViewModel* vm = VPlnDB_ViewModel(report)) vm->setPeriod(from, to);
}
