/*
 * Lets the user place a picture from a file or the clipboard, using an import job that the
 * controller creates and owns. The handlers keep the choice in mSource and mFile, and OK passes it
 * to the job. The import therefore runs from the OK handler while the dialog is still up, and Show
 * reports no result to its caller.
 */
#include "dialogs/prefs/cInsertPicture.h"

#include <memory>
#include <string>

#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "core/text/cStr.h"
#include "graphics/exchange/cGraphicImportExport.h"
#include "storage/file/cFileInfo.h"
#include "storage/pkg/cFilePkg.h"
#include "ui/control/cControlGroup.h"
#include "ui/control/cEditText.h"
#include "ui/control/cGroupBox.h"
#include "ui/control/cPushButton.h"
#include "ui/pane/cView.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"

using namespace VADIZ;

namespace {

cInsertPicture* sInsertPictureShown = nullptr;

void InsertPicture_Enable(cPane* pane, bool on) {
    if (!pane) return;
    if (on)
        pane->Enable();
    else
        pane->Disable();
}

}  // namespace

cInsertPicture* cInsertPicture::Shown() { return sInsertPictureShown; }

// Looked up from the helper's parent on each call; null when that parent is missing or is not a
// dialog window.
cDialogWindow* cInsertPicture::Window() const { return dynamic_cast<cDialogWindow*>(mHelperParent); }

void cInsertPicture::Show(ZOV::IExportableView* editor, ZOV::IExportableView* preview) {
    try {
        std::unique_ptr<cDialogWindow> window(cResourceManager::ReadDialog(kLayout, false));
        if (!window) throw cZOVException("aWindow is NULL", "UI/Dialogs/uiInsertPicture", 60);
        auto* controller = new cInsertPicture(editor, preview);
        window->AttachPaneHelper(controller);
        window->Create();
        // The previous pointer is kept and restored, so Shown names the outer dialog again after a
        // nested one closes.
        cInsertPicture* outer = sInsertPictureShown;
        sInsertPictureShown = controller;
        window->Show();
        sInsertPictureShown = outer;
    } catch (const std::exception& e) {
        W_Bug((std::string("cInsertPicture::Show - ") + e.what()).c_str());
    }
}

// The job receives both views at construction and lives as long as the controller, so it is ready
// whichever source is chosen.
cInsertPicture::cInsertPicture(ZOV::IExportableView* editor, ZOV::IExportableView* preview)
    : mJob(new ZOV::cGraphicImportExport(nullptr, editor, preview, true, true)) {}

// Disposes of a file that was chosen or typed but not handed over; after OK with a file source,
// mFile is already null.
cInsertPicture::~cInsertPicture() {
    DISP_Obj(mFile);
    delete mJob;
    if (sInsertPictureShown == this) sInsertPictureShown = nullptr;
}

// Cancelling the panel keeps the earlier file. A chosen one belongs to mFile until it is replaced,
// handed over by OK, or disposed of by the destructor.
void cInsertPicture::BrowseForFile() {
    cFileInfo* chosen = cFilePkg::FilePkg_SFGET_FileInfo(kPictureFiles, false, true);
    if (!chosen) return;
    DISP_Obj(mFile);
    mFile = chosen;
    ValidateHelperParent();
}

// Remembers the first pane of the expected type for each id. A pane of another type leaves the
// member null, so a later call can still fill it. The result is false for every id, so no pane is
// claimed here.
bool cInsertPicture::HandlePreSetup(cPane* pane, ULong id) {
    switch (id) {
    case kMainView:
        if (!mMainView) mMainView = dynamic_cast<cView*>(pane);
        break;
    case kGroupBox:
        if (!mGroupBox) mGroupBox = dynamic_cast<cGroupBox*>(pane);
        break;
    case kSourceGroup:
        if (!mSourceGroup) mSourceGroup = dynamic_cast<cControlGroup*>(pane);
        break;
    case kNameEdit:
        if (!mNameEdit) mNameEdit = dynamic_cast<cEditText*>(pane);
        break;
    case kBrowseButton:
        if (!mBrowseButton) mBrowseButton = dynamic_cast<cPushButton*>(pane);
        break;
    default:
        break;
    }
    return false;
}

bool cInsertPicture::HandleControlGroupSetup(cControlGroup* group, ULong id) {
    if (id != kSourceGroup) return false;
    // mSource holds the radio button's id itself, so it goes to the group without translation.
    group->SetControlValue(mSource);
    return true;
}

bool cInsertPicture::HandleControlGroupClick(cControlGroup* group, ULong id) {
    if (id != kSourceGroup) return false;
    const Long value = group->GetControlValue();
    // Any other value, such as one for no selection, keeps the last choice, so a click can store
    // only these two ids.
    if (value == Long(kFromFile) || value == Long(kFromClipboard)) mSource = value;
    ValidateHelperParent();
    return true;
}

bool cInsertPicture::HandleEditTextSetup(cEditText* edit, ULong id) {
    if (id != kNameEdit) return false;
    std::wstring name;
    // Shows the name alone, without its folder; the field is empty when there is no file or it has
    // no name.
    if (mFile && mFile->mName) mFile->mName->Str_Get(name);
    edit->SetDescriptor(name);
    InsertPicture_Enable(edit, mSource == kFromFile);
    return true;
}

bool cInsertPicture::HandleEditTextModified(cEditText* edit, ULong id) {
    if (id != kNameEdit) return false;
    std::wstring typed;
    edit->GetDescriptor(typed);
    cStr name;
    name.Str_Cpy(typed);
    // A typed name has no folder: such a file cannot be read, and nothing is placed.
    if (mFile) {
        mFile->FileInfo_Set_Name(&name, true);
    } else {
        mFile = new cFileInfo(0, 0, &name);
    }
    return true;
}

bool cInsertPicture::HandlePushButtonSetup(cPushButton* button, ULong id) {
    if (id != kBrowseButton) return false;
    InsertPicture_Enable(button, mSource == kFromFile);
    return true;
}

bool cInsertPicture::HandlePushButtonClick(cPushButton*, ULong id) {
    if (id != kBrowseButton) return false;
    BrowseForFile();
    return true;
}

bool cInsertPicture::HandleGroupBoxSetup(cGroupBox*, ULong id) { return id == kGroupBox; }

// Returns true for both sources, whatever the job did, so the outcome of the import does not hold
// the dialog open.
bool cInsertPicture::HandleApplyButtonClick() {
    if (mSource == kFromClipboard) {
        mJob->Import_Scrap(nullptr);
        return true;
    }
    // Without a file the job asks for one with its open panel.
    cFileInfo* file = mFile;
    // Ownership moves to the local before the import, so the destructor cannot dispose of the file
    // a second time. It is disposed of once Import_File returns.
    mFile = nullptr;
    mJob->Import_File(file);
    DISP_Obj(file);
    return true;
}
