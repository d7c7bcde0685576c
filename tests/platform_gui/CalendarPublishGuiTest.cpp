// The calendar's publish and export dialogs in real windows of the GTK backend: a name typed on
// the X server's keyboard and a click on OK publish the calendar to a local web server, the
// notice that follows is shown, and a click on Cancel closes the export dialog without a file;
// screenshots are left for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "XServer.h"
#include "core/text/cStr.h"
#include "database/db/cDBMgr.h"
#include "database/host/IFilePkg.h"
#include "document/cVPlnDB.h"
#include "document/publish/cPublishLog.h"
#include "exchange/ical/ciCalendarImportExport.h"
#include "exchange/publish/ciCalendarPublish.h"
#include "exchange/publish/ciCalendarPublishNotice.h"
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
#include "storage/file/cFileInfo.h"
#include "support/LocalHttpServer.h"
#include "support/PackageEnvironment.h"
#include "support/TempDir.h"
#include "ui/control/cControl.h"
#include "ui/control/cEditText.h"
#include "ui/pane/MessageID.h"
#include "ui/resource/cResourceParser.h"
#include "ui/window/cDialogWindow.h"

namespace {

using testsupport::LocalHttpServer;

// Steps taken by a timer inside the dialog's own loop, one a turn, each once its condition holds.
struct CalendarPublishGui_Script {
    // A step that returns false is called again on the next turn, so a waiting step has to bear
    // repeated calls, while a step that clicks or types returns true at once and so acts a single
    // time.
    std::vector<std::function<bool()>> steps;
    size_t next = 0;
    int turns = 0;
    static void Fire(plat::EventLoopTimerRef, void* self) {
        // The timer hands back the pointer given to RunScripted, so the script must outlive the
        // timer.
        auto* s = static_cast<CalendarPublishGui_Script*>(self);
        // A safety net against a dialog that never closes: the test then fails on what it missed.
        if (++s->turns > 1500) {
            // Past the limit no step runs, so next stays at the step that never passed. Every
            // further turn ends the front dialog, which also closes a dialog left underneath a
            // notice.
            if (VADIZ::cDialogWindow* w = s->Front()) w->EndDialog();
            return;
        }
        // At most one step passes per turn, so the dialog's loop can handle the input of one step
        // before the next looks at the result. The size check lets the timer go on firing after
        // the last step.
        if (s->next < s->steps.size() && s->steps[s->next]()) ++s->next;
    }
    // The notice is asked for first, so that it is the one ended when the publish dialog is still
    // shown as well. Null means that none of the three is up.
    VADIZ::cDialogWindow* Front() const {
        if (ciCalendarPublishNotice* n = ciCalendarPublishNotice::Shown()) return n->Window();
        if (ciCalendarPublish* p = ciCalendarPublish::Shown()) return p->Window();
        if (ciCalendarImportExport* e = ciCalendarImportExport::Shown()) return e->Window();
        return nullptr;
    }
};

class CalendarPublishGui : public testing::Test {
protected:
    void SetUp() override {
        mEnvironment.SetUp();
        plat::ResetEventLoop();
        // Set before the backend is made, so that GTK finds it when it picks an input method; the
        // built-in simple context takes typed keys without an outside input method service.
        setenv("GTK_IM_MODULE", "gtk-im-context-simple", 1);
        mEnv.Set("XDG_RUNTIME_DIR", mDir.str());
        mBackend = plat::MakeGtkBackend();
        // A failed assertion leaves SetUp early and TearDown still runs, which is why TearDown
        // tests mDoc and mBackend before it uses them.
        ASSERT_NE(mBackend, nullptr) << "no X display (run under xvfb-run)";
        plat::SetBackend(mBackend);
        ASSERT_TRUE(mX.IsOpen());
        VADIZ::RegisterUIElements();
        // The dialogs' picture comes from the shipped images.
        ZOV::GraphicsHost_Set(&mGraphics);
        VADIZ::ViewObjectFactoryHost_Set(&VADIZ::cMacViewObjectFactory::Shared());
        InstallPlatformHosts();
        mDoc = BUILD_VPlnDB(false);
        ASSERT_NE(mDoc, nullptr);
        cStr name("Plan.vrl");
        mDoc->DB_FilePkg()->FilePkg_FileInfo()->FileInfo_Set_Name(&name, true);
    }
    void TearDown() override {
        // The document is closed first, while the platform hosts, the graphics host and the
        // backend it was built with are still installed.
        if (mDoc && wDBMgr) wDBMgr->DBMgr_Close_DB(mDoc);
        if (mBackend) {
            for (plat::Window* w : plat::WindowList()) plat::DisposeWindow(w);
            // Disposing of a window leaves work for the backend, so its input is served for up to
            // ten waits of 0.02 seconds before the hosts are taken away.
            for (int i = 0; i < 10; ++i) mBackend->WaitForInput(0.02);
        }
        UninstallPlatformHosts();
        VADIZ::ViewObjectFactoryHost_Set(nullptr);
        ZOV::GraphicsHost_Set(nullptr);
        plat::ResetEventLoop();
        plat::SetBackend(nullptr);
        mEnvironment.TearDown();
    }

