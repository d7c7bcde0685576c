// Selecting in the resource view: select-all of data-line titles and summaries, which item is
// selected (a bar is found by its line and id, whatever data line it was selected on), the
// rubber band over the rows' bars, and what select-all and align do with items here.
#include <algorithm>

#include "core/log/W_Bug.h"
#include "core/table/cVLT.h"
#include "viewmodel/editor/IViewEngineHosts.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "views/resource/cRsrcSRE.h"
#include "views/resource/row/cRsrcData.h"
#include "views/schedule/editor/SelTable.h"

namespace {

constexpr Int kRsrcSRESelect_Items = 8;
constexpr Int kRsrcSRESelect_Add = 2;

}  // namespace

bool cRsrcSRE::SRE_SelectAll() {
    const Int type = SRE_Sel_Type();
    if (cVPlnSRE::SRE_SelectAll()) return true;
    if (type == kSel_DataTitles)
        RsrcSRE_SelectAll_RsrcDataTitle();
    else if (type == kSel_DataSummaries)
        RsrcSRE_SelectAll_RsrcDataSummary();
    else
        return false;
    SRE_VDate_Menus_For_Sel();
    return true;
}

void cRsrcSRE::RsrcSRE_SelectAll_RsrcDataTitle() {
    cRsrcSRpt* report = RsrcSRpt();
    if (!report) return;
    UNDO_CUR_Util_SEL();
    const Long lines = report->SRpt_RecDisTbl_NumLines(), dataLines = report->RsrcSRpt_NumDataLines();
    for (Long line = 1; line <= lines; ++line) {
        if (!RsrcSRE_RsrcData(line)) continue;
        for (Long n = 1; n <= dataLines; ++n)
            SRE_Sel_Item(kSel_DataTitles, kRsrcSRESelect_Add, RsrcSRE_DataLine_SelTL(line, n));
    }
}

void cRsrcSRE::RsrcSRE_SelectAll_RsrcDataSummary() {
    cRsrcSRpt* report = RsrcSRpt();
    if (!report) return;
    UNDO_CUR_Util_SEL();
    const Long lines = report->SRpt_RecDisTbl_NumLines();
    for (Long line = 1; line <= lines; ++line)
        if (cRsrcData* row = RsrcSRE_RsrcData(line)) row->RsrcData_SelectAll_RsrcDataSummary(this, line);
}

bool cRsrcSRE::SRE_Item_Selected(Int type, Long* position, const rSelTL& locator) const {
    if (type != kRsrcSRESelect_Items) return cVPlnSRE::SRE_Item_Selected(type, position, locator);
    if (position) *position = 0;
    const cVLT* table = SRE_SelTbl();
    if (type != SRE_Sel_Type() || !table) return false;
    for (Long i = 1; i <= table->mNumLines; ++i) {
        const rSelTL e = SelTable_Line(table, i);
        if (e.line == locator.line && e.b == locator.b) {
            if (position) *position = i;
            return true;
        }
    }
    return false;
}

void cRsrcSRE::VPlnSRE_Sel_Items_In_Rect(const rSREA&, Rect band, Long firstLine, Long lastLine) {
    const Long lines = SRE_SRpt() ? SRE_SRpt()->SRpt_RecDisTbl_NumLines() : 0;
    firstLine = std::max<Long>(1, firstLine);
    // With no line in view the rubber band has nothing to reach past the last line drawn.
    if (lastLine <= 0) lastLine = Long(Int(std::clamp<Long>(SRE_vView().lines.lastLine, NilI, MaxI)));
    W_Bug("Checking row range for selection matches (start,end) = ", firstLine, lastLine);
    for (Long line = firstLine; line <= std::min(lastLine, lines); ++line)
        if (cRsrcData* row = RsrcSRE_RsrcData(line))
            row->RsrcData_Sel_Items_In_Rect(this, RsrcSRE_RecID(line), line, band);
}

void cRsrcSRE::VPlnSRE_SelAll_Sched_Items(bool, bool, bool, bool, bool, bool, bool) {
    UNDO_CUR_Util_SEL();
    invalidate();
    SRE_VDate_Menus_For_Sel();
}

void cRsrcSRE::VPlnSRE_Align_Selected_Items(bool bars, bool, bool) {
    if (SRE_Sel_Type() != kRsrcSRESelect_Items || !bars) return;
    UApp_Disp_Undo();
    const cVLT* table = SRE_SelTbl();
    for (Long i = 1; table && i <= table->mNumLines; ++i)
        VPlnSRE_Align_ABar(NilL, SelTable_Line(table, i).b, false);
    invalidateSelections();
}
