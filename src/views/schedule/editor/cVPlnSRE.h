// The editor layer shared by the schedule and resource views: it knows that its document is a
// schedule document and its view model a schedule-family one, and adds what both views need over
// the generic grid-and-timeline editor: restore mode, the recalculation entry points, the
// lifecycle around the drop target, and the queries of which timeline items the view shows.
#pragma once

#include <memory>

#include "document/IDocumentFieldEditor.h"
#include "viewengine/grid/cSRE.h"

class cAssignment;
class cDropTarget;
class cHeadFoot;
namespace ZOV {
class cLegacyImage;
}
class cScrapRWBf;
class cSRECellTE;
class cSpellMgr;
class cPrintObj;
class cVPlnSort;
struct rItemTrackingData;
struct rItemSize;
class cTE;
class cVPlnLRBf;
class cVPlnSRpt;
struct rGraphBar;
struct rLink;
struct rGraphPict;
struct rGraphTxt;
struct rVPTRScrap;
struct rActnColA;
struct rSchdlItem;
struct rTxtIDispBits;
class cActnColView;

class cVPlnSRE : public cSRE, public IDocumentFieldEditor {
public:
    cVPlnSRE(IUtilViewHost& host, cVPlnDB* db, cVPlnSRpt* report);
    ~cVPlnSRE() override;

    // The displayed view of the front document window when it is a schedule-family editor;
    // null without a window or for any other kind of view.
    static cVPlnSRE* frontSRE(bool visibleOnly);

    cVPlnSRpt* VPlnSRpt() const;
    cObj* headerFooter() const override;
    const cFontMap* fontMap() const override;
    const cFontMap* Util_PrJob_Get_FontMap() override { return fontMap(); }

    // Each asks the view model to recalculate one thing, then invalidates the whole view; none
    // calls another, so a caller's full sequence costs one redraw when the host draws.
    void calculateSchedule();
    void calculateSummaryBars(bool allRows);
    void calculateColumnSummaries();
    void calculateGraphSummaries();
    void calculateCriticalPath();
    // Writing a field as the document's scripting does (cVPlnSRE_FieldEditor.cpp): through the
    // row edit buffer, as a user's edit of the cell on the line.
    void endEditingAndClearSelection() override;
    void rebuildRowBuffer(UInt file) override;
    bool showsCurrentLayout() const override { return true; }
    void loadRowBuffer(UInt record, Long line) override;
    cLRBf* rowBuffer() override;
    void enterRowBuffer() override;
    void dispRowBuffer() override { SRE_Disp_LRBf(); }
    void invalLines() override { SRE_Inval_Lines(); }

    // The whole sequence after an edit of bars, links or items: the schedule, the summary bars
    // (of every row or only of those marked), the time-period and column summaries in the order
    // the edit takes them, the critical path.
    enum class SummaryOrder { kGraphFirst, kColumnFirst };
    void recalculate(bool allSummaryRows = false, SummaryOrder order = SummaryOrder::kGraphFirst);

    void SRE_Flag_Master_Info_Loaded(bool loaded) override;
    void SRE_SaveCurLayout() override;
    void SRE_Show_ColumnFormat(Int page) override;
    void SRE_Get_SBar_Offsets(Int direction, Rect* offsets) override;
    void SRE_VDate_Menus_For_Sel() override { VPlnSRE_VDate_FontMgr_Settings(); }

    // Rows and cells are drawn as blocks: an edge gets a frame line only where the neighbour on
    // that side is not selected.
    bool hasGlowingSelection() const override;
    void drawSelectionOverlays(ZOV::DrawingContext& dc) const override;

    void Util_Activate(bool active) override;
    void Util_PreShow() override;
    void Util_PreHide() override;
    void Util_Undo_Sel() override;
    // The report's shown period becomes the days of all its shown bars, one day either side.
    void SRE_Show_All_Bars_Range() override;

    // True when undoing the current cell selection must redraw the whole cell: its row takes its
    // colour from the record, or its text is white (invisible without the selection behind it).
    bool VPlnSRE_Sel_Record_Needs_Redrawn();

    // The item locator of a schedule-family view's analysis: item type (1 bar, 2 text block, 3 picture), item
    // id (or a dateline's slot) and part (bar part, grab handle or link-hit code).
    static Int SchedSREA_ItemType(const rSREA& a) { return Int(a.item[0] & 0xFFFF); }
    static UInt SchedSREA_ItemID(const rSREA& a) { return UInt((ULong(a.item[1]) >> 16) & 0xFFFF); }
    static Int SchedSREA_Part(const rSREA& a) { return Int(int16_t(a.item[1] & 0xFFFF)); }
    static void SchedSREA_Set_Item(rSREA* a, Int type, UInt id, Int part) {
        a->item[0] = Long(type & 0xFFFF);
        a->item[1] = Long((ULong(id & 0xFFFF) << 16) | (ULong(UInt(part)) & 0xFFFF));
    }

    // A shown dateline within two pixels plus half its width of the point (the lowest slot wins):
    // the analysis becomes the hit type with the dateline's slot as its item.
    bool VPlnSRE_PtIn_DateLine(Point p, rSREA* a, Int hitType) const;

    // ---- Which timeline items the view shows (base: none) ----
    virtual bool VPlnSRE_Has_Bars() const { return false; }
    virtual bool VPlnSRE_Has_Links() const { return false; }
    virtual bool VPlnSRE_Has_TBlocks() const { return false; }
    virtual bool VPlnSRE_Has_Picts() const { return false; }
    virtual bool VPlnSRE_Has_Legends() const { return false; }
    virtual bool VPlnSRE_Has_Pointers() const { return false; }
    virtual bool VPlnSRE_Has_OLE() const { return false; }
    // Whether a selection locator designates a bar; the views answer for their own items.
    virtual bool VPlnSRE_Item_Is_Bar(const rSelTL&) const { return false; }
    // The height of a row's data line (its place among the shown data lines), and setting it,
    // which the row's height follows; only the resource view has data lines (base: 0, nothing).
    virtual Int VPlnSRE_DataLine_Height(Long /*line*/, Long /*dataLine*/) const { return 0; }
    virtual void VPlnSRE_Set_DataLine_Height(Long /*line*/, Long /*dataLine*/, Int /*height*/) {}
    void VPlnSRE_ShowHide_SBars(bool) override {}
    // Brings the font menu and the format bar up to date with the selection.
    virtual void VPlnSRE_VDate_FontMgr_Settings() = 0;
    // The view's drop target, attached before the view is first shown (drop/cVPlnSRE_Drop.cpp).
    virtual cDropTarget* VPlnSRE_Build_DropTarget();

