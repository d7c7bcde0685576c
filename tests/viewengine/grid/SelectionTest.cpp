// The selection of the grid editor: the table's ordering and replacement rules, single-cell
// queries, clicks with shift and command, drags and shift ranges across the timeline. The
// fixture here has report columns 1-3 (two locked left), the 30-day timeline at combined
// columns 4-13 and report columns 4 and 5 (the last locked right) at combined 14 and 15.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <utility>

#include "GridInteraction.h"
#include "core/mem/cHdl.h"
#include "core/obj/RetainPointer.h"
#include "core/table/cVLT.h"
#include "graphics/image/cQuartzImage.h"
#include "graphics/offscreen/OffscreenDrawingContext.h"
#include "viewengine/grid/cSRE.h"
#include "viewmodel/scale/cScale.h"

namespace {

using Cells = std::set<std::pair<Long, Long>>;

// A union: the left set is copied and cells present in both appear once.
Cells operator+(Cells a, const Cells& b) {
    a.insert(b.begin(), b.end());
    return a;
}

// The tests below use combined columns 14 and 15 as literals. They follow from the timeline
// starting at 4 and taking 10 columns, so report column 4 becomes 4 + 10 = 14. Changing these
// options shifts those numbers.
SREFixtureOptions WideOptions() {
    SREFixtureOptions o;
    o.records = 8;
    o.widths = {80, 120, 100, 90, 70};
    o.lockedLeft = 2;
    o.lockedRight = 1;
    o.timelinePos = 4;
    o.dayColumns = 10;
    return o;
}

// For cells, the field a carries the column; the third field stays zero.
rSelTL Cell(Long line, Long column) {
    rSelTL l{};
    l.line = line;
    l.a = UInt(column);
    return l;
}

// Returns an empty set when there is no table. A set hides both the table's order and any
// duplicates, so the tests about those read the table itself.
Cells Selected(const cSRE& e) {
    Cells out;
    const cVLT* t = e.SRE_SelTbl();
    for (Long i = 1; t && i <= t->mNumLines; ++i) {
        rSelTL l;
        t->Get_LData(i, &l);
        out.insert({l.line, Long(l.a)});
    }
    return out;
}

// Both line bounds are included. The columns are listed one by one because an expected selection
// may skip the timeline in the middle.
Cells SelectionRect(Long l1, Long l2, std::initializer_list<Long> columns) {
    Cells out;
    for (Long l = l1; l <= l2; ++l)
        for (Long c : columns) out.insert({l, c});
    return out;
}

class Selection : public testing::Test {
protected:
    Selection() : g(WideOptions()) {}
    // The middle of a cell of a combined column.
    Point At(Long line, Long column) {
        // The middle of the cell keeps the point clear of the edges shared with its neighbours.
        Int t = 0, b = 0, l = 0, r = 0;
        E().SRE_Line_TBRect(line, &t, &b);
        E().SRE_Column_LRRect(column, 0, false, &l, &r);
        return Point{Int((t + b) / 2), Int((l + r) / 2)};
    }
    void Click(Long line, Long column, bool shift = false, bool command = false) {
        // The order here is command first and shift last, the reverse of this method's own
        // parameters. The keys are released afterwards so that they do not leak into the next
        // click.
        input.set(command, false, shift);
        E().SRE_Track_Sel_Item(At(line, column), 1, 6, line, column);
        input.set(false, false, false);
    }
    cTestSRE& E() { return g.E(); }
    // Input and mouse are declared before the grid, so they are destroyed after it.
    ScriptedInput input;
    ScriptedMouse mouse;
    InteractionGrid<> g;
};

TEST_F(Selection, CellsOfALineKeepTheirColumnOrderAndAreNotDuplicated) {
    // Sets the selection kind to 6 and leaves the table empty for the additions below.
    E().SRE_Set_Sel(6, 0, 0);
    E().SRE_Add_Item_To_SelTbl(Cell(2, 7));
    E().SRE_Add_Item_To_SelTbl(Cell(2, 3));
    E().SRE_Add_Item_To_SelTbl(Cell(2, 5));
    E().SRE_Add_Item_To_SelTbl(Cell(2, 3));
    // Added last, yet it comes first in the table: entries are ordered by line, then by column.
    E().SRE_Add_Item_To_SelTbl(Cell(1, 9));
    const cVLT* t = E().SRE_SelTbl();
    ASSERT_EQ(t->mNumLines, 4);
    std::vector<std::pair<Long, Long>> order;
    for (Long i = 1; i <= t->mNumLines; ++i) {
        rSelTL l;
        t->Get_LData(i, &l);
        order.push_back({l.line, Long(l.a)});
    }
    EXPECT_EQ(order, (std::vector<std::pair<Long, Long>>{{1, 9}, {2, 3}, {2, 5}, {2, 7}}));
    Long pos = 0;
    EXPECT_TRUE(E().SRE_Item_Selected(6, &pos, Cell(2, 5)));
    // Positions count from 1, and (2, 5) follows (1, 9) and (2, 3).
    EXPECT_EQ(pos, 3);
    EXPECT_FALSE(E().SRE_Item_Selected(6, &pos, Cell(2, 4)));
    // The cell is in the table, but the selection is of kind 6, so asking for kind 5 fails.
    EXPECT_FALSE(E().SRE_Item_Selected(5, &pos, Cell(2, 5)));
}

TEST_F(Selection, ItemsOfOneLineAllStayAndAreFoundWhateverTheirLine) {
    E().SRE_Set_Sel(8, 0, 0);
    rSelTL a{3, 1, 10}, b{3, 1, 11};
    E().SRE_Add_Item_To_SelTbl(a);
    E().SRE_Add_Item_To_SelTbl(b);
    E().SRE_Add_Item_To_SelTbl(a);
    // Kind 8 keeps repeated entries: a, b and a again make three.
    EXPECT_EQ(E().SRE_SelTbl()->mNumLines, 3);
    rSelTL elsewhere{7, 1, 11};
    EXPECT_TRUE(E().SRE_Item_Selected(8, nullptr, elsewhere));
}

TEST_F(Selection, ASingleCellIsAskedForWithOneAndAnyWithMaxI) {
    E().SRE_Flag_Item_Sel_Helper(6, true, false, Cell(1, 2));
    Long line = 0, column = 0;
    // The second argument is the largest number of selected cells accepted. With two cells
    // selected, 1 fails, while MaxI succeeds and gives the first in table order.
    EXPECT_TRUE(E().SRE_Get_Sel_Cell(6, 1, &line, &column));
    E().SRE_Flag_Item_Sel_Helper(6, true, false, Cell(3, 2));
    EXPECT_FALSE(E().SRE_Get_Sel_Cell(6, 1, &line, &column));
    EXPECT_TRUE(E().SRE_Get_Sel_Cell(6, MaxI, &line, &column));
    EXPECT_EQ(line, 1);
    EXPECT_EQ(column, 2);
    EXPECT_FALSE(E().SRE_Get_Sel_Cell(5, MaxI, &line, &column));
    // Deselecting the last entry empties the type.
    E().SRE_Flag_Item_Sel_Helper(6, false, false, Cell(1, 2));
    E().SRE_Flag_Item_Sel_Helper(6, false, false, Cell(3, 2));
    EXPECT_EQ(E().SRE_Sel_Type(), 0);
}

TEST_F(Selection, ShiftClicksSelectRectanglesAndRestoreTheSelectionBeforeThem) {
    // A cell selected before the range, outside every rectangle below.
    Click(8, 15);
    // A command-click on the one selected cell takes it out again and leaves nothing selected.
    input.set(true, false, false);
    E().SRE_Track_Sel_Item(At(8, 15), 1, 6, 8, 15);
    input.set(false, false, false);
    EXPECT_EQ(Selected(E()), Cells{});
    Click(8, 15);
    // The command-click adds (1, 1) and makes it the anchor of the shift-clicks that follow.
    Click(1, 1, false, true);
    EXPECT_EQ(Selected(E()), (Cells{{8, 15}, {1, 1}}));
    Click(3, 2, true);
    EXPECT_EQ(Selected(E()), SelectionRect(1, 3, {1, 2}) + Cells({{8, 15}}));
    Click(2, 1, true);
    EXPECT_EQ(Selected(E()), SelectionRect(1, 2, {1}) + Cells({{8, 15}}));
}

TEST_F(Selection, CommandClickOnTheAnchorMovesItToTheFirstRemainingCell) {
    Click(4, 2);
    Click(2, 1, false, true);
    Click(6, 3, false, true);
    EXPECT_EQ(E().SRE_RangeSel().anchorLine, 6);
    // The first remaining cell is the first in table order: (2, 1) becomes the anchor although (4,
    // 2) was clicked earlier.
    Click(6, 3, false, true);
    EXPECT_EQ(Selected(E()), (Cells{{2, 1}, {4, 2}}));
    EXPECT_EQ(E().SRE_RangeSel().anchorLine, 2);
    EXPECT_EQ(E().SRE_RangeSel().anchorColumn, 1);
    // A shift-click now ranges from the new anchor.
    Click(3, 2, true);
    // The rectangle runs from (2, 1) to (3, 2); (4, 2) lies outside it and is kept.
    EXPECT_EQ(Selected(E()), SelectionRect(2, 3, {1, 2}) + Cells({{4, 2}}));
}

TEST_F(Selection, AShiftRangeAcrossTheTimelineSelectsTheReportCellsBetween) {
    Click(2, 2);
    // The combined columns from 2 to 14 include 4 to 13, the timeline, which holds no report
    // cells. That leaves 2, 3 and 14.
    Click(4, 14, true);
    EXPECT_EQ(Selected(E()), SelectionRect(2, 4, {2, 3, 14}));
    // And back again from the right side.
    Click(5, 15);
    Click(6, 3, true);
    EXPECT_EQ(Selected(E()), SelectionRect(5, 6, {3, 14, 15}));
}

TEST_F(Selection, ShiftWithTheArrowKeysExtendsFromTheAnchorAcrossTheTimeline) {
    Click(1, 3);
    // Shift stays down for the rest of this test, so all three arrows extend the range.
    input.set(false, false, true);
    EXPECT_TRUE(E().SRE_Advance_Sel(29, cUtil::kDirRight));
    // One step right from column 3 lands on 14, past the ten timeline columns.
    EXPECT_EQ(Selected(E()), SelectionRect(1, 1, {3, 14}));
    EXPECT_TRUE(E().SRE_Advance_Sel(31, cUtil::kDirDown));
    EXPECT_EQ(Selected(E()), SelectionRect(1, 2, {3, 14}));
    // A step left brings the moving end back to column 3, so column 14 is dropped on both lines.
    EXPECT_TRUE(E().SRE_Advance_Sel(28, cUtil::kDirLeft));
    EXPECT_EQ(Selected(E()), SelectionRect(1, 2, {3}));
}

TEST_F(Selection, DraggingAcrossTheTimelineSelectsReportCellsOnly) {
    const Point start = At(1, 3);
    mouse.samples = {At(1, 6), At(2, 9), At(2, 13), At(2, 14)};
    E().SRE_Track_Sel_Item(start, 1, 6, 1, 3);
    EXPECT_EQ(Selected(E()), SelectionRect(1, 2, {3, 14}));
    // The drag leaves a range: a shift-click replaces its rectangle.
    Click(3, 3, true);
    EXPECT_EQ(Selected(E()), SelectionRect(1, 3, {3}));
}

}  // namespace

