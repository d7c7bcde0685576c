// A formula field (field type 16): a column whose value for each record is computed from the
// other fields of the record by the user's formula, stored per record so that views read it
// like any other value. Its data type, conversions and display follow the formula's result.
#pragma once

#include "core/obj/RetainPointer.h"
#include "database/field/cVarFld.h"

class cDBFldCalc;

class cCalculationFld : public cVarFld {
public:
    cCalculationFld();
    ~cCalculationFld() override;
    // A field to be read from the stream at once, whose reader sets the calculation: none is
    // made only to be replaced.
    static cCalculationFld* NewObjectToRead(cRWBf* stream);

    static constexpr Int kObjectType = 121;
    Int ObjectType() const override;
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    cObj* NewSameClassObject() const override;

    Int FieldType() const override;
    Int FieldDataType() const override;
    void Fld_Set_DB(cDB* db) override;
    void Fld_Set_File_FldID(cFileObj* file, UInt id) override;
    rFldDisp Fld_Dflt_FldDisp() override;
    void Fld_Set_Dflt_FldDisp(rFldDisp format) override;
    Int Fld_KeyType() override;
    char* Fld_Disp_SwapStr(char* out) override;
    void Fld_Vdate_EInfo(rEInfo* info) override;
    Double Fld_Conv_Val_To_Dbl(const rValue& value) override;
    // The value is in a scratch area shared by the formula fields: copy it before the next call.
    rValue Fld_Conv_Dbl_To_Val(Double d) override;
    cStr* Fld_Cpy_Value_To_Str(const rValue& value, const rFldDisp* format, cStr* out) override;
    bool Fld_Conv_Str_To_Value(const cStr* text, const rFldDisp* format, rValue* out) override;

    // Field type that shows the result: 10 number, 8 date, 9 time, else 2 text.
    Int CalculationFld_Display_FldType() const;
    // The name of the result's type (item of collection 680 by the display field type).
    void CalculationFld_ReturnType_Str(cStr* out) const;
    // The database's default display format of the display field type.
    void CalculationFld_VDate_FldDisp_For_DataType();
    // Computes and stores the record's value; a failed evaluation keeps the stored value.
    bool CalculationFld_Evaluate_Record(UInt record);
    void CalculationFld_Evaluate_All_Records();

    cDBFldCalc* CalculationFld_Calc() const { return mCalc.get(); }
    // Takes over the caller's reference; null is refused.
    void CalculationFld_Set_Calc(cDBFldCalc* calc);

protected:
    void Fld_Description_Result_Str(cStr* out) override;

private:
    struct Unread {};
    explicit cCalculationFld(Unread);

    Int CalculationFld_ResultType() const;
    bool CalculationFld_Invalid() const;

    rFldDisp mDisp;
    ZOV::RetainPointer<cDBFldCalc> mCalc;
    UInt mCalcFldVersion = 0;
};
