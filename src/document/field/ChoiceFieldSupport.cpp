/*
 * Builds the restricted drop-down list of a choice field and reads its stored 2-byte or 4-byte
 * value by copying the bytes. An empty value or one of another size reads as NilI or NilL, never
 * as a partial number.
 */
#include "document/field/ChoiceFieldSupport.h"

#include <cstring>

#include "database/default/cFldChoicLMgr.h"
#include "database/field/cFld.h"

void ChoiceField_Set_List(cFld* field, const cStr* texts, Long count) {
    auto* list = new cFldChoicLMgr;
    list->FldChoicLMgr_Set_Kind(cFldChoicLMgr::kDropDown);
    list->FldChoicLMgr_Set_Restrict(true);
    for (Long i = 0; i < count; ++i) {
        cStr text(texts[i]);
        list->FldChoicLMgr_Ins_Str(&text, 0);
    }
    field->Fld_Set_ChoicLMgr(list);
}

Int ChoiceField_Short(const rValue& value) {
    Int v = NilI;
    if (!value.empty() && value.size == 2) std::memcpy(&v, value.bytes(), 2);
    return v;
}

Long ChoiceField_Long(const rValue& value) {
    Long v = NilL;
    if (!value.empty() && value.size == 4) std::memcpy(&v, value.bytes(), 4);
    return v;
}
