// The bar-styles item on a real window's toolbar over a document with five bar styles: a click
// on its face opens the menu of drawn samples, another connection to the X server takes a
// screenshot of it open, and a sample chosen from inside the menu's loop goes onto the selected
// bars.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "GanttWindowFixture.h"
#include "XServer.h"
#include "core/table/cVLT.h"
#include "database/db/cDBMgr.h"
#include "document/IDocumentViewModel.h"
#include "document/cVPlnDB.h"
#include "document/commands/EditCmdView.h"
#include "platform/controls/DrawnMenu.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Menu.h"
#include "platform/core/Toolbar.h"
#include "platform/core/Window.h"
#include "shell/toolbar/BarStylesToolbarItem.h"
#include "shell/toolbar/TToolbar.h"
#include "support/RecordingRecalcEngines.h"
#include "support/ScheduleChainHost.h"
#include "support/TempDir.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

class BarStylesMenuGui_Chain : public cScheduleChainHost {
public:
    cVPlnDB* documentDatabase(CommandHandler* w) override { return w && w == window ? document : nullptr; }
    cVPlnDB* document = nullptr;
};

// What the timer inside the menu's loop sees and does.
struct BarStylesMenuGui_Watch {
    std::atomic<bool> shot{false};
    bool seen = false;
    UInt choose = 0;
    static void Fire(plat::EventLoopTimerRef, void* self) {
        auto* w = static_cast<BarStylesMenuGui_Watch*>(self);
        if (!plat::OpenDrawnMenuWindow()) return;
        w->seen = true;
        if (w->shot) plat::CloseOpenDrawnMenu(w->choose);
    }
};

