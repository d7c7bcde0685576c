// Integer fields: signed 16-bit (cIntFld) and signed 32-bit (cLIntFld) values. Texts that are
// not whole numbers in the field's range are refused.
#pragma once

#include <cstring>

#include "database/field/cFixedFld.h"

class cIntFld : public cFixedFld {
public:
    cIntFld() : cFixedFld(2) {}

    static constexpr Int kObjectType = 108;
    Int ObjectType() const override;
    cObj* NewSameClassObject() const override;
    Int FieldType() const override;
    Int FieldDataType() const override;
    const char* Fld_Nil_Val_Ptr() const override;
    void Fld_Vdate_EInfo(rEInfo* info) override;
    Double Fld_Conv_Val_To_Dbl(const rValue& value) override;
    // The empty value for NilD, NilI and values outside the 16-bit range.
    rValue Fld_Conv_Dbl_To_Val(Double d) override;
    cStr* Fld_Cpy_Value_To_Str(const rValue& value, const rFldDisp* format, cStr* out) override;
    bool Fld_Conv_Str_To_Value(const cStr* text, const rFldDisp* format, rValue* out) override;
};

class cLIntFld : public cFixedFld {
public:
    cLIntFld() : cFixedFld(4) {}

    static constexpr Int kObjectType = 109;
    Int ObjectType() const override;
    cObj* NewSameClassObject() const override;
    Int FieldType() const override;
    Int FieldDataType() const override;
    const char* Fld_Nil_Val_Ptr() const override;
    void Fld_Vdate_EInfo(rEInfo* info) override;
    Double Fld_Conv_Val_To_Dbl(const rValue& value) override;
    // The empty value for NilD, NilL and values outside the 32-bit range.
    rValue Fld_Conv_Dbl_To_Val(Double d) override;
    cStr* Fld_Cpy_Value_To_Str(const rValue& value, const rFldDisp* format, cStr* out) override;
    bool Fld_Conv_Str_To_Value(const cStr* text, const rFldDisp* format, rValue* out) override;
};

// The 16-bit (32-bit) number of a value of that size, or the Nil value; inline, for the held
// readers that decode a bar's bits, style and task calendar with them.
inline Int Fld_Value_Int(const rValue& value) {
    Int v = NilI;
    if (!value.empty() && value.size == 2) std::memcpy(&v, value.bytes(), 2);
    return v;
}
inline Long Fld_Value_Long(const rValue& value) {
    Long v = NilL;
    if (!value.empty() && value.size == 4) std::memcpy(&v, value.bytes(), 4);
    return v;
}
// The double of a 32-bit value of the field; NilD when the field counts it empty or it is NilL.
Double Fld_Long_Value_To_Dbl(cFld& field, const rValue& value);
// d rounded into *scratch as a 4-byte value; the empty value for NilD (exactly), NilL and
// values outside the 32-bit range.
rValue Fld_Long_Value_From_Dbl(Double d, Long* scratch);
// The same into a 2-byte value; emptyBelow makes every d with 0 < d < 1e-31 empty, else only NilD.
rValue Fld_Int_Value_From_Dbl(Double d, bool emptyBelow, Int* scratch);
