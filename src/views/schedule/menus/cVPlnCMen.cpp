// The menus of the Gantt chart: its empty area, its items, leaders and bar links.
#include "views/schedule/menus/cVPlnCMen.h"

#include <string>

#include "core/log/W_Bug.h"
#include "core/text/cStr.h"
#include "document/cVPlnDB.h"
#include "document/items/rSchdlItem.h"
#include "engine/critpath/cCritPathTbl.h"
#include "engine/links/rLink.h"
#include "viewengine/command/CommandHandler.h"
#include "viewengine/grid/rSREA.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/schedule/IScheduleDialogs.h"
#include "views/schedule/gantt/cSchedSRE.h"
#include "views/schedule/menus/ScheduleContextMenuSupport.h"
#include "views/schedule/menus/ScheduleContextMenus.h"

namespace {

// Indices handed to VPlnCMen_Set_Help. A picture uses the text box's index unless it is a
// composite one, which takes the legend's.
enum : Int { kHelp_SchedCont = 2253, kHelp_Bar = 2326, kHelp_TextBox = 2480, kHelp_Legend = 2050 };
enum : Int { kHelp_Leader = 2400, kHelp_BarLink = 3375 };

// Carries out a bar's item: numbers in the table leave as commands, the others act on the view
// directly, and a number found in neither does nothing. Cut, copy and paste of the main menu are
// taken by the caller before this runs.
void VPlnCMen_Bar_Item(cSchedSRE* view, Int item) {
    if (VPlnCMen_Run_Command_Item(item, {{5, CommandID("clea")},
                                         {6, CommandID("HSel")},
                                         {7, CommandID("RePr")},
                                         {11, CommandID("ExIC")},
                                         {16, CommandID("BTFr")},
                                         {17, CommandID("STBa")},
                                         {20, CommandID("sall")}}))
        return;
    if (item == 9) {
        view->VPlnSRE_Show_Info_Form();
    } else if (item == 13 || item == 14) {
        Int count = 0;
        // The selection is tested again after the choice. Items 13 and 14 link or unlink when the
        // test for two bars passes; otherwise both open the link setup.
        if (view->VPlnSRE_Min_Sel_Bars(2, &count)) {
            if (item == 13)
                view->SchedSRE_Link_Selected_Bars(true);
            else
                view->SchedSRE_Do_Sel_Link_Op(Int(1), Int(0), true);
        } else {
            // The cast gives null for a missing report or one of another type, and the dialog is
            // then shown without link styles.
            auto* report = dynamic_cast<cSchedSRpt*>(view->SRE_SRpt());
            ScheduleDialogs().ShowLinkSetup(*view, report ? report->SchedSRpt_LinkStyles() : nullptr, NilI);
        }
    } else if (item == 18) {
        view->VPlnSRE_Align_Selected_Items(true, false, false);
    }
}

// Text boxes and pictures share their items but for 14.
void VPlnCMen_Block_Item(Int kind, Int item) {
    // Duplicating takes two commands, a copy and a paste, so it can't be an entry of the table,
    // which holds one command for an item.
    if (item == 5) {
        VPlnCMen_Duplicate();
        return;
    }
    // Item 14 depends on the kind: FTBo for a text box (2), FoPi for a picture (3).
    VPlnCMen_Run_Command_Item(item, {{6, CommandID("clea")},
                                     {8, CommandID("InPo")},
                                     {10, CommandID("BTFr")},
                                     {11, CommandID("STBa")},
                                     {12, CommandID("AlSe")},
                                     {14, kind == 2 ? CommandID("FTBo") : CommandID("FoPi")},
                                     {15, CommandID("FoFo")},
                                     {17, CommandID("sall")}});
}

}  // namespace

// Passes the command to the current command handler. With no handler the command is dropped, and
// the caller is not told.
void cVPlnCMen::VPlnCMen_Command(ULong id, void* argument) {
    if (CommandHandler* handler = CommandHandler::currentCommandHandler())
        handler->executeCommand(id, argument);
}

