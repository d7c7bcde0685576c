/*
 * Draws the panel, its border and then the title; without a title the frame takes over the title's
 * height and fills the view.
 */
#include "platform/controls/GroupBoxView.h"

#include "core/text/cStr.h"
#include "graphics/color/cColor.h"
#include "graphics/draw/DrawingContext.h"

namespace plat {

GroupBoxView::GroupBoxView() : ControlView(kControlKindGroupBox) {}

void GroupBoxView::Draw(ZOV::DrawingContext& dc) const {
    const float w = float(Frame().size.width), h = float(Frame().size.height);
    const float top = Title().empty() ? 0 : kTitleHeight;
    // The half-unit inset keeps the thin border inside the view: a titled box of 100 by 60 is
    // framed from (0.5, 16.5) to (99.5, 59.5).
    const ZOV::Rectangle frame(0.5f, top + 0.5f, w - 0.5f, h - 0.5f);
    dc.setColor(PaneColor());
    dc.fillRoundedRectangle(frame, 6);
    dc.setColor(IsLive() ? BorderColor() : DimBorderColor());
    dc.strokeRoundedRectangle(frame, 6);
    if (Title().empty()) return;
    UseSmallSystemFont(dc, IsLive());
    dc.drawStringLineWithAlignment(cStr(Title().c_str()), ZOV::Rectangle(4, 0, w - 4, kTitleHeight),
                                   ZOV::kAlignLeft, ZOV::kAlignMiddle);
}

}  // namespace plat
