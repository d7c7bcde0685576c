/*
 * Edits a copy of one text-attributes record and hands the result back only on OK. The constructor
 * fills the copy from the caller's record or, without one, from the font manager. The setup of the
 * common view passes it to the panel's helper, and the apply handler later reads the edited record
 * from that helper, so the setup has to come first.
 */
#include "dialogs/format/cTextAttributes.h"

#include <exception>
#include <memory>
#include <string>

#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "graphics/text/FontFamilies.h"
#include "ui/panel/cCommonTextAttributes.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"
#include "viewengine/font/cFontMgr.h"
#include "viewmodel/text/TInfoUtils.h"

using namespace VADIZ;

namespace {

constexpr const char* kTextAttributes_Source = "UI/Dialogs/uiTextAttributes";
cTextAttributes* sTextAttributes_Shown = nullptr;
// The style byte replaces the selected items' style.
constexpr Int kTextAttributes_StyleReplace = 1;

}  // namespace

cTextAttributes* cTextAttributes::Shown() { return sTextAttributes_Shown; }

void cTextAttributes::Show(rTInfo* target, bool showAlignment) {
    // Keeping the outer dialog lets calls nest: Shown answers the inner dialog while it is up and
    // the outer one again afterwards, also when an exception ends the try block.
    cTextAttributes* outer = sTextAttributes_Shown;
    try {
        std::unique_ptr<cDialogWindow> window(cResourceManager::ReadDialog(kLayout, false));
        if (!window) {
            W_Bug("cTextAttributes::Show - no dialog layout 2870");
            throw cZOVException("aWindow is NULL", kTextAttributes_Source, __LINE__);
        }
        auto* controller = new cTextAttributes(target, showAlignment);
        controller->mWindow = window.get();
        window->AttachPaneHelper(controller);
        window->Create();
        sTextAttributes_Shown = controller;
        window->Show();
    } catch (const std::exception& e) {
        W_Bug((std::string("cTextAttributes::Show - ") + e.what()).c_str());
    }
    sTextAttributes_Shown = outer;
}

cTextAttributes::cTextAttributes(rTInfo* target, bool showAlignment)
    : mTarget(target),
      mWorking(Make_TInfo(ZOV::kApplicationFontNumber, Default_TInfo_TSize(), 0, -1, 0, cZOVColor::black)),
      mShowAlignment(showAlignment), mEditsSelection(target == nullptr) {
    // The plain default record stays only when there is neither a target nor a font manager.
    if (mTarget) {
        mWorking = *mTarget;
    } else if (const cFontMgr* manager = UApp_FontMgr()) {
        mWorking = manager->tInfo();
    }
}

bool cTextAttributes::HandleCommonViewSetup(cCommonView* view, ULong id) {
    if (id != kPanel) return false;
    auto* panel = dynamic_cast<cCommonTextAttributes*>(view);
    if (!panel) return false;
    mPanel = panel;
    mPanelHelper = dynamic_cast<cCommonTextAttributesHelper*>(panel->GetPaneHelper());
    if (mPanelHelper) {
        mPanelHelper->mShowAlignment = mShowAlignment;
        mPanelHelper->Set_TInfo(mWorking);
    }
    return true;
}

bool cTextAttributes::HandleApplyButtonClick() {
    // Without a panel helper there is no edited record, so nothing is written or sent.
    if (!mPanelHelper) return true;
    // The result is the helper's record; mWorking still holds the values the dialog opened with.
    if (mTarget) *mTarget = mPanelHelper->mTInfo;
    if (mEditsSelection)
        if (cFontMgr* manager = UApp_FontMgr()) {
            const rTInfo record = mPanelHelper->mTInfo;
            manager->FontMgr_SendTInfo(record, kTextAttributes_StyleReplace);
        }
    return true;
}