    // The drawable record of a bar on the row whose top is rowTop, placed by the timeline of the
    // section; true when the bar is visible (its start or finish lies on the 16-bit range).
    bool VPlnSRE_Get_Bar_GraphBar(UInt bar, Int section, Int rowTop, bool styleFlag, rGraphBar* out) const;

    // ---- Editor layer operations and item text editors (cVPlnSRE.cpp, cVPlnSRE_Ops.cpp) ----

    // The generic revalidation, then the action column's rectangles beside the grid when the
    // report shows it, so that whole-line redraws take it in.
    void SRE_VDate(bool redraw, bool withScrollBars) override;
    // The generic view rectangle, starting right of the action column when that is shown.
    Rect SRE_Wnd_ViewRect() const override;
    void Util_Size_Contents() override { cSRE::Util_Size_Contents(); }
    void Util_ShowHide_Items(bool show) override { cSRE::Util_ShowHide_Items(show); }
    // The action column takes room beside the grid only while it is visible and shows columns;
    // its offset is how far the grid starts further right (0 while it takes none).
    bool VPlnSRE_ActnCol_Shown() const;
    Int VPlnSRE_ActnCol_Wth_Offset() const;
    // The text block's editor grows to the new bottom; its old and new places are redrawn.
    virtual void VPlnSRE_Expand_Item_TERect(Int bottom);

    // The undoable commands reach this editor and its view model only through these.
    IEditCmdView* SRE_EditCmdView() const override;

    virtual bool VPlnSRE_SchedCell_Modifiable(Int, Long, UInt, UInt) const { return false; }
    // With column headings selected, a new sort of the view model (the caller owns it) with one
    // key a selected heading, in selection order, in the direction; otherwise null.
    virtual cVPlnSort* VPlnSRE_Build_Selection_Sort(Int direction);
    virtual bool VPlnSRE_Can_Find_Bar_From_Selection() const = 0;
    virtual void VPlnSRE_Show_Bar_From_Selection() = 0;
    virtual bool VPlnSRE_Find_Bar_From_Selection(const rMoment& from, Long& line, rMoment& start,
                                                 rMoment& finish) = 0;
    // The data type of a shown column's field; 1 (text) for a column without a field.
    virtual Int DataTypeForColumn(Long column) const;

    // ---- end of editor layer operations ----

    // ---- Row clipboard: cut, copy, delete and paste of rows (cVPlnSRE_RowClip.cpp; owner rowclip) ----

    // Cut, copy and delete of the selection: true when it was handled. The views handle their
    // own items when these decline.
    virtual bool VPlnSRE_Cut();
    virtual bool VPlnSRE_Copy();
    virtual bool VPlnSRE_Delete();
    // The private clipboard kind of the view's rows (7 resource rows, 8 activity rows); NilI none.
    virtual Int VPlnSRE_Record_ScrapType() const { return NilI; }
    // Pastes the rows of the view's kind; false when the clipboard held none of them.
    virtual bool VPlnSRE_Paste_VPTR_Scrap(bool undoable);
    // The view's parts of the record scrap; the bases write and read nothing.
    virtual void VPlnSRE_Pre_Copy_Sel_Records(cScrapRWBf*) {}
    virtual void VPlnSRE_Copy_Record(UInt, cScrapRWBf*) {}
    virtual bool VPlnSRE_Pre_Paste_Sel_Records(cScrapRWBf*) { return true; }
    virtual UInt VPlnSRE_Paste_Record(cScrapRWBf*, Long) { return NilUI; }
    virtual void VPlnSRE_Delete_Selected_Records(bool /*undoable*/, bool /*recalculate*/) {}
    virtual void VPlnSRE_Delete_Selected_Items(bool /*undoable*/) {}
    // Puts the selected rows on the clipboard as the record scrap of the view's kind; clipboard
    // failures are logged with a beep.
    void VPlnSRE_Copy_Sel_Records();
    // Writes the record scrap of the selected rows after the head (its count is kept up to date
    // in the stream) and puts it on the clipboard.
    void VPlnSRE_Copy_Sel_Records_Records(rVPTRScrap* head);

protected:
    // The display line of the row loaded by loadRowBuffer.
    Long mFieldEditLine = 0;
    // The start of a paste of rows over the selection: the paste's undo command (when
    // undoable) that keeps through the selection changes the paste makes, and the selected
    // rows deleted (recalculating or not) with their old values recorded for the undo, or the
    // selection saved for it. The display lines the selected rows were on, in selection
    // order; recording, whether the document recorded old values before.
    std::vector<Long> VPlnSRE_Begin_Rows_Paste(bool undoable, bool recalculate, bool& recording);

public:
    // ---- end of row clipboard ----

    // ---- Forms, bar styles and editing operations (cVPlnSRE_Forms.cpp; owner forms) ----

    // The activity form of an activity (NilUI: the selection's) on the window's schedule view.
    void VPlnSRE_Show_Activity_Form(UInt activity, UInt bar, Int unused1, Long value1, Int value2,
                                    Long unused2);
    // The activity form of the last selected bar, else the view's record form.
    virtual void VPlnSRE_Show_Info_Form();
    // The document's current bar style onto the selected bars, or onto one bar.
    void VPlnSRE_VDate_Selected_BarStls();
    void VPlnSRE_VDate_Selected_BarStls(UInt bar);
    bool isShowSummaryBars() const;
    void setShowSummaryBars(bool show);
    // The link form of the link between two bars on the window's schedule view.
    void VPlnSRE_Show_Link_Form(UInt predecessor, UInt successor, Int value, Long unused);
    // The window's schedule view, on which the forms open also from the other views; without a
    // window this view when it shows the schedule, else null.
    cUtil* scheduleReportEditor() const;
    // After the view model's current bar changed: an edited cell that may no longer be hit is
    // given up.
    void VPlnSRE_VDate_Sel_For_CurBarID() override;
    // Another row buffer has just changed a row shown on a line.
    void VPlnSRE_Update_With_LRBf(cVPlnLRBf* buffer);

