// The English date texts (collection 515) that tests and fuzz harnesses install in place of
// the shipped resource; header-only so the plain harness programs need no test library.
#pragma once

#include <utility>

#include "core/text/cDialogStrings.h"

namespace testsupport {

// Fills only the kStrings table of out, which must not be null. The position in the list is the
// text's index, so an entry inserted or dropped shifts all those after it. That is why "May"
// appears in each of the three month groups, though it reads the same.
inline void AddEnglishDateTexts(VADIZ::cDialogStrings* out) {
    VADIZ::cDialogStrings& texts = *out;
    const wchar_t* items[] = {
        L"Jan",      L"Feb",         L"Mar",
        L"Apr",      L"May",         L"Jun",
        L"Jul",      L"Aug",         L"Sep",
        L"Oct",      L"Nov",         L"Dec",
        L"Jan.",     L"Feb.",        L"Mar.",
        L"Apr.",     L"May",         L"June",
        L"July",     L"Aug.",        L"Sept.",
        L"Oct.",     L"Nov.",        L"Dec.",
        L"January",  L"February",    L"March",
        L"April",    L"May",         L"June",
        L"July",     L"August",      L"September",
        L"October",  L"November",    L"December",
        L"Su",       L"Mo",          L"Tu",
        L"We",       L"Th",          L"Fr",
        L"Sa",       L"Sun",         L"Mon",
        L"Tue",      L"Wed",         L"Thu",
        L"Fri",      L"Sat",         L"Sunday",
        L"Monday",   L"Tuesday",     L"Wednesday",
        L"Thursday", L"Friday",      L"Saturday",
        L"1st",      L"2nd",         L"3rd",
        L"4th",      L"First",       L"Second",
        L"Third",    L"Fourth",      L"Q",
        L"Quarter",  L"FQ",          L"Fiscal Quarter",
        L"FY",       L"Fiscal Year",
    };
    // Indexes start at 1 and run to 71: short months take 1 to 12, dotted ones 13 to 24 and full
    // names 25 to 36, so March in full is 24 + 3 = 27.
    Long index = 1;
    for (const wchar_t* t : items) texts.SetText(VADIZ::cDialogStrings::kStrings, index++, t);
    // These carry their own indexes because they don't follow on from the list: 72 to 96 and 105
    // are not set here.
    const std::pair<Long, const wchar_t*> more[] = {
        {97, L"W"},   {98, L"Wk"},    {99, L"Week"}, {100, L"st"},  {101, L"nd"},   {102, L"rd"},
        {103, L"th"}, {104, L"week"}, {106, L" AM"}, {107, L" PM"}, {108, L" mid"}, {109, L" h"},
    };
    for (const auto& [i, t] : more) texts.SetText(VADIZ::cDialogStrings::kStrings, i, t);
}

}  // namespace testsupport
