// Link lines between graphics: their path by the link style's routing, drawing with
// arrowheads, the enclosing rectangle and the hit test. A link's ends are 32-bit so that a link
// between rows thousands of lines apart is computed where it really runs; each segment is
// clipped to the area it is drawn or tested in before it becomes 16-bit.
#pragma once

#include "views/schedule/graphics/GraphRecords.h"

namespace ZOV {
class DrawingContext;
}

void Calculate_GraphLink_Points(rGraphLink* link);
// thinner asks for the style's thin variant; selected draws in the selection colours, which
// pulse when active.
void DRAW_GraphLink(ZOV::DrawingContext& ctx, rGraphLink* link, bool thinner, bool selected, bool active);
// The line width DRAW_GraphLink strokes with.
float GraphLink_LineWidth(const cLinkStyle& style, bool thinner);
Rect GET_GraphLink_ENCL_RECT(rGraphLink* link);
bool PT_On_Link_Handle(Point p, Int h, Int v, Int slop);
// 2 on the start handle, 4 on the end handle, 3 on the line, 1 for no hit.
Int ANALYZE_GRAPH_LINK(Point p, rGraphLink* link, Int slop);
void drawSelectedLinkOverlay(ZOV::DrawingContext& ctx, const rGraphLink& link, bool active);

// Clips the segment a-b to r (inclusive); false when nothing of it lies there.
bool ClipSegment(rLongPoint a, rLongPoint b, const Rect& r, Point* ca, Point* cb);
