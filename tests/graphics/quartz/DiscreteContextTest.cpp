/*
 * Draws through the quartz contexts on cairo surfaces and reads pixels back, to hold the rules
 * that turn coordinates into whole device pixels. Lines are compared by lists of painted columns
 * or rows, which the two helpers build. Later tests cover line widths, saved state, a refused
 * transform and the drawing area. Cairo's status is checked along the way because an error sticks
 * to a cairo context and silences the drawing after it.
 */
#include <gtest/gtest.h>

#include "core/log/W_Bug.h"
#include "graphics/GraphicsTestSupport.h"
#include "graphics/color/cColor.h"

using namespace ZOV;
using namespace ZOV::test;

namespace {

// Both ends are included, so Range(10, 20) has 11 entries.
std::vector<int> Range(int from, int to) {
    std::vector<int> v;
    for (int i = from; i <= to; ++i) v.push_back(i);
    return v;
}

std::vector<int> PaintedRows(Canvas& canvas, int x, int height) {
    std::vector<int> ys;
    for (int y = 0; y < height; ++y)
        if (canvas.painted(x, y)) ys.push_back(y);
    return ys;
}

}  // namespace

TEST(DiscreteContext, HorizontalLineCoversBothEndPixelsOfOneRow) {
    Canvas canvas(40, 20);
    // The start 10.3 falls back to pixel 10 and the end pixel 20 is painted too; y = 5.7 picks row
    // 5 alone, at full alpha rather than spread over two rows.
    canvas.ctx().strokeLine(Point2D(10.3f, 5.7f), Point2D(20, 5.7f));
    EXPECT_EQ(canvas.paintedInRow(5, 40), Range(10, 20));
    for (int y : {4, 6}) EXPECT_TRUE(canvas.paintedInRow(y, 40).empty()) << "row " << y;
    EXPECT_EQ(canvas.at(15, 5).a, 255);
}

// An odd width is centred in the pixel and an even one on its edge, which keeps the sides sharp.
// Width 3 runs from 5.5 - 1.5 = 4 to 7, so rows 4 to 6; width 2 runs from 5 - 1 = 4 to 6, so rows
// 4 and 5.
TEST(DiscreteContext, LineWidthDecidesTheHalfPixelShift) {
    struct Case {
        float width;
        std::vector<int> rows;  // rows painted in column 15
    } cases[] = {{1, {5}}, {2, {4, 5}}, {3, {4, 5, 6}}, {-1, {5}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "width " << c.width);
        Canvas canvas(40, 20);
        canvas.ctx().setLineWidth(c.width);
        canvas.ctx().strokeLine(Point2D(10.3f, 5.7f), Point2D(20, 5.7f));
        if (c.width == -1) {
            // The thinnest line is a quarter pixel wide, centred in row 5.
            EXPECT_EQ(PaintedRows(canvas, 15, 20), c.rows);
            EXPECT_TRUE(Near(canvas.at(15, 5).a, 64, 4));
        } else {
            EXPECT_EQ(PaintedRows(canvas, 15, 20), c.rows);
            for (int y : c.rows) EXPECT_EQ(canvas.at(15, y).a, 255);
        }
        EXPECT_EQ(canvas.paintedInRow(5, 40), Range(10, 20));
    }
}

TEST(DiscreteContext, VerticalLineDrawnUpwardEqualsDrawnDownward) {
    for (bool upward : {false, true}) {
        SCOPED_TRACE(upward ? "bottom to top" : "top to bottom");
        Canvas canvas(20, 40);
        Point2D top(7.6f, 3.2f), bottom(7.6f, 12);
        // The pixels must not depend on the direction of travel: swapped ends still give column 7
        // and rows 3 to 12.
        canvas.ctx().strokeLine(upward ? bottom : top, upward ? top : bottom);
        EXPECT_EQ(PaintedRows(canvas, 7, 40), Range(3, 12));
        EXPECT_TRUE(PaintedRows(canvas, 6, 40).empty());
        EXPECT_TRUE(PaintedRows(canvas, 8, 40).empty());
    }
}

