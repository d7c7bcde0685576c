/*
 * Runs the picture export dialog and either performs the export on OK or leaves the choices in a
 * settings object for the caller. Run builds the window, attaches a controller and reads its
 * accepted flag once the window's Show returns. While the dialog is up, the handlers keep the
 * choices in members, and UpdateGraphicImportExport copies them, except the quality, into the
 * settings that the export job works from. The file pointer in the dialog is borrowed: the
 * settings hold the reference, so a new file must be given to them before the local reference is
 * dropped.
 */
#include "dialogs/prefs/cExportPicture.h"

#include <filesystem>
#include <memory>
#include <vector>

#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "core/obj/RetainPointer.h"
#include "core/platform/Toolbox.h"
#include "core/text/cStr.h"
#include "database/db/cDB.h"
#include "database/db/cDBMgr.h"
#include "graphics/color/cColor.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/exchange/IPictureExchangeHost.h"
#include "graphics/exchange/cGraphicExportData.h"
#include "graphics/exchange/cGraphicImportExport.h"
#include "storage/file/cFileInfo.h"
#include "storage/pkg/cFilePkg.h"
#include "ui/control/cControlGroup.h"
#include "ui/control/cCustomControl.h"
#include "ui/control/cEditText.h"
#include "ui/control/cGroupBox.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/control/cPushButton.h"
#include "ui/control/cSpinBox.h"
#include "ui/control/cStaticText.h"
#include "ui/pane/cDrawInfo.h"
#include "ui/pane/cView.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"
#include "viewengine/view/cUtil.h"

using namespace VADIZ;
using ZOV::cGraphicImportExport;
using ZOV::IExportableView;

namespace {

constexpr const char* kExportPictureSource = "UI/Dialogs/uiExportPicture";
// Goes with the format's type code wherever a file is given its type or a save panel is opened.
constexpr ULong kExportPictureCreator = FOUR_CC("VRLA");
// The proposed name when the document has none: string 8 of collection 508.
constexpr Long kExportPictureNames = 508;
constexpr Long kExportPictureUntitled = 8;
// The extensions of the formats.
constexpr Long kExportPictureExtensions = 817;

// Does not own the controller. Run saves the former value and puts it back, so a dialog opened
// from within another one leaves the outer one current afterwards.
cExportPicture* sExportPictureShown = nullptr;

// A format's file: its extension (collection 817), its save-panel list, its MIME type and the
// four-character type a file of it is given. Files here carry no type codes; the extension and
// the MIME type are what the desktop goes by.
struct rExportPictureFormat {
    Long format;
    // An index into the extension strings, not the text itself; the strings must include the dot,
    // since they are compared with what ExportPicture_ExtensionOf returns.
    Long extension;
    Int savePanel;
    const char* mime;
    ULong fileType;
};
// The order matters: ExportPicture_Format falls back on index 2, so PNG has to stay the third row,
// or that index has to change with it.
constexpr rExportPictureFormat kExportPictureFormats[] = {
    {cGraphicExportData::kFormatPDF, cExportPicture::kPDFExtension, 26, "application/pdf", FOUR_CC(".PDF")},
    {cGraphicExportData::kFormatJPEG, cExportPicture::kJPEGExtension, 27, "image/jpeg", FOUR_CC("JPEG")},
    {cGraphicExportData::kFormatPNG, cExportPicture::kPNGExtension, 28, "image/png", FOUR_CC("PNGf")},
};

// The type code of a format; 0 for formats without one.
ULong ExportPicture_FileType(Long format) {
    // Covers more formats than the table above, because settings handed to the dialog may hold one
    // that the pop-up does not offer. Format 3 has no case and gives 0.
    switch (format) {
    case 1:
        return FOUR_CC("PICT");
    case 2:
        return FOUR_CC("JPEG");
    case 4:
        return FOUR_CC("PNGf");
    case 5:
        return FOUR_CC("TIFF");
    case 6:
        return FOUR_CC("BMPf");
    case 7:
        return FOUR_CC("8BPS");
    case 8:
        return FOUR_CC(".PDF");
    default:
        return 0;
    }
}

// Returns a reference into the constant table, so the result stays valid and callers need no check
// for a missing row.
const rExportPictureFormat& ExportPicture_Format(Long format) {
    for (const auto& f : kExportPictureFormats)
        if (f.format == format) return f;
    // Every other format is written as PNG.
    return kExportPictureFormats[2];
}

std::wstring ExportPicture_Wide(const cStr& s) {
    std::wstring out;
    s.Str_Get(out);
    return out;
}

cStr ExportPicture_Str(const std::wstring& s) {
    cStr out;
    out.Str_Cpy(s);
    return out;
}

std::wstring ExportPicture_Extension(Long index) {
    return ExportPicture_Wide(cStr(kExportPictureExtensions, index, cStr::kXMLStrings));
}

// Changes A to Z only, whatever the locale: ".JPG" becomes ".jpg", while an accented capital stays
// as it is. That is enough for comparing the extensions used here.
std::wstring ExportPicture_Lower(std::wstring s) {
    for (auto& c : s)
        if (c >= L'A' && c <= L'Z') c = wchar_t(c - L'A' + L'a');
    return s;
}

// The text from the name's last "." on; empty without one.
std::wstring ExportPicture_ExtensionOf(const std::wstring& name) {
    const auto dot = name.rfind(L'.');
    return dot == std::wstring::npos ? std::wstring() : name.substr(dot);
}

// The counterpart of ExportPicture_ExtensionOf: the two results joined give the name again.
// "Plan.v2.pdf" splits into "Plan.v2" and ".pdf"; without a dot the whole name comes back.
std::wstring ExportPicture_WithoutExtension(const std::wstring& name) {
    const auto dot = name.rfind(L'.');
    return dot == std::wstring::npos ? name : name.substr(0, dot);
}

// The format a name's extension names; 0 for another extension.
Long ExportPicture_FormatOfName(const std::wstring& name) {
    const std::wstring ext = ExportPicture_Lower(ExportPicture_ExtensionOf(name));
    // Without this test a name that has no extension would match a row whose extension string came
    // back empty. The 0 means no format, which lets BrowseForFile use the result directly as a
    // condition.
    if (ext.empty()) return 0;
    for (const auto& f : kExportPictureFormats)
        if (ext == ExportPicture_Lower(ExportPicture_Extension(f.extension))) return f.format;
    return 0;
}

// Accepts a null pane and does nothing then.
void ExportPicture_Enable(cPane* pane, bool on) {
    if (!pane) return;
    if (on)
        pane->Enable();
    else
        pane->Disable();
}

// The file must not be null. The POSIX style is asked for because the result goes to
// std::filesystem.
std::string ExportPicture_Path(cFileInfo* file) {
    cStr path;
    file->FileInfo_FullPathName(&path, cFileInfo::kPathStylePOSIX);
    return path.Str_Get_Path();
}

}  // namespace

