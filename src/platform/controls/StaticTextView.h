// A drawn label: its title in the small system font, flush left (0), centred (1) or flush right
// (-1), as text-edit justifications go; on one line, unless the label has room for more lines
// and the title is too wide for it.
#pragma once

#include <string>
#include <vector>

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
    // The text broken at its spaces into lines no wider than width (a word wider stays whole).
    static std::vector<std::u16string> WrappedLines(const std::u16string& text, float width);

private:
    Int mJustification = kFlushDefault;
};

}  // namespace plat
