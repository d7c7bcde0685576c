/*
 * Works out field values on request and can keep them per record in a block store. The store
 * appears with the first value that has bytes and goes with the last one, so a null mValBlks
 * simply means that nothing is stored. Evaluating a whole file calculates and stores record by
 * record, then compacts the store. Subclasses supply the calculation and the stored form of the
 * values. The reverse-link field instead searches the linking file each time and keeps only the
 * table of its latest result.
 */
#include "database/field/cCalcFld.h"

#include <string>

#include "core/log/W_Bug.h"
#include "core/server/cIDSrv.h"
#include "core/stream/cRWBf.h"
#include "core/table/cIB.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "database/db/cDB.h"
#include "database/field/cLinkFld.h"
#include "database/field/detail/FldText.h"
#include "database/file/cFileObj.h"

namespace {
// Item 15 of collection 508: the placeholder text of a computed value.
constexpr Long kCalcFldDBStrings = 508;
constexpr Long kCalcPlaceholder = 15;
}  // namespace

cCalcFld::cCalcFld() = default;
cCalcFld::~cCalcFld() { Fld_Disp_Val(); }

Int cCalcFld::ObjectType() const { return kObjectType; }
cObj* cCalcFld::NewSameClassObject() const { return new cCalcFld; }
Int cCalcFld::FieldType() const { return FldTyp_Calc; }
Int cCalcFld::FieldDataType() const { return DTyp_None; }

// Nothing to prepare: the store is made when a value first needs it.
void cCalcFld::Fld_Build_Val() {}

void cCalcFld::Fld_Disp_Val() { mValBlks.reset(); }

bool cCalcFld::Fld_Is_Calculation() { return true; }

// On success out points into the store and owns nothing, so use it before the store changes again.
// On failure out is not touched.
bool cCalcFld::CalcFld_Get_Value_ValBlk(UInt record, bool, rValue* out) const {
    if (!mValBlks || !out) return false;
    Long len = 0;
    char* ptr = nullptr;
    if (!mValBlks->IB_Get_Blk(record, false, nullptr, &ptr, &len)) return false;
    *out = rValue(ptr, 0, len);
    return true;
}

rValue cCalcFld::Fld_Get_Value(UInt record, bool flag) const {
    rValue v;
    // The result can be ignored because v stays the empty value when nothing is stored for the
    // record.
    CalcFld_Get_Value_ValBlk(record, flag, &v);
    return v;
}

bool cCalcFld::Fld_Val_Calced(UInt record) {
    if (record == NilUI) return false;
    return !mValBlks || !mValBlks->IB_Blk_Exists(record);
}

Int cCalcFld::Fld_Put_Value(UInt record, const rValue& value) {
    CalcFld_Store_Value_ValBlk(record, value);
    return 0;
}

// An empty value deletes the record's block instead of storing one of size 0; otherwise the record
// would count as having a stored value. Record 0 is ignored.
void cCalcFld::CalcFld_Store_Value_ValBlk(UInt record, const rValue& value) {
    if (record == 0) return;
    if (Fld_Value_Empty(value)) {
        CalcFld_Clear_Value_ValBlk(record);
        return;
    }
    if (!mValBlks) mValBlks.adopt(new cIB);
    mValBlks->IB_Add_Blk(record, false, value.data, value.offset, value.size);
}

// ends needs n + 1 entries, the first being 0. With n = 3 and ends 0, 4, 4, 10, record 1 gets
// bytes 0 to 3, record 2 nothing and record 3 bytes 4 to 9.
void cCalcFld::CalcFld_Store_Values_In_Order(const char* bytes, const Long* ends, Long n) {
    // The store is made only for a value, as the first stored value makes it.
    if (n <= 0 || ends[n] == 0) return;
    if (!mValBlks) mValBlks.adopt(new cIB);
    mValBlks->IB_Lay_End_To_End(bytes, ends, n);
}

