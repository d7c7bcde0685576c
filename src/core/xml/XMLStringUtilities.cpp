/*
 * Converts, filters and formats text through a few private helpers that the public functions
 * share. UTF-8 input passes through Decode and output through Put, while the line-end functions
 * hand a character test to ReplaceRuns. Numbers are formatted as narrow strings, padded by Padded
 * and widened for the wide variants. The only lasting state is the C locale object from CLocale,
 * which keeps character classes and number parsing independent of the program's current locale.
 */
#include "core/xml/XMLStringUtilities.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <cwctype>
#include <locale.h>
#include <ostream>
#include <wctype.h>

namespace XML::StringUtilities {

namespace {

constexpr wchar_t kReplacement = 0xFFFD;

// Made on the first call and kept for the life of the process, so callers must not free it.
locale_t CLocale() {
    static locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return c;
}

bool IsCont(unsigned char b) { return (b & 0xC0) == 0x80; }

// Decodes a NUL-terminated run by the well-formed UTF-8 table: overlong forms,
// surrogates, values above U+10FFFF and broken sequences each give one U+FFFD
// for the longest valid beginning, and decoding resumes at the offending byte.
void Decode(const unsigned char* p, std::wstring& out) {
    while (*p) {
        unsigned char b = *p;
        if (b < 0x80) {
            out.push_back(wchar_t(b));
            ++p;
            continue;
        }
        int need;
        unsigned lo = 0x80, hi = 0xBF;
        unsigned long v;
        if (b >= 0xC2 && b <= 0xDF) {
            need = 1;
            v = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            need = 2;
            v = b & 0x0F;
            // The second byte's range is narrowed here: E0 80..9F would be an overlong form, and
            // ED A0..BF a surrogate.
            if (b == 0xE0) lo = 0xA0;
            if (b == 0xED) hi = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            need = 3;
            v = b & 0x07;
            if (b == 0xF0) lo = 0x90;
            if (b == 0xF4) hi = 0x8F;
        } else {
            // Reached by a stray continuation byte, by C0, C1 and by F5 and above; exactly one
            // byte is skipped.
            out.push_back(kReplacement);
            ++p;
            continue;
        }
        ++p;
        bool ok = true;
        for (int i = 0; i < need; ++i) {
            unsigned char c = *p;
            // The terminating NUL is no continuation byte, so a sequence cut short at the end
            // stops here and never reads past it. As p stays on the failing byte, E2 41 gives
            // U+FFFD and then 'A'.
            if (!IsCont(c) || c < lo || c > hi) {
                ok = false;
                break;
            }
            // Each byte adds six bits: E2 82 AC starts with v = 2, then gives 0x82, then 0x20AC.
            v = (v << 6) | (c & 0x3F);
            // The narrowed range holds for the second byte only; later bytes may be anything in
            // 80..BF.
            lo = 0x80;
            hi = 0xBF;
            ++p;
        }
        out.push_back(ok ? wchar_t(v) : kReplacement);
    }
}

// Writes one code point in its shortest form: 0xE9 gives C3 A9. Range and surrogates are not
// checked here, so the caller must have dealt with them.
void Put(std::string& out, unsigned long v) {
    if (v < 0x80) {
        out.push_back(char(v));
    } else if (v < 0x800) {
        out.push_back(char(0xC0 | (v >> 6)));
        out.push_back(char(0x80 | (v & 0x3F)));
    } else if (v < 0x10000) {
        out.push_back(char(0xE0 | (v >> 12)));
        out.push_back(char(0x80 | ((v >> 6) & 0x3F)));
        out.push_back(char(0x80 | (v & 0x3F)));
    } else {
        out.push_back(char(0xF0 | (v >> 18)));
        out.push_back(char(0x80 | ((v >> 12) & 0x3F)));
        out.push_back(char(0x80 | ((v >> 6) & 0x3F)));
        out.push_back(char(0x80 | (v & 0x3F)));
    }
}

// Puts one replacement in place of each run of characters that satisfy inRun, however long the run
// is. A run at the very start is dropped without a replacement, while one at the end is replaced:
// with CR as the run and "-" as the replacement, "\r\ra\r\rb\r" gives "a-b-".
template <class S>
S ReplaceRuns(const S& text, bool (*inRun)(typename S::value_type), const S& replacement) {
    S out;
    size_t i = 0, n = text.size();
    while (i < n) {
        if (inRun(text[i])) {
            size_t j = i;
            while (j < n && inRun(text[j])) ++j;
            if (i > 0) out += replacement;
            i = j;
        } else {
            out.push_back(text[i++]);
        }
    }
    return out;
}

bool IsCRw(wchar_t c) { return c == 13; }
bool IsCRc(char c) { return c == 13; }
bool IsLineEnd(wchar_t c) { return c == 13 || c == 10; }

// Zeros go in after a minus sign, and the sign counts towards the width: "-5" at width 4 becomes
// "-005". Text that already fills the width is returned whole, never cut.
std::string Padded(std::string digits, Int width) {
    if (width <= 0 || Long(digits.size()) >= width) return digits;
    size_t signLen = (!digits.empty() && digits[0] == '-') ? 1 : 0;
    digits.insert(signLen, size_t(width) - digits.size(), '0');
    return digits;
}

std::string Fixed(Double value, Int decimals) {
    if (!std::isfinite(value))
        return std::isnan(value) ? (std::signbit(value) ? "-nan" : "nan") : (value < 0 ? "-inf" : "inf");
    std::string buf(400, '\0');
    auto r = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::fixed,
                           int(std::min<Int>(decimals, 100)));
    buf.resize(size_t(r.ptr - buf.data()));
    return buf;
}

std::wstring Widen(const std::string& s) { return std::wstring(s.begin(), s.end()); }

// Reads like atoi: leading white space, one optional sign, then digits up to the first other
// character. Without digits the result is 0.
Long ParseLong(const char* p) {
    while (*p == ' ' || (*p >= 9 && *p <= 13)) ++p;
    bool negative = false;
    if (*p == '-' || *p == '+') negative = *p++ == '-';
    int64_t v = 0;
    // Capping v at each digit keeps the 64-bit sum from overflowing on long input. The cap is one
    // above MaxL so that a negative number can still reach -MaxL - 1; the final clamp brings a
    // positive one back to MaxL.
    for (; *p >= '0' && *p <= '9'; ++p) v = std::min<int64_t>(v * 10 + (*p - '0'), int64_t(MaxL) + 1);
    if (negative) v = -v;
    return Long(std::clamp<int64_t>(v, int64_t(-MaxL) - 1, MaxL));
}

// Cuts at the first NUL or non-ASCII character, where ParseLong would stop anyway.
std::string NarrowASCII(const std::wstring& text) {
    std::string s;
    for (wchar_t c : text) {
        if (c <= 0 || c > 127) break;
        s.push_back(char(c));
    }
    return s;
}

}  // namespace

