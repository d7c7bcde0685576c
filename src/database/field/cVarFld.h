// A field of variable-length values: one block of the block store per record.
#pragma once

#include "database/field/cFld.h"

class cIB;

class cVarFld : public cFld {
public:
    cVarFld();
    ~cVarFld() override;

    static constexpr Int kObjectType = 103;
    Int ObjectType() const override;
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    cObj* NewSameClassObject() const override;

    Int FieldType() const override;
    Int FieldDataType() const override;
    void Fld_Build_Val() override;
    void Fld_Disp_Val() override;
    bool Fld_Empty() override;
    Int Fld_Put_Value(UInt record, const rValue& value) override;
    // Final: the document's held readers read the blocks as this does.
    rValue Fld_Get_Value(UInt record, bool emptyAsNone) const final;

    cIB* VarFld_ValBlks() const { return mValBlks.get(); }

protected:
    ZOV::RetainPointer<cIB> mValBlks;
};