    // Edits that the information dialogs and scripts make through the view model, each followed
    // by its recalculation; none records an undo step (their callers do). A refused change
    // answers false and recalculates nothing.
    bool setLinkLag(UInt predecessor, UInt successor, Long lag);
    void updateLink(UInt predecessor, UInt successor, Int type, Long lag, Long lagCalendar);
    bool addLink(UInt predecessor, UInt successor, Int type, Long lag, Long lagCalendar);
    bool setBarValue(UInt bar, Int line, UInt field, const cObj* value);
    bool setBarValue(UInt bar, Int line, UInt field, const rValue& value);
    bool setActivityValue(UInt activity, Int line, UInt field, const cObj* value);
    // A text checked by the field's validation; a new name (field 2) renumbers the outline.
    bool setActivityValue(UInt activity, Int line, UInt field, const cStr& text);
    // The new assignment, or null when the resource was already assigned to the bar.
    cAssignment* addAssignment(UInt resource, UInt bar, Double workMinutes, Double units);
    void VPlnSRE_Add_Assignment(cAssignment* assignment, Int barPosition, Int resourcePosition);
    void VPlnSRE_Remove_Assignment(UInt resource, UInt bar);
    void VPlnSRE_UnAssign_Bar(UInt bar);
    void VPlnSRE_Set_Assign_PerEffort(cAssignment* assignment, Double percent);
    void VPlnSRE_Set_Assign_FxdCost(cAssignment* assignment, Double cost);
    bool VPlnSRE_Set_Assign_StdRate(cAssignment* assignment, const cStr& rate);
    bool VPlnSRE_Set_Assign_OvtRate(cAssignment* assignment, const cStr& rate);

    // ---- end of forms ----

    // ---- Scale lines, time-summary lines, sorting and filtering by selection (cVPlnSRE_ScaleLines.cpp;
    // owner forms) ----

    void VPlnSRE_Delete_Selected_ScaleLines();
    bool VPlnSRE_Can_Delete_Selected_ScaleLines() const;
    void VPlnSRE_Delete_Selected_TimeSumLines();
    void VPlnSRE_Duplicate_Selected_TimeSumLines();
    // Non-zero when a sort of the selected headings was applied.
    Int VPlnSRE_Sort_Selection(Int direction);
    void VPlnSRE_Filter_Selection(bool unselected);

    // ---- end of scale lines ----

    // ---- Text styles of the selection; text blocks, item geometry and scrolling
    // (cVPlnSRE_TextStyles.cpp, cVPlnSRE_TextBlocks.cpp; owner textblocks) ----

    // The font menu and the format bar, and what they change: selection entry n (1-based) of
    // the headings, scale lines, rows, cells and column summaries. Reading merges the entry's
    // attributes into the application's font manager; applying takes the fields the mask chooses
    // and answers whether anything changed. Without a font manager neither does anything.
    void VPlnSRE_VDate_FontMgr(Long n);
    bool VPlnSRE_Set_TInfo(Long n, const rTInfo& attrs, Int mask);
    // The record's own attributes for the cell's column (column 0: the main column); attributes
    // equal to the column's remove the record's own instead of keeping a copy.
    void VPlnSRE_Set_Cell_TInfo(const rSRECell& cell, const rTInfo& attrs, Int mask);

    // The text-block editor over the rectangle, with the item's look and the text (null: the
    // row buffer's text of the block); the caller installs it.
    class cSREItemTE* VPlnSRE_New_TxtBlk_TE(Rect r, Long line, Int section, UInt id, const rMoment& moment,
                                            Int yOffset, Int selStart, Int selEnd,
                                            const struct rTxtItem& item, const cStr* text);
    // Opens the editor of a text block (id 0: a new one, whose record the text's entry makes)
    // in the rectangle, the characters selStart to selEnd selected; text null: the block's own.
    // The block becomes the edited selection (type 10); false when the pending edit could not be
    // finished.
    bool VPlnSRE_TE_Select_TxtBlk(Rect r, Long line, Int section, UInt id, Int selStart, Int selEnd,
                                  const rTxtItem* item, const cStr* text);
    // The same at the block's own place on its line; true when the block is being edited
    // afterwards, at once when it already was.
    bool VPlnSRE_TE_Select_TxtBlk(Long line, Int section, UInt id, Int selStart, Int selEnd);
    // The display line of a text block's or picture's (kind 2, 3) activity, or of a bar's, and
    // that line's top; false when the item's activity is on no line.
    bool VPlnSRE_Get_Item_LineNum_ActRTop(UInt kind, UInt id, Long* line, Int* top) const;
    bool VPlnSRE_Get_Bar_LineNum_ActRTop(UInt bar, Long* line, Int* top) const;
    // The rectangle of a bar with its labels (1), text block (2) or picture (3) in the column
    // section, on the row whose top is rowTop (NilI: looked up); false, with every side NilI when
    // the item could not be placed, or the null rectangle without a timeline.
    bool VPlnSRE_Get_Item_Rect(Int kind, UInt id, Int section, Int rowTop, Rect* out) const;
    // Scrolls an item that is not wholly in view to the middle of the section; false when it
    // has no place there.
    bool VPlnSRE_Show_Item(Int kind, UInt id, Int section);
    // Brings hidden and filtered rows back.
    void VPlnSRE_Restore_SRE();
    // The moments at the left and right edges of the visible timeline.
    void VPlnSRE_Get_Viewable_Schedule_Range_Moments(rMoment* first, rMoment* last) const;
    // Rounds down to the start of the timeline unit (the go-to-bar stops); a moment already on a
    // unit's start moves one unit back when the period is two units or longer, so the unit
    // before it shows too.
    void VPlnSRE_Round_GoToBar_Key(rMoment* m) const;
    // Scrolls the timeline so that the moment is at its left edge; a moment the period cannot
    // scroll to starts the period.
    virtual void VPlnSRE_Show_Moment(const rMoment& m);

protected:
    // The editor line of an activity; 0 when it is on none. The views may answer faster.
    virtual Long VPlnSRE_Activity_Line(UInt activity) const;
    // The activity's editor line and that row's top; false when it is on none.
    bool VPlnSRE_Activity_LineNum_RTop(UInt activity, Long* line, Int* top) const;

public:
    // ---- end of text styles and text blocks ----

    // ---- Commands of the schedule-family editor; filter, layout and sort menus, tools,
    // action columns and image cells (commands/cVPlnSRE_Commands.cpp, commands/cVPlnSRE_Menus.cpp;
    // owner vcmds) ----

    // The step a command takes first: the pending edit is finished and closed; false when the
    // edit refused to finish, and the command stops.
    static bool VPlnSRE_End_Pending_Edit();
    // Whether the view's current layout shows a timeline.
    virtual bool displaysTimeline() const;
    // The picture of an image cell; null for none.
    virtual ZOV::cLegacyImage* ImageAtRowColumn(Long line, Long column) const;
    // The picture of the one selected image cell; null otherwise.
    ZOV::cLegacyImage* SelectedImage() const;
    // Puts the picture into the cell (null removes it); true.
    virtual bool InsertImageAtRowColumn(ZOV::cLegacyImage* image, Long line, Long column);
    virtual bool isActionColumnVisible(Long type) const;
    virtual void toggleActionColumnVisible(Long type);
    // All switchable action columns (types 1, 3, 4, 5) shown or hidden; nothing without a
    // current layout or an action column.
    void VPlnSRE_ShowHide_All_ActnCols(bool show);
    // Whether any (shown true) or any not (shown false) of the switchable action types is shown.
    bool VPlnSRE_Any_ActnCol(bool shown) const;

