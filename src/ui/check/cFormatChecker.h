// The kind of text a text-entry control accepts (letters, numbers, percentages, dates, times)
// with its limits: which characters may be typed, the corrected form of a text, whether a text
// is acceptable, and the message that tells the user why not. Read from the "format" element.
#pragma once

#include <string>

#include "core/cTypes.h"
#include "core/date/cDateTime.h"

namespace XML {
class CXMLObject;
}

namespace VADIZ {

class cResourceParser;

class cFormatChecker {
public:
    enum FormatType : Long {
        kNumeric = 1,
        kAlpha = 2,
        kAlphaNumeric = 3,
        kPercent = 4,
        kDate = 5,
        kTime = 6
    };
    enum NumberType : Long { kInteger = 1, kFloat = 2 };
    enum NumberSign : Long { kPositive = 1, kNegative = 2, kAnySign = 3 };
    enum TextCase : Long { kAnyCase = 1, kUpperCase = 2, kLowerCase = 3 };
    // Month, day and year in two or four digits; month and year alone.
    enum DateType : Long { kMMDDYY = 1, kMMDDYYYY = 2, kMMYY = 3, kMMYYYY = 4 };
    enum TimeType : Long { kHHMMSS = 1, kHHMM = 2 };

    // 0 acceptable; every other value names the first rule a text breaks.
    enum ErrorType : Long {
        E_NoError = 0,
        E_Invalid,
        E_Unsupported,
        E_EmptyValue,
        E_NotNumeric,
        E_NotInteger,
        E_PercentNotPresent,
        E_DecimalNotPresent,
        E_PercentInWrongPlace,
        E_NotPositive,
        E_NotNegative,
        E_ExceedMax,
        E_BelowMin,
        E_BelowPlacesBefore,
        E_ExceedPlacesAfter,
        E_BelowPlacesAfter,
        E_NotAlpha,
        E_ExceedLength,
        E_NotUppercase,
        E_NotLowercase,
        E_NotDate,
        E_InvalidDateFormat,
        E_NotTime,
        E_InvalidTimeFormat,
    };

    // String collection of the error messages.
    static constexpr Long kMessages = 801;

    // While false, the controls do not check their text when the focus leaves them.
    static bool mEnabled;

    cFormatChecker();
    cFormatChecker(const cFormatChecker&) = default;
    cFormatChecker& operator=(const cFormatChecker&) = default;
    virtual ~cFormatChecker() = default;

    // Reads the element's first child "format"; nothing without one.
    virtual void Read(cResourceParser& parser, const XML::CXMLObject& element);
    // Appends a "format" child with the members that differ from their defaults.
    virtual void Write(cResourceParser& parser, XML::CXMLObject& element) const;

    bool IsValidCharacter(int ch) const;
    std::wstring ValidateValue(const std::wstring& text) const;
    ErrorType IsValidValue(const std::wstring& text) const;
    void DisplayError(ErrorType error) const;
    void GetDateStyle(DateType type, cDateTime::rDateStl& style) const;

    // The name of an error ("E_NotAlpha"); empty outside the table.
    static const char* ErrorName(ErrorType error);

    FormatType mType;
    NumberType mNumberType;
    NumberSign mNumberSign;
    TextCase mTextCase;
    DateType mDateType;
    TimeType mTimeType;
    double mMax;
    double mMin;
    Long mLength;
    Long mPlacesBefore;
    Long mPlacesAfter;
    bool mAllowEmpty;
    bool mLogErrors;

private:
    ErrorType Found(ErrorType error) const;
    ErrorType CheckNumber(const std::wstring& text) const;
    std::wstring ValidateNumber(const std::wstring& text) const;
};

}  // namespace VADIZ
