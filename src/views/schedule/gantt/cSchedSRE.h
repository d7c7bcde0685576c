// The schedule (Gantt) view: the schedule-family editor over a schedule document's activities,
// their bars, links, text blocks and pictures.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "views/schedule/editor/cVPlnSRE.h"
#include "views/schedule/nav/BarCircleIterator.h"

class GanttReachIndex;
class IPasteboard;
class cReLnkTbl;
class cScrapRWBf;
class cSRptLRBf;
class cSchedSRpt;
class cFileInfo;
class cFontMgr;
class cStr;
struct rBarStyle;
struct rGraphLink;
struct rLeaderTL;
struct rLongPoint;
struct rSchdlItem;
struct rShiftItemsInfo;
struct rTxtItem;
struct rVPTIScrap;
class cStr;

// Half the size of the symbol drawn at a bar point (kinds 1 to 9) of the style.
Int Get_Link_RadOff(cVPlnDB* db, Int revisedMode, UInt style, Int kind);

// The data of the per-move hook of item dragging: the view, the timeline and alignment grid
// arguments, the snap flags (bit 0 snap across to the timeline grid, bit 1 snap down to the
// alignment grid) and whether the view scrolls toward the pointer.
struct rItemTrkHookData {
    class cSchedSRE* view = nullptr;
    Int timelineGrid = 0;
    Int alignGrid = 0;
    ULong snapFlags = 0;
    bool autoScroll = false;
};
// The per-move hook of item dragging (data is an rItemTrkHookData); nothing without data.
// Always 0: the drag goes on.
Int Hk_SRE_Trk_Item(const Point& mouse, Rect rect, Point* pt, Int constraints, Int* h, Int* v, char* data);

class cSchedSRE : public cVPlnSRE {
public:
    cSchedSRE(IUtilViewHost& host, cVPlnDB* db, cSchedSRpt* report);
    ~cSchedSRE() override;

    Int utilityType() const override { return 5; }
    cSRptLRBf* getLRBf(UInt file) override;

    // Whether the document has any such thing, for command enabling (cSchedSRE_Hit.cpp).
    bool VPlnSRE_Has_Bars() const override;
    bool VPlnSRE_Has_Links() const override;
    bool VPlnSRE_Has_TBlocks() const override;
    bool VPlnSRE_Has_Picts() const override;
    bool VPlnSRE_Has_Legends() const override;
    bool VPlnSRE_Has_Pointers() const override;
    bool VPlnSRE_Has_OLE() const override;
    bool VPlnSRE_Item_Is_Bar(const rSelTL& item) const override { return item.a == 1; }

    // The items of the line's activity in the order of its item table (back to front): pictures
    // and text blocks after their leaders, bars after the links that leave or reach them, so
    // that an item covers the ends of its lines. Bars are clipped to their line; links, leaders
    // and items not confined to their row reach over other lines.
    void SRE_Draw_Schedule_Line_Contents(ZOV::DrawingContext& dc, Int section, Long line,
                                         const Rect& lineRect) const override;
    void SchedSRE_Draw_Line_Bar(ZOV::DrawingContext& dc, UInt bar, Int section, const Rect& lineRect,
                                const Rect& clipped, bool visible) const;
    // The successor links of a bar, once a pass when a drawn-links table is kept.
    void SchedSRE_Draw_Bar_Succ_Links(ZOV::DrawingContext& dc, UInt bar, bool useDrawnTable) const;
    // The leaders of a text block (file 2) or picture (3); an empty line rectangle takes the
    // item's own line.
    void SchedSRE_Draw_BlockLinks(ZOV::DrawingContext& dc, UInt file, UInt id, const Rect& lineRect,
                                  bool useDrawnTable) const;
    void SchedSRE_Draw_Line_Txt(ZOV::DrawingContext& dc, UInt id, Int section, const Rect& lineRect,
                                const Rect& clipped) const;
    void SchedSRE_Draw_Line_Pict(ZOV::DrawingContext& dc, UInt id, Int section, const Rect& lineRect,
                                 const Rect& clipped) const;
    // Whether the view shows links and the bar has successors or predecessors.
    bool BAR_HAS_LINKS(UInt bar) const;
    // Whether the document holds a leader table for the text block or picture.
    bool Item_Has_Leaders(UInt file, UInt id) const;
    // The row height that the line's counted items need (the view model's fit-rows flags):
    // 1 + the most any reaches below the row top; NilI + 1 when none counts.
    Int SRE_Row_Hth(Long line) override;

    // ---- Link geometry (cSchedSRE_Links.cpp); line tops and link ends are 32-bit ----

    // A bar style as the link geometry reads it, kept for the length of a pointer analysis.
    const rBarStyle& SchedSRE_Link_BarStyle(UInt styleId, rBarStyle* scratch) const;
    // Keeps the styles read from now until it is called with false (a pointer analysis).
    void SchedSRE_Keep_Link_BarStyles(bool keep) const;
    // Get_Link_RadOff through the styles kept.
    Int SchedSRE_Link_RadOff(Int revisedMode, UInt styleId, Int kind) const;
    // The display line of a bar's activity and that line's true top; false off the display.
    bool SchedSRE_Get_Bar_LineNum_RTop32(UInt bar, Long* line, Long* top) const;
    // The point of a bar where a bar-to-bar link ends, kind 1 (start) or 3 (finish), moved to the
    // revised bar when that is shown; v is relative to the top of the bar's line. The pull-back
    // is the radius of the symbol at that point when asked, else 0.
    bool SchedSRE_Get_Bar_Link_Coords(Int kind, UInt bar, Int section, Int* h, Int* v, bool wantPullBack,
                                      Int* pullBack) const;
    // The bar points a link of the type runs between: predecessor (1 start, 3 finish) and successor.
    static void SchedSRE_Link_End_Kinds(Int type, Int* fromKind, Int* toKind);
    // The link record of the n-th successor (1-based) of a bar whose line top is rowTop.
    bool SchedSRE_Get_Bar_GraphLink(UInt bar, Long rowTop, Long n, rGraphLink* link) const;
    // Any of the nine points of a bar (1-3 scheduled start, middle, finish; 4-6 revised; 7-9
    // actual, 8 the progress point), as leaders end there; v relative to the line top.
    bool SchedSRE_Get_Bar_Link_Coords_Actual(Int kind, UInt bar, Int section, Int* h, Int* v,
                                             bool wantPullBack, Int* pullBack) const;
    // The start and finish link points of a bar and their v; false when the start has no place.
    bool SchedSRE_Get_Bar_Link_Location(UInt bar, Int section, Int* startH, Int* finishH, Int v[2]) const;
    // The x of a bar's scheduled start and finish and its vertical offset in its row.
    bool SchedSRE_Get_Bar_Sched_Loc(UInt bar, Int section, Int* startH, Int* finishH, Int* v) const;
    // A text block's (file 2) or picture's (file 3) x of its moment and its vertical offset.
    bool SchedSRE_Get_Item_Loc(UInt file, UInt id, Int section, Int* h, Int* v) const;
    // The display line of a text block or picture (its activity's) and that line's true top.
    bool SchedSRE_Get_Item_LineNum_RTop32(UInt file, UInt id, Long* line, Long* top) const;
    // The display line of an activity and its true top; either may be omitted.
    bool SchedSRE_Get_Leader_LineNum_ActRTop(UInt activity, Long* line, Long* top) const;
    // The rectangle of a text block or picture on the row whose true top is rowTop (NilL: its
    // own line's), in 32 bits: far rows keep their place.
    bool SchedSRE_Get_Item_Box(UInt file, UInt id, Int section, Long rowTop, rLongPoint* topLeft,
                               rLongPoint* bottomRight) const;
    // Where a leader leaves its item for the end point (endH, endV), by the style's routing.
    void SchedSRE_Leader_GetStartCordsFromEndCord(UInt file, UInt id, Long rowTop, const rLeaderTL& leader,
                                                  Long endH, Long endV, Long* startH, Long* startV,
                                                  Int section) const;
    // The link record of the n-th leader of a text block or picture whose line top is rowTop
    // (NilL: its own line's); false when there is none or its target is on no display line.
    bool SchedSRE_Get_Item_GraphLink(UInt file, UInt id, Long n, Long rowTop, rGraphLink* link) const;

