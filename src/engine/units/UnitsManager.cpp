/*
 * Converts durations by way of minutes, with one factor per unit. The instance methods take work
 * unit lengths from the document's settings, or the defaults without a document, and fall back to
 * the fixed elapsed lengths. The static conversions know the fixed lengths alone. NilD marks an
 * empty value or a failed conversion and passes through chained calls unchanged.
 */
#include "engine/units/UnitsManager.h"

#include <cmath>

#include "core/text/cStr.h"
#include "engine/IEngineDocument.h"
#include "engine/calendar/cWrkCal.h"

namespace {

// Fixed lengths of the elapsed units: a month is 30 days, a quarter 91, a year 365.
Double ElapsedMinutes(Long unit) {
    switch (unit) {
    case UnitsManager::kElapsedHours:
        return 60.0;
    case UnitsManager::kElapsedDays:
        return 1440.0;
    case UnitsManager::kElapsedWeeks:
        return 10080.0;
    case UnitsManager::kElapsedMonths:
        return 43200.0;
    case UnitsManager::kElapsedQuarters:
        return 131040.0;
    case UnitsManager::kElapsedYears:
        return 525600.0;
    case UnitsManager::kElapsedMinutes:
        return 1.0;
    default:
        // No elapsed unit has length 0, so callers use it to recognise work units and unknown
        // codes.
        return 0.0;
    }
}

}  // namespace

Double UnitsManager::getWorkMinutesPerDay() const {
    return (mDocument ? mDocument->getHoursPerDay() : kDefaultHoursPerDay) * 60.0;
}

Double UnitsManager::getWorkMinutesPerWeek() const {
    return (mDocument ? mDocument->getHoursPerWeek() : kDefaultHoursPerWeek) * 60.0;
}

// With the defaults, 8 * 60 * 22 = 10560 minutes.
Double UnitsManager::getWorkMinutesPerMonth() const {
    return getWorkMinutesPerDay() * (mDocument ? mDocument->getDaysPerMonth() : kDefaultDaysPerMonth);
}

// A quarter is 13 weeks, not three months: by default 2400 * 13 = 31200 minutes, against 31680 for
// three months.
Double UnitsManager::getWorkMinutesPerQuarter() const { return getWorkMinutesPerWeek() * 52.0 * 0.25; }

Double UnitsManager::getWorkMinutesPerYear() const { return getWorkMinutesPerWeek() * 52.0; }

Double UnitsManager::minutesPerUnit(Long unit) const {
    switch (unit) {
    case kWorkHours:
        return getWorkMinutesPerHour();
    case kWorkDays:
        return getWorkMinutesPerDay();
    case kWorkWeeks:
        return getWorkMinutesPerWeek();
    case kWorkMonths:
        return getWorkMinutesPerMonth();
    case kWorkQuarters:
        return getWorkMinutesPerQuarter();
    case kWorkYears:
        return getWorkMinutesPerYear();
    case kWorkMinutes:
        return 1.0;
    default:
        return ElapsedMinutes(unit);
    }
}

Double UnitsManager::getUnitsFromMinutes(Double minutes, Long unit) const {
    if (IS_NilD(minutes)) return NilD;
    const Double per = minutesPerUnit(unit);
    // Also a work unit of no length under the document's settings: no division by 0.
    if (per == 0.0) return NilD;
    return minutes / per;
}

Double UnitsManager::getMinutesFromUnits(Double value, Long unit) const {
    // Units are checked here because a factor of 0 would turn an unknown unit into 0 minutes
    // instead of NilD. kNotAUnit lies inside the range, so it needs its own test.
    if (IS_NilD(value) || unit < kElapsedHours || unit > kWorkMinutes || unit == kNotAUnit) return NilD;
    return value * minutesPerUnit(unit);
}

// By default 2 work days become 960 minutes, then 0.4 work weeks.
Double UnitsManager::changeUnits(Double value, Long fromUnit, Long toUnit) const {
    return getUnitsFromMinutes(getMinutesFromUnits(value, fromUnit), toUnit);
}

bool UnitsManager::isBeyondDurationLimit(Double value, Long unit) const {
    if (IS_NilD(value)) return false;
    return IsBeyondDurationLimitMinutes(getMinutesFromUnits(value, unit));
}

bool UnitsManager::IsBeyondDurationLimitMinutes(Double minutes) {
    if (IS_NilD(minutes)) return false;
    // A NaN compares false with the limit, so it is caught by the finite test. The absolute value
    // covers negative lags, and a duration exactly at the limit passes.
    return !std::isfinite(minutes) || std::fabs(minutes) > Double(cWrkCal::kMaxDurationMinutes);
}

Double UnitsManager::GetUnitsFromMinutes(Double minutes, Long unit) {
    const Double per = ElapsedMinutes(unit);
    if (IS_NilD(minutes) || per == 0.0) return NilD;
    return minutes / per;
}

Double UnitsManager::GetMinutesFromUnits(Double value, Long unit) {
    const Double per = ElapsedMinutes(unit);
    if (IS_NilD(value) || per == 0.0) return NilD;
    return value * per;
}

bool UnitsManager::IsElapsedUnitType(Long unit) { return ElapsedMinutes(unit) != 0.0; }

bool UnitsManager::IsWorkUnitType(Long unit) {
    switch (unit) {
    case kWorkHours:
    case kWorkDays:
    case kWorkWeeks:
    case kWorkMonths:
    case kWorkQuarters:
    case kWorkYears:
    case kWorkMinutes:
        return true;
    default:
        return false;
    }
}

void UnitsManagerUtils::GetUnitsFromMinutesString(IEngineDocument* document, Double minutes, Long unit,
                                                  const cStr& separator, cStr& text) {
    // The upper bound also keeps the string number below within 91 to 96.
    if (unit < UnitsManager::kElapsedHours || unit > UnitsManager::kWorkYears) {
        text.Str_Cpy("");
        return;
    }
    const Double v = UnitsManager(document).getUnitsFromMinutes(minutes, unit);
    text.Str_Cpy_Double(v, 2, true, false);
    if (!separator.Str_Empty()) {
        text.Str_Cat(&separator);
        // Elapsed and work forms of a unit share one name: units 3 and 4 both give 92 by integer
        // division.
        text.Str_Cat(515, 91 + (unit - 1) / 2, cStr::kXMLStrings);
    }
}
