/*
 * Puts a four-way question in a dialog and returns the pressed button as a number from 1 to 4. The
 * click handler stores the answer in the controller and ends the dialog, after which Show reads
 * it. Closing without a button, or a failure, gives 4.
 */
#include "dialogs/prefs/cImportMonitor.h"

#include <memory>

#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "ui/control/cPushButton.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"

using namespace VADIZ;

namespace {
cImportMonitor* sImportMonitorShown = nullptr;
}  // namespace

cImportMonitor* cImportMonitor::Shown() { return sImportMonitorShown; }

cImportMonitor::~cImportMonitor() {
    if (sImportMonitorShown == this) sImportMonitorShown = nullptr;
}

Long cImportMonitor::Show() {
    Long answer = 4;
    try {
        std::unique_ptr<cDialogWindow> window(cResourceManager::ReadDialog(kLayout, false));
        if (!window) throw cZOVException("aWindow is NULL", "dialogs/prefs/cImportMonitor", __LINE__);
        auto* controller = new cImportMonitor(window.get());
        window->AttachPaneHelper(controller);
        window->Create();
        cImportMonitor* outer = sImportMonitorShown;
        sImportMonitorShown = controller;
        window->Show();
        sImportMonitorShown = outer;
        // Read inside the try block, before the window is destroyed.
        answer = controller->mAnswer;
    } catch (const std::exception& e) {
        W_Bug((std::string("cImportMonitor::Show - ") + e.what()).c_str());
        return 4;
    } catch (...) {
        W_Bug("cImportMonitor::Show - failed");
        return 4;
    }
    return answer;
}

bool cImportMonitor::HandlePushButtonSetup(cPushButton*, ULong id) {
    return id >= kKeepButton && id <= kStopButton;
}

bool cImportMonitor::HandlePushButtonClick(cPushButton*, ULong id) {
    if (id < kKeepButton || id > kStopButton) return false;
    // Relies on the four button ids being consecutive and in answer order: kKeepButton (1003)
    // gives 1, kDeleteButton (1005) gives 3. Renumbering the enum would change what callers
    // receive.
    mAnswer = Long(id - kKeepButton + 1);
    if (mWindow) mWindow->EndDialog();
    return true;
}
