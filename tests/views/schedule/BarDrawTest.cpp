#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/geom/Geometry.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "document/cVPlnDB.h"
#include "viewmodel/text/ItemDefaults.h"
#include "views/ViewsTestSupport.h"
#include "views/schedule/graphics/BarGraphics.h"

namespace {

using viewstest::Canvas;
using viewstest::MakeCell;
using viewstest::SetCells;
using viewstest::SquareMarkers;

constexpr int kSched[3] = {147, 167, 206};
constexpr int kRevised[3] = {127, 207, 183};
constexpr int kActual[3] = {226, 98, 120};

rGraphBar DefaultBar(Int x1, Int x2, Int y, Double percent) {
    rGraphBar bar;
    GET_DEFAULT_BarStyle(&bar.style);
    bar.startX = x1;
    bar.finishX = x2;
    bar.centreY = y;
    bar.percent = percent;
    return bar;
}

void SetHeader(rGraphBar& bar, int at, int value) { bar.style.header[at] = Char(int8_t(value)); }

std::vector<int> Range(int from, int to) {
    std::vector<int> v;
    for (int i = from; i <= to; ++i) v.push_back(i);
    return v;
}

}  // namespace

// The default style with its revised component shown: the scheduled bar 8 high, the revised bar
// 7 high on the line 8 below, the progress inside the revised bar; no end markers anywhere.
TEST(BarDraw, TheDefaultStyleShowsScheduledRevisedAndProgress) {
    Canvas c(200, 60);
    rGraphBar bar = DefaultBar(20, 120, 20, 50);
    bar.revStartX = 40;
    bar.revFinishX = 140;
    bar.flags = kGraphBar_RevisedShown;
    DRAW_GRAPH_BAR(c.ctx(), &bar, kLabelMode_Schedule);
    c.take();
    c.save("default-style");
    EXPECT_EQ(c.rowsOf(30, kSched[0], kSched[1], kSched[2]), Range(16, 23));
    EXPECT_EQ(c.rowsOf(130, kRevised[0], kRevised[1], kRevised[2]), Range(25, 31));
    // Progress (140 - 40) x 50 % = 50 from x 40, right edge exclusive at 91.
    EXPECT_EQ(c.rowsOf(60, kActual[0], kActual[1], kActual[2]), Range(25, 31));
    EXPECT_TRUE(c.is(90, 28, kActual[0], kActual[1], kActual[2]));
    EXPECT_TRUE(c.is(91, 28, kRevised[0], kRevised[1], kRevised[2]));
    // Kind 5 without polygon data draws no marker: nothing beyond the bodies' ends.
    EXPECT_EQ(c.paintedIn(0, 0, 20, 60), 0);
    EXPECT_EQ(c.paintedIn(141, 0, 200, 60), 0);
    EXPECT_EQ(c.paintedIn(121, 0, 200, 24), 0);
}

TEST(BarDraw, WithoutTheRevisedComponentTheProgressIsInsideTheScheduledBar) {
    Canvas c(200, 40);
    rGraphBar bar = DefaultBar(100, 150, 20, 33);
    DRAW_GRAPH_BAR(c.ctx(), &bar, kLabelMode_Schedule);
    c.take();
    // (150 - 100) x 33 / 100 = 16.5, truncated to 16: the progress spans x 100 to 117, exclusive.
    EXPECT_EQ(c.columnsOf(20, kActual[0], kActual[1], kActual[2]), Range(100, 116));
    EXPECT_EQ(c.columnsOf(20, kSched[0], kSched[1], kSched[2]), Range(117, 150));
    EXPECT_EQ(c.paintedIn(0, 24, 200, 40), 0);
}

