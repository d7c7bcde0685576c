#include <gtest/gtest.h>

#include "core/geom/Geometry.h"
#include "document/links/cLinkStyle.h"
#include "graphics/color/cColor.h"
#include "graphics/overlay/SelectionOverlay.h"
#include "graphics/quartz/QuartzDrawingContext.h"
#include "views/ViewsTestSupport.h"
#include "views/schedule/graphics/GraphLinks.h"

namespace {

rGraphLink Link(const cLinkStyle& style, Long sh, Long sv, Long eh, Long ev) {
    rGraphLink link;
    link.style = &style;
    link.start = {sv, sh};
    link.end = {ev, eh};
    return link;
}

cLinkStyle Style(Char routing, Int width = 1, Int arrows = 1) {
    cLinkStyle s;
    s.mShape = routing;
    s.mLineWidth = width;
    s.mArrowKind = arrows;
    s.mFlag = false;
    s.mLineColor = cZOVColor(200, 0, 0, false);
    return s;
}

std::vector<Long> Path(const rGraphLink& l) {
    std::vector<Long> out;
    for (Int i = 0; i < l.pointCount; ++i) {
        out.push_back(l.path[i].h);
        out.push_back(l.path[i].v);
    }
    return out;
}

}  // namespace

TEST(GraphLink, PathsFollowTheRouting) {
    struct Case {
        Char routing;
        Long sh, sv, eh, ev;
        std::vector<Long> path;  // h, v pairs
    } cases[] = {
        {1, 10, 10, 50, 40, {10, 10, 50, 40}},
        {2, 10, 10, 51, 40, {10, 10, 30, 10, 30, 40, 51, 40}},
        {3, 10, 10, 50, 41, {10, 10, 10, 25, 50, 25, 50, 41}},
        // Ends on one row (or one column) make one straight segment.
        {2, 10, 20, 90, 20, {10, 20, 90, 20}},
        {3, 30, 10, 30, 90, {30, 10, 30, 90}},
        // Truncation toward zero going up and left.
        {2, 51, 40, 10, 10, {51, 40, 31, 40, 31, 10, 10, 10}},
        // Rows thousands of lines apart: the mid run is computed in 32 bits.
        {3, 100, 20, 300, 200020, {100, 20, 100, 100020, 300, 100020, 300, 200020}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "routing " << int(c.routing) << " from " << c.sh << "," << c.sv);
        const cLinkStyle s = Style(c.routing);
        rGraphLink l = Link(s, c.sh, c.sv, c.eh, c.ev);
        Calculate_GraphLink_Points(&l);
        EXPECT_EQ(Path(l), c.path);
    }
    // Another routing leaves the path as it was.
    const cLinkStyle odd = Style(7);
    rGraphLink l = Link(odd, 1, 2, 3, 4);
    Calculate_GraphLink_Points(&l);
    EXPECT_EQ(l.pointCount, 0);
}

TEST(GraphLink, ArrowSizesPullTheEndsBack) {
    const cLinkStyle s = Style(1);
    rGraphLink l = Link(s, 10, 20, 110, 20);
    l.startArrowSize = 6;
    l.endArrowSize = 8;
    Calculate_GraphLink_Points(&l);
    // Each end moves back along the line by the arrow size (the head helper rounds its steps).
    EXPECT_EQ(Path(l)[0], 16);
    EXPECT_NEAR(double(Path(l)[2]), 102.0, 1.0);
    EXPECT_EQ(Path(l)[3], 20);
}

TEST(GraphLink, LineWidths) {
    struct Case {
        Int width;
        bool flag, thinner;
        float drawn;
    } cases[] = {{1, true, true, 0.25f}, {1, true, false, 1.0f},   {1, false, true, 1.0f},
                 {3, true, true, 2.0f},  {0, false, false, 0.25f}, {NilI, false, false, 4.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " flag " << c.flag << " thinner " << c.thinner);
        cLinkStyle s = Style(1, c.width);
        s.mFlag = c.flag;
        EXPECT_EQ(GraphLink_LineWidth(s, c.thinner), c.drawn);
    }
}

TEST(GraphLink, ARoutingTwoLinkOnOneRowIsOneStraightSegment) {
    viewstest::Canvas c(200, 60);
    const cLinkStyle s = Style(2, 1, 3);
    rGraphLink l = Link(s, 20, 30, 180, 30);
    DRAW_GraphLink(c.ctx(), &l, false, false, false);
    c.take();
    c.save("link-one-row");
    EXPECT_EQ(l.pointCount, 2);
    EXPECT_TRUE(c.painted(100, 30) || c.painted(100, 29));
    EXPECT_EQ(c.paintedIn(0, 0, 200, 20), 0);
    EXPECT_EQ(c.paintedIn(0, 41, 200, 60), 0);
    // The arrowhead at the end.
    EXPECT_GT(c.paintedIn(170, 24, 181, 37), 8);
}

