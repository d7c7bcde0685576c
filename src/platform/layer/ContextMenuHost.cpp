/*
 * Translates the view engine's context menus into model menus, lets the backend show them and
 * translates the pick back into a menu id and item number. The help item is added after the menu's
 * own items and is recognised by its command. Mouse presses are noted as MouseClick events, which
 * the context-click test later examines. Without a backend, a menu gives no choice and tracking
 * reports a release.
 */
#include "platform/layer/ContextMenuHost.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/platform/PlatformHosts.h"
#include "core/platform/Toolbox.h"
#include "core/platform/cLauncher.h"
#include "core/text/cStr.h"
#include "platform/core/Backend.h"
#include "platform/core/Menu.h"
#include "viewengine/menu/rContextMenu.h"

using namespace plat;

namespace {

// The command of the help item that the menu gains when it has help.
constexpr ULong kHelpCommand = FOUR_CC("help");
constexpr ULong kControlKey = 0x1000;

// The event type that NoteMouseClick stores and IsShowContextualMenuEvent looks for; an event of
// another type is never a context click.
class MouseClick : public IPlatformEvent {
public:
    MouseClick(UInt button, ULong modifiers) : button(button), modifiers(modifiers) {}
    UInt button;
    ULong modifiers;
};

// The buffer has one unit more than the text for the terminator, which the resize then cuts off:
// "abc" uses 4 units and ends with 3.
std::u16string ContextMenuHostText(const cStr& s) {
    std::u16string out(size_t(std::max<Long>(0, s.Str_Length())) + 1, u'\0');
    s.Str_Get(out.data(), Long(out.size()), true);
    out.resize(size_t(std::max<Long>(0, s.Str_Length())));
    return out;
}

// The menu and its sub-menus as menus of the model, with the ids of the context menu.
MenuRef Build(const rContextMenu& from) {
    MenuRef menu = nullptr;
    CreateNewMenu(from.id, 0, &menu);
    UInt index = 0;
    for (const rContextMenuItem& item : from.items) {
        InsertMenuItemText(menu, item.separator ? u"" : ContextMenuHostText(item.title), index,
                           item.separator ? ULong(kMenuItemAttrSeparator) : ULong(0), 0);
        // Insertion takes the position to insert after, while the calls below take the item's own
        // number from 1. The first item is thus inserted after 0 and then addressed as 1.
        ++index;
        if (!item.enabled || item.separator) DisableMenuItem(menu, index);
        CheckMenuItem(menu, index, item.checked);
        if (item.submenu) {
            MenuRef sub = Build(*item.submenu);
            SetMenuItemHierarchicalMenu(menu, index, sub);
            // Drops the reference Build returned, once the submenu is attached to its item.
            ReleaseMenu(sub);
        }
    }
    return menu;
}

}  // namespace

ContextMenuHost& ContextMenuHost::Shared() {
    static ContextMenuHost* host = new ContextMenuHost;
    return *host;
}

void ContextMenuHost::NoteMouseClick(UInt button, ULong modifiers) {
    setLastMouseClickEvent(std::make_shared<MouseClick>(button, modifiers));
}

bool ContextMenuHost::IsShowContextualMenuEvent(const IPlatformEvent& event) {
    const auto* click = dynamic_cast<const MouseClick*>(&event);
    return click && (click->button == 2 || (click->modifiers & kControlKey));
}

ContextMenuChoice ContextMenuHost::ContextualMenuSelect(const rContextMenu& from, Point global,
                                                        const cStr* helpTitle, const cStr*, Int* menuId,
                                                        Int* item) {
    MenuRef menu = Build(from);
    if (helpTitle) {
        // Counted before the separator goes in: with 5 items, the separator becomes item 6 and the
        // help item 7.
        const UInt count = CountMenuItems(menu);
        InsertMenuItemText(menu, u"", count, kMenuItemAttrSeparator, 0);
        DisableMenuItem(menu, count + 1);
        InsertMenuItemText(menu, ContextMenuHostText(*helpTitle), count + 1, 0, kHelpCommand);
    }
    MenuRef chosen = nullptr;
    UInt index = 0;
    const bool picked =
        HasBackend() &&
        CurrentBackend().PopUpMenu(menu, HIPoint{double(global.h), double(global.v)}, &chosen, &index);
    ContextMenuChoice choice = ContextMenuChoice::kNothing;
    // A pick counts only if the item exists and is enabled, so separators and disabled items give
    // kNothing.
    if (picked && chosen && chosen->Item(index) && IsMenuItemEnabled(chosen, index)) {
        ULong command = 0;
        GetMenuItemCommandID(chosen, index, &command);
        // The help item is added to the top menu only, so a pick in a submenu is never taken for
        // help.
        if (chosen == menu && command == kHelpCommand) {
            choice = ContextMenuChoice::kHelp;
        } else {
            choice = ContextMenuChoice::kItem;
            // This is the id of the menu picked from, which may be a submenu. Both outputs stay
            // unwritten for help or no choice.
            if (menuId) *menuId = chosen->ID();
            if (item) *item = Int(index);
        }
    }
    // Released last, because the chosen menu may be one of its submenus and is read above.
    ReleaseMenu(menu);
    return choice;
}

bool ContextMenuHost::LaunchHelpFile(const std::wstring& path) {
    cStr address;
    address.Str_Cpy(path);
    return cLauncher::OpenURL(address) == cLauncher::kNoErr;
}

MouseTrackingResult ContextMenuHost::TrackMouseLocation(double timeout, Point* global, Long* error) {
    if (error) *error = 0;
    HIPoint where;
    const Int state = HasBackend() ? CurrentBackend().TrackMouse(timeout, &where) : 2;
    // The vertical coordinate comes first. Fractions are cut toward zero, so -3.7 becomes -3.
    if (global) *global = Point{Int(std::trunc(where.y)), Int(std::trunc(where.x))};
    switch (state) {
    case 5:
        return MouseTrackingResult::kMoved;
    case 7:
        return MouseTrackingResult::kCancelled;
    case 8:
        return MouseTrackingResult::kTimedOut;
    // State 2, also used when there is no backend, and any unlisted state end the tracking as a
    // release.
    default:
        return MouseTrackingResult::kReleased;
    }
}
