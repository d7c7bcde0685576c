// The menus of the editor layer's places: column headings, the cell being edited, time-scale
// lines, the summaries, the action column and the resources of a row.
#include <string>

#include "core/except/cZOVException.h"
#include "core/platform/Toolbox.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "document/cVPlnDB.h"
#include "viewengine/command/CommandHandler.h"
#include "viewengine/grid/rSREA.h"
#include "viewengine/text/cChoicLst.h"
#include "viewmodel/layout/cVPlnLayout.h"
#include "viewmodel/layout/cVPlnLayoutTbl.h"
#include "viewmodel/summary/cTimePeriodSummary.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/schedule/IScheduleDialogs.h"
#include "views/schedule/editor/SelTable.h"
#include "views/schedule/gantt/IColumnFormatHost.h"
#include "views/schedule/gantt/cSchedSRE.h"
#include "views/schedule/menus/ScheduleContextMenuSupport.h"
#include "views/schedule/menus/ScheduleContextMenus.h"
#include "views/schedule/menus/cVPlnCMen.h"

namespace {

// Help indices of the menus below, one for each, passed to VPlnCMen_Set_Help before the menu is
// tracked.
enum : Int {
    kHelp_SelTRptHdg = 7020,
    kHelp_CellTE = 7004,
    kHelp_TimescaleLine = 2420,
    kHelp_ColSumSel = 7006,
    kHelp_TimePerSumLine = 5030,
    kHelp_TimePerSumLabelTE = 2870,
    kHelp_ActnColActn = 2490,
    kHelp_ActnColTHdg = 6999,
    kHelp_RsrcInfo = 5090,
};

// The control key of the modifier bits.
constexpr UInt kControlKeyBit = 8;

void VPlnCMen_Column_Format(cVPlnSRE& view, Int page) {
    // Without a column format host the request does nothing. The heading menu asks for page 0, the
    // column summary menu for page 5.
    if (IColumnFormatHost* columns = ColumnFormatHost_Get()) columns->ShowColumnFormat(view, page, 0);
}

bool VPlnCMen_Is_ResourceView(const cVPlnSRE& view) {
    // The whole identifier is compared, with case, so a view whose identifier differs at all is
    // handled as an activity view.
    return std::string(view.viewIdentifier()) == "ResourceView";
}

// What the information item of a row opens: the resource's or the activity's.
eViewDialog VPlnCMen_Info_Dialog(const cVPlnSRE& view) {
    return VPlnCMen_Is_ResourceView(view) ? eViewDialog::kResourceInfo : eViewDialog::kActivityInfo;
}

}  // namespace

void cVPlnCMen::VPlnCMen_ContextClick_SelTRptHdg(cVPlnSRE* view, Point p, const rSREA*) {
    if (!view) return;
    c_TRptHdg_ContextMenu menu(kList_SelTRptHdg, view);
    VPlnCMen_Set_Help(menu, kHelp_SelTRptHdg);
    // Item 3 is held by its dialog although the switch reaches it through SRE_Insert, which names
    // no dialog; the two numbers have to be kept together.
    VPlnCMen_Hold_Unbuilt_Dialogs(
        menu,
        {{2, eViewDialog::kLayoutEdit}, {3, eViewDialog::kInsertColumn}, {13, eViewDialog::kFormatColumn}});
    cVPlnSRpt* report = view->VPlnSRpt();
    switch (VPlnCMen_Track(menu, p, view)) {
    case 1:
        // Hiding needs the report, but the layout is saved in either case. Items 1 to 3 all save
        // after their change, because saving first would store the old columns.
        if (report) report->VPlnSRpt_Hide_Cols(view, true);
        view->SRE_SaveCurLayout();
        break;
    case 2:
        ScheduleDialogs().ShowLayoutEdit(*view, 1);
        view->SRE_SaveCurLayout();
        break;
    case 3:
        view->SRE_Insert(kSel_Columns);
        view->SRE_SaveCurLayout();
        break;
    case 5:
        // Freezing ends the pending edit, freezes up to the last selected column and keeps the
        // layout up to date.
        view->lockColumn(nullptr);
        break;
    case 6:
        view->unLockColumn(nullptr);
        break;
    case 8:
        // Items 8 and 9 differ only in the order passed, 1 or 2. The menu disables both when an
        // image column is selected.
        view->VPlnSRE_Sort_Selection(1);
        break;
    case 9:
        view->VPlnSRE_Sort_Selection(2);
        break;
    case 11:
        view->VPlnSRE_Best_Fit();
        break;
    case 13:
        VPlnCMen_Column_Format(*view, 0);
        break;
    case 14:
        VPlnCMen_Command(CommandID("FoFo"));
        break;
    case 16:
        view->SRE_SelectAll();
        break;
    default:
        break;
    }
}

