// Keys of the grid editor on the laid-out fixture (report columns 1 and 2 left of the 30-day
// timeline, report column 3 at combined column 33): moving cell, row and scale-line selections
// with wrap-around and the option key, and moving an open cell editor with Tab and Return.
#include <gtest/gtest.h>

#include "GridInteraction.h"
#include "core/geom/Geometry.h"
#include "core/table/cVLT.h"
#include "viewengine/grid/cSRE.h"
#include "viewmodel/scale/cScale.h"

namespace {

constexpr UInt kTab = 9, kReturn = 13, kEscape = 27, kLeft = 28, kRight = 29, kUp = 30, kDown = 31;

rSelTL KeysCell(Long line, Long column) {
    rSelTL l{};
    l.line = line;
    l.a = UInt(column);
    return l;
}

class Keys : public testing::Test {
protected:
    cTestSRE& E() { return g.E(); }
    std::pair<Long, Long> Sel() {
        Long line = 0, column = 0;
        E().SRE_Get_Sel_Cell(E().SRE_Sel_Type(), MaxI, &line, &column);
        return {line, column};
    }
    void Select(Int type, Long line, Long column) {
        E().SRE_Flag_Item_Sel(type, true, false, KeysCell(line, column));
    }
    ScriptedInput input;
    InteractionGrid<> g;
};

TEST_F(Keys, ArrowsWrapFromTheLastCellOfAColumnAndOfALine) {
    const Long L = E().SRE_Last_Nav_Line();
    ASSERT_GE(L, 15);
    struct Case {
        const char* name;
        Long line, column;
        UInt key;
        Int direction;
        Long toLine, toColumn;
    } cases[] = {
        {"down from the last line of column 1", L, 1, kDown, cUtil::kDirDown, 1, 2},
        {"right from the last column of line 2", 2, 33, kRight, cUtil::kDirRight, 3, 1},
        {"down from the very last cell", L, 33, kDown, cUtil::kDirDown, 1, 1},
        {"right from the very last cell", L, 33, kRight, cUtil::kDirRight, 1, 1},
        {"up from the first line of column 2", 1, 2, kUp, cUtil::kDirUp, L, 1},
        {"left from the first cell", 1, 1, kLeft, cUtil::kDirLeft, L, 33},
        {"right past the timeline", 4, 2, kRight, cUtil::kDirRight, 4, 33},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        E().SRE_Clear_Selection();
        Select(6, c.line, c.column);
        EXPECT_TRUE(E().SRE_Advance_Sel(c.key, c.direction));
        EXPECT_EQ(Sel(), std::make_pair(c.toLine, c.toColumn));
        EXPECT_EQ(E().SRE_SelTbl()->mNumLines, 1);
    }
}

TEST_F(Keys, OptionDownStopsAtTheLastRecordLine) {
    Select(6, 2, 2);
    input.set(false, true, false);
    EXPECT_TRUE(E().SRE_Advance_Sel(kDown, cUtil::kDirDown));
    EXPECT_EQ(Sel(), std::make_pair(Long(5), Long(2)));
    EXPECT_TRUE(E().SRE_Advance_Sel(kDown, cUtil::kDirDown));
    EXPECT_EQ(Sel(), std::make_pair(Long(5), Long(2)));
    EXPECT_TRUE(E().SRE_Advance_Sel(kRight, cUtil::kDirRight));
    EXPECT_EQ(Sel(), std::make_pair(Long(5), Long(33)));
    EXPECT_TRUE(E().SRE_Advance_Sel(kUp, cUtil::kDirUp));
    EXPECT_EQ(Sel(), std::make_pair(Long(1), Long(33)));
}

TEST_F(Keys, UpMovesUpInBothTimeScales) {
    cSRpt& r = g.R();
    r.SRpt_Insert_Bot_ScaleLine(0);
    ASSERT_GE(r.SRpt_Cur_Bot_Scale()->Scale_NumLines(), 2);
    const Long K = r.SRpt_Cur_Top_Scale()->Scale_NumLines();
    struct Case {
        const char* name;
        Int type;
        Long from;
        UInt key;
        Int direction;
        Long to;
    } cases[] = {
        {"top, up", 3, 1, kUp, cUtil::kDirUp, 2},
        {"top, down", 3, 2, kDown, cUtil::kDirDown, 1},
        {"top, down from line 1 wraps", 3, 1, kDown, cUtil::kDirDown, K},
        {"bottom, up", 4, 2, kUp, cUtil::kDirUp, 1},
        {"bottom, down", 4, 1, kDown, cUtil::kDirDown, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        E().SRE_Clear_Selection();
        Select(c.type, c.from, 0);
        EXPECT_TRUE(E().SRE_Advance_Sel(c.key, c.direction));
        EXPECT_EQ(E().SRE_Sel_Type(), c.type);
        EXPECT_EQ(Sel().first, c.to);
    }
}

TEST_F(Keys, TabCyclesCellRowAndHeading) {
    Select(6, 3, 2);
    EXPECT_TRUE(E().SRE_Advance_Sel(kTab, cUtil::kDirRight));
    EXPECT_EQ(E().SRE_Sel_Type(), 5);
    EXPECT_EQ(Sel().first, 3);
    EXPECT_TRUE(E().SRE_Advance_Sel(kTab, cUtil::kDirRight));
    EXPECT_EQ(E().SRE_Sel_Type(), 1);
    EXPECT_EQ(Sel().second, 2);
    EXPECT_TRUE(E().SRE_Advance_Sel(kTab, cUtil::kDirRight));
    EXPECT_EQ(E().SRE_Sel_Type(), 6);
    EXPECT_EQ(Sel(), std::make_pair(Long(3), Long(2)));
}

TEST_F(Keys, TabTabReturnGoesDownToTheColumnTheTabsBeganIn) {
    ASSERT_TRUE(E().SRE_TE_Select_Cell(2, 2, 0, 0, 32000));
    ASSERT_EQ(E().SRE_Sel_Type(), 7);
    ASSERT_NE(E().utilTE(), nullptr);
    EXPECT_TRUE(E().SRE_Advance_Sel(kTab, cUtil::kDirRight));
    EXPECT_EQ(Sel(), std::make_pair(Long(2), Long(33)));
    EXPECT_TRUE(E().SRE_Advance_Sel(kTab, cUtil::kDirRight));
    EXPECT_EQ(Sel(), std::make_pair(Long(3), Long(1)));
    EXPECT_TRUE(E().SRE_Advance_Sel(kReturn, cUtil::kDirAdvance));
    EXPECT_EQ(E().SRE_Sel_Type(), 7);
    EXPECT_EQ(Sel(), std::make_pair(Long(4), Long(2)));
    E().Util_Undo_Sel();
}

// Whatever moves the cells on a new layout (a wider view centres the layout, other headings move
// the lines), the open editor moves with its cell and keeps its text.
TEST_F(Keys, AnOpenCellEditorFollowsItsCellWhenTheLayoutMoves) {
    ASSERT_TRUE(E().SRE_TE_Select_Cell(2, 1, 0, 0, 32000));
    cTE* te = E().utilTE();
    ASSERT_NE(te, nullptr);
    const auto cellRect = [&] {
        return E().SRE_Cell_Rect(7, NilI, 2, 1, E().SRE_EditTextLine(), NullRect, false, false, false);
    };
    Rect previous = cellRect();
    ASSERT_EQ(te->TE_TERect().left, previous.left);
    struct Case {
        const char* name;
        Int width, topHeadings;
    } cases[] = {
        {"a view wider than the layout", 2600, 36},
        {"a narrower one", 1800, 36},
        {"other top headings", 1800, 60},
        {"a view narrower than the layout", 700, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g.host.usable = Rect{0, 0, 615, c.width};
        g.R().SRpt_Set_HthTopHdgs(c.topHeadings, false);
        E().Util_Size_Contents();
        ASSERT_EQ(E().utilTE(), te);
        const Rect cell = cellRect();
        EXPECT_TRUE(cell.left != previous.left || cell.top != previous.top) << "the case moves the cell";
        EXPECT_EQ(te->TE_TERect().left, cell.left);
        EXPECT_EQ(te->TE_TERect().right, cell.right);
        EXPECT_EQ(te->TE_TERect().top, cell.top);
        previous = cell;
    }
    cStr typed;
    te->TE_Cpy_String(typed);
    EXPECT_EQ(Utf8(typed), "Task B");
    E().Util_Undo_Sel();
}

TEST_F(Keys, EscapeInACellEditorSelectsTheCellWithItsTextKept) {
    ASSERT_TRUE(E().SRE_TE_Select_Cell(2, 1, 0, 0, 32000));
    cTE* te = E().utilTE();
    ASSERT_NE(te, nullptr);
    cStr typed;
    te->TE_Cpy_String(typed);
    EXPECT_EQ(Utf8(typed), "Task B");
    const cStr changed("Changed");
    te->TE_Set_TE_String(&changed, 0, 32000);
    EXPECT_TRUE(E().Util_KeyDown(kEscape));
    EXPECT_EQ(E().SRE_Sel_Type(), 6);
    EXPECT_EQ(Sel(), std::make_pair(Long(2), Long(1)));
    EXPECT_EQ(E().utilTE(), nullptr);
    EXPECT_EQ(GetText(g.f->doc.get(), 4, 2, g.f->records[1]), u"Task B");
    EXPECT_EQ(CurEditUtil == &E(), false);
}

}  // namespace
