/*
 * Covers what a fill paints: 8 by 8 legacy patterns, linear gradients and the geometry beneath
 * them. A pattern id leads to a mask that is read through the host and kept for the whole process,
 * so tests share what is loaded; the fixture supplies its own images, the artwork test those of
 * the source tree. Gradients are checked both as pixels and through the functions that give the
 * axis for a shape.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

#include "graphics/GraphicsTestSupport.h"
#include "graphics/color/cColor.h"
#include "graphics/color/cGradientParameters.h"
#include "graphics/quartz/GradientAxis.h"

using namespace ZOV;
using namespace ZOV::test;

namespace {

// Vertical stripes: the first column of every cell.
const unsigned char kStripes[8] = {0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80};
// The top-left pixel of every cell.
const unsigned char kDot[8] = {0x80, 0, 0, 0, 0, 0, 0, 0};

class Fills : public testing::Test {
protected:
    Fills() {
        host.add("Pat12.png", PatternPNG(kStripes));
        host.add("Pat13.png", PatternPNG(kDot));
        host.add("Pat20.png", {1, 2, 3, 4});
    }
    TestHost host;
};

bool PointNear(const Point2D& p, float x, float y) {
    return std::fabs(p.x() - x) < 1e-4 && std::fabs(p.y() - y) < 1e-4;
}

}  // namespace

TEST_F(Fills, SolidAndMissingPatternsFillInTheCurrentColour) {
    // Three ways to have no mask: 1 is the solid pattern and asks for no image, 20 has four bytes
    // that cannot be a PNG, 99 has no resource. Each ends in a plain fill.
    for (Int id : {1, 20, 99}) {
        SCOPED_TRACE(testing::Message() << "pattern " << id);
        Canvas canvas(20, 20);
        canvas.ctx().setColor(cColor::green);
        canvas.ctx().setFillLegacyPattern(id);
        canvas.ctx().fillRectangle(Rectangle(2, 2, 18, 18));
        for (int x = 2; x < 18; ++x) ASSERT_EQ(canvas.at(x, 9).g, 255) << x;
    }
    EXPECT_EQ(host.requests("Pat1.png"), 0);
    // A failed load is tried again on the next use.
    EXPECT_EQ(host.requests("Pat99.png"), 1);
    Canvas again(4, 4);
    again.ctx().setupLegacyPattern(99);
    EXPECT_EQ(host.requests("Pat99.png"), 2);
}

TEST_F(Fills, PatternCellsPaintTheCurrentColourAndStartAtEachShape) {
    Canvas canvas(60, 20);
    auto& ctx = canvas.ctx();
    ctx.setFillLegacyPattern(12);
    // The colour is set after the pattern and still applies, as the mask holds coverage only and
    // meets the colour when the shape is filled.
    ctx.setColor(cColor::red);
    ctx.fillRectangle(Rectangle(3, 0, 20, 10));
    ctx.fillRectangle(Rectangle(21, 0, 40, 10));
    for (int x = 0; x < 40; ++x) {
        // Stripes repeat every 8 pixels from each rectangle's own left edge: 3, 11, 19, then 21,
        // 29, 37. Cells tied to the canvas would give 8, 16, 24, 32.
        bool stripe = x == 3 || x == 11 || x == 19 || x == 21 || x == 29 || x == 37;
        ASSERT_EQ(canvas.painted(x, 5), stripe) << x;
    }
    Pixel p = canvas.at(11, 5);
    EXPECT_EQ(p.r, 255);
    EXPECT_EQ(p.g, 0);

    // The masks are read once per id.
    ctx.setColor(cColor::blue);
    ctx.fillRectangle(Rectangle(41, 11, 60, 20));
    EXPECT_EQ(canvas.at(41, 15).b, 255);
    EXPECT_FALSE(canvas.painted(42, 15));
    // Blue reused the mask loaded for red. The count also relies on no earlier test in the process
    // having loaded id 12.
    EXPECT_EQ(host.requests("Pat12.png"), 1);
}

TEST_F(Fills, PatternPhaseOfEllipsePieAndPolygon) {
    Canvas canvas(80, 80);
    auto& ctx = canvas.ctx();
    ctx.setFillLegacyPattern(13);
    ctx.fillPieSlice(Point2D(20, 20), 10, 0, 2 * M_PI);
    // Cells start at the circle's square corner (10, 10): dots at 10 + 8k.
    EXPECT_TRUE(canvas.painted(18, 18));
    EXPECT_FALSE(canvas.painted(17, 18));
    EXPECT_FALSE(canvas.painted(19, 19));

    // The block begins with 10 bytes: size, top, left, bottom and right, two bytes each. Each
    // point takes 4 more, vertical before horizontal, so three points make 22.
    char* poly = NEW_HDL(10 + 4 * 3);
    Int size = 22, top = 41, left = 45, bottom = 70, right = 75;
    Int points[6] = {41, 45, 41, 75, 70, 75};  // (v, h)
    std::memcpy(poly, &size, 2);
    std::memcpy(poly + 2, &top, 2);
    std::memcpy(poly + 4, &left, 2);
    std::memcpy(poly + 6, &bottom, 2);
    std::memcpy(poly + 8, &right, 2);
    std::memcpy(poly + 10, points, 12);
    ctx.fillLegacyPolygon(poly);
    // Cells start at the top-left corner (45, 41), so a dot falls on 45 + 2 * 8 = 61 and 41 + 8 =
    // 49.
    EXPECT_TRUE(canvas.painted(61, 49));
    EXPECT_FALSE(canvas.painted(62, 49));
    EXPECT_FALSE(canvas.painted(61, 50));
    DISP_HDL(poly);
}

TEST_F(Fills, LegacyPolygonWithoutPointsOrTruncatedDrawsNothing) {
    Canvas canvas(40, 40);
    auto& ctx = canvas.ctx();
    // The header alone: (10 - 10) / 4 = 0 points. The block stays the caller's, used twice here
    // and disposed at the end.
    char* empty = NEW_HDL(10);
    Int size = 10;
    std::memcpy(empty, &size, 2);
    ctx.fillLegacyPolygon(empty);
    ctx.strokeLegacyPolygon(empty);
    // A size field that claims more points than the block holds reads only what is there.
    char* lying = NEW_HDL(10 + 4 * 3);
    Int claimed = 30000;
    Int points[6] = {5, 5, 5, 30, 30, 30};
    std::memcpy(lying, &claimed, 2);
    std::memset(lying + 2, 0, 8);
    std::memcpy(lying + 10, points, 12);
    ctx.fillLegacyPolygon(lying);
    ctx.fillLegacyPolygon(nullptr);
    // As (x, y) the points are (5, 5), (30, 5) and (30, 30), the half above the diagonal. Reading
    // the pairs the other way round would swap the two results.
    EXPECT_TRUE(canvas.painted(25, 10));
    EXPECT_FALSE(canvas.painted(10, 25));
    DISP_HDL(empty);
    DISP_HDL(lying);
}

TEST(GradientFill, BuiltInGradientsShadeAcrossEachShape) {
    struct Case {
        Int pattern;
        int top, middle, bottom;  // green of red shading: 255 is white, 0 full red
    } cases[] = {{145, 255, 128, 0}, {146, 0, 255, 0}, {147, 255, 0, 255}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pattern " << c.pattern);
        // The axis belongs to the shape, so the shading must be the same at 0 and at 37.
        for (float top : {0.0f, 37.0f}) {
            Canvas canvas(120, 80);
            auto& ctx = canvas.ctx();
            ctx.setFillLegacyPattern(c.pattern);
            ctx.setColor(cColor::red);
            ctx.fillRectangle(Rectangle(Point2D(10, top), RectangleSize(100, 20)));
            // Rows are sampled at their centres. For 146 the first centre lies 0.5 / 20 down, 5%
            // of the way to the middle, or 13 of 255, which the tolerance of 14 allows for.
            EXPECT_TRUE(Near(canvas.at(50, int(top)).g, c.top, 14));
            EXPECT_TRUE(Near(canvas.at(50, int(top) + 10).g, c.middle, 14));
            EXPECT_TRUE(Near(canvas.at(50, int(top) + 19).g, c.bottom, 14));
            EXPECT_EQ(canvas.at(50, int(top) + 10).r, 255);
            EXPECT_FALSE(canvas.painted(50, int(top) + 21));
        }
    }
}

TEST(GradientFill, PatternOneAfterAGradientIsSolidAgain) {
    Canvas canvas(30, 30);
    auto& ctx = canvas.ctx();
    ctx.setFillLegacyPattern(146);
    EXPECT_NE(ctx.currentLinearGradientParameters(), nullptr);
    ctx.setColor(cColor::red);
    ctx.setFillLegacyPattern(1);
    EXPECT_EQ(ctx.currentLinearGradientParameters(), nullptr);
    ctx.fillRectangle(Rectangle(0, 0, 30, 30));
    // A gradient left over from 146 would be white here, with green near 255.
    EXPECT_EQ(canvas.at(15, 15).g, 0);
    EXPECT_EQ(canvas.at(15, 15).r, 255);
}

TEST(GradientFill, KeysWithoutColourFollowTheCurrentColourAndAlphaApplies) {
    cGradientParameters g;
    g.insertKeyAtIndex(0, 0, nullptr);
    g.insertKeyAtIndex(1, 1, nullptr);
    Canvas canvas(20, 20);
    auto& ctx = canvas.ctx();
    // A null key colour is resolved when filling, so the blue set afterwards applies.
    ctx.setFillLinearGradient(&g);
    ctx.setColor(cColor::blue);
    ctx.setGlobalAlpha(0.5f);
    ctx.fillEllipseInRectangle(Rectangle(0, 0, 20, 20));
    Pixel p = canvas.at(10, 10);
    EXPECT_TRUE(Near(p.a, 128, 2));
    EXPECT_TRUE(Near(p.b, 128, 2));
    EXPECT_EQ(p.r, 0);
    EXPECT_FALSE(canvas.painted(1, 1));
}

TEST(GradientFill, HorizontalGradientOnAPieSliceRunsFromCentreToRim) {
    cGradientParameters g;
    g.setDirection(Vector2D(-1, 0));
    g.insertKeyAtIndex(0, 0, &cColor::black);
    g.insertKeyAtIndex(1, 1, &cColor::white);
    Canvas canvas(60, 60);
    canvas.ctx().setFillLinearGradient(&g);
    canvas.ctx().fillPieSlice(Point2D(10, 10), 40, 0, M_PI / 2);
    // Location 0 at the rightmost point (50, 10), location 1 at the centre.
    EXPECT_TRUE(Near(canvas.at(11, 12).g, 248, 10));
    // Pixel 30 has its centre at 30.5, so its location is (50 - 30.5) / 40 = 0.49, or 124 of 255.
    // An axis over the full circle, 80 wide, would give 62.
    EXPECT_TRUE(Near(canvas.at(30, 12).g, 125, 10));
    EXPECT_TRUE(Near(canvas.at(48, 12).g, 6, 10));
}

TEST(GradientAxis, ExtentsOfEachShapeAlongTheDirection) {
    GradientAxis rect =
        RectangleGradientAxis(Vector2D(0, 1), Rectangle(Point2D(30, 40), RectangleSize(100, 20)));
    // Only the place along the direction matters, so the rectangle's x of 30 drops out and the
    // axis runs through the origin.
    EXPECT_TRUE(PointNear(rect.start, 0, 40));
    EXPECT_TRUE(PointNear(rect.end, 0, 60));

    GradientAxis circle =
        EllipseGradientAxis(Vector2D(0.6f, 0.8f), Rectangle(Point2D(0, 0), RectangleSize(40, 40)));
    // Ellipses keep the axis through their centre: radius 20 along (0.6, 0.8) is (12, 16) either
    // side of (20, 20).
    EXPECT_TRUE(PointNear(circle.start, 20 - 12, 20 - 16));
    EXPECT_TRUE(PointNear(circle.end, 20 + 12, 20 + 16));
    GradientAxis wide = EllipseGradientAxis(Vector2D(1, 0), Rectangle(Point2D(0, 0), RectangleSize(40, 20)));
    EXPECT_TRUE(PointNear(wide.start, 0, 10));
    EXPECT_TRUE(PointNear(wide.end, 40, 10));
    // No width means no area, reported by a false fill.
    EXPECT_FALSE(EllipseGradientAxis(Vector2D(1, 0), Rectangle(Point2D(5, 5), RectangleSize(0, 20))).fill);

    GradientAxis rounded = RoundedRectangleGradientAxis(Vector2D(0, 1), Rectangle(0, 0, 40, 20), 10);
    EXPECT_TRUE(PointNear(rounded.start, 20, 0));
    EXPECT_TRUE(PointNear(rounded.end, 20, 20));

    GradientAxis poly = PointsGradientAxis(Vector2D(1, 0), {Point2D(3, 9), Point2D(-2, 1), Point2D(7, 4)});
    EXPECT_TRUE(PointNear(poly.start, -2, 0));
    EXPECT_TRUE(PointNear(poly.end, 7, 0));
}

TEST(GradientAxis, PieSliceExtents) {
    struct Case {
        const char* name;
        Vector2D d;
        float start, sweep, low, high;
    } cases[] = {
        {"quarter, rightward", Vector2D(1, 0), 0, float(M_PI / 2), 0, 1},
        {"quarter, leftward", Vector2D(-1, 0), 0, float(M_PI / 2), -1, 0},
        {"narrow arc", Vector2D(1, 0), 1.0f, 0.5f, 0, float(std::cos(1.0))},
        {"through angle 0", Vector2D(1, 0), float(3 * M_PI / 2), float(M_PI), 0, 1},
        {"negative sweep", Vector2D(1, 0), 0, float(-M_PI / 2), 0, 1},
        {"full turn and more", Vector2D(0, 1), 0, 100, -1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float low, high;
        // Extents are in radii from the centre, and the centre itself counts. The arc from 1.0 to
        // 1.5 has cosines 0.54 down to 0.07, yet low is 0; the arc from 270 to 450 degrees has 0
        // at both ends and reaches 1 in between.
        PieSliceExtent(c.d, c.start, c.sweep, &low, &high);
        EXPECT_NEAR(low, c.low, 1e-5);
        EXPECT_NEAR(high, c.high, 1e-5);
    }
    double a, e;
    // A negative sweep becomes a positive one from the other end: 0 swept by -90 degrees is -90
    // swept by 90.
    NormalisePieSlice(0, float(-M_PI / 2), &a, &e);
    EXPECT_NEAR(a, -M_PI / 2, 1e-6);
    EXPECT_NEAR(e, M_PI / 2, 1e-6);
}

namespace {

// The bundle's own pattern images, read from the source tree.
class ArtworkHost : public TestHost {
public:
    char* bundleResource(const std::string& name) override {
        std::ifstream f(std::string(VANTREL_SOURCE_DIR) + "/resources/patterns/" + name, std::ios::binary);
        if (!f) return nullptr;
        std::vector<char> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        return DATA_TO_HDL(bytes.data(), 0, Long(bytes.size()));
    }
};

}  // namespace

TEST(PatternArtwork, EveryPatternIdHasAMaskThatPaintsPartOfItsCell) {
    ArtworkHost host;
    // 12, 13 and 20 are the other tests' own patterns in the process-wide cache.
    for (Int id = 2; id <= 144; ++id) {
        // Leaves 2 to 38 and 128 to 144 without the four named ids: 33 + 17 = 50 masks.
        if (id == 15 || id == 12 || id == 13 || id == 20 || (id > 38 && id < 128)) continue;
        SCOPED_TRACE(testing::Message() << "Pat" << id);
        cairo_surface_t* mask = LegacyPatternMask(id);
        ASSERT_NE(mask, nullptr);
        EXPECT_EQ(cairo_image_surface_get_width(mask), 8);
        int painted = 0;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                painted +=
                    cairo_image_surface_get_data(mask)[y * cairo_image_surface_get_stride(mask) + x] == 255;
        // An empty mask would paint nothing, and a full one, 64 pixels, would look like a solid
        // fill.
        EXPECT_GT(painted, 0);
        EXPECT_LT(painted, 64);
    }
    Canvas canvas(16, 4);
    canvas.ctx().setFillLegacyPattern(37);
    canvas.ctx().fillRectangle(Rectangle(0, 0, 16, 4));
    EXPECT_EQ(canvas.paintedInRow(2, 16), (std::vector<int>{0, 8}));
}
