#include <gtest/gtest.h>

#include <vector>

#include "../RecordingViews.h"
#include "../ViewEngineTestSupport.h"
#include "HandLaidSRE.h"
#include "core/geom/Geometry.h"
#include "support/RecordingScrollBars.h"
#include "viewengine/scroll/cSRESBar.h"

namespace {

std::vector<Int> Edges(const Rect& r) { return {r.top, r.left, r.bottom, r.right}; }

// The fixture's editor in a window whose usable rectangle is height x width plus the room for
// the scroll bars, shown and laid out.
class SREGeometry : public testing::Test {
protected:
    SREGeometry() : window(host) { host.window = &window; }
    HandLaidFixture& Make(Int height = 600, Int width = 1000, SREFixtureOptions o = SREFixtureOptions(),
                          Int topHdgs = 0) {
        host.usable = Rect{0, 0, Int(height + cSRE::kSBarRoom), Int(width + cSRE::kSBarRoom)};
        fixture = std::make_unique<HandLaidFixture>(host, o, topHdgs);
        fixture->E().Util_Show(true);
        return *fixture;
    }
    cHandLaidSRE& E() { return fixture->E(); }
    cRecordingViewHost host;
    cRecordingView window;
    cRecordingSBarHost controls;
    std::unique_ptr<HandLaidFixture> fixture;
};

TEST_F(SREGeometry, ColumnsFallIntoTheirSections) {
    struct Case {
        Int left, right;
        std::vector<Int> widths;
        std::vector<Int> sections;  // of combined columns 1 .. N
    } cases[] = {
        {0, 0, {80, 120}, std::vector<Int>(32, 1)},
        {1,
         0,
         {80, 120},
         [] {
             std::vector<Int> s(32, 1);
             s[0] = 0;
             return s;
         }()},
        {2,
         1,
         {80, 120, 100},
         [] {
             std::vector<Int> s(33, 1);
             s[0] = s[1] = 0;
             s[32] = 2;
             return s;
         }()},
        {1,
         2,
         {80, 120, 100},
         [] {
             std::vector<Int> s(33, 1);
             s[0] = 0;
             s[31] = s[32] = 2;
             return s;
         }()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << " locked left, " << c.right << " locked right");
        SREFixtureOptions o;
        o.lockedLeft = c.left;
        o.lockedRight = c.right;
        o.widths = c.widths;
        Make(600, 1000, o);
        ASSERT_EQ(E().SRE_NumColumns(), Long(c.sections.size()));
        for (Long col = 1; col <= E().SRE_NumColumns(); ++col) {
            SCOPED_TRACE(col);
            EXPECT_EQ(E().SRE_ColSectNum_From_ColNum(col), c.sections[size_t(col - 1)]);
        }
        EXPECT_EQ(E().SRE_ColOrigin(), c.left + 1);
    }
}

TEST_F(SREGeometry, LinesAndColumnsShareTheirGridLines) {
    SREFixtureOptions o;
    o.records = 5;
    Make(600, 1000, o, 40);
    cHandLaidSRE& e = E();
    fixture->report->mHeights = {18, 30, 18};
    fixture->report->SRpt_Inval_LineTops();
    struct Line {
        Long line;
        Int top, bottom;
    } lines[] = {{1, 40, 59}, {2, 58, 89}, {3, 88, 107}, {15, 304, 323}, {16, 0, 0}, {0, 0, 0}};
    for (const auto& l : lines) {
        SCOPED_TRACE(l.line);
        Int top = -1, bottom = -1;
        e.SRE_Line_TBRect(l.line, &top, &bottom);
        EXPECT_EQ(top, l.top);
        EXPECT_EQ(bottom, l.bottom);
    }
    struct Column {
        Long column;
        Int left, right;
    } columns[] = {{1, 0, 81}, {2, 80, 201}, {3, 200, 225}, {4, 224, 249}, {32, 896, 921}, {33, 900, 1001}};
    for (const auto& c : columns) {
        SCOPED_TRACE(c.column);
        Int left = -1, right = -1;
        e.SRE_Column_LRRect(c.column, -1, false, &left, &right);
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(right, c.right);
    }
    // Clipped to its section, the last timeline column ends at the locked-right section.
    Int left = 0, right = 0;
    e.SRE_Column_LRRect(32, -1, true, &left, &right);
    EXPECT_EQ(left, 896);
    EXPECT_EQ(right, 900);
    // A column outside the section asked for has no edges.
    e.SRE_Column_LRRect(33, cSRE::kSectMain, false, &left, &right);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(right, 0);
}

TEST_F(SREGeometry, CellRectanglesAreClippedAndInset) {
    Make(600, 1000, SREFixtureOptions(), 40);
    cHandLaidSRE& e = E();
    const Rect cell = e.SRE_Cell_Rect(6, -1, 2, 1, 0, NullRect, false, false, false);
    EXPECT_EQ(Edges(cell), (std::vector<Int>{58, 0, 77, 81}));
    const Rect inset = e.SRE_Cell_Rect(6, -1, 2, 1, 0, NullRect, false, false, true);
    EXPECT_EQ(Edges(inset), (std::vector<Int>{59, 1, 76, 80}));
    const Rect clipped = e.SRE_Cell_Rect(6, -1, 2, 1, 0, Rect{60, 10, 70, 50}, false, false, false);
    EXPECT_EQ(Edges(clipped), (std::vector<Int>{60, 10, 70, 50}));
    // A whole column over the contents, and kinds without a rectangle.
    EXPECT_EQ(Edges(e.SRE_Cell_Rect(6, -1, NilL, 2, 0, e.SRE_ContRect(), false, false, false)),
              (std::vector<Int>{40, 80, 600, 201}));
    for (Int kind : {0, 18, 11}) {
        SCOPED_TRACE(kind);
        EXPECT_TRUE(Empty_Rect(e.SRE_Cell_Rect(kind, 1, 1, 1, 0, NullRect, false, false, false)));
    }
}

TEST_F(SREGeometry, PointsAreFoundOnReportColumnsAndLinesOnly) {
    Make(600, 1000, SREFixtureOptions(), 40);
    cHandLaidSRE& e = E();
    const Rect area = e.SRE_ContRect();
    struct Case {
        Point p;      // v, h
        Long line;    // of the cell found in the contents; 0 none
        Long column;  // found anywhere in the editor; 0 none
    } cases[] = {
        {{45, 10}, 1, 1},   {{100, 150}, 4, 2}, {{45, 300}, 0, 0},  // a timeline column
        {{45, 950}, 1, 33}, {{20, 10}, 0, 1},                       // above the contents
        {{330, 10}, 0, 1},                                          // below the last entry line
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p.h << "," << c.p.v);
        Long line = -1, column = -1;
        EXPECT_EQ(e.SRE_Find_CellPosition(c.p, area, &line, &column), c.line != 0);
        EXPECT_EQ(line, c.line);
        Long col = -1;
        EXPECT_EQ(e.SRE_Find_ColNum(c.p, e.SRE_InnerRect(), &col), c.column != 0);
        EXPECT_EQ(col, c.column);
    }
    Long line = 0;
    EXPECT_FALSE(e.SRE_Find_Top_Scale_LineNum(Point{20, 10}, NilI, &line));  // locked-left section
}