cExportPicture* cExportPicture::Shown() { return sExportPictureShown; }

// Gives the pop-up's item, counted from 1, for a format: 2 for JPEG, 3 for PNG and 1 for PDF and
// anything else. HandlePopUpMenuClick maps the items back, and the names added in
// HandlePopUpMenuSetup must follow the same order.
Long cExportPicture::FormatItem(Long format) {
    if (format == cGraphicExportData::kFormatJPEG) return 2;
    if (format == cGraphicExportData::kFormatPNG) return 3;
    return 1;
}

void cExportPicture::Show(cGraphicImportExport* job, IExportableView* editor, IExportableView* preview,
                          bool useFrontView, bool performOnOK, bool keepPartChoice) {
    Run(job, editor, preview, useFrontView, performOnOK, keepPartChoice);
}

// Returns true only when OK was handled. A refused start, a cancel and an exception caught before
// the flag is read all give false, so a caller that gets false should take it that nothing was
// accepted.
bool cExportPicture::Run(cGraphicImportExport* job, IExportableView* editor, IExportableView* preview,
                         bool useFrontView, bool performOnOK, bool keepPartChoice) {
    if (!ENT_CUR_Util_SEL()) return false;
    UNDO_CUR_Util_SEL();
    bool accepted = false;
    try {
        std::unique_ptr<cDialogWindow> window(cResourceManager::ReadDialog(kLayout, false));
        // The exception is caught in this same method, so a layout that cannot be read is logged
        // and gives false.
        if (!window) throw cZOVException("aWindow is NULL", kExportPictureSource, 120);
        auto* controller =
            new cExportPicture(window.get(), job, editor, preview, useFrontView, performOnOK, keepPartChoice);
        // Before the controller is attached: the window's pane information is written anew.
        controller->AdjustForPlatformAndUtil();
        // The constructor has already settled mPreview, possibly from the front view, which
        // AdjustForPlatformAndUtil needs. Attaching and creating come after it, so that the panes
        // are built at their final positions and size.
        window->AttachPaneHelper(controller);
        window->Create();
        cExportPicture* outer = sExportPictureShown;
        sExportPictureShown = controller;
        window->Show();
        sExportPictureShown = outer;
        // Has to be read here, while the window and the controller attached to it still exist; the
        // window is destroyed when the try block ends.
        accepted = controller->mAccepted;
    } catch (const std::exception& e) {
        W_Bug((std::string("cExportPicture::Show - ") + e.what()).c_str());
    }
    return accepted;
}

