// The border of a graphic item or a data cell: the margin between the text and the frame, the
// frame line, rounded corners, a shadow offset and the three colours.
#pragma once

#include "core/cTypes.h"
#include "core/color/cZOVColor.h"

// A new border is the default border of new items and labels: margin 1, a half-point grey
// frame, square corners, a grey shadow 2 points off and a white background that paints.
struct rItemBorder {
    Int backMargin = 1;                                     // points between the text and the frame
    Int lineSize = 50;                                      // hundredths of a point; 0 no frame line
    Int cornerRadius = 0;                                   // points
    Int shadowSize = 2;                                     // points the shadow is offset by; 0 no shadow
    cZOVColor backColor = cZOVColor(255, 255, 255, false);  // null: no background
    cZOVColor lineColor = cZOVColor(128, 128, 128, false);
    cZOVColor shadowColor = cZOVColor(128, 128, 128, false);

    // White, marked null: turning the background on later shows white.
    static cZOVColor NullWhite() {
        cZOVColor c = cZOVColor::white;
        c.SetNull(true);
        return c;
    }
};

// The default border of new items and labels, as a new border is.
inline void GET_DFLT_ItemBorder(rItemBorder* border) {
    if (border) *border = rItemBorder();
}
