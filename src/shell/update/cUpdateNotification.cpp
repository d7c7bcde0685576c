/*
 * Runs the dialog that reports an update check; its setup handlers choose texts and buttons from
 * the checker's stored result and from two events, one for a check under way and one for a failed
 * check. In checking mode, setting up the status control starts the timer and then the worker. The
 * worker fetches and changes the events, while the timer callback runs the queued parse on the
 * main thread and ends the polling. Results are read from the shared UpdateChecker, so a dialog
 * opened without a check shows what that object already holds.
 */
#include "shell/update/cUpdateNotification.h"

#include <memory>

#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "core/text/cDialogStrings.h"
#include "core/text/cStr.h"
#include "core/thread/cThread.h"
#include "database/hyperlink/cURLObj.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/geometry/Geometry.h"
#include "shell/app/cVPlnApp.h"
#include "shell/update/CurlURLFetcher.h"
#include "shell/update/cTimer.h"
#include "ui/control/cCheckBox.h"
#include "ui/control/cCustomControl.h"
#include "ui/control/cPushButton.h"
#include "ui/control/cStaticText.h"
#include "ui/except/cKeys.h"
#include "ui/pane/cDrawInfo.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"

using namespace VADIZ;

Long cUpdateNotification::sCheckPauseSeconds = 3;

namespace {
// Set only while window->Show() runs, so Shown() gives null during the building of the dialog and
// after its end.
cUpdateNotification* sShown = nullptr;
}

cUpdateNotification* cUpdateNotification::Shown() { return sShown; }

namespace {

constexpr Long kTicked = 2;
constexpr Long kClear = 8;

template <class T>
T* Find(cDialogWindow* window, ULong id) {
    return window ? dynamic_cast<T*>(window->FindPaneByID(id)) : nullptr;
}

}  // namespace

void cUpdateNotification::Show(bool checking) {
    try {
        std::unique_ptr<cDialogWindow> window(cResourceManager::ReadDialog(kLayout, false));
        if (!window)
            throw cZOVException("cUpdateNotification::Show: Failed to Read dialog resource", "shell/update",
                                __LINE__);
        // The window owns its controller.
        auto* controller = new cUpdateNotification(window.get(), checking);
        window->AttachPaneHelper(controller);
        window->Create();
        sShown = controller;
        window->Show();
        sShown = nullptr;
    } catch (const std::exception& e) {
        W_Bug((std::string("cUpdateNotification::Show - ") + e.what()).c_str());
    } catch (...) {
        W_Bug("cUpdateNotification::Show - failed");
    }
    // An exception out of window->Show() skips the reset inside the try block, and the controller
    // goes with its window, so the pointer is cleared here too.
    sShown = nullptr;
}

cUpdateNotification::cUpdateNotification(cDialogWindow* window, bool checking)
    : mChecker(cVPlnApp::getUpdateChecker()), mWorker(std::make_unique<UpdateCheck>(this)),
      mCheckingMode(checking), mOpenedChecking(checking), mWindow(window),
      mCheckingEvent(ThreadFactory::createEvent()), mFailureEvent(ThreadFactory::createEvent()),
      mTimer(std::make_unique<cTimer>(&timerProc, this)), mModeAtOpening(mChecker->getIntervalMode()) {
    if (!mCheckingEvent || !mFailureEvent) throw UpdateChecker::Exception("m_isCheckingEvent event is NULL");
}

cUpdateNotification::~cUpdateNotification() {
    mTimer->stop();
    // The worker holds no named lock between its steps; stopping joins it (serving its remote call).
    mWorker->stop();
}

std::wstring cUpdateNotification::DialogString(Long index) const {
    std::wstring text;
    if (mWindow) mWindow->GetDialogString(text, index);
    return text;
}

// mCheckingMode answers from construction until the status control is set up, the event from then
// on; handlers that run before that setup thus already show the checking state.
bool cUpdateNotification::isChecking() const { return mCheckingMode || mCheckingEvent->wait(); }
bool cUpdateNotification::checkFailed() const { return mFailureEvent->wait(); }

