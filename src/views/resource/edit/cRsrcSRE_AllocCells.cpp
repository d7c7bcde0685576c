// The allocation cells of the resource view (selection type 15, a locator of display line,
// cell number and sub-line): the editor selects, opens, places, moves and enters them, and the
// resource row of the line, through its assignment-bars line, knows what they hold.
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "graphics/geometry/Geometry.h"
#include "viewengine/text/cTE.h"
#include "views/resource/cRsrcSRE.h"
#include "views/resource/row/cRsrcData.h"

namespace {

constexpr Int kRsrcSREAlloc_Sel = 15;

}  // namespace

bool cRsrcSRE::VPlnSRE_SchedCell_Modifiable(Int type, Long line, UInt a, UInt b) const {
    if (type != kRsrcSREAlloc_Sel) return false;
    cRsrcData* row = RsrcSRE_RsrcData(line);
    // The row's question walks the view's geometry, which it takes as the editor it edits.
    return row &&
           row->RsrcData_SchedCell_Modifiable(const_cast<cRsrcSRE*>(this), RsrcSRE_RecID(line), line, a, b);
}

bool cRsrcSRE::SRE_TE_Select_SchedCell(Long line, UInt a, UInt b, Int selStart, Int selEnd) {
    if (!VPlnSRE_SchedCell_Modifiable(kRsrcSREAlloc_Sel, line, a, b)) return false;
    if (!CurEditUtil) CurEditUtil = this;
    if (!ENT_CUR_Util_SEL()) return false;
    UNDO_CUR_Util_SEL();
    const rSelTL cell{line, a, b};
    SRE_Set_Sel(kRsrcSREAlloc_Sel, selStart, selEnd, &cell);
    SRE_New_SchedCell_TE(line, a, b, selStart, selEnd);
    if (isActive()) {
        CurEditUtil = this;
        Util_Act_Selection(true);
        SRE_VDate_Menus_For_Sel();
    }
    invalidateSelections();
    return true;
}

bool cRsrcSRE::SRE_New_SchedCell_TE(Long line, UInt a, UInt b, Int selStart, Long selEnd) {
    cRsrcData* row = RsrcSRE_RsrcData(line);
    if (!row) return false;
    cTE* te = row->RsrcData_New_RsrcAllocCell_TE(this, RsrcSRE_RecID(line), line, a, b, selStart, selEnd);
    if (!te) return false;
    setUtilTE(te);
    te->release();
    return true;
}

void cRsrcSRE::SRE_Show_SchedCell() {
    Long line = 0;
    UInt a = 0, b = 0;
    if (SRE_Get_Sel_SchedCell(kRsrcSREAlloc_Sel, 1, &line, &a, &b)) SRE_Show_SchedCell(line, a, b);
}

void cRsrcSRE::SRE_Show_SchedCell(Long line, UInt a, UInt b) {
    if (!utilTE()) return;
    if (cRsrcData* row = RsrcSRE_RsrcData(line))
        row->RsrcData_Show_SchedCell(this, RsrcSRE_RecID(line), line, a, b);
}

void cRsrcSRE::SRE_VDate_SchedCell_TERects() {
    Long line = 0;
    UInt a = 0, b = 0;
    if (!utilTE() || !SRE_Get_Sel_SchedCell(kRsrcSREAlloc_Sel, MaxL, &line, &a, &b)) return;
    if (cRsrcData* row = RsrcSRE_RsrcData(line))
        row->RsrcData_VDate_SchedCell_TERects(this, RsrcSRE_RecID(line), line, a, b);
}

void cRsrcSRE::SRE_Reset_TE(bool redraw) {
    if (SRE_Sel_Type() != kRsrcSREAlloc_Sel) {
        cVPlnSRE::SRE_Reset_TE(redraw);
        return;
    }
    Long line = 0;
    UInt a = 0, b = 0;
    if (!SRE_Get_Sel_SchedCell(kRsrcSREAlloc_Sel, MaxL, &line, &a, &b)) return;
    if (cRsrcData* row = RsrcSRE_RsrcData(line))
        row->RsrcData_Reset_TE(this, RsrcSRE_RecID(line), b, a, redraw);
}

bool cRsrcSRE::SRE_Advance_SchedCell_Sel(Int direction, Long line, UInt a, UInt b) {
    if (!ENT_CUR_Util_SEL()) return true;
    Util_Undo_Sel();
    cRsrcData* row = RsrcSRE_RsrcData(line);
    return row && row->RsrcData_Advance_SchedCell_Sel(this, direction, RsrcSRE_RecID(line), line, a, b);
}

bool cRsrcSRE::SRE_Enter_SchedCell_Text() {
    if (SRE_Sel_Type() != kRsrcSREAlloc_Sel) return true;
    cTE* te = utilTE();
    if (!te || !te->TE_Modified()) return true;
    Long line = 0;
    UInt a = 0, b = 0;
    if (!SRE_Get_Sel_SchedCell(kRsrcSREAlloc_Sel, MaxL, &line, &a, &b)) return true;
    cRsrcData* row = RsrcSRE_RsrcData(line);
    if (!row) return true;
    cStr text;
    te->TE_Cpy_String(text);
    // A refused or cancelled value keeps the editor open with what was typed.
    const RsrcAllocEntry entry =
        row->RsrcData_Enter_SchedCell_Text(this, RsrcSRE_RecID(line), line, a, b, &text);
    invalidate();
    return entry == RsrcAllocEntry::kEntered;
}
