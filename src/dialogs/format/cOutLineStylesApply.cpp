#include "dialogs/format/cOutLineStylesApply.h"

#include <memory>

#include "core/log/W_Bug.h"
#include "ui/control/cCheckBox.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"

using namespace VADIZ;

namespace {

constexpr Long kOutLineStylesApply_On = 2, kOutLineStylesApply_Off = 8;
cOutLineStylesApply* sOutLineStylesApply_Shown = nullptr;

}  // namespace

cOutLineStylesApply* cOutLineStylesApply::Shown() { return sOutLineStylesApply_Shown; }

void cOutLineStylesApply::Show(bool allRowsSelected, bool& applyToAllRows, bool& setAsDefault) {
    std::unique_ptr<cDialogWindow> window(cResourceManager::ReadDialog(kLayout, false));
    if (!window) {
        W_Bug("cOutLineStylesApply::Show(): Failed to create cDialogWindow");
        return;
    }
    cOutLineStylesApply* outer = sOutLineStylesApply_Shown;
    try {
        auto* controller = new cOutLineStylesApply(allRowsSelected, applyToAllRows, setAsDefault);
        controller->mWindow = window.get();
        window->AttachPaneHelper(controller);
        window->Create();
        sOutLineStylesApply_Shown = controller;
        window->Show();
    } catch (const std::exception& e) {
        W_Bug((std::string("cOutLineStylesApply::Show - ") + e.what()).c_str());
    }
    sOutLineStylesApply_Shown = outer;
}

bool cOutLineStylesApply::HandleCheckBoxSetup(cCheckBox* box, ULong id) {
    if (!box) return false;
    if (id == kApplyAllBox) {
        if (mAllRowsSelected)
            box->Hide();
        else
            box->Show();
        box->SetControlValue(mApplyToAllRows ? kOutLineStylesApply_On : kOutLineStylesApply_Off);
        return true;
    }
    if (id == kSetDefaultBox) {
        box->SetControlValue(mSetAsDefault ? kOutLineStylesApply_On : kOutLineStylesApply_Off);
        return true;
    }
    return false;
}

bool cOutLineStylesApply::HandleCheckBoxClick(cCheckBox* box, ULong id) {
    if (!box || (id != kApplyAllBox && id != kSetDefaultBox)) return false;
    (id == kApplyAllBox ? mApplyToAllRows : mSetAsDefault) = box->GetControlValue() == kOutLineStylesApply_On;
    return true;
}

bool cOutLineStylesApply::HandleViewSetup(cView*, ULong id) { return id == kTextView; }
