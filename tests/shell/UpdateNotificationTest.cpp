#include <string>

#include "ShellTestSupport.h"
#include "core/text/cStr.h"
#include "core/thread/cThread.h"
#include "platform/InstallPlatformHosts.h"
#include "platform/core/Backend.h"
#include "platform/core/EventLoop.h"
#include "platform/core/View.h"
#include "platform/core/Window.h"
#include "platform/layer/cMacWindowImp.h"
#include "shell/update/UpdateChecker.h"
#include "shell/update/cUpdateNotification.h"
#include "support/LocalHttpServer.h"
#include "ui/control/cCheckBox.h"
#include "ui/control/cControl.h"
#include "ui/resource/cResourceParser.h"
#include "ui/window/cDialogWindow.h"

using namespace shelltest;
using testsupport::LocalHttpServer;

namespace {

std::string Reply(const char* available, const char* url) {
    return std::string("<r><available>") + available + "</available><message>Release 0.2 is out</message>" +
           "<version>0.2</version><url>" + url + "</url></r>";
}

// The dialog on the headless backend, driven by a script of clicks; each check runs while the
// dialog's modal loop runs.
class UpdateNotificationTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        VADIZ::RegisterUIElements();
        InstallPlatformHosts();
        App();
        cUpdateNotification::sCheckPauseSeconds = 0;
        // Nothing a click opens may start a program.
        mEnv.Set("PATH", mHome.str());
    }
    void TearDown() override {
        cVPlnApp::UApp_Dispose_UpdateChecker();
        UninstallPlatformHosts();
        ShellTest::TearDown();
    }
    UpdateChecker& Checker(const std::string& url) {
        cVPlnApp::UApp_Dispose_UpdateChecker();
        cVPlnApp::s_updateChecker = new UpdateChecker(url);
        return *cVPlnApp::s_updateChecker;
    }
    static VADIZ::cPane* Pane(ULong id) {
        cUpdateNotification* shown = cUpdateNotification::Shown();
        return shown ? shown->Window()->FindPaneByID(id) : nullptr;
    }
    static bool Visible(ULong id) { return Pane(id) && Pane(id)->IsVisible(); }
    static std::string Text(ULong id) {
        std::wstring text;
        if (Pane(id)) Pane(id)->GetDescriptor(text);
        cStr s;
        s.Str_Cpy(text);
        return Utf8(s);
    }
    // A press and a release in the middle of the pane's control, in the script's order.
    void Click(ULong id) {
        for (plat::RawInput::Kind kind : {plat::RawInput::kMouseDown, plat::RawInput::kMouseUp})
            mBackend.Then([id, kind] {
                auto* control = dynamic_cast<VADIZ::cStandardControl*>(Pane(id));
                ASSERT_NE(control, nullptr) << id;
                plat::View* v = VADIZ::ToPlatView(control->GetControlRef());
                ASSERT_NE(v, nullptr);
                const plat::HIRect r = v->FrameInWindow();
                plat::Window* w = v->OwnerWindow();
                const plat::HIRect c = w->ContentBounds();
                plat::RawInput in;
                in.kind = kind;
                in.window = w;
                in.global = {c.origin.x + r.origin.x + r.size.width / 2,
                             c.origin.y + r.origin.y + r.size.height / 2};
                plat::DeliverRawInput(in);
            });
    }
    // Waits (on the main thread, serving the worker's remote call) until the dialog's own check
    // has ended, then lets the 50 ms poll run.
    void AfterTheCheck() {
        mBackend.Then([] {
            for (int i = 0;
                 i < 2000 && cUpdateNotification::Shown() && cUpdateNotification::Shown()->isChecking(); ++i)
                cThread::WaitAndRunMainThreadCalls(10);
        });
        mBackend.Advance(0.06);
    }
    struct Seen {
        std::string message, cancelTitle;
        bool yes = false, no = false, cancel = false, box = false;
        Long boxValue = 0;
    };
    void Look(Seen& seen) {
        mBackend.Then([&seen] {
            seen.message = Text(cUpdateNotification::kMessage);
            seen.cancelTitle = Text(cUpdateNotification::kCancelButton);
            seen.yes = Visible(cUpdateNotification::kYesButton);
            seen.no = Visible(cUpdateNotification::kNoButton);
            seen.cancel = Visible(cUpdateNotification::kCancelButton);
            seen.box = Visible(cUpdateNotification::kDontCheckBox);
            if (auto* box = dynamic_cast<VADIZ::cCheckBox*>(Pane(cUpdateNotification::kDontCheckBox)))
                seen.boxValue = box->GetControlValue();
        });
    }

    LocalHttpServer mServer;
};

}  // namespace