    BarCircleIterator& barIterator() { return mBarIterator; }

    // ---- Structure, keys and outline (cSchedSRE.cpp, cSchedSRE_Keys.cpp) ----

    static constexpr Int kObjectType = 734;
    Int ObjectType() const override { return kObjectType; }
    const char* viewIdentifier() const override { return "ScheduleView"; }

    // The schedule view of the front document window; null without one. With displayedOnly it
    // is the window's displayed view only when that is a schedule view.
    static cSchedSRE* frontScheduleView(bool displayedOnly);

    // A new row buffer of the file replaces the view's line record buffer.
    void SRE_Rebuild_LRBf(UInt file) override;
    // The base load, then the buffer's cached outline level from the line's activity.
    void SRE_Load_LRBf_For_Cell(Long line, Long column, Long cellLine) override;
    // The main column's editor starts right of the activity's outline indent.
    void SRE_VDate_TE_Cell_Rect_For_Outline(Long line, Long column, Rect* r) override;

    bool Util_Ent_Sel() override;
    void Util_Undo_Sel() override { cVPlnSRE::Util_Undo_Sel(); }
    void invalidateSelections() override;
    Int Util_Dir_From_Key(UInt key) override;
    bool Util_KeyDown(UInt key) override;
    bool Util_Context_Click(Point p) override;

    // Tab and shift-Tab or Delete change outline levels only while the caret stands before the
    // first character of an activity's main-column cell (levels NilI: whether that is so).
    bool SchedSRE_Sel_Can_Shift_Act_Level(Int levels);
    // Indents (levels > 0) or outdents the selected activities, or the line given. Not
    // undoable: the application's undo is discarded.
    bool SchedSRE_Shift_Act_Level(Long line, Int levels);
    // Indents or outdents the activity of the line alone, whatever is selected; false when its
    // level cannot change so (nothing changed then). Not undoable either.
    bool SchedSRE_Shift_Line_Level(Long line, Int levels);

    // The base's sort, marked as the Gantt view's own: it keeps the outline.
    cVPlnSort* VPlnSRE_Build_Selection_Sort(Int direction) override;

    cReLnkTbl* SchedSRE_CurReLnkTbl() const { return mCurReLnkTbl; }
    const rMoment& SchedSRE_LastShownBarMoment() const { return mLastShownBarMoment; }

    // ---- end of structure, keys and outline ----

    // ---- Item selection and selection queries (cSchedSRE_Select.cpp) ----

    // A link from a line above can cross any line: with links shown, the whole contents.
    void SRE_Inval_TopDisLNum(Long line) override;
    // A press on a row's bottom border drags its height; nothing during a context click.
    void SRE_Track_SzRptLine(Point p, Int clicks, Long line) override;
    // Adds every item the marquee meets on the lines first to last (below 1: 1 and the last line).
    void VPlnSRE_Sel_Items_In_Rect(const rSREA& hit, Rect marquee, Long firstLine, Long lastLine) override;
    // Adds every item of the chosen classes; links and leaders are link items (type 9).
    void VPlnSRE_SelAll_Sched_Items(bool bars, bool textBlocks, bool pictures, bool legends, bool objects,
                                    bool links, bool pointers) override;
    // 1 bar, 2 link, 3 text block, 4 picture, 5 legend, 6 pointer, 7 embedded object; 0 for none,
    // several or anything else.
    Int VPlnSRE_Get_Selected_Item_Type() const override;
    // The selected text blocks and pictures (type 8) reach the minimum; bars do not count.
    bool SchedSRE_Min_Sel_Items(Int minimum, Int* count) const;
    // The selected link items (type 9) whose source is a bar reach the minimum.
    bool SchedSRE_Min_Sel_BarLinks(Int minimum, UInt* count) const;
    // The union of the selected items' rectangles (type 8); NullRect when none counts.
    Rect SchedSRE_Sel_Item_Encl_Rect();
    // Whether any of the first maxLines selected rows or cells can move a level in or out.
    bool SchedSRE_Sel_CanShift_Levels(bool* canIndent, bool* canOutdent, Long maxLines);
    bool SchedSRE_Sel_Can_ExpandCompact(bool* canExpand, bool* canCompact, Long unused);
    // After a row buffer of an item was entered: a deleted item leaves the selection, a moved
    // one follows to its new line.
    void SchedSRE_Update_Item_With_LRBf(cLRBf* buffer);
    void VPlnSRE_Update_Sel_With_LRBf(cLRBf* buffer) override;
    // Ends the editing of a text block's text and selects the block; false when entry failed.
    bool SchedSRE_Reset_ItemTE_Sel();

    // ---- end of selection ----

    // ---- Cell entry, text styles, critical paths, hover triggers (cSchedSRE_Entry.cpp) ----

