/*
 * Keeps menus as reference-counted trees of items and turns opening a menu or choosing an item
 * into events. Callers name an item by its menu and an index from 1, which Item() checks, so a bad
 * index ends in an error or in no effect. A command goes from SendMenuCommand through
 * SendMenuEvent to the menu's own target and, if not handled there, on to the command target.
 * UpdateMenuForOpening has to run before a menu shows; ProcessMenuItemCommand handles the choice.
 * The root menu in gRoot is the shared state behind the enabling of commands and the modal check.
 */
#include "platform/core/Menu.h"

#include <cstring>
#include <memory>

#include "platform/core/Backend.h"
#include "platform/core/Event.h"
#include "platform/core/EventLoop.h"
#include "platform/core/View.h"
#include "platform/core/Window.h"

namespace plat {

namespace {

// Holds one reference to the menu bar, taken and given back by SetRootMenu.
MenuRef gRoot = nullptr;

// errMenuPropertyNotFound
constexpr OSStatus kPropertyNotFound = -5603;

// The count runs down by reference through the whole recursion, so matches in earlier sub-menus
// use it up too. With instance 2, a match at index 1 lowers it to 1, and a match inside the
// sub-menu of index 3 lowers it to 0 and is the answer. The caller must reject 0, from which the
// countdown would step past zero.
bool Find(MenuRef menu, ULong command, UInt& instance, MenuRef* outMenu, UInt* outIndex) {
    for (UInt i = 1; i <= menu->Count(); ++i) {
        MenuItem* item = menu->Item(i);
        if (item->command == command && --instance == 0) {
            if (outMenu) *outMenu = menu;
            if (outIndex) *outIndex = i;
            return true;
        }
        if (item->submenu && Find(item->submenu, command, instance, outMenu, outIndex)) return true;
    }
    return false;
}

// Visits an item before the items of its sub-menu; the null check ends the recursion at items
// without one. f may change an item but must not insert or delete any, because item still points
// into the menu's vector when its submenu is read.
template <class F>
void ForEachItem(MenuRef menu, F f) {
    if (!menu) return;
    for (UInt i = 1; i <= menu->Count(); ++i) {
        MenuItem* item = menu->Item(i);
        f(*item);
        ForEachItem(item->submenu, f);
    }
}

// Folds only a to z; other characters are compared as they are. Stored and looked-up keys both
// pass through here, so 'q' and 'Q' meet as 'Q'.
char16_t Upper(char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - u'a' + u'A') : c; }

}  // namespace

// Each item owns one reference to its sub-menu, so a sub-menu that is also retained elsewhere
// outlives this menu.
Menu::~Menu() {
    for (MenuItem& item : mItems) ReleaseMenu(item.submenu);
}

// Index 1 is mItems[0]; 0 and Count() + 1 give null. The pointer holds only until items are
// inserted or deleted, since the vector may move them.
MenuItem* Menu::Item(UInt index) {
    return index >= 1 && index <= mItems.size() ? &mItems[index - 1] : nullptr;
}

// The menu starts with a retain count of 1, which belongs to the caller.
OSStatus CreateNewMenu(Int id, ULong attributes, MenuRef* out) {
    if (!out) return paramErr;
    *out = new Menu(id, attributes);
    return noErr;
}

void RetainMenu(MenuRef menu) {
    if (menu) ++menu->mRetain;
}

void ReleaseMenu(MenuRef menu) {
    if (menu && --menu->mRetain == 0) {
        // Cleared before the delete, so that GetRootMenu() does not go on returning a destroyed
        // menu.
        if (gRoot == menu) gRoot = nullptr;
        delete menu;
    }
}

UInt CountMenuItems(MenuRef menu) { return menu ? menu->Count() : 0; }

