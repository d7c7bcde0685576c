// The generic grid-and-timeline editor: the display lines of a view model beside its combined
// report and timeline columns, laid out in three column sections, scrolled, drawn and printed.
// The schedule and resource views derive from it.
#pragma once

#include "core/cTypes.h"
#include <memory>
#include <vector>

#include "core/stream/rTInfo.h"
#include "document/commands/EditCmdView.h"
#include "graphics/draw/DrawingFunctionObject.h"
#include "viewengine/grid/rSREA.h"
#include "viewengine/grid/rSRELayout.h"
#include "viewengine/grid/rSREView.h"
#include "viewengine/view/cEditorUtil.h"
#include "viewmodel/editor/ISRE.h"
#include "viewmodel/text/rCellEInfo.h"

class cFld;
class cSRpt;
class cSRESBar;
class cSREExportView;
class IPasteboard;
class cSRESummaryEditor;
class cSRptLRBf;
class cVLT;
class cVPlnDB;
class IResourceUsageGraphScrollBar;
class ResourceUsageGraphScrollBar;
struct rCellEInfo;
struct rColTL;
struct rGridlineInfo;
struct rPrintPreviewPageOptions;
struct SREPageSetup;
struct rMoment;
struct rTInfo;

class cSRE;

// A cell of the selection as the double-click handlers and the range get it.
struct rSRECell {
    Long line = 0;
    Long column = 0;
};

// The range selection's state. Columns are combined column numbers throughout, so that ranges
// across the timeline cover the cells between their ends. The saved item list is owned.
struct RangeSelectionHelper {
    cVLT* items = nullptr;
    Int type = 0;
    Long anchorLine = 0;
    Long anchorColumn = 0;
    rSRECell corner1;  // the smaller line
    rSRECell corner2;
    bool hasAnchor() const { return anchorLine != 0 || anchorColumn != 0; }
    // Deselects the last range and selects the saved items again.
    void restoreRange(cSRE* editor, const rSRECell& c1, const rSRECell& c2);
    void clear();
};

// The drop insertion mark as the view's tracking overlay draws it: a 3-pixel bar along the mark
// rectangle with two short crossing strokes at its start.
class InsertionLocationDrawFunction : public ZOV::DrawingFunctionObject {
public:
    InsertionLocationDrawFunction(bool horizontal, const Rect& mark) : mHorizontal(horizontal), mRect(mark) {}
    void draw(ZOV::DrawingContext& dc) const override;
    bool mHorizontal;
    Rect mRect;
};

class cSRE : public cEditorUtil, public ISRE {
    friend class cSRESummaryEditor;

public:
    // Column sections.
    enum : Int { kSectLockedLeft = 0, kSectMain = 1, kSectLockedRight = 2 };
    // Every grid shows this many empty entry lines after its last record.
    static constexpr Long kNumFillerLines = 10;
    // Room for the scroll bars right of and below the use rectangle.
    static constexpr Int kSBarRoom = 15;
    // Auto-scroll margin while tracking, used only in an area at least kTrackMarginMin across.
    static constexpr Int kTrackMargin = 25;
    static constexpr Int kTrackMarginMin = 76;

    cSRE(IUtilViewHost& host, Rect bounds, cVPlnDB* document, cSRpt* viewModel);
    ~cSRE() override;
    cSRE(const cSRE&) = delete;
    cSRE& operator=(const cSRE&) = delete;

    // ---- The view model's live-editor interface ----
    bool SRE_Active() const override { return isShown(); }
    void invalidate() override { cUtil::invalidate(); }
    void invalidate() const override { cUtil::invalidate(); }
    // The view model undoes the highlight through ISRE; the editor's own undo does it.
    void Util_Undo_Sel() override;
    // The document window holding the editor: its undoable steps are undone there.
    IUndoWindow* SRE_UndoWindow() const override;
    // A period that began left of the shown timeline keeps its label in the part of it that shows.
    bool SRE_Clip_Labels() const override { return true; }
    void SRE_Inval_Lines() override;
    void SRE_Inval_DateLines() override;
    void SRE_Inval_Top_Scales() override;
    void SRE_Inval_Bot_Scales() override;
    void SRE_Inval_TopDisLNum(Long line) override;
    void SRE_VDate_HorizOff() override;
    void SRE_VDate_VertOff(Long fromLine) override;
    void SRE_Reset_ColOrigin(Long column) override;
    void SRE_Flag_Master_Info_Loaded(bool loaded) override;
    Long SRE_ColOrigin() const override { return mColOrigin; }
    void SRE_Set_ColOrigin(Long column) override { mColOrigin = column; }
    Long SRE_TopDisLNum() const override { return mTopDisLNum; }
    void SRE_Set_TopDisLNum(Long line) override { mTopDisLNum = line; }
    // The window view's top-edge flag, which pagination clears per page.
    Long SRE_TopValue2() const override { return mvView.topEdge; }
    void SRE_Set_TopValue2(Long value) override { mvView.topEdge = value != 0; }
    void SRE_Go_To_Line_Num(Long line, bool select) override;
    cSRpt* SRE_SRpt() const override { return mSRpt; }
    // Picture export of the schedule (5) and resource (7) editors draws the whole view; other
    // grid editors export nothing.
    ZOV::IExportableView* Util_Exportable() override;
    // A picture of picture import (copied) as an item of the view, and the clipboard's picture
    // pasted; the base adds nothing.
    virtual void SRE_Import_Picture(const char* /*data*/, Long /*length*/, Int /*itemType*/) {}
    virtual void SRE_Import_Picture_Scrap(IPasteboard* /*pasteboard*/) {}
    Int SRE_Sel_Type() const override { return mSelType; }
    void SRE_Set_Sel_Type(Int selType) override { mSelType = selType; }
    IResourceUsageGraphScrollBar* SRE_RsrcGraph_SBar() const override;
    Rect SRE_RsrcGraph_Rect() const override { return mRsrcGraphRect; }

