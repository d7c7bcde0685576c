// The typing rules that a field gives the cell editor: the leading part of the editor's edit
// metrics, which the view engine extends with its layout members.
#pragma once

#include "core/cTypes.h"

struct rEInfo {
    Int lineBreaks = 0;  // 1 or more lets the cell accept line breaks
    Int afterLineBreaks = 0;
    Int entryKind = 0;  // 1, 2 whole number; 3, 4 decimal number; 5 date; 6 time
    Int maxChars = 0;
};
