// The edit metrics of a cell: the field's typing rules followed by the line metrics of its text
// attributes, in pixels.
#pragma once

#include "core/cTypes.h"
#include "database/field/rEInfo.h"

struct rCellEInfo : rEInfo {
    Int lineHeight = 0;  // ascent + descent + leading of one line
    Int ascent = 0;
    Int descent = 0;
    Int leading = 0;
    Int margin = 0;  // above and below the text of a cell
};