TEST(BarDraw, AMilestoneDrawsOnlyItsStartMarker) {
    Canvas c(100, 40);
    rGraphBar bar = DefaultBar(50, NilI, 20, NilD);
    bar.style.setKind(kBarStyle_Milestone);
    SquareMarkers(bar.style.parts[0], 12);
    Rect body;
    EXPECT_FALSE(BAR_RECT(bar.startX, bar.finishX, bar.centreY, 8, &body));
    EXPECT_TRUE(Empty_Rect(body));
    DRAW_GRAPH_BAR(c.ctx(), &bar, kLabelMode_Schedule);
    c.take();
    // The 12-pixel square centred on (50, 20): x 44 to 55, y 14 to 25, and nothing else.
    EXPECT_EQ(c.columnsOf(20, kSched[0], kSched[1], kSched[2]), Range(44, 55));
    EXPECT_EQ(c.rowsOf(50, kSched[0], kSched[1], kSched[2]), Range(14, 25));
    EXPECT_EQ(c.paintedIn(0, 0, 100, 40), 144);
    // Its middle anchor has no place.
    rBarDataCell cell = MakeCell(2);
    cStr text("M");
    Rect box;
    EXPECT_FALSE(
        GET_DATA_CELL_RECT(c.ctx(), &bar, &cell, &text, &box, nullptr, nullptr, nullptr, kLabelMode_All));
    cell = MakeCell(1);
    EXPECT_TRUE(
        GET_DATA_CELL_RECT(c.ctx(), &bar, &cell, &text, &box, nullptr, nullptr, nullptr, kLabelMode_All));
}

// Progress in the bar colours the scheduled start marker with the actual body's fill, and the
// finish marker too only when the work is complete.
TEST(BarDraw, CompleteProgressColoursBothMarkers) {
    struct Case {
        Double percent;
        bool finishColoured;
    } cases[] = {{100, true}, {99.9, false}, {50, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.percent << " %");
        Canvas c(200, 40);
        rGraphBar bar = DefaultBar(100, 150, 20, k.percent);
        SquareMarkers(bar.style.parts[0], 10);
        DRAW_GRAPH_BAR(c.ctx(), &bar, kLabelMode_Schedule);
        c.take();
        EXPECT_TRUE(c.is(96, 20, kActual[0], kActual[1], kActual[2]));
        const int* finish = k.finishColoured ? kActual : kSched;
        EXPECT_TRUE(c.is(153, 20, finish[0], finish[1], finish[2]));
    }
}

// A separate actual bar shows its finish marker only once the work is complete.
TEST(BarDraw, ASeparateActualBarHasNoFinishMarkerBeforeCompletion) {
    for (Double percent : {50.0, 100.0}) {
        SCOPED_TRACE(percent);
        Canvas c(200, 60);
        rGraphBar bar = DefaultBar(20, 120, 20, percent);
        SetHeader(bar, 4, 1);    // actual: a separate bar
        SetHeader(bar, 5, -12);  // 12 below the centre
        bar.style.parts[2].endShape = kShape_Rectangle;
        DRAW_GRAPH_BAR(c.ctx(), &bar, kLabelMode_Schedule);
        c.take();
        const int end = 20 + int(100 * percent / 100);
        // The finish marker (5 wide) would stand 2 pixels beyond the actual body's end.
        EXPECT_EQ(c.is(end + 2, 32, kActual[0], kActual[1], kActual[2]), percent == 100);
        EXPECT_TRUE(c.is(25, 32, kActual[0], kActual[1], kActual[2]));
    }
}

// Which anchors a label mode places, with and without the style's flag that the resource view
// shows the schedule labels.
TEST(BarLabels, LabelModesPlaceTheirAnchors) {
    Canvas c(10, 10);
    rGraphBar bar = DefaultBar(100, 200, 50, 50);
    bar.revStartX = 120;
    bar.revFinishX = 220;
    bar.flags = kGraphBar_RevisedShown | kGraphBar_RevisedStartDiffers | kGraphBar_RevisedFinishDiffers;
    const cStr text("L");
    for (bool flag : {false, true}) {
        bar.style.header[20] = flag ? 1 : 0;
        for (Int mode : {0, 1, 2}) {
            for (Int anchor = 0; anchor <= 22; ++anchor) {
                const bool schedule = anchor >= 1 && anchor <= 10, resource = anchor >= 11 && anchor <= 20;
                bool expected = false;
                if (mode == 0) expected = schedule || (resource && !flag);
                if (mode == 1) expected = schedule;
                if (mode == 2) expected = flag ? schedule : resource;
                SCOPED_TRACE(testing::Message()
                             << "flag " << flag << " mode " << mode << " anchor " << anchor);
                rBarDataCell cell = MakeCell(anchor);
                Rect box;
                EXPECT_EQ(GET_DATA_CELL_RECT(c.ctx(), &bar, &cell, &text, &box, nullptr, nullptr, nullptr,
                                             LabelMode(mode)),
                          expected);
            }
        }
    }
}

