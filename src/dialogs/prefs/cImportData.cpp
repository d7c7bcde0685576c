/*
 * Edits a private copy of an importer's settings in a dialog and, once that is confirmed, runs the
 * import into the view. The constructor fills the copy from the importer, the setup handlers show
 * it in the controls, and the click and modified handlers change the copy alone. OK writes it back
 * through ApplyCache; closing the dialog any other way leaves the importer's settings as they
 * were. ShowFor learns the outcome from the controller after the window returns, and only then
 * marks the document modified and starts the import.
 */
#include "dialogs/prefs/cImportData.h"

#include <memory>

#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "core/text/cStr.h"
#include "document/cVPlnDB.h"
#include "exchange/text/cTextImport.h"
#include "storage/file/cFileInfo.h"
#include "storage/pkg/cFilePkg.h"
#include "ui/control/cCheckBox.h"
#include "ui/control/cControlGroup.h"
#include "ui/control/cEditText.h"
#include "ui/control/cPushButton.h"
#include "ui/control/cRadioButton.h"
#include "ui/control/cSpinBox.h"
#include "ui/control/cStaticText.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"
#include "viewengine/view/cUtil.h"
#include "viewmodel/exchange/cImport.h"
#include "viewmodel/exchange/cSchedImport.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/schedule/editor/cVPlnSRE.h"

using namespace VADIZ;

namespace {

// ShowFor saves the previous value and puts it back afterwards, so a dialog opened on top of
// another hands the pointer back to the outer one.
cImportData* sImportDataShown = nullptr;
// Check box values are these two numbers, not 0 and 1. A click handler compares with 2, so
// anything else reads as off.
constexpr Long kImportChecked = 2, kImportUnchecked = 8;

Long ImportBox(bool on) { return on ? kImportChecked : kImportUnchecked; }

void ImportEnable(cPane* pane, bool on) {
    if (!pane) return;
    if (on)
        pane->Enable();
    else
        pane->Disable();
}

// Text for the file field: the full POSIX path when the file info is valid, otherwise the bare
// name, and an empty string when there is no file or no name.
std::wstring PathOf(cFileInfo* file) {
    if (!file) return {};
    cStr path;
    if (file->FileInfo_IsValid())
        file->FileInfo_FullPathName(&path, cFileInfo::kPathStylePOSIX);
    else if (file->mName)
        path.Str_Cpy(file->mName);
    std::wstring w;
    path.Str_Get(w);
    return w;
}

}  // namespace

cImportData* cImportData::Shown() { return sImportDataShown; }

// Does nothing without a front editor, and in that case ENT_CUR_Util_SEL is not called either.
// UNDO_CUR_Util_SEL comes before ShowFor, so neither the dialog nor the import runs between the
// two calls.
void cImportData::Show(cImport* import, bool visibleOnly) {
    cVPlnSRE* view = cVPlnSRE::frontSRE(visibleOnly);
    if (!view || !ENT_CUR_Util_SEL()) return;
    UNDO_CUR_Util_SEL();
    ShowFor(import, view);
}

// False covers a missing model, a cancelled dialog and a dialog that failed. The try block spans
// only the dialog: an exception thrown by the import itself goes on to the caller.
bool cImportData::ShowFor(cImport* import, cVPlnSRE* view) {
    cVPlnSRpt* model = view ? view->VPlnSRpt() : nullptr;
    if (!model) return false;
    if (!import) {
        // The column check applies only when the caller gave no importer. The model's importer is
        // created on first use and then kept by the model, so a later call finds the settings
        // confirmed before.
        if (!cTextImport::Import_VDate_DisCols(view)) return false;
        if (!model->VPlnSRpt_Import()) model->VPlnSRpt_Set_Import(model->VPlnSRpt_New_Import());
        import = model->VPlnSRpt_Import();
    }
    if (!import) return false;
    bool confirmed = false;
    try {
        std::unique_ptr<cDialogWindow> window(cResourceManager::ReadDialog(kLayout, false));
        if (!window) throw cZOVException("aWindow is NULL", "dialogs/prefs/cImportData", __LINE__);
        auto* controller = new cImportData(window.get(), import, view);
        window->AttachPaneHelper(controller);
        window->Create();
        cImportData* outer = sImportDataShown;
        sImportDataShown = controller;
        window->Show();
        sImportDataShown = outer;
        // The window is destroyed at the end of the try block, so the answer is copied into a
        // local while the controller can still be read.
        confirmed = controller->mConfirmed;
    } catch (const std::exception& e) {
        W_Bug((std::string("cImportData::Show - ") + e.what()).c_str());
        return false;
    } catch (...) {
        W_Bug("cImportData::Show - failed");
        return false;
    }
    if (!confirmed) return false;
    // The flag is set before the import starts, so the document counts as modified even if no
    // record comes in.
    if (cVPlnDB* document = view->utilDB()) document->DB_Flag_Mod(true, nullptr);
    cTextImport(*import).Import_Do_Import(view);
    return true;
}