    // ---- Operations the editor adds ----
    cVPlnDB* utilDB() const override { return mDB; }
    // Hover help for the point just analysed by a cursor update; none in the base.
    virtual void SRE_Process_ToolTips(const Point&, rSREA*) {}
    virtual void SRE_SaveCurLayout() {}
    ISummaryEditor* SRE_SummaryEditor() override;
    // The column format dialog on a page, as a double click in the column summary asks; the
    // views that have the dialog open it.
    virtual void SRE_Show_ColumnFormat(Int /*page*/) {}
    virtual void SRE_Set_SRpt_Moms(rMoment* start, rMoment* finish, bool refresh);
    virtual void SRE_Get_SBar_Offsets(Int /*direction*/, Rect* /*offsets*/) {}
    // Prepares the row buffer of a file for the subclass's record.
    virtual cSRptLRBf* getLRBf(UInt file) = 0;
    // Replaces the line record buffer by a new one of the file; the subclasses make it.
    virtual void SRE_Rebuild_LRBf(UInt /*file*/) {}
    virtual void SRE_Show_SchedCell() {}
    virtual void SRE_Go_To_Row_ID(UInt id, bool select);
    virtual bool SRE_Sel_OK_To_Edit(Int /*line*/, Long /*column*/, Long /*cellLine*/) { return true; }
    virtual bool SRE_Sel_OK_To_Edit(bool /*flag*/) { return true; }
    virtual bool SRE_Cell_OK_To_Hit(Long /*line*/, Long /*column*/) { return true; }
    virtual bool SRE_Advance_SchedCell_Sel() { return false; }
    // The timeline cell editor's move by a direction key; the subclasses that edit timeline cells move it.
    virtual bool SRE_Advance_SchedCell_Sel(Int /*direction*/, Long /*line*/, UInt /*a*/, UInt /*b*/) {
        return false;
    }
    // Selects a timeline cell and opens its editor; the subclasses that edit timeline cells do.
    virtual bool SRE_TE_Select_SchedCell(Long /*line*/, UInt /*a*/, UInt /*b*/, Int /*selStart*/,
                                         Int /*selEnd*/) {
        return false;
    }
    virtual Long firstTimelineLineToDraw() const { return mvView.lines.firstLine; }
    virtual Long lastTimelineLineToDraw() const { return mvView.lines.lastLine; }
    virtual Rect SRE_Wnd_UseRect() const;
    virtual Rect SRE_Wnd_ViewRect() const { return SRE_Wnd_UseRect(); }
    virtual void SRE_CellLNum_TBRect(Long line, Long column, Long cellLine, bool clip, Int* top, Int* bottom);
    virtual Long SRE_VDate_CellLNum(Long line, Long column, Long cellLine);
    virtual bool SRE_Enter_SchedCell_Text() { return false; }
    virtual bool SRE_Enter_Cell_Text_LRBf() { return true; }
    virtual void SRE_VDate_SchedCell_TERects() {}
    virtual void SRE_VDate_TE_Cell_Rect_For_Outline(Long /*line*/, Long /*column*/, Rect* /*r*/) {}
    virtual bool SRE_Enter_Item_Text() { return true; }
    virtual void SRE_VDate_Item_TERects() {}
    virtual void SRE_VDate_Menus_For_Sel() = 0;
    virtual void SRE_Inval_Sel_For_Undo();
    // Row, cell and summary selections (5, 6, 11, 16, 17), whose outline ends a scroll redraws.
    virtual bool SRE_VoidRs_SelType() const;
    virtual void SRE_Handle_Scroll_Contents() {}
    virtual Int SRE_Row_Hth(Long /*line*/) { return 0; }
    // The file and record shown in a cell; nothing for a timeline column.
    virtual void SRE_Get_Record_From_Cell(Long line, Long column, Long cellLine, UInt* file, UInt* record);
    virtual Long SRE_Get_NumCellLines(Long line, Long column);
    virtual void SRE_Load_LRBf_For_Cell(Long line, Long column, Long cellLine);

    // ---- Overrides of the view base ----
    void Util_PreShow() override;
    void Util_Size_Contents() override;
    void Util_ShowHide_Items(bool show) override;
    void Util_Activate_Contents(bool active) override;
    void Util_Act_Selection(bool activate) override;
    void drawContentInContext(ZOV::DrawingContext& context) const override;
    bool Util_Cursor_Contents(Point p) override;
    bool Util_Mouse_Contents(Point p, Int clicks) override;
    bool Util_Context_Click(Point p) override;

    // ---- Lifecycle and record access (cSRE.cpp) ----
    void SRE_Disp_LRBf() { mLoadedLine = 0; }
    void SRE_Disp_PgBreak_Tbls();
    UInt SRE_RecDisTbl_RecID(Long line) const;
    Long SRE_SRpt_DisLNum(Long line) const;
    void SRE_Load_LRBf(cSRptLRBf* buffer, Long line, UInt file);
    void SRE_Load_LRBf(Long line, UInt file);
    bool SRE_Enter_LRBf(cSRptLRBf* buffer);
    bool SRE_Enter_LRBf();
    void SRE_Get_Column_FileID_FldID(Long column, UInt* file, UInt* field) const;
    bool ImageCellSelected() const;

    // ---- Scroll bars (cSRE_Scroll.cpp) ----
    void SRE_Build_SBars();
    void SRE_Size_SBars();
    bool SRE_Get_Track_BitsToScroll(Point pt, bool horizontal, bool vertical, Int* h, Int* v);
    cSRESBar* SRE_vSBar() const { return mVSBar; }
    cSRESBar* SRE_hSBar() const { return mHSBar; }
    ResourceUsageGraphScrollBar* SRE_UsageSBar() const { return mUsageSBar; }

