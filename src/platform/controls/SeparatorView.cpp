/*
 * Draws a one-pixel line and a white line right beside it, picking the direction from the frame
 * alone.
 */
#include "platform/controls/SeparatorView.h"

#include "graphics/color/cColor.h"
#include "graphics/draw/DrawingContext.h"

namespace plat {

SeparatorView::SeparatorView() : ControlView(kControlKindSeparator) {}

void SeparatorView::Draw(ZOV::DrawingContext& dc) const {
    const float w = float(Frame().size.width), h = float(Frame().size.height);
    // A square frame counts as horizontal. The two lines together take two pixels of the shorter
    // side.
    const bool horizontal = w >= h;
    dc.setColor(IsLive() ? BorderColor() : DimBorderColor());
    if (horizontal)
        dc.fillRectangle(ZOV::Rectangle(0, 0, w, 1));
    else
        dc.fillRectangle(ZOV::Rectangle(0, 0, 1, h));
    dc.setColor(ZOV::cColor::white);
    if (horizontal)
        dc.fillRectangle(ZOV::Rectangle(0, 1, w, 2));
    else
        dc.fillRectangle(ZOV::Rectangle(1, 0, 2, h));
}

}  // namespace plat
