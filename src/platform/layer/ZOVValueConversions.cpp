/*
 * Converts strings, colours, dates and file paths between the platform's forms and the program's
 * own. The functions keep no state between calls. The date functions work on a broken-down local
 * time: ToLocal splits a Date into calendar fields, and FromLocal normalises the fields and turns
 * them back into seconds.
 */
#include "platform/layer/ZOVValueConversions.h"

#include <cmath>
#include <ctime>

#include "core/color/cZOVColor.h"
#include "core/date/cDateTime.h"
#include "core/text/cStr.h"
#include "graphics/color/cColor.h"
#include "storage/file/cFileInfo.h"

namespace ZOVNSStringAdditions {

// No value means there was no string at all, while an empty string gives an empty result. Callers
// that use value_or treat both alike.
std::optional<std::u16string> stringWithZOVString(const cStr* s) {
    if (!s) return std::nullopt;
    const char* data = s->Str_Get_DataPtr();
    if (!data || s->Str_Length() <= 0) return std::u16string();
    if (s->Str_Kind() == cStr::kKindUTF16) {
        std::u16string out(size_t(s->Str_Length()), u'\0');
        // The length counts 16-bit units, so 3 units copy 6 bytes.
        std::memcpy(out.data(), data, out.size() * 2);
        return out;
    }
    const size_t bytes = size_t(s->Str_Length()) * (s->Str_Kind() == cStr::kKind8Bit ? 1 : 2);
    return stringWithStdString(std::string(data, bytes));
}

void getZOVString(const std::u16string& s, cStr* out) {
    if (out) out->Str_Cpy(s.c_str());
}

std::u16string stringFromXMLCollection(Long collection, Long index, Long kind) {
    cStr s;
    s.Str_Get_From_XML_StringCollection(collection, index, cStr::XML_StringCollections(kind));
    return stringWithZOVString(&s).value_or(u"");
}

std::u16string stringWithStdString(const std::string& utf8) {
    cStr s;
    s.Str_Cpy(utf8);
    return stringWithZOVString(&s).value_or(u"");
}

std::u16string stringWithStdWString(const std::wstring& w) {
    std::u16string out;
    for (wchar_t c : w) {
        char32_t cp = char32_t(c);
        // A code point above U+FFFF becomes a surrogate pair: U+1F600 less 0x10000 is 0xF600,
        // which gives 0xD83D and 0xDE00. Values above U+10FFFF are dropped.
        if (cp >= 0x10000 && cp <= 0x10FFFF) {
            cp -= 0x10000;
            out += char16_t(0xD800 + (cp >> 10));
            out += char16_t(0xDC00 + (cp & 0x3FF));
        } else if (cp < 0x10000) {
            out += char16_t(cp);
        }
    }
    return out;
}

std::wstring stdWString(const std::u16string& s) {
    std::wstring out;
    for (size_t i = 0; i < s.size(); ++i) {
        char32_t c = s[i];
        // A high surrogate is joined only with a low one right after it, and the ++i below then
        // skips that second unit. D83D DE00 gives 1F600 again; a lone surrogate is passed through
        // as it is.
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] < 0xE000)
            c = 0x10000 + ((c - 0xD800) << 10) + (s[++i] - 0xDC00);
        out += wchar_t(c);
    }
    return out;
}

}  // namespace ZOVNSStringAdditions

namespace ZOVNSColorAdditions {

std::optional<Color> colorWithZOVColor(const cZOVColor* colour, double alpha) {
    if (!colour || colour->IsNull()) return std::nullopt;
    const ZOV::cColor c(*colour, float(alpha));
    return Color{c.redComponent(), c.greenComponent(), c.blueComponent(), c.alpha()};
}

void getZOVColor(const Color& colour, cZOVColor* out) {
    if (!out) return;
    // Clamping comes first, so a value outside 0 to 1 can't wrap round in the integer: 1.2 gives
    // 65535, and 0.5 gives 32767.
    auto component = [](double v) { return UInt(std::trunc(std::clamp(v, 0.0, 1.0) * 65535.0)); };
    RGBColor rgb;
    rgb.red = component(colour.red);
    rgb.green = component(colour.green);
    rgb.blue = component(colour.blue);
    out->SetRGBColorMacQD(rgb);
}

}  // namespace ZOVNSColorAdditions

namespace ZOVNSDateAdditions {

namespace {

Date FromLocal(std::tm t) {
    // -1 makes mktime work out daylight saving for the date itself. A flag left over from another
    // date could move the result by an hour.
    t.tm_isdst = -1;
    return Date{double(std::mktime(&t))};
}

std::tm ToLocal(const Date& d) {
    // Rounding down keeps times before 1970 in the right second: -0.5 belongs to second -1, where
    // a plain cast would give 0.
    const std::time_t t = std::time_t(std::floor(d.seconds));
    std::tm out{};
    localtime_r(&t, &out);
    return out;
}

}  // namespace

Date dateByAddingYears(const Date& date, Long years) {
    std::tm t = ToLocal(date);
    t.tm_year += years;
    // A day that the target month lacks becomes its last day, as a calendar adds years.
    const int month = t.tm_mon;
    // mktime moves a day the month lacks into the next month, and the copy reveals this. For 29
    // February 2025 it gives 1 March, so 1 is taken from 29 and the 28th remains. The time of day
    // is kept.
    std::tm probe = t;
    probe.tm_isdst = -1;
    std::mktime(&probe);
    if (probe.tm_mon != month) t.tm_mday -= probe.tm_mday;
    return FromLocal(t);
}

Date dateWithZOVMoment(const rMoment* moment) {
    // A null or empty moment gives second 0, which a caller can't tell from a real date at that
    // instant.
    if (!moment || moment->isEmpty()) return Date{};
    Int month = 0, day = 0, year = 0;
    cDateTime::DateTime_Date_From_DayNum(moment->day, &month, &day, &year);
    std::tm t{};
    // tm counts years from 1900 and months from 0, so 16 December 2026 is stored as 126, 11 and
    // 16.
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    return FromLocal(t);
}

rMoment zovMoment(const Date& date) {
    const std::tm t = ToLocal(date);
    const Long day =
        cDateTime::DateTime_DayNum_From_Date(Int(t.tm_mon + 1), Int(t.tm_mday), Int(t.tm_year + 1900));
    // The time becomes minutes since midnight, so 14:30:59 gives 870 and the seconds are lost.
    return rMoment(day, Int(t.tm_hour * 60 + t.tm_min));
}

}  // namespace ZOVNSDateAdditions

namespace ZOVURLAdditions {

std::string fileURLWithFileInfo(cFileInfo* info) {
    if (!info) return {};
    cStr path;
    info->FileInfo_FullPathName(&path, 0);
    std::string utf8, out = "file://";
    path.Str_Get_UTF8string(utf8);
    static const char* digits = "0123456789ABCDEF";
    // The bytes must be unsigned, or c >> 4 could be a negative index for those from 0x80 up. A
    // space becomes %20 and the two bytes of é become %C3%A9; slashes stay as separators.
    for (unsigned char c : utf8) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            out += char(c);
        } else {
            out += '%';
            out += digits[c >> 4];
            out += digits[c & 15];
        }
    }
    return out;
}

}  // namespace ZOVURLAdditions