    // ---- Geometry and scrolling (cSRE_Geometry.cpp) ----
    void SRE_Scroll_HorizOff(Long delta);
    void SRE_Scroll_VertOff(Long delta);
    void SRE_Show_Cell(Long line, Long column, Long cellLine);
    void SRE_Inval_FileID_FldID(Long line, Long cellLine, UInt file, UInt field, Long stopPosition);
    void SRE_Inval_DisColNum(Long column);
    void SRE_Redraw_Cell(Int kind, Long line, Long column, Long cellLine, bool clip);
    Int SRE_ColSectNum_From_ColNum(Long column) const;
    void SRE_Get_Sect_Min_Max_ActCNums(Int section, Long column, Long* min, Long* max) const;
    Int SRE_LineHth(Long line) const;
    Int SRE_Vdate_Hth_Cell(Int height) const;
    // Edges clamped to the 16-bit range; SRE_Line_32_TBRect gives the true values.
    void SRE_Line_TBRect(Long line, Int* top, Int* bottom) const;
    bool SRE_VDated_Line_TBRect(Long line, Int* top, Int* bottom) const;
    void SRE_Line_32_TBRect(Long line, Long* top, Long* bottom) const;
    void SRE_Column_LRRect(Long column, Int section, bool clip, Int* left, Int* right) const;
    Rect SRE_Cell_Rect(Int kind, Int section, Long line, Long column, Long cellLine, Rect clip,
                       bool clipColumn, bool clipCellLine, bool inset);
    void SRE_VDate_Line_TBRect_For_CellLNum_VAlign(Long line, Long column, Long reportColumn,
                                                   const rTInfo& attrs, const rCellEInfo& info, Int* top,
                                                   Int* bottom);
    Long SRE_Find_CellLNum(Int v, Long line, Long column);
    Int SRE_xCoord_From_Moment(Int section, rMoment m) const;
    Rect SRE_DateLine_Rect(Int n) const;
    bool SRE_Find_LNum(Int v, Int top, Long first, Long last, Long* line) const;
    bool SRE_Find_LineNum(Point p, Rect area, Long* line) const;
    bool SRE_Find_ColNum(Point p, Rect area, Long* column) const;
    bool SRE_Find_CellPosition(Point p, Rect area, Long* line, Long* column) const;
    Long SRE_Calc_PreDisLNum(Int pixels) const;
    bool SRE_Find_Top_Scale_LineNum(Point p, Int section, Long* line) const;
    bool SRE_Find_Bot_Scale_LineNum(Point p, Int section, Long* line) const;

    // ---- State read by the views ----
    Int SRE_HorizOff() const { return mHorizOff; }
    Int SRE_VertOff() const { return mVertOff; }
    Long SRE_NumLines() const { return mNumLines; }
    Long SRE_NumColumns() const { return mNumColumns; }
    Int SRE_GridLineWth() const { return mGridLineWth; }
    Long SRE_LoadedLine() const { return mLoadedLine; }
    cSRptLRBf* SRE_LRBf() const { return mLRBf; }
    cVLT* SRE_RecDisTbl() const { return mRecDisTbl; }
    cVLT* SRE_SelTbl() const { return mSelTbl; }
    const rSREvView& SRE_vView() const { return mvView; }
    const rSREhView& SRE_hView() const { return mhView; }
    Rect SRE_ContRect() const { return mContRect; }
    Rect SRE_InnerRect() const { return mInnerRect; }
    Rect SRE_ColSectRect(Int section) const {
        return section >= 0 && section < 3 ? mColSectRect[section] : Rect{};
    }
    Rect SRE_SchedRect(Int section) const {
        return section >= 0 && section < 3 ? mSchedRect[section] : Rect{};
    }
    Rect SRE_TopHdgsRect() const { return mTopHdgsRect; }
    Rect SRE_BotHdgsRect() const { return mBotHdgsRect; }
    Rect SRE_TimePerSumRect() const { return mTimePerSumRect; }
    Rect SRE_LineNumRect() const { return mLineNumRect; }
    Long SRE_TotHthLines() const { return mTotHthLines; }
    Int SRE_TabRetCol() const { return mTabRetCol; }
    Long SRE_LastSelLine() const { return mLastSelLine; }
    Long SRE_LastSelCol() const { return mLastSelCol; }
    bool SRE_DropInsOn() const { return mDropInsOn; }

    // Layout validation, drawing and pagination
    // ---- Validation (cSRE_Validate.cpp) ----
    void SRE_VDate(bool redraw, bool withScrollBars) override;
    virtual void SRE_VDate_Whole();
    virtual void SRE_VDate_Selection();
    virtual void SRE_VDate_Sched_GrayNonWrkTbl();
    virtual void SRE_VDate_PgE() {}
    void SRE_VDate_Wnd_hView();
    void SRE_VDate_Wnd_vView();
    void SRE_VDate_Whole_hView();
    void SRE_VDate_Whole_vView();
    // The fittings (rSRELayout.h): each answers its overflow code and the pixels that did not fit.
    Int SRE_VDate_hView(Rect r, bool lockedLeft, bool middle, Int lockedRightMode, bool leftBorder,
                        Int rightBorderMode, rSREhView* view, Int* overflow);
    Int SRE_VDate_vView(Rect r, Long lastLine, bool topHeadings, Int summaryMode, bool fillLines,
                        bool topBorder, Int bottomBorderMode, Int maxFillerLines, rSREvView* view,
                        Int* overflow);
    Int SRE_VDate_ColSect(Int available, bool wholeOnly, bool firstOnPage, rColSect* sect, Int* overflow);
    Int SRE_VDate_LineSect(Int available, Long lastRequired, bool wholeOnly, rLineSect* lines, Int* overflow);
    Int SRE_VDate_Hdg(Int available, Int kind, rHdg* band, Int* overflow);
    Int SRE_VDate_Bord(Int available, rBord* border, Int* overflow);
    void SRE_VDate_Rects();
    void SRE_VDate_ColSect_Sched_Info(Int section);
    void SRE_VDate_LinesTbl();
    void SRE_VDate_ColsTbl();
    void SRE_VDate_ColSect_Sched_vGridlines(Int section);
    void SRE_VDate_Pre_Info();
    void SRE_VDate_TimePerSum();
    void SRE_VDate_ColSum();
    void SRE_VDate_vSBar();
    void SRE_VDate_hSBar();
    void SRE_VDate_Border_Info();
    // Moves the current-date line to now once its interval has passed, and redraws what follows it.
    void SRE_Auto_Update_Date_Time();
    void SRE_Inval_For_Update_CurMoment();
    // Per section the timeline's vertical gridlines (rSREGridlineEntry, in x order), and the
    // non-working columns to shade (rSRENonWrkEntry); null when there are none.
    const cVLT* SRE_vGridlineTbl(Int section) const {
        return section >= 0 && section < 3 ? mvGridlineTbl[section] : nullptr;
    }
    const cVLT* SRE_GrayNonWrkTbl() const { return mGrayNonWrkTbl; }
    Rect SRE_ViewRect() const { return mViewRect; }
    Rect SRE_FrameRect() const { return mFrameRect; }
    Rect SRE_UsageGraphRect() const { return mRsrcGraphRect; }
    ULong SRE_DrawOptions() const { return mDrawOptions; }
    Long SRE_PreDrawLine() const { return mPreDrawLine; }

