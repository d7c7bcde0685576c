/*
 * Checks the drawing context in two ways: by the calls that arrive at overridden operations, and
 * by pixels read back after drawing. Tests that draw through a SpyContext call beginDrawing first,
 * while Canvas does so in its constructor; tests that look just at colour, pattern or font state
 * skip it. Hosts install themselves when constructed, so a test creates its host before the
 * drawing that asks for resources. Pixels are read in the order blue, green, red, alpha.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/color/cZOVColor.h"
#include "core/log/W_Bug.h"
#include "core/text/cStr.h"
#include "graphics/GraphicsTestSupport.h"
#include "graphics/color/cColor.h"
#include "graphics/color/cGradientParameters.h"

using namespace ZOV;
using namespace ZOV::test;

namespace {

// Records what the base class hands on to the context's own operations.
class SpyContext : public BitmapQuartzDrawingContext {
public:
    SpyContext() : BitmapQuartzDrawingContext(Rectangle(0, 0, 40, 40), nullptr) {}

    void drawStringLineAtPoint(const cStr& text, const Point2D& p) const override {
        // std::to_string prints six decimals, which is why the expected strings read like
        // 10.000000.
        calls.push_back("text at " + std::to_string(p.x()) + "," + std::to_string(p.y()));
        // The call is passed on after it is recorded, so a spy also produces pixels that a test
        // can read.
        BitmapQuartzDrawingContext::drawStringLineAtPoint(text, p);
    }
    void fillRectangle(const Rectangle& r) const override {
        calls.push_back("fill rect");
        BitmapQuartzDrawingContext::fillRectangle(r);
    }
    void fillRoundedRectangleImplementation(const Rectangle& r, float k) const override {
        // The corner is logged as a whole number, so a corner of 6.9 would also read as 6.
        calls.push_back("fill rounded " + std::to_string(int(k)));
        BitmapQuartzDrawingContext::fillRoundedRectangleImplementation(r, k);
    }
    // Mutable because the overridden operations are const.
    mutable std::vector<std::string> calls;
};

// A font map whose ids are font numbers plus 100.
class FontMapHost : public TestHost {
public:
    // The two functions must stay inverses of each other: id 3 becomes number 103 and 103 becomes
    // 3 again, or the round trip in the font test breaks.
    Int fontMapFontID(const cFontMap*, Int fontNumber) override { return Int(fontNumber - 100); }
    Int fontMapFontNum(const cFontMap*, Int id) override { return Int(id + 100); }
};

}  // namespace

TEST(DrawingContext, RoundedRectangleCornerIsLimitedToTheSides) {
    SpyContext ctx;
    ctx.beginDrawing();
    // On a 20 by 10 rectangle a corner of 30 is cut to 10, the shorter side. A corner of 0 goes to
    // the plain rectangle fill, and 6 fits and passes unchanged.
    ctx.fillRoundedRectangle(Rectangle(Point2D(0, 0), RectangleSize(20, 10)), 30);
    ctx.fillRoundedRectangle(Rectangle(Point2D(0, 20), RectangleSize(20, 10)), 0);
    ctx.fillRoundedRectangle(Rectangle(Point2D(0, 20), RectangleSize(20, 10)), 6);
    EXPECT_EQ(ctx.calls, (std::vector<std::string>{"fill rounded 10", "fill rect", "fill rounded 6"}));
    // The corners of a rounded fill stay clear.
    cImage* image = ctx.copyDrawnImage();
    unsigned char corner[4], centre[4];
    static_cast<cQuartzImage*>(image)->pixelAt(20, 21, corner);
    static_cast<cQuartzImage*>(image)->pixelAt(10, 25, centre);
    DISP_Obj(image);
    EXPECT_EQ(corner[3], 0);
    EXPECT_EQ(centre[3], 255);
}

TEST(DrawingContext, TextCoordinatesAreTruncatedAndEmptyTextDrawsNothing) {
    SpyContext ctx;
    ctx.beginDrawing();
    cStr text("line");
    // Truncation is toward zero: 10.7 becomes 10 and -3.2 becomes -3, where rounding down would
    // give -4.
    ctx.drawStringLineAtCoordinates(text, 10.7f, -3.2f);
    ASSERT_EQ(ctx.calls.size(), 1u);
    EXPECT_EQ(ctx.calls[0], "text at 10.000000,-3.000000");
    ctx.calls.clear();
    ctx.drawStringLineWithAlignment(cStr(""), Rectangle(0, 0, 30, 30), kAlignLeft, kAlignTop);
    EXPECT_TRUE(ctx.calls.empty());
    // Called without an alignment, this has to land on the same origin as left and top alignment,
    // which is worked out separately below.
    ctx.drawStringLine(text, Rectangle(Point2D(10, 10), RectangleSize(100, 20)));
    ASSERT_EQ(ctx.calls.size(), 1u);
    // One unit in from the left and top edges, the baseline below the font's ascent.
    Point2D origin = ctx.stringLineOriginWithAlignment(
        text, Rectangle(Point2D(10, 10), RectangleSize(100, 20)), kAlignLeft, kAlignTop);
    float before = 0, ascent = 0;
    ctx.getMeasurementsForText(text, 0, ULong(MaxL), &before, nullptr, &ascent, nullptr);
    // The rectangle starts at 10, one unit of inset makes 11, and the origin is then moved by the
    // measured amount before the text.
    EXPECT_FLOAT_EQ(origin.x(), 11 - before);
    EXPECT_FLOAT_EQ(origin.y(), 11 + ascent);
    EXPECT_EQ(ctx.calls[0], "text at " + std::to_string(origin.x()) + "," + std::to_string(origin.y()));
}

TEST(DrawingContext, SavedColourAndGradientComeBack) {
    SpyContext ctx;
    ctx.beginDrawing();
    // Declared after the context and therefore destroyed before it, so the context must have let
    // go of the gradient by the end of the test.
    cGradientParameters g;
    ctx.setColor(cColor::red);
    ctx.saveState();
    ctx.setColor(cColor::blue);
    ctx.setFillLinearGradient(&g);
    EXPECT_EQ(ctx.currentLinearGradientParameters(), &g);
    ctx.restoreState();
    EXPECT_EQ(ctx.currentColor(), &cColor::red);
    EXPECT_EQ(ctx.currentLinearGradientParameters(), nullptr);
    // A count of 1 shows that neither the current nor a saved state still holds the gradient.
    EXPECT_EQ(g.retainCount(), 1);

    ctx.setLineWidth(4);
    ctx.setFillLegacyPattern(146);
    // Line width and pattern were changed just above so that the reset has something to undo. It
    // goes back to black, no gradient, pattern 1 and width 1.
    ctx.resetBrushState();
    EXPECT_EQ(ctx.currentColor(), &cColor::black);
    EXPECT_EQ(ctx.currentLinearGradientParameters(), nullptr);
    EXPECT_EQ(ctx.currentLegacyPattern(), 1);
    EXPECT_EQ(ctx.requestedLineWidth(), 1);
}

TEST(DrawingContext, LegacyColourOfNoneChangesNothing) {
    SpyContext ctx;
    // The null colour is skipped, so a new context keeps its black instead of turning to some
    // other colour.
    ctx.setLegacyColor(cZOVColor::nullColor, 1);
    EXPECT_EQ(ctx.currentColor(), &cColor::black);
    ctx.setLegacyColor(cZOVColor(255, 128, 0, false), 0.5f);
    EXPECT_FLOAT_EQ(ctx.currentColor()->redComponent(), 1);
    EXPECT_FLOAT_EQ(ctx.currentColor()->greenComponent(), 128.0f / 255);
    EXPECT_FLOAT_EQ(ctx.currentColor()->alpha(), 0.5f);
    // The colour object was made for this call, and a count of 1 means that the context is its one
    // holder.
    EXPECT_EQ(ctx.currentColor()->retainCount(), 1);
}

TEST(DrawingContext, BuiltInGradientsAreSharedAndKeepThePattern) {
    SpyContext ctx;
    // A pattern is chosen first, so that the test can tell a gradient choice that leaves it alone
    // from one that resets it.
    ctx.setupLegacyPattern(12);
    ctx.setFillLegacyPattern(145);
    const cGradientParameters* first = ctx.currentLinearGradientParameters();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(ctx.currentLegacyPattern(), 12);
    ASSERT_EQ(first->keyCount(), 2);
    EXPECT_EQ(first->keyForIndex(0).colour.get(), &cColor::white);
    // This key carries no colour of its own, so code that walks the keys has to expect a null
    // colour.
    EXPECT_FALSE(first->keyForIndex(1).colour);
    SpyContext other;
    other.setFillLegacyPattern(145);
    // The same object serves both contexts, so changing its keys through one would change what the
    // other draws.
    EXPECT_EQ(other.currentLinearGradientParameters(), first);
    other.setFillLegacyPattern(147);
    ASSERT_EQ(other.currentLinearGradientParameters()->keyCount(), 3);
    EXPECT_FLOAT_EQ(other.currentLinearGradientParameters()->keyForIndex(1).location, 0.5f);
}

TEST(DrawingContext, FontMapTranslatesIdsBothWays) {
    FontMapHost host;
    // The host's address serves merely as a non-null map. FontMapHost ignores the pointer, and
    // nothing may read through it as a real cFontMap.
    const cFontMap* map = reinterpret_cast<const cFontMap*>(&host);
    BitmapQuartzDrawingContext mapped(Rectangle(0, 0, 4, 4), map);
    rTInfo info;
    info.font = 3;
    info.size = 12;
    mapped.setFontInfo(info);
    rTInfo raw, back;
    mapped.getRawFontInfo(raw);
    mapped.getFontInfo(back);
    // Font 3 is stored as 3 + 100 = 103, and reading it back through the map subtracts the 100
    // again.
    EXPECT_EQ(raw.font, 103);
    EXPECT_EQ(back.font, 3);
    EXPECT_EQ(back, info);

    // With a null map there is no translation, and the raw font equals the one that was set.
    BitmapQuartzDrawingContext plain(Rectangle(0, 0, 4, 4), nullptr);
    plain.setFontInfo(info);
    plain.getRawFontInfo(raw);
    EXPECT_EQ(raw.font, 3);
    {
        // The saver puts the font back when the block ends, so font 9 must not be seen afterwards.
        TextLayoutManager::StateSaver saver(plain);
        info.font = 9;
        plain.setRawFontInfo(info);
    }
    plain.getRawFontInfo(raw);
    EXPECT_EQ(raw.font, 3);
}

TEST(DrawingContext, MissingBundleImageAndIconDrawNothing) {
    TestHost host;
    cBugCapture log;
    Canvas canvas(20, 20);
    canvas.ctx().drawImageFromBundleResources(cStr("nothing.png"), Rectangle(0, 0, 20, 20));
    canvas.ctx().drawLegacyIconInRectangle(128, Rectangle(0, 0, 20, 20));
    canvas.ctx().drawLegacyImageInRectangle(nullptr, 0, Rectangle(0, 0, 20, 20));
    EXPECT_TRUE(log.contains("QuartzDrawingContext::drawLegacyIconInRectangle: Found OLD style icon or other "
                             "error finding icon."));
    // Canvas::at copies the drawn image for each pixel it reads, so this loop makes 400 copies.
    // Larger canvases get slow quickly.
    for (int y = 0; y < 20; ++y) EXPECT_TRUE(canvas.paintedInRow(y, 20).empty());
    // The count shows that the bundle was really asked, and just once, so the empty canvas is not
    // due to a lookup that never took place.
    EXPECT_EQ(host.requests("nothing.png"), 1);
}

namespace {

// Answers for icon 7 with a 16 by 16 green square and for other ids with null.
class IconHost : public TestHost {
public:
    cImage* registeredIcon(ULong id) override {
        if (id != 7) return nullptr;
        std::vector<unsigned char> px(16 * 16 * 4, 0);
        for (size_t i = 0; i < px.size(); i += 4) px[i + 1] = px[i + 3] = 255;  // opaque green
        // The row stride is 64 bytes, 16 pixels of 4 bytes.
        return new cQuartzImage(16, 16, 64, px.data());
    }
};

}  // namespace

TEST(DrawingContext, RegisteredIconsAndBundleImagesAreDrawn) {
    IconHost host;
    Canvas canvas(40, 40);
    // The discrete context puts the icon's centre on whole pixels: (20.7, 20.7) draws from (12, 12).
    canvas.ctx().drawLegacyIconInRectangle(7, Rectangle(Point2D(0.7f, 0.7f), RectangleSize(40, 40)));
    // A 16-pixel icon drawn from 12 covers columns 12 to 27, so 11 and 28 are the nearest clear
    // columns.
    EXPECT_FALSE(canvas.painted(11, 20));
    EXPECT_EQ(canvas.at(12, 12).g, 255);
    EXPECT_EQ(canvas.at(27, 27).a, 255);
    EXPECT_FALSE(canvas.painted(28, 20));

    // With each bit set, PatternPNG makes a wholly black image; just its position is tested, not
    // its colour.
    unsigned char red[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    host.add("solid.png", PatternPNG(red));
    Canvas other(40, 20);
    // Kept in proportion and never enlarged: the 8 x 8 image is drawn at its size, centred.
    other.ctx().drawImageFromBundleResources(cStr("solid.png"), Rectangle(0, 0, 40, 20));
    // Across, (40 - 8) / 2 = 16, so columns 16 to 23 are painted. Down, (20 - 8) / 2 = 6, so rows
    // 6 to 13 are painted: row 10 is inside and row 5 is not.
    EXPECT_EQ(other.paintedInRow(10, 40), (std::vector<int>{16, 17, 18, 19, 20, 21, 22, 23}));
    EXPECT_FALSE(other.painted(20, 5));
}

TEST(DrawingContext, FlippingMirrorsAboutTheCentreLine) {
    Canvas canvas(20, 20);
    auto& ctx = canvas.ctx();
    {
        // The flip belongs to the saved state, and the end of the block undoes it.
        TextLayoutManager::StateSaver saver(ctx);
        ctx.flipCoordinatesForRectangle(Rectangle(0, 0, 20, 20));
        ctx.fillRectangle(Rectangle(0, 0, 20, 5));
    }
    // Flipping maps y to 20 - y, so the band from 0 to 5 lands at 15 to 20.
    EXPECT_TRUE(canvas.painted(10, 17));
    EXPECT_FALSE(canvas.painted(10, 2));
    ctx.fillRectangle(Rectangle(0, 0, 20, 2));
    EXPECT_TRUE(canvas.painted(10, 1));
}

TEST(DrawingContext, ShapesFillStrokeAndClipThroughTheContext) {
    Canvas canvas(40, 40);
    auto& ctx = canvas.ctx();
    cPolygon triangle;
    triangle.addPoint(Point2D(0, 0));
    triangle.addPoint(Point2D(20, 0));
    triangle.addPoint(Point2D(0, 20));
    ctx.fillGeometry(triangle);
    // The slanted side runs along x + y = 20: (3, 3) sums to 6 and lies inside, (15, 15) sums to
    // 30 and lies outside.
    EXPECT_TRUE(canvas.painted(3, 3));
    EXPECT_FALSE(canvas.painted(15, 15));
    // A vertex added after drawing changes the next drawing.
    triangle.addPoint(Point2D(0, 0));
    // The added vertex repeats the first one, so the outline is the same. Mapping the 0 to 20 box
    // onto 20 to 40 shifts it by 20, and (3, 3) becomes (23, 23).
    triangle.mapToBoundingRectangle(Rectangle(20, 20, 40, 40));
    ctx.fillGeometry(triangle);
    EXPECT_TRUE(canvas.painted(23, 23));

    cRectangleSet set(Rectangle(0, 30, 10, 40));
    // The two rectangles form a step. The point (15, 32) is within their common bounds but in
    // neither of them, so filling the bounds would be noticed.
    set.unionWithRectangle(Rectangle(10, 35, 20, 40));
    ctx.setColor(cColor::blue);
    ctx.fillGeometry(set);
    EXPECT_EQ(canvas.at(15, 37).b, 255);
    EXPECT_FALSE(canvas.painted(15, 32));

    {
        TextLayoutManager::StateSaver saver(ctx);
        // The fill below is wider than the clip: 27 is inside the strip from 25 to 30, 32 is
        // outside it though inside the fill.
        ctx.clipToGeometry(cRectangleSet(Rectangle(25, 0, 30, 10)));
        ctx.fillRectangle(Rectangle(20, 0, 40, 10));
    }
    EXPECT_TRUE(canvas.painted(27, 5));
    EXPECT_FALSE(canvas.painted(32, 5));

    // With the half-unit offset, a line of width 1 centred on 30.5 covers column 30 exactly.
    // Column 34 is in the interior, which a stroke leaves clear.
    cRectangleSet outline(Rectangle(30.5f, 0.5f, 38.5f, 8.5f));
    ctx.strokeGeometry(outline);
    EXPECT_TRUE(canvas.painted(30, 4));
    EXPECT_FALSE(canvas.painted(34, 4));
    // A cairo context keeps its first error and ignores later drawing, so one check at the end
    // covers the whole test.
    EXPECT_EQ(cairo_status(canvas.cairo()), CAIRO_STATUS_SUCCESS);
}

TEST(DrawingContext, PieSliceWithNegativeSweepCoversTheSameArea) {
    Canvas a(60, 60), b(60, 60);
    // The last argument is a sweep and not an end angle: from 0 back by a quarter turn here, from
    // minus a quarter turn forward to 0 below. Both bound the same quarter.
    a.ctx().fillPieSlice(Point2D(30, 30), 25, 0, float(-M_PI / 2));
    b.ctx().fillPieSlice(Point2D(30, 30), 25, float(-M_PI / 2), float(M_PI / 2));
    int painted = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x) {
            // A small tolerance allows for edge pixels whose coverage rounds differently in the
            // two directions.
            ASSERT_TRUE(Near(a.at(x, y).a, b.at(x, y).a, 2)) << x << ", " << y;
            painted += a.at(x, y).a == 255;
        }
    // The quarter above and right of the centre, y growing downward.
    EXPECT_EQ(a.at(40, 20).a, 255);
    EXPECT_EQ(a.at(20, 40).a, 0);
    // A quarter of a circle of radius 25 has an area of about 491. The bound of 400 leaves room
    // for partly covered edge pixels, which are not counted.
    EXPECT_GT(painted, 400);
}

TEST(DrawingContext, PlainContextDrawsWhereItIsTold) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 40, 20);
    cairo_t* cr = cairo_create(surface);
    {
        // The context is confined to a block so that it is gone before the cairo context it draws
        // on is destroyed.
        QuartzDrawingContext ctx(OSContextOf(cr), Rectangle(0, 0, 40, 20), nullptr, nullptr);
        EXPECT_FALSE(ctx.hasBitmapDestination());
        ctx.strokeLine(Point2D(10.3f, 5.7f), Point2D(20, 5.7f));
    }
    cairo_destroy(cr);
    // Cairo asks for a flush before pixel memory is read directly.
    cairo_surface_flush(surface);
    auto alpha = [&](int x, int y) {
        // In a 32-bit ARGB pixel on a little-endian machine the alpha is the fourth byte.
        return cairo_image_surface_get_data(surface)[y * cairo_image_surface_get_stride(surface) + 4 * x + 3];
    };
    // Width 1 centred on y 5.7 covers 0.8 of row 5 and 0.2 of row 6, from x 10.3 to 20.
    EXPECT_TRUE(Near(alpha(15, 5), 204, 3));
    EXPECT_TRUE(Near(alpha(15, 6), 51, 3));
    EXPECT_TRUE(Near(alpha(10, 5), 143, 4));
    EXPECT_EQ(alpha(20, 5), 0);
    cairo_surface_destroy(surface);
}

// Multiply darkens what lies below by the colour drawn, and the saved state brings back normal
// painting: red under green gives black when multiplied, green when painted over.
TEST(DrawingContext, MultiplyBlendDarkensWhatIsBelowUntilTheStateIsRestored) {
    // The context keeps the colours it is given: they outlive it.
    static const cColor kRed(1, 0, 0, 1), kGreen(0, 1, 0, 1);
    BitmapQuartzDrawingContext ctx(Rectangle(0, 0, 40, 20), nullptr);
    ctx.beginDrawing();
    ctx.setColor(kRed);
    ctx.fillRectangle(Rectangle(0, 0, 40, 20));
    // Saved while the mode is still normal, so that the restore ends the multiplying.
    ctx.saveState();
    ctx.setBlendMode(BlendMode::multiply);
    ctx.setColor(kGreen);
    ctx.fillRectangle(Rectangle(0, 0, 20, 20));
    ctx.restoreState();
    // The restore also brought red back as the colour, so green has to be set again.
    ctx.setColor(kGreen);
    ctx.fillRectangle(Rectangle(20, 0, 40, 20));
    cImage* image = ctx.copyDrawnImage();
    ASSERT_NE(image, nullptr);
    unsigned char multiplied[4], painted[4];
    static_cast<cQuartzImage*>(image)->pixelAt(10, 10, multiplied);
    static_cast<cQuartzImage*>(image)->pixelAt(30, 10, painted);
    DISP_Obj(image);
    // Red (1, 0, 0) times green (0, 1, 0) is 0 in each component, while two opaque layers stay
    // opaque.
    EXPECT_LT(int(multiplied[0]) + multiplied[1] + multiplied[2], 10);
    EXPECT_EQ(multiplied[3], 255);
    // Blue, green, red, alpha.
    EXPECT_LT(painted[2], 10);
    EXPECT_GT(painted[1], 245);
}
