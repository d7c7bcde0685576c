// A context menu as the view engine builds it and the platform shows it: a tree of menus
// whose items are texts, separators or submenu titles, each enabled and checked or not.
#pragma once

#include <vector>

#include "core/cTypes.h"
#include "core/text/cStr.h"

struct rContextMenu;

struct rContextMenuItem {
    cStr title;
    bool separator = false;
    bool enabled = true;
    bool checked = false;
    // Not owned: the menus belong to the c_ContextMenu that made them.
    rContextMenu* submenu = nullptr;
};

struct rContextMenu {
    Int id = 0;
    std::vector<rContextMenuItem> items;
};
