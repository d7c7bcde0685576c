#include "document/field/cFlagFld.h"

#include "document/field/ChoiceFieldSupport.h"

namespace {

// Items 1 and 2: the yes and no words.
constexpr Long kFlagWords = 676;

}  // namespace

cFlagFld::cFlagFld() {
    const cStr words[] = {cStr(kFlagWords, kNo, cStr::kXMLStrings),
                          cStr(kFlagWords, kYes, cStr::kXMLStrings)};
    ChoiceField_Set_List(this, words, 2);
}

Int cFlagFld::ObjectType() const { return kObjectType; }
cObj* cFlagFld::NewSameClassObject() const { return new cFlagFld; }
Int cFlagFld::FieldType() const { return kFieldType; }
Int cFlagFld::FieldDataType() const { return DTyp_Bool; }
Int cFlagFld::Fld_Dflt_Alignment() { return 1; }

void cFlagFld::getValueTypeString(Int value, cStr& out) {
    if (value == kYes || value == kNo)
        out = cStr(kFlagWords, value, cStr::kXMLStrings);
    else
        out.Str_Cpy("");
}

Int cFlagFld::getValueTypeEnum(const cStr& text) {
    // A flag's default is read through here for every new record: the digit is made once.
    static const cStr one("1");
    cStr yes;
    getValueTypeString(kYes, yes);
    if (text.Str_Cmp(&yes) == 0 || text.Str_Cmp(&one) == 0) return kYes;
    return kNo;
}

cStr* cFlagFld::Fld_Cpy_Value_To_Str(const rValue& value, const rFldDisp*, cStr* out) {
    if (!out) return out;
    getValueTypeString(ChoiceField_Short(value), *out);
    return out;
}

bool cFlagFld::Fld_Conv_Str_To_Value(const cStr* text, const rFldDisp*, rValue* out) {
    static Int scratch;
    scratch = text ? getValueTypeEnum(*text) : kNo;
    if (out) *out = rValue(&scratch, 0, 2);
    return true;
}

bool cFlagFld::Fld_Equal_Values(UInt, const rValue& a, const rValue& b, bool) {
    return ChoiceField_Short(a) == ChoiceField_Short(b);
}
