#include "core/thread/TimeDuration.h"

#include <algorithm>
#include <chrono>

namespace TimeUtilities {

namespace {

constexpr Long kDay = 86400;
constexpr Long kWeek = 604800;

IClockHost* gClock = nullptr;

Long Now() { return gClock ? gClock->Now() : Long(std::time(nullptr)); }

Long clampToLong(int64_t v) { return Long(std::clamp<int64_t>(v, -2147483647 - 1, MaxL)); }

}  // namespace

const Int TimeDuration::daysInMonth[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

TimeDuration::TimeDuration(Long start) : mStart(start) {
    const std::time_t t = start;
    localtime_r(&t, &mLocal);
}

bool TimeDuration::days() const { return Now() > days(1); }
bool TimeDuration::weeks() const { return Now() > weeks(1); }
bool TimeDuration::months() const { return Now() > months(1); }

Long TimeDuration::days(Long count) const { return clampToLong(int64_t(mStart) + int64_t(count) * kDay); }

Long TimeDuration::weeks(Long count) const { return clampToLong(int64_t(mStart) + int64_t(count) * kWeek); }

Long TimeDuration::months(Long count) const {
    if (count <= 0) return mStart;
    const int m = std::clamp(mLocal.tm_mon, 0, 11), d = mLocal.tm_mday;
    // The same day count months on, or that month's last day when it is shorter.
    int64_t n = int64_t(count / 12) * 365;
    for (Long i = 0; i < count % 12; ++i) n += daysInMonth[(m + i) % 12];
    n -= std::max(0, d - daysInMonth[(m + count) % 12]);
    return clampToLong(int64_t(mStart) + n * kDay);
}

}  // namespace TimeUtilities

void ClockHost_Set(IClockHost* host) { TimeUtilities::gClock = host; }

IClockHost* ClockHost_Get() { return TimeUtilities::gClock; }

Long Clock_Ticks() {
    if (IClockHost* clock = TimeUtilities::gClock) return clock->Ticks();
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    return Long(std::chrono::duration_cast<std::chrono::milliseconds>(since).count() * 60 / 1000);
}
