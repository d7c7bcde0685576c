// What the usage-line and histogram tests share on top of the resource fixture: the resource
// view editor on a headless host, assignments laid on their dates, and a resource of its own
// with one assignment of a chosen effort.
#pragma once

#include "core/cTypes.h"
#include "support/GanttFixture.h"
#include "views/resource/ResourceFixture.h"

class cRsrcSRE;
class cSchedSRE;

struct UsageFixture : ResourceFixture {
    UsageFixture();
    ~UsageFixture();

    // Lays every assignment of the store from its bar's revised start and merges the loads.
    void LayAssignments();
    // A new resource with one assignment to bar (1-based in the fixture's order) of work minutes
    // at effort (1.0 full time), laid on its dates.
    UInt AddLoadedResource(const wchar_t* name, Long barNumber, Double work, Double effort);
    // The bar's first working day (the first bar starts on day 1 after the timeline's first
    // moment); the working minutes the resource's calendar has on that day.
    Long FirstWorkDay(Long barNumber, UInt resource) const;
    Long AvailableOn(UInt resource, Long day) const;
    // The x of the left grid line of the editor's column of that day; NilL when not shown.
    Long ColumnLeft(Long day) const;

    cGanttFixtureHost host;
    cRsrcSRE* editor = nullptr;
};
