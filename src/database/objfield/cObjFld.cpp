#include "database/objfield/cObjFld.h"

#include "core/obj/RetainPointer.h"
#include "core/stream/cRWBf.h"
#include "core/table/cVLT.h"
#include "database/db/detail/DBStream.h"
#include "database/objfield/ObjRef.h"

namespace {
cObj* const kObjFldNoObj = nullptr;
}  // namespace

cObjFld::cObjFld() : cFixedFld(Int(kObjRefSize)) {}

cObjFld::~cObjFld() { ObjFld_Disp_All_Objs(); }

Int cObjFld::ObjectType() const { return kObjectType; }
Int cObjFld::FieldType() const { return FldTyp_Obj; }
Int cObjFld::FieldDataType() const { return DTyp_None; }
bool cObjFld::Fld_Stores_Objects() const { return true; }
const char* cObjFld::Fld_Nil_Val_Ptr() const { return reinterpret_cast<const char*>(&kObjFldNoObj); }

bool cObjFld::Fld_Value_Empty(const rValue& value) {
    return cFixedFld::Fld_Value_Empty(value) || ObjRef_Obj(value) == nullptr;
}

void cObjFld::ObjFld_Disp_All_Objs() {
    if (!mValTbl) return;
    for (Long r = 1; r <= mValTbl->mNumLines; ++r) {
        DISP_Obj(ObjFld_Obj(UInt(r)));
        mValTbl->Put_LDataPtr(r, &kObjFldNoObj);
    }
}

void cObjFld::Fld_Disp_Val() {
    ObjFld_Disp_All_Objs();
    cFixedFld::Fld_Disp_Val();
}

cObj* cObjFld::ObjFld_Obj(UInt record) const { return ObjRef_Obj(Fld_Get_Value(record, true)); }

Int cObjFld::Fld_Put_Value(UInt record, const rValue& value) {
    if (record == 0) return 0;
    if (!value.empty() && value.size != kObjRefSize) return -1;
    // The reference is copied first: the value may lie in this field's own table.
    cObj* const given = ObjRef_Obj(value);
    cObj* stored = ObjFld_Obj(record);
    if (stored && stored != given) {
        // The line is emptied before the release, so it never refers to a released object.
        cFixedFld::Fld_Put_Value(record, rValue());
        DISP_Obj(stored);
    }
    return cFixedFld::Fld_Put_Value(record, given ? ObjRef_Value(&given) : rValue());
}

void cObjFld::ObjFld_Disp_Obj(UInt record) {
    if (ObjFld_Obj(record)) Fld_Put_Value(record, rValue());
}

Int cObjFld::ObjFld_Put_Buffer_Value(UInt record, const rValue& value) {
    // Cloned before the stored object goes: the value may refer to it.
    auto clone = ZOV::RetainPointer<cObj>::Adopt(CloneObject(ObjRef_Obj(value)));
    ObjFld_Disp_Obj(record);
    if (!clone) return Fld_Put_Value(record, rValue());
    cObj* const slot = clone.get();
    const Int err = Fld_Put_Value(record, ObjRef_Value(&slot));
    // Stored, the clone is the field's.
    if (!err) clone.release();
    return err;
}

// Stored form: the base field's part; the value table's object record with 4-byte lines,
// line n holding 1 when record n has an object and 0 when not (references have no meaning
// outside memory, so readers test them only against 0); then, for each record from 1 with an
// object, that object's record.
Int cObjFld::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cFld::Obj_ApndTo_RWBf(stream);
    if (err) return err;
    const Long n = mValTbl ? mValTbl->mNumLines : 0;
    cVLT marks(4);
    marks.Set_NumLines(n);
    for (Long r = 1; r <= n; ++r) {
        const ULong present = ObjFld_Obj(UInt(r)) ? 1 : 0;
        marks.Put_LDataPtr(r, &present);
    }
    if ((err = marks.Obj_ApndTo_RWBf(stream))) return err;
    for (Long r = 1; r <= n; ++r)
        if (cObj* obj = ObjFld_Obj(UInt(r)))
            if ((err = APND_Obj(obj, stream))) return err;
    return 0;
}

Int cObjFld::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cFld::Obj_GetFrom_RWBf(stream);
    if (err) return err;
    Fld_Disp_Val();
    auto marks = ZOV::RetainPointer<cVLT>::Adopt(static_cast<cVLT*>(stream->RWBf_Get_Obj(new cVLT(4))));
    if (!marks) return DB_Read_Err(stream);
    if ((err = stream->RWBf_Last_Err())) return err;
    const Long n = marks->mNumLines;
    if (n > 0 && (marks->mSizeLine != 4 || n > Long(MaxUI))) return DB_Refuse(stream);
    Fld_Build_Val();
    mValTbl->Set_NumLines(n);
    for (Long r = 1; r <= n; ++r) {
        ULong mark = 0;
        marks->Get_LData(r, &mark);
        if (mark == 0) continue;
        cObj* obj = stream->RWBf_Get_Obj(ObjFld_New_Obj());
        if (!obj) return DB_Read_Err(stream);
        mValTbl->Put_LDataPtr(r, &obj);
    }
    return 0;
}
