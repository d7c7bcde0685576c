/*
 * Splits one timer into three cadences and does the periodic work of each: every call animates,
 * every fourth checks for updates and refreshes the toolbar, every twelfth runs the background
 * task with auto-save and automatic archiving. timedActivity drives them through a counter that
 * wraps at 12. Saving and archiving reach the documents through BackgroundDocuments(). The pass
 * intervals are kept in ticks of 1/60 s, while a document's archive time is in seconds since 1970.
 */
#include <cmath>
#include <ctime>
#include <exception>

#include "core/log/W_Bug.h"
#include "core/platform/UZOVUtils.h"
#include "core/thread/cThread.h"
#include "database/db/cDBMgr.h"
#include "document/cVPlnDB.h"
#include "document/settings/cAutoArchiveSettings.h"
#include "package/settings/cAutoSave.h"
#include "platform/core/Backend.h"
#include "shell/alerts/cQwikBox.h"
#include "shell/app/cVPlnApp.h"
#include "shell/heartbeat/HeartbeatViewEngine.h"
#include "shell/heartbeat/IBackgroundDocuments.h"
#include "shell/heartbeat/IShellWindowsHost.h"
#include "shell/update/UpdateChecker.h"
#include "shell/update/cUpdateNotification.h"
#include "viewengine/grid/cSRE.h"
#include "viewengine/text/cTE.h"

namespace {

constexpr double kTwoPi = 2.0 * M_PI;
// Ticks of 1/60 s between two archive passes, at least.
constexpr ULong kArchivePassTicks = 3600;

Long gTimerFireCounter = 0;
double gCircularCounterValue = 0;
ULong gArchiveLastRun = 0;

IShellWindowsHost* gWindows = nullptr;
IBackgroundDocuments* gDocuments = nullptr;

ULong Ticks() { return ULong(int64_t(plat::CurrentBackend().Now() * 60.0)); }

cVPlnDB* Document(Long i) {
    if (!wDBMgr) return nullptr;
    return dynamic_cast<cVPlnDB*>(wDBMgr->ObjPosSrv_Get_Obj(wDBMgr->ObjPosSrv_Get_ID(i)));
}

class cDBMgrDocuments : public IBackgroundDocuments {
public:
    Long count() override { return wDBMgr ? wDBMgr->ObjPosSrv_Num_Pos() : 0; }
    bool isModified(Long i) override {
        cVPlnDB* db = Document(i);
        return db && db->DB_Mod();
    }
    bool autoSave(Long i, bool prompt) override {
        cVPlnDB* db = Document(i);
        // A position without a document counts as saved, because false would stop the whole
        // auto-save pass.
        return !db || db->VPlnDB_DoAutoSave(prompt);
    }
    bool autoArchiveOn(Long i) override {
        cVPlnDB* db = Document(i);
        return db && db->getAutoArchiveSettings() && db->getAutoArchiveSettings()->mEnabled;
    }
    int64_t nextAutoArchiveTime(Long i) override {
        cVPlnDB* db = Document(i);
        // The 0 for a missing document would be due at once, but autoArchiveOn is asked first and
        // answers false for it.
        return db ? db->VPlnDB_GetNextAutoArchiveTime() : 0;
    }
    bool autoArchive(Long i) override {
        cVPlnDB* db = Document(i);
        return db && db->VPlnDB_DoAutoArchive();
    }
};

}  // namespace

void ShellWindowsHost_Set(IShellWindowsHost* host) { gWindows = host; }
IShellWindowsHost* ShellWindowsHost_Get() { return gWindows; }

void BackgroundDocuments_Set(IBackgroundDocuments* documents) { gDocuments = documents; }
IBackgroundDocuments& BackgroundDocuments() {
    static cDBMgrDocuments dbMgr;
    return gDocuments ? *gDocuments : dbMgr;
}

double cVPlnApp::circularCounter() { return gCircularCounterValue; }
Long cVPlnApp::TimerFireCounter() { return gTimerFireCounter; }

void cVPlnApp::timedActivity() {
    // Counts 1 to 11, then 0: the background task first runs on the twelfth call, and the
    // every-fourth work at 4, 8 and 0, where all three cadences fall together.
    gTimerFireCounter = (gTimerFireCounter + 1) % 12;
    if (gTimerFireCounter == 0) UApp_Background_Task();
    if (gTimerFireCounter % 4 == 0) thricePerSecondActivity();
    twelveTimesPerSecondActivity();
}