void cVPlnCMen::VPlnCMen_ContextClick_CellTE(cVPlnSRE* view, Point p, const rSREA*) {
    if (!view) return;
    c_CellTE_ContextMenu menu(kList_CellTE);
    VPlnCMen_Set_Help(menu, kHelp_CellTE);
    // Item 7 is tested against the dialog it would open in this view, resource information in the
    // resource view and activity information elsewhere, so one can be held while the other is
    // available.
    VPlnCMen_Hold_Unbuilt_Dialogs(menu, {{7, VPlnCMen_Info_Dialog(*view)}, {19, eViewDialog::kFormatRow}});
    const Int item = VPlnCMen_Track(menu, p, view);
    // The text editing handler pastes the current date and time and opens a typed address.
    if (VPlnCMen_Run_Clipboard_Item(item) || VPlnCMen_Run_Command_Item(item, {{5, CommandID("clea")},
                                                                              {9, CommandID("InCD")},
                                                                              {10, CommandID("InCT")},
                                                                              {14, CommandID("TURL")}}))
        return;
    switch (item) {
    case 7:
        view->VPlnSRE_Show_Info_Form();
        break;
    case 11:
        // The calendar and the time control work on the cell's text editor; when the view has
        // none, the item does nothing.
        if (cTE* editor = view->utilTE()) cDatePicker::CalChLst_ShowCalendar(editor, false, 3, 1);
        break;
    case 12:
        if (cTE* editor = view->utilTE()) cTimePicker::TimeChLst_ShowTimeControl(editor, false);
        break;
    case 16:
        // Items 16 and 17 run the same filter and differ only in the flag.
        view->VPlnSRE_Filter_Selection(false);
        break;
    case 17:
        view->VPlnSRE_Filter_Selection(true);
        break;
    case 19:
        view->VPlnSRE_Show_Record_Format(1);
        break;
    case 20:
        // The resource view has a second record format for this item; other views send the FoFo
        // command instead.
        if (VPlnCMen_Is_ResourceView(*view))
            view->VPlnSRE_Show_Record_Format(2);
        else
            VPlnCMen_Command(CommandID("FoFo"));
        break;
    case 22:
        view->SRE_SelectAll();
        break;
    default:
        break;
    }
}

void cVPlnCMen::VPlnCMen_ContextClick_TimescaleLine(cVPlnSRE* view, Point p) {
    if (!view) return;
    c_TimeScaleLine_ContextMenu menu(kList_TimescaleLine, view);
    VPlnCMen_Set_Help(menu, kHelp_TimescaleLine);
    const Int item = VPlnCMen_Track(menu, p, view);
    // Leaves before ChosenMenu is read, as no choice means no chosen menu.
    if (item < 1) return;
    if (menu.ChosenMenu() == 1) {
        // The timeline units, 1 hour to 6 year, in unit order.
        UNDO_CUR_Util_SEL();
        // The item number is the unit: item 3 sets unit 3. ContextMenu_Set compares with the same
        // numbers when it places the check mark, so the submenu's order must not change on its
        // own.
        if (cSRpt* report = view->SRE_SRpt()) report->SRpt_Set_SchedUnits(item);
        return;
    }
    // A choice in another submenu stops here; otherwise its item 1 would be taken for the main
    // menu's item 1 and run ITSc.
    if (menu.ChosenMenu() != 0) return;
    VPlnCMen_Run_Command_Item(item, {{1, CommandID("ITSc")},
                                     {2, CommandID("clea")},
                                     {6, CommandID("FTSc")},
                                     {7, CommandID("FoFo")},
                                     {9, CommandID("sall")}});
}

