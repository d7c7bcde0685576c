// The Resources column of the schedule (bars field 21): the resources assigned to a bar as one
// line of text, such as "Anna, Bob[50%]", in name order.
#pragma once

#include "document/field/cMultFld.h"

class cBarRsrcListFld : public cMultFld {
public:
    static constexpr Int kObjectType = 329;
    static constexpr Int kFieldType = 1010;
    // Documents before this field version did not store the values; they are recomputed.
    static constexpr ULong kFirstVersionWithValues = 5;

    Int ObjectType() const override { return kObjectType; }
    cObj* NewSameClassObject() const override { return new cBarRsrcListFld; }
    Int FieldType() const override { return kFieldType; }
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    Int CalcFld_ValBlk_GetFrom_RWBf(cRWBf* stream) override;
    bool MultFld_Keeps_Values() const override { return true; }
    void MultFld_Calculate_Str(UInt record, cStr& text, cLRBf* buffer) override;
    // The names of all resources, without duplicates, in character-code order, less those
    // already assigned to the bar (when one is given); typing other names stays allowed.
    cChoicLst* Fld_Build_ChoicLst(UInt bar, cTE* editor) override;

    void BarRsrcListFld_Get_Value(UInt bar, cStr& text);
};
