// The request of a schedule shift: how far, in what unit, and which way.
#pragma once

#include "core/cTypes.h"

struct rShiftItemsInfo {
    Long amount = 0;
    // NilI: the amount is in minutes already.
    Int unit = NilI;
    // Bit 0 set moves the schedule later, clear earlier.
    Char flags = 0;
};
