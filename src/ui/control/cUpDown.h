// The little arrows of a dialog (element "updown"): a click on either arrow reaches the
// controller as 165 with data pointing at a 32-bit direction, 1 up and 2 down. The platform
// subclass made by the view-object factory shows them and holds their value.
#pragma once

#include "ui/control/cControl.h"

namespace VADIZ {

class cUpDown : public cStandardControl {
public:
    // The directions a click carries.
    enum Direction : Long { kUp = 1, kDown = 2 };

    // Made through the view-object factory's CreateUpDownControl.
    static IXMLResource* CreateInstance();

    std::string GetXMLClass() const override { return "updown"; }
    ULong GetControlType() const override { return FOUR_CC("updn"); }
    Long GetControlCrossHeight() const override { return 17; }
    Long GetControlWinHeight() const override { return 19; }
    Long GetControlMacHeight() const override { return 13; }
    // The platform control's own value, unused by the framework.
    bool SetControlValue(Long value) override { return RawSetControlValue(value); }
    Long GetControlValue() const override { return RawGetControlValue(); }
    // Click, setup and focus become 165, 168, 166 and 167.
    bool HandleEvent(cPane* source, MessageID msg, ULong id, void* data) override;
};

}  // namespace VADIZ