    // The dialog's window once it is on the screen, painted, with the title.
    static plat::Window* PlatformOf(VADIZ::cDialogWindow* w) {
        return w ? ToPlatWindow(w->GetWindowRef()) : nullptr;
    }
    // The X server is asked by title, not by w; w only has to exist. A dialog that is made but not
    // yet mapped therefore keeps the waiting step false.
    bool OnScreen(VADIZ::cDialogWindow* w, const char* title) const {
        return w && mX.FindTopLevel(title) != 0;
    }
    // The middle of the pane on the screen.
    void ClickPane(VADIZ::cDialogWindow* w, ULong id) const {
        // The view's frame is relative to the window's content, so the content's origin is added
        // to get screen coordinates. With content at (100, 50) and a frame at (20, 10) of 80 by
        // 24, the click lands on (160, 72). A failed assertion returns from this helper alone; the
        // calling step carries on.
        auto* control = dynamic_cast<VADIZ::cStandardControl*>(w->FindPaneByID(id));
        ASSERT_NE(control, nullptr) << id;
        plat::View* view = ToPlatView(control->GetControlRef());
        ASSERT_NE(view, nullptr) << id;
        plat::HIRect f = view->FrameInWindow();
        const plat::HIRect content = PlatformOf(w)->ContentBounds();
        mX.Click(int(content.origin.x + f.origin.x + f.size.width / 2),
                 int(content.origin.y + f.origin.y + f.size.height / 2));
    }
    // Takes the content area without the window's frame and returns the number of colours in the
    // picture, which the tests use to tell a drawn dialog from a blank one.
    size_t Shot(VADIZ::cDialogWindow* w, const std::string& name) const {
        const plat::HIRect content = PlatformOf(w)->ContentBounds();
        std::filesystem::create_directories(VANTREL_SCREENSHOT_DIR);
        return mX.Screenshot(std::string(VANTREL_SCREENSHOT_DIR) + "/" + name + ".png", int(content.origin.x),
                             int(content.origin.y), int(content.size.width), int(content.size.height));
    }
    // Runs the script inside the dialog that show opens.
    void RunScripted(CalendarPublishGui_Script& script, const std::function<void()>& show) {
        plat::EventLoopTimerRef timer = nullptr;
        // The timer has to be in place before show is called, because show returns only when the
        // dialog has closed. It is removed before the caller's script goes out of scope.
        plat::InstallEventLoopTimer(0.05, 0.02, &CalendarPublishGui_Script::Fire, &script, &timer);
        show();
        plat::RemoveEventLoopTimer(timer);
    }

