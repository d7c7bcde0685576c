/*
 * Searches a block of fixed-size lines for one or two typed keys, linearly or by halving. Lines
 * count from 1, so line i starts at (i - 1) * size, and the key's offset is added to that. The
 * halving searches need lines already ascending in the order CompareKey gives. On a miss the
 * linear searches report count + 1, the halving ones the place where the key would keep that
 * order.
 */
#include <cstring>

#include "core/table/cVLT.h"

namespace {

// Lines may sit at any byte offset, so values are copied out rather than dereferenced.
template <class T>
T ReadAt(const void* p) {
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

template <class T>
int Order(T a, T b) {
    // Compares instead of subtracting, as a difference could overflow; a NaN is neither smaller
    // nor larger and so comes out equal to anything.
    return a < b ? -1 : (b < a ? 1 : 0);
}

bool KnownType(Int type) { return type >= 1 && type <= 4; }

// Order of the line value against the key for a known key type.
int CompareKey(const char* field, const void* key, Int type) {
    switch (type) {
    case 1:
        return Order(ReadAt<Int>(field), ReadAt<Int>(key));
    case 2:
        return Order(ReadAt<UInt>(field), ReadAt<UInt>(key));
    case 3:
        return Order(ReadAt<Long>(field), ReadAt<Long>(key));
    // Only type 4 gets here, because the searches test KnownType first.
    default:
        return Order(ReadAt<Double>(field), ReadAt<Double>(key));
    }
}

bool EqualKey(const char* field, const void* key, Int type) { return CompareKey(field, key, type) == 0; }

}  // namespace

bool LSEARCH_BLK(const char* data, Int size, Long count, const void* key, Int type, Int offset, Long start,
                 Long* pos) {
    if (!data) {
        *pos = 0;
        return false;
    }
    if (KnownType(type)) {
        // A start beyond count skips the loop and ends as a miss.
        for (Long i = start < 1 ? 1 : start; i <= count; ++i) {
            if (EqualKey(data + (i - 1) * Long(size) + offset, key, type)) {
                *pos = i;
                return true;
            }
        }
    }
    *pos = count + 1;
    return false;
}

bool BSEARCH_BLK(const char* data, Int size, Long count, const void* key, Int type, Int offset, Long* pos) {
    if (!data) {
        *pos = 0;
        return false;
    }
    if (!KnownType(type)) {
        *pos = 1;
        return false;
    }
    // Lines before low are smaller than the key and lines after high are larger, so low ends as
    // the insertion place. With Int values 10, 20, 30 and key 25: mid 2 moves low to 3, mid 3
    // moves high to 2, and the position is 3.
    Long low = 1, high = count;
    while (low <= high) {
        Long mid = low + (high - low) / 2;
        int c = CompareKey(data + (mid - 1) * Long(size) + offset, key, type);
        if (c > 0)
            high = mid - 1;
        else if (c < 0)
            low = mid + 1;
        else {
            *pos = mid;
            return true;
        }
    }
    *pos = low;
    return false;
}

bool LSEARCH2_BLK(const char* data, Int size, Long count, const void* key1, Int type1, Int offset1,
                  const void* key2, Int type2, Int offset2, Long start, Long* pos) {
    if (!data) {
        *pos = 0;
        return false;
    }
    if (KnownType(type1) && KnownType(type2)) {
        for (Long i = start < 1 ? 1 : start; i <= count; ++i) {
            const char* line = data + (i - 1) * Long(size);
            if (EqualKey(line + offset1, key1, type1) && EqualKey(line + offset2, key2, type2)) {
                *pos = i;
                return true;
            }
        }
    }
    *pos = count + 1;
    return false;
}

bool BSEARCH2_BLK(const char* data, Int size, Long count, const void* key1, Int type1, Int offset1,
                  const void* key2, Int type2, Int offset2, Long* pos) {
    if (!data) {
        *pos = 0;
        return false;
    }
    // Without an order on key 2 there is no sorted position either.
    if (!KnownType(type1) || !KnownType(type2)) {
        *pos = 1;
        return false;
    }
    Long low = 1, high = count;
    while (low <= high) {
        Long mid = low + (high - low) / 2;
        const char* line = data + (mid - 1) * Long(size);
        int c = CompareKey(line + offset1, key1, type1);
        // Key 2 decides only when key 1 is equal, so lines must be sorted by key 1, then by key 2.
        if (c == 0) c = CompareKey(line + offset2, key2, type2);
        if (c > 0)
            high = mid - 1;
        else if (c < 0)
            low = mid + 1;
        else {
            *pos = mid;
            return true;
        }
    }
    *pos = low;
    return false;
}
