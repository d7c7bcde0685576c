/*
 * Both conversions take the unit's length from UnitMinutes, so with the same manager one undoes
 * the other, apart from rounding.
 */
#include "engine/assign/RsrcRateUnits.h"

#include "engine/units/UnitsManager.h"

namespace {

// Minutes of one rate unit; NilD outside 1-12.
Double UnitMinutes(Long unit, const UnitsManager& units) {
    if (unit < UnitsManager::kElapsedHours || unit > UnitsManager::kWorkYears) return NilD;
    return units.getMinutesFromUnits(1.0, unit);
}

}  // namespace

Double RsrcRate_PerMin_From_PerUnit(Double ratePerUnit, Long unit, const UnitsManager& units) {
    const Double minutes = UnitMinutes(unit, units);
    // A unit without length cannot be divided by and gives NilD; with 60 minutes a unit, 120 per
    // unit becomes 2 per minute.
    if (IS_NilD(ratePerUnit) || IS_NilD(minutes) || !(minutes > 0.0)) return NilD;
    return ratePerUnit / minutes;
}

Double RsrcRate_PerUnit_From_PerMin(Double ratePerMin, Long unit, const UnitsManager& units) {
    const Double minutes = UnitMinutes(unit, units);
    if (IS_NilD(ratePerMin) || IS_NilD(minutes)) return NilD;
    return ratePerMin * minutes;
}
