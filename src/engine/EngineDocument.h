// A document of the engine alone: the three work-time settings of a new document and its own
// calendar table, for tools and tests that run without the record database.
#pragma once

#include "engine/IEngineDocument.h"
#include "engine/calendar/WorkCalendarDB.h"
#include "engine/units/UnitsManager.h"

class EngineDocument : public IEngineDocument {
public:
    EngineDocument() : mCalendars(this), mUnits(this) {}

    Double getHoursPerDay() const override { return mHoursPerDay; }
    Double getHoursPerWeek() const override { return mHoursPerWeek; }
    Double getDaysPerMonth() const override { return mDaysPerMonth; }
    cWrkCal* getWorkCalendarFromId(Long id) override { return mCalendars.getWorkCalendar(id); }
    WorkCalendarDB* getWorkCalendarDB() override { return &mCalendars; }

    void setHoursPerDay(Double v) { mHoursPerDay = v; }
    void setHoursPerWeek(Double v) { mHoursPerWeek = v; }
    void setDaysPerMonth(Double v) { mDaysPerMonth = v; }
    UnitsManager& getUnitsManager() { return mUnits; }

private:
    Double mHoursPerDay = UnitsManager::kDefaultHoursPerDay;
    Double mHoursPerWeek = UnitsManager::kDefaultHoursPerWeek;
    Double mDaysPerMonth = UnitsManager::kDefaultDaysPerMonth;
    WorkCalendarDB mCalendars;
    UnitsManager mUnits;
};
