/*
 * Converts between stored field values, 16-bit strings and wide strings, and shows the subsystem's
 * alerts. The merge code compares GUIDs and names in the form StoredText returns, and writes them
 * back with StoreText.
 */
#include "consolidation/ConsolidationText.h"

#include "core/app/IPromptHost.h"
#include "core/text/cStr.h"
#include "database/db/cDB.h"
#include "database/db/rValue.h"

namespace consolidation {

namespace {
constexpr Int kOneButton = 1;
constexpr Int kYesNoButtons = 3;
constexpr Int kCautionIcon = 2;
}  // namespace

std::u16string StoredText(const cDB* db, UInt file, UInt field, UInt record) {
    rValue v;
    db->DB_Get_Value(file, file, field, record, true, v);
    if (v.empty()) return {};
    std::u16string out(size_t(v.size / 2), u'\0');
    // Each unit is built low byte first, whatever the machine's byte order. An odd last byte is
    // dropped: 5 bytes give 2 units. Zero units at the end are removed, so padded and unpadded
    // values compare equal.
    for (size_t i = 0; i < out.size(); ++i) {
        const auto* b = reinterpret_cast<const unsigned char*>(v.bytes() + 2 * i);
        out[i] = char16_t(b[0] | (b[1] << 8));
    }
    while (!out.empty() && out.back() == u'\0') out.pop_back();
    return out;
}

Int StoreText(cDB* db, UInt file, UInt field, UInt record, const std::u16string& text) {
    cStr s;
    s.Str_Cpy(Wide(text));
    return db->DB_Put_ValueStr(file, field, record, nullptr, &s);
}

std::u16string U16(const std::wstring& text) {
    std::u16string out;
    out.reserve(text.size());
    for (wchar_t c : text) out.push_back(char16_t(c));
    return out;
}

// One unit in, one unit out, so surrogate pairs stay two units and U16 of the result gives the
// same text back.
std::wstring Wide(const std::u16string& text) {
    std::wstring out;
    out.reserve(text.size());
    for (char16_t c : text) out.push_back(wchar_t(c));
    return out;
}

Int ShowAlert(Long item, const std::wstring& variable, bool question) {
    const cStr text(kAlerts, item, cStr::kXMLStrings);
    cStr var;
    var.Str_Cpy(variable);
    return PromptHost().QwikBox_SHOW_Variable(text, var, question ? kYesNoButtons : kOneButton, kCautionIcon);
}

}  // namespace consolidation