OSStatus InsertMenuItemText(MenuRef menu, const std::u16string& text, UInt afterIndex, ULong attributes,
                            ULong command) {
    if (!menu) return paramErr;
    // A menu that already has 0xFFFE items takes no more.
    if (menu->mItems.size() >= 0xFFFE) return paramErr;
    MenuItem item;
    item.text = text;
    item.attributes = attributes;
    item.command = command;
    // An index from 1 equals the vector offset just behind its item: after item 2 of 5, the new
    // item goes in at offset 2 and becomes item 3. Later items move up by one index.
    const size_t at = std::min<size_t>(afterIndex, menu->mItems.size());
    menu->mItems.insert(menu->mItems.begin() + long(at), std::move(item));
    return noErr;
}

OSStatus DeleteMenuItem(MenuRef menu, UInt index) {
    if (!menu || !menu->Item(index)) return paramErr;
    // The item holds a bare pointer, so erasing it would not give back its reference to the
    // sub-menu.
    ReleaseMenu(menu->mItems[index - 1].submenu);
    menu->mItems.erase(menu->mItems.begin() + (index - 1));
    return noErr;
}

OSStatus GetMenuItemCommandID(MenuRef menu, UInt index, ULong* command) {
    MenuItem* item = menu ? menu->Item(index) : nullptr;
    if (!item || !command) return paramErr;
    *command = item->command;
    return noErr;
}

OSStatus GetIndMenuItemWithCommandID(MenuRef menu, ULong command, UInt instance, MenuRef* outMenu,
                                     UInt* outIndex) {
    // errMenuItemNotFound
    if (!menu || instance == 0) return -5620;
    // instance is this function's own copy, so the countdown in Find does not reach the caller.
    // The out parameters are written only on success.
    return Find(menu, command, instance, outMenu, outIndex) ? noErr : -5620;
}

OSStatus SetMenuItemHierarchicalMenu(MenuRef menu, UInt index, MenuRef submenu) {
    MenuItem* item = menu ? menu->Item(index) : nullptr;
    // A menu that was its own sub-menu would make ForEachItem recurse without end. A null submenu
    // is accepted and takes the present one off.
    if (!item || submenu == menu) return paramErr;
    // Retaining first matters when the same sub-menu is set again: releasing first could drop its
    // last reference and delete it.
    RetainMenu(submenu);
    ReleaseMenu(item->submenu);
    item->submenu = submenu;
    return noErr;
}

OSStatus SetMenuItemRefCon(MenuRef menu, UInt index, uintptr_t refcon) {
    MenuItem* item = menu ? menu->Item(index) : nullptr;
    if (!item) return paramErr;
    item->refcon = refcon;
    return noErr;
}

OSStatus GetMenuItemRefCon(MenuRef menu, UInt index, uintptr_t* refcon) {
    MenuItem* item = menu ? menu->Item(index) : nullptr;
    if (!item || !refcon) return paramErr;
    *refcon = item->refcon;
    return noErr;
}

OSStatus SetMenuItemProperty(MenuRef menu, UInt index, ULong creator, ULong tag, size_t size,
                             const void* data) {
    MenuItem* item = menu ? menu->Item(index) : nullptr;
    // Null data is accepted with size 0 and stores an empty property, which later counts as found.
    if (!item || (size && !data)) return paramErr;
    const char* b = static_cast<const char*>(data);
    item->properties[{creator, tag}].assign(b, b + size);
    return noErr;
}

// Null data asks only for the size. outSize is set even when the buffer is too small: for a
// 12-byte property and size 8 it receives 12, the answer is errDataSizeMismatch and nothing is
// copied. A larger buffer receives just the stored bytes.
OSStatus GetMenuItemProperty(MenuRef menu, UInt index, ULong creator, ULong tag, size_t size, size_t* outSize,
                             void* data) {
    MenuItem* item = menu ? menu->Item(index) : nullptr;
    if (!item) return paramErr;
    auto it = item->properties.find({creator, tag});
    if (it == item->properties.end()) return kPropertyNotFound;
    if (outSize) *outSize = it->second.size();
    if (!data) return noErr;
    if (size < it->second.size()) return errDataSizeMismatch;
    if (!it->second.empty()) std::memcpy(data, it->second.data(), it->second.size());
    return noErr;
}

