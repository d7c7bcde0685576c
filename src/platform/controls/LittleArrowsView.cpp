/*
 * Splits one small view into an upper and a lower button, for hit testing and for drawing alike.
 * The pressed part is the only state of its own: setting it asks for a redraw, and Draw then fills
 * that half in the pressed colour.
 */
#include "platform/controls/LittleArrowsView.h"

#include <vector>

#include "graphics/color/cColor.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/geometry/cGeometry.h"

namespace plat {

LittleArrowsView::LittleArrowsView() : ControlView(kControlKindLittleArrows) { SetFocusable(true); }

Int LittleArrowsView::PartAt(const HIPoint& p) const {
    if (!Bounds().Contains(p)) return kControlNoPart;
    // The middle itself belongs to the lower half: at a height of 22, y = 10.9 hits the up part
    // and y = 11 the down part.
    return p.y < Frame().size.height / 2 ? kControlUpButtonPart : kControlDownButtonPart;
}

void LittleArrowsView::SetPressedPart(Int part) {
    if (part == mPressed) return;
    mPressed = part;
    SetNeedsDisplay();
}

void LittleArrowsView::Draw(ZOV::DrawingContext& dc) const {
    // The middle is cut to a whole number, so both faces share one edge and the dividing line lies
    // on it.
    const float w = float(Frame().size.width), h = float(Frame().size.height), mid = float(int(h / 2));
    const bool live = IsLive();
    const ZOV::Rectangle up(0.5f, 0.5f, w - 0.5f, mid), down(0.5f, mid, w - 0.5f, h - 0.5f);
    for (const auto& [r, part] :
         {std::pair{up, kControlUpButtonPart}, std::pair{down, kControlDownButtonPart}}) {
        dc.setColor(mPressed == part ? PressedColor() : FaceColor());
        dc.fillRectangle(r);
    }
    dc.setColor(live ? BorderColor() : DimBorderColor());
    dc.strokeRoundedRectangle(ZOV::Rectangle(0.5f, 0.5f, w - 0.5f, h - 0.5f), 4);
    dc.strokeLine(ZOV::Point2D(0.5f, mid), ZOV::Point2D(w - 0.5f, mid));
    // Two small triangles, pointing away from the middle.
    dc.setColor(live ? MarkColor() : DimTextColor());
    const float cx = w / 2;
    for (int i = 0; i < 2; ++i) {
        // At a height of 22 the upper triangle has its tip at 3.5 and base at 6.5, the lower its
        // tip at 18.5 and base at 15.5.
        const float tip = i == 0 ? mid / 2 - 2 : mid + (h - mid) / 2 + 2;
        const float base = i == 0 ? tip + 3 : tip - 3;
        ZOV::cPolygon triangle;
        triangle.addPoint(ZOV::Point2D(cx, tip));
        triangle.addPoint(ZOV::Point2D(cx + 3.5f, base));
        triangle.addPoint(ZOV::Point2D(cx - 3.5f, base));
        dc.fillGeometry(triangle);
    }
    if (HasFocus()) DrawFocusRing(dc, 0, 0, w, h);
}

}  // namespace plat
