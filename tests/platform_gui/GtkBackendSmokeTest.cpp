// Real windows of the GTK backend on an X server: placed and titled as asked, painted by their
// views through the drawing layer, reached by clicks and keys from the X server, typed into
// through the input method, and dropped on by another program. Tests leave screenshots of the
// screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "XServer.h"
#include "core/text/cStr.h"
#include "graphics/color/cColor.h"
#include "graphics/draw/DrawingContext.h"

#include "platform/core/Backend.h"
#include "platform/core/Drag.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Menu.h"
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

// The same block in blue, for a second window told from the first.
OSStatus PaintBlueBlock(EventHandlerCallRef, EventRef e, void*) {
    ZOV::DrawingContext* dc = nullptr;
    if (e->Get(FOUR_CC("cntx"), FOUR_CC("cntx"), dc) != noErr || !dc) return eventNotHandledErr;
    dc->setColor(ZOV::cColor::blue);
    dc->fillRectangle(ZOV::Rectangle(kBlockX, kBlockY, kBlockX + kBlockW, kBlockY + kBlockH));
    return noErr;
}

class GtkBackendSmoke : public testing::Test {
protected:
    void SetUp() override {
        ResetEventLoop();
        // The toolkit's own input method, whatever the desktop of the developer uses.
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

    // A view of the fixture window's content, with its handler for the event kinds given.
    View* AddView(Window* w, const HIRect& frame, EventHandlerProc proc, std::vector<ULong> kinds,
                  void* user) {
        View* v = new View;
        v->SetFrame(frame);
        w->Content()->AddSubview(v);
        std::vector<EventTypeSpec> types;
        for (ULong k : kinds) types.push_back({FOUR_CC("cntl"), k});
        InstallEventHandler(v->Target(), proc, Long(types.size()), types.data(), user, nullptr);
        return v;
    }
    // Turns of the loop until the screen pixel has the colour, 200 at most.
    void PumpUntilPixel(int x, int y, unsigned long colour) {
        for (int i = 0; i < 200 && mX.PixelAt(x, y) != colour; ++i) Pump(1);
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

// Document windows open one on another at the same place (the whole screen below the menu bar,
// made hidden and placed before they are shown): the screen shows the front one, the last
// shown, painted. The root is read with a plain image request: xwd's root capture shows such
// windows black, since their visual is not the root's.
TEST_F(GtkBackendSmoke, FrontOfTwoDocumentWindowsAtTheSamePlaceIsPainted) {
    // With the menu bar's strip along the top, as the program has it.
    MenuRef bar = nullptr, file = nullptr;
    CreateNewMenu(0, 0, &bar);
    CreateNewMenu(129, 0, &file);
    InsertMenuItemText(bar, u"File", 0, 0, 0);
    InsertMenuItemText(file, u"New", 0, 0, FOUR_CC("new "));
    SetMenuItemHierarchicalMenu(bar, 1, file);
    SetRootMenu(bar);
    ReleaseMenu(file);
    ReleaseMenu(bar);
    Pump(20);
    const HIRect bounds = MakeRect(0, 22, mX.Width(), mX.Height() - 22);
    const EventTypeSpec draw{FOUR_CC("cntl"), 4};
    const struct {
        const char16_t* title;
        EventHandlerProc paint;
    } windows[] = {{u"Same Place One", PaintBlock}, {u"Same Place Two", PaintBlueBlock}};
    for (const auto& [title, paint] : windows) {
        Window* w =
            CreateNewWindow(kDocumentWindowClass, kWindowStandardHandlerAttribute | kWindowResizableAttribute,
                            MakeRect(kX, kY, kWidth, kHeight));
        InstallEventHandler(w->Content()->Target(), paint, 1, &draw, nullptr, nullptr);
        SetWindowTitle(w, title);
        SetWindowBounds(w, kWindowContentRgn, bounds);
        ShowWindow(w);
        SelectWindow(w);
        Pump(20);
    }
    ASSERT_NE(mX.FindTopLevel("Same Place Two"), 0u);
    const int x = int(kBlockX + 5), y = int(22 + kBlockY + 5);
    PumpUntilPixel(x, y, 0x0000FF);
    std::filesystem::create_directories(VANTREL_SCREENSHOT_DIR);
    mX.Screenshot(std::string(VANTREL_SCREENSHOT_DIR) + "/front-of-two-at-same-place.png", 0, 0, mX.Width(),
                  mX.Height());
    EXPECT_EQ(mX.PixelAt(x, y), 0x0000FFu) << "the front window is not shown painted";
    EXPECT_NE(mX.PixelAt(x + int(kBlockW) + 20, y), 0u) << "the front window's ground is shown black";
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

// A view paints a filled rectangle and a line of text through the drawing context, at its own
// place in the window.
constexpr double kLabelX = 40, kLabelY = 110, kLabelW = 260, kLabelH = 60;

OSStatus PaintLabel(EventHandlerCallRef, EventRef e, void*) {
    ZOV::DrawingContext* dc = nullptr;
    if (e->Get(FOUR_CC("cntx"), FOUR_CC("cntx"), dc) != noErr || !dc) return eventNotHandledErr;
    dc->setColor(ZOV::cColor::blue);
    dc->fillRectangle(ZOV::Rectangle(0, 0, 80, 40));
    dc->setColor(ZOV::cColor::black);
    dc->drawStringLineAtPoint(cStr("Pour the foundation"), ZOV::Point2D(90, 26));
    return noErr;
}

TEST_F(GtkBackendSmoke, ViewPaintsRectangleAndTextThroughTheDrawingContext) {
    Window* w = ShowFixture();
    AddView(w, MakeRect(kLabelX, kLabelY, kLabelW, kLabelH), PaintLabel, {4}, nullptr);
    w->InvalidateAll();
    const int x = int(kX + kLabelX), y = int(kY + kLabelY);
    PumpUntilPixel(x + 10, y + 10, 0x0000FF);
    Pump(5);
    EXPECT_GE(Screenshot("drawing-context"), 4u) << "the window shows too few colours";
    EXPECT_EQ(mX.PixelAt(x, y), 0x0000FFu) << "the rectangle is not at the view's origin";
    EXPECT_EQ(mX.PixelAt(x + 79, y + 39), 0x0000FFu);
    EXPECT_NE(mX.PixelAt(x + 80, y + 39), 0x0000FFu);
    EXPECT_NE(mX.PixelAt(x - 1, y), 0x0000FFu);
    EXPECT_GT(mX.DarkPixels(x + 90, y, int(kLabelW) - 90, int(kLabelH)), 40u) << "no text was drawn";
    // Beside and below the view the window is its plain grey.
    EXPECT_EQ(mX.DarkPixels(x + 90, y + int(kLabelH), int(kLabelW) - 90, int(kHeight - kLabelY - kLabelH)),
              0u);
    // The red block of the content view is still there, under no view of its own.
    EXPECT_EQ(mX.PixelAt(int(kX + kBlockX + 5), int(kY + kBlockY + 5)), 0xFF0000u);
}

// Keys go through the input method: a plain key stays a key with its character, and text the
// method composes (here by its Ctrl+Shift+U hexadecimal entry) arrives as text input.
TEST_F(GtkBackendSmoke, InputMethodComposesText) {
    Window* w = ShowFixture();
    View* field = new View;
    field->SetFrame(MakeRect(160, 20, 120, 24));
    field->SetFocusable(true);
    w->Content()->AddSubview(field);
    ASSERT_EQ(SetKeyboardFocus(w, field, 1), noErr);
    const unsigned long top = mX.FindTopLevel("Smoke Fixture");
    ASSERT_NE(top, 0u);
    mX.Click(int(kX + 200), int(kY + 30));
    mX.Focus(top);
    Pump(10);
    for (ULong cls : {FOUR_CC("mous"), FOUR_CC("keyb"), FOUR_CC("text")})
        FlushEventsMatching(cls, 0xFFFFFFFF);

    mX.Key("a");
    const EventTypeSpec keys{FOUR_CC("keyb"), 1};
    EventRef e = nullptr;
    ASSERT_EQ(ReceiveNextEvent(1, &keys, 5.0, true, &e), noErr) << "no key reached the platform";
    char16_t ch = 0;
    e->Get(FOUR_CC("kuni"), FOUR_CC("utxt"), ch);
    ReleaseEvent(e);
    EXPECT_EQ(ch, u'a');
    FlushEventsMatching(FOUR_CC("keyb"), 0xFFFFFFFF);
    FlushEventsMatching(FOUR_CC("text"), 0xFFFFFFFF);

    mX.Key("u", true, true);
    for (const char* k : {"e", "9", "space"}) mX.Key(k);
    const EventTypeSpec text{FOUR_CC("text"), 2};
    ASSERT_EQ(ReceiveNextEvent(1, &text, 5.0, true, &e), noErr) << "no composed text reached the platform";
    size_t size = 0;
    e->GetParameter(FOUR_CC("tstx"), FOUR_CC("utxt"), 0, nullptr, &size, nullptr);
    std::u16string typed(size / 2, u'\0');
    e->GetParameter(FOUR_CC("tstx"), FOUR_CC("utxt"), size, nullptr, nullptr, typed.data());
    ReleaseEvent(e);
    EXPECT_EQ(typed, u"\u00E9");
    // The keys of the composition were the input method's, not the program's.
    EXPECT_EQ(CountQueuedEvents(FOUR_CC("keyb"), 1), 0);
}

// A view that takes drops of files and text, noting what it got.
struct DropSite {
    std::vector<std::string> files;
    std::u16string text;
    int drops = 0;

    static OSStatus Handle(EventHandlerCallRef, EventRef e, void* user) {
        DropSite* s = static_cast<DropSite*>(user);
        Drag* drag = nullptr;
        if (e->Get(FOUR_CC("drag"), FOUR_CC("drag"), drag) != noErr || !drag) return paramErr;
        if (e->Kind() == 21) {
            ++s->drops;
            s->files = drag->Files();
            s->text = drag->Text();
            return noErr;
        }
        e->Set(FOUR_CC("cldg"), FOUR_CC("bool"), true);
        return noErr;
    }
};

TEST_F(GtkBackendSmoke, FilesAndTextDroppedByAnotherProgramReachTheView) {
    Window* w = ShowFixture();
    DropSite site;
    AddView(w, MakeRect(160, 100, 150, 90), DropSite::Handle, {18, 19, 20, 21}, &site);
    const unsigned long top = mX.FindTopLevel("Smoke Fixture");
    ASSERT_NE(top, 0u);
    const auto pump = [this] { Pump(1); };

    XServer::DropResult r = mX.Drop(top, int(kX + 200), int(kY + 140), "text/uri-list",
                                    "file:///tmp/vantrel%20drop.vsd\r\nhttp://example.org/x\r\n", pump);
    EXPECT_TRUE(r.accepted);
    EXPECT_TRUE(r.dataAsked);
    EXPECT_TRUE(r.finished && r.succeeded);
    EXPECT_EQ(site.drops, 1);
    // Only the local file is a file.
    EXPECT_EQ(site.files, (std::vector<std::string>{"/tmp/vantrel drop.vsd"}));

    r = mX.Drop(top, int(kX + 250), int(kY + 180), "UTF8_STRING", "Pour the foundation", pump);
    EXPECT_TRUE(r.finished && r.succeeded);
    EXPECT_EQ(site.drops, 2);
    EXPECT_EQ(site.text, u"Pour the foundation");
    EXPECT_TRUE(site.files.empty());

    // Over the red block, where no view takes drops.
    r = mX.Drop(top, int(kX + kBlockX + 10), int(kY + kBlockY + 10), "text/uri-list", "file:///tmp/x\r\n",
                pump);
    EXPECT_TRUE(r.status);
    EXPECT_FALSE(r.accepted);
    EXPECT_FALSE(r.dataAsked);
    EXPECT_EQ(site.drops, 2);
    Screenshot("after-drops");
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

// A help tag is a window of its own below its hot rectangle (here over the fixture's plain grey),
// with dark text, and it goes away again; the program is the front one while its window is active.
TEST_F(GtkBackendSmoke, HelpTagShowsBelowItsViewAndGoesAway) {
    Window* w = ShowFixture();
    for (int i = 0; i < 100 && !mBackend->IsFrontProcess(); ++i) Pump(1);
    EXPECT_TRUE(mBackend->IsFrontProcess());
    const HIRect hot = MakeRect(kX + 20, kY + 100, 60, 20);
    const int tagX = int(hot.origin.x), tagY = int(hot.MaxY()) + 4;
    mBackend->ShowHelpTag(w, hot, u"Shows the critical path");
    for (int i = 0; i < 200 && mX.DarkPixels(tagX, tagY, 200, 30) == 0; ++i) Pump(1);
    std::filesystem::create_directories(VANTREL_SCREENSHOT_DIR);
    mX.Screenshot(std::string(VANTREL_SCREENSHOT_DIR) + "/help-tag.png", int(kX), int(kY), int(kWidth),
                  int(kHeight));
    EXPECT_GT(mX.DarkPixels(tagX, tagY, 200, 30), 20u) << "no help tag text below the hot rectangle";
    mBackend->HideHelpTag();
    for (int i = 0; i < 200 && mX.DarkPixels(tagX, tagY, 200, 20) != 0; ++i) Pump(1);
    EXPECT_EQ(mX.DarkPixels(tagX, tagY, 200, 20), 0u) << "the help tag is still shown";
}
