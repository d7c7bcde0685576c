// Where a linear gradient runs across a shape: from the shape's edge facing -d (location 0)
// to its edge facing +d (location 1), d being the gradient's unit direction.
#pragma once

#include <vector>

#include "graphics/geometry/Geometry.h"

namespace ZOV {

struct GradientAxis {
    Point2D start;
    Point2D end;
    // False when the shape has no extent along d and is not filled.
    bool fill = true;
};

GradientAxis RectangleGradientAxis(const Vector2D& d, const Rectangle& r);
GradientAxis EllipseGradientAxis(const Vector2D& d, const Rectangle& r);
// low and high are the slice's extent along d in units of the radius, from the centre.
void PieSliceExtent(const Vector2D& d, float startAngle, float sweep, float* low, float* high);
GradientAxis PieSliceGradientAxis(const Vector2D& d, const Point2D& centre, float radius, float startAngle,
                                  float sweep);
GradientAxis PointsGradientAxis(const Vector2D& d, const std::vector<Point2D>& points);
GradientAxis RoundedRectangleGradientAxis(const Vector2D& d, const Rectangle& r, float cornerSize);

// The start of the arc and its non-negative sweep, limited to one full turn.
void NormalisePieSlice(float startAngle, float sweep, double* start, double* extent);

}  // namespace ZOV
