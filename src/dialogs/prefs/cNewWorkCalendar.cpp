/*
 * Lets the user make a new work calendar by copying an existing one under another name, and gives
 * the new calendar's id to the caller. The constructor starts from the project's own calendar and
 * an offered name; the pop-up and name field handlers then change mSourceCalendarId and mName.
 * Nothing is added to the document until HandleApplyButtonClick duplicates the source and stores
 * the copy. Show reads the id from the controller while the window that owns it still exists.
 */
#include "dialogs/prefs/cNewWorkCalendar.h"

#include <memory>

#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "core/text/cStr.h"
#include "document/cVPlnDB.h"
#include "engine/calendar/WorkCalendarDB.h"
#include "engine/calendar/cWrkCal.h"
#include "ui/alert/cQwikBox.h"
#include "ui/control/cEditText.h"
#include "ui/control/cStaticText.h"
#include "ui/control/cWorkCalendarPopUp.h"
#include "ui/pane/cView.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"

using namespace VADIZ;

namespace {

constexpr const char* kNewWorkCalendarSource = "UI/Dialogs/uiNewWorkCalendar";

cNewWorkCalendar* sNewWorkCalendarShown = nullptr;

cStr NewWorkCalendar_Str(const std::wstring& text) {
    cStr s;
    s.Str_Cpy(text);
    return s;
}

std::wstring NewWorkCalendar_Wide(const cStr& text) {
    std::wstring out;
    text.Str_Get(out);
    return out;
}

}  // namespace

cNewWorkCalendar* cNewWorkCalendar::Shown() { return sNewWorkCalendarShown; }

// The id is left untouched when the window cannot be read and becomes 0 when an exception is
// caught, including the constructor's for a null document. Otherwise it receives mNewCalendarId,
// which changes only when OK has added a calendar.
void cNewWorkCalendar::Show(cVPlnDB* document, Long& newCalendarId) {
    std::unique_ptr<cDialogWindow> window(cResourceManager::ReadDialog(kLayout, false));
    if (!window) {
        W_Bug("cNewWorkCalendar::Show(): Failed to create cDialogWindow");
        return;
    }
    try {
        // The window owns its controller.
        auto* controller = new cNewWorkCalendar(document);
        window->AttachPaneHelper(controller);
        window->Create();
        sNewWorkCalendarShown = controller;
        window->Show();
        sNewWorkCalendarShown = nullptr;
        newCalendarId = controller->mNewCalendarId;
    } catch (const std::exception& e) {
        W_Bug((std::string("cNewWorkCalendar::Show - ") + e.what()).c_str());
        newCalendarId = 0;
    }
    sNewWorkCalendarShown = nullptr;
}

cNewWorkCalendar::cNewWorkCalendar(cVPlnDB* document) : m_vplnDB(document) {
    // Checked first because the next lines, and the handlers later, use the document without
    // testing it again.
    if (!m_vplnDB)
        throw cZOVException("cNewWorkCalendar::cNewWorkCalendar: m_vplnDB == NULL", kNewWorkCalendarSource,
                            40);
    m_vplnDB->getProjectWorkCalendarId(kThisFileGUID, mSourceCalendarId);
    setUnigueName(NewWorkCalendar_Wide(cStr(kCalendarTexts, kOfferedName, cStr::kXMLStrings)));
}

cNewWorkCalendar::~cNewWorkCalendar() {
    if (sNewWorkCalendarShown == this) sNewWorkCalendarShown = nullptr;
}

void cNewWorkCalendar::setUnigueName(std::wstring name) {
    cStr unique;
    // MakeUnigueName writes its result to unique, and that text, not the one passed in, becomes
    // mName. The offered name can thus differ from the text of the string collection.
    WorkCalendarUtils::MakeUnigueName(m_vplnDB, NewWorkCalendar_Str(name), 0, unique);
    mName = NewWorkCalendar_Wide(unique);
}

bool cNewWorkCalendar::isUnigueName(std::wstring name) {
    return !WorkCalendarUtils::IsUnigueName(m_vplnDB, NewWorkCalendar_Str(name), 0);
}

