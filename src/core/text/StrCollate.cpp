#include <unicode/uchar.h>
#include <unicode/ucol.h>
#include <unicode/unorm2.h>
#include <unicode/utf16.h>

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>

#include "core/text/detail/StrInternal.h"
#include "core/xml/XMLStringUtilities.h"

namespace {

// The comparison ignores composition, character width and diacritics, and case only when asked;
// every other difference the collation sees (hiragana and katakana, sharp s and "ss", ligatures)
// counts. ICU's levels do not split that way (width, case and kana all sit on the third level),
// so the ignored differences are folded out of the texts first and the folded texts compared at
// the third level. Punctuation stays significant (non-ignorable is the root default).
struct Collators {
    // Third level: decides the order of folded texts.
    UCollator* tertiary = nullptr;
    // First level: tells which combining marks the collation treats as diacritics.
    UCollator* primary = nullptr;
    const UNormalizer2* nfd = nullptr;
    const UNormalizer2* nfkd = nullptr;

    Collators() {
        tertiary = Make(UCOL_TERTIARY);
        primary = Make(UCOL_PRIMARY);
        UErrorCode status = U_ZERO_ERROR;
        nfd = unorm2_getNFDInstance(&status);
        nfkd = unorm2_getNFKDInstance(&status);
        if (U_FAILURE(status)) nfd = nfkd = nullptr;
    }
    ~Collators() {
        if (tertiary) ucol_close(tertiary);
        if (primary) ucol_close(primary);
    }
    bool Ready() const { return tertiary && primary && nfd && nfkd; }
    static UCollator* Make(UCollationStrength strength) {
        UErrorCode status = U_ZERO_ERROR;
        UCollator* c = ucol_open("", &status);
        if (U_FAILURE(status)) return nullptr;
        ucol_setStrength(c, strength);
        ucol_setAttribute(c, UCOL_NORMALIZATION_MODE, UCOL_ON, &status);
        ucol_setAttribute(c, UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &status);
        if (U_FAILURE(status)) {
            ucol_close(c);
            return nullptr;
        }
        return c;
    }
    // A nonspacing mark without weight of its own on the first level is a diacritic (the acute
    // accent, the kana voicing mark); one with such weight (many vowel signs) is a letter.
    bool IsDiacritic(UChar32 c) const {
        if (u_charType(c) != U_NON_SPACING_MARK) return false;
        UChar one[2];
        int32_t n = 0;
        U16_APPEND_UNSAFE(one, n, c);
        uint8_t key[32], empty[32];
        const int32_t k = ucol_getSortKey(primary, one, n, key, int32_t(sizeof key));
        const int32_t e = ucol_getSortKey(primary, one, 0, empty, int32_t(sizeof empty));
        return k == e;
    }
};

const Collators& TheCollators() {
    static const Collators collators;
    return collators;
}

bool AllAscii(const std::u16string& s) {
    for (char16_t u : s)
        if (u >= 0x80) return false;
    return true;
}

// Folds width (the wide and narrow compatibility forms become their ordinary letters), case
// (simple folding, so sharp s stays itself) when asked, composition and diacritics.
bool Fold(const Collators& cs, std::u16string& s, bool ignoreCase) {
    if (AllAscii(s)) {
        if (ignoreCase)
            for (char16_t& u : s)
                if (u >= u'A' && u <= u'Z') u = char16_t(u - u'A' + u'a');
        return true;
    }
    std::u16string folded;
    folded.reserve(s.size());
    UChar raw[8];
    for (size_t i = 0; i < s.size();) {
        UChar32 c;
        U16_NEXT(s.data(), i, s.size(), c);
        const auto dt = u_getIntPropertyValue(c, UCHAR_DECOMPOSITION_TYPE);
        UErrorCode status = U_ZERO_ERROR;
        const int32_t n = dt == U_DT_WIDE || dt == U_DT_NARROW
                              ? unorm2_getRawDecomposition(cs.nfkd, c, raw, int32_t(std::size(raw)), &status)
                              : -1;
        // Either the ordinary form of a wide or narrow letter, or the code point itself.
        const UChar* from = reinterpret_cast<const UChar*>(s.data()) + i - U16_LENGTH(c);
        int32_t count = U16_LENGTH(c);
        if (n > 0 && U_SUCCESS(status)) {
            from = raw;
            count = n;
        }
        for (int32_t j = 0; j < count;) {
            UChar32 p;
            U16_NEXT(from, j, count, p);
            if (ignoreCase) p = u_foldCase(p, U_FOLD_CASE_DEFAULT);
            UChar out[2];
            int32_t m = 0;
            U16_APPEND_UNSAFE(out, m, p);
            folded.append(reinterpret_cast<const char16_t*>(out), size_t(m));
        }
    }
    UErrorCode status = U_ZERO_ERROR;
    const int32_t need = unorm2_normalize(cs.nfd, reinterpret_cast<const UChar*>(folded.data()),
                                          int32_t(folded.size()), nullptr, 0, &status);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) return false;
    std::u16string decomposed(size_t(need), u'\0');
    status = U_ZERO_ERROR;
    unorm2_normalize(cs.nfd, reinterpret_cast<const UChar*>(folded.data()), int32_t(folded.size()),
                     reinterpret_cast<UChar*>(decomposed.data()), need, &status);
    if (U_FAILURE(status)) return false;
    s.clear();
    for (size_t i = 0; i < decomposed.size();) {
        const size_t at = i;
        UChar32 c;
        U16_NEXT(decomposed.data(), i, decomposed.size(), c);
        if (!cs.IsDiacritic(c)) s.append(decomposed, at, i - at);
    }
    return true;
}

}  // namespace