// Lets the user edit existing settings without exporting anything: Run gets performOnOK false, so
// OK only fills the working copy. On a cancel the caller's settings, including their file, are
// left as they were.
bool cExportPicture::ExportSettings(IExportableView* editor, IExportableView* preview,
                                    cGraphicExportData* settings, bool keepPartChoice) {
    if (!settings) return false;
    // The dialog works on a copy, its file too: its choices reach the step only through OK.
    cFileInfo* file = settings->file() ? settings->file()->FileInfo_Duplicate() : nullptr;
    auto working = ZOV::RetainPointer<cGraphicExportData>::Adopt(
        new cGraphicExportData(settings->destination(), settings->area(), file, settings->format()));
    // The working copy keeps the duplicate from here on; this drops the reference that came with
    // making it.
    DISP_Obj(file);
    working->setQuality(settings->quality());
    bool accepted = false;
    {
        // The job lives in a block of its own, so it is gone before the choices are copied back.
        // Run is given this job and must not delete it, which is why the controller tracks
        // ownership.
        cGraphicImportExport job(working.get(), editor, preview, false, false);
        accepted = Run(&job, editor, preview, false, false, keepPartChoice);
    }
    if (!accepted) return false;
    settings->setDestination(working->destination());
    settings->setArea(working->area());
    settings->setFormat(working->format());
    settings->setQuality(working->quality());
    // Hands over the duplicate or a newly chosen file, or null when there is none. After an
    // accepted run the settings may therefore hold a different file object from before.
    settings->setFile(working->file());
    return true;
}

// Takes its starting choices from the job's settings if there are any, otherwise from defaults: to
// a file, area 1, no file yet, PDF, quality 99.
cExportPicture::cExportPicture(cDialogWindow* window, cGraphicImportExport* job, IExportableView* editor,
                               IExportableView* preview, bool useFrontView, bool performOnOK,
                               bool keepPartChoice)
    : mKeepPartChoice(keepPartChoice), mPerformOnOK(performOnOK), mJob(job), mEditor(editor),
      mPreview(preview), mWindow(window) {
    if (job && job->data()) {
        mSettings = job->data();
        // Any destination other than the file one counts as the clipboard, and below, any area
        // other than 2 or 3 counts as the body, so the radio groups start on a value they know.
        mDestination =
            mSettings->destination() == cGraphicExportData::kDestinationFile ? kToFile : kToClipboard;
        mPart = mSettings->area() == 2 ? kAreaWithHeaders : mSettings->area() == 3 ? kAreaSheet : kAreaBody;
        mFormat = mSettings->format();
        mQuality = mSettings->quality();
        mFile = mSettings->file();
    } else {
        mSettings = new cGraphicExportData(cGraphicExportData::kDestinationFile, 1, nullptr,
                                           cGraphicExportData::kFormatPDF);
        mSettings->setQuality(99);
    }
    // The front views replace whatever editor and preview were passed in. This has to come before
    // the job is made, because the job is given both pointers.
    if (useFrontView) {
        mEditor = mPreview = nullptr;
        cGraphicImportExport::Get_Front_Utils(&mEditor, &mPreview);
    }
    if (!mJob) {
        // The dialog's own job owns the settings and goes with the dialog.
        mJob = new cGraphicImportExport(mSettings, mEditor, mPreview, true, performOnOK);
        mOwnsJob = true;
    }
}

cExportPicture::~cExportPicture() {
    // A job passed in belongs to the caller, and in ExportSettings it is a local variable, so only
    // a job made by the constructor is deleted.
    if (mOwnsJob) delete mJob;
    // Keeps Shown from returning a pointer to a destroyed controller.
    if (sExportPictureShown == this) sExportPictureShown = nullptr;
}