    // Tools: the view model's current tool.
    void changeToolSelection(TOOL_ID tool) override;
    TOOL_ID currentTool() const override;
    bool textEditorIsEditable() const override;
    bool fontCommandsShouldBeEnabled() const override;

    // Spelling of the columns and of the text boxes (find/cVPlnSRE_Spelling.cpp); false when
    // the user stopped.
    virtual bool checkColumnsSpelling(cSpellMgr& spelling);
    virtual bool checkTextBoxSpelling(cSpellMgr& spelling);
    // Fits columns and rows to their contents.
    virtual void VPlnSRE_Best_Fit();
    // The calendar view's part of restoring the project; none until the calendar view is built.
    virtual void VPlnSRE_Restore_CalendarView() {}
    // The view model's reading of the selection: entry `position` (from 1) of the selection of
    // a type, with its line, kind and number; for column headings (1, 13) the number is the
    // column. False past the last entry or for another type.
    using cSRE::SRE_Get_Sel_Item;
    bool SRE_Get_Sel_Item(Int type, Long position, Long* line, Int* kind, Long* number) const override;
    // The first selected entry's column holds a field of a date (dates true) or time category.
    bool VPlnSRE_Sel_Field_Has_Category(bool dates) const;

    // The argument of printView: whether the print dialog shows, and a print object to use
    // (null: the view model's).
    struct rPrintViewArg {
        bool showDialog = true;
        cPrintObj* printObj = nullptr;
    };

#define VPLNSRE_COMMAND(name)                                                                                \
    void name(void* argument) override;                                                                      \
    void name(bool& checked, bool& enabled, void* argument) const override;
#define VPLNSRE_EXECUTE(name)                                                                                \
    using cEditorUtil::name;                                                                                 \
    void name(void* argument) override;
#define VPLNSRE_UPDATE(name)                                                                                 \
    using cEditorUtil::name;                                                                                 \
    void name(bool& checked, bool& enabled, void* argument) const override;
    // File and printing (commands/cVPlnSRE_PrintCmds.cpp).
    VPLNSRE_COMMAND(pageOptions)
    VPLNSRE_COMMAND(printSetup)
    VPLNSRE_COMMAND(printPreview)
    VPLNSRE_COMMAND(printView)
    VPLNSRE_COMMAND(importData)
    VPLNSRE_COMMAND(exportData)
    VPLNSRE_COMMAND(exportHTML)
    // Clipboard, hiding, selection, navigation, datelines and action columns
    // (commands/cVPlnSRE_Commands.cpp).
    VPLNSRE_COMMAND(cut)
    VPLNSRE_COMMAND(copy)
    VPLNSRE_COMMAND(paste)
    VPLNSRE_COMMAND(duplicate)
    VPLNSRE_COMMAND(deleteSelected)
    VPLNSRE_COMMAND(hideSelected)
    VPLNSRE_COMMAND(hideNonselected)
    VPLNSRE_COMMAND(unhide)
    VPLNSRE_EXECUTE(selectAll)
    VPLNSRE_COMMAND(findReplace)
    VPLNSRE_COMMAND(lockColumn)
    VPLNSRE_COMMAND(unLockColumn)
    VPLNSRE_EXECUTE(gotoToday)
    VPLNSRE_COMMAND(gotoBar)
    VPLNSRE_COMMAND(gotoRow)
    VPLNSRE_COMMAND(setLockTools)
    VPLNSRE_COMMAND(editUrl)
    VPLNSRE_COMMAND(copyUrl)
    VPLNSRE_COMMAND(deleteUrl)
    VPLNSRE_COMMAND(launchUrl)
    VPLNSRE_COMMAND(showDatelines)
    VPLNSRE_COMMAND(showRowIdActionColumn)
    VPLNSRE_COMMAND(showPageBreakActionColumn)
    VPLNSRE_COMMAND(showInformationActionColumn)
    VPLNSRE_COMMAND(showOutlineActionColumn)
    VPLNSRE_COMMAND(showAllActionColumns)
    VPLNSRE_COMMAND(hideAllActionColumns)
    // Page breaks, insertion, formatting, spelling, fitting and alignment
    // (commands/cVPlnSRE_FormatCmds.cpp).
    VPLNSRE_COMMAND(setPageBreak)
    VPLNSRE_COMMAND(insertRow)
    VPLNSRE_COMMAND(insertColumn)
    VPLNSRE_COMMAND(insertTimeScale)
    VPLNSRE_UPDATE(insertDate)
    VPLNSRE_UPDATE(insertTime)
    VPLNSRE_UPDATE(insertCurrentDate)
    VPLNSRE_UPDATE(insertCurrentTime)
    VPLNSRE_COMMAND(formatHeaderFooter)
    VPLNSRE_COMMAND(formatRow)
    VPLNSRE_COMMAND(formatColumn)
    VPLNSRE_COMMAND(formatTimescale)
    VPLNSRE_UPDATE(formatBarStyles)
    VPLNSRE_UPDATE(formatDatelines)
    VPLNSRE_EXECUTE(setBarStyle)
    VPLNSRE_EXECUTE(checkViewSpelling)
    VPLNSRE_COMMAND(checkColumnsSpelling)
    VPLNSRE_COMMAND(checkTextboxesSpelling)
    VPLNSRE_COMMAND(autoFitView)
    VPLNSRE_COMMAND(autoFitRowHeight)
    VPLNSRE_COMMAND(autoFitColumnWidth)
    VPLNSRE_EXECUTE(alignSelection)
    VPLNSRE_COMMAND(snapToGrid)
    VPLNSRE_UPDATE(alignmentGridOptions)
    VPLNSRE_COMMAND(showColumnMap)
    // Bars, forms, definitions, ranges, units, sorts and filters (commands/cVPlnSRE_ViewCmds.cpp).
    VPLNSRE_COMMAND(resetRevised)
    VPLNSRE_COMMAND(resetActual)
    VPLNSRE_EXECUTE(showActivityInformationForm)
    VPLNSRE_COMMAND(defineLayouts)
    VPLNSRE_COMMAND(defineFilters)
    VPLNSRE_COMMAND(defineSorts)
    VPLNSRE_COMMAND(restoreProject)
    VPLNSRE_COMMAND(allBarsRange)
    VPLNSRE_EXECUTE(applyRange)
    VPLNSRE_COMMAND(applyFilter)
    VPLNSRE_COMMAND(applyLayout)
    VPLNSRE_COMMAND(applySort)
    VPLNSRE_COMMAND(setTimelineUnits)
    VPLNSRE_COMMAND(setTimelineUnitsToHours)
    VPLNSRE_COMMAND(setTimelineUnitsToDays)
    VPLNSRE_COMMAND(setTimelineUnitsToWeeks)
    VPLNSRE_COMMAND(setTimelineUnitsToMonths)
    VPLNSRE_COMMAND(setTimelineUnitsToQuarters)
    VPLNSRE_COMMAND(setTimelineUnitsToYears)
    VPLNSRE_COMMAND(sortSelectedColumnAscending)
    VPLNSRE_COMMAND(sortSelectedColumnDescending)
    VPLNSRE_COMMAND(filterSelected)
    VPLNSRE_COMMAND(filterUnselected)
    VPLNSRE_COMMAND(setTimelineRangeStart)
    VPLNSRE_COMMAND(setTimelineRangeFinish)
    VPLNSRE_COMMAND(setTimelineRangeDuration)
    VPLNSRE_UPDATE(setTimelineRange)
#undef VPLNSRE_COMMAND
#undef VPLNSRE_EXECUTE
#undef VPLNSRE_UPDATE
    // The filter, layout and sort menus (commands/cVPlnSRE_Menus.cpp): items is a
    // std::vector<MenuItem>, emptied and filled in menu order.
    void populateFiltersMenu(void* items) override;
    void populateLayoutsMenu(void* items) override;
    void populateSortsMenu(void* items) override;

