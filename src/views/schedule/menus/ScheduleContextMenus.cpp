/*
 * Sets the state of menu items from the view's selection, its report, or the link or image the
 * menu was built with. The ContextMenu_Set overrides work on menu 0, the main menu, whose items
 * count from 1; the time-scale menu also checks items in menu 1. Items an override doesn't name,
 * or doesn't reach because of an early return, keep the state they had. The item numbers are
 * shared with the handlers that track these menus, so a number changed here must change there too.
 */
#include "views/schedule/menus/ScheduleContextMenus.h"

#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "database/db/rValue.h"
#include "database/hyperlink/cURLObj.h"
#include "document/commands/EditCmdView.h"
#include "graphics/helpers/GrLib.h"
#include "graphics/legacy/cLegacyImage.h"
#include "viewengine/menu/rContextMenu.h"
#include "viewmodel/report/cSRpt.h"
#include "views/schedule/editor/SelTable.h"
#include "views/schedule/gantt/cSchedSRE.h"
#include "views/schedule/menus/IPrintPreviewMenuTarget.h"

namespace {

constexpr Long kMenuTexts = 805;
constexpr Long kLinkBarsText = 93;
constexpr Long kUnlinkBarsText = 94;

void ScheduleContextMenus_Enable(c_ContextMenu& menu, Long first, Long last, bool enable) {
    // Both ends are included: 9 to 12 sets four items.
    for (Long item = first; item <= last; ++item) menu.ContextMenu_Enable_Item(0, item, enable);
}

void ScheduleContextMenus_Rename(c_ContextMenu& menu, Long item, Long index) {
    rContextMenu* main = menu.MenuByNumber(0);
    // Items count from 1 but are stored from 0, so item 13 is items[12]. A number outside the list
    // would index past it and is dropped here.
    if (!main || item < 1 || item > Long(main->items.size())) return;
    cStr text;
    text.Str_Get_From_XML_StringCollection(kMenuTexts, index, cStr::kXMLStrings);
    // A text that comes back empty keeps the title from the menu's own list.
    if (!text.Str_Empty()) main->items[size_t(item - 1)].title.Str_Cpy(&text);
}

// A selected heading's combined column, from its selection locator.
Long ScheduleContextMenus_Column(const rSelTL& l) { return Long(ULong(l.a) | (ULong(l.b) << 16)); }

}  // namespace

void c_SchedItem_ContextMenu::ContextMenu_Set() {
    // The states describe the front schedule view's selection, so a menu built for another view is
    // left as it is.
    if (!mView || cSchedSRE::frontScheduleView(true) != mView) return;
    const Int type = mView->SRE_Sel_Type();
    const cVLT* sel = mView->SRE_SelTbl();
    const bool oneItem = sel && sel->mNumLines == 1;
    // While the text of a text box is being edited, items 9 to 12 go off; among them are the
    // handler's BTFr, STBa and AlSe commands, which act on the box and not on its text.
    if (type == kSel_ItemText && mKind == 2) {
        ScheduleContextMenus_Enable(*this, 9, 12, false);
        return;
    }
    // The leader and bar link menus pass kind 0, which matches no branch below, so their items are
    // not touched.
    if (type != kSel_Items) return;
    if (mKind == 3) {
        ContextMenu_Enable_Item(0, 14, true);
        ContextMenu_Enable_Item(0, 15, mView->VPlnSRE_Get_Selected_Item_Type() != 4);
        ContextMenu_Enable_Item(0, 17, false);
        ContextMenu_Enable_Item(0, 8, oneItem);
    } else if (mKind == 2) {
        ContextMenu_Enable_Item(0, 8, oneItem);
    } else if (mKind == 1) {
        cSRpt* report = mView->SRE_SRpt();
        ContextMenu_Enable_Item(0, 7, report && report->SRpt_Needs_Restored());
        ContextMenu_Enable_Item(0, 9, true);
        Int count = 0;
        const bool linked = mView->VPlnSRE_IsAny_Sel_Bars_Linked();
        // When both tests pass, item 14 is set twice to the same value, and the second block adds
        // item 13 and the link and unlink titles. When the second test fails, the titles from the
        // list stay, and the handler answers 13 and 14 with the link setup dialog instead.
        if (mView->VPlnSRE_Min_Sel_Bars(1, &count)) {
            ContextMenu_Enable_Item(0, 14, linked);
            ContextMenu_Enable_Item(0, 11, true);
        }
        if (mView->VPlnSRE_Min_Sel_Bars(2, &count)) {
            ScheduleContextMenus_Rename(*this, 13, kLinkBarsText);
            ContextMenu_Enable_Item(0, 13, true);
            ScheduleContextMenus_Rename(*this, 14, kUnlinkBarsText);
            ContextMenu_Enable_Item(0, 14, linked);
        }
    }
}

void c_TRptHdg_ContextMenu::ContextMenu_Set() {
    if (!mView) return;
    const Int type = mView->SRE_Sel_Type();
    const cVLT* sel = mView->SRE_SelTbl();
    if ((type != kSel_Columns && type != 13) || !sel || sel->mNumLines < 1) return;
    bool image = false;
    // The search stops at the first image column. The column number is joined from two parts of
    // the selection line: a = 5 and b = 1 give 5 + 65536 = 65541.
    for (Long i = 1; i <= sel->mNumLines && !image; ++i)
        image = mView->DataTypeForColumn(ScheduleContextMenus_Column(SelTable_Line(sel, i))) == DTyp_Image;
    // Items 8 and 9 sort by the selection, so a single image column in it turns both off.
    ContextMenu_Enable_Item(0, 8, !image);
    ContextMenu_Enable_Item(0, 9, !image);
    for (Long item : {11, 13, 14, 16}) ContextMenu_Enable_Item(0, item, true);
}

