// A colour chooser (element "colorpopup"): a swatch of the colour on a framed button that opens
// the system colour picker. Built on a custom control inside it (id times 1000).
#pragma once

#include "core/color/cZOVColor.h"
#include "ui/control/cControl.h"

namespace VADIZ {

class cCustomControl;

class cColorPopUp : public cControl {
public:
    // The framework's own class, made through the view-object factory.
    static IXMLResource* CreateInstance();

    std::string GetXMLClass() const override { return "colorpopup"; }
    ULong GetControlType() const override { return FOUR_CC("colr"); }
    Long GetControlCrossHeight() const override { return 19; }
    Long GetControlWinHeight() const override { return 21; }
    Long GetControlMacHeight() const override { return 17; }
    bool IsWidgetObeyTextAlignment() const override { return true; }
    // Makes the swatch button over the whole control, once, in its disabled look.
    void Create() override;
    void EnableSelf() override;
    void DisableSelf() override;
    void ShowSelf() override;
    void HideSelf() override;
    void InvalidateSelf() override;
    // The part's click opens the picker and reports 68; its draw paints the swatch.
    bool HandleEvent(cPane* source, MessageID msg, ULong id, void* data) override;

    cZOVColor GetColor() const { return mColor; }
    // Also redraws the swatch.
    void SetColor(cZOVColor colour);
    cCustomControl* GetPart() const { return mPart; }

private:
    bool DrawSwatch(void* data);

    cCustomControl* mPart = nullptr;
    cZOVColor mColor = cZOVColor::black;
};

}  // namespace VADIZ
