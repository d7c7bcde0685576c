#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UITestSupport.h"
#include "core/xml/CXMLObject.h"
#include "support/FakeViewObjectFactory.h"
#include "ui/pane/cPaneHelper.h"
#include "ui/window/cWindow.h"
#include "ui/window/cWindowImp.h"

using namespace VADIZ;
using uitest::HookPane;
using uitest::Layout;
using uitest::MakePane;
using uitest::MakeView;
using uitest::ParseAs;
using uitest::RecordingHelper;

namespace {

// A window of the given size at a location, with a fake implementation from the factory.
struct CreatedWindow {
    FakeViewObjectFactory factory;
    std::unique_ptr<cWindow> window{factory.CreateNormalWindow()};
    FakeWindowImp* imp = nullptr;

    CreatedWindow(cPoint location, cSize size) {
        window->SetPaneInfo(cPaneInfo(1, kNullPoint, size, L"", true, true));
        window->SetWindowInfo(cWindowInfo(nullptr, location));
        factory.parentLocation = {0, 22};
        factory.parentSize = {1440, 900};
        window->SetWindowImp(
            factory.CreateWindowImp(window.get(), window->GetPaneInfo(), window->GetWindowInfo()));
        imp = factory.lastWindowImp;
        window->GetWindowImp()->Create();
    }
};

}  // namespace

// A coordinate 0 of the window location centres on that axis only.
TEST(Window, CentringOnTheScreenArea) {
    CreatedWindow w({200, 0}, {400, 300});
    const cPoint location = w.window->GetLocation();
    w.window->CenterWindow(location.x == 0, location.y == 0);
    EXPECT_EQ(w.window->GetLocation(), cPoint(200, 322));
    EXPECT_EQ(w.imp->windowLocation, cPoint(200, 322));

    w.window->SetLocation({0, 0});
    w.window->CenterWindow(true, false);
    EXPECT_EQ(w.window->GetLocation(), cPoint(520, 0));
    size_t moves = w.imp->Count("Move");
    w.window->CenterWindow(false, false);
    EXPECT_EQ(w.imp->Count("Move"), moves);
}

TEST(Window, PositionsAreRememberedByKey) {
    cWindow::s_windowPositionTable.clear();
    {
        CreatedWindow w({0, 0}, {100, 100});
        w.window->SetPositionKey(3100);
        w.imp->windowLocation = {40, 60};
        w.window->SaveWindowPosition();
    }
    {
        CreatedWindow w({0, 0}, {100, 100});
        w.window->SetPositionKey(3100);
        w.window->RestoreWindowPosition();
        EXPECT_EQ(w.imp->windowLocation, cPoint(40, 60));
        // A window that reads (0, 0) when it closes leaves the table alone.
        w.imp->windowLocation = {0, 0};
        w.window->SaveWindowPosition();
        EXPECT_EQ(cWindow::s_windowPositionTable[3100], cPoint(40, 60));
    }
    {
        CreatedWindow w({0, 0}, {100, 100});
        w.imp->windowLocation = {5, 5};
        w.window->SaveWindowPosition();
        w.window->RestoreWindowPosition();
        EXPECT_EQ(w.imp->Count("Move"), 0u);
    }
    EXPECT_EQ(cWindow::s_windowPositionTable.size(), 1u);
    cWindow::s_windowPositionTable.clear();
}

TEST(Window, FocusChangesCanBeRefused) {
    CreatedWindow w({0, 0}, {100, 100});
    auto* field = reinterpret_cast<ControlRef>(uintptr_t(0x10));
    auto* other = reinterpret_cast<ControlRef>(uintptr_t(0x20));
    w.imp->focus = field;
    EXPECT_TRUE(w.window->EnterFocus());
    EXPECT_EQ(w.imp->focus, nullptr);

    // The field that loses the focus holds invalid input and refuses.
    w.imp->focus = field;
    w.imp->onClearFocus = [&] { w.window->SetAllowFocusChange(false); };
    EXPECT_FALSE(w.window->EnterFocus());
    w.imp->focus = field;
    EXPECT_FALSE(w.window->EnterFocusWithRestore(other));
    EXPECT_EQ(w.imp->Count("SetFocus"), 1u) << "only the refusing field is given the focus back";
    EXPECT_EQ(w.imp->focus, field);

    // The control that has the focus already: nothing happens.
    w.imp->focus = field;
    size_t clears = w.imp->Count("ClearFocus");
    EXPECT_TRUE(w.window->EnterFocusWithRestore(field));
    EXPECT_EQ(w.imp->Count("ClearFocus"), clears);

    // Allowed: the focus moves; refused by the platform: it goes back.
    w.imp->onClearFocus = nullptr;
    EXPECT_TRUE(w.window->EnterFocusWithRestore(other));
    EXPECT_EQ(w.imp->focus, other);
    w.imp->refuseFocus = true;
    EXPECT_TRUE(w.window->EnterFocusWithRestore(field));
    w.imp->refuseFocus = false;
    EXPECT_EQ(w.imp->focus, nullptr);

    cWindow bare;
    EXPECT_TRUE(bare.EnterFocus());
    EXPECT_TRUE(bare.EnterFocusWithRestore(field));
}

