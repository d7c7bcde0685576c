// The resource view: the schedule-family editor over the resources of a schedule document, one
// row per resource with its own text part and, below it, the data lines of its resource row
// (percent usage, hour usage, assignment bars) beside the timeline. Drawing, hit analysis,
// tracking, hover boxes and keys of the data lines go to the resource row of the line.
#pragma once

#include "core/date/rMoment.h"
#include "views/schedule/editor/cVPlnSRE.h"
#include "views/schedule/nav/BarCircleIterator.h"

class cRsrcData;
class cRsrcLRBf;
class cRsrcSRpt;

class cRsrcSRE : public cVPlnSRE {
public:
    static constexpr Int kObjectType = 722;
    // Selection types the resource view adds: data-line titles and data-line summaries; their
    // table entries are (display line, data-line number).
    static constexpr Int kSel_DataTitles = 20, kSel_DataSummaries = 21;
    // Hit types the resource view adds.
    static constexpr Int kHit_DateLine = 40, kHit_FillBar = 45, kHit_SzDataLine = 46, kHit_DataTitle = 47,
                         kHit_MultiPur = 48, kHit_DataSummary = 49;
    // Cursors: a data-line boundary, the percent tool, the revise tool.
    static constexpr Int kCurs_SzDataLine = 502, kCurs_Percent = 512, kCurs_Revise = 608;

    cRsrcSRE(IUtilViewHost& host, cVPlnDB* db, cRsrcSRpt* report);
    ~cRsrcSRE() override;

    Int ObjectType() const override { return kObjectType; }
    Int utilityType() const override { return 7; }
    const char* viewIdentifier() const override { return "ResourceView"; }

    // The resource editor of the front document window (displayed false), or the window's
    // displayed view when that is a resource view (displayed true); null otherwise.
    static cRsrcSRE* frontResourceView(bool displayed);

    cRsrcSRpt* RsrcSRpt() const;
    // The resource row of a display line (field 9 of the line's resource record); null when the
    // line has no record or its record no row.
    cRsrcData* RsrcSRE_RsrcData(Long line) const;
    Int VPlnSRE_DataLine_Height(Long line, Long dataLine) const override;
    void VPlnSRE_Set_DataLine_Height(Long line, Long dataLine, Int height) override;
    // The resource record of a display line; NilUI past the lines, 0 for an empty line.
    UInt RsrcSRE_RecID(Long line) const { return SRE_RecDisTbl_RecID(line); }

    // The line record buffer is a resource row buffer.
    cSRptLRBf* getLRBf(UInt file) override;
    cRsrcLRBf* RsrcSRE_LRBf() const;
    void SRE_Rebuild_LRBf(UInt file) override;
    // No fixed row height: the rows give their own.
    Int SRE_Row_Hth(Long) override { return NilI; }

    // The host draws its pending updates first, so that the invalidated area joins no stale one.
    void invalidate() override;
    void invalidate() const override;
    void invalidateRect(const Rect& r) const override;

    // ---- Scroll bars of the scrolling data lines ----
    void Util_ShowHide_Items(bool show) override;
    void Util_Activate_Contents(bool active) override;
    // After every scroll (every validation): the scroll bars of the lines on the screen show
    // while this is the front window's displayed resource view; those of lines scrolled off hide.
    void SRE_Handle_Scroll_Contents() override;
    void SRE_VDate(bool redraw, bool withScrollBars) override;
    void VPlnSRE_ShowHide_SBars(bool show) override;
    void RsrcSRE_Activate_RsrcData_SBars(bool active);
    void RsrcSRE_ShowHide_RsrcData_SBars(bool show);

    bool Util_Ent_Sel() override;

