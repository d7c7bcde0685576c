/*
 * Checks the application's timed background work against a virtual clock, with recording fakes in
 * place of the real windows and documents. The fixture installs the fakes as hosts and fixes the
 * autosave settings, and each test then advances the clock and looks at what was recorded. Cadence
 * tests let the installed timer drive a counting application. The autosave and archive tests call
 * the background task by hand, since passing time alone must not run a pass there. Two units of
 * time are in play: a heartbeat is 1/12 second, while due times count 60 to the second.
 */
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "ShellTestSupport.h"
#include "graphics/host/IGraphicsHost.h"
#include "package/settings/cAutoSave.h"
#include "platform/core/Event.h"
#include "platform/core/EventLoop.h"
#include "shell/heartbeat/IBackgroundDocuments.h"
#include "shell/heartbeat/IShellWindowsHost.h"

using namespace shelltest;

namespace {

// Records on which counter values each cadence ran.
class cCountingApp : public cVPlnApp {
public:
    cCountingApp() : cVPlnApp(nullptr) {}
    // Does not call the base, so no autosave or archive pass runs while cadences are counted.
    void UApp_Background_Task() override { background.push_back(TimerFireCounter()); }
    void thricePerSecondActivity() override {
        fourth.push_back(TimerFireCounter());
        cVPlnApp::thricePerSecondActivity();
    }
    std::vector<Long> background, fourth;
};

class cFakeWindows : public IShellWindowsHost {
public:
    bool visibleDocumentWindowExists() override { return visible; }
    cUtil* frontDisplayedMainUtil() override { return nullptr; }
    cSRE* frontSRE() override {
        // The date line step shows itself by asking for this object, so counting the requests
        // counts its runs.
        ++dateLineAsks;
        return nullptr;
    }
    void refreshToolbarItems(cDB*) override {}
    bool visible = true;
    int dateLineAsks = 0;
};

class cFakeDocuments : public IBackgroundDocuments {
public:
    // The length of modified sets how many documents exist. Positions passed in start at 1, hence
    // the i - 1 below.
    Long count() override { return Long(modified.size()); }
    bool isModified(Long i) override { return modified[size_t(i - 1)]; }
    bool autoSave(Long i, bool prompt) override {
        // Records the call but leaves modified as it is, so the same documents count as changed
        // again in the next pass.
        saves.emplace_back(i, prompt);
        return true;
    }
    bool autoArchiveOn(Long) override { return true; }
    int64_t nextAutoArchiveTime(Long) override { return 0; }
    bool autoArchive(Long i) override {
        archives.push_back(i);
        return true;
    }
    std::vector<bool> modified;
    std::vector<std::pair<Long, bool>> saves;
    std::vector<Long> archives;
};

class HeartbeatTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The hosts are pointers into this fixture, so TearDown has to reset them before the
        // fixture is destroyed.
        ShellWindowsHost_Set(&mWindows);
        BackgroundDocuments_Set(&mDocuments);
        cAutoSave::AutoSave_Forget();
        cAutoSave::sAutoSaveInitialized = true;
        cAutoSave::sAutoSaveOn = true;
        cAutoSave::sAutoSavePrompt = true;
        // Ten seconds at 60 to the second. Ticks(12 * 11) moves 11 seconds, or 660, and so passes
        // the due time.
        cAutoSave::sAutoSaveIntervalTicks = 600;
    }
    void TearDown() override {
        cAutoSave::AutoSave_Forget();
        BackgroundDocuments_Set(nullptr);
        ShellWindowsHost_Set(nullptr);
        ShellTest::TearDown();
    }
    // Moves the virtual clock on by whole ticks of the heartbeat.
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) mBackend.AdvanceClock(1.0 / 12.0);
    }
    ULong Now() { return ULong(int64_t(mBackend.Now() * 60.0)); }

    cFakeWindows mWindows;
    cFakeDocuments mDocuments;
};

}  // namespace

TEST_F(HeartbeatTest, CadencesOnTheVirtualClock) {
    cCountingApp app;
    app.InstallEventHandlers();
    // Line the counter up at 0 whatever earlier tests left.
    while (cVPlnApp::TimerFireCounter() != 0) Ticks(1);
    // Drops what was recorded while the counter was being lined up.
    app.background.clear();
    app.fourth.clear();
    const double phase = cVPlnApp::circularCounter();
    // Two seconds, so the counter passes 0 twice; it moves before the cadences read it, which is
    // why the lists end with 0 instead of starting with it.
    Ticks(24);
    EXPECT_EQ(app.background, (std::vector<Long>{0, 0}));
    EXPECT_EQ(app.fourth, (std::vector<Long>{4, 8, 0, 4, 8, 0}));
    // On the circle, up to floating-point error: 2 pi less an ulp is the start again.
    auto apart = [](double a, double b) {
        const double d = std::fabs(a - b);
        // Takes the shorter way round: with phase at 3/2 pi, a quarter turn expects 2 pi where the
        // counter reads 0, and the distance is still 0.
        return std::min(d, 2 * M_PI - d);
    };
    EXPECT_LT(apart(cVPlnApp::circularCounter(), phase), 1e-9);
    // A full turn takes 24 heartbeats, so 6 make a quarter.
    Ticks(6);
    EXPECT_LT(apart(cVPlnApp::circularCounter(), phase + M_PI / 2), 1e-9);
    EXPECT_LT(cVPlnApp::circularCounter(), 2 * M_PI);
}

