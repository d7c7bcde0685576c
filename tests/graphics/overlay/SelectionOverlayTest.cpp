/*
 * Draws selection overlays, grab handles and column headers on small canvases and probes single
 * pixels for coverage, strength and colour. The pulsing values are asked for directly, with a test
 * host whose counter is pinned to a chosen phase, so the outcome does not depend on time.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "graphics/GraphicsTestSupport.h"
#include "graphics/color/cColor.h"
#include "graphics/overlay/SelectionOverlay.h"

using namespace ZOV;
using namespace ZOV::test;

namespace {

class PhaseHost : public TestHost {
public:
    // No call is handed the host, so it takes effect by being constructed and must stay alive
    // while the alphas are read.
    double circularCounter() override { return phase; }
    double phase = 0;
};

TEST(SelectionOverlay, BreathesWithTheCounter) {
    PhaseHost host;
    EXPECT_FLOAT_EQ(selectionOverlayAlpha(true), 0.4f);
    EXPECT_FLOAT_EQ(selectionFrameAlpha(true), 0.7f);
    host.phase = M_PI / 2;
    EXPECT_FLOAT_EQ(selectionOverlayAlpha(true), 0.5f);
    EXPECT_FLOAT_EQ(selectionFrameAlpha(true), 0.6f);
    EXPECT_FLOAT_EQ(selectionMixProportion(true), 1.0f);
    // Still at a quarter turn, false yields the resting 0.4 and no mix, so the flag alone stops
    // the pulse.
    EXPECT_FLOAT_EQ(selectionOverlayAlpha(false), 0.4f);
    EXPECT_FLOAT_EQ(selectionMixProportion(false), 0.0f);
}

TEST(SelectionOverlay, TopFrameAndFill) {
    Canvas canvas{100, 30};
    drawSelectionOverlay(canvas.ctx(), Rectangle(0, 0, 100, 20), false, true, true, false, false, false);
    SaveDrawing(canvas.ctx(), "selection-top");
    // Frame along rows 0 and 1, fill from row 2 to 19, nothing below.
    const Pixel frame = canvas.at(50, 1), fill = canvas.at(50, 10);
    EXPECT_GT(frame.a, fill.a);
    EXPECT_TRUE(canvas.painted(0, 10));
    EXPECT_TRUE(canvas.painted(99, 19));
    EXPECT_FALSE(canvas.painted(50, 21));
    Canvas none{100, 30};
    drawSelectionOverlay(none.ctx(), Rectangle(0, 0, 100, 20), true, false, false, false, false, false);
    EXPECT_TRUE(none.paintedInRow(10, 100).empty());
}

TEST(SelectionOverlay, GrabHandleAndFlatHeader) {
    Canvas canvas{30, 30};
    drawGrabHandleAtPoint(canvas.ctx(), Point2D(10, 10));
    EXPECT_TRUE(canvas.painted(8, 8));
    EXPECT_TRUE(canvas.painted(12, 12));
    EXPECT_FALSE(canvas.painted(14, 14));
    EXPECT_FALSE(canvas.painted(7, 7));
    Canvas header{20, 20};
    header.ctx().setColor(cColor::red);
    drawColumnHeaderBackground(header.ctx(), Rectangle(0, 0, 20, 20), true);
    const Pixel p = header.at(10, 10);
    EXPECT_TRUE(Near(p.a, 64));
    // The red set above must not show: the flat header is black at a quarter strength, 64 of 255.
    EXPECT_EQ(p.r, 0);
    Canvas gradient{20, 20};
    drawColumnHeaderBackground(gradient.ctx(), Rectangle(0, 0, 20, 20), false);
    EXPECT_GT(gradient.at(10, 1).g, gradient.at(10, 18).g);
}

}  // namespace
