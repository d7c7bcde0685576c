#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "database/file/cFileObj.h"
#include "document/cVPlnDB.h"
#include "document/data/cActData.h"
#include "viewmodel/ViewModelTestSupport.h"
#include "viewmodel/vplan/RestoreRecordManager.h"
#include "viewmodel/vplan/SchedSRptTestSupport.h"

namespace {

// A schedule whose shown lines are activities at the given levels, numbered as rows.
struct Outline : SchedFixture {
    explicit Outline(const std::vector<Int>& levels) {
        for (size_t i = 0; i < levels.size(); ++i)
            acts.push_back(levels[i] ? Activity(u"A" + std::u16string(1, char16_t(u'a' + i % 26)), levels[i])
                                     : 0);
        vm->Show(acts);
        vm->SRpt_VDate_TotHthLines(false);
        vm->renumberRowIDField();
    }
    std::vector<Int> Levels() const {
        std::vector<Int> out;
        for (Long n = 1; n <= vm->SRpt_RecDisTbl_NumLines(); ++n) {
            const UInt rec = vm->SRpt_RecDisTbl_RecID(n);
            out.push_back(rec ? doc->VPlnDB_Activity_Level(rec) : 0);
        }
        return out;
    }
    std::vector<UInt> Lines() const {
        std::vector<UInt> out;
        for (Long n = 1; n <= vm->SRpt_RecDisTbl_NumLines(); ++n) out.push_back(vm->SRpt_RecDisTbl_RecID(n));
        return out;
    }
    cActData* Data(UInt act) const { return RestoreRecordManager::ActivityData(vm, act); }
    std::vector<UInt> Kids(UInt act) const { return RestoreRecordManager::ChildrenTable(vm, act); }
    // The total line height as the lines shown now add up.
    Long Height() {
        Long total = 0;
        for (Long n = 1; n <= vm->SRpt_RecDisTbl_NumLines(); ++n) total += vm->SRpt_LineHth(n);
        return total;
    }
    std::vector<UInt> acts;
};

}  // namespace

// Levels, parents, whether a line can be collapsed and a line's subtree, on an outline with an
// empty line (level 0 marks it).
TEST(SchedSRptOutline, LevelsParentsAndSubtrees) {
    Outline f({1, 2, 3, 0, 2, 1, 1});
    cShownSchedSRpt* vm = f.vm;
    struct Case {
        Long line;
        Int level;
        Long parent;
        bool compactable;
    } cases[] = {
        {1, 1, 0, true},  {2, 2, 1, true},  {3, 3, 2, false}, {4, 3, 2, false},
        {5, 2, 1, false}, {6, 1, 0, false}, {7, 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.line);
        EXPECT_EQ(vm->SchedSRpt_Activity_Level(c.line), c.level);
        EXPECT_EQ(vm->SchedSRpt_Get_Parent_of(c.line), c.parent);
        EXPECT_EQ(vm->SchedSRpt_Activity_Compactable(c.line, false), c.compactable);
    }
    EXPECT_EQ(vm->SchedSRpt_Get_Parent_of(0), 0);

    std::vector<Long> table = {1, 2, 3, 4, 5, 6, 7};
    EXPECT_EQ(vm->SchedSRpt_Find_Last_Sub_Of_Parent(2, table, nullptr), 4);
    EXPECT_EQ(table, (std::vector<Long>{1, 0, 0, 0, 5, 6, 7}));
    EXPECT_EQ(vm->SchedSRpt_Find_Last_Sub_Of_Parent(7, table, nullptr), 7);
    EXPECT_EQ(table[6], 0);

    // A collapsed activity counts as collapsible only when asked so.
    f.Data(f.acts[6])->ActData_Set_Collapsed(true);
    EXPECT_FALSE(vm->SchedSRpt_Activity_Compactable(7, false));
    EXPECT_TRUE(vm->SchedSRpt_Activity_Compactable(7, true));
}

