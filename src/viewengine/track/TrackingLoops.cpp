/*
 * Runs mouse drags as blocking loops: each pass waits in legacyMouseTracking for the next point
 * and ends when that returns false. trackRectangle and trackLink filter out points that change
 * nothing, let an optional hook adjust, scroll or stop the step, then update their geometry and
 * invalidate the overlay. OverlayInstall ties that overlay to the scope of the loop. holdMouse is
 * the simpler loop, which only classifies how a press develops.
 */
#include "viewengine/track/TrackingLoops.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/thread/TimeDuration.h"
#include "document/links/cLinkStyle.h"
#include "graphics/color/cColor.h"
#include "graphics/draw/DrawingContext.h"
#include "viewengine/view/cUtil.h"

namespace ZOV {

Int holdMouse(cUtil& view, Point start, Int slop, Long ticks) {
    const Long began = Clock_Ticks();
    Point p = start;
    do {
        // The clock is read only after a tracking call returns, and before the distance test, so
        // an expired limit wins over a point that has just left the square.
        if (!view.legacyMouseTracking(&p)) return 0;
        if (ticks != NilL && Clock_Ticks() - began >= ticks) return -1;
    } while (std::abs(p.h - start.h) <= slop && std::abs(p.v - start.v) <= slop);
    // An exact diagonal counts as horizontal: with a slop of 3, a move of 4 across and 4 down
    // gives 1, while 4 across and 5 down gives 2.
    return std::abs(p.v - start.v) > std::abs(p.h - start.h) ? 2 : 1;
}

namespace {

bool SamePoint(Point a, Point b) { return a.h == b.h && a.v == b.v; }

// The overlay is the view's while tracking runs; the caller keeps owning it.
struct OverlayInstall {
    // A null overlay is allowed and turns all three operations into no-ops, so the loops need no
    // test of their own. Clearing in the destructor covers every way out of a loop.
    OverlayInstall(cUtil& view, DrawingFunctionObject* overlay) : mView(view), mOverlay(overlay) {
        if (mOverlay) mView.host().setTrackingDrawingFunction(mOverlay);
    }
    ~OverlayInstall() {
        if (mOverlay) mView.host().setTrackingDrawingFunction(nullptr);
    }
    void invalidate() {
        if (mOverlay) mView.host().invalidateTrackingOverlay();
    }
    cUtil& mView;
    DrawingFunctionObject* mOverlay;
};

// The corner that stays where it is while a handle drags.
Point Anchor(const Rect& r, RectangleHandle handle) {
    // Point is built as vertical, then horizontal. An edge handle needs just one coordinate of its
    // anchor, the opposite edge; the other one goes unused when the rectangle is rebuilt.
    Point a{r.top, r.left};
    switch (handle) {
    case kHandleTopLeft:
        a = Point{r.bottom, r.right};
        break;
    case kHandleTopRight:
        a = Point{r.bottom, r.left};
        break;
    case kHandleBottomLeft:
        a = Point{r.top, r.right};
        break;
    case kHandleBottomRight:
        a = Point{r.top, r.left};
        break;
    case kHandleLeft:
        a = Point{r.top, r.right};
        break;
    case kHandleRight:
        a = Point{r.top, r.left};
        break;
    case kHandleTop:
        a = Point{r.bottom, r.left};
        break;
    case kHandleBottom:
        a = Point{r.top, r.left};
        break;
    default:
        break;
    }
    return a;
}

}  // namespace

bool trackRectangle(cUtil& view, Rect* rect, Point& mouse, RectangleHandle handle, Int constraints,
                    DrawingFunctionObject* overlay, TrackRectangleHook hook, char* data) {
    if (!rect) return false;
    OverlayInstall install(view, overlay);
    const Rect started = *rect;
    Point anchor = Anchor(*rect, handle);
    const double w0 = started.right - started.left, h0 = started.bottom - started.top;
    // An empty starting rectangle has no proportions to keep, and excluding it also keeps the
    // diagonal from being a zero divisor.
    const bool proportional = (constraints & 4) && w0 > 0 && h0 > 0;
    const double diagonal = std::sqrt(w0 * w0 + h0 * h0);
    Point previous = mouse;
    bool scrolled = false;
    Point p = mouse;
    while (view.legacyMouseTracking(&p)) {
        // After a scroll even a still mouse must be handled, because different content now lies
        // under it.
        if (SamePoint(p, previous) && !scrolled) continue;
        Point use = p;
        if (constraints & 1) use.v = previous.v;
        if (constraints & 2) use.h = previous.h;
        if (proportional && handle != kHandleMove) {
            const double dh = use.h - anchor.h, dv = use.v - anchor.v;
            // The distance from the anchor sets the scale. A 30 by 40 rectangle has a diagonal of
            // 50; a mouse 60 across and 80 down from the anchor is 100 away, so the scale is 2 and
            // the size 60 by 80. The signs below let the rectangle flip to the other side of the
            // anchor.
            const double scale = std::sqrt(dh * dh + dv * dv) / diagonal;
            use.h = Int(anchor.h + (dh < 0 ? -1 : 1) * scale * w0);
            use.v = Int(anchor.v + (dv < 0 ? -1 : 1) * scale * h0);
        }
        // previous holds the constrained point, so a raw point can differ from it and still reduce
        // to the same place; this second test drops such steps.
        if (SamePoint(use, previous) && !scrolled) continue;
        Int sh = 0, sv = 0;
        // The hook may rewrite use. When it stops the drag, the rectangle and mouse keep the
        // values of the last completed step.
        if (hook && hook(p, *rect, &use, constraints, &sh, &sv, data) != 0) break;
        scrolled = sh != 0 || sv != 0;
        if (handle == kHandleMove) {
            const Int dh = Int(use.h - previous.h), dv = Int(use.v - previous.v);
            rect->left += dh;
            rect->right += dh;
            rect->top += dv;
            rect->bottom += dv;
        } else {
            if (scrolled) {
                // Rectangle and anchor shift together, so the fixed corner stays on the same
                // content after the scroll.
                rect->left -= sh, rect->right -= sh, rect->top -= sv, rect->bottom -= sv;
                anchor.h -= sh, anchor.v -= sv;
            }
            // The order of the enum matters here: corners and the left and right handles set the
            // horizontal edges, corners and the top and bottom handles the vertical ones. Taking
            // min and max keeps the edges in order when the mouse crosses the anchor: anchor 100
            // and mouse 80 give left 80, right 100.
            if (handle <= kHandleRight) {
                rect->left = std::min(use.h, anchor.h);
                rect->right = std::max(use.h, anchor.h);
            }
            if (handle <= kHandleBottomRight || handle >= kHandleTop) {
                rect->top = std::min(use.v, anchor.v);
                rect->bottom = std::max(use.v, anchor.v);
            }
        }
        install.invalidate();
        previous = use;
        mouse = p;
    }
    if (rect->left > rect->right) std::swap(rect->left, rect->right);
    if (rect->top > rect->bottom) std::swap(rect->top, rect->bottom);
    return rect->left != started.left || rect->top != started.top || rect->right != started.right ||
           rect->bottom != started.bottom;
}

Point trackLink(cUtil& view, Point start, Rect bounds, Rect clip, const cLinkStyle* style, TrackLinkHook hook,
                char* data) {
    LinkTrackingDrawFunction overlay(clip, style, start);
    // Declared after the overlay, so it is destroyed first and the host lets go of the drawing
    // before that object dies.
    OverlayInstall install(view, &overlay);
    Point last = start, previous = start, p = start;
    bool scrolled = false;
    while (view.legacyMouseTracking(&p)) {
        if (SamePoint(p, previous) && !scrolled) continue;
        previous = p;
        // The bounds must hold at least one pixel each way, as std::clamp needs ordered limits.
        // With left 10 and right 50, a mouse at 70 gives 49.
        Point end{Int(std::clamp<Int>(p.v, bounds.top, Int(bounds.bottom - 1))),
                  Int(std::clamp<Int>(p.h, bounds.left, Int(bounds.right - 1)))};
        if (SamePoint(end, last) && !scrolled) continue;
        Int sh = 0, sv = 0;
        if (hook && hook(p, start, end, &sh, &sv, data) != 0) break;
        scrolled = sh != 0 || sv != 0;
        // The start is fixed to the content, so it moves against the scroll, while the end stays
        // under the mouse.
        start.h -= sh;
        start.v -= sv;
        overlay.setLine(start, end);
        install.invalidate();
        last = end;
    }
    return last;
}

// mRect refers to the caller's rectangle, so each redraw shows its current position without being
// told of a change; that rectangle must outlive this object.
void SelectionRectDrawFunction::draw(DrawingContext& dc) const {
    dc.clipToRectangle(mClip);
    const Rectangle r(mRect);
    dc.setColor(cColor::lightGray);
    dc.fillRectangle(r);
    dc.setColor(cColor::white);
    dc.setLineWidth(0.5f);
    dc.strokeRectangle(r);
}

void LinkTrackingDrawFunction::draw(DrawingContext& dc) const {
    dc.clipToRectangle(Rectangle(mClip));
    float width = 1;
    if (mStyle) {
        width = mStyle->mLineWidth == NilI ? 4.0f : float(mStyle->mLineWidth);
        dc.setLegacyColor(mStyle->mLineColor, 1.0f);
    } else {
        dc.setColor(cColor::black);
    }
    dc.setLineWidth(width);
    dc.strokeLine(Point2D(float(mStart.h), float(mStart.v)), Point2D(float(mEnd.h), float(mEnd.v)));
}

}  // namespace ZOV
