// A fill-pattern chooser (element "patternpopup"): an owner-drawn popup menu (id times 1000)
// of the drawing layer's 58 pattern items, each drawn in black and the popup's colour. The
// controller reads the pattern id after a click.
#pragma once

#include "core/color/cZOVColor.h"
#include "ui/control/cControl.h"

namespace VADIZ {

class cPopUpMenu;
class cPopUpMenuItem;

class cPatternPopUp : public cControl {
public:
    // The framework's own class, made through the view-object factory.
    static IXMLResource* CreateInstance();

    std::string GetXMLClass() const override { return "patternpopup"; }
    ULong GetControlType() const override { return FOUR_CC("patn"); }
    Long GetControlCrossHeight() const override { return 19; }
    Long GetControlWinHeight() const override { return 21; }
    Long GetControlMacHeight() const override { return 17; }
    bool IsWidgetObeyTextAlignment() const override { return true; }
    // Makes the owner-drawn menu over the whole control, once.
    void Create() override;
    void EnableSelf() override;
    void DisableSelf() override;
    void ShowSelf() override;
    void HideSelf() override;
    void InvalidateSelf() override;
    // The part's click takes its item's pattern and reports 128; its draw, measure and count
    // messages are answered here.
    bool HandleEvent(cPane* source, MessageID msg, ULong id, void* data) override;

    // 0 is no pattern, -1 draws nothing.
    Int GetPatID() const { return mPatID; }
    // Also chooses the pattern's menu item.
    void SetPatID(Int patternID);
    cZOVColor GetColor() const { return mColor; }
    // Also redraws the part.
    void SetColor(cZOVColor colour);
    cPopUpMenu* GetPart() const { return mPart; }

private:
    bool DrawItem(cPopUpMenuItem& item);

    cPopUpMenu* mPart = nullptr;
    Int mPatID = 0;
    cZOVColor mColor = cZOVColor::black;
};

}  // namespace VADIZ
