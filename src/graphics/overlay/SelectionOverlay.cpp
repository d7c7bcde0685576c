/*
 * Paints header and footer strips, translucent selections and grab handles through a drawing
 * context. Selection colours and alphas depend on whether the view is active; when it is, the
 * alphas follow a sine of the host's counter, read afresh at each call, so a steady animation
 * needs repeated redrawing. Header gradients are built on first use and shared by the later calls.
 */
#include "graphics/overlay/SelectionOverlay.h"

#include <cmath>

#include "core/obj/RetainPointer.h"
#include "graphics/color/cColor.h"
#include "graphics/color/cGradientParameters.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/geometry/cGeometry.h"
#include "graphics/host/IGraphicsHost.h"

namespace ZOV {

namespace {

// The colour is created on first use and never released, so the gradients can refer to it at any
// time.
const cColor& DarkHeader() {
    static const cColor* dark = darkHeaderFooterBackgroundColor();
    return *dark;
}

// Keys run from start at 0 to end at 1 along the direction: (0, 1) changes down the strip, (1, 0)
// across it.
const cGradientParameters* MakeGradient(const Vector2D& direction, const cColor& start, const cColor& end) {
    auto* g = new cGradientParameters;
    g->setDirection(direction);
    g->insertKeyAtIndex(0, 0.0f, &start);
    g->insertKeyAtIndex(1, 1.0f, &end);
    return g;
}

// Between -1 and 1; the alpha and mix formulas below rely on that range.
double Phase() { return std::sin(CurrentGraphicsHost().circularCounter()); }

void DrawHeader(DrawingContext& ctx, const Rectangle& r, bool flat, const cGradientParameters* gradient) {
    if (r.isEmpty()) return;
    // The brush changes below are kept inside this saver's scope, so they do not reach the
    // caller's later drawing.
    TextLayoutManager::StateSaver saver(ctx);
    if (flat) {
        ctx.resetBrushState();
        ctx.setGlobalAlpha(0.25f);
    } else {
        ctx.setFillLinearGradient(gradient);
    }
    ctx.fillRectangle(r);
}

// Clips to the triangle with these corners. The clip stays in force until the state saver of the
// calling function ends, so callers open one first.
void ClipToTriangle(DrawingContext& ctx, const Point2D& a, const Point2D& b, const Point2D& c) {
    auto triangle = RetainPointer<cPolygon>::Adopt(new cPolygon);
    triangle->addPoint(a);
    triangle->addPoint(b);
    triangle->addPoint(c);
    ctx.clipToGeometry(*triangle);
}

}  // namespace

cColor* darkHeaderFooterBackgroundColor() { return new cColor(0.85f, 0.85f, 0.85f, 1.0f); }

const cGradientParameters* columnHeaderGradientParameters() {
    static const cGradientParameters* g = MakeGradient(Vector2D(0, 1), cColor::white, DarkHeader());
    return g;
}

const cGradientParameters* columnFooterGradientParameters() {
    static const cGradientParameters* g = MakeGradient(Vector2D(0, 1), DarkHeader(), cColor::white);
    return g;
}

const cGradientParameters* rowHeaderGradientParameters() {
    static const cGradientParameters* g = MakeGradient(Vector2D(1, 0), cColor::white, DarkHeader());
    return g;
}

const cColor* selectionOverlayColor(bool active) {
    return active ? cColor::highlight() : cColor::inactiveHighlight();
}

const cColor* alternateSelectionColor(bool active) {
    return active ? cColor::alternateHighlight() : cColor::inactiveAlternateHighlight();
}

// While active this runs from 0.3 to 0.5, with 0.4 in the middle when the phase is 0; the inactive
// value is that same middle.
float selectionOverlayAlpha(bool active) { return active ? float(0.3 + 0.1 * (1 + Phase())) : 0.4f; }

// Moves against the fill: from 0.8 at phase -1 down to 0.6 at phase 1, around the inactive 0.7.
// The frame is therefore stronger than the fill at every phase.
float selectionFrameAlpha(bool active) { return active ? float(0.8 - 0.1 * (1 + Phase())) : 0.7f; }

// Maps the phase to a proportion from 0 to 1; an inactive selection stays at 0.
float selectionMixProportion(bool active) { return active ? float((1 + Phase()) / 2) : 0.0f; }

void drawColumnHeaderBackground(DrawingContext& ctx, const Rectangle& r, bool flat) {
    DrawHeader(ctx, r, flat, columnHeaderGradientParameters());
}

void drawRowHeaderBackground(DrawingContext& ctx, const Rectangle& r, bool flat) {
    DrawHeader(ctx, r, flat, rowHeaderGradientParameters());
}

void drawSummaryGraphHeaderBackground(DrawingContext& ctx, const Rectangle& r, bool flat) {
    drawRowHeaderBackground(ctx, r, flat);
}

// Footers use the gradient whatever the last argument says.
void drawColumnFooterBackground(DrawingContext& ctx, const Rectangle& r, bool) {
    DrawHeader(ctx, r, false, columnFooterGradientParameters());
}

void drawUpperLeftCornerBackground(DrawingContext& ctx, const Rectangle& r) {
    if (r.isEmpty()) return;
    // The row gradient covers the whole corner first, then the column gradient replaces the half
    // above the diagonal from top left to bottom right. Reversing the order would hide the
    // triangle.
    drawRowHeaderBackground(ctx, r, false);
    if (!ctx.osContext()) return;
    TextLayoutManager::StateSaver saver(ctx);
    ClipToTriangle(ctx, r.topLeftPoint(), r.topRightPoint(), r.bottomRightPoint());
    drawColumnHeaderBackground(ctx, r, false);
}

void drawLowerLeftCornerBackground(DrawingContext& ctx, const Rectangle& r, float width) {
    if (r.isEmpty()) return;
    drawColumnFooterBackground(ctx, r, false);
    // The negated comparison also turns away a NaN width, leaving just the footer.
    if (!(width > 0) || !ctx.osContext()) return;
    TextLayoutManager::StateSaver saver(ctx);
    Rectangle part = r;
    // Only a strip of the given width is blended: with r starting at 0 and width 30, the triangle
    // has its corners at the strip's top left, top right and bottom left.
    part.setMaxX(r.minX() + width);
    ClipToTriangle(ctx, part.topLeftPoint(), part.topRightPoint(), part.bottomLeftPoint());
    drawRowHeaderBackground(ctx, part, false);
}

void drawSelectionOverlay(DrawingContext& ctx, const Rectangle& r, bool active, bool fill, bool top,
                          bool bottom, bool left, bool right) {
    TextLayoutManager::StateSaver saver(ctx);
    ctx.resetBrushState();
    // Keeps the strokes inside r even where a drawing context extends lines to whole pixels.
    ctx.clipToRectangle(r);
    ctx.setColor(*selectionOverlayColor(active));
    ctx.setGlobalAlpha(selectionOverlayAlpha(active));
    // Framed edges give two units of the area to the frame.
    Rectangle area = r;
    if (top) area.setMinY(r.minY() + 2);
    if (bottom) area.setMaxY(r.maxY() - 2);
    if (left) area.setMinX(r.minX() + 2);
    if (right) area.setMaxX(r.maxX() - 2);
    if (fill) ctx.fillRectangle(area);
    if (!(top || bottom || left || right)) return;
    ctx.setColor(*alternateSelectionColor(active));
    ctx.setGlobalAlpha(selectionFrameAlpha(active));
    ctx.setLineWidth(2);
    Rectangle f = r;
    f.inset(1, 1);
    if (top && bottom && left && right) {
        ctx.strokeRectangle(f);
        return;
    }
    if (top) ctx.strokeLine(Point2D(r.minX(), f.minY()), Point2D(r.maxX(), f.minY()));
    if (bottom) ctx.strokeLine(Point2D(r.minX(), f.maxY()), Point2D(r.maxX(), f.maxY()));
    // The side lines span area rather than r, so they begin below a top line instead of painting
    // its translucent corners again. Without a top line they begin at r's own edge.
    if (left) ctx.strokeLine(Point2D(f.minX(), area.minY()), Point2D(f.minX(), area.maxY()));
    if (right) ctx.strokeLine(Point2D(f.maxX(), area.minY()), Point2D(f.maxX(), area.maxY()));
}

void fillSelectionOverlay(DrawingContext& ctx, const Rectangle& r, bool active, bool top, bool bottom,
                          bool left, bool right) {
    drawSelectionOverlay(ctx, r, active, true, top, bottom, left, right);
}

void drawSelectionArea(DrawingContext& ctx, const cRectangleSet& area, bool active) {
    TextLayoutManager::StateSaver saver(ctx);
    ctx.setColor(*selectionOverlayColor(active));
    ctx.setGlobalAlpha(selectionOverlayAlpha(active));
    ctx.fillGeometry(const_cast<cRectangleSet&>(area));
    // The ring is a grown copy of the area with the area itself taken out, so the frame lies just
    // outside the fill, unlike the frame of drawSelectionOverlay, which lies inside its rectangle.
    // The copy leaves the caller's set unchanged.
    auto ring = RetainPointer<cRectangleSet>::Adopt(new cRectangleSet(area));
    ring->inset(RectangleSize(-1, -1), &ctx);
    ring->differenceWithRectangleSet(area);
    ctx.setColor(*alternateSelectionColor(active));
    ctx.setGlobalAlpha(selectionFrameAlpha(active));
    ctx.fillGeometry(*ring);
}

void drawGrabHandleAtPoint(DrawingContext& ctx, const Point2D& p) {
    ctx.resetBrushState();
    // For p at (10, 10) the square runs from 8 to 13, which puts the pixel from 10 to 11 in the
    // middle with two on each side.
    const Rectangle square(Point2D(p.x() - 2, p.y() - 2), RectangleSize(5, 5));
    ctx.setColor(cColor::white);
    // The fill comes before the stroke, or it would cover the inner part of the black frame.
    ctx.fillRectangle(square);
    ctx.setColor(cColor::black);
    ctx.setLineWidth(1);
    ctx.strokeRectangle(square);
}

void drawCornerGrabHandles(DrawingContext& ctx, const Rectangle& r) {
    drawGrabHandleAtPoint(ctx, r.topLeftPoint());
    drawGrabHandleAtPoint(ctx, r.topRightPoint());
    drawGrabHandleAtPoint(ctx, r.bottomRightPoint());
    drawGrabHandleAtPoint(ctx, r.bottomLeftPoint());
}

// Places the handles at the middle of each of the four edges.
void drawSideGrabHandles(DrawingContext& ctx, const Rectangle& r) {
    const Point2D c = r.centerPoint();
    drawGrabHandleAtPoint(ctx, Point2D(c.x(), r.minY()));
    drawGrabHandleAtPoint(ctx, Point2D(c.x(), r.maxY()));
    drawGrabHandleAtPoint(ctx, Point2D(r.minX(), c.y()));
    drawGrabHandleAtPoint(ctx, Point2D(r.maxX(), c.y()));
}

}  // namespace ZOV
