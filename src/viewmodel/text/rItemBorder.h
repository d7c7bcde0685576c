// The border of a graphic item or a data cell: the margin between the text and the frame, the
// frame line, rounded corners, a shadow offset and the three colours.
#pragma once

#include "core/cTypes.h"
#include "core/color/cZOVColor.h"

struct rItemBorder {
    Int backMargin = 2;                 // points between the text and the frame
    Int lineSize = 100;                 // hundredths of a point; 0 no frame line
    Int cornerRadius = 0;               // points
    Int shadowSize = 2;                 // points the shadow is offset by; 0 no shadow
    cZOVColor backColor = NullWhite();  // null: no background
    cZOVColor lineColor = cZOVColor::darkGray;
    cZOVColor shadowColor = cZOVColor::darkGray;

    // White, marked null: turning the background on later shows white.
    static cZOVColor NullWhite() {
        cZOVColor c = cZOVColor::white;
        c.SetNull(true);
        return c;
    }
};

// The default border of new items and labels: margin 1, a half-point grey frame, square
// corners, a grey shadow 2 points off and a white background that paints (not null).
inline void GET_DFLT_ItemBorder(rItemBorder* border) {
    if (!border) return;
    const cZOVColor grey(128, 128, 128, false);
    *border = rItemBorder();
    border->backMargin = 1;
    border->lineSize = 50;
    border->cornerRadius = 0;
    border->shadowSize = 2;
    border->backColor = cZOVColor(255, 255, 255, false);
    border->lineColor = grey;
    border->shadowColor = grey;
}
