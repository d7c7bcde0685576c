// Conversions between a rate per unit and a rate per minute over one units manager, so rates
// and durations share one table of unit lengths.
#pragma once

#include "core/cTypes.h"

class UnitsManager;

// Divided (multiplied) by the minutes of one unit; NilD for a unit outside 1-12 or a NilD rate.
Double RsrcRate_PerMin_From_PerUnit(Double ratePerUnit, Long unit, const UnitsManager& units);
Double RsrcRate_PerUnit_From_PerMin(Double ratePerMin, Long unit, const UnitsManager& units);
