// A schedule view model over a document with activities and real bars on the standard
// calendar, for the tests of links, value edits, baselines, the schedule shift and the
// time-period summaries.
#pragma once

#include <string>
#include <vector>

#include "core/date/rMoment.h"
#include "viewmodel/vplan/SchedSRptTestSupport.h"

// Monday 6 January 2025; the standard calendar works 8:00 to 17:00, Monday to Friday.
constexpr Long kMonday = 16443;

struct SchedBars : SchedFixture {
    SchedBars();
    // A bar of the activity (added to its item table) with revised and scheduled dates from
    // start over whole working days; days 0 gives a milestone.
    UInt Bar(UInt activity, Long startDay, Double days);
    // n activities, shown, each with one bar of a day on successive days; row ids numbered.
    std::vector<UInt> Rows(int n);
    // Writes a successor line and its predecessor line directly, as a file would hold them.
    void RawLink(UInt from, UInt to, Long lagCalendar = -4);
    rMoment RevisedStart(UInt bar) const;
    rMoment RevisedFinish(UInt bar) const;

    std::vector<UInt> activities;
};