void cVPlnCMen::VPlnCMen_ContextClick_ColSumSel(cVPlnSRE* view, Point p) {
    if (!view) return;
    // The plain base menu is used, so apart from the held dialogs no item state here follows the
    // selection.
    c_ContextMenu menu(kList_ColSumSel);
    VPlnCMen_Set_Help(menu, kHelp_ColSumSel);
    VPlnCMen_Hold_Unbuilt_Dialogs(menu, {{1, eViewDialog::kInsertColumn}, {3, eViewDialog::kFormatColumn}});
    switch (VPlnCMen_Track(menu, p, view)) {
    case 1:
        view->SRE_Insert(kSel_Columns);
        break;
    case 3:
        VPlnCMen_Column_Format(*view, 5);
        break;
    case 4:
        VPlnCMen_Command(CommandID("FoFo"));
        break;
    default:
        break;
    }
}

void cVPlnCMen::VPlnCMen_ContextClick_TimePerSumSelLine(cVPlnSRE* view, Point p) {
    // The other handlers return or go on with a null view; this one throws before it builds a
    // menu.
    if (!view)
        throw VADIZ::cZOVException("cVPlnCMen::VPlnCMen_ContextClick_TimePerSumSelLine: aSRE param is NULL",
                                   "VPlnCMen", 685);
    c_ContextMenu menu(kList_TimePerSumLine);
    VPlnCMen_Set_Help(menu, kHelp_TimePerSumLine);
    VPlnCMen_Hold_Unbuilt_Dialogs(menu,
                                  {{3, eViewDialog::kLayoutEdit}, {8, eViewDialog::kFormatSummaryGraph}});
    const Int item = VPlnCMen_Track(menu, p, view);
    cVPlnSRpt* report = view->VPlnSRpt();
    // The report leads to the summary, the layout table and the current layout. A null report
    // makes all of them null, and the cases that use them test for it first.
    cTimePeriodSummary* sum = report ? report->SRpt_TimePerSum() : nullptr;
    cVPlnLayoutTbl* layouts = report ? report->VPlnSRpt_LayoutTbl() : nullptr;
    const Long layoutID = report ? report->VPlnSRpt_CurLayoutID() : NilL;
    cVPlnLayout* layout = layouts ? layouts->VPlnLayoutTbl_VPlnLayout(layoutID) : nullptr;
    const cVLT* sel = view->SRE_SelTbl();
    switch (item) {
    case 1:
        view->VPlnSRE_Duplicate_Selected_TimeSumLines();
        break;
    case 2:
        if (!sum || !layout) break;
        // Rows are deleted from the last selected line back, so earlier row numbers stay valid.
        // With rows 2 and 5, deleting 5 first leaves 2 in place; the other way round, 5 would have
        // become 4. This relies on the selection table being in ascending order.
        for (Long i = sel ? sel->mNumLines : 0; i >= 1; --i)
            layout->VPlnLayout_Del_TimePerSumRow(SelTable_Line(sel, i).line);
        // The loop reads its rows from the view's selection table, so the selection can be cleared
        // only after it. The layout is applied last, when the rows are gone and nothing selected
        // still points at them.
        view->SRE_Clear_Selection();
        view->SRE_Set_Sel_Type(0);
        UNDO_CUR_Util_SEL();
        layouts->VPlnLayoutTbl_Apply_Layout(layoutID, report, true, true);
        break;
    case 3:
        ScheduleDialogs().ShowLayoutEdit(*view, 2);
        break;
    case 4: {
        if (!sum || !layout) break;
        const Long id = sum->TimePerSum_Insert_Row(-1);
        // A failed insert can show as either nil value, the unsigned one widened to Long or NilL
        // itself. Neither may reach the layout as a row id.
        if (id == Long(NilUI) || id == NilL) break;
        const Int type = view->SRE_Sel_Type();
        Long position = 1;
        if ((type == kSel_TimeSumRows || type == 12 || type == kSel_TimeSumLine1 ||
             type == kSel_TimeSumLine2) &&
            sel && sel->mNumLines >= 1)
            position = SelTable_Line(sel, 1).line;
        layout->VPlnLayout_Add_TimePerSumRow(position, UInt(id));
        break;
    }
    case 6:
        VPlnCMen_Command(CommandID("clea"));
        break;
    case 8: {
        if (!sum) break;
        // A selection of type kSel_TimeSumLine1 with fewer than two lines is formatted as it is.
        // With three lines, or another type, the line under the click is selected first.
        const bool oneLine = view->SRE_Sel_Type() == kSel_TimeSumLine1 && (!sel || sel->mNumLines < 2);
        if (!oneLine) {
            // If the current selection can't be entered, the format is not opened, as the pending
            // entry would be lost or mixed with the new selection.
            if (!ENT_CUR_Util_SEL()) break;
            Long line = 0;
            // When the point hits no line, the selection stays and the format still opens.
            if (sum->TimePerSum_Find_LineNum(p, sum->TimePerSum_Rect(), &line))
                sum->TimePerSum_Mouse_Sel_Line(p, 0, 1, line);
        }
        sum->TimePerSum_ShowFormat();
        break;
    }
    case 9:
        VPlnCMen_Command(CommandID("FoFo"));
        break;
    default:
        break;
    }
}

