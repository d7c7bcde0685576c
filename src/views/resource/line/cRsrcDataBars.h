// The assignment-bars data line of a resource row: one sub-line per assignment of the resource,
// with the assigned bar and, when shown, its allocation cells.
#pragma once

#include "views/resource/line/RsrcAllocEntry.h"
#include "views/resource/line/cRsrcDataScrl.h"

class cAssignment;
class cStr;
class cTE;

class cRsrcDataBars : public cRsrcDataScrl {
public:
    explicit cRsrcDataBars(cRsrcData* owner);
    ~cRsrcDataBars() override;

    void drawSelectedItemOverlay(ZOV::DrawingContext& dc, const cRsrcSRE* sre, UInt rsrc,
                                 const ZOV::Rectangle& dataLine, UInt item,
                                 const ZOV::Rectangle& title) const override;
    Int RsrcDataView_Summary_Height(ZOV::TextLayoutManager& layout) const override;
    Int RsrcDataView_TE_Height(const cRsrcSRE* sre) const override;
    bool RsrcDataView_PtIn_Item(Point pt, cRsrcSRE* sre, rSREA* hit, UInt rsrc, Int* cursor, Rect r) override;
    void RsrcDataView_Process_ToolTips(cRsrcSRE* sre, UInt rsrc, rSREA* hit, Rect r) override;
    void RsrcDataView_Track_Item(Point pt, cRsrcSRE* sre, UInt rsrc, rSREA hit) override;
    void RsrcDataView_Inval_Item(cRsrcSRE* sre, UInt rsrc, UInt bar, Rect r, bool skip,
                                 Long dataLine) override;
    // Whether the resource is assigned to the bar: a new style of that bar redraws the line.
    bool RsrcDataView_Inval_For_ModBarStyle(cRsrcSRE* sre, UInt rsrc, UInt bar) override;
    // Toggles the selection of the bars that meet the band (every shown bar for an empty band).
    void RsrcDataView_Sel_Items_In_Rect(cRsrcSRE* sre, UInt rsrc, Rect dataLine, Long line,
                                        Long dataLineNumber, Rect band) override;
    void RsrcDataView_Select_RsrcDataSummary(cRsrcSRE* sre, Long line, Long dataLine) override;
    void RsrcDataView_Delete_Selected_Item(cRsrcSRE* sre, UInt rsrc, rSelTL item) override;
    bool RsrcDataView_Create_Rezuzuve(cRsrcSRE* sre, cRezuzuveMon* monitor, char* data) override;
    rTInfo RsrcDataView_Data_TInfo() const override;
    void initializeDataViewAfterConstruction() override;
    void RsrcDataScrl_Draw_SubLine(ZOV::DrawingContext& dc, const cRsrcSRE* sre, Long line, UInt rsrc,
                                   Rect sub, Long k, Rect dataLine) override;
    void RsrcDataScrl_Draw_SubTitleLine(ZOV::DrawingContext& dc, const cRsrcSRE* sre, UInt rsrc, Rect sub,
                                        Rect dataLine, Rect maxView, Long k) override;
    void RsrcDataScrl_Draw_Summary(ZOV::DrawingContext& dc, const cRsrcSRE* sre, UInt rsrc, Rect r) override;
    Int RsrcDataScrl_SubLine_Height(const cRsrcSRE* sre, UInt rsrc, Long k) const override;
    Long RsrcDataScrl_Num_SubLines(const cRsrcSRE* sre, UInt rsrc) const override;
    Int RsrcDataScrl_Get_yGrid_Coord(cRsrcSRE* sre, UInt rsrc, Long line, Long dataLine, Rect r, Int y,
                                     Int offset, Int* k, rGraphBar* bar) override;

    UInt RsrcDataBars_RecID_From_SubLineNum(const cRsrcSRE* sre, UInt rsrc, Int n) const;
    Long RsrcDataBars_SubLineNum_From_RecID(const cRsrcSRE* sre, UInt rsrc, UInt bar) const;
    Int RsrcDataBars_Bars_Height(const cRsrcSRE* sre, UInt rsrc, Long n) const;
    bool RsrcDataBars_Get_GraphBar(const cRsrcSRE* sre, UInt rsrc, Rect subLine, Long n,
                                   rGraphBar* out) const;
    // Cell cell of sub-line n in the data line's timeline rectangle; NullRect without allocations.
    Rect RsrcDataBars_Alloc_Rect(const cRsrcSRE* sre, UInt rsrc, UInt cell, Long n, Rect dataLine) const;
    // The whole allocation line of the sub-line of the placed bar.
    Rect RsrcDataBars_Alloc_EnclRect(const cRsrcSRE* sre, Rect subLine, const rGraphBar& bar) const;
    // The allocation cell of the sub-line's line under the point: its number into the hit and
    // cursor 1. The search walks the periods from the line's left and stops at the first gap.
    bool RsrcDataBars_Analyze_AllocLine(cRsrcSRE* sre, UInt rsrc, Rect subLine, Point pt,
                                        const rGraphBar& bar, Int* cursor, rSREA* hit);
    // The cells of sub-line n's bar in the editor's visible timeline columns (first > last when
    // none shows) and the number of its periods; false when the bar has no cells.
    bool RsrcDataBars_Visible_Cells(const cRsrcSRE* sre, UInt rsrc, Long n, Long* first, Long* last,
                                    Long* periods) const;
    void RsrcDataBars_Draw_AllocLine(ZOV::DrawingContext& dc, const cRsrcSRE* sre, const rGraphBar& bar,
                                     Long line, UInt rsrc, Long n, Rect dataLine);
    void RsrcDataBars_Draw_Alloc(ZOV::DrawingContext& dc, const cRsrcSRE* sre, Rect cell, UInt cellNumber,
                                 cAssignment* assignment, Rect dataLine);

    // Allocation cells, addressed by cell number and sub-line n. The new editor comes with one
    // reference, which the caller owns.
    bool RsrcDataBars_SchedCell_Modifiable(cRsrcSRE* sre, UInt rsrc, Long line, UInt cell, UInt n);
    cTE* RsrcDataBars_New_RsrcAllocCell_TE(cRsrcSRE* sre, UInt rsrc, UInt cell, UInt n, Int selStart,
                                           Long selEnd, Rect dataLine);
    void RsrcDataBars_Reset_TE(cRsrcSRE* sre, UInt rsrc, UInt n, UInt cell, bool redraw);
    void RsrcDataBars_VDate_SchedCell_TERects(cRsrcSRE* sre, UInt rsrc, Rect dataLine, UInt cell, UInt n);
    void RsrcDataBars_Show_SchedCell(cRsrcSRE* sre, UInt rsrc, Long line, UInt cell, UInt n, Rect dataLine);
    bool RsrcDataBars_Advance_SchedCell_Sel(cRsrcSRE* sre, Int direction, UInt rsrc, Rect dataLine, Long line,
                                            UInt cell, UInt n);
    RsrcAllocEntry RsrcDataBars_Enter_SchedCell_Text(cRsrcSRE* sre, UInt rsrc, Long line, UInt cell, UInt n,
                                                     cStr* text);
    Int RsrcDataBars_SubLineOff_From_yOff(cRsrcSRE* sre, UInt rsrc, UInt bar, Int offset, Rect dataLine);
    void RsrcDataBars_Move_Assignment_SubLineOff(cRsrcSRE* sre, UInt rsrc, UInt bar, Int offset,
                                                 Rect dataLine);
};
