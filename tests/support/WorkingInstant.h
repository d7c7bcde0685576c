// Comparing a moment read from a file with the engine's: the same instant of working time when no
// working minute lies between them (17:00 of one working day and 08:00 of the next).
#pragma once

#include "core/cTypes.h"
#include "engine/calendar/cWrkCal.h"

namespace testsupport {

inline bool SameWorkingInstant(const cWrkCal* calendar, const rMoment& a, const rMoment& b) {
    if (a.day == b.day && a.minute == b.minute) return true;
    if (!calendar || a.isEmpty() || b.isEmpty()) return false;
    const bool aFirst = a.day < b.day || (a.day == b.day && a.minute < b.minute);
    Double minutes = NilD;
    calendar->calculateUnits(aFirst ? a : b, aFirst ? b : a, minutes, 15);
    return minutes == 0;
}

}  // namespace testsupport