    // ---- Drawing (cSRE_Draw.cpp, cSRE_Coords.cpp, cSRE_DropMark.cpp) ----
    // progress, when given, advances once a part.
    virtual bool SRE_Draw(ZOV::DrawingContext& dc, Long* progress = nullptr) const;
    virtual bool DrawBody(ZOV::DrawingContext& dc, Long* progress) const;
    virtual void SRE_Draw_Schedule_Line_Contents(ZOV::DrawingContext& dc, Int section, Long line,
                                                 const Rect& r) const = 0;
    virtual void SRE_Draw_Cell(ZOV::DrawingContext& dc, Int section, Long column, Long ownColumn, Long line,
                               Rect cell, Rect clip) const;
    virtual void SRE_Draw_Row_Line(ZOV::DrawingContext& dc, Long line, Int x1, Int y1, Int x2, Int y2,
                                   Int part, bool draw) const;
    virtual void SRE_Draw_Contents(ZOV::DrawingContext& dc) const;
    virtual void SRE_Draw_ResourceGraph(ZOV::DrawingContext&) const {}
    virtual void SRE_Draw_Row_BackGround(ZOV::DrawingContext& dc, Long line, const Rect& r) const = 0;
    // The page items of the current page, placed from the page frame onto dest and clipped to
    // clip; the item (file, record) is left out (0, 0: none).
    virtual void SRE_Draw_PgItems(ZOV::DrawingContext& dc, Rect dest, Rect clip, UInt file,
                                  UInt record) const = 0;
    void SRE_Draw_Sect_Top_Headings(ZOV::DrawingContext& dc, Int section) const;
    void SRE_Draw_Sect_Bot_Headings(ZOV::DrawingContext& dc, Int section) const;
    void SRE_Draw_Sect_Headings(ZOV::DrawingContext& dc, Int section, bool top) const;
    void SRE_Draw_Top_Sched_Hdgs(ZOV::DrawingContext& dc, Int section) const;
    void SRE_Draw_Bot_Sched_Hdgs(ZOV::DrawingContext& dc, Int section) const;
    void drawReportColumnTopHeader(ZOV::DrawingContext& dc, Long column, bool highlighted) const;
    void drawReportColumnBottomFooter(ZOV::DrawingContext& dc, Long column) const;
    void SRE_Draw_Sect_Column_Gridlines(ZOV::DrawingContext& dc, Int section) const;
    void SRE_Draw_Sect_Sched_Column_Gridlines(ZOV::DrawingContext& dc, Int section) const;
    void SRE_Draw_aCol_Gridline(ZOV::DrawingContext& dc, Int x, bool throughBottomHeadings) const;
    void SRE_Draw_Scale_End_Gridline(ZOV::DrawingContext& dc, const Rect& r) const;
    void setDrawingContextForGridlineDrawing(ZOV::DrawingContext& dc, const rGridlineInfo& info) const;
    void SRE_Draw_Lines(ZOV::DrawingContext& dc, const rLineSect& lines, const Rect& r) const;
    void SRE_Draw_Row_BackGrounds(ZOV::DrawingContext& dc) const;
    // For the row backgrounds, which begin on the frame's white: the part of r, clipped to the
    // rows, that a fill in the rows' default white (opaque, solid) would still change, empty
    // when all of it is still that white; r itself when this cannot be told.
    Rect SRE_Row_White_Fill_Needed(const Rect& r) const;
    // Tells SRE_Row_White_Fill_Needed that r was painted otherwise; a null r for anything the
    // row backgrounds drew that was not a fill of one rectangle.
    void SRE_Row_Painted(const Rect* r) const;
    void SRE_Draw_GrayNonWrk(ZOV::DrawingContext& dc) const;
    void SRE_Draw_Align_Grids(ZOV::DrawingContext& dc) const;
    void SRE_Draw_Borders(ZOV::DrawingContext& dc) const;
    void SRE_Draw_DateLines(ZOV::DrawingContext& dc) const;
    void SRE_Draw_DateLine(ZOV::DrawingContext& dc, Int index) const;
    void SRE_Draw_TimePerSums(ZOV::DrawingContext& dc) const;
    void SRE_Draw_LineNums(ZOV::DrawingContext& dc) const;
    void SRE_Draw_Frame(ZOV::DrawingContext& dc) const;
    Int SRE_Wth_LineNums() const;
    static void Draw_LineNums_Frame(ZOV::DrawingContext& dc, const cSRE* editor, const Rect& r);
    // The text of the line numbers, and of every other row number drawn beside the lines: the
    // application font, 10 points, bold, centred.
    static rTInfo SRE_LineNums_TInfo();
    // Advances the counter and the status bar's progress meter; never stops the drawing.
    static bool Draw_Process_Stop_Alert(Long* progress);
    rMoment SRE_Moment_From_xCoord(Int section, Int x) const;
    Int SRE_Get_Sched_xGrid_Coord(Int section, Int x, Int adjust) const;
    rMoment SRE_Get_Sched_xGrid_Moment(Int section, Int x, Int adjust) const;
    // Snaps an item's y (its reference point offset below its top) to the alignment grid.
    virtual Int SRE_Get_yGrid_Coord(Int y, Long line, Int offset, Int* unused, Int textLine, Int textLines,
                                    unsigned char mode) const;
    void SRE_Enable_DropInsertionLocation(bool on, Int kind);
    virtual void SRE_Clear_DropInsertionLocation();
    // True when the mark was (re)drawn, or nothing could change it.
    virtual bool SRE_Draw_DropInsertionLocation(Point p);
    // The layout's header and footer, each in its band of the page, when the layout has them.
    void SRE_Draw_HeaderFooter(ZOV::DrawingContext& dc, Rect page, Rect header, Rect footer) const;
    Rect SRE_DropInsertionRect() const { return mDropMarkRect; }
    Long SRE_DropInsertionPos() const { return mDropMarkPos; }
    bool SRE_DropInsertionDrawn() const { return mDropMarkDrawn; }