    // A bar-file column shows one sub-line per visible bar of the line's activity.
    void SRE_Get_Record_From_Cell(Long line, Long column, Long cellLine, UInt* file, UInt* record) override;
    Long SRE_Get_NumCellLines(Long line, Long column) override;
    // Parses the edited text into the line record buffer and enters it with its recalculation;
    // false, the editor kept open, when the document refuses the text.
    bool SRE_Enter_Cell_Text_LRBf() override;
    bool VPlnSRE_Get_GraphBar(const rSREA& hit, bool unused, rGraphBar* out) override;
    void VPlnSRE_Show_Record_Form() override;
    void VPlnSRE_Show_Record_Format(Int tab) override;
    // The selection's text attributes into the application's font manager.
    void VPlnSRE_VDate_FontMgr_Settings() override;
    void Util_VDate_FontMgr_Settings() override { VPlnSRE_VDate_FontMgr_Settings(); }
    // Applies the masked fields of the attributes to the selection's text.
    void SRE_Set_TInfo(const rTInfo& attrs, Int mask);
    void Util_Set_TInfo(const rTInfo& change, Int styleMode) override { SRE_Set_TInfo(change, styleMode); }
    void SchedSRE_VDate_FontMgr_For_TxtItem(cFontMgr* fontMgr, Long line, UInt item);
    // A composite picture adds its own attributes; true when the picture was one.
    bool SchedSRE_VDate_FontMgr_For_ActPict(cFontMgr* fontMgr, Long line, UInt item);
    // A composite picture takes the change itself; other pictures keep their look.
    void SchedSRE_Set_ActPict_TInfo(UInt item, Long line, const rTInfo& attrs, Int mask);
    bool SchedSRE_Set_TxtItem_TInfo(UInt item, Long line, const rTInfo& attrs, Int mask);
    bool SchedSRE_Set_ItemTE_TInfo(const rTInfo& attrs, Int mask);
    // With nothing selected a style goes to outline level 1 of the main column's level styles,
    // where this view model keeps the activity names' looks by level.
    void SchedSRE_Set_OutlineLevel1_TInfo(const rTInfo& attrs, Int mask);
    // Makes the document's critical-path table (evaluated) or drops it; all lines are redrawn.
    void SchedSRE_Set_Show_CritPath(bool show);
    // Arms the hover monitor over the bar or bar link under the pointer.
    void SRE_Process_ToolTips(const Point& p, rSREA* hit) override;

    // ---- end of cell entry ----

    // ---- Hit testing and mouse dispatch (cSchedSRE_Hit.cpp) ----

    // Item kinds of a search: 1 bars, 2 text blocks, 4 pictures.
    using rAnalPtBits = Int;

    bool SRE_Analyze_SchedCont_Point(Point p, rSREA* a, Int* cursor) override;
    bool SRE_Analyze_RptCont_Point(Point p, rSREA* a, Int* cursor) override;
    bool SRE_Analyze_UsageSumHdg(Point p, Int mode, rSREA* a, Int* cursor) override;
    // The topmost visible bar of a line under the point (line 0: the line under the point).
    bool SchedSRE_Find_Activity_Bar(Point p, Int section, Long line, bool includeSummary, UInt* bar,
                                    Int* part) const;
    // The topmost item of the record's line under the point; top NilL takes the row's limits.
    bool SchedSRE_PtIn_Activity_Item(Point p, Long top, Long bottom, rAnalPtBits kinds, rSREA* a) const;
    // The same, line by line from last up to first.
    bool SchedSRE_PtIn_Item(Point p, Long first, Long last, rAnalPtBits kinds, rSREA* a) const;
    bool SchedSRE_PtIn_Activity_Bar(Point p, Int section, UInt id, Long top, Long bottom, Int* part) const;
    bool SchedSRE_PtIn_Activity_Txt(Point p, Int section, UInt id, Long top, Long bottom, Int* part) const;
    bool SchedSRE_PtIn_Activity_Pict(Point p, Int section, UInt id, Long top, Long bottom, Int* part) const;
    // Leaders and bar links of the record's line, or of the lines last up to first.
    bool SchedSRE_PtIn_Activity_LnkItem(Point p, Long top, Long bottom, rAnalPtBits kinds, rSREA* a) const;
    bool SchedSRE_PtIn_LnkItem(Point p, Long first, Long last, rAnalPtBits kinds, rSREA* a) const;
    // The same answer over every line for a point on the line: only the lines whose links or
    // leaders can reach it are tested, from the last up.
    bool SchedSRE_PtIn_LnkItem_Reaching(Point p, Long line, rAnalPtBits kinds, rSREA* a) const;
    bool SchedSRE_PtIn_Leader(Point p, UInt itemType, UInt itemId, Long top, Int* code, Long* index) const;
    bool SchedSRE_PtIn_Link(Point p, UInt bar, Long top, Int* code, Long* index) const;
    // A dateline within its half width plus 2 pixels: analysis type 40, its slot as item id.
    bool SchedSRE_PtIn_DateLine(Point p, rSREA* a) const;

    // The Gantt view's own press kinds; the editor layer flags the document modified first.
    void VPlnSRE_Mouse_Dispatch(Point p, Int clicks, const rSREA& a) override;
    void SRE_Track_SchedCont(Point p, const rSREA& a) override;

    // Counters of the pointer analysis: link and leader geometries built, item tests made.
    struct HitCounters {
        Long linkGeometries = 0;
        Long itemTests = 0;
        Long linesWalked = 0;
    };
    const HitCounters& SchedSRE_HitCounters() const { return mHitCounters; }
    void SchedSRE_Reset_HitCounters() { mHitCounters = HitCounters{}; }

    // ---- end of hit testing ----

    // ---- More drawing (cSchedSRE_Draw.cpp) ----

