/*
 * Turns a standard-day index or a day number into working minutes by asking the calendar for that
 * day's total.
 */
#include "database/formula/cEngineFormulaWrkCal.h"

#include "engine/calendar/cWrkCal.h"

Int cEngineFormulaWrkCal::standardDayMinutes(const cWrkCal& calendar, Int index) const {
    return calendar.getStandardDay(index, true).getTotalMinutes();
}

Int cEngineFormulaWrkCal::dayMinutes(const cWrkCal& calendar, Long dayNumber) const {
    return calendar.getDayFromDayNum(dayNumber, true).getTotalMinutes();
}