    // ---- Pagination and printing (cSRE_Pages.cpp) ----
    // The three rectangles are read and written back (a tiled chart may grow them).
    bool SRE_Build_PgBreaks(Rect* paper, Rect* printable, Rect* page, rPrintOptions options);
    Long pageCount() const override;
    // Lays the editor out for page n (1-based, row by row across); the view rectangle comes back.
    void SRE_VDate_Page(Rect page, Rect* viewRect, rPrintDrawOptions options, Int n);
    // Reason 1: a tiled chart wider than 32000 pixels, 2: taller; shows alert 801/36 or 801/37.
    virtual void SRE_Alert_Invalid_PrintPreviewPageOptions(Long reason);
    bool SRE_VDate_PrintPreviewPageOptions_Standard(rPrintPreviewPageOptions* options);
    bool SRE_VDate_PrintPreviewPageOptions_TiledChart(rPrintPreviewPageOptions* options);
    bool SRE_VDate_PrintPreviewPageOptions_FitToPages(rPrintPreviewPageOptions* options);
    void SRE_VDate_Repeat_THdg_BHdg(Rect page, rPrintPreviewPageOptions* options);
    void SRE_VDate_Repeat_LLck_RLck(Rect page, rPrintPreviewPageOptions* options);
    void SRE_Build_vPgBrks(const rPrintPreviewPageOptions& options);
    void SRE_Build_hPgBrks(const rPrintPreviewPageOptions& options);
    Rect SRE_VDate_hView_PgRect_For_hPgNum(const rPrintPreviewPageOptions& options, Int page,
                                           rSREhView* view);
    // Fit to pages: the timeline column width for the page, run again only when the page, its
    // options or the layout changed.
    void SRE_VDate_ColWth_For_FitToPg(bool recomputeOffset);
    // The page-break tables: rSREvView per page down, rSREhView per page across; null before building.
    const cVLT* SRE_vPgBreakTbl() const { return mvPgBreakTbl; }
    const cVLT* SRE_hPgBreakTbl() const { return mhPgBreakTbl; }
    Rect SRE_PrintableRect() const { return mPrTileRect; }
    Rect SRE_PaperRect() const { return mPrPaperRect; }
    Rect SRE_PageRect() const { return mPrPageRect; }
    // The page frame of the page laid out last, in which page items are placed: the paper at
    // the origin, moved by whole pages in a tiled chart.
    Rect SRE_PageFrame() const { return mPrTileRect2; }
    Int SRE_Tiled_vPages() const { return mTiledVPages; }
    Int SRE_Tiled_hPages() const { return mTiledHPages; }
    bool Util_PrJob_VDate(Long* flags, Int* meterSteps, Int* meterCollection, Int* meterIndex) override;
    Long Util_PrJob_NumPages() override { return pageCount(); }
    Int Util_PrJob_CurrentPage() override { return mCurPage; }
    bool Util_PrJob_Draw_Page(ZOV::DrawingContext& dc, Int page, Long* jobState, bool last) override;

    // ---- Selection (cSRE_Select.cpp) ----
    // The locator (and for type 7 the cell line) follow: rSelTL, Long cellLine.
    virtual void SRE_Set_Sel(Int type, Int selStart, Long selEnd, const rSelTL* locator = nullptr,
                             Long cellLine = 0);
    virtual Int SRE_SelType_From_AnalType(Int analysisType) const;
    virtual bool SRE_Item_Selected(Int type, Long* position, const rSelTL& locator) const;
    bool SRE_Equal_Sel(Int type, const rSelTL& locator, Long textLine) const;
    bool SRE_Add_Item_To_SelTbl(const rSelTL& locator);
    bool SRE_Get_Sel_Cell(Int type, Long maximum, Long* line, Long* column) const;
    bool SRE_Get_Sel_SchedCell(Int type, Long maximum, Long* line, UInt* a, UInt* b) const;
    // The selection list's walk by position stays ISRE's (the views override it).
    using ISRE::SRE_Get_Sel_Item;
    bool SRE_Get_Sel_Item(Int type, Long maximum, Long* line, Int* kind, UInt* number) const;
    bool SRE_Get_Sel_FileID_FldID(UInt* file, UInt* field) const;
    bool hasGlowingSelection() const override;
    bool isAnySummaryGraphSelected() const;
    static bool Cell_Prev_Sel(const cVLT* table, Long line, Long column);
    void SRE_Flag_Item_Sel_Helper(Int type, bool select, bool invalidate, const rSelTL& locator);
    void SRE_Flag_Item_Sel(Int type, bool select, bool invalidate, const rSelTL& locator);
    // A whole row (kind 5) or another kind at column 0, selected with redrawing.
    void SRE_Flag_Item_Sel(Int kind, Long line) override;
    bool SRE_Sel_Item_Helper(Int type, Int mode, const rSelTL& locator);
    bool SRE_Sel_Item(Int type, Int mode, const rSelTL& locator);
    bool SRE_Mouse_Sel_Item_Helper(Point p, Int clicks, Int type, Int mode, const rSelTL& locator);
    bool SRE_Mouse_Sel_Item(Point p, Int clicks, Int type, Int mode, const rSelTL& locator);
    // line: for types 1 and 13 the report column; column: combined.
    static bool Mouse_Sel_Row(Point p, Int clicks, cSRE* editor, Int type, Long line, Long column, Int mode);
    void SRE_Clear_Selection();
    void SRE_Change_Sel_Type(Int type, Long line, Long reportColumn);
    // Columns are combined; the excluded run is never selected as cells.
    void SRE_Sel_Range(Int mode, Int type, Long anchorLine, Long anchorColumn, Long newLine, Long newColumn,
                       Long oldLine, Long oldColumn, Long excludedFirst, Long excludedLast,
                       const cVLT* reference);
    // The timeline's combined columns (MaxL, 0 while it is hidden).
    void SRE_Excluded_Run(Long* first, Long* last) const;
    void SRE_Curs_Key_Sel_Cell(Long line, Long column);
    // column: combined.
    void SRE_Track_Sel_Item(Point p, Int clicks, Int type, Long line, Long column);
    void SRE_Sel_Double_Click(Point p, const rSelTL& locator);
    virtual void SRE_TRptHdg_Double_Click(const rSRECell& cell);
    virtual void SRE_TScaleL_Double_Click(const rSelTL& locator);
    virtual void SRE_BScaleL_Double_Click(const rSelTL& locator);
    virtual void SRE_Cell_Double_Click(const rSelTL& locator);
    virtual void SRE_Item_Double_Click(Point p, const rSelTL& locator);
    virtual void SRE_LnkItem_Double_Click(const rSelTL& locator);
    void drawSelectionOverlays(ZOV::DrawingContext& dc) const override;
    void SRE_Draw_ColSum_Overlays(ZOV::DrawingContext& dc) const;
    const RangeSelectionHelper& SRE_RangeSel() const { return mRangeSel; }

