// Between the drawing layer's opaque context handles and cairo; private to the drawing layer.
#pragma once

#include <cairo.h>

#include "graphics/draw/DrawingContext.h"
#include "graphics/geometry/cGeometry.h"

namespace ZOV {

inline cairo_t* CairoOf(OSContextRef context) { return reinterpret_cast<cairo_t*>(context); }
inline OSContextRef OSContextOf(cairo_t* cr) { return reinterpret_cast<OSContextRef>(cr); }

// Adds the shapes to cairo's current path (after whatever it holds).
void AppendPath(cairo_t* cr, const cPath& path);
void AppendPolygon(cairo_t* cr, const std::vector<Point2D>& vertices);
void AppendRectangleSetOutline(cairo_t* cr, const cRectangleSet& set);
void AppendRectangleSetArea(cairo_t* cr, const cRectangleSet& set);
// The ellipse inscribed in r, as four cubic curves; nothing for a rectangle without area.
void AppendEllipse(cairo_t* cr, const Rectangle& r);

}  // namespace ZOV

namespace ZOV {

// The fill mask of a legacy pattern id: an 8-bit alpha surface read once from the bundle's
// "Pat<id>.png" and kept for the program's life; null for the solid pattern 1 and for ids
// whose image is missing or does not decode. Not to be destroyed by the caller.
cairo_surface_t* LegacyPatternMask(Int patternId);
// The global alpha of a context drawing through cairo; 1 for any other.
double GlobalAlphaOf(const DrawingContext& ctx);

}  // namespace ZOV

namespace ZOV {

// A new image surface decoded from PNG bytes, or null.
cairo_surface_t* DecodePNG(const unsigned char* data, size_t size);
// Appends the surface as PNG; false when it cannot be encoded.
bool EncodePNG(cairo_surface_t* surface, std::vector<unsigned char>* out);

}  // namespace ZOV
