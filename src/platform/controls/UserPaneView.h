// A user pane: a view that draws nothing itself; whoever handles its draw events paints it,
// and its clicks, keys and focus go to its handlers. A click anywhere inside hits part 1.
#pragma once

#include "platform/controls/ControlView.h"

namespace plat {

class UserPaneView : public ControlView {
public:
    UserPaneView();

    void Draw(ZOV::DrawingContext&) const override {}
};

}  // namespace plat
