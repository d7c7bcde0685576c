// The import monitor (layout 4060): asked after each imported record while monitoring is on,
// whether to keep the record and whether to go on.
#pragma once

#include "ui/pane/cPaneHelper.h"

namespace VADIZ {
class cDialogWindow;
}

class cImportMonitor : public VADIZ::cPaneHelper {
public:
    static constexpr Long kLayout = 4060;
    enum : ULong { kKeepButton = 1003, kKeepQuietButton = 1004, kDeleteButton = 1005, kStopButton = 1006 };

    // The answer: 1 keep and go on, 2 keep and stop asking, 3 delete and go on, 4 stop (also
    // Cancel and any failure).
    static Long Show();
    static cImportMonitor* Shown();
    VADIZ::cDialogWindow* Window() const { return mWindow; }

    explicit cImportMonitor(VADIZ::cDialogWindow* window) : mWindow(window) {}
    ~cImportMonitor() override;

    Long GetHelpIndex() override { return kLayout; }
    bool HandlePushButtonSetup(VADIZ::cPushButton* button, ULong id) override;
    bool HandlePushButtonClick(VADIZ::cPushButton* button, ULong id) override;

private:
    VADIZ::cDialogWindow* mWindow;
    Long mAnswer = 4;
};
