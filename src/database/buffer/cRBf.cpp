#include "database/buffer/cRBf.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/server/cIDSrv.h"
#include "core/stream/cRWBf.h"
#include "core/table/cIB.h"
#include "core/table/cVLT.h"
#include "database/db/cDB.h"
#include "database/db/detail/DBStream.h"
#include "database/field/cFld.h"
#include "database/file/cFileObj.h"
#include "database/objfield/ModularField.h"
#include "database/objfield/ObjRef.h"
#include "database/objfield/cObjFld.h"

namespace {
constexpr Int kRBfVersion = 10;
// What an object block is written as: objects follow the blocks as records of their own.
constexpr Long kObjMark = 1;

std::vector<char> RBfBytes(const rValue& v) {
    return v.empty() ? std::vector<char>() : std::vector<char>(v.bytes(), v.bytes() + v.size);
}

// Fields whose values are worked out rather than entered: copying them would copy a result
// (for the reverse-link field, a table object) as if it were a value.
bool IsComputed(cFld* f) {
    const Int type = f->FieldType();
    return type == FldTyp_Calc || type == FldTyp_RevLink || type == FldTyp_Calculation ||
           f->Fld_Is_Calculation();
}

thread_local uint64_t tChanges = 0;

template <class T>
void SwapValue(char* p, cRWBf* stream, void (cRWBf::*swap)(T*)) {
    T v;
    std::memcpy(&v, p, sizeof v);
    (stream->*swap)(&v);
    std::memcpy(p, &v, sizeof v);
}
}  // namespace

cRBf::cRBf(cDB* db, UInt file, UInt linkingFile, UInt linkField)
    : mLinkingFile(linkingFile), mLinkField(linkField), mDB(db), mFile(file),
      mValues(ZOV::RetainPointer<cIB>::Adopt(new cIB)) {}

cRBf::~cRBf() { RBf_Disp_ObjFld_Objs(); }

uint64_t cRBf::RBf_Changes() { return tChanges; }

void cRBf::RBf_Note_Change() { ++tChanges; }

Int cRBf::ObjectType() const { return kObjectType; }

cFld* cRBf::RBf_Fld(UInt field) const { return mDB ? mDB->DB_Fld(mFile, field) : nullptr; }

bool cRBf::RBf_Block(UInt field, rValue* out) const {
    Long len = 0;
    char* p = nullptr;
    if (!mValues->IB_Get_Blk(field, false, nullptr, &p, &len)) return false;
    if (out) *out = rValue(p, 0, len);
    return true;
}

// Values are kept with their exact length: padding an odd one would enter it one byte longer.
void cRBf::RBf_Store_Block(UInt field, const rValue& value) {
    RBf_Note_Change();
    // The block store copies bytes that lie in its own arena before it grows: the value is
    // stored from where it is.
    if (value.empty()) {
        mValues->IB_Clr_Blk(field);
        return;
    }
    // A new record takes its fields' defaults in the file's order, not by id: room for a place
    // for every id of the file is made at its first value.
    if (!mExists && mValues->IB_Num_Blks() == 0 && mDB)
        if (const cFileObj* file = mDB->DB_File(mFile)) mValues->IB_Reserve_Blks(file->File_Highest_FldID());
    mValues->IB_Add_Blk(field, false, value.bytes(), 0, value.size);
}

void cRBf::RBf_Load(UInt record) {
    RBf_Clear();
    mRecord = record;
    RBf_Note_Change();
    mExists = record != 0 && mDB && mDB->DB_File(mFile) && !mDB->DB_File_Record_Free(mFile, record, nullptr);
}

void cRBf::RBf_Clear() {
    RBf_Note_Change();
    RBf_Disp_ObjFld_Objs();
    mOldRecord = mRecord;
    mRecord = 0;
    mExists = false;
    // A buffer is mostly loaded again with a record of as many values.
    mValues->IB_Clr_All_Blks_Keeping_Room();
    mEmptied.clear();
    RBf_Flag_Not_Mod();
}

void cRBf::RBf_Get_Value(UInt field, bool emptyAsNone, rValue& out) {
    RBf_Get_Field_Value(field, RBf_Fld(field), emptyAsNone, out);
}

