/*
 * Finds the two points between which a linear gradient runs along a unit direction d, from how far
 * a shape reaches along d and against it. Polygons and rectangles project their points, while
 * ellipses, rounded rectangles and pie slices use a closed formula about a centre. Nothing is kept
 * between calls.
 */
#include "graphics/quartz/GradientAxis.h"

#include <algorithm>
#include <cmath>

namespace ZOV {

namespace {

const double kTwoPi = 2 * M_PI;

double Dot(const Vector2D& d, double x, double y) { return double(d.x()) * x + double(d.y()) * y; }

Point2D Along(const Point2D& from, const Vector2D& d, double k) {
    return Point2D(float(from.x() + d.x() * k), float(from.y() + d.y() * k));
}

// Whether the arc from a0 over extent contains the angle, modulo a full turn.
bool ArcContains(double a0, double extent, double angle) {
    if (extent >= kTwoPi) return true;
    // fmod keeps the sign of its first argument, so a negative offset is moved up by a turn: a0 =
    // 0 and angle = -pi/4 give 7pi/4, outside a quarter arc.
    double offset = std::fmod(angle - a0, kTwoPi);
    if (offset < 0) offset += kTwoPi;
    return offset <= extent;
}

}  // namespace

// A backward sweep becomes a forward one from its far end: start 0 with sweep -pi/2 gives start
// -pi/2 and extent pi/2.
void NormalisePieSlice(float startAngle, float sweep, double* start, double* extent) {
    *start = sweep >= 0 ? double(startAngle) : double(startAngle) + sweep;
    *extent = std::min(std::fabs(double(sweep)), kTwoPi);
}

GradientAxis RectangleGradientAxis(const Vector2D& d, const Rectangle& r) {
    return PointsGradientAxis(
        d, {r.topLeftPoint(), r.topRightPoint(), r.bottomLeftPoint(), r.bottomRightPoint()});
}

GradientAxis EllipseGradientAxis(const Vector2D& d, const Rectangle& r) {
    double a = r.width() / 2.0, b = r.height() / 2.0;
    double u = d.x() * a, v = d.y() * b;
    GradientAxis axis;
    if (u == 0 && v == 0) {
        axis.fill = false;
        return axis;
    }
    // Half the extent along d: a 20 x 10 ellipse with d = (0.6, 0.8) has u = 6, v = 4 and e of
    // about 7.2.
    double e = std::sqrt(u * u + v * v);
    Point2D c = r.centerPoint();
    axis.start = Along(c, d, -e);
    axis.end = Along(c, d, e);
    return axis;
}

// The extremes lie at the arc's ends, at the centre (the 0.0) or, if the arc passes through d or
// -d, at the full radius. A slice from 0 to pi/2 with d = (1, 0) gives low 0 and high 1.
void PieSliceExtent(const Vector2D& d, float startAngle, float sweep, float* low, float* high) {
    double a0, extent;
    NormalisePieSlice(startAngle, sweep, &a0, &extent);
    double a1 = a0 + extent;
    double p0 = Dot(d, std::cos(a0), std::sin(a0)), p1 = Dot(d, std::cos(a1), std::sin(a1));
    double theta = std::atan2(d.y(), d.x());
    *high = float(ArcContains(a0, extent, theta) ? 1.0 : std::max({p0, p1, 0.0}));
    *low = float(ArcContains(a0, extent, theta + M_PI) ? -1.0 : std::min({p0, p1, 0.0}));
}

GradientAxis PieSliceGradientAxis(const Vector2D& d, const Point2D& centre, float radius, float startAngle,
                                  float sweep) {
    float low, high;
    PieSliceExtent(d, startAngle, sweep, &low, &high);
    GradientAxis axis;
    axis.start = Along(centre, d, double(radius) * low);
    axis.end = Along(centre, d, double(radius) * high);
    return axis;
}

GradientAxis PointsGradientAxis(const Vector2D& d, const std::vector<Point2D>& points) {
    GradientAxis axis;
    if (points.empty()) {
        axis.fill = false;
        return axis;
    }
    double m = Dot(d, points[0].x(), points[0].y()), M = m;
    for (const Point2D& p : points) {
        double k = Dot(d, p.x(), p.y());
        m = std::min(m, k);
        M = std::max(M, k);
    }
    // Only the position along d matters to a linear gradient, so the axis may lie on the line
    // through the origin instead of crossing the shape.
    axis.start = Along(Point2D::origin, d, m);
    axis.end = Along(Point2D::origin, d, M);
    return axis;
}

GradientAxis RoundedRectangleGradientAxis(const Vector2D& d, const Rectangle& r, float cornerSize) {
    double rho = cornerSize / 2.0;
    double theta = std::atan2(d.y(), d.x());
    double ax, ay;
    // Picks the corner circle facing d; the opposite side follows by symmetry about the centre.
    // For a 100 x 40 rectangle, cornerSize 20 and d = (1, 0), k is 40 + 10 = 50.
    if (theta < -M_PI / 2) {
        ax = r.minX() + rho;
        ay = r.minY() + rho;
    } else if (theta < 0) {
        ax = r.maxX() - rho;
        ay = r.minY() + rho;
    } else if (theta < M_PI / 2) {
        ax = r.maxX() - rho;
        ay = r.maxY() - rho;
    } else {
        ax = r.minX() + rho;
        ay = r.maxY() - rho;
    }
    Point2D c = r.centerPoint();
    double wx = ax - c.x() + rho * std::cos(theta), wy = ay - c.y() + rho * std::sin(theta);
    double k = Dot(d, wx, wy);
    GradientAxis axis;
    axis.start = Along(c, d, -k);
    axis.end = Along(c, d, k);
    return axis;
}

}  // namespace ZOV
