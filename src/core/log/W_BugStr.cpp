#include "core/log/BugLine.h"
#include "core/log/W_Bug.h"
#include "core/text/cStr.h"

namespace {
std::string utf8(const cStr& s) {
    std::string out;
    s.Str_Get_UTF8string(out);
    return out;
}
}  // namespace

void W_Bug(const cStr& text) {
    if (!BUG_Inited()) return;
    logStringToConsole(utf8(text));
}

void W_Bug(const char16_t* text) {
    if (!BUG_Inited()) return;
    logStringToConsole(text ? utf8(cStr(text)) : std::string());
}

void W_BUG_Values(const cStr& text, const Long* values, Int n) {
    if (!BUG_Inited()) return;
    W_BUG_Values(utf8(text).c_str(), values, n);
}

void W_Bug(const char* text, const cStr& s) {
    if (!BUG_Inited()) return;
    logStringToConsole(std::string(text ? text : "") + utf8(s));
}

void W_Bug_Str(const char* label, const cStr& value) {
    if (!BUG_Inited()) return;
    logStringToConsole(std::string(label ? label : "") + "<" + utf8(value) + ">");
}

void W_Bug_Dbl(const char* text, Double d1, Double d2, Int decimals) {
    if (!BUG_Inited()) return;
    cStr a, b;
    a.Str_Cpy_Double(d1, decimals, false, false);
    b.Str_Cpy_Double(d2, decimals, false, false);
    logStringToConsole(std::string(text ? text : "") + utf8(a) + ", " + utf8(b));
}
