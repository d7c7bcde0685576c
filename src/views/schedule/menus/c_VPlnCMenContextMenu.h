// A context menu that keeps the schedule-family editor it was opened for, so that its items can
// be set from that editor's state just before it shows.
#pragma once

#include "viewengine/menu/c_ContextMenu.h"

class cVPlnSRE;

class c_VPlnCMenContextMenu : public c_ContextMenu {
public:
    c_VPlnCMenContextMenu(Int list, cVPlnSRE* view) : c_ContextMenu(list), mView(view) {}
    cVPlnSRE* VPlnCMen_View() const { return mView; }

private:
    cVPlnSRE* mView;
};
