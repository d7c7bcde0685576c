// Real windows of the GTK backend on an X server: placed and titled as asked, painted by their
// views, and reached by a click from the X server. Each test leaves a screenshot of the screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "XServer.h"
#include "graphics/color/cColor.h"
#include "graphics/draw/DrawingContext.h"

#include "platform/core/Backend.h"
#include "platform/core/EventLoop.h"
#include "platform/core/View.h"
#include "platform/core/Window.h"
#include "platform/gtk/GtkBackend.h"

namespace {

using namespace plat;

// The fixture window's content, painted by its content view: a red block on the grey.
constexpr double kX = 140, kY = 110, kWidth = 320, kHeight = 200;
constexpr double kBlockX = 20, kBlockY = 30, kBlockW = 120, kBlockH = 60;

OSStatus PaintBlock(EventHandlerCallRef, EventRef e, void*) {
    ZOV::DrawingContext* dc = nullptr;
    if (e->Get(FOUR_CC("cntx"), FOUR_CC("cntx"), dc) != noErr || !dc) return eventNotHandledErr;
    dc->setColor(ZOV::cColor::red);
    dc->fillRectangle(ZOV::Rectangle(kBlockX, kBlockY, kBlockX + kBlockW, kBlockY + kBlockH));
    return noErr;
}

class GtkBackendSmoke : public testing::Test {
protected:
    void SetUp() override {
        ResetEventLoop();
        mBackend = MakeGtkBackend();
        ASSERT_NE(mBackend, nullptr) << "no X display (run under xvfb-run)";
        SetBackend(mBackend);
        ASSERT_TRUE(mX.IsOpen());
    }
    void TearDown() override {
        for (Window* w : WindowList()) DisposeWindow(w);
        Pump(10);
        ResetEventLoop();
        SetBackend(nullptr);
    }

    // A bounded number of short turns of the backend's loop.
    void Pump(int turns) {
        for (int i = 0; i < turns; ++i) mBackend->WaitForInput(0.02);
    }

    Window* ShowFixture() {
        Window* w = CreateNewWindow(kDocumentWindowClass, kWindowStandardHandlerAttribute,
                                    MakeRect(kX, kY, kWidth, kHeight));
        const EventTypeSpec draw{FOUR_CC("cntl"), 4};
        InstallEventHandler(w->Content()->Target(), PaintBlock, 1, &draw, nullptr, nullptr);
        SetWindowTitle(w, u"Smoke Fixture");
        ShowWindow(w);
        SelectWindow(w);
        // Until the X server shows the window and it has painted its block.
        for (int i = 0; i < 200 && !(mX.FindTopLevel("Smoke Fixture") &&
                                     mX.PixelAt(int(kX + kBlockX + 5), int(kY + kBlockY + 5)) == 0xFF0000);
             ++i)
            Pump(1);
        return w;
    }

    size_t Screenshot(const std::string& name) {
        std::filesystem::create_directories(VANTREL_SCREENSHOT_DIR);
        return mX.Screenshot(std::string(VANTREL_SCREENSHOT_DIR) + "/" + name + ".png", int(kX), int(kY),
                             int(kWidth), int(kHeight));
    }

    IBackend* mBackend = nullptr;
    XServer mX;
};

TEST_F(GtkBackendSmoke, WindowShowsAtItsPlaceWithItsTitleAndPaints) {
    EXPECT_STREQ(mBackend->Name(), "gtk");
    ShowFixture();
    const unsigned long x = mX.FindTopLevel("Smoke Fixture");
    ASSERT_NE(x, 0u) << "no top-level window titled \"Smoke Fixture\"";
    int rootX = -1, rootY = -1, width = 0, height = 0;
    ASSERT_TRUE(mX.Geometry(x, &rootX, &rootY, &width, &height));
    EXPECT_EQ(rootX, int(kX));
    EXPECT_EQ(rootY, int(kY));
    EXPECT_EQ(width, int(kWidth));
    EXPECT_EQ(height, int(kHeight));

    EXPECT_GE(Screenshot("window-shown"), 2u) << "the window's content is blank";
    // The view's block where it was drawn, the window's grey beside it.
    EXPECT_EQ(mX.PixelAt(int(kX + kBlockX + 5), int(kY + kBlockY + 5)), 0xFF0000u);
    EXPECT_NE(mX.PixelAt(int(kX + kBlockX + kBlockW + 20), int(kY + kBlockY + 5)), 0xFF0000u);
    EXPECT_NE(mX.PixelAt(int(kX + kBlockX + kBlockW + 20), int(kY + kBlockY + 5)), 0u);

    const std::vector<ScreenDevice> screens = mBackend->Screens();
    ASSERT_FALSE(screens.empty());
    EXPECT_EQ(screens[0].bounds.right - screens[0].bounds.left, mX.Width());
    EXPECT_EQ(screens[0].bounds.bottom - screens[0].bounds.top, mX.Height());
}

TEST_F(GtkBackendSmoke, ClickFromTheServerIsAMouseDownInTheWindow) {
    Window* w = ShowFixture();
    ASSERT_NE(mX.FindTopLevel("Smoke Fixture"), 0u);
    Screenshot("before-click");
    const double localX = 60, localY = 50;
    mX.Click(int(kX + localX), int(kY + localY));

    const EventTypeSpec downs{FOUR_CC("mous"), 1};
    EventRef e = nullptr;
    ASSERT_EQ(ReceiveNextEvent(1, &downs, 5.0, true, &e), noErr) << "no mouse-down reached the platform";
    Window* in = nullptr;
    HIPoint local, global;
    UInt button = 0;
    e->Get(FOUR_CC("wind"), FOUR_CC("wind"), in);
    e->Get(FOUR_CC("wmou"), FOUR_CC("hipt"), local);
    e->Get(FOUR_CC("mloc"), FOUR_CC("hipt"), global);
    e->Get(FOUR_CC("mbtn"), FOUR_CC("mbtn"), button);
    ReleaseEvent(e);
    EXPECT_EQ(in, w);
    EXPECT_EQ(button, 1u);
    EXPECT_DOUBLE_EQ(local.x, localX);
    EXPECT_DOUBLE_EQ(local.y, localY);
    EXPECT_DOUBLE_EQ(global.x, kX + localX);
    EXPECT_DOUBLE_EQ(global.y, kY + localY);

    const EventTypeSpec ups{FOUR_CC("mous"), 2};
    ASSERT_EQ(ReceiveNextEvent(1, &ups, 5.0, true, &e), noErr) << "no mouse-up reached the platform";
    ReleaseEvent(e);
}

// Timers fire on the monotonic clock while the loop waits for input.
TEST_F(GtkBackendSmoke, TimersFireWhileWaiting) {
    int fired = 0;
    EventLoopTimerRef timer = nullptr;
    InstallEventLoopTimer(
        0.05, 0, [](EventLoopTimerRef, void* n) { ++*static_cast<int*>(n); }, &fired, &timer);
    const double start = mBackend->Now();
    for (int i = 0; i < 100 && !fired; ++i) mBackend->WaitForInput(1.0);
    EXPECT_EQ(fired, 1);
    EXPECT_GE(mBackend->Now() - start, 0.05);
}

}  // namespace
