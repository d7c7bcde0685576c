// Quitting: the quit request, the windows closed one after another while documents ask about
// their changes, the review question for several changed documents, and the last step that
// ends the event loop.
#include <vector>

#include "core/log/W_Bug.h"
#include "core/platform/Toolbox.h"
#include "core/platform/UZOVUtils.h"
#include "core/text/cStr.h"
#include "database/db/cDBMgr.h"
#include "document/cVPlnDB.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Sheets.h"
#include "platform/core/Window.h"
#include "platform/layer/BundleSpace.h"
#include "platform/layer/cMacWindowImp.h"
#include "shell/app/cVPlnApp.h"
#include "shell/quit/ReviewChangesQuestion.h"
#include "shell/update/cUpdateNotification.h"
#include "shell/welcome/GettingStartedController.h"
#include "shell/window/WindowWalk.h"
#include "shell/window/cDocumentWindow.h"
#include "ui/window/cDialogWindow.h"
#include "viewengine/command/CommandHandler.h"
#include "viewengine/hover/cRezuzuveMon.h"
#include "viewengine/hover/cZepCustom.h"
#include "viewengine/view/cUtil.h"

namespace {

constexpr ULong kQuitSaveYes = FOUR_CC("yes ");
constexpr ULong kQuitSaveAsk = FOUR_CC("ask ");

// Set while the quit itself closes windows: the closes it starts do not start the walk again.
bool gQuitWalking = false;

class cQuitWalkScope {
public:
    cQuitWalkScope() : mWas(gQuitWalking) { gQuitWalking = true; }
    ~cQuitWalkScope() { gQuitWalking = mWas; }

private:
    bool mWas;
};

bool Hk_CollectForQuit(cDocumentWindow* window, char* data) {
    reinterpret_cast<std::vector<cDocumentWindow*>*>(data)->push_back(window);
    return false;
}

std::vector<cDocumentWindow*> QuitDocumentWindows(bool visibleOnly) {
    std::vector<cDocumentWindow*> windows;
    LOOP_Wnd(5, 0, visibleOnly, nullptr, Hk_CollectForQuit, reinterpret_cast<char*>(&windows), 0);
    return windows;
}

bool IsLiveForQuit(const cDocumentWindow* window) {
    for (plat::Window* w : plat::WindowList())
        if (WIND_Wnd(w) == window) return true;
    return false;
}

bool Hk_WindowWithSheet(cDocumentWindow* window, char*) {
    return plat::WindowHasSheet(window->GetWindowRef());
}

void AskForAttentionOnQuit() {
    if (!IsFrontProcess()) BounceAppIcon();
}

void SendCloseForQuit(cDocumentWindow* window) { window->executeCommand(CommandID("clos"), nullptr); }

// The modal windows a quit closes, when one is in front: the welcome window and the update
// dialog. Null for any other.
enum class eQuitModal { kNone, kWelcome, kUpdate };

eQuitModal QuitClosableModal() {
    plat::Window* modal = plat::ModalWindow();
    if (!modal) return eQuitModal::kNone;
    GettingStartedController& welcome = GettingStartedController::sharedGettingStartedController();
    if (welcome.isRunning() && welcome.window() == modal) return eQuitModal::kWelcome;
    if (cUpdateNotification* update = cUpdateNotification::Shown())
        if (update->Window() && VADIZ::ToPlatWindow(update->Window()->GetWindowRef()) == modal)
            return eQuitModal::kUpdate;
    return eQuitModal::kNone;
}

void QuitAfterModalTimer(plat::EventLoopTimerRef timer, void*) {
    plat::RemoveEventLoopTimer(timer);
    cVPlnApp* app = cVPlnApp::Get();
    if (!app || app->mQuitAfterModalTimer != timer) return;
    app->mQuitAfterModalTimer = nullptr;
    const cVPlnApp::rQuitAfterModal quit = app->mQuitAfterModal;
    const ULong kept = app->mSaveOption;
    app->mSaveOption = quit.saveOption;
    app->UApp_Exit(quit.validate, true, quit.force);
    if (!app->mQuitting && !app->mClosingForQuit) app->mSaveOption = kept;
}

void NoWindowLeftTimer(plat::EventLoopTimerRef timer, void*) {
    plat::RemoveEventLoopTimer(timer);
    cVPlnApp* app = cVPlnApp::Get();
    if (!app || app->mNoWindowLeftTimer != timer) return;
    app->mNoWindowLeftTimer = nullptr;
    app->UApp_Quit_If_No_Window_Left();
}

}  // namespace

bool cVPlnApp::UApp_Close_Modal_For_Quit() {
    switch (QuitClosableModal()) {
    case eQuitModal::kWelcome:
        GettingStartedController::sharedGettingStartedController().close();
        return true;
    case eQuitModal::kUpdate:
        cUpdateNotification::Shown()->Window()->EndDialog();
        return true;
    case eQuitModal::kNone:
        break;
    }
    return false;
}

bool cVPlnApp::UApp_Quit_Waits_For_Modal() {
    return UZOVUtils::FrontWindowIsModal() && QuitClosableModal() == eQuitModal::kNone;
}

void cVPlnApp::UApp_Quit_Later_If_No_Window_Left() {
    // Before the program's loop runs (the welcome window of the start), Run looks.
    if (!mRunningProgramLoop) {
        mNoWindowLeftAtRun = true;
        return;
    }
    if (!mNoWindowLeftTimer)
        plat::InstallEventLoopTimer(0, 0, &NoWindowLeftTimer, nullptr, &mNoWindowLeftTimer);
}

