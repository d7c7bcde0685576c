/*
 * Converts text between UTF-8 and wide strings by way of cStr, fills and escapes texts, and shows
 * the message for a failed publish.
 */
#include "exchange/publish/PublishTexts.h"

#include <cstdio>

#include "core/app/IPromptHost.h"
#include "core/text/cStr.h"

namespace PublishTexts {

std::string Utf8(const std::wstring& text) {
    cStr s;
    s.Str_Cpy(text);
    return Utf8(s);
}

std::string Utf8(const cStr& text) {
    std::string out;
    text.Str_Get_UTF8string(out);
    return out;
}

std::wstring Wide(const std::string& utf8) {
    cStr s;
    s.Str_Cpy(utf8);
    return Wide(s);
}

std::wstring Wide(const cStr& text) {
    std::wstring out;
    text.Str_Get(out);
    return out;
}

// Only the last ^ is replaced: "a^b^" with "x" gives "a^bx". Without a mark the piece is appended.
std::wstring AtMark(std::wstring text, const std::wstring& piece) {
    const size_t mark = text.rfind(L'^');
    if (mark == std::wstring::npos) return text + piece;
    return text.replace(mark, 1, piece);
}

// A space becomes %20 and the two UTF-8 bytes of é become %C3%A9. The percent sign counts as
// legal, so sequences that are already escaped are not escaped twice.
std::string Escaped(const std::string& utf8) {
    static const char kLegal[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~:/?#[]@!$&'()*+,;=%";
    std::string out;
    for (unsigned char c : utf8) {
        if (c && std::string(kLegal).find(char(c)) != std::string::npos) {
            out += char(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", unsigned(c));
            out += hex;
        }
    }
    return out;
}

void ShowPublishFailed(long code) {
    const cStr text(801, 129, cStr::kXMLStrings);
    cStr variable;
    // The code follows the message on a new line, so -2 appears as [-2].
    variable.Str_Cpy(std::string("\n[") + std::to_string(int(short(code))) + "]");
    PromptHost().QwikBox_SHOW_Variable(text, variable, 1, 1);
}

}  // namespace PublishTexts
