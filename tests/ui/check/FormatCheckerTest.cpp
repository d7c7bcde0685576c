#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/log/W_Bug.h"
#include "core/xml/CXMLDocument.h"
#include "support/ScriptedPrompts.h"
#include "ui/check/cFormatChecker.h"
#include "ui/resource/cResourceParser.h"

using VADIZ::cFormatChecker;
using E = cFormatChecker::ErrorType;

namespace {

struct Rules {
    cFormatChecker::FormatType type = cFormatChecker::kAlphaNumeric;
    cFormatChecker::NumberType number = cFormatChecker::kInteger;
    cFormatChecker::NumberSign sign = cFormatChecker::kAnySign;
    cFormatChecker::TextCase textCase = cFormatChecker::kAnyCase;
    double max = 0, min = 0;
    bool limits = false;
    Long placesBefore = 0, placesAfter = 0;
    bool allowEmpty = true;
    cFormatChecker::DateType date = cFormatChecker::kMMDDYY;
    cFormatChecker::TimeType time = cFormatChecker::kHHMM;
};

cFormatChecker Make(const Rules& r) {
    cFormatChecker c;
    c.mType = r.type;
    c.mNumberType = r.number;
    c.mNumberSign = r.sign;
    c.mTextCase = r.textCase;
    if (r.limits) {
        c.mMax = r.max;
        c.mMin = r.min;
    }
    c.mPlacesBefore = r.placesBefore;
    c.mPlacesAfter = r.placesAfter;
    c.mAllowEmpty = r.allowEmpty;
    c.mDateType = r.date;
    c.mTimeType = r.time;
    return c;
}

Rules Alpha(bool allowEmpty, cFormatChecker::TextCase tc = cFormatChecker::kAnyCase) {
    Rules r;
    r.type = cFormatChecker::kAlpha;
    r.allowEmpty = allowEmpty;
    r.textCase = tc;
    return r;
}

Rules Number(cFormatChecker::FormatType type, cFormatChecker::NumberType n) {
    Rules r;
    r.type = type;
    r.number = n;
    return r;
}

}  // namespace

TEST(FormatChecker, CheckAndCorrect) {
    Rules upperAlnum;
    upperAlnum.textCase = cFormatChecker::kUpperCase;
    Rules intMax = Number(cFormatChecker::kNumeric, cFormatChecker::kInteger);
    intMax.limits = true;
    intMax.max = 100;
    intMax.min = -1e300;
    Rules intPositive = Number(cFormatChecker::kNumeric, cFormatChecker::kInteger);
    intPositive.sign = cFormatChecker::kPositive;
    Rules intPlaces = Number(cFormatChecker::kNumeric, cFormatChecker::kInteger);
    intPlaces.placesBefore = 3;
    Rules percent = Number(cFormatChecker::kPercent, cFormatChecker::kInteger);
    Rules floatMax = Number(cFormatChecker::kNumeric, cFormatChecker::kFloat);
    floatMax.limits = true;
    floatMax.max = 100;
    floatMax.min = -1e300;
    Rules date2;
    date2.type = cFormatChecker::kDate;
    date2.date = cFormatChecker::kMMDDYYYY;
    Rules time1;
    time1.type = cFormatChecker::kTime;
    time1.time = cFormatChecker::kHHMMSS;

    struct Case {
        const char* name;
        Rules rules;
        std::wstring text;
        E error;
        // Null: the corrected text depends on the time style and is not compared.
        const wchar_t* corrected;
    } cases[] = {
        {"default empty", Rules(), L"", E::E_NoError, L""},
        {"alpha digits", Alpha(false), L"ab1", E::E_NotAlpha, L"ab"},
        {"alpha empty allowed two words", Alpha(true), L"New York", E::E_NotAlpha, L""},
        {"alpha upper ok", Alpha(false, cFormatChecker::kUpperCase), L"ABC", E::E_NoError, L"ABC"},
        {"alpha upper mixed", Alpha(false, cFormatChecker::kUpperCase), L"AbC", E::E_NotUppercase, L"ABC"},
        {"alpha lower mixed", Alpha(false, cFormatChecker::kLowerCase), L"AbC", E::E_NotLowercase, L"abc"},
        {"alphanumeric upper accepts mixed", upperAlnum, L"AbC", E::E_NoError, L"ABC"},
        {"percent missing", percent, L"12", E::E_PercentNotPresent, L"12%"},
        {"percent inside", percent, L"1%23", E::E_PercentInWrongPlace, L"1%"},
        {"percent ok", percent, L"12%", E::E_NoError, L"12%"},
        {"integer above max", intMax, L"150", E::E_ExceedMax, L"100"},
        {"integer at max", intMax, L"100", E::E_NoError, L"100"},
        {"integer positive minus five", intPositive, L"-5", E::E_NotNumeric, L"5"},
        {"integer places before", intPlaces, L"7", E::E_BelowPlacesBefore, L"007"},
        {"integer with a letter", Number(cFormatChecker::kNumeric, cFormatChecker::kInteger), L"12x",
         E::E_NotNumeric, L"12"},
        {"float without grouping", floatMax, L"12.5", E::E_NoError, L"12.50"},
        // The normal form "1,234.50" is read without its grouping: above the maximum.
        {"float above max with grouping", floatMax, L"1234.5", E::E_ExceedMax, L"100.00"},
        {"date without leading zeros", date2, L"1/5/2024", E::E_InvalidDateFormat, L"01/05/2024"},
        {"date in form", date2, L"01/05/2024", E::E_NoError, L"01/05/2024"},
        {"date nonsense", date2, L"qq", E::E_NotDate, L""},
        {"time with seconds unsupported", time1, L"10:15", E::E_Unsupported, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const cFormatChecker checker = Make(c.rules);
        EXPECT_EQ(checker.IsValidValue(c.text), c.error);
        if (c.corrected) {
            EXPECT_EQ(checker.ValidateValue(c.text), c.corrected);
        }
    }
}

TEST(FormatChecker, LengthAndEmpty) {
    cFormatChecker c;
    EXPECT_EQ(c.IsValidValue(std::wstring(32000, L'a')), E::E_NoError);
    EXPECT_EQ(c.IsValidValue(std::wstring(32001, L'a')), E::E_ExceedLength);
    EXPECT_EQ(c.ValidateValue(std::wstring(32001, L'a')).size(), 32000u);
    c.mAllowEmpty = false;
    EXPECT_EQ(c.IsValidValue(L""), E::E_EmptyValue);
}

TEST(FormatChecker, ErrorsAreLogged) {
    cBugCapture log;
    cFormatChecker c = Make(Alpha(false));
    c.IsValidValue(L"ab1");
    c.IsValidValue(L"ab");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("cFormatChecker::ShowError() - E_NotAlpha"), std::string::npos);
}

