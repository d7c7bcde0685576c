/*
 * Shared steps for the context menu handlers: set help, hold back items without a dialog, track
 * the menu and turn the chosen number into a command. Help and holds change the menu object, so a
 * handler makes those calls before VPlnCMen_Track. The run functions then look the item up in a
 * table, and their bool tells the handler whether its own switch still has to deal with it.
 */
#include "views/schedule/menus/ScheduleContextMenuSupport.h"

#include <string>

#include "core/text/cStr.h"
#include "viewengine/command/CommandHandler.h"
#include "viewengine/menu/c_ContextMenu.h"
#include "viewengine/view/cUtil.h"
#include "views/schedule/menus/IContextMenuHelpHost.h"
#include "views/schedule/menus/cVPlnCMen.h"

namespace {
// The menu's help item is its second entry on the platform's side.
constexpr Int kHelpItem = 2;
}  // namespace

void VPlnCMen_Set_Help(c_ContextMenu& menu, Long helpIndex) {
    IContextMenuHelpHost* help = ContextMenuHelpHost_Get();
    std::wstring path;
    // With no host, no file for the index or an empty path, the menu's help info is left
    // untouched.
    if (!help || !help->GetHelpFile(helpIndex, path) || path.empty()) return;
    cStr text;
    text.Str_Cpy(path);
    menu.ContextMenu_Set_HelpInfo(kHelpItem, &text);
}

Int VPlnCMen_Track(c_ContextMenu& menu, Point p, cUtil* view) {
    return VPlnCMen_Track(menu, p, view ? &view->host() : nullptr);
}

Int VPlnCMen_Track(c_ContextMenu& menu, Point p, IUtilViewHost* host) {
    return menu.ContextMenu_Track(&p, host, nullptr);
}

void VPlnCMen_Hold_Unbuilt_Dialogs(c_ContextMenu& menu, std::initializer_list<rMenuDialog> table) {
    for (const rMenuDialog& entry : table)
        if (!ScheduleDialog_Built(entry.dialog)) menu.ContextMenu_Hold_Disabled(0, entry.item);
}

bool VPlnCMen_Run_Command_Item(Int item, std::initializer_list<rMenuCommand> table, void* argument) {
    for (const rMenuCommand& entry : table) {
        if (entry.item != item) continue;
        // True means that the table named the item; it is returned even when no command handler
        // was there to run the command.
        cVPlnCMen::VPlnCMen_Command(entry.command, argument);
        return true;
    }
    return false;
}

bool VPlnCMen_Run_Clipboard_Item(Int item) {
    return VPlnCMen_Run_Command_Item(
        item, {{1, CommandID("cut ")}, {2, CommandID("copy")}, {3, CommandID("past")}});
}

void VPlnCMen_Duplicate() {
    cVPlnCMen::VPlnCMen_Command(CommandID("copy"));
    cVPlnCMen::VPlnCMen_Command(CommandID("past"));
}
