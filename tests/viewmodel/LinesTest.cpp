/*
 * Tests how a report keeps its shown lines in step with the master list it sets aside while a
 * filter is on, with the heights and tops of the lines, and with the editors registered on it. The
 * helpers write record ids straight into the shown table, so the total height has to be recomputed
 * afterwards. To filter, the master is loaded while the full list is still shown, and only then is
 * the shorter list filled in. Editors record the calls they get, and the tests compare them in
 * order.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ViewModelTestSupport.h"
#include "core/date/cDateTime.h"
#include "core/table/cVLT.h"

namespace {

using Calls = std::vector<std::string>;

void Fill(cDynVLT* table, const std::vector<UInt>& ids) {
    table->Set_NumLines(Long(ids.size()));
    for (size_t i = 0; i < ids.size(); ++i) std::memcpy(table->L_Ptr(Long(i + 1)), &ids[i], 2);
}

std::vector<UInt> Ids(const cDynVLT* table) {
    std::vector<UInt> out;
    for (Long i = 1; i <= table->mNumLines; ++i) {
        UInt id = 0;
        table->Get_LData(i, &id);
        out.push_back(id);
    }
    return out;
}

class Lines : public testing::Test, public ReportFixture {
protected:
    // Shown [7, 0, 9] over the master [5, 7, 0, 0, 9], heights 20 each.
    void Filter() {
        cTestSRpt& r = *report;
        r.mDfltHeight = 20;
        Fill(r.SRpt_RecDisTbl(), {5, 7, 0, 0, 9});
        r.SRpt_VDate_TotHthLines(false);
        // The master has to be taken while the five ids are still in the shown table, since the
        // next Fill overwrites them. The totals are then 100 for the master and 60 for the shown
        // lines.
        r.SRpt_Load_Master_Info();
        Fill(r.SRpt_RecDisTbl(), {7, 0, 9});
        r.SRpt_VDate_TotHthLines(false);
    }
    // Lines 1 to 4 of heights 10, 20, 30 and 40 over a default of 18.
    void FourLines() {
        cTestSRpt& r = *report;
        r.mDfltHeight = 18;
        Fill(r.SRpt_RecDisTbl(), {1, 2, 3, 4});
        r.mHeights = {10, 20, 30, 40};
        r.SRpt_VDate_TotHthLines(false);
    }
};

TEST_F(Lines, DisplayLinesMapToTheMasterLines) {
    Filter();
    cTestSRpt& r = *report;
    ASSERT_TRUE(r.SRpt_Needs_Restored());
    struct Case {
        Long line;
        bool found;
        Long master;
    } cases[] = {{1, true, 2}, {2, true, 3}, {3, true, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Long line = c.line;
        EXPECT_EQ(Get_MstrRecDisTbl_DisLNum(&r, line), c.found);
        EXPECT_EQ(line, c.master);
    }
    EXPECT_EQ(r.SRpt_MstrRecDisTbl_RecID_From_DisLNum(3), 9);
    EXPECT_EQ(r.SRpt_MstrRecDisTbl_RecID_From_DisLNum(2), 0);
    EXPECT_EQ(r.SRpt_MstrRecDisTbl_RecID_From_DisLNum(4), NilUI);
    EXPECT_EQ(r.SRpt_MstrRecDisTbl_RecLNum(9), 5);
    EXPECT_EQ(r.SRpt_RecDisTbl_RecLNum(9), 3);
    EXPECT_EQ(r.getLastRowID(), 5);
    // A record the master lacks appends at its end.
    Fill(r.SRpt_RecDisTbl(), {7, 0, 9, 11});
    Long line = 4;
    // Not found still yields a place: 6, one past the five master lines.
    EXPECT_FALSE(Get_MstrRecDisTbl_DisLNum(&r, line));
    EXPECT_EQ(line, 6);
    line = 4;
    EXPECT_TRUE(Get_Insert_MstrRecDisTbl_DisLNum(&r, line));
    EXPECT_EQ(line, 6);
}

TEST_F(Lines, RemovingAFilteredLineRemovesItsMasterLineToo) {
    for (bool del : {false, true}) {
        SCOPED_TRACE(del ? "delete" : "remove");
        Filter();
        cTestSRpt& r = *report;
        const Long shown = r.SRpt_TotHthLines(), master = r.SRpt_MstrTotHthLines();
        ASSERT_EQ(shown, 60);
        ASSERT_EQ(master, 100);
        if (del)
            r.SRpt_Delete_Record(0, 2, true, false, false);
        else
            r.SRpt_Remove_Record(0, 2, true, false, false);
        EXPECT_EQ(Ids(r.SRpt_RecDisTbl()), (std::vector<UInt>{7, 9}));
        EXPECT_EQ(Ids(r.SRpt_MstrRecDisTbl()), (std::vector<UInt>{5, 7, 0, 9}));
        EXPECT_EQ(r.SRpt_TotHthLines(), 40);
        EXPECT_EQ(r.SRpt_MstrTotHthLines(), 80);
        r.SRpt_Restore_Master_Info(false, false);
    }
}

TEST_F(Lines, AddingAndInsertingCountTheHeights) {
    cTestSRpt& r = *report;
    r.mDfltHeight = 18;
    r.SRpt_Add_Record(4, 3, false, false, false);
    EXPECT_EQ(Ids(r.SRpt_RecDisTbl()), (std::vector<UInt>{0, 0, 4}));
    EXPECT_EQ(r.SRpt_TotHthLines(), 3 * 18);
    r.mHeights = {0, 30};
    r.SRpt_Insert_Record(6, 2, false, false, false);
    EXPECT_EQ(Ids(r.SRpt_RecDisTbl()), (std::vector<UInt>{0, 6, 0, 4}));
    EXPECT_EQ(r.SRpt_TotHthLines(), 3 * 18 + 30);
    // Filtered, an insertion goes after the master line of the line above.
    r.SRpt_VDate_TotHthLines(false);
    r.SRpt_Load_Master_Info();
    Fill(r.SRpt_RecDisTbl(), {6, 4});
    r.mHeights = {};
    r.SRpt_VDate_TotHthLines(false);
    r.SRpt_Insert_Record(8, 2, true, false, false);
    EXPECT_EQ(Ids(r.SRpt_RecDisTbl()), (std::vector<UInt>{6, 8, 4}));
    EXPECT_EQ(Ids(r.SRpt_MstrRecDisTbl()), (std::vector<UInt>{0, 6, 8, 0, 4}));
    r.SRpt_Restore_Master_Info(true, false);
    EXPECT_EQ(Ids(r.SRpt_RecDisTbl()), (std::vector<UInt>{0, 6, 8, 0, 4}));
    EXPECT_EQ(r.SRpt_TotHthLines(), 5 * 18);
    EXPECT_EQ(r.SRpt_MstrTotHthLines(), NilL);
}

TEST_F(Lines, RestoringBringsBackTheSavedPeriod) {
    cTestSRpt& r = *report;
    cRecordingSRE editor;
    r.SRpt_Add_SRE(&editor);
    r.SetPeriod(At(2024, 6, 3), cDateTime::NilMoment, 26);
    r.SRpt_VDate();
    Filter();
    Calls loaded = editor.Take();
    EXPECT_EQ(loaded, (Calls{"SRE_Flag_Master_Info_Loaded(1)"}));
    r.SRpt_Set_StartDate(At(2024, 8, 1).day);
    r.SRpt_Set_FinishDate(At(2024, 8, 9).day);
    editor.Take();
    r.SRpt_Restore_Master_Info(true, true);
    const Calls calls = editor.Take();
    ASSERT_GE(calls.size(), 4u);
    EXPECT_EQ(Calls(calls.begin(), calls.begin() + 4),
              (Calls{"SRE_Flag_Master_Info_Loaded(0)", "SRE_VDate_VertOff(1)", "SRE_VDate(0,1)",
                     "SRE_Inval_Lines"}));
    EXPECT_EQ(r.SRpt_StartMom(), At(2024, 6, 3));
    // The period was given without a finish and comes back with one: 26 days from 3 June end on 28
    // June.
    EXPECT_EQ(r.SRpt_FinishMom(), At(2024, 6, 28));
    EXPECT_FALSE(r.SRpt_Needs_Restored());
    // Both saved moments are gone: a second restore has nothing to bring back.
    r.SRpt_Set_StartDate(At(2024, 8, 1).day);
    r.SRpt_Load_Master_Info();
    r.SetRestorePeriod(false);
    r.SRpt_Restore_Master_Info(false, false);
    EXPECT_EQ(r.SRpt_StartMom(), At(2024, 8, 1));
}

TEST_F(Lines, EditorsHearWhatChanged) {
    cTestSRpt& r = *report;
    cRecordingSRE a("a"), b("b");
    b.mActive = false;
    r.SRpt_Add_SRE(&a);
    r.SRpt_Add_SRE(&b);
    r.SRpt_Add_SRE(nullptr);
    EXPECT_EQ(r.SRpt_Num_SREs(), 2);
    // While the bottom scale mirrors the top one, a request for the top scales alone refreshes
    // both.
    r.SetBotMirrorsTop(true);
    r.SRpt_VDate_All_SREs(4, 4);
    EXPECT_EQ(a.Take(), (Calls{"SRE_VDate_HorizOff", "SRE_VDate(0,1)", "SRE_Inval_Top_Scales",
                               "SRE_Inval_Bot_Scales"}));
    EXPECT_TRUE(b.Take().empty());
    r.SetBotMirrorsTop(false);
    struct Case {
        Int what;
        const char* call;
    } cases[] = {{1, "invalidate"},
                 {2, "SRE_Inval_Lines"},
                 {3, "SRE_Inval_DateLines"},
                 {4, "SRE_Inval_Top_Scales"},
                 {5, "SRE_Inval_Bot_Scales"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        r.SRpt_VDate_All_SREs(1, c.what);
        EXPECT_EQ(a.Take(), (Calls{"SRE_VDate(0,1)", c.call}));
    }
    r.SRpt_VDate_All_SREs(1, 0);
    EXPECT_EQ(a.Take(), (Calls{"SRE_VDate(0,1)"}));

    a.mTopLine = 8;
    r.SRpt_VDate_SREs_For_TopDisLNum(5);
    EXPECT_EQ(a.mTopLine, 5);
    EXPECT_EQ(a.mTopValue2, 1);
    EXPECT_EQ(a.Take(), (Calls{"SRE_VDate_VertOff(5)", "SRE_VDate(0,1)", "SRE_Inval_TopDisLNum(MaxL)"}));
    r.SRpt_VDate_SREs_For_TopDisLNum(9);
    EXPECT_EQ(a.Take(), (Calls{"SRE_VDate_VertOff(9)", "SRE_VDate(0,1)", "SRE_Inval_TopDisLNum(9)"}));

    // A change of duration resets the origin of every editor past it, active or not.
    a.mColOrigin = 30;
    // With a limit of 20 only a, at 30, is past it. NilL reaches b too, at 10.
    b.mColOrigin = 10;
    r.SRpt_VDate_SREs_For_Mod_Duration(20);
    EXPECT_EQ(a.Take(), (Calls{"SRE_Reset_ColOrigin(2)"}));
    EXPECT_TRUE(b.Take().empty());
    r.SRpt_VDate_SREs_For_Mod_Duration(NilL);
    EXPECT_EQ(b.Take(), (Calls{"SRE_Reset_ColOrigin(2)"}));
    r.SRpt_Remove_SRE(&a);
    EXPECT_EQ(r.SRpt_SRE(1), &b);
    EXPECT_EQ(r.SRpt_SRE(2), nullptr);
}

// The y of a line comes from running heights, not from adding the lines above at each look.
TEST_F(Lines, LineTopsFollowTheHeights) {
    cTestSRpt& r = *report;
    FourLines();
    struct Case {
        Long line, top;
    } cases[] = {{0, 0}, {1, 0}, {2, 10}, {3, 30}, {4, 60}, {5, 100}, {6, 118}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(r.SRpt_DisLNum_Top(c.line), c.top);
    }
    struct YCase {
        Long y, line;
    } ys[] = {{-1, 0}, {0, 1}, {9, 1}, {10, 2}, {59, 3}, {60, 4}, {99, 4}, {100, 5}};
    for (const auto& c : ys) {
        SCOPED_TRACE(c.y);
        EXPECT_EQ(r.SRpt_DisLNum_From_yCoord(c.y), c.line);
    }
    r.SRpt_Remove_Record(0, 1, false, false, false);
    EXPECT_EQ(r.SRpt_DisLNum_Top(4), 60);
    EXPECT_EQ(r.SRpt_TotHthLines(), 90);
    EXPECT_EQ(r.SRpt_Tot_Hth(), 90);
    r.SetHdgHeights(40, 16);
    EXPECT_EQ(r.SRpt_Tot_Hth(), 90 + 42 + 18);
    Rect box;
    r.SRpt_Tot_EnclRect(&box);
    EXPECT_EQ(box.bottom, 90 + 42 + 18 + 1);
    r.Rpt_Clear();
    EXPECT_EQ(r.SRpt_RecDisTbl_NumLines(), 0);
    EXPECT_EQ(r.SRpt_TotHthLines(), 0);
}

// A line's height change moves the tops of the lines below it in place; tops that no longer
// hold the line's old height are dropped and rebuilt from the heights.
TEST_F(Lines, AHeightChangeMovesTheTopsBelowTheLine) {
    cTestSRpt& r = *report;
    FourLines();
    auto tops = [&r] {
        std::vector<Long> out;
        for (Long line = 1; line <= 6; ++line) out.push_back(r.SRpt_DisLNum_Top(line));
        return out;
    };
    // Dropping the tops first forces a fresh sum of the heights, the reference for the moved ones.
    auto rebuilt = [&r, &tops] {
        r.SRpt_Inval_LineTops();
        return tops();
    };
    struct Case {
        Long line;
        Int height, told;  // the new height and the old one the caller gives
    } cases[] = {{2, 25, 20}, {1, 4, 10}, {4, 60, 40}, {3, 30, 30}, {2, 12, 99}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line * 1000 + c.height);
        (void)tops();  // the tops are valid before the change
        const Int old = r.SRpt_LineHth(c.line);
        r.mHeights[size_t(c.line - 1)] = c.height;
        r.SRpt_Adj_LineHth(c.line, c.height, c.told);
        const std::vector<Long> moved = tops();
        EXPECT_EQ(moved, rebuilt());
        EXPECT_EQ(r.SRpt_DisLNum_From_yCoord(moved[size_t(c.line - 1)]), c.line);
        if (c.told == old) {
            EXPECT_EQ(r.SRpt_TotHthLines(), moved[4]);
        }
    }
}

}  // namespace
