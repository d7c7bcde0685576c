/*
 * Draws shapes, pictures, icons and text through a cairo context. Strokes use cairo's own source,
 * which is kept at the current colour times the global alpha; fills take their colour or pattern
 * from the top FillState, or the current gradient, and set it as source only between a cairo_save
 * and a cairo_restore. The pattern ids and fill states are stacks that grow and shrink together in
 * saveState and restoreState, beside cairo's own saves. Drawing without a context does nothing,
 * yet the state is still tracked, so a context set later can be given the line width and stroke
 * colour.
 */
#include "graphics/quartz/QuartzDrawingContext.h"

#include <cmath>
#include <cstring>

#include "core/log/W_Bug.h"
#include "core/mem/cHdl.h"
#include "core/obj/RetainPointer.h"
#include "core/text/cStr.h"
#include "graphics/cairo/detail/CairoBridge.h"
#include "graphics/color/cColor.h"
#include "graphics/color/cGradientParameters.h"
#include "graphics/geometry/cGeometry.h"
#include "graphics/host/IGraphicsHost.h"
#include "graphics/image/cImage.h"
#include "graphics/legacy/LegacyPictureReader.h"
#include "graphics/quartz/GradientAxis.h"

namespace ZOV {

const Rectangle QuartzDrawingContext::LegacyPatternRectangle(0, 0, 8, 8);

// What cairo's graphics state does not keep of a Quartz one: the fill colour or pattern
// (cairo has one source, which here always holds the stroke colour), the global alpha and
// the line width to give a context that replaces the current one.
struct QuartzDrawingContext::FillState {
    // Holds one reference of its own, dropped by the destructor or when setFill replaces it.
    cairo_pattern_t* fill = nullptr;
    double alpha = 1.0;
    double lineWidth = 1.0;

