// What typing the work of one period into an allocation cell came to. The cell editor stays open
// unless the value was entered; only an entered value recalculates.
#pragma once

#include "core/cTypes.h"

enum class RsrcAllocEntry : Int {
    kEntered,    // written (or an empty text), recalculated
    kRefused,    // nothing to write into, or no working time there (alert shown); nothing changed
    kCancelled,  // the milestone question was declined; nothing changed, nothing recalculated
};
