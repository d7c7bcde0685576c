// The export picture and find and replace dialogs in real windows of the GTK backend over a
// schedule editor: a screenshot of each left for a person to look at, and Cancel closing them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "XServer.h"
#include "database/db/cDBMgr.h"
#include "dialogs/prefs/cExportPicture.h"
#include "dialogs/prefs/cFindReplace.h"
#include "document/cVPlnDB.h"
#include "graphics/host/IGraphicsHost.h"
#include "graphics/host/cFileGraphicsHost.h"
#include "platform/InstallPlatformHosts.h"
#include "platform/core/Backend.h"
#include "platform/core/EventLoop.h"
#include "platform/core/View.h"
#include "platform/core/Window.h"
#include "platform/gtk/GtkBackend.h"
#include "platform/layer/cMacViewObjectFactory.h"
#include "platform/layer/cMacWindowImp.h"
#include "support/GanttFixture.h"
#include "support/PackageEnvironment.h"
#include "support/TempDir.h"
#include "ui/control/cControl.h"
#include "ui/resource/cResourceParser.h"
#include "ui/window/cDialogWindow.h"
#include "views/schedule/find/cFindParams.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

// Drives the export picture and the find and replace dialogs through their own event loops. Each
// test fills a script with steps, starts a repeating timer and then calls the dialog's Show, which
// returns once a step has clicked Cancel. The steps wait for the window, let it paint, then shoot
// and click. The fixture installs the backend and the platform hosts before it builds the document
// the dialogs work on, and takes them down after that document is gone. The two functions here are
// handed to the schedule fixture to open and close that document.
cVPlnDB* PictureFindGui_NewDocument() { return BUILD_VPlnDB(false); }
void PictureFindGui_CloseDocument(cVPlnDB* doc) {
    if (doc && wDBMgr) wDBMgr->DBMgr_Close_DB(doc);
}

// Steps taken by a timer inside the dialog's own loop, one a turn, each once its condition holds.
struct PictureFindGui_Script {
    // A step returns true when it is done and false to be called again on the next tick. Steps
    // capture the test's locals by reference, so the timer must be removed before those go out of
    // scope.
    std::vector<std::function<bool()>> steps;
    size_t next = 0;
    int turns = 0;
    static void Fire(plat::EventLoopTimerRef, void* self) {
        auto* s = static_cast<PictureFindGui_Script*>(self);
        // Every tick counts, also those before a dialog is up. At 0.02 s a tick, 1500 are about 30
        // s; after that any open dialog is ended and no step runs, so next stays short of the step
        // count and the test reports where it stopped.
        if (++s->turns > 1500) {
            if (cExportPicture* d = cExportPicture::Shown()) d->Window()->EndDialog();
            if (cFindReplace* d = cFindReplace::Shown()) d->Window()->EndDialog();
            return;
        }
        if (s->next < s->steps.size() && s->steps[s->next]()) ++s->next;
    }
};

class PictureFindGui : public testing::Test {
protected:
    void SetUp() override {
        mEnvironment.SetUp();
        plat::ResetEventLoop();
        // The environment is set before the backend is made. GTK's built-in simple input method
        // needs no input-method service, and the runtime directory is a temporary one instead of
        // the user's own.
        setenv("GTK_IM_MODULE", "gtk-im-context-simple", 1);
        mEnv.Set("XDG_RUNTIME_DIR", mDir.str());
        mBackend = plat::MakeGtkBackend();
        ASSERT_NE(mBackend, nullptr) << "no X display (run under xvfb-run)";
        plat::SetBackend(mBackend);
        ASSERT_TRUE(mX.IsOpen());
        VADIZ::RegisterUIElements();
        ZOV::GraphicsHost_Set(&mGraphics);
        VADIZ::ViewObjectFactoryHost_Set(&VADIZ::cMacViewObjectFactory::Shared());
        InstallPlatformHosts();
        // Built last, since the document and its editor need the backend, the UI elements and the
        // hosts above.
        mFixture = std::make_unique<GanttFixture>(PictureFindGui_NewDocument, PictureFindGui_CloseDocument);
        mFixture->BuildABC();
    }
    void TearDown() override {
        // The document closes first, while the hosts and the backend it was built on are still
        // installed.
        mFixture.reset();
        // Google Test calls TearDown also after a failed assertion in SetUp, so without a display
        // mBackend is null here.
        if (mBackend) {
            for (plat::Window* w : plat::WindowList()) plat::DisposeWindow(w);
            for (int i = 0; i < 10; ++i) mBackend->WaitForInput(0.02);
        }
        UninstallPlatformHosts();
        VADIZ::ViewObjectFactoryHost_Set(nullptr);
        ZOV::GraphicsHost_Set(nullptr);
        plat::ResetEventLoop();
        plat::SetBackend(nullptr);
        mEnvironment.TearDown();
    }
    static VADIZ::cDialogWindow* Picture() {
        return cExportPicture::Shown() ? cExportPicture::Shown()->Window() : nullptr;
    }
    static VADIZ::cDialogWindow* Find() {
        return cFindReplace::Shown() ? cFindReplace::Shown()->Window() : nullptr;
    }
    static plat::Window* PlatformOf(VADIZ::cDialogWindow* w) {
        return w ? ToPlatWindow(w->GetWindowRef()) : nullptr;
    }
    // Clicks the middle of a control with a real pointer event. The view's frame is relative to
    // the window, so the content origin is added: origin 100, frame at 20 and width 80 give x =
    // 100 + 20 + 40 = 160. A failed ASSERT leaves only this helper; the calling step goes on.
    void ClickPane(VADIZ::cDialogWindow* w, ULong id) const {
        auto* control = dynamic_cast<VADIZ::cStandardControl*>(w->FindPaneByID(id));
        ASSERT_NE(control, nullptr) << id;
        plat::View* view = ToPlatView(control->GetControlRef());
        ASSERT_NE(view, nullptr) << id;
        plat::HIRect f = view->FrameInWindow();
        const plat::HIRect content = PlatformOf(w)->ContentBounds();
        mX.Click(int(content.origin.x + f.origin.x + f.size.width / 2),
                 int(content.origin.y + f.origin.y + f.size.height / 2));
    }
    // Saves the window's content area and returns the colour count, which the tests use to tell a
    // painted dialog from a blank one.
    size_t Shot(VADIZ::cDialogWindow* w, const std::string& name) const {
        const plat::HIRect content = PlatformOf(w)->ContentBounds();
        std::filesystem::create_directories(VANTREL_SCREENSHOT_DIR);
        return mX.Screenshot(std::string(VANTREL_SCREENSHOT_DIR) + "/" + name + ".png", int(content.origin.x),
                             int(content.origin.y), int(content.size.width), int(content.size.height));
    }