bool cVPlnApp::UApp_Exit(bool validate, bool quit, bool force) {
    W_BUG("cVPlnApp::UApp_Exit - called, VDateFlag, QuitFlag, ForceQuit: ", 3, Long(validate), Long(quit),
          Long(force));
    NIL_RezuzuveMons();
    const bool quitting = force || quit;
    if (UZOVUtils::FrontWindowIsModal()) {
        // The welcome window and the update dialog hold nothing to save: the quit closes them
        // and goes on once their modal run has ended. Any other modal window waits for its
        // answer.
        if (quitting && UApp_Close_Modal_For_Quit()) {
            mQuitAfterModal = {validate, force, mSaveOption};
            if (!mQuitAfterModalTimer)
                plat::InstallEventLoopTimer(0, 0, &QuitAfterModalTimer, nullptr, &mQuitAfterModalTimer);
        }
        return false;
    }
    mForceQuit = force;

    // A sheet waits for the user's answer on its window: that window comes forward instead.
    if (cDocumentWindow* asking = LOOP_Wnd(5, 0, false, nullptr, Hk_WindowWithSheet, nullptr, 0)) {
        asking->ActivateOrSelectWindow(true);
        AskForAttentionOnQuit();
        return false;
    }

    if (!validate) {
        mQuitting = quitting;
        mDiscardChanges = true;
        {
            cQuitWalkScope walking;
            while (cDocumentWindow* front = cDocumentWindow::frontDocumentWindow(false)) {
                SendCloseForQuit(front);
                // A window whose close is refused would be asked for ever.
                if (IsLiveForQuit(front)) break;
            }
        }
        return UApp_OkToFinishQuitting(false, quitting);
    }

    mQuitting = quitting;
    // Told to save: each window's close saves its document without asking.
    const bool saveAll = mSaveOption == kQuitSaveYes;
    if (mSaveOption != 0 && mSaveOption != kQuitSaveAsk && !saveAll)
        return UApp_OkToFinishQuitting(true, quitting);
    if (!wDBMgr || wDBMgr->ObjPosSrv_Num_Pos() == 0) return UApp_OkToFinishQuitting(true, quitting);

    Long changed = 0;
    const Long count = wDBMgr->ObjPosSrv_Num_Pos();
    for (Long pos = 1; pos <= count; ++pos) {
        auto* document = dynamic_cast<cVPlnDB*>(wDBMgr->ObjPosSrv_Get_Obj(wDBMgr->ObjPosSrv_Get_ID(pos)));
        if (!document) continue;
        if (cDocumentWindow* window = cDocumentWindow::frontDocumentWindowForDB(document, false))
            if (cUtil* view = window->displayedMainUtil()) view->Util_Ent_Sel();
        if (document->DB_Mod()) ++changed;
    }

    if (changed >= 2 && !saveAll) {
        SET_CURSOR(0);
        AskForAttentionOnQuit();
        switch (AskReviewChangedDocuments(changed)) {
        case eReviewAnswer::kCancel:
            if (!force) {
                mQuitting = false;
                return false;
            }
            break;
        case eReviewAnswer::kDiscard:
            mDiscardChanges = true;
            break;
        case eReviewAnswer::kReview:
            break;
        }
    }
    if (changed == 0) return UApp_OkToFinishQuitting(true, quitting);
    if (mDiscardChanges) return UApp_OkToFinishQuitting(true, quitting);

    mQuitting = false;
    mClosingForQuit = true;
    return UApp_Continue_Quit();
}

bool cVPlnApp::UApp_Continue_Quit() {
    if (gQuitWalking || !mClosingForQuit) return false;
    {
        cQuitWalkScope walking;
        for (;;) {
            cDocumentWindow* next = nullptr;
            for (cDocumentWindow* window : QuitDocumentWindows(true))
                if (!plat::WindowHasSheet(window->GetWindowRef()) && window->documentDatabase()) {
                    next = window;
                    break;
                }
            if (!next) break;
            SendCloseForQuit(next);
            // Its document asks first: the answer goes on with the next window.
            if (!mClosingForQuit || IsLiveForQuit(next)) return false;
        }
    }
    // Windows whose sheet is still open go on once it is answered.
    if (!QuitDocumentWindows(true).empty()) return false;
    mClosingForQuit = false;
    mQuitting = true;
    return UApp_OkToFinishQuitting(true, true);
}

void cVPlnApp::UApp_Cancel_Quit() {
    if (mForceQuit || !(mQuitting || mClosingForQuit)) return;
    mQuitting = false;
    mClosingForQuit = false;
    // The quit's saving option ends with it.
    mSaveOption = 0;
    W_Bug("QUIT REQUEST CANCELLED");
}

bool cVPlnApp::UApp_OkToFinishQuitting(bool validate, bool quit) {
    if (quit && cZepCustomMgr::mMgr) cZepCustomMgr::mMgr->ZepCustomMgr_Flush_Cache();
    return UApp_Base_Exit(validate, quit, false);
}

bool cVPlnApp::UApp_Base_Exit(bool, bool quit, bool force) {
    W_BUG("UApp_Exit - called with QuitFlag, ForceQuit: ", 2, Long(quit), Long(force));
    mQuitting = quit;
    if (!quit) return false;
    cStr::Str_Dispose_UnicodeToTextRunInfo();
    cStr::Str_Dispose_TextToUnicodeInfo();
    // A waiting update check must not hold the quit up.
    UApp_Stop_UpdateChecker();
    plat::QuitApplicationEventLoop();
    return true;
}

void cVPlnApp::UApp_Quit_If_No_Window_Left() {
    if (!mRunningProgramLoop || mQuitting || mClosingForQuit) return;
    for (plat::Window* window : plat::WindowList())
        if (window->IsVisible() && !window->IsLayer()) return;
    W_Bug("cVPlnApp - the last window closed: quitting");
    UApp_Exit(true, true, false);
}
