// The schedule (Gantt) view: the schedule-family editor over a schedule document's activities,
// their bars, links, text blocks and pictures.
#pragma once

#include "views/schedule/editor/cVPlnSRE.h"
#include "views/schedule/nav/BarCircleIterator.h"

class cReLnkTbl;
class cSchedSRpt;
struct rGraphLink;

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
    void VPlnSRE_VDate_FontMgr_Settings() override { Util_VDate_FontMgr_Settings(); }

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

    // The base's sort, marked as the Gantt view's own: it keeps the outline.
    cVPlnSort* VPlnSRE_Build_Selection_Sort(Int direction) override;

    // Finding bars from the selection comes with the going-to operations; until then no bar is found.
    bool VPlnSRE_Can_Find_Bar_From_Selection() const override { return false; }
    void VPlnSRE_Show_Bar_From_Selection() override {}
    bool VPlnSRE_Find_Bar_From_Selection(const rMoment&, Long&, rMoment&, rMoment&) override { return false; }

    cReLnkTbl* SchedSRE_CurReLnkTbl() const { return mCurReLnkTbl; }
    const rMoment& SchedSRE_LastShownBarMoment() const { return mLastShownBarMoment; }

    // ---- end of structure, keys and outline ----

    // ---- Item selection and selection queries (cSchedSRE_Select.cpp) ----

    // ---- end of selection ----

    // ---- Cell entry, text styles, critical paths, hover triggers (cSchedSRE_Entry.cpp) ----

    // ---- end of cell entry ----

    // ---- Hit testing and mouse dispatch (cSchedSRE_Hit.cpp) ----

    // ---- end of hit testing ----

    // ---- More drawing (cSchedSRE_Draw.cpp) ----

    // ---- end of more drawing ----

private:
    ScheduleBarCircleIterator mBarIterator;  // the bar cycler

    // ---- members: structure, keys and outline ----
    rMoment mLastShownBarMoment{NilL, NilI};
    cReLnkTbl* mCurReLnkTbl = nullptr;  // owned

    // ---- members: selection ----

    // ---- members: cell entry ----

    // ---- members: hit testing ----

    // ---- members: drawing ----

    // ---- end of members ----
};

// The schedule editor of a document window over its schedule view model; the caller owns it.
cSchedSRE* MakeScheduleEditor(IUtilViewHost& host, cVPlnDB* db, cSchedSRpt* report);
