// Edit metrics: how text with given attributes is laid out for editing (insets, baseline, line
// height, margins) and what the editor accepts in it. Derived from text attributes, never stored;
// the field classes set the typing rules, the view engine the layout members.
#pragma once

#include "core/cTypes.h"

struct rEInfo {
    Int hInset = 0;    // box edge to text, left and right: margin plus an extra indent
    Int baseline = 0;  // top of a line box to its baseline, top margin included
    Int lineHeight = 0;
    Rect margins{0, 0, 0, 0};  // inner margins of the text box
    // Wrap mode: 0 single line; -1, 1 wrap at spaces, never splitting a word; 2 word wrap that
    // splits a word longer than the line. With 1 or more the editor accepts line breaks.
    Int lineBreaks = 0;
    Int afterLineBreaks = 0;  // layout mode of the views' cells: 2 report cells, 1 note fields
    Int entryKind = 0;        // 0 any text; 1, 2 whole number; 3, 4 decimal number; 5 date; 6 time
    Int maxChars = 0;
};
