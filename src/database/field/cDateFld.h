// Date fields (32-bit day numbers) and time fields (16-bit minutes of the day), shown in the
// field's date output choice or clock.
#pragma once

#include "database/field/cFixedFld.h"

class cDateFld : public cFixedFld {
public:
    cDateFld() : cFixedFld(4) {}

    static constexpr Int kObjectType = 110;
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

private:
    Int mOutputType = 3;
    Int mOutputForm = 1;
};

class cTimeFld : public cFixedFld {
public:
    // The clock of the current time style.
    cTimeFld();

    static constexpr Int kObjectType = 111;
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
    // Tries the format's clock (or the field's), then the other clock.
    bool Fld_Conv_Str_To_Value(const cStr* text, const rFldDisp* format, rValue* out) override;

private:
    Int mClock;
};