void cVPlnCMen::VPlnCMen_ContextClick_TimePerSumSelLabelTE(cVPlnSRE* view, Point p) {
    c_TimePerSumLabelTE_ContextMenu menu(kList_TimePerSumLabelTE);
    VPlnCMen_Set_Help(menu, kHelp_TimePerSumLabelTE);
    // A null view is acceptable here: VPlnCMen_Track turns it into a null host, and nothing else
    // in this handler uses the view.
    const Int item = VPlnCMen_Track(menu, p, view);
    if (!VPlnCMen_Run_Clipboard_Item(item))
        VPlnCMen_Run_Command_Item(item, {{5, CommandID("clea")}, {7, CommandID("FoFo")}});
}

void cVPlnCMen::VPlnCMen_ContextClick_ActnColActn(cSchedSRE* view, Point p, void*) {
    // The menu's items act on whole rows, so a click with another selection type shows nothing.
    if (!view || view->SRE_Sel_Type() != kSel_Rows) return;
    c_ActnColActn_ContextMenu menu(kList_ActnColActn, view);
    VPlnCMen_Set_Help(menu, kHelp_ActnColActn);
    VPlnCMen_Hold_Unbuilt_Dialogs(menu, {{8, eViewDialog::kActivityInfo},
                                         {15, eViewDialog::kICalendarExport},
                                         {22, eViewDialog::kFormatRow}});
    auto* report = dynamic_cast<cSchedSRpt*>(view->SRE_SRpt());
    const Int item = VPlnCMen_Track(menu, p, view);
    // Items 1 to 3 are tried as clipboard commands first, then the table, and what is left goes to
    // the switch.
    if (VPlnCMen_Run_Clipboard_Item(item) || VPlnCMen_Run_Command_Item(item, {{6, CommandID("clea")},
                                                                              {17, CommandID("InAc")},
                                                                              {18, CommandID("OuAc")},
                                                                              {23, CommandID("FoFo")}}))
        return;
    switch (item) {
    case 5:
        // NilI names no particular selection type, where the heading menu asks for kSel_Columns.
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
    case 13:
        // The modifier keys are read after the menu has closed. Key bits of 12 contain 8 and pass
        // true, bits of 4 pass false. The menu enables this item only when the report needs
        // restoring.
        if (report) report->SRpt_Restore_Master_Info((CUREVENT_KEY_BITS() & kControlKeyBit) != 0, true);
        break;
    case 15:
        ScheduleDialogs().ShowICalendarExport(*view, 10);
        break;
    case 19:
        // Items 19 and 20 pass 1 and 2, matching the expand and collapse flags that the menu
        // enables them by.
        view->SchedSRE_ExpComp_Sel(1);
        break;
    case 20:
        view->SchedSRE_ExpComp_Sel(2);
        break;
    case 22:
        view->VPlnSRE_Show_Record_Format(1);
        break;
    case 25:
        view->SRE_SelectAll();
        break;
    default:
        break;
    }
}

