// The drawn scroll bar behind the views' scroll-bar objects: its parts, a click stepping the
// bar that owns it, the thumb following a drag and a held press repeating.
#include <gtest/gtest.h>

#include <vector>

#include "core/obj/cObj.h"
#include "platform/controls/ScrollBarView.h"
#include "platform/layer/ScrollBarControlHost.h"
#include "support/PlatformTestSupport.h"
#include "viewengine/ViewEngineTestSupport.h"
#include "viewengine/scroll/cSBar.h"

using namespace plat;

namespace {

Int ScrollBarViewHitTest(View* v, double x, double y) {
    EventHolder e(CreateEvent(FOUR_CC("cntl"), 3));
    e->Set(FOUR_CC("mloc"), FOUR_CC("hipt"), HIPoint{x, y});
    Int part = -1;
    if (SendEventToEventTarget(e.get(), v->Target()) == noErr) e->Get(FOUR_CC("cprt"), FOUR_CC("cprt"), part);
    return part;
}

// A view host shown in a platform view of a window.
class cPlatformViewHost : public cRecordingViewHost, public IPlatformViewHost {
public:
    View* HostView() const override { return view; }
    View* view = nullptr;
};

class cStepBar : public cBSBar {
public:
    using cBSBar::cBSBar;
    void BSBar_Scroll_Contents(Long delta) override { deltas.push_back(delta); }
    std::vector<Long> deltas;
};

class ScrollBarViews : public PlatformTest {};

class TrackedScrollBars : public PlatformTest {
protected:
    // A vertical bar of 1000 pixels showing 200, its control at x 300..315, y 0..200 of the
    // window: arrows of 15, a track of 170 and a thumb of 34 (136 pixels of travel for 800).
    void SetUp() override {
        PlatformTest::SetUp();
        mWindow = CreateNewWindow(kDocumentWindowClass, 0, MakeRect(100, 100, 400, 300));
        ShowWindow(mWindow);
        mHost.window = reinterpret_cast<CommandHandler*>(&mHost);
        mHost.view = mWindow->Content();
        ScrollBarControlHost_Set(&ScrollBarControlHost::Shared());
        mBar = new cStepBar(Rect{0, 0, 200, 300}, mHost, Rect{0, 0, 200, 300}, cSBar::kVertical, 10, NilI);
        mBar->SBar_FlagVis(true);
        mBar->BSBar_VDate(200, 1000);
    }
    void TearDown() override {
        DISP_Obj(mBar);
        ScrollBarControlHost_Set(nullptr);
        PlatformTest::TearDown();
    }
    void Run() {
        mBackend.Then([] { QuitApplicationEventLoop(); });
        RunApplicationEventLoop();
    }

