/*
 * Draws a check box as a square mark, centred vertically at the left, with an optional title
 * beside it, and answers hit tests for it. Draw works out the square and passes it to DrawMark,
 * then adds the focus ring and title.
 */
#include "platform/controls/CheckBoxView.h"

#include <cmath>

#include "core/text/cStr.h"
#include "graphics/color/cColor.h"
#include "graphics/draw/DrawingContext.h"

namespace plat {

namespace {

// Room between the mark and the title.
constexpr float kTitleGap = 5;

}  // namespace

CheckBoxView::CheckBoxView() : CheckBoxView(kControlKindCheckBox) {}

CheckBoxView::CheckBoxView(ULong kind) : ControlView(kind) { SetFocusable(true); }

Int CheckBoxView::PartAt(const HIPoint& p) const {
    // The whole bounds count as the box, so a click on the title hits it too.
    return Bounds().Contains(p) ? kControlCheckBoxPart : kControlNoPart;
}

void CheckBoxView::Draw(ZOV::DrawingContext& dc) const {
    const float w = float(Frame().size.width), h = float(Frame().size.height);
    const float top = std::floor((h - kMarkSize) / 2);
    const ZOV::Rectangle square(1, top, 1 + kMarkSize, top + kMarkSize);
    DrawMark(dc, square);
    // Comes before the early return below, so a box without a title still shows its focus.
    if (HasFocus())
        DrawFocusRing(dc, square.minX() - 1, square.minY() - 1, square.maxX() + 1, square.maxY() + 1);
    if (Title().empty()) return;
    UseSmallSystemFont(dc, IsLive());
    dc.drawStringLineWithAlignment(cStr(Title().c_str()), ZOV::Rectangle(square.maxX() + kTitleGap, 0, w, h),
                                   ZOV::kAlignLeft, ZOV::kAlignMiddle);
}

void CheckBoxView::DrawMark(ZOV::DrawingContext& dc, const ZOV::Rectangle& s) const {
    const bool live = IsLive();
    // The half-unit inset centres a line one unit wide inside the square's outer row of pixels.
    const ZOV::Rectangle box(s.minX() + 0.5f, s.minY() + 0.5f, s.maxX() - 0.5f, s.maxY() - 0.5f);
    dc.setColor(FaceColor());
    dc.fillRoundedRectangle(box, 3);
    dc.setColor(live ? BorderColor() : DimBorderColor());
    dc.strokeRoundedRectangle(box, 3);
    dc.setColor(live ? MarkColor() : DimTextColor());
    dc.setLineWidth(2);
    // 1 draws a tick from two strokes, 2 a dash, and other values leave the box empty.
    if (Value() == 1) {
        dc.strokeLine(ZOV::Point2D(s.minX() + 3, s.minY() + 6), ZOV::Point2D(s.minX() + 5, s.minY() + 9));
        dc.strokeLine(ZOV::Point2D(s.minX() + 5, s.minY() + 9), ZOV::Point2D(s.minX() + 9.5f, s.minY() + 3));
    } else if (Value() == 2) {
        dc.strokeLine(ZOV::Point2D(s.minX() + 3, s.minY() + 6), ZOV::Point2D(s.maxX() - 3, s.minY() + 6));
    }
    // Puts the width back for whatever is drawn next with this context.
    dc.setLineWidth(1);
}

}  // namespace plat