// Closes the gap left by the area choice when it is not offered. The distance is the miniature
// label's offset below the area box: with the box at 200 and the label at 290, everything moves up
// by 90, the label lands at 200, and the main view and the window become 90 shorter.
void cExportPicture::AdjustForPlatformAndUtil() {
    if (!mWindow) return;
    static constexpr ULong kPanes[] = {1002, 1003, 1004, 1005, 1007, 1008, 1009, 1010, 1012,
                                       1013, 1014, 1015, 1016, 1017, 1018, 1019, 1020, 1021};
    // All the panes are looked up before any is moved, so a layout lacking one stays whole instead
    // of being half adjusted.
    for (ULong id : kPanes)
        if (!mWindow->FindPaneByID(id)) return;
    // The same condition decides in HandleGroupBoxSetup whether the area box is shown. The two
    // must agree, or a visible box would be moved over other panes, or a hidden one would leave a
    // gap.
    if (mPreview || mKeepPartChoice) return;
    cPane* group = mWindow->FindPaneByID(kAreaGroupBox);
    cPane* label = mWindow->FindPaneByID(kMiniatureLabel);
    const Long d = label->GetFrameLocation().y - group->GetFrameLocation().y;
    group->MoveFrameBy(0, -d, true);
    label->MoveFrameBy(0, -d, true);
    mWindow->FindPaneByID(kMiniature)->MoveFrameBy(0, -d, true);
    mWindow->FindPaneByID(kMainView)->ResizeFrameBy(0, -d, true);
    cPaneInfo info = mWindow->GetPaneInfo();
    info.mSize.height -= d;
    mWindow->SetPaneInfo(info);
}

// Writes destination, area, format and file from the members to the settings. The quality is left
// out on purpose of the flow: HandleApplyButtonClick writes it at OK.
void cExportPicture::UpdateGraphicImportExport() {
    mSettings->setDestination(mDestination == kToClipboard ? cGraphicExportData::kDestinationClipboard
                                                           : cGraphicExportData::kDestinationFile);
    mSettings->setArea(mPart == kAreaWithHeaders ? 2 : mPart == kAreaSheet ? 3 : 1);
    mSettings->setFormat(Int(mFormat));
    // Done on each update, since the format may have changed while the file stayed the same.
    if (mFile) mFile->FileInfo_Set_Type(kExportPictureCreator, ExportPicture_FileType(mFormat));
    if (mSettings->file() != mFile) mSettings->setFile(mFile);
}

std::wstring cExportPicture::FileName() const {
    return mFile && mFile->mName ? ExportPicture_Wide(*mFile->mName) : std::wstring();
}

// Decides whether the quality controls are enabled. It reads the controls themselves and gives
// false until all three have been recorded by HandlePreSetup. For a file, either pop-up item 2 or
// a name ending in ".jpg" in any case is enough; for the clipboard it is false.
bool cExportPicture::IsSlelectedFileJPEG() const {
    if (!mNameEdit || !mDestinationGroup || !mFormatPopUp) return false;
    if (mDestinationGroup->GetControlValue() != Long(kToFile)) return false;
    if (mFormatPopUp->GetControlValue() == 2) return true;
    std::wstring name;
    mNameEdit->GetDescriptor(name);
    return ExportPicture_Lower(ExportPicture_ExtensionOf(name)) == L".jpg";
}

// Returns false and changes nothing for a name such as "a/b", "." or "..". Otherwise it renames
// the present file, or makes one if there is none yet, and marks the name as typed so that
// ConfirmReplace will look for an existing file.
bool cExportPicture::TakeTypedName(const std::wstring& name) {
    // The name is a file's name in the file's folder, never a path out of it.
    if (name.find(L'/') != std::wstring::npos || name == L"." || name == L"..") return false;
    const cStr typed = ExportPicture_Str(name);
    if (mFile) {
        mFile->FileInfo_Set_Name(&typed, true);
    } else {
        mFile = new cFileInfo(0, 0, &typed);
        // The settings hold it from the next write on.
        mSettings->setFile(mFile);
        // Drops the reference from the creation; mFile stays usable because the settings were
        // given the file just before.
        DISP_Obj(mFile);
    }
    mNameTyped = true;
    return true;
}

