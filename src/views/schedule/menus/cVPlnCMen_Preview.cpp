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
    switch (item) {
    case 1:
        cVPlnCMen::VPlnCMen_Command(CommandID("cut "));
        return true;
    case 2:
        cVPlnCMen::VPlnCMen_Command(CommandID("copy"));
        return true;
    case 3:
        cVPlnCMen::VPlnCMen_Command(CommandID("past"));
        return true;
    case 5:
        cVPlnCMen::VPlnCMen_Command(CommandID("FoHF"));
        return true;
    case 7:
        cVPlnCMen::VPlnCMen_Command(CommandID("page"));
        return true;
    case 8:
        cVPlnCMen::VPlnCMen_Command(CommandID("prnt"));
        return true;
    case 9:
        cVPlnCMen::VPlnCMen_Command(CommandID("CPPr"));
        return true;
    default:
        return false;
    }
}
}  // namespace

void cVPlnCMen::VPlnCMen_ContextClick_PgItem(IPrintPreviewMenuTarget* preview, Point p,
                                             const rPgItemHit* hit) {
    if (!preview || !hit) return;
    Int list = 0, kind = 0;
    const Int selection = preview->PgE_Sel_Kind();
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
    if (item < 1 || menu.ChosenMenu() != 0) return;
    switch (item) {
    case 1:
        VPlnCMen_Command(CommandID("cut "));
        break;
    case 2:
        VPlnCMen_Command(CommandID("copy"));
        break;
    case 3:
        VPlnCMen_Command(CommandID("past"));
        break;
    case 4:
        VPlnCMen_Command(CommandID("copy"));
        VPlnCMen_Command(CommandID("past"));
        break;
    case 6:
        VPlnCMen_Command(CommandID("clea"));
        break;
    case 8:
        VPlnCMen_Command(CommandID("BTFr"));
        break;
    case 9:
        VPlnCMen_Command(CommandID("STBa"));
        break;
    case 13:
        VPlnCMen_Command(CommandID("FSel"));
        break;
    case 14:
        VPlnCMen_Command(CommandID("FoFo"));
        break;
    case 16:
        VPlnCMen_Command(CommandID("sall"));
        break;
    case 18:
        VPlnCMen_Command(CommandID("ZoIn"), &p);
        break;
    case 19:
        VPlnCMen_Command(CommandID("ZoOu"), &p);
        break;
    default:
        break;
    }
}

void cVPlnCMen::VPlnCMen_ContextClick_PgCont(IPrintPreviewMenuTarget* preview, Point p) {
    if (!preview && !FrontCalendarPrintPreview_Get()) return;
    c_PgCont_ContextMenu menu(kList_PgCont);
    VPlnCMen_Set_Help(menu, kHelp_PgCont);
    IPrintPreviewMenuTarget* shownOver = preview ? preview : FrontCalendarPrintPreview_Get();
    const Int item = VPlnCMen_Track(menu, p, shownOver->PgE_Host());
    if (item < 1 || VPlnCMen_Page_Item(item)) return;
    switch (item) {
    case 11:
        ScheduleDialogs().ShowExportPicture(true, true, false);
        break;
    case 13:
    case 14:
    case 15:
    case 16:
        if (preview) preview->VPlnPgE_Add_PgItm_TxtItem(Int(item - 12), p, true);
        break;
    case 17:
        VPlnCMen_Command(CommandID("InLe"));
        break;
    case 18:
        VPlnCMen_Command(CommandID("InPi"));
        break;
    case 20:
        VPlnCMen_Command(CommandID("ZoIn"), &p);
        break;
    case 21:
        VPlnCMen_Command(CommandID("ZoOu"), &p);
        break;
    default:
        break;
    }
}

void cVPlnCMen::VPlnCMen_ContextClick_PgE_CalView(IPrintPreviewMenuTarget* preview, Point p) {
    c_PgCont_ContextMenu menu(kList_PgCalView);
    VPlnCMen_Set_Help(menu, kHelp_PgCont);
    const Int item = VPlnCMen_Track(menu, p, preview ? preview->PgE_Host() : nullptr);
    if (item < 1 || VPlnCMen_Page_Item(item)) return;
    if (item == 11)
        VPlnCMen_Command(CommandID("ZoIn"), &p);
    else if (item == 12)
        VPlnCMen_Command(CommandID("ZoOu"), &p);
}
