// The formula of a calculated header or footer cell: the formula engine, with variable references
// ("[name]") that its header and footer resolve to 16-bit codes and answers per page.
#pragma once

#include "database/formula/cCalculation.h"

class cHeadFoot;

class cHFCalc : public cCalculation {
public:
    static constexpr Int kObjectType = 535;
    // Token kind of a variable reference.
    static constexpr Int kVarblToken = Tok_Field;

    explicit cHFCalc(cHeadFoot* owner);

    Int ObjectType() const override { return kObjectType; }
    Int Calculation_Add_Varbl_Token(rToken* token, rTokenPos* position) override;
    bool Calculation_Varbl_Token_To_CalcAtm(const rToken* token, Long index, cCalcAtom* atom) override;

    // Records the code as the value of the variable token being added; the header and footer
    // call it from HeadFoot_Add_Variables_To_Calc.
    void HFCalc_Set_Varbl_Code(Int code);
    cHeadFoot* HFCalc_HeadFoot() const { return mHeadFoot; }

private:
    cHeadFoot* mHeadFoot;
    Long mAddingToken = 0;
};