TEST(DiscreteContext, StrokedRectangleLiesOnItsOwnOuterPixels) {
    Canvas canvas(50, 50);
    auto& ctx = canvas.ctx();
    Rectangle r(Point2D(10, 10), RectangleSize(20, 20));
    Rectangle adjusted = ctx.adjustStrokingRectangle(r);
    // The rectangle spans 10 to 30. Moved in by half a pixel its edges run at 10.5 and 29.5, where
    // a line of width 1 covers exactly pixels 10 and 29.
    EXPECT_EQ(adjusted, Rectangle(Point2D(10.5f, 10.5f), RectangleSize(19, 19)));
    // A second adjustment changes nothing, so an adjusted rectangle does not shrink further.
    EXPECT_EQ(ctx.adjustStrokingRectangle(adjusted), adjusted);
    ctx.strokeRectangle(r);
    for (int y = 0; y < 50; ++y) {
        for (int x = 0; x < 50; ++x) {
            bool onFrame =
                ((x == 10 || x == 29) && y >= 10 && y <= 29) || ((y == 10 || y == 29) && x >= 10 && x <= 29);
            ASSERT_EQ(canvas.painted(x, y), onFrame) << x << ", " << y;
        }
    }

    ctx.setLineWidth(2);
    EXPECT_EQ(ctx.adjustStrokingRectangle(r), r);
}

TEST(DiscreteContext, ScaledContextShiftsByDevicePixels) {
    Canvas canvas(60, 60);
    auto& ctx = canvas.ctx();
    ctx.transform(AffineTransform(2, 0, 0, 2, 0, 0));
    bool h = false, v = false;
    // What counts is the width in device pixels: 1 * 2 = 2 is even and needs no shift, 0.5 * 2 = 1
    // is odd and does.
    ctx.shouldShiftLinesHalfAPixel(&h, &v);
    EXPECT_FALSE(h);
    EXPECT_FALSE(v);
    ctx.setLineWidth(0.5f);
    ctx.shouldShiftLinesHalfAPixel(&h, &v);
    EXPECT_TRUE(h);
    EXPECT_TRUE(v);
    // A half-unit line at scale 2 is one device pixel, centred in device row 11.
    ctx.strokeLine(Point2D(3, 5.7f), Point2D(8, 5.7f));
    EXPECT_EQ(PaintedRows(canvas, 10, 60), std::vector<int>{11});
    EXPECT_EQ(canvas.paintedInRow(11, 60), Range(6, 16));
}

TEST(DiscreteContext, LineWidthMessagesAndNoCairoError) {
    cBugCapture log;
    Canvas canvas(20, 20);
    auto& ctx = canvas.ctx();
    ctx.setLineWidth(12);
    EXPECT_TRUE(log.contains(
        "QuartzDrawingContext::setLineWidth: OMG It's a HUGE LINE!!! Probably forgot to divide the width"));
    EXPECT_DOUBLE_EQ(cairo_get_line_width(canvas.cairo()), 12);
    // Zero passes without the message. Whatever the width, strokes must leave cairo without an
    // error, and the context reports the width it was asked for, even a negative one.
    for (float w : {-3.0f, 0.0f, -1e30f}) {
        SCOPED_TRACE(testing::Message() << "width " << w);
        log.clear();
        ctx.setLineWidth(w);
        EXPECT_EQ(
            log.contains("QuartzDrawingContext::setLineWidth: OMG It's The NEGALINE!!! WTF is it going on?"),
            w < 0);
        ctx.strokeLine(Point2D(2, 2), Point2D(15, 2));
        ctx.strokeRectangle(Rectangle(Point2D(3, 3), RectangleSize(8, 8)));
        EXPECT_EQ(cairo_status(canvas.cairo()), CAIRO_STATUS_SUCCESS);
        EXPECT_EQ(ctx.requestedLineWidth(), w);
    }
    // Without this the messages of the loop would still be found. -1 is exempt from them, as it
    // selects the quarter-pixel line.
    log.clear();
    ctx.setLineWidth(-1);
    EXPECT_FALSE(log.contains("NEGALINE"));
    EXPECT_DOUBLE_EQ(cairo_get_line_width(canvas.cairo()), 0.25);
}