// Returns false only when the user cancels the save panel, and then nothing is exported. A name
// that was not typed, an invalid file or a path where nothing exists passes without a question.
bool cExportPicture::ConfirmReplace() {
    if (!mNameTyped || !mFile || !mFile->FileInfo_IsValid()) return true;
    // With an error code passed in, a failed lookup is reported through it and not thrown as a
    // filesystem exception.
    std::error_code error;
    if (!std::filesystem::exists(ExportPicture_Path(mFile), error)) return true;
    const rExportPictureFormat& f = ExportPicture_Format(mSettings->format());
    const cStr name = ExportPicture_Str(FileName());
    cFileInfo* chosen =
        cFilePkg::FilePkg_SFPUT_FileInfo(f.savePanel, kExportPictureCreator, f.fileType, &name);
    if (!chosen) return false;
    mSettings->setFile(chosen);
    DISP_Obj(chosen);
    mFile = mSettings->file();
    // The name now comes from the save panel, so it no longer counts as typed.
    mNameTyped = false;
    return true;
}

// Proposes the present file's name, else the current database's name, else the untitled string,
// else a fixed word. The format's own extension then replaces the one it had: "Plan.jpg" with PNG
// chosen is proposed as "Plan" plus the PNG extension. A cancel leaves file and format as they
// were.
void cExportPicture::BrowseForFile() {
    std::wstring proposal;
    if (mFile && mFile->FileInfo_IsValid()) {
        proposal = FileName();
    } else if (wDBMgr && wDBMgr->CurrentDB()) {
        cStr name;
        wDBMgr->CurrentDB()->DB_Get_Name(&name);
        proposal = ExportPicture_WithoutExtension(ExportPicture_Wide(name));
    }
    if (proposal.empty())
        proposal = ExportPicture_Wide(cStr(kExportPictureNames, kExportPictureUntitled, cStr::kXMLStrings));
    if (proposal.empty()) proposal = L"untitled";
    if (!mSettings) return;
    proposal = ExportPicture_WithoutExtension(proposal);
    // The panel and the extension are picked by the settings' format, so one that is not set yet
    // is filled in from the dialog's choice first.
    if (mSettings->format() < 1) mSettings->setFormat(Int(mFormat));
    const rExportPictureFormat& f = ExportPicture_Format(mSettings->format());
    proposal += ExportPicture_Extension(f.extension);
    const cStr name = ExportPicture_Str(proposal);
    cFileInfo* chosen =
        cFilePkg::FilePkg_SFPUT_FileInfo(f.savePanel, kExportPictureCreator, f.fileType, &name);
    if (!chosen) return;
    // The settings hold the one reference that the dialog's file has.
    mSettings->setFile(chosen);
    DISP_Obj(chosen);
    mFile = mSettings->file();
    mNameTyped = false;
    // An extension chosen in the panel wins over the pop-up; an unknown one keeps the format. The
    // settings get the new format only from the UpdateGraphicImportExport call that the button
    // handler makes next.
    if (const Long format = ExportPicture_FormatOfName(FileName())) mFormat = format;
}

// Records the panes that other methods reach directly. A pane of an unexpected class casts to null
// and is not recorded, so users of these pointers must allow for null. It returns false for every
// pane, recorded or not.
bool cExportPicture::HandlePreSetup(cPane* pane, ULong id) {
    switch (id) {
    case kMainView:
        if (!mMainView) mMainView = dynamic_cast<cView*>(pane);
        break;
    case kFileGroupBox:
        if (!mFileGroupBox) mFileGroupBox = dynamic_cast<cGroupBox*>(pane);
        break;
    case kNameEdit:
        if (!mNameEdit) mNameEdit = dynamic_cast<cEditText*>(pane);
        break;
    case kBrowseButton:
        if (!mBrowseButton) mBrowseButton = dynamic_cast<cPushButton*>(pane);
        break;
    case kMiniature:
        if (!mMiniature) mMiniature = dynamic_cast<cCustomControl*>(pane);
        break;
    case kAreaGroupBox:
        if (!mAreaGroupBox) mAreaGroupBox = dynamic_cast<cGroupBox*>(pane);
        break;
    case kMiniatureLabel:
        if (!mMiniatureLabel) mMiniatureLabel = dynamic_cast<cStaticText*>(pane);
        break;
    case kFormatGroupBox:
        if (!mFormatGroupBox) mFormatGroupBox = dynamic_cast<cGroupBox*>(pane);
        break;
    case kDestinationGroup:
        if (!mDestinationGroup) mDestinationGroup = dynamic_cast<cControlGroup*>(pane);
        break;
    case kAreaGroup:
        if (!mAreaGroup) mAreaGroup = dynamic_cast<cControlGroup*>(pane);
        break;
    case kQualityLabel:
        if (!mQualityLabel) mQualityLabel = dynamic_cast<cStaticText*>(pane);
        break;
    case kQualitySpinBox:
        if (!mQualitySpinBox) mQualitySpinBox = dynamic_cast<cSpinBox*>(pane);
        break;
    case kNameText:
        if (!mNameText) mNameText = dynamic_cast<cStaticText*>(pane);
        break;
    case kFormatPopUp:
        if (!mFormatPopUp) mFormatPopUp = dynamic_cast<cPopUpMenu*>(pane);
        break;
    default:
        break;
    }
    return false;
}

