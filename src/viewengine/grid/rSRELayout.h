// What the fittings of the grid-and-timeline editor's layout answer (the overflow codes), the
// entries of its timeline gridline and shading tables, and the options of a printed page.
#pragma once

#include "core/cTypes.h"
#include "viewengine/grid/rSREView.h"

// Results of the view fittings: which part did not fit.
enum : Int {
    kSREOverflow_None = 0,
    kSREOverflow_LockedLeft = 3,   // or the top headings
    kSREOverflow_LockedRight = 4,  // or the bottom headings
    kSREOverflow_Middle = 5,       // or a summary band
    kSREOverflow_Lines = 6,
    kSREOverflow_LeadBorder = 7,   // left or top border
    kSREOverflow_TrailBorder = 8,  // right or bottom border
};

// An x of the timeline's vertical gridlines with the scale line that draws it.
struct rSREGridlineEntry {
    Int x = 0;
    Int unitKind = 0;
    Int scale = 0;  // 1 top scale, 2 bottom scale
    Int scaleLine = 0;
};

// A timeline column to shade as non-working time.
struct rSRENonWrkEntry {
    Int left = 0;
    Int right = 0;
};

// What a printed page asks of the drawing, and the options of building the page breaks.
struct rPrintOptions {
    // Bit 0: a tiled chart is printed on one page that holds it whole.
    Long flags = 0;
};
struct rPrintDrawOptions {
    Int options = 0;
};

// Draw-options words of the validated geometry.
inline constexpr Int kSREDraw_Window = 256;
inline constexpr Int kSREDraw_Whole = 4352;
inline constexpr Int kSREDraw_Page = 4096;
