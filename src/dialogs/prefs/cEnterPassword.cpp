/*
 * Shows a publication's file name, server, login and time, and collects the password typed for it.
 * Show creates the window, waits for it to close, copies the text out of the controller and wipes
 * the controller's copy. While the dialog is open, each edit replaces the stored text, and each
 * setup writes it back into the field.
 */
#include "dialogs/prefs/cEnterPassword.h"

#include <memory>

#include "core/date/cDateTime.h"
#include "core/log/W_Bug.h"
#include "core/text/cStr.h"
#include "dialogs/prefs/cPasswordVDate.h"
#include "ui/control/cEditText.h"
#include "ui/control/cStaticText.h"
#include "ui/pane/cView.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"

using namespace VADIZ;

namespace {

cEnterPassword* sEnterPasswordShown = nullptr;

std::wstring Wide(const cStr& s) {
    std::wstring out;
    s.Str_Get(out);
    return out;
}

}  // namespace

cEnterPassword* cEnterPassword::Shown() { return sEnterPasswordShown; }

std::wstring cEnterPassword::WithFileName(const std::wstring& layoutText, const std::wstring& name) {
    if (layoutText.empty()) return layoutText;
    // With "Delete ^?" and "Plan" the mark is at 7, so the parts "Delete " and "?" give "Delete
    // Plan?". Searching from the end leaves earlier marks in the text.
    const size_t mark = layoutText.rfind(L'^');
    if (mark == std::wstring::npos) return layoutText + name;
    return layoutText.substr(0, mark) + name + layoutText.substr(mark + 1);
}

std::wstring cEnterPassword::Show(const cPublishLog::PublishLogEntry& entry, bool* confirmed) {
    if (confirmed) *confirmed = false;
    std::unique_ptr<cDialogWindow> window(cResourceManager::ReadDialog(kLayout, false));
    if (!window) {
        W_Bug("cEnterPassword::Show(): Failed to create cDialogWindow");
        return std::wstring();
    }
    std::wstring result;
    try {
        auto* controller = new cEnterPassword(entry);
        window->AttachPaneHelper(controller);
        // Done before Create, so the field is already a password field when its setup runs.
        MakePasswordField(*window, kPasswordEdit);
        window->Create();
        sEnterPasswordShown = controller;
        window->Show();
        sEnterPasswordShown = nullptr;
        // The result is a separate copy, so wiping the controller's text does not affect it. The
        // caller holds that copy from here on.
        result = controller->mEnteredPassword;
        WipePassword(controller->mEnteredPassword);
        if (confirmed) *confirmed = window->mLastButtonID == cDialogWindow::kOkButton;
    } catch (const std::exception& e) {
        W_Bug((std::string("cEnterPassword::Show - ") + e.what()).c_str());
        // The exception may come after the copy was taken, so the result is wiped as well.
        WipePassword(result);
        if (confirmed) *confirmed = false;
    }
    sEnterPasswordShown = nullptr;
    return result;
}

// Only the address is kept, so the entry must outlive the dialog. Show meets this because it
// returns after the window has closed.
cEnterPassword::cEnterPassword(const cPublishLog::PublishLogEntry& entry) : mEntry(&entry) {}

cEnterPassword::~cEnterPassword() {
    WipePassword(mEnteredPassword);
    if (sEnterPasswordShown == this) sEnterPasswordShown = nullptr;
}

bool cEnterPassword::HandlePreSetup(cPane* pane, ULong id) {
    if (id == kPasswordEdit && !mPasswordEdit) mPasswordEdit = dynamic_cast<cEditText*>(pane);
    return false;
}

bool cEnterPassword::HandleEditTextSetup(cEditText* edit, ULong id) {
    if (id != kPasswordEdit || !edit) return false;
    // Writes back what was typed so far, so a repeated setup does not empty the field.
    edit->RawSetDescriptor(mEnteredPassword);
    return true;
}

bool cEnterPassword::HandleEditTextModified(cEditText* edit, ULong id) {
    if (id != kPasswordEdit || !edit) return false;
    // The old text is wiped first, because assigning a new value may leave its characters behind
    // in memory.
    WipePassword(mEnteredPassword);
    edit->RawGetDescriptor(mEnteredPassword);
    return true;
}

bool cEnterPassword::HandleStaticTextSetup(cStaticText* text, ULong id) {
    if (!text) return false;
    switch (id) {
    case kFileName: {
        std::wstring layout;
        text->GetDescriptor(layout);
        text->SetDescriptor(WithFileName(layout, Wide(mEntry->mFileName)));
        return true;
    }
    case kServer:
        text->SetDescriptor(Wide(mEntry->mURL));
        return true;
    case kLogin:
        text->SetDescriptor(Wide(mEntry->mLogin));
        return true;
    case kMoment: {
        // The day and the minute of the day are formatted separately and joined with a hyphen.
        cStr moment, time;
        cDateTime::DateTime_DateStr_From_DayNum(mEntry->mMoment.day, &moment, 3, 7);
        moment.Str_Cat("-");
        cDateTime::DateTime_TimeStr_From_MinNum(mEntry->mMoment.minute, &time, -1);
        moment.Str_Cat(&time);
        text->SetDescriptor(Wide(moment));
        return true;
    }
    // These texts keep what the layout gave them. Returning true just marks their setup as
    // handled.
    case 1005:
    case 1007:
    case 1009:
    case 1011:
        return true;
    default:
        return false;
    }
}

bool cEnterPassword::HandleViewSetup(cView*, ULong id) { return id == kMainView; }
