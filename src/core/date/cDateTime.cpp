// Day numbers, calendar arithmetic, moments and elapsed durations.
#include "core/date/cDateTime.h"
#include "core/thread/TimeDuration.h"

#include <cmath>
#include <ctime>

#include "core/date/IDateEngineHost.h"

namespace {

// Day number = Julian Day Number - kJulianDayOffset.
constexpr int64_t kJulianDayOffset = 2444239;
// The first Gregorian day, 15 October 1582.
constexpr Long kFirstGregorianDay = -145078;

// Rounds down where C++ division cuts toward zero, so times before the origin land in the earlier
// day: FloorDiv(-1, 1440) is -1, not 0.
int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

constexpr bool FitsLong(int64_t v) { return v >= -2147483647LL && v <= 2147483647LL; }

// Year y + 1 without year 0.
Int NextYear(Int year) { return year == -1 ? Int(1) : Int(year + 1); }

// Rewrites a midnight as the end of the day before, the form a calculated finish takes: (6, 0)
// becomes (5, 1440).
rMoment EndAtMidnightOfDayBefore(rMoment m) {
    if (!m.isEmpty() && m.minute == 0) {
        m.day -= 1;
        m.minute = 1440;
    }
    return m;
}

// Minute totals of moments are kept far inside 64 bits before they are truncated.
bool UsableMinutes(Double v) { return std::isfinite(v) && std::fabs(v) < 4.0e18; }

}  // namespace

// ---- Calendar -------------------------------------------------------------------------------

Long cDateTime::DateTime_DayNum_From_Date(Int month, Int day, Int year) {
    // Counts in the Julian calendar first and corrects for the Gregorian one afterwards. January
    // and February are taken as months 13 and 14 of the year before, which puts the leap day last.
    // For 1 January 1980, jy is 1979 and jm is 13: 722829 + 1 + 428 - 723244 = 14, and the
    // correction 2 - 19 + 4 brings it to 1.
    int64_t jy = year;
    int64_t k = 0;
    // There is no year 0, so year -1 is counted as 0. The -99 makes the truncating division by 100
    // round down for negative years.
    if (year < 0) {
        jy += 1;
        k = -99;
    }
    int64_t jm = month;
    if (month <= 2) {
        jm = month + 12;
        jy -= 1;
    }
    const int64_t n = (jy * 36525 + k) / 100 + day + (jm * 30600 + 30600) / 1000 - 723244;
    // n is still the Julian count, in which 15 October 1582 is -145068. The correction 2 - 15 + 3
    // turns that into -145078, right after 4 October at -145079.
    if (n < -145068) return Long(n);
    const int64_t c = jy + k;
    const int64_t a = c / 100;
    return Long(n + 2 - a + (a + (c < -99 ? -3 : 0)) / 4);
}

Long cDateTime::DateTime_DayNum_From_DateStrict(Int month, Int day, Int year) {
    const Int length = DateTime_Num_Days_In_Month(month, year);
    if (day > length) day = length;
    return DateTime_DayNum_From_Date(month, day, year);
}

void cDateTime::DateTime_Date_From_DayNum(Long dayNum, Int* month, Int* day, Int* year) {
    const int64_t n = dayNum;
    const int64_t j = n + kJulianDayOffset;
    int64_t a = j;
    // From the first Gregorian day on, a is moved ahead by the days that calendar has dropped, 10
    // in 1582 and 13 in 1980, so the steps below can use Julian year lengths for both calendars.
    if (n >= kFirstGregorianDay) {
        const int64_t x = j * 100 + (j < 0 ? -3651400 : 0) - 186721625;
        const int64_t alpha = x / 3652425;
        a = n + alpha + 2444240 - (alpha + (x < -3651400 ? -3 : 0)) / 4;
    }
    const int64_t b = a + 1524;
    const int64_t c = (b * 100 - 12210) / 36525;
    const int64_t d = (c * 36525) / 100;
    const int64_t r = b - d;
    const int64_t e = (r * 100) / 3060;
    // e counts months of 30.6 days, from 4 for March to 15 for February. 20 to 31 December have e
    // = 13 but lie above the limit 41615, so they come out as 0 and the next line makes them 12.
    int64_t m = (r * 100 <= 41615) ? e - 1 : e - 13;
    if (m <= 0) m = 12;
    int64_t y = c - 4716;
    if (m < 3) y += 1;
    // A counted year 0 is written -1, the reverse of the step in DateTime_DayNum_From_Date.
    if (y <= 0) y -= 1;
    int64_t dd = r - (e * 3060) / 100;
    // A day 31 can fall exactly on a multiple of 30.6. For 31 March, r = 153 gives e = 5, hence
    // month 4 and day 0, which is put back to day 31 of month 3. The same happens on 31 January
    // and 31 August.
    if (dd == 0) {
        m -= 1;
        dd = 31;
    }
    if (month) *month = Int(m);
    if (day) *day = Int(dd);
    if (year) *year = Int(y);
}

