// The hour-usage data line of a resource row.
#pragma once

#include "views/resource/line/cRsrcDataScale.h"

// Adds a work histogram and its scale to cRsrcDataScale through three overrides, and declares no
// fields of its own, so the drawing reads the view's model and database on each call.
class cRsrcHourUsg : public cRsrcDataScale {
public:
    explicit cRsrcHourUsg(cRsrcData* owner);

    void RsrcDataView_Draw_Title_Cell_Contents(ZOV::DrawingContext& dc, const cRsrcSRE* sre, UInt rsrc,
                                               Rect line, Rect maxView, Long dataLine) override;
    void RsrcDataView_Draw_Schedule_Line(ZOV::DrawingContext& dc, const cRsrcSRE* sre, Long line, UInt rsrc,
                                         Rect r, Long dataLine) override;
    cRDScale* RsrcDataScale_Create_Scale() override;
};