void cVPlnCMen::VPlnCMen_ContextClick_SchedCont(cSchedSRE* view, Point p, const rSREA*) {
    // The pending edit has to end before the menu is built; when that fails, the click shows no
    // menu and the edit stays in charge.
    if (!view || !cVPlnSRE::VPlnSRE_End_Pending_Edit()) return;
    c_SchedCont_ContextMenu menu(kList_SchedCont, view);
    VPlnCMen_Set_Help(menu, kHelp_SchedCont);
    // The numbers are those of the menu's items, so they must stay in step with the switch below
    // and with item 14, which the command table answers.
    VPlnCMen_Hold_Unbuilt_Dialogs(menu, {{5, eViewDialog::kFormatSchedule},
                                         {7, eViewDialog::kRangeSetup},
                                         {8, eViewDialog::kLayoutSetup},
                                         {9, eViewDialog::kFilterSetup},
                                         {10, eViewDialog::kSortSetup},
                                         {11, eViewDialog::kQwikStepsSetup},
                                         {13, eViewDialog::kInsertPicture},
                                         {14, eViewDialog::kFormatItem},
                                         {16, eViewDialog::kLayoutEdit}});
    const Int item = VPlnCMen_Track(menu, p, view);
    // A negative result for no choice matches no table entry and no case below, so it needs no
    // test of its own.
    if (VPlnCMen_Run_Clipboard_Item(item) || VPlnCMen_Run_Command_Item(item, {{14, CommandID("InLe")}}))
        return;
    switch (item) {
    case 5:
        ScheduleDialogs().ShowFormatSchedule(*view, 1);
        break;
    case 7:
        ScheduleDialogs().ShowRangeSetup(*view);
        break;
    case 8:
        ScheduleDialogs().ShowLayoutSetup(*view);
        break;
    case 9:
        ScheduleDialogs().ShowFilterSetup(*view);
        break;
    case 10:
        ScheduleDialogs().ShowSortSetup(*view);
        break;
    case 11:
        ScheduleDialogs().ShowQwikStepsSetup();
        break;
    case 13:
        ScheduleDialogs().ShowInsertPicture(*view);
        break;
    case 16:
        // The 2 selects a different start than the column heading menu, which passes 1 to the same
        // dialog.
        ScheduleDialogs().ShowLayoutEdit(*view, 2);
        break;
    case 18:
        view->SRE_SelectAll();
        break;
    default:
        break;
    }
}

void cVPlnCMen::VPlnCMen_ContextClick_SchedItem(cSchedSRE* view, Point p, const rSREA* hit) {
    if (!view || !hit) return;
    // The hit's item type uses the same numbers as the menu's kind. With items selected, a hit of
    // 3 gives kind 3; with item text selected only a hit of 2 counts, so a hit of 1 leaves kind 0
    // and no menu appears.
    const Int hitKind = cVPlnSRE::SchedSREA_ItemType(*hit);
    Int kind = 0;
    if (view->SRE_Sel_Type() == kSel_Items && hitKind >= 1 && hitKind <= 3)
        kind = hitKind;
    else if (view->SRE_Sel_Type() == kSel_ItemText && hitKind == 2)
        kind = 2;
    if (kind == 0) return;
    const Int list = kind == 1 ? kList_Bar : kind == 2 ? kList_TextBox : kList_Picture;
    c_SchedItem_ContextMenu menu(list, view, kind);
    Int help = kHelp_TextBox;
    if (kind == 1) {
        help = kHelp_Bar;
    } else if (kind == 3) {
        rPictItem picture;
        cVPlnDB* db = view->utilDB();
        // The picture's kind is read only after the lookup has filled the record. Without a
        // database or a record, the text box help stays.
        if (db && db->VPlnDB_Get_PictItem(cVPlnSRE::SchedSREA_ItemID(*hit), &picture) &&
            picture.kind == kPict_Composite)
            help = kHelp_Legend;
    }
    VPlnCMen_Set_Help(menu, help);
    // The dialog item has a different number in each menu: 9 opens the activity information of a
    // bar, 14 formats a text box or picture.
    if (kind == 1)
        VPlnCMen_Hold_Unbuilt_Dialogs(menu, {{9, eViewDialog::kActivityInfo}});
    else
        VPlnCMen_Hold_Unbuilt_Dialogs(menu, {{14, eViewDialog::kFormatItem}});
    const Int item = VPlnCMen_Track(menu, p, view);
    // ChosenMenu is asked only once an item was chosen.
    if (item < 1) return;
    const bool mainMenu = menu.ChosenMenu() == 0;
    // Numbers 1 to 3 mean cut, copy and paste in the main menu alone; a 1 chosen in a submenu must
    // not cut the selection.
    if (mainMenu && VPlnCMen_Run_Clipboard_Item(item)) return;
    if (kind == 1)
        VPlnCMen_Bar_Item(view, item);
    else if (kind == 2 || mainMenu)
        VPlnCMen_Block_Item(kind, item);
}

