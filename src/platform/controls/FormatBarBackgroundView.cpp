/*
 * Paints the strip anew on each draw: a gradient filled row by row, then two lines over it. The
 * set of greys depends on whether the owner window is the main window at that moment; nothing is
 * remembered between draws.
 */
#include "platform/controls/FormatBarBackgroundView.h"

#include <cmath>

#include "core/color/cZOVColor.h"
#include "graphics/draw/DrawingContext.h"
#include "platform/core/Window.h"

namespace plat {

FormatBarBackgroundView::FormatBarBackgroundView() : ControlView(kControlKindFormatBarBackground) {}

bool FormatBarBackgroundView::IsWindowActive() const {
    const Window* w = OwnerWindow();
    return w && w == MainWindow();
}

void FormatBarBackgroundView::Draw(ZOV::DrawingContext& dc) const {
    const float w = float(Frame().size.width), h = float(Frame().size.height);
    const bool active = IsWindowActive();
    // Greys out of 255: the gradient runs from the first to the second, top to bottom.
    const float from = active ? 150 : 213, to = active ? 145 : 207, line = active ? 190 : 229;
    const int rows = int(std::ceil(h));
    for (int y = 0; y < rows; ++y) {
        const float t = rows > 1 ? float(y) / float(rows - 1) : 0;
        // The factor 257 widens an 8-bit grey to 16 bits, as 255 * 257 = 65535; the top row of an
        // active strip goes from 150 to 38550.
        const UInt g = UInt(std::lround((from + (to - from) * t) * 257));
        dc.setLegacyColor(cZOVColor(g, g, g, true), 1);
        dc.fillRectangle(ZOV::Rectangle(0, float(y), w, float(y + 1)));
    }
    const UInt l = UInt(std::lround(line * 257));
    dc.setLegacyColor(cZOVColor(l, l, l, true), 1);
    // This y is fixed and does not follow h: the line runs through the middle of row 24, the foot
    // of a strip 25 high.
    dc.strokeLine(ZOV::Point2D(0, 24.5f), ZOV::Point2D(w, 24.5f));
    static const cZOVColor separator(28270, 28270, 28270, true);
    dc.setLegacyColor(separator, 1);
    dc.strokeLine(ZOV::Point2D(0, 0.5f), ZOV::Point2D(w, 0.5f));
}

}  // namespace plat
