/*
 * Asks the user to confirm the removal of published calendars and hands the answer back as a bool.
 * Show builds the dialog, attaches a controller holding the file names, and reads the controller's
 * flag once the window's Show has returned. Meanwhile the handlers fill in the picture, the texts
 * and the OK button's title. Only the apply handler sets the flag, so closing the dialog in
 * another way counts as a refusal.
 */
#include "exchange/publish/ciCalendarUnPublish.h"

#include <memory>

#include "core/except/cZOVException.h"
#include "exchange/publish/PublishTexts.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/geometry/Geometry.h"
#include "ui/control/cCustomControl.h"
#include "ui/control/cStaticText.h"
#include "ui/pane/cDrawInfo.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"

using namespace VADIZ;

namespace {

constexpr Long kUnPublishOkTitle = 10010, kUnPublishAll = 1006, kUnPublishSeveral = 1007;

// The controller whose dialog is on screen, or null outside Show.
ciCalendarUnPublish* sUnPublishShown = nullptr;

}  // namespace

ciCalendarUnPublish* ciCalendarUnPublish::Shown() { return sUnPublishShown; }

bool ciCalendarUnPublish::Show(const std::vector<cStr>& names) {
    std::unique_ptr<cDialogWindow> window(cResourceManager::ReadDialog(kLayout, false));
    if (!window) throw cZOVException("aWindow is NULL", "exchange/publish", __LINE__);
    auto* controller = new ciCalendarUnPublish(window.get(), names);
    window->AttachPaneHelper(controller);
    window->Create();
    // The previous controller is put back afterwards, so a nested Show leaves Shown correct for
    // the outer dialog.
    ciCalendarUnPublish* outer = sUnPublishShown;
    sUnPublishShown = controller;
    window->Show();
    sUnPublishShown = outer;
    // Read while the window still exists; the unique_ptr destroys it only after the return value
    // is taken.
    return controller->mConfirmed;
}

ciCalendarUnPublish::ciCalendarUnPublish(cDialogWindow* window, const std::vector<cStr>& names)
    : mWindow(window), mNames(names) {}

std::wstring ciCalendarUnPublish::DialogString(Long id) const {
    std::wstring text;
    if (mWindow) mWindow->GetDialogString(text, id);
    return text;
}

bool ciCalendarUnPublish::HandleViewSetup(cView*, ULong id) { return id == 1002; }

bool ciCalendarUnPublish::HandleWindowPreShow(cPane*, ULong) {
    if (mWindow) mWindow->SetButtonText(cDialogWindow::kOkButton, DialogString(kUnPublishOkTitle));
    return false;
}

bool ciCalendarUnPublish::HandleCustomControlSetup(cCustomControl* control, ULong id) {
    if (id != kPicture) return false;
    control->Invalidate();
    return true;
}

bool ciCalendarUnPublish::HandleCustomControlDraw(cDrawInfo& info, cCustomControl*, ULong id) {
    if (id != kPicture || !info.mContext) return false;
    const cRect& r = info.mRect;
    info.mContext->drawImageFromBundleResources(
        cStr("VRL10.png"), ZOV::Rectangle(float(r.left), float(r.top), float(r.right), float(r.bottom)));
    return true;
}

bool ciCalendarUnPublish::HandleStaticTextSetup(cStaticText* text, ULong id) {
    if (id == kNames) {
        if (mNames.empty()) {
            text->SetDescriptor(DialogString(kUnPublishAll));
            return true;
        }
        // The first setup saves the text while it still has its mark. Later setups fill that saved
        // copy, because the control itself already shows the names by then. Two names A and B are
        // joined to "A, B" before they go in at the mark.
        if (!mHaveLaidOut) {
            text->GetDescriptor(mLaidOut);
            mHaveLaidOut = true;
        }
        const std::wstring& laidOut = mLaidOut;
        std::wstring joined;
        for (const cStr& name : mNames) {
            if (!joined.empty()) joined += L", ";
            joined += PublishTexts::Wide(name);
        }
        text->SetDescriptor(PublishTexts::AtMark(laidOut, joined));
        return true;
    }
    if (id == kNote) {
        // An empty list also takes the text for several files; with exactly one name the note
        // stays as laid out.
        if (mNames.size() != 1 && GetDialogStrings()) text->SetDescriptor(DialogString(kUnPublishSeveral));
        return true;
    }
    return false;
}

bool ciCalendarUnPublish::HandleApplyButtonClick() {
    mConfirmed = true;
    return true;
}