    FillState() = default;
    // A saved state shares the pattern object with the one below it. That works because setFill
    // swaps the pointer of one state and leaves the other's alone.
    FillState(const FillState& o)
        : fill(o.fill ? cairo_pattern_reference(o.fill) : nullptr), alpha(o.alpha), lineWidth(o.lineWidth) {}
    FillState& operator=(const FillState&) = delete;
    ~FillState() {
        if (fill) cairo_pattern_destroy(fill);
    }
    // Takes over the caller's reference to p without adding one, so a freshly created pattern can
    // be passed straight in.
    void setFill(cairo_pattern_t* p) {
        if (fill) cairo_pattern_destroy(fill);
        fill = p;
    }
};

namespace {

// A QuickDraw polygon as the heap block holds it: Int byte size, Rect bounds, (v, h) points.
struct LegacyPolygon {
    Rect bounds{0, 0, 0, 0};
    std::vector<Point2D> points;  // (h, v), without the half-pixel offset
};

// Returns false for a null block, one too short for the ten-byte header, or one without a whole
// point. The callers then draw nothing, and the other helpers can count on at least one point.
bool ReadLegacyPolygon(const char* block, LegacyPolygon* out) {
    if (!block) return false;
    Long blockSize = HDL_SIZE(const_cast<char*>(block));
    if (blockSize < 10) return false;
    Int polySize;
    // The fields are copied byte by byte in the machine's own byte order, so the block needs no
    // particular alignment.
    std::memcpy(&polySize, block, 2);
    std::memcpy(&out->bounds.top, block + 2, 2);
    std::memcpy(&out->bounds.left, block + 4, 2);
    std::memcpy(&out->bounds.bottom, block + 6, 2);
    std::memcpy(&out->bounds.right, block + 8, 2);
    // A size of 22 means (22 - 10) / 4 = 3 points. If the field says 50 but the block holds 22
    // bytes, the count drops from 10 to 3.
    Long count = (Long(polySize) - 10) / 4;
    // A size field larger than the block is not trusted past the block's end.
    count = std::min(count, (blockSize - 10) / 4);
    if (count <= 0) return false;
    for (Long i = 0; i < count; ++i) {
        Int v, h;
        std::memcpy(&v, block + 10 + 4 * i, 2);
        std::memcpy(&h, block + 12 + 4 * i, 2);
        out->points.emplace_back(float(h), float(v));
    }
    return true;
}

// The points must not be empty. The half pixel moves a point such as (3, 5) to (3.5, 5.5), the
// middle of its pixel when one unit is one pixel.
void AppendLegacyPolygon(cairo_t* cr, const LegacyPolygon& poly) {
    cairo_move_to(cr, poly.points[0].x() + 0.5, poly.points[0].y() + 0.5);
    for (size_t i = 1; i < poly.points.size(); ++i)
        cairo_line_to(cr, poly.points[i].x() + 0.5, poly.points[i].y() + 0.5);
    cairo_close_path(cr);
}

bool ValidPieSlice(float radius) { return std::isfinite(radius) && radius > 0; }

void AppendPieSlice(cairo_t* cr, const Point2D& c, float radius, float startAngle, float sweep) {
    double start, extent;
    // cairo_arc raises an end angle that is below the start by whole turns, so a raw sweep of
    // -pi/2 from 0 would draw three quarters of the circle instead of one.
    NormalisePieSlice(startAngle, sweep, &start, &extent);
    // Starting at the centre makes cairo_arc add the first straight edge; closing the path adds
    // the second.
    cairo_move_to(cr, c.x(), c.y());
    cairo_arc(cr, c.x(), c.y(), radius, start, start + extent);
    cairo_close_path(cr);
}

void AppendRoundedRectangle(cairo_t* cr, const Rectangle& given, float cornerSize) {
    // The edges are sorted so that adding rho to a minimum and subtracting it from a maximum moves
    // inwards, even when the given rectangle has a negative width or height.
    Rectangle r(std::min(given.minX(), given.maxX()), std::min(given.minY(), given.maxY()),
                std::max(given.minX(), given.maxX()), std::max(given.minY(), given.maxY()));
    double rho = std::fabs(cornerSize) / 2.0;
    // Only the arcs are listed: cairo_arc joins the current point to the start of each arc with a
    // line, which gives the straight sides.
    cairo_move_to(cr, r.centerPoint().x(), r.minY());
    cairo_arc(cr, r.maxX() - rho, r.minY() + rho, rho, -M_PI / 2, 0);
    cairo_arc(cr, r.maxX() - rho, r.maxY() - rho, rho, 0, M_PI / 2);
    cairo_arc(cr, r.minX() + rho, r.maxY() - rho, rho, M_PI / 2, M_PI);
    cairo_arc(cr, r.minX() + rho, r.minY() + rho, rho, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

bool Finite(const Rectangle& r) {
    return std::isfinite(r.minX()) && std::isfinite(r.minY()) && std::isfinite(r.width()) &&
           std::isfinite(r.height());
}

}  // namespace

// ---- construction

QuartzDrawingContext::QuartzDrawingContext(OSContextRef context, const Rectangle& bounds,
                                           const cFontMap* fontMap, const cRectangleSet* clip)
    : ATSUITextLayoutManager(fontMap), mBounds(bounds) {
    if (clip) mClipShape.adopt(new cRectangleSet(*clip));
    // Both stacks need their first entry before setOSContext runs, since it reads the top fill
    // state for the line width and the alpha.
    mPatterns.push_back(1);
    mFillStates.push_back(std::make_unique<FillState>());
    mFillStates.back()->setFill(cairo_pattern_create_rgba(0, 0, 0, 1));
    QuartzDrawingContext::setOSContext(context);
}

QuartzDrawingContext::~QuartzDrawingContext() {
    if (mContext) cairo_destroy(CairoOf(mContext));
    mClipShape.reset();
}

void QuartzDrawingContext::finishAsAuxiliaryQuartzDrawingContext() {}

void QuartzDrawingContext::setOSContext(OSContextRef context) {
    // The new context is referenced before the old one is released, so setting the same context
    // again cannot destroy it in between.
    if (context) cairo_reference(CairoOf(context));
    if (mContext) cairo_destroy(CairoOf(mContext));
    mContext = context;
    // The saves counted so far belong to the old context; restoring them on the new one would go
    // past its own saves.
    mCairoSaves = 0;
    if (cairo_t* cr = CairoOf(mContext)) {
        // cairo keeps the line width and source in the context itself, so a new one has to be
        // given both. The fill needs no transfer, being held in mFillStates.
        cairo_set_line_width(cr, mFillStates.back()->lineWidth);
        applyStrokeColour();
    }
}

void QuartzDrawingContext::setContextBounds(const Rectangle& r) { mBounds = r; }

float QuartzDrawingContext::globalAlpha() const { return float(mFillStates.back()->alpha); }

// A context of any other kind counts as fully opaque.
double GlobalAlphaOf(const DrawingContext& ctx) {
    if (auto* q = dynamic_cast<const QuartzDrawingContext*>(&ctx)) return q->globalAlpha();
    return 1.0;
}

// ---- state

void QuartzDrawingContext::saveState() {
    // Without a context only the stacks grow. The count then stays behind, and restoreState knows
    // that there is no cairo save to undo.
    if (cairo_t* cr = CairoOf(mContext)) {
        cairo_save(cr);
        ++mCairoSaves;
    }
    mPatterns.push_back(mPatterns.back());
    mFillStates.push_back(std::make_unique<FillState>(*mFillStates.back()));
    DrawingContext::saveState();
    ATSUITextLayoutManager::saveState();
}

void QuartzDrawingContext::restoreState() {
    // The first entries are never popped, and cairo is never restored past its saves.
    if (mPatterns.size() > 1) {
        // After two saves and a call of setOSContext the count is 0, so two restores pop the
        // stacks twice and leave the new context alone. Since a save is counted only with a
        // context present, the pointer is not null here.
        if (mCairoSaves > 0) {
            cairo_restore(CairoOf(mContext));
            --mCairoSaves;
        }
        mPatterns.pop_back();
        mFillStates.pop_back();
    }
    DrawingContext::restoreState();
    ATSUITextLayoutManager::restoreState();
}

void QuartzDrawingContext::applyStrokeColour() const {
    cairo_t* cr = CairoOf(mContext);
    if (!cr) return;
    // The two alphas multiply: a colour at 0.5 under a global alpha of 0.5 strokes at 0.25.
    const cColor* c = currentColor();
    cairo_set_source_rgba(cr, c->redComponent(), c->greenComponent(), c->blueComponent(),
                          c->alpha() * mFillStates.back()->alpha);
}

void QuartzDrawingContext::setColor(const cColor& colour) {
    // The colour is set first because both calls below read it back through currentColor(). The
    // fill has the colour painted into it, so it is rebuilt with the same pattern id.
    DrawingContext::setColor(colour);
    applyStrokeColour();
    setupLegacyPattern(mPatterns.back());
}

void QuartzDrawingContext::setGlobalAlpha(float alpha) {
    // NaN and infinity count as opaque. The fill is not rebuilt, since its alpha is applied at the
    // moment of filling.
    mFillStates.back()->alpha = std::isfinite(alpha) ? alpha : 1.0;
    applyStrokeColour();
}

void QuartzDrawingContext::setBlendMode(BlendMode mode) {
    // The operator is part of cairo's own state, so cairo_save and cairo_restore carry it and
    // FillState need not.
    if (cairo_t* cr = CairoOf(mContext))
        cairo_set_operator(cr, mode == BlendMode::multiply ? CAIRO_OPERATOR_MULTIPLY : CAIRO_OPERATOR_OVER);
}

void QuartzDrawingContext::setLineWidth(float width) {
    // A large width is only logged; it is still applied.
    if (width > 10)
        W_Bug("QuartzDrawingContext::setLineWidth: OMG It's a HUGE LINE!!! Probably forgot to divide the "
              "width");
    // -1 is a request for a thin line, not an error, and has to be replaced before the test for
    // negative widths. So -1 strokes at 0.25 without a message, while -3 is logged and becomes 0.
    if (width == -1) width = 0.25f;
    if (width < 0) W_Bug("QuartzDrawingContext::setLineWidth: OMG It's The NEGALINE!!! WTF is it going on?");
    // A negative width would leave cairo nothing sensible to draw: it strokes as zero.
    double applied = (width > 0 && std::isfinite(width)) ? width : 0.0;
    // Kept even without a context, so that setOSContext can hand it on.
    mFillStates.back()->lineWidth = applied;
    if (cairo_t* cr = CairoOf(mContext)) cairo_set_line_width(cr, applied);
}

void QuartzDrawingContext::translateOrigin(const Vector2D& v) {
    cairo_t* cr = CairoOf(mContext);
    if (!cr || !std::isfinite(v.x()) || !std::isfinite(v.y())) return;
    cairo_translate(cr, v.x(), v.y());
}

void QuartzDrawingContext::transform(const AffineTransform& t) {
    cairo_t* cr = CairoOf(mContext);
    if (!cr) return;
    // cairo cannot recover from a singular transform; it is refused instead.
    if (!t.isInvertible()) {
        W_Bug("QuartzDrawingContext::transform: the transform has no inverse and is not applied");
        return;
    }
    cairo_matrix_t m;
    // The order is the one cairo expects: x becomes a * x + c * y + tx, and y becomes b * x + d *
    // y + ty.
    cairo_matrix_init(&m, t.a(), t.b(), t.c(), t.d(), t.tx(), t.ty());
    cairo_transform(cr, &m);
}

void QuartzDrawingContext::clipToRectangle(const Rectangle& r) {
    cairo_t* cr = CairoOf(mContext);
    if (!cr || !Finite(r)) return;
    // A path left over from earlier would otherwise become part of the clip. The clip can only
    // shrink from here until a restore brings the wider one back.
    cairo_new_path(cr);
    cairo_rectangle(cr, r.minX(), r.minY(), r.width(), r.height());
    cairo_clip(cr);
}

// Tests against the bounding box of the clip, so a true answer may still mean that nothing shows.
bool QuartzDrawingContext::rectangleIntersectsCurrentDrawingArea(const Rectangle& r) const {
    cairo_t* cr = CairoOf(mContext);
    if (!cr) return false;
    double x1, y1, x2, y2;
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    double rx1 = std::min(r.minX(), r.maxX()), rx2 = std::max(r.minX(), r.maxX());
    double ry1 = std::min(r.minY(), r.maxY()), ry2 = std::max(r.minY(), r.maxY());
    // Ranges that merely touch count as meeting: a rectangle ending at 10 passes for a clip
    // starting at 10. The last two tests reject an empty clip.
    if (rx2 < x1 || x2 < rx1 || ry2 < y1 || y2 < ry1 || x1 >= x2 || y1 >= y2) return false;
    return !mClipShape || mClipShape->intersectsRectangle(r);
}

// ---- strokes

namespace {

// Strokes the path that add puts into cr, with the current stroke settings.
template <class AddPath>
void StrokePath(cairo_t* cr, AddPath add) {
    if (!cr) return;
    // Drops any earlier path, so that only what add appends is stroked; cairo_stroke then clears
    // it in turn.
    cairo_new_path(cr);
    add(cr);
    cairo_stroke(cr);
}

}  // namespace

void QuartzDrawingContext::strokeLine(const Point2D& p1, const Point2D& p2) const {
    StrokePath(CairoOf(mContext), [&](cairo_t* cr) {
        cairo_move_to(cr, p1.x(), p1.y());
        cairo_line_to(cr, p2.x(), p2.y());
    });
}

void QuartzDrawingContext::strokeRectangle(const Rectangle& r) const {
    if (!Finite(r)) return;
    StrokePath(CairoOf(mContext),
               [&](cairo_t* cr) { cairo_rectangle(cr, r.minX(), r.minY(), r.width(), r.height()); });
}

void QuartzDrawingContext::strokeEllipseInRectangle(const Rectangle& r) const {
    if (!Finite(r)) return;
    StrokePath(CairoOf(mContext), [&](cairo_t* cr) { AppendEllipse(cr, r); });
}

void QuartzDrawingContext::strokePieSlice(const Point2D& centre, float radius, float startAngle,
                                          float sweep) const {
    if (!ValidPieSlice(radius)) return;
    StrokePath(CairoOf(mContext),
               [&](cairo_t* cr) { AppendPieSlice(cr, centre, radius, startAngle, sweep); });
}

void QuartzDrawingContext::strokeLegacyPolygon(const char* polygon) {
    LegacyPolygon poly;
    if (!ReadLegacyPolygon(polygon, &poly)) return;
    StrokePath(CairoOf(mContext), [&](cairo_t* cr) { AppendLegacyPolygon(cr, poly); });
}

void QuartzDrawingContext::strokeRoundedRectangleImplementation(const Rectangle& r, float cornerSize) const {
    if (!Finite(r)) return;
    StrokePath(CairoOf(mContext), [&](cairo_t* cr) { AppendRoundedRectangle(cr, r, cornerSize); });
}

// ---- fills

namespace {

// Paints the gradient across the path that cr holds, clipped to it.
void FillPathWithGradient(cairo_t* cr, const cGradientParameters& g, const GradientAxis& axis,
                          const cColor& current, double alpha) {
    // The shape is flat along the gradient, so there is nothing to paint. The path is still
    // cleared so that it does not stay behind in the context.
    if (!axis.fill) {
        cairo_new_path(cr);
        return;
    }
    cairo_pattern_t* p =
        cairo_pattern_create_linear(axis.start.x(), axis.start.y(), axis.end.x(), axis.end.y());
    for (Long i = 0; i < g.keyCount(); ++i) {
        const GradientKey& key = g.keyForIndex(i);
        // A key without a colour of its own follows the current colour.
        const cColor& c = key.colour ? *key.colour : current;
        cairo_pattern_add_color_stop_rgba(p, key.location, c.redComponent(), c.greenComponent(),
                                          c.blueComponent(), c.alpha());
    }
    // Beyond the two ends of the axis the gradient is transparent, so how far the axis reaches
    // decides how far the shape is coloured.
    cairo_pattern_set_extend(p, CAIRO_EXTEND_NONE);
    // The save has to come before the clip and the source: the restore then removes both, and the
    // stroke colour is the source again.
    cairo_save(cr);
    cairo_clip(cr);
    cairo_set_source(cr, p);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
    cairo_pattern_destroy(p);
}

// Fills the path that cr holds with the fill colour or pattern, cells starting at the phase.
void FillPathWithPattern(cairo_t* cr, cairo_pattern_t* fill, const Point2D& phase, double alpha) {
    cairo_save(cr);
    if (cairo_pattern_get_type(fill) == CAIRO_PATTERN_TYPE_SURFACE) {
        cairo_matrix_t m;
        // A pattern matrix maps from drawing space to pattern space, hence the minus signs: with
        // the phase at (20, 30), the point (20, 30) maps to (0, 0), the corner of a cell. The
        // pattern may be shared with saved states, so the matrix is set anew at each such fill.
        cairo_matrix_init_translate(&m, -double(phase.x()), -double(phase.y()));
        cairo_pattern_set_matrix(fill, &m);
    }
    cairo_set_source(cr, fill);
    // cairo_fill takes no alpha, so a translucent fill turns the path into a clip and paints
    // through it. The restore below undoes that clip.
    if (alpha >= 1.0) {
        cairo_fill(cr);
    } else {
        cairo_clip(cr);
        cairo_paint_with_alpha(cr, alpha);
    }
    cairo_restore(cr);
}

}  // namespace

// With a current gradient the shape gets it along the axis that axisFor gives for the
// gradient's direction; otherwise the fill colour or pattern, its cells starting at phase.
template <class AddPath, class AxisFor>
void QuartzDrawingContext::fillPath(AddPath add, AxisFor axisFor, const Point2D& phase) const {
    cairo_t* cr = CairoOf(mContext);
    if (!cr) return;
    cairo_new_path(cr);
    add(cr);
    // axisFor is called only when there is a gradient; a plain fill never works out an axis.
    if (const cGradientParameters* g = currentLinearGradientParameters())
        FillPathWithGradient(cr, *g, axisFor(g->direction()), *currentColor(), globalAlpha());
    else
        FillPathWithPattern(cr, mFillStates.back()->fill, phase, globalAlpha());
}

void QuartzDrawingContext::fillRectangle(const Rectangle& r) const {
    if (!Finite(r)) return;
    // The phase is the rectangle's own origin, so pattern cells line up with the shape and not
    // with a grid common to all shapes.
    fillPath([&](cairo_t* cr) { cairo_rectangle(cr, r.minX(), r.minY(), r.width(), r.height()); },
             [&](const Vector2D& d) { return RectangleGradientAxis(d, r); }, r.origin());
}

void QuartzDrawingContext::fillEllipseInRectangle(const Rectangle& r) const {
    if (!Finite(r)) return;
    fillPath([&](cairo_t* cr) { AppendEllipse(cr, r); },
             [&](const Vector2D& d) { return EllipseGradientAxis(d, r); }, r.origin());
}

void QuartzDrawingContext::fillPieSlice(const Point2D& centre, float radius, float startAngle,
                                        float sweep) const {
    if (!ValidPieSlice(radius)) return;
    // The phase is the corner of the square around the whole circle, whatever part the slice
    // covers: centre (50, 50) and radius 20 give (30, 30).
    fillPath([&](cairo_t* cr) { AppendPieSlice(cr, centre, radius, startAngle, sweep); },
             [&](const Vector2D& d) { return PieSliceGradientAxis(d, centre, radius, startAngle, sweep); },
             Point2D(centre.x() - radius, centre.y() - radius));
}

void QuartzDrawingContext::fillLegacyPolygon(const char* polygon) {
    LegacyPolygon poly;
    if (!ReadLegacyPolygon(polygon, &poly)) return;
    // The phase comes from the bounds stored in the block; they are not worked out again from the
    // points.
    fillPath([&](cairo_t* cr) { AppendLegacyPolygon(cr, poly); },
             [&](const Vector2D& d) { return PointsGradientAxis(d, poly.points); },
             Point2D(poly.bounds.left, poly.bounds.top));
}

void QuartzDrawingContext::fillRoundedRectangleImplementation(const Rectangle& r, float cornerSize) const {
    if (!Finite(r)) return;
    fillPath([&](cairo_t* cr) { AppendRoundedRectangle(cr, r, cornerSize); },
             [&](const Vector2D& d) { return RoundedRectangleGradientAxis(d, r, cornerSize); }, r.origin());
}

void QuartzDrawingContext::setupLegacyPattern(Int patternId) {
    // The id is recorded before the fill is built, so a later setColor tries the same pattern
    // again.
    mPatterns.back() = patternId;
    const cColor* c = currentColor();
    cairo_pattern_t* fill = nullptr;
    // Without a mask, as for id 1 or an image that cannot be loaded, the fill is the plain current
    // colour.
    if (cairo_surface_t* mask = LegacyPatternMask(patternId)) {
        // The colour painted through the mask into one 8 x 8 cell, repeated.
        cairo_surface_t* cell = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
        cairo_t* cr = cairo_create(cell);
        // Fits a mask of any size into the cell: one of 16 x 16 is drawn at a scale of 0.5.
        cairo_scale(cr, 8.0 / cairo_image_surface_get_width(mask),
                    8.0 / cairo_image_surface_get_height(mask));
        // The global alpha is left out here because filling applies it; including it would count
        // it twice.
        cairo_set_source_rgba(cr, c->redComponent(), c->greenComponent(), c->blueComponent(), c->alpha());
        cairo_mask_surface(cr, mask, 0, 0);
        // Read before cairo_destroy, after which cr must not be used.
        cairo_status_t status = cairo_status(cr);
        cairo_destroy(cr);
        if (status == CAIRO_STATUS_SUCCESS) {
            fill = cairo_pattern_create_for_surface(cell);
            cairo_pattern_set_extend(fill, CAIRO_EXTEND_REPEAT);
            // Keeps the dots hard-edged instead of blurring them when the cell is scaled.
            cairo_pattern_set_filter(fill, CAIRO_FILTER_NEAREST);
        }
        // The pattern holds its own reference to the cell, so this drops only the one from
        // creation.
        cairo_surface_destroy(cell);
        // The previous fill stays in place, so the state is never left with a null pattern, which
        // filling could not use.
        if (!fill) return;
    } else {
        fill =
            cairo_pattern_create_rgba(c->redComponent(), c->greenComponent(), c->blueComponent(), c->alpha());
    }
    mFillStates.back()->setFill(fill);
}

// ---- pictures, icons and text

void QuartzDrawingContext::drawLegacyImageInRectangle(const char* data, ULong size,
                                                      const Rectangle& r) const {
    // The null test sits here, in front of the virtual call, so an override of the implementation
    // is not reached with null data.
    if (!data) return;
    drawLegacyImageInRectangleImplementation(data, size, r);
}

void QuartzDrawingContext::drawLegacyImageInRectangleImplementation(const char* data, ULong size,
                                                                    const Rectangle& r) const {
    DrawLegacyPicture(*this, data, size, r);
}

void QuartzDrawingContext::drawIconImage(Int iconId, const Point2D& centre) const {
    // The id passes through UInt so that a negative one is not sign-extended: a 16-bit -1 becomes
    // 65535. Adopt takes over the reference that the host returns.
    auto icon = RetainPointer<cImage>::Adopt(CurrentGraphicsHost().registeredIcon(ULong(UInt(iconId))));
    if (!icon) {
        W_Bug("QuartzDrawingContext::drawLegacyIconInRectangle: Found OLD style icon or other error finding "
              "icon.");
        return;
    }
    if (cairo_t* cr = CairoOf(mContext)) {
        // The icon draws into this same context, so whatever it changes in cairo's state is undone
        // afterwards. This save is paired within the block and therefore not counted in
        // mCairoSaves.
        cairo_save(cr);
        // A centre of (100, 50) gives the square from (92, 42) to (108, 58).
        Rectangle square(Point2D(centre.x() - 8, centre.y() - 8), RectangleSize(16, 16));
        icon->drawInContextImplementation(const_cast<QuartzDrawingContext&>(*this), square);
        cairo_restore(cr);
    }
}

void QuartzDrawingContext::drawLegacyIconInRectangle(Int iconId, const Rectangle& r) const {
    // Only the centre of r is used; the icon is not scaled to its size.
    drawIconImage(iconId, r.centerPoint());
}

void QuartzDrawingContext::drawStringLineWithAlignment(const cStr& text, const Rectangle& r,
                                                       HorizontalAlignment h, VerticalAlignment v) const {
    if (text.Str_Empty()) return;
    drawStringLineAtPoint(text, stringLineOriginWithAlignment(text, r, h, v));
}

void QuartzDrawingContext::drawStringLineAtPoint(const cStr& text, const Point2D& baselineOrigin) const {
    if (text.Str_Empty() || !mContext) return;
    // The global alpha is passed along because the layout code draws the text, outside the stroke
    // and fill paths above.
    drawLayoutLine(mContext, text, baselineOrigin, globalAlpha());
}

}  // namespace ZOV
