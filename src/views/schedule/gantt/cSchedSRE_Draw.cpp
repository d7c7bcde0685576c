#include <algorithm>

#include "document/cVPlnDB.h"
#include "graphics/draw/DrawingContext.h"
#include "views/schedule/gantt/cSchedSRE.h"
#include "views/schedule/graphics/BarGraphics.h"
#include "views/schedule/graphics/GraphRecords.h"

namespace {
Rect SchedSREDraw_Intersection(const Rect& a, const Rect& b) {
    return Rect{std::max(a.top, b.top), std::max(a.left, b.left), std::min(a.bottom, b.bottom),
                std::min(a.right, b.right)};
}
}  // namespace

void cSchedSRE::SRE_Draw_Schedule_Line_Contents(ZOV::DrawingContext& dc, Int section, Long line,
                                                const Rect& lineRect) const {
    cVPlnDB* db = utilDB();
    const UInt activity = SRE_RecDisTbl_RecID(line);
    if (!db || activity == NilUI || activity == 0) return;
    const Rect clipped = SchedSREDraw_Intersection(lineRect, SRE_ContRect());
    const bool visible = (clipped.right > clipped.left || clipped.bottom > clipped.top) &&
                         dc.rectangleIntersectsCurrentDrawingArea(ZOV::Rectangle(lineRect));
    // Bars of lines out of view have nothing to show here.
    if (!visible) return;
    for (Long n = 1;; ++n) {
        const UInt bar = db->VPlnDB_Activity_VisBar_RecID(activity, n);
        if (bar == 0) break;
        if (db->VPlnDB_Bar_Hidden(bar)) continue;
        SchedSRE_Draw_Line_Bar(dc, bar, section, lineRect, clipped);
    }
}

void cSchedSRE::SchedSRE_Draw_Line_Bar(ZOV::DrawingContext& dc, UInt bar, Int section, const Rect& lineRect,
                                       const Rect& clipped) const {
    rGraphBar g;
    if (!VPlnSRE_Get_Bar_GraphBar(bar, section, lineRect.top, true, &g)) return;
    Rect r{};
    if (!BAR_ENCL_RECT(dc, &g, &r, kLabelMode_Schedule) || r.right <= r.left || r.bottom <= r.top) return;
    const Rect timeline = SRE_SchedRect(section);
    const Rect contents = SRE_ContRect();
    if (timeline.right <= timeline.left) return;
    // Edges that touch count as meeting.
    if (r.bottom < contents.top || r.top > contents.bottom || r.right < timeline.left ||
        r.left > timeline.right)
        return;
    if (!dc.rectangleIntersectsCurrentDrawingArea(ZOV::Rectangle(r))) return;
    dc.saveState();
    dc.clipToRectangle(ZOV::Rectangle(
        Rect{Int(clipped.top + 1), Int(clipped.left + 1), Int(clipped.bottom - 1), Int(clipped.right - 1)}));
    DRAW_GRAPH_BAR(dc, &g, kLabelMode_Schedule);
    dc.restoreState();
}