Int cDateTime::DateTime_Month_From_DayNum(Long dayNum) {
    Int m = 0;
    DateTime_Date_From_DayNum(dayNum, &m, nullptr, nullptr);
    return m;
}

Int cDateTime::DateTime_Year_From_DayNum(Long dayNum) {
    Int y = 0;
    DateTime_Date_From_DayNum(dayNum, nullptr, nullptr, &y);
    return y;
}

bool cDateTime::DateTime_VDate_Date(Int month, Int day, Int year) {
    if (month < 1 || month > 12 || year == 0 || year < -4713 || day < 1 || day > 31) return false;
    // Ten days were dropped when the Gregorian calendar began.
    if (year == 1582 && month == 10 && day >= 5 && day <= 14) return false;
    switch (month) {
    case 4:
    case 6:
    case 9:
    case 11:
        return day <= 30;
    case 2: {
        // Before Christ the count has a year 0 (1 BC), so 1, 5, 9 BC... are the leap years.
        const Long counted = year < 0 ? year + 1 : year;
        bool leap = counted % 4 == 0;
        // Century years lose their leap day only after 1582: 1500 has a 29 February, 1700 has none
        // and 2000 has one.
        if (leap && year > 1582 && year % 100 == 0 && year % 400 != 0) leap = false;
        return day <= (leap ? 29 : 28);
    }
    default:
        return true;
    }
}

Int cDateTime::DateTime_Num_Days_In_Month(Int month, Int year) {
    if (month < 1 || month > 12) return 0;
    // The length is the distance between two firsts of a month, so leap years need no rule here,
    // and October 1582 gives 21. NextYear carries December of year -1 into year 1.
    const Long first = DateTime_DayNum_From_Date(month, 1, year);
    const Long next = month == 12 ? DateTime_DayNum_From_Date(1, 1, NextYear(year))
                                  : DateTime_DayNum_From_Date(Int(month + 1), 1, year);
    return Int(next - first);
}

Int cDateTime::DateTime_Num_Days_In_Quarter(Int month, Int year) {
    if (month < 1 || month > 12) return 0;
    const Int first = Int(((month - 1) / 3) * 3 + 1);
    Int endMonth = Int(first + 3);
    Int endYear = year;
    if (endMonth > 12) {
        endMonth = Int(endMonth - 12);
        endYear = NextYear(year);
    }
    return Int(DateTime_DayNum_From_Date(endMonth, 1, endYear) - DateTime_DayNum_From_Date(first, 1, year));
}

Int cDateTime::DateTime_DayNum_Num_Days_In_Month(Long dayNum) {
    Int m, y;
    DateTime_Date_From_DayNum(dayNum, &m, nullptr, &y);
    return DateTime_Num_Days_In_Month(m, y);
}

Int cDateTime::DateTime_DayNum_Num_Days_In_Quarter(Int firstMonth, Long dayNum) {
    const Long start = DateTime_Quarter_Start_DayNum(firstMonth, dayNum);
    Int m, y;
    DateTime_Date_From_DayNum(start, &m, nullptr, &y);
    Int endMonth = Int(m + 3);
    Int endYear = y;
    if (endMonth > 12) {
        endMonth = Int(endMonth - 12);
        endYear = NextYear(y);
    }
    return Int(DateTime_DayNum_From_Date(endMonth, 1, endYear) - start);
}

