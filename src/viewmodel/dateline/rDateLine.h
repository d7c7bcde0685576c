// One of the thirteen date lines drawn across a report's timeline; line 0 marks the
// schedule's current moment and is the only one that follows the clock.
#pragma once

#include "core/cTypes.h"
#include "core/color/cZOVColor.h"
#include "core/date/rMoment.h"

struct rDateLine {
    Bool shown = 0;
    cZOVColor color;
    Int pattern = 1;  // legacy fill pattern id, 1 solid
    Int width = 1;
    rMoment moment;
    // Minutes between automatic moves of the line to now; NilI never.
    Int interval = NilI;
};

inline constexpr Int kNumDateLines = 13;
// Index of the current-date line.
inline constexpr Int kSchedMomDateLine = 0;

// Alignment-grid units: the timeline units 1 to 6, and minutes.
inline constexpr Int kGridUnitMinutes = 9;
// Grid entries are kept for 0 to 6; no timeline unit uses entry 0.
inline constexpr Int kNumGridEntries = 7;
// Grid mode that switches snapping off for a unit.
inline constexpr Int kGridModeOff = 1;
