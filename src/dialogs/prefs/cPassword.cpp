#include "dialogs/prefs/cPassword.h"

#include <memory>

#include "core/app/IPromptHost.h"
#include "core/log/W_Bug.h"
#include "core/obj/RetainPointer.h"
#include "core/text/cStr.h"
#include "core/xml/XMLStringUtilities.h"
#include "dialogs/prefs/cPasswordVDate.h"
#include "document/cVPlnDB.h"
#include "package/cPassWord.h"
#include "ui/control/cControlGroup.h"
#include "ui/control/cEditText.h"
#include "ui/control/cRadioButton.h"
#include "ui/control/cStaticText.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"

using namespace VADIZ;

namespace {

constexpr Long kOn = 2, kOff = 8;

cPassword* sPasswordShown = nullptr;

}  // namespace

cPassword* cPassword::Shown() { return sPasswordShown; }

void cPassword::Show(cPassWord* password, cVPlnDB* document, bool allowKind0) {
    if (!password) return;
    std::unique_ptr<cDialogWindow> window(cResourceManager::ReadDialog(kLayout, false));
    if (!window) {
        W_Bug("cPassword::Show(): aWindow is NULL");
        return;
    }
    try {
        auto* controller = new cPassword(password, document, allowKind0);
        window->AttachPaneHelper(controller);
        MakePasswordField(*window, kPasswordEdit);
        window->Create();
        sPasswordShown = controller;
        window->Show();
    } catch (const std::exception& e) {
        W_Bug((std::string("cPassword::Show - ") + e.what()).c_str());
    }
    sPasswordShown = nullptr;
}

cPassword::cPassword(cPassWord* password, cVPlnDB* document, bool allowKind0)
    : mPassWord(password), mDB(document), mAllowKind0(allowKind0) {}

cPassword::~cPassword() {
    if (sPasswordShown == this) sPasswordShown = nullptr;
}

Int cPassword::ShownKind() const {
    const Int kind = mPassWord->PassWord_Kind();
    return !mAllowKind0 && kind == cPassWord::kKind_Always ? cPassWord::kKind_ToChange : kind;
}

Int cPassword::CheckedKind() const {
    if (mKindAlways && mAllowKind0 && mKindAlways->GetControlValue() == kOn) return cPassWord::kKind_Always;
    if (mKindForWriting && mKindForWriting->GetControlValue() == kOn) return cPassWord::kKind_ForWriting;
    if (mKindToChange && mKindToChange->GetControlValue() == kOn) return cPassWord::kKind_ToChange;
    return ShownKind();
}

bool cPassword::HandlePreSetup(cPane* pane, ULong id) {
    switch (id) {
    case kKindGroup:
        if (!mKindGroup) mKindGroup = dynamic_cast<cControlGroup*>(pane);
        return false;
    case kPasswordEdit:
        if (!mPasswordEdit) mPasswordEdit = dynamic_cast<cEditText*>(pane);
        return false;
    case kKindAlways:
        if (!mKindAlways) mKindAlways = dynamic_cast<cRadioButton*>(pane);
        return false;
    case kKindForWriting:
        if (!mKindForWriting) mKindForWriting = dynamic_cast<cRadioButton*>(pane);
        return false;
    case kKindToChange:
        if (!mKindToChange) mKindToChange = dynamic_cast<cRadioButton*>(pane);
        return false;
    default:
        return false;
    }
}

bool cPassword::HandleControlGroupSetup(cControlGroup*, ULong id) { return id == kKindGroup; }
bool cPassword::HandleControlGroupClick(cControlGroup*, ULong id) { return id == kKindGroup; }

bool cPassword::HandleEditTextSetup(cEditText* edit, ULong id) {
    if (id != kPasswordEdit || !edit) return false;
    std::wstring current;
    mPassWord->PassWord_Text().Str_Get(current);
    edit->RawSetDescriptor(current);
    WipePassword(current);
    return true;
}

bool cPassword::HandleEditTextModified(cEditText*, ULong id) { return id == kPasswordEdit; }

bool cPassword::HandleRadioButtonSetup(cRadioButton* radio, ULong id) {
    if (!radio) return false;
    Int kind;
    switch (id) {
    case kKindAlways:
        kind = cPassWord::kKind_Always;
        if (!mAllowKind0) radio->Hide();
        break;
    case kKindForWriting:
        kind = cPassWord::kKind_ForWriting;
        break;
    case kKindToChange:
        kind = cPassWord::kKind_ToChange;
        break;
    default:
        return false;
    }
    radio->SetControlValue(ShownKind() == kind ? kOn : kOff);
    return true;
}

bool cPassword::HandleStaticTextSetup(cStaticText*, ULong id) { return id == kLabel; }

bool cPassword::HandleApplyButtonClick() {
    std::wstring text;
    if (mPasswordEdit) mPasswordEdit->RawGetDescriptor(text);
    if (!XML::StringUtilities::IsLegalPassword(text)) {
        WipePassword(text);
        PromptHost().SHOW_OK_ALERT(0, kAlerts, kIllegalPassword);
        return false;
    }
    // The candidate is confirmed on its own; the document's object keeps the old password
    // meanwhile, so nothing unconfirmed can be saved.
    auto candidate = ZOV::RetainPointer<cPassWord>::Adopt(new cPassWord);
    cStr typed;
    typed.Str_Cpy(text);
    WipePassword(text);
    candidate->PassWord_Set_Text(typed);
    candidate->PassWord_Set_Kind(mPassWord->PassWord_Kind());
    const Int kind = CheckedKind();
    const bool confirmed = cPasswordVDate::Show(candidate.get(), false) == cPasswordVDate::kCorrect;
    if (confirmed) {
        mPassWord->PassWord_Set_Text(typed);
        mPassWord->PassWord_Set_Kind(kind);
        if (mDB) mDB->DB_Flag_Mod(true, nullptr);
    }
    typed.Str_Cpy(std::wstring());
    candidate->PassWord_Set_Text(typed);
    return true;
}
