// The behaviour of a view's action columns (the strip of button columns at the left of the grid):
// their rectangles beside the editor's bands, drawing, hit analysis, cursors and mouse clicks.
// The columns themselves (which exist, which are shown, their widths) are the view model's
// stored cActnCol; this object belongs to the editor and reads them afresh on every call.
#pragma once

#include "core/cTypes.h"
#include "viewengine/track/cSRELayoutTrackingManager.h"
#include "views/schedule/actions/rActnColA.h"

class cActnCol;
class cVPlnSRE;
class cVPlnSRpt;
namespace ZOV {
class DrawingContext;
class Point2D;
class TextLayoutManager;
}  // namespace ZOV

class cActnColView : public ZOV::IActionColumnWidths {
public:
    // Cursor codes the strip sets.
    static constexpr Int kCursSelectLine = 700;
    static constexpr Int kCursSelectAll = 702;
    static constexpr Int kCursDragRows = 706;
    static constexpr Int kCursPointingHand = 525;
    static constexpr Int kCursInsertLine = 508;
    static constexpr Int kCursSizeColumn = 501;
    static constexpr Int kCursSizeLine = 502;

    explicit cActnColView(cVPlnSRE& editor);
    ~cActnColView() override;
    cActnColView(const cActnColView&) = delete;
    cActnColView& operator=(const cActnColView&) = delete;

    cVPlnSRE& ActnCol_SRE() const { return mSRE; }
    // The view model's action columns; null without a view model or columns.
    cActnCol* ActnCol_Cols() const;
    cVPlnSRpt* ActnCol_SRpt() const;

    // ---- Geometry ----
    // Attaches the editor to the stored columns and lays the strip out beside its bands.
    void ActnCol_VDate();
    void ActnCol_VDate_ActnColRect();
    void ActnCol_VDate_Rects();
    const Rect& ActnCol_Rect() const { return mRect; }
    const Rect& ActnCol_HdgRect() const { return mHdgRect; }
    const Rect& ActnCol_BotHdgRect() const { return mBotHdgRect; }
    const Rect& ActnCol_UsageRect() const { return mUsageRect; }
    const Rect& ActnCol_SumRect() const { return mSumRect; }
    const Rect& ActnCol_ContRect() const { return mContRect; }
    // False, with NilI values, for a line not drawn or a position not displayed.
    bool ActnCol_Get_Line_TBRect(Long line, Int* top, Int* bottom) const;
    bool ActnCol_Get_Column_LRRect(Long position, Int* left, Int* right) const;
    bool ActnCol_Get_Cell_Rect(Long line, Long position, Rect& r) const;
    bool ActnCol_Get_TopHdg_Cell_Rect(Long position, Rect* r) const;
    // The action type of a displayed column; 0 when none.
    Int ActnCol_ActnType_At(Long position) const;

    // The widths by display position, as the width tracker reads and sets them.
    UInt ActnCol_ColID(Long position) const override;
    Int ActnCol_Wth(Long position) const override;
    void ActnCol_Set_ColID_Wth(UInt id, Int width, bool recompute, bool refresh) override;

    // ---- Drawing ----
    void ActnCol_Update(ZOV::DrawingContext& dc) const;
    void drawSelectionOverlays(ZOV::DrawingContext& dc) const;
    virtual void ActnCol_Draw_ActnType_Cell(ZOV::DrawingContext& dc, Rect cell, Long line, Int type) const;

    // ---- Hit analysis ----
    // The record and cursor are cleared first; false outside the strip or with nothing shown.
    bool ActnCol_Analyze_Point(Point p, rActnColA* a, Int* cursor);
    bool ActnCol_Find_LineNum(Point p, Long* line) const;
    bool ActnCol_Find_ColNum(Point p, Long* position) const;
    bool ActnCol_Find_Actn_Cell(Point p, rActnCell* cell) const;
    bool ActnCol_PtIn_SzCol(Point p, rActnColA* a, Int* cursor) const;
    bool ActnCol_PtIn_THdg(Point p, rActnColA* a, Int* cursor) const;
    bool ActnCol_Analyze_TopHdg_Point(Point p, rActnColA* a, Int* cursor) const;
    bool ActnCol_PtIn_InsRptLine(Point p, rActnColA* a, Int* cursor) const;
    bool ActnCol_PtIn_SzRptLine(Point p, rActnColA* a, Int* cursor) const;
    bool ActnCol_Analyze_ResourceUsageSum_Point(Point p, rActnColA* a, Int* cursor) const;
    bool ActnCol_Analyze_TmeSum_Point(Point p, rActnColA* a, Int* cursor);
    bool ActnCol_PtIn_SzTmePerSumLine(Point p, rActnColA* a, Int* cursor) const;
    bool ActnCol_PtIn_SelTmePerSumLine(Point p, rActnColA* a, Int* cursor) const;
    virtual bool ActnCol_ActnCell_OK_To_Hit(rActnCell*) { return true; }
    virtual bool ActnCol_PtIn_InsTmePerSumLine(Point, rActnColA*, Int*) { return false; }
    virtual bool ActnCol_Analyze_Actn_Point(Point p, rActnColA* a, Int* cursor);
    // Leaves the cursor as it is for a type that has none of its own.
    virtual void ActnCol_ActnType_Cursor(const Point& p, Int type, Int* cursor);

    // ---- Cursor, hover boxes and the mouse ----
    // Sets the cursor and prepares the hover box of what the point hits; true when it hits.
    bool ActnCol_Cursor(Point p);
    virtual void ActnCol_Process_FlashCardMon(const rActnColA& a);
    // True when the strip took the click.
    bool mouseClick(const Point& p, Int clicks);
    virtual void ActnCol_Track_THdg(Point p, Long position);
    void ActnCol_Track_SzCol(Point p, Long position);
    virtual void ActnCol_Mouse_Action(const Point& p, Int clicks, rActnCell cell);
    void ActnCol_Mouse_SelLine(const Point& p, Int clicks, rActnCell cell);
    // A summary line's double click.
    virtual void doubleClick(const ZOV::Point2D& p);

    // ---- Columns ----
    virtual void ActnCol_Best_Fit_ActnColumn_Width(Long) {}
    virtual void ActnCol_ShowHide_All(bool, bool) {}

protected:
    // The time-period summary row whose top edge (2 pixels above it to 2 below) holds the point;
    // 0 for none.
    Long ActnCol_SumRow_Edge(Point p) const;
    // Whether the row of a line is selected as a row.
    bool ActnCol_Row_Selected(Long line) const;
    // Row ids are written in font 0, size 10, bold.
    static void ActnCol_Set_RowID_Font(ZOV::TextLayoutManager& layout);

    cVPlnSRE& mSRE;
    Rect mRect{0, 0, 0, 0};
    Rect mHdgRect{0, 0, 0, 0};
    Rect mBotHdgRect{0, 0, 0, 0};
    Rect mUsageRect{0, 0, 0, 0};
    Rect mSumRect{0, 0, 0, 0};
    Rect mContRect{0, 0, 0, 0};
};
