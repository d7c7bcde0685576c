// The destination-dependent rules of the grid drawing: which colour and width a gridline setting
// draws with on a bitmap (screen) or a printed page, and the alignment grid's spacing.
#pragma once

#include "core/cTypes.h"
#include "viewmodel/dateline/rGridlineInfo.h"

namespace ZOV {
class DrawingContext;
}

namespace SREDraw {

// The setting as drawn: an unset or unknown style becomes style 3, the default of the
// destination (the grid colour 1 pixel wide on a bitmap, black and the thinnest line elsewhere).
rGridlineInfo EffectiveGridline(const rGridlineInfo& info, bool bitmap);
// Width -1 is the thinnest line: 1.0 on a bitmap, 0.15 on a page.
float GridlineWidth(Int width, bool bitmap);
// Sets the context's colour (alpha 1) and line width for the setting.
void ApplyGridline(ZOV::DrawingContext& dc, const rGridlineInfo& info);

// A grid kind outside 1 to 4 is none (1), with a log line.
Int AlignGridKind(Int kind);
// The spacing the alignment grid and the vertical snapping step by: at least 1 pixel, with a
// log line when the stored value was below.
Int AlignGridStep(Int spacing, const char* what);

}  // namespace SREDraw
