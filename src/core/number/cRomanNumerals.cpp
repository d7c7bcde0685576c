/*
 * Writes a number in Roman numerals, one decimal place at a time from the millions down to the
 * units, with lower-case letters for the symbols from 5000 up.
 */
#include "core/number/cRomanNumerals.h"

namespace {
const std::wstring kI = L"I", kV = L"V", kX = L"X", kL = L"L", kC = L"C", kD = L"D", kM = L"M";
const std::wstring k5K = L"v", k10K = L"x", k50K = L"l", k100K = L"c", k500K = L"d", k1M = L"m";
// Stands where a place has no symbol of its own.
const std::wstring kNone = L" ";
}  // namespace

// Each place passes its own symbols for 1, 5 and 10: the hundreds pass C, D and M, so 9 gives
// "CM". Digit 0 adds nothing.
void cRomanNumerals::RomanDigit(const std::wstring& one, const std::wstring& five, const std::wstring& ten,
                                Long digit, std::wstring& out) {
    if (digit >= 1 && digit <= 3) {
        for (Long i = 0; i < digit; ++i) out += one;
    } else if (digit == 4) {
        out += one;
        out += five;
    } else if (digit >= 5 && digit <= 8) {
        out += five;
        for (Long i = 5; i < digit; ++i) out += one;
    } else if (digit == 9) {
        out += one;
        out += ten;
    }
}

// Appends to out without clearing it. 1994 adds M, CM, XC and IV.
void cRomanNumerals::NumberToRoman(Long n, std::wstring& out) {
    RomanDigit(k1M, kNone, kNone, n / 1000000, out);
    RomanDigit(k100K, k500K, k1M, (n / 100000) % 10, out);
    RomanDigit(k10K, k50K, k100K, (n / 10000) % 10, out);
    RomanDigit(kM, k5K, k10K, (n / 1000) % 10, out);
    RomanDigit(kC, kD, kM, (n / 100) % 10, out);
    RomanDigit(kX, kL, kC, (n / 10) % 10, out);
    RomanDigit(kI, kV, kX, n % 10, out);
}
