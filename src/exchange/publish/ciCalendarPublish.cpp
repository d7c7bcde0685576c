/*
 * Runs the modal dialog that exports a document to a temporary iCalendar file and uploads it to a
 * web server. Show reads the layout and attaches the controller; the setup handlers fill the
 * controls from the members, and the click and modified handlers write the user's input back to
 * them. HandleApplyButtonClick works from those members alone: it conforms the name, checks the
 * address, exports, calls PublishCalendar and, after a successful upload, appends an entry to the
 * document's publish log. Static members carry the login, the server choice and one option over to
 * the next dialog.
 */
#include "exchange/publish/ciCalendarPublish.h"

#include <memory>

#include "core/app/IPromptHost.h"
#include "core/date/cDateTime.h"
#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "core/obj/RetainPointer.h"
#include "core/text/cStr.h"
#include "document/cVPlnDB.h"
#include "exchange/ical/Exporter.h"
#include "exchange/publish/CURLWrapper.h"
#include "exchange/publish/PublishTexts.h"
#include "exchange/publish/ciCalendarPublishNotice.h"
#include "package/cVPlnDBFilePkg.h"
#include "shell/file/SaveDocuments.h"
#include "storage/file/cFileInfo.h"
#include "ui/control/cCheckBox.h"
#include "ui/control/cEditText.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/control/cPushButton.h"
#include "ui/control/cStaticText.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"

using namespace VADIZ;
using PublishTexts::Utf8;
using PublishTexts::Wide;

// The constructor reads these three and HandleApplyButtonClick writes them as its last step, so a
// refused name or address leaves them as they were. The password is not among them and has to be
// typed again in a new dialog.
std::wstring ciCalendarPublish::mCachedLogin;
Long ciCalendarPublish::mCachedServer = ciCalendarPublish::kWebServer;
bool ciCalendarPublish::mCachedLocalDotMac = true;

namespace {

constexpr Long kPublishOkTitle = 10010;
constexpr Long kPublishServerDefault = 10080;
constexpr Long kPublishEmptyNameAlert = 145;
// An address that is not a secure web address (or names a password) is refused.
constexpr Long kPublishRefusedAddressAlert = 255;
// The two values a check box is set to. HandleCheckBoxClick compares with the checked value alone,
// so whatever else the control reports counts as off.
constexpr Long kPublishChecked = 2, kPublishUnchecked = 8;

ciCalendarPublish* sPublishShown = nullptr;

}  // namespace

ciCalendarPublish* ciCalendarPublish::Shown() { return sPublishShown; }

void ciCalendarPublish::Show(cVPlnDB* document, Long mode) {
    std::unique_ptr<cDialogWindow> window(cResourceManager::ReadDialog(kLayout, false));
    if (!window) throw cZOVException("aWindow is NULL", "exchange/publish", __LINE__);
    auto* controller = new ciCalendarPublish(window.get(), document, mode);
    window->AttachPaneHelper(controller);
    window->Create();
    // The previous controller is put back after the modal Show, so Shown() names the outer dialog
    // again once a nested one closes.
    ciCalendarPublish* outer = sPublishShown;
    sPublishShown = controller;
    window->Show();
    sPublishShown = outer;
}

// Only the first option starts switched on. Without a document the file name starts empty;
// mServerURL starts empty in either case and gets its text in HandleEditTextSetup.
ciCalendarPublish::ciCalendarPublish(cDialogWindow* window, cVPlnDB* document, Long mode)
    : mWindow(window), mDocument(document), mMode(mode), mLogin(mCachedLogin),
      mServer(mCachedServer), mOptions{true, false, false, false, false, false} {
    if (document) {
        cStr name;
        document->DB_Get_Display_FileName(&name, true);
        name.SetFileExtensionTo(".ics");
        mFileName = Wide(name);
    }
}

std::wstring ciCalendarPublish::DialogString(Long id) const {
    std::wstring text;
    if (mWindow) mWindow->GetDialogString(text, id);
    return text;
}

std::wstring ciCalendarPublish::PublishAddress(const std::wstring& server, const std::wstring& name) {
    std::wstring address = server;
    if (address.find(L"://") == std::wstring::npos) address = L"https://" + address;
    if (address.empty() || address.back() != L'/') address += L'/';
    return address + name;
}