OSStatus RemoveMenuItemProperty(MenuRef menu, UInt index, ULong creator, ULong tag) {
    MenuItem* item = menu ? menu->Item(index) : nullptr;
    if (!item) return paramErr;
    return item->properties.erase({creator, tag}) ? noErr : kPropertyNotFound;
}

void EnableMenuItem(MenuRef menu, UInt index) {
    if (MenuItem* item = menu ? menu->Item(index) : nullptr) item->enabled = true;
}

void DisableMenuItem(MenuRef menu, UInt index) {
    if (MenuItem* item = menu ? menu->Item(index) : nullptr) item->enabled = false;
}

bool IsMenuItemEnabled(MenuRef menu, UInt index) {
    MenuItem* item = menu ? menu->Item(index) : nullptr;
    return item && item->enabled;
}

OSStatus SetMenuItemCommandKey(MenuRef menu, UInt index, char16_t key, ULong modifiers) {
    MenuItem* item = menu ? menu->Item(index) : nullptr;
    if (!item) return paramErr;
    // A key of 0 takes the equivalent off, as the lookups skip items whose keyChar is 0.
    item->keyChar = Upper(key);
    // The lookups add the same 0x100 and then compare for equality, so an item stored with
    // modifiers 0 is found with 0 or 0x100, but not with 0x200.
    item->keyModifiers = modifiers | 0x100;
    return noErr;
}

OSStatus SetMenuItemFontID(MenuRef menu, UInt index, Int fontID) {
    MenuItem* item = menu ? menu->Item(index) : nullptr;
    if (!item) return paramErr;
    item->fontID = fontID;
    return noErr;
}

Int GetMenuItemFontID(MenuRef menu, UInt index) {
    const MenuItem* item = menu ? menu->Item(index) : nullptr;
    return item ? item->fontID : kMenuItemNoFont;
}

void EnableMenuCommand(MenuRef menu, ULong command) {
    // With neither a menu nor a root menu, ForEachItem gets null and nothing happens.
    ForEachItem(menu ? menu : gRoot, [&](MenuItem& i) {
        if (i.command == command) i.enabled = true;
    });
}

void DisableMenuCommand(MenuRef menu, ULong command) {
    ForEachItem(menu ? menu : gRoot, [&](MenuItem& i) {
        if (i.command == command) i.enabled = false;
    });
}

void SetRootMenu(MenuRef menu) {
    // Setting the same menu again changes no retain count and does not notify the backend.
    if (menu == gRoot) return;
    RetainMenu(menu);
    MenuRef old = gRoot;
    // The new root is in place before the backend is told, so GetRootMenu() already returns it
    // during that call. The old one is released last and still exists until then.
    gRoot = menu;
    if (HasBackend()) CurrentBackend().MenuBarChanged();
    ReleaseMenu(old);
}

MenuRef GetRootMenu() { return gRoot; }

void CheckMenuItem(MenuRef menu, UInt index, bool checked) {
    if (MenuItem* item = menu ? menu->Item(index) : nullptr) item->marked = checked;
}

bool IsMenuItemChecked(MenuRef menu, UInt index) {
    MenuItem* item = menu ? menu->Item(index) : nullptr;
    return item && item->marked;
}

// Worked out anew on each call, so the answer follows the main window and its focus; do not keep
// it across events.
EventTarget* MenuCommandTarget() {
    Window* w = MainWindow();
    if (!w) return GetApplicationEventTarget();
    return w->Focus() ? w->Focus()->Target() : w->Target();
}

EventTarget* GetMenuEventTarget(MenuRef menu) { return menu ? menu->Target() : nullptr; }

