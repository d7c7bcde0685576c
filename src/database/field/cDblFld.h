// Floating-point fields: plain numbers shown in the field's number display format, and
// durations in the unit of their display format. A value d with 0 < d < 1e-31 is empty.
#pragma once

#include "database/field/cFixedFld.h"

class cDblFld : public cFixedFld {
public:
    // Number display format with 2 decimals.
    cDblFld();

    static constexpr Int kObjectType = 112;
    Int ObjectType() const override;
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    cObj* NewSameClassObject() const override;
    Int FieldType() const override;
    Int FieldDataType() const override;
    const char* Fld_Nil_Val_Ptr() const override;
    rFldDisp Fld_Dflt_FldDisp() override;
    void Fld_Set_Dflt_FldDisp(rFldDisp format) override;
    char* Fld_Disp_SwapStr(char* out) override;
    void Fld_Vdate_EInfo(rEInfo* info) override;
    Double Fld_Conv_Val_To_Dbl(const rValue& value) override;
    rValue Fld_Conv_Dbl_To_Val(Double d) override;
    cStr* Fld_Cpy_Value_To_Str(const rValue& value, const rFldDisp* format, cStr* out) override;
    bool Fld_Conv_Str_To_Value(const cStr* text, const rFldDisp* format, rValue* out) override;

protected:
    bool FixedFld_Is_Nil(const char* bytes) const override;

private:
    rFldDisp mNumFormat;
};

class cDurFld : public cFixedFld {
public:
    cDurFld() : cFixedFld(8) {}

    static constexpr Int kObjectType = 113;
    Int ObjectType() const override;
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    cObj* NewSameClassObject() const override;
    Int FieldType() const override;
    Int FieldDataType() const override;
    const char* Fld_Nil_Val_Ptr() const override;
    // The name, then " (unit name)" when the format names a unit.
    cStr* Fld_Cpy_Dis_Name(const rFldDisp* format, cStr* out) override;
    rFldDisp Fld_Dflt_FldDisp() override;
    void Fld_Set_Dflt_FldDisp(rFldDisp format) override;
    char* Fld_Disp_SwapStr(char* out) override;
    void Fld_Vdate_EInfo(rEInfo* info) override;
    Double Fld_Conv_Val_To_Dbl(const rValue& value) override;
    rValue Fld_Conv_Dbl_To_Val(Double d) override;
    cStr* Fld_Cpy_Value_To_Str(const rValue& value, const rFldDisp* format, cStr* out) override;
    bool Fld_Conv_Str_To_Value(const cStr* text, const rFldDisp* format, rValue* out) override;

    bool DurFld_Flag() const { return mFlag; }
    void DurFld_Set_Flag(bool on) { mFlag = on; }

protected:
    bool FixedFld_Is_Nil(const char* bytes) const override;

private:
    Int mUnit = NilI;
    Int mDecimals = 2;
    Int mThird = 0;
    bool mFlag = false;
};

// The double of an 8-byte value, NilD otherwise.
Double Fld_Value_Double(const rValue& value);
