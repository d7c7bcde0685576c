// A place the search looks at: a cell of a report column (with the bar it shows, in a column of
// bar fields) or a text block of a row's timeline; and the two actions a search runs on a match.
#pragma once

#include "core/cTypes.h"

class cVPlnSRE;

struct rFindInfo {
    // Column kinds; other values are not searched.
    enum : Int { kReportColumn = 1, kTimelineColumn = 2 };

    Int kind = 0;
    // Display column (combined numbering); a timeline location keeps the timeline's first column.
    Long column = 0;
    Long line = 0;
    // A report column: the column again.
    Long cellColumn = 0;
    // A timeline column: the item kind (2 a text block, 0 none yet) and its number.
    Int itemKind = 0;
    UInt itemNum = 0;
    // A report column: the text line of the edited cell, or in a column of bar fields the
    // ordinal (from 1) of the visible bar searched; 0 otherwise.
    Long counter = 0;
    // Position (from 1) in the activity's item table of the bar or text block searched; 0 none.
    Long itemPos = 0;
};

// A search action is handed each match (the location and the character position); it sets stop
// to end the search, whose answer its result then is.
using FindAction = bool (*)(cVPlnSRE* view, rFindInfo* info, Long position, bool* stop);

// Selects the match in its cell or text block editor; always stops the search.
bool Select_Found_Stuff(cVPlnSRE* view, rFindInfo* info, Long position, bool* stop);
// Selects and replaces the match (without undo) and lets the search go on after the new text;
// stops it when the replaced text cannot be entered.
bool Replace_All_Stuff(cVPlnSRE* view, rFindInfo* info, Long position, bool* stop);