void cRBf::RBf_Get_Field_Value(UInt field, cFld* f, bool emptyAsNone, rValue& out) {
    out.clear();
    if (!f) return;
    auto answer = [&]() {
        RBf_Block(field, &out);
        if (emptyAsNone && f->Fld_Value_Empty(out)) out.clear();
    };
    // The block found is the answer; out stays empty when there is none.
    if (RBf_Block(field, &out)) {
        if (emptyAsNone && f->Fld_Value_Empty(out)) out.clear();
        return;
    }
    if (mRecord != 0 && !RBf_Emptied(field)) {
        rValue v = f->Fld_Get_Value(mRecord, emptyAsNone);
        const bool objects = f->Fld_Stores_Objects();
        cObj* clone = nullptr;
        if (objects) {
            clone = CloneObject(ObjRef_Obj(v));
            v = clone ? ObjRef_Value(&clone) : rValue();
            if (clone) mOwned.insert(field);
        }
        if (!v.empty()) {
            RBf_Store_Block(field, v);
            return answer();
        }
    }
    if (!emptyAsNone) {
        const char* nil = f->Fld_Nil_Val_Ptr();
        if (nil) out = rValue(nil, 0, f->Fld_Nil_Val_Size());
    }
}

void cRBf::RBf_Put_Value(UInt field, const rValue& value) {
    RBf_Put_Field_Value(field, RBf_Fld(field), value);
}

void cRBf::RBf_Put_Field_Value(UInt field, cFld* f, const rValue& value) {
    if (!f) return;
    // The buffer's reference to a replaced object, released once the block no longer holds it.
    ZOV::RetainPointer<cObj> released;
    if (f->Fld_Stores_Objects()) {
        // Only object references go into an object field's block.
        if (!value.empty() && value.size != kObjRefSize) return;
        rValue current;
        if (RBf_Block(field, &current)) {
            cObj* old = ObjRef_Obj(current);
            if (old && old != ObjRef_Obj(value)) released.adopt(old);
        } else {
            mOwned.insert(field);
        }
    }
    if (value.empty()) {
        if (field >= mEmptied.size()) mEmptied.resize(size_t(field) + 1, false);
        mEmptied[field] = true;
    }
    RBf_Store_Block(field, value);
}

void cRBf::RBf_Flag_Value_Mod(UInt field) {
    // Grown for many fields at once: a record's fields are marked one after another, rising.
    if (field >= mModified.size())
        mModified.resize(std::max<size_t>({size_t(field) + 1, mModified.size() * 2, 128}), false);
    if (mModified[field]) return;
    ++mModifiedCount;
    mModified[field] = true;
    if (!mModifiedIds.empty() && field < mModifiedIds.back()) mModifiedIdsSorted = false;
    mModifiedIds.push_back(field);
}

bool cRBf::isValueModified(UInt field) const { return field < mModified.size() && mModified[field]; }

void cRBf::RBf_Flag_Not_Mod() {
    RBf_Note_Change();
    mModified.clear();
    mModifiedIds.clear();
    mModifiedIdsSorted = true;
    mModifiedCount = 0;
}

bool cRBf::RBf_Mod() const { return mModifiedCount != 0 || mDelete; }

std::vector<UInt> cRBf::RBf_Modified_Fields() const { return RBf_Modified_Fields_Kept(); }

const std::vector<UInt>& cRBf::RBf_Modified_Fields_Kept() const {
    // The ids as they were marked, sorted where they are kept (a buffer is asked several times
    // for the same ones): a buffer of a schema of thousands of fields is asked for its few
    // modified ones at every calculation and entry.
    if (!mModifiedIdsSorted) {
        std::sort(mModifiedIds.begin(), mModifiedIds.end());
        mModifiedIdsSorted = true;
    }
    return mModifiedIds;
}

void cRBf::RBf_Delete_Value(UInt field) {
    cFld* f = RBf_Fld(field);
    if (!f) return;
    rValue v;
    RBf_Get_Value(field, false, v);
    if (f->Fld_Value_Empty(v)) return;
    RBf_Put_Value(field, rValue());
    RBf_Flag_Value_Mod(field);
}

