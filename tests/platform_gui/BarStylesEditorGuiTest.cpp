// The bar style editor on a real display over a new document's schedule view: its Bars page
// shows the built-in style chosen, its panes stand where the layout puts them, and another
// connection to the X server takes a screenshot of it before Cancel closes it.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "GanttWindowFixture.h"
#include "XServer.h"
#include "database/db/cDBMgr.h"
#include "dialogs/format/cFormatBarStyles.h"
#include "document/cVPlnDB.h"
#include "platform/core/EventLoop.h"
#include "platform/core/View.h"
#include "platform/layer/cMacViewObjectFactory.h"
#include "platform/layer/cMacWindowImp.h"
#include "support/ScheduleChainHost.h"
#include "ui/control/cControl.h"
#include "ui/pane/MessageID.h"
#include "ui/resource/cResourceParser.h"
#include "ui/window/cDialogWindow.h"
#include "ui/window/cViewObjectFactory.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

// Answers with the document for the one window it was given, and with null for a null window or
// another one.
class BarStylesEditorGui_Chain : public cScheduleChainHost {
public:
    cVPlnDB* documentDatabase(CommandHandler* w) override { return w && w == window ? document : nullptr; }
    cVPlnDB* document = nullptr;
};

// What the timer inside the dialog's loop sees and does.
struct BarStylesEditorGui_Watch {
    // Set by the screenshot thread and read by the timer on the dialog's thread, hence atomic. The
    // fields below are touched on the dialog's thread alone.
    std::atomic<bool> shot{false};
    bool seen = false;
    plat::HIRect preview{}, tab{};
    // Gives an empty rectangle when the pane is missing, isn't a standard control or has no
    // platform view, so a lost pane shows up as a failed position check and not as a crash.
    static plat::HIRect FrameOf(cFormatBarStyles& d, ULong id) {
        auto* control = dynamic_cast<VADIZ::cStandardControl*>(d.mWindow->FindPaneByID(id));
        plat::View* v = control ? VADIZ::ToPlatView(control->GetControlRef()) : nullptr;
        return v ? v->FrameInWindow() : plat::HIRect{};
    }
    static void Fire(plat::EventLoopTimerRef, void* self) {
        auto* w = static_cast<BarStylesEditorGui_Watch*>(self);
        // The timer can fire before the dialog is up, and such a tick does nothing.
        cFormatBarStyles* d = cFormatBarStyles::Shown();
        if (!d) return;
        // The frames are measured once, on the first tick that finds the dialog.
        if (!w->seen) {
            w->seen = true;
            w->preview = FrameOf(*d, 1062);
            w->tab = FrameOf(*d, 1003);
        }
        // The dialog stays open until the screenshot is taken. After that Cancel gets the message
        // a real click on it would send, which ends the dialog's loop and lets Show return.
        if (!w->shot) return;
        VADIZ::cPane* cancel = d->mWindow->FindPaneByID(VADIZ::cDialogWindow::kCancelButton);
        if (cancel) d->mWindow->HandleEvent(cancel, VADIZ::kMsgPushButtonClick, cancel->GetPaneID(), nullptr);
    }
};

// Adds to the window fixture what the dialog looks up globally: a command chain host and a view
// object factory. Both are replaced for the test and put back in TearDownHosts.
class BarStylesEditorGui : public GanttWindowFixture {
protected:
    void SetUp() override {
        GanttWindowFixture::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it has to be
        // checked here before the hosts are replaced.
        if (HasFatalFailure()) return;
        mOldChain = CommandChainHost_Get();
        CommandChainHost_Set(&mChain);
        // The dialogs' elements and the platform's controls, as the program's start-up has them.
        VADIZ::RegisterUIElements();
        mOldFactory = VADIZ::ViewObjectFactoryHost_Get();
        VADIZ::ViewObjectFactoryHost_Set(&VADIZ::cMacViewObjectFactory::Shared());
    }
    // The hosts go back in the reverse order of SetUp, before the base class takes down its own.
    void TearDownHosts() override {
        VADIZ::ViewObjectFactoryHost_Set(mOldFactory);
        CommandChainHost_Set(mOldChain);
        GanttWindowFixture::TearDownHosts();
    }
    void PrepareDocument() override { wDBMgr->DBMgr_Set_CurDB(mFixture->doc); }
    // The chain can be filled only now, since the window and the editor it points to don't exist
    // when SetUp installs it.
    void EditorMade() override {
        mChain.window = mDocumentWindow;
        mChain.shown = mFixture->editor;
        mChain.schedule = mFixture->editor;
        mChain.document = mFixture->doc;
    }

    BarStylesEditorGui_Chain mChain;
    ICommandChainHost* mOldChain = nullptr;
    VADIZ::cViewObjectFactory* mOldFactory = nullptr;
};

TEST_F(BarStylesEditorGui, TheBarsPageShowsItsPanesWhereTheLayoutPutsThem) {
    ASSERT_NO_FATAL_FAILURE(Show("Bar Styles Editor"));
    std::filesystem::create_directories(VANTREL_SCREENSHOT_DIR);
    const std::string dir = VANTREL_SCREENSHOT_DIR;
    BarStylesEditorGui_Watch watch;
    size_t colours = 0;
    // Show blocks this thread until the dialog closes, so the screenshot is taken from a second
    // thread with its own connection to the X server.
    std::thread watcher([&] {
        XServer x;
        // Nothing signals that the dialog has been painted, so the thread simply allows it two
        // seconds.
        std::this_thread::sleep_for(std::chrono::milliseconds(2000));
        colours = x.Screenshot(dir + "/bar-styles-editor.png", 0, 0, 1280, 800);
        watch.shot = true;
    });
    plat::EventLoopTimerRef timer = nullptr;
    // Installed before Show, because the timer is what closes the dialog from inside its loop. At
    // 0.1 seconds a tick, about twenty pass before the screenshot is due.
    plat::InstallEventLoopTimer(0.1, 0.1, &BarStylesEditorGui_Watch::Fire, &watch, &timer);
    const Long result = cFormatBarStyles::Show(2);
    // colours is a plain variable written by the thread, so it may be read only after the join.
    watcher.join();
    plat::RemoveEventLoopTimer(timer);

    // The value passed to Show comes back unchanged when the dialog is cancelled.
    EXPECT_EQ(result, 2);
    EXPECT_TRUE(watch.seen) << "the dialog did not show";
    EXPECT_GE(colours, 8u) << "the screenshot shows too few colours";
    // Positions are relative to the dialog's window. They would all be zero if FrameOf had not
    // found the pane.
    EXPECT_EQ(watch.preview.origin.x, 236);
    EXPECT_EQ(watch.preview.origin.y, 20);
    EXPECT_EQ(watch.preview.size.width, 404);
    EXPECT_EQ(watch.preview.size.height, 120);
    EXPECT_EQ(watch.tab.origin.x, 20);
    EXPECT_EQ(watch.tab.origin.y, 272);
}

}  // namespace
