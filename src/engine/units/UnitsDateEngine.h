// The engine's side of the date library's host: unit conversions and work-calendar arithmetic
// for cDateTime's front doors.
#pragma once

#include "core/date/IDateEngineHost.h"

class UnitsDateEngine : public IDateEngineHost {
public:
    Double GetMinutesFromUnits(Double units, Long unitType) const override;
    Double GetUnitsFromMinutes(Double minutes, Long unitType) const override;
    bool IsWorkUnitType(Long unitType) const override;
    void calculateFinishDate(const cWrkCal& cal, const rMoment& start, Double duration, rMoment& finish,
                             Long unitType) const override;
    void calculateUnits(const cWrkCal& cal, const rMoment& start, const rMoment& finish, Double& units,
                        Long unitType) const override;
    void calculateDateShift(const cWrkCal& cal, const rMoment& from, Double shift, rMoment& result,
                            Long unitType) const override;
};