    // ---- end of commands of the schedule-family editor ----

    // ---- Keyboard, selection and mouse dispatch (cVPlnSRE_Keys.cpp, cVPlnSRE_Mouse.cpp) ----

    // Command-Return in a note, formula or hyperlink cell opens the field's dialog; Backspace and
    // Delete remove the selection unless text is edited; Space opens the record form of rows.
    bool Util_KeyDown(UInt key) override;
    // Timeline items move with the arrow keys; the rest as the generic editor advances.
    bool Util_Advance_Sel(UInt key, Int direction) override;
    // Moves the selected timeline items one row up or down (1, 3), or one pixel's minutes left
    // or right (2, 4); beeps when there is nothing to move or no place to measure from.
    virtual void VPlnSRE_Nudge_Sel(Int direction);
    // The cursor as the generic editor sets it, then the pointer moment of the status bar.
    bool Util_Cursor_Contents(Point p) override;
    bool Util_Mouse_Contents(Point p, Int clicks) override;
    // Every press flags the document modified once, then VPlnSRE_Mouse_Dispatch routes it.
    void SRE_Mouse(Point p, Int clicks, const rSREA& a) override;
    // Moves of selected scale lines, columns and rows and the percent tool here, the rest to
    // the generic editor; a view handles its own kinds first, then calls this.
    virtual void VPlnSRE_Mouse_Dispatch(Point p, Int clicks, const rSREA& a);
    // The arrow and revise tools draw a rubber band; other tools end the pending edit.
    void SRE_Track_SchedCont(Point p, const rSREA& a) override;
    // Selects the items inside a rubber band over the lines visible before or after scrolling.
    void VPlnSRE_Track_Mouse_Sel_Items(Point p, const rSREA& a);
    // The percent tool: the bar's progress follows the pointer and is stored on release.
    void VPlnSRE_Track_FillABar(Point p, const rSREA& a);
    // A double click on a selected scale line or column heading opens its format dialog.
    bool doubleClick(const ZOV::Point2D& p) override;
    void SRE_Cell_Double_Click(const rSelTL& locator) override;
    void SRE_TRptHdg_Double_Click(const rSRECell& cell) override;
    void SRE_TScaleL_Double_Click(const rSelTL& locator) override;
    void SRE_BScaleL_Double_Click(const rSelTL& locator) override;
    // Every item, or every link, of the kind of the one selected; else selection by kind.
    bool SRE_SelectAll_Items() override;
    bool SRE_SelectAll_LnkItems() override;
    // A press on a selected heading or scale line moves the selection (kinds 43, 41, 42).
    bool SRE_Analyze_RptTHdg_Point(Point p, rSREA* a, Int* cursor) override;
    bool SRE_PtIn_SelTSchdlL(Point p, rSREA* a, Int* cursor) override;
    bool SRE_PtIn_SelBSchdlL(Point p, rSREA* a, Int* cursor) override;
    Int SRE_SelType_From_AnalType(Int type) const override;
    // Whether the edited cell's text may change; with alert the reason is shown when not.
    bool SRE_Sel_OK_To_Edit(bool alert) override;
    bool SRE_Sel_OK_To_Edit(Int line, Long column, Long cellLine) override;
    // 0 when the cell may be edited, else the alert (801) that tells why; -1 without a field.
    Int VPlnSRE_Cell_Modifiable(Int unused, Long line, Long column, Long index) const;
    // The generic cell editor with the field's choice list when the cell may be edited.
    cSRECellTE* SRE_New_Cell_TE(Long line, Long column, Int selStart, Int selEnd) override;
    // The moment under a point of the timeline (not snapped); the empty moment elsewhere.
    rMoment momentForPoint(const ZOV::Point2D& p) const override;
    void SRE_Insert_New_RptColumn(Long line, Long column, bool flag) override;
    // Refused in the fit-to-pages page option, where the pages decide the column width.
    void SRE_Track_SzSchdlCol(Point p, const rSREA& a) override;

protected:
    bool VPlnSRE_CmdReturn_In_Cell(UInt key, Long line, Long column, UInt file, UInt field);
    // The hyperlink properties of a cell on a row buffer of its record; true when confirmed.
    // The open cell editor, when given, shows the new display name. An offered value (a dropped
    // link) is shown in place of the stored one.
    bool VPlnSRE_Edit_Cell_Hyperlink(Long line, UInt file, UInt field, UInt record, cTE* editor,
                                     const class cURLObj* offered = nullptr);

public:
    // ---- end of keyboard, selection and mouse dispatch ----

    // ---- Bar and item dragging (cVPlnSRE_Drag.cpp, cVPlnSRE_DragWrite.cpp) ----

