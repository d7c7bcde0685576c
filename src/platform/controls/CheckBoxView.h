// A drawn check box: a small box at the left, off (0), on (1, a tick) or mixed (2, a bar), and
// its title beside it. The value is set from outside; a click only reports the part hit.
#pragma once

#include "platform/controls/ControlView.h"

namespace plat {

class CheckBoxView : public ControlView {
public:
    CheckBoxView();

    void Draw(ZOV::DrawingContext& dc) const override;
    Int PartAt(const HIPoint& p) const override;
    Int FocusPart() const override { return kControlCheckBoxPart; }

    // Side of the box or the radio circle.
    static constexpr float kMarkSize = 12;

protected:
    explicit CheckBoxView(ULong kind);
    // The box and its mark, in the square given.
    virtual void DrawMark(ZOV::DrawingContext& dc, const ZOV::Rectangle& square) const;
};

}  // namespace plat
