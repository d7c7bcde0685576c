/*
 * Draws the welcome window's stretched background and its rollover buttons, and turns mouse events
 * into their lit and normal states. The button constructor installs HandleMouse, which passes
 * enter and exit events to the virtual setRolledOver; a subclass changes its own mark there and
 * then calls the base, which recolours the title and asks for a redraw. Measuring and drawing both
 * take their font from mAttributes through RolloverTitleFont, so the measured size fits the title
 * that is drawn.
 */
#include "shell/welcome/ZOVRolloverButton.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/platform/PlatformHosts.h"
#include "core/stream/rTInfo.h"
#include "core/text/cStr.h"
#include "graphics/color/cColor.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/image/cImage.h"
#include "graphics/text/ATSUITextLayoutManager.h"

using namespace plat;

namespace {

// The theme cursor of a link.
constexpr Int kRolloverPointingHand = 10;

const EventTypeSpec kRolloverMouseEvents[] = {
    {FOUR_CC("cntl"), 11},  // set cursor
    {FOUR_CC("cntl"), 23},  // mouse entered
    {FOUR_CC("cntl"), 24},  // mouse exited
};

// Counts up from 1 across all buttons, which leaves 0 free to mean that no tracking is installed.
Long NextRolloverTrackingTag() {
    static Long tag = 0;
    return ++tag;
}

rTInfo RolloverTitleFont(const ZOVAttributedTitle& a, bool live) {
    rTInfo info;
    info.font = a.fontNumber;
    info.size = a.size;
    // Bold, and underlined when asked.
    info.style = Char(1 | (a.underlined ? 4 : 0));
    info.hAlign = a.centred ? ZOV::kAlignCenter : ZOV::kAlignLeft;
    info.vAlign = ZOV::kAlignMiddle;
    // A button that cannot be pressed shows its title faded toward the page.
    const float fade = live ? 0.0f : 0.55f;
    // Each channel moves toward white by the fade: the normal grey of 0.4 becomes 0.4 + 0.6 * 0.55
    // = 0.73 on a disabled button and stays 0.4 on a live one.
    const ZOV::cColor colour(a.red + (1 - a.red) * fade, a.green + (1 - a.green) * fade,
                             a.blue + (1 - a.blue) * fade, 1);
    info.color = colour.legacyZOVColorValue();
    return info;
}

}  // namespace

ZOVBackgroundView::ZOVBackgroundView() : ControlView(kControlKindUserPane) {}
ZOVBackgroundView::~ZOVBackgroundView() = default;

// Null is accepted and leaves the view drawing nothing.
void ZOVBackgroundView::setBackgroundImage(ZOV::cImage* image) {
    if (image == mBackgroundImage.get()) return;
    mBackgroundImage = ZOV::RetainPointer<ZOV::cImage>(image);
    SetNeedsDisplay();
}

void ZOVBackgroundView::Draw(ZOV::DrawingContext& dc) const {
    const HIRect b = Bounds();
    drawRect(dc, ZOV::Rectangle(0, 0, float(b.size.width), float(b.size.height)));
}

void ZOVBackgroundView::drawRect(ZOV::DrawingContext& dc, const ZOV::Rectangle& area) const {
    if (!mBackgroundImage) return;
    const HIRect b = Bounds();
    const float w = float(b.size.width), h = float(b.size.height);
    // An empty view has to leave here, because the scale factors below divide by its width and
    // height.
    if (w <= 0 || h <= 0) return;
    dc.saveState();
    dc.setGlobalAlpha(1);
    if (area.minX() <= 0 && area.minY() <= 0 && area.width() >= w && area.height() >= h) {
        dc.drawImage(*mBackgroundImage, ZOV::Rectangle(0, 0, w, h), 0);
    } else {
        // The area is scaled into image coordinates: with an 800 x 600 image in a 400 x 300 view
        // both factors are 2, so the area from (100, 50) to (200, 150) shows the image from (200,
        // 100) to (400, 300).
        const ZOV::RectangleSize size = mBackgroundImage->size();
        const float sx = size.width() / w, sy = size.height() / h;
        const ZOV::Rectangle source(area.minX() * sx, area.minY() * sy, area.maxX() * sx, area.maxY() * sy);
        dc.drawSubimage(*mBackgroundImage, source, area);
    }
    dc.restoreState();
}

ZOVRolloverButton::ZOVRolloverButton() : ControlView(kControlKindPushButton) {
    mAttributes.fontNumber = SmallSystemFontNumber();
    InstallEventHandler(Target(), HandleMouse, Long(std::size(kRolloverMouseEvents)), kRolloverMouseEvents,
                        this, nullptr);
}

ZOVRolloverButton::~ZOVRolloverButton() = default;

// Leaves colour and underline alone, so a title changed while the mouse is over the button stays
// lit.
void ZOVRolloverButton::setAttributedTitle(const std::u16string& title, Int size, bool centred) {
    mAttributes.fontNumber = SmallSystemFontNumber();
    mAttributes.size = size;
    mAttributes.centred = centred;
    SetTitle(title);
    SetNeedsDisplay();
}

ZOV::RectangleSize ZOVRolloverButton::titleSize() const {
    // One layout manager, made on first use and never freed, serves all buttons, so the font has
    // to be set again before each measurement.
    static ZOV::ATSUITextLayoutManager* measure = new ZOV::ATSUITextLayoutManager(nullptr);
    if (Title().empty()) return ZOV::RectangleSize(0, 0);
    measure->setRawFontInfo(RolloverTitleFont(mAttributes, true));
    float w = 0, h = 0;
    measure->getStringLineMeasurements(cStr(Title().c_str()), &w, &h, nullptr, nullptr);
    return ZOV::RectangleSize(std::ceil(w), std::ceil(h));
}

