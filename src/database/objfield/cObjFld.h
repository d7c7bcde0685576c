// The base of fields that store one object per record (hyperlinks): the value table holds the
// object references, the field owns one reference to each stored object, releases it when it
// is replaced, and writes the objects after its table.
#pragma once

#include "database/field/cFixedFld.h"

class cObjFld : public cFixedFld {
public:
    ~cObjFld() override;

    static constexpr Int kObjectType = 123;
    Int ObjectType() const override;
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    Int FieldType() const override;
    Int FieldDataType() const override;
    // Releases the stored objects with the value table.
    void Fld_Disp_Val() override;
    bool Fld_Value_Empty(const rValue& value) override;
    const char* Fld_Nil_Val_Ptr() const override;
    // Releases the record's object when the value holds another one, then stores the value;
    // the field takes over the reference it is given. A value that is not an object reference
    // is refused with -1.
    Int Fld_Put_Value(UInt record, const rValue& value) override;
    bool Fld_Stores_Objects() const override;

    // A new empty object of the field's kind.
    virtual cObj* ObjFld_New_Obj() = 0;

    // The stored object, not retained; null when the record has none.
    cObj* ObjFld_Obj(UInt record) const;
    void ObjFld_Disp_Obj(UInt record);
    // Stores a clone of the value's object (or nothing), so the field never shares an object
    // with a record buffer.
    Int ObjFld_Put_Buffer_Value(UInt record, const rValue& value);

protected:
    cObjFld();

private:
    void ObjFld_Disp_All_Objs();
};
