// A resource rate as the rate field and assignments hold it: the amount as entered per a time
// unit, and the same rate per minute, which costs are computed with.
#pragma once

#include "core/cTypes.h"

class cRWBf;
class UnitsManager;

struct rRsrcRateData {
    Double ratePerMin = 0.0;  // NilD: no rate
    Double ratePerUnit = 0.0;
    Int unit = 0;  // UnitsManager::UnitType 1-12
};

// The rate per minute of a rate per unit, and the inverse: divided (multiplied) by the minutes of
// one unit from the units manager, so rates and durations share one table of unit lengths.
// NilD for a unit outside 1-12 or a NilD rate.
Double RsrcRate_PerMin_From_PerUnit(Double ratePerUnit, Long unit, const UnitsManager& units);
Double RsrcRate_PerUnit_From_PerMin(Double ratePerMin, Long unit, const UnitsManager& units);

// Stream form inside other objects: Double rate per minute, Double rate per unit, Int unit.
// The first stream error, else 0.
Int RsrcRate_ApndTo_RWBf(cRWBf* stream, const rRsrcRateData& data);
Int RsrcRate_GetFrom_RWBf(cRWBf* stream, rRsrcRateData* data);
