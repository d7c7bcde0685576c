// The shared look of selections, grab handles and the header and footer strips of grids.
// A selection is a translucent fill in the selection colour with a stronger frame along the
// chosen edges; while the view is active both breathe with the application's circular counter.
#pragma once

#include "graphics/geometry/Geometry.h"

namespace ZOV {

class DrawingContext;
class cColor;
class cGradientParameters;
class cRectangleSet;

// A new colour (0.85, 0.85, 0.85, 1) owned by the caller.
cColor* darkHeaderFooterBackgroundColor();
// Built once, kept for the program's life.
const cGradientParameters* columnHeaderGradientParameters();
const cGradientParameters* columnFooterGradientParameters();
const cGradientParameters* rowHeaderGradientParameters();

const cColor* selectionOverlayColor(bool active);
const cColor* alternateSelectionColor(bool active);
float selectionOverlayAlpha(bool active);
float selectionFrameAlpha(bool active);
float selectionMixProportion(bool active);

void drawColumnHeaderBackground(DrawingContext& ctx, const Rectangle& r, bool flat);
void drawRowHeaderBackground(DrawingContext& ctx, const Rectangle& r, bool flat);
void drawSummaryGraphHeaderBackground(DrawingContext& ctx, const Rectangle& r, bool flat);
void drawColumnFooterBackground(DrawingContext& ctx, const Rectangle& r, bool flat);
void drawUpperLeftCornerBackground(DrawingContext& ctx, const Rectangle& r);
void drawLowerLeftCornerBackground(DrawingContext& ctx, const Rectangle& r, float width);

void drawSelectionOverlay(DrawingContext& ctx, const Rectangle& r, bool active, bool fill, bool top,
                          bool bottom, bool left, bool right);
void fillSelectionOverlay(DrawingContext& ctx, const Rectangle& r, bool active, bool top, bool bottom,
                          bool left, bool right);
void drawSelectionArea(DrawingContext& ctx, const cRectangleSet& area, bool active);

// A 5 x 5 white square framed in black, centred on p; the brush is left reset.
void drawGrabHandleAtPoint(DrawingContext& ctx, const Point2D& p);
void drawCornerGrabHandles(DrawingContext& ctx, const Rectangle& r);
void drawSideGrabHandles(DrawingContext& ctx, const Rectangle& r);

}  // namespace ZOV
