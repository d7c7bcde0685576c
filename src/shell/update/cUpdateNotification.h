// The update notification dialog (layout 5080): the result of an update check with the offer to
// open the download page, or, in checking mode, a check of its own on a worker polled by a
// 50 ms main-loop timer.
#pragma once

#include <memory>
#include <string>

#include "core/thread/Runnable.h"
#include "shell/update/UpdateChecker.h"
#include "ui/pane/cPaneHelper.h"

class IEvent;
class cKeyInfo;
class cTimer;

namespace VADIZ {
class cCheckBox;
class cCustomControl;
class cDialogWindow;
class cPushButton;
class cStaticText;
}  // namespace VADIZ

class cUpdateNotification : public VADIZ::cPaneHelper {
public:
    enum : ULong {
        kDontCheckBox = 1003,
        kYesButton = 1004,
        kMessage = 1006,
        kNoButton = 1007,
        kCancelButton = 1008,
        kStatus = 1012,
    };
    // Dialog strings of the layout.
    enum : Long {
        kCheckingCancelTitle = 1008,
        kDoneTitle = 1009,
        kFailedText = 1200000,
        kCheckingText = 1200002
    };
    static constexpr Long kLayout = 5080;
    static constexpr Long kPollMilliseconds = 50;

    // Runs the dialog modally; every failure on the way is caught and dropped.
    static void Show(bool checking);
    // The controller of the dialog on screen, or null.
    static cUpdateNotification* Shown();
    VADIZ::cDialogWindow* Window() const { return mWindow; }
    // The pause before the dialog's own check, in seconds.
    static Long sCheckPauseSeconds;

    // The dialog's own check.
    class UpdateCheck : public Runnable {
    public:
        explicit UpdateCheck(cUpdateNotification* owner) : mOwner(owner) {}
        void run() override;

    private:
        cUpdateNotification* mOwner;
    };

    cUpdateNotification(VADIZ::cDialogWindow* window, bool checking);
    // Stops the timer and ends the worker before the event flags go.
    ~cUpdateNotification() override;

    Long GetHelpIndex() override { return kLayout; }
    bool HandleApplyButtonClick() override { return true; }
    bool HandleCancelButtonClick() override { return true; }
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandleStaticTextSetup(VADIZ::cStaticText* text, ULong id) override;
    bool HandlePushButtonSetup(VADIZ::cPushButton* button, ULong id) override;
    bool HandleCheckBoxSetup(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleCustomControlSetup(VADIZ::cCustomControl* control, ULong id) override;
    bool HandleCustomControlDraw(VADIZ::cDrawInfo& info, VADIZ::cCustomControl* control, ULong id) override;
    bool HandlePushButtonClick(VADIZ::cPushButton* button, ULong id) override;
    bool HandleCheckBoxClick(VADIZ::cCheckBox* box, ULong id) override;
    // Escape leaves the dialog as its No, Cancel or Close button does; with every button hidden
    // (an update without a download address) it is the only way out but the close box.
    bool HandleKeyDown(VADIZ::cPane* pane, ULong id, const cKeyInfo* key) override;

    static void timerProc(void* dialog);
    bool isChecking() const;
    bool checkFailed() const;

private:
    std::wstring DialogString(Long index) const;

    VADIZ::cStaticText* mMsgStaticText = nullptr;
    VADIZ::cPushButton* mYesPushButton = nullptr;
    VADIZ::cPushButton* mNoPushButton = nullptr;
    VADIZ::cPushButton* mCancelPushButton = nullptr;
    VADIZ::cCustomControl* mStatusCustomControl = nullptr;
    VADIZ::cCheckBox* mDontCheckBox = nullptr;
    UpdateChecker* mChecker;
    std::unique_ptr<UpdateCheck> mWorker;
    bool mCheckingMode;
    const bool mOpenedChecking;
    VADIZ::cDialogWindow* mWindow;
    std::unique_ptr<IEvent> mCheckingEvent;
    std::unique_ptr<IEvent> mFailureEvent;
    std::unique_ptr<cTimer> mTimer;
    UpdateChecker::IntervalMode mModeAtOpening;
};
