// Keys of the grid editor on the laid-out fixture (report columns 1 and 2 left of the 30-day
// timeline, report column 3 at combined column 33): moving cell, row and scale-line selections
// with wrap-around and the option key, and moving an open cell editor with Tab and Return.
#include <gtest/gtest.h>

#include "GridInteraction.h"
#include "core/geom/Geometry.h"
#include "core/table/cVLT.h"
#include "graphics/text/ATSUITextLayoutManager.h"
#include "viewengine/grid/cSRE.h"
#include "viewengine/grid/cSRECellTE.h"
#include "viewengine/grid/rSREA.h"
#include "viewmodel/scale/cScale.h"
#include "viewmodel/summary/cTimePerSumRow.h"
#include "viewmodel/summary/cTimePeriodSummary.h"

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
    // Line and column of the current selection, whatever its type. Both start at 0, and the result
    // of the call is not checked here.
    std::pair<Long, Long> Sel() {
        Long line = 0, column = 0;
        E().SRE_Get_Sel_Cell(E().SRE_Sel_Type(), MaxI, &line, &column);
        return {line, column};
    }
    // Flags an item directly, with no mouse or key event. Loops clear the selection first so that
    // each case starts from a single item.
    void Select(Int type, Long line, Long column) {
        E().SRE_Flag_Item_Sel(type, true, false, KeysCell(line, column));
    }
    ScriptedInput input;
    InteractionGrid<> g;
};

TEST_F(Keys, ArrowsWrapFromTheLastCellOfAColumnAndOfALine) {
    const Long L = E().SRE_Last_Nav_Line();
    ASSERT_GE(L, 15);
    // Running off the end of a column goes to the start of the next one, and off the end of a line
    // to the next line. Columns 3 to 32 are the timeline and are stepped over, so right from
    // column 2 lands on 33 and down from (L, 33) returns to (1, 1).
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
        // The old cell must be unflagged as the new one is flagged, or the table would hold two
        // entries.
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
    // Both scales count their lines outwards from the grid. Up therefore raises the number in the
    // top scale, 1 to 2, and lowers it in the bottom one, 2 to 1.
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

// Tab turns the cell (type 6) into its row (type 5), then its column heading (type 1), then the
// cell again. The row is checked for its line and the heading for its column, yet the third Tab
// has to come back to both, (3, 2).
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
    // Asks the layout for the rectangle on each call, so it can be compared with the one the open
    // editor holds.
    const auto cellRect = [&] {
        return E().SRE_Cell_Rect(7, NilI, 2, 1, E().SRE_EditTextLine(), NullRect, false, false, false);
    };
    Rect previous = cellRect();
    ASSERT_EQ(te->TE_TERect().left, previous.left);
    // The order matters: each case starts from the layout the previous one left, and has to move
    // the cell from there. The third keeps the width of 1800 and changes just the headings, from
    // 36 to 60.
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
        // The new view size and headings height have to be set before this call, which is what
        // brings the layout and the open editor up to date.
        E().Util_Size_Contents();
        // The same editor object must still be open, moved and not replaced, because te is used
        // again after the loop.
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
    // Changes the editor's text and not the document, which is compared at the end and must still
    // hold the old name.
    te->TE_Set_TE_String(&changed, 0, 32000);
    // Escape leaves the cell selected as a cell, type 6 in place of 7, with no editor open. The
    // pointer te is not used after this.
    EXPECT_TRUE(E().Util_KeyDown(kEscape));
    EXPECT_EQ(E().SRE_Sel_Type(), 6);
    EXPECT_EQ(Sel(), std::make_pair(Long(2), Long(1)));
    EXPECT_EQ(E().utilTE(), nullptr);
    EXPECT_EQ(GetText(g.f->doc.get(), 4, 2, g.f->records[1]), u"Task B");
    EXPECT_EQ(CurEditUtil == &E(), false);
}

}  // namespace