bool ciCalendarPublish::HandlePreSetup(cPane*, ULong) { return false; }

bool ciCalendarPublish::HandleViewSetup(cView*, ULong id) { return id == 1002; }

bool ciCalendarPublish::HandleWindowPreShow(cPane*, ULong) {
    if (mWindow) mWindow->SetButtonText(cDialogWindow::kOkButton, DialogString(kPublishOkTitle));
    return false;
}

bool ciCalendarPublish::HandleCheckBoxSetup(cCheckBox* box, ULong id) {
    if (id < kFirstOption || id > kLastOption) return false;
    // Ids 1013 to 1018 map to mOptions[0] to mOptions[5], so box 1015 shows mOptions[2]. The range
    // test above keeps the index inside the array.
    box->SetControlValue(mOptions[id - kFirstOption] ? kPublishChecked : kPublishUnchecked);
    // The last two belong to services this program does not offer.
    if (id >= kLastOption - 1) box->Hide();
    return true;
}

bool ciCalendarPublish::HandleCheckBoxClick(cCheckBox* box, ULong id) {
    if (id < kFirstOption || id > kLastOption || !box) return false;
    mOptions[id - kFirstOption] = box->GetControlValue() == kPublishChecked;
    if (id == kLastOption) ValidateHelperParent();
    return true;
}

bool ciCalendarPublish::HandleEditTextSetup(cEditText* text, ULong id) {
    const bool server = mServer == kWebServer;
    switch (id) {
    case kFileName:
        text->Enable();
        text->SetDescriptor(mFileName);
        return true;
    case kServerURL:
        // While GetDialogStrings() holds, the dialog's default address replaces what mServerURL
        // had; otherwise the member, with the user's typing in it, is shown again.
        if (GetDialogStrings()) mServerURL = DialogString(kPublishServerDefault);
        text->SetDescriptor(mServerURL);
        if (server)
            text->Show();
        else
            text->Hide();
        return true;
    case kLogin:
        text->SetDescriptor(mLogin);
        if (server) text->Show();
        return true;
    case kPassword:
        text->SetDescriptor(mPassword);
        if (server) text->Show();
        return true;
    default:
        return false;
    }
}

// Keeps the members in step with the fields. HandleApplyButtonClick does not ask the controls, so
// a field without a case here would have no effect on the upload.
bool ciCalendarPublish::HandleEditTextModified(cEditText* text, ULong id) {
    if (!text) return false;
    std::wstring value;
    text->GetDescriptor(value);
    switch (id) {
    case kFileName:
        mFileName = value;
        return true;
    case kServerURL:
        mServerURL = value;
        return true;
    case kLogin:
        mLogin = value;
        return true;
    case kPassword:
        mPassword = value;
        return true;
    default:
        return false;
    }
}

bool ciCalendarPublish::HandlePushButtonSetup(cPushButton* button, ULong id) {
    if (id != kHiddenButton) return false;
    button->Hide();
    return true;
}

bool ciCalendarPublish::HandlePopUpMenuSetup(cPopUpMenu* popup, ULong id) {
    if (id != kServerPopUp) return false;
    if (mMode == 1 && mServer == kWebServer) {
        popup->SetControlValue(kWebServer);
        popup->Show();
    }
    return true;
}

bool ciCalendarPublish::HandlePopUpMenuClick(cPopUpMenu* popup, ULong id) {
    if (id != kServerPopUp || !popup) return false;
    // The choice is stored before the validation is requested, because the setup handlers decide
    // from mServer which fields and labels to show.
    mServer = popup->GetControlValue();
    ValidateHelperParent();
    return true;
}

bool ciCalendarPublish::HandleStaticTextSetup(cStaticText* text, ULong id) {
    const bool server = mServer == kWebServer;
    switch (id) {
    case kServerLabel:
        text->Show();
        return true;
    case kLoginLabel:
    case kPasswordLabel:
        if (server) text->Show();
        return true;
    case kStatus:
        text->SetDescriptor(std::wstring());
        text->Enable();
        return true;
    case kDotMacNote:
        if (server) text->Hide();
        return true;
    case kHostedNote:
        text->Hide();
        return true;
    default:
        return false;
    }
}