bool cUpdateNotification::HandlePreSetup(cPane*, ULong) {
    if (mMsgStaticText) return false;
    // Building the table does the work: each row looks up a control, stores it in its member and
    // notes whether it was found. All six lookups run before the loop throws for a missing one.
    struct {
        ULong id;
        bool found;
        const char* error;
    } const panes[] = {
        {kMessage, bool(mMsgStaticText = Find<cStaticText>(mWindow, kMessage)),
         "cUpdateNotification::HandlePreSetup: mMsgStaticText control is NULL"},
        {kYesButton, bool(mYesPushButton = Find<cPushButton>(mWindow, kYesButton)),
         "cUpdateNotification::HandlePreSetup: mYesPushButton control is NULL"},
        {kNoButton, bool(mNoPushButton = Find<cPushButton>(mWindow, kNoButton)),
         "cUpdateNotification::HandlePreSetup: mNoPushButton control is NULL"},
        {kCancelButton, bool(mCancelPushButton = Find<cPushButton>(mWindow, kCancelButton)),
         "cUpdateNotification::HandlePreSetup: mCancelPushButton control is NULL"},
        {kStatus, bool(mStatusCustomControl = Find<cCustomControl>(mWindow, kStatus)),
         "cCheckingForUpdate::HandlePreSetup: mStatusCustomControl control is NULL"},
        {kDontCheckBox, bool(mDontCheckBox = Find<cCheckBox>(mWindow, kDontCheckBox)),
         "cCheckingForUpdate::HandlePreSetup: mDontCheckBox control is NULL"},
    };
    for (const auto& p : panes)
        if (!p.found) throw cZOVException(p.error, "shell/update", __LINE__);
    return false;
}

bool cUpdateNotification::HandleCustomControlSetup(cCustomControl* control, ULong id) {
    if (id != kStatus) return false;
    // Clearing mCheckingMode keeps a later setup from starting a second check. The event is
    // signalled before the flag falls, so isChecking() has no false moment in between, and before
    // the worker starts, since run() resets it and a later signal would leave the dialog checking
    // for good.
    if (mCheckingMode) {
        mCheckingEvent->signal();
        mCheckingMode = false;
        // The timer comes before the worker because its callback runs the main-thread calls that
        // parse the reply; without a timer no check starts and the dialog turns to its failed
        // state.
        if (mTimer->start(kPollMilliseconds)) {
            mWorker->create();
        } else {
            mCheckingEvent->reset();
            mFailureEvent->signal();
            if (mMsgStaticText) mMsgStaticText->SetDescriptor(DialogString(kFailedText));
        }
    }
    control->Invalidate();
    return true;
}

bool cUpdateNotification::HandleStaticTextSetup(cStaticText* text, ULong id) {
    if (id != kMessage) return false;
    std::wstring message;
    if (isChecking())
        message = DialogString(kCheckingText);
    else if (checkFailed())
        message = DialogString(kFailedText);
    else
        message = mChecker->getUpdateMessage();
    text->SetDescriptor(message);
    text->Invalidate();
    return true;
}

bool cUpdateNotification::HandlePushButtonSetup(cPushButton* button, ULong id) {
    if (id == kCancelButton) {
        // Cancels while checking, is hidden when an update is offered, and otherwise closes the
        // dialog; a failed check counts as no offer here.
        if (isChecking()) {
            button->SetDescriptor(DialogString(kCheckingCancelTitle));
            button->Show();
        } else if (mChecker->isUpdateAvailable() && !checkFailed()) {
            button->Hide();
        } else {
            button->SetDescriptor(DialogString(kDoneTitle));
            button->Show();
        }
        return true;
    }
    if (id == kYesButton || id == kNoButton) {
        if (isChecking() || !mChecker->isUpdateAvailable() || mChecker->getUpdateURL().empty())
            button->Hide();
        else
            button->Show();
        return true;
    }
    return false;
}

