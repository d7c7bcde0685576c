/*
 * Lets one database field act as the whole format rule: a text passes if converting it to the
 * field's value and back reproduces it exactly. Both public checks go through RoundTrip and differ
 * in what they make of a failed conversion.
 */
#include "ui/check/DBFieldValidator.h"

#include "core/text/cStr.h"
#include "database/db/rValue.h"
#include "database/field/cFld.h"
#include "document/cVPlnDB.h"
#include "ui/alert/cQwikBox.h"

namespace VADIZ {

DBFieldValidator::DBFieldValidator(cVPlnDB* db, Long file, Long field)
    : mDB(db), mFile(file), mField(field), mFld(db ? db->DB_Fld(file, field) : nullptr) {}

bool DBFieldValidator::RoundTrip(const std::wstring& text, std::wstring* out) const {
    if (!mFld) return false;
    cStr in, back;
    in.Str_Cpy(text);
    rValue value;
    if (!mFld->Fld_Conv_Str_To_Value(&in, nullptr, &value)) return false;
    mFld->Fld_Cpy_Value_To_Str(value, nullptr, &back);
    back.Str_Get(*out);
    return true;
}

std::wstring DBFieldValidator::ValidateValue(const std::wstring& text) const {
    std::wstring out;
    return RoundTrip(text, &out) ? out : std::wstring();
}

bool DBFieldValidator::IsValidValue(const std::wstring& text) const {
    std::wstring out;
    // A text that cannot be converted passes only if it is empty; without a field that leaves the
    // empty text as the single valid one.
    if (!RoundTrip(text, &out)) return text.empty();
    return out == text;
}

bool DBFieldValidator::IsValidCharacter(int) const { return true; }

void DBFieldValidator::DisplayError(cFormatChecker::ErrorType error) const {
    cQwikBox::Show(std::wstring(L"DBFieldValidator Error: %i"), Long(error));
}

}  // namespace VADIZ