void cVPlnApp::UApp_Idle_TE() {
    if (!UZOVUtils::FrontWindowIsModal() && CurTE) CurTE->TE_Idle();
}

void cVPlnApp::twelveTimesPerSecondActivity() {
    // A full turn takes 24 ticks; subtracting the turn instead of resetting to zero keeps the
    // remainder, so the motion does not jump.
    gCircularCounterValue += M_PI / 12.0;
    if (gCircularCounterValue >= kTwoPi) gCircularCounterValue -= kTwoPi;
    Heartbeat_EveryTick_ViewEngine();
}

void cVPlnApp::thricePerSecondActivity() {
    try {
        if (!UZOVUtils::FrontWindowIsModal() && s_updateChecker) {
            if (s_updateChecker->isCheckRequired()) s_updateChecker->performCheck();
            if (s_updateChecker->isCheckComplete() && s_updateChecker->isUpdateAvailable())
                cUpdateNotification::Show(false);
        }
    } catch (...) {
        // An update check never disturbs the heartbeat.
    }
    Heartbeat_EveryFourthTick_ViewEngine();
    if (gWindows && wDBMgr)
        if (cDB* current = wDBMgr->CurrentDB()) gWindows->refreshToolbarItems(current);
    cThread::Thread_Yield();
}

void cVPlnApp::UApp_Background_Task() {
    // Comes before the tests below, so it also happens during a quit; a modified text editor holds
    // it back.
    if (gWindows && !CUR_TE_Mod())
        if (cSRE* editor = gWindows->frontSRE()) editor->SRE_Auto_Update_Date_Time();
    if (!gWindows || !gWindows->visibleDocumentWindowExists() || mQuitting || mClosingForQuit) return;
    if (!cAutoSave::sAutoSaveInitialized) cAutoSave::AutoSave_Init();
    if (cAutoSave::sAutoSaveOn) {
        // Both zero means that no deadline was set yet. This round then only sets one: with an
        // interval of 18000 ticks, the first pass comes no sooner than 18000 ticks later.
        const bool running = mLastAutoSaveTicks > 0 || mNextAutoSaveTicks > 0;
        if (running && Ticks() >= mNextAutoSaveTicks) UApp_AutoSave_Pass();
        if (!running) mNextAutoSaveTicks = Ticks() + ULong(cAutoSave::sAutoSaveIntervalTicks);
    }
    const ULong now = Ticks();
    // Zero means no archive pass has run, so the first comes at once. The unsigned difference
    // stays right when the tick count wraps, and must exceed 3600, one minute.
    if (gArchiveLastRun == 0 || ULong(now - gArchiveLastRun) > kArchivePassTicks) {
        IBackgroundDocuments& docs = BackgroundDocuments();
        const int64_t seconds = int64_t(std::time(nullptr));
        for (Long i = 1; i <= docs.count(); ++i)
            if (docs.autoArchiveOn(i) && seconds >= docs.nextAutoArchiveTime(i)) docs.autoArchive(i);
        gArchiveLastRun = Ticks();
    }
}

void cVPlnApp::UApp_AutoSave_Pass() {
    W_Bug("AutoSave Running...");
    IBackgroundDocuments& docs = BackgroundDocuments();
    Long dirty = 0;
    for (Long i = 1; i <= docs.count(); ++i)
        if (docs.isModified(i)) ++dirty;
    W_Bug("AutoSave Num Dirty Docs = ", dirty);
    bool skip = false;
    if (dirty > 0) {
        bool prompt = cAutoSave::sAutoSavePrompt;
        // From two changed documents on, one question covers them all: 1 skips the pass, 2 saves
        // without asking, and any other answer keeps the prompt for each document.
        if (prompt && dirty >= 2) {
            const Long answer = cQwikBox::QwikBox_SHOW_AutoSave_Review(dirty);
            if (answer == 1) skip = true;
            if (answer == 2) prompt = false;
        }
        if (!skip)
            for (Long i = 1; i <= docs.count(); ++i)
                if (!docs.autoSave(i, prompt)) break;
    }
    // Read again after the saves, so time spent in prompts does not shorten the wait; a skipped
    // pass also waits a full interval.
    mLastAutoSaveTicks = Ticks();
    mNextAutoSaveTicks = mLastAutoSaveTicks + ULong(cAutoSave::sAutoSaveIntervalTicks);
    W_Bug("AutoSave Idling DONE; next idling at: ", Long(mNextAutoSaveTicks));
}
