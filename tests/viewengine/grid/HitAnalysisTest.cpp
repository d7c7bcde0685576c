// Hit analysis of the laid-out fixture: which analysis type and cursor each kind of point gives,
// with and without the option key and contextual clicks.
#include <gtest/gtest.h>

#include "GridInteraction.h"
#include "viewengine/grid/cSRE.h"
#include "viewmodel/scale/cScale.h"

namespace {

// One analysis: whether something was found, the analysis record and the cursor code.
struct Hit {
    bool found;
    rSREA a;
    Int cursor;
};

// The cursor starts at 0, so a point that hits nothing can be checked for a cursor of 0 as well as
// for a false result.
Hit Analyze(cSRE& e, Point p) {
    Hit h{};
    h.found = e.SRE_Analyze_Point(p, 2, &h.a, &h.cursor);
    return h;
}

// The input and menu hosts are declared before the grid, so they are registered before its editor
// is built and stay registered until after it is gone.
class HitAnalysis : public testing::Test {
protected:
    ScriptedInput input;
    ContextClicks menus;
    InteractionGrid<> g;
    cTestSRE& E() { return g.E(); }
};

TEST_F(HitAnalysis, TheLowerEdgeOfTheTopHeadingsResizesThemFromAboveAndBelow) {
    const Rect top = E().SRE_TopHdgsRect(), lines = E().SRE_ContRect();

    // The headings' last row is the lines' first: both claim it, the lines first.
    ASSERT_EQ(lines.top, top.bottom - 1);
    // The point lies in the left locked section because over the timeline the same edge belongs to
    // a scale line and gives ATyp_SzTScaleLine instead.
    const Int x = Int(E().SRE_ColSectRect(0).left + 40);
    // With the headings' bottom at B, the lines start at B - 1. Rows B - 3 and B - 2 are in the
    // headings, B - 1 and B + 1 in the lines, and all four must give the resize type although
    // their sectors differ.
    struct Case {
        const char* name;
        Int v;
        Int sector;
    } cases[] = {
        {"a row above the lines", Int(top.bottom - 2), STyp_RptTHdg},
        {"first row of the lines", lines.top, STyp_RptCont},
        {"3 rows up", Int(top.bottom - 3), STyp_RptTHdg},
        {"2 rows into the lines", Int(lines.top + 2), STyp_RptCont},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Point p{c.v, x};
        Int sect = -1;
        EXPECT_EQ(E().SRE_Get_SectorType(p, &sect), c.sector);
        const Hit h = Analyze(E(), p);
        EXPECT_TRUE(h.found);
        EXPECT_EQ(h.a.type, ATyp_SzTRptHdg);
        EXPECT_EQ(h.cursor, 502);
    }
    // Outside the band the line area is a cell.
    const Hit below = Analyze(E(), Point{Int(top.bottom + 4), x});
    EXPECT_EQ(below.a.type, ATyp_CellTE);
}

TEST_F(HitAnalysis, ColumnBordersAndInsertionInTheTopHeadings) {
    const Rect sect = E().SRE_ColSectRect(0);
    const Int v = Int(E().SRE_TopHdgsRect().top + 10);
    Int left = 0, right = 0;
    E().SRE_Column_LRRect(2, 0, false, &left, &right);
    // A border reports the column on its left. Insertion reports the column that the new one goes
    // in front of, so the left edge of column 2 gives 2 and its right edge gives 3. A contextual
    // click turns both into a selection of the heading under the pointer.
    struct Case {
        const char* name;
        Int h;
        bool option, context;
        Int type;
        Long column;
        Int cursor;
    } cases[] = {
        {"border after column 1", Int(sect.left + 80), false, false, ATyp_SzTRptCol, 1, 501},
        {"2 pixels left of it", Int(sect.left + 78), false, false, ATyp_SzTRptCol, 1, 501},
        {"middle of column 2", Int(left + 50), false, false, ATyp_SelTRptHdg, 2, 701},
        {"option near column 2's left edge", Int(left + 1), true, false, ATyp_InsTRptCol, 2, 507},
        {"option at column 2's left edge + 2", Int(left + 2), true, false, ATyp_InsTRptCol, 2, 507},
        {"option near column 2's right edge", Int(right - 2), true, false, ATyp_InsTRptCol, 3, 507},
        {"option in the middle", Int(left + 50), true, false, ATyp_SelTRptHdg, 2, 701},
        {"contextual click on the border", Int(sect.left + 80), false, true, ATyp_SelTRptHdg, 1, 701},
        {"contextual option click at an edge", Int(left + 1), true, true, ATyp_SelTRptHdg, 2, 701},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Keys and menu state are set in each case, so nothing carries over from the case before.
        input.set(false, c.option, false);
        menus.on = c.context;
        const Hit h = Analyze(E(), Point{v, c.h});
        EXPECT_TRUE(h.found);
        EXPECT_EQ(h.a.type, c.type);
        EXPECT_EQ(h.a.column, c.column);
        EXPECT_EQ(h.cursor, c.cursor);
    }
}

TEST_F(HitAnalysis, AContextualClickNeverResizes) {
    menus.on = true;
    const Rect top = E().SRE_TopHdgsRect();
    const Int x = Int(E().SRE_ColSectRect(0).left + 40);
    // This row lies between two that resize in the plain case, B - 1 and B + 1. The checks rule
    // out the resizing and inserting types without fixing which type comes instead.
    const Hit h = Analyze(E(), Point{top.bottom, x});
    EXPECT_NE(h.a.type, ATyp_SzTRptHdg);
    const Rect sched = E().SRE_SchedRect(1);
    const Hit scale = Analyze(E(), Point{Int(top.bottom - 1), Int(sched.left + 30)});
    EXPECT_NE(scale.a.type, ATyp_SzTScaleLine);
    EXPECT_NE(scale.a.type, ATyp_InsTScaleLine);
}

TEST_F(HitAnalysis, TopScaleLinesAreNumberedFromTheGridUpward) {
    cScale* scale = g.R().SRpt_Cur_Top_Scale();
    ASSERT_NE(scale, nullptr);
    ASSERT_GE(scale->Scale_NumLines(), 2);
    const Rect top = E().SRE_TopHdgsRect(), sched = E().SRE_SchedRect(1);
    const Int h1 = E().topScaleLineHeight(1);
    // The middle of a line is meant to give a selection, so a line has to be high enough for its
    // middle to stay clear of the borders, which are probed up to 2 pixels away.
    ASSERT_GT(h1, 5);
    const Int x = Int(sched.left + 30);
    struct Case {
        Int v;
        Int type;
        Long line;
        Int cursor;
    } cases[] = {
        {Int(top.bottom - 2), ATyp_SzTScaleLine, 1, 502},
        {Int(top.bottom - 1 - h1), ATyp_SzTScaleLine, 2, 502},
        {Int(top.bottom - 1 - h1 - 2), ATyp_SzTScaleLine, 2, 502},
        {Int(top.bottom - 1 - h1 / 2), ATyp_SelTScaleL, 1, 509},
        {Int(top.bottom - 1 - h1 - h1 / 2), ATyp_SelTScaleL, 2, 509},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.v);
        const Hit h = Analyze(E(), Point{c.v, x});
        EXPECT_TRUE(h.found);
        EXPECT_EQ(h.a.type, c.type);
        EXPECT_EQ(h.a.line, c.line);
        EXPECT_EQ(h.cursor, c.cursor);
    }
    // With the option key the border inserts a scale line.
    input.set(false, true, false);
    const Hit ins = Analyze(E(), Point{Int(top.bottom - 2), x});
    EXPECT_EQ(ins.a.type, ATyp_InsTScaleLine);
    EXPECT_EQ(ins.cursor, 508);
}