UInt UTF8ToWString(const char* utf8, std::wstring& out) {
    out.clear();
    if (!utf8) return 0;
    Decode(reinterpret_cast<const unsigned char*>(utf8), out);
    // The count wraps while out stays whole: 65537 characters return 1.
    return UInt(out.size());
}

UInt UTF8ToWString(const char* utf8, unsigned long length, std::wstring& out) {
    out.clear();
    if (!utf8 || length == 0) return 0;
    // The copy supplies the terminating NUL that Decode relies on. A NUL inside the given length
    // ends the decoding early.
    std::string tmp(utf8, length);
    return UTF8ToWString(tmp.c_str(), out);
}

UInt WStringToUTF8(const std::wstring& in, std::string& out) {
    out.clear();
    out.reserve(in.size());
    for (size_t i = 0; i < in.size(); ++i) {
        long v = long(in[i]);
        // Values outside Unicode are dropped without a replacement character.
        if (v < 0 || v > 0x10FFFF) continue;
        if (v >= 0xD800 && v <= 0xDBFF && i + 1 < in.size() && in[i + 1] >= 0xDC00 && in[i + 1] <= 0xDFFF) {
            // Joins a surrogate pair into one code point: D83D DE00 gives 0x10000 + 0xF400 + 0x200
            // = 0x1F600. The extra ++i then skips the low half.
            v = 0x10000 + ((v - 0xD800) << 10) + (long(in[i + 1]) - 0xDC00);
            ++i;
        } else if (v >= 0xD800 && v <= 0xDFFF) {
            v = kReplacement;  // a lone surrogate has no UTF-8 form
        }
        Put(out, (unsigned long)v);
    }
    return UInt(out.size());
}

