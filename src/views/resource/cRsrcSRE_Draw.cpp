// Drawing of the resource view: each row's data lines in the timeline and below the resource's
// own text in the name column, their backgrounds, and the overlays of selected data-line titles
// and summaries.
#include "core/table/cVLT.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/overlay/SelectionOverlay.h"
#include "viewmodel/report/rColTL.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "views/resource/cRsrcSRE.h"
#include "views/resource/row/cRsrcData.h"
#include "views/schedule/editor/SelTable.h"

namespace {

// Paints the parts of a resource row that the generic schedule editor does not know: data lines in
// the timeline, their titles under the resource name, their backgrounds and the selection
// overlays. Each method looks up the row of the display line and hands it the drawing, while the
// inherited methods still draw the ordinary cell text and the other selection types. A line
// without a row gets none of the row's own drawing.
constexpr UInt kRsrcSREDraw_ResourcesFile = 7, kRsrcSREDraw_NameField = 2;
constexpr Int kRsrcSREDraw_Items = 8;

bool RsrcSREDraw_Empty(const Rect& r) { return r.right <= r.left || r.bottom <= r.top; }

}  // namespace

bool cRsrcSRE::SRE_Draw(ZOV::DrawingContext& dc, Long* progress) const {
    // Only the outermost call clears mDrawing, so a nested draw cannot end the drawing state while
    // the outer one is still running.
    const bool outer = !mDrawing;
    mDrawing = true;
    const bool drawn = cVPlnSRE::SRE_Draw(dc, progress);
    if (outer) mDrawing = false;
    return drawn;
}

void cRsrcSRE::SRE_Draw_Schedule_Line_Contents(ZOV::DrawingContext& dc, Int, Long line, const Rect&) const {
    if (cRsrcData* row = RsrcSRE_RsrcData(line))
        row->RsrcData_Draw_Schedule_Line(dc, this, RsrcSRE_RecID(line), line);
}

bool cRsrcSRE::RsrcSRE_Is_Name_Column(Long ownColumn) const {
    const cSRpt* report = SRE_SRpt();
    const rColTL* column = report ? report->SRpt_ColDisTbl_ColPtr(ownColumn) : nullptr;
    // File and field alone are not enough: a column on the name field without mColFlag2 is not
    // treated as the name column and gets no data-line titles.
    return column && column->mFileID == kRsrcSREDraw_ResourcesFile &&
           column->mFldID == kRsrcSREDraw_NameField && column->mColFlag2;
}

void cRsrcSRE::SRE_Draw_Cell(ZOV::DrawingContext& dc, Int section, Long column, Long ownColumn, Long line,
                             Rect cell, Rect clip) const {
    cRsrcData* row = RsrcSRE_RsrcData(line);
    if (!row) return;
    dc.saveState();
    // Clips to the full cell before its bottom is shortened below, since the titles need the space
    // under the resource's own text.
    dc.clipToRectangle(ZOV::Rectangle(cell));
    if (RsrcSRE_Is_Name_Column(ownColumn)) {
        row->RsrcData_Draw_Title_Cell(dc, this, RsrcSRE_RecID(line), line);
        const cRsrcSRpt* report = RsrcSRpt();
        // The inherited drawing gets only the part above the data lines: with a top of 100 and an
        // offset of 14 the text cell ends at 114. The cell is a by-value copy, so the caller's
        // rectangle is unaffected. Without data lines the text keeps the whole cell.
        if (report && report->RsrcSRpt_NumDataLines() > 0)
            cell.bottom = Int(cell.top + row->RsrcData_TE_Offset());
    }
    cVPlnSRE::SRE_Draw_Cell(dc, section, column, ownColumn, line, cell, clip);
    dc.restoreState();
}

void cRsrcSRE::SRE_Draw_Row_BackGround(ZOV::DrawingContext& dc, Long line, const Rect& r) const {
    // The inherited background goes first, as the row's own background is painted over it.
    cVPlnSRE::SRE_Draw_Row_BackGround(dc, line, r);
    if (cRsrcData* row = RsrcSRE_RsrcData(line)) {
        row->RsrcData_Draw_Row_Background(dc, this, line);
        SRE_Row_Painted(nullptr);
    }
}

bool cRsrcSRE::hasGlowingSelection() const {
    const cVLT* table = SRE_SelTbl();
    if (!table || table->mNumLines == 0 || SRE_Sel_Type() == 0) return false;
    // Title and summary selections glow whenever the table has entries; other types are left to
    // the inherited rule.
    if (SRE_Sel_Type() == kSel_DataTitles || SRE_Sel_Type() == kSel_DataSummaries) return true;
    return cVPlnSRE::hasGlowingSelection();
}

void cRsrcSRE::drawSelectionOverlays(ZOV::DrawingContext& dc) const {
    const cVLT* table = SRE_SelTbl();
    if (!table || table->mNumLines == 0) return;
    const Int type = SRE_Sel_Type();
    if (type == kRsrcSREDraw_Items) {
        const cRsrcSRpt* report = RsrcSRpt();
        // With the bars switched off, selected items get no overlay, although they stay in the
        // selection table.
        if (!report || !report->RsrcSRpt_ShowBars()) return;
        for (Long i = 1; i <= table->mNumLines; ++i) {
            const rSelTL l = SelTable_Line(table, i);
            if (l.line == NilL) continue;
            // For items, the entry's a is the item type and b the item number passed to the row.
            if (cRsrcData* row = RsrcSRE_RsrcData(l.line))
                row->drawSelectedItemOverlays(dc, this, RsrcSRE_RecID(l.line), l.line, Int(l.a), l.b);
        }
        return;
    }
    if (type != kSel_DataTitles && type != kSel_DataSummaries) {
        cVPlnSRE::drawSelectionOverlays(dc);
        return;
    }
    Rect clip = SRE_ContRect();
    // Pulls the clip in by one pixel on each side, so that no overlay covers the outermost pixels
    // of the content area: 0 to 300 becomes 1 to 299.
    clip.top = Int(clip.top + 1), clip.left = Int(clip.left + 1);
    clip.bottom = Int(clip.bottom - 1), clip.right = Int(clip.right - 1);
    dc.saveState();
    dc.clipToRectangle(ZOV::Rectangle(clip));
    for (Long i = 1; i <= table->mNumLines; ++i) {
        const rSelTL l = SelTable_Line(table, i);
        cRsrcData* row = RsrcSRE_RsrcData(l.line);
        // Leaves the loop rather than the method, so that the restoreState below still balances
        // the saveState above.
        if (!row) break;
        const Long dataLine = RsrcSRE_SelTL_DataLine(l);
        const Rect r = type == kSel_DataTitles ? row->RsrcData_TitleCell_DataLine_Rect(this, l.line, dataLine)
                                               : row->RsrcData_Summary_DataLine_Rect(this, l.line, dataLine);
        if (RsrcSREDraw_Empty(r)) continue;
        ZOV::fillSelectionOverlay(dc, ZOV::Rectangle(r), isActive(), true, true, true, true);
    }
    dc.restoreState();
}