Int cDateTime::DateTime_DayNum_Num_Days_In_Year(Long dayNum) {
    const Int y = DateTime_Year_From_DayNum(dayNum);
    return Int(DateTime_DayNum_From_Date(1, 1, NextYear(y)) - DateTime_DayNum_From_Date(1, 1, y));
}

Int cDateTime::DateTime_DayNum_Num_Days_In_FiscalYear(Long dayNum) {
    Int m, y;
    DateTime_Date_From_DayNum(dayNum, &m, nullptr, &y);
    return Int(DateTime_DayNum_From_Date(m, 1, NextYear(y)) - DateTime_DayNum_From_Date(m, 1, y));
}

Int cDateTime::DateTime_WeekDay_From_DayNum(Long dayNum) {
    // 7000000 is a multiple of 7, so the offset shifts the weekday by just one. Day 1 leaves the
    // remainder 2 and gives 3, a Tuesday.
    const int64_t v = int64_t(dayNum) + 7000001;
    return Int(v - FloorDiv(v, 7) * 7 + 1);
}

Long cDateTime::DateTime_Week_Start_DayNum(Int firstWeekDay, Long dayNum) {
    if (firstWeekDay < 2) firstWeekDay = mStartDayOfWeek;
    const Int w = DateTime_WeekDay_From_DayNum(dayNum);
    Long result = dayNum + firstWeekDay - w;
    // The week's first day must not lie after the day itself: with Monday (2) as first day, a
    // Sunday (1) gets +1 and then -7, the Monday six days earlier.
    if (firstWeekDay > w) result -= 7;
    return result;
}

Long cDateTime::DateTime_Month_Start_DayNum(Long dayNum) {
    Int m, y;
    DateTime_Date_From_DayNum(dayNum, &m, nullptr, &y);
    return DateTime_DayNum_From_Date(m, 1, y);
}

Long cDateTime::DateTime_Year_Start_DayNum(Long dayNum) {
    return DateTime_DayNum_From_Date(1, 1, DateTime_Year_From_DayNum(dayNum));
}

Int cDateTime::DateTime_Quarter_From_DayNum(Int firstMonth, Long dayNum) {
    // o is the month's place in a year that begins with firstMonth. With October as first month,
    // February gives 2 - 10 + 1 = -7, then 5, which is quarter 2.
    Int o = Int(DateTime_Month_From_DayNum(dayNum) - firstMonth + 1);
    if (o < 1) o = Int(o + 12);
    return Int((o - 1) / 3 + 1);
}

Long cDateTime::DateTime_Quarter_Start_DayNum(Int firstMonth, Long dayNum) {
    Int m, y;
    DateTime_Date_From_DayNum(dayNum, &m, nullptr, &y);
    const Int quarter = DateTime_Quarter_From_DayNum(firstMonth, dayNum);
    Int s = Int(firstMonth + 3 * (quarter - 1));
    if (s >= 13) {
        // A start month later than the day's own month belongs to the year before: with June as
        // first month, January is in quarter 3, which began on 1 December. Going back from year 1
        // leads to -1.
        s = Int(s - 12);
    } else if (s > m) {
        y = y == 1 ? Int(-1) : Int(y - 1);
    }
    return DateTime_DayNum_From_Date(s, 1, y);
}

Int cDateTime::DateTime_WeekNum_From_DayNum(Long dayNum, Int firstWeekDay) {
    Int m, d, y;
    DateTime_Date_From_DayNum(dayNum, &m, &d, &y);
    if (m == 12 && d >= 29) y = NextYear(y);
    const Long j = DateTime_DayNum_From_Date(1, 1, y);
    const Int w = DateTime_WeekDay_From_DayNum(j);
    const Int f = firstWeekDay;
    // t is the weekday three days after the week's first day. If 1 January falls later than t,
    // week 1 begins with the next first weekday; otherwise 1 January's own week counts as week 1.
    // o is that start on the scale of w.
    const Int t = f < 5 ? Int(f + 3) : Int(f - 4);
    Int o;
    if (w > t) {
        o = Int(t + 4);
    } else {
        o = (w < f && t < f) ? Int(f - 7) : f;
    }
    // The sum can be as low as -6, and division toward zero still gives week 1. So 29 to 31
    // December, and January days before the first counted week, are all week 1.
    return Int((w - o + (dayNum - j)) / 7 + 1);
}

