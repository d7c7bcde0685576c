#include <gtest/gtest.h>

#include <cstdlib>

#include "UtilViewSupport.h"
#include "platform/layer/ContextMenuHost.h"
#include "platform/layer/ScrollBarControlHost.h"
#include "platform/layer/TSimpleView.h"
#include "support/PlatformTestSupport.h"
#include "viewengine/command/CommandHandler.h"
#include "viewengine/host/IInnerScrollBar.h"
#include "viewengine/menu/c_ContextMenu.h"
#include "viewengine/scroll/cSBar.h"

using namespace plat;

namespace {

class UtilViewTest : public PlatformTest, protected UtilViewFixture {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        ContextMenuHost_Set(&ContextMenuHost::Shared());
        Make();
    }
    void TearDown() override {
        ContextMenuHost_Set(nullptr);
        PlatformTest::TearDown();
    }
    void Run() {
        mBackend.Then([] { QuitApplicationEventLoop(); });
        RunApplicationEventLoop();
    }
    // A pixel of the window's content (0xAARRGGBB).
    uint32_t PixelAt(int x, int y) {
        int w = 0, h = 0;
        const std::vector<uint32_t> px = mBackend.Pixels(window, &w, &h);
        return x < w && y < h ? px[size_t(y) * size_t(w) + size_t(x)] : 0;
    }
    // A point of the host view in the window's content.
    static double X(double x) { return kViewX + x; }
    static double Y(double y) { return kViewY + y; }
};

