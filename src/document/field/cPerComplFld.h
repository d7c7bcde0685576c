// Percent complete of a bar: a double from 0 to 100, shown with no decimals and the percent sign.
#pragma once

#include "database/field/cDblFld.h"

class cPerComplFld : public cDblFld {
public:
    static constexpr Int kObjectType = 326;
    static constexpr Int kFieldType = 1006;

    cPerComplFld();

    Int ObjectType() const override;
    cObj* NewSameClassObject() const override;
    Int FieldType() const override;
    char* Fld_Disp_SwapStr(char* out) override;
    void Fld_Vdate_EInfo(rEInfo* info) override;
    // Reads the number as the double field does; an empty text stores 0. A number below 0 or
    // above 100 is refused (false, out empty), so a typing slip is not stored as 0 unnoticed.
    bool Fld_Conv_Str_To_Value(const cStr* text, const rFldDisp* format, rValue* out) override;
};