void cRBf::RBf_Put_Obj(UInt field, const cObj* object) {
    cObj* ref = const_cast<cObj*>(object);
    RBf_Put_Value(field, ref ? ObjRef_Value(&ref) : rValue());
}

cObj* cRBf::RBf_Clone_Obj(UInt field) {
    cFld* f = RBf_Fld(field);
    if (!f || !f->Fld_Stores_Objects()) return nullptr;
    rValue v;
    RBf_Get_Value(field, false, v);
    return CloneObject(ObjRef_Obj(v));
}

Int cRBf::RBf_Get_Int(UInt field) {
    rValue v;
    RBf_Get_Value(field, false, v);
    Int n = NilI;
    if (!v.empty() && v.size == 2) std::memcpy(&n, v.bytes(), 2);
    return n;
}

Long cRBf::RBf_Get_Long(UInt field) {
    rValue v;
    RBf_Get_Value(field, false, v);
    Long n = NilL;
    if (!v.empty() && v.size == 4) std::memcpy(&n, v.bytes(), 4);
    return n;
}

Double cRBf::RBf_Get_Double(UInt field) {
    rValue v;
    RBf_Get_Value(field, false, v);
    Double d = NilD;
    if (!v.empty() && v.size == 8) std::memcpy(&d, v.bytes(), 8);
    return d;
}

void cRBf::RBf_VDate_OldVals() { mOldRecord = mRecord; }

void cRBf::RBf_Delete_Rec() {
    mRecord = 0;
    mDelete = true;
    RBf_Note_Change();
}

void cRBf::RBf_Detach() {
    RBf_Flag_Not_Mod();
    cFileObj* file = mDB ? mDB->DB_File(mFile) : nullptr;
    if (file) {
        for (Long p = 1; p <= file->File_NumFldPositions(); ++p) {
            const UInt id = file->File_Fld_ID(p);
            cFld* f = file->File_Fld(id);
            if (!f || IsComputed(f)) continue;
            rValue v;
            RBf_Get_Value(id, true, v);
            // A value read is already the block's: storing it again would only copy it.
            if (v.empty()) RBf_Put_Value(id, v);
            RBf_Flag_Value_Mod(id);
        }
    }
    mRecord = 0;
    mOldRecord = 0;
    mExists = false;
    mDelete = false;
    RBf_Note_Change();
}

void cRBf::RBf_Disp_ObjFld_Objs() {
    for (UInt field : mOwned) {
        rValue mine;
        if (!RBf_Block(field, &mine)) continue;
        cObj* obj = ObjRef_Obj(mine);
        if (!obj) continue;
        // The field's storage keeps a reference of its own, also when it stored this very object
        // (a picture small enough is stored as it is): the buffer's reference always goes.
        // The block goes with the object, so nothing is left that refers to it.
        mValues->IB_Clr_Blk(field);
        RBf_Note_Change();
        DISP_Obj(obj);
    }
    mOwned.clear();
}

bool cRBf::RBf_Can_Get_RecID() const {
    if (mExists || !mDB) return true;
    cFileObj* file = mDB->DB_File(mFile);
    if (!file) return true;
    if (mRecord != 0 && file->File_Record_Free(mRecord, nullptr)) return true;
    const cIDSrv* ids = file->File_RecIDs();
    return (ids->mFreeTbl && ids->mFreeTbl->mNumLines > 0) || ids->mHighID < ids->mMax;
}

Int cRBf::RBf_Enter_Rec() {
    if (!RBf_Mod() || !mDB) return 0;
    if (!mExists) {
        cFileObj* file = mDB->DB_File(mFile);
        if (!file) return 0;
        if (mRecord != 0 && file->File_Record_Free(mRecord, nullptr))
            file->File_Use_RecID(mRecord);
        else
            mRecord = file->File_New_RecID();
        RBf_Note_Change();
    }
    Int first = 0;
    // Writing values through the database marks no field of the buffer.
    for (UInt id : RBf_Modified_Fields_Kept()) {
        cFld* f = RBf_Fld(id);
        rValue v;
        RBf_Get_Field_Value(id, f, false, v);
        const Int err = enterFieldValue(id, f, v);
        if (err && !first) first = err;
    }
    return first;
}

