/*
 * Shows the resource view's context menus and carries out the item picked. Each click handler
 * checks its preconditions, builds a menu on the stack, tracks it and then acts on the returned
 * item number. False means no menu was shown; true means one was, even if nothing was picked.
 * Changes to which data lines are shown are also written to the current layout.
 */
#include "views/resource/menu/cRsrcCMen.h"

#include "core/obj/RetainPointer.h"
#include "core/table/cVLT.h"
#include "core/text/cStrLst.h"
#include "document/commands/EditCmdView.h"
#include "viewengine/command/CommandHandler.h"
#include "viewengine/grid/rSREA.h"
#include "viewengine/view/cUtil.h"
#include "viewmodel/layout/cVPlnLayoutTbl.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "views/resource/cRsrcSRE.h"
#include "views/resource/command/IResourceViewDialogs.h"
#include "views/resource/menu/RsrcContextMenus.h"
#include "views/resource/row/cRsrcData.h"
#include "views/schedule/IScheduleDialogs.h"
#include "views/schedule/editor/SelTable.h"
#include "views/schedule/menus/ScheduleContextMenuSupport.h"
#include "views/schedule/menus/cVPlnCMen.h"

namespace {

// Data lines are addressed in two ways: by position, 1 to 3 here, and by data ID, which the
// report's display table gives for a position.
constexpr Long kRsrcCMen_DataLines = 3;

// The view model's current layout keeps the data lines it now shows.
void RsrcCMen_Store_Layout(cRsrcSRE& view) {
    // Reads the report as it stands, so call it after the view has changed; with no report or
    // layout table nothing is stored.
    cRsrcSRpt* report = view.RsrcSRpt();
    cVPlnLayoutTbl* layouts = report ? report->VPlnSRpt_LayoutTbl() : nullptr;
    if (layouts) layouts->VPlnLayoutTbl_Set_Layout_From_SRpt(report, report->VPlnSRpt_CurLayoutID());
}

// Compacts or expands every shown data line of the selected rows, leaving alone lines already in
// the wanted state.
void RsrcCMen_Flag_Sel_Rows(cRsrcSRE* view, bool expand) {
    cRsrcSRpt* report = view ? view->RsrcSRpt() : nullptr;
    if (!report) return;
    for (const rSelTL& entry : SelTable_Lines(view->SRE_SelTbl())) {
        cRsrcData* row = view->RsrcSRE_RsrcData(entry.line);
        if (!row) continue;
        for (Long k = 1; k <= kRsrcCMen_DataLines; ++k) {
            // Visibility and compaction are asked by ID, but the flag call below takes the
            // position k; swapping them would hit the wrong line once the display order differs.
            const Long id = report->RsrcSRpt_DataLineDisTbl_DataID(k);
            if (!report->RsrcSRpt_Showing_RsrcDataID(id)) continue;
            // Equality means a change is due: with expand true, a compacted line matches and is
            // flagged false, while an expanded one does not match and is skipped.
            if (row->RsrcData_RsrcDataLine_Compacted(id) == expand)
                view->RsrcSRE_Flag_RsrcDataLine_Compacted(entry.line, k, !expand);
        }
    }
}

}  // namespace

bool cRsrcCMen::RsrcCMen_ContextClick_ActnColActn(cRsrcSRE* view, Point p, const rActnColA&) {
    // This menu acts on whole rows, so any other kind of selection is refused before it is built.
    if (!view || view->SRE_Sel_Type() != kSel_Rows) return false;
    c_Rsrc_ActnColActn_ContextMenu menu(kList_ActnColActn);
    VPlnCMen_Set_Help(menu, kHelp_ActnColActn);
    const Int item = VPlnCMen_Track(menu, p, view);
    // Clipboard items are tried first, then 5 and 13 as commands; once either call handles the
    // item, the switch below must not see it.
    if (VPlnCMen_Run_Clipboard_Item(item) ||
        VPlnCMen_Run_Command_Item(item, {{5, CommandID("clea")}, {13, CommandID("RePr")}}))
        return true;
    cRsrcSRpt* report = view->RsrcSRpt();
    switch (item) {
    case 6:
        view->SRE_Insert(NilI);
        break;
    case 8:
        view->VPlnSRE_Show_Info_Form();
        break;
    case 9:
        view->VPlnSRE_Best_Fit();
        break;
    case 11:
        if (report) report->VPlnSRpt_Hide_Records(view);
        break;
    case 12:
        if (report) report->VPlnSRpt_ShowOnly_Records(view);
        break;
    case 15:
        RsrcCMen_ContextClick_Expand(view);
        break;
    case 16:
        RsrcCMen_ContextClick_Collapse(view);
        break;
    case 18:
        view->VPlnSRE_Show_Record_Format(1);
        break;
    case 19:
        view->VPlnSRE_Show_Record_Format(2);
        break;
    case 21:
        view->SRE_SelectAll();
        break;
    default:
        break;
    }
    return true;
}

void cRsrcCMen::RsrcCMen_ContextClick_Expand(cRsrcSRE* view) { RsrcCMen_Flag_Sel_Rows(view, true); }

void cRsrcCMen::RsrcCMen_ContextClick_Collapse(cRsrcSRE* view) { RsrcCMen_Flag_Sel_Rows(view, false); }

