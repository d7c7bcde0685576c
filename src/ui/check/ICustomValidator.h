// A validator that a dialog controller puts in place of a text control's format checker; the
// control owns it.
#pragma once

#include <string>

#include "ui/check/cFormatChecker.h"

namespace VADIZ {

class ICustomValidator {
public:
    virtual ~ICustomValidator() = default;
    // The corrected text.
    virtual std::wstring ValidateValue(const std::wstring& text) const = 0;
    virtual bool IsValidValue(const std::wstring& text) const = 0;
    virtual bool IsValidCharacter(int ch) const = 0;
    virtual void DisplayError(cFormatChecker::ErrorType error) const = 0;
};

}  // namespace VADIZ
