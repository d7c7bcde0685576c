/*
 * Converts between the program's day numbers, minutes and amounts and the texts of Project XML.
 * Writing a moment goes from BuildDateTime through BuildDate and BuildTime. Reading one splits the
 * text with ParseDateTime, rounds the time in ParseTime and leaves DayNum and MinNum to turn the
 * pieces into numbers. Those two answer unreadable text with Nil, which DateInRange tests before
 * it compares.
 */
#include "exchange/projectxml/Utils.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "core/date/cDateTime.h"
#include "core/date/rMoment.h"
#include "core/number/cNumLib.h"
#include "core/text/cStr.h"
#include "core/xml/XMLStringUtilities.h"
#include "document/cVPlnDB.h"

namespace ProjectXML::Utils {

namespace {

namespace SU = XML::StringUtilities;

// Year-month-day order and the 24-hour clock of the readers of cDateTime.
constexpr Int kYearMonthDay = 2;
constexpr Int k24Hour = 2;

void AppendTwoDigits(std::string& out, Int value) {
    if (value <= 9) out += '0';
    out += SU::StringFromLong(value, 0);
}

// The decimal number at the start of text as atof reads it (blanks, sign, digits, fraction,
// exponent), but only in that form: "inf", "nan" and hexadecimal numbers read as no number.
Double LeadingDecimal(const char* text) {
    const char* p = text;
    while (*p == ' ' || (*p >= 9 && *p <= 13)) ++p;
    const char* start = p;
    if (*p == '+' || *p == '-') ++p;
    // Digits on either side of the point count, so ".5" and "5." are numbers while a lone sign or
    // point is not.
    bool digits = false;
    while (*p >= '0' && *p <= '9') ++p, digits = true;
    if (*p == '.') {
        ++p;
        while (*p >= '0' && *p <= '9') ++p, digits = true;
    }
    if (!digits) return 0.0;
    // An exponent counts only with a digit behind it: "2e3" is taken whole, while "2e" stops after
    // the 2.
    if (*p == 'e' || *p == 'E') {
        const char* e = p + 1;
        if (*e == '+' || *e == '-') ++e;
        if (*e >= '0' && *e <= '9') {
            while (*e >= '0' && *e <= '9') ++e;
            p = e;
        }
    }
    return SU::DoubleFromString(std::string(start, p));
}

std::string Int64Text(int64_t value) {
    // 24 characters hold the longest 64-bit value, 20 with its minus sign. to_chars adds no
    // terminating zero, hence the end pointer below.
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

}  // namespace

void BuildDateTime(const rMoment& m, std::string& out) {
    out.clear();
    if (cDateTime::DateTime_Empty_Moment(m)) return;
    // BuildDate clears out and BuildTime appends to it, so the date has to come first.
    BuildDate(m, out);
    out += 'T';
    BuildTime(m, out, true);
}

void BuildDate(const rMoment& m, std::string& out) {
    out.clear();
    if (cDateTime::DateTime_Empty_Moment(m)) return;
    Int month = 0, day = 0, year = 0;
    cDateTime::DateTime_Date_From_DayNum(m.day, &month, &day, &year);
    out += SU::StringFromLong(year, 0);
    out += '-';
    AppendTwoDigits(out, month);
    out += '-';
    AppendTwoDigits(out, day);
}

void BuildTime(const rMoment& m, std::string& out, bool withSeconds) {
    if (cDateTime::DateTime_Empty_Moment(m)) {
        out.clear();
        return;
    }
    Int hour = 0, minute = 0;
    cDateTime::DateTime_Hour_Minute_From_MinNum(m.minute, &hour, &minute);
    // The end of a day stays on its day.
    if (hour == 24) {
        hour = 23;
        minute = 59;
    }
    AppendTwoDigits(out, hour);
    out += ':';
    AppendTwoDigits(out, minute);
    if (withSeconds) out += ":00";
}

void BuildDuration(cVPlnDB* doc, Double value, UnitsManager::UnitType unit, std::string& out) {
    Double minutes = doc ? doc->getUnitsManager().getMinutesFromUnits(value, unit)
                         : UnitsManager::GetMinutesFromUnits(value, unit);
    // The limit also keeps the conversions to int64_t below in range; converting an infinite or
    // huge double is undefined.
    if (!std::isfinite(minutes) || std::fabs(minutes) > kMaxDurationMinutes) minutes = 0.0;
    const Double s = minutes * 60.0;
    // 90 minutes give s = 5400, h = 1, r = 1800, mi = 30 and c = 0, written as PT1H30M0S.
    int64_t h = int64_t(s / 60 / 60);
    const Double r = s - Double(h) * 60 * 60;
    int64_t mi = int64_t(r / 60);
    int64_t c = int64_t(std::rint((r - Double(mi) * 60) * 100.0));
    // Rounding reached a whole minute: only the hundredths are looked at, so 59.5 s stays 60S.
    if (c >= 6000) {
        c %= 6000;
        // 1 h 59 min 59.996 s rounds to c = 6000: c becomes 0, minute 59 wraps to 0 and the hour
        // rises, giving PT2H0M0S.
        if (mi > 58) {
            mi = 0;
            ++h;
        } else {
            ++mi;
        }
    }
    out = "PT";
    out += Int64Text(h);
    out += 'H';
    out += Int64Text(mi);
    out += 'M';
    out += Int64Text(int64_t(std::rint(Double(c) / 100.0)));
    out += 'S';
}

void BuildCurrency(Double amount, std::string& out) {
    Double q = amount / 0.01;
    // The quotient of a whole number of cents can lie just below it (0.29 / 0.01 is 28.999…):
    // nudged away from zero first, so truncation keeps the cent.
    q += q < 0 ? -1e-6 : 1e-6;
    q = std::trunc(q);
    int64_t hundredths = 0;
    // NaN fails both range comparisons and would fall through to the cast, so it is caught first.
    // The bounds saturate because converting an out-of-range double is undefined.
    if (std::isnan(q))
        hundredths = 0;
    else if (q >= 9.2e18)
        hundredths = INT64_MAX;
    else if (q <= -9.2e18)
        hundredths = INT64_MIN;
    else
        hundredths = int64_t(q);
    out = Int64Text(hundredths);
}

Double ParseDuration(const std::string& text) {
    const size_t pt = text.find("PT"), h = text.find('H'), m = text.find('M'), s = text.find('S');
    if (pt == std::string::npos || h == std::string::npos || m == std::string::npos || s == std::string::npos)
        return 0.0;
    // Each number is read from just behind the preceding letter and ends by itself at the next
    // one: PT1H30M0S gives 3600 + 1800 + 0 = 5400.
    const Double hours = LeadingDecimal(text.c_str() + pt + 2);
    const Double minutes = LeadingDecimal(text.c_str() + h + 1);
    const Double seconds = LeadingDecimal(text.c_str() + m + 1);
    const Double total = hours * 60 * 60 + minutes * 60 + seconds;
    if (!std::isfinite(total) || std::fabs(total / 60) > kMaxDurationMinutes) return 0.0;
    return total;
}

void ParseTime(const std::string& in, std::string& out) {
    const size_t last = in.rfind(':');
    if (last == std::string::npos) return;
    const Long seconds = SU::LongFromString(in.substr(last + 1));
    // Below 30 seconds the text is only cut and keeps its zeros: 08:04:10 gives 08:04.
    if (seconds < 30) {
        out = in.substr(0, last);
        return;
    }
    const size_t first = in.find(':');
    // Read saturated at 32 bits and counted in 64, so no number wraps; the readers refuse what
    // is not an hour of the day.
    int64_t minutes = int64_t(SU::LongFromString(in.substr(first + 1))) + 1;
    int64_t hours = SU::LongFromString(in.substr(0, first));
    // 08:59:45 carries over to 9:0. At 23:59:30 the carry would need the next date, which is not
    // at hand here, so the time stays 23:59.
    if (minutes == 60) {
        if (hours == 23) {
            minutes = 59;
        } else {
            minutes = 0;
            ++hours;
        }
    }
    out = Int64Text(hours) + ":" + Int64Text(minutes);
}

void ParseDateTime(const std::string& in, std::string& date, std::string& time) {
    // Clearing comes first because ParseTime leaves time untouched when it finds no colon, and an
    // old value would survive. For the same reason in must not be the same string as date or time.
    date.clear();
    time.clear();
    const size_t t = in.find('T');
    if (t == std::string::npos) return;
    date = in.substr(0, t);
    ParseTime(in.substr(t + 1), time);
}

void ParseDateTime(const std::string& in, cStr& date, cStr& time) {
    std::string d, t;
    ParseDateTime(in, d, t);
    date.Str_Cpy(d);
    time.Str_Cpy(t);
}

void FormatDateTime(cStr& date, cStr& time) {
    // Both texts must still be in the file's form on entry, since DayNum reads year-month-day and
    // MinNum the 24-hour clock.
    std::string d, t;
    date.Str_Get_UTF8string(d);
    time.Str_Get_UTF8string(t);
    cDateTime::DateTime_DateStr_From_DayNum(DayNum(d), &date, 3, 7);
    cDateTime::DateTime_TimeStr_From_MinNum(MinNum(t), &time, k24Hour);
}

bool DateInRange(const rMoment& m, const std::string& start, const std::string& finish) {
    rMoment ends[2];
    const std::string* texts[2] = {&start, &finish};
    for (int i = 0; i < 2; ++i) {
        std::string date, time;
        ParseDateTime(*texts[i], date, time);
        ends[i].day = DayNum(date);
        // An unreadable end answers false here, so no Nil reaches the range comparison.
        if (ends[i].day == NilL) return false;
        ends[i].minute = MinNum(time);
        if (ends[i].minute == NilI) return false;
    }
    return cDateTime::DateTime_Moment_In_Range(m, ends[0], ends[1]);
}

Int MinNum(const std::string& text) {
    cStr s;
    s.Str_Cpy(text);
    Int minute = NilI;
    if (!cDateTime::DateTime_MinNum_From_Str(&s, &minute, k24Hour)) return NilI;
    return minute;
}

Long DayNum(const std::string& text) {
    if (text.empty()) return NilL;
    cStr s;
    s.Str_Cpy(text);
    Long day = NilL;
    if (!cDateTime::DateTime_DayNum_From_Str(&s, &day, kYearMonthDay)) return NilL;
    return day;
}

void StripListSeperators(std::string& text) {
    std::string sep;
    cNumLib::mListSep.Str_Get_UTF8string(sep);
    // Without a separator there is no byte to look for, and the text stays as it is.
    if (sep.empty()) return;
    const char c = sep[0];
    std::string kept;
    kept.reserve(text.size());
    for (char b : text)
        if (b != c) kept += b;
    text.swap(kept);
}

}  // namespace ProjectXML::Utils
