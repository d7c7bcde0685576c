// A blank control whose look and behaviour belong to the controller (element "customcontrol"):
// the platform gives it an area, an optional frame, clicks, keys and focus, and each reaches
// the controller as a message of its own (85 to 91). The platform subclass draws the frame.
#pragma once

#include "ui/control/cControl.h"

namespace VADIZ {

class cDrawInfo;

class cCustomControl : public cStandardControl {
public:
    // Made through the view-object factory's CreateCustomControl.
    static IXMLResource* CreateInstance();

    void ReadAttributes(cResourceParser& parser, const XML::CXMLObject& element) override;
    void WriteAttributes(cResourceParser& parser, XML::CXMLObject& element) const override;
    std::string GetXMLClass() const override { return "customcontrol"; }
    ULong GetControlType() const override { return FOUR_CC("cust"); }

    // The standard control's rule when the control wants the focus; otherwise false.
    bool ResetFocus() override;
    // Click 31 becomes 85, double click 86, draw 87 (after the frame), setup 89, focus 90 and
    // 91; a key (40) is offered as 88 first and travels on as 40 when nobody takes it.
    bool HandleEvent(cPane* source, MessageID msg, ULong id, void* data) override;

    // From the enclosing view's coordinates into the control's own.
    void NormalizePoint(cPoint& p) const;
    // Invalidates the control and has the window drawn at once.
    void Update();

    // Draws the frame before the controller draws the content; the platform subclass's.
    virtual void DrawFrame(cDrawInfo&) {}
    virtual bool TracksMouseEnterExit() const { return mTracksMouseEnterExit; }
    virtual void SetTracksMouseEnterExit(bool track) { mTracksMouseEnterExit = track; }
    virtual bool IsHovered() const { return mHovered; }
    virtual void SetIsHovered(bool hovered) { mHovered = hovered; }

    bool IsFramed() const { return mFramed; }
    void SetFramed(bool framed) { mFramed = framed; }
    bool IsWantFocus() const { return mWantFocus; }
    void SetWantFocus(bool want) { mWantFocus = want; }
    bool IsWantDrawFocus() const { return mWantDrawFocus; }
    void SetWantDrawFocus(bool want) { mWantDrawFocus = want; }
    // Kept by the platform subclass as the keyboard focus comes and goes.
    bool HasFocus() const { return mHasFocus; }
    // Whether a focus ring belongs around the control now (the platform adds its own test of
    // the window being active).
    bool ShowsFocusRing() const { return mWantFocus && mWantDrawFocus && mHasFocus; }
    void SetHasFocus(bool focused) { mHasFocus = focused; }

protected:
    bool mFramed = true;
    bool mWantFocus = false;
    bool mWantDrawFocus = true;
    bool mTracksMouseEnterExit = false;
    bool mHovered = false;
    bool mHasFocus = false;
};

}  // namespace VADIZ
