/*
 * Paints the circle of a radio button inside the square it is handed, choosing the mark by
 * Value(); everything else is inherited from CheckBoxView.
 */
#include "platform/controls/RadioButtonView.h"

#include "graphics/color/cColor.h"
#include "graphics/draw/DrawingContext.h"

namespace plat {

RadioButtonView::RadioButtonView() : CheckBoxView(kControlKindRadioButton) {}

void RadioButtonView::DrawMark(ZOV::DrawingContext& dc, const ZOV::Rectangle& s) const {
    const bool live = IsLive();
    const ZOV::Rectangle circle(s.minX() + 0.5f, s.minY() + 0.5f, s.maxX() - 0.5f, s.maxY() - 0.5f);
    dc.setColor(FaceColor());
    dc.fillEllipseInRectangle(circle);
    dc.setColor(live ? BorderColor() : DimBorderColor());
    dc.strokeEllipseInRectangle(circle);
    dc.setColor(live ? MarkColor() : DimTextColor());
    // Any value but 1 or 2 leaves the circle empty. The dot is inset 3 further than the circle: in
    // a square 12 wide it is 5 across.
    if (Value() == 1) {
        dc.fillEllipseInRectangle(
            ZOV::Rectangle(s.minX() + 3.5f, s.minY() + 3.5f, s.maxX() - 3.5f, s.maxY() - 3.5f));
    } else if (Value() == 2) {
        dc.setLineWidth(2);
        dc.strokeLine(ZOV::Point2D(s.minX() + 3.5f, s.minY() + 6),
                      ZOV::Point2D(s.maxX() - 3.5f, s.minY() + 6));
        dc.setLineWidth(1);
    }
}

}  // namespace plat