TEST_F(SREGeometry, GoingToALineClampsItToTheLastEntryLine) {
    SREFixtureOptions o;
    o.records = 5;
    Make(60, 1000, o);
    cHandLaidSRE& e = E();
    e.SRE_Go_To_Line_Num(0, false);
    EXPECT_EQ(e.SRE_TopDisLNum(), 1);
    EXPECT_EQ(e.SRE_vSBar()->BSBar_OffsetBits(), 0);
    e.SRE_Go_To_Line_Num(100, false);
    // Line 15 (the records + 10) is shown: its bottom at 15 x 18 - offset lies in the contents.
    Int top = 0, bottom = 0;
    e.SRE_Line_TBRect(15, &top, &bottom);
    EXPECT_GE(top, 0);
    EXPECT_LE(bottom, 61);
    EXPECT_GT(e.SRE_TopDisLNum(), 1);
    EXPECT_EQ(e.SRE_vSBar()->BSBar_OffsetBits() % 2, 0);
}

TEST_F(SREGeometry, ShowingACellScrollsItAThirdIntoTheContents) {
    SREFixtureOptions o;
    o.records = 40;
    Make(180, 1000, o);
    cHandLaidSRE& e = E();
    cTestSRE& t = e;
    t.SRE_Show_Cell(3, 0, 0);  // visible: nothing moves
    EXPECT_EQ(e.SRE_vSBar()->BSBar_OffsetBits(), 0);
    t.SRE_Show_Cell(30, 0, 0);  // below: its bottom comes a third of the height down
    Int top = 0, bottom = 0;
    e.SRE_Line_TBRect(30, &top, &bottom);
    EXPECT_NEAR(bottom, 60, 1);  // the step is made even
    EXPECT_EQ(e.SRE_vSBar()->BSBar_OffsetBits(), 482);
    t.SRE_Show_Cell(20, 0, 0);  // above: its top comes a third of the height down
    e.SRE_Line_TBRect(20, &top, &bottom);
    EXPECT_EQ(top, 60);
    EXPECT_EQ(e.SRE_vSBar()->BSBar_OffsetBits(), 282);
    EXPECT_EQ(e.SRE_TopDisLNum(), 16);
    EXPECT_EQ(e.SRE_VertOff(), 12);
}