OSStatus SendMenuEvent(MenuRef menu, EventRef event, EventTarget* target) {
    if (!menu || !event) return paramErr;
    // The menu may be released by its own handlers (a populate that rebuilds a shared menu).
    RetainMenu(menu);
    // Its handlers may also close the window the target belongs to: the command then ends here.
    const std::shared_ptr<bool> targetAlive = target ? target->AliveFlag() : nullptr;
    // Only eventNotHandledErr lets the event travel on; any other answer, an error included, ends
    // it here.
    OSStatus result = SendEventToEventTarget(event, menu->Target());
    // targetAlive is null when no target was given, so target is tested before the flag is read.
    // MenuCommandTarget() is looked up only now, after the menu's handlers ran, and so reflects
    // any window they opened or closed.
    if (result == eventNotHandledErr && (!target || *targetAlive))
        result = DispatchToTarget(event, target ? target : MenuCommandTarget(), true);
    ReleaseMenu(menu);
    return result;
}

bool MeasureMenuItem(MenuRef menu, UInt index, ULong kind, Int* size, EventTarget* target) {
    if (!menu || !menu->Item(index) ||
        (kind != kEventMenuMeasureItemWidth && kind != kEventMenuMeasureItemHeight))
        return false;
    EventHolder e(CreateEvent(kEventClassMenu, kind));
    e->Set(kEventParamDirectObject, typeMenuRef, menu);
    e->Set(kEventParamMenuItemIndex, typeMenuItemIndex, index);
    if (SendMenuEvent(menu, e.get(), target) != noErr) return false;
    Int answer = 0;
    const ULong param =
        kind == kEventMenuMeasureItemWidth ? kEventParamMenuItemWidth : kEventParamMenuItemHeight;
    // A handler that answers noErr without setting the size counts as no answer, and size keeps
    // its old value.
    if (e->Get(param, typeSInt16, answer) != noErr) return false;
    if (size) *size = answer;
    return true;
}

namespace {

// The caller must have checked the menu and index. The item is read before the event goes out,
// because handlers may change the items.
OSStatus SendMenuCommand(MenuRef menu, UInt index, ULong kind, EventTarget* target) {
    MenuItem* item = menu->Item(index);
    HICommandExtended command;
    command.attributes = kHICommandFromMenu;
    command.commandID = item->command;
    command.menu = menu;
    command.menuItemIndex = index;
    EventHolder e(CreateEvent(FOUR_CC("cmds"), kind));
    e->Set(FOUR_CC("----"), FOUR_CC("hcmd"), command);
    return SendMenuEvent(menu, e.get(), target);
}

}  // namespace

namespace {

// Looks at in itself and up to eight levels of sub-menus below it; the limit also ends the walk if
// sub-menus form a loop.
bool MenuBarHolds(MenuRef menu, MenuRef in, int depth) {
    if (!in || depth > 8) return false;
    if (menu == in) return true;
    for (UInt i = 1; i <= in->Count(); ++i)
        if (MenuBarHolds(menu, in->Item(i)->submenu, depth + 1)) return true;
    return false;
}

// While an application-modal dialog runs, the menu bar leaves it only the editing of its fields
// and Quit (which ends the dialog's run first): no other command may start over it.
bool BlockedByModal(MenuRef menu, const MenuItem& item) {
    // Only menus reachable from the root menu are held back, so a pop-up menu outside it keeps its
    // commands during a dialog.
    if (!ModalWindow() || !MenuBarHolds(menu, GetRootMenu(), 0)) return false;
    static const ULong kLeftOpen[] = {FOUR_CC("undo"), FOUR_CC("redo"), FOUR_CC("cut "), FOUR_CC("copy"),
                                      FOUR_CC("past"), FOUR_CC("clea"), FOUR_CC("sall"), FOUR_CC("quit")};
    for (ULong c : kLeftOpen)
        if (item.command == c) return false;
    // An item without a command, such as one that just opens a sub-menu, stays open. 'copy' has
    // already returned false above; a command not in the list gives true here.
    return item.command != 0;
}

}  // namespace

