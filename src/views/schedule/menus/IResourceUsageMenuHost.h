// Pops up the application's resource-usage menu (the usage graph's choices) beside a usage line of
// the action column. The shell, which owns the menu, installs it at start-up; without one the
// click is taken and nothing opens.
#pragma once

#include "core/cTypes.h"

class IResourceUsageMenuHost {
public:
    virtual ~IResourceUsageMenuHost() = default;
    // Shows the menu with its top left at the global point; the chosen item's command is sent.
    virtual void ShowResourceUsageMenu(Point global) = 0;
};

// Not owned; null removes it.
void ResourceUsageMenuHost_Set(IResourceUsageMenuHost* host);
IResourceUsageMenuHost* ResourceUsageMenuHost_Get();
