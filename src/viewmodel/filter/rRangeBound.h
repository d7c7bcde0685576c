// The two ends of a filter's custom date range and how far each is pushed out: a bound is a
// fixed moment or a formula's date; an extension a fixed count or a formula's number of range
// units (1 hours, 2 days, 3 weeks, 4 months, 5 quarters, 6 years). The filter owns the formulas.
#pragma once

#include "core/cTypes.h"
#include "core/date/rMoment.h"

class cDBFldCalc;

struct rRangeBound {
    static constexpr Int kMoment = 1;
    static constexpr Int kFormula = 2;

    Int kind = kMoment;
    rMoment moment;
    cDBFldCalc* formula = nullptr;
};

struct rRangeExtend {
    static constexpr Int kCount = 1;
    static constexpr Int kFormula = 2;

    Int kind = kCount;
    Long count = 0;
    cDBFldCalc* formula = nullptr;
    Int unit = 1;
};
