// The edit metrics of a cell: the edit metrics of its text attributes with the current font's
// ascent and descent and the cell's own margin, in pixels.
#pragma once

#include "core/cTypes.h"
#include "database/field/rEInfo.h"

struct rCellEInfo : rEInfo {
    Int ascent = 0;
    Int descent = 0;
    Int leading = 0;
    Int margin = 0;  // above and below the text of a cell
};
