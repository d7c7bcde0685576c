#include "database/field/cLinkFld.h"

#include <cstring>

#include "core/stream/cRWBf.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "database/db/cDB.h"
#include "database/field/detail/FldText.h"
#include "database/file/cFileObj.h"

namespace {
constexpr UInt kNilUI = NilUI;
}

cLinkFld::~cLinkFld() { LinkFld_Unlink(); }

Int cLinkFld::ObjectType() const { return kObjectType; }
cObj* cLinkFld::NewSameClassObject() const { return new cLinkFld; }
Int cLinkFld::FieldType() const { return FldTyp_Link; }
Int cLinkFld::FieldDataType() const { return DTyp_UShort; }
const char* cLinkFld::Fld_Nil_Val_Ptr() const { return reinterpret_cast<const char*>(&kNilUI); }

cStr* cLinkFld::Fld_Type_Str(cStr* out) {
    if (!out) return out;
    cFixedFld::Fld_Type_Str(out);
    cStr id;
    id.Str_Cpy_Long(mLinkedFileID);
    out->Str_Cat(" (");
    out->Str_Cat(&id);
    out->Str_Cat(")");
    return out;
}

bool cLinkFld::Fld_Value_Empty(const rValue& value) {
    if (value.empty()) return true;
    if (value.size != 2) return false;
    UInt v;
    std::memcpy(&v, value.bytes(), 2);
    return v == NilUI;
}

cStr* cLinkFld::Fld_Cpy_Value_To_Str(const rValue& value, const rFldDisp*, cStr* out) {
    if (!out) return out;
    UInt v = 0;
    if (!value.empty() && value.size == 2) std::memcpy(&v, value.bytes(), 2);
    return out->Str_Cpy_UInt(v);
}

bool cLinkFld::Fld_Conv_Str_To_Value(const cStr* text, const rFldDisp*, rValue* out) {
    static UInt scratch;
    int64_t v = 0;
    bool empty = false;
    if (out) out->clear();
    if (!Fld_Read_Integer(text, 0, 65535, &v, &empty)) return false;
    scratch = empty ? 0 : UInt(v);
    if (out) *out = rValue(&scratch, 0, 2);
    return true;
}

UInt cLinkFld::LinkFld_RecID(UInt record) const {
    if (!mValTbl || record < 1 || record > mValTbl->mNumLines) return 0;
    UInt v;
    std::memcpy(&v, mValTbl->L_Ptr(record), 2);
    return v;
}

void cLinkFld::LinkFld_Unlink() {
    cDB* db = Fld_DB();
    cFileObj* linked = db && mLinkedFileID ? db->DB_File(mLinkedFileID) : nullptr;
    // A free-standing copy of a field (a buffer field) shares its ids but not its link.
    if (!linked || mFile->File_Fld(mFldID) != this) return;
    linked->File_Unlink(mFile->File_ID(), mFldID);
    mLinkedFileID = 0;
    if (mValTbl) mValTbl->Set_NumLines(0);
}

// Stored form: the value table's part (UInt record ids), then UInt linked file id,
// Bool delete-linked flag, Bool reserved (false).
Int cLinkFld::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cFixedFld::Obj_ApndTo_RWBf(stream);
    if (err) return err;
    if ((err = stream->RWBf_Apnd_UInt(mLinkedFileID))) return err;
    if ((err = stream->RWBf_Apnd_Bool(Bool(mDeleteLinked)))) return err;
    return stream->RWBf_Apnd_Bool(Bool(0));
}

Int cLinkFld::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cFixedFld::Obj_GetFrom_RWBf(stream);
    if (err) return err;
    if ((err = stream->RWBf_Get_UInt(mLinkedFileID))) return err;
    if ((err = stream->RWBf_Get_Bool(mDeleteLinked))) return err;
    Bool reserved = 0;
    return stream->RWBf_Get_Bool(reserved);
}
