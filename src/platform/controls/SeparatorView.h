// A drawn separator: a line along the longer side of its frame, with a light edge beside it.
#pragma once

#include "platform/controls/ControlView.h"

namespace plat {

class SeparatorView : public ControlView {
public:
    SeparatorView();

    void Draw(ZOV::DrawingContext& dc) const override;
    Int PartAt(const HIPoint&) const override { return kControlNoPart; }
};

}  // namespace plat
