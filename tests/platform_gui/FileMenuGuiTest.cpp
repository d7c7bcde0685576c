// The program's menu bar over a schedule document's window on the X server: the application
// object reads the shipped menu bar and answers the menus' commands through the command chain;
// opening the File menu greys and fills it from the front document. A screenshot is left for the
// developer.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "ShellDocumentWindowFixture.h"
#include "platform/core/Menu.h"
#include "shell/app/cVPlnApp.h"
#include "shell/window/cDocumentWindow.h"

namespace {

class FileMenuGui : public ShellDocumentWindowFixture {
protected:
    FileMenuGui() : ShellDocumentWindowFixture(760, 520, "vantrel-filemenu-gui") {}

    void SetUp() override {
        ShellDocumentWindowFixture::SetUp();
        if (HasFatalFailure()) return;
        // With the backend in place, so that the menu bar it reads is shown.
        mApp = std::make_unique<cVPlnApp>(nullptr);
        mApp->InstallEventHandlers();
    }
    void TearDown() override {
        DeleteDocumentWindows();
        plat::SetRootMenu(nullptr);
        mApp.reset();
        ShellDocumentWindowFixture::TearDown();
    }

    std::unique_ptr<cVPlnApp> mApp;
};

TEST_F(FileMenuGui, TheFileMenuOpensOverADocumentWindow) {
    plat::MenuRef bar = plat::GetRootMenu();
    ASSERT_NE(bar, nullptr) << "the application read no menu bar";
    plat::MenuRef file = bar->Item(1)->submenu;
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(bar->Item(1)->text, u"File");

    cDocumentWindow* window = ShowDocument();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(WaitForWindow(window, kX + 300, kY + 220)) << "the window is not on the screen";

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
