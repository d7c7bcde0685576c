// Checks a typed text against one field of the schedule database: a text is acceptable when
// the field reads it and writes it back unchanged.
#pragma once

#include "ui/check/ICustomValidator.h"

class cVPlnDB;
class cFld;

namespace VADIZ {

class DBFieldValidator : public ICustomValidator {
public:
    // The document is not owned; the field is taken from it now.
    DBFieldValidator(cVPlnDB* db, Long file, Long field);

    std::wstring ValidateValue(const std::wstring& text) const override;
    bool IsValidValue(const std::wstring& text) const override;
    bool IsValidCharacter(int ch) const override;
    void DisplayError(cFormatChecker::ErrorType error) const override;

private:
    // The field's text of the value read from text; false when the field cannot read it.
    bool RoundTrip(const std::wstring& text, std::wstring* out) const;

    // What the validator was made for; the checks use the field alone.
    [[maybe_unused]] cVPlnDB* mDB;
    [[maybe_unused]] Long mFile;
    [[maybe_unused]] Long mField;
    cFld* mFld;
};

}  // namespace VADIZ
