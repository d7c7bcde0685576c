/*
 * Turns text or a floating-point number into an integer within given limits, and text into UTF-16
 * units. The integer functions report failure by returning false and then leave out untouched.
 */
#include "database/field/detail/FldText.h"

#include <cmath>
#include <cstring>

#include "core/text/cStr.h"

// Blank or null text succeeds with empty set and out unwritten, so callers must test empty before
// using out. " -12 " gives -12, while "-" and "1.5" fail.
bool Fld_Read_Integer(const cStr* text, int64_t min, int64_t max, int64_t* out, bool* empty) {
    *empty = false;
    const Long n = text ? text->Str_Length() : 0;
    Long first = 0, last = n;
    while (first < last && cStr::Str_Char_Is_WhiteSpace(text->Str_Chr_At_Pos(first))) ++first;
    while (last > first && cStr::Str_Char_Is_WhiteSpace(text->Str_Chr_At_Pos(last - 1))) --last;
    if (first == last) {
        *empty = true;
        return true;
    }
    bool negative = false;
    UInt c = text->Str_Chr_At_Pos(first);
    if (c == '-' || c == '+') {
        negative = c == '-';
        ++first;
    }
    if (first == last) return false;
    int64_t v = 0;
    for (Long i = first; i < last; ++i) {
        c = text->Str_Chr_At_Pos(i);
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
        // Tested after each digit, so v stays below about 1.1e13 and cannot overflow however long
        // the text is. Limits beyond 2^40 can therefore never be reached.
        if (v > (int64_t(1) << 40)) return false;
    }
    if (negative) v = -v;
    if (v < min || v > max) return false;
    *out = v;
    return true;
}

bool Fld_Round_Integer(Double d, int64_t min, int64_t max, int64_t* out) {
    const Double t = std::trunc(d + 0.5);
    // Infinities and NaN stop here, and the range is tested before the cast, because converting a
    // Double that does not fit is undefined.
    if (!std::isfinite(t) || t < Double(min) || t > Double(max)) return false;
    *out = int64_t(t);
    return true;
}

void Fld_Text_Units(const cStr* text, std::u16string& out) {
    out.clear();
    const Long n = text ? text->Str_Length() : 0;
    // Wide text is already its units, end to end.
    if (n > 0 && text->Str_Kind() == cStr::kKindUTF16) {
        if (const char* units = text->Str_Get_DataPtr()) {
            out.resize(size_t(n));
            std::memcpy(out.data(), units, size_t(n) * 2);
            return;
        }
    }
    // Other kinds of text, and wide text without a data pointer, go character by character; the
    // cast keeps the low 16 bits.
    out.reserve(size_t(n));
    for (Long i = 0; i < n; ++i) out.push_back(char16_t(text->Str_Chr_At_Pos(i)));
}
