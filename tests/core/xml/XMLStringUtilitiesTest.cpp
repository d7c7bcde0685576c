/*
 * Pins the string helpers used around the XML classes with fixed inputs and results: conversion
 * between UTF-8 and wide strings, escaping, trimming, line ends, character classes and numbers.
 * The calls are independent, and a helper that fills an output string replaces what was in it. The
 * coding test needs a wchar_t wider than 16 bits, since it builds values such as 0x110000.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "core/xml/XMLStringUtilities.h"

namespace SU = XML::StringUtilities;

TEST(XMLStringUtilities, UTF8Coding) {
    std::wstring w;
    EXPECT_EQ(SU::UTF8ToWString("\xC3\xA9", w), 1);
    EXPECT_EQ(w, L"\u00e9");
    // The result counts wide characters. C3 announces a second byte that never comes, so it
    // becomes U+FFFD and the A is kept, which makes two. The literal is split so that the A is not
    // read as part of the escape.
    EXPECT_EQ(SU::UTF8ToWString("\xC3"
                                "A",
                                w),
              2);
    EXPECT_EQ(w, L"\uFFFDA");
    EXPECT_EQ(SU::UTF8ToWString(nullptr, w), 0);
    EXPECT_TRUE(w.empty());
    // Conversion stops at the zero byte even though the given length reaches past it.
    EXPECT_EQ(SU::UTF8ToWString("ab\0cd", 5, w), 2);
    EXPECT_EQ(w, L"ab");
    EXPECT_EQ(SU::UTF8ToWString("abc", 0ul, w), 0);

    std::string u;
    // Values above U+10FFFF are dropped, while U+10FFFF itself comes out as four bytes.
    SU::WStringToUTF8(std::wstring(L"a\u0007\t\n\r") + wchar_t(0x200000) + wchar_t(0x110000) + L"\U0010FFFF",
                      u);
    EXPECT_EQ(u, "a\x07\t\n\r\xF4\x8F\xBF\xBF");
    SU::WStringToUTF8(L"\u00e9\u20ac\U0001F600", u);
    EXPECT_EQ(u, "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
    // Surrogate halves held as wide characters are joined, and a lone one is replaced.
    SU::WStringToUTF8(std::wstring{wchar_t(0xD83D), wchar_t(0xDE00), wchar_t(0xDC00)}, u);
    EXPECT_EQ(u, "\xF0\x9F\x98\x80\xEF\xBF\xBD");
    SU::UTF8ToWString(u.c_str(), w);
    EXPECT_EQ(w, L"\U0001F600\uFFFD");

    SU::NarrowToWideString("\xE9", w, false);
    EXPECT_EQ(w, L"\u00e9");
    SU::NarrowToWideString("\xC3\xA9", w, true);
    EXPECT_EQ(w, L"\u00e9");
}

TEST(XMLStringUtilities, EscapingDropsForbiddenControls) {
    std::ostringstream os;
    SU::WriteXMLString(os, std::string("<a href=\"x\">&'\x01\x1F\t\n\r</a>"));
    // A null string writes nothing.
    SU::WriteXMLString(os, static_cast<const char*>(nullptr));
    EXPECT_EQ(os.str(), "&lt;a href=&quot;x&quot;&gt;&amp;&apos;\t\n\r&lt;/a&gt;");
}

TEST(XMLStringUtilities, TrimmingAndFiltering) {
    EXPECT_EQ(SU::Trim(" \tab c\n ", " \t\n"), "ab c");
    EXPECT_EQ(SU::Trim("xxx", "x"), "");
    std::wstring t = L"  a b  ";
    SU::TrimSurroundingSpace(t);
    EXPECT_EQ(t, L"a b");
    t = L"   ";
    SU::TrimSurroundingSpace(t);
    EXPECT_EQ(t, L"");
    // The flag picks the direction: true removes the listed characters, false keeps only those.
    EXPECT_EQ(SU::RemoveTrim(L"a1b2", L"12", true), L"ab");
    EXPECT_EQ(SU::RemoveTrim(L"a1b2", L"12", false), L"12");
    EXPECT_EQ(SU::ToAlpha(L"r2d2"), L"rd");
    EXPECT_EQ(SU::ValidateFilePath(L"a\\b\\c"), L"a/b/c");
}

TEST(XMLStringUtilities, LineEnds) {
    EXPECT_EQ(SU::CRtoCRLF(L"a\rb"), L"a\rb");
    // With the flag set, a run of line ends shrinks to a single CR, and a run at the very start is
    // dropped.
    EXPECT_EQ(SU::CRLFtoCR(L"a\r\n\r\nb", true), L"a\rb");
    EXPECT_EQ(SU::CRLFtoCR(L"\n\ra\n", true), L"a\r");
    EXPECT_EQ(SU::CRLFtoCR(L"a\r\nb", false), L"a\r\nb");
    EXPECT_EQ(SU::CRtoSpace(L"a\r\rb"), L"a b");
    EXPECT_EQ(SU::CRtoSpace(L"\rab"), L"ab");
    EXPECT_EQ(SU::CRtoSpace(L"ab\r"), L"ab ");
    EXPECT_EQ(SU::CRtoString("a\rb\r\r", "<br>"), "a<br>b<br>");
    struct Case {
        const wchar_t* in;
        const wchar_t* out;
    } cases[] = {
        {L"plain", L"plain"}, {L"ab\rcd", L"ab..."}, {L"a\r\r", L"a"}, {L"ab\r", L"ab..."}, {L"\rx", L"..."},
    };
    for (const auto& c : cases) EXPECT_EQ(SU::CleanseNewline(c.in), c.out);
}

TEST(XMLStringUtilities, CaseAndClasses) {
    EXPECT_EQ(SU::ToUpper(L"abc"), L"ABC");
    // Built with a length so that the zero character is part of the string; the conversion ends
    // there.
    EXPECT_EQ(SU::ToLower(std::wstring(L"AB\0CD", 5)), L"ab");
    EXPECT_EQ(SU::ToLower(std::string("MiXed")), "mixed");
    EXPECT_TRUE(SU::IsNumeric(L"-1,234.5"));
    EXPECT_FALSE(SU::IsNumeric(L"1-2"));
    EXPECT_TRUE(SU::IsNumeric(L""));
    // The Arabic digit one does not count: only ASCII digits do.
    EXPECT_FALSE(SU::IsNumeric(L"\u0661"));
    EXPECT_TRUE(SU::IsAlpha(L"abc"));
    EXPECT_FALSE(SU::IsAlpha(L"ab1"));
    EXPECT_TRUE(SU::IsUpper(L"AB"));
    EXPECT_TRUE(SU::IsLower(L"ab"));
    EXPECT_FALSE(SU::IsLower(L"aB"));
    EXPECT_TRUE(SU::IsLegalPassword(L"pass word~"));
    EXPECT_FALSE(SU::IsLegalPassword(L"caf\u00e9"));
    EXPECT_TRUE(SU::IsLegalPassword(L""));
}

TEST(XMLStringUtilities, NumbersAndBools) {
    // The width includes the minus sign, and the zeros go after it.
    EXPECT_EQ(SU::StringFromLong(-5, 4), "-005");
    EXPECT_EQ(SU::StringFromLong(42, 0), "42");
    EXPECT_EQ(SU::WStringFromLong(7, 3), L"007");
    EXPECT_EQ(SU::StringFromDouble(3.14159, 0, 2), "3.14");
    // Zero decimals selects the usual six, not none. "2.000000" has eight characters, so a width
    // of ten adds two zeros.
    EXPECT_EQ(SU::StringFromDouble(2, 10, 0), "002.000000");
    EXPECT_EQ(SU::StringFromDouble(-1.5, 7, 1), "-0001.5");
    EXPECT_EQ(SU::StringFromDouble(1.5, 0, 0), "1.500000");
    // 0.25 is exact in binary, so this is a true tie and goes to the even digit.
    EXPECT_EQ(SU::WStringFromDouble(0.25, 0, 1), L"0.2");
    EXPECT_EQ(SU::LongFromString(std::string(" 12x")), 12);
    EXPECT_EQ(SU::LongFromString(std::wstring(L"  -7")), -7);
    EXPECT_EQ(SU::LongFromString(std::wstring(L"none")), 0);
    EXPECT_DOUBLE_EQ(SU::DoubleFromString(std::string("2.5e1")), 25.0);
    EXPECT_DOUBLE_EQ(SU::DoubleFromString(std::wstring(L"0.5")), 0.5);
    EXPECT_TRUE(SU::BoolFromString(std::string("TRUE")));
    EXPECT_TRUE(SU::BoolFromString(std::wstring(L"True")));
    // Only the word counts, in any case: "1" and a trailing space both give false.
    EXPECT_FALSE(SU::BoolFromString(std::string("1")));
    EXPECT_FALSE(SU::BoolFromString(std::string("true ")));
}
