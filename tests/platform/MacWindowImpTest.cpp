/*
 * Drives the Mac window implementation through live framework windows on a platform whose input
 * comes from a script. TestWindow builds a window together with its implementation, and it and its
 * RecordingPane log each message before the base class handles it. Most input tests queue clicks,
 * keys and callbacks on mBackend first and then enter a loop that blocks, so a queued step has to
 * end that loop. The checks afterwards read the message logs, the platform window's state and the
 * count of steps left unplayed. The last tests skip the script: they call the geometry methods or
 * send window events straight to the platform targets.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/except/cZOVException.h"
#include "platform/core/View.h"
#include "platform/layer/TCarbonEvent.h"
#include "platform/layer/cMacViewObjectFactory.h"
#include "platform/layer/cMacWindowImp.h"
#include "support/PlatformTestSupport.h"
#include "ui/pane/cPane.h"
#include "ui/window/cWindow.h"

using namespace plat;
using namespace VADIZ;

namespace {

// A pane that notes the messages it gets.
class RecordingPane : public cPane {
public:
    bool HandleEvent(cPane* source, MessageID msg, ULong id, void* data) override {
        // Noted before the base class runs, so the log holds the message whatever cPane does with
        // it; the base result is returned unchanged, which keeps dispatch as it would be without
        // the recording.
        messages.push_back(msg);
        return cPane::HandleEvent(source, msg, id, data);
    }
    std::vector<MessageID> messages;
    int Count(MessageID m) const { return int(std::count(messages.begin(), messages.end(), m)); }
};

// A framework window of a given kind with OK and Cancel ids, as a dialog window has them.
class TestWindow : public cWindow {
public:
    // The order matters: the modal flag, pane info and location are set before the implementation
    // is made, and the kind before Create(), because the platform window's class, title and
    // position come from them. This runs in the constructor body, so virtual calls made back into
    // the window already reach the overrides below.
    explicit TestWindow(Long kind, bool modal = true) {
        SetModal(modal);
        cPaneInfo info(1, cPoint(0, 0), cSize(300, 200), L"Fixture", true, true);
        SetPaneInfo(info);
        SetLocation(cPoint(120, 140));
        SetWindowImp(cMacViewObjectFactory::Shared().CreateWindowImp(this, info, GetWindowInfo()));
        GetWindowImp()->SetWindowKind(kind);
        GetWindowImp()->Create();
        pane = new RecordingPane;
        pane->SetPaneInfo(cPaneInfo(20, cPoint(10, 10), cSize(100, 20), L"", true, true));
        pane->PutInside(this);
    }
    // These ids tie the window to the buttons the tests add: AddButton(8, ...) makes the OK button
    // and AddButton(7, ...) the Cancel button.
    ULong GetOkButtonID() const override { return 8; }
    ULong GetCancelButtonID() const override { return 7; }
    bool HandleEvent(cPane* source, MessageID msg, ULong id, void* data) override {
        messages.push_back(msg);
        return cWindow::HandleEvent(source, msg, id, data);
    }
    // The downcast is unchecked and relies on the factory having made a cMacWindowImp.
    cMacWindowImp* Imp() const { return static_cast<cMacWindowImp*>(GetWindowImp()); }
    Window* Platform() const { return Imp()->PlatformWindow(); }
    // A push button of the platform for the pane id.
    View* AddButton(ULong paneID, double x, double y) {
        // Builds the button twice over the same 80 by 20 rectangle: a platform view in the content
        // view, and a framework pane inside the window. The view's reference links the two, so a
        // press on the view can be traced to the pane's id.
        View* b = new View;
        b->SetKind(FOUR_CC("appl"), FOUR_CC("push"));
        b->SetFrame(MakeRect(x, y, 80, 20));
        auto* p = new RecordingPane;
        p->SetPaneInfo(cPaneInfo(paneID, cPoint(Long(x), Long(y)), cSize(80, 20), L"", true, true));
        p->PutInside(this);
        // Handed over as cPane*, the base type, rather than as the RecordingPane* that p is.
        b->SetReference(static_cast<cPane*>(p));
        Platform()->Content()->AddSubview(b);
        return b;
    }
    RecordingPane* pane;
    std::vector<MessageID> messages;
};

class MacWindowImpTest : public PlatformTest {};

TEST_F(MacWindowImpTest, WindowClassesByKind) {
    // The modal flag decides the class for the dialog kind: movable modal when set, floating when
    // not. Kind 9 matches none of the named kinds and shows the fallback, a floating window.
    struct Case {
        Long kind;
        bool modal;
        ULong cls;
    } cases[] = {
        {cWindowImp::kDialogKind, true, kMovableModalWindowClass},
        {cWindowImp::kDialogKind, false, kFloatingWindowClass},
        {cWindowImp::kToolKind, true, kUtilityWindowClass},
        {cWindowImp::kPopupKind, true, kAlertWindowClass},
        {9, true, kFloatingWindowClass},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        TestWindow win(c.kind, c.modal);
        EXPECT_EQ(win.Platform()->Class(), c.cls);
    }
    TestWindow win(cWindowImp::kDialogKind);
    EXPECT_EQ(win.Platform()->Title(), u"Fixture");
    EXPECT_EQ(win.Platform()->ContentBounds().origin.x, 120);
    // The constructor has already called Create(), so this second call must be refused.
    EXPECT_THROW(win.GetWindowImp()->Create(), cZOVException);
}

// The modal run ends only with EndDialog from a scripted step.
TEST_F(MacWindowImpTest, ShowModalReturnsAfterEndDialog) {
    TestWindow win(cWindowImp::kDialogKind);
    bool ended = false;
    // Everything is queued before ShowModal, which does not return until the run is over. The
    // first click and the pause must leave the run going, or the callback would never set ended.
    mBackend.Click(win.Platform(), 50, 50);
    mBackend.Advance(0.5);
    mBackend.Then([&] {
        ended = true;
        win.GetWindowImp()->EndDialog();
    });
    mBackend.Click(win.Platform(), 60, 60);
    win.GetWindowImp()->ShowModal(nullptr, true);
    EXPECT_TRUE(ended);
    // The click after it is left: the run ended at once.
    EXPECT_EQ(mBackend.PendingSteps(), 2u);
    EXPECT_TRUE(mStarved.empty());
}

// A modal run whose script runs out fails, naming the window.
TEST_F(MacWindowImpTest, ModalRunWithoutInputIsReported) {
    TestWindow win(cWindowImp::kDialogKind);
    // Set before the run, since here nothing in the script ends it and running dry is the expected
    // outcome.
    mExpectStarved = true;
    win.GetWindowImp()->ShowModal(nullptr, true);
    // An assertion that stops the test, because the next line indexes the first entry.
    ASSERT_EQ(mStarved.size(), 1u);
    EXPECT_NE(mStarved[0].find("\"Fixture\""), std::string::npos) << mStarved[0];
}

// Return presses the default button only when it is shown and enabled.
TEST_F(MacWindowImpTest, ReturnWithADisabledDefaultButtonDoesNothing) {
    TestWindow win(cWindowImp::kDialogKind);
    View* ok = win.AddButton(8, 200, 160);
    win.Platform()->SetDefaultButton(ok);
    int hits = 0;
    static int* sHits = &hits;
    const EventTypeSpec hit{FOUR_CC("cntl"), 1};
    InstallEventHandler(
        ok->Target(),
        [](EventHandlerCallRef, EventRef, void*) -> OSStatus {
            ++*sHits;
            return noErr;
        },
        1, &hit, nullptr, nullptr);
    struct Case {
        bool enabled;
        ULong key;
        int hits;
    } cases[] = {{false, 36, 0}, {false, 76, 0}, {true, 36, 1}, {true, 76, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.enabled << " " << c.key);
        // Each round starts from zero, so a hit from one key cannot count for the next.
        hits = 0;
        ok->SetEnabled(c.enabled);
        mBackend.Key(c.key, 0);
        // Queued behind the key, so the key is handled first and the loop then returns even when
        // the button ignores it.
        mBackend.Then([] { QuitApplicationEventLoop(); });
        ShowWindow(win.Platform());
        RunApplicationEventLoop();
        EXPECT_EQ(hits, c.hits);
    }
}

// A press on Cancel broadcasts no left-button-down, so fields do not check before the cancel;
// a press elsewhere does.
TEST_F(MacWindowImpTest, PressOnCancelBroadcastsNoButtonDown) {
    TestWindow win(cWindowImp::kDialogKind);
    View* cancel = win.AddButton(7, 100, 160);
    win.Platform()->SetCancelButton(cancel);
    win.GetWindowImp()->Show();
    // The Cancel button covers x 100 to 180 and y 160 to 180, so (110, 165) lands on it.
    mBackend.Click(win.Platform(), 110, 165);
    mBackend.Then([] { QuitApplicationEventLoop(); });
    RunApplicationEventLoop();
    EXPECT_EQ(win.pane->Count(kMsgLeftButtonDown), 0);
    // This point is outside both the button and the recording pane, which spans x 10 to 110 and y
    // 10 to 30. The pane can therefore learn of the press only by broadcast. The log is not
    // cleared in between, so a total of 1 belongs to this click alone.
    mBackend.Click(win.Platform(), 250, 50);
    mBackend.Then([] { QuitApplicationEventLoop(); });
    RunApplicationEventLoop();
    EXPECT_EQ(win.pane->Count(kMsgLeftButtonDown), 1);
}

// A click outside a pop-up closes it and reaches no window below.
TEST_F(MacWindowImpTest, ClickOutsidePopupClosesItAndIsConsumed) {
    TestWindow below(cWindowImp::kDialogKind, false);
    below.GetWindowImp()->Show();
    TestWindow popup(cWindowImp::kPopupKind);
    // Moved clear of the window below, which starts at (120, 140) and is 300 by 200, so the click
    // 50 in from its corner is outside the pop-up but over that window.
    popup.GetWindowImp()->Move(cPoint(500, 500));
    const HIRect b = below.Platform()->ContentBounds();
    mBackend.ClickGlobal(b.origin.x + 50, b.origin.y + 50);
    mBackend.Then([&] { EXPECT_TRUE(false) << "the pop-up's loop went on after the click"; });
    popup.GetWindowImp()->ShowModal(nullptr, false);
    EXPECT_EQ(below.pane->Count(kMsgLeftButtonDown), 0);
    // The failing callback is among the steps left, so the loop stopped before reaching it.
    EXPECT_EQ(mBackend.PendingSteps(), 2u);
    // Drops that callback, which would report a failure if anything played it later.
    mBackend.ClearScript();
}

// A close request the window refuses leaves it open; one it does not take hides it.
TEST_F(MacWindowImpTest, CloseRequest) {
    TestWindow win(cWindowImp::kDialogKind);
    win.GetWindowImp()->Show();
    TCarbonEvent close(FOUR_CC("wind"), 72);
    Window* platform = win.Platform();
    // The parameter is passed by address and size, so it needs a variable holding the window
    // pointer.
    close.SetParameter(FOUR_CC("----"), FOUR_CC("wind"), sizeof platform, &platform);
    EXPECT_EQ(close.SendToTarget(win.Platform()->Target()), noErr);
    EXPECT_FALSE(win.Platform()->IsVisible());
    // Closing only hides the window: the platform window still exists afterwards.
    EXPECT_TRUE(IsValidWindowPtr(win.Platform()));
    EXPECT_EQ(std::count(win.messages.begin(), win.messages.end(), kMsgWindowCloseRequest), 1);
}

TEST_F(MacWindowImpTest, GeometryAndParentArea) {
    TestWindow win(cWindowImp::kDialogKind);
    win.GetWindowImp()->Move(cPoint(30, 40));
    cPoint at;
    win.GetWindowImp()->GetWindowLocation(at);
    EXPECT_EQ(at, cPoint(30, 40));
    win.GetWindowImp()->Resize(cSize(320, 240));
    EXPECT_EQ(win.Platform()->ContentBounds().size.width, 320);
    cSize area;
    cPoint origin;
    win.GetWindowImp()->GetParentSize(area);
    win.GetWindowImp()->GetParentLocation(origin);
    // The area starts 24 down and is 876 high, so it ends at 900.
    EXPECT_EQ(area, cSize(1440, 876));
    EXPECT_EQ(origin, cPoint(0, 24));
    EXPECT_TRUE(win.GetWindowImp()->SetWindowTitle(L"Renamed"));
    EXPECT_EQ(win.Platform()->Title(), u"Renamed");
}

// The desktop's window events where the platform sends them: 1004 once the window is made,
// 200 and 201 (focus acquired and relinquished) with the activation, around 5 and 6.
TEST_F(MacWindowImpTest, InitialisedAndFocusEventsAreSent) {
    static std::vector<std::pair<Window*, ULong>>* sSeen;
    std::vector<std::pair<Window*, ULong>> seen;
    // The handler is passed as a plain function pointer, so the lambda cannot capture; it reaches
    // the log through this static pointer, which is set anew on each run because seen is a local.
    sSeen = &seen;
    auto note = [](EventHandlerCallRef call, EventRef e, void*) -> OSStatus {
        Window* w = nullptr;
        e->Get(FOUR_CC("----"), FOUR_CC("wind"), w);
        sSeen->push_back({w, e->Kind()});
        return CallNextEventHandler(call, e);
    };
    const EventTypeSpec types[] = {{FOUR_CC("wind"), 1004},
                                   {FOUR_CC("wind"), 200},
                                   {FOUR_CC("wind"), 201},
                                   {FOUR_CC("wind"), 5},
                                   {FOUR_CC("wind"), 6}};
    EventHandlerRef appHandler = nullptr;
    // Installed on the application because the window has no target until it is made. The count of
    // 1 registers only the first entry of types, so 1004 has to stay first.
    InstallEventHandler(GetApplicationEventTarget(), note, 1, types, nullptr, &appHandler);
    Window* a = CreateNewWindow(kDocumentWindowClass, 0, MakeRect(10, 40, 100, 100));
    // Removed before the second window is made, so that window's 1004 is not logged.
    RemoveEventHandler(appHandler);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], std::make_pair(a, ULong(1004)));
    Window* b = CreateNewWindow(kDocumentWindowClass, 0, MakeRect(200, 40, 100, 100));
    for (Window* w : {a, b})
        InstallEventHandler(w->Target(), note, Long(std::size(types)), types, nullptr, nullptr);
    seen.clear();
    ShowWindow(a);
    ShowWindow(b);
    SelectWindow(b);
    SelectWindow(a);
    HideWindow(a);
    // Three switches of four events each: a to b, b to a, and a to b again when a is hidden. In
    // each, the window losing activation gets 201 then 6 before the other gets 5 then 200.
    const std::vector<std::pair<Window*, ULong>> expected = {{a, 201}, {a, 6}, {b, 5}, {b, 200},
                                                             {b, 201}, {b, 6}, {a, 5}, {a, 200},
                                                             {a, 201}, {a, 6}, {b, 5}, {b, 200}};
    EXPECT_EQ(seen, expected);
}

// The window implementation answers 1004 with the set-up message and passes the focus events on.
TEST_F(MacWindowImpTest, InitialisedSendsSetupAndFocusEventsPassOn) {
    TestWindow win(cWindowImp::kDialogKind);
    Window* w = win.Platform();
    struct Case {
        ULong kind;
        // Even 1004, which is acted upon, comes back as not handled, so answering it does not stop
        // the event for others.
        OSStatus status;
        int setups;
    } cases[] = {{1004, eventNotHandledErr, 1}, {200, eventNotHandledErr, 0}, {201, eventNotHandledErr, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Clears what construction and earlier rounds logged, so the set-up count covers this one
        // event.
        win.messages.clear();
        TCarbonEvent e(FOUR_CC("wind"), c.kind);
        e.SetParameter(FOUR_CC("----"), FOUR_CC("wind"), sizeof w, &w);
        EXPECT_EQ(e.SendToTarget(w->Target()), c.status);
        EXPECT_EQ(std::count(win.messages.begin(), win.messages.end(), kMsgSetup), c.setups);
    }
}

}  // namespace
