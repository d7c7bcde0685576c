/*
 * Supplies drawing behaviour common to all outputs and leaves the painting itself to the pure
 * virtual calls of derived contexts. Shapes and images are handed the context and draw themselves
 * through it; rounded rectangles, aligned text and flips are reduced to simpler calls. The current
 * colour and fill gradient are the tops of two stacks that saveState and restoreState grow and
 * shrink together, so an override of either has to call the one here too.
 */
#include "graphics/draw/DrawingContext.h"

#include <algorithm>
#include <cmath>

#include "core/color/cZOVColor.h"
#include "core/obj/RetainPointer.h"
#include "core/stream/rTInfo.h"
#include "core/text/cStr.h"
#include "graphics/color/cColor.h"
#include "graphics/color/cGradientParameters.h"
#include "graphics/geometry/cGeometry.h"
#include "graphics/image/cImage.h"

namespace ZOV {

// Both stacks start with one entry that restoreState never pops, so back() is valid from here on.
DrawingContext::DrawingContext() {
    mColors.emplace_back(&cColor::black);
    mGradients.emplace_back(nullptr);
}

DrawingContext::~DrawingContext() = default;

bool DrawingContext::hasScreenDestination() const { return false; }

// Of the colour and gradient stacks only the top entries change; values saved earlier come back
// with restoreState.
void DrawingContext::resetBrushState() {
    setColor(cColor::black);
    setupLegacyPattern(1);
    setFillLinearGradient(nullptr);
    setLineWidth(1.0f);
}

void DrawingContext::setColor(const cColor& colour) { mColors.back() = &colour; }

void DrawingContext::setFillLinearGradient(const cGradientParameters* gradient) {
    mGradients.back() = gradient;
}

void DrawingContext::clipToGeometry(const cGeometry& shape) { shape.clipContext(*this); }

// Without knowledge of the redrawn region the answer is yes, so that no item is skipped.
bool DrawingContext::rectangleIntersectsCurrentDrawingArea(const Rectangle&) const { return true; }

void DrawingContext::setBlendMode(BlendMode) {}

void DrawingContext::fillGeometry(const cGeometry& shape) { shape.fillInContext(*this); }

void DrawingContext::strokeGeometry(const cGeometry& shape) { shape.strokeInContext(*this); }

// Images save and restore the drawing state around what they draw, which a constant
// context cannot do through its constant interface.
void DrawingContext::drawImage(const cImage& image, const Rectangle& r, unsigned int options) const {
    image.drawInContext(const_cast<DrawingContext&>(*this), r, options);
}

void DrawingContext::drawSubimage(const cImage& image, const Rectangle& source,
                                  const Rectangle& destination) const {
    image.drawSubimageInContext(const_cast<DrawingContext&>(*this), source, destination);
}

void DrawingContext::drawImageFromBundleResources(const cStr& name, const Rectangle& r) const {
    auto image = ZOV::RetainPointer<cImage>::Adopt(cImage::createImageObjectFromResourcesWithName(name));
    if (!image) return;
    drawImage(*image, r, cImage::kKeepProportions | cImage::kNeverEnlarge);
}

void DrawingContext::fillRoundedRectangle(const Rectangle& r, float cornerSize) const {
    // The limits keep the corner arcs inside r: size 20 in a 30 by 12 rectangle becomes 12, and a
    // zero size or side takes the plain rectangle call.
    float k = std::min(cornerSize, r.width());
    k = std::min(k, r.height());
    if (k == 0)
        fillRectangle(r);
    else
        fillRoundedRectangleImplementation(r, k);
}

void DrawingContext::strokeRoundedRectangle(const Rectangle& r, float cornerSize) const {
    float k = std::min(cornerSize, r.width());
    k = std::min(k, r.height());
    if (k == 0)
        strokeRectangle(r);
    else
        strokeRoundedRectangleImplementation(r, k);
}

void DrawingContext::drawStringLine(const cStr& text, const Rectangle& r) const {
    rTInfo info;
    getRawFontInfo(info);
    // The stored alignment numbers are cast unchanged, so they have to match the enumerators'
    // values.
    drawStringLineWithAlignment(text, r, HorizontalAlignment(info.hAlign), VerticalAlignment(info.vAlign));
}

void DrawingContext::drawStringLineWithAlignment(const cStr& text, const Rectangle& r, HorizontalAlignment h,
                                                 VerticalAlignment v) const {
    drawStringLineAtPoint(text, stringLineOriginWithAlignment(text, r, h, v));
}

void DrawingContext::drawStringLineAtCoordinates(const cStr& text, float x, float y) const {
    Point p = Point2D(x, y).legacyPointValue();
    drawStringLineAtPoint(text, Point2D(p));
}

void DrawingContext::flipCoordinates() const { flipCoordinatesForRectangle(contextBounds()); }

void DrawingContext::flipCoordinatesForRectangle(const Rectangle& r) const {
    flipCoordinatesForPoint(r.centerPoint());
}

void DrawingContext::flipCoordinatesForPoint(const Point2D& p) const {
    // Through the public interface so that every context keeps its own transform bookkeeping.
    DrawingContext& self = const_cast<DrawingContext&>(*this);
    // Together the two steps turn y into 2 * p.y - y and leave x alone: about y 50, 10 goes to 90
    // and 50 stays. The shift must come first, since after the mirroring it would run the opposite
    // way and give -110.
    self.translateOrigin(Vector2D(0, 2 * p.y()));
    self.transform(AffineTransform(1, 0, 0, -1, 0, 0));
}

void DrawingContext::saveState() {
    mGradients.push_back(mGradients.back());
    mColors.push_back(mColors.back());
}

void DrawingContext::restoreState() {
    if (mGradients.size() > 1) mGradients.pop_back();
    if (mColors.size() > 1) mColors.pop_back();
}

void DrawingContext::setLegacyColor(const cZOVColor& colour, float alpha) {
    if (colour.IsNull()) return;
    auto c = ZOV::RetainPointer<cColor>::Adopt(new cColor(colour, alpha));
    // The colour stack takes a reference of its own, so the colour outlives c.
    setColor(*c);
}

namespace {

const cGradientParameters* BuiltInGradient(Int patternId) {
    static cGradientParameters* gradients[3] = {};
    // patternId must be 145 to 147, giving slots 0 to 2; each gradient is built on first use and
    // kept for the program's life.
    cGradientParameters*& g = gradients[patternId - 145];
    if (!g) {
        g = new cGradientParameters;
        switch (patternId) {
        case 145:
            g->insertKeyAtIndex(0, 0.0f, &cColor::white);
            // A key without colour follows the current colour, so one shared gradient serves them
            // all: 145 runs from white to that colour.
            g->insertKeyAtIndex(1, 1.0f, nullptr);
            break;
        case 146:
            g->insertKeyAtIndex(0, 0.0f, nullptr);
            g->insertKeyAtIndex(1, 0.5f, &cColor::white);
            g->insertKeyAtIndex(2, 1.0f, nullptr);
            break;
        default:
            g->insertKeyAtIndex(0, 0.0f, &cColor::white);
            g->insertKeyAtIndex(1, 0.5f, nullptr);
            g->insertKeyAtIndex(2, 1.0f, &cColor::white);
            break;
        }
    }
    return g;
}

}  // namespace

void DrawingContext::setFillLegacyPattern(Int patternId) {
    // Stays null for a plain pattern, so the call at the end also clears an earlier gradient,
    // which would otherwise remain the current fill.
    const cGradientParameters* gradient = nullptr;
    if (patternId >= 145 && patternId <= 147)
        gradient = BuiltInGradient(patternId);
    else
        setupLegacyPattern(patternId);
    setFillLinearGradient(gradient);
}

}  // namespace ZOV