namespace {

// An editor whose subclass refuses or allows typing into its cells, and that records the
// timeline cells it is asked to open.
class cGatedSRE : public cTestSRE {
public:
    using cTestSRE::cTestSRE;
    bool SRE_Sel_OK_To_Edit(bool) override { return allow; }
    // Records the request and then does what an opened cell needs: a selection of type 15 and a
    // text editor in a fixed box, 18 pixels high and 60 wide, that has nothing to do with the
    // cell's real place.
    bool SRE_TE_Select_SchedCell(Long line, UInt a, UInt b, Int selStart, Int selEnd) override {
        opened.push_back({line, Long(a), Long(b), selStart, selEnd});
        const rSelTL cell{line, a, b};
        SRE_Set_Sel(15, selStart, selEnd, &cell);
        const Rect box{100, 100, 118, 160};
        const cStr text("8h");
        auto* te =
            new cTE(asyncTextLayoutManager(), this, rTInfo{}, rEInfo{}, box, box, &text, selStart, selEnd);
        setUtilTE(te);
        // Gives up the reference held since new, after setUtilTE has handed the text editor over;
        // the order must not be turned round.
        te->release();
        return true;
    }
    bool allow = true;
    // One entry for each request: line, the two numbers that follow it, then the start and end of
    // the text selection.
    std::vector<std::vector<Long>> opened;
};

class CellEditing : public testing::Test {
protected:
    cGatedSRE& E() { return g.E(); }
    // The middle of a cell in view coordinates, vertical first, taken from the current layout.
    Point At(Long line, Long column) {
        Int t = 0, b = 0, l = 0, r = 0;
        E().SRE_Line_TBRect(line, &t, &b);
        E().SRE_Column_LRRect(column, 0, false, &l, &r);
        return Point{Int((t + b) / 2), Int((l + r) / 2)};
    }
    // The text in the open editor, or an empty string when none is open.
    std::string Typed() {
        cStr text;
        if (cTE* te = E().utilTE()) te->TE_Cpy_String(text);
        return Utf8(text);
    }
    ScriptedInput input;
    ScriptedMouse mouse;
    InteractionGrid<cGatedSRE> g;
};

TEST_F(CellEditing, KeysThatWouldChangeARefusedCellGoNowhere) {
    struct Case {
        const char* name;
        UInt key;
        bool allow;
        std::string after;
    } cases[] = {
        {"Backspace, refused", 8, false, "Task B"},
        {"Delete, refused", 127, false, "Task B"},
        {"Backspace, allowed", 8, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Typing is allowed again while the cell is opened, since the case before may have left it
        // refused; the case's own setting takes effect just before the key.
        E().allow = true;
        ASSERT_TRUE(E().SRE_TE_Select_Cell(2, 1, 0, 0, 32000));
        E().utilTE()->TE_Act_Sel(true);
        E().allow = c.allow;
        // A refused key still counts as handled: the result is true although the text stays as it
        // was.
        EXPECT_TRUE(E().Util_KeyDown(c.key));
        EXPECT_EQ(Typed(), c.after);
        E().Util_Undo_Sel();
    }
    // Which keys count as changes: characters and the deleting keys; moves, Tab and Escape do not.
    ASSERT_TRUE(E().SRE_TE_Select_Cell(2, 1, 0, 0, 32000));
    const cTE* te = E().utilTE();
    struct Key {
        UInt key;
        bool changes;
    } keys[] = {{'a', true}, {' ', true}, {8, true},   {127, true}, {28, false},
                {31, false}, {9, false},  {27, false}, {1, false}};
    for (const Key& k : keys) EXPECT_EQ(te->TE_KeyEvent_CanMod(k.key), k.changes) << "key " << k.key;
    input.set(true, false, false);
    EXPECT_FALSE(te->TE_KeyEvent_CanMod('a')) << "a command-key shortcut";
    input.set(false, false, false);
    E().Util_Undo_Sel();
}

// A text drag in the editor of cell (2, 1) that ends elsewhere: near the cell it keeps selecting
// text; over another cell it ends the edit and goes on as a selection drag from line 2.
TEST_F(CellEditing, DraggingOutOfTheCellEditorBecomesASelectionDrag) {
    const Rect cell = E().SRE_Cell_Rect(7, NilI, 2, 1, 0, NullRect, false, false, false);
    struct Case {
        const char* name;
        Point to;
        Int type;
        Long line, column;
    } cases[] = {
        {"20 pixels below the cell", Point{Int(cell.bottom + 20), Int(cell.left + 10)}, 7, 2, 1},
        {"down the same column", At(5, 1), 6, 2, 1},
        {"into another column", At(5, 2), 5, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(E().SRE_TE_Select_Cell(2, 1, 0, 0, 0));
        rSREA a;
        a.type = ATyp_CellTE;
        a.line = 2;
        a.column = 1;
        // One sample is enough: once it is used up, the scripted mouse reports the button released
        // and the drag ends there.
        mouse.samples = {c.to};
        E().SRE_Track_CellTE(At(2, 1), 1, a);
        EXPECT_EQ(E().SRE_Sel_Type(), c.type);
        Long line = 0, column = 0;
        EXPECT_TRUE(E().SRE_Get_Sel_Cell(c.type, MaxI, &line, &column));
        EXPECT_EQ(std::make_pair(line, column), std::make_pair(c.line, c.column));
        // The text editor outlives the drag just when the drag stayed a text selection.
        EXPECT_EQ(E().utilTE() != nullptr, c.type == 7);
        EXPECT_EQ(GetText(g.f->doc.get(), 4, 2, g.f->records[1]), u"Task B");
        E().Util_Undo_Sel();
    }
}

TEST_F(CellEditing, APressOnATimelineCellOpensItsEditorOnce) {
    // Registers the menu host for this test, with context clicks off until the end.
    ContextClicks context;
    rSREA a;
    a.type = ATyp_SchedCellTE;
    a.line = 3;
    a.allocCell = 7;
    a.subLine = 2;
    // Column 10 is inside the timeline, which covers columns 3 to 32.
    const Point p = At(3, 10);
    E().SRE_Mouse(p, 1, a);
    E().SRE_Mouse(p, 1, a);
    ASSERT_EQ(E().opened.size(), 1u) << "the open cell takes the second press itself";
    // The line, allocCell and subLine of the analysis are passed on unchanged, and a plain press
    // asks for an empty selection at the start of the text.
    EXPECT_EQ(E().opened[0], (std::vector<Long>{3, 7, 2, 0, 0}));
    EXPECT_EQ(E().SRE_Sel_Type(), 15);
    // The edit is ended here so that the next press opens the cell again and is not taken by the
    // open one.
    E().Util_Undo_Sel();
    // A context click opens the cell with its whole text selected.
    context.on = true;
    E().SRE_Mouse(p, 1, a);
    ASSERT_EQ(E().opened.size(), 2u);
    EXPECT_EQ(E().opened[1], (std::vector<Long>{3, 7, 2, 0, 32000}));
}

TEST_F(CellEditing, SummaryGraphLinesMoveWithWrapAround) {
    cSRpt& r = g.R();
    cTimePeriodSummary* sum = r.SRpt_TimePerSum();
    ASSERT_NE(sum, nullptr);
    // Three rows make the first, the middle and the last line distinct, so a wrap can be told from
    // a single step.
    for (int i = 0; i < 3; ++i) {
        auto* row = new cTimePerSumRow(&r, 0, nullptr);
        row->TimePerSumRow_Add_Blank_Sum();
        sum->TimePerSum_Add_Row(0, MaxL, row);
    }
    ASSERT_EQ(sum->TimePerSum_Num_DisLines(), 3);
    struct Case {
        const char* name;
        Int type;
        Long from, section;
        UInt key;
        Int direction;
        bool option;
        Long to;
    } cases[] = {
        {"a line, up from the first wraps to the last", 16, 1, 0, kUp, cUtil::kDirUp, false, 3},
        {"a line, down", 16, 1, 0, kDown, cUtil::kDirDown, false, 2},
        {"a line, right from the last wraps to the first", 16, 3, 0, kRight, cUtil::kDirRight, false, 1},
        {"values, left", 11, 2, 0, kLeft, cUtil::kDirLeft, false, 1},
        {"a label cell keeps its section", 17, 2, 1, kDown, cUtil::kDirDown, false, 3},
        {"option-down goes to the last", 16, 1, 0, kDown, cUtil::kDirDown, true, 3},
        {"option-up goes to the first", 16, 3, 0, kUp, cUtil::kDirUp, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        E().SRE_Clear_Selection();
        rSelTL l{};
        l.line = c.from;
        l.a = UInt(c.section);
        E().SRE_Flag_Item_Sel(c.type, true, false, l);
        input.set(false, c.option, false);
        EXPECT_TRUE(E().SRE_Advance_Sel(c.key, c.direction));
        // The option key is released at once, so it applies to this one move.
        input.set(false, false, false);
        EXPECT_EQ(E().SRE_Sel_Type(), c.type);
        Long line = 0, section = 0;
        EXPECT_TRUE(E().SRE_Get_Sel_Cell(c.type, MaxI, &line, &section));
        EXPECT_EQ(line, c.to);
        // A move changes the line and must leave the section as it was; the label cell is the case
        // with a section other than 0.
        EXPECT_EQ(section, c.section);
        EXPECT_EQ(E().SRE_SelTbl()->mNumLines, 1);
    }
}

}  // namespace
