// The working hours of work calendars that the formula functions read. The database installs
// its implementation over the engine's calendars at start-up (tests install their own); until
// then the work-calendar functions give the empty number.
#pragma once

#include "core/cTypes.h"

class cWrkCal;

class IFormulaWrkCalHost {
public:
    virtual ~IFormulaWrkCalHost() = default;

    // Working minutes of standard day index (0 the default day, 1 Sunday to 7 Saturday), base
    // calendars followed; NilI for a day without its own hours.
    virtual Int standardDayMinutes(const cWrkCal& calendar, Int index) const = 0;
    // Working minutes of the date, exception days included, base calendars followed; NilI as above.
    virtual Int dayMinutes(const cWrkCal& calendar, Long dayNumber) const = 0;
};

// Installs the implementation (not owned); null removes it.
void FormulaWrkCalHost_Set(const IFormulaWrkCalHost* hours);
const IFormulaWrkCalHost* FormulaWrkCalHost_Get();
