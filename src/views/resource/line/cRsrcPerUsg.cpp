#include "views/resource/line/cRsrcPerUsg.h"

#include "views/resource/scale/cPerUsgScale.h"

cRsrcPerUsg::cRsrcPerUsg(cRsrcData* owner) : cRsrcDataScale(owner) {}

void cRsrcPerUsg::RsrcDataView_Draw_Title_Cell_Contents(ZOV::DrawingContext& dc, const cRsrcSRE* sre,
                                                        UInt rsrc, Rect line, Rect maxView, Long dataLine) {
    cRsrcDataScale::RsrcDataView_Draw_Title_Cell_Contents(dc, sre, rsrc, line, maxView, dataLine);
}

void cRsrcPerUsg::RsrcDataView_Draw_Schedule_Line(ZOV::DrawingContext& dc, const cRsrcSRE* sre, Long line,
                                                  UInt rsrc, Rect r, Long dataLine) {
    cRsrcDataScale::RsrcDataView_Draw_Schedule_Line(dc, sre, line, rsrc, r, dataLine);
}

cRDScale* cRsrcPerUsg::RsrcDataScale_Create_Scale() { return new cPerUsgScale(this); }
