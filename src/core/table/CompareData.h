// Typed comparison of raw stored values, as sorting and searching of records use it.
// Data types: 1 text (UTF-16 bytes), 2 double, 3 and 7 Long (date), 4 and 8 Int (time),
// 5 UInt, 6 bool. A value of length 0 is empty and counts as the type's Nil value.
#pragma once

#include "core/cTypes.h"

bool EQUAL_BYTES(const void* a, Long lenA, const void* b, Long lenB);
// -1, 0 or 1; 2 for a type it cannot compare (0, 6 and above 8). For text, emptyLast puts
// empty texts after the others, and caseFlag is the text comparison's ignore-case flag.
Int COMPARE_DATA(Int type, const void* d1, Long len1, const void* d2, Long len2, bool emptyLast,
                 bool caseFlag);
// COMPARE_DATA with emptyLast false gives 0.
bool EQUAL_DATA(Int type, const void* d1, Long len1, const void* d2, Long len2, bool caseFlag);
// The same on d1 + offset1 and d2 + offset2; the eighth argument is not used.
bool EQUAL_DATA(Int type, const void* d1, Long offset1, Long len1, const void* d2, Long offset2, Long len2,
                bool ignored, bool caseFlag);