    // Drags one bar from the press (nothing for a context click or a summary bar); a drag that
    // changed something is handed to VPlnSRE_Move_Sel_Items. lockFlags: kItemTrk_Keep*.
    void VPlnSRE_Track_GraphBar(Point p, const rSREA& a, ULong lockFlags);
    // The tracking loop of a bar, text block or picture: offset from the pointer to the item's
    // anchor, the timeline column section, the display line, the tracking flags (kItemTrk_*);
    // gives the minutes and the vertical displacement; true when the drag changed something.
    // Nothing of the document changes.
    virtual bool VPlnSRE_Track_Item(Point p, Point offset, Int section, Long line, ULong flags,
                                    rItemTrackingData* data, Long* minutes, Int* vertical);
    // One step of a tracked bar at the point and the moment (clamped here).
    void VPlnSRE_Track_Move_GraphBar(Point p, rMoment* current, rItemTrackingData* data);
    void VPlnSRE_Scroll_TrackItem(rItemTrackingData* data, Int dh, Int dv);
    // The sub-line rest of a vertical position; the base answers NilI and changes nothing.
    virtual Int VPlnSRE_Get_yRest_Coord(Int v, Long line, Int grid, Int* rest, rGraphBar* bar);
    // The percent tool's edit (undoable: records its command), then the recalculation.
    virtual void VPlnSRE_Set_Bar_PercentComplete(UInt bar, Double percent, bool undoable, Long line);
    // Counting tests of the selection's bars; count may be null.
    bool VPlnSRE_Min_Bars_In_Sel_Rows(Int n, Int* count, bool withSummaryBars) const;
    bool VPlnSRE_Min_Sel_Bars(Int n, Int* count) const;
    // The only writers of a finished drag into the document, each through a bar row buffer
    // and the bar validation; none recalculates. mode: its start bit set when the start moved.
    void dragBarToNewRow(UInt bar, Long oldLine, Long newLine);
    void dragScheduledBar(UInt bar, Long minutes);
    void dragRevisedBar(UInt bar, Long minutes);
    void dragScheduledBarPoint(UInt bar, Int mode, Long minutes);
    void dragRevisedBarPoint(UInt bar, Int mode, Long minutes);

    // ---- end of bar and item dragging ----

    // ---- Moving rows and items (cVPlnSRE_Move.cpp) ----

    // Reorders the selected rows by dragging them from the line (not undoable).
    virtual void VPlnSRE_Track_Move_Record(Point p, Int column, Long line);
    // Gathers the grabbed item and the selection into move tables under one undo record and
    // applies them; always true.
    virtual bool VPlnSRE_Move_Sel_Items(Long line, Int kind, UInt item, Int mode, Long minutes, Int vertical,
                                        bool invalidate);
    // Apply a move table (the views write the items); the bases do nothing.
    virtual void VPlnSRE_Move_BarMTbl_Bars(cVLT* table, Long line, UInt grabbedBar, Int mode, Int vertical);
    virtual void VPlnSRE_Move_ItemMTbl_Items(cVLT* table, UInt kind, UInt grabbedItem, Int mode,
                                             Int vertical);
    // Adds a bar to a bar move table (rMoveBarTL lines in order of bar id), once; with a row table
    // its line is the display line of the bar's activity, else NilL. Nothing for 0 minutes and no
    // vertical displacement, which only the table processors take (from their argument). The
    // second table and the values after the displacement are not used. Always true.
    bool VPlnDB_Move_Bar(cVLT* table, cVLT* unused, const cVLT* rowTable, UInt bar, Int, Long minutes,
                         Int vertical, Int, Int*, Int);
    // Adds a text block or picture to an item move table (rMoveItemTL lines in order of kind, then
    // number), once; nothing without a table or for no move. Always true.
    static bool VPlnDB_Move_Item(cVLT* table, UInt kind, UInt item, Long minutes, Int vertical);
    // Applies both tables, the grabbed item's number going to the processor of its own kind, then
    // empties the global bar-id table.
    void VPlnSRE_Move_Bar_Item_Tbls(cVLT* bars, cVLT* items, Int mode, Int vertical, Long line, UInt kind,
                                    UInt item);
    // Puts one bar on the row grid when its style aligns vertically (no undo record).
    void VPlnSRE_Align_ABar(Long line, UInt bar, bool doIt);
    // Aligns the selected items to the alignment grid; the base does nothing.
    virtual void VPlnSRE_Align_Selected_Items(bool, bool, bool) {}
    // Empties the revised or actual dates of the selected bars (an item selection only) under an
    // undo record of its own, then recalculates.
    void VPlnSRE_Reset_Bar_Dates(bool revised, bool actual);
    // Whether a selected bar, or a bar of a selected row, has a predecessor or a successor.
    bool VPlnSRE_IsAny_Sel_Bars_Linked() const;
    // Whether the graph record of a tracked bar is taken with its contents.
    virtual bool TrackContents() const { return true; }

    // ---- end of moving rows and items ----

    // ---- Press tracking of bars and links (the schedule view's) ----

    // Moves a bar link's successor end (newTarget 0 removes the link); the base changes nothing.
    virtual bool SchedSRE_Move_BarLink(UInt, UInt, UInt, const rLink&, Int, Long) { return false; }
    // Deletes the selected link items (bar links and leaders); the base changes nothing.
    virtual void SchedSRE_Delete_Selected_LnkItems(bool) {}

    // ---- end of press tracking of bars and links ----

    // ---- Aligning, shifting and linking (cSchedSRE_Align.cpp) ----

    // The replays of a shift and of linking the selected bars; the bases do nothing.
    virtual void SchedSRE_Apply_Shift(const rMoment& /*offset*/, Int /*direction*/) {}
    virtual void SchedSRE_Do_Sel_Link_Op(bool /*link*/) {}

    // ---- end of aligning, shifting and linking ----

    // ---- Sizing text blocks and pictures as their undo replays it (gantt/cSchedSRE_TrackItems.cpp) ----

    // The place and size of a text block or picture (false when it is gone), and putting them
    // back exactly; the bases do nothing.
    virtual bool VPlnSRE_Get_Item_Size(UInt, UInt, rItemSize*) const { return false; }
    virtual void VPlnSRE_Restore_Item_Size(UInt, UInt, const rItemSize&) {}

    // ---- end of sizing text blocks and pictures ----

    // ---- Item selection and cell entry of the editor layer (cVPlnSRE_Select.cpp) ----

    // The drawable bar of the bar a hit points at; none in the base.
    virtual bool VPlnSRE_Get_GraphBar(const rSREA&, bool, rGraphBar*) { return false; }
    // The record form and the row format dialog of the selection.
    virtual void VPlnSRE_Show_Record_Form() {}
    virtual void VPlnSRE_Show_Record_Format(Int tab) = 0;
    virtual void VPlnSRE_Sel_Items_In_Rect(const rSREA&, Rect, Long, Long) {}
    virtual void VPlnSRE_SelAll_Sched_Items(bool, bool, bool, bool, bool, bool, bool) {}
    // The kind of the one selected timeline item for the menus (cVPlnSRE_ScaleLines.cpp): 1 bar,
    // 3 text block, 7 object picture, 4 picture, 5 legend; 0 for anything else or more items.
    virtual Int VPlnSRE_Get_Selected_Item_Type() const;
    // While a cell is edited, another buffer entered for the edited line reloads the view's own
    // buffer, so that the open editor sees the change.
    void VPlnSRE_Update_Sel_With_LRBf(cLRBf* buffer) override;

