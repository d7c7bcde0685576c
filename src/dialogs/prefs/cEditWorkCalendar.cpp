/*
 * Edits one work calendar of a document on a duplicate, so nothing reaches the document before a
 * save. SetWorkCalendar is the centre: it saves the calendar being left, duplicates the new one,
 * hands it to the panel and only then releases the old duplicate. Panel edits flow back through
 * HandleCommonViewModified, which also sets the modified flag that decides whether a save does
 * anything. After a successful save, AfterSave updates the resource link, the schedule and the
 * front window. New, Delete and the pop-up menu all end in SetWorkCalendar.
 */
#include "dialogs/prefs/cEditWorkCalendar.h"

#include <memory>
#include <string>

#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "core/text/cDialogStrings.h"
#include "core/text/cStr.h"
#include "database/file/cFileObj.h"
#include "dialogs/prefs/cNewWorkCalendar.h"
#include "document/cVPlnDB.h"
#include "engine/calendar/WorkCalendarDB.h"
#include "engine/calendar/cWrkCal.h"
#include "shell/window/cDocumentWindow.h"
#include "ui/alert/cQwikBox.h"
#include "ui/control/cPushButton.h"
#include "ui/control/cWorkCalendarPopUp.h"
#include "ui/pane/cView.h"
#include "ui/panel/cCommonView.h"
#include "ui/panel/cCommonWorkCalendar.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"
#include "viewmodel/report/cSRpt.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

using namespace VADIZ;

namespace {

constexpr const char* kEditWorkCalendarSource = "UI/Dialogs/uiEditWorkCalendar";
// Resources file field 17: the calendar a resource's own calendar is based on.
constexpr UInt kEditWorkCalendarRsrcBase = 17;

cEditWorkCalendar* sEditWorkCalendarShown = nullptr;

// The editor's own dialog strings, read when the window has none.
constexpr Long kEditWorkCalendarStrings = 1030;

}  // namespace

cEditWorkCalendar* cEditWorkCalendar::Shown() { return sEditWorkCalendarShown; }

void cEditWorkCalendar::Show(cVPlnDB* document, Long calendarId) {
    std::unique_ptr<cDialogWindow> window(cResourceManager::ReadDialog(kLayout, false));
    if (!window) {
        W_Bug("cEditWorkCalendar::Show(): Failed to create cDialogWindow");
        return;
    }
    try {
        // The window owns its controller.
        auto* controller = new cEditWorkCalendar(document, calendarId);
        window->AttachPaneHelper(controller);
        window->Create();
        // Set only after Create, so Shown() does not return this controller while the window's
        // panes are being created.
        sEditWorkCalendarShown = controller;
        window->Show();
    } catch (const std::exception& e) {
        W_Bug((std::string("cEditWorkCalendar::Show - ") + e.what()).c_str());
    }
    // Also reached after an exception, so Shown() never keeps pointing at a controller that is
    // destroyed with the window on return.
    sEditWorkCalendarShown = nullptr;
}

cEditWorkCalendar::cEditWorkCalendar(cVPlnDB* document, Long calendarId) : m_DB(document) {
    // Thrown before the document is first used. When it comes from Show, the exception is caught
    // there and logged, and no dialog appears.
    if (!m_DB)
        throw cZOVException("cEditWorkCalendar::cEditWorkCalendar: m_DB == NULL", kEditWorkCalendarSource,
                            60);
    if (calendarId == 0) m_DB->getProjectWorkCalendarId(kThisFileGUID, calendarId);
    // No panel is known yet, so this only makes the duplicate and leaves mPanelStale set.
    // HandleCommonViewSetup loads the panel later.
    SetWorkCalendar(calendarId);
}

cEditWorkCalendar::~cEditWorkCalendar() {
    if (sEditWorkCalendarShown == this) sEditWorkCalendarShown = nullptr;
    // The controller holds its own reference to the duplicate and gives it up here, whether or not
    // it was saved.
    if (mWorkingCopy) mWorkingCopy->release();
}

cDialogWindow* cEditWorkCalendar::Window() const { return dynamic_cast<cDialogWindow*>(mHelperParent); }

void cEditWorkCalendar::SetWorkCalendar(Long id) {
    // Picking the calendar already shown must not replace the duplicate, or its unsaved edits
    // would be lost.
    if (id == mCalendarId && mWorkingCopy) return;
    // A refused save stops the switch before mCalendarId changes, so the old calendar stays
    // current together with its edits.
    if (mWorkingCopy && !SaveCurrentWorkCalendar(true)) return;
    WorkCalendarDB* table = m_DB->getWorkCalendarDB();
    // An unknown id also leaves the current calendar in place, though its changes have been saved
    // by then.
    if (!table->hasWorkCalendar(id)) return;
    mCalendarId = id;
    mModified = false;
    cWrkCal* previous = mWorkingCopy;
    mWorkingCopy = table->getWorkCalendar(id)->WrkCal_Duplicate(nullptr);
    // The panel lets go of the previous copy before it goes.
    mPanelStale = true;
    if (mCalendarView) LoadPanel();
    if (previous) previous->release();
    // Sends the setup message through the window so that the pop-up menu and Delete button follow
    // the new calendar. The panel was loaded just above, so its setup finds the flag cleared.
    if (cDialogWindow* window = Window()) window->BroadcastPaneMessage(kMsgSetup, nullptr);
}

