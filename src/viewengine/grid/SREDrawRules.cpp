/*
 * Turns a gridline setting into the colour and line width to draw with, and bounds two
 * alignment-grid values. ApplyGridline asks the context once whether it draws to a bitmap,
 * resolves the setting with EffectiveGridline and then gets the width to draw from GridlineWidth.
 */
#include "viewengine/grid/SREDrawRules.h"

#include "core/log/W_Bug.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/helpers/GrLib.h"

namespace SREDraw {

rGridlineInfo EffectiveGridline(const rGridlineInfo& info, bool bitmap) {
    if (info.style == 1 || info.style == 2) return info;
    rGridlineInfo g;
    g.style = 3;
    g.color = bitmap ? kGridLineColor : kPureBlackLineColor;
    g.width = bitmap ? 1 : -1;
    return g;
}

float GridlineWidth(Int width, bool bitmap) {
    if (width == -1) return bitmap ? 1.0f : 0.15f;
    // Negative widths other than -1 give 0: -2 gives 0.0, while 3 gives 3.0.
    return width < 0 ? 0.0f : float(width);
}

void ApplyGridline(ZOV::DrawingContext& dc, const rGridlineInfo& info) {
    const bool bitmap = dc.hasBitmapDestination();
    const rGridlineInfo g = EffectiveGridline(info, bitmap);
    dc.setLegacyColor(g.color, 1.0f);
    dc.setLineWidth(GridlineWidth(g.width, bitmap));
}

Int AlignGridKind(Int kind) {
    if (kind >= 1 && kind <= 4) return kind;
    W_Bug("SRE - alignment grid kind outside 1 to 4 taken as none", kind);
    return 1;
}

Int AlignGridStep(Int spacing, const char* what) {
    if (spacing >= 1) return spacing;
    W_Bug(what, spacing);
    return 1;
}

}  // namespace SREDraw
