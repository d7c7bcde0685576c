// The menu model: menus of items with texts, command ids, attributes, enabled states, key
// equivalents, sub-menus and properties by (creator, tag); and the menu bar's root menu. The
// desktop backend shows it; key equivalents are looked up here.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/core/EventTarget.h"

namespace plat {

class Menu;
using MenuRef = Menu*;

// Menu-item attributes. A custom-drawn item is measured and drawn by the handlers of its menu's
// target (the item events below) wherever the program draws the menu itself (PopUpMenuAt).
enum : ULong {
    kMenuItemAttrSeparator = 64,
    kMenuItemAttrIgnoreMeta = 0x100,
    kMenuItemAttrCustomDraw = 0x800
};

// Menu events, class 'menu'. Every one carries the menu in '----' (type 'menu'); the item events
// carry the item's index (from 1) in kEventParamMenuItemIndex.
// - populate: the handlers may fill or change the menu before it shows;
// - measure item width / height: a handler that knows the item puts its size in pixels in
//   kEventParamMenuItemWidth / kEventParamMenuItemHeight and answers noErr; otherwise the menu
//   measures the item itself;
// - draw item content: kEventParamMenuItemBounds is the item's rectangle across the whole menu
//   (check-mark column included) in the coordinates of the drawing context, top-left origin,
//   kEventParamDrawingContext the context, kEventParamMenuItemSelected whether it is highlighted.
//   The background and the mark are drawn already; a handler that answers eventNotHandledErr
//   leaves the item's text to the menu. The context's state is restored after the event.
inline constexpr ULong kEventClassMenu = FOUR_CC("menu");
enum : ULong {
    kEventMenuPopulate = 9,
    kEventMenuMeasureItemWidth = 102,
    kEventMenuMeasureItemHeight = 103,
    kEventMenuDrawItemContent = 105,
};
inline constexpr ULong kEventParamDirectObject = FOUR_CC("----");
inline constexpr ULong typeMenuRef = FOUR_CC("menu");
inline constexpr ULong kEventParamMenuItemIndex = FOUR_CC("item");  // UInt
inline constexpr ULong typeMenuItemIndex = FOUR_CC("midx");
inline constexpr ULong kEventParamMenuItemWidth = FOUR_CC("mitw");   // Int
inline constexpr ULong kEventParamMenuItemHeight = FOUR_CC("mith");  // Int
inline constexpr ULong typeSInt16 = FOUR_CC("shor");
inline constexpr ULong kEventParamMenuItemBounds = FOUR_CC("mitb");  // HIRect
inline constexpr ULong typeHIRect = FOUR_CC("hirc");
// As in the views' draw events.
inline constexpr ULong kEventParamDrawingContext = FOUR_CC("cntx");  // ZOV::DrawingContext*
inline constexpr ULong typeDrawingContextPtr = FOUR_CC("cntx");
inline constexpr ULong kEventParamMenuItemSelected = FOUR_CC("msel");  // bool
inline constexpr Int kMenuItemNoFont = -1;

// The command attribute set on the commands a menu item sends (process and update status).
inline constexpr ULong kHICommandFromMenu = 1;

struct HICommandExtended {
    ULong attributes = 0;
    ULong commandID = 0;
    MenuRef menu = nullptr;
    UInt menuItemIndex = 0;
};

struct MenuItem {
    std::u16string text;
    ULong command = 0;
    ULong attributes = 0;
    bool enabled = true;
    // Greyed only because an application-modal dialog ran when the menu last opened.
    bool greyedByModal = false;
    bool marked = false;
    // The key equivalent's character (upper case) and modifier bits (command 0x100 is implied).
    char16_t keyChar = 0;
    ULong keyModifiers = 0;
    // The font number the item's text is drawn in; kMenuItemNoFont: the menu's own font.
    Int fontID = kMenuItemNoFont;
    MenuRef submenu = nullptr;
    // The item's reference value, handed to the command handlers with its command; the menu
    // does not own what it points to.
    uintptr_t refcon = 0;
    std::map<std::pair<ULong, ULong>, std::vector<char>> properties;
};

class Menu {
public:
    Int ID() const { return mID; }
    // The menu's own target: its events (populate, measure and draw item, and the command
    // process and update-status events of its items) come here first and travel on to the
    // command target when its handlers leave them. It has no parent.
    EventTarget* Target() { return &mTarget; }
    const std::u16string& Title() const { return mTitle; }
    void SetTitle(const std::u16string& t) { mTitle = t; }
    UInt Count() const { return UInt(mItems.size()); }
    // Items from 1; null beyond the count.
    MenuItem* Item(UInt index);
    const std::vector<MenuItem>& Items() const { return mItems; }

private:
    friend OSStatus CreateNewMenu(Int, ULong, MenuRef*);
    friend void RetainMenu(MenuRef);
    friend void ReleaseMenu(MenuRef);
    friend OSStatus InsertMenuItemText(MenuRef, const std::u16string&, UInt, ULong, ULong);
    friend OSStatus DeleteMenuItem(MenuRef, UInt);
    Menu(Int id, ULong attributes) : mID(id), mAttributes(attributes) {}
    ~Menu();
    Int mID;
    // Kept as created; nothing reads them yet.
    [[maybe_unused]] ULong mAttributes;
    std::u16string mTitle;
    std::vector<MenuItem> mItems;
    Long mRetain = 1;
    EventTarget mTarget;
};

OSStatus CreateNewMenu(Int id, ULong attributes, MenuRef* out);
void RetainMenu(MenuRef menu);
void ReleaseMenu(MenuRef menu);
UInt CountMenuItems(MenuRef menu);
// Inserts after the index (0: at the top); an index beyond the count appends.
OSStatus InsertMenuItemText(MenuRef menu, const std::u16string& text, UInt afterIndex, ULong attributes,
                            ULong command);
OSStatus DeleteMenuItem(MenuRef menu, UInt index);
// -50 for an index that names no item.
OSStatus GetMenuItemCommandID(MenuRef menu, UInt index, ULong* command);
// The instance-th item (from 1) with the command in the menu and its sub-menus, depth first.
OSStatus GetIndMenuItemWithCommandID(MenuRef menu, ULong command, UInt instance, MenuRef* outMenu,
                                     UInt* outIndex);
// The sub-menu is retained by the item.
OSStatus SetMenuItemHierarchicalMenu(MenuRef menu, UInt index, MenuRef submenu);
// The item's reference value; -50 for an index that names no item.
OSStatus SetMenuItemRefCon(MenuRef menu, UInt index, uintptr_t refcon);
OSStatus GetMenuItemRefCon(MenuRef menu, UInt index, uintptr_t* refcon);
OSStatus SetMenuItemProperty(MenuRef menu, UInt index, ULong creator, ULong tag, size_t size,
                             const void* data);
OSStatus GetMenuItemProperty(MenuRef menu, UInt index, ULong creator, ULong tag, size_t size, size_t* outSize,
                             void* data);
OSStatus RemoveMenuItemProperty(MenuRef menu, UInt index, ULong creator, ULong tag);
void EnableMenuItem(MenuRef menu, UInt index);
void DisableMenuItem(MenuRef menu, UInt index);
bool IsMenuItemEnabled(MenuRef menu, UInt index);
OSStatus SetMenuItemCommandKey(MenuRef menu, UInt index, char16_t key, ULong modifiers);
// The font number an item's text is drawn in; -50 for an index that names no item.
OSStatus SetMenuItemFontID(MenuRef menu, UInt index, Int fontID);
// The item's font number, kMenuItemNoFont when it has none of its own.
Int GetMenuItemFontID(MenuRef menu, UInt index);
// Enables every item of the command in the menu (the root menu when null) and its sub-menus.
void EnableMenuCommand(MenuRef menu, ULong command);
void DisableMenuCommand(MenuRef menu, ULong command);

// The item's check mark.
void CheckMenuItem(MenuRef menu, UInt index, bool checked);
bool IsMenuItemChecked(MenuRef menu, UInt index);

// Where menu events go after the menu's own target: the focus of the key window, else that
// window, else the application; they travel up from there.
EventTarget* MenuCommandTarget();
// The menu's own target; null for no menu.
EventTarget* GetMenuEventTarget(MenuRef menu);
// Sends the event to the menu's own target and, when that leaves it not handled, on to the
// target (MenuCommandTarget() when null), travelling up from there; the last answer.
OSStatus SendMenuEvent(MenuRef menu, EventRef event, EventTarget* target = nullptr);
// The size a handler gives a custom-drawn item (kind kEventMenuMeasureItemWidth or ...Height);
// false when no one answers, and for an index that names no item.
bool MeasureMenuItem(MenuRef menu, UInt index, ULong kind, Int* size, EventTarget* target = nullptr);
// Before a menu shows: 'menu' 9 (populate, the menu in '----') lets its handlers fill it, then
// 'cmds' 2 (update status, from the menu) for each item with a command enables and marks it.
// Both go to the menu's own target, then to the target (MenuCommandTarget() when null) and up.
void UpdateMenuForOpening(MenuRef menu, EventTarget* target = nullptr);
// 'cmds' 2 for that one item, as UpdateMenuForOpening sends it.
void UpdateMenuItemStatus(MenuRef menu, UInt index, EventTarget* target = nullptr);
// The user chose the item: 'cmds' 1 (process command, from the menu) goes to the menu's own
// target, then to the target (MenuCommandTarget() when null) and travels up; its answer, -50 for
// a disabled or missing item.
OSStatus ProcessMenuItemCommand(MenuRef menu, UInt index, EventTarget* target = nullptr);
// The item whose key equivalent is the character with those modifiers, enabled or not, through
// the menu and its sub-menus; false when none.
bool FindMenuItemForKey(MenuRef menu, char16_t key, ULong modifiers, MenuRef* outMenu, UInt* outIndex);

// The menu bar (retained); null removes it.
void SetRootMenu(MenuRef menu);
MenuRef GetRootMenu();
// The command of the enabled item whose key equivalent is the character with those modifiers,
// searched through the menu and its sub-menus; 0 when none.
ULong MenuCommandForKey(MenuRef menu, char16_t key, ULong modifiers);

}  // namespace plat