// Object values go through the database like any other, so a document sees the change; the
// database gets a copy of its own and the buffer keeps its object.
Int cRBf::enterFieldValue(UInt field, const rValue& value) {
    return enterFieldValue(field, RBf_Fld(field), value);
}

Int cRBf::enterFieldValue(UInt field, cFld* f, const rValue& value) {
    if (!f) return 0;
    Int err = 0;
    if (f->Fld_Stores_Objects() && f->FieldDataType() != DTyp_Image) {
        auto clone = ZOV::RetainPointer<cObj>::Adopt(CloneObject(ObjRef_Obj(value)));
        cObj* const slot = clone.get();
        err = mDB->DB_Put_Value(mFile, field, mRecord, slot ? ObjRef_Value(&slot) : rValue());
        // Stored, the clone is the database's.
        if (!err) clone.release();
    } else {
        // A picture field stores its own scaled copy.
        err = mDB->DB_Put_Value(mFile, field, mRecord, value);
    }
    if (!mExists) f->Fld_Commit_Default_Value();
    return err;
}

// Blocks read from another byte order are converted by their field's data type.
void cRBf::RBf_Swap_Blocks(cRWBf* stream) {
    if (!stream->HasToSwapBytes()) return;
    for (Long i = 1; i <= mValues->IB_Num_Blks(); ++i) {
        cFld* f = RBf_Fld(UInt(i));
        Long len = 0;
        char* p = nullptr;
        if (!f || !mValues->IB_Get_Blk(i, false, nullptr, &p, &len)) continue;
        switch (f->FieldDataType()) {
        case DTyp_Text:
            for (Long k = 0; k + 1 < len; k += 2) std::swap(p[k], p[k + 1]);
            break;
        case DTyp_Double:
            if (len == 8) SwapValue<Double>(p, stream, &cRWBf::Swap_Double);
            break;
        case DTyp_Long:
        case DTyp_Date:
            if (len == 4) SwapValue<Long>(p, stream, &cRWBf::Swap_Long);
            break;
        case DTyp_Short:
        case DTyp_UShort:
        case DTyp_Time:
            if (len == 2) SwapValue<Int>(p, stream, &cRWBf::Swap_Int);
            break;
        default:
            break;
        }
    }
}

// Stored form, after the object record header:
//   Int   version 10
//   UInt  file id, UInt record id
//   Bool  record exists, Bool delete
//   UInt  linking file id, UInt link field id, UInt old record id
//   cIB   the value blocks (block n: field n), object blocks written as the Long 1
//   Long  number of modified fields, then each field id (UInt), ascending
//   the object record of each object value, by the file's fields in position order
Int cRBf::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_ApndTo_RWBf(stream);
    if (err) return err;
    if ((err = stream->RWBf_Apnd_Int(kRBfVersion))) return err;
    if ((err = stream->RWBf_Apnd_UInt(mFile))) return err;
    if ((err = stream->RWBf_Apnd_UInt(mRecord))) return err;
    if ((err = stream->RWBf_Apnd_Bool(Bool(mExists)))) return err;
    if ((err = stream->RWBf_Apnd_Bool(Bool(mDelete)))) return err;
    if ((err = stream->RWBf_Apnd_UInt(mLinkingFile))) return err;
    if ((err = stream->RWBf_Apnd_UInt(mLinkField))) return err;
    if ((err = stream->RWBf_Apnd_UInt(mOldRecord))) return err;

    cIB blocks;
    for (Long i = 1; i <= mValues->IB_Num_Blks(); ++i) {
        rValue v;
        if (!RBf_Block(UInt(i), &v)) continue;
        cFld* f = RBf_Fld(UInt(i));
        if (mOwned.count(UInt(i)) || (f && f->Fld_Stores_Objects())) {
            if (ObjRef_Obj(v)) blocks.IB_Add_Blk(i, false, reinterpret_cast<const char*>(&kObjMark), 0, 4);
            continue;
        }
        const std::vector<char> bytes = RBfBytes(v);
        blocks.IB_Add_Blk(i, false, bytes.data(), 0, Long(bytes.size()));
    }
    if ((err = blocks.Obj_ApndTo_RWBf(stream))) return err;

    if ((err = stream->RWBf_Apnd_Long(mModifiedCount))) return err;
    for (UInt id : RBf_Modified_Fields())
        if ((err = stream->RWBf_Apnd_UInt(id))) return err;

    cFileObj* file = mDB ? mDB->DB_File(mFile) : nullptr;
    for (Long p = 1; file && p <= file->File_NumFldPositions(); ++p) {
        const UInt id = file->File_Fld_ID(p);
        cFld* f = file->File_Fld(id);
        rValue v;
        if (!f || !f->Fld_Stores_Objects() || !RBf_Block(id, &v)) continue;
        if (cObj* obj = ObjRef_Obj(v))
            if ((err = APND_Obj(obj, stream))) return err;
    }
    return 0;
}

