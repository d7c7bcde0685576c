/*
 * Orders two raw values by their type code: numbers are copied out, with the type's Nil standing
 * in for an absent one, while texts go to the string collation. Both EQUAL_DATA forms end in
 * COMPARE_DATA, so equality follows the sort order; EQUAL_BYTES looks at bytes alone.
 */
#include "core/table/CompareData.h"

#include <cstring>

#include "core/text/cStr.h"

namespace {

template <class T>
int CompareDataOrder(T a, T b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

// A value shorter than its type cannot be read and counts as empty.
template <class T>
T ValueOr(const void* d, Long len, T nil) {
    if (!d || len < Long(sizeof(T))) return nil;
    T v;
    // Copying needs no alignment; bytes beyond the size of T are ignored.
    std::memcpy(&v, d, sizeof v);
    return v;
}

// The one place where texts are compared: the string collation.
Int CompareText(const void* a, Long aBytes, const void* b, Long bBytes, bool ignoreCase) {
    return cStr::Str_Compare_Data(static_cast<const char*>(a), aBytes, static_cast<const char*>(b), bBytes,
                                  ignoreCase);
}

}  // namespace

bool EQUAL_BYTES(const void* a, Long lenA, const void* b, Long lenB) {
    if (lenA != lenB) return false;
    if (lenA <= 0) return true;
    // For a positive length, two null pointers are equal and a single null is not.
    if (!a || !b) return a == b;
    return std::memcmp(a, b, size_t(lenA)) == 0;
}

Int COMPARE_DATA(Int type, const void* d1, Long len1, const void* d2, Long len2, bool emptyLast,
                 bool caseFlag) {
    if (!d1) len1 = 0;
    if (!d2) len2 = 0;
    switch (type) {
    case 1: {
        const bool e1 = len1 <= 0, e2 = len2 <= 0;
        if (e1 && e2) return 0;
        if (e1) return emptyLast ? 1 : -1;
        if (e2) return emptyLast ? -1 : 1;
        return CompareText(d1, len1, d2, len2, caseFlag);
    }
    case 2: {
        const Double a = ValueOr<Double>(d1, len1, NilD), b = ValueOr<Double>(d2, len2, NilD);
        const bool na = IS_NilD(a), nb = IS_NilD(b);
        // Nil sorts before every number here, since emptyLast affects only texts.
        if (na || nb) return na && nb ? 0 : (na ? -1 : 1);
        return Int(CompareDataOrder(a, b));
    }
    case 3:
    case 7:
        // Nil is compared as an ordinary number, so an empty value equals a stored NilL.
        return Int(CompareDataOrder(ValueOr<Long>(d1, len1, NilL), ValueOr<Long>(d2, len2, NilL)));
    case 4:
    case 8:
        return Int(CompareDataOrder(ValueOr<Int>(d1, len1, NilI), ValueOr<Int>(d2, len2, NilI)));
    case 5:
        return Int(CompareDataOrder(ValueOr<UInt>(d1, len1, NilUI), ValueOr<UInt>(d2, len2, NilUI)));
    default:
        return 2;
    }
}

bool EQUAL_DATA(Int type, const void* d1, Long len1, const void* d2, Long len2, bool caseFlag) {
    // The result 2 for an unsupported type also means unequal, even for identical bytes.
    return COMPARE_DATA(type, d1, len1, d2, len2, false, caseFlag) == 0;
}

bool EQUAL_DATA(Int type, const void* d1, Long offset1, Long len1, const void* d2, Long offset2, Long len2,
                bool, bool caseFlag) {
    // A null pointer stays null, so it still counts as empty whatever the offset.
    const char* a = d1 ? static_cast<const char*>(d1) + offset1 : nullptr;
    const char* b = d2 ? static_cast<const char*>(d2) + offset2 : nullptr;
    return EQUAL_DATA(type, a, len1, b, len2, caseFlag);
}
