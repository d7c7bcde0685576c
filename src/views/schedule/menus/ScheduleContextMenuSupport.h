// The steps every context menu handler shares: its help entry and its showing over a view.
#pragma once

#include <initializer_list>

#include "core/cTypes.h"
#include "views/schedule/IScheduleDialogs.h"

class c_ContextMenu;
class cUtil;
class IUtilViewHost;

// Sets the menu's help item to the help file of the index, when there is one.
void VPlnCMen_Set_Help(c_ContextMenu& menu, Long helpIndex);
// Shows the menu at a point of the view; the chosen item, or a negative value for none.
Int VPlnCMen_Track(c_ContextMenu& menu, Point p, cUtil* view);
Int VPlnCMen_Track(c_ContextMenu& menu, Point p, IUtilViewHost* host);

// One item of a menu that runs a command of the command chain.
struct rMenuCommand {
    Int item;
    ULong command;
};
// Runs the command of the item (with the argument) when the table names one; false otherwise.
bool VPlnCMen_Run_Command_Item(Int item, std::initializer_list<rMenuCommand> table, void* argument = nullptr);
// One item of a menu that opens a dialog of the schedule-family seams.
struct rMenuDialog {
    Int item;
    eViewDialog dialog;
};
// Keeps disabled each item of the main menu whose dialog is not built yet, as the menu bar's
// commands that open them are.
void VPlnCMen_Hold_Unbuilt_Dialogs(c_ContextMenu& menu, std::initializer_list<rMenuDialog> table);
// The clipboard items most menus start with: 1 cut, 2 copy, 3 paste.
bool VPlnCMen_Run_Clipboard_Item(Int item);
// A copy of the selection pasted at once.
void VPlnCMen_Duplicate();