bool cExportPicture::HandleControlGroupSetup(cControlGroup* group, ULong id) {
    if (id == kDestinationGroup) {
        group->SetControlValue(mDestination);
        return true;
    }
    if (id == kAreaGroup) {
        group->SetControlValue(mPart);
        return true;
    }
    return false;
}

bool cExportPicture::HandleControlGroupClick(cControlGroup* group, ULong id) {
    const Long value = group->GetControlValue();
    if (id == kDestinationGroup) {
        // A value that is not one of the group's buttons is ignored, and the former choice stays.
        if (value == Long(kToFile) || value == Long(kToClipboard)) mDestination = value;
    } else if (id == kAreaGroup) {
        if (value == Long(kAreaBody) || value == Long(kAreaWithHeaders) || value == Long(kAreaSheet))
            mPart = value;
    } else {
        return false;
    }
    // The settings are written before the miniature is invalidated, so the redraw works with the
    // new choice.
    UpdateGraphicImportExport();
    if (mMiniature) mMiniature->Invalidate();
    ValidateHelperParent();
    return true;
}

bool cExportPicture::HandleEditTextSetup(cEditText* edit, ULong id) {
    if (id != kNameEdit) return false;
    edit->SetDescriptor(FileName());
    ExportPicture_Enable(edit, mDestination == kToFile);
    return true;
}

bool cExportPicture::HandleEditTextModified(cEditText* edit, ULong id) {
    if (id != kNameEdit) return false;
    std::wstring typed;
    edit->GetDescriptor(typed);
    // An unchanged name is not passed on. Otherwise a name picked in the save panel would be
    // marked as typed, and the user would be asked about it again at OK. A refused name beeps and
    // the file keeps its old one.
    if (typed != FileName() && !TakeTypedName(typed)) Sys_Beep();
    UpdateGraphicImportExport();
    ValidateHelperParent();
    return true;
}

bool cExportPicture::HandleStaticTextSetup(cStaticText* text, ULong id) {
    if (id == kNameText) {
        text->SetDescriptor(FileName());
        ExportPicture_Enable(text, mDestination == kToFile);
        return true;
    }
    if (id == kQualityLabel) {
        ExportPicture_Enable(text, IsSlelectedFileJPEG());
        return true;
    }
    return false;
}

bool cExportPicture::HandlePushButtonSetup(cPushButton* button, ULong id) {
    if (id != kBrowseButton) return false;
    ExportPicture_Enable(button, mDestination == kToFile);
    return true;
}

bool cExportPicture::HandlePushButtonClick(cPushButton*, ULong id) {
    if (id != kBrowseButton) return false;
    BrowseForFile();
    UpdateGraphicImportExport();
    ValidateHelperParent();
    return true;
}

bool cExportPicture::HandleGroupBoxSetup(cGroupBox* box, ULong id) {
    if (id == kFormatGroupBox) {
        std::wstring title;
        // Without a string for it, the box keeps the title it already has.
        if (mWindow && mWindow->GetDialogString(title, kFormatTitle) && !title.empty())
            box->SetDescriptor(title);
        return true;
    }
    if (id == kAreaGroupBox) {
        if (mPreview || mKeepPartChoice)
            box->Show();
        else
            box->Hide();
        return true;
    }
    return id == kFileGroupBox;
}