TEST(FormatChecker, TypedCharacters) {
    Rules positive = Number(cFormatChecker::kNumeric, cFormatChecker::kInteger);
    positive.sign = cFormatChecker::kPositive;
    struct Case {
        const char* name;
        Rules rules;
        int ch;
        bool accepted;
    } cases[] = {
        {"nul", Rules(), 0, false},
        {"control", Number(cFormatChecker::kNumeric, cFormatChecker::kInteger), 8, true},
        {"letter in numeric", Number(cFormatChecker::kNumeric, cFormatChecker::kInteger), 'a', false},
        {"digit in numeric", Number(cFormatChecker::kNumeric, cFormatChecker::kInteger), '7', true},
        {"minus in numeric", Number(cFormatChecker::kNumeric, cFormatChecker::kInteger), '-', true},
        {"minus in positive", positive, '-', false},
        {"point in integer", Number(cFormatChecker::kNumeric, cFormatChecker::kInteger), '.', false},
        {"point in float", Number(cFormatChecker::kNumeric, cFormatChecker::kFloat), '.', true},
        {"grouping in integer", Number(cFormatChecker::kNumeric, cFormatChecker::kInteger), ',', true},
        {"percent sign", Number(cFormatChecker::kPercent, cFormatChecker::kInteger), '%', true},
        {"percent sign in numeric", Number(cFormatChecker::kNumeric, cFormatChecker::kInteger), '%', false},
        {"digit in alpha", Alpha(true), '1', false},
        {"space in alpha", Alpha(true), ' ', true},
        {"above 127 in numeric", Number(cFormatChecker::kNumeric, cFormatChecker::kInteger), 0xE9, true},
        {"above 127 in alpha", Alpha(true), 0x4E2D, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Make(c.rules).IsValidCharacter(c.ch), c.accepted);
    }
    Rules time;
    time.type = cFormatChecker::kTime;
    // The day-part marks of the time style ("AM", "PM") give its letters.
    EXPECT_TRUE(Make(time).IsValidCharacter('p'));
    EXPECT_FALSE(Make(time).IsValidCharacter('z'));
}

