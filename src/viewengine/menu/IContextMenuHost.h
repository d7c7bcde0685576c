// What the context menus need of the platform: whether a click asks for a context menu, the
// showing of a menu tree at a point, and the opening of a help file. The platform installs it;
// without one no click is a context click, nothing is chosen and no help opens.
#pragma once

#include <string>

#include "core/cTypes.h"

class IPlatformEvent;
class cStr;
struct rContextMenu;

enum class ContextMenuChoice { kNothing, kItem, kHelp };

class IContextMenuHost {
public:
    virtual ~IContextMenuHost() = default;
    // A control-click or a secondary-button click.
    virtual bool IsShowContextualMenuEvent(const IPlatformEvent& event) = 0;
    // Shows the menu at a global point. helpTitle, when given, adds a help item with that title;
    // selectedText, when given, lets the system add its own items for that text. On kItem, menuId
    // and item (from 1) name the chosen item.
    virtual ContextMenuChoice ContextualMenuSelect(const rContextMenu& menu, Point global,
                                                   const cStr* helpTitle, const cStr* selectedText,
                                                   Int* menuId, Int* item) = 0;
    // Opens a help file by its path; true when it was opened.
    virtual bool LaunchHelpFile(const std::wstring& path) = 0;
};

// Not owned; null removes it.
void ContextMenuHost_Set(IContextMenuHost* host);
IContextMenuHost* ContextMenuHost_Get();
