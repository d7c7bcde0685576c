// The schedule (Gantt) view: the schedule-family editor over a schedule document's activities,
// their bars, links, text blocks and pictures.
#pragma once

#include "views/schedule/editor/cVPlnSRE.h"
#include "views/schedule/nav/BarCircleIterator.h"

class cSchedSRpt;
class cFontMgr;
struct rGraphLink;
struct rSchdlItem;

// Half the size of the symbol drawn at a bar point (kinds 1 to 9) of the style.
Int Get_Link_RadOff(cVPlnDB* db, Int revisedMode, UInt style, Int kind);

class cSchedSRE : public cVPlnSRE {
public:
    cSchedSRE(IUtilViewHost& host, cVPlnDB* db, cSchedSRpt* report);
    ~cSchedSRE() override;

    Int utilityType() const override { return 5; }
    rMoment momentForPoint(const ZOV::Point2D& p) const override;
    cSRptLRBf* getLRBf(UInt file) override;

    bool VPlnSRE_Has_Bars() const override { return true; }
    bool VPlnSRE_Has_Links() const override { return true; }
    bool VPlnSRE_Has_TBlocks() const override { return true; }
    bool VPlnSRE_Has_Picts() const override { return true; }

    // The bars of the line's activity in the order of its item table (back to front), each drawn
    // when its rectangle with labels meets the area being drawn, clipped to the line.
    void SRE_Draw_Schedule_Line_Contents(ZOV::DrawingContext& dc, Int section, Long line,
                                         const Rect& lineRect) const override;
    void SchedSRE_Draw_Line_Bar(ZOV::DrawingContext& dc, UInt bar, Int section, const Rect& lineRect,
                                const Rect& clipped) const;
    void SRE_Draw_Row_BackGround(ZOV::DrawingContext&, Long, const Rect&) const override {}
    void SRE_Draw_PgItems(ZOV::DrawingContext&) const override {}

    // ---- Link geometry (cSchedSRE_Links.cpp); line tops and link ends are 32-bit ----

    // The display line of a bar's activity and that line's true top; false off the display.
    bool SchedSRE_Get_Bar_LineNum_RTop32(UInt bar, Long* line, Long* top) const;
    // The point of a bar where a bar-to-bar link ends, kind 1 (start) or 3 (finish), moved to the
    // revised bar when that is shown; v is relative to the top of the bar's line. The pull-back
    // is the radius of the symbol at that point when asked, else 0.
    bool SchedSRE_Get_Bar_Link_Coords(Int kind, UInt bar, Int section, Int* h, Int* v, bool wantPullBack,
                                      Int* pullBack) const;
    // The link record of the n-th successor (1-based) of a bar whose line top is rowTop.
    bool SchedSRE_Get_Bar_GraphLink(UInt bar, Long rowTop, Long n, rGraphLink* link) const;

    BarCircleIterator& barIterator() { return mBarIterator; }

    // ---- Structure, keys and outline (cSchedSRE.cpp, cSchedSRE_Keys.cpp) ----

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
    bool SchedSRE_Set_TxtItem_TInfo(UInt item, Long line, const rTInfo& attrs, Int mask);
    bool SchedSRE_Set_ItemTE_TInfo(const rTInfo& attrs, Int mask);
    // Makes the document's critical-path table (evaluated) or drops it; all lines are redrawn.
    void SchedSRE_Set_Show_CritPath(bool show);
    // Arms the hover monitor over the bar or bar link under the pointer.
    void SRE_Process_ToolTips(const Point& p, rSREA* hit) override;

    // ---- end of cell entry ----

    // ---- Hit testing and mouse dispatch (cSchedSRE_Hit.cpp) ----

    // ---- end of hit testing ----

    // ---- More drawing (cSchedSRE_Draw.cpp) ----

    // ---- end of more drawing ----

private:
    BarCircleIterator mBarIterator;
    cSRptLRBf* mRowBuffer = nullptr;  // owned, made on first use

    // ---- members: structure, keys and outline ----

    // ---- members: selection ----

    // ---- members: cell entry ----

    // ---- members: hit testing ----

    // ---- members: drawing ----

    // ---- end of members ----
};

// The schedule editor of a document window over its schedule view model; the caller owns it.
cSchedSRE* MakeScheduleEditor(IUtilViewHost& host, cVPlnDB* db, cSchedSRpt* report);
