/*
 * Checks integer geometry helpers: rounded division, moving, intersecting, aligning and scaling
 * rectangles, hit tests on handles, ellipses and lines, grids of cells, bit arrays and screen
 * units. Rect lists top, left, bottom, right and Point lists v before h, but calls that take loose
 * numbers take the horizontal one first, so a position reads in opposite order in the two forms.
 * Many expected values depend on how a half or a remainder is rounded. The last test changes a
 * static inch factor and puts it back at the end.
 */
#include "core/geom/Geometry.h"

#include "core/log/W_Bug.h"
#include "core/number/cNumLib.h"

#include <gtest/gtest.h>

namespace {

bool same(const Rect& a, const Rect& b) { return Equal_Rect(a, b); }

::testing::AssertionResult RectIs(const Rect& got, Int t, Int l, Int b, Int r) {
    if (got.top == t && got.left == l && got.bottom == b && got.right == r)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got (" << got.top << ", " << got.left << ", " << got.bottom << ", " << got.right << "), want ("
           << t << ", " << l << ", " << b << ", " << r << ")";
}

}  // namespace

// Halves round toward positive infinity, so 5 / 2 gives 3 but -5 / 2 gives -2. A zero divisor
// returns the dividend, and the smallest Long over -1, whose quotient does not fit, gives MaxL.
TEST(Geometry, RoundedDivision) {
    struct Case {
        Long a, b, want;
    } cases[] = {
        {5, 2, 3},
        {-5, 2, -2},
        {5, -2, -2},
        {-5, -2, 3},
        {7, 0, 7},
        {-7, 0, -7},
        {4, 3, 1},
        {-4, 3, -1},
        {0, 5, 0},
        {30000000, 7, 4285714},
        {-30000000, 7, -4285714},
        {21000000, 2, 10500000},
        {MaxL, 1, MaxL},
        {MaxL, 0, MaxL},
        {-2147483647 - 1, -1, MaxL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " / " << c.b);
        EXPECT_EQ(RND_DIV(c.a, c.b), c.want);
    }
}

// The top and left edges belong to the rectangle, the bottom and right ones do not: h 20 is
// outside a right edge of 20 and inside one of 21.
TEST(Geometry, PointInRectExcludesRightAndBottom) {
    EXPECT_FALSE(PT_IN_RECT(Point{10, 20}, Rect{0, 0, 10, 20}));
    EXPECT_TRUE(PT_IN_RECT(Point{10, 20}, Rect{0, 0, 11, 21}));
    EXPECT_TRUE(PT_IN_RECT(Point{0, 0}, Rect{0, 0, 1, 1}));
    EXPECT_TRUE(Empty_Rect(Rect{5, 5, 5, 10}));
    EXPECT_TRUE(Empty_Rect(Rect{5, 10, 9, 10}));
    EXPECT_FALSE(Empty_Rect(Rect{5, 5, 6, 6}));
}

TEST(Geometry, MovingAndInsetting) {
    Rect r;
    Set_Rect(&r, 20, 10, 80, 50);
    EXPECT_TRUE(RectIs(r, 10, 20, 50, 80));
    OFFSET_RECT(&r, 5, -5);
    EXPECT_TRUE(RectIs(r, 5, 25, 45, 85));
    // With two amounts opposite sides shrink equally; with four they apply to left, top, right and
    // bottom in turn.
    INSET_RECT(&r, 5, 2);
    EXPECT_TRUE(RectIs(r, 7, 30, 43, 80));
    INSET_RECT(&r, 1, 2, 3, 4);
    EXPECT_TRUE(RectIs(r, 9, 31, 39, 77));
    LOCATE_RECT(&r, 0, 100);
    EXPECT_TRUE(RectIs(r, 100, 0, 130, 46));
    // MIN_LOCATE_RECT and MAX_LOCATE_RECT move without resizing, and just along an axis that
    // breaks the limit: left 0 goes up to 10, while top 100 is already past 50. Then right 56 and
    // bottom 130 are pulled back to 50 and 120.
    MIN_LOCATE_RECT(&r, 10, 50);
    EXPECT_TRUE(RectIs(r, 100, 10, 130, 56));
    MAX_LOCATE_RECT(&r, 50, 120);
    EXPECT_TRUE(RectIs(r, 90, 4, 120, 50));
    Point p{1, 2};
    OFFSET_POINT(&p, 3, 4);
    EXPECT_TRUE(EQUAL_PT(p, Point{5, 5}));
}

TEST(Geometry, IntersectionUnionAndContainment) {
    Rect out{1, 1, 1, 1};
    EXPECT_TRUE(SECT_RECT(Rect{0, 0, 10, 10}, Rect{5, 5, 20, 20}, &out));
    EXPECT_TRUE(RectIs(out, 5, 5, 10, 10));
    // Rectangles that merely share an edge do not intersect, and the output is then set to
    // NullRect.
    EXPECT_FALSE(SECT_RECT(Rect{0, 0, 10, 10}, Rect{10, 0, 20, 10}, &out));
    EXPECT_TRUE(same(out, NullRect));
    EXPECT_TRUE(SECT_RECT(Rect{0, 0, 10, 10}, Rect{2, 2, 3, 3}, nullptr));
    EXPECT_TRUE(RectIs(ENCLOSING_RECT(Rect{0, 5, 10, 10}, Rect{5, 0, 20, 7}), 0, 0, 20, 10));
    EXPECT_TRUE(RECT_IN_RECT(Rect{0, 0, 10, 10}, Rect{0, 0, 10, 10}, true, true));
    // The third argument turns on the horizontal check and the fourth the vertical one, so a left
    // edge of -1 passes when the third is false.
    EXPECT_FALSE(RECT_IN_RECT(Rect{0, -1, 10, 10}, Rect{0, 0, 10, 10}, true, false));
    EXPECT_TRUE(RECT_IN_RECT(Rect{0, -1, 10, 10}, Rect{0, 0, 10, 10}, false, true));
    EXPECT_FALSE(RECT_IN_RECT(Rect{0, 0, 11, 10}, Rect{0, 0, 10, 10}, false, true));
}

TEST(Geometry, AlignCentreAndProportion) {
    const Rect ref{0, 0, 100, 200}, r{10, 10, 30, 50};
    struct Case {
        // The low byte places the rectangle horizontally and the high byte vertically: 1 is left
        // or top, 2 right or bottom, 3 centred, and 4 leaves the position alone. The size is kept,
        // so 0x0003 gives left (200 - 40) / 2 = 80.
        Int code;
        Rect want;
    } cases[] = {
        {0x0001, {10, 0, 30, 40}},   {0x0002, {10, 160, 30, 200}}, {0x0003, {10, 80, 30, 120}},
        {0x0100, {0, 10, 20, 50}},   {0x0200, {80, 10, 100, 50}},  {0x0300, {40, 10, 60, 50}},
        {0x0303, {40, 80, 60, 120}}, {0x0404, {10, 10, 30, 50}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code);
        EXPECT_TRUE(same(ALIGN_RECT(ref, r, c.code), c.want));
    }
    EXPECT_TRUE(RectIs(CENTER_RECT(Rect{0, 0, 3, 5}, Rect{10, 10, 20, 20}), 13, 12, 16, 17));
    // A negative difference truncates toward zero.
    EXPECT_TRUE(RectIs(CENTER_RECT(Rect{0, 0, 15, 15}, Rect{0, 0, 10, 10}), -2, -2, 13, 13));

    // Too big: scaled down by the larger factor and centred.
    EXPECT_TRUE(RectIs(PROPORTION_RECT(Rect{0, 0, 50, 200}, Rect{0, 0, 100, 100}, 0), 37, 0, 62, 100));
    // Smaller: kept unless enlarge is exactly 1.
    EXPECT_TRUE(RectIs(PROPORTION_RECT(Rect{0, 0, 10, 20}, Rect{0, 0, 100, 100}, 0), 45, 40, 55, 60));
    EXPECT_TRUE(RectIs(PROPORTION_RECT(Rect{0, 0, 10, 20}, Rect{0, 0, 100, 100}, 2), 45, 40, 55, 60));
    EXPECT_TRUE(RectIs(PROPORTION_RECT(Rect{0, 0, 10, 20}, Rect{0, 0, 100, 100}, 1), 25, 0, 75, 100));
    // A frame without height gives NullRect, whereas an empty rectangle in a real frame lands on
    // the frame's centre.
    EXPECT_TRUE(same(PROPORTION_RECT(Rect{0, 0, 10, 20}, Rect{0, 0, 0, 100}, 1), NullRect));
    EXPECT_TRUE(RectIs(PROPORTION_RECT(Rect{0, 0, 0, 0}, Rect{0, 0, 10, 10}, 1), 5, 5, 5, 5));
}

TEST(Geometry, ProportionalMapping) {
    const Rect from{0, 0, 100, 100}, to{10, 20, 60, 220};
    Point p;
    MAP_POINT(Point{50, 25}, from, to, &p);
    EXPECT_EQ(p.v, 35);
    EXPECT_EQ(p.h, 70);
    Rect r{0, 0, 0, 0};
    MAP_RECT(Rect{10, 10, 100, 100}, from, to, &r);
    EXPECT_TRUE(RectIs(r, 15, 40, 60, 220));
    // The output may be the input.
    MAP_RECT(r, to, from, &r);
    EXPECT_TRUE(RectIs(r, 10, 10, 100, 100));
    // An empty source frame maps without dividing by zero.
    MAP_POINT(Point{5, 5}, Rect{0, 0, 0, 0}, to, &p);
    // The zero width counts as 1, so the offset 5 is multiplied by the full target width of 200.
    EXPECT_EQ(p.h, 20 + 5 * 200);
}

TEST(Geometry, GrabHandles) {
    Rect h[9];
    // h[0] is the rectangle grown by 3 on each side. h[1] to h[8] are 7-pixel squares just inside
    // that border: the corners first, then the left, right, top and bottom middles.
    GET_RECT_HANDLES(Rect{10, 20, 50, 80}, 8, h);
    EXPECT_TRUE(RectIs(h[0], 7, 17, 53, 83));
    EXPECT_TRUE(RectIs(h[1], 7, 17, 14, 24));
    EXPECT_TRUE(RectIs(h[2], 7, 76, 14, 83));
    EXPECT_TRUE(RectIs(h[3], 46, 17, 53, 24));
    EXPECT_TRUE(RectIs(h[4], 46, 76, 53, 83));
    EXPECT_TRUE(RectIs(h[5], 26, 17, 33, 24));
    EXPECT_TRUE(RectIs(h[6], 26, 76, 33, 83));
    EXPECT_TRUE(RectIs(h[7], 7, 46, 14, 53));
    EXPECT_TRUE(RectIs(h[8], 46, 46, 53, 53));
    Rect sq;
    Get_Rect_Hdl(100, 50, &sq);
    EXPECT_TRUE(RectIs(sq, 47, 97, 54, 104));

    const Rect r{10, 20, 50, 80};
    struct Case {
        Point p;
        // n limits which handles are tested: with 4 the left middle is no handle, so the point is
        // a hit with handle 0. A miss, or an n of 0, ends with handle -1.
        Int n;
        bool hit;
        Int handle;
    } cases[] = {
        {{10, 20}, 8, true, 1}, {{50, 80}, 8, true, 4},  {{30, 20}, 8, true, 5},
        {{10, 50}, 8, true, 7}, {{30, 50}, 8, true, 0},  {{30, 20}, 4, true, 0},
        {{7, 17}, 1, true, 1},  {{6, 17}, 8, false, -1}, {{10, 20}, 0, false, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "point v " << c.p.v << " h " << c.p.h << " with " << c.n);
        Int handle = -1;
        EXPECT_EQ(ANALYZE_RECT_POINT(c.p, r, c.n, &handle), c.hit);
        EXPECT_EQ(handle, c.handle);
    }
}

TEST(Geometry, Ellipse) {
    // A tall ellipse: the radius straight above the centre is the vertical half-axis.
    const Rect tall{0, 0, 100, 20};
    EXPECT_TRUE(PT_IN_ELLIPSE(Point{40, 10}, tall));
    EXPECT_DOUBLE_EQ(RADIUS_OF_ELLIPSE(Point{40, 10}, tall), 50.0);
    EXPECT_DOUBLE_EQ(RADIUS_OF_ELLIPSE(Point{50, 15}, tall), 10.0);
    // Inside the bounding rectangle but outside the curve: (45/50)^2 + (9/10)^2 = 1.62, which is
    // above 1.
    EXPECT_FALSE(PT_IN_ELLIPSE(Point{5, 1}, tall));
    EXPECT_FALSE(PT_IN_ELLIPSE(Point{40, 25}, tall));
    EXPECT_TRUE(PT_IN_ELLIPSE(Point{50, 10}, tall));
    EXPECT_DOUBLE_EQ(RADIUS_OF_ELLIPSE(Point{0, 0}, Rect{0, 0, 0, 0}), 0.0);
}

TEST(Geometry, PointOnLine) {
    // Must exist before the calls, since the last two checks read what PT_ON_LINE logs.
    cBugCapture log;
    struct Case {
        Int x1, y1, x2, y2;
        Point p;
        // The tolerance applies to the segment, not to the endless line: (103, 103) is on the
        // diagonal but too far past its end. For v 50, h 52 the nearest point is (51, 51), about
        // 1.41 away, which is within 2 and is logged as 1.
        Int tol;
        bool want;
    } cases[] = {
        {10, 0, 10, 100, {50, 12}, 2, true},    {10, 0, 10, 100, {50, 13}, 2, false},
        {0, 20, 100, 20, {18, 50}, 2, true},    {0, 20, 100, 20, {17, 50}, 2, false},
        {0, 0, 100, 100, {50, 52}, 2, true},    {0, 0, 100, 100, {50, 55}, 2, false},
        {0, 0, 100, 100, {103, 103}, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "v " << c.p.v << " h " << c.p.h);
        EXPECT_EQ(PT_ON_LINE(c.x1, c.y1, c.x2, c.y2, c.p, c.tol), c.want);
    }
    EXPECT_TRUE(log.contains("X, Y: 51.00, 51.00"));
    EXPECT_TRUE(log.contains("dist = 1"));
}

TEST(Geometry, GridsOfCells) {
    // Cells count from 1. Order 1 runs along the rows, (2 - 1) * 7 + 3 = 10; order 2 runs down the
    // columns, (3 - 1) * 5 + 2 = 12.
    EXPECT_EQ(CELLNUM_FROM_CORDS(3, 2, 7, 5, 1), 10);
    EXPECT_EQ(CELLNUM_FROM_CORDS(3, 2, 7, 5, 2), 12);
    struct Case {
        Int cell, columns, rows, order, column, row;
    } cases[] = {
        {10, 7, 5, 1, 3, 2}, {7, 7, 5, 1, 7, 1}, {14, 7, 5, 1, 7, 2}, {1, 7, 5, 1, 1, 1},
        {12, 7, 5, 2, 3, 2}, {5, 7, 5, 2, 1, 5}, {10, 7, 5, 2, 2, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "cell " << c.cell << " order " << c.order);
        Int column = 0, row = 0;
        COORDS_FROM_CELLNUM(c.cell, c.columns, c.rows, &column, &row, c.order);
        EXPECT_EQ(column, c.column);
        EXPECT_EQ(row, c.row);
        EXPECT_EQ(CELLNUM_FROM_CORDS(column, row, c.columns, c.rows, c.order), c.cell);
    }
    Int column = 0;
    COORDS_FROM_CELLNUM(10, 7, 5, &column, nullptr, 1);
    EXPECT_EQ(column, 3);

    // FIND_CELL_POS takes a cell's width and height, here 10 and 8, not the numbers of columns and
    // rows. A point on a boundary belongs to the earlier cell: offset 10 is still column 1 and
    // offset 11 is column 2. Outside the grid both outputs become 0.
    const Rect grid{100, 50, 200, 150};
    struct Pos {
        Int h, v;
        bool in;
        Int column, row;
    } positions[] = {
        {50, 100, true, 1, 1},    {60, 108, true, 1, 1},   {61, 109, true, 2, 2},
        {149, 199, true, 10, 13}, {150, 120, false, 0, 0}, {49, 120, false, 0, 0},
    };
    for (const auto& c : positions) {
        SCOPED_TRACE(testing::Message() << "h " << c.h << " v " << c.v);
        Int col = -1, row = -1;
        EXPECT_EQ(FIND_CELL_POS(Point{c.v, c.h}, grid, 10, 8, &col, &row), c.in);
        EXPECT_EQ(col, c.column);
        EXPECT_EQ(row, c.row);
    }
    // Neighbouring cells share a one-pixel border: column 2 spans 10 to 21 and row 3 spans 16 to
    // 25. Passing true insets the result by 1 on each side.
    EXPECT_TRUE(RectIs(CELL_POS_RECT(Rect{0, 0, 100, 100}, 10, 8, 2, 3, false), 16, 10, 25, 21));
    EXPECT_TRUE(RectIs(CELL_POS_RECT(Rect{0, 0, 100, 100}, 10, 8, 2, 3, true), 17, 11, 24, 20));
}

TEST(Geometry, FractionRect) {
    const Rect r{0, 0, 90, 100};
    Rect out{1, 2, 3, 4};
    // The last argument is the direction, 2 to divide the height and 1 the width; the second of
    // three bands of 90 is 30 to 60.
    Get_Fraction_Rect(&r, &out, 2, 3, 2);
    EXPECT_TRUE(RectIs(out, 30, 0, 60, 100));
    Get_Fraction_Rect(&r, &out, 3, 4, 1);
    EXPECT_TRUE(RectIs(out, 0, 50, 90, 75));
    const Rect before = out;
    // A zero part, a zero count or a null pointer leaves the output untouched.
    Get_Fraction_Rect(&r, &out, 0, 4, 1);
    Get_Fraction_Rect(&r, &out, 1, 0, 1);
    Get_Fraction_Rect(nullptr, &out, 1, 1, 1);
    Get_Fraction_Rect(&r, nullptr, 1, 1, 1);
    EXPECT_TRUE(same(out, before));
}

TEST(Geometry, BitsBytesAndSquares) {
    char bits[3] = {0, 0, 0};
    // Bits are numbered from the high end of each byte, so bit 9 is mask 0x40 of byte 1.
    BIT_SET(bits, 0, true);
    BIT_SET(bits, 9, true);
    BIT_SET(bits, 23, true);
    EXPECT_EQ(uint8_t(bits[0]), 0x80);
    EXPECT_EQ(uint8_t(bits[1]), 0x40);
    EXPECT_EQ(uint8_t(bits[2]), 0x01);
    EXPECT_TRUE(BIT_TST(bits, 9));
    EXPECT_FALSE(BIT_TST(bits, 8));
    BIT_SET(bits, 9, false);
    EXPECT_EQ(uint8_t(bits[1]), 0x00);
    EXPECT_TRUE(BIT_TST(bits, 0));
    CLR_BYTES(bits, 2);
    EXPECT_EQ(uint8_t(bits[0]), 0);
    EXPECT_EQ(uint8_t(bits[2]), 0x01);
    CLR_BYTES(nullptr, 5);
    CLR_BYTES(bits, 0);
    EXPECT_EQ(uint8_t(bits[2]), 0x01);

    // The root is rounded down, not to the nearest: 15 gives 3. MaxL gives 46340 because 46341
    // squared exceeds it, and a negative input gives 0.
    struct Case {
        Long n, root;
    } cases[] = {{0, 0}, {1, 1}, {15, 3}, {16, 4}, {17, 4}, {MaxL, 46340}, {-4, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        Long out = -1;
        Closest_Perfect_Square(c.n, &out);
        EXPECT_EQ(out, c.root);
    }
}

TEST(Geometry, UnitsAtAScreenResolution) {
    struct Case {
        // conv is the number of units in an inch, and lengths are in hundredths of a unit: 254 /
        // 100 / 2.54 is one inch, or 72 pixels at 72 per inch.
        Double conv;
        Int res;
        Long units, pixels;
    } cases[] = {
        {1.0, 72, 100, 72}, {1.0, 72, 50, 36}, {1.0, 96, 250, 240}, {2.54, 72, 254, 72}, {2.54, 72, 127, 36},
    };
    const Double saved = cNumLib::mIntlInchConv;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.conv << " at " << c.res << ": " << c.units);
        cNumLib::mIntlInchConv = c.conv;
        EXPECT_EQ(PIXELS_FROM_RES_UNITS100(c.res, c.units), c.pixels);
    }
    cNumLib::mIntlInchConv = 1.0;
    EXPECT_EQ(UNITS100_FROM_PIXELS(72, 36), 50);
    EXPECT_EQ(UNITS100_FROM_PIXELS(72, 37), 51);
    cNumLib::mIntlInchConv = 2.54;
    EXPECT_EQ(UNITS100_FROM_PIXELS(72, 72), 254);
    cNumLib::mIntlInchConv = saved;
}