// A click that the editor handles at a higher count is not offered again at a lower one.
TEST_F(UtilViewTest, ClicksReachTheEditorOnceAtTheHighestCountItTakes) {
    struct Case {
        ULong clicks;
        bool triple, dbl;
        std::vector<std::string> calls;
    } cases[] = {
        {1, false, false, {"click 1"}},
        {2, false, false, {"double", "click 2"}},
        {2, false, true, {"double"}},
        {3, true, true, {"triple"}},
        {3, true, false, {"triple"}},
        {3, false, true, {"triple", "double"}},
        {3, false, false, {"triple", "double", "click 3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.clicks << " clicks, triple " << c.triple << ", double " << c.dbl);
        util->calls.clear();
        util->takesTriple = c.triple;
        util->takesDouble = c.dbl;
        mBackend.Click(window, X(30), Y(25), 1, 0, c.clicks);
        Run();
        EXPECT_EQ(util->calls, c.calls);
        EXPECT_EQ(util->lastPoint.h, 30);
        EXPECT_EQ(util->lastPoint.v, 25);
    }
    EXPECT_EQ(window->Focus(), host->GetHIObject());
}

// A control-click and a secondary click are contextual clicks, never clicks.
TEST_F(UtilViewTest, AControlClickIsAContextClickNotAClick) {
    struct Case {
        const char* name;
        UInt button;
        ULong modifiers;
    } cases[] = {{"control", 1, 0x1000}, {"secondary button", 2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        util->calls.clear();
        mBackend.Click(window, X(40), Y(50), c.button, c.modifiers);
        Run();
        EXPECT_EQ(util->calls, std::vector<std::string>{"context"});
        EXPECT_EQ(util->lastPoint.h, 40);
        EXPECT_EQ(util->lastPoint.v, 50);
        // A context click while its menu runs; once handled, the pointer's moves are none.
        EXPECT_TRUE(util->contextDuringClick);
        EXPECT_FALSE(c_ContextMenu::ContextMenu_CurEvent_Is_ContextClick());
    }
    mBackend.Click(window, X(40), Y(50));
    Run();
    EXPECT_FALSE(c_ContextMenu::ContextMenu_CurEvent_Is_ContextClick());
}

TEST_F(UtilViewTest, TheWheelGivesTheEditorItsDirection) {
    struct Case {
        Long delta;
        UInt axis;
        Int direction;
    } cases[] = {{3, 1, 1}, {-2, 1, 3}, {1, 0, 2}, {-1, 0, 4}, {0, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "delta " << c.delta << " axis " << c.axis);
        util->wheel.clear();
        mBackend.Wheel(window, X(12), Y(7), c.delta, c.axis);
        Run();
        EXPECT_EQ(util->wheel, std::vector<Int>{c.direction});
        EXPECT_EQ(util->lastPoint.h, 12);
        EXPECT_EQ(util->lastPoint.v, 7);
    }
}

// Typed text goes unit by unit to the key handling, and a selection key moves the selection.
TEST_F(UtilViewTest, TypedTextReachesTheEditorUnitByUnit) {
    mBackend.Click(window, X(5), Y(5));
    mBackend.Type(u"ab");
    mBackend.Key(126, 0);
    mBackend.Key(123, 0);
    Run();
    EXPECT_EQ(util->calls, (std::vector<std::string>{"click 1", "keydown 97", "char 97", "keydown 98",
                                                     "char 98", "advance 30 1", "advance 28 2"}));
}

// Return, Enter and Tab type no text of their own: the editor still gets them, as the characters
// 13, 3 and 9, before the window could drop them or move the focus away with Tab.
TEST_F(UtilViewTest, ReturnEnterAndTabReachTheEditorAsCharacters) {
    mBackend.Click(window, X(5), Y(5));
    mBackend.Key(36, 0);
    mBackend.Key(76, 0);
    mBackend.Key(48, u'\t');
    Run();
    EXPECT_EQ(util->calls, (std::vector<std::string>{"click 1", "keydown 13", "char 13", "keydown 3",
                                                     "char 3", "advance 9 4"}));
    EXPECT_EQ(window->Focus(), host->GetHIObject());
}

// Home, End, Page Up and Page Down type nothing either: the editor's key handling gets them as
// 1, 4, 11 and 12, and what it leaves is never typed as a character.
TEST_F(UtilViewTest, HomeEndAndThePageKeysReachTheEditorsKeyHandling) {
    mBackend.Click(window, X(5), Y(5));
    for (ULong code : {115, 119, 116, 121}) mBackend.Key(code, 0);
    Run();
    EXPECT_EQ(util->calls,
              (std::vector<std::string>{"click 1", "keydown 1", "keydown 4", "keydown 11", "keydown 12"}));
}

TEST_F(UtilViewTest, TheCursorAndTheEditorsCoordinatesAreTheViews) {
    mBackend.MoveTo(window, X(33), Y(44));
    Run();
    EXPECT_EQ(util->lastCursor.h, 33);
    EXPECT_EQ(util->lastCursor.v, 44);
    const Point global = host->localPointToGlobal(Point{44, 33});
    EXPECT_EQ(global.h, Int(kWindowX + X(33)));
    EXPECT_EQ(global.v, Int(kWindowY + Y(44)));
    EXPECT_EQ(host->globalPointToLocal(global).h, 33);
    const Rect inWindow = host->localRectToWindow(Rect{1, 2, 3, 4});
    EXPECT_EQ(inWindow.top, Int(Y(1)));
    EXPECT_EQ(inWindow.left, Int(X(2)));
    EXPECT_EQ(host->windowRectToLocal(inWindow).right, 4);
    const Rect usable = host->useableRect();
    EXPECT_EQ(usable.bottom, 160);
    EXPECT_EQ(usable.right, 240);
}

// The editor's content is kept while only an overlay changes; the tracking overlay is see-through.
TEST_F(UtilViewTest, AnOverlayRepaintsAloneAndTheTrackingOverlayPaintsAt066) {
    host->setHasSelectionOverlay(true);
    ASSERT_NE(host->selectionOverlayWindow(), nullptr);
    EXPECT_EQ(PixelAt(int(X(80)), int(Y(20))), 0xFF000000u);
    EXPECT_EQ(PixelAt(int(X(150)), int(Y(60))), 0xFFFFFFFFu);
    // Two paints of the window: the editor's content was painted once and kept.
    EXPECT_EQ(util->contentDraws, 1);
    EXPECT_EQ(util->selectionDraws, 2);

    host->invalidateSelectionOverlay();
    PixelAt(0, 0);
    EXPECT_EQ(util->contentDraws, 1);
    EXPECT_EQ(util->selectionDraws, 3);

    RecordingUtil::BlackFill fill;
    host->setTrackingDrawingFunction(&fill);
    ASSERT_NE(host->trackingOverlayWindow(), nullptr);
    const uint32_t tracked = PixelAt(int(X(150)), int(Y(60)));
    EXPECT_EQ(util->contentDraws, 1);
    // Black at 0.66 over white leaves 34 % of it.
    EXPECT_NEAR(double(tracked & 0xFF), 255 * 0.34, 2.0);
    EXPECT_EQ(tracked >> 24, 0xFFu);

    host->invalidate();
    PixelAt(0, 0);
    EXPECT_EQ(util->contentDraws, 2);

    // The overlays are layers of the window, selection below tracking, and never the front window.
    Window* selection = host->selectionOverlayWindow()->GetWindowRef();
    Window* tracking = host->trackingOverlayWindow()->GetWindowRef();
    EXPECT_EQ(window->Layers(), (std::vector<Window*>{selection, tracking}));
    EXPECT_EQ(tracking->Alpha(), 0.66f);
    EXPECT_EQ(selection->Alpha(), 1.0f);
    EXPECT_EQ(FrontWindow(), window);
    EXPECT_EQ(FindWindowAt(HIPoint{kWindowX + X(5), kWindowY + Y(5)}), window);

    // Without painting enabled (a sheet is open) the overlays show nothing.
    host->setEnabledOverlays(false);
    EXPECT_EQ(PixelAt(int(X(150)), int(Y(60))), 0xFFFFFFFFu);
    host->setTrackingDrawingFunction(nullptr);
    EXPECT_EQ(host->trackingDrawingFunction(), nullptr);
}

TEST_F(UtilViewTest, TheOverlaysCoverTheEditorAndMoveWithTheWindow) {
    host->setHasSelectionOverlay(true);
    Window* selection = host->selectionOverlayWindow()->GetWindowRef();
    HIRect r = selection->ContentBounds();
    EXPECT_EQ(r.origin.x, kWindowX + kViewX);
    EXPECT_EQ(r.origin.y, kWindowY + kViewY);
    EXPECT_EQ(r.size.width, 240);
    MoveWindowStructure(window, 300, 200);
    r = selection->ContentBounds();
    EXPECT_EQ(r.origin.x, window->ContentBounds().origin.x + kViewX);
    EXPECT_EQ(r.origin.y, window->ContentBounds().origin.y + kViewY);
    host->GetHIObject()->SetFrame(MakeRect(kViewX, kViewY, 100, 90));
    EXPECT_EQ(selection->ContentBounds().size.width, 100);
    host->setHasSelectionOverlay(false);
    EXPECT_EQ(host->selectionOverlayWindow(), nullptr);
    EXPECT_TRUE(window->Layers().empty());
}

// A drag runs until the button goes up and is finished by the control hit; a click without
// movement drops its tracking manager unfinished.
TEST_F(UtilViewTest, ADragIsTrackedAndFinishedAndAStillClickIsDropped) {
    util->startsTracking = true;
    mBackend.Press(window, X(10), Y(10));
    mBackend.Drag(window, X(20), Y(15));
    mBackend.Drag(window, X(30), Y(25));
    mBackend.Release(window, X(30), Y(25));
    Run();
    EXPECT_EQ(util->trackUpdates, 3);
    EXPECT_EQ(util->lastPoint.h, 30);
    EXPECT_EQ(util->trackFinishes, 1);
    EXPECT_EQ(util->trackingManager(), nullptr);

    util->trackUpdates = 0;
    util->dragStarts = false;
    mBackend.Click(window, X(10), Y(10));
    Run();
    EXPECT_EQ(util->trackUpdates, 1);
    EXPECT_EQ(util->trackFinishes, 1);
    EXPECT_EQ(util->trackingManager(), nullptr);
    EXPECT_EQ(host->trackingDrawingFunction(), nullptr);
}

TEST_F(UtilViewTest, SwitchingEditorsRetargetsBothOverlays) {
    host->setHasSelectionOverlay(true);
    RecordingUtil::BlackFill fill;
    host->setTrackingDrawingFunction(&fill);
    EXPECT_TRUE(util->isShown());
    auto* other = new RecordingUtil(*host);
    host->setCurrentUtil(other);
    EXPECT_EQ(host->currentUtil(), other);
    EXPECT_TRUE(other->isShown());
    EXPECT_EQ(host->selectionOverlayWindow()->mainView()->overlayedUtil(), other);
    EXPECT_EQ(host->trackingOverlayWindow()->mainView()->overlayedUtil(), other);
    host->setCurrentUtil(other);
    EXPECT_TRUE(other->isShown());
    other->release();
    host->setTrackingDrawingFunction(nullptr);
}

TEST_F(UtilViewTest, WithoutAWindowThereAreNoOverlays) {
    TUtilView* loose = TUtilView::Create();
    ASSERT_NE(loose, nullptr);
    loose->setHasSelectionOverlay(true);
    EXPECT_EQ(loose->selectionOverlayWindow(), nullptr);
    EXPECT_EQ(loose->trackingOverlayWindow(), nullptr);
    RecordingUtil::BlackFill fill;
    loose->setTrackingDrawingFunction(&fill);
    EXPECT_EQ(loose->trackingDrawingFunction(), nullptr);
    EXPECT_EQ(loose->containingDocumentWindow(), nullptr);
    delete loose->GetHIObject();
}

// Only a document window's reference constant is the document window: a dialog's window keeps
// its window implementation there, a layer or a popup whatever it likes.
TEST_F(UtilViewTest, OnlyADocumentWindowIsTheContainingDocumentWindow) {
    CommandHandler documentWindow;
    int notAHandler = 0;
    struct Case {
        const char* name;
        ULong windowClass;
        bool handler;  // the reference constant holds the command handler, else another object
        bool found;
    } cases[] = {
        {"document window", kDocumentWindowClass, true, true},
        {"modeless dialog", kFloatingWindowClass, false, false},
        {"modal dialog", kMovableModalWindowClass, false, false},
        {"tool window", kUtilityWindowClass, false, false},
        {"popup", kAlertWindowClass, false, false},
        {"floating window holding a handler", kFloatingWindowClass, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Window* w =
            CreateNewWindow(c.windowClass, kWindowStandardHandlerAttribute, MakeRect(10, 10, 200, 100));
        ASSERT_NE(w, nullptr);
        TUtilView* view = TUtilView::Create();
        w->Content()->AddSubview(view->GetHIObject());
        w->SetRefCon(c.handler ? static_cast<void*>(&documentWindow) : static_cast<void*>(&notAHandler));
        EXPECT_EQ(view->containingDocumentWindow(), c.found ? &documentWindow : nullptr);
        w->SetRefCon(nullptr);
        EXPECT_EQ(view->containingDocumentWindow(), nullptr) << "an empty reference constant";
        DisposeWindow(w);
    }
}

// A close request on an overlay closes the document through its editor.
TEST_F(UtilViewTest, ClosingAnOverlayAsksTheEditorToClose) {
    host->setHasSelectionOverlay(true);
    host->selectionOverlayWindow()->Close();
    EXPECT_NE(host->selectionOverlayWindow(), nullptr);
}

}  // namespace

namespace {

struct RecordingBar : IInnerScrollBar {
    void InnerScrollBar_ShowHide(bool show) override { steps.push_back(show ? "show" : "hide"); }
    void InnerScrollBar_Render() override { steps.push_back("render"); }
    std::vector<std::string> steps;
};

// Inner scroll bars hide while the content paints and show after it; a new one is painted once.
TEST_F(UtilViewTest, InnerScrollBarsAreNeverCoveredByTheContent) {
    auto bar = std::make_shared<RecordingBar>();
    host->addInnerScrollbar(bar);
    mBackend.Pixels(window, nullptr, nullptr);
    window->InvalidateAll();
    mBackend.Pixels(window, nullptr, nullptr);
    EXPECT_EQ(bar->steps, (std::vector<std::string>{"hide", "show", "render", "hide", "show"}));
    bar.reset();
    mBackend.Pixels(window, nullptr, nullptr);
}

class cStepBarUtilView : public cBSBar {
public:
    using cBSBar::cBSBar;
    void BSBar_Scroll_Contents(Long delta) override { deltas.push_back(delta); }
    std::vector<Long> deltas;
};

// An editor's scroll bar is a drawn control inside the host view, in the editor's coordinates,
// and a click on its lower arrow steps it.
TEST_F(UtilViewTest, AnEditorsScrollBarIsDrawnInTheHostViewAndAClickStepsIt) {
    CommandHandler documentWindow;
    window->SetRefCon(&documentWindow);
    ScrollBarControlHost_Set(&ScrollBarControlHost::Shared());
    auto* bar =
        new cStepBarUtilView(Rect{0, 0, 160, 225}, *host, Rect{0, 0, 160, 225}, cSBar::kVertical, 10, NilI);
    ASSERT_NE(bar->SBar_Control(), nullptr) << "the host view gives the editor's bar no control";
    bar->SBar_FlagVis(true);
    bar->BSBar_VDate(160, 1000);
    EXPECT_TRUE(bar->SBar_Control()->IsEnabled());
    mBackend.Click(window, X(232), Y(155));
    Run();
    EXPECT_EQ(bar->deltas, (std::vector<Long>{10}));
    DISP_Obj(bar);
    ScrollBarControlHost_Set(nullptr);
    window->SetRefCon(nullptr);
}

}  // namespace
