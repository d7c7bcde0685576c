/*
 * Drives pixel bars (cBSBar) and line bars (cLSBar) directly, with no grid around them.
 * BSBar_VDate and LSBar_VDate take the visible and total extents and set the range; steps, pages
 * and slider moves then change the offset within it. The two test subclasses record the deltas the
 * bar sends out, while the recording control shows what reached the platform side. A range must be
 * set before a bar can scroll, since a bar with nothing hidden has no room to move.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../RecordingViews.h"
#include "../ViewEngineTestSupport.h"
#include "core/except/cZOVException.h"
#include "support/RecordingScrollBars.h"
#include "viewengine/scroll/cSBar.h"

namespace {

// A pixel bar that records what its contents were told.
class cTestBSBar : public cBSBar {
public:
    using cBSBar::cBSBar;
    // The base version is not called, so content scrolls are recorded and nothing more.
    void BSBar_Scroll_Contents(Long delta) override { contents.push_back(delta); }
    // Unlike the contents hook, this one records and then lets the base class do its work.
    void SBar_Scroll_Screen(Long delta, Rect* uncovered) override {
        screen.push_back(delta);
        cBSBar::SBar_Scroll_Screen(delta, uncovered);
    }
    std::vector<Long> contents, screen;
};

class cTestLSBar : public cLSBar {
public:
    using cLSBar::cLSBar;
    void LSBar_Scroll_Contents(Long lines, Long pixels) override {
        this->lines.push_back(lines);
        this->pixels.push_back(pixels);
    }
    std::vector<Long> lines, pixels;
};

class ScrollBars : public testing::Test {
protected:
    // Bars get a control only while the host has a window, so it is set before a test makes one.
    ScrollBars() : window(host) { host.window = &window; }
    cRecordingViewHost host;
    cRecordingView window;
    cRecordingSBarHost controls;
    const Rect frame{0, 0, 300, 400};

    // The custom deleter sends the bar through DISP_Obj instead of plain delete. Being a local of
    // the test, the bar goes before the host and window it was built on.
    std::unique_ptr<cTestBSBar, void (*)(cTestBSBar*)> PixelBar(Int lineStep = 20, Int pageStep = NilI) {
        return {new cTestBSBar(frame, host, frame, cSBar::kVertical, lineStep, pageStep),
                [](cTestBSBar* b) { DISP_Obj(b); }};
    }
    // Needs a bar made while the host had a window; otherwise SBar_Control is null and this
    // dereferences it.
    cRecordingSBarControl& Control(const cSBar& bar) {
        return *static_cast<cRecordingSBarControl*>(bar.SBar_Control());
    }
};

TEST_F(ScrollBars, APixelBarWithNothingHiddenHasNoRange) {
    auto bar = PixelBar();
    for (Long total : {0L, 200L, 300L}) {
        SCOPED_TRACE(total);
        bar->BSBar_VDate(300, total);
        EXPECT_EQ(bar->BSBar_MaxBits(), 0);
        EXPECT_EQ(bar->SBar_MaxVal(), 0);
        EXPECT_EQ(bar->SBar_CurVal(), 0);
        EXPECT_FALSE(Control(*bar).enabled);
        EXPECT_EQ(Control(*bar).value, 0);
    }
    // One hidden pixel is enough to enable the control.
    bar->BSBar_VDate(300, 301);
    EXPECT_TRUE(Control(*bar).enabled);
    EXPECT_EQ(Control(*bar).viewSize, 300);
}

TEST_F(ScrollBars, EvenStepsRoundOddAmountsAwayFromZero) {
    auto bar = PixelBar(7);
    bar->BSBar_VDate(100, 201);
    EXPECT_EQ(bar->BSBar_MaxBits(), 102);  // 101 made even
    bar->SBar_Track_LineDown();
    // The line step of 7 is rounded up to 8. The contents hear +8 and the screen -8, since the
    // picture moves against the offset.
    EXPECT_EQ(bar->BSBar_OffsetBits(), 8);
    EXPECT_EQ(bar->contents, (std::vector<Long>{8}));
    EXPECT_EQ(bar->screen, (std::vector<Long>{-8}));
    bar->SBar_Track_LineUp();
    EXPECT_EQ(bar->BSBar_OffsetBits(), 0);
    // Rounding comes with a limit at both ends of 0 to 102. From 98, 7 becomes 8 but 4 are left;
    // from 2, -7 becomes -8 but -2 are left; at 102 nothing is left, so the delta is 0.
    struct Case {
        Long offset, delta, expected;
    } cases[] = {{0, -7, 0}, {0, 3, 4}, {98, 7, 4}, {100, -3, -4}, {2, -7, -2}, {102, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offset << " " << c.delta);
        bar->BSBar_Set_OffsetBits(c.offset);
        Long d = c.delta;
        // The delta is passed in and out, and the result tells whether any scrolling remains.
        EXPECT_EQ(bar->BSBar_VDate_BitsToScroll(&d), c.expected != 0);
        EXPECT_EQ(d, c.expected);
    }
}

TEST_F(ScrollBars, StepsAtEitherEndDoNothing) {
    auto bar = PixelBar();
    bar->BSBar_VDate(100, 500);
    EXPECT_EQ(bar->BSBar_Do_Scroll(-20, true), 0);
    bar->SBar_Track_PageDown();  // a page is the visible extent
    EXPECT_EQ(bar->BSBar_OffsetBits(), 100);
    // The slider takes an absolute offset: going from 100 to 400 tells the contents 300.
    bar->SBar_Do_Slider(400);
    EXPECT_EQ(bar->BSBar_OffsetBits(), 400);
    EXPECT_EQ(bar->BSBar_Do_Scroll(20, true), 0);
    // The two steps refused at the ends sent nothing to the contents.
    EXPECT_EQ(bar->contents, (std::vector<Long>{100, 300}));

    auto* lines = new cTestLSBar(frame, host, frame, cSBar::kVertical, 55, NilI);
    lines->LSBar_VDate(2, 6);
    EXPECT_EQ(lines->LSBar_MaxLine(), 4);
    EXPECT_EQ(lines->SBar_MaxVal(), 5);
    lines->SBar_Track_LineUp();
    EXPECT_EQ(lines->LSBar_Do_Scroll(0), 0);
    EXPECT_TRUE(lines->lines.empty());
    // A request for 3 lines moves 2, as many as are visible. At 55 pixels a line the result is
    // -110, and the value goes from 1 to 3.
    EXPECT_EQ(lines->LSBar_Do_Scroll(3), -110);
    EXPECT_EQ(lines->lines, (std::vector<Long>{2}));
    EXPECT_EQ(lines->SBar_CurVal(), 3);
    lines->SBar_Track_PageDown();
    EXPECT_EQ(lines->SBar_CurVal(), 5);
    // A smaller total lowers the maximum and with it the value.
    lines->LSBar_VDate(2, 4);
    EXPECT_EQ(lines->SBar_CurVal(), 3);
    DISP_Obj(lines);
}

TEST_F(ScrollBars, ShrinkingTheTotalScrollsTheContentsBack) {
    auto bar = PixelBar();
    bar->BSBar_VDate(100, 500);
    bar->BSBar_Do_Scroll(360, true);
    // Drops the 360 just recorded, so that what remains comes from the shrinking alone.
    bar->contents.clear();
    bar->BSBar_VDate(100, 300);
    EXPECT_EQ(bar->BSBar_MaxBits(), 200);
    EXPECT_EQ(bar->BSBar_OffsetBits(), 200);
    // The new maximum is 300 - 100 = 200, so the offset of 360 goes back by 160.
    EXPECT_EQ(bar->contents, (std::vector<Long>{-160}));
    EXPECT_EQ(bar->SBar_CurVal(), 200);
}

TEST_F(ScrollBars, LargeTotalsScaleTheControlValue) {
    auto bar = PixelBar();
    bar->BSBar_VDate(1000, 101000);
    EXPECT_EQ(bar->BSBar_MaxBits(), 100000);
    // 100000 pixels do not fit the control's range, so its maximum stays at MaxI and values are
    // scaled.
    EXPECT_EQ(bar->SBar_MaxVal(), MaxI);
    EXPECT_EQ(Control(*bar).max, MaxI);
    bar->BSBar_Set_OffsetBits(50000);
    EXPECT_EQ(bar->SBar_CurVal(), MaxI / 2);
    // Reading back: the stored value gives the offset, a dragged one is scaled.
    EXPECT_EQ(bar->SBar_Calc_CurVal(), 50000);
    Control(*bar).value = MaxI / 4;
    EXPECT_EQ(bar->SBar_Calc_CurVal(), Long(int64_t(100000) * (MaxI / 4) / MaxI));
    bar->SBar_Do_Slider(bar->SBar_Calc_CurVal());
    // From 50000 to 24997 is -25003, which rounds away from zero to -25004.
    EXPECT_EQ(bar->BSBar_OffsetBits(), 24996);  // 24997 reached by an even step from 50000
}

TEST_F(ScrollBars, ControlsArePlacedBesideTheirFrame) {
    auto* v = new cTestBSBar(frame, host, NullRect, cSBar::kVertical, 20, NilI);
    auto* h = new cTestBSBar(frame, host, NullRect, cSBar::kHorizontal, 20, NilI);
    EXPECT_FALSE(Control(*v).visible);  // hidden until shown
    const Rect r{10, 20, 210, 320};
    // The offsets move the vertical bar's edges: top 10 + 2 = 12, left 320 + 1 = 321, bottom 210 -
    // 3 = 207. The width of 15 puts its right edge at 336.
    v->SBar_Set_Offsets(r, Rect{2, 1, 3, 0});
    h->SBar_Move(r);
    const Rect vr = Control(*v).frame, hr = Control(*h).frame;
    EXPECT_EQ((std::vector<Int>{vr.top, vr.left, vr.bottom, vr.right}),
              (std::vector<Int>{12, 321, 207, 336}));
    EXPECT_EQ((std::vector<Int>{hr.top, hr.left, hr.bottom, hr.right}),
              (std::vector<Int>{210, 20, 225, 320}));
    v->SBar_FlagVis(true);
    EXPECT_TRUE(Control(*v).visible);
    v->SBar_Activate(false);
    EXPECT_FALSE(Control(*v).active);
    DISP_Obj(v);
    DISP_Obj(h);
}

TEST_F(ScrollBars, WithoutAWindowNoControlIsMadeAndAFailedOneThrows) {
    host.window = nullptr;
    auto bar = PixelBar();
    EXPECT_EQ(bar->SBar_Control(), nullptr);
    bar->BSBar_VDate(100, 500);
    // Without a control the bar still keeps its own offset and value.
    EXPECT_EQ(bar->BSBar_Do_Scroll(40, true), 40);
    EXPECT_EQ(bar->SBar_CurVal(), 40);

    // The window is put back so that making a control is attempted, and fails, inside the
    // constructor.
    host.window = &window;
    controls.fail = true;
    try {
        auto failed = PixelBar();
        ADD_FAILURE() << "no exception";
    } catch (const VADIZ::cZOVException& e) {
        EXPECT_EQ(ULong(e.Error()), FOUR_CC("NULL"));
    }
}

TEST_F(ScrollBars, PartsOfTheControlStepTheBar) {
    auto bar = PixelBar(10, 50);
    bar->BSBar_VDate(100, 1000);
    cRecordingSBarControl& c = Control(*bar);
    // The cases run in order on one bar, so offsets build up: 10, 20, back to 10, a page of 50 to
    // 60, back to 10, then 0. Reordering them changes the expected numbers.
    struct Case {
        Int part;
        Long offset;
    } cases[] = {{kSBarPartLineDown, 10}, {kSBarPartLineDownAlt, 20}, {kSBarPartLineUpAlt, 10},
                 {kSBarPartPageDown, 60}, {kSBarPartPageUp, 10},      {kSBarPartLineUp, 0},
                 {kSBarPartNone, 0}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.part);
        TrkHk_SBar(&c, k.part);
        EXPECT_EQ(bar->BSBar_OffsetBits(), k.offset);
    }
    // The thumb part reads its target from the control, so the value must be set before the call.
    c.value = 300;
    TrkHk_SBar(&c, kSBarPartThumb);
    EXPECT_EQ(bar->BSBar_OffsetBits(), 300);
    TrkHk_SBar(nullptr, kSBarPartLineDown);
    // Event class "cntl" with kind 1 is handled; another kind or another class is reported as not
    // handled.
    EXPECT_EQ(scrollBarEventProcessing(bar.get(), FOUR_CC("cntl"), 1), 0);
    EXPECT_EQ(scrollBarEventProcessing(bar.get(), FOUR_CC("cntl"), 2), kEventNotHandledErr);
    EXPECT_EQ(scrollBarEventProcessing(bar.get(), FOUR_CC("mous"), 1), kEventNotHandledErr);
}

}  // namespace