// A link from a row far above to one far below the view is drawn and hit where it crosses it,
// not where 16-bit arithmetic would have wrapped its ends.
TEST(GraphLink, FarEndsAreClippedNotWrapped) {
    viewstest::Canvas c(200, 100);
    const cLinkStyle s = Style(3, 1, 4);
    // Vertical run at x 50 from y -100000 to the mid row 50, across at y 50, down at x 150.
    rGraphLink l = Link(s, 50, -99900, 150, 100000);
    DRAW_GraphLink(c.ctx(), &l, false, false, false);
    c.take();
    c.save("link-far-ends");
    EXPECT_TRUE(c.painted(50, 10) || c.painted(49, 10));
    EXPECT_TRUE(c.painted(100, 50) || c.painted(100, 49));
    EXPECT_TRUE(c.painted(150, 90) || c.painted(149, 90));
    EXPECT_EQ(c.paintedIn(60, 0, 140, 40), 0);
    EXPECT_EQ(c.paintedIn(60, 60, 140, 100), 0);
    struct Case {
        Int h, v, code;
    } cases[] = {{50, 10, 3}, {100, 50, 3}, {150, 90, 3}, {100, 10, 1}, {100, 90, 1}, {50, 99, 1}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.h << "," << k.v);
        rGraphLink copy = l;
        EXPECT_EQ(ANALYZE_GRAPH_LINK(Point{k.v, k.h}, &copy, 2), k.code);
    }
    const Rect r = GET_GraphLink_ENCL_RECT(&l);
    EXPECT_LT(r.top, 0);
    EXPECT_GT(r.bottom, 100);
}

TEST(GraphLink, HitTestAnswers) {
    const cLinkStyle s = Style(2, 2);
    rGraphLink l = Link(s, 20, 20, 120, 80);
    struct Case {
        Int h, v, code;
    } cases[] = {{20, 20, 2}, {23, 17, 2}, {120, 80, 4}, {50, 20, 3},  {70, 50, 3},
                 {72, 50, 3}, {75, 50, 1}, {100, 80, 3}, {100, 84, 1}, {40, 60, 1}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.h << "," << k.v);
        EXPECT_EQ(ANALYZE_GRAPH_LINK(Point{k.v, k.h}, &l, 1), k.code);
    }
    EXPECT_TRUE(PT_On_Link_Handle(Point{24, 24}, 20, 20, 1));
    EXPECT_FALSE(PT_On_Link_Handle(Point{25, 25}, 20, 20, 1));
}

TEST(GraphLink, EnclosingRectangleHoldsTheArrowAndPen) {
    const cLinkStyle s = Style(1, 2, 3);
    rGraphLink l = Link(s, 20, 20, 120, 20);
    const Rect r = GET_GraphLink_ENCL_RECT(&l);
    EXPECT_EQ(r.left, 17);
    // The head's box (grown by 1) beyond the tip, then the pen width + 1.
    EXPECT_EQ(r.right, 124);
    EXPECT_LE(r.top, 20 - 3 - 4);
    EXPECT_GE(r.bottom, 20 + 3 + 4);
}

// Selected in an inactive window, the link takes the plain overlay colour.
TEST(GraphLink, ASelectedLinkInAnInactiveWindowUsesTheOverlayColour) {
    ASSERT_EQ(ZOV::selectionMixProportion(false), 0.0f);
    viewstest::Canvas c(100, 40);
    cLinkStyle s = Style(1, 3, 1);
    rGraphLink l = Link(s, 10, 20, 90, 20);
    DRAW_GraphLink(c.ctx(), &l, false, true, false);
    c.take();
    const ZOV::cColor* o = ZOV::selectionOverlayColor(false);
    const viewstest::RGB px = c.at(50, 20);
    ASSERT_GT(px.a, 0);
    // Premultiplied components over the pixel's alpha give the overlay colour.
    EXPECT_NEAR(px.r * 255.0 / px.a, o->redComponent() * 255, 3);
    EXPECT_NEAR(px.g * 255.0 / px.a, o->greenComponent() * 255, 3);
    EXPECT_NEAR(px.b * 255.0 / px.a, o->blueComponent() * 255, 3);
    rGraphLink example;
    GET_GraphLink_FOR_RECT(&example, Rect{0, 0, 100, 200});
    EXPECT_EQ(example.start, (rLongPoint{15, 15}));
    EXPECT_EQ(example.end, (rLongPoint{84, 184}));
}

namespace {

// A screen context with no surface that writes down the lines stroked on it and their widths.
class GraphLinkTest_Lines : public ZOV::ScreenQuartzDrawingContext {
public:
    GraphLinkTest_Lines()
        : ZOV::ScreenQuartzDrawingContext(nullptr, ZOV::Rectangle(0, 0, 200, 100), nullptr, nullptr) {}
    void strokeLine(const ZOV::Point2D& a, const ZOV::Point2D& b) const override {
        lines.push_back({a.x(), a.y(), b.x(), b.y(), requestedLineWidth()});
    }
    mutable std::vector<std::vector<float>> lines;
};

}  // namespace

// An arrowhead strokes its stem over the line it ends, whatever the line's pattern and whether
// the link is selected.
TEST(GraphLink, AnArrowheadStrokesItsStem) {
    struct Case {
        const char* name;
        Int pattern;
        bool selected;
    } cases[] = {{"plain", 1, false}, {"pattern 2", 2, false}, {"selected", 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cLinkStyle s = Style(1, 2, 3);
        s.mLinePattern = c.pattern;
        rGraphLink l = Link(s, 10, 50, 150, 50);
        GraphLinkTest_Lines ctx;
        DRAW_GraphLink(ctx, &l, false, c.selected, false);
        ASSERT_EQ(ctx.lines.size(), 2u);
        // The path, then the stem from its start to the tip at the line's width.
        EXPECT_EQ(ctx.lines[1][0], 10);
        EXPECT_EQ(ctx.lines[1][2], ctx.lines[0][2]);
        EXPECT_EQ(ctx.lines[1][4], 2);
    }
}
