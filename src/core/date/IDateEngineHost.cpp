/*
 * Converts durations with fixed elapsed lengths until another engine is installed. DateEngine()
 * chooses between the installed pointer and the built-in object at each call, so a change through
 * DateEngineHost_Set takes effect from the next call. Both conversions share one length table,
 * where 0 marks a type without a length.
 */
#include "core/date/IDateEngineHost.h"

namespace {
const cElapsedDateEngine kBaseEngine;
const IDateEngineHost* gEngine = nullptr;
}  // namespace

Double cElapsedDateEngine::ElapsedUnitMinutes(Long unitType) {
    switch (unitType) {
    case 1:
        return 60.0;
    case 3:
        return 1440.0;
    case 5:
        return 10080.0;
    // The longer units are fixed counts of days: 43200 minutes are 30 days, 131040 are 91 and
    // 525600 are 365.
    case 7:
        return 43200.0;
    case 9:
        return 131040.0;
    case 11:
        return 525600.0;
    case 14:
        return 1.0;
    default:
        return 0.0;
    }
}

Double cElapsedDateEngine::GetMinutesFromUnits(Double units, Long unitType) const {
    const Double length = ElapsedUnitMinutes(unitType);
    if (IS_NilD(units) || length == 0.0) return NilD;
    return units * length;
}

Double cElapsedDateEngine::GetUnitsFromMinutes(Double minutes, Long unitType) const {
    const Double length = ElapsedUnitMinutes(unitType);
    // The test for 0 also keeps the division below from dividing by zero.
    if (IS_NilD(minutes) || length == 0.0) return NilD;
    return minutes / length;
}

bool cElapsedDateEngine::IsWorkUnitType(Long unitType) const {
    switch (unitType) {
    case 2:
    case 4:
    case 6:
    case 8:
    case 10:
    case 12:
    case 15:
        return true;
    default:
        return false;
    }
}

void cElapsedDateEngine::calculateFinishDate(const cWrkCal&, const rMoment&, Double, rMoment& finish,
                                             Long) const {
    finish.clear();
}

void cElapsedDateEngine::calculateUnits(const cWrkCal&, const rMoment&, const rMoment&, Double& units,
                                        Long) const {
    units = NilD;
}

void cElapsedDateEngine::calculateDateShift(const cWrkCal&, const rMoment&, Double, rMoment& result,
                                            Long) const {
    result.clear();
}

// Only the pointer is kept, so the engine must stay alive while installed.
void DateEngineHost_Set(const IDateEngineHost* engine) { gEngine = engine; }

const IDateEngineHost* DateEngineHost_Get() { return gEngine; }

const IDateEngineHost& DateEngine() { return gEngine ? *gEngine : kBaseEngine; }
