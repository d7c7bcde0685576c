// A line-width chooser (element "linesizepopup"): an owner-drawn popup menu (id times 1000)
// of 7 items, an optional no-line and hairline item then widths 1, 2, ... in whole points; or,
// in "floatsize" mode, a spin box of points in steps of 0.25 holding the size in hundredths.
#pragma once

#include "core/color/cZOVColor.h"
#include "core/geom/Geometry.h"
#include "ui/control/cControl.h"

namespace ZOV {
class DrawingContext;
}

namespace VADIZ {

class cPopUpMenu;
class cSpinBox;

class cLineSizePopUp : public cControl {
public:
    // In menu mode the hairline is -1, or 25 (both choose the hairline item).
    static constexpr Long kHairline = -1;
    static constexpr Long kHairline25 = 25;

    // The framework's own class, made through the view-object factory.
    static IXMLResource* CreateInstance();

    std::string GetXMLClass() const override { return "linesizepopup"; }
    ULong GetControlType() const override { return FOUR_CC("lnsz"); }
    Long GetControlCrossHeight() const override { return mFloatSize ? 17 : 19; }
    Long GetControlWinHeight() const override { return mFloatSize ? 19 : 21; }
    Long GetControlMacHeight() const override { return mFloatSize ? 13 : 17; }
    bool IsWidgetObeyTextAlignment() const override { return true; }
    // showhairline, showzero, longwords, floatsize; then the frame takes the Mac height.
    void ReadAttributes(cResourceParser& parser, const XML::CXMLObject& element) override;
    void WriteAttributes(cResourceParser& parser, XML::CXMLObject& element) const override;
    // Makes the menu, or the spin box in float-size mode, over the whole control, once.
    void Create() override;
    void EnableSelf() override;
    void DisableSelf() override;
    void ShowSelf() override;
    void HideSelf() override;
    void InvalidateSelf() override;
    // The part's choice or modification sets the size and reports 107.
    bool HandleEvent(cPane* source, MessageID msg, ULong id, void* data) override;

    Long GetLineSize() const { return mLineSize; }
    // Shows the size in the part; what the part's call returned.
    bool SetLineSize(Long size);
    // Item numbers and sizes of menu mode; unchanged in float-size mode.
    Long ControlValueFromLineSize(Long size) const;
    Long LineSizeFromControlValue(Long item) const;
    cZOVColor GetColor() const { return mColor; }
    // Also redraws the control.
    void SetColor(cZOVColor colour);
    // Draws the menu item of that number: a line of its width, or the no-line or hairline text.
    void DrawLine(ZOV::DrawingContext& dc, Long item, Rect r);

    cPopUpMenu* GetPopUpPart() const { return mPopUpPart; }
    cSpinBox* GetSpinPart() const { return mSpinPart; }

    bool mShowHairline = true;
    bool mShowZero = false;
    bool mLongWords = true;
    bool mFloatSize = false;

private:
    cControl* Part() const;

    cPopUpMenu* mPopUpPart = nullptr;
    cSpinBox* mSpinPart = nullptr;
    Long mLineSize = 0;
    cZOVColor mColor = cZOVColor::black;
    bool mHairlineSetAs25 = false;
};

}  // namespace VADIZ
