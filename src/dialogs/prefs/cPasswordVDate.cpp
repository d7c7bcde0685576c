#include "dialogs/prefs/cPasswordVDate.h"

#include <memory>

#include "core/log/W_Bug.h"
#include "core/text/cStr.h"
#include "package/cPassWord.h"
#include "ui/alert/cQwikBox.h"
#include "ui/control/cEditText.h"
#include "ui/control/cPushButton.h"
#include "ui/control/cStaticText.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"

using namespace VADIZ;

namespace {

cPasswordVDate* sPasswordVDateShown = nullptr;

// The wrong-password message of the window's strings, when it has them.
void ShowWrongPassword(const cDialogWindow& window) {
    cStr text;
    if (window.GetDialogString(text, cPasswordVDate::kWrongPassword))
        cQwikBox::QwikBox_SHOW(&text, cQwikBox::kButtOne, cQwikBox::kIconStop);
}

}  // namespace

void MakePasswordField(cDialogWindow& window, ULong id) {
    // Whatever the layout says: placeholders, no copying, no correction of what is typed.
    if (auto* edit = dynamic_cast<cEditText*>(window.FindPaneByID(id))) {
        edit->mPassword = true;
        edit->mAutoCorrect = false;
    }
}

void WipePassword(std::wstring& text) {
    text.assign(text.size(), L'\0');
    text.clear();
}

cPasswordVDate* cPasswordVDate::Shown() { return sPasswordVDateShown; }

Long cPasswordVDate::Run(cPasswordVDate* controller, cDialogWindow* window) {
    MakePasswordField(*window, kPasswordEdit);
    // The window owns its controller once attached.
    window->AttachPaneHelper(controller);
    controller->mWindow = window;
    window->Create();
    sPasswordVDateShown = controller;
    window->Show();
    sPasswordVDateShown = nullptr;
    return controller->mResult;
}

Long cPasswordVDate::Show(cPassWord* password, bool showReadOnly) {
    if (!password || password->PassWord_Text().Str_Empty()) return kCorrect;
    std::unique_ptr<cDialogWindow> window(cResourceManager::ReadDialog(kLayout, false));
    if (!window) {
        W_Bug("cPasswordVDate::Show(): aWindow is NULL");
        return kCancelled;
    }
    Long result = kCancelled;
    try {
        result = Run(
            new cPasswordVDate(password, showReadOnly, password->PassWord_Kind() != cPassWord::kKind_Always),
            window.get());
    } catch (const std::exception& e) {
        W_Bug((std::string("cPasswordVDate::Show - ") + e.what()).c_str());
        result = kCancelled;
    }
    sPasswordVDateShown = nullptr;
    return result;
}

Int cPasswordVDate::ShowPrompt(bool showReadOnly, bool readOnlyEnabled, bool wrongBefore, cStr* typed) {
    std::unique_ptr<cDialogWindow> window(cResourceManager::ReadDialog(kLayout, false));
    if (!window) {
        W_Bug("cPasswordVDate::ShowPrompt(): aWindow is NULL");
        return Int(kCancelled);
    }
    if (wrongBefore) ShowWrongPassword(*window);
    Long result = kCancelled;
    try {
        auto* controller = new cPasswordVDate(nullptr, showReadOnly, readOnlyEnabled);
        result = Run(controller, window.get());
        if (result == kCorrect && typed) typed->Str_Cpy(controller->mTyped);
        WipePassword(controller->mTyped);
    } catch (const std::exception& e) {
        W_Bug((std::string("cPasswordVDate::ShowPrompt - ") + e.what()).c_str());
        result = kCancelled;
    }
    sPasswordVDateShown = nullptr;
    return Int(result);
}

cPasswordVDate::cPasswordVDate(cPassWord* password, bool showReadOnly, bool readOnlyEnabled)
    : mPassWord(password), mShowReadOnly(showReadOnly), mReadOnlyEnabled(readOnlyEnabled) {}

cPasswordVDate::~cPasswordVDate() {
    WipePassword(mTyped);
    if (sPasswordVDateShown == this) sPasswordVDateShown = nullptr;
}

std::wstring cPasswordVDate::FieldText() const {
    std::wstring text;
    if (mPasswordEdit) mPasswordEdit->RawGetDescriptor(text);
    return text;
}

bool cPasswordVDate::HandlePreSetup(cPane* pane, ULong id) {
    switch (id) {
    case kPasswordEdit:
        if (!mPasswordEdit) mPasswordEdit = dynamic_cast<cEditText*>(pane);
        return false;
    case kReadOnlyButton:
        if (!mReadOnlyButton) mReadOnlyButton = dynamic_cast<cPushButton*>(pane);
        return false;
    default:
        return false;
    }
}

bool cPasswordVDate::HandleEditTextSetup(cEditText* edit, ULong id) {
    if (id != kPasswordEdit || !edit) return false;
    edit->SetDescriptor(std::wstring());
    return true;
}

bool cPasswordVDate::HandleEditTextModified(cEditText*, ULong id) { return id == kPasswordEdit; }

bool cPasswordVDate::HandlePushButtonSetup(cPushButton* button, ULong id) {
    if (id != kReadOnlyButton || !button) return false;
    if (mReadOnlyEnabled)
        button->Enable();
    else
        button->Disable();
    if (mShowReadOnly)
        button->Show();
    else
        button->Hide();
    return true;
}

bool cPasswordVDate::HandlePushButtonClick(cPushButton*, ULong id) {
    if (id != kReadOnlyButton) return false;
    if (!mShowReadOnly || !mReadOnlyEnabled) return true;
    mResult = kOpenReadOnly;
    if (mWindow) mWindow->EndDialog();
    return true;
}

bool cPasswordVDate::HandleStaticTextSetup(cStaticText*, ULong id) {
    return id == kLabel || id == kLabel2 || id == kLabel3;
}

bool cPasswordVDate::HandleApplyButtonClick() {
    std::wstring text = FieldText();
    if (!mPassWord) {
        // The prompt: the package compares and asks again.
        mTyped = text;
        WipePassword(text);
        mResult = kCorrect;
        return true;
    }
    cStr typed;
    typed.Str_Cpy(text);
    WipePassword(text);
    const bool equal = mPassWord->PassWord_Equal(&typed);
    typed.Str_Cpy(std::wstring());
    if (equal) {
        mResult = kCorrect;
        return true;
    }
    mResult = kCancelled;
    if (mWindow) ShowWrongPassword(*mWindow);
    return false;
}
