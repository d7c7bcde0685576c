// A separator line of a dialog (element "seperator", the layouts' own spelling); the platform
// subclass made by the view-object factory draws it.
#pragma once

#include "ui/control/cControl.h"

namespace VADIZ {

class cSeparator : public cStandardControl {
public:
    // Made through the view-object factory's CreateSeperatorControl.
    static IXMLResource* CreateInstance();

    std::string GetXMLClass() const override { return "seperator"; }
    ULong GetControlType() const override { return FOUR_CC("sep "); }
    // The setup message becomes the separator's own.
    bool HandleEvent(cPane* source, MessageID msg, ULong id, void* data) override;
};

}  // namespace VADIZ