    // Empties the drawn-links table, then draws as the generic editor does.
    bool SRE_Draw(ZOV::DrawingContext& dc, Long* progress = nullptr) const override;
    // The grid cells as the generic editor draws them; then the timeline of the lines that reach
    // into the area (the visible lines, and the lines whose links, leaders or hanging items
    // reach it, in display-line order), each clipped to the timeline only.
    void SRE_Draw_Contents(ZOV::DrawingContext& dc) const override;
    // Every display line's timeline contents are visited; the reach index gives the same
    // drawing from the lines that can show anything.
    Long firstTimelineLineToDraw() const override;
    Long lastTimelineLineToDraw() const override;
    // Forgets the links drawn in this pass (also when the selections are invalidated).
    void SchedSRE_Clear_Drawn_Links() const { mDrawnLinks.clear(); }
    // For tests: visit every display line as the plain walk does, instead of the reach index.
    void SchedSRE_Set_Walk_All_Lines(bool all) { mWalkAllLines = all; }
    // For tests: how many times the reach index was built.
    Long SchedSRE_Reach_Builds() const;
    // What the drawing did since the last reset: timeline lines visited, link and leader
    // records built, text layouts made.
    struct DrawCounters {
        Long linesVisited = 0;
        Long linkGeometries = 0;
        Long textLayouts = 0;
    };
    DrawCounters SchedSRE_Draw_Counters() const;
    void SchedSRE_Reset_Draw_Counters() const;
    // A grid cell: a bar column shows one sub-line per visible bar of the activity, summary
    // bars in bold; the activity name of a collapsed activity ends in "...".
    void SRE_Draw_Cell(ZOV::DrawingContext& dc, Int section, Long column, Long ownColumn, Long line,
                       Rect cell, Rect clip) const override;
    // The resource-usage graph band, when shown, drawn by the view model's graph data.
    void SRE_Draw_ResourceGraph(ZOV::DrawingContext& dc) const override;
    // Link items (selection type 9) glow and are drawn highlighted; other selections as the
    // editor layer draws them.
    bool hasGlowingSelection() const override;
    void drawSelectionOverlays(ZOV::DrawingContext& dc) const override;
    // A right-pointing marker in the locked sections' bar columns, on the sub-line of the
    // selected bar (bar 0: the empty sub-line after the last bar).
    void highlightSelectedBarDataCells(ZOV::DrawingContext& dc, Long line, UInt bar, const Rect* lineRect,
                                       Long skippedColumn) const override;
    // The display line of an activity, 0 for none: one lookup in the reach index, which is
    // brought up to date with the document and the display lines first.
    Long SchedSRE_Activity_Line(UInt activity) const;
    // The lines whose timeline contents can reach into lines first to last (display-line order).
    void SchedSRE_Lines_Reaching(Long first, Long last, std::vector<Long>* lines) const;

    // ---- end of more drawing ----

    // ---- Aligning, stacking, sizing, shifting and linking items; going to rows and bars,
    // moving rows and dropping text (cSchedSRE_Align.cpp, cSchedSRE_GoTo.cpp) ----

    bool VPlnSRE_Can_Find_Bar_From_Selection() const override;
    void VPlnSRE_Show_Bar_From_Selection() override;
    bool VPlnSRE_Find_Bar_From_Selection(const rMoment& last, Long& bar, rMoment& start,
                                         rMoment& finish) override;
    // The line an item (file 1 bar, 2 text block, 3 picture) lands on when moved dy pixels down
    // from the line, and dy made relative to that line; the offset never becomes negative.
    void SchedSRE_Get_Item_Activity_yOff(Long line, UInt file, UInt id, Long* newLine, Int* dy) const;
    // Stores a text block's (2) or picture's (3) new rectangle, moved dy pixels down, with the
    // item's header as the caller has it (null: the stored one).
    void SchedSRE_Size_Item(UInt file, UInt id, Int section, Long line, Int borderWidth, Rect rect, Int dy,
                            rSchdlItem* item);

    // Rows (5): every text block, picture (as chosen) and bar of the selected lines' activities;
    // items (8): the selected ones. Not undoable: the application's undo is discarded.
    void VPlnSRE_Align_Selected_Items(bool, bool textBlocks, bool pictures) override;
    // Puts one text block or picture on the alignment grids by its options (line NilL: its own).
    void SchedSRE_Align_Item(Long line, UInt file, UInt id);
    // Each selected item (type 8) to a place of its activity's item table: MaxI the end (front),
    // 1 the start (back). Not undoable.
    void SchedSRE_Move_Sel_Front_Back(Int position);

    // Bits of rShiftItemsInfo::flags.
    static constexpr Char kShift_Later = 1, kShift_Selected = 2, kShift_Bars = 4, kShift_TextBlocks = 8,
                          kShift_Pictures = 16;
    // The view model moves the whole schedule; the view is redrawn.
    void SchedSRE_Shift_Schedule(const rShiftItemsInfo& info);
    // Moves text blocks and pictures (all, or those of the selection) in time; true when
    // something was shifted. Bars keep their dates, which come from scheduling.
    bool SchedSRE_Apply_Shift(const rShiftItemsInfo& info, bool undoable);
    // The undo and redo of the last recorded shift: the items' records as they were.
    void SchedSRE_Apply_Shift(const rMoment& offset, Int direction) override;

    // Finish-to-start links in sequence between the selected bars (items, selection order) or
    // the bars of the selected rows (top row first, item-table order); summary bars are left out.
    void SchedSRE_Link_Selected_Bars(bool undoable);
    void SchedSRE_Link_Bars_In_Selected_Rows();
    // Links each bar of the table (2-byte ids) to the next; a refused link stops the run and
    // nothing is recalculated, else the schedule and its summaries are.
    void SchedSRE_Link_Bars(cVLT* bars);
    // The undo and redo of linking: link (true) the selection again, or take the selected bars'
    // links away (false) and give the bars back the dates they had.
    void SchedSRE_Do_Sel_Link_Op(bool link) override;

    // The activity of the row id on its display line, shown and, when asked, added to the row
    // selection; false when there is none.
    bool SchedSRE_Go_To_Row_ID(UInt rowID, bool select);
    void SRE_Go_To_Row_ID(UInt rowID, bool select) override { SchedSRE_Go_To_Row_ID(rowID, select); }
    // Drags the selected rows to the line dropped on (not undoable).
    void VPlnSRE_Track_Move_Record(Point p, Int column, Long line) override;
    bool isSummaryProjectActivitySelected(UInt activity);
    // The GUIDs of the selected rows' summary activities, from the last selected line up.
    void getSelectedSummaryProjectActivityGUIDs(std::vector<std::wstring>& guids);
    // Text dropped on the timeline becomes a text block there; elsewhere the base takes it.
    void Util_Drop_Import_MoveStr(cStr* text, Point p) override;
    void Util_Drop_Import_Str(cFileInfo* file, Point p) override;
    // A new text block of the text (a file: its contents when it is a text file, else its path)
    // at the point, or centred in the timeline; nothing for an empty text.
    void SchedSRE_Add_Activity_TxtBlock(cStr* text, Point* p);
    void SchedSRE_Add_Activity_TxtBlock(cFileInfo* file, Point* p);

    // ---- end of aligning and going to ----

    // ---- Press tracking: items, bars and links; usage-graph presses (cSchedSRE_Track.cpp,
    // cSchedSRE_TrackLinks.cpp) ----

