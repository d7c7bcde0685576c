#include <unicode/ucol.h>

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "core/text/detail/StrInternal.h"
#include "core/xml/XMLStringUtilities.h"

namespace {

// One collator per case rule, made on first use and kept for the run. The primary
// strength ignores diacritics and width; the case level brings case back when it counts.
// Punctuation stays significant (non-ignorable is the root default).
struct Collators {
    UCollator* withCase = nullptr;
    UCollator* ignoringCase = nullptr;

    Collators() {
        withCase = Make(true);
        ignoringCase = Make(false);
    }
    ~Collators() {
        if (withCase) ucol_close(withCase);
        if (ignoringCase) ucol_close(ignoringCase);
    }
    static UCollator* Make(bool caseLevel) {
        UErrorCode status = U_ZERO_ERROR;
        UCollator* c = ucol_open("", &status);
        if (U_FAILURE(status)) return nullptr;
        ucol_setStrength(c, UCOL_PRIMARY);
        ucol_setAttribute(c, UCOL_NORMALIZATION_MODE, UCOL_ON, &status);
        ucol_setAttribute(c, UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &status);
        ucol_setAttribute(c, UCOL_CASE_LEVEL, caseLevel ? UCOL_ON : UCOL_OFF, &status);
        if (U_FAILURE(status)) {
            ucol_close(c);
            return nullptr;
        }
        return c;
    }
};

const Collators& TheCollators() {
    static const Collators collators;
    return collators;
}

}  // namespace

namespace StrInternal {

Int Collate(const char* a, Long aUnits, const char* b, Long bUnits, bool ignoreCase) {
    const Collators& cs = TheCollators();
    const UCollator* c = ignoreCase ? cs.ignoringCase : cs.withCase;
    if (!c) return 2;
    // The byte ranges need not be aligned for UTF-16 access.
    std::u16string ua(size_t(aUnits), u'\0'), ub(size_t(bUnits), u'\0');
    std::memcpy(ua.data(), a, size_t(aUnits) * 2);
    std::memcpy(ub.data(), b, size_t(bUnits) * 2);
    switch (ucol_strcoll(c, reinterpret_cast<const UChar*>(ua.data()), int32_t(aUnits),
                         reinterpret_cast<const UChar*>(ub.data()), int32_t(bUnits))) {
    case UCOL_EQUAL:
        return 0;
    case UCOL_LESS:
        return -1;
    case UCOL_GREATER:
        return 1;
    }
    return 2;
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