void cVPlnCMen::VPlnCMen_ContextClick_ActnColTHdg(cVPlnSRE* view, Point p) {
    // Ending the edit comes before the view is looked at, and a null view is allowed because the
    // front view is preferred anyway.
    if (!cVPlnSRE::VPlnSRE_End_Pending_Edit()) return;
    c_ActnColTHdg_ContextMenu menu(kList_ActnColTHdg, view);
    VPlnCMen_Set_Help(menu, kHelp_ActnColTHdg);
    const Int item = VPlnCMen_Track(menu, p, view);
    // The front view is looked up again once the menu has closed, and the given view stands in
    // when there is none, as in the menu's ContextMenu_Set.
    cVPlnSRE* target = cVPlnSRE::frontSRE(true);
    if (!target) target = view;
    cVPlnSRpt* report = target ? target->VPlnSRpt() : nullptr;
    // Without a report and a current layout the choice is dropped, whichever item it was.
    if (!report || !report->CurrentLayout()) return;
    // The range test keeps item - 1 within the four action types: item 3 toggles type 4. A
    // negative result fails it and the two tests after it.
    if (item >= 1 && item <= 4)
        target->toggleActionColumnVisible(c_ActnColTHdg_ContextMenu::kItemActnTypes[item - 1]);
    else if (item == 6)
        target->VPlnSRE_ShowHide_All_ActnCols(true);
    else if (item == 7)
        target->VPlnSRE_ShowHide_All_ActnCols(false);
}

void cVPlnCMen::VPlnCMen_ContextClick_RsrcInfo(cVPlnSRE* view, Point p, const rSREA* hit, Int resource) {
    if (!view || !hit) return;
    c_ContextMenu menu(kList_RsrcInfo);
    VPlnCMen_Set_Help(menu, kHelp_RsrcInfo);
    switch (VPlnCMen_Track(menu, p, view)) {
    case 1:
        VPlnCMen_Command(CommandID("copy"));
        break;
    case 3: {
        UNDO_CUR_Util_SEL();
        // The clicked row becomes the selection before the form opens. This happens ahead of the
        // null checks, so the row stays selected even when no form can be shown.
        view->SRE_Mouse_Sel_Item(p, 1, kSel_Rows, 1, Cell_SelTL(hit->line, UInt(hit->column)));
        cSRpt* report = view->SRE_SRpt();
        cVPlnDB* db = view->utilDB();
        if (!report || !db) break;
        // The hit's display line is turned into the activity's record id, which the bar lookup and
        // the form both need.
        const UInt activity = report->SRpt_RecDisTbl_RecID(hit->line);
        // The cell's text line is the bar's place among the activity's visible bars.
        const UInt bar = db->VPlnDB_Activity_VisBar_RecID(activity, hit->value2 >= 1 ? hit->value2 : 1);
        view->VPlnSRE_Show_Activity_Form(activity, bar, resource, 0, 0, NilL);
        break;
    }
    default:
        break;
    }
}
