// A drawn label: its title on one line in the small system font, flush left (0), centred (1) or
// flush right (-1), as text-edit justifications go.
#pragma once

#include "platform/controls/ControlView.h"

namespace plat {

class StaticTextView : public ControlView {
public:
    enum : Int { kFlushDefault = 0, kCenter = 1, kFlushRight = -1 };

    StaticTextView();

    Int Justification() const { return mJustification; }
    void SetJustification(Int justification);

    void Draw(ZOV::DrawingContext& dc) const override;
    // A label has no part a click could hit: the click itself is its event.
    Int PartAt(const HIPoint&) const override { return kControlNoPart; }

private:
    Int mJustification = kFlushDefault;
};

}  // namespace plat
