// The yes/no field of a schedule: a 16-bit value, 1 yes and 2 no, shown as the yes and no words
// and chosen from a restricted list of the two.
#pragma once

#include "database/field/cTxtFld.h"

class cFlagFld : public cTxtFld {
public:
    static constexpr Int kObjectType = 339;
    static constexpr Int kFieldType = 1015;
    static constexpr Int kYes = 1;
    static constexpr Int kNo = 2;

    // The choice list: the no word, then the yes word.
    cFlagFld();
    // A field to be read from the stream at once: the reader of a stream that carries choice
    // lists replaces the list, so none is made for it.
    static cFlagFld* NewObjectToRead(cRWBf* stream);

    Int ObjectType() const override;
    cObj* NewSameClassObject() const override;
    Int FieldType() const override;
    Int FieldDataType() const override;
    Int Fld_Dflt_Alignment() override;
    // The word of the stored value; the empty value gives the empty text.
    cStr* Fld_Cpy_Value_To_Str(const rValue& value, const rFldDisp* format, cStr* out) override;
    // Stores getValueTypeEnum of the text.
    bool Fld_Conv_Str_To_Value(const cStr* text, const rFldDisp* format, rValue* out) override;
    // Compares the 16-bit values; an empty value counts as NilI.
    bool Fld_Equal_Values(UInt record, const rValue& a, const rValue& b, bool caseFlag) override;

    // 1 the yes word, 2 the no word, anything else the empty text.
    static void getValueTypeString(Int value, cStr& out);
    // 1 for the yes word or "1", 2 for anything else.
    static Int getValueTypeEnum(const cStr& text);

private:
    struct WithoutList {};
    explicit cFlagFld(WithoutList) {}
};
