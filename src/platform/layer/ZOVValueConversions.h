// Conversions between the platform's values (UTF-16 strings, floating-point colours, calendar
// dates, file URLs) and the program's own types, in one place.
#pragma once

#include <optional>
#include <string>

#include "core/cTypes.h"
#include "core/date/rMoment.h"

class cStr;
class cZOVColor;
class cFileInfo;

namespace ZOVNSStringAdditions {
// Null for a null string; a UTF-16 string gives its units, any other kind is read as UTF-8.
std::optional<std::u16string> stringWithZOVString(const cStr* s);
// A null target is ignored.
void getZOVString(const std::u16string& s, cStr* out);
std::u16string stringFromXMLCollection(Long collection, Long index, Long kind = 1);
std::u16string stringWithStdString(const std::string& utf8);
std::u16string stringWithStdWString(const std::wstring& s);
std::wstring stdWString(const std::u16string& s);
}  // namespace ZOVNSStringAdditions

namespace ZOVNSColorAdditions {
// Components 0 to 1.
struct Color {
    double red = 0, green = 0, blue = 0, alpha = 1;
};
// Null for the null colour.
std::optional<Color> colorWithZOVColor(const cZOVColor* colour, double alpha);
// Each component times 65535, truncated; alpha is dropped. A null target is ignored.
void getZOVColor(const Color& colour, cZOVColor* out);
}  // namespace ZOVNSColorAdditions

namespace ZOVNSDateAdditions {
// Seconds since 1 January 1970 UTC; dates are read in the local time zone.
struct Date {
    double seconds = 0;
};
Date dateByAddingYears(const Date& date, Long years);
// The start of the moment's day (its minute is not used).
Date dateWithZOVMoment(const rMoment* moment);
rMoment zovMoment(const Date& date);
}  // namespace ZOVNSDateAdditions

namespace ZOVURLAdditions {
// "file://" and the file's full path, percent-encoded.
std::string fileURLWithFileInfo(cFileInfo* info);
}  // namespace ZOVURLAdditions
