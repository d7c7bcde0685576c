/*
 * Checks the GrLib helpers through their plain calls: pattern numbers, arrowheads, picture and
 * polygon blocks, and the start-up colours. Arrowheads are tested first as computed points, then
 * as pixels on a canvas. Polygon blocks follow a fixed course: OPEN_Poly, any number of
 * ADD_Poly_PT calls, CLOSE_Poly, then measuring or mapping, and DISP_Poly last. The handle
 * returned by ADD_Poly_PT replaces the earlier one each time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "core/mem/cHdl.h"
#include "graphics/GraphicsTestSupport.h"
#include "graphics/helpers/GrLib.h"

using namespace ZOV;
using namespace ZOV::test;

namespace {

TEST(PatternItems, MapBothWays) {
    for (Int p = -2; p < 200; ++p) {
        SCOPED_TRACE(p);
        const Int item = ITEMNUM_FROM_PATID(p);
        // The table holds 37 + 20 = 57 ids. Any other id gives item 1, which maps back to 0, so
        // the round trip is checked for table ids only.
        const bool inTable = (p >= 1 && p <= 38 && p != 15) || (p >= 128 && p <= 147);
        if (inTable)
            EXPECT_EQ(PATID_FROM_ITEMNUM(item), p);
        else
            EXPECT_EQ(item, 1);
    }
    EXPECT_EQ(PATID_FROM_ITEMNUM(1), 0);
    EXPECT_EQ(PATID_FROM_ITEMNUM(59), 0);
    EXPECT_EQ(PATID_FROM_ITEMNUM(2), 1);
    // Items do not follow the order of the ids: 145 comes right after 1.
    EXPECT_EQ(PATID_FROM_ITEMNUM(3), 145);
}

TEST(Arrowheads, QuadrantsAndPoints) {
    struct Q {
        // With y growing downward, 1 is up, 2 right, 3 down and 4 left. A line of zero length
        // counts as 3.
        Int x1, y1, x2, y2, quadrant;
    } lines[] = {{0, 10, 0, 0, 1}, {0, 0, 0, 10, 3}, {5, 5, 5, 5, 3},
                 {0, 0, 10, 0, 2}, {10, 0, 0, 0, 4}, {10, 0, 0, 10, 3}};
    for (const Q& q : lines) {
        SCOPED_TRACE(testing::Message() << q.x1 << "," << q.y1 << " -> " << q.x2 << "," << q.y2);
        double angle = -1;
        EXPECT_EQ(Quadrant_From_Line(q.x1, q.y1, q.x2, q.y2, &angle), q.quadrant);
    }
    rArrwHd head{M_PI / 6, 8, 0};
    Int count = 0;
    // Five points is the largest count asked for below, by the notched head.
    Point p[5] = {};
    Get_ArrwHd_Points(&head, 0, 10, 0, 0, 0, &count, p);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(p[1].h, 0);
    EXPECT_EQ(p[1].v, 0);
    // The barbs lie 8 * cos 30° = 6.93 behind the tip, so 7, and 8 * sin 30° = 4 to each side. The
    // expected -3 and 4 are what adding a half and then truncating gives, so the sides are not
    // mirror images.
    EXPECT_EQ(p[0].h, -3);
    EXPECT_EQ(p[0].v, 7);
    EXPECT_EQ(p[2].h, 4);
    EXPECT_EQ(p[2].v, 7);
    Get_ArrwHd_Points(&head, 0, 10, 0, 0, 5, &count, p);
    // The offset of 5 pulls the tip back along the line, from 0 to 5. The downward line below ends
    // at 10 and expects 6 rather than 5, so direction matters here too.
    EXPECT_EQ(p[1].v, 5);
    Get_ArrwHd_Points(&head, 0, 0, 0, 10, 5, &count, p);
    EXPECT_EQ(p[1].v, 6);
    rArrwHd open{M_PI / 6, 8, NilI};
    // The third field of the head decides the number of points: NilI gives 3, 0 gives 4, and 3
    // gives 5 with p[3] at 3 behind the tip.
    Get_ArrwHd_Points(&open, 0, 10, 0, 0, 0, &count, p);
    EXPECT_EQ(count, 3);
    rArrwHd notched{M_PI / 6, 8, 3};
    Get_ArrwHd_Points(&notched, 0, 10, 0, 0, 0, &count, p);
    EXPECT_EQ(count, 5);
    EXPECT_EQ(p[3].v, 3);
    Rect r;
    ARROW_ENCL_RECT(head, 0, 10, 0, 0, 0, &r);
    // The rectangle is one unit larger on each side than the points: -3 - 1, 0 - 1, 4 + 1 and 7 +
    // 1.
    EXPECT_EQ(r.left, -4);
    EXPECT_EQ(r.top, -1);
    EXPECT_EQ(r.right, 5);
    EXPECT_EQ(r.bottom, 8);
    EXPECT_EQ(CALC_ArrwHd_FILLOFF(0, 8, 2.0), 4);
}

TEST(Arrowheads, DrawsStemAndHead) {
    Canvas canvas{40, 40};
    rArrwHd head{M_PI / 6, 8, 0};
    DRAW_ARROW(canvas.ctx(), head, 20, 35, 20, 5, 0, 100, 1, cZOVColor(0, 0, 65535, true), 1,
               cZOVColor(0, 0, 65535, true));
    SaveDrawing(canvas.ctx(), "arrow");
    EXPECT_TRUE(canvas.painted(20, 25));
    // Four units below the tip at y 5, so within the head, while y 25 is on the stem.
    EXPECT_TRUE(canvas.painted(20, 9));
    EXPECT_FALSE(canvas.painted(5, 20));
}

TEST(PictureBlocks, Frames) {
    const unsigned char block[26] = {10, 0, 20, 0, 110, 0, 220, 0, 1, 0, 9, 0, 0, 3};
    char* h = DATA_TO_HDL(reinterpret_cast<const char*>(block), 0, 26);
    Rect r = GET_PICT_RECT(h);
    EXPECT_EQ(r.top, 20);
    EXPECT_EQ(r.left, 10);
    EXPECT_EQ(r.bottom, 220);
    EXPECT_EQ(r.right, 110);
    DISP_PICT(h);
    // Four bytes are too few for four 16-bit edges, so the frame must come back as zero rather
    // than be read past the end of the block.
    char* tiny = NEW_HDL(4);
    r = GET_PICT_RECT(tiny);
    EXPECT_EQ(r.right, 0);
    DISP_PICT(tiny);
    EXPECT_EQ(GET_PICT_RECT(nullptr).bottom, 0);
    EXPECT_EQ(PICT_SIZE(nullptr), 0);
}

TEST(Polygons, RecordAndMap) {
    char* poly = OPEN_Poly(Point{0, 0});
    poly = ADD_Poly_PT(poly, Point{10, 20});
    poly = ADD_Poly_PT(poly, Point{10, 0});
    CLOSE_Poly(poly);
    // A block takes 10 bytes plus 4 for each point, and the point given to OPEN_Poly counts as the
    // first.
    EXPECT_EQ(POLY_SIZE(poly), 10 + 3 * 4);
    Rect b = GET_Poly_RECT(poly);
    EXPECT_EQ(b.bottom, 10);
    EXPECT_EQ(b.right, 20);
    Rect to{0, 0, 20, 40};
    // Source and target start at zero and the target is twice as large, so 10 becomes 20 and 20
    // becomes 40.
    MAP_Poly(poly, &b, &to);
    b = GET_Poly_RECT(poly);
    EXPECT_EQ(b.bottom, 20);
    EXPECT_EQ(b.right, 40);
    DISP_Poly(poly);
    EXPECT_EQ(ADD_Poly_PT(nullptr, Point{1, 1}), nullptr);
    EXPECT_EQ(POLY_SIZE(nullptr), 0);
}

// A polygon holds exactly the points added, whatever room the heap gives its block: its size,
// its bounds and the points mapped into another rectangle. (The points lie far from zero, so a
// stray point of the block's slack would move the bounds.)
TEST(Polygons, HoldExactlyThePointsAdded) {
    // Reads the block directly, vertical value first: point 3 has v at byte 22 and h at byte 24.
    // Copying with memcpy avoids any demand on alignment.
    auto pointAt = [](const char* poly, int i) {
        Int v, h;
        std::memcpy(&v, poly + 10 + 4 * i, 2);
        std::memcpy(&h, poly + 12 + 4 * i, 2);
        return Point{v, h};
    };
    for (int count = 1; count <= 12; ++count) {
        SCOPED_TRACE(testing::Message() << count << " points");
        std::vector<Point> points;
        // The steps 37 and 53 share no factor with 100, so no value repeats within twelve points.
        // Point 1 is v 337, h 153.
        for (int i = 0; i < count; ++i)
            points.push_back(Point{Int(300 + (i * 37) % 100), Int(100 + (i * 53) % 100)});
        char* poly = OPEN_Poly(points[0]);
        for (int i = 1; i < count; ++i) poly = ADD_Poly_PT(poly, points[size_t(i)]);
        CLOSE_Poly(poly);
        EXPECT_EQ(POLY_SIZE(poly), 10 + 4 * count);
        // Checks the size of the block itself as well, so no spare room may remain after closing.
        EXPECT_EQ(HDL_SIZE(poly), 10 + 4 * count);
        // Starts inside out, so the first point sets all four edges.
        Rect want{MaxI, MaxI, -MaxI, -MaxI};
        for (const Point& p : points) {
            want.top = std::min(want.top, p.v);
            want.left = std::min(want.left, p.h);
            want.bottom = std::max(want.bottom, p.v);
            want.right = std::max(want.right, p.h);
        }
        Rect b = GET_Poly_RECT(poly);
        EXPECT_EQ((std::vector<int>{b.top, b.left, b.bottom, b.right}),
                  (std::vector<int>{want.top, want.left, want.bottom, want.right}));
        for (int i = 0; i < count; ++i) {
            EXPECT_EQ(pointAt(poly, i).v, points[size_t(i)].v) << i;
            EXPECT_EQ(pointAt(poly, i).h, points[size_t(i)].h) << i;
        }
        // A single point has bounds without width or height, from which no scale can be worked
        // out, so mapping starts at two points.
        if (want.bottom > want.top && want.right > want.left) {
            // The target has the same size, so mapping is a pure shift: the top goes from 300 to
            // 10 and the left from 100 to 10.
            const Rect to{Int(want.top - 290), Int(want.left - 90), Int(want.bottom - 290),
                          Int(want.right - 90)};
            MAP_Poly(poly, &want, &to);
            b = GET_Poly_RECT(poly);
            EXPECT_EQ((std::vector<int>{b.top, b.left, b.bottom, b.right}),
                      (std::vector<int>{to.top, to.left, to.bottom, to.right}));
            EXPECT_EQ(POLY_SIZE(poly), 10 + 4 * count);
            for (int i = 0; i < count; ++i) EXPECT_EQ(pointAt(poly, i).v, points[size_t(i)].v - 290) << i;
        }
        DISP_Poly(poly);
    }
}

TEST(GrLibStartUp, HighlightFillIsHalfwayToWhite) {
    INIT_GRLIB();
    EXPECT_EQ(iScrnRes, 72);
    UInt r, g, b, fr, fg, fb;
    kHighlightFrameColor.GetRGBColor(&r, &g, &b, true);
    kHighlightFillColor.GetRGBColor(&fr, &fg, &fb, true);
    // With whole-number division, 0 gives 32767, 20000 gives 20000 + 22767 = 42767, and 65535
    // stays 65535, so the sum never overflows 16 bits.
    EXPECT_EQ(fr, UInt(r + (32767 - r / 2)));
    EXPECT_EQ(fb, UInt(b + (32767 - b / 2)));
}

}  // namespace
