// A drawn colour well: a bevel around a swatch of its colour (a diagonal line for no colour).
// A click hits the button part; what it opens is the owner's choice.
#pragma once

#include <optional>

#include "core/color/cZOVColor.h"
#include "platform/controls/ControlView.h"

namespace plat {

inline constexpr ULong kControlKindColorWell = 0x636F6C77;  // 'colw'

class ColorWell : public ControlView {
public:
    ColorWell();

    // None: no colour.
    const std::optional<RGBColor>& Color() const { return mColor; }
    void SetColor(const std::optional<RGBColor>& colour);

    void Draw(ZOV::DrawingContext& dc) const override;
    Int PartAt(const HIPoint& p) const override;
    Int FocusPart() const override { return kControlButtonPart; }

private:
    std::optional<RGBColor> mColor;
};

}  // namespace plat
