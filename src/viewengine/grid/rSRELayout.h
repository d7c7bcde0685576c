// The layout records of the grid-and-timeline editor: what one fitting of the column sections,
// the heading bands, the lines and the page borders into a rectangle found, for the window, the
// whole layout or one printed page, with the overflow codes that tell which part did not fit.
#pragma once

#include "core/cTypes.h"

// One column section: 0 locked-left, 1 report and timeline (scrolling), 2 locked-right.
struct rColSect {
    Long first = 0;  // first combined column shown
    Int offset = 0;  // pixels of the first column hidden at the left
    Long last = 0;   // on input the last column the section may show; on output the last shown
    Int width = 0;   // pixels used
    Bool shown = 0;
    Bool spare = 0;
};

// The lines part.
struct rLineSect {
    Long first = 0;
    Int offset = 0;  // pixels of the first line hidden above
    Long last = 0;   // on input the last line that may be shown; on output the last shown
    Int height = 0;
    Long lastDrawn = 0;  // last line shown plus the empty filler lines drawn below the data
    Bool shown = 0;
    Bool breakAtPageBreaks = 0;
};

// A horizontal band: headings, summaries, usage graph.
struct rHdg {
    Int height = 0;  // on input the full height, on output the visible height
    Int offset = 0;  // pixels hidden
    Bool shown = 0;
    Bool complete = 0;
};

// A page border.
struct rBord {
    Int kind = 0;
    Int width = 0;  // on input the full width, on output the visible width
    Int offset = 0;
    Bool shown = 0;
    Bool spare = 0;
};

struct rSREhView {
    Int left = 0;
    Int right = 0;
    Bool leftEdge = 0;
    Bool rightEdge = 0;
    rColSect sect[3];
    rBord leftBord;
    rBord rightBord;
    Int align = 0;  // -1 left, 0 centre, 1 right
    Bool wholeColsOnly = 0;
    Bool lineNumsShown = 0;
};

struct rSREvView {
    Int top = 0;
    Int bottom = 0;
    Bool topEdge = 0;
    Bool bottomEdge = 0;
    rHdg topHdgs;
    rHdg botHdgs;
    rHdg timePerSum;
    rHdg usageGraph;
    rLineSect lines;
    rBord topBord;
    rBord botBord;
    Bool wholeLinesOnly = 0;
};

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