    // ---- end of item selection and cell entry ----

    // ---- Drawing of the editor layer (cVPlnSRE_Draw.cpp, cVPlnSRE_GraphItems.cpp) ----

    // The drawable record of a text block on the row whose top is rowTop, placed by the
    // timeline of the section; with wantEditor its text is laid out in the view's one item text
    // editor, which the next record built with an editor takes over: draw a record before
    // building the next. pageRect bounds the editor of items not placed on the timeline. True
    // when the item has a position.
    bool VPlnSRE_Get_GraphTxt(UInt id, Int section, Int rowTop, bool wantEditor, rGraphTxt* out,
                              const Rect* pageRect) const;
    // The drawable record of a picture item; with wantPicture its stored picture. True when it
    // has a position.
    bool VPlnSRE_Get_GraphPict(UInt id, Int section, Int rowTop, bool wantPicture, rGraphPict* out) const;
    // A row's background from its record's format (by the format's mode, over the grid sections,
    // the timeline or both); one fill when both parts are the same.
    void SRE_Draw_Row_BackGround(ZOV::DrawingContext& dc, Long line, const Rect& r) const override;
    // The line under a row in its record's bottom-line format where the format's mode applies.
    void SRE_Draw_Row_Line(ZOV::DrawingContext& dc, Long line, Int x1, Int y1, Int x2, Int y2, Int part,
                           bool penSet) const override;
    // The overlays of selected timeline items (bars, text blocks, pictures), clipped to the
    // timeline, a row's items to their row.
    void VPlnSRE_Draw_Item_Overlays(ZOV::DrawingContext& dc) const;
    // Selected report columns: the heading drawn selected and the column over the lines area,
    // neighbours of one section joined into one framed block.
    void VPlnSRE_Draw_Column_Overlays(ZOV::DrawingContext& dc) const;
    // Selected time-period summary lines, neighbours joined into one framed block.
    void VPlnSRE_Draw_Summary_Overlays(ZOV::DrawingContext& dc) const;
    // The column section (0 to 2) that shows a display column; -1 for none.
    Int VPlnSRE_Column_Section(Long column) const;
    // Marks the grid cells that show a selected bar; the base marks none.
    virtual void highlightSelectedBarDataCells(ZOV::DrawingContext&, Long /*line*/, UInt /*bar*/,
                                               const Rect* /*lineRect*/, Long /*skippedColumn*/) const {}

    // ---- end of drawing ----

    // ---- Action columns on the editor: geometry, drawing, hits and clicks (actions/); owner actions ----
    // The action column's analysis of a point of the view (hit types in rActnColA.h); false
    // when the column is not shown or the point is outside it.
    bool VPlnSRE_ActnCol_Analyze_Point(Point p, rActnColA* a, Int* cursor);
    // The behaviour of the view's action columns, made on first use for the view's kind.
    cActnColView* VPlnSRE_ActnColView() const;
    // The kind a view makes; the schedule and resource views make their own.
    virtual cActnColView* VPlnSRE_New_ActnColView() const;
    // The strip sets the cursor and takes clicks before the grid: true when it did.
    bool VPlnSRE_ActnCol_Cursor(Point p);
    bool VPlnSRE_ActnCol_Mouse(Point p, Int clicks);
    // The grid, then the action column beside it (printed pages show none).
    bool SRE_Draw(ZOV::DrawingContext& dc, Long* progress = nullptr) const override;
    static void VPlnSRE_Delete_ActnColView(cActnColView* view);
    // ---- end of action columns ----

    // ---- Find and replace; spelling of columns and text boxes (find/); owner find ----

    // Find and replace with the settings of wFindParams, from the current selection on. Find
    // selects the next match; replace-all replaces every match of one full cycle (not
    // undoable). True when a match was found (replace-all: when it stopped on one).
    bool VPlnSRE_Do_Find();
    bool VPlnSRE_Do_Replace_All();
    // The selected text of the open cell or text-block editor becomes the replace text.
    void VPlnSRE_Do_Replace(bool undoable);
    // Visits the locations from the selection's on, once round, handing each match to the
    // action; false when it ends without an action that stopped it (with a beep).
    bool VPlnSRE_Find_LoopThroughTheStuff(bool (*action)(cVPlnSRE*, struct rFindInfo*, Long, bool*));
    // Where a search starts: false without a layout or a line to search.
    bool VPlnSRE_Get_Start_Find_Info(rFindInfo* info);
    void VPlnSRE_Get_First_Column_Find_Info(rFindInfo* info);
    void VPlnSRE_Setup_Find_Info_Counters(rFindInfo* info);
    // The location after current; false when the search would wrap round with wrap around off.
    bool VPlnSRE_Increment_Find_Info(const rFindInfo* current, rFindInfo* next, bool wrapAround);
    bool VPlnSRE_Increment_Find_Cell_Location(const rFindInfo* current, rFindInfo* next, bool wrapAround);
    // The tests of one location from a character offset: true with the match's position.
    bool VPlnSRE_Find_Text(rFindInfo* info, Long offset, Long* position);
    bool VPlnSRE_Find_Text_In_Cell(rFindInfo* info, Long offset, Long* position);
    bool VPlnSRE_Find_Text_In_Item(rFindInfo* info, Long offset, Long* position);
    bool VPlnSRE_Find_Record(rFindInfo* info, UInt file, UInt field, UInt record,
                             const struct rFldDisp* display, Long offset, Long* position);
    // The comparison of one text from the offset by the settings' match mode, case and whole
    // words; an occurrence that the whole-word test refuses gives way to the next one.
    // position is in characters of the whole text.
    static bool VPlnSRE_Find_Chars(const cStr* text, Long offset, Long* position);
    // Whether the match at position touches no word character on either side.
    static bool VPlnSRE_Find_VDate_Found(const cStr* text, Long position);
    // Whether a match is the text already selected in the open editor of the same place.
    bool VPlnSRE_Found_Is_Sel(const rFindInfo* info, Long position) const;
    // The replacement of the editor's selection; a cell that may not be edited is refused,
    // with its alert when asked. True when the text was replaced.
    bool VPlnSRE_Replace_Sel(bool undoable, bool alert);
    // ---- end of find and replace ----