// The cast gives null for an importer that is not a cSchedImport. The bar and name controls are
// then disabled and their cached values keep the header's defaults. GetCache dereferences the
// importer, so it must not be null.
cImportData::cImportData(cDialogWindow* window, cImport* import, cVPlnSRE* view)
    : mWindow(window), mImport(import), mSchedImport(dynamic_cast<cSchedImport*>(import)), mView(view) {
    GetCache();
}

// Clears the shown pointer only if it still names this controller, so an outer dialog's pointer
// that has already been restored is left alone.
cImportData::~cImportData() {
    DISP_Obj(mFile);
    if (sImportDataShown == this) sImportDataShown = nullptr;
}

// Folds the importer's values into the codes 1 and 2: a source other than kDisk becomes 2, a
// delimiter other than 2 becomes 1. The file is duplicated, so typing a new name in the dialog
// does not touch the importer's own file.
void cImportData::GetCache() {
    mSource = mImport->mSource == cImport::kDisk ? 1 : 2;
    DISP_Obj(mFile);
    if (mImport->Import_FileInfo()) mFile = mImport->Import_FileInfo()->FileInfo_Duplicate();
    mSeparator = mImport->mDelimiter == 2 ? 2 : 1;
    mFirstLineIsData = mImport->mFirstLineIsData;
    mQuoted = mImport->mQuotedItems;
    mMonitor = mImport->mMonitor;
    if (mSchedImport) {
        mBarLines = mSchedImport->mStackBars ? 2 : 1;
        mMergeNames = mSchedImport->mMatchNames;
        mNameLevels = mSchedImport->mOutlineLevels;
    }
}

// Reverses GetCache and must stay in step with it: mStackBars true is cached as 2, and 2 is
// written back as true.
void cImportData::ApplyCache() {
    mConfirmed = true;
    mImport->mSource = mSource == 1 ? cImport::kDisk : cImport::kClipboard;
    // The importer gets its own duplicate because the destructor disposes of mFile. With the
    // clipboard as source, the importer's earlier file stays in place for another time.
    if (mSource == 1) mImport->Import_Set_FileInfo(mFile ? mFile->FileInfo_Duplicate() : nullptr);
    mImport->mDelimiter = mSeparator == 2 ? 2 : 1;
    mImport->mFirstLineIsData = mFirstLineIsData;
    mImport->mQuotedItems = mQuoted;
    mImport->mMonitor = mMonitor;
    if (mSchedImport) {
        mSchedImport->mStackBars = mBarLines == 2;
        mSchedImport->mMatchNames = mMergeNames;
        mSchedImport->mOutlineLevels = Int(mNameLevels);
    }
}

// A null result from the open panel keeps the earlier file. Otherwise mFile takes over the chosen
// object, and the old one is disposed of first.
void cImportData::BrowseForFile() {
    cFileInfo* chosen = cFilePkg::FilePkg_SFGET_FileInfo(kTextFileKind, false, false);
    if (!chosen) return;
    DISP_Obj(mFile);
    mFile = chosen;
    SetDirty();
    ValidateHelperParent();
}

// The check comes before ApplyCache, so a refused OK changes neither the importer nor mConfirmed.
// The clipboard source needs no file.
bool cImportData::HandleApplyButtonClick() {
    // A file source needs a file: the dialog stays open.
    if (mSource == 1 && !mFile) return false;
    ApplyCache();
    return true;
}

// A group's value is the id of its selected radio button, so the cached codes are translated:
// mSeparator 2 selects kCommaSeparator (1015), anything else kTabSeparator (1014).
bool cImportData::HandleControlGroupSetup(cControlGroup* group, ULong id) {
    switch (id) {
    case kSourceGroup:
        group->SetControlValue(mSource == 1 ? kFromFile : kFromClipboard);
        return true;
    case kSeparatorGroup:
        group->SetControlValue(mSeparator == 2 ? kCommaSeparator : kTabSeparator);
        return true;
    case kBarLinesGroup:
        group->SetControlValue(mBarLines == 2 ? kBarsOnOwnLines : kBarsOnFirstLine);
        ImportEnable(group, mSchedImport != nullptr);
        return true;
    default:
        return false;
    }
}

