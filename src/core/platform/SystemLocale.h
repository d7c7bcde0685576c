// The number, date and time conventions of the user's locale, from the C library's locale
// database (localeconv, nl_langinfo); they seed the settings records of a first start.
#pragma once

#include <string>

#include "core/cTypes.h"

struct rSystemLocale {
    // Numbers. A convention the locale leaves undefined is empty.
    std::string decimalPoint = ".";
    std::string thousandsSep;
    std::string currencyBefore, currencyAfter;
    std::string negativeSign;

    // Dates: order 0 month-day-year, 1 day-month-year, 2 year-month-day.
    Int dateOrder = 0;
    std::string dateSep = "/";
    bool century = true;
    bool monthLeadingZero = false;
    bool dayLeadingZero = false;

    // Times: 0 twelve-hour (midnight 12), 2 twenty-four-hour.
    Int timeCycle = 0;
    std::string timeSep = ":";
    bool hourLeadingZero = false;
    bool minuteLeadingZero = true;
    // Each with the space that parts it from the time when the locale writes one.
    std::string morning, afternoon;
};

namespace SystemLocale {

// The conventions of the locale the environment names (LC_ALL, then the LC_* variables, then
// LANG); the C locale's when that one is not installed.
rSystemLocale Current();
// The conventions of a named locale ("C", "C.UTF-8", ...); false when it is not installed.
bool Named(const char* name, rSystemLocale* out);

// The date fields of a date format ("%m/%d/%y", "%d.%m.%Y", "%F", ...) into out.
void DateFromFormat(const std::string& format, rSystemLocale* out);
// The time fields of the time format and the twelve-hour format with its two marks.
void TimeFromFormat(const std::string& format, const std::string& twelveHourFormat, const std::string& am,
                    const std::string& pm, rSystemLocale* out);

}  // namespace SystemLocale
