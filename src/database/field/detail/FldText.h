// Helpers of the field conversions between values and texts.
#pragma once

#include <cstdint>
#include <string>

#include "core/cTypes.h"

class cStr;

// Reads a whole decimal integer (blanks around it, an optional sign, digits only) in
// [min, max]. Empty (or blank) text sets *empty and gives true; other text that is not such
// a number, or lies outside the range, gives false.
bool Fld_Read_Integer(const cStr* text, int64_t min, int64_t max, int64_t* out, bool* empty);

// Rounds d + 0.5 toward zero; false for a result outside [min, max] (or not a number).
bool Fld_Round_Integer(Double d, int64_t min, int64_t max, int64_t* out);

// The text's characters as UTF-16 units.
void Fld_Text_Units(const cStr* text, std::u16string& out);