    // ---- Keys and cell editing (cSRE_Keys.cpp) ----
    Int Util_Dir_From_Key(UInt key) override;
    bool Util_Advance_Sel(UInt key, Int direction) override;
    bool Util_Curs_Key_Select(UInt key, Int direction) override;
    bool SRE_Advance_Sel(UInt key, Int direction);
    // Types 11, 12, 16 and 17: the next displayed summary line, with wrap-around.
    bool SRE_Advance_SummaryGraph_Selection(Int direction);
    bool Util_KeyDown(UInt key) override;
    void Util_Char(UInt c) override;
    bool Util_MouseWheel(Int direction, Point p) override;
    bool Util_Ent_Sel() override;
    void SRE_Undo_Sel();
    bool SRE_Advance_Cell_Selection(Int direction);
    bool SRE_Advance_Row_Selection(Int direction);
    bool SRE_Advance_Column_Heading_Selection(Int direction);
    bool SRE_Advance_Column_Summary_Selection(Int direction);
    bool SRE_Advance_Timescale_Selection(Int direction);
    bool SRE_Advance_TE_Selection(UInt key, Int direction);
    void SRE_VDate_Last_Sel_Report_Cell();
    // The largest line the keys move to: the last drawn or the number of lines.
    Long SRE_Last_Nav_Line() const;
    Long SRE_Last_Record_Line() const;
    // The editor layers add the field's choice list.
    virtual class cSRECellTE* SRE_New_Cell_TE(Long line, Long column, Int selStart, Int selEnd);
    // The text a cell of the field shows for the record, in the column's display format.
    void SRE_Cpy_Cell_Value(UInt file, UInt field, UInt record, const rColTL* col, cStr* text);
    bool SRE_TE_Select_Cell(Long line, Long column, Long cellLine, Int selStart, Int selEnd);
    void SRE_Curs_Key_Sel_TECell(Long line, Long column, Long cellLine, Int selStart, Int selEnd);
    virtual void SRE_Reset_TE(bool redraw);
    void SRE_VDate_Cell_TERects();
    // The view model's auto-fit choices of growing and shrinking a line while its cell is typed
    // into (both on without a view model).
    virtual bool SRE_Grow_Rows_While_Typing() const;
    virtual bool SRE_Shrink_Rows_While_Typing() const;
    Long SRE_EditCol() const { return mEditCol; }
    Long SRE_EditTextLine() const { return mEditTextLine; }

    // ---- Hit analysis and mouse dispatch (cSRE_Analyze.cpp) ----
    virtual bool SRE_Analyze_Point(Point p, Int mode, rSREA* a, Int* cursor);
    void SRE_Set_SREA_KeyBits(Int mode, rSREAPtKeyBits* bits) const;
    Int SRE_Get_SectorType(Point p, Int* colSect) const;
    virtual bool SRE_Analyze_RptTHdg_Point(Point p, rSREA* a, Int* cursor);
    virtual bool SRE_Analyze_SchedTHdg_Point(Point p, rSREA* a, Int* cursor);
    virtual bool SRE_Analyze_SchedBHdg_Point(Point p, rSREA* a, Int* cursor);
    virtual bool SRE_Analyze_RptCont_Point(Point p, rSREA* a, Int* cursor);
    virtual bool SRE_Analyze_SchedCont_Point(Point p, rSREA* a, Int* cursor);
    virtual bool SRE_Analyze_UsageSumHdg(Point, Int, rSREA*, Int*) { return false; }
    bool SRE_PtIn_SzTRptHdg(Point p, rSREA* a, Int* cursor) const;
    bool SRE_PtIn_SzBRptHdg(Point p, rSREA* a, Int* cursor) const;
    bool SRE_PtIn_SzTRptCol(Point p, rSREA* a, Int* cursor) const;
    bool SRE_PtIn_SzRptCol(Point p, Int colSect, Int* type, Long* column, Long* ownColumn, Int* cursor) const;
    bool SRE_PtIn_SzSchdlCol(Point p, Int which, rSREA* a, Int* cursor) const;
    bool SRE_PtIn_SzTScaleLine(Point p, rSREA* a, Int* cursor) const;
    bool SRE_PtIn_SzBScaleLine(Point p, rSREA* a, Int* cursor) const;
    bool SRE_PtIn_InsTScaleLine(Point p, rSREA* a, Int* cursor) const;
    bool SRE_PtIn_InsBScaleLine(Point p, rSREA* a, Int* cursor) const;
    virtual bool SRE_PtIn_SelTSchdlL(Point p, rSREA* a, Int* cursor);
    virtual bool SRE_PtIn_SelBSchdlL(Point p, rSREA* a, Int* cursor);
    bool SRE_PtIn_SelTRptHdg(Point p, rSREA* a, Int* cursor) const;
    bool SRE_PtIn_InsTRptCol(Point p, rSREA* a, Int* cursor) const;
    bool SRE_PtIn_InsRptCol(Point p, rSREA* a, Int* cursor) const;
    bool SRE_PtIn_SzRptLine(Point p, Int* type, Long* line, Int* cursor) const;
    bool SRE_PtIn_InsRptLine(Point p, rSREA* a, Int* cursor) const;
    bool SRE_PtIn_SelRptCell(Point p, bool extend, rSREA* a, Int* cursor) const;
    bool SRE_PtIn_CellTE(Point p, rSREA* a, Int* cursor);
    // A cell of a field that handles its own clicks (pictures, hyperlinks); the cursor is the
    // field's.
    bool SRE_PtIn_SelfMouseFld(Point p, rSREA* a, Int* cursor);
    // The text line under the point in a cell that lists linked records; 0 for a cell of the
    // layout's own file.
    Long SRE_Cell_TextLine_At(Point p, Long line, Long column, Long reportColumn);
    bool SRE_Type_Disabled(Int type) const;
    void SRE_Disable_HitType(Int type, bool disable);
    virtual void SRE_Mouse(Point p, Int modifiers, const rSREA& a);
    virtual void SRE_Track_SchedCont(Point, const rSREA&) {}
    virtual void SRE_Track_SchedItem(Point, Int, const rSREA&) {}
    virtual void SRE_Track_SchedLnkItem(Point, Int, const rSREA&) {}
    virtual void SRE_Track_SzRptLine(Point, Int /*clicks*/, Long) {}
    virtual void SRE_Track_ResourceUsage(Point, const rSREA&) {}
    virtual void SRE_Insert_New_RptColumn(Long, Long, bool) {}
    virtual void SRE_Insert_New_RptLine(Long line, bool flag);
    virtual void SRE_Insert_Multiple_New_RptLines(Long line, Long count, bool flag);
    // Inserts at the selection of a type (NilI the current one); false when it does not apply.
    bool SRE_Insert(Int selType);
    virtual bool SRE_SelectAll();
    virtual bool SRE_SelectAll_Items();
    virtual bool SRE_SelectAll_LnkItems();
    void SRE_SelectAll_RptHdgs(Int type);
    void SRE_SelectAll_ScaleRows(Int type);
    void SRE_SelectAll_RptCells(Int type);

