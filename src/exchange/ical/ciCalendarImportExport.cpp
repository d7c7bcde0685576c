/*
 * Runs the calendar export dialog and carries out the export it was accepted with. Show creates
 * the window with a controller and blocks until the dialog closes; meanwhile the window calls the
 * Handle methods, which label the controls, follow the radio group in mChoice and start the export
 * when the apply button is clicked. The export therefore happens inside the modal loop, before
 * Show returns. Labels come from the dialog's own strings, whose numbers are the mode multiplied
 * by a control or title number.
 */
#include "exchange/ical/ciCalendarImportExport.h"

#include <memory>

#include "core/app/IPromptHost.h"
#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "core/obj/RetainPointer.h"
#include "core/text/cStr.h"
#include "document/cVPlnDB.h"
#include "exchange/ical/Exporter.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/geometry/Geometry.h"
#include "package/cVPlnDBFilePkg.h"
#include "platform/core/DesktopServices.h"
#include "shell/file/SaveDocuments.h"
#include "storage/file/cFileInfo.h"
#include "storage/pkg/cFilePkg.h"
#include "ui/control/cControlGroup.h"
#include "ui/control/cCustomControl.h"
#include "ui/control/cGroupBox.h"
#include "ui/control/cRadioButton.h"
#include "ui/pane/cDrawInfo.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"

using namespace VADIZ;

namespace {

constexpr Int kImportExportFileKind = 13;
// No calendar program could be started on the exported file.
constexpr Long kImportExportNoCalendarAlert = 256;

// Controller of the dialog now inside Show, null when there is none. It is a plain pointer that
// owns nothing.
ciCalendarImportExport* sImportExportShown = nullptr;

}  // namespace

ciCalendarImportExport* ciCalendarImportExport::Shown() { return sImportExportShown; }

Long ciCalendarImportExport::Show(cVPlnDB* document, Long mode) {
    std::unique_ptr<cDialogWindow> window(cResourceManager::ReadDialog(kLayout, false));
    if (!window) throw cZOVException("aWindow is NULL", "exchange/ical", __LINE__);
    std::wstring title;
    // String numbers are products with the mode: in mode 10 the title is string 10010.
    window->GetDialogString(title, mode * 1001);
    window->SetDescriptor(title);
    auto* controller = new ciCalendarImportExport(window.get(), document, mode);
    // The controller has to be attached before Create, so that it is in place for the setup calls.
    window->AttachPaneHelper(controller);
    window->Create();
    // The outer controller is kept and put back, so a dialog opened from within another leaves
    // Shown correct for the outer one.
    ciCalendarImportExport* outer = sImportExportShown;
    sImportExportShown = controller;
    window->Show();
    sImportExportShown = outer;
    // The controller is read while the window it was handed to still exists. The result tells
    // which choice was accepted, not whether the export succeeded.
    return controller->mAccepted ? controller->mChoice : 0;
}

ciCalendarImportExport::ciCalendarImportExport(cDialogWindow* window, cVPlnDB* document, Long mode)
    : mWindow(window), mDocument(document), mMode(mode) {}

std::wstring ciCalendarImportExport::DialogString(Long id) const {
    std::wstring text;
    if (mWindow) mWindow->GetDialogString(text, id);
    return text;
}

// A display name "Plan.abc" gives "Plan.ics". Both export paths take their file name from here.
std::wstring ciCalendarImportExport::ProposedName(cVPlnDB& document) {
    cStr name;
    document.DB_Get_Display_FileName(&name, false);
    name.SetFileExtensionTo(".ics");
    std::wstring text;
    name.Str_Get(text);
    return text;
}

bool ciCalendarImportExport::HandleViewSetup(cView*, ULong id) { return id == 1002; }

bool ciCalendarImportExport::HandleWindowPreShow(cPane*, ULong) {
    if (mWindow) mWindow->SetButtonText(cDialogWindow::kOkButton, DialogString(mMode * 1004));
    return false;
}

// Selects the file button at the start, matching the initial mChoice; other choices leave the
// group's value alone.
bool ciCalendarImportExport::HandleControlGroupSetup(cControlGroup* group, ULong id) {
    if (id != kChoices) return false;
    if (mChoice == kChoiceFile) group->SetControlValue(kToFile);
    return true;
}

