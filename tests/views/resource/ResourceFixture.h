// The resource view's headless fixture: a new document as the program makes it, with three
// resources on the resource view model's lines (A with 3 assignments, B with 8, C with none),
// eight activities with one bar each over days 1 to 10, and the days unit on both timelines.
// The resource view's hosts are installed while it lives, so the resources have their rows.
// "Now" is Saturday 19 December 2026 10:00 while it lives, so the bars' weekdays are the same
// on every day the tests run.
#pragma once

#include <vector>

#include "core/cTypes.h"
#include "support/FixedClock.h"

class cRsrcData;
class cRsrcSRpt;
class cSchedSRpt;
class cVPlnDB;

struct ResourceFixture {
    ResourceFixture();
    ~ResourceFixture();
    ResourceFixture(const ResourceFixture&) = delete;
    ResourceFixture& operator=(const ResourceFixture&) = delete;

    // The resource's row (field 9 of the resources file); null when it has none.
    cRsrcData* Row(UInt resource) const;
    cRsrcData* RowA() const { return Row(resourceA); }
    cRsrcData* RowB() const { return Row(resourceB); }
    cRsrcData* RowC() const { return Row(resourceC); }
    // The resource view model's display line of the resource; 0 when on none.
    Long LineOf(UInt resource) const;
    // A new activity on the schedule's next line with one bar from day start to day finish after
    // the schedule's start, 8:00 to 17:00, with its durations; the bar.
    UInt AddActivityWithBar(Long startDay, Long finishDay);

    FixedClock fixedNow{2026, 12, 19, 10, 0};
    cVPlnDB* doc = nullptr;
    cSchedSRpt* schedule = nullptr;  // the document's report 1
    cRsrcSRpt* report = nullptr;     // the document's report 2
    UInt resourceA = 0, resourceB = 0, resourceC = 0;
    // Bar n (1-based in this order) runs from day n to day n + 2, 8:00 to 17:00; A has the
    // first three, B all eight.
    std::vector<UInt> bars;
};