    // The arrow or revise tool pressed on a bar, text block or picture: selects it and, once
    // the press becomes a drag, moves or sizes it.
    void SRE_Track_SchedItem(Point p, Int clicks, const rSREA& a) override;
    // A press on a link or leader selects it; a press on its end handle drags that end.
    void SRE_Track_SchedLnkItem(Point p, Int clicks, const rSREA& a) override;
    // Drags the end of the pressed link or leader onto another bar or, for a leader, a free point;
    // a bar link dropped off every bar is deleted.
    void SchedSRE_TrackMoveLeader(Point p, const rSREA& a);
    // The bar under the pointer that a dragged end may go to (not the source itself, another of
    // its successors than otherEnd, nor one of its predecessors), shown selected; false, the
    // previous one's highlight dropped, when there is none.
    bool SchedSRE_Track_LinkABarLeader(const Point& mouse, Int section, UInt* target, Int* part, UInt source,
                                       UInt otherEnd);
    // Moves the successor end of the link from source to oldTarget (newTarget 0: removes it); a
    // target part (1, 3, 4, 6; 0 none) turns the type to the end dropped on. The moved link keeps
    // its place among the source's successors. False, nothing changed, when the view model
    // refuses the new end.
    bool SchedSRE_Move_BarLink(UInt source, UInt oldTarget, UInt newTarget, const rLink& link, Int targetPart,
                               Long unused) override;
    // The link tool pressed on a bar's start or finish: draws a link to another bar's end.
    void SchedSRE_Track_LinkABar(Point p, const rSREA& a);
    // The outline control of an activity: collapses or expands it (not undoable).
    void SchedSRE_Track_ActComp(Point p, const rSREA& a);
    // The bar tool on empty content: draws a new bar of the document's current bar style.
    void SchedSRE_Track_New_GraphBar(Point p, const rSREA& a);
    // Writes a finished bar drag: each moved bar through the drag writers, then the recalculation.
    void VPlnSRE_Move_BarMTbl_Bars(cVLT* table, Long line, UInt grabbedBar, Int mode, Int vertical) override;
    void SRE_Track_InsRptLine(Point p, const rSREA& a) override;
    // Sets up the edited cell's choice list (resources append, separated by ", "), then the
    // generic press on a cell's text.
    void SRE_Track_CellTE(Point p, Int clicks, const rSREA& a) override;
    // Presses in the resource-usage graph's heading band (cSchedSRE_Usage.cpp).
    void SRE_Track_ResourceUsage(Point p, const rSREA& a) override;
    // Deletes the selected bars, text blocks and pictures, then recalculates (clip/cSchedSRE_Delete.cpp).
    // Undoable asks first (tip 134, unless only summary bars go) and records the command; what goes
    // is recorded while the document records old values, as the commands' replays rely on.
    void VPlnSRE_Delete_Selected_Items(bool undoable) override;
    // Deletes the selected link items: bar links through the view model, leaders from their
    // items; then recalculates. Undoable records the command.
    void SchedSRE_Delete_Selected_LnkItems(bool undoable) override;

    // ---- end of press tracking of items, bars and links ----

    // ---- Press tracking: text blocks, pictures and double clicks (cSchedSRE_TrackItems.cpp) ----

    // Move or resize a text block or picture; constraint 0 none, 8 horizontal only, 4 vertical.
    void SchedSRE_Track_GraphTxt(Point p, const rSREA& a, Long constraint);
    void SchedSRE_Track_GraphPict(Point p, const rSREA& a, Long constraint);
    // The text-box tool pressed on a text block, or on empty content.
    void SchedSRE_Track_TE_TxtBlk(Point p, Int clicks, const rSREA& a);
    void SchedSRE_Track_New_TextBlk(Point p, const rSREA& a);

    // A picture opens at its natural size, a text block's editor at the word, a bar the form of
    // its activity; a bar link the link form, a leader its setup dialog.
    void SRE_Item_Double_Click(Point p, const rSelTL& locator) override;
    void SRE_LnkItem_Double_Click(const rSelTL& locator) override;
    void SchedSRE_Txt_Double_Click(Point p, Long line, UInt id);
    // A picture (not an embedded object) to the size of its picture, keeping its top-left;
    // without exact it only grows. Undoable.
    void SchedSRE_Pict_Size_Actual(Long line, UInt id, bool exact);
    // Moves the table's text blocks and pictures (kind, id, minutes, own vertical offset); a
    // selected item moves by the call's vertical offset instead. No recalculation follows.
    void VPlnSRE_Move_ItemMTbl_Items(cVLT* table, UInt kind, UInt grabbedItem, Int mode,
                                     Int vertical) override;

    // The undo of a size: where a text block or picture is (its activity's line from the
    // view's line index), and putting it back exactly.
    Long VPlnSRE_Activity_Line(UInt activity) const override { return SchedSRE_Activity_Line(activity); }
    bool VPlnSRE_Get_Item_Size(UInt file, UInt id, rItemSize* size) const override;
    void VPlnSRE_Restore_Item_Size(UInt file, UInt id, const rItemSize& size) override;

    // ---- end of press tracking of text blocks and pictures ----

    // ---- Item text, pictures, leaders, unlinking and row operations (cSchedSRE_ItemOps.cpp;
    // owner itemops) ----

    // Ends the editing of a text block: its text and look are stored, a block emptied of its
    // text is deleted, and a new one left empty is never made. Always true.
    bool SRE_Enter_Item_Text() override;
    // Keeps the open text-block editor over its block's anchor after a scroll or a resize.
    void SRE_VDate_Item_TERects() override;
    // A new picture item of the data (kind as the picture record's: -1 platform, -2 bitmap,
    // -100 composite) at the point, or centred in the timeline. The data is a heap block
    // (NEW_HDL) that the call takes over and disposes of.
    void SchedSRE_Add_Activity_Picture(char* data, Long size, Int kind, Point* where);
    // Picture import: an activity picture centred in the timeline, and the clipboard's picture.
    void SRE_Import_Picture(const char* data, Long length, Int itemType) override;
    void SRE_Import_Picture_Scrap(IPasteboard* pasteboard) override;
    // A new leader from a text block (2) or picture (3), selected, with its setup dialog.
    void SchedSRE_Add_BlkLeader(UInt itemType, UInt itemId, Long line);
    // Puts a new leader's free end 20 pixels off the first corner of the item that is in view;
    // the leader is left as it is when none is.
    void SchedSRE_Pos_Leader(UInt itemType, UInt itemId, rLeaderTL* leader);
    // Operation 1 removes the links of the selection (rows, bars or link items); the link type
    // is not used.
    void SchedSRE_Do_Sel_Link_Op(Int operation, Int linkType, bool undoable);
    // The same unlinking as the undo and redo of the Unlink command replay it: the current
    // command, the one replaying, stays.
    void SchedSRE_Replay_Unlink_Sel();
    void SchedSRE_Hide_Selected_Bars();
    // A new default activity at the line, at the outline level of the rows around it; askTip
    // warns first in a filtered or sorted outline.
    void SRE_Insert_New_RptLine(Long line, bool askTip) override;
    void SRE_Insert_Multiple_New_RptLines(Long line, Long count, bool askTip) override;
    // 1 expands, 2 collapses the selected rows; false when the selection does not allow it.
    bool SchedSRE_ExpComp_Sel(Int operation);