void cEditWorkCalendar::LoadPanel() {
    // Cleared before InitValues because that call runs the setups again, and a flag still set
    // would make HandleCommonViewSetup load the panel once more.
    mPanelStale = false;
    auto* schedule = dynamic_cast<cSRpt*>(m_DB->DB_Rpt(1));
    // Non-working time takes its colour and pattern from report 1. Without such a report the panel
    // gets light grey and pattern 0.
    const cZOVColor colour = schedule ? schedule->SRpt_NonWrkColor() : cZOVColor::lightGray;
    const Long pattern = schedule ? schedule->SRpt_NonWrkPattern() : 0;
    mCalendarView->mChanged = false;
    mCalendarView->InitValues(mWorkingCopy, colour, pattern, m_DB);
}

// There are three outcomes. Saved: AfterSave runs and the result is true. Not saved but allowed to
// proceed: the modified flags are cleared and the result is true. Not saved and not allowed to
// proceed: the flags stay set and the result is false. With nothing modified it returns true at
// once.
bool cEditWorkCalendar::SaveCurrentWorkCalendar(bool ask) {
    if (!mWorkingCopy || !mModified || !mCalendarView) return true;
    bool proceed = false;
    const bool saved = mCalendarView->SaveWorkCalendar(ask, m_DB, mWorkingCopy, proceed);
    if (!saved) {
        if (proceed) {
            mModified = false;
            mCalendarView->mChanged = false;
        }
        ValidateHelperParent();
        return proceed;
    }
    AfterSave(*mWorkingCopy);
    mModified = false;
    mCalendarView->mChanged = false;
    ValidateHelperParent();
    return true;
}

void cEditWorkCalendar::AfterSave(const cWrkCal& stored) {
    const Long id = stored.getCalendarId();
    // A resource calendar's base may have changed in the editor, so the base id is also written to
    // the resource that owns the calendar. The search stops at the first match.
    if (stored.getCalendarType() == cWrkCal::kResourceCalendarType) {
        const cFileObj* resources = m_DB->DB_File(::kResourcesFile);
        const UInt last = resources ? resources->File_Highest_RecID() : 0;
        // The test against 0 ends the loop if the unsigned counter wraps, which would happen if
        // the highest record id were the largest UInt.
        for (UInt resource = 1; resource != 0 && resource <= last; ++resource) {
            if (resources->File_Record_Free(resource, nullptr)) continue;
            Long own = 0;
            m_DB->getResourceWorkCalendarId(Long(resource), own);
            if (own != id) continue;
            m_DB->DB_Set_Long(::kResourcesFile, kEditWorkCalendarRsrcBase, resource,
                              stored.getBaseCalendarId());
            break;
        }
    }
    auto* schedule = dynamic_cast<cVPlnSRpt*>(m_DB->DB_Rpt(1));
    Long projectId = 0;
    m_DB->getProjectWorkCalendarId(kThisFileGUID, projectId);
    // Reports 1 and 2 are handled here only if the stored calendar is the project's own.
    if (id == projectId)
        for (Int report : {1, 2})
            if (auto* model = dynamic_cast<cSRpt*>(m_DB->DB_Rpt(report))) model->SRpt_VDate_All_SREs(1, 1);
    // This recalculation runs for every stored calendar, not just the project's. The schedule is
    // calculated before the summaries and the critical path.
    if (schedule) {
        schedule->VPlnSRpt_VDate_WrkUnits_ForWorkCal(m_DB->getProjectWorkCalendar(kThisFileGUID));
        schedule->calculateSchedule();
        schedule->calculateSummaryBars(true);
        schedule->calculateColumnSummaries();
        schedule->calculateGraphSummaries();
        schedule->calculateCriticalPath();
    }
    if (cDocumentWindow* front = cDocumentWindow::frontDocumentWindowForDB(m_DB, true)) front->invalidate();
}

// Looks for the text in the window first and then in the editor's own strings. The answer comes
// back in first, which Delete reads as consent when two buttons are shown.
void cEditWorkCalendar::ShowMessage(Long index, bool twoButtons, bool& first) const {
    std::wstring text;
    if (cDialogWindow* window = Window()) window->GetDialogString(text, index);
    if (text.empty()) {
        std::unique_ptr<cDialogStrings> own(cResourceManager::ReadDialogStrings(kEditWorkCalendarStrings));
        if (own) text = own->GetString(index);
    }
    cStr shown;
    shown.Str_Cpy(text);
    first = cQwikBox::QwikBox_SHOW(&shown, twoButtons ? cQwikBox::kButtTwo : cQwikBox::kButtOne,
                                   twoButtons ? cQwikBox::kIconCaution : cQwikBox::kIconNote);
}