bool cUpdateNotification::HandleCheckBoxSetup(cCheckBox* box, ULong id) {
    if (id != kDontCheckBox) return false;
    // Tests mOpenedChecking because mCheckingMode is already false once the check has started; the
    // box stays hidden for the whole life of such a dialog.
    if (mOpenedChecking)
        box->Hide();
    else
        box->Show();
    box->SetControlValue(mChecker->getIntervalMode() != UpdateChecker::kNever ? kTicked : kClear);
    return true;
}

bool cUpdateNotification::HandleCustomControlDraw(cDrawInfo& info, cCustomControl*, ULong id) {
    if (id != kStatus || !info.mContext) return false;
    const cRect& r = info.mRect;
    info.mContext->drawImageFromBundleResources(
        cStr("VRL10.png"), ZOV::Rectangle(float(r.left), float(r.top), float(r.right), float(r.bottom)));
    return true;
}

bool cUpdateNotification::HandlePushButtonClick(cPushButton*, ULong id) {
    switch (id) {
    case kYesButton: {
        const std::wstring address = mChecker->getUpdateURL();
        cStr url;
        url.Str_Cpy(address);
        std::string utf8;
        url.Str_Get_UTF8string(utf8);
        // The address comes from the service's reply: only an https page is opened.
        if (address.empty() || utf8.rfind("https://", 0) != 0 || !CurlURLFetcher::IsAllowedAddress(utf8))
            return true;
        cURLObj::URLObj_QuickLaunch(&url, false);
        mWindow->EndDialog();
        return true;
    }
    case kNoButton:
    case kCancelButton:
        mWindow->EndDialog();
        return true;
    default:
        return false;
    }
}

bool cUpdateNotification::HandleKeyDown(cPane*, ULong, const cKeyInfo* key) {
    if (!key || key->mKeys.mKeyCode != cKeys::kEscape) return false;
    mWindow->EndDialog();
    return true;
}

bool cUpdateNotification::HandleCheckBoxClick(cCheckBox* box, ULong id) {
    if (id != kDontCheckBox) return false;
    // Opened at kWeekly, unticking sets kNever and ticking again restores kWeekly; opened at
    // kNever, ticking sets kDaily. The mode changes with the click, so leaving by Escape does not
    // undo it.
    if (box->GetControlValue() == kTicked)
        mChecker->setIntervalMode(mModeAtOpening == UpdateChecker::kNever ? UpdateChecker::kDaily
                                                                          : mModeAtOpening);
    else
        mChecker->setIntervalMode(UpdateChecker::kNever);
    return true;
}

void cUpdateNotification::UpdateCheck::run() {
    try {
        // A false sleep() is taken as a stop: the check ends without being marked as failed.
        if (sCheckPauseSeconds > 0 && !sleep(sCheckPauseSeconds)) {
            mOwner->mCheckingEvent->reset();
            return;
        }
        // The returned answer is not used, as the dialog reads the outcome from the checker; only
        // an exception marks a failure.
        mOwner->mChecker->performBlockCheck([this] { return stopRequested(); });
        mOwner->mCheckingEvent->reset();
    } catch (...) {
        mOwner->mCheckingEvent->reset();
        mOwner->mFailureEvent->signal();
    }
}

void cUpdateNotification::timerProc(void* dialog) {
    auto* d = static_cast<cUpdateNotification*>(dialog);
    // The worker's reply is parsed here, on the main thread.
    cThread::RunMainThreadCalls();
    if (d->mStatusCustomControl) d->mStatusCustomControl->Invalidate();
    // The first tick that finds the event reset or a failure signalled ends the polling: a check
    // finished 3.12 s after the start is noticed at about 3.15 s.
    if (d->mCheckingEvent->wait() && !d->mFailureEvent->wait()) return;
    d->mTimer->stop();
    d->ValidateHelperParent();
}