// The order of steps matters: populate, undo the last modal greying, ask for each item's status,
// grey again. Undoing comes before the status events so that a handler which disables an item has
// the last word.
void UpdateMenuForOpening(MenuRef menu, EventTarget* target) {
    if (!menu) return;
    if (!target) target = MenuCommandTarget();
    RetainMenu(menu);
    EventHolder populate(CreateEvent(kEventClassMenu, kEventMenuPopulate));
    populate->Set(kEventParamDirectObject, typeMenuRef, menu);
    SendMenuEvent(menu, populate.get(), target);
    // The populate handlers may have changed the items: the count is read on each turn.
    // What a modal dialog greyed comes back before the handlers decide again.
    for (UInt i = 1; i <= menu->Count(); ++i)
        if (MenuItem* item = menu->Item(i); item->greyedByModal) {
            item->enabled = true;
            item->greyedByModal = false;
        }
    for (UInt i = 1; i <= menu->Count(); ++i)
        if (menu->Item(i)->command) SendMenuCommand(menu, i, 2, target);
    // Only items still enabled are greyed and flagged. One that a handler disabled gets no flag,
    // so the next opening does not enable it by mistake.
    for (UInt i = 1; i <= menu->Count(); ++i)
        if (MenuItem* item = menu->Item(i); item->enabled && BlockedByModal(menu, *item)) {
            item->enabled = false;
            item->greyedByModal = true;
        }
    ReleaseMenu(menu);
}

void UpdateMenuItemStatus(MenuRef menu, UInt index, EventTarget* target) {
    MenuItem* item = menu ? menu->Item(index) : nullptr;
    if (item && item->command) SendMenuCommand(menu, index, 2, target);
}

OSStatus ProcessMenuItemCommand(MenuRef menu, UInt index, EventTarget* target) {
    MenuItem* item = menu ? menu->Item(index) : nullptr;
    if (!item || !item->enabled || (item->attributes & kMenuItemAttrSeparator)) return paramErr;
    // Checked again here because an item can be chosen, by its key for instance, without the menu
    // having opened since the dialog began.
    if (BlockedByModal(menu, *item)) return paramErr;
    return SendMenuCommand(menu, index, 1, target);
}

bool FindMenuItemForKey(MenuRef menu, char16_t key, ULong modifiers, MenuRef* outMenu, UInt* outIndex) {
    if (!menu || !key) return false;
    // Adds the implied 0x100 and drops caps lock, 0x400: a lookup with 0x400 becomes 0x100 and
    // matches an item set with modifiers 0.
    const ULong mods = (modifiers | 0x100) & ~ULong(0x400);
    for (UInt i = 1; i <= menu->Count(); ++i) {
        MenuItem* item = menu->Item(i);
        if (item->keyChar && item->keyChar == Upper(key) && item->keyModifiers == mods) {
            if (outMenu) *outMenu = menu;
            if (outIndex) *outIndex = i;
            return true;
        }
        // An item's own key is tested before its sub-menu, so the first match in depth-first order
        // wins. A null submenu returns false at once.
        if (FindMenuItemForKey(item->submenu, key, modifiers, outMenu, outIndex)) return true;
    }
    return false;
}

ULong MenuCommandForKey(MenuRef menu, char16_t key, ULong modifiers) {
    // Caps lock does not change a key equivalent.
    const ULong mods = (modifiers | 0x100) & ~ULong(0x400);
    ULong found = 0;
    // ForEachItem cannot stop early, so a non-zero found makes the remaining items pass untested.
    // A match whose command is 0 does not end the search.
    ForEachItem(menu, [&](MenuItem& i) {
        if (!found && i.enabled && i.keyChar && i.keyChar == Upper(key) && i.keyModifiers == mods)
            found = i.command;
    });
    return found;
}

}  // namespace plat
