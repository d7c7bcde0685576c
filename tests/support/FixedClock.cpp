/*
 * Installs itself as the clock host on construction and puts the earlier host back on destruction,
 * so nested instances must end in reverse order.
 */
#include "support/FixedClock.h"

#include <chrono>
#include <ctime>

FixedClock::FixedClock(int year, int month, int day, int hour, int minute) : mBefore(ClockHost_Get()) {
    Set(year, month, day, hour, minute);
    ClockHost_Set(this);
}

FixedClock::~FixedClock() { ClockHost_Set(mBefore); }

void FixedClock::Set(int year, int month, int day, int hour, int minute) {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    // Minus one lets mktime work out whether daylight saving applies on that date.
    local.tm_isdst = -1;
    mNow = Long(std::mktime(&local));
}

Long FixedClock::Ticks() {
    if (mBefore) return mBefore->Ticks();
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    return Long(std::chrono::duration_cast<std::chrono::milliseconds>(since).count() * 60 / 1000);
}
