/*
 * Shows a stored constraint number as its word and turns a chosen word back into the number. The
 * constructor builds two lists, a short one kept aside and the full one installed on the field,
 * and the record decides which of them a cell offers. Both directions go through
 * getConstraintString, so display and parsing cannot drift apart.
 */
#include "document/field/ConstraintTypeFld.h"

#include "database/default/cFldChoicLMgr.h"
#include "document/cVPlnDB.h"
#include "document/field/ChoiceFieldSupport.h"

namespace {

// Items 1 to 8: the constraint types in their numeric order.
constexpr Long kConstraintWords = 667;
constexpr Int kFirstType = 1;
constexpr Int kLastType = 8;

}  // namespace

ConstraintTypeFld::ConstraintTypeFld() {
    cStr words[kLastType];
    for (Int type = kFirstType; type <= kLastType; ++type) getConstraintString(type, words[type - 1]);
    // Indexes 0 and 2 are types 1 and 3, since the word of a type sits at type - 1.
    const cStr shortWords[] = {words[0], words[2]};
    ChoiceField_Set_List(this, shortWords, 2);
    // The short list must be retained before the next call puts the full list in its place on the
    // field.
    mShortList = ZOV::RetainPointer<cFldChoicLMgr>(Fld_ChoicLMgr());
    ChoiceField_Set_List(this, words, kLastType);
}

ConstraintTypeFld::~ConstraintTypeFld() = default;

Int ConstraintTypeFld::ObjectType() const { return kObjectType; }
cObj* ConstraintTypeFld::NewSameClassObject() const { return new ConstraintTypeFld; }
Int ConstraintTypeFld::FieldType() const { return kFieldType; }
Int ConstraintTypeFld::FieldDataType() const { return DTyp_Text; }
Int ConstraintTypeFld::Fld_Dflt_Alignment() { return 1; }
void ConstraintTypeFld::Fld_Vdate_EInfo(rEInfo*) {}

cFldChoicLMgr* ConstraintTypeFld::ConstraintTypeFld_ChoicLMgr(UInt record) const {
    const auto* doc = dynamic_cast<const cVPlnDB*>(Fld_DB());
    if (doc && doc->isMasterSummaryBar(record)) return mShortList.get();
    return Fld_ChoicLMgr();
}

cChoicLst* ConstraintTypeFld::Fld_Build_ChoicLst(UInt record, cTE* editor) {
    cFldChoicLMgr* list = ConstraintTypeFld_ChoicLMgr(record);
    return list ? list->FldChoicLMgr_Build_ChoicLst(editor) : nullptr;
}

void ConstraintTypeFld::getConstraintString(Int type, cStr& out) {
    if (type >= kFirstType && type <= kLastType)
        out = cStr(kConstraintWords, type, cStr::kXMLStrings);
    else
        out.Str_Cpy("");
}

// Compares against the same words that are displayed, from type 1 up, so the first match wins.
Int ConstraintTypeFld::getConstraintEnum(const cStr& text) {
    for (Int type = kFirstType; type <= kLastType; ++type) {
        cStr word;
        getConstraintString(type, word);
        if (text.Str_Cmp(&word) == 0) return type;
    }
    return 0;
}

cStr* ConstraintTypeFld::Fld_Cpy_Value_To_Str(const rValue& value, const rFldDisp*, cStr* out) {
    if (out) getConstraintString(ChoiceField_Short(value), *out);
    return out;
}

bool ConstraintTypeFld::Fld_Conv_Str_To_Value(const cStr* text, const rFldDisp*, rValue* out) {
    // Static because the value is built on its address and must outlive this call; the next
    // conversion overwrites it.
    static Int scratch;
    scratch = text ? getConstraintEnum(*text) : Int(0);
    if (out) *out = rValue(&scratch, 0, 2);
    return true;
}

// Compares the decoded shorts, so two empty values are equal, both reading as NilI.
bool ConstraintTypeFld::Fld_Equal_Values(UInt, const rValue& a, const rValue& b, bool) {
    return ChoiceField_Short(a) == ChoiceField_Short(b);
}
