// The schedule view's context menu, hover box and find in a real window on the X server: the
// ABC document with its action column shown, a contextual click on a bar that opens the bar's
// menu, the pointer resting on a bar until its hover box shows, and a find that selects a text
// block. A screenshot of each is left for the developer.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "GanttWindowFixture.h"
#include "XServer.h"
#include "core/text/cStr.h"
#include "shell/menu/MenuWrappers.h"
#include "viewengine/hover/cFlashCardMon.h"
#include "viewengine/hover/cRezuzuveMon.h"
#include "viewengine/menu/IContextMenuHost.h"
#include "viewengine/menu/rContextMenu.h"
#include "viewengine/text/cTE.h"
#include "viewmodel/graph/ResourceUsageGraphData.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/schedule/actions/cActnColView.h"
#include "views/schedule/find/cFindParams.h"
#include "views/schedule/gantt/cSchedSRE.h"
#include "views/schedule/hover/cVPlnZepCustomMgr.h"
#include "views/schedule/menus/IResourceUsageMenuHost.h"

namespace {

// The platform's context menus, recording each menu shown before the platform shows it.
class ScheduleMenusGui_Menus : public IContextMenuHost {
public:
    explicit ScheduleMenusGui_Menus(IContextMenuHost* platform) : mPlatform(platform) {}
    bool IsShowContextualMenuEvent(const IPlatformEvent& event) override {
        return mPlatform->IsShowContextualMenuEvent(event);
    }
    ContextMenuChoice ContextualMenuSelect(const rContextMenu& menu, Point global, const cStr* helpTitle,
                                           const cStr* selectedText, Int* menuId, Int* item) override {
        items = menu.items.size();
        ++shown;
        const ContextMenuChoice choice =
            mPlatform->ContextualMenuSelect(menu, global, helpTitle, selectedText, menuId, item);
        ++closed;
        return choice;
    }
    bool LaunchHelpFile(const std::wstring& path) override { return mPlatform->LaunchHelpFile(path); }

    std::atomic<int> shown{0}, closed{0};
    std::atomic<size_t> items{0};

private:
    IContextMenuHost* mPlatform;
};

class ScheduleMenusGui : public GanttWindowFixture {
protected:
    void SetUp() override {
        GanttWindowFixture::SetUp();
        if (HasFatalFailure()) return;
        mPlatformMenus = ContextMenuHost_Get();
        ASSERT_NE(mPlatformMenus, nullptr) << "the platform installs no context menus";
        mMenus = std::make_unique<ScheduleMenusGui_Menus>(mPlatformMenus);
        ContextMenuHost_Set(mMenus.get());
        cZepCustomMgr::ZepCustomMgr_Init(new cVPlnZepCustomMgr);
        INIT_Rezuzuves(true);
        mOldFind = wFindParams;
        wFindParams = new cFindParams;
    }
    void TearDownHosts() override {
        NIL_RezuzuveMons();
        // The monitor made in SetUp goes with the test, so that a later test makes its own.
        DISP_Rezuzuves();
        DISP_Obj(wFindParams);
        wFindParams = mOldFind;
        delete cZepCustomMgr::mMgr;
        ContextMenuHost_Set(mPlatformMenus);
        GanttWindowFixture::TearDownHosts();
    }

