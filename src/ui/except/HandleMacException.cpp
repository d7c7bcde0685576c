/*
 * Shows a last alert for an exception and widens C strings; the two functions share no state.
 */
#include "ui/except/HandleMacException.h"

#include <cstring>
#include <vector>

#include "core/app/IPromptHost.h"
#include "core/platform/Toolbox.h"
#include "core/text/cStr.h"

namespace VADIZ {

namespace {

// Shown when the string collections cannot be read.
constexpr const char16_t* kBuiltInText =
    u"Vantrel Schedule has experienced an error.  Please save your work immediately, exit the program, "
    u"and then re-launch it.  If the problem persists please contact technical support at "
    u"support@vantrel.example.";

}  // namespace

void HandleMacException() {
    try {
        Sys_Beep();
        cStr text;
        // The inner try keeps a failed lookup from ending the alert: it empties the text, and the
        // length test then puts in kBuiltInText. An empty result without an exception takes the
        // same way.
        try {
            text.Str_Get_From_XML_StringCollection(500, 71, cStr::kXMLStrings);
        } catch (...) {
            text.Str_Cpy(u"");
        }
        if (text.Str_Length() == 0) text.Str_Cpy(kBuiltInText);
        cStr none;
        PromptHost().QwikBox_SHOW_Variable(text, none, 1, 2);
    } catch (...) {
        // The last-chance handler must not throw.
    }
}

std::wstring CharToWString(const char* text) {
    std::wstring out;
    if (!text || !*text) return out;
    Long length = Long(std::strlen(text));
    // One unit for each byte and one for a terminator, so "abc" gets 4.
    std::vector<char16_t> units(size_t(length) + 1);
    Long written = cStr::Str_Multi_To_Wide(text, length, units.data(), Long(units.size()), 0);
    // Stops at a zero unit even when written counts it.
    for (Long i = 0; i < written && units[size_t(i)] != 0; ++i) out.push_back(wchar_t(units[size_t(i)]));
    return out;
}

}  // namespace VADIZ