void cCalcFld::CalcFld_Clear_Value_ValBlk(UInt record) {
    if (!mValBlks) return;
    mValBlks->IB_Clr_Blk(record);
    // Dropping the store with its last block keeps the rule that it exists only while it holds a
    // value.
    if (mValBlks->IB_Num_Blks() == 0) Fld_Disp_Val();
}

rValue cCalcFld::CalcFld_Calculate_Value(UInt, bool, cLRBf*) {
    // One buffer serves all calls on all fields, so the returned value lasts only until the next
    // call; store or copy it first. Its size is in bytes: 5 units give 10.
    static std::u16string scratch;
    cStr text(kCalcFldDBStrings, kCalcPlaceholder, cStr::kXMLStrings);
    Fld_Text_Units(&text, scratch);
    return scratch.empty() ? rValue() : rValue(scratch.data(), 0, Long(scratch.size() * 2));
}

void cCalcFld::CalcFld_Add_ModUpdates(cDBCalcMgr*, UInt, UInt) {}

// Writes nothing, and its partner reads nothing. A subclass that overrides one must override the
// other to match, since the bytes that follow in the stream depend on it.
Int cCalcFld::CalcFld_ValBlk_ApndTo_RWBf(cRWBf*) { return 0; }
Int cCalcFld::CalcFld_ValBlk_GetFrom_RWBf(cRWBf*) { return 0; }

void cCalcFld::CalcFld_Evaluate_All_Records() {
    CalcFld_Put_All_Records([this](UInt id) { return CalcFld_Calculate_Value(id, true, nullptr); });
}

// Does nothing for a field without a file or a file without record ids. Ids run from 1 to mHighID
// and may have gaps left by free ones.
void cCalcFld::CalcFld_Put_All_Records(const std::function<rValue(UInt)>& value) {
    cIDSrv* ids = mFile ? mFile->File_RecIDs() : nullptr;
    if (!ids) return;
    Long freePos = 0, nextFree = 0;
    ids->IDSrv_Set_FreeTbl_Counters(1, &freePos, &nextFree);
    for (Long id = 1; id <= ids->mHighID; ++id) {
        // The free table is consulted only when the count meets the next free id; all other ids
        // pass straight through.
        if (id == nextFree) id = ids->IDSrv_Next_Good_ID(id, &freePos, &nextFree);
        // The jump can land beyond the last id when the highest ones are free, and value must not
        // be asked for such a record.
        if (id < 1 || id > ids->mHighID) break;
        // Each value is stored before the next is calculated, which values kept in a shared buffer
        // depend on. The virtual call lets a subclass refuse storage.
        Fld_Put_Value(UInt(id), value(UInt(id)));
    }
    // If every value was empty there is no store to compact.
    if (mValBlks) {
        mValBlks->IB_Fit();
        // Every record at one value (no resources, one status) keeps it once.
        mValBlks->IB_Share_Equal_Blocks();
    }
}

// Stored form: the base field's part, then Int 1 (class version), then the stored values of
// the subclass (none in the base).
Int cCalcFld::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cFld::Obj_ApndTo_RWBf(stream);
    if (err) return err;
    mCalcVersion = 1;
    if ((err = stream->RWBf_Apnd_Int(mCalcVersion))) return err;
    // The subclass's values come last in this part; what a derived class adds to the record
    // follows them, and the reader keeps the same order.
    return CalcFld_ValBlk_ApndTo_RWBf(stream);
}

Int cCalcFld::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cFld::Obj_GetFrom_RWBf(stream);
    if (err) return err;
    if ((err = stream->RWBf_Get_Int(mCalcVersion))) return err;
    err = CalcFld_ValBlk_GetFrom_RWBf(stream);
    // The values were stored one by one: the room their growth left is not needed.
    if (err == 0 && mValBlks) {
        mValBlks->IB_Fit();
        mValBlks->IB_Share_Equal_Blocks();
    }
    return err;
}

