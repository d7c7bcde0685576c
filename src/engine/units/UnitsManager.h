// Conversions between minutes and the duration and work units of one document.
#pragma once

#include "core/cTypes.h"

class IEngineDocument;
class cStr;

class UnitsManager {
public:
    enum UnitType : Long {
        kElapsedHours = 1,
        kWorkHours = 2,
        kElapsedDays = 3,
        kWorkDays = 4,
        kElapsedWeeks = 5,
        kWorkWeeks = 6,
        kElapsedMonths = 7,
        kWorkMonths = 8,
        kElapsedQuarters = 9,
        kWorkQuarters = 10,
        kElapsedYears = 11,
        kWorkYears = 12,
        kNotAUnit = 13,
        kElapsedMinutes = 14,
        kWorkMinutes = 15,
    };

    // Settings of a new document, used when there is no document.
    static constexpr Double kDefaultHoursPerDay = 8.0;
    static constexpr Double kDefaultHoursPerWeek = 40.0;
    static constexpr Double kDefaultDaysPerMonth = 22.0;

    explicit UnitsManager(IEngineDocument* document) : mDocument(document) {}

    Double getWorkMinutesPerHour() const { return 60.0; }
    Double getWorkMinutesPerDay() const;
    Double getWorkMinutesPerWeek() const;
    Double getWorkMinutesPerMonth() const;
    Double getWorkMinutesPerQuarter() const;
    Double getWorkMinutesPerYear() const;

    Double getUnitsFromMinutes(Double minutes, Long unit) const;
    Double getMinutesFromUnits(Double value, Long unit) const;
    Double changeUnits(Double value, Long fromUnit, Long toUnit) const;
    // Whether a duration or lag of value units lasts longer, either way, than the longest the
    // schedule takes (cWrkCal::kMaxDurationMinutes); an empty value or no unit does not.
    bool isBeyondDurationLimit(Double value, Long unit) const;
    static bool IsBeyondDurationLimitMinutes(Double minutes);

    // Elapsed units only; work units give NilD.
    static Double GetUnitsFromMinutes(Double minutes, Long unit);
    static Double GetMinutesFromUnits(Double value, Long unit);
    static bool IsElapsedUnitType(Long unit);
    static bool IsWorkUnitType(Long unit);

private:
    // Minutes in one unit; 0 for what is not a unit.
    Double minutesPerUnit(Long unit) const;

    IEngineDocument* mDocument;
};

class UnitsManagerUtils {
public:
    // The duration in the unit with two decimals, followed by the separator and the unit's
    // name when the separator is not empty; empty for minutes and what is not a unit.
    static void GetUnitsFromMinutesString(IEngineDocument* document, Double minutes, Long unit,
                                          const cStr& separator, cStr& text);
};

// Work, duration and effort (a factor, 1.0 is full time).
class WorkUtils {
public:
    static Double CalculateWork(Double duration, Double effort) { return duration * effort; }
    static Double CalculateDuration(Double work, Double effort) {
        return effort == 0.0 ? 0.0 : work / effort;
    }
    static Double CalculateUtilization(Double work, Double duration) {
        return duration == 0.0 ? 0.0 : work / duration;
    }
};
