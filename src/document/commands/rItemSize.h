// The place and size of a text block or picture that its resize's undo puts back.
#pragma once

#include "core/cTypes.h"
#include "core/date/rMoment.h"

// What a resize of a text block or picture changes: the display line of its activity, its
// anchor moment (its fields 1 and 2), its vertical offset in the row (field 3) and its record's
// size (height - 1, width - 1, at 44 of field 4). A move of the top edge can change the line.
struct rItemSize {
    Long line = 0;
    rMoment moment{NilL, NilI};
    Int vOffset = 0;
    Point size{0, 0};
};
