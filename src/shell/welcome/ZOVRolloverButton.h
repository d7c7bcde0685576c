// The drawn pieces of the welcome window: a view that stretches a background image over itself,
// and buttons that light up while the mouse is over them (the pointing hand shows over them):
// link buttons underline their title, the large buttons show a highlight image under their icon
// and title.
#pragma once

#include <string>

#include "core/obj/RetainPointer.h"
#include "graphics/geometry/Geometry.h"
#include "platform/controls/ControlView.h"

namespace ZOV {
class cImage;
}

// The fonts of the window's titles: the desktop's interface family in bold, at a size.
struct ZOVAttributedTitle {
    Int fontNumber = 0;
    Int size = 13;
    bool centred = false;
    bool underlined = false;
    // Calibrated RGB, opaque.
    float red = 0.4f, green = 0.4f, blue = 0.4f;
};

class ZOVBackgroundView : public plat::ControlView {
public:
    ZOVBackgroundView();
    ~ZOVBackgroundView() override;

    ZOV::cImage* backgroundImage() const { return mBackgroundImage.get(); }
    // Retained; another image than the one shown redraws the view.
    void setBackgroundImage(ZOV::cImage* image);

    void Draw(ZOV::DrawingContext& dc) const override;
    // The area of the view to draw (its own coordinates): the whole image for the whole view,
    // else the part of the image that is stretched over that area.
    void drawRect(ZOV::DrawingContext& dc, const ZOV::Rectangle& area) const;
    // Clicks go through to the window.
    Int PartAt(const plat::HIPoint&) const override { return plat::kControlNoPart; }

private:
    ZOV::RetainPointer<ZOV::cImage> mBackgroundImage;
};

class ZOVRolloverButton : public plat::ControlView {
public:
    // The title's colours: grey while the mouse is elsewhere, blue while it is over the button.
    static constexpr float kNormalWhite = 0.4f;
    static constexpr float kRolloverRed = 0.043f, kRolloverGreen = 0.26f, kRolloverBlue = 0.4627f;

    ZOVRolloverButton();
    ~ZOVRolloverButton() override;

    // The tag set in the window's description; it picks the button's texts.
    Long tag() const { return mTag; }
    void setTag(Long tag) { mTag = tag; }

    // The title in the window's bold interface font at the size; recoloured by the state.
    void setAttributedTitle(const std::u16string& title, Int size, bool centred);
    const ZOVAttributedTitle& attributedTitle() const { return mAttributes; }
    // The width and height the title needs, whole pixels.
    ZOV::RectangleSize titleSize() const;

    bool isRolledOver() const { return mRolledOver; }
    // The whole title turns blue (over) or grey (normal); subclasses add their own marks.
    virtual void setRolledOver(bool over);

    // The tracking area over the visible button, made anew each time (its tag goes up by one);
    // 0 while none is installed.
    Long rolloverTrackingRectTag() const { return mRolloverTrackingRectTag; }
    void resetCursorRects();
    void removeTrackingRect();

    void Draw(ZOV::DrawingContext& dc) const override;
    Int FocusPart() const override { return plat::kControlButtonPart; }
    Int PartAt(const plat::HIPoint& p) const override;

protected:
    void drawTitle(ZOV::DrawingContext& dc, const ZOV::Rectangle& r) const;
    ZOVAttributedTitle mAttributes;

private:
    static plat::OSStatus HandleMouse(plat::EventHandlerCallRef call, plat::EventRef event, void* self);

    Long mTag = 0;
    bool mRolledOver = false;
    Long mRolloverTrackingRectTag = 0;
};

// A link button: the title is underlined while the mouse is over it.
class ZOVURLButton : public ZOVRolloverButton {
public:
    void setRolledOver(bool over) override;
};

// A large button: an icon over a centred title, and under both, while the mouse is over it, the
// image "RollUnder.png" stretched over the button at 80 % opacity.
class ZOVGettingStartedButton : public ZOVRolloverButton {
public:
    static constexpr float kRollUnderOpacity = 0.8f;

    ZOVGettingStartedButton();
    ~ZOVGettingStartedButton() override;

    ZOV::cImage* rollUnderImage() const { return mRollUnderImage.get(); }
    ZOV::cImage* image() const { return mImage.get(); }
    // Retained.
    void setImage(ZOV::cImage* image);
    void setRolledOver(bool over) override;
    void Draw(ZOV::DrawingContext& dc) const override;

private:
    ZOV::RetainPointer<ZOV::cImage> mRollUnderImage;
    ZOV::RetainPointer<ZOV::cImage> mImage;
};
