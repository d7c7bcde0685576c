// The schedule (Gantt) view: the schedule-family editor over a schedule document's activities,
// their bars, links, text blocks and pictures.
#pragma once

#include "views/schedule/editor/cVPlnSRE.h"
#include "views/schedule/nav/BarCircleIterator.h"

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
