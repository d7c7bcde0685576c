// The items of the date-text collection and the fixed-size text fields of the date records.
#pragma once

#include "core/cTypes.h"

class cStr;

namespace DateTexts {

// First items of the month names of forms 3, 4, 5 and the weekday names of forms 1, 2, 3.
inline constexpr Long kMonthNames[3] = {1, 13, 25};
inline constexpr Long kWeekDayNames[3] = {37, 44, 51};
// Quarter names of forms 2 and 3 (quarter 1 first).
inline constexpr Long kQuarterNames[2] = {58, 62};
inline constexpr Long kQuarterLabel = 66;
inline constexpr Long kFiscalQuarterLabel = 68;
inline constexpr Long kFiscalYearLabel = 70;
// Week label k is item kWeekLabels + k.
inline constexpr Long kWeekLabels = 96;
// Endings after 1, 2, 3 and every other number.
inline constexpr Long kOrdinals = 100;
inline constexpr Long kWeekWord = 104;
inline constexpr Long kMorning = 106;
inline constexpr Long kAfternoon = 107;
inline constexpr Long kEndOfDay = 108;
inline constexpr Long kMark24 = 109;

// Sets out to the item of the date texts (empty when there is none).
void Get(Long index, cStr* out);
// Appends the item.
void Cat(Long index, cStr* out);

// Copies text into a zero-terminated field of n units, cut to n - 1 units without splitting a
// character of two units.
void Store(char16_t* field, Long n, const cStr& text);
template <Long N>
void Store(char16_t (&field)[N], const cStr& text) {
    Store(field, N, text);
}

}  // namespace DateTexts
