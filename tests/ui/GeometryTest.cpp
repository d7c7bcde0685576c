#include <gtest/gtest.h>

#include "ui/pane/cRect.h"

using namespace VADIZ;

TEST(Geometry, Rectangles) {
    cRect r(cPoint(10, 20), cSize(30, 41));
    EXPECT_EQ(r, cRect(10, 20, 40, 61));
    cPoint p;
    r.GetCenterPoint(p);
    EXPECT_EQ(p, cPoint(15, 20));
    cSize s;
    r.GetSize(s);
    EXPECT_EQ(s, cSize(30, 41));
    r.GetPoint(p);
    EXPECT_EQ(p, cPoint(10, 20));

    // Right and bottom are outside; the slop widens every side.
    struct Case {
        cPoint p;
        Long slop;
        bool in;
    } cases[] = {{{10, 20}, 0, true}, {{39, 60}, 0, true}, {{40, 30}, 0, false}, {{30, 61}, 0, false},
                 {{9, 20}, 0, false}, {{9, 19}, 1, true},  {{40, 61}, 1, true},  {{41, 30}, 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p.x << "," << c.p.y << " slop " << c.slop);
        EXPECT_EQ(r.IsPointInRect(c.p, c.slop), c.in);
    }
}

TEST(Geometry, ExpandPutsTheOddPixelRightAndBottom) {
    cRect r(0, 0, 10, 10);
    r.Expand(5, -3);
    EXPECT_EQ(r, cRect(-2, 1, 13, 8));
    r.Offset(2, -1);
    EXPECT_EQ(r, cRect(0, 0, 15, 7));
    r -= cPoint(5, 5);
    EXPECT_EQ(r, cRect(-5, -5, 10, 2));
}

TEST(Geometry, SumsSaturate) {
    EXPECT_EQ(AddSat(MaxL, 1), MaxL);
    EXPECT_EQ(AddSat(-MaxL - 1, -1), -MaxL - 1);
    EXPECT_EQ(SubSat(-MaxL - 1, 1), -MaxL - 1);
    EXPECT_EQ(SubSat(MaxL, -MaxL - 1), MaxL);
    EXPECT_EQ(AddSat(3, -5), -2);
    cRect r(cPoint(MaxL - 5, 0), cSize(100, 1));
    EXPECT_EQ(r.right, MaxL);
    cRect wide(-MaxL - 1, 0, MaxL, 1);
    cSize s;
    wide.GetSize(s);
    EXPECT_EQ(s.width, MaxL);
    wide.Expand(MaxL, MaxL);
    EXPECT_EQ(wide.left, -MaxL - 1);
    EXPECT_EQ(wide.right, MaxL);
    EXPECT_EQ(kUseDefaultScrollUnits, cSize(1, 1));
    EXPECT_EQ(kNullRect, cRect());
}
