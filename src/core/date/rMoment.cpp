/*
 * Converts between minute counts and day and minute pairs, where a moment counts as day x 1440 +
 * minute.
 */
#include "core/date/rMoment.h"

#include <cmath>

namespace {
// Largest minute count whose day still fits in 32 bits.
constexpr Double kMaxMinutes = 2147483647.0 * 1440.0;
}  // namespace

void rMoment::set(Double minutes) {
    if (minutes == 0.0 || IS_NilD(minutes) || !std::isfinite(minutes) || std::fabs(minutes) > kMaxMinutes) {
        clear();
        return;
    }
    Double whole = std::floor(minutes);
    const Double frac = minutes - whole;
    if (frac > 0.5 || (frac == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
    const int64_t total = int64_t(whole);
    int64_t d = total / 1440;
    // Division truncates toward zero: -1 gives day 0 and must step down to day -1, minute 1439.
    if (total % 1440 < 0) --d;
    day = Long(d);
    minute = Int(total - d * 1440);
}

int64_t rMoment::get() {
    if (isEmpty()) return NilL;
    return int64_t(day) * 1440 + minute;
}