    // ---- Drawing (cRsrcSRE_Draw.cpp) ----
    // While the view draws, an invalidation asks the host for no drawing of its own.
    bool SRE_Draw(ZOV::DrawingContext& dc, Long* progress = nullptr) const override;
    void SRE_Draw_Schedule_Line_Contents(ZOV::DrawingContext& dc, Int section, Long line,
                                         const Rect& r) const override;
    // The name column draws the titles of the data lines below the resource's own text.
    void SRE_Draw_Cell(ZOV::DrawingContext& dc, Int section, Long column, Long ownColumn, Long line,
                       Rect cell, Rect clip) const override;
    void SRE_Draw_Row_BackGround(ZOV::DrawingContext& dc, Long line, const Rect& r) const override;
    bool hasGlowingSelection() const override;
    void drawSelectionOverlays(ZOV::DrawingContext& dc) const override;
    // Whether the display column shows the resource name as the document built it.
    bool RsrcSRE_Is_Name_Column(Long ownColumn) const;

    // ---- Hit analysis, mouse and tracking (cRsrcSRE_Hit.cpp) ----
    Int SRE_SelType_From_AnalType(Int type) const override;
    bool SRE_VoidRs_SelType() const override;
    bool SRE_Analyze_RptCont_Point(Point p, rSREA* a, Int* cursor) override;
    bool SRE_Analyze_SchedCont_Point(Point p, rSREA* a, Int* cursor) override;
    void SRE_Mouse(Point p, Int clicks, const rSREA& a) override;
    bool RsrcSRE_PtIn_SzRsrcDataLine(Point p, rSREA* a, Int* cursor);
    bool RsrcSRE_PtIn_RsrcDataTitle(Point p, rSREA* a, Int* cursor);
    bool RsrcSRE_PtIn_RsrcMultiPur(Point p, rSREA* a, Int* cursor);
    bool RsrcSRE_PtIn_RsrcData_Item(Point p, rSREA* a, Int* cursor);
    bool RsrcSRE_PtIn_RsrcDataSummary(Point p, rSREA* a, Int* cursor);
    // A shown dateline within two pixels plus half its width of the point (the lowest index of
    // those in reach); the hit names it.
    bool RsrcSRE_PtIn_DateLine(Point p, rSREA* a) const;
    void RsrcSRE_Track_SzRsrcDataLine(const Point& p, Int clicks, Long line, Long dataLine);
    void RsrcSRE_Track_RsrcDataTitle(const Point& p, Int clicks, const rSREA& a);
    void RsrcSRE_Track_RsrcDataSummary(const Point& p, Int clicks, const rSREA& a);
    void SRE_Track_SzRptLine(Point p, Int clicks, Long line) override;
    void SRE_Track_InsRptLine(Point p, const rSREA& a) override;
    void SRE_Track_SchedItem(Point p, Int clicks, const rSREA& a) override;
    // Types 20 and 21 open the font format; the rest as the generic editor.
    void SRE_Sel_Double_Click(Point p, const rSelTL& locator);
    void SRE_Item_Double_Click(Point p, const rSelTL& locator) override;
    // The data-line number of a hit; the resource of a hit on a multi-purpose part is kept in the
    // hit's second value.
    static Long RsrcSREA_DataLine(const rSREA& a) { return a.dataLine; }
    static void RsrcSREA_Set_DataLine(rSREA* a, Long dataLine) { a->dataLine = dataLine; }
    static UInt RsrcSREA_RecID(const rSREA& a) { return UInt(a.value2); }
    static void RsrcSREA_Set_RecID(rSREA* a, UInt record) { a->value2 = Long(record); }
    // Selection entries of types 20 and 21.
    static rSelTL RsrcSRE_DataLine_SelTL(Long line, Long dataLine);
    static Long RsrcSRE_SelTL_DataLine(const rSelTL& l);

    // ---- Rows, bars and item tracking ----
    void SRE_Insert_New_RptLine(Long line, bool flag) override;
    void SRE_Insert_Multiple_New_RptLines(Long line, Long count, bool flag) override;
    bool VPlnSRE_Has_Bars() const override;
    bool VPlnSRE_Get_GraphBar(const rSREA& a, bool flag, rGraphBar* out) override;
    Int VPlnSRE_Get_yRest_Coord(Int y, Long line, Int grid, Int* rest, rGraphBar* bar) override;
    bool VPlnSRE_Track_Item(Point p, Point offset, Int section, Long line, ULong flags,
                            rItemTrackingData* data, Long* minutes, Int* vertical) override;
    // The only items of the resource view are bars; an entry's second value is its data line.
    bool VPlnSRE_Item_Is_Bar(const rSelTL&) const override { return true; }
    Int VPlnSRE_Record_ScrapType() const override { return 7; }

