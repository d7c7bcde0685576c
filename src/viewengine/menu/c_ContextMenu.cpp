/*
 * Turns a flat list of marked-up strings into a tree of menus, has the installed host show it and
 * reports which item was chosen. Both constructors lead to ContextMenu_Build_Menu, which recurses
 * for each submenu and numbers the submenus in the order it meets them. That number is the
 * submenu's id, its position in mSubMenus counted from 1, and the menu argument of the check,
 * enable and hold methods. Tracking builds the menu if needed, lets ContextMenu_Set adjust the
 * items, applies the held disables and only then calls the host.
 */
#include "viewengine/menu/c_ContextMenu.h"

#include <string>

#include "core/app/cUApp.h"
#include "core/log/W_Bug.h"
#include "core/platform/Toolbox.h"
#include "core/text/cStrLst.h"
#include "viewengine/host/IUtilViewHost.h"
#include "viewengine/menu/IContextMenuHost.h"
#include "viewengine/view/cUtil.h"

namespace {

constexpr Int kLegacyMenuListType = 11;
// The callers name the collection of a menu's items.
constexpr cStr::XML_StringCollections kMenuItemKind = cStr::kXMLMenuItems;
constexpr Long kProductTexts = 817;
constexpr Long kHelpItemTitle = 6;
constexpr Long kJapanese = 40;

// Cuts the text at the marker; false when it has none.
bool CutAtMarker(cStr* text, const char* marker) {
    const cStr m(marker);
    const Long at = text->Str_Str(&m);
    if (at < 0) return false;
    cStr head;
    head.Str_Cpy(text, 0, at);
    text->Str_Cpy(&head);
    return true;
}

void TrimTrailingBlanks(cStr* text) {
    Long n = text->Str_Length();
    while (n > 0 && text->Str_Chr_At_Pos(n - 1) == u' ') --n;
    if (n == text->Str_Length()) return;
    cStr head;
    head.Str_Cpy(text, 0, n);
    text->Str_Cpy(&head);
}

}  // namespace

c_ContextMenu::c_ContextMenu(Int stringListID) : mStringListID(stringListID) {
    ContextMenu_Build_Context_Menu(stringListID);
}

c_ContextMenu::c_ContextMenu(cStrLst* list) {
    if (list) ContextMenu_Build_Menu_From_StrL(list);
}

c_ContextMenu::~c_ContextMenu() { ContextMenu_Disp_MenuHdl(); }

// When the constructor's load found no strings, a later call tries again by the kept id. A menu
// made from a caller's list has id 0 and has nothing to load from.
bool c_ContextMenu::ContextMenu_Build() {
    if (mMenu) return true;
    if (mStringListID != 0) ContextMenu_Build_Context_Menu(mStringListID);
    return mMenu != nullptr;
}

void c_ContextMenu::ContextMenu_Set() {}

void c_ContextMenu::ContextMenu_Set_HelpInfo(Int item, const cStr* text) {
    mHelpItem = item;
    mHelpText.Str_Cpy(text);
}

rContextMenu* c_ContextMenu::MenuByNumber(Long menu) const {
    if (menu == 0) return mMenu.get();
    if (menu < 1 || menu > Long(mSubMenus.size())) return nullptr;
    return mSubMenus[size_t(menu - 1)].get();
}

void c_ContextMenu::ContextMenu_Check_Item(Long menu, Long item, bool check) {
    rContextMenu* m = MenuByNumber(menu);
    if (m && item >= 1 && item <= Long(m->items.size())) m->items[size_t(item - 1)].checked = check;
}

void c_ContextMenu::ContextMenu_Enable_Item(Long menu, Long item, bool enable) {
    rContextMenu* m = MenuByNumber(menu);
    if (m && item >= 1 && item <= Long(m->items.size())) m->items[size_t(item - 1)].enabled = enable;
}

// Only records the pair, so it may be called before the menu exists; ContextMenu_Track applies it,
// and a pair out of range is then ignored.
void c_ContextMenu::ContextMenu_Hold_Disabled(Long menu, Long item) {
    mHeldDisabled.emplace_back(menu, item);
}

void c_ContextMenu::ContextMenu_Build_Context_Menu(Int stringListID) {
    cStrLst* list = nullptr;
    // A collection that throws counts as a missing one, so the legacy list still gets its turn.
    try {
        list = cStrLst::XML_StringCollection_StrLst_Load(stringListID, kMenuItemKind);
    } catch (...) {
        list = nullptr;
    }
    if (!list || list->StrLst_Count() < 1) {
        DISP_Obj(list);
        list = cStrLst::StrLst_Load(kLegacyMenuListType, stringListID);
    }
    if (!list) return;
    if (list->StrLst_Count() >= 1) ContextMenu_Build_Menu_From_StrL(list);
    DISP_Obj(list);
}

void c_ContextMenu::ContextMenu_Build_Menu_From_StrL(cStrLst* list) {
    // The submenu counter restarts at 0 below, so mSubMenus must be empty or ids and positions
    // would no longer agree.
    ContextMenu_Disp_MenuHdl();
    mMenu = std::make_unique<rContextMenu>();
    mMenu->id = kMainMenuID;
    W_Bug("ContextMenu_Build_Menu - building menu:");
    Long end = 0;
    Int counter = 0;
    ContextMenu_Build_Menu(mMenu.get(), list, 1, &end, &counter);
}

