// Text fields: UTF-16 text values without a terminator; the notes field allows line breaks.
#pragma once

#include "database/field/cVarFld.h"

class cTxtFld : public cVarFld {
public:
    static constexpr Int kObjectType = 104;
    Int ObjectType() const override;
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    cObj* NewSameClassObject() const override;

    Int FieldType() const override;
    Int FieldDataType() const override;
    // 0.0 for a text, NilD for the empty text.
    Double Fld_Conv_Val_To_Dbl(const rValue& value) override;
    rValue Fld_Conv_Dbl_To_Val(Double d) override;
    cStr* Fld_Cpy_Value_To_Str(const rValue& value, const rFldDisp* format, cStr* out) override;
    bool Fld_Conv_Str_To_Value(const cStr* text, const rFldDisp* format, rValue* out) override;

    ULong TxtFld_Marker() const { return mTextMarker; }

protected:
    ULong mTextMarker = 0;
};

class cNoteFld : public cTxtFld {
public:
    static constexpr Int kObjectType = 105;
    Int ObjectType() const override;
    cObj* NewSameClassObject() const override;
    Int FieldType() const override;
    void Fld_Vdate_EInfo(rEInfo* info) override;
};
