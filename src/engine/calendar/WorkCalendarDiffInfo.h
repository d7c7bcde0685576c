// What differs between two work calendars: base calendars, typical weekdays and exception
// days; filled by cWrkCal::Diff for the calendar dialogs.
#pragma once

#include <set>

#include "core/cTypes.h"

class WorkCalendarDiffInfo {
public:
    void addExeception(Long dayNumber) { mExceptions.insert(dayNumber); }
    void setBaseCalendarsDifferent() { mBaseDifferent = true; }
    void setTypicalDayDifferent(Int weekday) { mTypicalDays.insert(weekday); }

    bool areBaseCalendarsDifferent() const { return mBaseDifferent; }
    const std::set<Int>& getTypicalDaysDifferent() const { return mTypicalDays; }
    const std::set<Long>& getExceptionsDifferent() const { return mExceptions; }
    bool isDifferent() const { return mBaseDifferent || !mTypicalDays.empty() || !mExceptions.empty(); }

private:
    bool mBaseDifferent = false;
    std::set<Int> mTypicalDays;
    std::set<Long> mExceptions;
};
