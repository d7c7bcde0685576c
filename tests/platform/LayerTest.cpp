/*
 * Tests the platform layer's views, windows and timers by driving them on the headless backend and
 * checking what reaches their hooks. Small recording subclasses count or store each call they get,
 * and the tests compare those records with the events they sent. Views are made through the
 * platform's object registry, so a test holds both the platform peer and the object attached to
 * it, and deleting the peer deletes the object. Clicks go through the application event loop,
 * while timers run on the backend's virtual clock, so no test waits in real time.
 */
#include <gtest/gtest.h>

#include "platform/core/HIObject.h"
#include "platform/core/View.h"
#include "platform/layer/TCarbonEvent.h"
#include "platform/layer/TObject.h"
#include "platform/layer/TWindow.h"
#include "platform/layer/TXTimer.h"
#include "support/PlatformTestSupport.h"

using namespace plat;

namespace {

class Counting : public TXView {
public:
    // Registered in Make and run inside HIObjectCreate, which is how the object comes to exist
    // before Make reads sLast.
    static OSStatus Construct(View* peer, TObject** out) {
        *out = new Counting(peer);
        return noErr;
    }
    static Counting* Make(View** peer) {
        // A function-local static registers the class once per process; later calls only check the
        // stored result again.
        static bool registered =
            TObject::RegisterSubclass("com.vantrel.test.counting", "", Construct) == noErr;
        EXPECT_TRUE(registered);
        *peer = HIObjectCreate("com.vantrel.test.counting", nullptr);
        // HIObjectCreate hands back the peer, not the object, so the object is taken from sLast,
        // which the constructor has just set. Testing the peer first keeps a failed creation from
        // returning the object of an earlier call.
        return *peer ? static_cast<Counting*>(sLast) : nullptr;
    }
    ~Counting() override { ++sDeleted; }
    OSStatus OnClick(EventHandlerCallRef, TCarbonEvent&) override {
        ++clicks;
        return noErr;
    }
    // The part stored here is what ControlHit later receives, so the click test expects lastHit to
    // be 3.
    OSStatus Track(TCarbonEvent&, Int* part) override {
        ++tracks;
        *part = 3;
        return noErr;
    }
    OSStatus ControlHit(Int part, ULong) override {
        lastHit = part;
        return noErr;
    }
    int clicks = 0, tracks = 0;
    Int lastHit = 0;
    static inline TObject* sLast = nullptr;
    // Runs on across tests and is never reset, so a test must compare it with a value taken
    // beforehand.
    static inline int sDeleted = 0;

private:
    explicit Counting(View* peer) : TXView(peer) { sLast = this; }
};

class LayerTest : public PlatformTest {};

// Flags 7 repaint on activation, hilite and enabled changes only.
TEST_F(LayerTest, AutoInvalidateFlagsChooseTheRepaints) {
    View* peer = nullptr;
    Counting* view = Counting::Make(&peer);
    ASSERT_NE(view, nullptr);
    view->ChangeAutoInvalidateFlags(7, 0);
    // The changes pile up on one peer, so a later row runs on a view that is already inactive,
    // hilited and disabled.
    struct Case {
        const char* change;
        void (*apply)(View*);
        bool repaints;
    } cases[] = {
        {"activation", [](View* v) { v->SetActive(false); }, true},
        {"hilite", [](View* v) { v->SetHilite(2); }, true},
        {"enabled", [](View* v) { v->SetEnabled(false); }, true},
        {"value", [](View* v) { v->SetValue(5); }, false},
        {"title", [](View* v) { v->SetTitle(u"x"); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // Clears the mark left by creation or by the previous row, so that NeedsDisplay speaks for
        // this change alone.
        peer->ClearNeedsDisplay();
        c.apply(peer);
        EXPECT_EQ(peer->NeedsDisplay(), c.repaints);
    }
    // The first argument adds bits and the second removes them: 7 with 8 added is 15, and without
    // 1 it is 14.
    view->ChangeAutoInvalidateFlags(8, 1);
    EXPECT_EQ(view->GetAutoInvalidateFlags(), 14u);
    delete peer;
}

// A destruct event naming another peer leaves the object; the peer's own deletes it.
TEST_F(LayerTest, DestructEventOfAnotherPeerKeepsTheObject) {
    View *a = nullptr, *b = nullptr;
    ASSERT_NE(Counting::Make(&a), nullptr);
    ASSERT_NE(Counting::Make(&b), nullptr);
    const int before = Counting::sDeleted;
    EventHolder e(CreateEvent(FOUR_CC("hiob"), 3));
    // The event goes to a's target but names b, so only the parameter can tell a's object that it
    // is not the one meant.
    e->Set(FOUR_CC("hioi"), FOUR_CC("hiob"), b);
    SendEventToEventTarget(e.get(), a->Target());
    EXPECT_EQ(Counting::sDeleted, before);
    delete a;
    EXPECT_EQ(Counting::sDeleted, before + 1);
    delete b;
    EXPECT_EQ(Counting::sDeleted, before + 2);
}

// GetData answers the 'kind' tag only, with an 8-byte buffer.
TEST_F(LayerTest, GetDataOfKind) {
    View* peer = nullptr;
    Counting* view = Counting::Make(&peer);
    ASSERT_NE(view, nullptr);
    size_t size = 0;
    ControlKind kind;
    EXPECT_EQ(view->GetData(FOUR_CC("kind"), 0, 4, &size, &kind), errDataSizeMismatch);
    // The needed size is reported even when the buffer of 4 is refused.
    EXPECT_EQ(size, 8u);
    EXPECT_EQ(view->GetData(FOUR_CC("kind"), 0, 8, &size, &kind), noErr);
    EXPECT_EQ(view->GetData(FOUR_CC("what"), 0, 8, &size, &kind), eventNotHandledErr);
    EXPECT_EQ(view->ActivateInterface(FOUR_CC("none")), paramErr);
    EXPECT_EQ(view->GetBehaviors(), 0x20040u);
    delete peer;
}

// A click on a TXView reaches OnClick and then the platform's tracking and hit, whatever
// OnClick answers.
TEST_F(LayerTest, ClickReachesOnClickThenTracking) {
    Window* w = CreateNewWindow(kDocumentWindowClass, 0, MakeRect(100, 100, 300, 200));
    View* peer = nullptr;
    Counting* view = Counting::Make(&peer);
    ASSERT_NE(view, nullptr);
    view->ChangeInterfaces(1, 0);
    peer->SetFrame(MakeRect(10, 10, 50, 50));
    w->Content()->AddSubview(peer);
    ShowWindow(w);
    mBackend.Click(w, 20, 20);
    // Scripted after the click, so the loop handles the click first and then ends; the counts are
    // read only once it has returned.
    mBackend.Then([] { QuitApplicationEventLoop(); });
    RunApplicationEventLoop();
    EXPECT_EQ(view->clicks, 1);
    EXPECT_EQ(view->tracks, 1);
    EXPECT_EQ(view->lastHit, 3);
}

class Ticks : public TEventHandler {
public:
    OSStatus HandleEvent(EventHandlerCallRef, TCarbonEvent& e) override {
        if (e.GetClass() == FOUR_CC("Timr") && e.GetKind() == FOUR_CC("Fire")) ++count;
        return noErr;
    }
    EventTarget* GetEventTarget() override { return &target; }
    // A member, so the target is destroyed together with its handler, which the destroyed-target
    // test relies on.
    EventTarget target;
    int count = 0;
};

// The heartbeat's period: 12 firings in a second of the virtual clock.
TEST_F(LayerTest, TimerOfATwelfthFiresTwelveTimesASecond) {
    // Moves the clock to a time that is no multiple of a twelfth, so the count has to follow from
    // Start and not from the clock's zero.
    mBackend.AdvanceClock(3.7);
    Ticks ticks;
    TXTimer timer(1.0 / 12, 1.0 / 12);
    timer.UseCustomEventsToTargetWithHandler(ticks.GetEventTarget(), &ticks);
    timer.Start();
    mBackend.AdvanceClock(1.0);
    // The delay equals the period, so the first firing comes at 1/12 and the twelfth at the full
    // second, which must still count. The next half second adds 6, giving 18.
    EXPECT_EQ(ticks.count, 12);
    mBackend.AdvanceClock(0.5);
    EXPECT_EQ(ticks.count, 18);
}

// Before Start the timer does nothing; a delay holds the first action back even when the
// platform timer fires earlier.
TEST_F(LayerTest, TimerWaitsForStartAndDelay) {
    Ticks ticks;
    TXTimer timer(0.5, 2.0);
    timer.UseCustomEventsToTargetWithHandler(ticks.GetEventTarget(), &ticks);
    // Three seconds is already past the delay of 2, so the zero count can only come from the
    // missing Start.
    timer.Entry(TXTime::Seconds() + 3);
    EXPECT_EQ(ticks.count, 0);
    timer.Start();
    timer.Entry(TXTime::Seconds() + 1);
    EXPECT_EQ(ticks.count, 0);
    timer.Entry(TXTime::Seconds() + 2);
    EXPECT_EQ(ticks.count, 1);
    // Once the delay has been served it is not applied again: even an earlier time than the last
    // one fires.
    timer.Entry(TXTime::Seconds() + 0.1);
    EXPECT_EQ(ticks.count, 2);
}

// A timer whose target is destroyed first sends nothing more.
TEST_F(LayerTest, TimerStopsSendingToADestroyedTarget) {
    auto ticks = std::make_unique<Ticks>();
    TXTimer timer(0.25, 0);
    timer.UseCustomEventsToTargetWithHandler(ticks->GetEventTarget(), ticks.get());
    timer.Start();
    mBackend.AdvanceClock(0.5);
    EXPECT_GE(ticks->count, 2);
    ticks.reset();
    // Four more periods pass with the target gone; there is no count left to read, so the check is
    // that the timer runs through them without touching it.
    mBackend.AdvanceClock(1.0);
    SUCCEED();
}

class SizedWindow : public TXWindow {
public:
    Point GetMaximumSize() override { return max; }
    bool OnBoundsChange(SBoundsChangeInfo& info, bool changing) override {
        if (!accept || !changing) return false;
        info.current.size.width = 333;
        return true;
    }
    void Resized() override { ++resized; }
    Point max{0, 0};
    bool accept = false;
    int resized = 0;
};

// A size answer with a zero coordinate is left to the platform; the maximum event asks the
// maximum; a bounds hook may change the bounds.
TEST_F(LayerTest, WindowSizeQueriesAndBoundsHook) {
    SizedWindow win;
    ASSERT_EQ(win.Create(kDocumentWindowClass, 0, MakeRect(50, 60, 200, 100)), noErr);
    // A second Create on the same object is refused, and the rest of the test goes on with the
    // first window.
    EXPECT_EQ(win.Create(kDocumentWindowClass, 0, MakeRect(0, 0, 10, 10)), -1);
    TCarbonEvent ask(FOUR_CC("wind"), 82);
    win.max = Point{0, 400};
    EXPECT_EQ(ask.SendToTarget(win.GetEventTarget()), eventNotHandledErr);
    // Point holds v before h, so this is 300 high and 400 wide, and the earlier {0, 400} had a
    // zero height.
    win.max = Point{300, 400};
    EXPECT_EQ(ask.SendToTarget(win.GetEventTarget()), noErr);
    Point dims{0, 0};
    EXPECT_EQ(ask.GetParameter(FOUR_CC("dims"), dims), noErr);
    EXPECT_EQ(dims.h, 400);
    win.accept = true;
    // Asks for a width of 250; the hook turns it into 333 before it is applied.
    SetWindowBounds(win.GetWindowRef(), kWindowContentRgn, MakeRect(50, 60, 250, 100));
    EXPECT_EQ(win.GetWindowRef()->ContentBounds().size.width, 333);
    // Counts over the window's whole life, so Create must not have called Resized.
    EXPECT_EQ(win.resized, 1);
}

// A window disposed by the platform first is not disposed again by its object.
TEST_F(LayerTest, DisposedWindowIsForgotten) {
    auto* win = new TWindow;
    ASSERT_EQ(win->Init(kDocumentWindowClass, 0, Rect{10, 10, 110, 210}), noErr);
    Window* w = win->GetWindowRef();
    // Must clear the object's window reference, since the delete below would otherwise dispose the
    // same window twice.
    DisposeWindow(w);
    EXPECT_EQ(win->GetWindowRef(), nullptr);
    delete win;
    EXPECT_TRUE(WindowList().empty());
    TWindow none;
    EXPECT_EQ(none.Init(nullptr), paramErr);
}

// A tab control with value 2 shows the sub-views numbered 2.
TEST_F(LayerTest, TabControlShowsItsPage) {
    View tabs;
    tabs.SetKind(FOUR_CC("appl"), FOUR_CC("tabs"));
    // The repeated 2 checks that every page with the number is shown, not just the first one
    // found.
    for (Long id : {1, 2, 2, 3}) {
        View* page = new View;
        page->SetID(FOUR_CC("page"), id);
        tabs.AddSubview(page);
    }
    tabs.SetValue(2);
    EXPECT_TRUE(HackForTabControls(&tabs));
    for (View* page : tabs.Subviews()) {
        SCOPED_TRACE(page->IDNumber());
        EXPECT_EQ(page->IsVisible(), page->IDNumber() == 2);
    }
    View plain;
    EXPECT_FALSE(HackForTabControls(&plain));
}

// A mouse move over the background is not forwarded; over a view it reaches the view.
TEST_F(LayerTest, MouseMovesReachTheViewUnderTheMouse) {
    TXWindow win;
    ASSERT_EQ(win.Create(kDocumentWindowClass, 0, MakeRect(0, 40, 200, 100)), noErr);
    View* peer = nullptr;
    ASSERT_NE(Counting::Make(&peer), nullptr);
    peer->SetFrame(MakeRect(100, 0, 100, 100));
    win.GetWindowRef()->Content()->AddSubview(peer);
    int moves = 0;
    static int* sMoves = &moves;
    const EventTypeSpec moved{FOUR_CC("mous"), 5};
    InstallEventHandler(
        peer->Target(),
        [](EventHandlerCallRef, EventRef, void*) -> OSStatus {
            ++*sMoves;
            return noErr;
        },
        1, &moved, nullptr, nullptr);
    // The peer covers x from 100 to 200, so 10 falls on the background and 150 on the view, which
    // leaves one counted move.
    for (double x : {10.0, 150.0}) {
        TCarbonEvent e(FOUR_CC("mous"), 5);
        e.SetParameter(FOUR_CC("mloc"), HIPoint{x, 50});
        OSStatus st = e.SendToTarget(win.GetEventTarget());
        EXPECT_EQ(st, x < 100 ? eventNotHandledErr : noErr);
    }
    EXPECT_EQ(moves, 1);
}

}  // namespace
