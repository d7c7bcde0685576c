// Which part of a bar lies under a point, whether a bar meets a selection rectangle, and which
// label a point falls in. Marker sizes and body heights below 5 pixels count as 5 here, so that
// thin bars and small markers stay easy to hit; the rectangle tests use the true sizes.
// Part codes: 0 nothing, 1 to 3 the scheduled start marker, body and finish marker, 4 to 6 the
// revised ones (or the extensions), 7 to 9 the actual ones (8 also the progress inside the bar).
#pragma once

#include "views/schedule/graphics/GraphRecords.h"

namespace ZOV {
class TextLayoutManager;
}

bool ANALYZE_COMPONENTPARTDef(Point p, Int x1, Int x2, Int y, const rCOMPONENTPARTDef* part, Int* code,
                              Int milestone);
// The Gantt and resource views pass progressSelectable false, the bar-style editor true.
bool ANALYZE_GRAPH_BAR(Point p, rGraphBar* bar, Int* code, bool progressSelectable);
bool COMPONENTPARTDef_IN_RECT(Int x1, Int x2, Int y, const rCOMPONENTPARTDef* part, Rect r);
bool GRAPH_BAR_IN_RECT(rGraphBar* bar, Rect r);
// The last label (drawn on top) whose box with shadow holds the point; its anchor as 1 to 10.
bool ANALYZE_GRAPH_BAR_DATACELL(ZOV::TextLayoutManager& layout, rGraphBar& bar, const Point& p,
                                rBarDataCell& cell, Int& anchor, LabelMode mode);