    // ---- end of item text, pictures, leaders ----

    // ---- Clipboard: the item scrap and the parts the record scrap shares with it
    // (clip/cSchedSRE_ItemScrap.cpp; owner clipitems) ----

    // The selected items to the clipboard: the item scrap, their picture and their text.
    void SchedSRE_Copy_Sel_Items();
    // Pastes the item scrap, or a picture from another program, of the pasteboard (null: the
    // system clipboard); false when it held none.
    bool SchedSRE_Paste_VPTI_Scrap(bool undoable, IPasteboard* pasteboard);
    bool SchedSRE_Paste_PICT_Scrap(bool undoable, IPasteboard* pasteboard);
    // The resources block: the resources (ids) with their calendars; reading it makes or
    // matches them by name in this document. False when the block is damaged.
    void SchedSRE_Write_Resources_Block(cScrapRWBf* stream, const std::set<Long>& resources);
    bool SchedSRE_Pre_Paste_Sel_Items(cScrapRWBf* stream);
    // An item record (bars 1, text blocks 2, pictures 3) as an object prepared for the
    // clipboard (durations in minutes, text looks in clipboard form).
    bool SchedSRE_Write_Scrap_Record(cScrapRWBf* stream, UInt file, UInt id);
    // A bar's task calendar and assignments after its record.
    void SchedSRE_Write_Bar_Scrap_Data(cScrapRWBf* stream, UInt bar);
    // The next record object of a scrap (an item, or an activity of the record scrap), its text
    // looks still in clipboard form (entering it converts them); null when damaged.
    cSRptLRBf* SchedSRE_Read_Scrap_Record(cScrapRWBf* stream);
    // A new row of this view model on the display line (the caller owns it) holding the stored
    // values of a scrap record's master record in this document's fonts, less its links to the
    // copying document's records, on the line's activity: what is entered for a pasted item.
    cSRptLRBf* SchedSRE_New_Row_From_Scrap(cSRptLRBf* scrap, Long displayLine);
    // A pasted bar's record made this document's: durations back from minutes, its style
    // resolved, no calendar, links, id or file GUID, a new GUID.
    void SchedSRE_Prepare_Pasted_Bar(cSRptLRBf* bar);
    // After the pasted bar was entered: its calendar and assignments; false when damaged.
    bool SchedSRE_Read_Bar_Scrap_Data(cScrapRWBf* stream, UInt newBar);
    // Read a resources block or a bar's calendar and assignments to its end without changing
    // anything: a paste checks its whole scrap before the first change. False when damaged.
    bool SchedSRE_Check_Resources_Block(cScrapRWBf* stream);
    bool SchedSRE_Check_Bar_Scrap_Data(cScrapRWBf* stream);

    // The parts of a copy of items: the item scrap (false when it could not be put), the relink
    // table of the selected items, their resources block, the picture and the text.
    bool SchedSRE_Copy_Sel_Items_Items(rVPTIScrap* head);
    void SchedSRE_Appnd_Item_ReLnkTbl(cScrapRWBf* stream);
    void SchedSRE_Pre_Copy_Sel_Items(cScrapRWBf* stream);
    void SchedSRE_Copy_Sel_Items_Picture(rVPTIScrap* head);
    void SchedSRE_Copy_Sel_Items_Text(rVPTIScrap* head);
    // The selected items drawn for copying, in selection order, in view coordinates (the
    // bitmap's bounds place them), each whole within the area.
    void SchedSRE_Draw_For_Copy_Sel_Items(ZOV::DrawingContext& dc, const Rect& area);

    // ---- end of clipboard: item scrap ----

    // ---- Clipboard: record scrap; cut, copy and delete of items, link items and rows
    // (clip/cSchedSRE_RecordScrap.cpp, clip/cSchedSRE_Delete.cpp; owner rowclip) ----

    // The schedule view's rows travel as activity rows.
    Int VPlnSRE_Record_ScrapType() const override { return 8; }
    // The record scrap's pre-block: the relink table of every item of the copied activities
    // (and of their hidden children) but summary bars, then the resources their bars use.
    void VPlnSRE_Pre_Copy_Sel_Records(cScrapRWBf* stream) override;
    // One activity with its items and, when it is collapsed, its hidden children; nothing for 0.
    void VPlnSRE_Copy_Record(UInt activity, cScrapRWBf* stream) override;
    // The resources block, made or matched by name in this document.
    bool VPlnSRE_Pre_Paste_Sel_Records(cScrapRWBf* stream) override;
    // Enters one pasted activity with new ids and GUIDs (inserted at the line unless it is
    // NilL); its new id, NilUI when the record could not be read.
    UInt VPlnSRE_Paste_Record(cScrapRWBf* stream, Long line) override;
    // Pastes the activity rows of the clipboard; a scrap that fails its check is refused with
    // alert (801, 30) before anything changes. False when the clipboard holds none.
    bool VPlnSRE_Paste_VPTR_Scrap(bool undoable) override;
    void SchedSRE_Appnd_Activities_ReLnkTbl(cScrapRWBf* stream);
    void SchedSRE_Add_Activity_To_ReLnkTbl(UInt activity, cReLnkTbl* table);

    // The editor layer's rows and cells first, then items (cut and copy) and link items (delete).
    bool VPlnSRE_Cut() override;
    bool VPlnSRE_Copy() override;
    bool VPlnSRE_Delete() override;
    // Deletes the selected rows' activities with their hidden children; undoable asks first
    // (tip 132 or 144) and records the command.
    void VPlnSRE_Delete_Selected_Records(bool undoable, bool recalculate) override;
    // Deletes the activity of the line as the undoable row delete does, without the tip: the
    // line becomes the selection; false when the line holds no activity.
    bool SchedSRE_Delete_Activity_Line(Long line);

