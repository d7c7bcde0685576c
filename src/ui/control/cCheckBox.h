// A check box of a dialog (element "checkbox"): its title is the descriptor, its value 2 on,
// 4 mixed or 8 off; each click turns it on, or off when it was on, and reaches the controller
// as 55. The platform subclass made by the view-object factory shows it.
#pragma once

#include "ui/control/cControl.h"

namespace VADIZ {

class cCheckBox : public cStandardControl {
public:
    // Made through the view-object factory's CreateCheckBoxControl.
    static IXMLResource* CreateInstance();

    std::string GetXMLClass() const override { return "checkbox"; }
    ULong GetControlType() const override { return FOUR_CC("chec"); }
    Long GetControlCrossHeight() const override { return 16; }
    Long GetControlWinHeight() const override { return 16; }
    Long GetControlMacHeight() const override { return 16; }
    bool IsWidgetObeyTextAlignment() const override { return true; }
    void AddWidgetGuides(const cWidget& widget, const cWidget& other, cGuides& guides,
                         bool inside) const override;
    // Only 2, 4 and 8; any other value is refused (false, nothing changes).
    bool SetControlValue(Long value) override;
    // A platform value outside the three states reads as 0.
    Long GetControlValue() const override;
    // Toggles on a click before it travels on as 55; setup and focus become 58, 56 and 57.
    bool HandleEvent(cPane* source, MessageID msg, ULong id, void* data) override;
};

}  // namespace VADIZ
