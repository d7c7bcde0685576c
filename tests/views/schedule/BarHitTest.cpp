#include <gtest/gtest.h>

#include "core/text/cStr.h"
#include "viewmodel/text/ItemDefaults.h"
#include "views/ViewsTestSupport.h"
#include "views/schedule/graphics/BarHits.h"

namespace {

struct HitCase {
    Int h, v;
    Int code;
};

void SetPoint(Char* block, Int size) {
    rBarPoint p = BarPoint_From_Block(block);
    p.size = size;
    BarPoint_To_Block(p, block);
}
void SetBodyHeight(rCOMPONENTPARTDef& part, Int height) {
    rBar b = Bar_From_Block(part.bodyAppearance);
    b.height = height;
    Bar_To_Block(b, part.bodyAppearance);
}

rGraphBar Bar(Int x1, Int x2, Int y, Double percent) {
    rGraphBar bar;
    GET_DEFAULT_BarStyle(&bar.style);
    bar.startX = x1;
    bar.finishX = x2;
    bar.centreY = y;
    bar.percent = percent;
    return bar;
}

void Expect(rGraphBar bar, const std::vector<HitCase>& cases, bool progressSelectable = false) {
    for (const HitCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "point (" << c.h << ", " << c.v << ")");
        Int code = -1;
        rGraphBar copy = bar;
        EXPECT_EQ(ANALYZE_GRAPH_BAR(Point{c.v, c.h}, &copy, &code, progressSelectable), c.code != 0);
        EXPECT_EQ(code, c.code);
    }
}

}  // namespace

// A 2-pixel body counts as 5 high: y 18 to 22 around the centre line 20.
TEST(BarHit, AThinBodyIsHitWithinFivePixels) {
    rGraphBar bar = Bar(100, 200, 20, NilD);
    SetBodyHeight(bar.style.parts[0], 2);
    SetPoint(bar.style.parts[0].startAppearance, 0);
    SetPoint(bar.style.parts[0].endAppearance, 0);
    // Points of size 0 still take the 5-pixel hit square at each end.
    Expect(bar, {{150, 17, 0},
                 {150, 18, 2},
                 {150, 20, 2},
                 {150, 22, 2},
                 {150, 23, 0},
                 {120, 18, 2},
                 {99, 20, 1},
                 {201, 20, 3},
                 {95, 20, 0},
                 {205, 20, 0}});
}

// A milestone's 12-pixel marker, x 44 to 55, split in thirds of 4; with the milestone flag the
// whole marker moves the milestone (2).
TEST(BarHit, AMilestoneMarkerIsSplitInThirds) {
    rCOMPONENTPARTDef part;
    GET_DEFAULT_COMPONENTPARTDef(&part);
    SetPoint(part.startAppearance, 12);
    struct Case {
        Int h, v, milestone, code;
    } cases[] = {{44, 20, 0, 1},
                 {47, 20, 0, 1},
                 {48, 20, 0, 2},
                 {51, 20, 0, 2},
                 {52, 20, 0, 3},
                 {55, 20, 0, 3},
                 {56, 20, 0, 0},
                 {43, 20, 0, 0},
                 {44, 14, 0, 1},
                 // The middle third loses a pixel at the top and the bottom.
                 {50, 14, 0, 0},
                 {50, 15, 0, 2},
                 {50, 24, 0, 2},
                 {50, 25, 0, 0},
                 {44, 20, 1, 2},
                 {55, 25, 1, 2},
                 {56, 20, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.h << ", " << c.v << ") milestone " << c.milestone);
        Int code = -1;
        EXPECT_EQ(ANALYZE_COMPONENTPARTDef(Point{c.v, c.h}, 50, NilI, 20, &part, &code, c.milestone),
                  c.code != 0);
        EXPECT_EQ(code, c.code);
    }
}

// A 3-pixel bar whose markers overlap: the body is widened to 5 and the markers cut at its edges.
TEST(BarHit, OverlappingMarkersAreCutAtTheBody) {
    rGraphBar bar = Bar(100, 102, 20, NilD);
    bar.style.parts[0].startShape = kShape_Rectangle;
    bar.style.parts[0].endShape = kShape_Rectangle;
    // Body x 100 to 103 grows to 99 to 104; start square 97..104 keeps 97..98, finish 98..105 from 104.
    Expect(bar,
           {{97, 20, 1}, {98, 20, 1}, {99, 20, 2}, {103, 20, 2}, {104, 20, 3}, {105, 20, 3}, {106, 20, 0}});
}

