/*
 * Turns a link's two ends into a path of two or four points, then strokes, encloses or hit-tests
 * that path. Drawing, enclosing and testing each recalculate the path first, so they agree on it
 * and a moved end needs no separate update. Coordinates stay 32-bit until ClipSegment has cut a
 * segment to a rectangle that fits 16 bits; narrowing any earlier could wrap a far point into
 * view. The path is stored in the link itself, so these functions write to the link they are
 * given.
 */
#include "views/schedule/graphics/GraphLinks.h"

#include <algorithm>
#include <cmath>

#include "core/geom/Geometry.h"
#include "core/obj/RetainPointer.h"
#include "document/links/cLinkStyle.h"
#include "graphics/color/cColor.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/helpers/GrLib.h"
#include "graphics/overlay/SelectionOverlay.h"

namespace {

// Far enough out that nothing clipped to it is ever seen, near enough that arrowhead and pen
// arithmetic on it stays within 16 bits.
constexpr Int kRange = 16000;
constexpr Rect kRangeRect{-kRange, -kRange, kRange, kRange};

bool InRange(const rLongPoint& p) {
    return p.h >= -kRange && p.h <= kRange && p.v >= -kRange && p.v <= kRange;
}
Int Clamp16(Long v) { return Int(std::clamp<Long>(v, -kRange, kRange)); }

// Pulls end back to the base of an arrowhead of the size pointing from `from` to it.
void PullBack(rLongPoint& end, const rLongPoint& from, Int size) {
    if (!InRange(end)) return;  // the head lies outside anything drawn
    // The end is already known to be in range, so clipping can only move the far point, and that
    // along the same line. The head therefore keeps its direction.
    Point a, b;
    if (!ClipSegment(from, end, kRangeRect, &a, &b)) return;
    Point pts[5] = {};
    Get_ArrwHd_Points(nullptr, a.h, a.v, b.h, b.v, size, nullptr, pts);
    // Long points are written vertical first, then horizontal.
    end = {pts[1].v, pts[1].h};
}

Rect GrownBounds(const ZOV::DrawingContext& ctx, Int margin) {
    const ZOV::Rectangle b = ctx.contextBounds();
    Rect r = b.legacyRectValue();
    // A negative inset grows the rectangle, so a line just outside the bounds whose thickness
    // reaches in is still stroked. The cut to the range afterwards keeps the result within 16
    // bits.
    INSET_RECT(&r, Int(-margin), Int(-margin));
    Rect out;
    SECT_RECT(r, kRangeRect, &out);
    return out;
}

}  // namespace

bool ClipSegment(rLongPoint a, rLongPoint b, const Rect& r, Point* ca, Point* cb) {
    // Liang-Barsky in doubles: exact enough for any 32-bit ends.
    const double x0 = a.h, y0 = a.v, dx = double(b.h) - a.h, dy = double(b.v) - a.v;
    // The visible part runs from t0 to t1 as fractions of the way from a to b. For a line from h 0
    // to h 100 and a rectangle from 20 to 60, the left edge raises t0 to 0.2 and the right edge
    // lowers t1 to 0.6, giving h 20 and 60.
    double t0 = 0, t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 - r.left, r.right - x0, y0 - r.top, r.bottom - y0};
    for (int i = 0; i < 4; ++i) {
        // Parallel to this edge: the segment is wholly outside it or not limited by it. A segment
        // of zero length takes this way for all four edges and, if inside, comes back as two equal
        // points.
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        // A negative p means the line enters across this edge, a positive one that it leaves. Once
        // entry lies beyond exit, nothing is visible, and the two outputs stay unset.
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    *ca = Point{Int(std::lround(y0 + t0 * dy)), Int(std::lround(x0 + t0 * dx))};
    *cb = Point{Int(std::lround(y0 + t1 * dy)), Int(std::lround(x0 + t1 * dx))};
    return true;
}

void Calculate_GraphLink_Points(rGraphLink* link) {
    if (!link || !link->style) return;
    const rLongPoint s = link->start, e = link->end;
    const Int routing = link->style->mShape;
    // Ends level in either direction need no corner, so routings 2 and 3 then fall through to the
    // straight line.
    const bool bent = s.h != e.h && s.v != e.v;
    if (routing == 3 && bent) {
        // Routing 3 leaves vertically and crosses over at half height: from h 10, v 20 to h 110, v
        // 80 it turns at v 50, first at h 10 and then at h 110. Routing 2 does the same with the
        // directions exchanged.
        const Long mid = s.v + (e.v - s.v) / 2;
        link->path[0] = s;
        link->path[1] = {mid, s.h};
        link->path[2] = {mid, e.h};
        link->path[3] = e;
        link->pointCount = 4;
    } else if (routing == 2 && bent) {
        const Long mid = s.h + (e.h - s.h) / 2;
        link->path[0] = s;
        link->path[1] = {s.v, mid};
        link->path[2] = {e.v, mid};
        link->path[3] = e;
        link->pointCount = 4;
    } else if (routing >= 1 && routing <= 3) {
        link->path[0] = s;
        link->path[1] = e;
        link->pointCount = 2;
    } else {
        // Any other shape leaves path and point count as they were, which is why callers check for
        // at least two points.
        return;
    }
    const Int n = link->pointCount;
    // Only path points are pulled back, never start and end, so repeated calls do not shorten the
    // link further. On a straight link the second call measures from the already moved start,
    // which is still on the same line.
    if (link->startArrowSize > 0) PullBack(link->path[0], link->path[1], link->startArrowSize);
    if (link->endArrowSize > 0) PullBack(link->path[n - 1], link->path[n - 2], link->endArrowSize);
}