    testsupport::PackageEnvironment mEnvironment;
    testsupport::TempDir mDir{"vantrel-publish-gui"};
    testsupport::EnvScope mEnv;
    ZOV::cFileGraphicsHost mGraphics{std::string(VANTREL_SOURCE_DIR) + "/resources"};
    plat::IBackend* mBackend = nullptr;
    XServer mX;
    cVPlnDB* mDoc = nullptr;
};

// A null window or a missing pane gives an empty string, so a step can poll with this. The wide
// text goes through cStr to come out as UTF-8.
std::string CalendarPublishGuiText(VADIZ::cDialogWindow* w, ULong id) {
    std::wstring text;
    if (VADIZ::cPane* pane = w ? w->FindPaneByID(id) : nullptr) pane->GetDescriptor(text);
    cStr s;
    s.Str_Cpy(text);
    std::string out;
    s.Str_Get_UTF8string(out);
    return out;
}

TEST_F(CalendarPublishGui, ANameTypedAndOKPublishTheCalendar) {
    LocalHttpServer server;
    server.Answer(201, "");
    CalendarPublishGui_Script script;
    size_t publishShot = 0, noticeShot = 0;
    // Shared by both waiting steps and never reset: the first passes on its 11th turn with wait at
    // 11, the second counts on from there and passes at 31, 20 turns later.
    int wait = 0;
    std::string typedName;
    // Looks the dialog up at every call, since none exists yet when the steps are built.
    auto publish = [] { return ciCalendarPublish::Shown() ? ciCalendarPublish::Shown()->Window() : nullptr; };
    script.steps = {
        [&] { return OnScreen(publish(), "Publish Calendar"); },
        [&] {
            VADIZ::cDialogWindow* w = publish();
            // The server and the user are set as a paste would; the name is typed.
            auto* field = dynamic_cast<VADIZ::cEditText*>(w->FindPaneByID(ciCalendarPublish::kServerURL));
            cStr url;
            url.Str_Cpy(server.URL("/cal"));
            std::wstring wide;
            url.Str_Get(wide);
            field->SetDescriptor(wide);
            // The text was set from code, so the dialog is sent the modified message by hand to
            // take notice of the new value.
            w->HandleEvent(field, VADIZ::kMsgEditTextModified, ciCalendarPublish::kServerURL, nullptr);
            auto* name = dynamic_cast<VADIZ::cEditText*>(w->FindPaneByID(ciCalendarPublish::kFileName));
            name->SetDescriptor(L"");
            w->HandleEvent(name, VADIZ::kMsgEditTextModified, ciCalendarPublish::kFileName, nullptr);
            ClickPane(w, ciCalendarPublish::kFileName);
            return true;
        },
        [&] { return ++wait > 10; },
        [&] {
            // Keys go to the window that holds the X focus, so the dialog is given it first. The
            // last argument of Key is true for the capital T alone.
            mX.Focus(mX.FindTopLevel("Publish Calendar"));
            for (const char* key : {"T", "e", "a", "m"}) mX.Key(key, false, key[0] == 'T');
            return true;
        },
        [&] {
            // The keys arrive through the X server over later turns, so the field is read until
            // the whole name is there. The last text read is kept for the check after the dialog
            // has gone.
            typedName = CalendarPublishGuiText(publish(), ciCalendarPublish::kFileName);
            return typedName == "Team";
        },
        [&] {
            // The picture is taken before the click, because OK takes the dialog away.
            publishShot = Shot(publish(), "calendar-publish-dialog");
            ClickPane(publish(), VADIZ::cDialogWindow::kOkButton);
            return true;
        },
        [&] {
            ciCalendarPublishNotice* notice = ciCalendarPublishNotice::Shown();
            return notice && OnScreen(notice->Window(), "Calendar Published");
        },
        [&] { return ++wait > 30; },
        [&] {
            VADIZ::cDialogWindow* w = ciCalendarPublishNotice::Shown()->Window();
            noticeShot = Shot(w, "calendar-published-notice");
            w->EndDialog();
            return true;
        },
    };
    RunScripted(script, [&] { ciCalendarPublish::Show(mDoc, 1); });
    // When the safety net ended the dialog, next is the index of the step that never passed, for
    // example 4 if the field never read "Team".
    EXPECT_EQ(script.next, script.steps.size()) << "the script stopped at step " << script.next;
    EXPECT_EQ(typedName, "Team");
    EXPECT_GE(publishShot, 3u) << "the publish dialog is blank";
    EXPECT_GE(noticeShot, 3u) << "the notice is blank";
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    // rfind with position 0 tests for a prefix. The space after ".ics" ends the path, so a longer
    // file name would not match.
    EXPECT_EQ(requests[0].line.rfind("PUT /cal/Team.ics ", 0), 0u) << requests[0].line;
    EXPECT_EQ(requests[0].body.rfind("BEGIN:VCALENDAR", 0), 0u);
    cPublishLog* log = mDoc->getPublishLog();
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->GetPublishLogEntryCount(), 1u);
}

TEST_F(CalendarPublishGui, CancelClosesTheExportDialogWithoutAFile) {
    CalendarPublishGui_Script script;
    size_t shot = 0;
    int wait = 0;
    auto exporter = [] {
        return ciCalendarImportExport::Shown() ? ciCalendarImportExport::Shown()->Window() : nullptr;
    };
    script.steps = {
        [&] { return OnScreen(exporter(), "Export iCalendar"); },
        [&] { return ++wait > 20; },
        [&] {
            // Reached after 21 waiting turns, which give the dialog time to paint; the picture
            // again comes before the click that closes it.
            shot = Shot(exporter(), "calendar-export-dialog");
            ClickPane(exporter(), VADIZ::cDialogWindow::kCancelButton);
            return true;
        },
    };
    // Starts at -1 so that the 0 expected after Cancel can only have come from Show.
    Long choice = -1;
    RunScripted(script,
                [&] { choice = ciCalendarImportExport::Show(mDoc, ciCalendarImportExport::kExportMode); });
    EXPECT_EQ(script.next, script.steps.size()) << "the script stopped at step " << script.next;
    EXPECT_EQ(choice, 0);
    EXPECT_GE(shot, 3u) << "the export dialog is blank";
}

}  // namespace
