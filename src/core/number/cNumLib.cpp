/*
 * Turns doubles into display texts and display texts back into numbers, using one set of static
 * settings for decimal mark, separators, signs and currency symbols. NumLib_Init comes before the
 * conversions: it loads the settings from their record, or takes them from the system locale, and
 * then sets the marks that are not stored. Currency symbols come from the current document through
 * the installed host, with the application's pair as the fallback. Parsing and the number tests
 * first move the negative sign to the front as a plain '-', so their scans need not look for the
 * configured sign.
 */
#include "core/number/cNumLib.h"

#include <cmath>

#include "core/obj/RetainPointer.h"
#include "core/obj/cObj.h"
#include "core/platform/SystemLocale.h"
#include "core/stream/AppDataRecord.h"
#include "core/stream/cAppDRWBf.h"

cStr cNumLib::mIntlDecPt;
cStr cNumLib::mDecPt;
cStr cNumLib::mThouSep;
cStr cNumLib::mListSep;
cStr cNumLib::mCurSep[2];
cStr cNumLib::mNegativeSign;
cStr cNumLib::mPercentSign;
cStr cNumLib::mOpenParen;
cStr cNumLib::mCloseParen;
Double cNumLib::mIntlInchConv = 1.0;

namespace {

constexpr Int kNumLibSettingsFolder = 8;
constexpr Int kNumLibSettingsKind = 4;
constexpr Int kNumLibSettingsId = 1020;
// From version 2 on the negative sign follows the six other strings. NumLib_Read and NumLib_Write
// walk the fields in the same order, so a change to one needs the same change in the other.
constexpr UInt kNumLibSettingsVersion = 2;

// Not owned: the installer must set this back to null before its host is destroyed, since currency
// lookups call through it.
IDocCurrencyHost* gDocCurrency = nullptr;

UInt First(const cStr& s) { return s.Str_Empty() ? UInt(0) : s.Str_Chr_At_Pos(0); }

UInt DecimalMark() {
    const UInt c = First(cNumLib::mDecPt);
    return c ? c : UInt('.');
}

bool IsDigit(UInt c) { return c >= '0' && c <= '9'; }

bool Contains(const cStr& s, UInt c) {
    for (Long i = 0; i < s.Str_Length(); ++i)
        if (s.Str_Chr_At_Pos(i) == c) return true;
    return false;
}

// Works by single characters, not whole symbols: with a lead symbol "EUR", each of 'E', 'U' and
// 'R' counts.
bool IsSymbolChar(UInt c, const cStr& lead, const cStr& trail) {
    return Contains(lead, c) || Contains(trail, c);
}

bool MatchesAt(const cStr& text, Long pos, const cStr& piece) {
    const Long n = piece.Str_Length();
    // An empty piece matches nowhere, so an unset sign or parenthesis is never found in a text.
    if (n == 0 || pos < 0 || pos + n > text.Str_Length()) return false;
    for (Long i = 0; i < n; ++i)
        if (text.Str_Chr_At_Pos(pos + i) != piece.Str_Chr_At_Pos(i)) return false;
    return true;
}

// Moves the negative sign of a number text to the front as '-'. A number carries its sign
// before its first digit, point or separator: only spaces and currency symbols may precede
// it, and there is at most one. Anything else ("12-3", "--5") is refused.
bool NormalizeNegativeSign(cStr* text, bool useAppCurrency) {
    cStr lead, trail;
    cNumLib::NumLib_CurrencySymbols(useAppCurrency, &lead, &trail);
    const cStr& sign = cNumLib::mNegativeSign;
    Long signPos = -1;
    Long signLen = 0;
    for (Long i = 0; i < text->Str_Length();) {
        Long len = 0;
        // The configured sign is tried before a plain '-', so a sign of several characters is
        // taken whole and a typed '-' still works whatever the setting.
        if (MatchesAt(*text, i, sign)) {
            len = sign.Str_Length();
        } else if (text->Str_Chr_At_Pos(i) == '-') {
            len = 1;
        }
        if (len == 0) {
            ++i;
            continue;
        }
        if (signPos >= 0) return false;
        for (Long k = 0; k < i; ++k) {
            const UInt c = text->Str_Chr_At_Pos(k);
            if (c != ' ' && !IsSymbolChar(c, lead, trail)) return false;
        }
        signPos = i;
        signLen = len;
        i += len;
    }
    if (signPos < 0) return true;
    // The text is edited only after the whole scan has passed, so a refused text stays unchanged.
    // With lead symbol "$", "$-5" becomes "-$5".
    text->Str_Delete(signPos, signPos + signLen - 1);
    text->Str_Insert_Char(0, '-');
    return true;
}

// Reads and applies one string of the record, keeping the old value when the read fails.
bool ReadString(cRWBf* s, cStr* target) {
    cStr value;
    if (value.Str_GetFrom_RWBf(s) != 0) return false;
    *target = value;
    return true;
}

}  // namespace

