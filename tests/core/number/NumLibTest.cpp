#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/appdata/IAppDataStore.h"
#include "core/number/cNumLib.h"
#include "core/number/cRomanNumerals.h"
#include "core/platform/LocaleConventions.h"
#include "core/stream/cExpRWBf.h"
#include "support/ByteImage.h"

namespace {

std::string NumLibUtf8(const cStr& s) {
    std::string out;
    s.Str_Get_UTF8string(out);
    return out;
}

const cStr* P(const cStr& s) { return &s; }

cStr NumLibText(const char* utf8) {
    cStr s;
    s.Str_Cpy(std::string(utf8));
    return s;
}

// The application's number settings at their defaults, put back after each test.
class NumLibTest : public testing::Test {
protected:
    void SetUp() override {
        saved_[0] = cNumLib::mIntlDecPt, saved_[1] = cNumLib::mDecPt, saved_[2] = cNumLib::mThouSep;
        saved_[3] = cNumLib::mListSep, saved_[4] = cNumLib::mCurSep[0], saved_[5] = cNumLib::mCurSep[1];
        saved_[6] = cNumLib::mNegativeSign;
        AppDataStoreHost_Set(&store_);
        cNumLib::mNegativeSign.Str_Cpy();
        cNumLib::NumLib_Init();
        cNumLib::NumLib_Init_Dflt_From_Locale(testlocale::UnitedStates(), true, true);
    }
    void TearDown() override {
        DocCurrencyHost_Set(nullptr);
        AppDataStoreHost_Set(nullptr);
        cNumLib::mIntlDecPt = saved_[0], cNumLib::mDecPt = saved_[1], cNumLib::mThouSep = saved_[2];
        cNumLib::mListSep = saved_[3], cNumLib::mCurSep[0] = saved_[4], cNumLib::mCurSep[1] = saved_[5];
        cNumLib::mNegativeSign = saved_[6];
    }

    static cNumLib::rNumFormat Format(Int decimals, std::initializer_list<Int> flags) {
        cNumLib::rNumFormat f;
        f.decimals = decimals;
        for (Int i : flags) f.flags[i] = true;
        return f;
    }

    static std::string Show(Double v, bool useFormat, cNumLib::rNumFormat f, const char* lead = nullptr,
                            bool useApp = false) {
        cStr out, symbol = NumLibText(lead ? lead : "");
        cNumLib::NumLib_NumStr_From_Double(v, &out, useFormat, f, lead ? &symbol : nullptr, nullptr, useApp);
        return NumLibUtf8(out);
    }

    cMemAppDataStore store_;
    cStr saved_[7];
};

const cNumLib::rNumFormat kPlain{};

}  // namespace

// A first start takes the conventions of the environment's locale; the C locale groups no
// digits and names no currency, so the thousands flag falls back to the comma.
TEST_F(NumLibTest, InitWritesTheSystemDefaults) {
    const char* saved = std::getenv("LC_ALL");
    const std::string before = saved ? saved : "";
    for (const char* name : {"C", "C.UTF-8", "POSIX"}) {
        SCOPED_TRACE(name);
        ::setenv("LC_ALL", name, 1);
        cMemAppDataStore fresh;
        AppDataStoreHost_Set(&fresh);
        cNumLib::mCurSep[0].Str_Cpy("$");
        cNumLib::NumLib_Init();
        EXPECT_EQ(NumLibUtf8(cNumLib::mDecPt), ".");
        EXPECT_EQ(NumLibUtf8(cNumLib::mThouSep), ",");
        EXPECT_EQ(NumLibUtf8(cNumLib::mCurSep[0]), "");
        EXPECT_EQ(NumLibUtf8(cNumLib::mCurSep[1]), "");
        EXPECT_EQ(NumLibUtf8(cNumLib::mNegativeSign), "-");
        EXPECT_EQ(NumLibUtf8(cNumLib::mPercentSign), "%");
        EXPECT_TRUE(fresh.HasRecord(8, 4, 1020));
        AppDataStoreHost_Set(&store_);
    }
    if (saved)
        ::setenv("LC_ALL", before.c_str(), 1);
    else
        ::unsetenv("LC_ALL");
}

