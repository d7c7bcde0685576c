// A schedule document's window on the X server as the program shows it: built by the shell
// over a new document that last showed the schedule view, with its toolbar, status bar and the
// schedule view's format bar. A screenshot is left for the developer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DocumentWindowFixture.h"
#include "database/db/cDBMgr.h"
#include "document/cVPlnDB.h"
#include "graphics/host/cFileGraphicsHost.h"
#include "platform/InstallPlatformHosts.h"
#include "platform/core/Preferences.h"
#include "platform/core/Toolbar.h"
#include "platform/core/Window.h"
#include "platform/layer/ScrollBarControlHost.h"
#include "shell/toolbar/TToolbar.h"
#include "shell/window/ShellWindowHosts.h"
#include "shell/window/cDocumentWindow.h"
#include "support/PackageEnvironment.h"
#include "support/TempDir.h"
#include "viewengine/InstallViewEngineHosts.h"
#include "viewengine/scroll/IScrollBarControl.h"
#include "viewmodel/report/cSRpt.h"
#include "views/InstallViewsHosts.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

class DocumentWindowGui : public DocumentWindowFixture {
protected:
    DocumentWindowGui() : DocumentWindowFixture(1200, 700) {}

    void SetUpServices() override {
        // The saved toolbar configuration goes to this test's own settings folder.
        for (const char* var : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
            mEnv.Set(var, mHome.str());
        // The shipped data folder: the toolbar icons are registered from its resources.
        mEnv.Set("VANTREL_DATA_DIR", VANTREL_SOURCE_DIR);
        plat::Preferences::Reset();
        // The toolbar's icons come from the shipped resources, as the program's drawing host finds them.
        mGraphicsBefore = ZOV::GraphicsHost_Get();
        ZOV::GraphicsHost_Set(&mGraphics);
        mEnvironment.SetUp();
        ScrollBarControlHost_Set(&plat::ScrollBarControlHost::Shared());
    }
    void SetUp() override {
        DocumentWindowFixture::SetUp();
        if (HasFatalFailure()) return;
        InstallViewEngineHosts();
        InstallPlatformHosts();
        InstallViewsHosts();
        InstallShellWindowHosts();
    }
    void TearDown() override {
        // The document windows go before the fixture disposes of what is left of the windows.
        for (plat::Window* w : plat::WindowList())
            if (auto* window = cMacDocumentWindow::FromWindowRef(w)) delete window;
        DocumentWindowFixture::TearDown();
    }
    void ReleaseContent() override {
        if (mDoc && wDBMgr) wDBMgr->DBMgr_Close_DB(mDoc);
        mDoc = nullptr;
    }
    void TearDownHosts() override {
        UninstallShellWindowHosts();
        UninstallPlatformHosts();
    }
    void TearDownServices() override {
        ScrollBarControlHost_Set(nullptr);
        mEnvironment.TearDown();
        ZOV::GraphicsHost_Set(mGraphicsBefore);
        plat::Preferences::Reset();
    }

    // A new document placed where the screenshot looks, showing the schedule view.
    cDocumentWindow* ShowDocument() {
        mDoc = BUILD_VPlnDB(false);
        if (!mDoc) return nullptr;
        mDoc->setViewType(cDocumentWindow::kViewTypeSchedule);
        if (auto* model = dynamic_cast<cSRpt*>(mDoc->DB_Rpt(1))) {
            const Rect placement{Int(kY), Int(kX), Int(kY + mHeight), Int(kX + mWidth)};
            model->SRpt_Set_WindowUserStateRect(placement);
            model->SRpt_Set_WindowNormalBounds(placement);
        }
        if (!SHOW_VPlnDB_SCHEDULE(mDoc, true, nullptr)) return nullptr;
        return cDocumentWindow::frontDocumentWindowForDB(mDoc, false);
    }

    testsupport::TempDir mHome{"vantrel-docwindow-gui"};
    testsupport::EnvScope mEnv;
    testsupport::PackageEnvironment mEnvironment;
    ZOV::cFileGraphicsHost mGraphics{std::string(VANTREL_SOURCE_DIR) + "/resources"};
    ZOV::IGraphicsHost* mGraphicsBefore = nullptr;
    cVPlnDB* mDoc = nullptr;
};

TEST_F(DocumentWindowGui, TheDocumentWindowPaintsItsToolbarStatusBarAndFormatBar) {
    // A first window tells which items the application offers; all of them become the saved
    // configuration, which the next window's toolbar takes up.
    std::vector<std::string> all;
    {
        cDocumentWindow* first = ShowDocument();
        ASSERT_NE(first, nullptr);
        ASSERT_NE(first->toolbar(), nullptr);
        plat::Toolbar* bar = first->toolbar()->GetToolbarRef();
        ASSERT_NE(bar, nullptr);
        for (const std::string& id : bar->AllowedIdentifiers())
            if (!plat::Toolbar::IsSystemIdentifier(id)) all.push_back(id);
        delete first;
        ReleaseContent();
    }
    ASSERT_EQ(all.size(), 23u);
    plat::Toolbar::SaveConfiguration(TToolbar::ApplicationToolbarIdentifier(), all,
                                     plat::kHIToolbarDisplayModeIconAndLabel);

    cDocumentWindow* window = ShowDocument();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->toolbar(), nullptr);
    EXPECT_EQ(window->toolbar()->GetToolbarRef()->ItemIdentifiers(), all);
    ASSERT_EQ(window->displayedMainUtil(), window->scheduleReportEditor());
    EXPECT_NE(window->windowStatBar(), nullptr);
    EXPECT_EQ(window->currentFormatBarIdentifier(), "ScheduleViewFormatBar");
    mWindow = window->GetWindowRef();
    cStr title;
    window->getWindowTitle(title);
    std::string t;
    title.Str_Get_UTF8string(t);
    for (int i = 0; i < 200 && !mX.FindTopLevel(t.c_str()); ++i) Pump(1);
    ASSERT_NE(mX.FindTopLevel(t.c_str()), 0u) << "the window is not on the screen";
    for (int i = 0; i < 200 && mX.PixelAt(kX + 300, kY + 200) == 0; ++i) Pump(1);
    // As the heartbeat does: the items take their states from the command chain.
    window->updateToolbarItemsStatus();
    Pump(20);
    // Every item shows a picture: its icon from the shipped resources, or its own view.
    for (plat::ToolbarItem* item : window->toolbar()->GetToolbarRef()->Items())
        EXPECT_TRUE(item->Icon() || item->CustomView()) << item->Identifier() << " shows no picture";
    // Toolbar, format bar, view and status bar: far more than a blank window's few colours.
    EXPECT_GT(Screenshot("document-window"), 8u);
    EXPECT_GT(mX.DarkPixels(kX, kY, mWidth, mHeight), 500u);
    // Icons only: the narrower items all fit the strip, for the developer to look at.
    window->toolbar()->GetToolbarRef()->SetDisplayMode(plat::kHIToolbarDisplayModeIconOnly);
    Pump(20);
    EXPECT_GT(Screenshot("document-window-icons"), 8u);
}

}  // namespace
