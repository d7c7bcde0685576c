// A context menu built from a list of strings whose markup makes submenus, separators and
// platform-only items; subclasses enable and check the items, Track shows it at a point of a
// view and answers the chosen item.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "core/cTypes.h"
#include "core/text/cStr.h"
#include "viewengine/menu/rContextMenu.h"

class IUtilViewHost;
class cStrLst;

class c_ContextMenu {
public:
    static constexpr Int kMainMenuID = 5000;

    // Built at once from the string collection (menu items) or legacy string list of that id.
    explicit c_ContextMenu(Int stringListID);
    // Built from the given list (not kept).
    explicit c_ContextMenu(cStrLst* list);
    virtual ~c_ContextMenu();
    c_ContextMenu(const c_ContextMenu&) = delete;
    c_ContextMenu& operator=(const c_ContextMenu&) = delete;

    // True when the menu exists, building it from the string-list id when it does not yet.
    virtual bool ContextMenu_Build();
    // Enables and checks items before the menu shows; the base does nothing.
    virtual void ContextMenu_Set();

    void ContextMenu_Set_HelpInfo(Int item, const cStr* text);
    // Menu 0 is the main menu, menu n the n-th submenu made.
    void ContextMenu_Check_Item(Long menu, Long item, bool check);
    void ContextMenu_Enable_Item(Long menu, Long item, bool enable);
    // Keeps an item disabled whatever ContextMenu_Set enables: what it opens is not there yet.
    void ContextMenu_Hold_Disabled(Long menu, Long item);
    // Shows the menu at a point of the view (global without a view); the chosen item's number
    // within its menu, or -1 when the menu could not be built, nothing or help was chosen.
    Int ContextMenu_Track(Point* where, IUtilViewHost* view, void* data);
    // 0 when the chosen item lies in the main menu, else its submenu's id.
    Int ChosenMenu() const { return mChosenMenu; }
    // Null until built.
    const rContextMenu* MainMenu() const { return mMenu.get(); }
    // The menu of a number as ContextMenu_Check_Item counts them; null when there is none.
    rContextMenu* MenuByNumber(Long menu) const;

    static bool ContextMenu_CurEvent_Is_ContextClick();

private:
    void ContextMenu_Build_Context_Menu(Int stringListID);
    void ContextMenu_Build_Menu_From_StrL(cStrLst* list);
    void ContextMenu_Build_Menu(rContextMenu* menu, cStrLst* list, Long first, Long* end, Int* counter);
    void ContextMenu_Add_MenuItem(rContextMenu* menu, cStr* text);
    void ContextMenu_Disp_MenuHdl();

    Int mStringListID = 0;
    std::unique_ptr<rContextMenu> mMenu;
    std::vector<std::unique_ptr<rContextMenu>> mSubMenus;
    Int mHelpItem = 0;
    cStr mHelpText;
    Int mChosenMenu = 0;
    std::vector<std::pair<Long, Long>> mHeldDisabled;
};