class BarStylesMenuGui : public GanttWindowFixture {
protected:
    void SetUpServices() override {
        // The toolbar saves its configuration in this test's own home.
        for (const char* var : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
            mEnv.Set(var, mHome.str());
        GanttWindowFixture::SetUpServices();
    }
    void SetUp() override {
        GanttWindowFixture::SetUp();
        if (HasFatalFailure()) return;
        mOldChain = CommandChainHost_Get();
        CommandChainHost_Set(&mChain);
    }
    void ReleaseContent() override {
        mToolbar.reset();
        GanttWindowFixture::ReleaseContent();
    }
    void TearDownHosts() override {
        CommandChainHost_Set(mOldChain);
        GanttWindowFixture::TearDownHosts();
    }
    // Five bar styles, the document's first five; the bars take the first three.
    void PrepareDocument() override {
        cVPlnDB* doc = mFixture->doc;
        cVLT* order = doc->VPlnDB_BarStyleOrdTbl();
        ASSERT_GE(order->mNumLines, 5);
        order->Set_NumLines(5);
        for (Long i = 1; i <= 5; ++i) {
            UInt id = 0;
            order->Get_LData(i, &id);
            mStyles.push_back(id);
        }
        doc->DB_Set_Int(kBarsFile, 26, mABC.barA, Int(mStyles[0]));
        doc->DB_Set_Int(kBarsFile, 26, mABC.barB, Int(mStyles[1]));
        doc->DB_Set_Int(kBarsFile, 26, mABC.barC, Int(mStyles[2]));
        doc->VPlnDB_SchedViewModel()->setCurrentBarStyleId(mStyles[1]);
        // The fixture's bars carry dates of their own, which a recalculation would replace.
        mFixture->report->VPlnSRpt_Set_RecalcEngines(&mEngines);
        wDBMgr->DBMgr_Set_CurDB(doc);
    }
    void EditorMade() override {
        mChain.window = mDocumentWindow;
        mChain.shown = mFixture->editor;
        mChain.schedule = mFixture->editor;
        mChain.document = mFixture->doc;
    }

    testsupport::TempDir mHome{"vantrel-barstyles-gui"};
    testsupport::EnvScope mEnv;
    BarStylesMenuGui_Chain mChain;
    ICommandChainHost* mOldChain = nullptr;
    std::unique_ptr<TToolbar> mToolbar;
    std::vector<UInt> mStyles;
    cRecordingEngines mEngines{false};
};

TEST_F(BarStylesMenuGui, TheMenuOfSamplesOpensFromTheFaceAndAppliesTheChosenStyle) {
    ASSERT_NO_FATAL_FAILURE(Show("Bar Styles Menu"));
    ASSERT_EQ(mStyles.size(), 5u);
    const std::string identifier = TToolbar::ItemIdentifier(BarStylesToolbarItem::kSuffix);
    (void)TToolbarItem::RegisterItemClass(identifier, &BarStylesToolbarItem::Construct);
    mToolbar = std::make_unique<TToolbar>(TToolbar::ApplicationToolbarIdentifier(), mWindow);
    mToolbar->AllowedItems_Add(identifier);
    plat::Toolbar* bar = mToolbar->GetToolbarRef();
    ASSERT_NE(bar, nullptr);
    bar->SetItemIdentifiers({identifier});
    // Whatever display an earlier toolbar of the identifier saved, the face shows.
    bar->SetDisplayMode(plat::kHIToolbarDisplayModeIconAndLabel);
    mToolbar->Show(true);
    ASSERT_EQ(bar->Items().size(), 1u);
    auto* item = dynamic_cast<BarStylesToolbarItem*>(TToolbarItem::FromToolbarItem(bar->Items()[0]));
    ASSERT_NE(item, nullptr);
    plat::View* face = item->GetCustomView();
    ASSERT_NE(face, nullptr);
    mFixture->Select(kSel_Items, Item_SelTL(mFixture->LineOf(mABC.activityA), kBarsFile, mABC.barA));
    mFixture->Select(kSel_Items, Item_SelTL(mFixture->LineOf(mABC.activityC), kBarsFile, mABC.barC));
    Pump(20);

    const plat::HIRect f = face->FrameInWindow();
    const int faceX = kX + int(f.origin.x + f.size.width / 2),
              faceY = kY + int(f.origin.y + f.size.height / 2);
    std::filesystem::create_directories(VANTREL_SCREENSHOT_DIR);
    const std::string dir = VANTREL_SCREENSHOT_DIR;
    // The sample entries start below the dialog entry and the separator.
    const int menuLeft = kX + int(f.origin.x) + 5, menuTop = kY + int(f.MaxY()) + 3;
    const int samplesTop = menuTop + int(plat::DrawnMenu::kBorder + plat::DrawnMenu::kTextItemHeight +
                                         plat::DrawnMenu::kSeparatorHeight);
    BarStylesMenuGui_Watch watch;
    watch.choose = 3 + 3;  // the fourth style
    size_t colours = 0, darkSamples = 0;
    std::thread watcher([&] {
        XServer x;
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        x.Click(faceX, faceY);
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        colours = x.Screenshot(dir + "/bar-styles-menu.png", kX, kY, mWidth, mHeight);
        darkSamples = x.DarkPixels(menuLeft, samplesTop, BarStylesToolbarItem::kMenuItemWidth + 20,
                                   5 * BarStylesToolbarItem::kMenuItemHeight);
        watch.shot = true;
    });
    plat::EventLoopTimerRef timer = nullptr;
    plat::InstallEventLoopTimer(0.1, 0.1, &BarStylesMenuGui_Watch::Fire, &watch, &timer);
    for (int i = 0; i < 400 && !(watch.seen && !plat::OpenDrawnMenuWindow() && watch.shot); ++i)
        DispatchOne();
    watcher.join();
    // Should the menu never close, nothing keeps the loop waiting.
    if (plat::OpenDrawnMenuWindow()) plat::CloseOpenDrawnMenu();
    plat::RemoveEventLoopTimer(timer);

    EXPECT_TRUE(watch.seen) << "the click on the face opened no drawn menu";
    EXPECT_GE(colours, 8u) << "the screenshot shows too few colours";
    EXPECT_GT(darkSamples, 100u) << "no samples were seen in the menu";
    cVPlnDB* doc = mFixture->doc;
    EXPECT_EQ(UInt(doc->DB_Get_Int(kBarsFile, kBarsFile, 26, mABC.barA)), mStyles[3]);
    EXPECT_EQ(UInt(doc->DB_Get_Int(kBarsFile, kBarsFile, 26, mABC.barC)), mStyles[3]);
    EXPECT_EQ(UInt(doc->DB_Get_Int(kBarsFile, kBarsFile, 26, mABC.barB)), mStyles[1]);
    EXPECT_EQ(doc->VPlnDB_SchedViewModel()->getCurrentBarStyleId(), mStyles[3]);
    Pump(10);
    Screenshot("bar-styles-applied");
}

}  // namespace
