// Drawn little arrows: an up and a down button stacked in the theme's little-arrows size. A click
// on the upper half hits the up part (20), on the lower half the down part (21).
#pragma once

#include "platform/controls/ControlView.h"

namespace plat {

class LittleArrowsView : public ControlView {
public:
    // The theme's little-arrows size.
    static constexpr double kWidth = 13;
    static constexpr double kHeight = 22;

    LittleArrowsView();

    void Draw(ZOV::DrawingContext& dc) const override;
    Int PartAt(const HIPoint& p) const override;
    // The part shown pressed while the mouse holds it down; 0 none.
    void SetPressedPart(Int part);

private:
    Int mPressed = kControlNoPart;
};

}  // namespace plat