bool cEditWorkCalendar::HandlePreSetup(cPane* pane, ULong id) {
    switch (id) {
    case kMainView:
        if (!mMainView) mMainView = dynamic_cast<cView*>(pane);
        break;
    case kCalendarPopUp:
        if (!mCalendarPopUp) mCalendarPopUp = dynamic_cast<cWorkCalendarPopUp*>(pane);
        break;
    case kNewButton:
        if (!mNewButton) mNewButton = dynamic_cast<cPushButton*>(pane);
        break;
    case kDeleteButton:
        if (!mDeleteButton) mDeleteButton = dynamic_cast<cPushButton*>(pane);
        break;
    case kCalendarView:
        // The pane is only a container. What is kept is the helper attached to it, and a failed
        // cast leaves the pointer null.
        if (!mCalendarView)
            if (auto* view = dynamic_cast<cCommonView*>(pane))
                mCalendarView = dynamic_cast<cCommonWorkCalendarHelper*>(view->GetPaneHelper());
        break;
    default:
        break;
    }
    return false;
}

bool cEditWorkCalendar::HandleViewSetup(cView* view, ULong id) {
    return id == kMainView && view == mMainView;
}

bool cEditWorkCalendar::HandleCommonViewSetup(cCommonView* view, ULong id) {
    if (id != kCalendarView || !view) return false;
    auto* panel = dynamic_cast<cCommonWorkCalendarHelper*>(view->GetPaneHelper());
    if (!panel || panel != mCalendarView) return true;
    // Loading the panel runs its setups again, which reach here once more: load each copy once.
    if (!mPanelStale && panel->mCalendar == mWorkingCopy) return true;
    LoadPanel();
    return true;
}

bool cEditWorkCalendar::HandleCommonViewModified(cCommonView* view, ULong id) {
    if (id != kCalendarView || !mCalendarView) return false;
    (void)view;
    // Copies the panel's edits into the duplicate and passes mModified along.
    // SaveCurrentWorkCalendar skips the save while that flag is false.
    mCalendarView->RetrieveValues(mWorkingCopy, mModified);
    return true;
}

bool cEditWorkCalendar::HandleWorkCalendarPopUpSetup(cWorkCalendarPopUp* popup, ULong id) {
    if (id != kCalendarPopUp || !popup || popup != mCalendarPopUp) return false;
    popup->SetupList(m_DB, mCalendarId);
    return true;
}

bool cEditWorkCalendar::HandleWorkCalendarPopUpClick(cWorkCalendarPopUp* popup, ULong id) {
    if (id != kCalendarPopUp || !popup || popup != mCalendarPopUp) return false;
    // The switch may be refused. The pop-up menu's setup selects mCalendarId, so setting it up
    // again shows the calendar that is really current.
    SetWorkCalendar(popup->GetControlValue());
    ValidateHelperParent();
    return true;
}

bool cEditWorkCalendar::HandlePushButtonSetup(cPushButton* button, ULong id) {
    if (id != kDeleteButton || !button || button != mDeleteButton) return false;
    // Delete is not offered for a calendar that belongs to a resource.
    const bool resource = mWorkingCopy && mWorkingCopy->getCalendarType() == cWrkCal::kResourceCalendarType;
    if (resource)
        button->Disable();
    else
        button->Enable();
    return true;
}

bool cEditWorkCalendar::HandlePushButtonClick(cPushButton* button, ULong id) {
    if (!button) return false;
    if (id == kNewButton) {
        New();
        return true;
    }
    if (id == kDeleteButton) {
        Delete();
        return true;
    }
    return false;
}

void cEditWorkCalendar::New() {
    // Pending edits are settled before the new calendar dialog opens. If the save is refused, no
    // calendar is created.
    if (!SaveCurrentWorkCalendar(true)) return;
    Long id = 0;
    cNewWorkCalendar::Show(m_DB, id);
    if (mCalendarPopUp) mCalendarPopUp->SetupList(m_DB, id);
    // The id stays 0 if the dialog supplied no calendar, and the current one is then kept.
    if (id != 0) SetWorkCalendar(id);
    ValidateHelperParent();
}

void cEditWorkCalendar::Delete() {
    bool first = false;
    // Use is checked before the question, so the user is never asked to confirm a deletion that
    // would be refused.
    if (WorkCalendarUtils::IsCalendarInUse(m_DB, mCalendarId)) {
        ShowMessage(kInUseString, false, first);
        return;
    }
    ShowMessage(kAskDeleteString, true, first);
    if (!first) return;
    m_DB->getWorkCalendarDB()->deleteWorkCalendar(mCalendarId);
    // The deleted calendar's unsaved changes go with it.
    mModified = false;
    Long projectId = 0;
    m_DB->getProjectWorkCalendarId(kThisFileGUID, projectId);
    // Since mModified is false by now, the switch skips the save and cannot write the deleted
    // calendar back. The editor moves to the project calendar.
    SetWorkCalendar(projectId);
    ValidateHelperParent();
}

bool cEditWorkCalendar::HandleApplyButtonClick() {
    // OK saves without the question that the other paths ask. On failure the false result is
    // passed on and the edits remain.
    if (SaveCurrentWorkCalendar(false)) return true;
    ValidateHelperParent();
    return false;
}
