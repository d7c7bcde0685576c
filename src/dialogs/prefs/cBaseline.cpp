/*
 * Runs the dialog that picks a baseline number. Show builds the window, attaches a controller,
 * waits until the dialog closes and only then reads the result from it. The pop-up menu writes
 * each pick into the controller, and the apply button merely sets the flag that tells an accepted
 * pick from a cancelled one.
 */
#include "dialogs/prefs/cBaseline.h"

#include <memory>
#include <string>

#include "core/log/W_Bug.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/control/cStaticText.h"
#include "ui/pane/cView.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"

using namespace VADIZ;

namespace {
cBaseline* sBaselineShown = nullptr;
constexpr long kBaselineCount = 10;
}  // namespace

cBaseline* cBaseline::Shown() { return sBaselineShown; }

void cBaseline::Show(long& baseline, bool clear) {
    std::unique_ptr<cDialogWindow> window(cResourceManager::ReadDialog(kLayout, false));
    if (!window) {
        W_Bug("cBaseline::Show(): Failed to create cDialogWindow");
        return;
    }
    try {
        auto* controller = new cBaseline;
        window->AttachPaneHelper(controller);
        window->Create();
        std::wstring caption;
        if (clear && controller->mCaption && window->GetDialogString(caption, kClearCaption) &&
            !caption.empty())
            controller->mCaption->SetDescriptor(caption);
        // The previous controller is put back after the dialog closes, so Shown() is right again
        // when one chooser was opened over another. If an exception skips that step, the
        // destructor clears the pointer.
        cBaseline* outer = sBaselineShown;
        sBaselineShown = controller;
        window->Show();
        sBaselineShown = outer;
        baseline = controller->mAccepted ? controller->mBaseline : long(NilL);
    } catch (const std::exception& e) {
        W_Bug((std::string("cBaseline::Show - ") + e.what()).c_str());
    }
}

cBaseline::~cBaseline() {
    if (sBaselineShown == this) sBaselineShown = nullptr;
}

bool cBaseline::HandlePreSetup(cPane* pane, ULong id) {
    if (id == kCaption && !mCaption) mCaption = dynamic_cast<cStaticText*>(pane);
    if (id == kMainView && !mView) mView = dynamic_cast<cView*>(pane);
    if (id == kBaselinePopUp && !mPopUp) mPopUp = dynamic_cast<cPopUpMenu*>(pane);
    return false;
}

bool cBaseline::HandlePopUpMenuSetup(cPopUpMenu* popup, ULong id) {
    if (id != kBaselinePopUp) return false;
    popup->SetControlValue(Long(mBaseline));
    return true;
}

bool cBaseline::HandlePopUpMenuClick(cPopUpMenu* popup, ULong id) {
    if (id != kBaselinePopUp) return false;
    const Long item = popup->GetControlValue();
    // A value outside 1 to 10 keeps the last valid pick: with 3 chosen, a menu value of 0 leaves
    // 3.
    if (item >= 1 && item <= kBaselineCount) mBaseline = item;
    return true;
}

bool cBaseline::HandleApplyButtonClick() {
    mAccepted = true;
    return true;
}