    // ---- Drops and pastes of files, pictures, texts and web addresses (drop/); owner drop ----
    // What is dropped on a cell goes into it: a picture file into an image cell, a web address
    // (with the title the drag carries) into a hyperlink cell through the hyperlink properties,
    // a text (a file: its contents when it is a text file, else its path) at the end of a text
    // cell. Documents go to the shell; elsewhere the view base takes the drop. Each first
    // finishes and cancels the pending selection edit.
    // Whether the drop target's point lies on the cells (only the first of several items is
    // taken there).
    bool Util_Drop_Interact() override;
    void Util_Drop_Import(cFileInfo* file, Int kind, Point p) override;
    void Util_Drop_Import_Str(cFileInfo* file, Point p) override;
    void Util_Drop_Import_MoveStr(cStr* text, Point p) override;
    // True when handled.
    bool Util_Paste_StaticObj(cFileInfo* file, Point p) override;
    // True when handled, also when the cell has no field.
    bool Util_Drop_Paste_StaticObj(cStr* text, Point p) override;
    // Whether a point lies on the report's cells, where drops go into the cells.
    bool VPlnSRE_Drop_On_Cells(Point p) const;
    // Whether a point lies on a cell of an image column; a then holds the hit.
    bool VPlnSRE_Image_Cell_At(Point p, rSREA* a);
    // ---- end of drops ----

    // ---- Hover information and hover boxes (hover/); owner hover ----
    // Arms the hover monitor for a hyperlink or picture cell, a column heading or a dateline.
    void SRE_Process_ToolTips(const Point& p, rSREA* hit) override;
    // A picture cell's hit (kind 38) whose record holds a picture gives its preview; anything
    // else the generic box.
    cRezuzuve* Util_Create_Rezuzuve(cRezuzuveMon* monitor, char* data) override;
    // The dateline's hover text: its label, the date and the time; empty for a slot out of range.
    void VPlnSRE_DateLine_ToolTip_Str(Int n, cStr* out) const;
    // ---- end of hover information ----

    // ---- Context clicks and context menus (menus/); owner menus ----
    // The pending edit is entered and the click acts as a plain click, then the menu of the
    // place opens: column and time-period summaries, the action column, time-scale lines,
    // column headings, the open cell editor (the resource menu in a resources cell) and cells
    // that handle their own clicks. False when the place is left to the view.
    bool Util_Context_Click(Point p) override;
    // The position (from 1) of the selected name among the comma-separated names of the text,
    // both trimmed of blanks; 1 when it equals none of them.
    static Int VPlnSRE_Resource_Position(const cStr& selected, const cStr& text);
    // The menu of the open cell editor: the resource menu for the selected name of a resources
    // cell, else the cell menu.
    bool VPlnSRE_Context_Click_CellTE(Point p, const rSREA& a);
    // The image or hyperlink menu of a self-handling cell on a row buffer of its record.
    bool VPlnSRE_Context_Click_SelfMouseFld(Point p, const rSREA& a);
    // What lies under the pointer of a context click; false (and logged) when the point cannot
    // be analysed.
    bool VPlnSRE_Context_Analyze_Point(Point p, rSREA* a);
    // ---- end of context menus ----

    // ---- Printing and page items (print/); owner print ----
    // The print job's pages: the page breaks of the current page options (flag 1 added when
    // they print last to first, else the flags cleared), and each page with its page items and,
    // where the options allow, the header and footer.
    bool Util_PrJob_VDate(Long* flags, Int* meterSteps, Int* meterCollection, Int* meterIndex) override;
    bool Util_PrJob_Draw_Page(ZOV::DrawingContext& dc, Int page, Long* jobState, bool last) override;
    // The header and footer in their bands of the page; false, drawing nothing, when the current
    // page options print none.
    bool VPlnSRE_Draw_HeaderFooter(ZOV::DrawingContext& dc, Rect page, Rect header, Rect footer) const;
    // Every kind of page item of the current page.
    void SRE_Draw_PgItems(ZOV::DrawingContext& dc, Rect dest, Rect clip, UInt file,
                          UInt record) const override;
    // The page items of the current page option kind that belong on the current page, mapped
    // from the page frame onto dest and clipped to clip; the item (file, record) is left out.
    void VPlnSRE_Draw_PgItems(ZOV::DrawingContext& dc, Rect dest, Rect clip, UInt file, UInt record,
                              bool texts, bool pictures, bool stamps) const;
    // The page's laid-out content united with the items the drawing above would draw.
    void VPlnSRE_Get_PgUnionRect(Rect* out, Rect dest, Rect clip, bool texts, bool pictures,
                                 bool stamps) const;
    bool VPlnSRE_Item_On_Page(const rSchdlItem* item, Int page) const;
    // The lines area within the column section: the most a text block's editor may take.
    Rect VPlnSRE_TxtBlk_MaxVRect(Int section) const;
    // The text a stamp of the kind shows now (kind 0: the default text of a text item).
    void VPlnSRE_Get_PageItem_Str(Int kind, rTxtIDispBits bits, cStr* out) const;
    void VPlnSRE_Get_PgNum_Str(rTxtIDispBits bits, cStr* out) const;
    void VPlnSRE_Get_FName_Str(rTxtIDispBits bits, cStr* out) const;
    // A new item-scrap head (rVPTIScrap::kSize bytes, the caller disposes of it with DISP_HDL)
    // for a source kind: 1 the schedule view, 2 the page editor. Null without memory.
    static char* VPlnSRE_New_VPTIScrapHdl(Int kind);
    // The view fitted to its contents after a new document was imported, through a temporary
    // layout of the first column alone; the previous layout is applied again. Not undoable.
    void VPlnSRE_Best_FitImportMPXXML();
    // ---- end of printing ----

protected:
    // The text editor kept for laying out the text of items; released with the view.
    cTE* mGraphTxtTE = nullptr;

    // ---- members: editor layer operations ----
    class EditCmdAdapter;
    class EditCmdModelAdapter;
    std::unique_ptr<EditCmdAdapter> mEditCmdView;

    // ---- members: drawing ----
    // Text layouts made by VPlnSRE_Get_GraphTxt (for the drawing's counters).
    mutable Long mGraphTxtLayouts = 0;

    // ---- members: action columns ----
    mutable std::unique_ptr<cActnColView, void (*)(cActnColView*)> mActnColView{nullptr,
                                                                                &VPlnSRE_Delete_ActnColView};
    // ---- members: find and replace ----
    // ---- members: drops ----
    // ---- members: hover information ----
    // ---- members: context menus ----
    // ---- members: printing ----

    // ---- end of members ----
};
