#include "platform/controls/StaticTextView.h"

#include "core/text/cStr.h"
#include "graphics/draw/DrawingContext.h"

namespace plat {

StaticTextView::StaticTextView() : ControlView(kControlKindStaticText) {}

void StaticTextView::SetJustification(Int justification) {
    mJustification = justification;
    SetNeedsDisplay();
}

void StaticTextView::Draw(ZOV::DrawingContext& dc) const {
    if (Title().empty()) return;
    const ZOV::HorizontalAlignment h = mJustification == kCenter       ? ZOV::kAlignCenter
                                       : mJustification == kFlushRight ? ZOV::kAlignRight
                                                                       : ZOV::kAlignLeft;
    UseSmallSystemFont(dc, IsLive());
    // Text sits at the top of a label taller than a line, as a label's first line does.
    dc.drawStringLineWithAlignment(
        cStr(Title().c_str()), ZOV::Rectangle(0, 0, float(Frame().size.width), float(Frame().size.height)), h,
        ZOV::kAlignTop);
}

}  // namespace plat