TEST(FormatChecker, DisplayErrorShowsTheMessageWithItsArgument) {
    Rules date2;
    date2.type = cFormatChecker::kDate;
    date2.date = cFormatChecker::kMMDDYYYY;
    Rules intMax = Number(cFormatChecker::kNumeric, cFormatChecker::kInteger);
    intMax.limits = true;
    intMax.max = 100;
    struct Case {
        const char* name;
        Rules rules;
        E error;
        std::string shown;
    } cases[] = {
        {"date form", date2, E::E_InvalidDateFormat, "box Please enter the date in the form mm/dd/yyyy.|"},
        {"integer maximum", intMax, E::E_ExceedMax, "box Please enter a number no greater than 100.|"},
        {"not alpha", Alpha(false), E::E_NotAlpha, "box Please enter letters only.|"},
        {"custom validator", Rules(), E::E_Invalid, "box The value is not valid for this field.|"},
        {"time form", Rules(), E::E_InvalidTimeFormat, "box Please enter the time in the form hh:mm.|"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPrompts prompts;
        Make(c.rules).DisplayError(c.error);
        ASSERT_EQ(prompts.shown.size(), 1u);
        EXPECT_EQ(prompts.shown[0], c.shown);
    }
    ScriptedPrompts prompts;
    cFormatChecker().DisplayError(E::E_NoError);
    cFormatChecker().DisplayError(E(24));
    EXPECT_TRUE(prompts.shown.empty());
}

namespace {

std::unique_ptr<XML::CXMLDocument> FormatCheckerParse(const std::string& xml) {
    auto doc = std::make_unique<XML::CXMLDocument>();
    EXPECT_NE(doc->ReadXMLStream(xml.data(), (unsigned long)xml.size()), nullptr) << xml;
    return doc;
}

}  // namespace

TEST(FormatChecker, ReadsTheFormatElement) {
    VADIZ::cResourceParser parser;
    auto doc = FormatCheckerParse(
        "<edittext><format type=\"numeric\" numbertype=\"float\" numbersign=\"positive\" max=\"50\" "
        "placesAfter=\"2\" allowempty=\"true\" allownull=\"false\" datetype=\"dmyy\" texttype=\"Uppercase\"/>"
        "</edittext>");
    cFormatChecker c;
    c.Read(parser, *doc->GetRootObject());
    EXPECT_EQ(c.mType, cFormatChecker::kNumeric);
    EXPECT_EQ(c.mNumberType, cFormatChecker::kFloat);
    EXPECT_EQ(c.mNumberSign, cFormatChecker::kPositive);
    EXPECT_EQ(c.mMax, 50);
    EXPECT_EQ(c.mPlacesAfter, 2);
    EXPECT_FALSE(c.mAllowEmpty) << "allownull is read after allowempty";
    EXPECT_EQ(c.mDateType, cFormatChecker::kMMDDYYYY);
    EXPECT_EQ(c.mTextCase, cFormatChecker::kAnyCase) << "the words are compared exactly";

    auto none = FormatCheckerParse("<edittext/>");
    cFormatChecker d;
    d.Read(parser, *none->GetRootObject());
    EXPECT_EQ(d.mType, cFormatChecker::kAlphaNumeric);
}

TEST(FormatChecker, WritesOnlyWhatDiffersAndReadsItBack) {
    VADIZ::cResourceParser parser;
    auto doc = FormatCheckerParse("<edittext/>");
    cFormatChecker().Write(parser, *doc->GetRootObject());
    EXPECT_EQ(doc->GetRootObject()->GetObjectCount(), 0u) << "a default checker writes no element";

    cFormatChecker c;
    c.mType = cFormatChecker::kPercent;
    c.mNumberType = cFormatChecker::kFloat;
    c.mNumberSign = cFormatChecker::kNegative;
    c.mMax = 10;
    c.mPlacesBefore = 2;
    c.mAllowEmpty = false;
    auto out = FormatCheckerParse("<edittext/>");
    c.Write(parser, *out->GetRootObject());
    const XML::CXMLObject* f = out->GetRootObject()->FindEmbeddedChild(std::string("format"), false);
    ASSERT_NE(f, nullptr);
    std::string v;
    EXPECT_TRUE(f->GetAttribute("type", v));
    EXPECT_EQ(v, "percent");
    EXPECT_FALSE(f->GetAttribute("min", v)) << "the default minimum is not written";
    EXPECT_FALSE(f->GetAttribute("length", v)) << "length belongs to the text types";
    cFormatChecker back;
    back.Read(parser, *out->GetRootObject());
    EXPECT_EQ(back.mType, c.mType);
    EXPECT_EQ(back.mNumberType, c.mNumberType);
    EXPECT_EQ(back.mNumberSign, c.mNumberSign);
    EXPECT_EQ(back.mMax, 10);
    EXPECT_EQ(back.mPlacesBefore, 2);
    EXPECT_FALSE(back.mAllowEmpty);
}
