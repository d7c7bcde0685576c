// The older drags that track in a polling loop of their own (waiting on the mouse-tracking host
// for each movement) rather than through a tracking manager: waiting to see whether a press
// becomes a drag, moving or resizing a rectangle, and drawing a link line from a bar; with the
// overlay drawings they show.
#pragma once

#include "core/cTypes.h"
#include "graphics/draw/DrawingFunctionObject.h"
#include "graphics/geometry/Geometry.h"

class cUtil;
class cLinkStyle;

namespace ZOV {

// The step hooks: a non-zero result ends tracking at once; h and v (reset to 0 before each
// call) say how far the hook scrolled the view.
using TrackRectangleHook = Int (*)(const Point& mouse, Rect rect, Point* pt, Int constraints, Int* h, Int* v,
                                   char* data);
using TrackLinkHook = Int (*)(const Point& mouse, Point start, Point end, Int* h, Int* v, char* data);

// 0 the press ended (or was a contextual click) inside the slop square; -1 the time limit
// (ticks, NilL none) passed; 1 the mouse left the square mostly horizontally; 2 vertically.
Int holdMouse(cUtil& view, Point start, Int slop, Long ticks);

// 0 move, 1 top-left, 2 top-right, 3 bottom-left, 4 bottom-right, 5 left, 6 right, 7 top, 8 bottom.
enum RectangleHandle : Int {
    kHandleMove = 0,
    kHandleTopLeft,
    kHandleTopRight,
    kHandleBottomLeft,
    kHandleBottomRight,
    kHandleLeft,
    kHandleRight,
    kHandleTop,
    kHandleBottom
};
// Constraint bits: 1 horizontal movement only, 2 vertical only, 4 keep the proportions.
// True when the rectangle differs from where it started; rect and mouse are updated in place.
bool trackRectangle(cUtil& view, Rect* rect, Point& mouse, RectangleHandle handle, Int constraints,
                    DrawingFunctionObject* overlay, TrackRectangleHook hook, char* data);

// The last end point of the line, always within [left, right - 1] x [top, bottom - 1] of bounds.
Point trackLink(cUtil& view, Point start, Rect bounds, Rect clip, const cLinkStyle* style, TrackLinkHook hook,
                char* data);

// A light grey rectangle with a white outline, following the caller's rectangle.
class SelectionRectDrawFunction : public DrawingFunctionObject {
public:
    SelectionRectDrawFunction(const Rect& live, const Rectangle& clip) : mRect(live), mClip(clip) {}
    void draw(DrawingContext& dc) const override;

private:
    const Rect& mRect;
    Rectangle mClip;
};

// The line of a link being drawn, clipped to its area.
class LinkTrackingDrawFunction : public DrawingFunctionObject {
public:
    LinkTrackingDrawFunction(const Rect& clip, const cLinkStyle* style, Point start)
        : mClip(clip), mStyle(style), mStart(start), mEnd(start) {}
    void draw(DrawingContext& dc) const override;
    void setLine(Point start, Point end) {
        mStart = start;
        mEnd = end;
    }
    Point start() const { return mStart; }
    Point end() const { return mEnd; }

private:
    Rect mClip;
    const cLinkStyle* mStyle;
    Point mStart, mEnd;
};

}  // namespace ZOV