    // ---- Keys (cRsrcSRE_Keys.cpp) ----
    Int Util_Dir_From_Key(UInt key) override;
    bool Util_KeyDown(UInt key) override;

    // ---- Context clicks, hover boxes and tooltips (cRsrcSRE_Hover.cpp) ----
    bool Util_Context_Click(Point p) override;
    cRezuzuve* Util_Create_Rezuzuve(cRezuzuveMon* monitor, char* data) override;
    void SRE_Process_ToolTips(const Point& p, rSREA* hit) override;

    // ---- Action columns (cRsrcSRE_ActnCol.cpp) ----
    cActnColView* VPlnSRE_New_ActnColView() const override;
    // Compacts or expands one data line of a row; the row's height follows.
    void RsrcSRE_Flag_RsrcDataLine_Compacted(Long line, Long dataLine, bool compact);

    // ---- Moves of assignment bars (clip/cRsrcSRE_Move.cpp) ----
    // The bar's assignment on the line's row moves by offset sub-lines within its
    // assignment-bars line; nothing without a row.
    void RsrcSRE_Move_Assignment_SubLineOff(Long line, UInt bar, Int offset);

    // ---- Data-line display (command/cRsrcSRE_DataLines.cpp) ----
    // Shows a hidden data line (1 percent usage, 2 hour usage, 3 assignment bars) or hides a
    // shown one; the current layout takes the view model's state.
    void RsrcSRE_ShowHide_RsrcDataID(Long id);
    // Hides the data line at a position of the shown ones once the pending edit is finished.
    void RsrcSRE_Hide_RsrcDataLine(Long dataLine);
    // The assignment-bars line always shows bars, allocations or both: turning the last one
    // off turns the other on.
    void RsrcSRE_Toggle_ShowBars();
    void RsrcSRE_Toggle_ShowAlloc();
    // The selected data lines take the opposite of the clicked one's compaction.
    void RsrcSRE_Flag_Sel_RsrcDataLines_Compacted(Long line, Long dataLine);
    // Every line's data line of the id is expanded (or compacted).
    void expandAllSubrows(Long id, bool expand);