void c_CellTE_ContextMenu::ContextMenu_Set() {
    ContextMenu_Enable_Item(0, 1, true);
    // The range also takes in items 7 and 19, which the handler holds separately when their
    // dialogs are not built.
    ScheduleContextMenus_Enable(*this, 3, 22, true);
}

void c_TimeScaleLine_ContextMenu::ContextMenu_Set() {
    if (!mView) return;
    ContextMenu_Enable_Item(0, 2, mView->VPlnSRE_Can_Delete_Selected_ScaleLines());
    const cSRpt* report = mView->SRE_SRpt();
    // Menu 1 lists the units in unit order, so an item's number is the unit itself. At most one
    // item ends up checked, and the handler passes the same number to SRpt_Set_SchedUnits.
    const rContextMenu* units = MenuByNumber(1);
    if (!report || !units) return;
    for (Long unit = 1; unit <= Long(units->items.size()); ++unit)
        ContextMenu_Check_Item(1, unit, unit == report->SRpt_SchedUnits());
}

void c_TimePerSumLabelTE_ContextMenu::ContextMenu_Set() {
    ContextMenu_Enable_Item(0, 1, true);
    ScheduleContextMenus_Enable(*this, 3, 7, true);
}

void c_ActnColActn_ContextMenu::ContextMenu_Set() {
    if (!mView || cSchedSRE::frontScheduleView(true) != mView) return;
    for (Long item : {1, 3, 5, 6, 8, 9, 12, 15, 23, 25}) ContextMenu_Enable_Item(0, item, true);
    const Int type = mView->SRE_Sel_Type();
    const bool rows = type == kSel_Rows || type == kSel_EditedCell;
    // Items 11 and 22 hide records and open the row format, so they need selected rows or a cell
    // being edited.
    ContextMenu_Enable_Item(0, 11, rows);
    ContextMenu_Enable_Item(0, 22, rows);
    cSRpt* report = mView->SRE_SRpt();
    ContextMenu_Enable_Item(0, 13, report && report->SRpt_Needs_Restored());
    // The flags start false, so an answer the view does not fill in leaves its item disabled.
    bool indent = false, outdent = false, expand = false, collapse = false;
    mView->SchedSRE_Sel_CanShift_Levels(&indent, &outdent, MaxL);
    mView->SchedSRE_Sel_Can_ExpandCompact(&expand, &collapse, 1);
    ContextMenu_Enable_Item(0, 17, indent);
    ContextMenu_Enable_Item(0, 18, outdent);
    ContextMenu_Enable_Item(0, 19, expand);
    ContextMenu_Enable_Item(0, 20, collapse);
}

void c_ActnColTHdg_ContextMenu::ContextMenu_Set() {
    // The handler picks its target in the same way after the menu closes. The two must agree, or
    // the check marks would describe one view and the click would change another.
    cVPlnSRE* view = cVPlnSRE::frontSRE(true);
    if (!view) view = mFallback;
    Int shown = 0;
    for (Long item = 1; item <= 4; ++item) {
        // Item 2 stands for action type 3, the second entry of kItemActnTypes. Item 6 is enabled
        // while fewer than four types show and item 7 once one does: with two showing both are on,
        // with four only item 7 is.
        const bool on = view && view->isActionColumnVisible(kItemActnTypes[item - 1]);
        ContextMenu_Enable_Item(0, item, true);
        ContextMenu_Check_Item(0, item, on);
        if (on) ++shown;
    }
    ContextMenu_Enable_Item(0, 6, shown < 4);
    ContextMenu_Enable_Item(0, 7, shown >= 1);
}

void c_PgItem_ContextMenu::ContextMenu_Set() {
    if (!mPreview) return;
    const Int selection = mPreview->PgE_Sel_Kind();
    if (selection == IPrintPreviewMenuTarget::kSelPageItems) {
        ContextMenu_Enable_Item(0, 11, false);
        ContextMenu_Enable_Item(0, 13, true);
    } else if (selection == IPrintPreviewMenuTarget::kSelItemText && mKind == 2) {
        ScheduleContextMenus_Enable(*this, 1, 19, true);
    }
}

void c_PgCont_ContextMenu::ContextMenu_Set() {
    // Item 6 is off while a calendar print preview is in front.
    ContextMenu_Enable_Item(0, 6, FrontCalendarPrintPreview_Get() == nullptr);
    ScheduleContextMenus_Enable(*this, 9, 13, true);
}

void c_HyperLink_ContextMenu::ContextMenu_Set() {
    // A link object with an empty address turns item 1 off but leaves 3 and 5 on. Item 6 needs no
    // link, because the handler creates one for the dialog when the cell has none.
    ContextMenu_Enable_Item(0, 1, mLink && !mLink->URLObj_Address().Str_Empty());
    ContextMenu_Enable_Item(0, 3, mLink != nullptr);
    ContextMenu_Enable_Item(0, 5, mLink != nullptr);
    ContextMenu_Enable_Item(0, 6, true);
}

void c_ImageCell_ContextMenu::ContextMenu_Set() {
    const bool image = mImage != nullptr;
    ContextMenu_Enable_Item(0, 1, image);
    ContextMenu_Enable_Item(0, 2, image);
    // Pasting depends on the clipboard and not on the cell, so item 3 can be enabled with a null
    // image; item 7, the file import, needs neither.
    ContextMenu_Enable_Item(0, 3, FIND_SCRAP_PICT());
    ContextMenu_Enable_Item(0, 5, image);
    ContextMenu_Enable_Item(0, 7, true);
}
