// The duration units and work-calendar arithmetic that the date library borrows from the
// scheduling engine. The engine registers its own implementation at start-up; until then the
// base answers with the fixed elapsed units and without work calendars.
#pragma once

#include "core/cTypes.h"
#include "core/date/rMoment.h"

class cWrkCal;

class IDateEngine {
public:
    virtual ~IDateEngine() = default;

    // Units × the minute length of an elapsed unit type (1, 3, 5, 7, 9, 11 hours to years,
    // 14 minutes); NilD for a NilD input and for any other type.
    virtual Double GetMinutesFromUnits(Double units, Long unitType) const;
    // Minutes ÷ that length; NilD as above.
    virtual Double GetUnitsFromMinutes(Double minutes, Long unitType) const;
    // True for the work units 2, 4, 6, 8, 10, 12 and 15.
    virtual bool IsWorkUnitType(Long unitType) const;

    // Work-time arithmetic on a calendar; the base, having no calendars, gives the empty
    // moment and NilD.
    virtual void calculateFinishDate(const cWrkCal& cal, const rMoment& start, Double duration,
                                     rMoment& finish, Long unitType) const;
    virtual void calculateUnits(const cWrkCal& cal, const rMoment& start, const rMoment& finish,
                                Double& units, Long unitType) const;
    virtual void calculateDateShift(const cWrkCal& cal, const rMoment& from, Double shift, rMoment& result,
                                    Long unitType) const;

    // Minute length of an elapsed unit type, 0 for any other.
    static Double ElapsedUnitMinutes(Long unitType);
};

// Installs the engine's implementation (not owned); null returns to the base.
void DateEngine_Set(const IDateEngine* engine);
// The installed implementation, or the base.
const IDateEngine& DateEngine();
