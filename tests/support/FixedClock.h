// "Now" fixed at a local time for as long as the clock lives, so that what a new document
// takes from today (its start, the weekday of its first bars) is the same on every day the
// tests run. Ticks go on as before (a hover box or a blink in a real window waits on them).
// The clock that was installed before is put back after.
#pragma once

#include "core/cTypes.h"
#include "core/thread/TimeDuration.h"

class FixedClock : public IClockHost {
public:
    FixedClock(int year, int month, int day, int hour, int minute);
    ~FixedClock() override;
    FixedClock(const FixedClock&) = delete;
    FixedClock& operator=(const FixedClock&) = delete;

    Long Now() override { return mNow; }
    Long Ticks() override;
    // Seconds since 1970 of that local time from now on.
    void Set(int year, int month, int day, int hour, int minute);

private:
    Long mNow = 0;
    IClockHost* mBefore = nullptr;
};
