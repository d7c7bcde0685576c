// The program's menu bar over a schedule document's window on the X server: the application
// object reads the shipped menu bar and answers the menus' commands through the command chain;
// opening the File menu greys and fills it from the front document. A screenshot is left for the
// developer.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "DocumentWindowFixture.h"
#include "database/db/cDBMgr.h"
#include "document/cVPlnDB.h"
#include "graphics/host/cFileGraphicsHost.h"
#include "platform/InstallPlatformHosts.h"
#include "platform/core/Menu.h"
#include "platform/core/Preferences.h"
#include "platform/core/Window.h"
#include "platform/layer/ScrollBarControlHost.h"
#include "shell/app/cVPlnApp.h"
#include "shell/window/ShellWindowHosts.h"
#include "shell/window/cDocumentWindow.h"
#include "support/PackageEnvironment.h"
#include "support/TempDir.h"
#include "viewengine/InstallViewEngineHosts.h"
#include "viewengine/scroll/IScrollBarControl.h"
#include "viewmodel/report/cSRpt.h"
#include "views/InstallViewsHosts.h"

namespace {

class FileMenuGui : public DocumentWindowFixture {
protected:
    FileMenuGui() : DocumentWindowFixture(760, 520) {}

    void SetUpServices() override {
        for (const char* var : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
            mEnv.Set(var, mHome.str());
        mEnv.Set("VANTREL_DATA_DIR", VANTREL_SOURCE_DIR);
        plat::Preferences::Reset();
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
        // With the backend in place, so that the menu bar it reads is shown.
        mApp = std::make_unique<cVPlnApp>(nullptr);
        mApp->InstallEventHandlers();
    }
    void TearDown() override {
        for (plat::Window* w : plat::WindowList())
            if (auto* window = cMacDocumentWindow::FromWindowRef(w)) delete window;
        plat::SetRootMenu(nullptr);
        mApp.reset();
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

    testsupport::TempDir mHome{"vantrel-filemenu-gui"};
    testsupport::EnvScope mEnv;
    testsupport::PackageEnvironment mEnvironment;
    ZOV::cFileGraphicsHost mGraphics{std::string(VANTREL_SOURCE_DIR) + "/resources"};
    ZOV::IGraphicsHost* mGraphicsBefore = nullptr;
    std::unique_ptr<cVPlnApp> mApp;
    cVPlnDB* mDoc = nullptr;
};

TEST_F(FileMenuGui, TheFileMenuOpensOverADocumentWindow) {
    plat::MenuRef bar = plat::GetRootMenu();
    ASSERT_NE(bar, nullptr) << "the application read no menu bar";
    plat::MenuRef file = bar->Item(1)->submenu;
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(bar->Item(1)->text, u"File");

    mDoc = BUILD_VPlnDB(false);
    ASSERT_NE(mDoc, nullptr);
    mDoc->setViewType(cDocumentWindow::kViewTypeSchedule);
    if (auto* model = dynamic_cast<cSRpt*>(mDoc->DB_Rpt(1))) {
        const Rect placement{Int(kY), Int(kX), Int(kY + mHeight), Int(kX + mWidth)};
        model->SRpt_Set_WindowUserStateRect(placement);
        model->SRpt_Set_WindowNormalBounds(placement);
    }
    ASSERT_TRUE(SHOW_VPlnDB_SCHEDULE(mDoc, true, nullptr));
    cDocumentWindow* window = cDocumentWindow::frontDocumentWindowForDB(mDoc, false);
    ASSERT_NE(window, nullptr);
    cStr title;
    window->getWindowTitle(title);
    std::string t;
    title.Str_Get_UTF8string(t);
    for (int i = 0; i < 200 && !mX.FindTopLevel(t.c_str()); ++i) Pump(1);
    ASSERT_NE(mX.FindTopLevel(t.c_str()), 0u) << "the window is not on the screen";
    for (int i = 0; i < 200 && mX.PixelAt(kX + 300, kY + 220) == 0; ++i) Pump(1);

    unsigned long strip = 0;
    for (int i = 0; i < 200 && !(strip = mX.FindTopLevel("Vantrel Schedule Menu Bar")); ++i) Pump(1);
    ASSERT_NE(strip, 0u) << "no menu bar";
    int x = 0, y = 0, width = 0, height = 0;
    ASSERT_TRUE(mX.Geometry(strip, &x, &y, &width, &height));
    Pump(10);
    // The populate and update-status events run as the menu opens: the item of the window's
    // close command, disabled here, is enabled by the window in front.
    UInt close = 0;
    ASSERT_EQ(plat::GetIndMenuItemWithCommandID(file, CommandID("clos"), 1, nullptr, &close), plat::noErr);
    plat::DisableMenuItem(file, close);
    mX.Click(x + 15, y + height / 2);
    for (int i = 0; i < 100 && !plat::IsMenuItemEnabled(file, close); ++i) Pump(1);
    Pump(20);
    EXPECT_TRUE(plat::IsMenuItemEnabled(file, close));
    // Ten menus, File to Help, do not fit a narrow strip.
    EXPECT_GT(width, 400) << "the menu bar shows fewer menus than it holds";
    std::filesystem::create_directories(VANTREL_SCREENSHOT_DIR);
    EXPECT_GT(mX.Screenshot(std::string(VANTREL_SCREENSHOT_DIR) + "/file-menu-over-document-window.png", 0, 0,
                            kX + mWidth, kY + mHeight),
              8u);
    // The menu is closed again before the window goes.
    mX.Key("Escape");
    Pump(10);
}

}  // namespace
