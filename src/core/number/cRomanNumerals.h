// Writes whole numbers as Roman numerals, with lower-case letters for 5,000 to 1,000,000.
// Static members only.
#pragma once

#include <string>

#include "core/cTypes.h"

class cRomanNumerals {
public:
    cRomanNumerals() = delete;

    // Appends the numeral of n; places whose digit is 10 or more, or negative, write nothing.
    static void NumberToRoman(Long n, std::wstring& out);
    // Appends one decimal digit written with the symbols of one, five and ten.
    static void RomanDigit(const std::wstring& one, const std::wstring& five, const std::wstring& ten,
                           Long digit, std::wstring& out);
};