TEST(Window, RestoringAfterAPlatformRefusal) {
    CreatedWindow w({0, 0}, {100, 100});
    auto* field = reinterpret_cast<ControlRef>(uintptr_t(0x10));
    auto* other = reinterpret_cast<ControlRef>(uintptr_t(0x20));
    w.imp->focus = field;
    int asked = 0;
    // The platform refuses the new control, and the old one is asked to take the focus back.
    w.imp->onClearFocus = [&] { ++asked; };
    w.imp->refuseFocus = true;
    EXPECT_TRUE(w.window->EnterFocusWithRestore(other));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(w.imp->Count("SetFocus"), 2u);
}

// Whatever stops the move, the control that had the focus has it again; a refusing control
// that took the focus back itself is not given it twice.
TEST(Window, AFocusMoveThatFailsLeavesTheOldFocus) {
    auto* field = reinterpret_cast<ControlRef>(uintptr_t(0x10));
    auto* other = reinterpret_cast<ControlRef>(uintptr_t(0x20));
    enum Stop { kNone, kOldRefuses, kOldRefusesAndRetakes, kNewUnfocusable };
    struct Case {
        const char* name;
        ControlRef before;
        Stop stop;
        bool result;
        ControlRef after;
        size_t setFocusCalls;
    } cases[] = {
        {"allowed", field, kNone, true, other, 1},
        {"old control refuses", field, kOldRefuses, false, field, 1},
        {"old control refuses and takes it back", field, kOldRefusesAndRetakes, false, field, 0},
        {"new control cannot take it", field, kNewUnfocusable, true, field, 2},
        {"nothing had it, new control cannot take it", nullptr, kNewUnfocusable, true, nullptr, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CreatedWindow w({0, 0}, {100, 100});
        w.imp->focus = c.before;
        if (c.stop == kOldRefuses || c.stop == kOldRefusesAndRetakes)
            w.imp->onClearFocus = [&] { w.window->SetAllowFocusChange(false); };
        if (c.stop == kOldRefusesAndRetakes) w.imp->afterClearFocus = [&] { w.imp->focus = field; };
        if (c.stop == kNewUnfocusable) w.imp->unfocusable = other;
        EXPECT_EQ(w.window->EnterFocusWithRestore(other), c.result);
        EXPECT_EQ(w.window->GetAllowFocusChange(), c.result);
        EXPECT_EQ(w.imp->focus, c.after);
        EXPECT_EQ(w.imp->Count("SetFocus"), c.setFocusCalls);
    }
}

TEST(Window, MouseDownGoesToTheDeepestVisiblePane) {
    std::vector<std::string> log;
    cWindow window;
    window.SetPaneInfo(cPaneInfo(1, kNullPoint, {300, 200}, L"", true, true));
    window.AttachPaneHelper(new RecordingHelper(&log, "w"));
    cView* view = MakeView(&window, 2, {10, 10}, {100, 100});
    cPane* control = MakePane(view, new cPane, 3, {5, 5}, {20, 20});
    window.SuperShow();
    control->Disable();
    log.clear();
    cPoint at(20, 20);
    window.SendPaneMessage(&window, kMsgLeftButtonDown, 1, &at);
    cPoint outside(250, 150);
    window.SendPaneMessage(&window, kMsgContextClick, 1, &outside);
    cPoint off(900, 900);
    window.SendPaneMessage(view, kMsgLeftButtonUp, 2, &off);
    window.SendPaneMessage(view, kMsgMouseMove, 2, &at);
    EXPECT_EQ(log, (std::vector<std::string>{"w:1:3", "w:3:1", "w:2:2", "w:4:2"}));
    EXPECT_EQ(window.FindSubPaneHitBy(20, 20), nullptr);
}

TEST(Window, ModalIsReadAndWritten) {
    FakeViewObjectFactory factory;
    RegisterUIElements();
    struct Case {
        const char* modal;
        bool expected;
    } cases[] = {{nullptr, true}, {"false", false}, {"0", false}, {"true", true}, {"1", true}, {"no", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.modal ? c.modal : "absent");
        cWindow window;
        XML::CXMLGenericObject element("window");
        if (c.modal) {
            auto* modal = XML::CXMLGenericObject::CreateInstance(std::string("modal"));
            modal->SetAttribute("value", std::string(c.modal));
            element.AddEmbeddedChild(modal);
        }
        cResourceParser parser;
        window.Read(parser, element);
        EXPECT_EQ(window.IsModal(), c.expected);

        XML::CXMLGenericObject written("resource");
        window.Write(parser, written);
        cWindow again;
        again.Read(parser, *written.GetFirstEmbeddedChild());
        EXPECT_EQ(again.IsModal(), c.expected);
        const XML::CXMLObject* modal =
            written.GetFirstEmbeddedChild()->FindEmbeddedChild(std::string("modal"), false);
        EXPECT_EQ(modal != nullptr, !c.expected);
    }
}

TEST(Window, PlatformWorkGoesThroughTheImplementation) {
    CreatedWindow w({0, 0}, {100, 100});
    bool destroyed = false;
    w.imp->destroyed = &destroyed;
    cPane* pane = MakePane(w.window.get(), new HookPane(), 2, {0, 0}, {10, 10});
    EXPECT_TRUE(w.window->SetDescriptor(std::wstring(L"Find")));
    w.window->SuperEnable();
    w.window->SuperShow();
    w.window->ResizeFrameBy(20, 10, false);
    cRect r(1, 2, 3, 4);
    w.window->InvalidateRect(r);
    w.window->Refresh(true);
    w.window->Close();
    EXPECT_EQ(w.imp->calls,
              (std::vector<std::string>{"Create", "SetWindowTitle Find", "Enable", "Show", "Resize 120,110",
                                        "InvalidateRect 1,2,3,4", "Invalidate", "Refresh", "Close"}));
    EXPECT_EQ(w.window->GetContainingWindow(), w.window.get());
    EXPECT_EQ(pane->GetContainingWindow(), w.window.get());
    EXPECT_EQ(pane->GetWindowRef(), w.window->GetWindowRef());
    EXPECT_NE(pane->GetSysPort(), nullptr);
    // Without a focus-taking pane the focus is cleared.
    EXPECT_FALSE(w.window->ResetFocus());
    EXPECT_EQ(w.imp->calls.back(), "ClearFocus");
    w.window.reset();
    EXPECT_TRUE(destroyed);
}

TEST(Window, CreateSendsPreSetupChildrenFirstAndTheWindowLast) {
    std::vector<std::string> log;
    CreatedWindow w({0, 0}, {100, 100});
    w.window->AttachPaneHelper(new RecordingHelper(&log, "w"));
    cView* view = MakeView(w.window.get(), 2, {0, 0}, {10, 10});
    MakePane(view, new cPane, 3, {0, 0}, {1, 1});
    MakePane(w.window.get(), new cPane, 4, {0, 0}, {1, 1});
    w.window->Create();
    EXPECT_EQ(log, (std::vector<std::string>{"w:33:3", "w:33:2", "w:33:4", "w:33:1"}));
}

TEST(Window, WithoutAnImplementationNothingHarmfulHappens) {
    cWindow window;
    EXPECT_FALSE(window.SetDescriptor(std::wstring(L"Title")));
    window.Refresh(true);
    window.Close();
    window.PostCreate();
    EXPECT_FALSE(window.ResetFocus());
    EXPECT_EQ(window.GetSysPort(), nullptr);
    EXPECT_EQ(window.GetWindowRef(), nullptr);
    EXPECT_FALSE(window.StillDown());
    window.CenterWindow(true, true);
    window.SaveWindowPosition();
    window.RestoreWindowPosition();
    EXPECT_EQ(window.GetOkButtonID(), 0u);
    EXPECT_EQ(window.GetCancelButtonID(), 0u);
}

TEST(Window, WindowInfo) {
    cWindow parent, window;
    window.SetWindowInfo(cWindowInfo(&parent, {3, 4}));
    cWindowInfo info = window.GetWindowInfo();
    EXPECT_EQ(info.mParent, &parent);
    EXPECT_EQ(info.mLocation, cPoint(3, 4));
    EXPECT_EQ(kNullWindowInfo.mParent, nullptr);
    EXPECT_EQ(kNullWindowInfo.mLocation, kNullPoint);
}