TEST(BarLabels, DrawnLabelsFollowTheLabelMode) {
    rBarDataCell cells[1] = {MakeCell(11)};
    long inMode[3] = {};
    for (Int mode : {0, 1, 2}) {
        Canvas c(200, 60);
        rGraphBar bar = DefaultBar(50, 150, 30, NilD);
        SetCells(bar.style, cells, 1);
        // Label text of its own so that the pixels outside the bar are the label's.
        bar.labelText = [](rGraphBar*, const rBarDataCell*, cStr* t) { t->Str_Cat("Label"); };
        cells[0].vOffset = Char(15);
        DRAW_GRAPH_BAR(c.ctx(), &bar, LabelMode(mode));
        c.take();
        inMode[mode] = c.paintedIn(0, 0, 200, 24);
        if (mode == 2) c.save("label-resource-mode");
    }
    EXPECT_GT(inMode[0], 0);
    EXPECT_EQ(inMode[1], 0);
    EXPECT_GT(inMode[2], 0);
}

TEST(BarLabels, PlacesAndBoxes) {
    Canvas c(10, 10);
    rGraphBar bar = DefaultBar(100, 200, 50, NilD);
    const cStr text("Wide label");
    // Anchor 10 of a bar without a percentage is at its start x.
    rBarDataCell cell = MakeCell(10);
    Rect box, shadow;
    Int baseline = 0, inset = 0;
    ASSERT_TRUE(
        GET_DATA_CELL_RECT(c.ctx(), &bar, &cell, &text, &box, &shadow, &baseline, &inset, kLabelMode_All));
    EXPECT_NEAR((box.left + box.right) / 2.0, 100.0, 1.0);
    // No shadow still gives a box with shadow one pixel larger to the right and bottom.
    EXPECT_EQ(shadow.right, box.right + 1);
    EXPECT_EQ(shadow.bottom, box.bottom + 1);
    EXPECT_EQ(shadow.left, box.left);
    EXPECT_GT(baseline, 0);
    // Left and right alignments put the text's near or far edge at the anchor.
    cell = MakeCell(1, -1);
    ASSERT_TRUE(
        GET_DATA_CELL_RECT(c.ctx(), &bar, &cell, &text, &box, nullptr, nullptr, nullptr, kLabelMode_All));
    EXPECT_EQ(box.left, 100);
    cell = MakeCell(3, 1);
    ASSERT_TRUE(
        GET_DATA_CELL_RECT(c.ctx(), &bar, &cell, &text, &box, nullptr, nullptr, nullptr, kLabelMode_All));
    EXPECT_EQ(box.right, 201);
}