void cDateTime::DateTime_Increment_Date(Int* month, Int* day, Int* year, Int daysInMonth) {
    if (!month || !year) return;
    if (day) {
        *day = Int(*day + 1);
        // The month length comes from the caller, who must pass the new month's length after a
        // carry.
        if (*day <= daysInMonth) return;
        *day = 1;
    }
    *month = Int(*month + 1);
    if (*month > 12) {
        *month = 1;
        *year = NextYear(*year);
    }
}

Int cDateTime::DateTime_YearNum_From_TwoDigitYear(Int year) {
    if (year > 99) return year;
    // Two-digit years run from 1975 to 2074: 74 gives 2074 and 75 gives 1975.
    return year < 75 ? Int(2000 + year) : Int(1900 + year);
}

Int cDateTime::DateTime_MinNum_From_Hour_Minute(Int hour, Int minute) { return Int(hour * 60 + minute); }

void cDateTime::DateTime_Hour_Minute_From_MinNum(Int minNum, Int* hour, Int* minute) {
    // Minute 1440, the end of a day, gives hour 24 and minute 0.
    if (hour) *hour = Int(minNum / 60);
    if (minute) *minute = Int(minNum % 60);
}

// ---- Moments --------------------------------------------------------------------------------

void cDateTime::DateTime_Set_Moment(rMoment& m, Long day, Int minute) {
    m.day = day;
    m.minute = minute;
}

rMoment cDateTime::ValidateMoment(rMoment& m) {
    // Minute 1440 is valid as it stands and is kept. 1500 becomes one day and minute 60, while
    // 2880 becomes one day and minute 1440. The argument itself is changed as well as returned.
    if (m.minute >= 1441) {
        Long days = m.minute / 1440;
        Int rest = Int(m.minute % 1440);
        if (rest == 0) {
            days -= 1;
            rest = 1440;
        }
        m.day += days;
        m.minute = rest;
    }
    return m;
}

rMoment cDateTime::DateTime_Add_Moment(rMoment m, Long days, Int minutes, bool keepEndOfDay) {
    rMoment r(m.day + days, Int(m.minute + minutes));
    if (r.minute == 1440 && keepEndOfDay) return r;
    // At most one day is carried, so the minute sum must lie between -1440 and 2879; larger
    // amounts have to be split into days first, as DateTime_Add_Minutes_To_Moment does.
    if (r.minute >= 1440) {
        r.day += 1;
        r.minute = Int(r.minute - 1440);
    } else if (r.minute < 0) {
        r.day -= 1;
        r.minute = Int(r.minute + 1440);
    }
    return r;
}

void cDateTime::DateTime_Sub_Moment(rMoment a, rMoment b, Long* days, Int* minutes) {
    Long d = a.day - b.day;
    Int m = 0;
    if (a.minute != b.minute) {
        m = Int(a.minute - b.minute);
        // A day is borrowed so that the minutes never come out negative: (5, 100) less (4, 200) is
        // 0 days and 1340 minutes. If a is the earlier moment, only the days are negative.
        if (a.minute < b.minute) {
            m = Int(m + 1440);
            d -= 1;
        }
    }
    if (days) *days = d;
    if (minutes) *minutes = m;
}

bool cDateTime::DateTime_Empty_Moment(rMoment m) { return m.isEmpty(); }

namespace {
// Gives both spellings of midnight one form, (5, 1440) becoming (6, 0), so that comparisons treat
// them as equal.
rMoment StartForm(rMoment m) {
    if (m.minute == 1440) {
        m.day += 1;
        m.minute = 0;
    }
    return m;
}
}  // namespace

Int cDateTime::DateTime_Compare_Moment(rMoment a, rMoment b) {
    a = StartForm(a);
    b = StartForm(b);
    if (a.day != b.day) return a.day < b.day ? -1 : 1;
    if (a.minute != b.minute) return a.minute < b.minute ? -1 : 1;
    return 0;
}