TEST(DiscreteContext, StateSaveAndRestoreCoverTheWholeDrawingState) {
    Canvas canvas(30, 30);
    auto& ctx = canvas.ctx();
    ctx.setLineWidth(3);
    {
        TextLayoutManager::StateSaver saver(ctx);
        ctx.setColor(cColor::blue);
        ctx.setLineWidth(1);
        ctx.setGlobalAlpha(0.5f);
        ctx.translateOrigin(Vector2D(5, 5));
        ctx.clipToRectangle(Rectangle(0, 0, 2, 2));
        ctx.setupLegacyPattern(12);
        EXPECT_EQ(ctx.currentLegacyPattern(), 12);
    }
    EXPECT_EQ(ctx.currentColor(), &cColor::black);
    EXPECT_EQ(ctx.requestedLineWidth(), 3);
    EXPECT_FLOAT_EQ(ctx.globalAlpha(), 1);
    EXPECT_EQ(ctx.currentLegacyPattern(), 1);
    EXPECT_DOUBLE_EQ(cairo_get_line_width(canvas.cairo()), 3);
    // Under a leftover clip (device 5 to 7) or shift by 5, pixel 22 would stay empty; a leftover
    // alpha or blue would show in its values.
    ctx.fillRectangle(Rectangle(20, 20, 25, 25));
    Pixel p = canvas.at(22, 22);
    EXPECT_EQ(p.a, 255);
    EXPECT_EQ(p.b, 0);

    // More restores than saves leave the first state in place and cairo without an error.
    ctx.restoreState();
    ctx.restoreState();
    EXPECT_EQ(cairo_status(canvas.cairo()), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(ctx.currentColor(), &cColor::black);
}

TEST(DiscreteContext, SingularTransformIsRefused) {
    cBugCapture log;
    Canvas canvas(20, 20);
    // Zero horizontal scale makes the determinant 0, and cairo goes into an error state on such a
    // matrix. The context logs it and keeps the old transform, so the fill below lands at its
    // plain coordinates.
    canvas.ctx().transform(AffineTransform(0, 0, 0, 1, 0, 0));
    EXPECT_TRUE(log.contains("QuartzDrawingContext::transform"));
    EXPECT_EQ(cairo_status(canvas.cairo()), CAIRO_STATUS_SUCCESS);
    canvas.ctx().fillRectangle(Rectangle(1, 1, 4, 4));
    EXPECT_TRUE(canvas.painted(2, 2));
}

TEST(DiscreteContext, DrawingAreaTestFollowsClipAndRedrawShape) {
    cRectangleSet region(Rectangle(0, 0, 10, 10));
    region.unionWithRectangle(Rectangle(30, 30, 40, 40));
    BitmapQuartzDrawingContext plain(Rectangle(0, 0, 50, 50), nullptr);
    // Before beginDrawing there is no drawing area, so even a rectangle within the bounds is
    // turned down.
    EXPECT_FALSE(plain.rectangleIntersectsCurrentDrawingArea(Rectangle(0, 0, 5, 5)));
    plain.beginDrawing();
    EXPECT_TRUE(plain.rectangleIntersectsCurrentDrawingArea(Rectangle(20, 20, 25, 25)));
    EXPECT_FALSE(plain.rectangleIntersectsCurrentDrawingArea(Rectangle(60, 0, 70, 5)));
    plain.clipToRectangle(Rectangle(0, 0, 10, 10));
    EXPECT_FALSE(plain.rectangleIntersectsCurrentDrawingArea(Rectangle(20, 20, 25, 25)));

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 50, 50);
    cairo_t* cr = cairo_create(surface);
    ScreenQuartzDrawingContext screen(OSContextOf(cr), Rectangle(0, 0, 50, 50), nullptr, &region);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    EXPECT_TRUE(screen.hasScreenDestination());
    EXPECT_TRUE(screen.hasBitmapDestination());
    EXPECT_TRUE(screen.rectangleIntersectsCurrentDrawingArea(Rectangle(35, 35, 45, 45)));
    // 15 to 25 lies inside the region's bounding box, 0 to 40, but touches neither square: the
    // answer comes from the shape, not from its bounds.
    EXPECT_FALSE(screen.rectangleIntersectsCurrentDrawingArea(Rectangle(15, 15, 25, 25)));
    // The context keeps its own reference to the cairo context it was given.
    screen.fillRectangle(Rectangle(1, 1, 2, 2));
    EXPECT_EQ(cairo_status(CairoOf(screen.osContext())), CAIRO_STATUS_SUCCESS);
}
