// The window tests' common ground: a document-style window on the X server whose content is one
// host view, as the document window makes it, driven by the GTK backend; the set-up and
// tear-down around it, the event pumping and the screenshots. A test adds what its content needs
// through the hooks, each run at the one point of the set-up or tear-down where it belongs.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "XServer.h"

namespace plat {
class IBackend;
class Window;
}  // namespace plat
class CommandHandler;
class TUtilView;

class DocumentWindowFixture : public testing::Test {
protected:
    static constexpr int kX = 40, kY = 40;
    DocumentWindowFixture(int width, int height) : mWidth(width), mHeight(height) {}

    // The event loop reset, the backend made and the X server reached; SetUpServices runs just
    // before the backend is made.
    void SetUp() override;
    // The windows closed, ReleaseContent, the document window's handler released, TearDownHosts,
    // the event loop reset and the backend gone, then TearDownServices.
    void TearDown() override;
    virtual void SetUpServices() {}
    virtual void ReleaseContent() {}
    virtual void TearDownHosts() {}
    virtual void TearDownServices() {}

    // The window with its command handler in its reference constant and the host view filling it.
    void OpenWindow(const std::u16string& title);
    // Shows and selects the window, then waits until it is on the screen and has painted (the
    // screen around it is black).
    void ShowAndWait(const char* title);
    void Pump(int turns);
    // Takes the next event the backend delivers, waiting a little, and dispatches it.
    void DispatchOne();
    // The window's rectangle of the screen written under the screenshot folder; its colours.
    size_t Screenshot(const std::string& name);

    const int mWidth, mHeight;
    plat::IBackend* mBackend = nullptr;
    XServer mX;
    plat::Window* mWindow = nullptr;
    CommandHandler* mDocumentWindow = nullptr;
    TUtilView* mHost = nullptr;
};