void DocCurrencyHost_Set(IDocCurrencyHost* host) { gDocCurrency = host; }

IDocCurrencyHost* DocCurrencyHost_Get() { return gDocCurrency; }

void cNumLib::NumLib_CurrencySymbols(bool useAppCurrency, cStr* lead, cStr* trail) {
    if (!useAppCurrency && gDocCurrency && gDocCurrency->DocCurrency(lead, trail)) return;
    *lead = mCurSep[0];
    *trail = mCurSep[1];
}

// ---- Settings -------------------------------------------------------------------------------

void cNumLib::NumLib_Init() {
    // A failed read may have replaced some strings already; the locale defaults then overwrite the
    // separators and currency symbols, and the result is stored for the next start.
    if (!NumLib_Read()) {
        NumLib_Init_Dflt_From_System(true, true);
        NumLib_Write();
    }
    mPercentSign.Str_Cpy("%");
    mOpenParen.Str_Cpy("(");
    mCloseParen.Str_Cpy(")");
    // Runs after the write, so a locale without a negative sign can leave an empty one in the
    // record; the next start fills it in here again. With an empty sign, negative values would be
    // displayed like positive ones.
    if (mNegativeSign.Str_Empty()) mNegativeSign.Str_Cpy("-");
    mIntlInchConv = 1.0;
}

bool cNumLib::NumLib_Read() {
    UInt version = 0;
    auto s = ZOV::RetainPointer<cAppDRWBf>::Adopt(
        AppDataRecord_Open(kNumLibSettingsFolder, kNumLibSettingsKind, kNumLibSettingsId, &version));
    if (!s) return false;
    bool ok = true;
    cStr* fields[] = {&mIntlDecPt, &mDecPt, &mThouSep, &mListSep, &mCurSep[0], &mCurSep[1]};
    // After the first failure no further string is read. Those read earlier keep their new values.
    for (cStr* f : fields)
        if (ok) ok = ReadString(s.get(), f);
    if (ok && version >= 2) ok = ReadString(s.get(), &mNegativeSign);
    return ok;
}

bool cNumLib::NumLib_Write() {
    // Number settings, application-data record (8, 4, 1020), writer's byte order:
    //   Char  machine type (2)
    //   UInt  version (2)
    //   then, each as a stored string (UInt 1, Long byte count, UTF-16 units):
    //   system decimal point, decimal point, thousands separator, list separator,
    //   currency symbol before, currency symbol after, negative sign (from version 2)
    auto s = ZOV::RetainPointer<cAppDRWBf>::Adopt(AppDataRecord_Create(
        kNumLibSettingsFolder, kNumLibSettingsKind, kNumLibSettingsId, kNumLibSettingsVersion));
    if (!s) return false;
    Int err = 0;
    const cStr* fields[] = {&mIntlDecPt, &mDecPt,     &mThouSep,     &mListSep,
                            &mCurSep[0], &mCurSep[1], &mNegativeSign};
    for (const cStr* f : fields)
        if (err == 0) err = f->Str_ApndTo_RWBf(s.get());
    if (err == 0) s->AppDRWBf_Build_Data();
    return err == 0;
}

void cNumLib::NumLib_Init_Dflt_From_System(bool separators, bool currency) {
    NumLib_Init_Dflt_From_Locale(SystemLocale::Current(), separators, currency);
}

void cNumLib::NumLib_Init_Dflt_From_Locale(const rSystemLocale& sys, bool separators, bool currency) {
    if (separators) {
        mIntlDecPt.Str_Cpy(sys.decimalPoint);
        mDecPt.Str_Cpy(sys.decimalPoint);
        // The thousands flag of a display format needs a separator even where the locale
        // groups no digits (the C locale): the one that differs from the decimal point.
        if (!sys.thousandsSep.empty())
            mThouSep.Str_Cpy(sys.thousandsSep);
        else
            mThouSep.Str_Cpy(sys.decimalPoint == "," ? "." : ",");
        // The locale names no list separator; ";" never clashes with a decimal comma.
        mListSep.Str_Cpy(";");
        if (!sys.negativeSign.empty()) mNegativeSign.Str_Cpy(sys.negativeSign);
    }
    if (currency) {
        mCurSep[0].Str_Cpy(sys.currencyBefore);
        mCurSep[1].Str_Cpy(sys.currencyAfter);
    }
}

