/*
 * Brings up the event loop, services and backend in a fixed order, and takes them down so that
 * whatever still needs the backend goes before it. OpenWindow builds the window and ShowAndWait
 * puts it on the screen; both work on the members that TearDown later releases. Waiting is done by
 * pumping the backend in short turns.
 */
#include "DocumentWindowFixture.h"

#include <cstdlib>
#include <filesystem>

#include "platform/core/Backend.h"
#include "platform/core/EventLoop.h"
#include "platform/core/View.h"
#include "platform/core/Window.h"
#include "platform/gtk/GtkBackend.h"
#include "platform/layer/TUtilView.h"
#include "viewengine/command/CommandHandler.h"

// The platform layer's names are used inside each function: in a unity batch a file-scope
// directive would reach the sources after this one.
void DocumentWindowFixture::SetUp() {
    using namespace plat;
    ResetEventLoop();
    setenv("GTK_IM_MODULE", "gtk-im-context-simple", 1);
    // A fatal assertion inside the hook ends just the hook; this wrapper makes SetUp stop as well.
    ASSERT_NO_FATAL_FAILURE(SetUpServices());
    mBackend = MakeGtkBackend();
    ASSERT_NE(mBackend, nullptr) << "no X display (run under xvfb-run)";
    SetBackend(mBackend);
    ASSERT_TRUE(mX.IsOpen());
}

void DocumentWindowFixture::TearDown() {
    using namespace plat;
    // The window's host view lets the editor go before the content takes the report away.
    for (Window* w : WindowList()) DisposeWindow(w);
    Pump(10);
    ReleaseContent();
    // Gives back the reference from the new in OpenWindow; null when a test never called it.
    if (mDocumentWindow) mDocumentWindow->release();
    TearDownHosts();
    ResetEventLoop();
    SetBackend(nullptr);
    TearDownServices();
}

void DocumentWindowFixture::OpenWindow(const std::u16string& title) {
    using namespace plat;
    mWindow = CreateNewWindow(kDocumentWindowClass, kWindowStandardHandlerAttribute,
                              MakeRect(kX, kY, mWidth, mHeight));
    mDocumentWindow = new CommandHandler;
    mWindow->SetRefCon(mDocumentWindow);
    SetWindowTitle(mWindow, title);
    mHost = TUtilView::Create();
    ASSERT_NE(mHost, nullptr);
    mWindow->Content()->AddSubview(mHost->GetHIObject());
    // The frame is relative to the content view, so it starts at 0, 0 and not at kX, kY.
    mHost->GetHIObject()->SetFrame(MakeRect(0, 0, mWidth, mHeight));
}

void DocumentWindowFixture::ShowAndWait(const char* title) {
    using namespace plat;
    ShowWindow(mWindow);
    SelectWindow(mWindow);
    // Both waits give up silently after 200 turns, about 4 seconds at 0.02 each, so a window that
    // never came shows up in the caller's checks.
    for (int i = 0; i < 200 && !mX.FindTopLevel(title); ++i) Pump(1);
    // The probe lies 300 right of and 200 below the window's corner, so the window has to be
    // larger than that.
    for (int i = 0; i < 200 && mX.PixelAt(kX + 300, kY + 200) == 0; ++i) Pump(1);
    Pump(5);
}

void DocumentWindowFixture::Pump(int turns) {
    for (int i = 0; i < turns; ++i) mBackend->WaitForInput(0.02);
}

void DocumentWindowFixture::DispatchOne() {
    using namespace plat;
    EventRef e = nullptr;
    if (ReceiveNextEvent(0, nullptr, 0.05, true, &e) != noErr || !e) return;
    SendEventToEventTarget(e, GetEventDispatcherTarget());
    ReleaseEvent(e);
}

size_t DocumentWindowFixture::Screenshot(const std::string& name) {
    std::filesystem::create_directories(VANTREL_SCREENSHOT_DIR);
    // Reads a fixed part of the screen, so the window must still be where OpenWindow placed it.
    return mX.Screenshot(std::string(VANTREL_SCREENSHOT_DIR) + "/" + name + ".png", kX, kY, mWidth, mHeight);
}