TEST_F(SREGeometry, ScrollingMovesTheOriginByLinesAndTimelineRuns) {
    SREFixtureOptions o;
    o.records = 40;
    Make(180, 600, o);
    cHandLaidSRE& e = E();
    cSRESBar& v = *e.SRE_vSBar();
    v.BSBar_Do_Scroll(40, true);
    EXPECT_EQ(e.SRE_TopDisLNum(), 3);
    EXPECT_EQ(e.SRE_VertOff(), 4);
    v.BSBar_Do_Scroll(-20, true);
    EXPECT_EQ(e.SRE_TopDisLNum(), 2);
    EXPECT_EQ(e.SRE_VertOff(), 2);
    cSRESBar& h = *e.SRE_hSBar();
    // The scrolling section holds the 30 day columns of 24 pixels.
    EXPECT_EQ(h.BSBar_TotBits(), 720);
    h.BSBar_Do_Scroll(100, true);
    EXPECT_EQ(e.SRE_ColOrigin(), 3 + 4);
    EXPECT_EQ(e.SRE_HorizOff(), 4);
    h.BSBar_Do_Scroll(-52, true);
    EXPECT_EQ(e.SRE_ColOrigin(), 3 + 2);
    EXPECT_EQ(e.SRE_HorizOff(), 0);
    // The bar's offset follows the origin; the origin snaps to the start of its column.
    e.SRE_Reset_ColOrigin(3 + 10);
    EXPECT_EQ(e.SRE_HorizOff(), 0);
    EXPECT_EQ(h.BSBar_OffsetBits(), 240);
}

TEST_F(SREGeometry, AutoScrollUsesAMarginOnlyInALargeEnoughArea) {
    struct Case {
        Int height;
        Int v;  // the point's distance above the contents' bottom
        bool scrolls;
    } cases[] = {{70, 10, false}, {70, -5, true}, {76, 10, true}, {76, 30, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.height << " tall, " << c.v << " inside");
        SREFixtureOptions o;
        o.records = 40;
        Make(c.height, 1000, o);
        Int h = 0, v = 0;
        const Point p{Int(c.height - c.v), 500};
        EXPECT_EQ(E().SRE_Get_Track_BitsToScroll(p, true, true, &h, &v), c.scrolls);
        EXPECT_EQ(h, 0);
        EXPECT_EQ(v != 0, c.scrolls);
        if (c.scrolls) {
            EXPECT_GT(v, 0);
        }
    }
    // The tracking hook scrolls by what it found and reports it; constraint 1 keeps it vertical.
    Point p{Int(76 + 20), 500};
    Int h = 0, v = 0;
    EXPECT_EQ(Hk_SRE_Trk_Scrl(p, NullRect, &p, 0, &h, &v, reinterpret_cast<char*>(&E())), 0);
    EXPECT_EQ(v, 46);
    EXPECT_EQ(E().SRE_vSBar()->BSBar_OffsetBits(), 46);
    Hk_SRE_Trk_Scrl(p, NullRect, &p, 1, &h, &v, reinterpret_cast<char*>(&E()));
    EXPECT_EQ(v, 0);
}

TEST_F(SREGeometry, FarLinesAreClampedNeverWrapped) {
    SREFixtureOptions o;
    o.records = 5;
    Make(600, 1000, o);
    cHandLaidSRE& e = E();
    fixture->report->mHeights = {20000, 20000, 18};
    fixture->report->SRpt_Inval_LineTops();
    Int top = 0, bottom = 0;
    e.SRE_Line_TBRect(3, &top, &bottom);  // 40,000 pixels below the top of the contents
    EXPECT_EQ(top, MaxI);
    EXPECT_EQ(bottom, MaxI);
    Long top32 = 0, bottom32 = 0;
    e.SRE_Line_32_TBRect(3, &top32, &bottom32);
    EXPECT_EQ(top32, 40000);
    EXPECT_EQ(bottom32, 40019);
    Long line = 0;
    EXPECT_FALSE(e.SRE_Find_LineNum(Point{Int(MaxI - 1), 10}, e.SRE_ContRect(), &line));
}

TEST_F(SREGeometry, InvalidationCoversTheLinesFromALine) {
    Make(600, 1000, SREFixtureOptions(), 40);
    cHandLaidSRE& e = E();
    host.invalidatedRects.clear();
    e.SRE_Inval_Lines();
    e.SRE_Inval_TopDisLNum(3);
    e.SRE_Inval_TopDisLNum(MaxL);
    ASSERT_EQ(host.invalidatedRects.size(), 3u);
    EXPECT_EQ(Edges(host.invalidatedRects[0]), (std::vector<Int>{41, 1, 599, 999}));
    EXPECT_EQ(Edges(host.invalidatedRects[1]), (std::vector<Int>{76, 1, 599, 999}));
    EXPECT_EQ(Edges(host.invalidatedRects[2]), (std::vector<Int>{41, 1, 599, 999}));
}

TEST_F(SREGeometry, SectionRangesNameReportColumns) {
    SREFixtureOptions o;
    o.lockedLeft = 1;
    o.lockedRight = 1;
    o.widths = {80, 120, 60, 100};
    o.timelinePos = 3;  // one scrolling report column before the timeline, one after it
    Make(600, 1000, o);
    cHandLaidSRE& e = E();
    struct Case {
        Int section;
        Long column, min, max;
    } cases[] = {{0, 1, 1, 1}, {2, 34, 34, 34}, {1, 2, 2, 2}, {1, 3, 33, 33}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.section << " " << c.column);
        Long min = -1, max = -1;
        e.SRE_Get_Sect_Min_Max_ActCNums(c.section, c.column, &min, &max);
        EXPECT_EQ(min, c.min);
        EXPECT_EQ(max, c.max);
    }
}

}  // namespace
