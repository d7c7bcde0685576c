// The resource view's action columns. A resource row holds data lines, each with its own
// expand/collapse button; the resource view supplies them through the hooks below (none until
// it overrides them), the rest is the common behaviour.
#pragma once

#include "views/schedule/actions/cVPlnActnColView.h"

class cRsrcActnColView : public cVPlnActnColView {
public:
    using cVPlnActnColView::cVPlnActnColView;

    void VPlnActnCol_Draw_ActnType_ExpComp(ZOV::DrawingContext& dc, Rect cell, Long line) const override;
    void VPlnActnCol_Mouse_ExpComp(const Point& p, Int clicks, rActnCell cell) override;

    // ---- What the resource view supplies ----
    // The row's data lines in the order of the view's data-line table; 0 without.
    virtual Long RsrcActnCol_Num_DataLines(Long /*line*/) const { return 0; }
    // The top and bottom of a data line of the row; false when it is not drawn.
    virtual bool RsrcActnCol_DataLine_TBRect(Long /*line*/, Long /*dataLine*/, Int* /*top*/,
                                             Int* /*bottom*/) const {
        return false;
    }
    virtual bool RsrcActnCol_DataLine_Collapsed(Long /*line*/, Long /*dataLine*/) const { return false; }
    virtual void RsrcActnCol_Flag_DataLine_Compacted(Long /*line*/, Long /*dataLine*/, bool /*collapsed*/) {}
    // A selected resource data line (selection types 20 and 21): its row and data line.
    virtual bool RsrcActnCol_Sel_DataLine(const struct rSelTL& /*locator*/, Long* /*line*/,
                                          Long* /*dataLine*/) const {
        return false;
    }
    // The row's buttons, drawn by the resource row.
    virtual void RsrcActnCol_Draw_DataLine_Buttons(ZOV::DrawingContext&, Rect, Long) const {}

    // The button of the data line under the point; false when none.
    bool RsrcActnCol_Find_Button(const Point& p, Long line, const Rect& cell, Long* dataLine,
                                 Rect* button) const;
    // The expand/collapse button's work on release.
    void RsrcActnCol_ExpComp(Long line, Long dataLine);
};