// Translates the selected button's control number into a Choice value, for instance 1007 into 2.
// An unknown number keeps the previous choice.
bool ciCalendarImportExport::HandleControlGroupClick(cControlGroup* group, ULong id) {
    if (id != kChoices || !group) return false;
    switch (group->GetControlValue()) {
    case kToFile:
        mChoice = kChoiceFile;
        break;
    case kToCalendar:
        mChoice = kChoiceCalendar;
        break;
    case kThird:
        mChoice = kChoiceThird;
        break;
    default:
        break;
    }
    return true;
}

bool ciCalendarImportExport::HandleCustomControlSetup(cCustomControl* control, ULong id) {
    if (id != kPicture) return false;
    control->Invalidate();
    return true;
}

bool ciCalendarImportExport::HandleCustomControlDraw(cDrawInfo& info, cCustomControl*, ULong id) {
    if (id != kPicture || !info.mContext) return false;
    const cRect& r = info.mRect;
    info.mContext->drawImageFromBundleResources(
        cStr("VRL10.png"), ZOV::Rectangle(float(r.left), float(r.top), float(r.right), float(r.bottom)));
    return true;
}

bool ciCalendarImportExport::HandleGroupBoxSetup(cGroupBox* box, ULong id) {
    if (id != kGroup) return false;
    box->SetDescriptor(DialogString(mMode * 1004));
    return true;
}

// Each button's own number picks its label: in mode 10 the file button 1006 shows string 10060.
bool ciCalendarImportExport::HandleRadioButtonSetup(cRadioButton* button, ULong id) {
    if (id != kToFile && id != kToCalendar && id != kThird) return false;
    button->SetDescriptor(DialogString(mMode * Long(id)));
    // The third destination is not offered.
    if (id == kThird) button->Hide();
    return true;
}

// Every path returns true, also when nothing was exported; mAccepted is set first, so Show reports
// the choice in those cases too.
bool ciCalendarImportExport::HandleApplyButtonClick() {
    mAccepted = true;
    if (mMode != kExportMode || !mDocument) return true;
    auto package = ZOV::RetainPointer<cVPlnDBFilePkg>::Adopt(buildDestinationFilePackageForDB(mDocument));
    if (!package) return true;
    if (mChoice == kChoiceCalendar)
        ExportToCalendar();
    else if (mChoice == kChoiceFile)
        ExportToFile();
    return true;
}

// Exports to a new temporary folder and asks the desktop to open the result as "text/calendar".
void ciCalendarImportExport::ExportToCalendar() {
    cFileInfo* item = nullptr;
    cFileInfo* folder = nullptr;
    const Int err = cFileInfo::CreateNewTemporaryFolder(&item, &folder);
    // Both results are adopted before the error is tested, so that whatever was created is
    // released on the early return too.
    auto itemHold = ZOV::RetainPointer<cFileInfo>::Adopt(item);
    auto folderHold = ZOV::RetainPointer<cFileInfo>::Adopt(folder);
    if (err || !folder) {
        W_Bug("ciCalendarImportExport::HandleApplyButtonClick - no temporary folder, error ", Long(err));
        return;
    }
    cStr name;
    name.Str_Cpy(ProposedName(*mDocument));
    auto file = ZOV::RetainPointer<cFileInfo>::Adopt(folder->FileInfo_Duplicate());
    file->FileInfo_Set_Name(&name, false);
    // The exporter gets a duplicate of its own, because file is still needed below for its path.
    if (!ICal::Exporter::Export(*mDocument, file->FileInfo_Duplicate())) return;
    cStr path;
    file->FileInfo_FullPathName(&path, cFileInfo::kPathStylePOSIX);
    std::string utf8;
    path.Str_Get_UTF8string(utf8);
    plat::IDesktopServices* desktop = plat::DesktopServices_Get();
    // Having no desktop service counts as having no application, so both cases end in the same
    // alert.
    const auto result = desktop ? desktop->OpenWithDefaultApplication("text/calendar", utf8)
                                : plat::IDesktopServices::kNoApplication;
    if (result != plat::IDesktopServices::kOpened) {
        W_Bug("ciCalendarImportExport::HandleApplyButtonClick Couldn't find a calendar program");
        PromptHost().SHOW_OK_ALERT(0, 801, kImportExportNoCalendarAlert);
    }
}

void ciCalendarImportExport::ExportToFile() {
    cStr name;
    name.Str_Cpy(ProposedName(*mDocument));
    cFileInfo* file =
        cFilePkg::FilePkg_SFPUT_FileInfo(kImportExportFileKind, FOUR_CC("VRLA"), FOUR_CC("iCal"), &name);
    // No file from the save dialog means there is nothing to write.
    if (file) ICal::Exporter::Export(*mDocument, file);
}
