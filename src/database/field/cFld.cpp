#include "database/field/cFld.h"

#include <cstring>
#include <utility>

#include "core/log/W_Bug.h"
#include "core/number/cNumLib.h"
#include "core/stream/cRWBf.h"
#include "core/table/CompareData.h"
#include "database/db/cDB.h"
#include "database/db/detail/DBCopy.h"
#include "database/db/detail/DBStream.h"
#include "database/default/cDBDflVal.h"
#include "database/default/cFldChoicLMgr.h"
#include "database/file/cFileObj.h"

namespace {
constexpr ULong kFldVersion = 5;
// Collection of field type names; items 21 and 22 introduce the description texts.
constexpr Long kFldTypeNames = 680;
}  // namespace

Int Fld_KeyType_Of_FieldType(Int fieldType) {
    static const Int keys[] = {0, 5, 5, 1, 1, 1, 3, 3, 1, 4, 4, 1, 2};
    return fieldType >= 1 && fieldType <= 13 ? keys[fieldType - 1] : 1;
}

cFld::cFld() = default;

cFld::~cFld() = default;

Int cFld::ObjectType() const { return kObjectType; }

void cFld::Fld_Set_DB(cDB*) {}

void cFld::Fld_Set_File_FldID(cFileObj* file, UInt id) {
    mFile = file;
    mFldID = id;
}

cChoicLst* cFld::Fld_Build_ChoicLst(UInt, cTE* editor) {
    return mChoicLMgr ? mChoicLMgr->FldChoicLMgr_Build_ChoicLst(editor) : nullptr;
}

void cFld::Fld_Build_Val() {}
void cFld::Fld_Disp_Val() {}

cStr* cFld::Fld_Cpy_Dis_Name(const rFldDisp*, cStr* out) {
    if (out) out->Str_Cpy(&mName);
    return out;
}

cStr* cFld::Fld_Type_Str(cStr* out) {
    if (!out) return out;
    out->Str_Get_From_XML_StringCollection(kFldTypeNames, FieldType(), cStr::kXMLStrings);
    if (out->Str_Empty()) out->Str_Cpy("cFld");
    return out;
}

cStr* cFld::Fld_Description_Str(cStr* out, bool withName, bool) {
    if (!out) return out;
    cStr type;
    out->Str_Get_From_XML_StringCollection(kFldTypeNames, 21, cStr::kXMLStrings);
    out->Str_Cat(" ");
    out->Str_Cat(Fld_Type_Str(&type));
    Fld_Description_Result_Str(out);
    if (withName) {
        out->Str_Cat(", [");
        out->Str_Cat(&mName);
        out->Str_Cat("]");
    }
    return out;
}

void cFld::Fld_Description_Result_Str(cStr*) {}

rFldDisp cFld::Fld_Dflt_FldDisp() { return rFldDisp(); }
void cFld::Fld_Set_Dflt_FldDisp(rFldDisp) {}

Int cFld::Fld_Compare_DataType() { return FieldDataType(); }

Int cFld::Fld_KeyType() { return Fld_KeyType_Of_FieldType(FieldType()); }

bool cFld::Fld_Equal_Values(UInt, const rValue& a, const rValue& b, bool caseFlag) {
    return EQUAL_DATA(FieldDataType(), a.bytes(), a.data ? a.size : 0, b.bytes(), b.data ? b.size : 0,
                      caseFlag);
}

Int cFld::Fld_Compare_Values(UInt, const rValue& a, const rValue& b) {
    return COMPARE_DATA(FieldDataType(), a.bytes(), a.data ? a.size : 0, b.bytes(), b.data ? b.size : 0,
                        false, false);
}

char* cFld::Fld_Disp_SwapStr(char* out) {
    if (out) out[0] = 0;
    return out;
}

void cFld::Fld_Vdate_EInfo(rEInfo*) {}

Int cFld::Fld_Dflt_Alignment() {
    switch (FieldDataType()) {
    case DTyp_Double:
    case DTyp_Long:
    case DTyp_Short:
        return 1;
    case DTyp_Date:
    case DTyp_Time:
        return 0;
    default:
        return -1;
    }
}

bool cFld::Fld_Val_Calced(UInt) { return false; }
bool cFld::Fld_Is_Calculation() { return false; }
cCalcFld* cFld::Fld_As_CalcFld() { return nullptr; }
bool cFld::Fld_Empty() { return true; }
bool cFld::Fld_Value_Empty(const rValue& value) { return value.empty(); }
const char* cFld::Fld_Nil_Val_Ptr() const { return nullptr; }
Long cFld::Fld_Nil_Val_Size() const { return 0; }
Double cFld::Fld_Conv_Val_To_Dbl(const rValue&) { return NilD; }
rValue cFld::Fld_Conv_Dbl_To_Val(Double) { return rValue(); }
Double cFld::Fld_Get_Val_Dbl(UInt record) { return Fld_Conv_Val_To_Dbl(Fld_Get_Value(record, false)); }

