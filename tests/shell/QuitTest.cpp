// Quitting on the headless backend with scripted answers: at once with nothing to ask, through
// the close sheet of one changed document, through the review question for several, refused
// while a sheet waits on a window, a quit signal held while a modal window waits, cancelled by
// the sheet's Cancel unless forced, the saving options of the quit event, and the program's end
// when its last window closes.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ShellTestSupport.h"
#include "core/obj/RetainPointer.h"
#include "core/text/cStr.h"
#include "database/db/cDBMgr.h"
#include "database/host/IFilePkg.h"
#include "document/cVPlnDB.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Sheets.h"
#include "platform/core/Window.h"
#include "shell/app/ShellMain.h"
#include "shell/window/ShellWindowHosts.h"
#include "shell/window/cDocumentWindow.h"
#include "viewengine/command/CommandHandler.h"

// Named: the test files of this executable are compiled together.
namespace quittest {

namespace fs = std::filesystem;

// The review question's answers and the close sheet's.
constexpr Int kReview = 0, kDiscard = 1, kCancelQuit = 2;
constexpr Int kSave = 0, kCancel = 1, kDontSave = 2;

std::string Utf8(const std::u16string& s) { return shelltest::Utf8(cStr(s.c_str())); }

class QuitTest : public shelltest::DocumentWindowShellTest {
protected:
    void SetUp() override {
        DocumentWindowShellTest::SetUp();
        mBackend.SetStarvedHandler([this](const std::string&) { mStarved = true; });
    }

    // A document in a window, saved to its own file in the test's folder; changed when asked.
    cDocumentWindow* Open(const std::string& name, bool changed) {
        return ShowSavableDocument(File(name), changed);
    }
    fs::path File(const std::string& name) const { return mHome.path() / (name + ".vrl"); }

    // Runs the application loop with the step first; true when a quit ended it (not a loop
    // that had nothing left to do).
    bool RunLoop(std::function<void()> step, bool programLoop = false) {
        mStarved = false;
        mBackend.Then(std::move(step));
        // The answers come later, one after another: the clock moves on for each.
        for (int i = 0; i < 12; ++i) mBackend.Advance(0.01);
        if (programLoop)
            App().Run();
        else
            plat::RunApplicationEventLoop();
        mBackend.ClearScript();
        return !mStarved;
    }
    void Quit() { ShellApplicationHandler().executeCommand(CommandID("quit"), nullptr); }

    Long OpenWindows() const {
        Long n = 0;
        for (plat::Window* w : plat::WindowList())
            if (cMacDocumentWindow::FromWindowRef(w)) ++n;
        return n;
    }
    size_t Saved(const std::vector<std::string>& names) const {
        size_t n = 0;
        for (const std::string& name : names) n += fs::exists(File(name)) ? 1 : 0;
        return n;
    }