bool cNewWorkCalendar::HandlePreSetup(cPane* pane, ULong id) {
    switch (id) {
    case kMainView:
        // The first pane seen for an id is kept, and a later one does not replace it. Handlers
        // refuse controls other than those noted here.
        if (!mMainView) mMainView = dynamic_cast<cView*>(pane);
        return false;
    case kLabel:
        if (!mLabel) mLabel = dynamic_cast<cStaticText*>(pane);
        return false;
    case kNameEdit:
        if (!mNameEdit) mNameEdit = dynamic_cast<cEditText*>(pane);
        return false;
    case kSourcePopUp:
        if (!mSourcePopUp) mSourcePopUp = dynamic_cast<cWorkCalendarPopUp*>(pane);
        return false;
    default:
        return false;
    }
}

bool cNewWorkCalendar::HandleEditTextSetup(cEditText* edit, ULong id) {
    if (id != kNameEdit || !edit || edit != mNameEdit) return false;
    edit->SetDescriptor(mName);
    return true;
}

bool cNewWorkCalendar::HandleEditTextModified(cEditText* edit, ULong id) {
    if (id != kNameEdit || !edit || edit != mNameEdit) return false;
    std::wstring typed;
    edit->GetDescriptor(typed);
    if (isUnigueName(typed)) {
        // mName changes only for an accepted name: after "A" is accepted and "B" refused, OK still
        // names the copy "A".
        mName = typed;
        return true;
    }
    // The field keeps what was typed; OK uses the last name accepted.
    const std::wstring text =
        typed + L" " + NewWorkCalendar_Wide(cStr(kCalendarTexts, kNameTaken, cStr::kXMLStrings));
    const cStr shown = NewWorkCalendar_Str(text);
    cQwikBox::QwikBox_SHOW(&shown, cQwikBox::kButtOne, cQwikBox::kIconNote);
    return true;
}

bool cNewWorkCalendar::HandleWorkCalendarPopUpSetup(cWorkCalendarPopUp* popup, ULong id) {
    if (id != kSourcePopUp || !popup || popup != mSourcePopUp) return false;
    popup->SetupList(m_vplnDB, mSourceCalendarId);
    popup->Enable();
    return true;
}

bool cNewWorkCalendar::HandleWorkCalendarPopUpClick(cWorkCalendarPopUp* popup, ULong id) {
    if (id != kSourcePopUp || !popup || popup != mSourcePopUp) return false;
    // The pop-up's control value is used as a calendar id and not as a position in the list; it is
    // the same kind of value that SetupList receives.
    mSourceCalendarId = popup->GetControlValue();
    ValidateHelperParent();
    return true;
}

// Agrees to each calendar the pop-up asks about, so this dialog filters none out.
bool cNewWorkCalendar::HandleWorkCalendarPopUpOkToAdd(cWorkCalendarPopUp*, ULong id, OkToAdd& ok) {
    if (id != kSourcePopUp) return false;
    ok.mOk = true;
    return true;
}

// Returns true on each path, also when no copy was made; only mNewCalendarId shows whether a
// calendar was added.
bool cNewWorkCalendar::HandleApplyButtonClick() {
    if (mSourceCalendarId == 0) return true;
    WorkCalendarDB* table = m_vplnDB->getWorkCalendarDB();
    // Tested before the fetch, so an id without a calendar in the table ends here and source is
    // not read.
    if (!table->hasWorkCalendar(mSourceCalendarId)) return true;
    const cWrkCal* source = table->getWorkCalendar(mSourceCalendarId);
    // An empty name falls back on the source calendar's name, passed through setUnigueName because
    // the source itself already uses it.
    if (mName.empty()) setUnigueName(NewWorkCalendar_Wide(source->getCalendarName()));
    cWrkCal* copy = source->WrkCal_Duplicate(nullptr);
    if (!copy) return true;
    // The copy is named before it is added, so the table receives it complete. The source is const
    // and stays unchanged. After the call below this code neither uses nor releases the copy.
    copy->setCalendarName(NewWorkCalendar_Str(mName));
    mNewCalendarId = table->addWorkCalendar(copy);
    return true;
}