bool cDateTime::DateTime_Equal_Moment(rMoment a, rMoment b) { return DateTime_Compare_Moment(a, b) == 0; }

bool cDateTime::DateTime_Moment_In_Range(rMoment m, rMoment start, rMoment finish) {
    return DateTime_Compare_Moment(start, m) <= 0 && DateTime_Compare_Moment(m, finish) <= 0;
}

int64_t cDateTime::DateTime_Cur_Seconds() {
    // The clock host lets tests (and a replayed session) fix "now".
    IClockHost* clock = ClockHost_Get();
    return clock ? int64_t(clock->Now()) : int64_t(std::time(nullptr));
}

rMoment cDateTime::DateTime_Cur_Moment() {
    const std::time_t now = std::time_t(DateTime_Cur_Seconds());
    std::tm local{};
    localtime_r(&now, &local);
    // The C library counts months from 0 and years from 1900, hence the two additions.
    return rMoment(
        DateTime_DayNum_From_Date(Int(local.tm_mon + 1), Int(local.tm_mday), Int(local.tm_year + 1900)),
        Int(local.tm_hour * 60 + local.tm_min));
}

rMoment cDateTime::DateTime_Moment_From_Minutes(int64_t total) {
    if (total == NilL) return NilMoment;
    // Rounding down keeps the minute within 0 to 1439 for negative totals too: -1 gives day -1,
    // minute 1439.
    const int64_t day = FloorDiv(total, 1440);
    if (!FitsLong(day)) return NilMoment;
    return rMoment(Long(day), Int(total - day * 1440));
}

rMoment cDateTime::DateTime_Add_Minutes_To_Moment(rMoment m, Long minutes) {
    if (m.isEmpty() || minutes == NilL) return NilMoment;
    const Long q = minutes / 1440;
    // The remainder has the sign of minutes: -1500 splits into -1 day and -60 minutes, which
    // leaves DateTime_Add_Moment at most one day to carry.
    const Int r = Int(minutes - q * 1440);
    return DateTime_Add_Moment(rMoment(m.day + q, m.minute), 0, r, false);
}

int64_t cDateTime::DifferenceInMinutesBetweenMoments(const rMoment& a, const rMoment& b) {
    // The day is widened before subtracting, so distant days cannot overflow 32 bits. Empty
    // moments are not tested for; callers must do that.
    return (int64_t(a.day) - b.day) * 1440 + a.minute - b.minute;
}

int64_t cDateTime::DateTime_time_t_From_DayNum_MinNum(Long day, Int minute) {
    // 1 January 1970 is day -3651, so day 1 lies 3652 days of 86400 seconds after it.
    return (int64_t(day) + 3651) * 86400 + int64_t(minute) * 60;
}

int64_t cDateTime::DateTime_time_t_From_Moment(rMoment m) {
    return DateTime_time_t_From_DayNum_MinNum(m.day, m.minute);
}

rMoment cDateTime::DateTime_Moment_From_time_t(int64_t seconds) {
    const int64_t day = FloorDiv(seconds, 86400) - 3651;
    if (!FitsLong(day)) return NilMoment;
    // Seconds are rounded down to whole minutes before 1970 as well: -1 gives minute 1439 of 31
    // December 1969.
    const int64_t minutes = FloorDiv(seconds, 60);
    return rMoment(Long(day), Int(minutes - FloorDiv(minutes, 1440) * 1440));
}

bool cDateTime::DateTime_VDate_FMom_For_SMom(rMoment start, rMoment& finish) {
    // finish is written only on success, so the caller's value survives a false result.
    if (start.isEmpty() || start.minute != 0) return false;
    finish = rMoment(start.day - 1, 1440);
    return true;
}

bool cDateTime::DateTime_VDate_SMom_For_FMom(rMoment finish, rMoment& start) {
    if (finish.isEmpty() || finish.minute != 1440) return false;
    start = rMoment(finish.day + 1, 0);
    return true;
}

// ---- Elapsed durations ----------------------------------------------------------------------

