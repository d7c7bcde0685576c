#include "document/field/cFlagFld.h"

#include <cstring>

#include "core/stream/cRWBf.h"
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

cFlagFld* cFlagFld::NewObjectToRead(cRWBf* stream) {
    // Library version 1 below 7 stored no choice lists: such a field keeps the one made here.
    if (stream->RWBf_LibVersion(1) < 7) return new cFlagFld;
    return new cFlagFld(WithoutList{});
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

namespace {

bool SameBytes(const cStr& a, const cStr& b) {
    return a.Str_Kind() == b.Str_Kind() && a.Str_ByteLength() == b.Str_ByteLength() &&
           (a.Str_ByteLength() == 0 ||
            std::memcmp(a.Str_Get_DataPtr(), b.Str_Get_DataPtr(), size_t(a.Str_ByteLength())) == 0);
}

}  // namespace

Int cFlagFld::getValueTypeEnum(const cStr& text) {
    // A flag's default is read through here for every new record: the digit is made once, and
    // the answer for the same text against the same yes word is the last one (a collation each
    // time is most of the cost of a new record's defaults).
    static const cStr one("1");
    static cStr lastText, lastYes;
    static Int lastAnswer = kNo;
    static bool answered = false;
    cStr yes;
    getValueTypeString(kYes, yes);
    if (answered && SameBytes(text, lastText) && SameBytes(yes, lastYes)) return lastAnswer;
    const Int answer = text.Str_Cmp(&yes) == 0 || text.Str_Cmp(&one) == 0 ? kYes : kNo;
    lastText = text;
    lastYes = yes;
    lastAnswer = answer;
    answered = true;
    return answer;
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