// A damaged style whose label count says more than its value holds draws the labels there are
// and reads nothing past the block; anchors outside 1 to 20 place nothing and the bar still draws.
TEST(BarLabels, ADamagedLabelListReadsNothingPastItsBlock) {
    rBarDataCell cells[2] = {MakeCell(1), MakeCell(42)};
    rGraphBar bar = DefaultBar(50, 150, 30, NilD);
    SetCells(bar.style, cells, 2);
    bar.style.numDataDisp = 3000;
    EXPECT_EQ(DataDisp_Count(bar.style), 2);
    bar.style.dataDispSize = Int(kDataDispLineSize + 10);
    EXPECT_EQ(DataDisp_Count(bar.style), 1);
    bar.style.dataDispSize = -4;
    EXPECT_EQ(DataDisp_Count(bar.style), 0);
    bar.style.dataDispSize = Int(2 * kDataDispLineSize);
    EXPECT_EQ(DataDisp_Cell(bar.style, 3), nullptr);
    Canvas c(200, 60);
    DRAW_GRAPH_BAR(c.ctx(), &bar, kLabelMode_All);
    c.take();
    EXPECT_TRUE(c.is(100, 30, kSched[0], kSched[1], kSched[2]));
    Rect box;
    const cStr text("x");
    EXPECT_FALSE(
        GET_DATA_CELL_RECT(c.ctx(), &bar, &cells[1], &text, &box, nullptr, nullptr, nullptr, kLabelMode_All));
}

TEST(BarGeometry, RectanglesOfBodiesMarkersAndFrames) {
    Rect r;
    EXPECT_TRUE(BAR_RECT(150, 100, 20, 8, &r));
    EXPECT_EQ((std::vector<int>{r.left, r.top, r.right, r.bottom}), (std::vector<int>{100, 16, 151, 24}));
    EXPECT_FALSE(BAR_RECT(100, 150, 20, 0, &r));
    EXPECT_TRUE(BARPOINT_RECT(100, 20, 9, 2, 3, &r));
    EXPECT_EQ((std::vector<int>{r.left, r.top, r.right, r.bottom}), (std::vector<int>{98, 13, 107, 22}));
    EXPECT_FALSE(BARPOINT_RECT(NilI, 20, 9, 0, 0, &r));
    rGraphBar bar = DefaultBar(20, 120, 20, NilD);
    bar.revStartX = 40;
    bar.revFinishX = 140;
    bar.flags = kGraphBar_RevisedShown;
    ASSERT_TRUE(BAR_FRAME_RECT(&bar, &r));
    // Markers of size 8 at both ends of both components widen the bodies by 4.
    EXPECT_EQ((std::vector<int>{r.left, r.top, r.right, r.bottom}), (std::vector<int>{16, 16, 144, 32}));
    SetHeader(bar, 2, 3);
    EXPECT_FALSE(BAR_FRAME_RECT(&bar, &r));
}

// Every built-in bar style of a new document draws: one body (or marker) pixel of each is in
// the style's colour.
TEST(BarDraw, TheBuiltInStylesDrawIntoAStrip) {
    cVPlnDB* doc = viewstest::NewDocument();
    ASSERT_NE(doc, nullptr);
    cVLT* order = doc->VPlnDB_BarStyleOrdTbl();
    ASSERT_NE(order, nullptr);
    const int rows = int(order->mNumLines);
    ASSERT_GE(rows, 14);
    Canvas c(260, rows * 30);
    int probed = 0;
    for (int line = 1; line <= rows; ++line) {
        UInt id = 0;
        order->Get_LData(line, &id);
        if (id == 0) continue;
        rGraphBar bar;
        ASSERT_TRUE(doc->VPlnDB_Get_BarStyle(id, &bar.style, true, false));
        const Rect r{Int((line - 1) * 30), 10, Int(line * 30), 250};
        GET_GraphBar_FOR_RECT(&bar, 1, r, 4, 40);
        const rBarStyleHeader h = BarStyle_Header(bar.style);
        const int x = h.milestone ? bar.startX : (bar.startX + bar.finishX) / 2 + 20;
        rCOMPONENTPARTDef probe = bar.style.parts[0];
        DRAW_GRAPH_BAR(c.ctx(), &bar, kLabelMode_All);
        c.take();
        SCOPED_TRACE(testing::Message() << "style line " << line << " id " << id);
        const rBar body = Part_Body(probe);
        const rBarPoint start = Part_StartPoint(probe);
        // Somewhere in the scheduled component's frame is painted, and a solid body (or the
        // start marker of a milestone) has the style's colour at its centre.
        Rect frame;
        ASSERT_TRUE(COMPONENTPARTDef_FRAME_RECT(bar.startX, bar.finishX, bar.centreY, &probe, &frame));
        EXPECT_GT(c.paintedIn(frame.left, frame.top, frame.right, frame.bottom), 0);
        // (an outline over a thin body mixes its colour in)
        const bool solid = h.milestone ? start.fillPattern == 1 && start.lineWidth <= 0
                                       : body.fillPattern == 1 && body.height > 2 && body.lineWidth < 1;
        if (solid) {
            const cZOVColor& colour = h.milestone ? start.fillColor : body.fillColor;
            UInt red = 0, green = 0, blue = 0;
            colour.GetRGBColor(&red, &green, &blue, false);
            const int y = bar.centreY - (h.milestone ? start.vOffset : 0);
            EXPECT_TRUE(c.is(x, y, red, green, blue, 3))
                << c.at(x, y).r << "," << c.at(x, y).g << "," << c.at(x, y).b;
        }
        ++probed;
    }
    c.save("built-in-styles");
    EXPECT_GE(probed, 14);
    viewstest::CloseDocument(doc);
}