    // A field written through the row edit buffer: the bar and activity checks of a cell edit,
    // then the activity's level, the default records up to its line and the recalculations.
    bool acceptChangedValue(UInt file, UInt field) override;
    void enterRowBuffer() override;

private:
    void SchedSRE_Delete_Rows(bool undoable, bool recalculate, bool tip);
    void SchedSRE_Recalculate_After_Shift();
    // Set by an entry that made the document's first bar: the period is fitted to it once the
    // entry is over, the cell staying selected.
    bool mFitPeriodAfterEntry = false;
    // Reads a whole record scrap (positioned after its head) without changing anything; false
    // at the first count out of bounds or object that does not read.
    bool SchedSRE_Check_Record_Scrap(cScrapRWBf* stream, Int count);
    bool SchedSRE_Check_Scrap_Activity(cScrapRWBf* stream, Int depth);
    UInt SchedSRE_Paste_Scrap_Activity(cScrapRWBf* stream, Long line, Int depth);

public:
    // ---- end of clipboard: record scrap ----

    // ---- Schedule view commands (commands/cSchedSRE_Commands.cpp, commands/cSchedSRE_Outline.cpp;
    // owner gcmds) ----

    // The pair the view leaves to the editor layer stays reachable by name.
    using cVPlnSRE::alignSelection;
    using cVPlnSRE::copy;
    using cVPlnSRE::cut;
    using cVPlnSRE::deleteSelected;
    using cVPlnSRE::formatFont;
    using cVPlnSRE::selectAll;
    using cVPlnSRE::selectBarTool;
    using cVPlnSRE::selectLinkTool;
    using cVPlnSRE::selectTextboxTool;
    using cVPlnSRE::showActivityInformationForm;

    void cut(bool& checked, bool& enabled, void* argument) const override;
    void copy(bool& checked, bool& enabled, void* argument) const override;
    // The editor layer's rows first, then the item scrap, then a picture from another program.
    void paste(void* argument) override;
    void paste(bool& checked, bool& enabled, void* argument) const override;
    void deleteSelected(bool& checked, bool& enabled, void* argument) const override;
    void linkBars(void* argument) override;
    void linkBars(bool& checked, bool& enabled, void* argument) const override;
    void unlinkBars(void* argument) override;
    void unlinkBars(bool& checked, bool& enabled, void* argument) const override;
    void hideSelected(void* argument) override;
    void hideSelected(bool& checked, bool& enabled, void* argument) const override;
    void selectAll(bool& checked, bool& enabled, void* argument) const override;
    void selectBarTool(bool& checked, bool& enabled, void* argument) const override;
    void selectLinkTool(bool& checked, bool& enabled, void* argument) const override;
    void selectTextboxTool(bool& checked, bool& enabled, void* argument) const override;
    void switchToScheduleView(void* argument) override;
    void switchToScheduleView(bool& checked, bool& enabled, void* argument) const override;
    void showCriticalPaths(void* argument) override;
    void showCriticalPaths(bool& checked, bool& enabled, void* argument) const override;
    void showLinks(void* argument) override;
    void showLinks(bool& checked, bool& enabled, void* argument) const override;
    void showSummaryBars(void* argument) override;
    void showSummaryBars(bool& checked, bool& enabled, void* argument) const override;
    void showResourcePercentUsage(void* argument) override;
    void showResourcePercentUsage(bool& checked, bool& enabled, void* argument) const override;
    void showAlignmentGrid(void* argument) override;
    void showAlignmentGrid(bool& checked, bool& enabled, void* argument) const override;
    void showSummaryGraphs(void* argument) override;
    void showSummaryGraphs(bool& checked, bool& enabled, void* argument) const override;
    void showAllAssignments(void* argument) override;
    void showAllAssignments(bool& checked, bool& enabled, void* argument) const override;
    void showResourcesBySelection(void* argument) override;
    void showResourcesBySelection(bool& checked, bool& enabled, void* argument) const override;
    void insertPointer(void* argument) override;
    void insertPointer(bool& checked, bool& enabled, void* argument) const override;
    void insertSummaryGraph(void* argument) override;
    void insertSummaryGraph(bool& checked, bool& enabled, void* argument) const override;
    void insertTextBox(void* argument) override;
    void insertTextBox(bool& checked, bool& enabled, void* argument) const override;
    void insertLegend(void* argument) override;
    void insertLegend(bool& checked, bool& enabled, void* argument) const override;
    void insertPicture(void* argument) override;
    void insertPicture(bool& checked, bool& enabled, void* argument) const override;
    void formatView(void* argument) override;
    void formatView(bool& checked, bool& enabled, void* argument) const override;
    void formatLink(void* argument) override;
    void formatLink(bool& checked, bool& enabled, void* argument) const override;
    void formatCriticalPath(void* argument) override;
    void formatCriticalPath(bool& checked, bool& enabled, void* argument) const override;
    void formatPointer(void* argument) override;
    void formatPointer(bool& checked, bool& enabled, void* argument) const override;
    void formatSummaryGraph(void* argument) override;
    void formatSummaryGraph(bool& checked, bool& enabled, void* argument) const override;
    void formatDatelines(void* argument) override;
    void formatDatelines(bool& checked, bool& enabled, void* argument) const override;
    void formatGridlines(void* argument) override;
    void formatGridlines(bool& checked, bool& enabled, void* argument) const override;
    void formatTextBox(void* argument) override;
    void formatTextBox(bool& checked, bool& enabled, void* argument) const override;
    void formatLegend(void* argument) override;
    void formatLegend(bool& checked, bool& enabled, void* argument) const override;
    void formatPicture(void* argument) override;
    void formatPicture(bool& checked, bool& enabled, void* argument) const override;
    void formatFont(void* argument) override;
    void autoFitOptions(void* argument) override;
    void autoFitOptions(bool& checked, bool& enabled, void* argument) const override;
    void alignSelection(bool& checked, bool& enabled, void* argument) const override;
    void alignmentGridOptions(void* argument) override;
    void alignmentGridOptions(bool& checked, bool& enabled, void* argument) const override;
    void bringToFront(void* argument) override;
    void bringToFront(bool& checked, bool& enabled, void* argument) const override;
    void sendToBack(void* argument) override;
    void sendToBack(bool& checked, bool& enabled, void* argument) const override;
    void shiftItems(void* argument) override;
    void shiftItems(bool& checked, bool& enabled, void* argument) const override;
    void saveBaseline(void* argument) override;
    void saveBaseline(bool& checked, bool& enabled, void* argument) const override;
    void clearBaseline(void* argument) override;
    void clearBaseline(bool& checked, bool& enabled, void* argument) const override;
    void shiftSchedule(void* argument) override;
    void shiftSchedule(bool& checked, bool& enabled, void* argument) const override;
    void showActivityInformationForm(bool& checked, bool& enabled, void* argument) const override;
    // Opens on a resource of the selection: the bar's assigned resources, or those of the
    // line's activity's bars (summary bars left out).
    void showResourceInformationForm(void* argument) override;
    void showResourceInformationForm(bool& checked, bool& enabled, void* argument) const override;
    void setTimelineRange(void* argument) override;
    void setTimelineRange(bool& checked, bool& enabled, void* argument) const override;
    void formatWBS(void* argument) override;
    void formatWBS(bool& checked, bool& enabled, void* argument) const override;
    void showAssignmentInformation(void* argument) override;
    void showAssignmentInformation(bool& checked, bool& enabled, void* argument) const override;
    void expandAll(void* argument) override;
    void expandAll(bool& checked, bool& enabled, void* argument) const override;
    void collapseAll(void* argument) override;
    void collapseAll(bool& checked, bool& enabled, void* argument) const override;
    void expandRow(void* argument) override;
    void expandRow(bool& checked, bool& enabled, void* argument) const override;
    void collapseRow(void* argument) override;
    void collapseRow(bool& checked, bool& enabled, void* argument) const override;
    void indentActivity(void* argument) override;
    void indentActivity(bool& checked, bool& enabled, void* argument) const override;
    void outdentActivity(void* argument) override;
    void outdentActivity(bool& checked, bool& enabled, void* argument) const override;
    // The argument is a pointer to the outline level (Long).
    void showOutlineLevel(void* argument) override;
    void showOutlineLevel(bool& checked, bool& enabled, void* argument) const override;
    // The argument is the menu's std::vector<MenuItem>: one "Show Level n" entry per outline
    // level, none when the outline is flat.
    void populateScheduleOutlineMenu(void* argument) override;

