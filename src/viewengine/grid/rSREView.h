// The layout records of the grid-and-timeline editor: what layout validation fits of the column
// sections, the lines, the horizontal bands and the borders into the window or a page.
#pragma once

#include "core/cTypes.h"

// One column section.
struct rColSect {
    Long firstCol = 0;  // first combined column shown
    Int offset = 0;     // pixels of the first column hidden at the left
    Long lastCol = 0;   // in: the last column the section may show; out: the last shown
    Int width = 0;      // pixels used
    Bool shown = false;
    Bool spare = 0;
};

// The lines part.
struct rLineSect {
    Long firstLine = 0;  // first line shown
    Int offset = 0;      // pixels of the first line hidden above
    Long lastLine = 0;   // in: the last line that may be shown; out: the last shown
    Int height = 0;      // pixels used
    Long lastDrawn = 0;  // last line shown plus the empty filler lines drawn below the data
    Bool shown = false;
    Bool breakAtPageBreaks = false;
};

// A horizontal band: headings, summaries, usage graph.
struct rHdg {
    Int height = 0;  // in: the full height; out: the visible height
    Int offset = 0;  // pixels hidden
    Bool shown = false;
    Bool complete = false;
};

// A page border.
struct rBord {
    Int kind = 0;
    Int width = 0;   // in: full; out: visible
    Int offset = 0;  // pixels hidden
    Bool shown = false;
    Bool spare = 0;
};

struct rSREhView {
    Int left = 0;
    Int right = 0;
    Bool leftEdge = true;  // whether the frame's left and right edges are drawn
    Bool rightEdge = true;
    rColSect sect[3];  // 0 locked-left, 1 report/timeline, 2 locked-right
    rBord leftBord;
    rBord rightBord;
    Int alignment = -1;  // -1 left, 0 centre, 1 right
    Bool wholeColumns = false;
    Bool lineNumbers = false;
};

struct rSREvView {
    Int top = 0;
    Int bottom = 0;
    Bool topEdge = true;  // whether the frame's top and bottom edges are drawn
    Bool bottomEdge = true;
    rHdg topHdgs;
    rHdg botHdgs;
    rHdg timePerSum;
    rHdg usageGraph;
    rLineSect lines;
    rBord topBord;
    rBord botBord;
    Bool wholeLines = false;
};
