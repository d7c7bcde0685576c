// A menu with custom-drawn items popped up over a real window of the GTK backend: the program
// draws it in a window of its own, another connection to the X server takes screenshots of it
// open (plain, then with an item under the pointer) and clicks an item, whose command reaches
// the menu's handler.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "DocumentWindowFixture.h"
#include "XServer.h"
#include "graphics/color/cColor.h"
#include "graphics/draw/DrawingContext.h"
#include "platform/controls/DrawnMenu.h"
#include "platform/core/Backend.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Menu.h"
#include "platform/core/Window.h"
#include "platform/gtk/GtkBackend.h"

namespace {

using namespace plat;

// Measures the samples 150 × 27, draws each as a dark band and records the command chosen.
struct Samples {
    ULong processed = 0;
    static OSStatus Handle(EventHandlerCallRef, EventRef e, void* self) {
        auto* s = static_cast<Samples*>(self);
        if (e->Class() == FOUR_CC("cmds")) {
            HICommandExtended c;
            e->Get(FOUR_CC("----"), FOUR_CC("hcmd"), c);
            if (e->Kind() == 1) s->processed = c.commandID;
            return e->Kind() == 1 ? noErr : eventNotHandledErr;
        }
        if (e->Kind() == kEventMenuMeasureItemWidth) {
            const Int w = 150;
            e->Set(kEventParamMenuItemWidth, typeSInt16, w);
            return noErr;
        }
        if (e->Kind() == kEventMenuMeasureItemHeight) {
            const Int h = 27;
            e->Set(kEventParamMenuItemHeight, typeSInt16, h);
            return noErr;
        }
        ZOV::DrawingContext* dc = nullptr;
        HIRect b;
        if (e->Get(kEventParamDrawingContext, typeDrawingContextPtr, dc) != noErr || !dc) return paramErr;
        e->Get(kEventParamMenuItemBounds, typeHIRect, b);
        static const ZOV::cColor band{0.15f, 0.25f, 0.55f, 1.0f};
        dc->setColor(band);
        dc->fillRectangle(ZOV::Rectangle(float(b.origin.x + DrawnMenu::kMarkColumnWidth + 6),
                                         float(b.origin.y + 8), float(b.MaxX() - 6), float(b.MaxY() - 8)));
        return noErr;
    }
};

// The window the menu opens over is the test's own; the fixture gives the backend and the pumping.
class DrawnMenuGui : public DocumentWindowFixture {
protected:
    DrawnMenuGui() : DocumentWindowFixture(360, 300) {}
};

TEST_F(DrawnMenuGui, ACustomDrawnMenuShowsOverAWindowAndAClickChoosesAnItem) {
    Window* ground = CreateNewWindow(kDocumentWindowClass, 0, MakeRect(100, 100, 360, 300));
    SetWindowTitle(ground, u"Drawn Menu Ground");
    ShowWindow(ground);
    for (int i = 0; i < 300 && !mX.FindTopLevel("Drawn Menu Ground"); ++i) Pump(1);
    ASSERT_NE(mX.FindTopLevel("Drawn Menu Ground"), 0u);
    Pump(20);

    MenuRef menu = nullptr;
    CreateNewMenu(-12345, 0, &menu);
    InsertMenuItemText(menu, u"Bar Styles\u2026", 0, 0, FOUR_CC("styl"));
    InsertMenuItemText(menu, u"", 1, kMenuItemAttrSeparator, 0);
    for (UInt k = 0; k < 4; ++k) InsertMenuItemText(menu, u"", 2 + k, kMenuItemAttrCustomDraw, 31000 + k);
    CheckMenuItem(menu, 4, true);
    Samples samples;
    const EventTypeSpec types[] = {{FOUR_CC("cmds"), 1},
                                   {FOUR_CC("cmds"), 2},
                                   {kEventClassMenu, kEventMenuMeasureItemWidth},
                                   {kEventClassMenu, kEventMenuMeasureItemHeight},
                                   {kEventClassMenu, kEventMenuDrawItemContent}};
    InstallEventHandler(menu->Target(), Samples::Handle, 5, types, &samples, nullptr);

    // Where the items will be: the menu opens at the point, well inside the screen.
    const HIPoint at{160, 150};
    DrawnMenu layout(menu, nullptr);
    layout.Layout();
    const HISize size = layout.Size();
    const auto centre = [&](UInt item) {
        const HIRect r = layout.ItemBounds(item);
        return std::pair<int, int>{int(at.x + r.origin.x + r.size.width / 2),
                                   int(at.y + r.origin.y + r.size.height / 2)};
    };
    const auto [hx, hy] = centre(4);
    const auto [cx, cy] = centre(5);

    std::filesystem::create_directories(VANTREL_SCREENSHOT_DIR);
    const std::string dir = VANTREL_SCREENSHOT_DIR;
    std::atomic<bool> done{false};
    size_t colours = 0, dark = 0;
    unsigned long plain = 0, lit = 0;
    std::thread watcher([&] {
        XServer x;
        std::this_thread::sleep_for(std::chrono::milliseconds(1200));
        colours = x.Screenshot(dir + "/drawn-menu-open.png", 80, 80, 420, 340);
        dark = x.DarkPixels(int(at.x), int(at.y), int(size.width), int(size.height));
        plain = x.PixelAt(int(at.x) + 4, hy);
        x.Move(hx, hy);
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        x.Screenshot(dir + "/drawn-menu-highlighted.png", 80, 80, 420, 340);
        lit = x.PixelAt(int(at.x) + 4, hy);
        x.Click(cx, cy);
        done = true;
    });
    // Should the click never arrive, the menu is closed from a timer inside its own loop.
    EventLoopTimerRef safety = nullptr;
    InstallEventLoopTimer(
        8, 0, [](EventLoopTimerRef, void*) { CloseOpenDrawnMenu(); }, nullptr, &safety);
    UInt index = 0;
    const bool chosen = PopUpMenuAt(menu, at, nullptr, nullptr, &index);
    watcher.join();
    RemoveEventLoopTimer(safety);
    EXPECT_TRUE(done);
    EXPECT_GE(colours, 4u) << "the screenshot shows too few colours";
    // Four bands of about 138 × 11 pixels are dark.
    EXPECT_GT(dark, 4000u) << "no drawn menu was seen";
    // Left of the mark the item under the pointer turns from the menu's face to the accent blue.
    EXPECT_NE(lit, plain);
    EXPECT_GT(lit & 0xFF, ((lit >> 16) & 0xFF) + 0x40) << "the item under the pointer was not highlighted";
    EXPECT_TRUE(chosen);
    EXPECT_EQ(index, 5u);
    EXPECT_EQ(samples.processed, 31002u);
    EXPECT_EQ(OpenDrawnMenuWindow(), nullptr);

    // A click on the desktop, outside every window of the program, closes the menu choosing
    // nothing.
    samples.processed = 0;
    std::thread outside([&] {
        XServer x;
        std::this_thread::sleep_for(std::chrono::milliseconds(900));
        x.Click(900, 600);
    });
    InstallEventLoopTimer(
        8, 0, [](EventLoopTimerRef, void*) { CloseOpenDrawnMenu(); }, nullptr, &safety);
    const double opened = mBackend->Now();
    EXPECT_FALSE(PopUpMenuAt(menu, at));
    outside.join();
    RemoveEventLoopTimer(safety);
    EXPECT_LT(mBackend->Now() - opened, 6.0) << "the click outside did not close the menu";
    EXPECT_EQ(samples.processed, 0u);
    ReleaseMenu(menu);
}

}  // namespace
