/*
 * Finds, tracks and carries out clicks on the expand/collapse buttons that a resource row holds
 * for its data lines. A press is matched to one button rectangle and tracked through the base
 * class; on release the action toggles that data line, or the whole selection it belongs to. The
 * row's data lines, their positions and their states all come from virtual hooks, so with the
 * default hooks no button is found and nothing is drawn.
 */
#include "views/schedule/actions/cRsrcActnColView.h"

#include <algorithm>

#include "core/table/cVLT.h"
#include "document/commands/EditCmdView.h"
#include "viewengine/view/cUtil.h"
#include "viewmodel/editor/IViewEngineHosts.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/schedule/editor/SelTable.h"
#include "views/schedule/editor/cVPlnSRE.h"

namespace {

constexpr Int kRsrcActnColView_RowSel = 5;
constexpr Int kRsrcActnColView_DataLineSel1 = 20, kRsrcActnColView_DataLineSel2 = 21;

class RsrcExpandCollapseButtonAction : public ZOV::cButtonTrackingManager::ButtonAction {
public:
    RsrcExpandCollapseButtonAction(cRsrcActnColView& view, Long line, Long dataLine)
        : mView(view), mLine(line), mDataLine(dataLine) {}
    void executeAction() override { mView.RsrcActnCol_ExpComp(mLine, mDataLine); }

private:
    cRsrcActnColView& mView;
    Long mLine;
    Long mDataLine;
};

}  // namespace

void cRsrcActnColView::VPlnActnCol_Draw_ActnType_ExpComp(ZOV::DrawingContext& dc, Rect cell,
                                                         Long line) const {
    RsrcActnCol_Draw_DataLine_Buttons(dc, cell, line);
}

bool cRsrcActnColView::RsrcActnCol_Find_Button(const Point& p, Long line, const Rect& cell, Long* dataLine,
                                               Rect* button) const {
    for (Long n = 1; n <= RsrcActnCol_Num_DataLines(line); ++n) {
        Int top = 0, bottom = 0;
        if (!RsrcActnCol_DataLine_TBRect(line, n, &top, &bottom)) continue;
        // Rect takes top, left, bottom, right. The button spans the cell's width and starts at the
        // data line's top, but is cut at the line's bottom when the line is shorter than
        // kButtonHeight.
        const Rect r{top, cell.left, Int(std::min<Long>(bottom, Long(top) + kButtonHeight)), cell.right};
        if (p.h >= r.left && p.h < r.right && p.v >= r.top && p.v < r.bottom) {
            if (dataLine) *dataLine = n;
            if (button) *button = r;
            return true;
        }
    }
    return false;
}

void cRsrcActnColView::VPlnActnCol_Mouse_ExpComp(const Point& p, Int, rActnCell cell) {
    Rect r;
    Long dataLine = 0;
    Rect button;
    if (!ActnCol_Get_Cell_Rect(cell.line, cell.position, r) ||
        !RsrcActnCol_Find_Button(p, cell.line, r, &dataLine, &button))
        return;
    VPlnActnCol_Track_Button(p, button, new RsrcExpandCollapseButtonAction(*this, cell.line, dataLine));
}

void cRsrcActnColView::RsrcActnCol_ExpComp(Long line, Long dataLine) {
    // The clicked line alone decides the direction: if it is expanded and another selected line is
    // already collapsed, both are flagged collapsed.
    const bool collapse = !RsrcActnCol_DataLine_Collapsed(line, dataLine);
    const Int type = mSRE.SRE_Sel_Type();
    const std::vector<rSelTL> selection = SelTable_Lines(mSRE.SRE_SelTbl());
    if (type == kRsrcActnColView_DataLineSel1 || type == kRsrcActnColView_DataLineSel2) {
        bool holds = false;
        for (const rSelTL& l : selection) {
            Long selLine = 0, selData = 0;
            holds = holds || (RsrcActnCol_Sel_DataLine(l, &selLine, &selData) && selLine == line &&
                              selData == dataLine);
        }
        // The selection counts only when the clicked data line is part of it; otherwise control
        // drops to the single-line case at the end.
        if (holds) {
            for (const rSelTL& l : selection) {
                Long selLine = 0, selData = 0;
                if (RsrcActnCol_Sel_DataLine(l, &selLine, &selData))
                    RsrcActnCol_Flag_DataLine_Compacted(selLine, selData, collapse);
            }
            return;
        }
    } else if (type == kRsrcActnColView_RowSel && ActnCol_Row_Selected(line)) {
        for (const rSelTL& l : selection) RsrcActnCol_Flag_DataLine_Compacted(l.line, dataLine, collapse);
        return;
    }
    if (!cVPlnSRE::VPlnSRE_End_Pending_Edit()) return;
    UApp_Disp_Undo();
    RsrcActnCol_Flag_DataLine_Compacted(line, dataLine, collapse);
}
