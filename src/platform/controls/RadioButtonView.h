// A drawn radio button: a small circle at the left, filled with a dot when on (1) and a bar
// when mixed (2), and its title beside it.
#pragma once

#include "platform/controls/CheckBoxView.h"

namespace plat {

class RadioButtonView : public CheckBoxView {
public:
    RadioButtonView();

protected:
    void DrawMark(ZOV::DrawingContext& dc, const ZOV::Rectangle& square) const override;
};

}  // namespace plat
