#include "database/field/cVarFld.h"

#include "core/stream/cRWBf.h"
#include "core/table/cIB.h"
#include "database/db/detail/DBStream.h"

cVarFld::cVarFld() = default;
cVarFld::~cVarFld() { Fld_Disp_Val(); }

Int cVarFld::ObjectType() const { return kObjectType; }
cObj* cVarFld::NewSameClassObject() const { return new cVarFld; }
Int cVarFld::FieldType() const { return FldTyp_Var; }
Int cVarFld::FieldDataType() const { return DTyp_None; }

void cVarFld::Fld_Build_Val() {
    if (!mValBlks) mValBlks.adopt(new cIB);
}

void cVarFld::Fld_Disp_Val() { mValBlks.reset(); }

bool cVarFld::Fld_Empty() { return !mValBlks || mValBlks->IB_Num_Blks() == 0; }

Int cVarFld::Fld_Put_Value(UInt record, const rValue& value) {
    if (record == 0) return 0;
    if (!mValBlks) Fld_Build_Val();
    if (value.empty())
        mValBlks->IB_Clr_Blk(record);
    else
        mValBlks->IB_Add_Blk(record, false, value.data, value.offset, value.size);
    return 0;
}

rValue cVarFld::Fld_Get_Value(UInt record, bool) const {
    Long len = 0;
    char* ptr = nullptr;
    if (!mValBlks || !mValBlks->IB_Get_Blk(record, false, nullptr, &ptr, &len)) return rValue();
    return rValue(ptr, 0, len);
}

// Stored form: the base field's part, then the block store's object record.
Int cVarFld::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cFld::Obj_ApndTo_RWBf(stream);
    if (err) return err;
    if (mValBlks) return mValBlks->Obj_ApndTo_RWBf(stream);
    // A field without a store writes an empty one's record, and still has none.
    static thread_local const ZOV::RetainPointer<cIB> empty = ZOV::RetainPointer<cIB>::Adopt(new cIB);
    return empty->Obj_ApndTo_RWBf(stream);
}

Int cVarFld::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cFld::Obj_GetFrom_RWBf(stream);
    if (err) return err;
    Fld_Disp_Val();
    // A field of one value size for every record (yes/no values, GUIDs) needs no place a value,
    // nor does one whose values lie end to end as read: the store is read packed.
    // Most fields of a document hold no value: their store is read into a spare one and not
    // kept (a field without a store reads as empty and makes one on its first value or save),
    // and the spare waits for the next field.
    static thread_local ZOV::RetainPointer<cIB> spare;
    cIB* store = spare ? spare.release() : new cIB;
    store->IB_Pack_When_Read();
    cIB* read = static_cast<cIB*>(stream->RWBf_Get_Obj(store));
    if (!read) return DB_Read_Err(stream);
    if (read->IB_Num_Blks() == 0 && read->IB_Held_Bytes() == 0 && stream->RWBf_Last_Err() == 0) {
        spare.adopt(read);
        return 0;
    }
    mValBlks.adopt(read);
    mValBlks->IB_Pack_Uniform();
    return stream->RWBf_Last_Err();
}
