/*
 * Prepares each menu's titles, check marks and enabled items from the view's present state. Item
 * numbers are one-based positions in menu 0 and must stay in step with the switch statements in
 * cRsrcCMen that act on them.
 */
#include "views/resource/menu/RsrcContextMenus.h"

#include "core/text/cStr.h"
#include "viewengine/menu/rContextMenu.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "views/resource/cRsrcSRE.h"
#include "views/resource/row/cRsrcData.h"

namespace {

constexpr Long kRsrcContextMenus_Texts = 805;
constexpr Long kRsrcContextMenus_Compact = 98, kRsrcContextMenus_Expand = 99;

// Both ends of the range are included.
void RsrcContextMenus_Enable(c_ContextMenu& menu, Long first, Long last, bool enable) {
    for (Long item = first; item <= last; ++item) menu.ContextMenu_Enable_Item(0, item, enable);
}

}  // namespace

void c_Rsrc_ActnColActn_ContextMenu::ContextMenu_Set() {
    ContextMenu_Enable_Item(0, 1, true);
    RsrcContextMenus_Enable(*this, 3, 21, true);
    // Must follow the wider range above, which would otherwise enable 15 and 16 again.
    RsrcContextMenus_Enable(*this, 15, 16, false);
}

c_RsrcSchdlCont_ContextMenu::c_RsrcSchdlCont_ContextMenu(Int list, cRsrcSRE* view)
    : c_VPlnCMenContextMenu(list, view), mRsrcView(view) {}

void c_RsrcSchdlCont_ContextMenu::ContextMenu_Set() {
    const cRsrcSRpt* report = mRsrcView ? mRsrcView->RsrcSRpt() : nullptr;
    // Without a report both marks are cleared.
    ContextMenu_Check_Item(0, 9, report && report->RsrcSRpt_ShowBars());
    ContextMenu_Check_Item(0, 10, report && report->RsrcSRpt_ShowAlloc());
    RsrcContextMenus_Enable(*this, 1, 6, true);
}

void c_Rsrc_RsrcDataTitle::ContextMenu_Set() {
    rContextMenu* main = MenuByNumber(0);
    if (main && !main->items.empty() && mRow) {
        // The title names the action, not the state: a compacted line offers to expand.
        const Long index =
            mRow->RsrcData_RsrcDataLine_Compacted(mID) ? kRsrcContextMenus_Expand : kRsrcContextMenus_Compact;
        cStr text;
        text.Str_Get_From_XML_StringCollection(kRsrcContextMenus_Texts, index, cStr::kXMLStrings);
        // If the text lookup yields nothing, the title from the item list stays.
        if (!text.Str_Empty()) main->items.front().title.Str_Cpy(&text);
        main->items.front().enabled = true;
    }
    const cRsrcSRpt* report = mView ? mView->RsrcSRpt() : nullptr;
    // Data IDs 1 to 3 sit at items 4 to 6; the click handler reverses this with item - 3.
    for (Long d = 1; d <= 3; ++d)
        ContextMenu_Check_Item(0, 3 + d, report && report->RsrcSRpt_Showing_RsrcDataID(d));
    RsrcContextMenus_Enable(*this, 2, 10, true);
}