void NarrowToWideString(const std::string& in, std::wstring& out, bool utf8) {
    if (utf8) {
        UTF8ToWString(in.c_str(), out);
        return;
    }
    out.clear();
    // Each byte becomes the character of the same number. Without the unsigned cast, a byte such
    // as E9 would turn negative where char is signed. Unlike the UTF-8 branch, this one carries on
    // past a NUL.
    for (char c : in) out.push_back(wchar_t(static_cast<unsigned char>(c)));
}

std::ostream& WriteXMLString(std::ostream& os, const char* text) {
    if (!text) return os;
    return WriteXMLString(os, std::string(text));
}

std::ostream& WriteXMLString(std::ostream& os, const std::string& text) {
    for (char c : text) {
        switch (c) {
        case '"':
            os << "&quot;";
            break;
        case '&':
            os << "&amp;";
            break;
        case '\'':
            os << "&apos;";
            break;
        case '<':
            os << "&lt;";
            break;
        case '>':
            os << "&gt;";
            break;
        default:
            // The unsigned cast keeps UTF-8 bytes from 0x80 up, which as signed chars would
            // compare below 32 and be lost.
            if (static_cast<unsigned char>(c) < 32 && c != 9 && c != 10 && c != 13) break;
            os.put(c);
        }
    }
    return os;
}

std::string Trim(const std::string& text, const char* set) {
    // The find functions need a valid pointer, so null is replaced first.
    if (!set) set = "";
    size_t first = text.find_first_not_of(set);
    if (first == std::string::npos) return std::string();
    size_t last = text.find_last_not_of(set);
    return text.substr(first, last - first + 1);
}

// Only U+0020 counts as space; tabs and line ends stay.
void TrimSurroundingSpace(std::wstring& text) {
    size_t first = text.find_first_not_of(L' ');
    if (first == std::wstring::npos) {
        text.clear();
        return;
    }
    size_t last = text.find_last_not_of(L' ');
    text = text.substr(first, last - first + 1);
}

// Works on the whole text, not just its ends. With the set "12", "a1b2" gives "ab" when remove is
// true and "12" when it is false.
std::wstring RemoveTrim(const std::wstring& text, const wchar_t* set, bool remove) {
    std::wstring s = set ? set : L"";
    std::wstring out;
    for (wchar_t c : text)
        if ((s.find(c) != std::wstring::npos) != remove) out.push_back(c);
    return out;
}

// Takes out the digits only; spaces and punctuation remain.
std::wstring ToAlpha(const std::wstring& text) { return RemoveTrim(text, L"0123456789", true); }

// Changes separators only; the path is not looked up or checked.
std::wstring ValidateFilePath(const std::wstring& path) {
    std::wstring out = path;
    std::replace(out.begin(), out.end(), L'\\', L'/');
    return out;
}

std::wstring CRtoCRLF(const std::wstring& text) { return text; }

std::wstring CRLFtoCR(const std::wstring& text, bool convert) {
    if (!convert) return text;
    // CR and LF both belong to a run, so "a\r\n\r\nb" becomes "a\rb" and blank lines vanish. The
    // template argument is spelled out because a literal cannot be deduced as std::wstring.
    return ReplaceRuns<std::wstring>(text, IsLineEnd, L"\r");
}

// LF is not part of a run here: "a\r\nb" with "|" gives "a|\nb".
std::string CRtoString(const std::string& text, const std::string& replacement) {
    return ReplaceRuns<std::string>(text, IsCRc, replacement);
}

std::wstring CRtoSpace(const std::wstring& text) { return ReplaceRuns<std::wstring>(text, IsCRw, L" "); }

std::wstring CleanseNewline(const std::wstring& text) {
    size_t cr = text.find(L'\r');
    if (cr == std::wstring::npos) return text;
    std::wstring out = text.substr(0, cr);
    size_t lastNonCR = text.find_last_not_of(L'\r');
    if (lastNonCR != std::wstring::npos && lastNonCR != 0) out += L"...";
    return out;
}

