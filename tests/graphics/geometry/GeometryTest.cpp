/*
 * Checks the float geometry types against values worked out by hand: rectangles, sizes, vectors
 * and transforms first, then polygons, paths and rectangle sets. A rectangle is built either from
 * four edges (min x, min y, max x, max y) or from an origin and a size, and many expectations
 * compare one form with the other. Tests share no objects, but order counts inside a test, because
 * calls such as setMinX, inset, translate and mapToBoundingRectangle change the object in place
 * and later checks rest on the result.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "graphics/geometry/cGeometry.h"

using namespace ZOV;

TEST(Geometry, RectangleEdgesAndEmptiness) {
    // Edges stay as given and are not swapped into order, so the width is 5 - 10 = -5. Such a
    // rectangle contains nothing, not even its own corners.
    Rectangle backwards(10, 20, 5, 30);
    EXPECT_FLOAT_EQ(backwards.width(), -5);
    EXPECT_TRUE(backwards.isEmpty());
    for (Point2D p : {Point2D(7, 25), Point2D(10, 20), Point2D(5, 30)})
        EXPECT_FALSE(backwards.containsPoint(p));

    Rectangle r(Point2D(0, 0), RectangleSize(10, 10));
    // The far edges belong to the rectangle: (10, 10) is inside, while 10.01 is already out.
    EXPECT_TRUE(r.containsPoint(Point2D(10, 10)));
    EXPECT_TRUE(r.containsPoint(Point2D(0, 5)));
    EXPECT_FALSE(r.containsPoint(Point2D(10.01f, 5)));

    // An edge setter moves one edge and leaves the opposite one, so the size changes. The
    // rectangle is now 6 by 3, and centring it on zero gives half of that on each side.
    r.setMinX(4);
    EXPECT_FLOAT_EQ(r.minX(), 4);
    EXPECT_FLOAT_EQ(r.maxX(), 10);
    r.setMaxY(3);
    EXPECT_FLOAT_EQ(r.minY(), 0);
    EXPECT_FLOAT_EQ(r.height(), 3);
    r.setCenterPoint(Point2D(0, 0));
    EXPECT_EQ(r, Rectangle(-3, -1.5f, 3, 1.5f));
}

TEST(Geometry, InsetGrowAndIntersection) {
    struct Case {
        float dx, dy;
        Rectangle expected;
    } cases[] = {
        {2, 3, Rectangle(Point2D(2, 3), RectangleSize(6, 4))},
        {-1, -1, Rectangle(Point2D(-1, -1), RectangleSize(12, 12))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "inset " << c.dx << ", " << c.dy);
        Rectangle r(Point2D(0, 0), RectangleSize(10, 10));
        // The inset applies to both sides of an axis: 10 - 2 * 2 = 6 wide and 10 - 2 * 3 = 4 high.
        // Negative amounts enlarge.
        r.inset(c.dx, c.dy);
        EXPECT_EQ(r, c.expected);
    }
    Rectangle g(Point2D(10, 10), RectangleSize(4, 4));
    // The last two arguments say what share of the growth goes before the origin: x moves by 2 * 1
    // to 8, y by 6 * 0.5 to 7.
    g.grow(RectangleSize(2, 6), 1, 0.5f);
    EXPECT_EQ(g, Rectangle(Point2D(8, 7), RectangleSize(6, 10)));

    Rectangle a(Point2D(0, 0), RectangleSize(10, 10)), b(Point2D(20, 20), RectangleSize(5, 5));
    // For disjoint rectangles the result keeps the larger minimum (20) and the smaller maximum
    // (10), hence the size of -10. Callers must test isEmpty rather than expect a zero rectangle.
    Rectangle i = a.intersectionWithRectangle(b);
    EXPECT_EQ(i, Rectangle(Point2D(20, 20), RectangleSize(-10, -10)));
    EXPECT_TRUE(i.isEmpty());
}

TEST(Geometry, LegacyValuesTruncateTowardZeroAndKeepLow16Bits) {
    // The edges are truncated, not the size: the bottom is -1.9 + 10.5 = 8.6, which becomes 8, and
    // rounding down would have made the top -2.
    Rect r = Rectangle(Point2D(1.9f, -1.9f), RectangleSize(10.5f, 10.5f)).legacyRectValue();
    EXPECT_EQ(r.top, -1);
    EXPECT_EQ(r.left, 1);
    EXPECT_EQ(r.bottom, 8);
    EXPECT_EQ(r.right, 12);
    Point p = Point2D(70000.7f, -2.5f).legacyPointValue();
    EXPECT_EQ(p.h, Int(70000 - 65536));
    EXPECT_EQ(p.v, -2);
    // NaN has no integer value, so the conversion has to choose one, and zero is expected.
    Point huge = Point2D(1e30f, NAN).legacyPointValue();
    EXPECT_EQ(huge.v, 0);
    // The legacy order is top, left, bottom, right, so the origin is x 6, y 5 and the width is 46
    // - 6 = 40.
    Rect q{5, 6, 25, 46};
    EXPECT_EQ(Rectangle(q), Rectangle(Point2D(6, 5), RectangleSize(40, 20)));
}

TEST(Geometry, SizeScalingIgnoresTheSignOfTheFactor) {
    RectangleSize s(3, -4);
    s.scaleByFactor(-2);
    EXPECT_EQ(s, RectangleSize(6, -8));
    EXPECT_TRUE(s.isEmpty());
}

TEST(Geometry, VectorsAndTransforms) {
    Vector2D v(3, 4);
    EXPECT_FLOAT_EQ(v.scalarProduct(Vector2D(2, -1)), 2);
    EXPECT_FLOAT_EQ((-v + v * 2).x(), 3);

    AffineTransform t;
    // The mapping scales by 20 / 10 = 2 and 40 / 10 = 4, then shifts by (100, 50), so (10, 10)
    // lands on (120, 90).
    t.mapFromRectangleToRectangle(Rectangle(Point2D(0, 0), RectangleSize(10, 10)),
                                  Rectangle(Point2D(100, 50), RectangleSize(20, 40)));
    EXPECT_EQ(Point2D(0, 0).transform(t), Point2D(100, 50));
    EXPECT_EQ(Point2D(10, 10).transform(t), Point2D(120, 90));
    AffineTransform back = t;
    back.invert();
    EXPECT_EQ(Point2D(120, 90).transform(back), Point2D(10, 10));

    AffineTransform moved(2, 0, 0, 3, 1, 1);
    // The translation acts before the existing scale: 2 * 5 + 1 = 11 and 3 * 5 + 1 = 16. Added
    // afterwards it would give (6, 6).
    moved.translate(Vector2D(5, 5));
    EXPECT_EQ(Point2D(0, 0).transform(moved), Point2D(11, 16));

    AffineTransform singular(1, 2, 2, 4, 7, 7);
    // The determinant is 1 * 4 - 2 * 2 = 0, so there is no inverse and the transform must stay
    // unchanged.
    singular.invert();
    EXPECT_EQ(singular, AffineTransform(1, 2, 2, 4, 7, 7));
}

TEST(Geometry, PolygonBoundsContainmentAndMapping) {
    cPolygon empty;
    EXPECT_TRUE(empty.isEmpty(nullptr));
    EXPECT_EQ(empty.boundingRectangle(nullptr), Rectangle::emptyRectangle);

    cPolygon poly;
    poly.addPoint(Point2D(0, 0));
    poly.addPoint(Point2D(10, 0));
    // Two vertices enclose no area, so even a point on the line between them is outside.
    EXPECT_FALSE(poly.containsPoint(Point2D(5, 0), nullptr));
    poly.addPoint(Point2D(10, 10));
    EXPECT_TRUE(poly.containsPoint(Point2D(8, 2), nullptr));
    EXPECT_FALSE(poly.containsPoint(Point2D(2, 8), nullptr));
    EXPECT_EQ(poly.boundingRectangle(nullptr), Rectangle(0, 0, 10, 10));

    poly.mapToBoundingRectangle(Rectangle(Point2D(5, 5), RectangleSize(10, 10)));
    ASSERT_EQ(poly.vertices().size(), 3u);
    EXPECT_EQ(poly.vertices()[0], Point2D(5, 5));
    EXPECT_EQ(poly.vertices()[1], Point2D(15, 5));
    EXPECT_EQ(poly.vertices()[2], Point2D(15, 15));
    // The cached outline follows the new vertices.
    EXPECT_TRUE(poly.containsPoint(Point2D(13, 7), nullptr));
    EXPECT_FALSE(poly.containsPoint(Point2D(8, 2), nullptr));
}

TEST(Geometry, PathUsesTheNonZeroWindingRule) {
    cPath path;
    EXPECT_TRUE(path.isEmpty(nullptr));
    // Two overlapping squares drawn the same way round: the overlap stays inside.
    for (float o : {0.0f, 5.0f}) {
        path.moveToPoint(Point2D(o, o));
        path.lineToPoint(Point2D(o + 10, o));
        path.lineToPoint(Point2D(o + 10, o + 10));
        path.lineToPoint(Point2D(o, o + 10));
        path.closeSubpath();
    }
    // The point (7, 7) lies in both squares and has winding number 2. An even-odd rule would count
    // it as outside.
    EXPECT_TRUE(path.containsPoint(Point2D(7, 7), nullptr));
    EXPECT_TRUE(path.containsPoint(Point2D(12, 12), nullptr));
    EXPECT_FALSE(path.containsPoint(Point2D(12, 2), nullptr));
    EXPECT_EQ(path.boundingRectangle(nullptr), Rectangle(0, 0, 15, 15));
}

TEST(Geometry, RectangleSetUnionDifferenceAndInset) {
    cRectangleSet none(Rectangle(5, 5, 5, 9));
    EXPECT_TRUE(none.isEmpty(nullptr));

    cRectangleSet set(Rectangle(0, 0, 10, 10));
    set.unionWithRectangle(Rectangle(5, 5, 20, 15));
    EXPECT_EQ(set.boundingRectangle(nullptr), Rectangle(0, 0, 20, 15));
    EXPECT_TRUE(set.containsPoint(Point2D(18, 14), nullptr));
    EXPECT_FALSE(set.containsPoint(Point2D(18, 2), nullptr));
    float area = 0;
    for (const Rectangle& r : set.rectangles()) area += r.width() * r.height();
    // The sum equals the area of the shape only if the stored rectangles do not overlap; otherwise
    // the shared 5 by 5 corner would count twice.
    EXPECT_FLOAT_EQ(area, 100 + 150 - 25);

    // The copy grown by one and then cut by the original is the one-unit ring around it.
    cRectangleSet ring(set);
    ring.inset(RectangleSize(-1, -1), nullptr);
    ring.differenceWithRectangleSet(set);
    float ringArea = 0;
    for (const Rectangle& r : ring.rectangles()) ringArea += r.width() * r.height();
    // The grown shape covers 12 x 12 + 17 x 12 - 7 x 7 = 299 units.
    EXPECT_FLOAT_EQ(ringArea, 299 - 225);
    // The last point lies in the strip between y 4 and 5, just above the second square, where the
    // ring follows the notch of the shape.
    for (Point2D p : {Point2D(-0.5f, -0.5f), Point2D(20.5f, 15.5f), Point2D(15, 4.5f)})
        EXPECT_TRUE(ring.containsPoint(p, nullptr)) << p.x() << ", " << p.y();
    for (Point2D p : {Point2D(5, 5), Point2D(15, 3), Point2D(-1.5f, 0)})
        EXPECT_FALSE(ring.containsPoint(p, nullptr)) << p.x() << ", " << p.y();

    cRectangleSet shrunk(set);
    shrunk.inset(RectangleSize(2, 1), nullptr);
    EXPECT_EQ(shrunk.boundingRectangle(nullptr), Rectangle(2, 1, 18, 14));
    EXPECT_TRUE(shrunk.containsPoint(Point2D(7.5f, 5.5f), nullptr));
    // At x 15 the shape starts at y 5, so an inset of 1 moves that edge to 6 and leaves 5.5
    // outside.
    EXPECT_FALSE(shrunk.containsPoint(Point2D(15, 5.5f), nullptr));

    EXPECT_TRUE(set.intersectsRectangle(Rectangle(15, 10, 16, 11)));
    // This rectangle lies within the bounds of the set but in its empty corner, so a test against
    // the bounds alone would be wrong.
    EXPECT_FALSE(set.intersectsRectangle(Rectangle(15, 1, 16, 4)));
}

TEST(Geometry, RectangleSetOutlinesFollowTheShape) {
    cRectangleSet set(Rectangle(0, 0, 10, 10));
    set.unionWithRectangle(Rectangle(10, 0, 20, 5));
    auto loops = set.outlines();
    ASSERT_EQ(loops.size(), 1u);
    // The L shape has six corners. The point (10, 0), where the two rectangles meet on a straight
    // edge, must not become a vertex.
    EXPECT_EQ(loops[0].size(), 6u);

    cRectangleSet frame(Rectangle(0, 0, 30, 30));
    frame.differenceWithRectangleSet(cRectangleSet(Rectangle(10, 10, 20, 20)));
    auto frameLoops = frame.outlines();
    // A hole gets a loop of its own, next to the outer one.
    ASSERT_EQ(frameLoops.size(), 2u);
    EXPECT_EQ(frameLoops[0].size(), 4u);
    EXPECT_EQ(frameLoops[1].size(), 4u);
}
