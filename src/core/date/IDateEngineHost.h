// The duration units and work-calendar arithmetic that the date library borrows from the
// scheduling engine. The engine installs its own implementation at start-up; until then the
// base answers with the fixed elapsed units and without work calendars.
#pragma once

#include "core/cTypes.h"
#include "core/date/rMoment.h"

class cWrkCal;

class IDateEngineHost {
public:
    virtual ~IDateEngineHost() = default;

    // Units × the minute length of the unit type; NilD for a NilD input and a type without one.
    virtual Double GetMinutesFromUnits(Double units, Long unitType) const = 0;
    // Minutes ÷ that length; NilD as above.
    virtual Double GetUnitsFromMinutes(Double minutes, Long unitType) const = 0;
    virtual bool IsWorkUnitType(Long unitType) const = 0;

    // Work-time arithmetic on a calendar.
    virtual void calculateFinishDate(const cWrkCal& cal, const rMoment& start, Double duration,
                                     rMoment& finish, Long unitType) const = 0;
    virtual void calculateUnits(const cWrkCal& cal, const rMoment& start, const rMoment& finish,
                                Double& units, Long unitType) const = 0;
    virtual void calculateDateShift(const cWrkCal& cal, const rMoment& from, Double shift, rMoment& result,
                                    Long unitType) const = 0;
};

// What the date library answers with no engine installed.
class cElapsedDateEngine : public IDateEngineHost {
public:
    // Units × the minute length of an elapsed unit type (1, 3, 5, 7, 9, 11 hours to years,
    // 14 minutes); NilD for a NilD input and for any other type.
    Double GetMinutesFromUnits(Double units, Long unitType) const override;
    Double GetUnitsFromMinutes(Double minutes, Long unitType) const override;
    // True for the work units 2, 4, 6, 8, 10, 12 and 15.
    bool IsWorkUnitType(Long unitType) const override;

    // Having no calendars, these give the empty moment and NilD.
    void calculateFinishDate(const cWrkCal& cal, const rMoment& start, Double duration, rMoment& finish,
                             Long unitType) const override;
    void calculateUnits(const cWrkCal& cal, const rMoment& start, const rMoment& finish, Double& units,
                        Long unitType) const override;
    void calculateDateShift(const cWrkCal& cal, const rMoment& from, Double shift, rMoment& result,
                            Long unitType) const override;

    // Minute length of an elapsed unit type, 0 for any other.
    static Double ElapsedUnitMinutes(Long unitType);
};

// Installs the engine's implementation (not owned); null returns to the elapsed units.
void DateEngineHost_Set(const IDateEngineHost* engine);
const IDateEngineHost* DateEngineHost_Get();
// The installed implementation, or the elapsed units.
const IDateEngineHost& DateEngine();