    bool mStarved = false;
};

TEST_F(QuitTest, WithNoDocumentTheLoopEndsAtOnce) {
    EXPECT_TRUE(RunLoop([this] { Quit(); }));
    EXPECT_TRUE(App().mQuitting);
    EXPECT_TRUE(mBackend.Alerts().empty());
}

TEST_F(QuitTest, UnchangedDocumentsEndTheLoopWithoutQuestion) {
    ASSERT_TRUE(Open("a", false) && Open("b", false));
    EXPECT_TRUE(RunLoop([this] { EXPECT_TRUE(App().UApp_Exit(true, true, false)); }));
    EXPECT_TRUE(mBackend.Alerts().empty());
}

// One changed document among unchanged ones: no review question, its window's close asks.
TEST_F(QuitTest, OneChangedDocumentAsksThroughItsCloseSheet) {
    for (const Int answer : {kSave, kDontSave}) {
        SCOPED_TRACE(answer == kSave ? "Save" : "Don't Save");
        const std::string name = answer == kSave ? "saved" : "dropped";
        ASSERT_TRUE(Open("unchanged", false) && Open(name, true) && Open("front", false));
        const size_t alerts = mBackend.Alerts().size();
        mBackend.AnswerAlert(answer);
        EXPECT_TRUE(RunLoop([this] { Quit(); }));
        ASSERT_EQ(mBackend.Alerts().size(), alerts + 1);
        EXPECT_EQ(mBackend.Alerts().back().buttons.size(), 3u);
        EXPECT_EQ(fs::exists(File(name)), answer == kSave);
        EXPECT_EQ(OpenWindows(), 0);
        EXPECT_TRUE(App().mQuitting);
        App().mQuitting = false;
    }
}

TEST_F(QuitTest, ThreeChangedDocumentsAndTheReviewQuestion) {
    const std::vector<std::string> names = {"one", "two", "three"};
    for (const std::string& name : names) ASSERT_NE(Open(name, true), nullptr);

    // Cancel: nothing happens.
    mBackend.AnswerAlert(kCancelQuit);
    EXPECT_FALSE(App().UApp_Exit(true, true, false));
    ASSERT_EQ(mBackend.Alerts().size(), 1u);
    const plat::AlertRequest& question = mBackend.Alerts()[0];
    EXPECT_NE(Utf8(question.message).find("3 documents"), std::string::npos) << Utf8(question.message);
    ASSERT_EQ(question.buttons.size(), 3u);
    EXPECT_EQ(Utf8(question.buttons[kCancelQuit]), "Cancel");
    EXPECT_FALSE(App().mQuitting || App().mClosingForQuit || App().mDiscardChanges);
    EXPECT_EQ(OpenWindows(), 3);

    // Review: each window asks in turn; Don't Save twice, then Save.
    mBackend.AnswerAlert(kReview);
    for (const Int answer : {kDontSave, kDontSave, kSave}) mBackend.AnswerAlert(answer);
    EXPECT_TRUE(RunLoop([this] { Quit(); }));
    EXPECT_EQ(mBackend.Alerts().size(), 5u);
    EXPECT_EQ(Saved(names), 1u);
    EXPECT_EQ(OpenWindows(), 0);
}

TEST_F(QuitTest, DiscardingThreeChangedDocumentsSavesNoneAndEndsTheLoopAtOnce) {
    const std::vector<std::string> names = {"one", "two", "three"};
    for (const std::string& name : names) ASSERT_NE(Open(name, true), nullptr);
    mBackend.AnswerAlert(kDiscard);
    bool ended = false;
    EXPECT_TRUE(RunLoop([&] { ended = App().UApp_Exit(true, true, false); }));
    EXPECT_TRUE(ended);
    // Only the review question: no window asked.
    EXPECT_EQ(mBackend.Alerts().size(), 1u);
    EXPECT_EQ(Saved(names), 0u);
    EXPECT_TRUE(App().mDiscardChanges);
}

// Cancel in the close sheet of a quit cancels the quit, unless the quit was forced.
TEST_F(QuitTest, CancelInTheSheetStopsOnlyAQuitThatWasNotForced) {
    for (const bool forced : {false, true}) {
        SCOPED_TRACE(forced ? "forced" : "not forced");
        cDocumentWindow* window = Open(forced ? "forced" : "asked", true);
        ASSERT_NE(window, nullptr);
        mBackend.AnswerAlert(kCancel);
        EXPECT_FALSE(RunLoop([&] { EXPECT_FALSE(App().UApp_Exit(true, true, forced)); }));
        EXPECT_EQ(OpenWindows(), 1);
        EXPECT_EQ(App().mClosingForQuit, forced);
        EXPECT_FALSE(App().mQuitting);
        EXPECT_TRUE(window->documentDatabase()->DB_Mod());
        App().mClosingForQuit = false;
        window->documentDatabase()->VPlnDB_Close(window, false);
    }
}

// A sheet waiting on a window behind: the quit brings that window forward and is refused.
TEST_F(QuitTest, AQuitWhileASheetWaitsIsRefusedAndShowsThatWindow) {
    for (const bool savePanel : {true, false}) {
        SCOPED_TRACE(savePanel ? "a save panel" : "an alert sheet");
        cDocumentWindow* back = Open("back", true);
        cDocumentWindow* front = Open("front", false);
        ASSERT_TRUE(back && front);
        ASSERT_EQ(cDocumentWindow::frontDocumentWindow(false), front);
        if (savePanel) {
            plat::SavePanelRequest request;
            ASSERT_EQ(plat::BeginSavePanelSheet(back->GetWindowRef(), request, nullptr), 0);
        } else {
            ASSERT_EQ(plat::BeginAlertSheet(back->GetWindowRef(), plat::AlertRequest{}, nullptr), 0);
        }
        mBackend.SetFrontProcess(false);
        const Long attention = mBackend.AttentionRequests();
        EXPECT_FALSE(App().UApp_Exit(true, true, false));
        EXPECT_EQ(cDocumentWindow::frontDocumentWindow(false), back);
        EXPECT_EQ(mBackend.AttentionRequests(), attention + 1);
        EXPECT_FALSE(App().mQuitting || App().mClosingForQuit);
        EXPECT_EQ(OpenWindows(), 2);
        mBackend.SetFrontProcess(true);
        plat::FireDueTimers();
        for (cDocumentWindow* w : {back, front}) w->documentDatabase()->VPlnDB_Close(w, false);
    }
}

// A quit signal while a modal window waits for its answer waits with it, then quits.
TEST_F(QuitTest, AQuitSignalWaitsForAModalWindowsAnswer) {
    struct sigaction before = {};
    ::sigaction(SIGTERM, nullptr, &before);
    InstallKillHandler();
    plat::Window* dialog =
        plat::CreateNewWindow(plat::kMovableModalWindowClass, 0, plat::HIRect{{50, 50}, {200, 100}});
    plat::ShowWindow(dialog);
    plat::BeginAppModalStateForWindow(dialog);
    ::raise(SIGTERM);
    CarryOutQuitSignal();
    EXPECT_FALSE(App().mQuitting);
    EXPECT_TRUE(dialog->IsVisible());
    plat::EndAppModalStateForWindow(dialog);
    plat::DisposeWindow(dialog);
    // The signal was taken once; the quit comes now.
    EXPECT_TRUE(RunLoop([] { CarryOutQuitSignal(); }));
    EXPECT_TRUE(App().mQuitting);
    ::sigaction(SIGTERM, &before, nullptr);
}

// A modal window in front refuses the quit before anything else.
TEST_F(QuitTest, AModalWindowInFrontRefusesTheQuit) {
    ASSERT_NE(Open("behind", true), nullptr);
    plat::Window* dialog =
        plat::CreateNewWindow(plat::kMovableModalWindowClass, 0, plat::HIRect{{50, 50}, {200, 100}});
    plat::ShowWindow(dialog);
    plat::BeginAppModalStateForWindow(dialog);
    EXPECT_FALSE(App().UApp_Exit(true, true, true));
    EXPECT_FALSE(App().mForceQuit || App().mQuitting || App().mClosingForQuit);
    EXPECT_TRUE(mBackend.Alerts().empty());
    EXPECT_EQ(OpenWindows(), 1);
    plat::EndAppModalStateForWindow(dialog);
    plat::DisposeWindow(dialog);
    cDocumentWindow* window = cDocumentWindow::frontDocumentWindow(false);
    window->documentDatabase()->VPlnDB_Close(window, false);
}

// Told to save, a document that was never saved goes through the save panel; the quit goes
// on once the panel's save has closed it.
TEST_F(QuitTest, SavingOnQuitGoesThroughTheSavePanelOfANeverSavedDocument) {
    ASSERT_NE(ShowSavableDocument(fs::path(), true), nullptr);
    ASSERT_NE(Open("with a file", true), nullptr);
    const fs::path chosen = File("chosen");
    mBackend.AnswerFile(chosen.string());
    EXPECT_TRUE(RunLoop([this] { App().UApp_Quit_With_Option(FOUR_CC("yes ")); }));
    EXPECT_TRUE(fs::exists(chosen));
    EXPECT_TRUE(fs::exists(File("with a file")));
    EXPECT_EQ(OpenWindows(), 0);
}

// The save panel of a never-saved document cancelled during the quit ends the quit: nothing
// waits for a close that will not come, and the next quit starts afresh.
TEST_F(QuitTest, ACancelledSavePanelEndsTheQuit) {
    ASSERT_NE(ShowSavableDocument(fs::path(), true), nullptr);
    // The script has no file for the panel: it ends cancelled.
    EXPECT_FALSE(RunLoop([this] { App().UApp_Quit_With_Option(FOUR_CC("yes ")); }));
    EXPECT_EQ(OpenWindows(), 1);
    EXPECT_FALSE(App().mClosingForQuit);
    EXPECT_FALSE(App().mQuitting);
    EXPECT_EQ(App().mSaveOption, 0u);
    cDocumentWindow* window = cDocumentWindow::frontDocumentWindow(false);
    ASSERT_NE(window, nullptr);
    window->documentDatabase()->VPlnDB_Close(window, false);
}

// The quit event's saving options: 'no  ' closes every window unsaved, 'yes ' saves each
// changed document without asking; both end the loop.
TEST_F(QuitTest, TheSavingOptionsOfTheQuitEvent) {
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        const std::vector<std::string> names = {yes ? "y1" : "n1", yes ? "y2" : "n2"};
        for (const std::string& name : names) ASSERT_NE(Open(name, true), nullptr);
        EXPECT_TRUE(RunLoop([&] { App().UApp_Quit_With_Option(FOUR_CC(yes ? "yes " : "no  ")); }));
        EXPECT_TRUE(mBackend.Alerts().empty());
        EXPECT_EQ(Saved(names), yes ? 2u : 0u);
        EXPECT_EQ(OpenWindows(), 0);
        App().mQuitting = App().mDiscardChanges = false;
        App().mSaveOption = 0;
    }
}

// Closing the last window ends the program's own loop; not while another window is open, and
// not a loop that only a test runs.
TEST_F(QuitTest, ClosingTheLastWindowEndsTheProgramsLoop) {
    const struct {
        const char* name;
        bool programLoop, otherWindow, ends;
    } cases[] = {
        {"the program's loop", true, false, true},
        {"another window open", true, true, false},
        {"a test's loop", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cDocumentWindow* window = Open(std::string("last ") + c.name, false);
        ASSERT_NE(window, nullptr);
        plat::Window* other = nullptr;
        if (c.otherWindow) {
            other = plat::CreateNewWindow(plat::kDocumentWindowClass, 0, plat::HIRect{{40, 40}, {200, 100}});
            plat::ShowWindow(other);
        }
        App().mQuitting = false;
        const bool ended =
            RunLoop([window] { window->executeCommand(CommandID("clos"), nullptr); }, c.programLoop);
        EXPECT_EQ(OpenWindows(), 0);
        EXPECT_EQ(ended, c.ends);
        EXPECT_EQ(App().mQuitting, c.ends);
        if (other) plat::DisposeWindow(other);
    }
}

}  // namespace quittest
