// The units of a report's timeline (1 hours … 6 years), the fiscal units of the scale lines
// (7, 8) and the minutes of the alignment grid (9), with the minutes the timeline arithmetic
// counts for each. Durations keep the units manager's own lengths.
#pragma once

#include "core/cTypes.h"

enum TimelineUnit : Int {
    kUnitHours = 1,
    kUnitDays = 2,
    kUnitWeeks = 3,
    kUnitMonths = 4,
    kUnitQuarters = 5,
    kUnitYears = 6,
    kUnitFiscalQuarters = 7,
    kUnitFiscalYears = 8,
    kUnitMinutes = 9,
};

// Minutes per unit: a month is 30.4375 days, a quarter 91.3125, a year 365.25; 1 for minutes;
// 0 for any other unit.
constexpr Long TimelineUnit_Minutes(Int unit) {
    switch (unit) {
    case kUnitHours:
        return 60;
    case kUnitDays:
        return 1440;
    case kUnitWeeks:
        return 10080;
    case kUnitMonths:
        return 43830;
    case kUnitQuarters:
    case kUnitFiscalQuarters:
        return 131490;
    case kUnitYears:
    case kUnitFiscalYears:
        return 525960;
    case kUnitMinutes:
        return 1;
    default:
        return 0;
    }
}

// The duration unit of the units manager that a timeline unit stands for (elapsed hours, days,
// weeks, months, quarters, years).
constexpr Long TimelineUnit_DurationUnit(Int unit) { return 2 * Long(unit) - 1; }