    // ---- Resizing and moving (cSRE_Resize.cpp) ----
    void SRE_Track_SzTRptHdg(Point p, const rSREA& a);
    void SRE_Track_SzBRptHdg(Point p, const rSREA& a);
    virtual void SRE_Track_SzRptCol(Point p, Int clicks, const rSREA& a);
    virtual void SRE_Track_SzSchdlCol(Point p, const rSREA& a);
    void SRE_Track_SzTScaleLine(Point p, const rSREA& a);
    void SRE_Track_SzBScaleLine(Point p, const rSREA& a);
    virtual void SRE_Track_InsTRptCol(Point p, const rSREA& a);
    virtual void SRE_Track_InsRptLine(Point p, const rSREA& a);
    // Drags the selected report columns to a new place; a press that does not move selects.
    void SRE_Track_MvTRptCol(Point p, Int clicks, const rSREA& a);
    // Drag the selected top (bottom) time-scale lines to a new place; a press that does not move
    // selects the line.
    void SRE_Track_MvTScaleL(Point p, Int clicks, const rSREA& a) {
        SRE_Track_Mv_ScaleLines(p, clicks, a, false);
    }
    void SRE_Track_MvBScaleL(Point p, Int clicks, const rSREA& a) {
        SRE_Track_Mv_ScaleLines(p, clicks, a, true);
    }
    void SRE_Track_Mv_ScaleLines(Point p, Int clicks, const rSREA& a, bool bottom);
    virtual void SRE_Track_CellTE(Point p, Int modifiers, const rSREA& a);
    // A text drag that left the cell editor for another cell becomes a selection drag from the
    // edited cell's line: of cells in the edited column, else of rows.
    void SRE_Track_Outside_CellTE(Point p, Int modifiers, Long line, Long column);
    // A press in a timeline cell (line, cell, sub-line of the hit) opens its editor and goes on
    // as a text click.
    void SRE_Track_SchedCellTE(Point p, Int clicks, const rSREA& a);
    // The click loop of a cell editor's text drag; the drag goes on while it is true.
    static bool SRE_TE_ClickLoop(const Point& p, bool* scrolled);
    bool SRE_PtOutside_TESel(const Point& p);
    // The field tracks the click itself; a click it does not take selects the cell.
    virtual void SRE_Track_SelfMouseFld(Point p, Int clicks, const rSREA& a);
    Int topScaleLineHeight(Long line) const;
    Int bottomScaleLineHeight(Long line) const;
    void SRE_Set_Top_ScaleLineHth(Long line, Int height);
    void SRE_Set_Bot_ScaleLineHth(Long line, Int height);
    virtual void SRE_Set_RptLine_LineHth(Long line, Int height);

    // ---- Best fit (cSRE_BestFit.cpp) ----
    virtual Int RecommendedCellHeightForRowColumn(Long line, Long column) const;
    Int SRE_TE_Line_Hth(Long line, Long exceptColumn) const;
    virtual Int SRE_VDate_AutoCalcd_While_Typing_LineHth(Int height) { return height; }
    Int SRE_Best_Fit_Column(Long line, Long column, bool grow, bool entryLine);
    void SRE_Best_Fit_Line_Height(Long line, Int l1, Int l2, Int l3);
    void SRE_Best_Fit_Lines(Int l1, Int l2, Int l3);
    void SRE_Best_Fit_Cells(Int l1, Int l2, Int l3);
    void SRE_Best_Fit_Schedule(Int l1, Int l2, Int l3);
    void SRE_Best_Fit(Int l1, Int l2, Int l3);
    // column: combined, NilL for every selected heading.
    void SRE_Best_Fit_Column_Width(Long column, Int l1, Int l2, Int l3);
    void SRE_SzRptCol_Double_Click(Point p, const rSREA& a);
    void SRE_SzRptLine_Double_Click(Point p, Long line);
    // Hits and misses of the text-measure cache of the last best-fit operation.
    Long SRE_MeasureCacheHits() const { return mMeasureHits; }
    Long SRE_MeasureCacheMisses() const { return mMeasureMisses; }
    // The text measures of the best-fit operation under way (null between operations).
    struct MeasureCache;

protected:
    // The line at a y of the lines' own space (0 the top of line 1), filler lines included.
    Long SRE_LNum_From_LinesY(Long y) const;
    // The top of a line in the lines' own space, without walking the lines above.
    Long SRE_LinesY_From_LNum(Long line) const;