cNumLib::rNumFormat cNumLib::NumLib_NumDispFormat(Int decimals) {
    rNumFormat f;
    f.flags[kFlagThouSep] = true;
    f.decimals = decimals < 0 ? Int(0) : decimals > kMaxDecimals ? kMaxDecimals : decimals;
    return f;
}

Int cNumLib::NumLib_NumDispFormat_AppndTo_RWBf(cRWBf* stream, rNumFormat* format) {
    // Number display format: UInt version (1), seven Bool flags (0 to 6), Int decimals.
    Int err = stream->RWBf_Apnd_UInt(1);
    // Flag 7 is left out, so the stored form has seven flags. NumLib_NumDispFormat_GetFrom_RWBf
    // must read the same order and count.
    for (Int i = 0; i < 7 && err == 0; ++i) err = stream->RWBf_Apnd_Bool(Bool(format->flags[i] ? 1 : 0));
    if (err == 0) err = stream->RWBf_Apnd_Int(format->decimals);
    return err;
}

Int cNumLib::NumLib_NumDispFormat_GetFrom_RWBf(cRWBf* stream, rNumFormat* format) {
    UInt version = 0;
    Int err = stream->RWBf_Get_UInt(version);
    for (Int i = 0; i < 7 && err == 0; ++i) {
        Bool b = 0;
        err = stream->RWBf_Get_Bool(b);
        if (err == 0) format->flags[i] = b != 0;
    }
    Int decimals = 0;
    if (err == 0) err = stream->RWBf_Get_Int(decimals);
    if (err == 0)
        format->decimals = decimals < 0 ? Int(0) : decimals > kMaxDecimals ? kMaxDecimals : decimals;
    return err;
}

Long cNumLib::NumLib_Inches_From_Intl_Units(Long n) {
    if (mIntlInchConv == 0.0) return n;
    return Long(std::trunc(Double(n) / mIntlInchConv));
}

// Both directions cut toward zero, so a round trip can lose a unit: with a factor of 2.5, 3
// becomes 7 (from 7.5), and 7 becomes 2 (from 2.8).
Long cNumLib::NumLib_Intl_Units_From_Inches(Long n) { return Long(std::trunc(Double(n) * mIntlInchConv)); }

// ---- Conversions ----------------------------------------------------------------------------

cStr* cNumLib::NumLib_NumStr_From_Double(Double value, cStr* out, bool useFormat, rNumFormat format,
                                         const cStr* leadSymbol, const cStr* trailSymbol,
                                         bool useAppCurrency) {
    cStr lead, trail;
    if (!useAppCurrency && gDocCurrency && gDocCurrency->DocCurrency(&lead, &trail)) {
        if (leadSymbol) lead = *leadSymbol;
        if (trailSymbol) trail = *trailSymbol;
    } else {
        lead = mCurSep[0];
        trail = mCurSep[1];
    }
    out->Str_Cpy();
    if (!useFormat && IS_NilD(value)) return out;
    const bool parens = useFormat && format.flags[kFlagParens] && value < 0.0;
    if (parens) value = -value;
    // Not idle: negative zero compares equal to 0.0 and is replaced by positive zero before it is
    // converted.
    if (value == 0.0) value = 0.0;

    cStr digits;
    Long signLen = 0;
    // NaN fails every ordered comparison, so it is named here; otherwise it would fall to the
    // other branch and get a negative sign.
    if (value >= 0.0 || std::isnan(value)) {
        digits.Str_Cpy_Double(value, format.decimals, false, false);
        *out = digits;
    } else {
        // The magnitude is converted alone and the configured sign put before it. signLen then
        // marks where the digits begin, so that grouping leaves the sign alone.
        digits.Str_Cpy_Double(-value, format.decimals, false, false);
        *out = mNegativeSign;
        out->Str_Cat(&digits);
        signLen = mNegativeSign.Str_Length();
    }

    const Long point = out->Str_rChr('.');
    if (point > 0 && !mDecPt.Str_Empty()) out->Str_Set_Chr_At_Pos(point, First(mDecPt));

    if (useFormat) {
        if (format.flags[kFlagThouSep] && !format.flags[kFlagNoThouSep] && !mThouSep.Str_Empty()) {
            // The integer part ends at its first non-digit: the decimal mark, an exponent or the end.
            Long end = signLen;
            while (end < out->Str_Length() && IsDigit(out->Str_Chr_At_Pos(end))) ++end;
            // Works from right to left, so an insertion does not shift the positions still to
            // come. For "1234567.50" end is 7: separators go in at 4 and then at 1, giving
            // "1,234,567.50". For "-123" end is 4 and pos 1 equals signLen, so none is added.
            for (Long pos = end - 3; pos > signLen; pos -= 3) out->Str_Insert(&mThouSep, pos);
        }
        // Symbols go outside the sign but inside the parentheses: -1234.5 with "$", grouping and
        // two decimals gives "$-1,234.50", or "($1,234.50)" with the parentheses flag.
        if (format.flags[kFlagCurrency]) {
            if (!lead.Str_Empty()) out->Str_Insert(&lead, 0);
            if (!trail.Str_Empty()) out->Str_Cat(&trail);
        }
        if (format.flags[kFlagPercent]) out->Str_Cat(&mPercentSign);
    }
    if (parens) {
        out->Str_Insert(&mOpenParen, 0);
        out->Str_Cat(&mCloseParen);
    }
    return out;
}

