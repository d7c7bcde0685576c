// The resource view: the schedule-family editor over a schedule document's resources, one row
// per resource with its data lines below the resource's own text.
#pragma once

#include "views/schedule/editor/cVPlnSRE.h"

class cRsrcSRpt;

class cRsrcSRE : public cVPlnSRE {
public:
    static constexpr Int kObjectType = 722;

    cRsrcSRE(IUtilViewHost& host, cVPlnDB* db, cRsrcSRpt* report);
    ~cRsrcSRE() override;

    Int utilityType() const override { return 6; }
    cSRptLRBf* getLRBf(UInt file) override;
    cRsrcSRpt* RsrcSRpt() const;

    // The resource view of the front document window; null when there is none.
    static cRsrcSRE* frontResourceView(bool displayedOnly);

    void VPlnSRE_VDate_FontMgr_Settings() override;
    bool VPlnSRE_Can_Find_Bar_From_Selection() const override;
    void VPlnSRE_Show_Bar_From_Selection() override;
    bool VPlnSRE_Find_Bar_From_Selection(const rMoment& from, Long& line, rMoment& start,
                                         rMoment& finish) override;
    void VPlnSRE_Show_Record_Format(Int tab) override;
    void SRE_Draw_Schedule_Line_Contents(ZOV::DrawingContext& dc, Int section, Long line,
                                         const Rect& r) const override;
};