// The summary bars' end markers, the milestones and every other built-in style paint nothing
// outside the bar's frame: a marker polygon carries no point beyond those of its style. Each is
// drawn twice into one canvas (the second time reuses the marker's scratch block), labels off.
TEST(BarDraw, TheBuiltInStylesPaintNothingOutsideTheirFrames) {
    cVPlnDB* doc = viewstest::NewDocument();
    ASSERT_NE(doc, nullptr);
    cVLT* order = doc->VPlnDB_BarStyleOrdTbl();
    ASSERT_NE(order, nullptr);
    int polygons = 0;
    for (int line = 1; line <= int(order->mNumLines); ++line) {
        UInt id = 0;
        order->Get_LData(line, &id);
        if (id == 0) continue;
        SCOPED_TRACE(testing::Message() << "style line " << line << " id " << id);
        rGraphBar bar;
        ASSERT_TRUE(doc->VPlnDB_Get_BarStyle(id, &bar.style, true, false));
        bar.style.numDataDisp = 0;
        bar.style.dataDispSize = 0;
        GET_GraphBar_FOR_RECT(&bar, 1, Rect{40, 100, 80, 300}, 4, 40);
        for (int k = 0; k < 3; ++k) {
            const rCOMPONENTPARTDef& part = bar.style.parts[k];
            for (Int shape : {part.startShape, part.endShape})
                polygons += shape == kShape_Polygon || shape == kShape_Polygon5;
        }
        Rect frame;
        ASSERT_TRUE(BAR_FRAME_RECT(&bar, &frame));
        Canvas c(400, 120);
        for (int pass = 0; pass < 2; ++pass) {
            DRAW_GRAPH_BAR(c.ctx(), &bar, kLabelMode_Schedule);
            c.take();
            // Anti-aliasing and an outline's mitred corner may reach two pixels beyond an edge.
            const Rect near{Int(frame.top - 2), Int(frame.left - 2), Int(frame.bottom + 2),
                            Int(frame.right + 2)};
            const long inside = c.paintedIn(near.left, near.top, near.right, near.bottom);
            EXPECT_GT(inside, 0) << "pass " << pass;
            std::string stray;
            for (int y = 0; y < 120; ++y)
                for (int x = 0; x < 400; ++x)
                    if (c.painted(x, y) &&
                        (x < near.left || x >= near.right || y < near.top || y >= near.bottom))
                        if (stray.size() < 200)
                            stray += " (" + std::to_string(x) + "," + std::to_string(y) + ")";
            EXPECT_EQ(stray, "") << "pass " << pass << ", frame " << frame.left << "," << frame.top << " "
                                 << frame.right << "," << frame.bottom;
            if (!stray.empty()) c.save("stray-points-style-" + std::to_string(id));
        }
    }
    EXPECT_GT(polygons, 0);
    viewstest::CloseDocument(doc);
}