bool cNumLib::NumLib_Double_From_NumStr(const cStr* text, Double* value, const cStr* decimalPoint) {
    if (!text || text->Str_Empty()) {
        if (value) *value = NilD;
        return true;
    }
    cStr work(*text);
    if (!NormalizeNegativeSign(&work, false)) return false;
    const UInt mark =
        (decimalPoint && !decimalPoint->Str_Empty()) ? decimalPoint->Str_Chr_At_Pos(0) : DecimalMark();
    const UInt thou = First(mThouSep);
    const UInt open = First(mOpenParen);
    const UInt close = First(mCloseParen);
    const UInt percent = First(mPercentSign);
    // Collects a plain form with '.' as the point and '-' as the sign, whatever the settings. With
    // ',' as decimal mark, '.' as thousands separator and "€" as trail symbol, "1.234,5 €" becomes
    // "1234.5".
    std::u16string clean;
    for (Long i = 0; i < work.Str_Length(); ++i) {
        const UInt c = work.Str_Chr_At_Pos(i);
        // A decimal mark handed in that equals the thousands separator is the decimal mark.
        if (IsDigit(c)) {
            clean += char16_t(c);
        } else if (c == mark) {
            clean += u'.';
        } else if (c == ' ' || (thou && c == thou)) {
        } else if (c == '-') {
            clean += u'-';
        } else if (open && c == open) {
            // An opening parenthesis counts as the minus and must come first; the closing one is
            // dropped, so "(12)" becomes "-12". A percent sign is dropped without scaling: "50%"
            // gives 50.
            if (i != 0) return false;
            clean += u'-';
        } else if ((close && c == close) || (percent && c == percent)) {
        } else if (NumLib_Char_IsCurrency(c, false)) {
        } else {
            return false;
        }
    }
    if (value) {
        // Spaces or symbols alone, such as a lone "$", are accepted and give NilD, as an empty
        // text does.
        if (clean.empty()) {
            *value = NilD;
        } else {
            cStr cleaned(clean.c_str());
            *value = cleaned.Str_Get_Double();
        }
    }
    return true;
}

bool cNumLib::NumLib_Long_From_NumStr(const cStr* text, Long* value) {
    Double d = 0.0;
    if (!NumLib_Double_From_NumStr(text, &d, nullptr)) return false;
    d = std::trunc(d);
    // Truncation comes first, so 2147483647.9 still fits and "-12.9" gives -12. The negated form
    // of the test also turns away NaN, for which both comparisons are false.
    if (!(d >= -2147483648.0 && d <= 2147483647.0)) return false;
    if (value) *value = Long(d);
    return true;
}

bool cNumLib::NumLib_Char_IsCurrency(UInt c, bool useAppCurrency) {
    cStr lead, trail;
    NumLib_CurrencySymbols(useAppCurrency, &lead, &trail);
    return IsSymbolChar(c, lead, trail);
}

