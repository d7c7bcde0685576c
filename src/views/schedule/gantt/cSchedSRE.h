// The schedule (Gantt) view: the schedule-family editor over a schedule document's activities,
// their bars, links, text blocks and pictures.
#pragma once

#include "views/schedule/editor/cVPlnSRE.h"
#include "views/schedule/nav/BarCircleIterator.h"

class cSchedSRpt;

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

    BarCircleIterator& barIterator() { return mBarIterator; }

private:
    BarCircleIterator mBarIterator;
    cSRptLRBf* mRowBuffer = nullptr;  // owned, made on first use
};

// The schedule editor of a document window over its schedule view model; the caller owns it.
cSchedSRE* MakeScheduleEditor(IUtilViewHost& host, cVPlnDB* db, cSchedSRpt* report);
