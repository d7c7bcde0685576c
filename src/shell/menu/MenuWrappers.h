// The application's shared menus: one wrapper of each kind, made on first use and kept until the
// program ends, so that the menu bar and the toolbar's pop-up items show the same menu. The
// dynamic ones fill an area of their menu from the command chain each time the menu opens.
#pragma once

#include <string>
#include <vector>

#include "core/cTypes.h"
#include "platform/core/Menu.h"
#include "viewengine/menu/MenuItem.h"

class MenuWrapper {
public:
    MenuWrapper(const MenuWrapper&) = delete;
    MenuWrapper& operator=(const MenuWrapper&) = delete;
    virtual ~MenuWrapper();

    // The wrapped menu; null only for a choice-list menu that could not be made.
    plat::MenuRef menu() const { return mMenu; }

protected:
    // Takes over the caller's reference on the menu (the helpers below hand one out), so that
    // the menu outlives a menu bar that is replaced.
    explicit MenuWrapper(plat::MenuRef menu);
    // The menu of the menu bar that holds the command. With no menu bar, or none that holds it
    // (tests, and toolbars shown without one), a new empty menu of the wrapper's own: the
    // toolbar's pop-up items rely on a menu being there.
    static plat::MenuRef MenuHoldingCommand(ULong command);
    // The named menu of an interface file; an empty menu of its own when it cannot be read.
    static plat::MenuRef MenuFromInterface(const char* file, const char* name);

private:
    plat::MenuRef mMenu = nullptr;
};

class DynamicMenuWrapper : public MenuWrapper {
public:
    // Rebuilds the menu's dynamic area.
    virtual void populateMenu() const = 0;

    // Empties the area after the after anchor (up to the before anchor), asks the current
    // command handler to fill a list by the populate command and inserts the list there.
    void populateDynamicMenuList(ULong populate, ULong after, ULong before) const;
    // Deletes the items between the anchors; with no before anchor everything after the after
    // anchor, and with neither every item.
    void cleanupMenuArea(ULong after, ULong before) const;
    // The 1-based index of the command's first item in this menu itself (not a submenu); 0 for
    // none and for command 0.
    UInt indexForCommand(ULong command) const;
    // The entries after the anchor (at the top without one), a separator before them when there
    // is an anchor and after them when items follow; nothing for an empty list.
    void insertMenuItemList(const std::vector<::MenuItem>& list, ULong after) const;
    // The entry as a new item after the index (clamped to the item count).
    void insertMenuItem(UInt index, const ::MenuItem& entry) const;

protected:
    using MenuWrapper::MenuWrapper;
};

// The recent files, rebuilt from the stored list around the clear item 'CRFL'.
class RecentFilesMenuWrapper : public DynamicMenuWrapper {
public:
    static RecentFilesMenuWrapper* sharedRecentFilesMenu();
    // Looks up its menu afresh; the program uses the shared one.
    RecentFilesMenuWrapper();
    void populateMenu() const override;
};

// A dynamic area filled by one populate command between two anchors (0 for none).
class SimpleDynamicMenuWrapper : public DynamicMenuWrapper {
public:
    void populateMenu() const override;

    ULong populateCommand() const { return mPopulate; }
    ULong afterAnchor() const { return mAfter; }
    ULong beforeAnchor() const { return mBefore; }

protected:
    SimpleDynamicMenuWrapper(plat::MenuRef menu, ULong populate, ULong after, ULong before);

private:
    ULong mPopulate;
    ULong mAfter;
    ULong mBefore;
};

// Each kind's constructor looks its menu up afresh (tests build their own over a menu bar of
// their own); the program reaches every kind through its shared accessor.
class RangeMenuWrapper : public SimpleDynamicMenuWrapper {
public:
    static RangeMenuWrapper* sharedRangeMenu();
    RangeMenuWrapper();
};

class QwikstepsMenuWrapper : public SimpleDynamicMenuWrapper {
public:
    static QwikstepsMenuWrapper* sharedQwikstepsMenu();
    QwikstepsMenuWrapper();
};

class FiltersMenuWrapper : public SimpleDynamicMenuWrapper {
public:
    static FiltersMenuWrapper* sharedFiltersMenu();
    FiltersMenuWrapper();
};

class LayoutsMenuWrapper : public SimpleDynamicMenuWrapper {
public:
    static LayoutsMenuWrapper* sharedLayoutsMenu();
    LayoutsMenuWrapper();
};

class SortsMenuWrapper : public SimpleDynamicMenuWrapper {
public:
    static SortsMenuWrapper* sharedSortsMenu();
    SortsMenuWrapper();
};

class ProjectMenuWrapper : public SimpleDynamicMenuWrapper {
public:
    static ProjectMenuWrapper* sharedProjectMenu();
    ProjectMenuWrapper();
    ~ProjectMenuWrapper() override;
    // The title of the project menu's outline entry: the text of its own 'OuMM' item as the
    // wrapper found it, or an error text when it has none.
    const std::wstring& outlineMenuName() const { return mOutlineMenuName; }

private:
    std::wstring mOutlineMenuName;
};

class ScheduleOutlineMenuWrapper : public SimpleDynamicMenuWrapper {
public:
    static ScheduleOutlineMenuWrapper* sharedScheduleOutlineMenu();
    ScheduleOutlineMenuWrapper();
};

// The choices of the text cell being edited: a menu of no anchors, in the application font.
class ChoiceListMenuWrapper : public SimpleDynamicMenuWrapper {
public:
    static ChoiceListMenuWrapper* sharedChoiceListMenu();
    ChoiceListMenuWrapper();
    void populateMenu() const override;
};

class ResourceOutlineMenuWrapper : public MenuWrapper {
public:
    static ResourceOutlineMenuWrapper* sharedResourceOutlineMenu();
    ResourceOutlineMenuWrapper();
};

class ViewMenuWrapper : public MenuWrapper {
public:
    static ViewMenuWrapper* sharedViewMenu();
    ViewMenuWrapper();
};

class HiddenMenuWrapper : public MenuWrapper {
public:
    // Made once at start-up.
    static HiddenMenuWrapper* sharedFontMenu();
    HiddenMenuWrapper();
};

class ResourceUsageMenuWrapper : public MenuWrapper {
public:
    static ResourceUsageMenuWrapper* sharedResourceUsageMenu();
    ResourceUsageMenuWrapper();
};

class TimelineUnitsMenuWrapper : public MenuWrapper {
public:
    static TimelineUnitsMenuWrapper* sharedTimelineUnitsMenu();
    TimelineUnitsMenuWrapper();
};

// The menu of the menu bar, searched with its submenus, whose item has the command; null (and a
// log line) when there is none.
plat::MenuRef rawMenuContainingCommandID(ULong command);

// The shared dynamic wrapper whose menu it is, in the order of the application's populate
// handling (recent files, ranges, QwikSteps, filters, layouts, sorts, project, schedule
// outline, choice list); null for any other menu.
const DynamicMenuWrapper* DynamicMenuWrapperForMenu(plat::MenuRef menu);

// Installs the project menu's outline entry for the views below the shell; the uninstall
// removes it when it is still this one.
void InstallMenuHosts();
void UninstallMenuHosts();
