// The one drawing interface of every view, printout and export: whether the output is a
// window, a bitmap or a PDF page is hidden behind it. It keeps the colour and fill-gradient
// stacks that follow saveState/restoreState.
#pragma once

#include <vector>

#include "core/obj/RetainPointer.h"
#include "graphics/draw/TextLayoutManager.h"

class cZOVColor;

namespace ZOV {

class cColor;
class cGeometry;
class cGradientParameters;
class cImage;

// How what is drawn next combines with what is there: normal paints over it, multiply darkens
// it by the colour drawn (so that text under a selection fill stays readable).
enum class BlendMode { normal, multiply };

// The platform drawing context behind a drawing context; opaque above the drawing layer.
struct OSContextOpaque;
using OSContextRef = OSContextOpaque*;

class DrawingContext : public virtual TextLayoutManager {
public:
    DrawingContext();
    ~DrawingContext() override;
    DrawingContext(const DrawingContext&) = delete;
    DrawingContext& operator=(const DrawingContext&) = delete;

    // May be null: operations that need it then draw nothing.
    virtual OSContextRef osContext() const = 0;
    // The area being drawn, in the context's coordinates.
    virtual Rectangle contextBounds() const = 0;
    // True when the output is pixels (screen or bitmap).
    virtual bool hasBitmapDestination() const = 0;
    virtual bool hasScreenDestination() const;
    // Black, solid pattern, no gradient, width 1.
    virtual void resetBrushState();
    virtual void setColor(const cColor& colour);
    virtual void setGlobalAlpha(float alpha) = 0;
    // Kept with the saved state; a context that cannot blend paints normally.
    virtual void setBlendMode(BlendMode mode);
    // Null clears the gradient: fills then use the current colour or pattern.
    virtual void setFillLinearGradient(const cGradientParameters* gradient);
    // -1 asks for the thinnest line.
    virtual void setLineWidth(float width) = 0;
    virtual void translateOrigin(const Vector2D& v) = 0;
    // Concatenates t to the current transform.
    virtual void transform(const AffineTransform& t) = 0;
    virtual void clipToRectangle(const Rectangle& r) = 0;
    virtual void clipToGeometry(const cGeometry& shape);
    // Lets views skip items outside the region being redrawn.
    virtual bool rectangleIntersectsCurrentDrawingArea(const Rectangle& r) const;
    // True when a fill of a rectangle with whole-unit edges in an opaque colour sets exactly the
    // pixels inside it to that colour: whole units fall on whole pixels and nothing is blended
    // in (normal mode, full global alpha). False where that cannot be told.
    virtual bool fillsWholePixelsOpaquely() const { return false; }
    virtual void strokeLine(const Point2D& p1, const Point2D& p2) const = 0;
    virtual void fillRectangle(const Rectangle& r) const = 0;
    virtual void strokeRectangle(const Rectangle& r) const = 0;
    virtual void fillGeometry(const cGeometry& shape);
    virtual void strokeGeometry(const cGeometry& shape);
    virtual void drawImage(const cImage& image, const Rectangle& r, unsigned int options) const;
    virtual void drawSubimage(const cImage& image, const Rectangle& source,
                              const Rectangle& destination) const;
    // Draws the named bundle resource keeping its proportions, never enlarged; nothing when missing.
    virtual void drawImageFromBundleResources(const cStr& name, const Rectangle& r) const;
    virtual void fillEllipseInRectangle(const Rectangle& r) const = 0;
    virtual void strokeEllipseInRectangle(const Rectangle& r) const = 0;
    // Angles in radians, growing from the x axis toward the y axis.
    virtual void fillPieSlice(const Point2D& centre, float radius, float startAngle, float sweep) const = 0;
    virtual void strokePieSlice(const Point2D& centre, float radius, float startAngle, float sweep) const = 0;
    // The corner size (diameter of the corner arcs) is limited to the width, then to the height.
    virtual void fillRoundedRectangle(const Rectangle& r, float cornerSize) const;
    virtual void strokeRoundedRectangle(const Rectangle& r, float cornerSize) const;
    // A QuickDraw polygon in a heap block: Int byte size, Rect bounds, then (v, h) Int pairs.
    virtual void fillLegacyPolygon(const char* polygon) = 0;
    virtual void strokeLegacyPolygon(const char* polygon) = 0;
    // A stored picture block.
    virtual void drawLegacyImageInRectangle(const char* data, ULong size, const Rectangle& r) const = 0;
    virtual void drawLegacyIconInRectangle(Int iconId, const Rectangle& r) const = 0;
    // Draws with the alignments of the current attributes.
    virtual void drawStringLine(const cStr& text, const Rectangle& r) const;
    virtual void drawStringLineWithAlignment(const cStr& text, const Rectangle& r, HorizontalAlignment h,
                                             VerticalAlignment v) const;
    virtual void drawStringLineAtPoint(const cStr& text, const Point2D& baselineOrigin) const = 0;
    // x and y are truncated to whole numbers first, as a QuickDraw point.
    virtual void drawStringLineAtCoordinates(const cStr& text, float x, float y) const;
    // Mirror the drawing space about a horizontal line, for callers that work with y growing upward.
    virtual void flipCoordinates() const;
    virtual void flipCoordinatesForRectangle(const Rectangle& r) const;
    virtual void flipCoordinatesForPoint(const Point2D& p) const;
    virtual void setupLegacyPattern(Int patternId) = 0;
    virtual void fillRoundedRectangleImplementation(const Rectangle& r, float cornerSize) const = 0;
    virtual void strokeRoundedRectangleImplementation(const Rectangle& r, float cornerSize) const = 0;

    void saveState() override;
    void restoreState() override;

    const cColor* currentColor() const { return mColors.back().get(); }
    // Null when fills use the current colour or pattern.
    const cGradientParameters* currentLinearGradientParameters() const { return mGradients.back().get(); }
    // Nothing changes for the none colour.
    void setLegacyColor(const cZOVColor& colour, float alpha);
    // 145 to 147 are the built-in gradients; any other id is a pattern.
    void setFillLegacyPattern(Int patternId);

private:
    std::vector<RetainPointer<const cColor>> mColors;
    std::vector<RetainPointer<const cGradientParameters>> mGradients;
};

}  // namespace ZOV
