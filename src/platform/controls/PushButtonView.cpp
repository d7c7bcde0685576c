/*
 * Draws the three button forms and tells where they can be hit. Draw hands the round form to
 * DrawHelp and paints the other two in layers, namely face and border, default ring, icon, title
 * and focus ring, so a later layer lies over an earlier one. The setters here store state and ask
 * for a redraw; Draw then combines that state with the value, title, focus and liveness it gets
 * through the base view. The pressed look comes in through SetPressed, since no mouse tracking is
 * done here.
 */
#include "platform/controls/PushButtonView.h"

#include <algorithm>
#include <cmath>

#include "core/text/cStr.h"
#include "graphics/color/cColor.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/image/cImage.h"
#include "platform/core/Window.h"

namespace plat {

namespace {

// Room between a bevel button's edge and an icon aligned to it.
constexpr float kIconMargin = 4;

}  // namespace

PushButtonView::PushButtonView(Form form) : ControlView(kControlKindPushButton), mForm(form) {
    SetFocusable(true);
}

// Defined here, where cImage.h is included, because the header only forward-declares the class
// that mIcon points to.
PushButtonView::~PushButtonView() = default;

// Null removes the icon: Draw then shows the title alone, and DrawHelp falls back to its question
// mark.
void PushButtonView::SetIcon(ZOV::cImage* icon) {
    mIcon = icon;
    SetNeedsDisplay();
}

void PushButtonView::SetIconPlacement(Int alignment, Long hoffset, Long voffset) {
    mIconAlignment = alignment;
    mIconHOffset = hoffset;
    mIconVOffset = voffset;
    SetNeedsDisplay();
}

void PushButtonView::SetPressed(bool pressed) {
    // Repeated calls with the same state, as while the mouse moves inside the button, cost no
    // redraw.
    if (pressed == mPressed) return;
    mPressed = pressed;
    SetNeedsDisplay();
}

bool PushButtonView::IsDefault() const {
    const Window* w = OwnerWindow();
    return w && w->DefaultButton() == this;
}

// The whole bounds count for every form, so the corners outside a help button's circle answer the
// button part too. The enabled state is not looked at.
Int PushButtonView::PartAt(const HIPoint& p) const {
    return Bounds().Contains(p) ? kControlButtonPart : kControlNoPart;
}

// Splits the alignment into one side for each axis and lets the same rule place both. An axis the
// alignment does not name stays in the middle, so kAlignTop is centred horizontally.
ZOV::Rectangle PushButtonView::IconRect(Int alignment, Long hoffset, Long voffset, float width, float height,
                                        float iconWidth, float iconHeight) {
    enum Side { kStart, kMiddle, kEnd };
    Side h = kMiddle, v = kMiddle;
    switch (alignment) {
    case kAlignCenter:
        break;
    case kAlignLeft:
        h = kStart;
        break;
    case kAlignRight:
        h = kEnd;
        break;
    case kAlignTop:
        v = kStart;
        break;
    case kAlignBottom:
        v = kEnd;
        break;
    case kAlignTopLeft:
        h = v = kStart;
        break;
    case kAlignBottomLeft:
        h = kStart;
        v = kEnd;
        break;
    case kAlignTopRight:
        h = kEnd;
        v = kStart;
        break;
    case kAlignBottomRight:
        h = v = kEnd;
        break;
    // kAlignSystemDirection and any unlisted value end here: at the left, centred vertically.
    default:
        // Left to right, as the desktop writes.
        h = kStart;
        break;
    }
    // Offsets push the icon away from the edge it keeps to; a centred icon moves by them.
    auto place = [](Side side, float room, float size, float offset) {
        switch (side) {
        case kStart:
            return kIconMargin + offset;
        case kEnd:
            // With a room of 100, an icon of 16 and an offset of 5, the start side gives 9 and the
            // end side 100 - 16 - 4 - 5 = 75, so the icon ends 9 short of the edge either way.
            return room - size - kIconMargin - offset;
        default:
            // Rounding down comes before the offset, so whole offsets keep a centred icon on whole
            // units: room 21 and size 16 give 2, not 2.5.
            return std::floor((room - size) / 2) + offset;
        }
    };
    const float x = place(h, width, iconWidth, float(hoffset));
    const float y = place(v, height, iconHeight, float(voffset));
    return ZOV::Rectangle(x, y, x + iconWidth, y + iconHeight);
}

void PushButtonView::DrawHelp(ZOV::DrawingContext& dc) const {
    const ZOV::Rectangle b(0, 0, float(Frame().size.width), float(Frame().size.height));
    // The circle takes the shorter side less 1, which leaves room for its outline: a 30 by 20
    // button gets a diameter of 19, starting at x 5 and y 0.
    const float d = std::min(b.width(), b.height()) - 1;
    const ZOV::Rectangle circle(std::floor((b.width() - d) / 2), std::floor((b.height() - d) / 2),
                                std::floor((b.width() - d) / 2) + d, std::floor((b.height() - d) / 2) + d);
    dc.setColor(mPressed ? PressedColor() : FaceColor());
    dc.fillEllipseInRectangle(circle);
    dc.setColor(IsLive() ? BorderColor() : DimBorderColor());
    dc.strokeEllipseInRectangle(circle);
    if (mIcon) {
        if (!IsLive()) dc.setGlobalAlpha(0.5f);
        const ZOV::RectangleSize s = mIcon->size();
        // The icon gets a square no larger than its own shorter side, so it is never enlarged, and
        // it stays at least 1 inside the circle.
        const float side = std::min({s.width(), s.height(), d - 2});
        const ZOV::Rectangle r(circle.centerPoint().x() - side / 2, circle.centerPoint().y() - side / 2,
                               circle.centerPoint().x() + side / 2, circle.centerPoint().y() + side / 2);
        dc.drawImage(*mIcon, r, ZOV::cImage::kKeepProportions);
    } else {
        UseSmallSystemFont(dc, IsLive());
        dc.drawStringLineWithAlignment(cStr("?"), circle, ZOV::kAlignCenter, ZOV::kAlignMiddle);
    }
    if (HasFocus()) {
        dc.setColor(FocusColor());
        dc.setLineWidth(2);
        dc.strokeEllipseInRectangle(
            ZOV::Rectangle(circle.minX() + 1, circle.minY() + 1, circle.maxX() - 1, circle.maxY() - 1));
    }
}

void PushButtonView::Draw(ZOV::DrawingContext& dc) const {
    if (mForm == kRound) {
        DrawHelp(dc);
        return;
    }
    const float w = float(Frame().size.width), h = float(Frame().size.height);
    const bool live = IsLive();
    // Only a bevel button stays down through its value; a push button with value 1 still looks
    // raised.
    const bool down = mPressed || (mForm == kBevel && Value() == 1);
    const ZOV::Rectangle body(0.5f, 0.5f, w - 0.5f, h - 0.5f);
    const float corner = mForm == kPush ? 8.0f : (mBevelKind == kBevelRounded ? 6.0f : 0.0f);
    // A flat button shows its face only while it is down.
    if (!mFlat || down) {
        dc.setColor(down ? PressedColor() : FaceColor());
        dc.fillRoundedRectangle(body, corner);
        dc.setColor(live ? BorderColor() : DimBorderColor());
        dc.strokeRoundedRectangle(body, corner);
    }
    // The ring needs a live button, so a disabled default button looks like any other disabled
    // one.
    if (mForm == kPush && IsDefault() && live) {
        dc.setColor(AccentColor());
        dc.setLineWidth(2);
        dc.strokeRoundedRectangle(ZOV::Rectangle(1, 1, w - 1, h - 1), corner);
        // Back to the thin line, or later strokes in this context would come out 2 wide.
        dc.setLineWidth(1);
    }
    if (mIcon) {
        const ZOV::RectangleSize s = mIcon->size();
        const float iw = std::min(s.width(), w), ih = std::min(s.height(), h);
        // The saved state confines the half opacity to the icon; the title shows its disabled look
        // through UseSmallSystemFont instead.
        dc.saveState();
        if (!live) dc.setGlobalAlpha(0.5f);
        dc.drawImage(*mIcon, IconRect(mIconAlignment, mIconHOffset, mIconVOffset, w, h, iw, ih),
                     ZOV::cImage::kKeepProportions);
        dc.restoreState();
    }
    if (!Title().empty()) {
        UseSmallSystemFont(dc, live);
        dc.drawStringLineWithAlignment(cStr(Title().c_str()), ZOV::Rectangle(2, 0, w - 2, h),
                                       ZOV::kAlignCenter, ZOV::kAlignMiddle);
    }
    if (HasFocus()) DrawFocusRing(dc, 1, 1, w - 1, h - 1);
}

}  // namespace plat
