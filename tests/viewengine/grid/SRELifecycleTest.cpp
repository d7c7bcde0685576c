/*
 * Runs a grid editor through construction, first show, deactivation, hiding and disposal, and
 * reads its state back after those steps. The test class supplies a recording view host, window
 * and scroll bar host. A test then builds an SREFixture on that host to get the editor with its
 * report, document and records. The scroll bars come into being with the first Util_Show, so bar
 * checks have to follow it.
 */
#include <gtest/gtest.h>

#include "../RecordingViews.h"
#include "../ViewEngineTestSupport.h"
#include "support/RecordingScrollBars.h"
#include "support/SREFixture.h"
#include "viewengine/scroll/cSRESBar.h"

namespace {

class SRELifecycle : public testing::Test {
protected:
    SRELifecycle() : window(host) {
        // Rect fields run top, left, bottom, right. The area is 615 high and 1015 wide, so two
        // 15-pixel bars leave 600 by 1000 for the grid.
        host.usable = Rect{0, 0, 615, 1015};
        host.window = &window;
    }
    // The host comes first because the window's constructor takes it, and so it also outlives the
    // window.
    cRecordingViewHost host;
    cRecordingView window;
    cRecordingSBarHost controls;
};

TEST_F(SRELifecycle, ANewEditorStartsAtTheTopLeftOfItsScrollingColumns) {
    SREFixture f(host);
    const cTestSRE& e = *f.editor;
    EXPECT_EQ(e.SRE_NumLines(), 15);  // 5 records and 10 entry lines
    EXPECT_EQ(e.SRE_TopDisLNum(), 1);
    EXPECT_EQ(e.SRE_ColOrigin(), 3);
    EXPECT_EQ(e.SRE_VertOff(), 0);
    EXPECT_EQ(e.SRE_HorizOff(), 0);
    EXPECT_EQ(e.SRE_LoadedLine(), 0);
    EXPECT_EQ(e.SRE_LastSelLine(), 1);
    EXPECT_EQ(e.SRE_LastSelCol(), 1);
    EXPECT_EQ(e.SRE_vSBar(), nullptr);  // built before the first show
    EXPECT_EQ(f.report->SRpt_Num_SREs(), 1);
    EXPECT_EQ(f.report->SRpt_SRE(1), static_cast<const ISRE*>(&e));
    EXPECT_EQ(e.utilDB(), f.doc.get());
}

TEST_F(SRELifecycle, ShowingBuildsAndPlacesTheScrollBars) {
    SREFixture f(host);
    cTestSRE& e = *f.editor;
    e.Util_Show(true);
    ASSERT_NE(e.SRE_vSBar(), nullptr);
    ASSERT_NE(e.SRE_hSBar(), nullptr);
    ASSERT_NE(e.SRE_UsageSBar(), nullptr);
    EXPECT_EQ(e.SRE_vSBar()->SBar_Direction(), cSBar::kVertical);
    EXPECT_EQ(e.SRE_vSBar()->BSBar_LineStep(), 20);
    // NilI means no fixed page step: a page is then the visible extent.
    EXPECT_EQ(e.SRE_vSBar()->BSBar_PageStep(), NilI);
    const Rect v = e.SRE_vSBar()->SBar_CntlRect(), h = e.SRE_hSBar()->SBar_CntlRect();
    // The vertical bar stops at 600 and the horizontal one at 1000, which leaves a free 15-pixel
    // corner.
    EXPECT_EQ((std::vector<Int>{v.top, v.left, v.bottom, v.right}), (std::vector<Int>{0, 1000, 600, 1015}));
    EXPECT_EQ((std::vector<Int>{h.top, h.left, h.bottom, h.right}), (std::vector<Int>{600, 0, 615, 1000}));
    EXPECT_TRUE(e.SRE_vSBar()->SBar_Visible());
    EXPECT_FALSE(e.SRE_UsageSBar()->SBar_Visible());  // not wanted
    EXPECT_GE(e.menuRefreshes, 1);                    // activation refreshes the menus
    e.Util_Activate(false);
    EXPECT_FALSE(static_cast<cRecordingSBarControl*>(e.SRE_vSBar()->SBar_Control())->active);
    e.Util_Hide();
    EXPECT_FALSE(e.SRE_vSBar()->SBar_Visible());
}

TEST_F(SRELifecycle, RecordAccessFollowsTheDisplayTable) {
    SREFixture f(host);
    cTestSRE& e = *f.editor;
    EXPECT_EQ(e.SRE_RecDisTbl_RecID(1), f.records[0]);
    EXPECT_EQ(e.SRE_RecDisTbl_RecID(5), f.records[4]);
    EXPECT_EQ(e.SRE_RecDisTbl_RecID(6), NilUI);
    EXPECT_EQ(e.SRE_RecDisTbl_RecID(0), NilUI);
    EXPECT_EQ(e.SRE_SRpt_DisLNum(4), 4);
    // The 9s differ from the expected results, so a call that wrote nothing would show.
    UInt file = 9, field = 9;
    e.SRE_Get_Column_FileID_FldID(1, &file, &field);
    EXPECT_EQ(file, 4);
    EXPECT_EQ(field, 2);
    e.SRE_Get_Column_FileID_FldID(3, &file, &field);  // a timeline column
    EXPECT_EQ(file, 0);
    EXPECT_EQ(field, 0);
    UInt rec = 0;
    e.SRE_Get_Record_From_Cell(2, 1, 1, &file, &rec);
    EXPECT_EQ(file, 4);
    EXPECT_EQ(rec, f.records[1]);
    EXPECT_EQ(e.SRE_Get_NumCellLines(2, 1), 0);  // the report's own file
    EXPECT_TRUE(e.SRE_Enter_LRBf(nullptr));
    e.SRE_Load_LRBf(3, 4);
    // The loaded line is 3 until the buffer is disposed of, then 0 for none.
    EXPECT_EQ(e.SRE_LoadedLine(), 3);
    e.SRE_Disp_LRBf();
    EXPECT_EQ(e.SRE_LoadedLine(), 0);
}

TEST_F(SRELifecycle, AClosedEditorLeavesItsReport) {
    SREFixture f(host);
    // Construction alone adds the editor to the report's list, and disposal takes it off again.
    auto* second = new cTestSRE(host, host.useableRect(), f.doc.get(), f.report);
    EXPECT_EQ(f.report->SRpt_Num_SREs(), 2);
    DISP_Obj(second);
    EXPECT_EQ(f.report->SRpt_Num_SREs(), 1);
    EXPECT_TRUE(f.editor->Util_Context_Click(Point{10, 10}));
}

// The view model undoes the selection's highlight through its editor interface; the editor's
// own undo runs, and the shell hears of it.
TEST_F(SRELifecycle, UndoingTheSelectionThroughTheViewModelReachesTheShell) {
    SREFixture f(host);
    cScriptedChainHost chain;
    CommandChainHost_Set(&chain);
    static_cast<ISRE*>(f.editor)->Util_Undo_Sel();
    // The chain is a local variable, so the global pointer to it must be cleared before the test
    // returns.
    CommandChainHost_Set(nullptr);
    EXPECT_EQ(chain.calls, (std::vector<std::string>{"UApp_Undo_Util_Sel"}));
}

}  // namespace