void ZOVRolloverButton::setRolledOver(bool over) {
    mRolledOver = over;
    if (over) {
        mAttributes.red = kRolloverRed;
        mAttributes.green = kRolloverGreen;
        mAttributes.blue = kRolloverBlue;
    } else {
        mAttributes.red = mAttributes.green = mAttributes.blue = kNormalWhite;
    }
    SetNeedsDisplay();
}

void ZOVRolloverButton::resetCursorRects() {
    // Earlier tracking is taken down first, so a repeated call ends with tracking on under a fresh
    // tag.
    removeTrackingRect();
    SetTracksMouse(true);
    mRolloverTrackingRectTag = NextRolloverTrackingTag();
}

void ZOVRolloverButton::removeTrackingRect() {
    if (mRolloverTrackingRectTag > 0) SetTracksMouse(false);
    mRolloverTrackingRectTag = 0;
}

Int ZOVRolloverButton::PartAt(const HIPoint& p) const {
    return Bounds().Contains(p) ? kControlButtonPart : kControlNoPart;
}

void ZOVRolloverButton::drawTitle(ZOV::DrawingContext& dc, const ZOV::Rectangle& r) const {
    if (Title().empty()) return;
    dc.setRawFontInfo(RolloverTitleFont(mAttributes, IsLive()));
    dc.drawStringLine(cStr(Title().c_str()), r);
}

void ZOVRolloverButton::Draw(ZOV::DrawingContext& dc) const {
    const HIRect b = Bounds();
    drawTitle(dc, ZOV::Rectangle(0, 0, float(b.size.width), float(b.size.height)));
}

OSStatus ZOVRolloverButton::HandleMouse(EventHandlerCallRef, EventRef e, void* self) {
    auto* button = static_cast<ZOVRolloverButton*>(self);
    // A button that cannot be pressed neither lights up nor looks like a link.
    if (!button->IsLive()) return eventNotHandledErr;
    switch (e->Kind()) {
    case 11:
        if (ICursorHost* cursors = CursorHost_Get()) cursors->SetThemeCursor(kRolloverPointingHand);
        // Only the cursor event is reported as handled; enter and exit are passed on so that other
        // handlers can still act on them.
        return noErr;
    case 23:
        if (ICursorHost* cursors = CursorHost_Get()) cursors->SetThemeCursor(kRolloverPointingHand);
        button->setRolledOver(true);
        return eventNotHandledErr;
    case 24:
        if (ICursorHost* cursors = CursorHost_Get()) cursors->SetArrowCursor();
        button->setRolledOver(false);
        return eventNotHandledErr;
    default:
        return eventNotHandledErr;
    }
}

void ZOVURLButton::setRolledOver(bool over) {
    // Set before the base call, whose redraw request then covers the underline as well as the
    // colour.
    mAttributes.underlined = over;
    ZOVRolloverButton::setRolledOver(over);
}

ZOVGettingStartedButton::ZOVGettingStartedButton() = default;
ZOVGettingStartedButton::~ZOVGettingStartedButton() = default;

void ZOVGettingStartedButton::setImage(ZOV::cImage* image) {
    mImage = ZOV::RetainPointer<ZOV::cImage>(image);
    SetNeedsDisplay();
}

// The highlight image is held only while the mouse is over the button, and holding it is what
// tells Draw to paint it. A second enter keeps the image already loaded; if loading gives null,
// the title still changes colour and no highlight appears.
void ZOVGettingStartedButton::setRolledOver(bool over) {
    if (over && !mRollUnderImage)
        mRollUnderImage = ZOV::RetainPointer<ZOV::cImage>::Adopt(
            ZOV::cImage::createImageObjectFromResourcesWithName(cStr("RollUnder.png")));
    else if (!over)
        mRollUnderImage = ZOV::RetainPointer<ZOV::cImage>();
    ZOVRolloverButton::setRolledOver(over);
}

void ZOVGettingStartedButton::Draw(ZOV::DrawingContext& dc) const {
    const HIRect b = Bounds();
    const float w = float(b.size.width), h = float(b.size.height);
    // Painted first so that the icon and title lie on top; the saved state keeps the reduced
    // opacity from reaching them.
    if (mRollUnderImage) {
        dc.saveState();
        dc.setGlobalAlpha(kRollUnderOpacity);
        dc.drawImage(*mRollUnderImage, ZOV::Rectangle(0, 0, w, h), 0);
        dc.restoreState();
    }
    // The icon sits in the upper part, the title under it.
    const float titleHeight = std::max(20.0f, titleSize().height() + 4);
    // With a height of 150 and a measured title height of 16, the title band is 20 high and
    // iconBottom is 120, leaving 10 free below the title.
    const float iconBottom = h - titleHeight - 10;
    if (mImage) {
        const ZOV::RectangleSize size = mImage->size();
        // The icon's square is no larger than either image dimension, so small icons are not
        // enlarged. With iconBottom 120, a 64 x 64 image keeps side 64 and gets y = 12 + (108 -
        // 64) / 2 = 34. A button too low for an icon gives a side of zero or less and shows the
        // title alone.
        const float side = std::min({size.width(), size.height(), iconBottom - 12});
        if (side > 0) {
            dc.saveState();
            if (!IsLive()) dc.setGlobalAlpha(0.4f);
            const float x = (w - side) / 2, y = 12 + (iconBottom - 12 - side) / 2;
            dc.drawImage(*mImage, ZOV::Rectangle(x, y, x + side, y + side), ZOV::cImage::kKeepProportions);
            dc.restoreState();
        }
    }
    drawTitle(dc, ZOV::Rectangle(4, iconBottom, w - 4, iconBottom + titleHeight));
}