TEST_F(UpdateNotificationTest, ResultModeShowsTheStoredReply) {
    const struct {
        const char* name;
        std::string reply;
        bool yesNo, cancel;
    } cases[] = {
        {"update with an address", Reply("true", "https://example.invalid/get"), true, false},
        {"no update", Reply("false", "https://example.invalid/get"), false, true},
        {"update without an address", Reply("true", ""), false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mServer.Answer(200, c.reply);
        UpdateChecker& checker = Checker(mServer.URL());
        ASSERT_TRUE(checker.performBlockCheck());
        Seen seen;
        Look(seen);
        mBackend.Then([] { cUpdateNotification::Shown()->Window()->EndDialog(); });
        cUpdateNotification::Show(false);
        EXPECT_EQ(seen.message, "Release 0.2 is out");
        EXPECT_EQ(seen.yes, c.yesNo);
        EXPECT_EQ(seen.no, c.yesNo);
        EXPECT_EQ(seen.cancel, c.cancel);
        if (c.cancel) {
            EXPECT_EQ(seen.cancelTitle, "Close");
        }
        EXPECT_TRUE(seen.box);
        EXPECT_EQ(seen.boxValue, 2);
        EXPECT_EQ(cUpdateNotification::Shown(), nullptr);
        mBackend.ClearScript();
    }
}

TEST_F(UpdateNotificationTest, CheckingModeRunsItsOwnCheckAndShowsTheResult) {
    mServer.Answer(200, Reply("true", "https://example.invalid/get"));
    Checker(mServer.URL());
    Seen during, after;
    Look(during);
    AfterTheCheck();
    Look(after);
    Click(cUpdateNotification::kNoButton);
    cUpdateNotification::Show(true);
    EXPECT_EQ(during.message, "Checking for a newer version of Vantrel Schedule…");
    EXPECT_EQ(during.cancelTitle, "Stop");
    EXPECT_FALSE(during.yes);
    EXPECT_FALSE(during.box);
    EXPECT_EQ(after.message, "Release 0.2 is out");
    EXPECT_TRUE(after.yes);
    EXPECT_TRUE(after.no);
    EXPECT_FALSE(after.cancel);
    EXPECT_FALSE(after.box);
    EXPECT_EQ(mServer.RequestLines().size(), 1u);
}

TEST_F(UpdateNotificationTest, AFailedCheckSaysSoAndOffersClose) {
    Checker("http://127.0.0.1:" + std::to_string(LocalHttpServer::ClosedPort()) + "/check");
    Seen after;
    AfterTheCheck();
    Look(after);
    Click(cUpdateNotification::kCancelButton);
    cUpdateNotification::Show(true);
    EXPECT_EQ(after.message, "The update service could not be reached. Please try again later.");
    EXPECT_TRUE(after.cancel);
    EXPECT_EQ(after.cancelTitle, "Close");
    EXPECT_FALSE(after.yes);
}

TEST_F(UpdateNotificationTest, TheCheckBoxSetsTheIntervalMode) {
    mServer.Answer(200, Reply("true", "https://example.invalid/get"));
    UpdateChecker& checker = Checker(mServer.URL());
    checker.performBlockCheck();
    checker.setIntervalMode(UpdateChecker::kNever);
    UpdateChecker::IntervalMode afterClear = UpdateChecker::kMonthly, afterTick = UpdateChecker::kMonthly;
    Click(cUpdateNotification::kDontCheckBox);
    mBackend.Then([&] { afterTick = checker.getIntervalMode(); });
    Click(cUpdateNotification::kDontCheckBox);
    mBackend.Then([&] { afterClear = checker.getIntervalMode(); });
    Click(cUpdateNotification::kNoButton);
    cUpdateNotification::Show(false);
    EXPECT_EQ(afterTick, UpdateChecker::kDaily);
    EXPECT_EQ(afterClear, UpdateChecker::kNever);
}

TEST_F(UpdateNotificationTest, OnlyAnHttpsDownloadAddressIsOpened) {
    for (const char* url :
         {"http://example.invalid/get", "javascript:alert(1)", "https://example.invalid/get"}) {
        SCOPED_TRACE(url);
        mServer.Answer(200, Reply("true", url));
        Checker(mServer.URL()).performBlockCheck();
        bool stillOpen = false;
        Click(cUpdateNotification::kYesButton);
        mBackend.Then([&] {
            stillOpen = cUpdateNotification::Shown() != nullptr;
            if (stillOpen) cUpdateNotification::Shown()->Window()->EndDialog();
        });
        cUpdateNotification::Show(false);
        EXPECT_EQ(stillOpen, std::string(url).rfind("https://", 0) != 0);
        mBackend.ClearScript();
    }
}

// The heartbeat's fourth tick starts a check that is due, and once it has succeeded with an
// update, the next fourth tick shows the answer.
TEST_F(UpdateNotificationTest, TheHeartbeatStartsADueCheckAndShowsAnUpdate) {
    mServer.Answer(200, Reply("true", "https://example.invalid/get"));
    UpdateChecker& checker = Checker(mServer.URL());
    ASSERT_TRUE(checker.isCheckRequired());
    App().thricePerSecondActivity();
    for (int i = 0; i < 2000 && checker.isCheckRunning(); ++i) cThread::WaitAndRunMainThreadCalls(10);
    ASSERT_FALSE(checker.isCheckRunning());
    EXPECT_FALSE(checker.isCheckRequired());
    std::string shownMessage;
    mBackend.Then([&] {
        shownMessage = Text(cUpdateNotification::kMessage);
        cUpdateNotification::Shown()->Window()->EndDialog();
    });
    App().thricePerSecondActivity();
    EXPECT_EQ(shownMessage, "Release 0.2 is out");
    // Shown once: the success is consumed.
    App().thricePerSecondActivity();
    EXPECT_EQ(mServer.RequestLines().size(), 1u);
    EXPECT_EQ(mBackend.PendingSteps(), 0u);
}

// Escape leaves the dialog, also when every button is hidden (an update without an address);
// Ctrl+Q closes it and the program's quit goes on.
TEST_F(UpdateNotificationTest, EscapeLeavesTheDialogAndCtrlQClosesItAndQuits) {
    bool starved = false;
    mBackend.SetStarvedHandler([&](const std::string&) { starved = true; });
    App().InstallEventHandlers();
    mServer.Answer(200, Reply("true", ""));
    ASSERT_TRUE(Checker(mServer.URL()).performBlockCheck());
    Seen seen;
    Look(seen);
    mBackend.Key(53, 27);
    mBackend.Then([] {});
    cUpdateNotification::Show(false);
    EXPECT_FALSE(starved);
    EXPECT_FALSE(seen.yes || seen.no || seen.cancel);
    EXPECT_EQ(cUpdateNotification::Shown(), nullptr);
    mBackend.ClearScript();

    mBackend.Key(12, u'q', 0x100);
    mBackend.Then([] {});
    cUpdateNotification::Show(false);
    EXPECT_FALSE(starved);
    EXPECT_EQ(cUpdateNotification::Shown(), nullptr);
    mBackend.ClearScript();
    EXPECT_FALSE(App().mQuitting);
    App().Run();
    EXPECT_FALSE(starved);
    EXPECT_TRUE(App().mQuitting);
}