void cDateTime::CalculateFinishDate(const rMoment& start, Double duration, rMoment& finish, Long unitType) {
    // The copy lets start and finish be the same variable, since finish is cleared before the
    // start is used. A zero duration returns the start as it is, without a look at the unit type
    // or a change of its midnight form.
    const rMoment s = start;
    if (duration == 0.0) {
        finish = s;
        return;
    }
    finish.clear();
    const Double minutes = DateEngine().GetMinutesFromUnits(duration, unitType);
    if (s.isEmpty() || IS_NilD(minutes)) return;
    const Double total = Double(s.get()) + minutes;
    // Converting a non-finite or too large Double to a 64-bit integer is undefined in C++, so such
    // totals leave finish empty.
    if (!UsableMinutes(total)) return;
    // The conversion drops fractions of a minute. A total of 8640 is (6, 0) and is handed back as
    // (5, 1440).
    finish = EndAtMidnightOfDayBefore(DateTime_Moment_From_Minutes(int64_t(total)));
}

void cDateTime::CalculateStartDate(const rMoment& finish, Double duration, rMoment& start, Long unitType) {
    const rMoment f = finish;
    start.clear();
    // Zero has no shortcut here, so a unit type without a length empties start even for a zero
    // duration. A midnight result stays at minute 0, the form for starts.
    const Double minutes = DateEngine().GetMinutesFromUnits(duration, unitType);
    if (f.isEmpty() || IS_NilD(minutes)) return;
    const Double total = Double(f.get()) - minutes;
    if (!UsableMinutes(total)) return;
    start = DateTime_Moment_From_Minutes(int64_t(total));
}

void cDateTime::CalculateFinishDate(const rMoment& start, Double duration, Long unitType, const cWrkCal* cal,
                                    rMoment& finish) {
    const IDateEngineHost& engine = DateEngine();
    // The installed engine decides what counts as a work unit. Elapsed units ignore the calendar,
    // and work units without one give an empty finish.
    if (!engine.IsWorkUnitType(unitType)) {
        CalculateFinishDate(start, duration, finish, unitType);
    } else if (cal) {
        const rMoment s = start;
        engine.calculateFinishDate(*cal, s, duration, finish, unitType);
    } else {
        finish.clear();
    }
}

void cDateTime::CalculateUnits(const rMoment& start, const rMoment& finish, Double& units, Long unitType) {
    if (start.isEmpty() || finish.isEmpty()) {
        units = NilD;
        return;
    }
    // The sign is kept: a finish before its start gives negative units.
    units = DateEngine().GetUnitsFromMinutes(Double(finish.get() - start.get()), unitType);
}

void cDateTime::CalculateUnits(const rMoment& start, const rMoment& finish, Long unitType, const cWrkCal* cal,
                               Double& units) {
    const IDateEngineHost& engine = DateEngine();
    if (!engine.IsWorkUnitType(unitType)) {
        CalculateUnits(start, finish, units, unitType);
    } else if (cal) {
        engine.calculateUnits(*cal, start, finish, units, unitType);
    } else {
        units = NilD;
    }
}

void cDateTime::CalculateDateShift(const rMoment& m, Double shift, rMoment& result, Long unitType) {
    const rMoment from = m;
    result = from;
    if (shift == 0.0) return;
    // The direction decides how midnight is written: a backward shift that lands there gives
    // minute 0, a forward one minute 1440 of the day before. A shift of 0 has already returned the
    // moment unchanged.
    if (shift < 0.0) {
        CalculateStartDate(from, -shift, result, unitType);
    } else {
        CalculateFinishDate(from, shift, result, unitType);
    }
}

void cDateTime::CalculateDateShift(const rMoment& m, Double shift, Long unitType, const cWrkCal* cal,
                                   rMoment& result) {
    const IDateEngineHost& engine = DateEngine();
    if (!engine.IsWorkUnitType(unitType)) {
        CalculateDateShift(m, shift, result, unitType);
    } else if (cal) {
        // The engine gets a copy, so writing result cannot disturb its input when m and result are
        // the same variable.
        const rMoment from = m;
        engine.calculateDateShift(*cal, from, shift, result, unitType);
    } else {
        result.clear();
    }
}
