// One key of a sort: the column it orders by and the direction.
#pragma once

#include "core/cTypes.h"

// Sort key line, 8 bytes, writer's byte order:
//   0  UInt  file id
//   2  UInt  field id
//   4  Int   direction (2 descending, any other value ascending)
//   6  Int   the field's data type (1 when the field does not exist)
struct rSortTL {
    UInt fileID = 0;
    UInt fldID = 0;
    Int direction = 1;
    Int dataType = 1;
};

inline constexpr Int kSortDescending = 2;