cRevLinkFld_deprecatedV9::cRevLinkFld_deprecatedV9() { RevLinkFld_Build_RecTbl(); }

cRevLinkFld_deprecatedV9::~cRevLinkFld_deprecatedV9() = default;

Int cRevLinkFld_deprecatedV9::ObjectType() const { return kObjectType; }
cObj* cRevLinkFld_deprecatedV9::NewSameClassObject() const { return new cRevLinkFld_deprecatedV9; }
Int cRevLinkFld_deprecatedV9::FieldType() const { return FldTyp_RevLink; }

// Reports success but keeps nothing. The base would take the value's size, here a number of lines,
// for a number of bytes.
Int cRevLinkFld_deprecatedV9::Fld_Put_Value(UInt, const rValue&) { return 0; }

void cRevLinkFld_deprecatedV9::RevLinkFld_Build_RecTbl() {
    if (!mRecTbl) mRecTbl.adopt(new cVLT(2));
}

void cRevLinkFld_deprecatedV9::RevLinkFld_Load_RecTbl(cVLT* table, UInt record, bool) {
    if (!table) return;
    // Emptied before the checks, so a missing database, a missing field or one that is no longer a
    // link gives no lines instead of those of an earlier record.
    table->Set_NumLines(0);
    cDB* db = Fld_DB();
    cFld* f = db ? db->DB_Fld(mLinkingFile, mLinkField) : nullptr;
    if (!f || f->FieldType() != FldTyp_Link) return;
    UInt line = 0;
    // Each search starts one past the last hit: hits at 2 and 5 mean starts at 1, 3 and 6, and the
    // loop ends when a search finds nothing.
    for (Long first = 1; cDB::DB_MSearch_RecID(f, first, record, &line); first = Long(line) + 1)
        table->Ins_LDataPtr(0, &line);
}

// The value refers to the field's one table, which the next call refills, so finish with one
// record's value before asking for another's.
rValue cRevLinkFld_deprecatedV9::CalcFld_Calculate_Value(UInt record, bool, cLRBf*) {
    RevLinkFld_Load_RecTbl(mRecTbl.get(), record, false);
    if (!mRecTbl || mRecTbl->mNumLines == 0) return rValue();
    return rValue(mRecTbl.get(), 0, mRecTbl->mNumLines);
}

// Shows how many records link here, reading only the size: 3 gives "3", and 0 gives an empty text,
// not "0".
cStr* cRevLinkFld_deprecatedV9::Fld_Cpy_Value_To_Str(const rValue& value, const rFldDisp*, cStr* out) {
    if (!out) return out;
    if (value.size == 0)
        out->Str_Cpy("");
    else
        out->Str_Cpy_Long(value.size);
    return out;
}

// Stored form: the computed field's part, then UInt linking file id, UInt second id (unused),
// UInt link field id.
Int cRevLinkFld_deprecatedV9::Obj_ApndTo_RWBf(cRWBf* stream) {
    W_Bug("cRevLinkFld_deprecatedV9::Obj_ApndTo_RWBf: Tried to write deprecated field.");
    Int err = cCalcFld::Obj_ApndTo_RWBf(stream);
    if (err) return err;
    if ((err = stream->RWBf_Apnd_UInt(mLinkingFile))) return err;
    if ((err = stream->RWBf_Apnd_UInt(mSecondID))) return err;
    return stream->RWBf_Apnd_UInt(mLinkField);
}

Int cRevLinkFld_deprecatedV9::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cCalcFld::Obj_GetFrom_RWBf(stream);
    if (err) return err;
    if ((err = stream->RWBf_Get_UInt(mLinkingFile))) return err;
    if ((err = stream->RWBf_Get_UInt(mSecondID))) return err;
    if ((err = stream->RWBf_Get_UInt(mLinkField))) return err;
    // Replaces the table, so no lines found through the previous link ids remain.
    mRecTbl.reset();
    RevLinkFld_Build_RecTbl();
    return 0;
}