// Translates the selected button's id back to 1 or 2; an id other than the one tested falls to the
// other code. An unknown group returns before the dialog is marked dirty.
bool cImportData::HandleControlGroupClick(cControlGroup* group, ULong id) {
    const Long value = group->GetControlValue();
    switch (id) {
    case kSourceGroup:
        mSource = value == kFromFile ? 1 : 2;
        break;
    case kSeparatorGroup:
        mSeparator = value == kCommaSeparator ? 2 : 1;
        break;
    case kBarLinesGroup:
        mBarLines = value == kBarsOnOwnLines ? 2 : 1;
        break;
    default:
        return false;
    }
    SetDirty();
    // Comes after the new value is stored, because the file field and the browse button take their
    // enabled state from mSource.
    ValidateHelperParent();
    return true;
}

// Only the two bar buttons are handled, since they depend on the kind of importer; their group's
// value is set in HandleControlGroupSetup.
bool cImportData::HandleRadioButtonSetup(cRadioButton* button, ULong id) {
    if (id != kBarsOnFirstLine && id != kBarsOnOwnLines) return false;
    ImportEnable(button, mSchedImport != nullptr);
    return true;
}

bool cImportData::HandleCheckBoxSetup(cCheckBox* box, ULong id) {
    switch (id) {
    case kFirstLineIsDataBox:
        box->SetControlValue(ImportBox(mFirstLineIsData));
        return true;
    case kQuotedBox:
        box->SetControlValue(ImportBox(mQuoted));
        return true;
    case kMonitorBox:
        box->SetControlValue(ImportBox(mMonitor));
        return true;
    case kMergeNamesBox:
        box->SetControlValue(ImportBox(mMergeNames));
        ImportEnable(box, mSchedImport != nullptr);
        return true;
    default:
        return false;
    }
}

bool cImportData::HandleCheckBoxClick(cCheckBox* box, ULong id) {
    const bool on = box->GetControlValue() == kImportChecked;
    switch (id) {
    case kFirstLineIsDataBox:
        mFirstLineIsData = on;
        break;
    case kQuotedBox:
        mQuoted = on;
        break;
    case kMonitorBox:
        mMonitor = on;
        break;
    case kMergeNamesBox:
        mMergeNames = on;
        break;
    default:
        return false;
    }
    SetDirty();
    return true;
}

// The path is shown for either source; with the clipboard the field is merely disabled, so
// switching back to a file brings the same choice back.
bool cImportData::HandleEditTextSetup(cEditText* text, ULong id) {
    if (id != kFileEdit) return false;
    text->SetDescriptor(PathOf(mFile));
    ImportEnable(text, mSource == 1);
    return true;
}

bool cImportData::HandleEditTextModified(cEditText* text, ULong id) {
    if (id != kFileEdit) return false;
    std::wstring typed;
    text->GetDescriptor(typed);
    cStr name;
    name.Str_Cpy(typed);
    if (mFile) {
        mFile->FileInfo_Set_Name(&name, true);
    } else if (!typed.empty()) {
        // The first text typed without a file creates the file info; later edits rename that same
        // object. Empty text creates nothing, so mFile stays null and OK is still refused for a
        // file source.
        mFile = new cFileInfo(0, 0, &name);
        mFile->FileInfo_Validate_FSSpecFSRef(true);
    }
    SetDirty();
    return true;
}

bool cImportData::HandlePushButtonSetup(cPushButton* button, ULong id) {
    if (id != kBrowseButton) return false;
    ImportEnable(button, mSource == 1);
    return true;
}

bool cImportData::HandlePushButtonClick(cPushButton*, ULong id) {
    if (id != kBrowseButton) return false;
    BrowseForFile();
    return true;
}

bool cImportData::HandleSpinBoxSetup(cSpinBox* spin, ULong id) {
    if (id != kNameLevelsSpin) return false;
    spin->SetInteger(mNameLevels);
    ImportEnable(spin, mSchedImport != nullptr);
    return true;
}

bool cImportData::HandleSpinBoxModified(cSpinBox* spin, ULong id) {
    if (id != kNameLevelsSpin) return false;
    // Kept as a Long here; ApplyCache narrows it to Int when writing it to the importer.
    mNameLevels = spin->GetInteger();
    SetDirty();
    return true;
}

bool cImportData::HandleStaticTextSetup(cStaticText* text, ULong id) {
    if (id != kNameLevelsLabel) return false;
    ImportEnable(text, mSchedImport != nullptr);
    return true;
}

// These group boxes have no names in the header's enum. Their ids are claimed and nothing is set
// on them.
bool cImportData::HandleGroupBoxSetup(cGroupBox*, ULong id) {
    return id == 1003 || id == 1008 || id == 1013 || id == 1016 || id == 1021;
}
