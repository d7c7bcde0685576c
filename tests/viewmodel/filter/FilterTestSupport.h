// The filter tests' pieces: a stand-in schedule view model over a new document that makes
// activity filters, with activities, bars and resources made to measure.
#pragma once

#include <string>

#include "core/date/rMoment.h"
#include "viewmodel/filter/cSchedFilter.h"
#include "viewmodel/vplan/StandInVPlnSRpt.h"

struct FilterFixture : VPlnFixture {
    FilterFixture();

    // A new activity named name.
    UInt Activity(const std::u16string& name);
    // A new bar of the activity with revised (and scheduled) dates and a percent complete.
    UInt Bar(UInt activity, rMoment start, rMoment finish, Double percent = NilD);
    // A new filter of the stand-in (an activity filter), held by the caller.
    cSchedFilter* NewFilter();
};

// Bars field 16, percent complete; activities field 2, the name.
inline constexpr UInt kPercentField = 16;
inline constexpr UInt kPriorityField = 18;
inline constexpr UInt kRevStartField = 6;
inline constexpr UInt kNameField = 2;

std::string FilterUtf8(const cStr& s);
