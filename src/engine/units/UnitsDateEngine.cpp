/*
 * Forwards unit conversions to the static functions of UnitsManager and date arithmetic to the
 * calendar passed in, keeping no state of its own.
 */
#include "engine/units/UnitsDateEngine.h"

#include "engine/calendar/cWrkCal.h"
#include "engine/units/UnitsManager.h"

// No document reaches this call, so only elapsed units convert: 2 of unit 3 give 2880 minutes,
// while work unit 4 gives NilD.
Double UnitsDateEngine::GetMinutesFromUnits(Double units, Long unitType) const {
    return UnitsManager::GetMinutesFromUnits(units, unitType);
}

Double UnitsDateEngine::GetUnitsFromMinutes(Double minutes, Long unitType) const {
    return UnitsManager::GetUnitsFromMinutes(minutes, unitType);
}

// False covers unknown codes and kNotAUnit too, so it does not imply an elapsed unit.
bool UnitsDateEngine::IsWorkUnitType(Long unitType) const { return UnitsManager::IsWorkUnitType(unitType); }

void UnitsDateEngine::calculateFinishDate(const cWrkCal& cal, const rMoment& start, Double duration,
                                          rMoment& finish, Long unitType) const {
    cal.calculateFinishDate(start, duration, finish, unitType);
}

void UnitsDateEngine::calculateUnits(const cWrkCal& cal, const rMoment& start, const rMoment& finish,
                                     Double& units, Long unitType) const {
    cal.calculateUnits(start, finish, units, unitType);
}

void UnitsDateEngine::calculateDateShift(const cWrkCal& cal, const rMoment& from, Double shift,
                                         rMoment& result, Long unitType) const {
    cal.calculateDateShift(from, shift, result, unitType);
}
