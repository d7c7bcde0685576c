// The constraint type of a bar: a 16-bit type 1 to 8 shown as its word, chosen from a
// restricted list; the master summary bar offers only as soon as possible and start no earlier
// than.
#pragma once

#include "core/obj/RetainPointer.h"
#include "database/field/cIntFld.h"

class cFldChoicLMgr;

class ConstraintTypeFld : public cIntFld {
public:
    static constexpr Int kObjectType = 345;
    static constexpr Int kFieldType = 1020;

    ConstraintTypeFld();
    ~ConstraintTypeFld() override;

    Int ObjectType() const override;
    cObj* NewSameClassObject() const override;
    Int FieldType() const override;
    Int FieldDataType() const override;
    Int Fld_Dflt_Alignment() override;
    // The edit rules stay as the editor has them.
    void Fld_Vdate_EInfo(rEInfo* info) override;
    cStr* Fld_Cpy_Value_To_Str(const rValue& value, const rFldDisp* format, cStr* out) override;
    // Stores getConstraintEnum of the text as a short, 0 included.
    bool Fld_Conv_Str_To_Value(const cStr* text, const rFldDisp* format, rValue* out) override;
    bool Fld_Equal_Values(UInt record, const rValue& a, const rValue& b, bool caseFlag) override;
    cChoicLst* Fld_Build_ChoicLst(UInt record, cTE* editor) override;

    // The list a record's cell offers: the short one for the master summary bar.
    cFldChoicLMgr* ConstraintTypeFld_ChoicLMgr(UInt record) const;

    // The word of a type 1 to 8; the empty text otherwise.
    static void getConstraintString(Int type, cStr& out);
    // The first type whose word equals the text exactly; 0 for none.
    static Int getConstraintEnum(const cStr& text);

private:
    ZOV::RetainPointer<cFldChoicLMgr> mShortList;
};
