// What the scheduling engine reads of its document: the work-time settings, the calendars by
// id and the calendar table. The schedule document implements it; EngineDocument stands alone.
#pragma once

#include "core/cTypes.h"

class cWrkCal;
class WorkCalendarDB;

class IEngineDocument {
public:
    virtual ~IEngineDocument() = default;

    virtual Double getHoursPerDay() const = 0;
    virtual Double getHoursPerWeek() const = 0;
    virtual Double getDaysPerMonth() const = 0;
    // Throws VADIZ::cZOVException for an id the document does not hold.
    virtual cWrkCal* getWorkCalendarFromId(Long id) = 0;
    virtual WorkCalendarDB* getWorkCalendarDB() = 0;
    // Whether a record refers to the calendar: a bar's task calendar, the lag calendar of a
    // bar's successor link, or a resource's base calendar. A document without records has none.
    virtual bool isWorkCalendarUsedByRecords(Long /*id*/) const { return false; }
};