// Fills the menu from entry first and sets *end to the last entry used. The entries "File:>",
// "Open", "Close:<", "Quit" give a main menu of File and Quit, and submenu 1 with Open and Close.
void c_ContextMenu::ContextMenu_Build_Menu(rContextMenu* menu, cStrLst* list, Long first, Long* end,
                                           Int* counter) {
    const Long count = list->StrLst_Count();
    for (Long i = first; i <= count; ++i) {
        cStr text;
        list->StrLst_Get_Str(i, &text);
        // Everything from ":>" on is cut before ":<" is looked for. A title that opens a submenu
        // and is also the last entry of its own menu must therefore be written with ":<" first, as
        // in "More:<:>".
        const bool opensSubmenu = CutAtMarker(&text, ":>");
        const bool endsMenu = CutAtMarker(&text, ":<");
        TrimTrailingBlanks(&text);
        if (opensSubmenu) {
            ++*counter;
            auto submenu = std::make_unique<rContextMenu>();
            submenu->id = *counter;
            rContextMenuItem title;
            title.title.Str_Cpy(&text);
            title.submenu = submenu.get();
            menu->items.push_back(std::move(title));
            W_Bug(("  " + std::to_string(menu->items.size()) + ": ").c_str(), text);
            rContextMenu* made = submenu.get();
            // Stored before the recursion, so that a nested submenu gets the next position as well
            // as the next id. The menus are held by pointer, so growth of the vector leaves made
            // and title.submenu valid.
            mSubMenus.push_back(std::move(submenu));
            Long submenuEnd = count;
            ContextMenu_Build_Menu(made, list, i + 1, &submenuEnd, counter);
            // Resumes after the submenu's last entry, which the recursion has already consumed.
            i = submenuEnd;
        } else {
            ContextMenu_Add_MenuItem(menu, &text);
        }
        if (endsMenu) {
            *end = i;
            return;
        }
    }
    *end = count;
}

void c_ContextMenu::ContextMenu_Add_MenuItem(rContextMenu* menu, cStr* text) {
    cStr platformOnly(*text);
    // A dropped entry takes no item number, so later items move up by one. Its ":<" was read by
    // the caller beforehand and still ends the menu.
    if (CutAtMarker(&platformOnly, ":_PC")) return;
    if (CutAtMarker(text, ":_Mac")) TrimTrailingBlanks(text);
    rContextMenuItem item;
    if (text->Str_Cmp("(-") == 0)
        item.separator = true;
    else
        item.title.Str_Cpy(text);
    menu->items.push_back(std::move(item));
    W_Bug(("  " + std::to_string(menu->items.size()) + ": ").c_str(), *text);
}

void c_ContextMenu::ContextMenu_Disp_MenuHdl() {
    mSubMenus.clear();
    mMenu.reset();
}

Int c_ContextMenu::ContextMenu_Track(Point* where, IUtilViewHost* view, void*) {
    mChosenMenu = 0;
    if (!ContextMenu_Build()) return -1;
    ContextMenu_Set();
    // Must follow ContextMenu_Set, which could otherwise enable a held item again.
    for (const auto& [menu, item] : mHeldDisabled) ContextMenu_Enable_Item(menu, item, false);
    const Point local = where ? *where : Point{0, 0};
    const Point global = view ? view->localPointToGlobal(local) : local;
    SET_CURSOR(0);

    cStr selected;
    const bool hasSelection = CurEditUtil && CurEditUtil->Util_Define_SelDataDesc(&selected);

    cStr helpTitle;
    helpTitle.Str_Get_From_XML_StringCollection(kProductTexts, kHelpItemTitle, cStr::kXMLMenuItems);
    // The help item needs a help path set beforehand, and is left out for country code 40.
    const bool showHelp = !mHelpText.Str_Empty() && cUApp::getCountryCode() != kJapanese;

    IContextMenuHost* host = ContextMenuHost_Get();
    if (!host) return -1;
    Int menuId = 0, item = 0;
    const ContextMenuChoice choice = host->ContextualMenuSelect(
        *mMenu, global, showHelp ? &helpTitle : nullptr, hasSelection ? &selected : nullptr, &menuId, &item);
    // Opening help is finished here; the caller gets the same -1 as when nothing was chosen.
    if (choice == ContextMenuChoice::kHelp) {
        std::wstring path;
        mHelpText.Str_Get(path);
        host->LaunchHelpFile(path);
        return -1;
    }
    if (choice != ContextMenuChoice::kItem) return -1;
    // Item 3 of submenu 2 gives ChosenMenu 2 and the result 3; the main menu's id 5000 becomes 0.
    mChosenMenu = menuId == kMainMenuID ? 0 : menuId;
    return item;
}

bool c_ContextMenu::ContextMenu_CurEvent_Is_ContextClick() {
    IContextMenuHost* host = ContextMenuHost_Get();
    const auto event = getLastMouseClickEvent();
    return host && event && host->IsShowContextualMenuEvent(*event);
}
