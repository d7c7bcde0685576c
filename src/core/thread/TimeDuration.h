// Whether one day, week or month has passed since a start time (seconds since 1970).
#pragma once

#include "core/cTypes.h"

#include <ctime>

namespace TimeUtilities {

class TimeDuration {
public:
    explicit TimeDuration(Long start);

    // True when the current time is later than the end of one day, week or month after the start.
    bool days() const;
    bool weeks() const;
    bool months() const;
    // The end (seconds since 1970) of count days, weeks or months after the start. A month ends
    // on the same day of the next month, or on its last day when that month is shorter.
    Long days(Long count) const;
    Long weeks(Long count) const;
    Long months(Long count) const;

    // February always counts 28 days.
    static const Int daysInMonth[12];

private:
    Long mStart;
    std::tm mLocal{};
};

}  // namespace TimeUtilities

// The clock of the period tests, seconds since 1970, and of the caret blink, ticks of 1/60 s.
class IClockHost {
public:
    virtual ~IClockHost() = default;
    virtual Long Now() = 0;
    virtual Long Ticks() { return Long(int64_t(Now()) * 60); }
};

// Installs the clock (not owned); null goes back to the system clock.
void ClockHost_Set(IClockHost* host);
IClockHost* ClockHost_Get();
// Ticks of 1/60 s from the clock host, else from the system's monotonic clock.
Long Clock_Ticks();
