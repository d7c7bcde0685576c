/*
 * Judges, corrects and explains one text according to the settings held in the object.
 * IsValidCharacter is a loose filter for single characters; IsValidValue judges the whole text and
 * returns the first broken rule, which DisplayError turns into a message, while ValidateValue
 * builds a replacement text instead. Dates, times and numbers are converted to a value and written
 * out again, and the rules are applied to that second form. The results also depend on shared
 * separators and styles in cNumLib and cDateTime, so a change there changes the verdict on the
 * same text. No verdict is stored between calls.
 */
#include "ui/check/cFormatChecker.h"

#include <cctype>
#include <cfloat>
#include <cmath>
#include <string>

#include "core/log/W_Bug.h"
#include "core/number/cNumLib.h"
#include "core/text/cStr.h"
#include "core/xml/CXMLObject.h"
#include "core/xml/XMLStringUtilities.h"
#include "ui/alert/cQwikBox.h"

namespace VADIZ {

bool cFormatChecker::mEnabled = true;

namespace {

namespace SU = XML::StringUtilities;

struct Word {
    const wchar_t* word;
    Long value;
};

const Word kTypes[] = {{L"numeric", 1}, {L"alpha", 2}, {L"alphanumeric", 3},
                       {L"percent", 4}, {L"date", 5},  {L"time", 6}};
const Word kNumberTypes[] = {{L"integer", 1}, {L"float", 2}};
// There is no word for kAnySign, just as kCases has none for kAnyCase: these defaults are
// expressed by leaving the attribute out.
const Word kSigns[] = {{L"positive", 1}, {L"negative", 2}};
const Word kCases[] = {{L"uppercase", 2}, {L"lowercase", 3}};
// The first word of each value is the one written.
const Word kDateTypes[] = {{L"mmddyy", 1}, {L"dmy", 1}, {L"mmddyyyy", 2}, {L"dmyy", 2},
                           {L"mmyy", 3},   {L"my", 3},  {L"mmyyyy", 4},   {L"myy", 4}};
const Word kTimeTypes[] = {{L"hhmmss", 1}, {L"hms", 1}, {L"hhmm", 2}, {L"hm", 2}};

// A missing attribute or an unknown word leaves the member as it was, so a freshly built checker
// keeps its default. The comparison is exact, including upper and lower case.
template <size_t N, class E>
void ReadWord(const XML::CXMLObject& e, const char* name, const Word (&words)[N], E& member) {
    std::wstring v;
    if (!e.GetAttribute(name, v)) return;
    for (const Word& w : words)
        if (v == w.word) {
            member = E(w.value);
            return;
        }
}

// The search stops at the first match, so the order of a table matters: value 2 of kDateTypes
// gives "mmddyyyy" and never "dmyy". A value without a word gives null, and WriteWord then writes
// nothing.
template <size_t N>
const wchar_t* WordOf(const Word (&words)[N], Long value) {
    for (const Word& w : words)
        if (w.value == value) return w.word;
    return nullptr;
}

template <size_t N>
void WriteWord(XML::CXMLObject& e, const char* name, const Word (&words)[N], Long value) {
    if (const wchar_t* w = WordOf(words, value)) e.SetAttribute(name, w);
}

std::wstring Wide(const cStr& s) {
    std::wstring w;
    s.Str_Get(w);
    return w;
}

cStr Str(const std::wstring& w) {
    cStr s;
    s.Str_Cpy(w);
    return s;
}

bool Contains(const cStr& set, wchar_t c) { return Wide(set).find(c) != std::wstring::npos; }

// The range test must come before the call, because the cctype functions are undefined for
// arguments outside unsigned char (except EOF). Characters from 128 up therefore belong to no
// class here.
bool Ascii(wchar_t c, int (*cls)(int)) { return c >= 0 && c < 128 && cls(int(c)) != 0; }

// An empty text counts as all letters. Spaces, digits and accented letters make it false.
bool AllLetters(const std::wstring& t) {
    for (wchar_t c : t)
        if (!Ascii(c, std::isalpha)) return false;
    return true;
}

// A double limit as a whole number, saturated to the 32-bit range.
Long LongLimit(double v) {
    // NaN compares false with everything and would slip past both range tests into the cast, so it
    // is caught first. The range tests in turn protect the cast, which is undefined for a double
    // that does not fit. The cast drops the fraction: 99.5 gives 99.
    if (std::isnan(v)) return 0;
    if (v >= double(MaxL)) return MaxL;
    if (v <= -double(MaxL) - 1.0) return -MaxL - 1;
    return Long(v);
}

// The letters of the current time style's separators and day-part marks.
bool InTimeStyle(wchar_t c) {
    const auto& stl = cDateTime::mTimeStl;
    for (const auto& text : stl.text)
        for (const char16_t* p = text; p < text + 6 && *p; ++p) {
            const wchar_t t = wchar_t(*p);
            // Letters match in either case: if a mark of the style is "am", both a and A are
            // found.
            if (t == c || (t < 128 && (std::toupper(int(t)) == c || std::tolower(int(t)) == c))) return true;
        }
    return false;
}

wchar_t DecimalChar() {
    std::wstring dp = Wide(cNumLib::mDecPt);
    // The callers compare single characters, so a decimal mark that is empty or longer than one
    // character is replaced by a plain point.
    return dp.size() == 1 ? dp[0] : L'.';
}

}  // namespace

cFormatChecker::cFormatChecker()
    : mType(kAlphaNumeric), mNumberType(kInteger), mNumberSign(kAnySign), mTextCase(kAnyCase),
      mDateType(kMMDDYY), mTimeType(kHHMM), mMax(DBL_MAX), mMin(-DBL_MAX), mLength(32000), mPlacesBefore(0),
      mPlacesAfter(0), mAllowEmpty(true), mLogErrors(true) {}

const char* cFormatChecker::ErrorName(ErrorType error) {
    // Indexed directly by ErrorType, so the names must stand in the order of the enum. A new error
    // needs its name at the same position, and the string numbers computed in DisplayError depend
    // on the same order.
    static const char* const kNames[] = {
        "E_NoError",           "E_Invalid",           "E_Unsupported",
        "E_EmptyValue",        "E_NotNumeric",        "E_NotInteger",
        "E_PercentNotPresent", "E_DecimalNotPresent", "E_PercentInWrongPlace",
        "E_NotPositive",       "E_NotNegative",       "E_ExceedMax",
        "E_BelowMin",          "E_BelowPlacesBefore", "E_ExceedPlacesAfter",
        "E_BelowPlacesAfter",  "E_NotAlpha",          "E_ExceedLength",
        "E_NotUppercase",      "E_NotLowercase",      "E_NotDate",
        "E_InvalidDateFormat", "E_NotTime",           "E_InvalidTimeFormat",
    };
    if (error < 0 || error > E_InvalidTimeFormat) return "";
    return kNames[error];
}

void cFormatChecker::Read(cResourceParser&, const XML::CXMLObject& element) {
    const XML::CXMLObject* f = element.FindEmbeddedChild(std::string("format"), false);
    if (!f) return;
    ReadWord(*f, "type", kTypes, mType);
    ReadWord(*f, "numbertype", kNumberTypes, mNumberType);
    ReadWord(*f, "numbersign", kSigns, mNumberSign);
    ReadWord(*f, "texttype", kCases, mTextCase);
    ReadWord(*f, "datetype", kDateTypes, mDateType);
    ReadWord(*f, "timetype", kTimeTypes, mTimeType);
    f->GetAttribute("max", mMax);
    f->GetAttribute("min", mMin);
    f->GetAttribute("length", mLength);
    f->GetAttribute("placesBefore", mPlacesBefore);
    f->GetAttribute("placesAfter", mPlacesAfter);
    f->GetAttribute("allowempty", mAllowEmpty);
    // Both attribute names feed the same member. Since allownull is read second, it decides when
    // an element carries both.
    f->GetAttribute("allownull", mAllowEmpty);
}

void cFormatChecker::Write(cResourceParser&, XML::CXMLObject& element) const {
    XML::CXMLObject* f = XML::CXMLGenericObject::CreateInstance(std::string("format"));
    if (mType != kAlphaNumeric) WriteWord(*f, "type", kTypes, mType);
    // Only the settings that belong to the current type are written. A text case set on a numeric
    // checker, for example, is dropped and comes back as the default after a Read.
    switch (mType) {
    case kNumeric:
    case kPercent:
        if (mNumberType != kInteger) WriteWord(*f, "numbertype", kNumberTypes, mNumberType);
        if (mNumberSign != kAnySign) WriteWord(*f, "numbersign", kSigns, mNumberSign);
        if (mMax != DBL_MAX) f->SetAttribute("max", mMax);
        if (mMin != -DBL_MAX) f->SetAttribute("min", mMin);
        if (mPlacesBefore != 0) f->SetAttribute("placesBefore", mPlacesBefore);
        if (mPlacesAfter != 0) f->SetAttribute("placesAfter", mPlacesAfter);
        break;
    case kDate:
        if (mDateType != kMMDDYY) WriteWord(*f, "datetype", kDateTypes, mDateType);
        break;
    case kTime:
        if (mTimeType != kHHMM) WriteWord(*f, "timetype", kTimeTypes, mTimeType);
        break;
    case kAlpha:
    case kAlphaNumeric:
        if (mTextCase != kAnyCase) WriteWord(*f, "texttype", kCases, mTextCase);
        if (mLength != 32000) f->SetAttribute("length", mLength);
        break;
    }
    if (!mAllowEmpty) f->SetAttribute("allowempty", false);
    // A checker with nothing but defaults leaves no trace in the element. The new object has not
    // been attached yet at this point, so it must be deleted here.
    if (f->GetAttributes().empty()) {
        delete f;
        return;
    }
    element.AddEmbeddedChild(f);
}

bool cFormatChecker::IsValidCharacter(int ch) const {
    if (ch == 0) return false;
    // Control codes and characters beyond ASCII are let through and left to the check of the whole
    // text: an é (233) passes here in a kAlpha control, but IsValidValue then answers E_NotAlpha.
    if (ch < 32 || ch > 127) return true;
    const auto c = wchar_t(ch);
    const bool letter = std::isalpha(ch) != 0, digit = std::isdigit(ch) != 0;
    const bool space = std::isspace(ch) != 0, punct = std::ispunct(ch) != 0;
    switch (mType) {
    case kPercent:
        if (c == L'%') return true;
        // Apart from the percent sign, a percentage accepts the same characters as a number.
        [[fallthrough]];
    case kNumeric:
        if (digit) return true;
        if (c == L'-' && mNumberSign != kPositive) return true;
        // The decimal mark is admitted for kFloat alone, while the grouping mark is admitted for
        // integers too.
        if (mNumberType == kFloat && Contains(cNumLib::mDecPt, c)) return true;
        return Contains(cNumLib::mThouSep, c);
    case kAlpha:
        return letter || space || punct;
    case kAlphaNumeric:
    case kDate:
        return letter || digit || space || punct;
    case kTime:
        return digit || space || punct || (letter && InTimeStyle(c));
    }
    return false;
}

// Passes the error through so that callers can log and return in one expression. E_NoError and
// E_Invalid are not logged, and mLogErrors silences the rest.
cFormatChecker::ErrorType cFormatChecker::Found(ErrorType error) const {
    if (error > E_Invalid && mLogErrors)
        W_Bug((std::string("cFormatChecker::ShowError() - ") + ErrorName(error)).c_str());
    return error;
}

cFormatChecker::ErrorType cFormatChecker::IsValidValue(const std::wstring& text) const {
    // Empty text is settled before the type is looked at, so the branches below can count on at
    // least one character.
    if (text.empty()) return mAllowEmpty ? E_NoError : Found(E_EmptyValue);
    switch (mType) {
    case kAlpha:
    case kAlphaNumeric: {
        if (mType == kAlpha && !AllLetters(text)) return Found(E_NotAlpha);
        if (Long(text.size()) > mLength) return Found(E_ExceedLength);
        if (mType == kAlpha && mTextCase == kUpperCase && !SU::IsUpper(text)) return Found(E_NotUppercase);
        if (mType == kAlpha && mTextCase == kLowerCase && !SU::IsLower(text)) return Found(E_NotLowercase);
        return E_NoError;
    }
    case kDate: {
        cStr in = Str(text), out;
        Long day = NilL;
        // Two different failures are told apart: a text that cannot be read as a date gives
        // E_NotDate, while a readable one spelt differently from the style's own output gives
        // E_InvalidDateFormat.
        if (!cDateTime::DateTime_DayNum_From_Str(&in, &day, NilI)) return Found(E_NotDate);
        cDateTime::rDateStl stl;
        GetDateStyle(mDateType, stl);
        cDateTime::DateTime_DateStr_From_DayNum_DateStl(day, stl, &out);
        return Wide(out) == text ? E_NoError : Found(E_InvalidDateFormat);
    }
    case kTime: {
        // With kHHMMSS every text that is not empty is refused here, before any conversion is
        // tried.
        if (mTimeType == kHHMMSS) return Found(E_Unsupported);
        cStr in = Str(text), out;
        Int minute = NilI;
        if (!cDateTime::DateTime_MinNum_From_Str(&in, &minute, NilI)) return Found(E_NotTime);
        cDateTime::DateTime_TimeStr_From_MinNum(minute, &out, -1);
        return Wide(out) == text ? E_NoError : Found(E_InvalidTimeFormat);
    }
    case kNumeric:
    case kPercent:
        return CheckNumber(text);
    }
    return E_NoError;
}

cFormatChecker::ErrorType cFormatChecker::CheckNumber(const std::wstring& text) const {
    std::wstring number = text;
    if (mType == kPercent) {
        const size_t at = text.find(L'%');
        if (at == std::wstring::npos) return Found(E_PercentNotPresent);
        // The first percent sign must also be the last character: "5%%" has it at index 1 of 3
        // characters, and 1 + 1 is not 3, so it is misplaced.
        if (at + 1 != text.size()) return Found(E_PercentInWrongPlace);
        // The number is not divided by 100: "50%" is compared with mMax and mMin as 50.
        number = text.substr(0, at);
    }
    const wchar_t dec = DecimalChar();
    // The normal form: what the number library reads back from the text, written plainly.
    std::wstring normal;
    cStr in = Str(number), out;
    if (mNumberType == kFloat) {
        Double d = 0;
        // The library can report success and still deliver the nil value, so both are tested. The
        // integer branch does the same with NilL.
        if (!cNumLib::NumLib_Double_From_NumStr(&in, &d, nullptr) || IS_NilD(d)) return Found(E_NotNumeric);
        out.Str_Cpy_Double(d, 2, true, false);
        normal = Wide(out);
    } else if (mNumberType == kInteger) {
        Long n = 0;
        if (!cNumLib::NumLib_Long_From_NumStr(&in, &n) || n == NilL) return Found(E_NotNumeric);
        normal = SU::WStringFromLong(n, 0);
    } else {
        // Reached only if mNumberType holds neither enum value; no numeric rule is applied then.
        return E_NoError;
    }
    for (wchar_t c : normal) {
        const bool ok = Ascii(c, std::isdigit) || (c == L'-' && mNumberSign != kPositive) ||
                        (mNumberType == kFloat && Contains(cNumLib::mDecPt, c)) ||
                        Contains(cNumLib::mThouSep, c);
        if (!ok) return Found(E_NotNumeric);
    }
    const size_t point = normal.find(dec);
    if (mNumberType == kFloat) {
        // Read without the grouping and with a plain point: the normal form of 1234.5 is
        // "1,234.50", which a plain reading would take for 1.
        std::wstring plain;
        for (wchar_t c : normal) {
            if (c == dec)
                plain.push_back(L'.');
            else if (!Contains(cNumLib::mThouSep, c))
                plain.push_back(c);
        }
        const double value = SU::DoubleFromString(plain);
        if (point == std::wstring::npos) return Found(E_DecimalNotPresent);
        if (mPlacesBefore != 0 && Long(point) < mPlacesBefore) return Found(E_BelowPlacesBefore);
        if (mPlacesAfter != 0) {
            // In "1,234.50" the mark is at index 5 of 8 characters, which leaves 8 - 5 - 1 = 2
            // digits after it.
            const Long after = Long(normal.size() - point - 1);
            if (after > mPlacesAfter) return Found(E_ExceedPlacesAfter);
            if (after < mPlacesAfter) return Found(E_BelowPlacesAfter);
        }
        if (mNumberSign == kPositive && value < 0) return Found(E_NotPositive);
        // Zero passes with either sign setting, and a value equal to mMax or mMin is still within
        // the limits.
        if (mNumberSign == kNegative && value > 0) return Found(E_NotNegative);
        if (value > mMax) return Found(E_ExceedMax);
        if (value < mMin) return Found(E_BelowMin);
        return E_NoError;
    }
    const Long value = SU::LongFromString(normal);
    if (point != std::wstring::npos) return Found(E_NotInteger);
    if (mNumberSign == kPositive && value < 0) return Found(E_NotPositive);
    if (mNumberSign == kNegative && value > 0) return Found(E_NotNegative);
    if (value > mMax) return Found(E_ExceedMax);
    if (value < mMin) return Found(E_BelowMin);
    if (mPlacesBefore != 0 && Long(normal.size()) < mPlacesBefore) return Found(E_BelowPlacesBefore);
    return E_NoError;
}

// Always produces a number, never an empty text. The order matters: the sign is corrected first
// and the limits are applied afterwards, so with kPositive and a maximum of 100 an integer text
// "-250" becomes 250 and then 100. If the limits contradict each other, mMin wins because it is
// applied last.
std::wstring cFormatChecker::ValidateNumber(const std::wstring& text) const {
    std::wstring result;
    if (mNumberType == kFloat) {
        cStr in = Str(text), out;
        Double d = 0;
        if (!cNumLib::NumLib_Double_From_NumStr(&in, &d, nullptr) || IS_NilD(d)) d = 0;
        if ((mNumberSign == kPositive && d < 0) || (mNumberSign == kNegative && d > 0)) d = -d;
        if (d > mMax) d = mMax;
        if (d < mMin) d = mMin;
        cNumLib::NumLib_NumStr_From_Double(d, &out, true, cNumLib::NumLib_NumDispFormat(2), nullptr, nullptr,
                                           true);
        result = Wide(out);
    } else {
        // Wider than Long so that negating the smallest value cannot overflow.
        long long v = SU::LongFromString(text);
        if ((mNumberSign == kPositive && v < 0) || (mNumberSign == kNegative && v > 0)) v = -v;
        // The default limits of plus and minus DBL_MAX become the ends of the Long range. A
        // smallest Long negated to 2147483648 is thereby brought back to MaxL before the cast
        // below.
        const long long hi = LongLimit(mMax), lo = LongLimit(mMin);
        if (v > hi) v = hi;
        if (v < lo) v = lo;
        if (v > MaxL) v = MaxL;
        // Bounded before the cast to Int: a setting of -5 gives 0 and one of 1000 gives 64.
        const Int width = Int(mPlacesBefore < 0 ? 0 : mPlacesBefore > 64 ? 64 : mPlacesBefore);
        result = SU::WStringFromLong(Long(v), width);
    }
    // Added after all arithmetic, so the sign is the last character, as CheckNumber demands.
    if (mType == kPercent) result.push_back(L'%');
    return result;
}

std::wstring cFormatChecker::ValidateValue(const std::wstring& text) const {
    if (text.empty() && mAllowEmpty) return std::wstring();
    switch (mType) {
    case kNumeric:
    case kPercent:
        return ValidateNumber(text);
    case kAlpha:
    case kAlphaNumeric: {
        std::wstring t = text;
        if (mType == kAlpha) {
            // When empty is allowed, a single character that is not a letter discards the whole
            // text: "ab1" becomes empty. Otherwise ToAlpha reworks the text.
            if (mAllowEmpty && !AllLetters(t)) return std::wstring();
            t = SU::ToAlpha(t);
        }
        // A negative length must not reach resize, where it would turn into an enormous size, so
        // it cuts nothing.
        if (mLength >= 0 && Long(t.size()) > mLength) t.resize(size_t(mLength));
        if (mTextCase == kUpperCase) t = SU::ToUpper(t);
        if (mTextCase == kLowerCase) t = SU::ToLower(t);
        return t;
    }
    case kDate: {
        cStr in = Str(text), out;
        Long day = NilL;
        if (!cDateTime::DateTime_DayNum_From_Str(&in, &day, NilI)) {
            if (mAllowEmpty) return std::wstring();
            // Whatever the failed read left in day is replaced, so that the nil day is what gets
            // formatted. The time branch does the same with minute.
            day = NilL;
        }
        cDateTime::rDateStl stl;
        GetDateStyle(mDateType, stl);
        cDateTime::DateTime_DateStr_From_DayNum_DateStl(day, stl, &out);
        return Wide(out);
    }
    case kTime: {
        cStr in = Str(text), out;
        Int minute = NilI;
        if (!cDateTime::DateTime_MinNum_From_Str(&in, &minute, NilI)) {
            if (mAllowEmpty) return std::wstring();
            minute = NilI;
        }
        cDateTime::DateTime_TimeStr_From_MinNum(minute, &out, -1);
        return Wide(out);
    }
    }
    return std::wstring();
}

void cFormatChecker::GetDateStyle(DateType type, cDateTime::rDateStl& style) const {
    // Starts from the shared first style and replaces three fields only, so everything else in it
    // is kept. A type outside the enum returns that style unchanged.
    style = cDateTime::mDateStls[0];
    if (type < kMMDDYY || type > kMMYYYY) return;
    style.month = 2;
    // A day of 0 leaves the day out, and a year of 1 means two digits, 2 four: kMMYYYY gives month
    // 2, day 0, year 2.
    style.day = (type == kMMDDYY || type == kMMDDYYYY) ? 2 : 0;
    style.year = (type == kMMDDYY || type == kMMYY) ? 1 : 2;
}

void cFormatChecker::DisplayError(ErrorType error) const {
    if (error < E_Invalid || error > E_InvalidTimeFormat) return;
    const bool isFloat = mNumberType == kFloat;
    switch (error) {
    case E_ExceedMax:
        // The limit is passed as a Double for integers as well, so all four limit strings, 12 to
        // 15, need a floating-point conversion to be formatted.
        cQwikBox::Show(kMessages, isFloat ? 13 : 12, Double(mMax));
        return;
    case E_BelowMin:
        cQwikBox::Show(kMessages, isFloat ? 15 : 14, Double(mMin));
        return;
    case E_BelowPlacesBefore:
        cQwikBox::Show(kMessages, 16, Long(mPlacesBefore));
        return;
    case E_ExceedPlacesAfter:
        cQwikBox::Show(kMessages, 17, Long(mPlacesAfter));
        return;
    case E_BelowPlacesAfter:
        cQwikBox::Show(kMessages, 18, Long(mPlacesAfter));
        return;
    case E_ExceedLength:
        cQwikBox::Show(kMessages, 20, Long(mLength));
        return;
    case E_InvalidDateFormat: {
        static const wchar_t* const kForms[] = {L"mm/dd/yy", L"mm/dd/yyyy", L"mm/yy", L"mm/yyyy"};
        const bool known = mDateType >= kMMDDYY && mDateType <= kMMYYYY;
        // The enum starts at 1 and the array at 0: kMMYY is 3 and picks kForms[2], "mm/yy".
        cQwikBox::Show(kMessages, 24, std::wstring(known ? kForms[mDateType - 1] : L""));
        return;
    }
    case E_InvalidTimeFormat: {
        const wchar_t* form = mTimeType == kHHMM ? L"hh:mm" : mTimeType == kHHMMSS ? L"hh:mm:ss" : L"";
        cQwikBox::Show(kMessages, 26, std::wstring(form));
        return;
    }
    // The offset grows from 1 to 3 because E_ExceedMax and E_BelowMin own two strings each, one
    // for integers and one for floats. E_NotAlpha is 16 and shows string 19.
    default: {
        // Errors without an argument and their strings: 1..10 give 2..11, 16..23 give 19..26.
        const Long n = error <= E_NotNegative ? Long(error) + 1 : Long(error) + 3;
        cQwikBox::QwikBox_SHOW(kMessages, n, cQwikBox::kButtOne, cQwikBox::kIconNote);
        return;
    }
    }
}

}  // namespace VADIZ
