// A dialog of the toolkit shown through the GTK backend on the test's X server: the backend, the
// resources of the tree and the dialog strings are set up before each test and the windows
// disposed after.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "XServer.h"
#include "core/app/cUApp.h"
#include "core/text/cDialogStrings.h"
#include "platform/core/Backend.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Window.h"
#include "platform/gtk/GtkBackend.h"
#include "platform/layer/cMacViewObjectFactory.h"
#include "storage/res/cFileAppResources.h"
#include "storage/res/cResDialogStrings.h"
#include "ui/resource/cResourceParser.h"
#include "ui/window/cDialogWindow.h"

// Puts up the surroundings a toolkit dialog needs before a test body runs, and takes them down in
// nearly the reverse order. The application, the strings and the dialog are members, so the global
// hosts that SetUp points at them have to be cleared before the fixture dies. A test keeps its
// dialog in mDialog and drives it with Pump and DispatchOne, which both rely on the backend made
// in SetUp.
class DialogGuiFixture : public testing::Test {
protected:
    using IBackend = plat::IBackend;
    using Window = plat::Window;
    using cDialogWindow = VADIZ::cDialogWindow;

    void SetUp() override {
        plat::ResetEventLoop();
        setenv("GTK_IM_MODULE", "gtk-im-context-simple", 1);
        mBackend = plat::MakeGtkBackend();
        ASSERT_NE(mBackend, nullptr) << "no X display (run under xvfb-run)";
        plat::SetBackend(mBackend);
        ASSERT_TRUE(mX.IsOpen());
        VADIZ::RegisterUIElements();
        auto res = std::make_unique<cFileAppResources>();
        ASSERT_TRUE(res->Load(std::string(VANTREL_SOURCE_DIR) + "/resources"));
        mApp.UApp_Set_Resources(std::move(res));
        DialogStringsHost_Set(&mStrings);
        VADIZ::ViewObjectFactoryHost_Set(&VADIZ::cMacViewObjectFactory::Shared());
    }
    void TearDown() override {
        // The dialog goes first, while the backend, the strings and the view factory it was built
        // with are still in place.
        mDialog.reset();
        for (Window* w : plat::WindowList()) plat::DisposeWindow(w);
        // Ten turns let the backend work off what the disposing left behind, which has to happen
        // before SetBackend(nullptr).
        Pump(10);
        VADIZ::ViewObjectFactoryHost_Set(nullptr);
        DialogStringsHost_Set(nullptr);
        plat::ResetEventLoop();
        plat::SetBackend(nullptr);
    }
    void Pump(int turns) {
        for (int i = 0; i < turns; ++i) mBackend->WaitForInput(0.02);
    }
    void DispatchOne() {
        plat::EventRef e = nullptr;
        // An empty queue is no failure: after 0.05 seconds the call returns quietly, so tests can
        // loop on it. The true takes the event off the queue, hence the ReleaseEvent below.
        if (plat::ReceiveNextEvent(0, nullptr, 0.05, true, &e) != plat::noErr || !e) return;
        plat::SendEventToEventTarget(e, plat::GetEventDispatcherTarget());
        plat::ReleaseEvent(e);
    }

    IBackend* mBackend = nullptr;
    XServer mX;
    cUApp mApp;
    cResDialogStrings mStrings;
    std::unique_ptr<cDialogWindow> mDialog;
};
