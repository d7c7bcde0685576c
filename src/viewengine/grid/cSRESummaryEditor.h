// The grid editor as its report's summaries see it: the column summary under the columns and the
// time-period summary rows under the lines ask it for geometry, selection, tracking and the label
// editor through this face, which each editor owns.
#pragma once

#include "viewmodel/summary/ISummaryEditor.h"

class cSRE;
struct rSelTL;

class cSRESummaryEditor : public ISummaryEditor {
public:
    explicit cSRESummaryEditor(cSRE& editor) : mE(editor) {}

    bool SRE_Active() const override;
    ZOV::TextLayoutManager* asyncTextLayoutManager() override;
    void invalidateRect(const Rect& r) override;
    bool SRE_Column_LRRect(Long col, bool flag, Int* left, Int* right) override;
    bool SRE_Section_LR(Int section, Int* left, Int* right) override;
    bool SRE_Shows_Section(Int section) override;
    bool SRE_Timeline_LR(Int* left, Int* right) override;
    bool SRE_LineArea_LR(Int* left, Int* right) override;
    Int SRE_VertOffset() override;
    Int SRE_Timeline_HorizOffset() override;
    Long SRE_First_Timeline_Col() override;
    Int SRE_Section_HorizOffset(Int section) override;
    bool SRE_Shows_TimePerSum() override;
    Rect SRE_Bounds() override;
    void setDrawingContextForGridlineDrawing(ZOV::DrawingContext& dc) override;
    UInt SRE_Set_SREA_KeyBits(Int mode) override;

    Int SRE_SelItemKind() const override;
    void SRE_Sel_Item(Int kind, Int mode, Long item, Long sub) override;
    void SRE_Mouse_Sel_Item(const Point& p, UInt clicks, Int kind, Int mode, Long item, Long sub) override;
    void SRE_Set_Sel(Int kind, Int mode, Long item, Long sub) override;
    void SRE_Flag_Item_Sel(Int kind, bool on, bool redraw, Long item, Long sub) override;
    bool SRE_Get_Sel_Cell(Int kind, Long n, Long* item, Long* sub) override;
    bool isAnySummaryGraphSelected() override;
    void SRE_Activate_Sel() override;
    void SRE_VDate_Menus_For_Sel() override;
    void SRE_SaveCurLayout() override;

    void SRE_Track_Sel_Item(const Point& p, UInt clicks, Int kind, Long item, Long sub) override;
    void SRE_Track_SzRptCol(const Point& p, UInt clicks, Int kind, Int action, Long col) override;
    void SRE_Track_HeaderHeight(bool bottom, const Point& p) override;
    void SRE_Track_TimePerSumHeight(Long line, const Point& p) override;
    bool SRE_Track_Rectangle(const Rect& r, const Point& p, Int kind, Point* release) override;
    void SRE_Show_ColumnFormat(Int tab) override;

    bool SRE_Has_TE() override;
    void SRE_New_TE(const Rect& cell, const cStr& text, const rTInfo& attrs, Long selStart,
                    Long selEnd) override;
    void SRE_TE_Reset_TEInfo(const rTInfo& attrs) override;
    void SRE_TE_Set_Rect(const Rect& r, bool activate) override;
    void SRE_TE_Text(cStr* out) override;
    void SRE_TE_Mouse(const Point& p, UInt clicks) override;

private:
    // The selection locator of a summary item: a column-summary cell by its report column, a
    // summary line by its line and section.
    rSelTL Locator(Int kind, Long item, Long sub) const;

    cSRE& mE;
};
