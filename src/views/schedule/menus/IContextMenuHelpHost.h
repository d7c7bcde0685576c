// Finds the help file of a help index for the context menus' help item. The dialog toolkit,
// which keeps the help index, installs it at start-up; without one no menu has a help item.
#pragma once

#include <string>

#include "core/cTypes.h"

class IContextMenuHelpHost {
public:
    virtual ~IContextMenuHelpHost() = default;
    // The path of the help file of an index; false when there is none.
    virtual bool GetHelpFile(Long index, std::wstring& path) = 0;
};

// Not owned; null removes it.
void ContextMenuHelpHost_Set(IContextMenuHelpHost* host);
IContextMenuHelpHost* ContextMenuHelpHost_Get();
