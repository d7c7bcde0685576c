#include "views/resource/line/cRsrcDataScrl.h"

#include "core/stream/cRWBf.h"
#include "views/resource/line/cRsrcScrlBar.h"

cRsrcDataScrl::cRsrcDataScrl(cRsrcData* owner) : cRsrcDataView(owner) {}
cRsrcDataScrl::~cRsrcDataScrl() = default;

Int cRsrcDataScrl::ObjectType() const { return kObjectType; }

Int cRsrcDataScrl::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cRsrcDataView::Obj_ApndTo_RWBf(stream);
    if (err) return err;
    if ((err = stream->RWBf_Apnd_Int(kScrlClassVersion))) return err;
    return stream->RWBf_Apnd_UInt(mTopSubLine);
}

Int cRsrcDataScrl::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cRsrcDataView::Obj_GetFrom_RWBf(stream);
    if (err) return err;
    if ((err = stream->RWBf_Get_Int(mScrlVersion))) return err;
    return stream->RWBf_Get_UInt(mTopSubLine);
}

void cRsrcDataScrl::RsrcDataView_Draw_Title_Cell_Contents(ZOV::DrawingContext& dc, const cRsrcSRE* sre,
                                                          UInt rsrc, Rect line, Rect maxView, Long dataLine) {
    cRsrcDataView::RsrcDataView_Draw_Title_Cell_Contents(dc, sre, rsrc, line, maxView, dataLine);
}
void cRsrcDataScrl::RsrcDataView_Draw_TitleCell_Data(ZOV::DrawingContext& dc, const cRsrcSRE* sre, UInt rsrc,
                                                     Long id, Rect line, Rect maxView) {
    cRsrcDataView::RsrcDataView_Draw_TitleCell_Data(dc, sre, rsrc, id, line, maxView);
}
void cRsrcDataScrl::RsrcDataView_Draw_Schedule_Line(ZOV::DrawingContext& dc, const cRsrcSRE* sre, Long line,
                                                    UInt rsrc, Rect r, Long dataLine) {
    cRsrcDataView::RsrcDataView_Draw_Schedule_Line(dc, sre, line, rsrc, r, dataLine);
}
Int cRsrcDataScrl::RsrcDataView_Min_Height() {
    return mAttr.mCompacted ? mAttr.mMinCompactedHeight : Int(70);
}
Int cRsrcDataScrl::RsrcDataView_MultiPurpose_Width(const cRsrcSRE*) { return 0; }
Int cRsrcDataScrl::RsrcDataView_Dflt_Height() { return RsrcDataView_Min_Height(); }
void cRsrcDataScrl::RsrcDataView_Flag_Compacted(bool compact) {
    cRsrcDataView::RsrcDataView_Flag_Compacted(compact);
    if (compact) mScrollBar.reset();
}
void cRsrcDataScrl::RsrcDataView_Track_MultiPur(cRsrcSRE*, Point, rSREA) {}

void cRsrcDataScrl::RsrcDataScrl_Draw_SubLine(ZOV::DrawingContext&, const cRsrcSRE*, Long, UInt, Rect, Long,
                                              Rect) {}
void cRsrcDataScrl::RsrcDataScrl_Draw_SubTitleLine(ZOV::DrawingContext&, const cRsrcSRE*, UInt, Rect, Rect,
                                                   Rect, Long) {}
void cRsrcDataScrl::RsrcDataScrl_Draw_Summary(ZOV::DrawingContext&, const cRsrcSRE*, UInt, Rect) {}
Int cRsrcDataScrl::RsrcDataScrl_SubLine_Height(const cRsrcSRE*, UInt, Long) const { return 30; }
Long cRsrcDataScrl::RsrcDataScrl_Num_SubLines(const cRsrcSRE*, UInt) const { return 25; }
Int cRsrcDataScrl::RsrcDataScrl_Get_yGrid_Coord(cRsrcSRE*, UInt, Long, Long, Rect, Int y, Int, Int*,
                                                rGraphBar*) {
    return y;
}

Rect cRsrcDataScrl::RsrcDataScrl_SubLineRect(const cRsrcSRE*, Rect r, Long, UInt) const { return r; }
Long cRsrcDataScrl::RsrcDataScrl_Num_Vis_SubLines(const cRsrcSRE*, Rect, UInt) const { return 0; }
Long cRsrcDataScrl::RsrcDataScrl_Document_Height(const cRsrcSRE*, UInt) const { return 0; }
bool cRsrcDataScrl::RsrcDataScrl_Find_SubLineNum(cRsrcSRE*, UInt, Rect, Int, Int*) { return false; }
bool cRsrcDataScrl::RsrcDataScrl_Show_SubLineNum(cRsrcSRE*, UInt, Long, Long, Int, Int*) { return false; }
bool cRsrcDataScrl::RsrcDataScrl_VDate_SBar(const cRsrcSRE*, UInt, Rect, Rect, Rect) { return false; }
void cRsrcDataScrl::RsrcDataScrl_Disp_SBar() { mScrollBar.reset(); }
