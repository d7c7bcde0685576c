// Drawing helpers shared by the program's drawing code: the named drawing constants, QuickDraw
// polygon handles (the stored form of bar-point shapes), arrowheads of links and leader lines,
// picture blocks (frame, size, clipboard) with the placeholder of a picture that cannot be
// drawn, the items of the pattern pop-up, and the status bar's etched frame.
#pragma once

#include "core/cTypes.h"
#include "core/color/cZOVColor.h"
// iScrnRes, the screen resolution (dots per inch, and points per inch of page arithmetic).
#include "core/geom/Geometry.h"

class IPasteboard;

namespace ZOV {
class DrawingContext;
}

extern const cZOVColor kPureBlackLineColor;
extern const cZOVColor kDefaultLineColor;
extern const cZOVColor kGridHeaderLightAccentColor;
extern const cZOVColor kGridHeaderDarkAccentColor;
extern const cZOVColor kGridHeaderUnhilitedCellColor;
extern const cZOVColor kGridHeaderHilitedCellColor;
extern const cZOVColor kGridHeaderBorderLineColor;
extern const cZOVColor kGridLineColor;
extern const cZOVColor kGridHeaderUnhilitedFontColor;
extern const cZOVColor kGridHeaderHilitedFontColor;
extern const cZOVColor kPaneSeparatorLineColor;
// Black until INIT_GRLIB.
extern cZOVColor kHighlightFrameColor;
extern cZOVColor kHighlightFillColor;

// Once at start-up: the two highlight colours (the fill halfway from the system highlight colour
// to white). The screen resolution is the constant iScrnRes.
void INIT_GRLIB();

// An arrowhead: half-angle in radians between the stem and each side, side length in points,
// and the notch (distance from the tip back to the inner point of a filled head; 0 or less a
// plain triangle; NilI an open head of two strokes).
struct rArrwHd {
    double halfAngle = 0;
    Int length = 0;
    Int notch = 0;

    bool operator==(const rArrwHd&) const = default;
};

// Polygon handles: Int byte size, Rect bounds, then (v, h) Int pairs, in native order.
char* OPEN_Poly(Point start);
// Null for a null polygon; otherwise the (possibly moved) handle with p added.
char* ADD_Poly_PT(char* polygon, Point p);
// Sets the byte size and the bounding rectangle.
void CLOSE_Poly(char* polygon);
void DISP_Poly(char* polygon);
Int POLY_SIZE(const char* polygon);
// Maps every vertex proportionally from one rectangle onto the other, and the bounds with them.
void MAP_Poly(char* polygon, const Rect* from, const Rect* to);
Rect GET_Poly_RECT(const char* polygon);

// trunc(length * cos(halfAngle) / divisor + 0.5).
Int CALC_ArrwHd_FILLOFF(double halfAngle, Int length, double divisor);
// The quadrant (1 to 4) of the line from (x1, y1) to (x2, y2), y growing downward, and its angle in it.
Int Quadrant_From_Line(Int x1, Int y1, Int x2, Int y2, double* angle);
void Get_ArrwHd_Offset_Subscripts_Mults(Int quadrant, Int* s1, Int* s2, Int* m1, Int* m2);
// points[1] is the tip (the end pulled back by inset); with a head, points[0] and points[2] the
// sides, points[3] the notch when there is one, and a closing copy of points[0] unless the head is
// open. count is set only with a head.
void Get_ArrwHd_Points(const rArrwHd* head, Int x1, Int y1, Int x2, Int y2, Int inset, Int* count,
                       Point points[5]);
// lineWidth in hundredths of a point; the coordinates are taken as 16-bit values.
void DRAW_ARROW(ZOV::DrawingContext& ctx, const rArrwHd& head, Long x1, Long y1, Long x2, Long y2, Int inset,
                Int lineWidth, Int drawStem, const cZOVColor& lineColour, Int patternId,
                const cZOVColor& fillColour);
// The head's bounds grown by 1 on every side; the stem is not included.
void ARROW_ENCL_RECT(rArrwHd head, Int x1, Int y1, Int x2, Int y2, Int inset, Rect* out);

// A picture block's frame: a metafile's header rectangle, else the picture's own frame; NullRect
// for a null block or one too short to hold a frame.
Rect GET_PICT_RECT(const char* picture);
Long PICT_SIZE(const char* picture);
void DISP_PICT(char* picture);
bool FIND_SCRAP_PICT(IPasteboard* pasteboard = nullptr);
void PUT_SCRAP_PICT(const char* picture, IPasteboard* pasteboard = nullptr);
// The first PNG or JPEG flavour of the clipboard wrapped in a picture (the caller owns it), or
// null. Throws the pasteboard's status when the clipboard fails.
char* GET_SCRAP_PICT(IPasteboard* pasteboard = nullptr);
void DISP_DIBMap(char* dib);
// Always (0, 0, 0, 0): a device-independent bitmap is turned into a picture when it is read.
void GET_DIBMap_RECT(const char* dib, Long size, Rect* out);
// The placeholder of a picture that cannot be drawn, at its own size centred on r; screen
// contexts only (printing and export draw nothing).
void DRAW_BROKEN_PICTURE(ZOV::DrawingContext& ctx, const Rect& r);

// Items 2 to 58 of the pattern pop-up and their pattern ids; 0 for another item, item 1 for
// another id.
Int PATID_FROM_ITEMNUM(Int item);
Int ITEMNUM_FROM_PATID(Int patternId);

// The top and left edges of r in the control shadow colour.
void FRAME_ETCHED_RECT(ZOV::DrawingContext& ctx, Rect r);
