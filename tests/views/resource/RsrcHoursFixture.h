// The shared resource fixture as a document whose work is counted in hours: what is typed into
// an allocation cell is hours of work. The assignments' work is laid out on their calendars.
#pragma once

#include "views/resource/ResourceFixture.h"

struct RsrcHoursFixture : ResourceFixture {
    RsrcHoursFixture();
    // Counts the document's work in another unit (UnitsManager's unit types).
    void SetWorkUnit(Long unit);
    // The assignment's work in minutes inside period cell of the timeline unit, as the schedule
    // lays it; 0 without an assignment.
    Double WorkInCell(UInt resource, UInt bar, Long cell) const;
};