    cVPlnDB* mDB;
    cSRpt* mSRpt;
    cSRESBar* mVSBar = nullptr;                         // owned
    cSRESBar* mHSBar = nullptr;                         // owned
    ResourceUsageGraphScrollBar* mUsageSBar = nullptr;  // owned
    cSRESummaryEditor* mSummaryEditor = nullptr;        // owned
    ULong mDisabledHitTypes = 0;
    Int mScreenResH = 72;
    Int mScreenResV = 72;
    Long mColOrigin = 1;  // first column shown in section 1
    Int mHorizOff = 0;
    Long mTopDisLNum = 1;  // first line shown
    Int mVertOff = 0;
    rSREvView mvView;
    rSREhView mhView;
    Int mGridLineWth = 0;
    Rect mBorderRect{0, 0, 0, 0};
    Int mBorderSize = 0;
    Long mNumColumns = 0;
    Long mNumLines = 0;
    // Layout rectangles, set by validation.
    Rect mWholeRect{0, 0, 0, 0};
    Rect mLineNumRect{0, 0, 0, 0};
    Rect mColSectRect[3] = {};
    Rect mTopHdgsRect{0, 0, 0, 0};
    Rect mBotHdgsRect{0, 0, 0, 0};
    Rect mTimePerSumRect{0, 0, 0, 0};
    Rect mRsrcGraphRect{0, 0, 0, 0};
    Rect mContRect{0, 0, 0, 0};
    Rect mSchedRect[3] = {};
    // Per column section: the first timeline column drawn and its pixel offset.
    Long mSchedFirstCol[3] = {};
    Int mSchedOffset[3] = {};
    cVLT* mvGridlineTbl[3] = {};     // owned
    cVLT* mLinesTbl = nullptr;       // owned: Int top of each line drawn, one past the last
    cVLT* mColsTbl = nullptr;        // owned: (left, right) Int per report column, NilI left = not shown
    cVLT* mGrayNonWrkTbl = nullptr;  // owned
    cVLT* mRecDisTbl = nullptr;      // the view model's
    Long mTotHthLines = 0;
    Int mSelType = 0;
    Long mEditCol = 0;
    Long mEditTextLine = 0;
    Bool mRedrawOnUndo = false;
    cVLT* mSelTbl = nullptr;  // owned, 8-byte lines
    Long mLoadedLine = 0;
    cSRptLRBf* mLRBf = nullptr;    // owned
    cVLT* mvPgBreakTbl = nullptr;  // owned
    cVLT* mhPgBreakTbl = nullptr;  // owned
    Rect mPrPageRect{0, 0, 0, 0};
    Rect mPrPaperRect{0, 0, 0, 0};
    Rect mPrTileRect{0, 0, 0, 0};
    Rect mPrTileRect2{0, 0, 0, 0};
    Int mSavedLineHth = NilI;
    Int mTabRetCol = 0;
    Long mLastSelLine = 1;
    Long mLastSelCol = 1;
    Bool mDropInsOn = false;
    Bool mDropInsAbove = false;
    Long mDropInsLine = 0;
    RangeSelectionHelper mRangeSel;
    Long mMeasureHits = 0;
    Long mMeasureMisses = 0;
    MeasureCache* mMeasureCache = nullptr;
    friend struct MeasureScope;

    // Layout results kept by validation beside the rectangles above.
    Rect mViewRect{0, 0, 0, 0};
    Rect mFrameRect{0, 0, 0, 0};
    // While the row backgrounds are drawn: the part of the rows still the white the frame was
    // filled with, empty when none is known to be.
    mutable Rect mWhiteRows{0, 0, 0, 0};
    Rect mInnerRect{0, 0, 0, 0};
    Rect mDrawRect{0, 0, 0, 0};
    Long mPreDrawLine = 0;
    Int mPreDrawTop = 0;
    ULong mDrawOptions = 256;

    // Layout validation, drawing and pagination. mPrTileRect holds the printable page rectangle
    // (the page less the margins) and mPrTileRect2 the page-placement rectangle.
    void SRE_VDate_Counts();
    void SRE_Wnd_Sections(rSREhView* view, Long firstMiddle, Int middleOffset) const;
    void SRE_Wnd_Bands(rSREvView* view, bool usageGraph) const;
    SREPageSetup SRE_PageSetup(const rPrintPreviewPageOptions& options) const;
    void SRE_Build_PgBreak_Tbls();
    Int mBorderPixels[4] = {};  // top, left, bottom, right
    Int mBorderLineWidth = 0;   // hundredths of a point
    rPrintOptions mPrintOptions;
    Int mTiledVPages = 1, mTiledHPages = 1, mTiledAlignOffset = 0;
    bool mTiledCutDown = false, mTiledCutAcross = false;
    Int mCurPage = 0, mHPage = 0, mVPage = 0;
    // What the last fit to pages was made for: paper, page, options and columns; empty before.
    std::vector<Long> mFitKey;
    Int mDropMarkKind = 0;
    bool mDropMarkDrawn = false;
    Rect mDropMarkRect{0, 0, 0, 0};
    Long mDropMarkPos = 0;
    std::unique_ptr<InsertionLocationDrawFunction> mDropMark;
    std::unique_ptr<cSREExportView> mExportView;
    // The cell metrics measured in the drawing under way (SRE_Cell_EInfo).
    struct CellMetrics {
        rTInfo attrs;
        cFld* field;
        rCellEInfo info;
    };
    mutable std::vector<CellMetrics> mCellMetrics;
    rCellEInfo SRE_Cell_EInfo(ZOV::DrawingContext& dc, const rTInfo& attrs, cFld* field) const;
};

// Step hooks of the tracking loops (editor is the cSRE): auto-scroll toward a point outside the
// inner area, giving the pixels scrolled in h and v, and the drop insertion mark's redraw.
Int Hk_SRE_Trk_Scrl(const Point& mouse, Rect rect, Point* pt, Int constraints, Int* h, Int* v, char* editor);
Int Hk_SRE_Trk_DropInsertionLocation(const Point& mouse, Rect rect, Point* pt, Int constraints, Int* h,
                                     Int* v, char* editor);

// Installs the mark as the view's tracking overlay, or moves the one installed; the overlay is
// redrawn. owned keeps a new mark alive while the view shows it.
void DRAW_INSERTION_LOCATION(const Rect& mark, const Rect& area, bool horizontal, IUtilViewHost& view,
                             std::unique_ptr<InsertionLocationDrawFunction>& owned);