namespace {

// The grid with top scale lines 2 and 3 selected, drawn with its selection overlays into a
// bitmap (grid-drawings/selected-scale-lines.png): one band over both lines.
TEST(SelectionOverlay, AdjacentTopScaleLinesDrawAsOneBand) {
    InteractionGrid<> g;
    cTestSRE& e = g.E();
    cSRpt& r = g.R();
    r.SRpt_Set_Top_ScaleLineHth(3, 18, false);
    // Brings the editor's layout up to date with the changed scale height before any rectangle is
    // read.
    e.SRE_VDate(false, false);
    ASSERT_GE(r.SRpt_Cur_Top_Scale()->Scale_NumLines(), 3);
    e.SRE_Flag_Item_Sel(3, true, false, Cell(2, 0));
    e.SRE_Flag_Item_Sel_Helper(3, true, false, Cell(3, 0));
    ZOV::BitmapQuartzDrawingContext dc(ZOV::Rectangle(0, 0, 1000, 600), nullptr);
    dc.beginDrawing();
    e.SRE_Draw(dc);
    e.drawSelectionOverlays(dc);
    // Adopt takes over the reference that the copy returned, so the image is released with this
    // pointer.
    auto image = ZOV::RetainPointer<ZOV::cImage>::Adopt(dc.copyDrawnImage());
    ASSERT_NE(image.get(), nullptr);
    char* png = image->writeToDataObject();
    ASSERT_NE(png, nullptr);
    std::filesystem::create_directories("grid-drawings");
    std::ofstream("grid-drawings/selected-scale-lines.png", std::ios::binary).write(png, HDL_SIZE(png));
    DISP_HDL(png);
    auto* q = static_cast<ZOV::cQuartzImage*>(image.get());
    const ::Rect sched = e.SRE_SchedRect(1);
    const ::Rect l2 = r.SRpt_TopScale_Line_Rect(e.SRE_TopHdgsRect(), 0, 2);
    const ::Rect l3 = r.SRpt_TopScale_Line_Rect(e.SRE_TopHdgsRect(), 0, 3);
    ASSERT_EQ(l3.bottom - 1, l2.top);
    unsigned char inside[4], between[4], outside[4];
    const int x = sched.left + 40;
    q->pixelAt(x, (l2.top + l2.bottom) / 2, inside);
    q->pixelAt(x, l2.top, between);
    q->pixelAt(x, (l2.bottom + e.SRE_TopHdgsRect().bottom) / 2 + 4, outside);
    // The band is tinted over both lines; the edge between them is no darker than the band.
    EXPECT_NE(std::vector<int>(inside, inside + 3), std::vector<int>(outside, outside + 3));
    // Two separate tints overlapping at the edge would darken it. The 90 is an allowance on the
    // sum of three channels, about 30 for one.
    EXPECT_GE(int(between[0]) + between[1] + between[2], int(inside[0]) + inside[1] + inside[2] - 90);
}

}  // namespace

