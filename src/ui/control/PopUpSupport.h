// What the drawn choosers (colour, pattern, line-size, bar-style and arrowhead popups) share:
// the part each makes over its whole area, the turning of their own and their part's messages
// into the chooser's, the texts of their no-line, hairline and no-pattern items, and the
// drawing of those texts and of sample arrows.
#pragma once

#include "core/cTypes.h"
#include "graphics/draw/TextLayoutManager.h"
#include "ui/pane/MessageID.h"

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

// The messages a chooser reports under its own id.
struct PopUpMessages {
    MessageID click;
    MessageID setup;
    MessageID gainFocus;
    MessageID loseFocus;
};

// A message that reaches the chooser from anywhere but its part: click, setup and focus go on
// as the chooser's own, any other as every control's.
bool HandlePopUpOwnEvent(cControl& control, const PopUpMessages& own, cPane* source, MessageID msg, ULong id,
                         void* data);
// What every owner-drawn menu part's message gets alike, once the chooser has answered its
// click, drawing and count: tooltip and balloon are asked in the chooser's name, the part's
// setup, 147 and 148 stay unhandled, its focus becomes the chooser's, a measure (with a size)
// gets the chooser's frame size, and any other message goes on as every control's.
bool HandlePopUpPartEvent(cControl& control, const PopUpMessages& own, cPane* source, MessageID msg, ULong id,
                          void* data);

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
