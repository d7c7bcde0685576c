#include "core/platform/SystemLocale.h"

#include <langinfo.h>
#include <locale.h>

#include <algorithm>

namespace {

// Expands the composite conversions into their parts.
std::string Expand(const std::string& format) {
    std::string out;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%' || i + 1 >= format.size()) {
            out.push_back(format[i]);
            continue;
        }
        char c = format[++i];
        // Flags of the GNU extensions ("%-d", "%_H", "%Ey"); "-" and "_" drop the leading zero.
        bool unpadded = false;
        while ((c == '-' || c == '_' || c == '0' || c == '^' || c == '#' || c == 'E' || c == 'O') &&
               i + 1 < format.size()) {
            if (c == '-' || c == '_') unpadded = true;
            c = format[++i];
        }
        if (unpadded) c = c == 'm' ? 'b' : c == 'd' ? 'e' : c == 'H' ? 'k' : c == 'I' ? 'l' : c;
        if (c == 'D')
            out += "%m/%d/%y";
        else if (c == 'F')
            out += "%Y-%m-%d";
        else if (c == 'T')
            out += "%H:%M:%S";
        else if (c == 'R')
            out += "%H:%M";
        else if (c == 'r')
            out += "%I:%M:%S %p";
        else {
            out.push_back('%');
            out.push_back(c);
        }
    }
    return out;
}

// The conversions of the expanded format in order, with the literal text between them.
void Split(const std::string& format, std::string* conversions, std::string* between) {
    std::string lit;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%' && i + 1 < format.size()) {
            conversions->push_back(format[++i]);
            between[conversions->size() - 1] = lit;
            lit.clear();
        } else if (conversions->size() < 8) {
            lit.push_back(format[i]);
        }
    }
    if (!conversions->empty() && conversions->size() < 8) between[conversions->size()] = lit;
}

// The first character of UTF-8 text, with its continuation bytes.
std::string FirstChar(const std::string& s) {
    if (s.empty()) return s;
    size_t n = 1;
    while (n < s.size() && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) ++n;
    return s.substr(0, n);
}

std::string Trimmed(const std::string& s) {
    size_t a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

void SystemLocaleRead(locale_t loc, rSystemLocale* out) {
    locale_t previous = uselocale(loc);
    const lconv* lc = localeconv();
    if (lc->decimal_point && *lc->decimal_point) out->decimalPoint = lc->decimal_point;
    out->thousandsSep = lc->thousands_sep ? lc->thousands_sep : "";
    if (out->thousandsSep.empty() && lc->mon_thousands_sep) out->thousandsSep = lc->mon_thousands_sep;
    const std::string symbol = lc->currency_symbol ? lc->currency_symbol : "";
    out->currencyBefore.clear();
    out->currencyAfter.clear();
    if (!symbol.empty()) {
        const bool space = lc->p_sep_by_space == 1;
        if (lc->p_cs_precedes == 0)
            out->currencyAfter = (space ? " " : "") + symbol;
        else
            out->currencyBefore = symbol + (space ? " " : "");
    }
    out->negativeSign = lc->negative_sign ? lc->negative_sign : "";
    uselocale(previous);

    SystemLocale::DateFromFormat(nl_langinfo_l(D_FMT, loc), out);
    SystemLocale::TimeFromFormat(nl_langinfo_l(T_FMT, loc), nl_langinfo_l(T_FMT_AMPM, loc),
                                 nl_langinfo_l(AM_STR, loc), nl_langinfo_l(PM_STR, loc), out);
}

}  // namespace

namespace SystemLocale {

void DateFromFormat(const std::string& format, rSystemLocale* out) {
    std::string conv, between[9];
    Split(Expand(format), &conv, between);
    Long month = -1, day = -1, year = -1;
    for (size_t i = 0; i < conv.size(); ++i) {
        const char c = conv[i];
        if ((c == 'm' || c == 'b' || c == 'B' || c == 'h') && month < 0) {
            month = Long(i);
            out->monthLeadingZero = c == 'm';
        } else if ((c == 'd' || c == 'e') && day < 0) {
            day = Long(i);
            out->dayLeadingZero = c == 'd';
        } else if ((c == 'y' || c == 'Y' || c == 'C') && year < 0) {
            year = Long(i);
            out->century = c != 'y';
        }
    }
    if (month < 0 || day < 0 || year < 0) return;
    if (year < month && month < day)
        out->dateOrder = 2;
    else if (day < month)
        out->dateOrder = 1;
    else
        out->dateOrder = 0;
    // The separator is the text after the first field.
    const Long first = std::min(month, std::min(day, year));
    const std::string sep = Trimmed(between[first + 1]);
    out->dateSep = FirstChar(sep.empty() ? between[first + 1] : sep);
    if (out->dateSep.empty()) out->dateSep = "/";
}

void TimeFromFormat(const std::string& format, const std::string& twelveHourFormat, const std::string& am,
                    const std::string& pm, rSystemLocale* out) {
    std::string conv, between[9];
    Split(Expand(format), &conv, between);
    size_t hour = std::string::npos;
    for (size_t i = 0; i < conv.size() && hour == std::string::npos; ++i)
        if (conv[i] == 'H' || conv[i] == 'k' || conv[i] == 'I' || conv[i] == 'l') hour = i;
    if (hour != std::string::npos) {
        const char h = conv[hour];
        out->timeCycle = (h == 'H' || h == 'k') ? 2 : 0;
        out->hourLeadingZero = h == 'H' || h == 'I';
        if (hour + 1 < conv.size() && conv[hour + 1] == 'M') {
            out->minuteLeadingZero = true;
            const std::string sep = FirstChar(between[hour + 1]);
            if (!sep.empty()) out->timeSep = sep;
        }
    }
    // The marks keep the space that the twelve-hour format puts before them.
    const std::string twelve = Expand(twelveHourFormat);
    size_t mark = twelve.find("%p");
    if (mark == std::string::npos) mark = twelve.find("%P");
    const bool spaced = mark != std::string::npos && mark > 0 && twelve[mark - 1] == ' ';
    out->morning = am.empty() ? std::string() : (spaced ? " " : "") + am;
    out->afternoon = pm.empty() ? std::string() : (spaced ? " " : "") + pm;
}

bool Named(const char* name, rSystemLocale* out) {
    locale_t loc = newlocale(LC_ALL_MASK, name ? name : "C", locale_t(0));
    if (!loc) return false;
    SystemLocaleRead(loc, out);
    freelocale(loc);
    return true;
}

rSystemLocale Current() {
    rSystemLocale out;
    if (!Named("", &out)) Named("C", &out);
    return out;
}

}  // namespace SystemLocale