    Window* mWindow = nullptr;
    cPlatformViewHost mHost;
    cStepBar* mBar = nullptr;
};

TEST_F(ScrollBarViews, AVerticalBarAnswersItsParts) {
    ScrollBarView v;
    v.SetFrame(MakeRect(0, 0, 15, 200));
    v.SetMaximum(100);
    v.SetViewSize(100);
    v.SetValue(0);
    double start = 0, end = 0;
    v.ThumbSpan(&start, &end);
    EXPECT_DOUBLE_EQ(start, 15);
    EXPECT_DOUBLE_EQ(end, 100);  // half the track: half the whole is visible
    struct Case {
        double y;
        Int part;
    } cases[] = {{5, 20}, {195, 21}, {50, 129}, {150, 23}, {-1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.y);
        EXPECT_EQ(ScrollBarViewHitTest(&v, 7, c.y), c.part);
    }
    v.SetValue(100);
    EXPECT_EQ(ScrollBarViewHitTest(&v, 7, 50), 22);
    EXPECT_EQ(v.ValueAt(142.5), 100);
    v.SetMaximum(0);  // nothing to scroll: no track parts
    EXPECT_EQ(ScrollBarViewHitTest(&v, 7, 100), 0);
}

TEST_F(ScrollBarViews, ABarGetsADrawnControlInItsHostsViewAndAClickStepsIt) {
    Window* w = CreateNewWindow(kDocumentWindowClass, 0, MakeRect(100, 100, 400, 300));
    ShowWindow(w);
    cPlatformViewHost host;
    cRecordingViewHost plain;
    host.window = plain.window = reinterpret_cast<CommandHandler*>(&host);
    host.view = w->Content();
    ScrollBarControlHost_Set(&ScrollBarControlHost::Shared());
    auto* bar = new cStepBar(Rect{0, 0, 200, 300}, host, Rect{0, 0, 200, 300}, cSBar::kVertical, 10, NilI);
    ASSERT_NE(bar->SBar_Control(), nullptr);
    bar->SBar_FlagVis(true);
    bar->BSBar_VDate(200, 1000);
    EXPECT_EQ(bar->SBar_Control()->Maximum(), 800);
    EXPECT_TRUE(bar->SBar_Control()->IsEnabled());
    // The control stands right of the frame: a click on its lower arrow steps one line.
    mBackend.Click(w, 307, 195);
    mBackend.Then([] { QuitApplicationEventLoop(); });
    RunApplicationEventLoop();
    EXPECT_EQ(bar->BSBar_OffsetBits(), 10);
    EXPECT_EQ(bar->deltas, (std::vector<Long>{10}));
    DISP_Obj(bar);
    // An owner shown in no platform view gets no control: the bar cannot be made.
    EXPECT_THROW(new cStepBar(Rect{0, 0, 200, 300}, plain, Rect{0, 0, 200, 300}, cSBar::kVertical, 10, NilI),
                 std::exception);
    ScrollBarControlHost_Set(nullptr);
}

// The thumb taken 15 pixels below its top follows the pointer at each move, keeping that
// distance: half its travel is half the range, and a move past the end stops at the end.
TEST_F(TrackedScrollBars, TheThumbFollowsTheDraggingPointer) {
    mBackend.Press(mWindow, 307, 30);
    mBackend.Drag(mWindow, 307, 30 + 68);
    mBackend.Drag(mWindow, 307, 30 + 34);
    mBackend.Drag(mWindow, 307, 190);
    mBackend.Release(mWindow, 307, 190);
    Run();
    // Each move scrolled at once: 400, back to 200, then to the end (800).
    EXPECT_EQ(mBar->deltas, (std::vector<Long>{400, -200, 600}));
    EXPECT_EQ(mBar->BSBar_OffsetBits(), 800);
    EXPECT_EQ(mBar->SBar_Control()->Value(), 800);
    // A press on the thumb that does not move leaves it where it is.
    mBar->deltas.clear();
    mBackend.Press(mWindow, 307, 170);
    mBackend.Release(mWindow, 307, 170);
    Run();
    EXPECT_TRUE(mBar->deltas.empty());
}

// An arrow or the track held down steps once, then after 0.4 s again every 0.05 s of the
// platform's clock while the pointer stays over the part; a press on the track stops once the
// thumb has come under the pointer.
TEST_F(TrackedScrollBars, AHeldPressRepeatsOnTheClock) {
    struct Case {
        const char* name;
        double y;
        double held;
        bool leaves;
        std::vector<Long> deltas;
    } cases[] = {
        {"arrow, clicked", 195, 0, false, {10}},
        {"arrow, held 0.3 s", 195, 0.3, false, {10}},
        {"arrow, held 0.62 s", 195, 0.62, false, {10, 10, 10, 10, 10, 10}},
        {"arrow, held after leaving it", 195, 0.62, true, {10}},
        {"track below the thumb, held 1 s", 150, 1.0, false, {200, 200, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mBar->SBar_Do_Slider(0);
        mBar->deltas.clear();
        mBackend.Press(mWindow, 307, c.y);
        if (c.leaves) mBackend.Drag(mWindow, 250, c.y);
        if (c.held > 0) mBackend.Advance(c.held);
        mBackend.Release(mWindow, 307, c.y);
        const double start = CurrentBackend().Now();
        Run();
        EXPECT_EQ(mBar->deltas, c.deltas);
        EXPECT_NEAR(CurrentBackend().Now() - start, c.held, 1e-9);
    }
}

}  // namespace
