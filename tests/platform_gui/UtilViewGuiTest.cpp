// The editor host view in a real document-style window with both overlays, and the menu bar
// with one of its menus open, on an X server. Each leaves a screenshot for the developer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "XServer.h"
#include "platform/UtilViewSupport.h"
#include "platform/core/Backend.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Menu.h"
#include "platform/core/Window.h"
#include "platform/gtk/GtkBackend.h"

namespace {

using namespace plat;

class UtilViewGui : public testing::Test, protected UtilViewFixture {
protected:
    void SetUp() override {
        ResetEventLoop();
        setenv("GTK_IM_MODULE", "gtk-im-context-simple", 1);
        mBackend = MakeGtkBackend();
        ASSERT_NE(mBackend, nullptr) << "no X display (run under xvfb-run)";
        SetBackend(mBackend);
        ASSERT_TRUE(mX.IsOpen());
    }
    void TearDown() override {
        SetRootMenu(nullptr);
        for (Window* w : WindowList()) DisposeWindow(w);
        Pump(10);
        ResetEventLoop();
        SetBackend(nullptr);
    }
    void Pump(int turns) {
        for (int i = 0; i < turns; ++i) mBackend->WaitForInput(0.02);
    }
    void PumpUntilPixel(int x, int y, unsigned long colour) {
        for (int i = 0; i < 200 && mX.PixelAt(x, y) != colour; ++i) Pump(1);
    }
    size_t Screenshot(const std::string& name, int x, int y, int width, int height) {
        std::filesystem::create_directories(VANTREL_SCREENSHOT_DIR);
        return mX.Screenshot(std::string(VANTREL_SCREENSHOT_DIR) + "/" + name + ".png", x, y, width, height);
    }

    IBackend* mBackend = nullptr;
    XServer mX;
};

// The editor's white content with its grey block, the selection overlay's black block over it,
// and the tracking overlay's band at 0.66 over the content.
TEST_F(UtilViewGui, AHostViewWithBothOverlaysPaints) {
    Make();
    SetWindowTitle(window, u"Host View Fixture");
    host->setHasSelectionOverlay(true);
    RecordingUtil::BlackFill band;
    host->setTrackingDrawingFunction(&band);
    const int ox = int(kWindowX + kViewX), oy = int(kWindowY + kViewY);
    for (int i = 0; i < 200 && !mX.FindTopLevel("Host View Fixture"); ++i) Pump(1);
    // The screen around the window is black as well: the editor's white shows first.
    PumpUntilPixel(ox + 5, oy + 5, 0xFFFFFF);
    Pump(5);
    EXPECT_GE(Screenshot("host-view-overlays", int(kWindowX), int(kWindowY), 320, 220), 3u)
        << "the host view's window is blank";
    EXPECT_EQ(mX.PixelAt(ox + 80, oy + 20), 0x000000u);
    EXPECT_EQ(mX.PixelAt(ox + 5, oy + 5), 0xFFFFFFu);
    const unsigned long tracked = mX.PixelAt(ox + 150, oy + 60);
    EXPECT_NEAR(double(tracked & 0xFF), 255 * 0.34, 3.0);
    const int draws = util->contentDraws;
    host->invalidateSelectionOverlay();
    Pump(10);
    EXPECT_EQ(util->contentDraws, draws);
    host->setTrackingDrawingFunction(nullptr);
}

struct PopulateCount {
    int populates = 0;
    ULong processed = 0;
    static OSStatus Handle(EventHandlerCallRef, EventRef e, void* self) {
        auto* count = static_cast<PopulateCount*>(self);
        if (e->Class() == FOUR_CC("menu")) {
            ++count->populates;
            return noErr;
        }
        HICommandExtended command;
        e->Get(FOUR_CC("----"), FOUR_CC("hcmd"), command);
        count->processed = command.commandID;
        return noErr;
    }
};

// The menu bar shows the model's menus; opening one fills it through the populate event.
TEST_F(UtilViewGui, AMenuBarMenuOpensFilledFromTheModel) {
    PopulateCount count;
    const EventTypeSpec types[] = {{FOUR_CC("menu"), 9}, {FOUR_CC("cmds"), 1}};
    EventHandlerRef handler = nullptr;
    InstallEventHandler(GetApplicationEventTarget(), PopulateCount::Handle, 2, types, &count, &handler);
    MenuRef bar = nullptr, file = nullptr;
    CreateNewMenu(0, 0, &bar);
    CreateNewMenu(129, 0, &file);
    InsertMenuItemText(bar, u"File", 0, 0, 0);
    InsertMenuItemText(file, u"New", 0, 0, FOUR_CC("new "));
    InsertMenuItemText(file, u"Close", 1, 0, FOUR_CC("clos"));
    SetMenuItemCommandKey(file, 2, u'W', 0x100);
    SetMenuItemHierarchicalMenu(bar, 1, file);
    Make();
    SetRootMenu(bar);
    unsigned long strip = 0;
    for (int i = 0; i < 200 && !(strip = mX.FindTopLevel("Vantrel Schedule Menu Bar")); ++i) Pump(1);
    ASSERT_NE(strip, 0u) << "no menu bar";
    int x = 0, y = 0, width = 0, height = 0;
    ASSERT_TRUE(mX.Geometry(strip, &x, &y, &width, &height));
    Pump(10);
    mX.Click(x + 20, y + height / 2);
    for (int i = 0; i < 100 && count.populates == 0; ++i) Pump(1);
    Pump(20);
    EXPECT_EQ(count.populates, 1);
    EXPECT_GE(Screenshot("menu-bar-open", 0, 0, 320, 160), 3u) << "the open menu is blank";
    // The second item, below the first, runs its command through the platform's menu events.
    mX.Click(x + 40, y + height + 37);
    for (int i = 0; i < 100 && count.processed == 0; ++i) Pump(1);
    EXPECT_EQ(count.processed, FOUR_CC("clos"));
    RemoveEventHandler(handler);
    ReleaseMenu(file);
    ReleaseMenu(bar);
}

}  // namespace