void cVPlnCMen::VPlnCMen_ContextClick_SchedLnkItem(cSchedSRE* view, Point p, const rSREA*) {
    if (!view) return;
    // Kind 0 keeps c_SchedItem_ContextMenu from changing items by the rules for bars, text boxes
    // and pictures.
    c_SchedItem_ContextMenu menu(kList_Leader, view, 0);
    VPlnCMen_Set_Help(menu, kHelp_Leader);
    VPlnCMen_Hold_Unbuilt_Dialogs(menu, {{3, eViewDialog::kLeaderSetup}});
    switch (VPlnCMen_Track(menu, p, view)) {
    case 1:
        view->SchedSRE_Delete_Selected_LnkItems(true);
        break;
    case 3:
        view->formatPointer(nullptr);
        break;
    case 5:
        view->SRE_SelectAll();
        break;
    default:
        break;
    }
}

void cVPlnCMen::VPlnCMen_ContextClick_SchedBarLnkItem(cSchedSRE* view, Point p, const rSREA* hit) {
    if (!view || !hit) return;
    auto* report = dynamic_cast<cSchedSRpt*>(view->SRE_SRpt());
    UInt file = 0, predecessor = 0;
    rSuccLinkTL link;
    // The hit is turned into the link's file, predecessor and successor before the menu is shown.
    // Without a schedule report, file and predecessor stay 0.
    if (report)
        report->SchedSRpt_Get_Item_Link(hit->line, hit->value2, hit->column, &file, &predecessor, nullptr,
                                        &link);
    c_SchedItem_ContextMenu menu(kList_BarLink, view, 0);
    VPlnCMen_Set_Help(menu, kHelp_BarLink);
    VPlnCMen_Hold_Unbuilt_Dialogs(menu, {{3, eViewDialog::kLinkSetup}});
    switch (VPlnCMen_Track(menu, p, view)) {
    case 1:
        view->SchedSRE_Delete_Selected_LnkItems(true);
        break;
    case 3: {
        // The critical path's own link style when the link lies on one.
        Int page = 2;
        cVPlnDB* db = view->utilDB();
        const cCritPathTbl* paths = db ? db->getCritPathTbl() : nullptr;
        // The link counts as critical only when its file is kBarsFile and the path table finds the
        // leg from the predecessor to the linked bar on a path. In the other cases, or without a
        // table, page 2 is kept.
        if (paths && file == kBarsFile && paths->CritPathTbl_Leg_On_CritPath(predecessor, link.bar)) {
            const Long number = paths->CritPathTbl_CritPathNum_From_Vertex(predecessor);
            // Path pages follow page 2: path 1 opens page 3, path 2 page 4. NilL means that the
            // predecessor has no path number, and adding 2 to it would give a meaningless page.
            if (number != NilL) page = Int(number + 2);
        }
        ScheduleDialogs().ShowLinkSetup(*view, report ? report->SchedSRpt_LinkStyles() : nullptr, page);
        break;
    }
    case 5:
        // Selects the link items, where the leader menu's item 5 selects everything through
        // SRE_SelectAll.
        view->SRE_SelectAll_LnkItems();
        break;
    default:
        break;
    }
}