TEST_F(NumLibTest, LocaleConventions) {
    rSystemLocale german = testlocale::UnitedStates();
    german.decimalPoint = ",";
    german.thousandsSep = ".";
    german.currencyBefore.clear();
    german.currencyAfter = " \xE2\x82\xAC";
    german.negativeSign = "-";
    cNumLib::NumLib_Init_Dflt_From_Locale(german, true, true);
    EXPECT_EQ(NumLibUtf8(cNumLib::mDecPt), ",");
    EXPECT_EQ(NumLibUtf8(cNumLib::mIntlDecPt), ",");
    EXPECT_EQ(NumLibUtf8(cNumLib::mThouSep), ".");
    EXPECT_EQ(Show(-1234.5, true, Format(2, {0, 1})), "-1.234,50 \xE2\x82\xAC");
    // A locale with a decimal comma and no grouping gets the point for the thousands flag.
    german.thousandsSep.clear();
    cNumLib::NumLib_Init_Dflt_From_Locale(german, true, false);
    EXPECT_EQ(NumLibUtf8(cNumLib::mThouSep), ".");
}

TEST_F(NumLibTest, DisplayTexts) {
    struct Case {
        const char* name;
        Double value;
        bool useFormat;
        cNumLib::rNumFormat format;
        const char* expected;
    } cases[] = {
        {"nil plain", NilD, false, Format(2, {0}), ""},
        {"nil formatted", NilD, true, Format(2, {0}), "0.00"},
        {"no decimals", 1234567, true, Format(0, {0}), "1,234,567"},
        {"plain keeps no separators", 1234567, false, Format(0, {0}), "1234567"},
        {"three digits", 999, true, Format(0, {0}), "999"},
        {"three digits negative", -999, true, Format(0, {0}), "-999"},
        {"four digits negative", -1234, true, Format(1, {0}), "-1,234.0"},
        {"percent unscaled", 0.5, true, Format(1, {2}), "0.5%"},
        {"flag 4 wins", 1234567, true, Format(0, {0, 4}), "1234567"},
        {"exponent form keeps its digits", 2e15, true, Format(0, {0}), "2E+15"},
        {"exponent form with decimals", 2e15, true, Format(3, {0}), "2.000E+15"},
        {"parentheses without flag 0", -5, true, Format(0, {3}), "(5)"},
        {"decimals cut to 30", 1, true, Format(45, {}), "1.000000000000000000000000000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Show(c.value, c.useFormat, c.format), c.expected);
    }
}

TEST_F(NumLibTest, CurrencyAndParentheses) {
    EXPECT_EQ(Show(-1234.5, true, Format(2, {0, 1, 3}), "$"), "($1,234.50)");
    EXPECT_EQ(Show(-1234.5, true, Format(2, {0, 1}), "$"), "$-1,234.50");

    // The document's symbols stand unless explicit ones are given; the application's when asked.
    struct Kronor : IDocCurrencyHost {
        bool DocCurrency(cStr* lead, cStr* trail) override {
            lead->Str_Cpy();
            trail->Str_Cpy(std::string(" kr"));
            return true;
        }
    } kronor;
    DocCurrencyHost_Set(&kronor);
    EXPECT_EQ(Show(12, true, Format(2, {1})), "12.00 kr");
    EXPECT_EQ(Show(12, true, Format(2, {1}), "\xC2\xA3"), "\xC2\xA3"
                                                          "12.00 kr");
    EXPECT_EQ(Show(12, true, Format(2, {1}), "\xC2\xA3", true), "$12.00");
}

TEST_F(NumLibTest, OtherSeparators) {
    cNumLib::mDecPt.Str_Cpy(",");
    cNumLib::mThouSep.Str_Cpy(".");
    cNumLib::mCurSep[0].Str_Cpy();
    cNumLib::mCurSep[1] = NumLibText(" \xE2\x82\xAC");
    EXPECT_EQ(Show(-1234.5, true, Format(2, {0, 1})), "-1.234,50 \xE2\x82\xAC");
    Double v = 0;
    EXPECT_TRUE(cNumLib::NumLib_Double_From_NumStr(P(NumLibText("-1.234,50 \xE2\x82\xAC")), &v, nullptr));
    EXPECT_DOUBLE_EQ(v, -1234.5);

    cNumLib::mNegativeSign = NumLibText("\xE2\x88\x92");
    EXPECT_EQ(Show(-2.5, true, Format(1, {})), "\xE2\x88\x92"
                                               "2,5");
    EXPECT_TRUE(cNumLib::NumLib_Double_From_NumStr(P(NumLibText("\xE2\x88\x92"
                                                                "2,5")),
                                                   &v, nullptr));
    EXPECT_DOUBLE_EQ(v, -2.5);
}

TEST_F(NumLibTest, Reading) {
    struct Case {
        const char* text;
        bool ok;
        Double value;
    } cases[] = {
        {"(1,234.50)", true, -1234.5},
        {"1a", false, 0},
        {"12%", true, 12},
        {"", true, NilD},
        {"$-1,234.50", true, -1234.5},
        {"-$1,234.50", true, -1234.5},
        {" 7 ", true, 7},
        {"-12", true, -12},
        {"12-3", false, 0},
        {"--5", false, 0},
        {"5-", false, 0},
        {"1(2)", false, 0},
        {"$", true, NilD},
        {"1.5E3", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Double v = 99;
        EXPECT_EQ(cNumLib::NumLib_Double_From_NumStr(P(NumLibText(c.text)), &v, nullptr), c.ok);
        if (!c.ok)
            EXPECT_EQ(v, 99);
        else if (IS_NilD(c.value))
            EXPECT_TRUE(IS_NilD(v));
        else
            EXPECT_DOUBLE_EQ(v, c.value);
    }
    Double v = 0;
    EXPECT_TRUE(cNumLib::NumLib_Double_From_NumStr(P(NumLibText("1234,5")), &v, P(NumLibText(","))));
    EXPECT_DOUBLE_EQ(v, 1234.5);

    Long n = 7;
    EXPECT_TRUE(cNumLib::NumLib_Long_From_NumStr(P(NumLibText("-2.9")), &n));
    EXPECT_EQ(n, -2);
    EXPECT_FALSE(cNumLib::NumLib_Long_From_NumStr(P(NumLibText("x")), &n));
    EXPECT_EQ(n, -2);
    EXPECT_FALSE(cNumLib::NumLib_Long_From_NumStr(P(NumLibText("99999999999")), &n));
    EXPECT_EQ(n, -2);
}

TEST_F(NumLibTest, StrippingCurrency) {
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"($1,234.50)", "(1,234.50)"}, {"$-5", "-5"}, {"-$5", "-5"}, {"$5", "5"}, {"5", "5"}, {"", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        cStr s = NumLibText(c.text);
        cNumLib::NumLib_Strip_CurrencySymbols(&s, false);
        EXPECT_EQ(NumLibUtf8(s), c.expected);
    }
    EXPECT_TRUE(cNumLib::NumLib_Char_IsCurrency('$', true));
    EXPECT_FALSE(cNumLib::NumLib_Char_IsCurrency('5', true));
}

TEST_F(NumLibTest, NumberTests) {
    struct Case {
        const char* text;
        bool allowMinus, isNumber, isDouble;
    } cases[] = {
        {"12abc", false, false, false},
        {"-.5", true, true, true},
        {".", false, false, true},
        {"abc", false, false, false},
        {"--5", true, false, false},
        {"..5", false, false, false},
        {"-5", false, false, false},
        {"", false, false, true},
        {"12-3", true, false, false},
        {"$1,234.50", false, false, true},
        {"(12)", true, false, true},
        {"12%%", false, false, false},
        {"1 2", false, false, true},
        {"5)", false, false, true},
        {")5", false, false, false},
        // A whole number: digits, one decimal mark at most, a leading minus where allowed.
        {"12-", true, false, false},
        {"-", true, false, true},
        {"-12.5", true, true, true},
        {"12.", false, true, true},
        {"007", false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        cStr s = NumLibText(c.text);
        EXPECT_EQ(s.Str_IsNumber(c.allowMinus), c.isNumber);
        EXPECT_EQ(NumLibUtf8(s), c.text);
        EXPECT_EQ(s.Str_IsDouble(c.allowMinus), c.isDouble);
    }
    cStr s = NumLibText("$12");
    s.Str_IsDouble(false);
    EXPECT_EQ(NumLibUtf8(s), "12");
}

TEST_F(NumLibTest, DisplayFormatStoredForm) {
    EXPECT_EQ(cNumLib::NumLib_NumDispFormat(45).decimals, 30);
    EXPECT_EQ(cNumLib::NumLib_NumDispFormat(-3).decimals, 0);
    cNumLib::rNumFormat f = cNumLib::NumLib_NumDispFormat(4);
    EXPECT_TRUE(f.flags[0]);
    for (Int i = 1; i < 8; ++i) EXPECT_FALSE(f.flags[i]);

    f.flags[3] = f.flags[6] = f.flags[7] = true;
    cExpRWBf* s = static_cast<cExpRWBf*>(INIT_NEW_RWBf(new cExpRWBf, 512, true, MachineType_Native));
    ASSERT_EQ(cNumLib::NumLib_NumDispFormat_AppndTo_RWBf(s, &f), 0);
    EXPECT_EQ(s->RWBf_Length(), 11);
    cNumLib::rNumFormat back;
    ASSERT_EQ(cNumLib::NumLib_NumDispFormat_GetFrom_RWBf(s, &back), 0);
    for (Int i = 0; i < 7; ++i) EXPECT_EQ(back.flags[i], f.flags[i]) << i;
    EXPECT_FALSE(back.flags[7]);
    EXPECT_EQ(back.decimals, 4);
    DISP_Obj(s);

    // Big-endian writer, decimals out of range.
    ImageBytes image(true);
    image.i16(1).u8(1).u8(0).u8(0).u8(1).u8(0).u8(0).u8(0).i16(99);
    cExpRWBf* r = StreamOver(image.bytes(), false);
    r->SetMachineType(MachineType_Mac);
    ASSERT_EQ(cNumLib::NumLib_NumDispFormat_GetFrom_RWBf(r, &back), 0);
    EXPECT_TRUE(back.flags[0]);
    EXPECT_TRUE(back.flags[3]);
    EXPECT_FALSE(back.flags[1]);
    EXPECT_EQ(back.decimals, 30);
    EXPECT_NE(cNumLib::NumLib_NumDispFormat_GetFrom_RWBf(r, &back), 0);
    DISP_Obj(r);
}

TEST_F(NumLibTest, SettingsRecordRoundTrip) {
    cNumLib::mDecPt.Str_Cpy(",");
    cNumLib::mThouSep.Str_Cpy(" ");
    cNumLib::mCurSep[0].Str_Cpy();
    cNumLib::mCurSep[1].Str_Cpy(" SEK");
    cNumLib::mNegativeSign.Str_Cpy("~");
    ASSERT_TRUE(cNumLib::NumLib_Write());
    cNumLib::NumLib_Init_Dflt_From_System(true, true);
    cNumLib::mNegativeSign.Str_Cpy();
    ASSERT_TRUE(cNumLib::NumLib_Read());
    EXPECT_EQ(NumLibUtf8(cNumLib::mDecPt), ",");
    EXPECT_EQ(NumLibUtf8(cNumLib::mThouSep), " ");
    EXPECT_EQ(NumLibUtf8(cNumLib::mCurSep[1]), " SEK");
    EXPECT_EQ(NumLibUtf8(cNumLib::mNegativeSign), "~");
    EXPECT_EQ(NumLibUtf8(cNumLib::mIntlDecPt), ".");
    EXPECT_EQ(store_.OutstandingBlocks(), 0);
}

TEST_F(NumLibTest, SettingsRecordOfABigEndianVersion1Writer) {
    ImageBytes image(true);
    image.u8(0).i16(1);
    for (const char16_t* s : {u",", u",", u".", u";", u"", u" F"}) StoredStr(image, s);
    const auto& b = image.bytes();
    ASSERT_EQ(store_.WriteAppData(8, 4, 1020, b.data(), 0, Long(b.size())), 0);
    cNumLib::mNegativeSign.Str_Cpy();
    cNumLib::NumLib_Init();
    EXPECT_EQ(NumLibUtf8(cNumLib::mDecPt), ",");
    EXPECT_EQ(NumLibUtf8(cNumLib::mThouSep), ".");
    EXPECT_EQ(NumLibUtf8(cNumLib::mCurSep[1]), " F");
    EXPECT_EQ(NumLibUtf8(cNumLib::mNegativeSign), "-");
    EXPECT_EQ(store_.Record(8, 4, 1020), b) << "a record that was read is not written again";
}

TEST_F(NumLibTest, InchConversions) {
    EXPECT_EQ(cNumLib::NumLib_Inches_From_Intl_Units(7), 7);
    cNumLib::mIntlInchConv = 2.54;
    EXPECT_EQ(cNumLib::NumLib_Inches_From_Intl_Units(10), 3);
    EXPECT_EQ(cNumLib::NumLib_Intl_Units_From_Inches(-10), -25);
    cNumLib::mIntlInchConv = 1.0;
}

TEST(RomanNumerals, Numbers) {
    struct Case {
        Long n;
        const wchar_t* expected;
    } cases[] = {{1994, L"MCMXCIV"}, {4000, L"Mv"}, {4000000, L"m "},           {0, L""},
                 {9, L"IX"},         {5000, L"v"},  {3888, L"MMMDCCCLXXXVIII"}, {10000000, L""},
                 {-5, L""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        std::wstring out = L"<";
        cRomanNumerals::NumberToRoman(c.n, out);
        EXPECT_EQ(out, std::wstring(L"<") + c.expected);
    }
}
