// The application's allocation-display preference as the assignment-bars line reads it: what an
// allocation cell shows (0 the work, 1 the percentage of the available time, 2 both). The
// application installs it at start-up; without one the cells show the work.
#pragma once

#include "core/cTypes.h"

class IRsrcAllocDisplayHost {
public:
    virtual ~IRsrcAllocDisplayHost() = default;
    virtual Int allocationDisplay() const = 0;
};

// Installs the host (not owned); null removes it.
void RsrcAllocDisplayHost_Set(IRsrcAllocDisplayHost* host);
IRsrcAllocDisplayHost* RsrcAllocDisplayHost_Get();
// The preference, 0 without a host.
Int RsrcAllocDisplay();