namespace {

class SelectAllAndInsert : public testing::Test {
protected:
    cTestSRE& E() { return g.E(); }
    ScriptedInput input;
    InteractionGrid<> g;
};

TEST_F(SelectAllAndInsert, SelectAllByTheSelectionsKind) {
    E().SRE_Flag_Item_Sel(1, true, false, Cell(0, 2));
    EXPECT_TRUE(E().SRE_SelectAll());
    // Columns 3 to 32 are skipped: column headings of the report are selected, not those of the
    // timeline.
    EXPECT_EQ(Selected(E()), (Cells{{0, 1}, {0, 2}, {0, 33}}));
    E().SRE_Clear_Selection();
    E().SRE_Flag_Item_Sel(6, true, false, Cell(3, 33));
    EXPECT_TRUE(E().SRE_SelectAll());
    // From one cell, select all takes one cell on each line, so the selection stays in column 33.
    EXPECT_EQ(Long(Selected(E()).size()), E().SRE_NumLines());
    EXPECT_TRUE(Selected(E()).count({1, 33}));
    E().SRE_Clear_Selection();
    // With nothing selected there is no kind to extend, so the call is refused.
    EXPECT_FALSE(E().SRE_SelectAll());
}

TEST_F(SelectAllAndInsert, InsertingBeforeRunsOfSelectedRowsAddsAsManyLines) {
    cSRpt& r = g.R();
    const Long before = r.SRpt_RecDisTbl_NumLines();
    E().SRE_Flag_Item_Sel(5, true, false, Cell(2, 0));
    E().SRE_Flag_Item_Sel_Helper(5, true, false, Cell(3, 0));
    E().SRE_Flag_Item_Sel_Helper(5, true, false, Cell(5, 0));
    EXPECT_TRUE(E().SRE_Insert(NilI));
    EXPECT_EQ(r.SRpt_RecDisTbl_NumLines(), before + 3);
    // Two new lines before old line 2, one before old line 5.
    const std::vector<UInt> expected{
        g.f->records[0], 0, 0, g.f->records[1], g.f->records[2], g.f->records[3], 0, g.f->records[4]};
    for (Long i = 1; i <= 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r.SRpt_RecDisTbl_RecID(i), expected[size_t(i - 1)]);
    }
    // The first new line's first cell is being edited.
    EXPECT_EQ(E().SRE_Sel_Type(), 7);
    Long line = 0, column = 0;
    EXPECT_TRUE(E().SRE_Get_Sel_Cell(7, 1, &line, &column));
    EXPECT_EQ(line, 2);
    EXPECT_EQ(column, 1);
    // Ends the edit that the insertion opened before the grid is torn down.
    E().Util_Undo_Sel();
}

TEST_F(SelectAllAndInsert, InsertingAScaleLineSelectsTheNewLine) {
    const Long n = g.R().SRpt_Cur_Top_Scale()->Scale_NumLines();
    E().SRE_Flag_Item_Sel(3, true, false, Cell(2, 0));
    // With NilI the selection decides what is inserted: a scale line here, rows in the test above.
    EXPECT_TRUE(E().SRE_Insert(NilI));
    EXPECT_EQ(g.R().SRpt_Cur_Top_Scale()->Scale_NumLines(), n + 1);
    EXPECT_EQ(E().SRE_Sel_Type(), 3);
    // The new line takes number 2, the place of the line that was selected.
    EXPECT_EQ(Selected(E()), (Cells{{2, 0}}));
    EXPECT_FALSE(E().SRE_Insert(18));
    EXPECT_FALSE(E().SRE_Insert(0));
}

}  // namespace