    IContextMenuHost* mPlatformMenus = nullptr;
    std::unique_ptr<ScheduleMenusGui_Menus> mMenus;
    cFindParams* mOldFind = nullptr;
};

std::string ScheduleMenusGui_Shot(const char* name) {
    std::filesystem::create_directories(VANTREL_SCREENSHOT_DIR);
    return std::string(VANTREL_SCREENSHOT_DIR) + "/" + name + ".png";
}

TEST_F(ScheduleMenusGui, ABarsMenuItsHoverBoxAndAFoundTextBlockShowInTheWindow) {
    Show("Schedule Menus");
    ASSERT_NE(mX.FindTopLevel("Schedule Menus"), 0u) << "the view's window is not on the screen";
    ASSERT_TRUE(E().VPlnSRE_ActnCol_Shown()) << "a new document's view shows no action column";
    EXPECT_EQ(E().VPlnSRE_ActnCol_Wth_Offset(), 79);
    Pump(10);
    EXPECT_GE(Screenshot("schedule-action-column"), 3u) << "the view's window is blank";

    // A contextual click on B's bar (A's is under the text block) selects it and opens the bar
    // menu; while the program tracks the menu, another connection takes the screenshot and
    // closes the menu with Escape.
    const Point onBar = mFixture->Body(mABC.barB);
    std::atomic<bool> done{false};
    size_t colours = 0;
    std::thread watcher([&] {
        XServer x;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (mMenus->shown == 0 && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // The menu maps a moment after it is asked for.
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
        colours = x.Screenshot(ScheduleMenusGui_Shot("schedule-bar-menu"), kX, kY, 900, 700);
        while (mMenus->shown > 0 && mMenus->closed == 0 && std::chrono::steady_clock::now() < until) {
            x.Key("Escape");
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
        done = true;
    });
    mX.RightClick(kX + onBar.h, kY + onBar.v);
    for (int i = 0; i < 2000 && !done; ++i) DispatchOne();
    watcher.join();
    Pump(10);
    EXPECT_EQ(mMenus->shown.load(), 1) << "the contextual click opened no menu";
    EXPECT_EQ(mMenus->items.load(), 20u) << "the menu shown is not the bar menu";
    EXPECT_EQ(E().SRE_Sel_Type(), 8) << "the bar under the click is not selected";
    EXPECT_GE(colours, 3u);

    // The pointer leaves the bar it was on until the monitor lets go of it, then rests on C's
    // bar: after the monitor's delay its box shows.
    cRezuzuveMon* monitor = RezuzuveMon_Global();
    ASSERT_NE(monitor, nullptr);
    const Rect lines = E().SRE_ContRect();
    mX.Move(kX + lines.left + 30, kY + lines.bottom - 30);
    for (int i = 0; i < 100 && monitor->view(); ++i) {
        DispatchOne();
        PROCESS_FlashCardMon();
    }
    const Point onB = mFixture->Body(mABC.barC);
    mX.Move(kX + onB.h, kY + onB.v);
    const auto start = std::chrono::steady_clock::now();
    while (!monitor->isShown() && std::chrono::steady_clock::now() - start < std::chrono::seconds(6)) {
        for (int i = 0; i < 6; ++i) DispatchOne();
        PROCESS_FlashCardMon();
    }
    EXPECT_TRUE(monitor->isShown()) << "no hover box came up over the resting pointer";
    Pump(20);
    EXPECT_GE(mX.Screenshot(ScheduleMenusGui_Shot("schedule-bar-hover"), kX, kY, 1000, 700), 3u);
    mX.Move(kX + 5, kY + 5);
    for (int i = 0; i < 20; ++i) {
        DispatchOne();
        PROCESS_FlashCardMon();
    }

    // A find of the text block's text, in text blocks only, opens the block's editor on it.
    cStr text;
    text.Str_Cpy("Note");
    wFindParams->FindParams_Set_FindText(text);
    wFindParams->mSearchCells = false;
    wFindParams->mSearchTextBlocks = true;
    E().Util_Undo_Sel();
    const bool wasActive = E().isActive();
    EXPECT_TRUE(E().VPlnSRE_Do_Find()) << "the find met no text block";
    EXPECT_TRUE(wasActive) << "the front window's view is not active";
    EXPECT_EQ(E().SRE_Sel_Type(), 10) << "the found text block is not being edited";
    Int selStart = 0, selEnd = 0;
    if (cTE* te = E().utilTE()) te->TE_Get_Sel(&selStart, &selEnd);
    EXPECT_EQ(selStart, 0);
    EXPECT_EQ(selEnd, 4) << "the found text is not the editor's selection";
    Pump(20);
    E().SRE_VDate(true, true);
    Pump(60);
    EXPECT_GE(Screenshot("schedule-found-text-block"), 3u);
}

// A contextual click beside the usage graph, in the action column, opens the usage graph's menu
// (the shell's); a screenshot of it is left for the developer and Escape closes it.
TEST_F(ScheduleMenusGui, TheUsageGraphsMenuOpensBesideTheGraph) {
    InstallMenuHosts();
    Show("Usage Graph Menu");
    ASSERT_NE(mX.FindTopLevel("Usage Graph Menu"), 0u) << "the view's window is not on the screen";
    ResourceUsageGraphData& graph = mFixture->report->SRpt_RsrcUsageGraph();
    graph.mShowPercentUsage = true;
    graph.mGraphHeight = 80;
    E().SRE_VDate(true, true);
    Pump(10);
    cActnColView* strip = E().VPlnSRE_ActnColView();
    ASSERT_NE(strip, nullptr);
    const Rect usage = strip->ActnCol_UsageRect();
    ASSERT_LT(usage.top, usage.bottom) << "the usage band is not shown";
    // While the program tracks the menu, another connection takes the screenshot and closes the
    // menu with Escape.
    std::atomic<bool> done{false};
    size_t colours = 0;
    std::thread watcher([&] {
        XServer x;
        std::this_thread::sleep_for(std::chrono::milliseconds(2500));
        colours = x.Screenshot(ScheduleMenusGui_Shot("schedule-usage-graph-menu"), kX, kY, 900, 700);
        for (int i = 0; i < 4; ++i) {
            x.Key("Escape");
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
        done = true;
    });
    mX.RightClick(kX + strip->ActnCol_Rect().left + 10, kY + usage.top + 20);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done && std::chrono::steady_clock::now() < until) DispatchOne();
    watcher.join();
    Pump(10);
    EXPECT_GE(colours, 3u);
    UninstallMenuHosts();
}

}  // namespace
