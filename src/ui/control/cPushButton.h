// A push button of a dialog (element "pushbutton"): its click reaches the controller as message
// 136. The platform subclass made by the view-object factory shows it.
#pragma once

#include "ui/control/cControl.h"

namespace VADIZ {

class cPushButton : public cStandardControl {
public:
    enum IconAlign : Long { kAlignStart = 1, kAlignCenter = 2, kAlignEnd = 3 };

    // Made through the view-object factory's CreatePushButtonControl.
    static IXMLResource* CreateInstance();

    void ReadAttributes(cResourceParser& parser, const XML::CXMLObject& element) override;
    void WriteAttributes(cResourceParser& parser, XML::CXMLObject& element) const override;
    std::string GetXMLClass() const override { return "pushbutton"; }
    ULong GetControlType() const override { return FOUR_CC("push"); }
    Long GetControlCrossHeight() const override { return 19; }
    Long GetControlWinHeight() const override { return 21; }
    Long GetControlMacHeight() const override { return 17; }
    bool IsWidgetObeyTextAlignment() const override { return true; }
    // Only 2, 4 and 8; any other value is refused (false, nothing changes).
    bool SetControlValue(Long value) override;
    // A platform value outside the three states reads as 0.
    Long GetControlValue() const override;
    // Turns the generic click, setup and focus messages into the push button's own.
    bool HandleEvent(cPane* source, MessageID msg, ULong id, void* data) override;

    bool mDefault = false;
    bool mCancel = false;
    bool mHelp = false;
    // Toggles between down (2) and up (8) on each click, unless a control group holds it.
    bool mStayDown = false;
    bool mFlat = false;
    Long mIconID = 0;
    Long mDisabledIconID = 0;
    Long mIconHAlign = kAlignCenter;
    Long mIconVAlign = kAlignCenter;
    Long mIconHOffset = 0;
    Long mIconVOffset = 0;
};

}  // namespace VADIZ
