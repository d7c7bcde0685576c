// Shapes that a drawing context can stroke, fill or clip to: polygons, paths and sets of
// rectangles. They are shared by reference count and have no stored fields of their own.
#pragma once

#include <vector>

#include "core/obj/RetainPointer.h"
#include "core/obj/cObj.h"
#include "graphics/geometry/Geometry.h"

namespace ZOV {

class DrawingContext;
class cPath;

// The context pointer of the three queries is accepted by every shape and used by none.
class cGeometry : public cObj {
public:
    virtual bool isEmpty(const DrawingContext* ctx) const = 0;
    virtual Rectangle boundingRectangle(const DrawingContext* ctx) const = 0;
    virtual bool containsPoint(const Point2D& p, const DrawingContext* ctx) const = 0;
    virtual void strokeInContext(DrawingContext& ctx) const = 0;
    virtual void fillInContext(DrawingContext& ctx) const = 0;
    // Intersects the context's clip with the shape.
    virtual void clipContext(DrawingContext& ctx) const = 0;
};

// A closed polygon; its outline is built as a path on first need and rebuilt after each change.
class cPolygon : public cGeometry {
public:
    static constexpr Int kObjectType = 548;

    cPolygon();
    cPolygon(const cPolygon& other);
    cPolygon& operator=(const cPolygon&) = delete;
    ~cPolygon() override;
    Int ObjectType() const override { return kObjectType; }

    void addPoint(const Point2D& p);
    // Maps the vertices from the current bounding rectangle onto r.
    void mapToBoundingRectangle(const Rectangle& r);
    const std::vector<Point2D>& vertices() const { return mVertices; }

    bool isEmpty(const DrawingContext* ctx) const override;
    Rectangle boundingRectangle(const DrawingContext* ctx) const override;
    // False for fewer than three vertices.
    bool containsPoint(const Point2D& p, const DrawingContext* ctx) const override;
    void strokeInContext(DrawingContext& ctx) const override;
    void fillInContext(DrawingContext& ctx) const override;
    void clipContext(DrawingContext& ctx) const override;

private:
    const cPath* cachedPath() const;
    void discardPath();

    std::vector<Point2D> mVertices;
    mutable RetainPointer<cPath> mPath;
};

// A path of straight segments in the context's coordinates, without a transform of its own.
class cPath : public cGeometry {
public:
    static constexpr Int kObjectType = 549;

    enum ElementKind { kMoveTo, kLineTo, kCloseSubpath };
    struct Element {
        ElementKind kind;
        Point2D point;  // unused by kCloseSubpath
    };

    Int ObjectType() const override { return kObjectType; }

    void moveToPoint(const Point2D& p);
    // A line with no current point starts a subpath at p.
    void lineToPoint(const Point2D& p);
    void closeSubpath();
    const std::vector<Element>& elements() const { return mElements; }

    bool isEmpty(const DrawingContext* ctx) const override;
    Rectangle boundingRectangle(const DrawingContext* ctx) const override;
    // Non-zero winding rule; every subpath counts as closed.
    bool containsPoint(const Point2D& p, const DrawingContext* ctx) const override;
    void strokeInContext(DrawingContext& ctx) const override;
    // Fills through the context's fillRectangle, so that the current pattern or gradient applies.
    void fillInContext(DrawingContext& ctx) const override;
    void clipContext(DrawingContext& ctx) const override;

private:
    std::vector<Element> mElements;
    bool mHasCurrentPoint = false;
    Point2D mSubpathStart;
};

// The union of the rectangles added so far, kept as disjoint rectangles.
class cRectangleSet : public cGeometry {
public:
    static constexpr Int kObjectType = 550;

    // An empty rectangle gives an empty set.
    explicit cRectangleSet(const Rectangle& r = Rectangle::emptyRectangle);
    cRectangleSet(const cRectangleSet& other);
    cRectangleSet& operator=(const cRectangleSet&) = delete;
    Int ObjectType() const override { return kObjectType; }

    void unionWithRectangle(const Rectangle& r);
    // Removes everything that s covers.
    void differenceWithRectangleSet(const cRectangleSet& s);
    // Moves every edge of the shape inward by s.width horizontally and s.height vertically.
    void inset(const RectangleSize& s, const DrawingContext* ctx);
    // Disjoint rectangles covering the shape.
    const std::vector<Rectangle>& rectangles() const;
    // Whether some part of r (with non-zero area) lies in the shape.
    bool intersectsRectangle(const Rectangle& r) const;
    // Closed outlines of the shape, each a list of corners.
    std::vector<std::vector<Point2D>> outlines() const;

    bool isEmpty(const DrawingContext* ctx) const override;
    Rectangle boundingRectangle(const DrawingContext* ctx) const override;
    bool containsPoint(const Point2D& p, const DrawingContext* ctx) const override;
    void strokeInContext(DrawingContext& ctx) const override;
    void fillInContext(DrawingContext& ctx) const override;
    void clipContext(DrawingContext& ctx) const override;

private:
    // Unions are collected and cut into rectangles once, when the shape is next read, so
    // building a set of n rectangles is one sweep. A set is not shared between threads.
    void settle() const;

    mutable std::vector<Rectangle> mRects;
    mutable std::vector<Rectangle> mPending;
};

}  // namespace ZOV