float GraphLink_LineWidth(const cLinkStyle& style, bool thinner) {
    // A width that is not set counts as 4. The thin variant takes one off, and what reaches 0 is
    // stroked at 0.25: a width of 1 drawn thin ends there.
    Int w = style.mLineWidth == NilI ? Int(4) : style.mLineWidth;
    if (style.mFlag && thinner) w = Int(w - 1);
    return w <= 0 ? 0.25f : float(w);
}

void DRAW_GraphLink(ZOV::DrawingContext& ctx, rGraphLink* link, bool thinner, bool selected, bool active) {
    if (!link || !link->style) return;
    const cLinkStyle& st = *link->style;
    Calculate_GraphLink_Points(link);
    if (link->pointCount < 2) return;
    ZOV::TextLayoutManager::StateSaver saver(ctx);
    ctx.resetBrushState();
    const float width = GraphLink_LineWidth(st, thinner);
    ZOV::RetainPointer<ZOV::cColor> colour;
    if (!selected) {
        colour = ZOV::RetainPointer<ZOV::cColor>::Adopt(new ZOV::cColor(st.mLineColor, 1.0f));
    } else {
        // The proportion is the share of the alternate colour: at 0.25, a red of 0.8 mixed with an
        // overlay red of 0.4 gives 0.2 + 0.3 = 0.5. Alpha is mixed in the same way.
        const float p = ZOV::selectionMixProportion(active);
        const ZOV::cColor* o = ZOV::selectionOverlayColor(active);
        const ZOV::cColor* a = ZOV::alternateSelectionColor(active);
        if (p == 0)
            colour = ZOV::RetainPointer<ZOV::cColor>::Adopt(new ZOV::cColor(*o, o->alpha()));
        else if (p == 1)
            colour = ZOV::RetainPointer<ZOV::cColor>::Adopt(new ZOV::cColor(*a, a->alpha()));
        else
            colour = ZOV::RetainPointer<ZOV::cColor>::Adopt(
                new ZOV::cColor(a->redComponent() * p + o->redComponent() * (1 - p),
                                a->greenComponent() * p + o->greenComponent() * (1 - p),
                                a->blueComponent() * p + o->blueComponent() * (1 - p),
                                a->alpha() * p + o->alpha() * (1 - p)));
    }
    ctx.setColor(*colour);
    ctx.setLineWidth(width);
    // The margin follows the pen: width 4 grows the area by 6, width 0.25 by 3.
    const Rect area = GrownBounds(ctx, Int(std::ceil(width)) + 2);
    for (Int i = 0; i + 1 < link->pointCount; ++i) {
        Point a, b;
        if (ClipSegment(link->path[i], link->path[i + 1], area, &a, &b))
            ctx.strokeLine(ZOV::Point2D(a.h, a.v), ZOV::Point2D(b.h, b.v));
    }
    // Placement 2 puts a head at the start, 3 at the end and 4 at both.
    const Int placement = st.mArrowKind;
    const Int n = link->pointCount;
    const bool bentRouting = st.mShape == 2 || st.mShape == 3;
    const cZOVColor lineColour = selected ? colour->legacyZOVColorValue() : st.mLineColor;
    const cZOVColor fillColour = selected ? lineColour : st.mFillColor;
    // The arrowheads' outline pattern: 4 beside a line of pattern 2, else 1; the arrow strokes its
    // stem for any pattern but 0.
    const Int outlinePattern = !selected && st.mLinePattern == 2 ? Int(4) : Int(1);
    auto arrow = [&](const rLongPoint& from, const rLongPoint& tip) {
        // A tip out of range is skipped, because clipping would put the head where the line
        // crosses the range edge instead of at the end.
        if (!InRange(tip)) return;
        Point a, b;
        if (!ClipSegment(from, tip, kRangeRect, &a, &b)) return;
        // The arrow takes its line width in hundredths, so width 4 is passed as 400.
        DRAW_ARROW(ctx, st.mArrowHead, a.h, a.v, b.h, b.v, 0, Int(width * 100), outlinePattern, lineColour,
                   st.mFillPattern, fillColour);
    };
    if (placement == 2 || placement == 4) arrow(link->path[1], link->path[0]);
    if (placement == 3 || placement == 4) {
        if (bentRouting)
            arrow(link->path[n - 2], link->path[n - 1]);
        else
            arrow(link->path[0], link->path[1]);
    }
}

