/*
 * Builds the calendar differences dialog from its layout, attaches a controller and shows it.
 * Pre-setup stores the pane pointers by id, the later setup handlers accept a pane only if its
 * pointer was stored, and a click on Save writes the log through the borrowed logger. The logger
 * must therefore outlive the dialog.
 */
#include "dialogs/consolidation/cConsoliWrkCalDiff.h"

#include <exception>
#include <memory>

#include "consolidation/ConsolidationCalendarDiffsLogger.h"
#include "core/log/W_Bug.h"
#include "ui/control/cPushButton.h"
#include "ui/control/cStaticText.h"
#include "ui/pane/cView.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"

using namespace VADIZ;

namespace {
cConsoliWrkCalDiff* sShownDiffs = nullptr;
}  // namespace

cConsoliWrkCalDiff* cConsoliWrkCalDiff::Shown() { return sShownDiffs; }

void cConsoliWrkCalDiff::Show(ConsolidationCalendarDiffsLogger& logger) {
    try {
        std::unique_ptr<cDialogWindow> window(cResourceManager::ReadDialog(kLayout, false));
        if (!window) {
            W_Bug("cConsoliWrkCalDiff::Show(): Failed to create cDialogWindow");
            return;
        }
        auto* controller = new cConsoliWrkCalDiff(logger);
        controller->SetWindow(window.get());
        window->AttachPaneHelper(controller);
        window->Create();
        sShownDiffs = controller;
        window->Show();
    } catch (const std::exception& e) {
        W_Bug((std::string("cConsoliWrkCalDiff::Show - ") + e.what()).c_str());
    } catch (...) {
        W_Bug("cConsoliWrkCalDiff::Show - failed");
    }
    // Reached after a normal close and after a caught exception, so Shown() does not hand out a
    // controller whose window is gone.
    sShownDiffs = nullptr;
}

bool cConsoliWrkCalDiff::HandlePreSetup(cPane* pane, ULong id) {
    switch (id) {
    case kView:
        mView = dynamic_cast<cView*>(pane);
        return true;
    case kFirstText:
    case kSecondText:
    case kThirdText:
        // The three text ids are consecutive, so the offset is the index: 1004 - 1003 = 1. A pane
        // of another class is stored as null, and its setup handler then returns false.
        mTexts[id - kFirstText] = dynamic_cast<cStaticText*>(pane);
        return true;
    case kSave:
        mSave = dynamic_cast<cPushButton*>(pane);
        return true;
    default:
        return false;
    }
}

bool cConsoliWrkCalDiff::HandleViewSetup(cView* view, ULong id) { return id == kView && view && mView; }

bool cConsoliWrkCalDiff::HandleStaticTextSetup(cStaticText* text, ULong id) {
    // The range test must stay ahead of the index, which would otherwise leave the array.
    return text && id >= kFirstText && id <= kThirdText && mTexts[id - kFirstText];
}

bool cConsoliWrkCalDiff::HandlePushButtonSetup(cPushButton* button, ULong id) {
    return button && id == kSave && mSave;
}

bool cConsoliWrkCalDiff::HandlePushButtonClick(cPushButton* button, ULong id) {
    if (!button || id != kSave) return false;
    // The dialog stays open: the log may be saved again, elsewhere.
    mLogger.saveLog();
    return true;
}