TEST_F(HeartbeatTest, SurplusTimerEventsAreDropped) {
    cCountingApp app;
    app.InstallEventHandlers();
    for (int i = 0; i < 3; ++i) {
        plat::EventRef e = plat::CreateEvent(FOUR_CC("Timr"), FOUR_CC("Fire"));
        plat::PostEventToQueue(e, nullptr);
        plat::ReleaseEvent(e);
    }
    ASSERT_EQ(plat::CountQueuedEvents(FOUR_CC("Timr"), FOUR_CC("Fire")), 3);
    const Long before = cVPlnApp::TimerFireCounter();
    Ticks(1);
    // One step for the timer's own event and none for the three queued ones; the remainder covers
    // 11 going to 0.
    EXPECT_EQ(cVPlnApp::TimerFireCounter(), (before + 1) % 12);
    EXPECT_EQ(plat::CountQueuedEvents(FOUR_CC("Timr"), FOUR_CC("Fire")), 0);
}

TEST_F(HeartbeatTest, TwoChangedDocumentsAskFirstAndTheSecondButtonSkipsThePass) {
    cVPlnApp& app = App();
    mDocuments.modified = {true, true};
    Ticks(12);
    // The first pass only sets the due time; nothing is asked or saved yet.
    app.UApp_Background_Task();
    const ULong due = app.mNextAutoSaveTicks;
    EXPECT_EQ(due, Now() + 600);
    Ticks(12 * 11);
    mBackend.AnswerAlert(1);
    app.UApp_Background_Task();
    ASSERT_EQ(mBackend.Alerts().size(), 1u);
    std::string headline = Utf8(cStr(801, 138, cStr::kXMLStrings));
    // Fills in the count of changed documents, then compares only up to the next placeholder, if
    // one is left.
    headline.replace(headline.find('^'), 1, "2");
    EXPECT_EQ(AlertText(0).substr(0, headline.find('^')), headline.substr(0, headline.find('^')));
    EXPECT_TRUE(mDocuments.saves.empty());
    // Skipping still counts as a pass, so the next question is a full interval away.
    EXPECT_EQ(app.mLastAutoSaveTicks, Now());
    EXPECT_EQ(app.mNextAutoSaveTicks, Now() + 600);

    // The third button saves both without their prompts; the first keeps them.
    for (const auto& [button, prompt] : {std::pair<Int, bool>{2, false}, {0, true}}) {
        SCOPED_TRACE(button);
        mDocuments.saves.clear();
        Ticks(12 * 11);
        mBackend.AnswerAlert(button);
        app.UApp_Background_Task();
        EXPECT_EQ(mDocuments.saves, (std::vector<std::pair<Long, bool>>{{1, prompt}, {2, prompt}}));
    }
}

TEST_F(HeartbeatTest, OneChangedDocumentIsSavedWithItsPromptAndNoBox) {
    cVPlnApp& app = App();
    mDocuments.modified = {false, true};
    Ticks(12);
    app.UApp_Background_Task();
    Ticks(12 * 11);
    app.UApp_Background_Task();
    EXPECT_TRUE(mBackend.Alerts().empty());
    // The number of changed documents decides whether the box appears, but the pass goes through
    // both, the unchanged first one included.
    EXPECT_EQ(mDocuments.saves, (std::vector<std::pair<Long, bool>>{{1, true}, {2, true}}));
}

TEST_F(HeartbeatTest, WithoutADocumentWindowOnlyTheDateLineStepRuns) {
    cVPlnApp& app = App();
    mWindows.visible = false;
    mDocuments.modified = {true, true};
    Ticks(12);
    app.UApp_Background_Task();
    Ticks(12 * 100);
    app.UApp_Background_Task();
    EXPECT_EQ(mWindows.dateLineAsks, 2);
    // Still 0 after 100 seconds: without a window, not even the first due time is set.
    EXPECT_EQ(app.mNextAutoSaveTicks, 0u);
    EXPECT_TRUE(mDocuments.saves.empty());
    EXPECT_TRUE(mDocuments.archives.empty());
    EXPECT_TRUE(mBackend.Alerts().empty());
}

TEST_F(HeartbeatTest, TheArchivePassRunsAtMostOnceAMinute) {
    cVPlnApp& app = App();
    mDocuments.modified = {false};
    cAutoSave::sAutoSaveOn = false;
    Ticks(12);
    app.UApp_Background_Task();
    // Compared relatively, so the test does not depend on whether the first pass archived.
    const size_t first = mDocuments.archives.size();
    Ticks(12 * 30);
    app.UApp_Background_Task();
    EXPECT_EQ(mDocuments.archives.size(), first);
    // 61 seconds after the first pass, just over the minute.
    Ticks(12 * 31);
    app.UApp_Background_Task();
    EXPECT_EQ(mDocuments.archives.size(), first + 1);
}

TEST_F(HeartbeatTest, ANewIntervalMovesTheNextAutosave) {
    cVPlnApp& app = App();
    mDocuments.modified = {true};
    Ticks(12);
    app.UApp_Background_Task();
    Ticks(12 * 11);
    app.UApp_Background_Task();
    const ULong last = app.mLastAutoSaveTicks;
    AutoSaveScheduleHost_Get()->autoSaveIntervalChanged(120);
    // Counted from the last autosave: 120 instead of 600 brings it 480 nearer.
    EXPECT_EQ(app.mNextAutoSaveTicks, last + 120);
}

// Drawing reads the glow phase through its host, which the shell installs.
TEST_F(HeartbeatTest, DrawingSeesTheGlowPhase) {
    cCountingApp app;
    app.InstallEventHandlers();
    Ticks(5);
    EXPECT_EQ(ZOV::CurrentGraphicsHost().circularCounter(), cVPlnApp::circularCounter());
    // A second reading after another step shows that the host follows the counter and does not
    // keep an old value.
    Ticks(1);
    EXPECT_EQ(ZOV::CurrentGraphicsHost().circularCounter(), cVPlnApp::circularCounter());
}
