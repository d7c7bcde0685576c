// The frame of a group box drawn by the platform (element "systemgroupbox"): the platform
// subclass made by the view-object factory embeds the group's controls in its own control.
#pragma once

#include "ui/control/cControl.h"

namespace VADIZ {

class cSystemGroupBox : public cStandardControl {
public:
    // Made through the view-object factory's CreateSystemGroupBoxControl.
    static IXMLResource* CreateInstance();

    std::string GetXMLClass() const override { return "systemgroupbox"; }
    ULong GetControlType() const override { return FOUR_CC("sgrp"); }
    bool IsWidgetContainer() const override { return true; }
    void AddWidgetGuides(const cWidget& widget, const cWidget& other, cGuides& guides,
                         bool inside) const override;
    // Setup becomes 106, with pane and id unchanged.
    bool HandleEvent(cPane* source, MessageID msg, ULong id, void* data) override;
};

}  // namespace VADIZ
