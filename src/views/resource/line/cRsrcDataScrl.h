// A data line that lists sub-lines and scrolls them with a vertical scroll bar of its own in the
// line's multipurpose strip; the assignment-bars line is its one kind.
#pragma once

#include <boost/shared_ptr.hpp>

#include "views/resource/line/cRsrcDataView.h"

class cRsrcScrlBar;
struct rGraphBar;

// A rectangle from 32-bit top and bottom, clamped to the 16-bit range.
Rect RsrcDataScrl_Clamp_Rect(Long top, Int left, Long bottom, Int right);

class cRsrcDataScrl : public cRsrcDataView {
public:
    static constexpr Int kObjectType = 725;
    static constexpr Int kScrlClassVersion = 1;

    explicit cRsrcDataScrl(cRsrcData* owner);
    ~cRsrcDataScrl() override;

    Int ObjectType() const override;
    // The data view's record, then Int version (1) and UInt the first visible sub-line.
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;

    void RsrcDataView_Draw_Title_Cell_Contents(ZOV::DrawingContext& dc, const cRsrcSRE* sre, UInt rsrc,
                                               Rect line, Rect maxView, Long dataLine) override;
    void RsrcDataView_Draw_TitleCell_Data(ZOV::DrawingContext& dc, const cRsrcSRE* sre, UInt rsrc, Long id,
                                          Rect line, Rect maxView) override;
    void RsrcDataView_Draw_Schedule_Line(ZOV::DrawingContext& dc, const cRsrcSRE* sre, Long line, UInt rsrc,
                                         Rect r, Long dataLine) override;
    Int RsrcDataView_Min_Height() override;
    Int RsrcDataView_MultiPurpose_Width(const cRsrcSRE* sre) override;
    Int RsrcDataView_Dflt_Height() override;
    void RsrcDataView_Flag_Compacted(bool compact) override;
    void RsrcDataView_Track_MultiPur(cRsrcSRE* sre, Point pt, rSREA hit) override;

    virtual void RsrcDataScrl_Draw_SubLine(ZOV::DrawingContext& dc, const cRsrcSRE* sre, Long line, UInt rsrc,
                                           Rect sub, Long k, Rect dataLine);
    virtual void RsrcDataScrl_Draw_SubTitleLine(ZOV::DrawingContext& dc, const cRsrcSRE* sre, UInt rsrc,
                                                Rect sub, Rect dataLine, Rect maxView, Long k);
    virtual void RsrcDataScrl_Draw_Summary(ZOV::DrawingContext& dc, const cRsrcSRE* sre, UInt rsrc, Rect r);
    virtual Int RsrcDataScrl_SubLine_Height(const cRsrcSRE* sre, UInt rsrc, Long k) const;
    virtual Long RsrcDataScrl_Num_SubLines(const cRsrcSRE* sre, UInt rsrc) const;
    virtual Int RsrcDataScrl_Get_yGrid_Coord(cRsrcSRE* sre, UInt rsrc, Long line, Long dataLine, Rect r,
                                             Int y, Int offset, Int* k, rGraphBar* bar);

    // The top of sub-line k in a rectangle whose top is top, in 32 bits: with thousands of
    // sub-lines it lies far outside the 16-bit range.
    Long RsrcDataScrl_SubLine_Top(const cRsrcSRE* sre, Long top, Long k, UInt rsrc) const;
    // Clamped to the 16-bit range, so that a far sub-line never wraps into view.
    Rect RsrcDataScrl_SubLineRect(const cRsrcSRE* sre, Rect r, Long k, UInt rsrc) const;
    Long RsrcDataScrl_Num_Vis_SubLines(const cRsrcSRE* sre, Rect r, UInt rsrc) const;
    Long RsrcDataScrl_Document_Height(const cRsrcSRE* sre, UInt rsrc) const;
    bool RsrcDataScrl_Find_SubLineNum(cRsrcSRE* sre, UInt rsrc, Rect r, Int y, Int* k);
    // Scrolls sub-line k into view; false when nothing moved (no scroll bar, or already shown).
    bool RsrcDataScrl_Show_SubLineNum(cRsrcSRE* sre, UInt rsrc, Long line, Long dataLine, Int k, Int* offset);
    // Lays out, makes or drops the scroll bar for the title and timeline rectangles of the line.
    bool RsrcDataScrl_VDate_SBar(const cRsrcSRE* sre, UInt rsrc, Rect title, Rect maxView, Rect timeline);

    UInt RsrcDataScrl_TopSubLine() const { return mTopSubLine; }
    void RsrcDataScrl_Set_TopSubLine(UInt k) { mTopSubLine = k; }
    const boost::shared_ptr<cRsrcScrlBar>& RsrcDataScrl_SBar() const { return mScrollBar; }
    void RsrcDataScrl_Disp_SBar();

protected:
    Int mScrlVersion = 0;
    UInt mTopSubLine = 1;
    boost::shared_ptr<cRsrcScrlBar> mScrollBar;
};
