// The formula functions' working hours read from the engine's work calendars.
#pragma once

#include "database/formula/IFormulaWrkCalHost.h"

class cEngineFormulaWrkCal : public IFormulaWrkCalHost {
public:
    Int standardDayMinutes(const cWrkCal& calendar, Int index) const override;
    Int dayMinutes(const cWrkCal& calendar, Long dayNumber) const override;
};