TEST_F(HitAnalysis, AMirroringBottomScaleSelectsAsTheTopScale) {
    const Rect bottom = E().SRE_BotHdgsRect(), sched = E().SRE_SchedRect(1);
    ASSERT_LT(bottom.top, bottom.bottom);
    const Point p{Int(bottom.top + (bottom.bottom - bottom.top) / 2 + 2), Int(sched.left + 30)};
    const Hit own = Analyze(E(), p);
    EXPECT_EQ(own.a.type, ATyp_SelBScaleL);
    g.f->report->SetBotMirrorsTop(true);
    // The layout is run again after the switch, and the bottom headings are measured afresh before
    // the second point is chosen.
    E().SRE_VDate(false, false);
    const Rect b2 = E().SRE_BotHdgsRect();
    const Hit mirrored = Analyze(E(), Point{Int(b2.top + 8), Int(sched.left + 30)});
    EXPECT_TRUE(mirrored.found);
    EXPECT_EQ(mirrored.a.type, ATyp_SelTScaleL);
    EXPECT_EQ(mirrored.cursor, 509);
    // Selection type 3 is a line of the top scale, so a click on the mirrored scale ends up
    // selecting in the top one.
    EXPECT_EQ(E().SRE_SelType_From_AnalType(mirrored.a.type), 3);
}

TEST_F(HitAnalysis, OutsideEveryColumnSectionThereIsNoHit) {
    Rect sections{0, 0, 0, 0};
    // The rightmost edge is taken over the three sections, so the point 3 pixels further right is
    // outside them whichever section reaches furthest.
    for (Int s = 0; s < 3; ++s) sections.right = std::max(sections.right, E().SRE_ColSectRect(s).right);
    const Hit h = Analyze(E(), Point{100, Int(sections.right + 3)});
    EXPECT_FALSE(h.found);
    EXPECT_EQ(h.cursor, 0);
    EXPECT_EQ(h.a.type, 0);
    const Hit above = Analyze(E(), Point{-5, 40});
    EXPECT_FALSE(above.found);
}

TEST_F(HitAnalysis, CellsAndTheirModifiers) {
    const Rect lines = E().SRE_ContRect();
    const Point p{Int(lines.top + 18 + 9), Int(E().SRE_ColSectRect(0).left + 40)};
    // With the command key alone the whole line is meant, so its column is 0; adding the option
    // key narrows it to the cell.
    struct Case {
        bool command, option;
        Int type;
        Long column;
        Int cursor;
    } cases[] = {
        {false, false, ATyp_CellTE, 1, 1},
        {true, false, ATyp_SelRptLine, 0, 509},
        {true, true, ATyp_SelRptCell, 1, 510},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        input.set(c.command, c.option, false);
        const Hit h = Analyze(E(), p);
        EXPECT_TRUE(h.found);
        EXPECT_EQ(h.a.type, c.type);
        EXPECT_EQ(h.a.line, 2);
        EXPECT_EQ(h.a.column, c.column);
        EXPECT_EQ(h.cursor, c.cursor);
    }
    // A disabled type is not found.
    input.set(false, false, false);
    E().SRE_Disable_HitType(ATyp_CellTE, true);
    EXPECT_FALSE(Analyze(E(), p).found);
}

}  // namespace
