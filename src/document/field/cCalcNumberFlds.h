// The schedule's derived numbers: work and cost totals of bars and resources over their
// assignments (bars 22, 23; resources 7, 8), a bar's total cost (bars 45), the share of its
// revised time elapsed by the document's current date (percent used, bars 62) and the task
// status from percent complete and percent used (bars 63). Values are doubles kept per record
// and recomputed when the fields they depend on change.
#pragma once

#include "database/field/cCalcFld.h"
#include "database/field/rFldDisp.h"

// The base of the four: the value block of doubles and the conversions of a double field.
class cCalcNumberFld : public cCalcFld {
public:
    Int FieldDataType() const override { return DTyp_Double; }
    // Stored form: the computed field's part, then Int version (1) and the number format.
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    char* Fld_Disp_SwapStr(char* out) override;
    // The empty text for an empty value, else CalcNumberFld_Number_Str's.
    cStr* Fld_Cpy_Value_To_Str(const rValue& value, const rFldDisp* format, cStr* out) override;
    Double Fld_Conv_Val_To_Dbl(const rValue& value) override;
    rValue Fld_Conv_Dbl_To_Val(Double d) override;
    bool Fld_Conv_Str_To_Value(const cStr* text, const rFldDisp* format, rValue* out) override;
    rFldDisp Fld_Dflt_FldDisp() override { return mFormat; }
    void Fld_Set_Dflt_FldDisp(rFldDisp format) override { mFormat = format; }
    // A nil result gives the empty value, any other an 8-byte double.
    rValue CalcFld_Calculate_Value(UInt record, bool flag, cLRBf* buffer) override;
    // Long n, then n doubles for records 1 to n (NilD where a record has none).
    Int CalcFld_ValBlk_ApndTo_RWBf(cRWBf* stream) override;
    Int CalcFld_ValBlk_GetFrom_RWBf(cRWBf* stream) override;

    // The record's number, from the row buffer when one is given; NilD when there is none.
    virtual Double CalcNumberFld_Calculate(UInt record, cLRBf* buffer) = 0;
    // The text of a number that is not empty; out is not null. The number in the given format,
    // else in the field's own.
    virtual cStr* CalcNumberFld_Number_Str(Double d, const rFldDisp* format, cStr* out);

protected:
    rFldDisp mFormat;
    Double mScratch = 0.0;
};

// Work or cost totals over the assignments of a bar or resource; the total kind is the id of
// the field it computes: 7 resource work, 8 resource cost, 22 bar work, 23 bar resource cost.
class cBarRsrcTotFld : public cCalcNumberFld {
public:
    static constexpr Int kObjectType = 330;
    static constexpr Int kWorkFieldType = 1011;
    static constexpr Int kCostFieldType = 1007;
    static constexpr Int kVersion = 2;

    explicit cBarRsrcTotFld(UInt totalKind = 23);
    Int ObjectType() const override { return kObjectType; }
    cObj* NewSameClassObject() const override { return new cBarRsrcTotFld(mTotalKind); }
    Int FieldType() const override { return isWorkTotal() ? kWorkFieldType : kCostFieldType; }
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    char* Fld_Disp_SwapStr(char* out) override;
    cStr* CalcNumberFld_Number_Str(Double d, const rFldDisp* format, cStr* out) override;
    cStr* Fld_Cpy_Dis_Name(const rFldDisp* format, cStr* out) override;
    rFldDisp Fld_Dflt_FldDisp() override;
    void Fld_Set_Dflt_FldDisp(rFldDisp format) override;
    void CalcFld_Add_ModUpdates(cDBCalcMgr* manager, UInt file, UInt field) override;
    Double CalcNumberFld_Calculate(UInt record, cLRBf* buffer) override;

    UInt totalKind() const { return mTotalKind; }
    bool isWorkTotal() const { return mTotalKind == 7 || mTotalKind == 22; }

private:
    UInt mTotalKind;
    // The duration display of work totals: unit (NilI: none), decimals, third value.
    Int mUnit = NilI;
    Int mDecimals = 2;
    Int mThird = 0;
};

// Bars field 23 plus bars field 46 (fixed cost), each 0 when empty.
class cTotalCostCalcFld : public cCalcNumberFld {
public:
    static constexpr Int kObjectType = 340;
    static constexpr Int kFieldType = 1014;

    cTotalCostCalcFld();
    Int ObjectType() const override { return kObjectType; }
    cObj* NewSameClassObject() const override { return new cTotalCostCalcFld; }
    Int FieldType() const override { return kFieldType; }
    void CalcFld_Add_ModUpdates(cDBCalcMgr* manager, UInt file, UInt field) override;
    Double CalcNumberFld_Calculate(UInt record, cLRBf* buffer) override;
};

// The share of the bar's revised time that lies before the document's current moment, in
// percent: 100 at or after the revised finish, 0 at or before the revised start.
class cPercentUsedCalcFld : public cCalcNumberFld {
public:
    static constexpr Int kObjectType = 347;
    static constexpr Int kFieldType = 1022;
    // The document's current date, a pseudo-field of file 0.
    static constexpr UInt kCurrentDateField = 65002;

    cPercentUsedCalcFld();
    Int ObjectType() const override { return kObjectType; }
    cObj* NewSameClassObject() const override { return new cPercentUsedCalcFld; }
    Int FieldType() const override { return kFieldType; }
    cStr* CalcNumberFld_Number_Str(Double d, const rFldDisp* format, cStr* out) override;
    void CalcFld_Add_ModUpdates(cDBCalcMgr* manager, UInt file, UInt field) override;
    Double CalcNumberFld_Calculate(UInt record, cLRBf* buffer) override;
};

// The task status (1 to 6) from percent complete (bars 16) and percent used (bars 62); its
// texts are string collection 678, items 1 to 6.
class cStatusCalcFld : public cCalcNumberFld {
public:
    static constexpr Int kObjectType = 346;
    static constexpr Int kFieldType = 1021;
    enum TASK_STATUS : Int {
        kNotStartedOnSchedule = 1,
        kNotStartedBehindSchedule = 2,
        kOnSchedule = 3,
        kStartedAheadOfSchedule = 4,
        kStartedBehindSchedule = 5,
        kComplete = 6,
    };

    Int ObjectType() const override { return kObjectType; }
    cObj* NewSameClassObject() const override { return new cStatusCalcFld; }
    Int FieldType() const override { return kFieldType; }
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    cStr* CalcNumberFld_Number_Str(Double d, const rFldDisp* format, cStr* out) override;
    // The status whose text or number equals the text; 0 when none.
    bool Fld_Conv_Str_To_Value(const cStr* text, const rFldDisp* format, rValue* out) override;
    void CalcFld_Add_ModUpdates(cDBCalcMgr* manager, UInt file, UInt field) override;
    Double CalcNumberFld_Calculate(UInt record, cLRBf* buffer) override;

    static TASK_STATUS getTaskStatus(Double percentComplete, Double percentUsed);
    static Int getTaskStatusEnum(const cStr& text);
    static void getTaskStatusString(Int status, cStr& text);
};