    // ---- Commands (command/cRsrcSRE_Commands.cpp) ----
    using cVPlnSRE::alignSelection;
    using cVPlnSRE::formatFont;
    using cVPlnSRE::selectAll;
    using cVPlnSRE::showActivityInformationForm;
    void unhide(void* argument) override;
    void unhide(bool& checked, bool& enabled, void* argument) const override;
    void selectAll(bool& checked, bool& enabled, void* argument) const override;
    void switchToResourceView(void* argument) override;
    void switchToResourceView(bool& checked, bool& enabled, void* argument) const override;
    void showResourcePercentUsage(void* argument) override;
    void showResourcePercentUsage(bool& checked, bool& enabled, void* argument) const override;
    void showResourceDailyUsage(void* argument) override;
    void showResourceDailyUsage(bool& checked, bool& enabled, void* argument) const override;
    void showResourceAssignments(void* argument) override;
    void showResourceAssignments(bool& checked, bool& enabled, void* argument) const override;
    void showAssignmentBars(void* argument) override;
    void showAssignmentBars(bool& checked, bool& enabled, void* argument) const override;
    void showAssignmentWorkAllocations(void* argument) override;
    void showAssignmentWorkAllocations(bool& checked, bool& enabled, void* argument) const override;
    void formatView(void* argument) override;
    void formatView(bool& checked, bool& enabled, void* argument) const override;
    void formatDatelines(void* argument) override;
    void formatDatelines(bool& checked, bool& enabled, void* argument) const override;
    void formatGridlines(void* argument) override;
    void formatGridlines(bool& checked, bool& enabled, void* argument) const override;
    // With a row selection the resource row format on its Font tab, else the next handler's.
    void formatFont(void* argument) override;
    void alignSelection(bool& checked, bool& enabled, void* argument) const override;
    void alignmentGridOptions(void* argument) override;
    void alignmentGridOptions(bool& checked, bool& enabled, void* argument) const override;
    void showActivityInformationForm(bool& checked, bool& enabled, void* argument) const override;
    void showResourceInformationForm(void* argument) override;
    void showResourceInformationForm(bool& checked, bool& enabled, void* argument) const override;
    void setTimelineRange(void* argument) override;
    void setTimelineRange(bool& checked, bool& enabled, void* argument) const override;
    void expandAll(void* argument) override;
    void expandAll(bool& checked, bool& enabled, void* argument) const override;
    void collapseAll(void* argument) override;
    void collapseAll(bool& checked, bool& enabled, void* argument) const override;
    void expandRow(void* argument) override;
    void expandRow(bool& checked, bool& enabled, void* argument) const override;
    void collapseRow(void* argument) override;
    void collapseRow(bool& checked, bool& enabled, void* argument) const override;
    // Only selections of data-line titles and summaries name data lines: with any other
    // selection these do nothing and show disabled.
    void expandSelected(void* argument) override;
    void expandSelected(bool& checked, bool& enabled, void* argument) const override;
    void collapseSelected(void* argument) override;
    void collapseSelected(bool& checked, bool& enabled, void* argument) const override;
    void expandAllPercentUsage(void* argument) override;
    void expandAllPercentUsage(bool& checked, bool& enabled, void* argument) const override;
    void collapseAllPercentUsage(void* argument) override;
    void collapseAllPercentUsage(bool& checked, bool& enabled, void* argument) const override;
    void expandAllWorkUsage(void* argument) override;
    void expandAllWorkUsage(bool& checked, bool& enabled, void* argument) const override;
    void collapseAllWorkUsage(void* argument) override;
    void collapseAllWorkUsage(bool& checked, bool& enabled, void* argument) const override;
    void expandAllAssignments(void* argument) override;
    void expandAllAssignments(bool& checked, bool& enabled, void* argument) const override;
    void collapseAllAssignments(void* argument) override;
    void collapseAllAssignments(bool& checked, bool& enabled, void* argument) const override;
    void showPeoplePicker(void* argument) override;
    void showPeoplePicker(bool& checked, bool& enabled, void* argument) const override;
    // The argument is the menu's std::vector<MenuItem>: emptied, then the outline submenu.
    void populateProjectMenu(void* argument) override;

    // ---- Record scrap, deletions and move tables (clip/) ----
    void VPlnSRE_Move_BarMTbl_Bars(cVLT* table, Long line, UInt grabbedBar, Int mode, Int vertical) override;
    void VPlnSRE_Move_ItemMTbl_Items(cVLT* table, UInt kind, UInt grabbedItem, Int mode,
                                     Int vertical) override;
    void VPlnSRE_Delete_Selected_Records(bool undoable, bool recalculate) override;
    void VPlnSRE_Delete_Selected_Items(bool undoable) override;
    void VPlnSRE_Copy_Record(UInt record, cScrapRWBf* stream) override;
    UInt VPlnSRE_Paste_Record(cScrapRWBf* stream, Long line) override;

    // ---- Cell entry (edit/cRsrcSRE_CellEntry.cpp) ----
    // The open cell editor's text into the resource record; false keeps the editor open (a
    // refused text, a cancelled rate question).
    // A field written through the row edit buffer: the assignments' rates and costs, the work
    // calendar and the summaries follow as after a typed edit of the cell; a changed rate goes
    // to every assignment without asking.
    bool acceptChangedValue(UInt file, UInt field) override;
    void enterRowBuffer() override;
    bool SRE_Enter_Cell_Text_LRBf() override;
    // 1 for a column of the name field, whose text is the row's text part; 0 otherwise.
    Long SRE_VDate_CellLNum(Long line, Long column, Long cellLine) override;
    void SRE_CellLNum_TBRect(Long line, Long column, Long cellLine, bool clip, Int* top,
                             Int* bottom) override;