bool cRsrcCMen::RsrcCMen_ContextClick_SchedCont(cRsrcSRE* view, Point p, const rSREA&) {
    if (!view || !ENT_CUR_Util_SEL()) return false;
    UNDO_CUR_Util_SEL();
    c_RsrcSchdlCont_ContextMenu menu(kList_SchedCont, view);
    VPlnCMen_Set_Help(menu, kHelp_SchedCont);
    // Items whose dialogs are not built are held disabled, which has to happen before the menu is
    // tracked.
    if (!ResourceViewDialogs().Dialog_Built(eViewDialog::kFormatResource))
        menu.ContextMenu_Hold_Disabled(0, 1);
    VPlnCMen_Hold_Unbuilt_Dialogs(menu, {{3, eViewDialog::kRangeSetup},
                                         {4, eViewDialog::kLayoutSetup},
                                         {5, eViewDialog::kFilterSetup},
                                         {6, eViewDialog::kSortSetup},
                                         {7, eViewDialog::kQwikStepsSetup}});
    const Int item = VPlnCMen_Track(menu, p, view);
    // The menu also shows while another view is in front, but then acts on nothing.
    cRsrcSRE* front = cRsrcSRE::frontResourceView(true);
    // Still true, because the menu was shown and the click is used up.
    if (!front) return true;
    switch (item) {
    case 1:
        ResourceViewDialogs().ShowFormatResource(*front, 1);
        break;
    case 3:
        ScheduleDialogs().ShowRangeSetup(*front);
        break;
    case 4:
        ScheduleDialogs().ShowLayoutSetup(*view);
        break;
    case 5:
        ScheduleDialogs().ShowFilterSetup(*view);
        break;
    case 6:
        ScheduleDialogs().ShowSortSetup(*view);
        break;
    case 7:
        ScheduleDialogs().ShowQwikStepsSetup();
        break;
    case 9:
        // Flips the same setting that ContextMenu_Set reads for the check mark, so the next menu
        // shows the new state.
        view->RsrcSRE_Toggle_ShowBars();
        break;
    case 10:
        view->RsrcSRE_Toggle_ShowAlloc();
        break;
    default:
        break;
    }
    return true;
}

bool cRsrcCMen::RsrcCMen_ContextClick_RsrcDataTitle(cRsrcSRE* view, Point p, const rSREA& hit) {
    if (!view) return false;
    const Long line = hit.line;
    // This is the position of the clicked line; the ID is looked up from it below.
    const Long dataLine = cRsrcSRE::RsrcSREA_DataLine(hit);
    cRsrcData* row = view->RsrcSRE_RsrcData(line);
    cRsrcSRpt* report = view->RsrcSRpt();
    if (!row || !report) return false;
    const Long id = report->RsrcSRpt_DataLineDisTbl_DataID(dataLine);
    if (!ENT_CUR_Util_SEL()) return false;
    // Adopt takes over the reference the builder returns, so the list is released on leaving. It
    // is declared before the menu, which gets a raw pointer to it, and therefore outlives the
    // menu.
    auto items = ZOV::RetainPointer<cStrLst>::Adopt(row->RsrcData_Build_DataTitle_StrLst(id, report));
    c_Rsrc_RsrcDataTitle menu(items.get(), view, row, id);
    VPlnCMen_Set_Help(menu, kHelp_RsrcDataTitle);
    const Int item = VPlnCMen_Track(menu, p, view);
    switch (item) {
    case 1:
        // Takes the clicked position, as hiding does below, whereas items 4 to 6 work by ID.
        view->RsrcSRE_Flag_Sel_RsrcDataLines_Compacted(line, dataLine);
        break;
    case 2:
        view->RsrcSRE_Hide_RsrcDataLine(dataLine);
        // Follows the hide so that the layout records the line as gone.
        RsrcCMen_Store_Layout(*view);
        break;
    case 4:
    case 5:
    case 6:
        // Items 4, 5 and 6 become data IDs 1, 2 and 3, matching the check marks set by the menu.
        view->RsrcSRE_ShowHide_RsrcDataID(item - 3);
        RsrcCMen_Store_Layout(*view);
        break;
    case 8:
        cVPlnCMen::VPlnCMen_Command(CommandID("FoFo"));
        break;
    case 10:
        ScheduleDialogs().ShowLayoutEdit(*view, 2);
        break;
    default:
        break;
    }
    return true;
}

bool cRsrcCMen::RsrcCMen_ContextClick_RsrcDataItem(cRsrcSRE* view, Point p, const rSREA&) {
    // The view is tested first, and a failed selection check means no menu.
    if (!view || !ENT_CUR_Util_SEL()) return false;
    c_ContextMenu menu(kList_RsrcDataItem);
    VPlnCMen_Set_Help(menu, kHelp_RsrcDataItem);
    switch (VPlnCMen_Track(menu, p, view)) {
    case 1:
        view->VPlnSRE_Delete_Selected_Items(true);
        break;
    case 2:
        view->VPlnSRE_Show_Info_Form();
        break;
    default:
        break;
    }
    return true;
}

bool cRsrcCMen::RsrcCMen_ContextClick_RsrcDataSummary(cRsrcSRE* view, Point p) {
    if (!view || !ENT_CUR_Util_SEL()) return false;
    c_ContextMenu menu(kList_RsrcDataSummary);
    VPlnCMen_Set_Help(menu, kHelp_RsrcDataSummary);
    // Item 1 runs the same command as item 8 of the data title menu; any other result does
    // nothing, and the return value is not needed because the click counts as handled either way.
    VPlnCMen_Run_Command_Item(VPlnCMen_Track(menu, p, view), {{1, CommandID("FoFo")}});
    return true;
}
