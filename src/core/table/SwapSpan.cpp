/*
 * Adds up the bytes a format string describes, with one cursor shared by nested groups: "i[3lc]"
 * gives 2 + 3 * (4 + 1) = 17.
 */
#include "core/table/detail/SwapSpan.h"

#include <cctype>

#include "core/cTypes.h"

namespace {

// The count after a letter, as a 16-bit number; no digits give 0.
int64_t Count(const char*& f) {
    UInt n = 0;
    while (std::isdigit(static_cast<unsigned char>(f[1]))) n = UInt(n * 10 + (*++f - '0'));
    // The cursor rests on the last digit, so the caller's next step reaches the following
    // character.
    return n;
}

int64_t Span(const char*& f, char end) {
    int64_t n = 0;
    for (; *f && *f != end; ++f) {
        switch (*f) {
        case 'c':
            n += 1;
            break;
        case 'i':
        case 'u':
            n += 2;
            break;
        case 'l':
        case 'C':
        case 'p':
        case 'P':
            n += 4;
            break;
        case 'd':
        case 'r':
        case 'A':
            n += 8;
            break;
        case 'T':
            n += 24;
            break;
        case 's':
        case '!':
            n += Count(f);
            break;
        case '[': {
            const int64_t k = Count(f);
            ++f;
            n += k * Span(f, ']');
            // An unclosed group stops at the terminator; returning here keeps the loop from
            // stepping past it.
            if (!*f) return n;
            break;
        }
        default:
            break;
        }
    }
    return n;
}

}  // namespace

int64_t SWAP_FORMAT_SPAN(const char* fmt) {
    if (!fmt) return 0;
    const char* f = fmt;
    return Span(f, 0);
}