    // True for the time-period summary rows and labels, else the editor layer's answer.
    bool fontCommandsShouldBeEnabled() const override;
    // With exactly one legend selected its own format dialog, else the item format on the page.
    void formatItem(Int page);
    // Whether some compactable row is collapsed and whether some is expanded; either may be
    // null. Kept until the document, the display lines or an outline state change.
    void hasCollapsedExpandedActivities(bool* collapsed, bool* expanded) const;
    // Whether the selected rows or cells can be indented and outdented; either may be null.
    void selectionCanBeIndentedOutdented(bool* indent, bool* outdent) const;
    // How often the outline answer was worked out by walking the display lines (for tests).
    Long SchedSRE_Outline_Scans() const;

private:
    struct OutlineMemo;
    mutable std::shared_ptr<OutlineMemo> mOutlineMemo;

public:
    // ---- end of schedule view commands ----

    // ---- Action columns on the editor: geometry, drawing, hits and clicks (actions/); owner actions ----
    // The schedule kind of the action columns.
    cActnColView* VPlnSRE_New_ActnColView() const override;
    // ---- end of action columns ----

    // ---- Find and replace; spelling of columns and text boxes (find/); owner find ----
    // ---- end of find and replace ----

    // ---- Drops and pastes of files, pictures, texts and web addresses (drop/); owner drop ----
    // The Gantt view's own drop target (drop/cSchedSRE_Drop.cpp).
    cDropTarget* VPlnSRE_Build_DropTarget() override;
    // ---- end of drops ----

    // ---- Hover information and hover boxes (hover/); owner hover ----
    // The box of the armed hit: a bar's or revised bar's record box, a link's box, an inserted
    // project's; any other hit the editor layer's.
    cRezuzuve* Util_Create_Rezuzuve(cRezuzuveMon* monitor, char* data) override;
    // ---- end of hover information ----

    // ---- Context clicks and context menus (menus/); owner menus ----
    // ---- end of context menus ----

    // ---- Printing and page items (print/); owner print ----
    // ---- end of printing ----

private:
    ScheduleBarCircleIterator mBarIterator;  // the bar cycler

    // ---- members: structure, keys and outline ----
    rMoment mLastShownBarMoment{NilL, NilI};
    cReLnkTbl* mCurReLnkTbl = nullptr;  // owned

    // ---- members: selection ----

    // ---- members: cell entry ----

    // ---- members: hit testing ----
    mutable HitCounters mHitCounters;
    // What the reach index was last brought up to date for by the analysis; while it holds, a
    // pointer move asks the index without the walk over every line that the update makes.
    struct HitReachKey {
        ULong serial = 0;
        Long lines = -1, height = 0, top = 0, firstShown = 0, rebuilds = -1;
        bool links = false;
        bool operator==(const HitReachKey&) const = default;
    };
    mutable HitReachKey mHitReachKey;
    // The bar styles read during one pointer analysis (the document does not change meanwhile);
    // made on first use, kept only while an analysis runs.
    struct StyleMemo;
    mutable std::shared_ptr<StyleMemo> mStyleMemo;
    mutable bool mStyleMemoActive = false;
    HitReachKey SchedSRE_HitReachKey() const;

    // ---- members: drawing ----
    // Keys (file << 16 | id) of the items whose links or leaders were drawn in this pass.
    mutable std::unordered_set<ULong> mDrawnLinks;
    mutable std::shared_ptr<GanttReachIndex> mReach;  // made on first use
    mutable DrawCounters mCounters;
    // True while the generic editor draws the grid cells: the timeline is drawn afterwards.
    mutable bool mCellsPass = false;
    bool mWalkAllLines = false;

    // ---- members: aligning and going to ----
    // The records that the last recorded shift or linking changed, as they were on the other
    // side of the command, for its undo and redo.
    struct GopsJournal;
    std::shared_ptr<GopsJournal> mGopsJournal;

    // ---- members: action columns ----
    // ---- members: find and replace ----
    // ---- members: drops ----
    // ---- members: hover information ----
    // ---- members: context menus ----
    // ---- members: printing ----

    // ---- end of members ----
};

// Every resource assigned to a bar of the activity's item table and, when it is collapsed,
// of its hidden children.
void AddResourceRecords(cVPlnDB* db, Long activity, std::set<Long>& resources);

// The schedule editor of a document window over its schedule view model; the caller owns it.
cSchedSRE* MakeScheduleEditor(IUtilViewHost& host, cVPlnDB* db, cSchedSRpt* report);
