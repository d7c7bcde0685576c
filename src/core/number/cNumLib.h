// The number-display library: the application's number settings and their record (8, 4, 1020),
// the display format of fields and columns, and the conversions between doubles and display
// texts. Static members only; never instantiated.
#pragma once

#include "core/cTypes.h"
#include "core/text/cStr.h"

class cRWBf;
struct rSystemLocale;

class cNumLib {
public:
    cNumLib() = delete;

    // Display format of a number; passed by value.
    struct rNumFormat {
        // See the flag indexes below; flag 7 is not stored.
        bool flags[8] = {};
        // 0 to 30.
        Int decimals = 0;
    };
    static constexpr Int kFlagThouSep = 0;
    static constexpr Int kFlagCurrency = 1;
    static constexpr Int kFlagPercent = 2;
    static constexpr Int kFlagParens = 3;
    // Set: no thousands separators even with kFlagThouSep.
    static constexpr Int kFlagNoThouSep = 4;
    static constexpr Int kMaxDecimals = 30;

    // Settings.
    static cStr mIntlDecPt;
    static cStr mDecPt;
    static cStr mThouSep;
    static cStr mListSep;
    // 0 the symbol written before a number, 1 the one after.
    static cStr mCurSep[2];
    static cStr mNegativeSign;
    static cStr mPercentSign;
    static cStr mOpenParen;
    static cStr mCloseParen;
    static Double mIntlInchConv;

    static void NumLib_Init();
    static bool NumLib_Read();
    static bool NumLib_Write();
    // The system's are the conventions of the environment's locale.
    static void NumLib_Init_Dflt_From_System(bool separators, bool currency);
    static void NumLib_Init_Dflt_From_Locale(const rSystemLocale& locale, bool separators, bool currency);
    // Flag 0 set, the others clear, decimals cut to 0 to 30.
    static rNumFormat NumLib_NumDispFormat(Int decimals);
    static Int NumLib_NumDispFormat_AppndTo_RWBf(cRWBf* stream, rNumFormat* format);
    static Int NumLib_NumDispFormat_GetFrom_RWBf(cRWBf* stream, rNumFormat* format);
    static Long NumLib_Inches_From_Intl_Units(Long n);
    static Long NumLib_Intl_Units_From_Inches(Long n);

    // Conversions. The current document's currency symbols are used unless useAppCurrency.
    static cStr* NumLib_NumStr_From_Double(Double value, cStr* out, bool useFormat, rNumFormat format,
                                           const cStr* leadSymbol, const cStr* trailSymbol,
                                           bool useAppCurrency);
    // False (value unchanged) when the text is not a number; an empty text gives NilD.
    // A decimalPoint that is given and not empty replaces mDecPt.
    static bool NumLib_Double_From_NumStr(const cStr* text, Double* value, const cStr* decimalPoint);
    static bool NumLib_Long_From_NumStr(const cStr* text, Long* value);
    static bool NumLib_Char_IsCurrency(UInt c, bool useAppCurrency);
    static void NumLib_Strip_CurrencySymbols(cStr* text, bool useAppCurrency);

    // The symbols that the conversions use (the document's or the application's).
    static void NumLib_CurrencySymbols(bool useAppCurrency, cStr* lead, cStr* trail);
};

// The current document's currency symbols, which the database layer installs; without it the
// application's symbols are used.
class IDocCurrencyHost {
public:
    virtual ~IDocCurrencyHost() = default;
    // The two symbols (before, after); false when no document is current.
    virtual bool DocCurrency(cStr* lead, cStr* trail) = 0;
};

// Installs the host (not owned); null removes it.
void DocCurrencyHost_Set(IDocCurrencyHost* host);
IDocCurrencyHost* DocCurrencyHost_Get();
