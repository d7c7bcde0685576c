/*
 * Runs the modal prompt for a resource id and carries its answer back to the caller. Show reads
 * the dialog layout and attaches a cQueryAlert as its helper; HandlePreSetup then collects the
 * panes by id, and the other handlers answer only for those panes. HandleApplyButtonClick copies
 * the field values into mNumber and mChoice, which Show reads once the window has closed with OK.
 */
#include "ui/resource/cQueryAlert.h"

#include <memory>

#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "ui/control/cEditText.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/control/cStaticText.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"

namespace VADIZ {

int64_t cQueryAlert::Show() {
    Long number = 0, choice = 1;
    try {
        // The id is not 0, so ReadDialog does not ask for one and the prompt cannot call itself
        // again.
        std::unique_ptr<cDialogWindow> window(cResourceManager::ReadDialog(kDialogID, false));
        if (!window) throw cZOVException("aWindow is NULL", "UI/Dialogs/uiQueryAlert", 30);
        auto* prompt = new cQueryAlert;
        window->AttachPaneHelper(prompt);
        window->Create();
        window->Show();
        if (window->mLastButtonID == cDialogWindow::kOkButton) {
            number = prompt->mNumber;
            choice = prompt->mChoice;
        }
    } catch (...) {
        W_Bug("cQueryAlert::Show: throw caught");
        number = 0;
        choice = 1;
    }
    // Number 5 with choice 2 gives 0x0000000200000005; NumberOf and ChoiceOf take it apart again.
    return Pack(number, choice);
}

bool cQueryAlert::HandlePreSetup(cPane* pane, ULong id) {
    switch (id) {
    case kFrame:
        mFrameView = dynamic_cast<cView*>(pane);
        return true;
    case kText:
        mText = dynamic_cast<cStaticText*>(pane);
        return true;
    case kNumber:
        mNumberField = dynamic_cast<cEditText*>(pane);
        return true;
    case kChoice:
        mChoicePopup = dynamic_cast<cPopUpMenu*>(pane);
        return true;
    default:
        return false;
    }
}

bool cQueryAlert::HandleViewSetup(cView* view, ULong id) {
    return id == kFrame && mFrameView && view == mFrameView;
}

bool cQueryAlert::HandleStaticTextSetup(cStaticText* text, ULong id) {
    return id == kText && mText && text == mText;
}

bool cQueryAlert::HandleEditTextSetup(cEditText* field, ULong id) {
    return id == kNumber && mNumberField && field == mNumberField;
}

bool cQueryAlert::HandleEditTextModified(cEditText* field, ULong id) {
    return id == kNumber && mNumberField && field == mNumberField;
}

bool cQueryAlert::HandlePopUpMenuSetup(cPopUpMenu* popup, ULong id) {
    if (id != kChoice || !mChoicePopup || popup != mChoicePopup) return false;
    // The first item is preselected, in step with the initial mChoice of 1.
    popup->SetControlValue(1);
    return true;
}

bool cQueryAlert::HandlePopUpMenuClick(cPopUpMenu* popup, ULong id) {
    return id == kChoice && mChoicePopup && popup == mChoicePopup;
}

bool cQueryAlert::HandleApplyButtonClick() {
    if (mNumberField) mNumber = mNumberField->GetInteger();
    if (mChoicePopup) {
        const Long value = mChoicePopup->GetControlValue();
        // A value outside 1 to 3 leaves mChoice as it was, so the packed choice stays in its
        // range.
        if (value >= 1 && value <= 3) mChoice = value;
    }
    return true;
}

}  // namespace VADIZ
