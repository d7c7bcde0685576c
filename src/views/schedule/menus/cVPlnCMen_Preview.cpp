// The menus of the print previews: page items, the page and the calendar's page.
#include "viewengine/command/CommandHandler.h"
#include "views/schedule/IScheduleDialogs.h"
#include "views/schedule/menus/IPrintPreviewMenuTarget.h"
#include "views/schedule/menus/ScheduleContextMenuSupport.h"
#include "views/schedule/menus/ScheduleContextMenus.h"
#include "views/schedule/menus/cVPlnCMen.h"

namespace {
constexpr Long kHelp_PgItem = 2480;
constexpr Long kHelp_PgCont = 3055;

// The items the page and the calendar's page share; false for any other.
bool VPlnCMen_Page_Item(Int item) {
    // Tries the clipboard items first and the command table second, stopping at the first that
    // takes the item. Both callers ask this before reading their own numbers, so a number taken
    // here, such as 5, 7, 8 or 9, never reaches their own tables.
    return VPlnCMen_Run_Clipboard_Item(item) || VPlnCMen_Run_Command_Item(item, {{5, CommandID("FoHF")},
                                                                                 {7, CommandID("page")},
                                                                                 {8, CommandID("prnt")},
                                                                                 {9, CommandID("CPPr")}});
}
}  // namespace

void cVPlnCMen::VPlnCMen_ContextClick_PgItem(IPrintPreviewMenuTarget* preview, Point p,
                                             const rPgItemHit* hit) {
    // Both pointers are read without further checks below, so a null one ends the call before a
    // menu is built.
    if (!preview || !hit) return;
    Int list = 0, kind = 0;
    const Int selection = preview->PgE_Sel_Kind();
    // The menu depends on both the selection and the item hit. Selected page items open the text
    // box or the picture menu by kind, while selected text opens the text box menu for kind 2
    // alone. A picture hit while text is selected opens nothing.
    if (selection == IPrintPreviewMenuTarget::kSelPageItems && hit->itemKind == 2) {
        list = kList_PgTextBox;
        kind = 2;
    } else if (selection == IPrintPreviewMenuTarget::kSelPageItems && hit->itemKind == 3) {
        list = kList_PgPicture;
        kind = 3;
    } else if (selection == IPrintPreviewMenuTarget::kSelItemText && hit->itemKind == 2) {
        list = kList_PgTextBox;
        kind = 2;
    } else {
        return;
    }
    c_PgItem_ContextMenu menu(list, preview, kind);
    VPlnCMen_Set_Help(menu, kHelp_PgItem);
    const Int item = VPlnCMen_Track(menu, p, preview->PgE_Host());
    // The numbers below belong to menu 0, so a choice reported from any other menu must not be
    // matched against them.
    if (item < 1 || menu.ChosenMenu() != 0) return;
    if (item == 4) {
        VPlnCMen_Duplicate();
        return;
    }
    if (VPlnCMen_Run_Clipboard_Item(item) || VPlnCMen_Run_Command_Item(item, {{6, CommandID("clea")},
                                                                              {8, CommandID("BTFr")},
                                                                              {9, CommandID("STBa")},
                                                                              {13, CommandID("FSel")},
                                                                              {14, CommandID("FoFo")},
                                                                              {16, CommandID("sall")}}))
        return;
    // The zoom items zoom around the point the menu was opened at.
    VPlnCMen_Run_Command_Item(item, {{18, CommandID("ZoIn")}, {19, CommandID("ZoOu")}}, &p);
}

void cVPlnCMen::VPlnCMen_ContextClick_PgCont(IPrintPreviewMenuTarget* preview, Point p) {
    // A null preview is accepted as long as a calendar preview is in front; with neither there is
    // no host to track the menu over.
    if (!preview && !FrontCalendarPrintPreview_Get()) return;
    c_PgCont_ContextMenu menu(kList_PgCont);
    VPlnCMen_Set_Help(menu, kHelp_PgCont);
    // The calendar preview stands in just to supply the host. The stamp items below still test the
    // original pointer and do nothing when it is null.
    IPrintPreviewMenuTarget* shownOver = preview ? preview : FrontCalendarPrintPreview_Get();
    const Int item = VPlnCMen_Track(menu, p, shownOver->PgE_Host());
    if (item < 1 || VPlnCMen_Page_Item(item)) return;
    // Item 11 and the stamps call their own routines, and what is left goes to the command tables.
    // A stamp's kind is its item number less 12, so 13 gives 1 (page number) and 16 gives 4 (file
    // name); moving these items in the list breaks that sum.
    if (item == 11) {
        ScheduleDialogs().ShowExportPicture(true, true, false);
    } else if (item >= 13 && item <= 16) {
        // The stamps: page number, date, time, file name.
        if (preview) preview->VPlnPgE_Add_PgItm_TxtItem(Int(item - 12), p, true);
    } else if (!VPlnCMen_Run_Command_Item(item, {{17, CommandID("InLe")}, {18, CommandID("InPi")}})) {
        VPlnCMen_Run_Command_Item(item, {{20, CommandID("ZoIn")}, {21, CommandID("ZoOu")}}, &p);
    }
}

void cVPlnCMen::VPlnCMen_ContextClick_PgE_CalView(IPrintPreviewMenuTarget* preview, Point p) {
    c_PgCont_ContextMenu menu(kList_PgCalView);
    VPlnCMen_Set_Help(menu, kHelp_PgCont);
    // Unlike the page's menu, this one still opens without a preview and then passes a null host.
    const Int item = VPlnCMen_Track(menu, p, preview ? preview->PgE_Host() : nullptr);
    if (item < 1 || VPlnCMen_Page_Item(item)) return;
    // Zoom is 11 and 12 in this list but 20 and 21 in the page's list, although both use the same
    // menu class, so the numbers can't be swapped between the two.
    VPlnCMen_Run_Command_Item(item, {{11, CommandID("ZoIn")}, {12, CommandID("ZoOu")}}, &p);
}
