// Menus of the menu model drawn by the program: the items are laid out one under the other with
// their own heights (text items, separators, and custom-drawn items that the menu's handlers
// measure and draw), shown in a window of the help class, followed with the mouse and the keys,
// and the chosen item's command is sent. PopUpMenuAt is the entry point for a menu popped up
// from a control; ordinary menus go to the backend's pop-up menu, custom-drawn ones are drawn.
//
// Looking at an open drawn menu from a test: the tracking loop waits through the event loop, so
// timers fire and the headless backend's script steps run inside it. A step (HeadlessBackend::
// Then) or a timer (InstallEventLoopTimer) can take OpenDrawnMenuWindow() and snapshot it
// (HeadlessBackend::Snapshot, or a screenshot of the X screen under the GTK backend), find an
// item with OpenDrawnMenuItemBounds and close the menu with CloseOpenDrawnMenu, choosing an item
// or nothing. Scripted keys (Up, Down, Return, Escape) and clicks at global points work too.
#pragma once

#include <vector>

#include "platform/core/Menu.h"
#include "platform/core/PlatTypes.h"

namespace ZOV {
class DrawingContext;
}

namespace plat {

class Window;

// The layout and the look of one menu, in its own coordinates (origin at its top-left corner).
class DrawnMenu {
public:
    // The check-mark column on the left of every item, included in an item's rectangle.
    static constexpr double kMarkColumnWidth = 20;
    // Room right of an item's text, and the height of a text item and of a separator.
    static constexpr double kTextRightMargin = 20;
    static constexpr double kTextItemHeight = 20;
    static constexpr double kSeparatorHeight = 9;
    // The frame drawn round the items.
    static constexpr double kBorder = 1;

    // Events go to the menu's own target, then on to the target (MenuCommandTarget() when null).
    DrawnMenu(MenuRef menu, EventTarget* target);
    ~DrawnMenu();
    DrawnMenu(const DrawnMenu&) = delete;
    DrawnMenu& operator=(const DrawnMenu&) = delete;

    // Measures every item again: custom-drawn items ask the menu's handlers for their width and
    // height (a missing answer: the size of a text item), text items their text; the menu is as
    // wide as its widest item.
    void Layout();
    HISize Size() const;
    UInt Count() const { return UInt(mBoxes.size()); }
    // The item's rectangle across the whole menu, check-mark column included; empty for an
    // index that names no item.
    HIRect ItemBounds(UInt index) const;
    // The item under the point, 0 for none.
    UInt ItemAt(const HIPoint& p) const;
    // Whether the item can be highlighted and chosen: enabled, not a separator, no sub-menu.
    bool IsSelectable(UInt index) const;
    // The background, the frame and every item, the highlighted one (0: none) in the accent
    // colour; custom-drawn items through the draw-item-content event.
    void Draw(ZOV::DrawingContext& dc, UInt highlighted);
    // The next selectable item from the highlighted one for Up (step -1) or Down (step 1), from
    // the end when none is highlighted; 0 when there is none.
    UInt NextSelectable(UInt from, int step) const;

    MenuRef GetMenu() const { return mMenu; }
    EventTarget* CommandTarget() const { return mTarget; }

    // Shows the menu with its top-left corner at the global point (moved to stay on the screen)
    // and tracks the mouse and keys until the user chooses an item or dismisses the menu; answers
    // the item chosen, 0 for none. The command is not sent here.
    UInt Track(const HIPoint& globalTopLeft);

private:
    struct Box {
        double top = 0, height = 0, width = 0;
    };
    MenuRef mMenu;
    EventTarget* mTarget;
    std::vector<Box> mBoxes;
    double mWidth = 0;
};

// Brings the menu up to date for the target (populate, then the update status of each item, as
// UpdateMenuForOpening), shows it with its top-left corner at the global point and, when the
// user chooses an enabled item, sends the item's process command (ProcessMenuItemCommand) to the
// menu's own target and on to the target (MenuCommandTarget() when null). A menu that holds a
// custom-drawn item is drawn by the program (DrawnMenu) in every backend; others are shown by the
// backend's pop-up menu. True when an item was chosen; chosenMenu and chosenIndex, when given,
// tell which (the menu or one of its sub-menus).
bool PopUpMenuAt(MenuRef menu, const HIPoint& globalTopLeft, EventTarget* target = nullptr,
                 MenuRef* chosenMenu = nullptr, UInt* chosenIndex = nullptr);
// Whether the menu holds an item with kMenuItemAttrCustomDraw (its sub-menus not counted).
bool HasCustomDrawnItems(MenuRef menu);

// The window of the drawn menu being tracked now, null when none is open.
Window* OpenDrawnMenuWindow();
// The open drawn menu's item rectangle in global coordinates; empty when none is open.
HIRect OpenDrawnMenuItemBounds(UInt index);
// Ends the tracking of the open drawn menu at its next turn, choosing the item (0: nothing; an
// item that cannot be chosen: nothing). No effect when none is open.
void CloseOpenDrawnMenu(UInt chooseIndex = 0);

}  // namespace plat