bool cExportPicture::HandlePopUpMenuSetup(cPopUpMenu* popup, ULong id) {
    if (id != kFormatPopUp) return false;
    // The format names are the dialog's strings; without them the pop-up stays empty.
    if (popup->GetStringCount() == 0 && mWindow && mWindow->GetContainingStrings()) {
        std::vector<std::wstring> names;
        for (Long n = 0; n < 3; ++n) {
            std::wstring item;
            mWindow->GetDialogString(item, kFormatNames + n);
            names.push_back(item);
        }
        popup->AddStrings(names);
    }
    popup->SetControlValue(FormatItem(mFormat));
    return true;
}

bool cExportPicture::HandlePopUpMenuClick(cPopUpMenu* popup, ULong id) {
    if (id != kFormatPopUp) return false;
    const Long item = popup->GetControlValue();
    mFormat = item == 2   ? cGraphicExportData::kFormatJPEG
              : item == 3 ? cGraphicExportData::kFormatPNG
                          : cGraphicExportData::kFormatPDF;
    if (mFile) {
        const std::wstring name = FileName();
        const std::wstring extension = ExportPicture_Extension(ExportPicture_Format(mFormat).extension);
        // The comparison ignores case, so "Plan.PDF" keeps its spelling when PDF is picked, while
        // picking JPEG turns it into "Plan" plus the JPEG extension.
        if (ExportPicture_Lower(ExportPicture_ExtensionOf(name)) != ExportPicture_Lower(extension)) {
            const cStr renamed = ExportPicture_Str(ExportPicture_WithoutExtension(name) + extension);
            mFile->FileInfo_Set_Name(&renamed, true);
        }
    }
    UpdateGraphicImportExport();
    ValidateHelperParent();
    return true;
}

bool cExportPicture::HandleSpinBoxSetup(cSpinBox* spin, ULong id) {
    if (id != kQualitySpinBox) return false;
    spin->Show();
    spin->SetInteger(mQuality);
    ExportPicture_Enable(spin, IsSlelectedFileJPEG());
    return true;
}

bool cExportPicture::HandleSpinBoxModified(cSpinBox* spin, ULong id) {
    if (id != kQualitySpinBox) return false;
    // Kept in the member only; a change reaches the settings when OK is handled.
    mQuality = spin->GetInteger();
    return true;
}

bool cExportPicture::HandleSpinBoxClick(cSpinBox* spin, ULong id) { return HandleSpinBoxModified(spin, id); }

bool cExportPicture::HandleCustomControlDraw(cDrawInfo& info, cCustomControl*, ULong id) {
    if (id != kMiniature) return false;
    if (!mMiniature || !info.mContext) return true;
    ZOV::DrawingContext& ctx = *info.mContext;
    // Stays alive until the method returns, so it spans the clipping and the job's drawing as
    // well.
    ZOV::TextLayoutManager::StateSaver saver(ctx);
    const cRect& r = info.mRect;
    ctx.resetBrushState();
    ctx.setColor(ZOV::cColor::white);
    ctx.setFillLegacyPattern(4);
    // Fills the whole control before the clip is set, so the background also covers the margin of
    // 5 around the picture. A control of 100 by 80 leaves 90 by 70 for the drawing.
    ctx.fillRectangle(ZOV::Rectangle(float(r.left), float(r.top), float(r.right), float(r.bottom)));
    const ZOV::Rectangle inner(float(r.left + 5), float(r.top + 5), float(r.right - 5), float(r.bottom - 5));
    ctx.clipToRectangle(inner);
    // The preview takes precedence over the editor when both are there.
    if (mPreview)
        mJob->Draw_Page_Graphic(ctx, inner);
    else if (mEditor)
        mJob->Draw_Schedule_Graphic(ctx, inner);
    else
        mJob->Draw_Not_Available_Graphic(ctx, inner);
    return true;
}

bool cExportPicture::HandleApplyButtonClick() {
    mAccepted = true;
    // Must come before the export below, which runs on these settings. For the clipboard the
    // settings keep the quality they had.
    if (mDestination == kToFile) mSettings->setQuality(Int(mQuality));
    // The caller only wanted the choices, as ExportSettings does; they are in the settings by now.
    if (!mPerformOnOK) return true;
    if (mDestination == kToClipboard) {
        mJob->Export_Scrap(nullptr);
    } else if (ConfirmReplace()) {
        mJob->Export_File();
    }
    return true;
}