std::wstring ToUpper(const std::wstring& text) {
    std::wstring out;
    for (wchar_t c : text) {
        // A NUL ends the result, which can then be shorter than the input; both ToLower functions
        // do the same.
        if (c == 0) break;
        out.push_back(wchar_t(towupper_l(wint_t(c), CLocale())));
    }
    return out;
}

std::wstring ToLower(const std::wstring& text) {
    std::wstring out;
    for (wchar_t c : text) {
        if (c == 0) break;
        out.push_back(wchar_t(towlower_l(wint_t(c), CLocale())));
    }
    return out;
}

std::string ToLower(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == 0) break;
        // The cast is required, as tolower_l is undefined for negative values other than EOF.
        out.push_back(char(tolower_l(static_cast<unsigned char>(c), CLocale())));
    }
    return out;
}

// Tests the characters, not the form of a number: "-1,234.5" passes, "1-2" fails because a minus
// may only come first, and empty text passes.
bool IsNumeric(const std::wstring& text) {
    for (size_t i = 0; i < text.size(); ++i) {
        wchar_t c = text[i];
        if ((c >= L'0' && c <= L'9') || c == L' ' || c == L',' || c == L'.') continue;
        if (c == L'-' && i == 0) continue;
        return false;
    }
    return true;
}

// Empty text passes here and in IsUpper and IsLower, since all_of holds for an empty range.
bool IsAlpha(const std::wstring& text) {
    return std::all_of(text.begin(), text.end(),
                       [](wchar_t c) { return iswalpha_l(wint_t(c), CLocale()) != 0; });
}

bool IsUpper(const std::wstring& text) {
    return std::all_of(text.begin(), text.end(),
                       [](wchar_t c) { return iswupper_l(wint_t(c), CLocale()) != 0; });
}

bool IsLower(const std::wstring& text) {
    return std::all_of(text.begin(), text.end(),
                       [](wchar_t c) { return iswlower_l(wint_t(c), CLocale()) != 0; });
}

bool IsLegalPassword(const std::wstring& text) {
    return std::all_of(text.begin(), text.end(), [](wchar_t c) { return c >= 32 && c <= 127; });
}

std::string StringFromLong(Long value, Int width) {
    char buf[16];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    // to_chars writes no terminating NUL, so r.ptr marks the end.
    return Padded(std::string(buf, r.ptr), width);
}

std::wstring WStringFromLong(Long value, Int width) { return Widen(StringFromLong(value, width)); }

std::string StringFromDouble(Double value, Int width, Int decimals) {
    // Zero or negative decimals mean six: 2.5 with 0 gives "2.500000".
    std::string s = Fixed(value, decimals > 0 ? decimals : 6);
    if (!std::isfinite(value)) {
        // Zeros before "nan" or "inf" would make no sense, so these are padded with spaces. A
        // finite -2.5 at width 8 with 2 decimals gives "-0002.50".
        if (width > 0 && Long(s.size()) < width) s.insert(0, size_t(width) - s.size(), ' ');
        return s;
    }
    return Padded(s, width);
}

std::wstring WStringFromDouble(Double value, Int width, Int decimals) {
    return Widen(StringFromDouble(value, width, decimals));
}

Long LongFromString(const std::string& text) { return ParseLong(text.c_str()); }

Long LongFromString(const std::wstring& text) {
    std::wstring t = text;
    size_t i = 0;
    while (i < t.size() && iswspace_l(wint_t(t[i]), CLocale())) ++i;
    return ParseLong(NarrowASCII(t.substr(i)).c_str());
}

// The decimal separator is a point whatever the user's locale. Parsing stops at the first
// character that does not fit, and text without a number gives 0.
Double DoubleFromString(const std::string& text) { return strtod_l(text.c_str(), nullptr, CLocale()); }

Double DoubleFromString(const std::wstring& text) { return wcstod_l(text.c_str(), nullptr, CLocale()); }

// The size test matters because ToLower stops at a NUL: "true" followed by a NUL and more text
// would otherwise match.
bool BoolFromString(const std::string& text) { return ToLower(text) == "true" && text.size() == 4; }

bool BoolFromString(const std::wstring& text) { return ToLower(text) == L"true" && text.size() == 4; }

}  // namespace XML::StringUtilities
