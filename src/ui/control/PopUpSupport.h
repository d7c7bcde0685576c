// What the drawn choosers (colour, pattern, line-size, bar-style and arrowhead popups) share:
// the part each makes over its whole area, the texts of their no-line, hairline and no-pattern
// items, and the drawing of those texts and of sample arrows.
#pragma once

#include "core/cTypes.h"
#include "graphics/draw/TextLayoutManager.h"

class cStr;
class cZOVColor;

namespace ZOV {
class cColor;
class DrawingContext;
class Rectangle;
}  // namespace ZOV

namespace VADIZ {

class cControl;
class cPane;
class cPopUpMenu;

// The texts of string collection 12001.
enum PopUpText : Long {
    kTextNoLineLong = 1,  // also the no-pattern and undefined-style text
    kTextNoLineShort = 2,
    kTextHairlineShort = 3,
    kTextHairlineLong = 4,
};
cStr PopUpString(PopUpText item);

// Gives the part the control's description at (0, 0) inside the control and the control's id
// times 1000, puts it inside and creates it.
void PlacePart(cControl& control, cPane& part);
// An owner-drawn popup menu made through the view-object factory, kept in part and placed; the
// part is kept before it is created, since creating it asks the control for its items. Null
// (and a line in the debug log) when the factory makes none.
void MakeOwnerDrawnPart(cControl& control, cPopUpMenu*& part, const char* who);

// The text in the small system font of the theme, aligned in the rectangle and centred
// vertically.
void DrawPopUpText(ZOV::DrawingContext& dc, const cStr& text, const ZOV::Rectangle& r,
                   ZOV::HorizontalAlignment align, const ZOV::cColor& colour);

// The fill offset of a filled head of the half-angle and length.
Int ArrowFillOffset(double halfAngle, Int length);
// A line from (x1, y) to (x2, y), one point wide, with its head at (x2, y): fill NilI an open
// head, 0 or less a closed one, above 0 the notch of a filled one.
void DrawSampleArrow(ZOV::DrawingContext& dc, double halfAngle, Int length, Int fill, Long x1, Long y1,
                     Long x2, Long y2, const cZOVColor& line, const cZOVColor& fillColour);

}  // namespace VADIZ
