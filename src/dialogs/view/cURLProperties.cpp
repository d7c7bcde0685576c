#include "dialogs/view/cURLProperties.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "database/db/cDBMgr.h"
#include "database/hyperlink/cURLObj.h"
#include "storage/pkg/cFilePkg.h"
#include "ui/control/cEditText.h"
#include "ui/control/cPushButton.h"
#include "ui/pane/cView.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"

using namespace VADIZ;

namespace {

const char* const kURLPropertiesSource = "UI/Dialogs/uiURL";
cURLProperties* gURLPropertiesShown = nullptr;

std::wstring URLPropertiesWide(const cStr& s) {
    std::wstring out;
    s.Str_Get(out);
    return out;
}

}  // namespace

cURLProperties* cURLProperties::Shown() { return gURLPropertiesShown; }

bool cURLProperties::Show(cURLObj* link, bool* confirmed) {
    if (confirmed) *confirmed = false;
    if (!link) return false;
    // Cancel puts the stored texts back as they were: an object without a display name does
    // not come back with its address as one.
    const cStr storedName = link->URLObj_DisplayName();
    const cStr storedAddress = link->URLObj_Address();
    cStr name, address;
    link->URLObj_Get_DisplayNameStr(&name);
    link->URLObj_Get_AddressStr(&address);
    cURLProperties* previous = gURLPropertiesShown;
    bool changed = false;
    try {
        std::unique_ptr<cDialogWindow> window(cResourceManager::ReadDialog(kLayout, false));
        if (!window) throw cZOVException("aWindow is NULL", kURLPropertiesSource, __LINE__);
        auto* controller = new cURLProperties(link);
        window->AttachPaneHelper(controller);
        window->Create();
        gURLPropertiesShown = controller;
        window->Show();
        const bool ok = controller->mConfirmed;
        // Gone before the texts are judged: closing hands the focused field's text over once more.
        window.reset();
        gURLPropertiesShown = previous;
        if (ok) {
            if (confirmed) *confirmed = true;
            cStr nowName, nowAddress;
            link->URLObj_Get_DisplayNameStr(&nowName);
            link->URLObj_Get_AddressStr(&nowAddress);
            changed = nowAddress.Str_Cmp(&address) != 0 || nowName.Str_Cmp(&name) != 0;
        } else {
            link->URLObj_Set_DisplayNameStr(&storedName);
            link->URLObj_Set_AddressStr(&storedAddress);
        }
    } catch (const std::exception& e) {
        W_Bug((std::string("cURLProperties::Show - ") + e.what()).c_str());
        changed = false;
    } catch (...) {
        W_Bug("cURLProperties::Show - failed");
        changed = false;
    }
    gURLPropertiesShown = previous;
    return changed;
}

cURLProperties::cURLProperties(cURLObj* link) : mLink(link) {
    if (!link) throw std::invalid_argument("cURLProperties::cURLProperties: cURLObj* aURLObj param is NULL");
    mAddressFollowsName = link->URLObj_Address().Str_Empty();
}

bool cURLProperties::HandleApplyButtonClick() {
    cStr name;
    mLink->URLObj_Get_DisplayNameStr(&name);
    if (name.Str_Empty()) {
        cStr address;
        mLink->URLObj_Get_AddressStr(&address);
        mLink->URLObj_Set_DisplayNameStr(&address);
    }
    mConfirmed = true;
    return true;
}

bool cURLProperties::HandlePreSetup(cPane* pane, ULong id) {
    switch (id) {
    case kNameEdit:
        mNameEdit = dynamic_cast<cEditText*>(pane);
        if (!mNameEdit)
            throw cZOVException("cURLProperties::HandlePreSetup: mDisplayNameEditText control is NULL",
                                kURLPropertiesSource, __LINE__);
        return true;
    case kAddressEdit:
        mAddressEdit = dynamic_cast<cEditText*>(pane);
        if (!mAddressEdit)
            throw cZOVException("cURLProperties::HandlePreSetup: mAddressEditText control is NULL",
                                kURLPropertiesSource, __LINE__);
        return true;
    default:
        return false;
    }
}

bool cURLProperties::HandleViewSetup(cView*, ULong id) { return id == kBody; }

bool cURLProperties::HandleEditTextSetup(cEditText* edit, ULong id) {
    if (!edit || (id != kNameEdit && id != kAddressEdit)) return false;
    cStr text;
    if (id == kNameEdit)
        mLink->URLObj_Get_DisplayNameStr(&text);
    else
        mLink->URLObj_Get_AddressStr(&text);
    // Put again only when it differs, so that typing is not disturbed.
    std::wstring shown;
    edit->GetDescriptor(shown);
    const std::wstring value = URLPropertiesWide(text);
    if (shown != value) edit->SetDescriptor(value);
    return true;
}

void cURLProperties::TakeText(cEditText* edit, ULong id) {
    std::wstring typed;
    edit->GetDescriptor(typed);
    cStr text;
    text.Str_Cpy(typed);
    if (id == kAddressEdit) {
        if (text.Str_Cmp(&mLink->URLObj_Address()) == 0) return;
        mLink->URLObj_Set_AddressStr(&text);
        // An address cleared by the user is filled from the name again, as the object does.
        mAddressFollowsName = text.Str_Empty();
        return;
    }
    if (text.Str_Cmp(&mLink->URLObj_DisplayName()) == 0) return;
    // The object copies a name into an empty address: typed key by key, the whole name goes
    // there, not its first key.
    if (mAddressFollowsName) {
        const cStr none;
        mLink->URLObj_Set_AddressStr(&none);
    }
    mLink->URLObj_Set_DisplayNameStr(&text);
    if (mAddressFollowsName && mAddressEdit) HandleEditTextSetup(mAddressEdit, kAddressEdit);
}

bool cURLProperties::HandleEditTextModified(cEditText* edit, ULong id) {
    if (!edit || (id != kNameEdit && id != kAddressEdit)) return false;
    TakeText(edit, id);
    return true;
}

bool cURLProperties::HandleEditTextKeyDown(cEditText* edit, ULong id, cKeyInfo&) {
    if (!edit || (id != kNameEdit && id != kAddressEdit)) return false;
    // The key is in the field already; the key itself goes on as usual.
    TakeText(edit, id);
    return false;
}

void cURLProperties::ChooseFile() {
    cFilePkg package;
    if (!package.FilePkg_SFGetFile(kAnyFileKind, true)) return;
    const cStr path = package.FilePkg_Path();
    if (path.Str_Empty()) return;
    // The view's pending edit is left alone: the link edited here may be that very cell's, whose
    // editor the view still uses once the dialog closes.
    mLink->URLObj_Set_AddressStr(&path);
    mAddressFollowsName = false;
    ValidateHelperParent();
}

bool cURLProperties::HandlePushButtonClick(cPushButton*, ULong id) {
    if (id == kChooseFileButton) {
        ChooseFile();
        return true;
    }
    if (id == kOpenButton) {
        // Resolved against the front document, which holds the link being edited.
        mLink->URLObj_Launch(true, wDBMgr ? wDBMgr->DBMgr_CurDB() : nullptr);
        return true;
    }
    return false;
}
