// The base of computed fields: their values are worked out on request and may be kept per
// record in a block store that exists only while some record has a stored value. The
// deprecated reverse-link field is kept only to read old documents.
#pragma once

#include <functional>

#include "database/field/cFld.h"

class cIB;
class cVLT;
class cLRBf;
class cDBCalcMgr;

class cCalcFld : public cFld {
public:
    cCalcFld();
    ~cCalcFld() override;

    static constexpr Int kObjectType = 116;
    Int ObjectType() const override;
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    cObj* NewSameClassObject() const override;
    Int FieldType() const override;
    Int FieldDataType() const override;
    void Fld_Build_Val() override;
    void Fld_Disp_Val() override;
    bool Fld_Is_Calculation() override;
    cCalcFld* Fld_As_CalcFld() final { return this; }
    // Whether the record's value is worked out rather than taken from the store.
    bool Fld_Val_Calced(UInt record) override;
    Int Fld_Put_Value(UInt record, const rValue& value) override;
    rValue Fld_Get_Value(UInt record, bool flag) const override;

    // Stored computed values; the base stores none.
    virtual Int CalcFld_ValBlk_ApndTo_RWBf(cRWBf* stream);
    virtual Int CalcFld_ValBlk_GetFrom_RWBf(cRWBf* stream);
    // The record's value, from the row buffer when one is given; the base gives a placeholder text.
    virtual rValue CalcFld_Calculate_Value(UInt record, bool flag, cLRBf* buffer);
    // Adds the update entries by which changes of this field's inputs reach the formula field
    // (file, field); the base adds none.
    virtual void CalcFld_Add_ModUpdates(cDBCalcMgr* manager, UInt file, UInt field);

    bool CalcFld_Get_Value_ValBlk(UInt record, bool flag, rValue* out) const;
    void CalcFld_Store_Value_ValBlk(UInt record, const rValue& value);
    void CalcFld_Clear_Value_ValBlk(UInt record);
    // With no values stored: stores the values of records 1 to n at once, record i's the bytes
    // from ends[i - 1] to ends[i] (none where they are equal), as CalcFld_Store_Value_ValBlk for
    // each record in turn would leave the store once it is fitted.
    void CalcFld_Store_Values_In_Order(const char* bytes, const Long* ends, Long n);
    // Computes and stores the value of every record in use in the field's file.
    virtual void CalcFld_Evaluate_All_Records();

    cIB* CalcFld_ValBlks() const { return mValBlks.get(); }
    Int CalcFld_Version() const { return mCalcVersion; }

protected:
    // Stores value(record) for every record in use in the field's file, in the order
    // CalcFld_Evaluate_All_Records takes them.
    void CalcFld_Put_All_Records(const std::function<rValue(UInt)>& value);

    ZOV::RetainPointer<cIB> mValBlks;
    Int mCalcVersion = 0;
};

class cRevLinkFld_deprecatedV9 : public cCalcFld {
public:
    cRevLinkFld_deprecatedV9();
    ~cRevLinkFld_deprecatedV9() override;

    static constexpr Int kObjectType = 117;
    Int ObjectType() const override;
    // Logs that a deprecated field is written; writes it whole so the stream stays readable.
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    cObj* NewSameClassObject() const override;
    Int FieldType() const override;
    // Its values are computed on request and never stored.
    Int Fld_Put_Value(UInt record, const rValue& value) override;
    // A value whose data is the record table and whose size is its line count (no bytes).
    rValue CalcFld_Calculate_Value(UInt record, bool flag, cLRBf* buffer) override;
    cStr* Fld_Cpy_Value_To_Str(const rValue& value, const rFldDisp* format, cStr* out) override;

    // The ids of the records of the linking file whose link equals record, ascending.
    void RevLinkFld_Load_RecTbl(cVLT* table, UInt record, bool unused);
    void RevLinkFld_Build_RecTbl();

    UInt RevLinkFld_LinkingFile() const { return mLinkingFile; }
    UInt RevLinkFld_LinkField() const { return mLinkField; }
    void RevLinkFld_Set_Link(UInt linkingFile, UInt linkField) {
        mLinkingFile = linkingFile;
        mLinkField = linkField;
    }
    cVLT* RevLinkFld_RecTbl() const { return mRecTbl.get(); }

private:
    UInt mLinkingFile = 0;
    UInt mSecondID = 0;
    UInt mLinkField = 0;
    ZOV::RetainPointer<cVLT> mRecTbl;
};
