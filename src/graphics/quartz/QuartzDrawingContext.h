// Drawing contexts over a cairo context (opaque here): QuartzDrawingContext draws exactly
// where it is told; DiscreteQuartzDrawingContext puts horizontal and vertical lines and
// outlines on whole device pixels; ScreenQuartzDrawingContext is the one a view draws with.
#pragma once

#include <memory>
#include <vector>

#include "core/obj/RetainPointer.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/text/ATSUITextLayoutManager.h"

namespace ZOV {

class cRectangleSet;

class QuartzDrawingContext : public ATSUITextLayoutManager, public virtual DrawingContext {
public:
    // The context is referenced, the clip shape (the part to redraw; may be null) copied.
    QuartzDrawingContext(OSContextRef context, const Rectangle& bounds, const cFontMap* fontMap,
                         const cRectangleSet* clip);
    ~QuartzDrawingContext() override;

    OSContextRef osContext() const override { return mContext; }
    Rectangle contextBounds() const override { return mBounds; }
    bool hasBitmapDestination() const override { return false; }
    void saveState() override;
    void restoreState() override;
    void setColor(const cColor& colour) override;
    void setGlobalAlpha(float alpha) override;
    void setBlendMode(BlendMode mode) override;
    void setLineWidth(float width) override;
    void translateOrigin(const Vector2D& v) override;
    // A transform without an inverse is logged and not applied.
    void transform(const AffineTransform& t) override;
    void clipToRectangle(const Rectangle& r) override;
    bool rectangleIntersectsCurrentDrawingArea(const Rectangle& r) const override;
    void strokeLine(const Point2D& p1, const Point2D& p2) const override;
    void fillRectangle(const Rectangle& r) const override;
    void strokeRectangle(const Rectangle& r) const override;
    void fillEllipseInRectangle(const Rectangle& r) const override;
    void strokeEllipseInRectangle(const Rectangle& r) const override;
    void fillPieSlice(const Point2D& centre, float radius, float startAngle, float sweep) const override;
    void strokePieSlice(const Point2D& centre, float radius, float startAngle, float sweep) const override;
    void fillLegacyPolygon(const char* polygon) override;
    void strokeLegacyPolygon(const char* polygon) override;
    void drawLegacyImageInRectangle(const char* data, ULong size, const Rectangle& r) const override;
    void drawLegacyIconInRectangle(Int iconId, const Rectangle& r) const override;
    void drawStringLineWithAlignment(const cStr& text, const Rectangle& r, HorizontalAlignment h,
                                     VerticalAlignment v) const override;
    void drawStringLineAtPoint(const cStr& text, const Point2D& baselineOrigin) const override;
    void setupLegacyPattern(Int patternId) override;
    void fillRoundedRectangleImplementation(const Rectangle& r, float cornerSize) const override;
    void strokeRoundedRectangleImplementation(const Rectangle& r, float cornerSize) const override;

    // A hook kept in the interface; does nothing.
    virtual void finishAsAuxiliaryQuartzDrawingContext();
    // Draws a picture block that is not a metafile.
    virtual void drawLegacyImageInRectangleImplementation(const char* data, ULong size,
                                                          const Rectangle& r) const;
    // Replaces the context (referenced; null allowed) and gives it the current stroke settings.
    virtual void setOSContext(OSContextRef context);
    virtual void setContextBounds(const Rectangle& r);

    float globalAlpha() const;
    Int currentLegacyPattern() const { return mPatterns.back(); }
    // The cell of every pattern: its bounds and its step.
    static const Rectangle LegacyPatternRectangle;

protected:
    // The registered icon drawn into the 16 x 16 square centred on the point.
    void drawIconImage(Int iconId, const Point2D& centre) const;

    // Saves made on the current context by saveState, so that no restore goes past them.
    Long mCairoSaves = 0;

private:
    struct FillState;
    void applyStrokeColour() const;
    template <class AddPath, class AxisFor>
    void fillPath(AddPath add, AxisFor axisFor, const Point2D& phase) const;

    OSContextRef mContext = nullptr;
    Rectangle mBounds;
    RetainPointer<cRectangleSet> mClipShape;
    std::vector<Int> mPatterns;
    std::vector<std::unique_ptr<FillState>> mFillStates;
};

class DiscreteQuartzDrawingContext : public QuartzDrawingContext {
public:
    DiscreteQuartzDrawingContext(OSContextRef context, const Rectangle& bounds, const cFontMap* fontMap,
                                 const cRectangleSet* clip);

    void saveState() override;
    void restoreState() override;
    bool hasBitmapDestination() const override { return true; }
    bool fillsWholePixelsOpaquely() const override;
    void setLineWidth(float width) override;
    void strokeLine(const Point2D& p1, const Point2D& p2) const override;
    void strokeRectangle(const Rectangle& r) const override;
    void strokeEllipseInRectangle(const Rectangle& r) const override;
    void drawLegacyIconInRectangle(Int iconId, const Rectangle& r) const override;
    void setOSContext(OSContextRef context) override;
    void strokeRoundedRectangle(const Rectangle& r, float cornerSize) const override;

    // For each answer asked for: whether a line of the current width, in device space, has an
    // odd number of pixels, so that its centre belongs in the middle of a pixel.
    void shouldShiftLinesHalfAPixel(bool* horizontal, bool* vertical) const;
    // r moved out to whole device pixels, and in by half a pixel where lines are odd.
    Rectangle adjustStrokingRectangle(const Rectangle& r) const;
    // The width last asked for, before -1 became the thinnest line.
    float requestedLineWidth() const { return mLineWidths.back(); }

private:
    std::vector<float> mLineWidths;
};

class ScreenQuartzDrawingContext : public DiscreteQuartzDrawingContext {
public:
    ScreenQuartzDrawingContext(OSContextRef context, const Rectangle& bounds, const cFontMap* fontMap,
                               const cRectangleSet* clip);
    bool hasScreenDestination() const override { return true; }
};

}  // namespace ZOV
