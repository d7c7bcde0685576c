// The drawn scroll bar behind the views' scroll-bar objects: its parts, and a click stepping
// the bar that owns it.
#include <gtest/gtest.h>

#include <vector>

#include "PlatformTestSupport.h"
#include "core/obj/cObj.h"
#include "platform/controls/ScrollBarView.h"
#include "platform/layer/ScrollBarControlHost.h"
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

}  // namespace
