// A drawn group box: a light rounded panel framed by a thin line, its title above the frame at
// the left. Its sub-views are the controls it groups, placed from its top-left corner.
#pragma once

#include "platform/controls/ControlView.h"

namespace plat {

class GroupBoxView : public ControlView {
public:
    // Height of the title line above the frame.
    static constexpr float kTitleHeight = 16;

    GroupBoxView();

    void Draw(ZOV::DrawingContext& dc) const override;
    Int PartAt(const HIPoint&) const override { return kControlNoPart; }
};

}  // namespace plat
