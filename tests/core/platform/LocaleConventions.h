// Fixed locale conventions for tests whose expected texts must not depend on the locale of
// the machine that runs them.
#pragma once

#include "core/platform/SystemLocale.h"

namespace testlocale {

// Month-day-year with a slash, four-digit years, no leading zeros, a twelve-hour clock.
inline rSystemLocale UnitedStates() {
    rSystemLocale l;
    l.decimalPoint = ".";
    l.thousandsSep = ",";
    l.currencyBefore = "$";
    l.dateOrder = 0;
    l.dateSep = "/";
    l.century = true;
    l.timeCycle = 0;
    l.timeSep = ":";
    l.hourLeadingZero = false;
    l.minuteLeadingZero = true;
    return l;
}

}  // namespace testlocale