TEST(BarHit, ProgressIsSelectableOnlyWhenAsked) {
    rGraphBar bar = Bar(100, 200, 20, 50);
    bar.style.header[2] = 2;  // revised: the shift as an extension
    bar.style.header[4] = 2;  // actual: progress inside the bar
    Expect(bar, {{120, 20, 8}, {170, 20, 2}}, true);
    Expect(bar, {{120, 20, 2}, {170, 20, 2}}, false);
}

// With revised display mode 1 and the revised component not shown, the progress hit area lies on
// the revised line, centre y minus the revised offset.
TEST(BarHit, ProgressOfAnUnshownRevisedBarLiesOnTheRevisedLine) {
    rGraphBar bar = Bar(100, 200, 20, 50);
    Expect(bar, {{120, 28, 8}, {120, 20, 2}}, true);
}

TEST(BarHit, ComponentsOnTopArePickedFirst) {
    rGraphBar bar = Bar(100, 200, 20, 50);
    bar.style.header[4] = 1;                  // actual: a separate bar
    bar.style.header[5] = Char(int8_t(-16));  // 16 below
    bar.revStartX = 120;
    bar.revFinishX = 220;
    bar.flags = kGraphBar_RevisedShown;
    // Actual from the revised start, 50 % of its 100 pixels, on y 36.
    Expect(bar, {{150, 36, 8}, {150, 28, 5}, {210, 28, 5}, {150, 20, 2}, {120, 36, 7}, {130, 44, 0}});
    // The extension mode: finish extension 200 to 230, its marker at 230.
    rGraphBar ext = Bar(100, 200, 20, NilD);
    ext.style.header[2] = 2;
    ext.revFinishX = 230;
    ext.flags = kGraphBar_RevisedFinishDiffers;
    Expect(ext, {{230, 28, 6}, {215, 28, 5}, {150, 20, 2}});
}

TEST(BarHit, SelectionRectanglesUseTheTrueSizes) {
    rGraphBar bar = Bar(100, 200, 20, NilD);
    SetBodyHeight(bar.style.parts[0], 2);
    SetPoint(bar.style.parts[0].startAppearance, 0);
    SetPoint(bar.style.parts[0].endAppearance, 0);
    struct Case {
        Rect r;
        bool in;
    } cases[] = {{{19, 150, 21, 160}, true},
                 {{21, 150, 25, 160}, false},  // the body is y 19 and 20 only
                 {{0, 0, 10, 10}, false},
                 {{10, 190, 30, 300}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.r.top << "," << c.r.left << "," << c.r.bottom << "," << c.r.right);
        EXPECT_EQ(GRAPH_BAR_IN_RECT(&bar, c.r), c.in);
    }
}

// Labels that overlap: the one defined last wins, and anchors 11 to 20 answer 1 to 10.
TEST(BarHit, TheLastLabelDefinedWins) {
    viewstest::Canvas c(10, 10);
    rBarDataCell cells[3] = {viewstest::MakeCell(1), viewstest::MakeCell(11), viewstest::MakeCell(3)};
    rGraphBar bar = Bar(100, 200, 20, NilD);
    viewstest::SetCells(bar.style, cells, 3);
    rBarDataCell hit;
    Int anchor = 0;
    ASSERT_TRUE(ANALYZE_GRAPH_BAR_DATACELL(c.ctx(), bar, Point{20, 100}, hit, anchor, kLabelMode_All));
    EXPECT_EQ(anchor, 1);
    EXPECT_EQ(hit.anchor, 11);
    ASSERT_TRUE(ANALYZE_GRAPH_BAR_DATACELL(c.ctx(), bar, Point{20, 100}, hit, anchor, kLabelMode_Schedule));
    EXPECT_EQ(hit.anchor, 1);
    ASSERT_TRUE(ANALYZE_GRAPH_BAR_DATACELL(c.ctx(), bar, Point{20, 200}, hit, anchor, kLabelMode_Schedule));
    EXPECT_EQ(anchor, 3);
    EXPECT_FALSE(ANALYZE_GRAPH_BAR_DATACELL(c.ctx(), bar, Point{20, 150}, hit, anchor, kLabelMode_All));
    cells[2].anchor = 99;
    EXPECT_FALSE(ANALYZE_GRAPH_BAR_DATACELL(c.ctx(), bar, Point{20, 200}, hit, anchor, kLabelMode_All));
}
