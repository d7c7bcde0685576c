// A radio button of a dialog (element "radiobutton"): its title is the descriptor, its value
// 2 on, 4 mixed or 8 off. A click only reports 149; its control group or the controller sets
// the value. The platform subclass made by the view-object factory shows it.
#pragma once

#include "ui/control/cControl.h"

namespace VADIZ {

class cRadioButton : public cStandardControl {
public:
    // Made through the view-object factory's CreateRadioButtonControl.
    static IXMLResource* CreateInstance();

    std::string GetXMLClass() const override { return "radiobutton"; }
    ULong GetControlType() const override { return FOUR_CC("radi"); }
    Long GetControlCrossHeight() const override { return 15; }
    Long GetControlWinHeight() const override { return 15; }
    Long GetControlMacHeight() const override { return 15; }
    bool IsWidgetObeyTextAlignment() const override { return true; }
    void AddWidgetGuides(const cWidget& widget, const cWidget& other, cGuides& guides,
                         bool inside) const override;
    // Only 2, 4 and 8; any other value is refused (false, nothing changes).
    bool SetControlValue(Long value) override;
    // A platform value outside the three states reads as 0.
    Long GetControlValue() const override;
    // Click, setup and focus become 149, 152, 150 and 151.
    bool HandleEvent(cPane* source, MessageID msg, ULong id, void* data) override;
};

}  // namespace VADIZ