Rect GET_GraphLink_ENCL_RECT(rGraphLink* link) {
    if (!link || !link->style) return NullRect;
    Rect r;
    // The box comes from the true ends, not from the path, whose ends may be pulled back. Corners
    // need no extra care: the halfway line always lies between the two ends.
    const Int sh = Clamp16(link->start.h), sv = Clamp16(link->start.v), eh = Clamp16(link->end.h),
              ev = Clamp16(link->end.v);
    r.left = std::min(sh, eh);
    r.right = std::max(sh, eh);
    r.top = std::min(sv, ev);
    r.bottom = std::max(sv, ev);
    Calculate_GraphLink_Points(link);
    const cLinkStyle& st = *link->style;
    const Int n = link->pointCount;
    auto unite = [&](const rLongPoint& from, const rLongPoint& tip, Int size) {
        Point a, b;
        if (!InRange(tip) || !ClipSegment(from, tip, kRangeRect, &a, &b)) return;
        Rect head;
        ARROW_ENCL_RECT(st.mArrowHead, a.h, a.v, b.h, b.v, size, &head);
        r = ENCLOSING_RECT(r, head);
    };
    if (n >= 2 && (st.mArrowKind == 2 || st.mArrowKind == 4))
        unite(link->path[1], link->path[0], link->startArrowSize);
    if (n >= 2 && (st.mArrowKind == 3 || st.mArrowKind == 4))
        unite(link->path[n - 2], link->path[n - 1], link->endArrowSize);
    // The box grows by the full line width plus 1 on each side, so by 5 for a style with no width
    // set.
    const Int grow = Int((st.mLineWidth == NilI ? 4 : st.mLineWidth) + 1);
    INSET_RECT(&r, Int(-grow), Int(-grow));
    return r;
}

bool PT_On_Link_Handle(Point p, Int h, Int v, Int slop) {
    Rect r;
    Get_Rect_Hdl(h, v, &r);
    INSET_RECT(&r, Int(-slop), Int(-slop));
    return PT_IN_RECT(p, r);
}

Int ANALYZE_GRAPH_LINK(Point p, rGraphLink* link, Int slop) {
    if (!link || !link->style) return 1;
    Calculate_GraphLink_Points(link);
    const Int n = link->pointCount;
    if (n < 2) return 1;
    auto onHandle = [&](const rLongPoint& q) {
        // The distance is compared in 32 bits before the point is narrowed. Without that, a handle
        // at h 65546 would wrap to 10 and be hit by a click there.
        return std::labs(Long(q.h) - p.h) <= 16 + slop && std::labs(Long(q.v) - p.v) <= 16 + slop &&
               PT_On_Link_Handle(p, Int(q.h), Int(q.v), slop);
    };
    // Handles go before the line, which runs into them, and the start wins where both handles
    // overlap.
    if (onHandle(link->path[0])) return 2;
    if (onHandle(link->path[n - 1])) return 4;
    Int tolerance = slop;
    // Half the line's thickness is added, so slop 3 on a line of width 4 accepts 5 either way.
    if (link->style->mLineWidth > 0) tolerance = Int(tolerance + link->style->mLineWidth / 2);
    // Only the piece of each segment near the point matters; clipped there it fits 16 bits.
    const Int reach = Int(tolerance + 2);
    const Rect near{Int(p.v - reach), Int(p.h - reach), Int(p.v + reach + 1), Int(p.h + reach + 1)};
    for (Int i = 0; i + 1 < n; ++i) {
        Point a, b;
        if (ClipSegment(link->path[i], link->path[i + 1], near, &a, &b) &&
            PT_ON_LINE(a.h, a.v, b.h, b.v, p, tolerance))
            return 3;
    }
    return 1;
}

void drawSelectedLinkOverlay(ZOV::DrawingContext& ctx, const rGraphLink& link, bool active) {
    // Drawing rewrites the path, so it works on a copy; the handles then sit on the copy's path
    // ends, the same points the hit test uses.
    rGraphLink copy = link;
    DRAW_GraphLink(ctx, &copy, false, true, active);
    if (copy.pointCount < 2) return;
    for (const rLongPoint& q : {copy.path[0], copy.path[copy.pointCount - 1]})
        if (InRange(q)) ZOV::drawGrabHandleAtPoint(ctx, ZOV::Point2D(float(q.h), float(q.v)));
}