namespace StrInternal {

Int Collate(const char* a, Long aUnits, const char* b, Long bUnits, bool ignoreCase) {
    const Collators& cs = TheCollators();
    if (!cs.Ready()) return 2;
    // The byte ranges need not be aligned for UTF-16 access.
    std::u16string ua(size_t(aUnits), u'\0'), ub(size_t(bUnits), u'\0');
    std::memcpy(ua.data(), a, size_t(aUnits) * 2);
    std::memcpy(ub.data(), b, size_t(bUnits) * 2);
    if (!Fold(cs, ua, ignoreCase) || !Fold(cs, ub, ignoreCase)) return 2;
    switch (ucol_strcoll(cs.tertiary, reinterpret_cast<const UChar*>(ua.data()), int32_t(ua.size()),
                         reinterpret_cast<const UChar*>(ub.data()), int32_t(ub.size()))) {
    case UCOL_EQUAL:
        return 0;
    case UCOL_LESS:
        return -1;
    case UCOL_GREATER:
        return 1;
    }
    return 2;
}

bool CollationKey(const char* a, Long aUnits, bool ignoreCase, std::string& key) {
    const Collators& cs = TheCollators();
    if (!cs.Ready() || aUnits < 0) return false;
    std::u16string ua(size_t(aUnits), u'\0');
    if (aUnits > 0) std::memcpy(ua.data(), a, size_t(aUnits) * 2);
    if (!Fold(cs, ua, ignoreCase)) return false;
    const auto* units = reinterpret_cast<const UChar*>(ua.data());
    uint8_t small[256];
    int32_t need = ucol_getSortKey(cs.tertiary, units, int32_t(ua.size()), small, int32_t(sizeof small));
    if (need <= 0) return false;
    if (need <= int32_t(sizeof small)) {
        key.assign(reinterpret_cast<const char*>(small), size_t(need));
        return true;
    }
    std::string big(size_t(need), '\0');
    need =
        ucol_getSortKey(cs.tertiary, units, int32_t(ua.size()), reinterpret_cast<uint8_t*>(big.data()), need);
    if (need <= 0) return false;
    big.resize(size_t(need));
    key.swap(big);
    return true;
}

std::string LongText(Long n) {
    char buf[16];
    auto r = std::to_chars(buf, buf + sizeof buf, n);
    return std::string(buf, r.ptr);
}

std::string DoubleText(Double d, Int decimals) {
    char buf[400];
    bool exponent = d > 1e14 || d < -1e14;
    auto r =
        std::to_chars(buf, buf + sizeof buf, d,
                      exponent ? std::chars_format::scientific : std::chars_format::fixed, int(decimals));
    std::string s(buf, r.ptr);
    if (exponent)
        for (char& ch : s)
            if (ch >= 'a' && ch <= 'z') ch = char(ch - 'a' + 'A');
    return s;
}

Double ReadDouble(const char* text) { return XML::StringUtilities::DoubleFromString(std::string(text)); }

}  // namespace StrInternal