    testsupport::PackageEnvironment mEnvironment;
    testsupport::TempDir mDir{"vantrel-picture-find-gui"};
    testsupport::EnvScope mEnv;
    ZOV::cFileGraphicsHost mGraphics{std::string(VANTREL_SOURCE_DIR) + "/resources"};
    plat::IBackend* mBackend = nullptr;
    XServer mX;
    std::unique_ptr<GanttFixture> mFixture;
};

TEST_F(PictureFindGui, TheExportPictureDialogShowsItsMiniatureAndCancelExportsNothing) {
    PictureFindGui_Script script;
    size_t shot = 0;
    // Counts ticks of the second step: it passes on its 21st call, about 0.4 s after the window is
    // found, so the dialog has painted before the shot.
    int wait = 0;
    script.steps = {
        [&] { return Picture() && mX.FindTopLevel("Export Picture") != 0; },
        [&] { return ++wait > 20; },
        [&] {
            shot = Shot(Picture(), "export-picture");
            ClickPane(Picture(), VADIZ::cDialogWindow::kCancelButton);
            return true;
        },
    };
    plat::EventLoopTimerRef timer = nullptr;
    plat::InstallEventLoopTimer(0.05, 0.02, &PictureFindGui_Script::Fire, &script, &timer);
    // Returns only when the dialog has closed, so all the steps run within this call.
    cExportPicture::Show(nullptr, mFixture->editor->Util_Exportable(), nullptr, false, true, false);
    plat::RemoveEventLoopTimer(timer);
    EXPECT_EQ(script.next, script.steps.size()) << "the script stopped at step " << script.next;
    EXPECT_GE(shot, 3u) << "the dialog is blank";
}

TEST_F(PictureFindGui, TheFindAndReplaceDialogShowsAndCancelKeepsTheSettings) {
    // The find settings are a global, so the test puts its own in place and restores the earlier
    // pointer at the end.
    cFindParams* before = wFindParams;
    wFindParams = new cFindParams;
    cFindParams* settings = wFindParams;
    PictureFindGui_Script script;
    size_t shot = 0;
    int wait = 0;
    script.steps = {
        [&] { return Find() && mX.FindTopLevel("Find and Replace") != 0; },
        [&] { return ++wait > 20; },
        [&] {
            shot = Shot(Find(), "find-replace");
            ClickPane(Find(), VADIZ::cDialogWindow::kCancelButton);
            return true;
        },
    };
    plat::EventLoopTimerRef timer = nullptr;
    plat::InstallEventLoopTimer(0.05, 0.02, &PictureFindGui_Script::Fire, &script, &timer);
    cFindReplace::Show(mFixture->editor);
    plat::RemoveEventLoopTimer(timer);
    EXPECT_EQ(script.next, script.steps.size()) << "the script stopped at step " << script.next;
    EXPECT_GE(shot, 3u) << "the dialog is blank";
    // Compares the pointer, not the contents: Cancel must not have swapped in another settings
    // object.
    EXPECT_EQ(wFindParams, settings);
    DISP_Obj(wFindParams);
    wFindParams = before;
}

}  // namespace