Int cRBf::Obj_GetFrom_RWBf(cRWBf* stream) {
    RBf_Note_Change();
    Int err = cObj::Obj_GetFrom_RWBf(stream);
    if (err) return err;
    RBf_Disp_ObjFld_Objs();
    mValues->IB_Clr_All_Blks();
    mEmptied.clear();
    RBf_Flag_Not_Mod();

    Int version = 0;
    bool exists = false, remove = false;
    if ((err = stream->RWBf_Get_Int(version))) return err;
    if ((err = stream->RWBf_Get_UInt(mFile))) return err;
    if ((err = stream->RWBf_Get_UInt(mRecord))) return err;
    if ((err = stream->RWBf_Get_Bool(exists))) return err;
    if ((err = stream->RWBf_Get_Bool(remove))) return err;
    mExists = exists;
    mDelete = remove;
    if ((err = stream->RWBf_Get_UInt(mLinkingFile))) return err;
    if ((err = stream->RWBf_Get_UInt(mLinkField))) return err;
    if ((err = stream->RWBf_Get_UInt(mOldRecord))) return err;

    auto blocks = ZOV::RetainPointer<cIB>::Adopt(static_cast<cIB*>(stream->RWBf_Get_Obj(new cIB)));
    if (!blocks) return DB_Read_Err(stream);
    if (blocks->IB_Num_Blks() > Long(MaxUI)) return DB_Refuse(stream);
    mValues = std::move(blocks);
    RBf_Swap_Blocks(stream);

    Long count = 0;
    if ((err = stream->RWBf_Get_Long(count))) return err;
    if (count < 0 || count > Long(MaxUI) || count > stream->RWBf_Bytes_Left() / 2) return DB_Refuse(stream);
    for (Long n = 0; n < count; ++n) {
        UInt id = 0;
        if ((err = stream->RWBf_Get_UInt(id))) return err;
        RBf_Flag_Value_Mod(id);
    }

    // Until its object is read, an object block holds only the written mark; such blocks never
    // stay behind to be taken for references.
    cFileObj* file = mDB ? mDB->DB_File(mFile) : nullptr;
    std::vector<UInt> objectFields;
    for (Long p = 1; file && p <= file->File_NumFldPositions(); ++p) {
        const UInt id = file->File_Fld_ID(p);
        cFld* f = file->File_Fld(id);
        if (f && f->Fld_Stores_Objects() && RBf_Block(id, nullptr)) objectFields.push_back(id);
    }
    for (size_t k = 0; k < objectFields.size(); ++k) {
        const UInt id = objectFields[k];
        cFld* f = file->File_Fld(id);
        cObj* obj = nullptr;
        if (f->FieldType() == FldTyp_Image)
            obj = ZOV::ImageField::CreateImageObject();
        else if (auto* objFld = dynamic_cast<cObjFld*>(f))
            obj = objFld->ObjFld_New_Obj();
        obj = stream->RWBf_Get_Obj(obj);
        if (!obj) {
            for (size_t j = k; j < objectFields.size(); ++j) mValues->IB_Clr_Blk(objectFields[j]);
            return DB_Read_Err(stream);
        }
        RBf_Store_Block(id, ObjRef_Value(&obj));
        mOwned.insert(id);
    }
    return 0;
}
