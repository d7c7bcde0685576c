// The resource view's context menus that set their items from the view before they show: the
// row actions of the action column, the timeline contents and the title of a data line.
#pragma once

#include "viewengine/menu/c_ContextMenu.h"
#include "views/schedule/menus/c_VPlnCMenContextMenu.h"

class cRsrcData;
class cRsrcSRE;
class cStrLst;

class c_Rsrc_ActnColActn_ContextMenu : public c_ContextMenu {
public:
    using c_ContextMenu::c_ContextMenu;
    // Expand and collapse (15, 16) are never offered here; copy keeps its built state.
    void ContextMenu_Set() override;
};

class c_RsrcSchdlCont_ContextMenu : public c_VPlnCMenContextMenu {
public:
    c_RsrcSchdlCont_ContextMenu(Int list, cRsrcSRE* view);
    // Checks the assignment bars (9) and allocations (10) the view shows.
    void ContextMenu_Set() override;

private:
    cRsrcSRE* mRsrcView;
};

// Built from the row's data-title list; item 1 compacts or expands the clicked data line.
class c_Rsrc_RsrcDataTitle : public c_ContextMenu {
public:
    c_Rsrc_RsrcDataTitle(cStrLst* items, cRsrcSRE* view, cRsrcData* row, Long id)
        : c_ContextMenu(items), mView(view), mRow(row), mID(id) {}
    void ContextMenu_Set() override;

private:
    cRsrcSRE* mView;
    cRsrcData* mRow;
    Long mID;
};
