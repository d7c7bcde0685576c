// A schedule document's window on the X server as the program shows it: built by the shell
// over a new document that last showed the schedule view, with its toolbar, status bar and the
// schedule view's format bar. A screenshot is left for the developer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShellDocumentWindowFixture.h"
#include "platform/core/Toolbar.h"
#include "shell/toolbar/TToolbar.h"
#include "shell/window/cDocumentWindow.h"

namespace {

class DocumentWindowGui : public ShellDocumentWindowFixture {
protected:
    DocumentWindowGui() : ShellDocumentWindowFixture(1200, 700, "vantrel-docwindow-gui") {}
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
    ASSERT_TRUE(WaitForWindow(window, kX + 300, kY + 200)) << "the window is not on the screen";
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