    // ---- Allocation cells (edit/cRsrcSRE_AllocCells.cpp); a is the cell, b the sub-line ----
    bool VPlnSRE_SchedCell_Modifiable(Int type, Long line, UInt a, UInt b) const override;
    // Selects the cell and opens its editor, only when its period may be edited.
    bool SRE_TE_Select_SchedCell(Long line, UInt a, UInt b, Int selStart, Int selEnd) override;
    bool SRE_New_SchedCell_TE(Long line, UInt a, UInt b, Int selStart, Long selEnd);
    void SRE_Show_SchedCell() override;
    void SRE_Show_SchedCell(Long line, UInt a, UInt b);
    void SRE_VDate_SchedCell_TERects() override;
    void SRE_Reset_TE(bool redraw) override;
    bool SRE_Advance_SchedCell_Sel(Int direction, Long line, UInt a, UInt b) override;
    bool SRE_Enter_SchedCell_Text() override;

    // ---- Text styles (edit/cRsrcSRE_TextStyles.cpp) ----
    void SRE_Set_TInfo(const rTInfo& attrs, Int mask);
    void Util_Set_TInfo(const rTInfo& change, Int styleMode) override { SRE_Set_TInfo(change, styleMode); }
    void VPlnSRE_VDate_FontMgr_Settings() override;
    void Util_VDate_FontMgr_Settings() override { VPlnSRE_VDate_FontMgr_Settings(); }
    bool fontCommandsShouldBeEnabled() const override;
    // The styling of selection entry n; true when it changed anything.
    bool RsrcSRE_Set_Entry_TInfo(Long n, const rTInfo& attrs, Int mask);

    // ---- Selection (edit/cRsrcSRE_Select.cpp) ----
    bool SRE_SelectAll() override;
    void RsrcSRE_SelectAll_RsrcDataTitle();
    void RsrcSRE_SelectAll_RsrcDataSummary();
    // Items are found by line and item number; the second field is not compared.
    bool SRE_Item_Selected(Int type, Long* position, const rSelTL& locator) const override;
    void VPlnSRE_SelAll_Sched_Items(bool, bool, bool, bool, bool, bool, bool) override;
    void VPlnSRE_Sel_Items_In_Rect(const rSREA& a, Rect band, Long firstLine, Long lastLine) override;
    void VPlnSRE_Align_Selected_Items(bool bars, bool textBlocks, bool pictures) override;

    // ---- Forms and go to bar (edit/cRsrcSRE_Forms.cpp) ----
    void VPlnSRE_Show_Record_Form() override;
    // A selected assignment bar opens the form of the bar's activity (the line holds a resource).
    void VPlnSRE_Show_Info_Form() override;
    // The resource information editor on a resource (NilUI: the last selected row's; MaxUI a
    // new resource) in a mode.
    void RsrcSRE_Show_Resource_Form(UInt record, Int mode);
    void VPlnSRE_Show_Record_Format(Int tab) override;
    bool VPlnSRE_Can_Find_Bar_From_Selection() const override;
    void VPlnSRE_Show_Bar_From_Selection() override;
    bool VPlnSRE_Find_Bar_From_Selection(const rMoment& anchor, Long& bar, rMoment& start,
                                         rMoment& finish) override;
    // The display line of the last selection entry; 0 without a selection.
    Long RsrcSRE_Last_Selected_Line() const;

    const rMoment& RsrcSRE_GoToBarMoment() const { return mGoToBarMoment; }
    BarCircleIterator& barIterator() { return mBarIterator; }

private:
    // The resources field that acceptChangedValue saw changed, for enterRowBuffer.
    UInt mFieldEditField = 0;
    ResourceBarCircleIterator mBarIterator;
    rMoment mGoToBarMoment{NilL, NilI};
    mutable bool mDrawing = false;
    // The lines whose scroll bars the last scroll left on the screen (none: first > last).
    Long mSBarFirstLine = 1, mSBarLastLine = 0;
    void RsrcSRE_RedrawNow() const;
};

// The resource editor of a document window over its resource view model; the caller owns it.
cRsrcSRE* MakeResourceEditor(IUtilViewHost& host, cVPlnDB* db, cRsrcSRpt* report);
