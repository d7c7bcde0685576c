/*
 * Aligns axis-parallel lines and the outlines of rectangles, ellipses and rounded rectangles with
 * device pixels, so that thin strokes come out sharp. Coordinates are taken to device space,
 * rounded, moved by half a pixel for odd line widths and taken back before cairo or the base class
 * strokes them. The line width needed for that is tracked in a stack that follows saveState and
 * restoreState.
 */
#include <algorithm>
#include <cmath>

#include "graphics/cairo/detail/CairoBridge.h"
#include "graphics/quartz/QuartzDrawingContext.h"

namespace ZOV {

DiscreteQuartzDrawingContext::DiscreteQuartzDrawingContext(OSContextRef context, const Rectangle& bounds,
                                                           const cFontMap* fontMap, const cRectangleSet* clip)
    : QuartzDrawingContext(context, bounds, fontMap, clip) {
    // A virtual call made in the base constructor cannot reach the setOSContext override below, so
    // the cap for the initial context is set here.
    if (cairo_t* cr = CairoOf(osContext())) cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    // The stack always keeps this bottom entry, which is why mLineWidths.back() can be used
    // without a check.
    mLineWidths.push_back(1.0f);
}

void DiscreteQuartzDrawingContext::saveState() {
    // The new level starts with the current width, so setLineWidth changes just the top entry and
    // restoreState brings the outer width back.
    mLineWidths.push_back(mLineWidths.back());
    QuartzDrawingContext::saveState();
}

void DiscreteQuartzDrawingContext::restoreState() {
    // A restore without a matching save leaves the bottom entry in place.
    if (mLineWidths.size() > 1) mLineWidths.pop_back();
    QuartzDrawingContext::restoreState();
}

void DiscreteQuartzDrawingContext::setLineWidth(float width) {
    mLineWidths.back() = width;
    QuartzDrawingContext::setLineWidth(width);
}

// True when a rectangle with whole-number user coordinates lands exactly on device pixels and
// replaces nothing partially through global alpha or another operator. Rotation, mirroring and
// fractional scales or offsets give false. With scale 2 and offset 3, user 5 maps to 13; with
// scale 1.5, user 1 would map to 1.5.
bool DiscreteQuartzDrawingContext::fillsWholePixelsOpaquely() const {
    cairo_t* cr = CairoOf(osContext());
    if (!cr || globalAlpha() != 1.0f || cairo_get_operator(cr) != CAIRO_OPERATOR_OVER) return false;
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    auto whole = [](double v) { return std::isfinite(v) && v == std::trunc(v); };
    return m.xy == 0 && m.yx == 0 && m.xx >= 1 && m.yy >= 1 && whole(m.xx) && whole(m.yy) && whole(m.x0) &&
           whole(m.y0);
}

void DiscreteQuartzDrawingContext::setOSContext(OSContextRef context) {
    QuartzDrawingContext::setOSContext(context);
    // A new cairo context starts with its own settings, so the cap is set again. Butt ends matter
    // because strokeLine computes the exact end pixels, and a projecting cap would run past them.
    if (cairo_t* cr = CairoOf(context)) cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

// A stroke covers whole pixels when its centre lies on a pixel centre for odd device widths and on
// a pixel edge for even ones. The width is rounded up first: width 1 gives a shift at scale 1 but
// none at scale 2, and width 1.5 counts as 2. Without a context the user width is used as it is,
// and either output may be null.
void DiscreteQuartzDrawingContext::shouldShiftLinesHalfAPixel(bool* horizontal, bool* vertical) const {
    double w = mLineWidths.back(), dx = w, dy = w;
    if (cairo_t* cr = CairoOf(osContext())) cairo_user_to_device_distance(cr, &dx, &dy);
    auto odd = [](double v) {
        double n = std::ceil(std::fabs(v));
        return std::isfinite(n) && std::fmod(n, 2.0) == 1.0;
    };
    if (horizontal) *horizontal = odd(dx);
    if (vertical) *vertical = odd(dy);
}

void DiscreteQuartzDrawingContext::strokeLine(const Point2D& p1, const Point2D& p2) const {
    cairo_t* cr = CairoOf(osContext());
    if (!cr) return;
    // Slanted lines have no pixel row or column to align with, so the base class draws them
    // unchanged.
    if (p1.x() != p2.x() && p1.y() != p2.y()) {
        QuartzDrawingContext::strokeLine(p1, p2);
        return;
    }
    bool horizontalShift, verticalShift;
    shouldShiftLinesHalfAPixel(&horizontalShift, &verticalShift);
    double x1, y1, x2, y2;
    if (p1.y() == p2.y()) {
        // The ends are ordered because they are rounded differently: the start goes down and the
        // end goes up.
        const Point2D& a = p1.x() <= p2.x() ? p1 : p2;
        const Point2D& b = p1.x() <= p2.x() ? p2 : p1;
        double shift = horizontalShift ? 0.5 : 0.0;
        x1 = a.x(), y1 = a.y(), x2 = b.x(), y2 = b.y();
        cairo_user_to_device(cr, &x1, &y1);
        cairo_user_to_device(cr, &x2, &y2);
        x1 = std::floor(x1);
        y1 = std::floor(y1) + shift;
        // Makes the pixel holding the end point part of the line: an end at 10 becomes 11, and so
        // does 10.4. A line from (3, 5) to (3, 5) therefore still paints one pixel, from 3 to 4.
        x2 = x2 == std::floor(x2) ? x2 + 1 : std::ceil(x2);
        y2 = std::floor(y2) + shift;
    } else {
        const Point2D& a = p1.y() <= p2.y() ? p1 : p2;
        const Point2D& b = p1.y() <= p2.y() ? p2 : p1;
        double shift = horizontalShift ? 0.5 : 0.0;
        x1 = a.x(), y1 = a.y(), x2 = b.x(), y2 = b.y();
        cairo_user_to_device(cr, &x1, &y1);
        cairo_user_to_device(cr, &x2, &y2);
        x1 = std::floor(x1) + shift;
        y1 = std::floor(y1);
        x2 = std::floor(x2) + shift;
        y2 = y2 == std::floor(y2) ? y2 + 1 : std::ceil(y2);
    }
    cairo_device_to_user(cr, &x1, &y1);
    cairo_device_to_user(cr, &x2, &y2);
    // Drops any path left on the context, which would otherwise be stroked along with the line.
    cairo_new_path(cr);
    cairo_move_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
    cairo_stroke(cr);
}

Rectangle DiscreteQuartzDrawingContext::adjustStrokingRectangle(const Rectangle& r) const {
    cairo_t* cr = CairoOf(osContext());
    if (!cr) return r;
    // Device space bounds of the rectangle's corners.
    double xs[4] = {r.minX(), r.maxX(), r.minX(), r.maxX()}, ys[4] = {r.minY(), r.minY(), r.maxY(), r.maxY()};
    // All four corners are transformed because a rotation or mirroring can make any of them the
    // smallest or largest.
    for (int i = 0; i < 4; ++i) cairo_user_to_device(cr, &xs[i], &ys[i]);
    double x = *std::min_element(xs, xs + 4), y = *std::min_element(ys, ys + 4);
    double w = *std::max_element(xs, xs + 4) - x, h = *std::max_element(ys, ys + 4) - y;
    double left = std::floor(x), top = std::floor(y);
    // Rounding outwards keeps the whole rectangle inside the result: 10.2 to 20.6 becomes 10 to
    // 21, a width of 11.
    double width = std::ceil(x + w) - left, height = std::ceil(y + h) - top;
    bool horizontalShift, verticalShift;
    shouldShiftLinesHalfAPixel(&horizontalShift, &verticalShift);
    // Moving in by half a pixel on both sides turns 10 to 21 into 10.5 to 20.5, so a stroke one
    // pixel wide fills the outermost pixels and stays inside the rounded bounds.
    if (horizontalShift) {
        left += 0.5;
        width -= 1;
    }
    if (verticalShift) {
        top += 0.5;
        height -= 1;
    }
    double ux[4] = {left, left + width, left, left + width}, uy[4] = {top, top, top + height, top + height};
    for (int i = 0; i < 4; ++i) cairo_device_to_user(cr, &ux[i], &uy[i]);
    // The corners are sorted again after the way back, since the transformation may have swapped
    // the sides.
    return Rectangle(float(*std::min_element(ux, ux + 4)), float(*std::min_element(uy, uy + 4)),
                     float(*std::max_element(ux, ux + 4)), float(*std::max_element(uy, uy + 4)));
}

void DiscreteQuartzDrawingContext::strokeRectangle(const Rectangle& r) const {
    QuartzDrawingContext::strokeRectangle(adjustStrokingRectangle(r));
}

void DiscreteQuartzDrawingContext::strokeEllipseInRectangle(const Rectangle& r) const {
    QuartzDrawingContext::strokeEllipseInRectangle(adjustStrokingRectangle(r));
}

void DiscreteQuartzDrawingContext::strokeRoundedRectangle(const Rectangle& r, float cornerSize) const {
    QuartzDrawingContext::strokeRoundedRectangle(adjustStrokingRectangle(r), cornerSize);
}

void DiscreteQuartzDrawingContext::drawLegacyIconInRectangle(Int iconId, const Rectangle& r) const {
    // The centre is moved to a whole device position: at scale 1 without an offset, 16.5 becomes
    // 16. Without a context it is passed on unrounded.
    Point2D c = r.centerPoint();
    double x = c.x(), y = c.y();
    if (cairo_t* cr = CairoOf(osContext())) {
        cairo_user_to_device(cr, &x, &y);
        x = std::floor(x);
        y = std::floor(y);
        cairo_device_to_user(cr, &x, &y);
    }
    drawIconImage(iconId, Point2D(float(x), float(y)));
}

ScreenQuartzDrawingContext::ScreenQuartzDrawingContext(OSContextRef context, const Rectangle& bounds,
                                                       const cFontMap* fontMap, const cRectangleSet* clip)
    : DiscreteQuartzDrawingContext(context, bounds, fontMap, clip) {}

}  // namespace ZOV
