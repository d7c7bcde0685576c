// The application's shared menus: one wrapper of each kind, made on first use and kept until the
// program ends, so that the menu bar and the toolbar's pop-up items show the same menu. Until
// the menu bar is built each wrapper holds an empty menu of its own.
#pragma once

#include "platform/core/Menu.h"

class MenuWrapper {
public:
    MenuWrapper(const MenuWrapper&) = delete;
    MenuWrapper& operator=(const MenuWrapper&) = delete;
    virtual ~MenuWrapper();

    // Null when the menu could not be made.
    plat::MenuRef menu() const { return mMenu; }

protected:
    MenuWrapper();

private:
    plat::MenuRef mMenu = nullptr;
};

class LayoutsMenuWrapper : public MenuWrapper {
public:
    static LayoutsMenuWrapper* sharedLayoutsMenu();
};

class RangeMenuWrapper : public MenuWrapper {
public:
    static RangeMenuWrapper* sharedRangeMenu();
};

class FiltersMenuWrapper : public MenuWrapper {
public:
    static FiltersMenuWrapper* sharedFiltersMenu();
};

class SortsMenuWrapper : public MenuWrapper {
public:
    static SortsMenuWrapper* sharedSortsMenu();
};

class QwikstepsMenuWrapper : public MenuWrapper {
public:
    static QwikstepsMenuWrapper* sharedQwikstepsMenu();
};

class TimelineUnitsMenuWrapper : public MenuWrapper {
public:
    static TimelineUnitsMenuWrapper* sharedTimelineUnitsMenu();
};

class ViewMenuWrapper : public MenuWrapper {
public:
    static ViewMenuWrapper* sharedViewMenu();
};
