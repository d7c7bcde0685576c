// A point in time: a day number (1 = 1 January 1980) and a minute of the day (0..1440).
// Minute 1440 ends its day; the raw comparisons here tell it apart from 0:00 of the next day,
// cDateTime's comparisons do not.
#pragma once

#include <cstdint>

#include "core/cTypes.h"

struct rMoment {
    Long day = NilL;
    Int minute = NilI;

    constexpr rMoment() = default;
    constexpr rMoment(Long d, Int m) : day(d), minute(m) {}

    constexpr bool isEmpty() const { return day == NilL || minute == NilI; }
    constexpr void clear() {
        day = NilL;
        minute = NilI;
    }

    constexpr bool operator==(const rMoment& o) const { return day == o.day && minute == o.minute; }
    constexpr bool operator!=(const rMoment& o) const { return !(*this == o); }
    constexpr bool operator<(const rMoment& o) const {
        return day < o.day || (day == o.day && minute < o.minute);
    }
    constexpr bool operator>(const rMoment& o) const { return o < *this; }
    constexpr bool operator<=(const rMoment& o) const { return !(o < *this); }
    constexpr bool operator>=(const rMoment& o) const { return !(*this < o); }

    // Rounds to the nearest minute (halves to even); 0 and NilD give the empty moment, and so
    // does a count whose day would not fit in 32 bits.
    void set(Double minutes);
    // Total minutes in 64 bits (day numbers past year 6000 overflow 32), NilL when empty.
    int64_t get();
    // Total minutes without the empty test.
    int64_t get() const { return int64_t(day) * 1440 + minute; }
};
