// The steps every context menu handler shares: its help entry and its showing over a view.
#pragma once

#include "core/cTypes.h"

class c_ContextMenu;
class cUtil;
class IUtilViewHost;

// Sets the menu's help item to the help file of the index, when there is one.
void VPlnCMen_Set_Help(c_ContextMenu& menu, Long helpIndex);
// Shows the menu at a point of the view; the chosen item, or a negative value for none.
Int VPlnCMen_Track(c_ContextMenu& menu, Point p, cUtil* view);
Int VPlnCMen_Track(c_ContextMenu& menu, Point p, IUtilViewHost* host);