bool ciCalendarPublish::HandleApplyButtonClick() {
    cStr typed;
    typed.Str_Cpy(mFileName);
    cStr name;
    cFileInfo::FileInfo_Conform_FileName(&typed, &name);
    // Tested before the extension is added: afterwards even a name conformed to nothing would hold
    // ".ics" and pass as not empty.
    if (name.Str_Empty()) {
        PromptHost().SHOW_OK_ALERT(0, 801, kPublishEmptyNameAlert);
        return false;
    }
    name.SetFileExtensionTo(".ics");
    // Built from the conformed name, not from the typed one. The check below sees the address
    // escaped, which is also the form PublishCalendar sends.
    const std::wstring address = PublishAddress(mServerURL, Wide(name));
    // Refused before anything is written or sent: the user may correct the address.
    if (mServer == kWebServer && !CURLWrapper::IsAllowedAddress(PublishTexts::Escaped(Utf8(address)))) {
        PromptHost().SHOW_OK_ALERT(0, 801, kPublishRefusedAddressAlert);
        return false;
    }
    auto package = ZOV::RetainPointer<cVPlnDBFilePkg>::Adopt(buildDestinationFilePackageForDB(mDocument));
    if (!package || !mDocument) return false;

    cFileInfo* item = nullptr;
    cFileInfo* folder = nullptr;
    const Int err = cFileInfo::CreateNewTemporaryFolder(&item, &folder);
    // Both results go into holders before the error is looked at, so the success and the error
    // path need no release code of their own.
    auto itemHold = ZOV::RetainPointer<cFileInfo>::Adopt(item);
    auto folderHold = ZOV::RetainPointer<cFileInfo>::Adopt(folder);
    if (!err && folder) {
        // The name is set on a duplicate, not on the folder's own object. Export is handed a
        // further duplicate, since this one is still needed for the upload.
        auto file = ZOV::RetainPointer<cFileInfo>::Adopt(folder->FileInfo_Duplicate());
        file->FileInfo_Set_Name(&name, false);
        if (ICal::Exporter::Export(*mDocument, file->FileInfo_Duplicate()) && mServer == kWebServer) {
            cPublishLog::PublishLogEntry entry;
            entry.mService = cPublishLog::kPublishWebServer;
            entry.mFileName = name;
            entry.mURL.Str_Cpy(address);
            entry.mLogin.Str_Cpy(mLogin);
            if (PublishCalendar(entry, *file)) {
                // Stamped after the upload, so only a publication the server accepted gets a
                // moment and a log entry. Inserting at the current count appends: with 3 entries
                // in the log the new one gets index 3.
                entry.mMoment = cDateTime::DateTime_Cur_Moment();
                if (cPublishLog* log = mDocument->getPublishLog()) {
                    log->InsertPublishLogEntryAtIndex(entry, log->GetPublishLogEntryCount());
                    // The log is kept only when the document is saved.
                    mDocument->DB_Flag_Mod(true, nullptr);
                }
            }
        }
    } else {
        W_Bug("ciCalendarPublish::HandleApplyButtonClick - no temporary folder, error ", Long(err));
    }
    // Also reached when the export or the upload did not succeed, so the next dialog still starts
    // with this login and server.
    mCachedLogin = mLogin;
    mCachedServer = mServer;
    mCachedLocalDotMac = mOptions[5];
    return true;
}

bool ciCalendarPublish::PublishCalendar(cPublishLog::PublishLogEntry& entry, cFileInfo& file) const {
    const std::string url = PublishTexts::Escaped(Utf8(entry.mURL));
    cStr path;
    file.FileInfo_FullPathName(&path, cFileInfo::kPathStylePOSIX);
    // The password goes to the request alone. The entry, and with it the document's log, holds
    // just the login.
    const long result = CURLWrapper::httpPUT(Utf8(path), url, Utf8(mLogin), Utf8(mPassword));
    // Any 2xx answer counts, such as 201 for a new file or 204 for a replaced one. Everything else
    // is shown to the user and logged, and the false result keeps the entry out of the log.
    if (result >= 200 && result <= 299) {
        ciCalendarPublishNotice::Show(entry);
        return true;
    }
    PublishTexts::ShowPublishFailed(result);
    W_Bug("CURL didn't make it. Error code = ", Long(result));
    return false;
}