void cFld::Fld_Conv_Dbl_To_Str(Double d, rFldDisp*, char* out) {
    if (!out) return;
    cStr text;
    cStr lead, trail;
    Fld_Get_CurrencySymbol(0, &lead);
    Fld_Get_CurrencySymbol(1, &trail);
    cNumLib::NumLib_NumStr_From_Double(d, &text, true, cNumLib::NumLib_NumDispFormat(0), &lead, &trail,
                                       false);
    text.Str_Get(out, 255, true);
}

cStr* cFld::Fld_Cpy_Value_To_Str(const rValue&, const rFldDisp*, cStr* out) {
    if (out) out->Str_Cpy("");
    return out;
}

bool cFld::Fld_Conv_Str_To_Value(const cStr*, const rFldDisp*, rValue* out) {
    if (out) out->clear();
    return true;
}

Int cFld::Fld_Put_Value(UInt, const rValue&) { return 0; }
rValue cFld::Fld_Get_Value(UInt, bool) const { return rValue(); }
bool cFld::Fld_Stores_Objects() const { return false; }
bool cFld::Fld_SelfDraw() { return false; }
void cFld::Fld_Draw(const rValue&, ZOV::DrawingContext&, const Rect&, const Rect&, const rTInfo&) {}
bool cFld::Fld_SelfMouse() { return false; }
bool cFld::Fld_Mouse_Track(const rValue&, cUtil&, const Point&, const Rect&, const Rect&, const rTInfo*) {
    return false;
}
Int cFld::Fld_Cursor(const rValue&, const Point&, const Rect&) { return 0; }
void cFld::initializeFieldAfterConstruction() { Fld_Build_Val(); }

cFld* cFld::initializeNewField(cFld* field, const cStr* name, bool visible, bool custom) {
    if (!field) return nullptr;
    field->initializeFieldAfterConstruction();
    field->Fld_Set_Name(name);
    field->Fld_Set_Default_Name(name);
    field->mVisible = visible;
    field->mCustom = custom;
    return field;
}

void cFld::Fld_Set_Name(const cStr* name) {
    if (name)
        mName.Str_Cpy(name);
    else
        mName.Str_Cpy("");
}

void cFld::Fld_Set_Default_Name(const cStr* name) {
    if (name)
        mDefaultName.Str_Cpy(name);
    else
        mDefaultName.Str_Cpy("");
}

void cFld::Fld_Refer_Default_Name(const cStr& lasting) { mDefaultName.Str_Reference_Data(&lasting); }

cStr* cFld::Fld_Cpy_Name(cStr* out) const {
    if (out) out->Str_Cpy(&mName);
    return out;
}

cStr* cFld::Fld_Cpy_Default_Name(cStr* out) const {
    if (out) out->Str_Cpy(&mDefaultName);
    return out;
}

void cFld::Fld_Dup_ChoicLMgr(cFldChoicLMgr* source, bool releaseSource) {
    Fld_Disp_ChoicLMgr();
    if (!source) return;
    mChoicLMgr.adopt(source->FldChoicLMgr_Duplicate(new cFldChoicLMgr));
    if (releaseSource) DISP_Obj(source);
}

void cFld::Fld_Disp_ChoicLMgr() { mChoicLMgr.reset(); }

void cFld::Fld_Dup_DBDflVal(cDBDflVal* source, bool releaseSource) {
    mDflVal.reset();
    if (!source) return;
    mDflVal.adopt(source->DBDflVal_Duplicate(new cDBDflVal));
    if (releaseSource) DISP_Obj(source);
}

void cFld::Fld_Set_ChoicLMgr(cFldChoicLMgr* list) {
    if (list == mChoicLMgr.get()) return;
    mChoicLMgr.adopt(list);
}

void cFld::Fld_Set_DBDflVal(cDBDflVal* value) {
    if (value == mDflVal.get()) return;
    mDflVal.adopt(value);
}

bool cFld::Fld_Get_Default_Value(rValue* out) {
    if (out) out->clear();
    if (!mDflVal || !out) return false;
    // A new record of a file asks each field with a default: a fixed text is not copied first.
    if (const cStr* fixed = mDflVal->DflVal_Static_Str(); fixed && !fixed->Str_Empty())
        return Fld_Conv_Str_To_Value(fixed, nullptr, out);
    cStr text;
    mDflVal->DflVal_Get_Default_Str(&text);
    return Fld_Conv_Str_To_Value(&text, nullptr, out);
}

void cFld::Fld_Commit_Default_Value() {
    if (mDflVal) mDflVal->DflVal_CommitValue();
}

bool cFld::Fld_Default_Value_CanModify() const { return !mDflVal || mDflVal->DflVal_CanModify(); }

void cFld::Fld_VDate_Default_Values() {
    if (mDflVal && !mDflVal->DflVal_Valid_For_Fld(this)) mDflVal.reset();
}

bool cFld::Fld_Find_Value(UInt record, const rValue& value) {
    cDB* db = Fld_DB();
    if (!db) return false;
    UInt found = db->DB_Get_RecID(mFile->File_ID(), mFldID, value);
    return found != 0 && found != record;
}

cDB* cFld::Fld_DB() const { return mFile ? mFile->File_DB() : nullptr; }

