/*
 * Logs texts held as cStr or UTF-16, and pairs of doubles, by converting them to UTF-8 and passing
 * on the finished text to be written. A null text pointer counts as an empty text.
 */
#include "core/log/W_Bug.h"
#include "core/log/detail/BugLine.h"
#include "core/text/cStr.h"

namespace {
std::string utf8(const cStr& s) {
    std::string out;
    s.Str_Get_UTF8string(out);
    return out;
}
}  // namespace

// The conversions run under the writing guard: a conversion that logs writes nothing.

void W_Bug(const cStr& text) {
    cBugLineGuard guard;
    if (guard.ok()) Bug_Write_Line(utf8(text));
}

void W_Bug(const char16_t* text) {
    cBugLineGuard guard;
    if (guard.ok()) Bug_Write_Line(text ? utf8(cStr(text)) : std::string());
}

void W_BUG_Values(const cStr& text, const Long* values, Int n) {
    std::string t;
    {
        cBugLineGuard guard;
        if (!guard.ok()) return;
        t = utf8(text);
    }
    // The inner block has released the guard by now. Were it still held, a guard taken inside this
    // call would report a nested call and the line would be lost.
    W_BUG_Values(t.c_str(), values, n);
}

void W_Bug(const char* text, const cStr& s) {
    cBugLineGuard guard;
    if (guard.ok()) Bug_Write_Line(std::string(text ? text : "") + utf8(s));
}

void W_Bug_Str(const char* label, const cStr& value) {
    cBugLineGuard guard;
    if (guard.ok()) Bug_Write_Line(std::string(label ? label : "") + "<" + utf8(value) + ">");
}

void W_Bug_Dbl(const char* text, Double d1, Double d2, Int decimals) {
    cBugLineGuard guard;
    if (!guard.ok()) return;
    cStr a, b;
    a.Str_Cpy_Double(d1, decimals, false, false);
    b.Str_Cpy_Double(d2, decimals, false, false);
    Bug_Write_Line(std::string(text ? text : "") + utf8(a) + ", " + utf8(b));
}