void cNumLib::NumLib_Strip_CurrencySymbols(cStr* text, bool useAppCurrency) {
    if (!text || text->Str_Empty()) return;
    cStr lead, trail;
    NumLib_CurrencySymbols(useAppCurrency, &lead, &trail);
    cStr normalized(*text);
    if (NormalizeNegativeSign(&normalized, useAppCurrency)) *text = normalized;

    // Remembers what was taken off around the number, so that the symbols inside can be removed
    // and the wrapping put back: with lead symbol "$", "($5)" becomes "(5)" and "$-5" becomes
    // "-5".
    enum { kPlain, kParens, kNegative } wrap = kPlain;
    cStr body;
    const Long len = text->Str_Length();
    const Long closeLen = mCloseParen.Str_Length();
    if (MatchesAt(*text, 0, mOpenParen) && closeLen > 0 && text->Str_Str(&mCloseParen) == len - closeLen &&
        len - closeLen >= mOpenParen.Str_Length()) {
        body.Str_Cpy(text, mOpenParen.Str_Length(), len - closeLen - mOpenParen.Str_Length());
        wrap = kParens;
    } else if (text->Str_Chr_At_Pos(0) == '-') {
        body.Str_Cpy(text, 1, NilL);
        wrap = kNegative;
    } else {
        body = *text;
    }
    if (!lead.Str_Empty() && body.Str_Str(&lead) >= 0) {
        const Long n = lead.Str_Length() < body.Str_Length() ? lead.Str_Length() : body.Str_Length();
        if (n > 0) body.Str_Delete(0, n - 1);
    }
    if (!trail.Str_Empty() && body.Str_Str(&trail) >= 0) {
        const Long bl = body.Str_Length();
        const Long n = trail.Str_Length() < bl ? trail.Str_Length() : bl;
        if (n > 0) body.Str_Delete(bl - n, bl - 1);
    }
    switch (wrap) {
    case kParens:
        *text = mOpenParen;
        text->Str_Cat(&body);
        text->Str_Cat(&mCloseParen);
        break;
    case kNegative:
        *text = mNegativeSign;
        text->Str_Cat(&body);
        break;
    case kPlain:
        *text = body;
        break;
    }
}

// ---- Number tests of cStr -------------------------------------------------------------------

bool cStr::Str_IsNumber(bool allowMinus) const {
    // Works on a copy, so the text is left alone. A decimal point is accepted, but separators,
    // spaces and currency symbols are not: with '.' as the mark, "12.5" passes and "1,234" does
    // not.
    cStr work(*this);
    if (!NormalizeNegativeSign(&work, false)) return false;
    const UInt mark = DecimalMark();
    bool pointSeen = false, digitSeen = false;
    // A whole number only: "12-" is no integer entry, and "12abc" no number in a formula.
    for (Long i = 0; i < work.Str_Length(); ++i) {
        const UInt c = work.Str_Chr_At_Pos(i);
        if (IsDigit(c)) {
            digitSeen = true;
        } else if (c == mark) {
            if (pointSeen) return false;
            pointSeen = true;
        } else if (c == '-') {
            if (i != 0 || !allowMinus) return false;
        } else {
            return false;
        }
    }
    // Refuses an empty text, a lone "-" and a lone point.
    return digitSeen;
}

bool cStr::Str_IsDouble(bool allowMinus) {
    // Changes the object itself: currency symbols are removed from it even if the test then fails.
    cNumLib::NumLib_Strip_CurrencySymbols(this, false);
    cStr work(*this);
    if (!NormalizeNegativeSign(&work, false)) return false;
    const UInt mark = DecimalMark();
    const UInt open = First(cNumLib::mOpenParen);
    const UInt close = First(cNumLib::mCloseParen);
    const UInt percent = First(cNumLib::mPercentSign);
    // Cleared by the first digit or sign, so a minus or opening parenthesis is refused after
    // either. An opening parenthesis therefore also needs allowMinus.
    bool minusAllowed = allowMinus;
    bool pointSeen = false;
    bool percentSeen = false;
    const Long n = work.Str_Length();
    for (Long i = 0; i < n; ++i) {
        const UInt c = work.Str_Chr_At_Pos(i);
        if (IsDigit(c)) {
            minusAllowed = false;
        } else if (c == ' ' || Contains(cNumLib::mThouSep, c)) {
            return true;
        } else if (c == '-' || (open && c == open)) {
            if (!minusAllowed) return false;
            minusAllowed = false;
        } else if (close && c == close) {
            if (i != n - 1) return false;
        } else if (c == mark) {
            if (pointSeen) return false;
            pointSeen = true;
        } else if (percent && c == percent) {
            if (percentSeen) return false;
            percentSeen = true;
        } else if (!cNumLib::NumLib_Char_IsCurrency(c, false)) {
            return false;
        }
    }
    return true;
}