void cFld::Fld_Get_CurrencySymbol(Int n, cStr* out) const {
    cDB* db = Fld_DB();
    if (!db || !out || n < 0 || n > 1) return;
    out->Str_Cpy(&db->DB_CurrencySymbol(n));
}

cStr* cFld::Fld_Number_Str(Double d, const rFldDisp& format, cStr* out) const {
    cStr lead, trail;
    Fld_Get_CurrencySymbol(0, &lead);
    Fld_Get_CurrencySymbol(1, &trail);
    return cNumLib::NumLib_NumStr_From_Double(d, out, true, FldDisp_To_NumFormat(format), &lead, &trail,
                                              false);
}

cFld* cFld::Fld_Duplicate(cFld* target, bool keepValues) {
    if (!target) return nullptr;
    cObj* copy = DB_Copy_Obj_Into(this, target);
    if (!copy) return nullptr;
    target->mFile = mFile;
    if (!keepValues) {
        target->Fld_Disp_Val();
        target->Fld_Build_Val();
    }
    target->mDefaultName.Str_Cpy(&mDefaultName);
    return target;
}

// Stored form of every field, after the object header (Long 0, Int object type):
//   ULong class version (5), the name (string form), UInt field id, Long options,
//   Bool visible, Bool custom, Bool reserved, Bool unique values,
//   DataRef choice list present [cFldChoicLMgr record], DataRef default present [cDBDflVal record].
// Subclasses append their value store after it. The default name and the file are not stored.
Int cFld::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_ApndTo_RWBf(stream);
    if (err) return err;
    if ((err = stream->RWBf_Apnd_ULong(kFldVersion))) return err;
    if ((err = mName.Str_ApndTo_RWBf(stream))) return err;
    if ((err = stream->RWBf_Apnd_UInt(mFldID))) return err;
    if ((err = stream->RWBf_Apnd_Long(mOptions))) return err;
    if ((err = stream->RWBf_Apnd_Bool(Bool(mVisible)))) return err;
    if ((err = stream->RWBf_Apnd_Bool(Bool(mCustom)))) return err;
    if ((err = stream->RWBf_Apnd_Bool(Bool(mReserved)))) return err;
    if ((err = stream->RWBf_Apnd_Bool(Bool(mUnique)))) return err;
    if ((err = stream->RWBf_Apnd_DataRef(mChoicLMgr.get()))) return err;
    if (mChoicLMgr && (err = mChoicLMgr->Obj_ApndTo_RWBf(stream))) return err;
    if ((err = stream->RWBf_Apnd_DataRef(mDflVal.get()))) return err;
    if (mDflVal && (err = mDflVal->Obj_ApndTo_RWBf(stream))) return err;
    return 0;
}

namespace {
// UInt id, Long options, Bool visible, custom, reserved, unique.
constexpr Long kFixedAfterName = 2 + 4 + 4;
// Reads an optional object record after its presence word; a record that cannot be read fails
// the reader with the stream's error.
template <class T>
Int Read_Optional(cRWBf* stream, ZOV::RetainPointer<T>& member) {
    member.reset();
    Long present = 0;
    Int err = stream->RWBf_Get_DataRef(present);
    if (err || !present) return err;
    member.adopt(static_cast<T*>(stream->RWBf_Get_Obj(new T)));
    if (!member) return DB_Read_Err(stream);
    return 0;
}
}  // namespace

Int cFld::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_GetFrom_RWBf(stream);
    if (err) return err;
    if ((err = stream->RWBf_Get_ULong(mVersion))) return err;
    if ((err = mName.Str_GetFrom_RWBf_Referring(stream))) return err;
    mFile = nullptr;
    // The id, the options and the four flags in one take when the loaded block holds them, as
    // it does for nearly every field: a document reads hundreds.
    if (const char* p = stream->RWBf_Take_Loaded(kFixedAfterName)) {
        unsigned char id[2], options[4];
        std::memcpy(id, p, 2);
        std::memcpy(options, p + 2, 4);
        if (stream->HasToSwapBytes()) {
            std::swap(id[0], id[1]);
            std::swap(options[0], options[3]);
            std::swap(options[1], options[2]);
        }
        std::memcpy(&mFldID, id, 2);
        std::memcpy(&mOptions, options, 4);
        mVisible = p[6] != 0;
        mCustom = p[7] != 0;
        mReserved = p[8] != 0;
        mUnique = p[9] != 0;
    } else {
        if ((err = stream->RWBf_Get_UInt(mFldID))) return err;
        if ((err = stream->RWBf_Get_Long(mOptions))) return err;
        if ((err = stream->RWBf_Get_Bool(mVisible))) return err;
        if ((err = stream->RWBf_Get_Bool(mCustom))) return err;
        if ((err = stream->RWBf_Get_Bool(mReserved))) return err;
        if ((err = stream->RWBf_Get_Bool(mUnique))) return err;
    }
    // Older databases had neither choice lists (library version 1 below 7) nor defaults (below 9).
    const Int lib = stream->RWBf_LibVersion(1);
    if (lib < 7) return 0;
    if ((err = Read_Optional(stream, mChoicLMgr))) return err;
    if (lib < 9) return 0;
    return Read_Optional(stream, mDflVal);
}