// The repair walks rows: a jump is closed while deeper runs keep their shape, and the walk stops
// at the first row at or after the end row that needs no repair.
TEST(SchedSRptOutline, RepairClosesJumpsAndKeepsTheShapeOfDeeperRuns) {
    struct Case {
        const char* name;
        std::vector<Int> levels;
        Long first, last;
        std::vector<Int> repaired;
    } cases[] = {
        {"1 3 4 2", {1, 3, 4, 2}, 1, MaxL, {1, 2, 3, 2}},
        {"1 2 4", {1, 2, 4}, 1, MaxL, {1, 2, 3}},
        {"two jumps", {1, 3, 1, 4, 5}, 1, MaxL, {1, 2, 1, 2, 3}},
        {"from a later row", {1, 3, 1, 4}, 3, MaxL, {1, 3, 1, 2}},
        {"stops after the end row", {1, 2, 1, 3}, 1, 2, {1, 2, 1, 3}},
        {"a run started before the end goes past it", {1, 3, 4, 5, 1}, 1, 2, {1, 2, 3, 4, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Outline f(c.levels);
        f.vm->VPlnSRpt_VDate_Outline(c.first, c.last, true, false, false);
        EXPECT_EQ(f.Levels(), c.repaired);
    }
    // A filtered view is left as it is when only the full view may be repaired.
    Outline f({1, 3});
    f.vm->SRpt_Load_Master_Info();
    f.vm->VPlnSRpt_VDate_Outline(1, MaxL, true, false, false);
    EXPECT_EQ(f.Levels(), (std::vector<Int>{1, 3}));
    f.vm->VPlnSRpt_VDate_Outline(1, MaxL, false, false, false);
    EXPECT_EQ(f.Levels(), (std::vector<Int>{1, 2}));
}

TEST(SchedSRptOutline, LevelShiftsAreBoundedByTheRowBefore) {
    Outline f({1, 2, 2, 1});
    struct Case {
        Long line;
        Int delta;
        bool allowed;
    } cases[] = {
        {1, 1, false},                  // the first line never moves
        {2, -1, true}, {2, -2, false},  // level 0 is refused
        {3, 1, true},  {3, 2, false},   // at most one level below the row before
        {4, 1, true},  {4, 2, true},    // the row before is at level 2
        {4, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.line << " by " << c.delta);
        EXPECT_EQ(f.vm->SchedSRpt_Activity_CanShift_Levels(c.line, c.delta), c.allowed);
    }
}

// A selection holding an activity and one of its deeper descendants moves each once; a refused
// shift moves nothing.
TEST(SchedSRptOutline, ShiftingASelectionMovesEachActivityOnce) {
    Outline f({1, 2, 3, 4, 2});
    std::set<UInt> moved;
    EXPECT_TRUE(f.vm->SchedSRpt_Shift_Activity_Level(2, -1, &moved));
    EXPECT_FALSE(f.vm->SchedSRpt_Shift_Activity_Level(4, -1, &moved));
    EXPECT_EQ(f.Levels(), (std::vector<Int>{1, 1, 2, 3, 2}));
    EXPECT_EQ(moved.size(), 3u);
    EXPECT_FALSE(f.vm->SchedSRpt_Shift_Activity_Level(1, 1, nullptr));
    EXPECT_TRUE(f.vm->SchedSRpt_Shift_Activity_Level(2, 1, nullptr));
    EXPECT_EQ(f.Levels(), (std::vector<Int>{1, 2, 3, 4, 3}));
}

// Shifting an empty line first fills the empty lines above it and the line itself.
TEST(SchedSRptOutline, ShiftingAnEmptyLineMakesItsActivities) {
    Outline f({1, 0, 0});
    EXPECT_TRUE(f.vm->SchedSRpt_Shift_Activity_Level(3, 1, nullptr));
    const std::vector<UInt> lines = f.Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[1], 0u);
    EXPECT_NE(lines[2], 0u);
    EXPECT_EQ(f.Levels(), (std::vector<Int>{1, 1, 2}));
}

// Collapsing keeps the direct children in the activity's table and collapses each child that
// has children of its own; expanding with descendants brings back the order it had.
TEST(SchedSRptOutline, CollapseAndExpandKeepTheOutline) {
    Outline f({1, 2, 3, 3, 2, 1});
    const std::vector<UInt> all = f.acts;
    f.vm->SchedSRpt_Compact_Actvitiy(3, false, false);  // next line at the same level
    EXPECT_EQ(f.Lines(), all);

    f.Data(all[1])->ActData_Set_CollapsedLineHth(7);
    f.vm->SchedSRpt_Compact_Actvitiy(1, true, true);
    EXPECT_EQ(f.Lines(), (std::vector<UInt>{all[0], all[5]}));
    EXPECT_EQ(f.Kids(all[0]), (std::vector<UInt>{all[1], all[4]}));
    EXPECT_EQ(f.Kids(all[1]), (std::vector<UInt>{all[2], all[3]}));
    EXPECT_TRUE(f.Data(all[0])->ActData_Collapsed());
    EXPECT_TRUE(f.Data(all[1])->ActData_Collapsed());
    EXPECT_FALSE(f.Data(all[2])->ActData_Collapsed());
    EXPECT_EQ(f.vm->SRpt_TotHthLines(), f.Height());
    EXPECT_EQ(f.Number(11, all[5]), 2);  // line numbers follow

    // maxLevel below the activity's level leaves it; 0 means no bound.
    f.vm->SchedSRpt_Expand_Actvitiy(1, true, false, false, 0);
    EXPECT_EQ(f.Lines(), all);
    EXPECT_FALSE(f.Data(all[0])->ActData_Collapsed());
    EXPECT_TRUE(f.Kids(all[0]).empty());
    EXPECT_EQ(f.vm->SRpt_TotHthLines(), f.Height());

    f.vm->SchedSRpt_Compact_Actvitiy(1, false, false);
    f.vm->SchedSRpt_Expand_Actvitiy(1, false, false, false, 0);
    EXPECT_EQ(f.Lines(), (std::vector<UInt>{all[0], all[1], all[4], all[5]}));
    f.vm->SchedSRpt_Expand_Actvitiy(2, true, false, false, 1);
    EXPECT_EQ(f.Lines(), (std::vector<UInt>{all[0], all[1], all[4], all[5]}));
    f.vm->SchedSRpt_Expand_Actvitiy(2, true, false, false, 2);
    EXPECT_EQ(f.Lines(), all);
    EXPECT_EQ(f.vm->SRpt_TotHthLines(), f.Height());
}

// A range collapse ends at the line that was last in the range; collapse all and expand all
// bring the outline down to its top level and back, level bounds included.
TEST(SchedSRptOutline, RangesAndWholeOutline) {
    Outline f({1, 2, 1, 2, 1, 2});
    const std::vector<UInt> all = f.acts;
    f.vm->SchedSRpt_Compact_Actvitiy_Range(1, 3, true, true, 1);
    EXPECT_EQ(f.Lines(), (std::vector<UInt>{all[0], all[2], all[4], all[5]}));
    f.vm->SchedSRpt_Expand_Actvitiy_Range(1, 2, true, true, 0);
    EXPECT_EQ(f.Lines(), all);

    f.vm->SchedSRpt_CompactAll(2);  // only activities at level 2 or deeper: none can collapse
    EXPECT_EQ(f.Lines(), all);
    f.vm->SchedSRpt_CompactAll(0);
    EXPECT_EQ(f.Lines(), (std::vector<UInt>{all[0], all[2], all[4]}));
    f.vm->SchedSRpt_ExpandAll(false, -1);
    EXPECT_EQ(f.Lines().size(), 3u);
    f.vm->SchedSRpt_ExpandAll(false, 0);
    EXPECT_EQ(f.Lines(), all);
    EXPECT_EQ(f.vm->SRpt_TotHthLines(), f.Height());
}

// A chain of 20,000 levels collapses and expands without the call stack; a children table that
// names the activity's own ancestor (a damaged file) ends the expansion.
TEST(SchedSRptOutline, DeepAndLoopingOutlinesNeedNoCallStack) {
    std::vector<Int> levels;
    for (Int n = 1; n <= 20000; ++n) levels.push_back(n);
    Outline f(levels);
    const std::vector<UInt> all = f.acts;
    f.vm->SchedSRpt_CompactAll(0);
    EXPECT_EQ(f.Lines(), (std::vector<UInt>{all[0]}));
    f.vm->SchedSRpt_ExpandAll(false, 0);
    EXPECT_EQ(f.Lines(), all);

    Outline loop({1, 1});
    loop.Collapse(loop.acts[0], {loop.acts[1], loop.acts[0]});
    loop.vm->Show({loop.acts[0]});
    loop.vm->SchedSRpt_ExpandAll(false, 0);
    EXPECT_EQ(loop.Lines(), (std::vector<UInt>{loop.acts[0], loop.acts[1]}));
}
