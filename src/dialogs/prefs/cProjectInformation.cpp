/*
 * Edits a private copy of one project's start and work calendar and writes it back when the user
 * applies. The constructor loads calendar, start and finish for the file GUID; the setup handlers
 * show these fields, and the click handlers change only the calendar and the start.
 * HandleApplyButtonClick compares the copy with what the document holds at that moment, stores the
 * differences and recalculates. Closing the dialog in another way stores nothing, since no other
 * handler here calls a setter on the document.
 */
#include "dialogs/prefs/cProjectInformation.h"

#include <memory>

#include "core/date/cDateTime.h"
#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "core/text/cStr.h"
#include "document/cVPlnDB.h"
#include "ui/control/cClock.h"
#include "ui/control/cStaticText.h"
#include "ui/control/cWorkCalendarPopUp.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"
#include "viewmodel/report/cSRpt.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

using namespace VADIZ;

namespace {

constexpr const char* kProjectInformationSource = "UI/Dialogs/uiProjectInformation";

cProjectInformation* sProjectInformationShown = nullptr;

std::wstring ProjectInformationWide(const cStr& s) {
    std::wstring out;
    s.Str_Get(out);
    return out;
}

}  // namespace

cProjectInformation* cProjectInformation::Shown() { return sProjectInformationShown; }

void cProjectInformation::Show(cVPlnDB* db, const std::wstring& fileGUID) {
    std::unique_ptr<cDialogWindow> window(cResourceManager::ReadDialog(kLayout, false));
    if (!window) {
        W_Bug("cProjectInformation::Show(): Failed to create cDialogWindow");
        return;
    }
    try {
        auto* controller = new cProjectInformation(db, fileGUID);
        window->AttachPaneHelper(controller);
        window->Create();
        // Registered only once Create has returned, so Shown() still gives null while the window
        // is being created.
        sProjectInformationShown = controller;
        window->Show();
    } catch (const std::exception& e) {
        W_Bug((std::string("cProjectInformation::Show - ") + e.what()).c_str());
    }
    sProjectInformationShown = nullptr;
}

cProjectInformation::cProjectInformation(cVPlnDB* db, const std::wstring& fileGUID)
    : mDB(db), mFileGUID(fileGUID) {
    if (!mDB)
        throw cZOVException("cProjectInformation::cProjectInformation: db is NULL", kProjectInformationSource,
                            64);
    mDB->getProjectWorkCalendarId(mFileGUID, mCalendarID);
    mDB->getProjectStartMoment(mFileGUID, mStart);
    mDB->getProjectFinishMoment(mFileGUID, mFinish);
}

cProjectInformation::~cProjectInformation() {
    // Clears the entry only if it is this dialog's own, so the end of one controller cannot
    // unregister another.
    if (sProjectInformationShown == this) sProjectInformationShown = nullptr;
}

cDialogWindow* cProjectInformation::Window() const { return dynamic_cast<cDialogWindow*>(mHelperParent); }

bool cProjectInformation::HandlePreSetup(cPane*, ULong) { return false; }

bool cProjectInformation::HandleClockSetup(cClock* clock, ULong id) {
    if (!clock || (id != kStartDate && id != kStartTime)) return false;
    // Both clocks take a plain number: the date clock a day number, the time clock minutes since
    // midnight, so 510 stands for 08:30.
    clock->SetControlValue(id == kStartDate ? mStart.day : Long(mStart.minute));
    return true;
}

bool cProjectInformation::HandleClockClick(cClock* clock, ULong id) {
    if (!clock || (id != kStartDate && id != kStartTime)) return false;
    // A value that fails its test is dropped, yet the click still counts as handled. For the time,
    // 0 is midnight and valid, 1439 is 23:59 and 1440 is refused; the range is checked before the
    // narrowing to Int.
    const Long value = clock->GetControlValue();
    // A cleared field keeps the start it had: a project cannot start on no day.
    if (id == kStartDate && value != NilL && value != 0)
        mStart.day = value;
    else if (id == kStartTime && value != NilI && value >= 0 && value < 1440)
        mStart.minute = Int(value);
    ValidateHelperParent();
    return true;
}

bool cProjectInformation::HandleStaticTextSetup(cStaticText* text, ULong id) {
    if (!text) return false;
    cStr shown;
    switch (id) {
    case kFinishDate:
        // This is the finish read at construction; a new start chosen in the dialog does not move
        // it.
        cDateTime::DateTime_DateStr_From_DayNum(mFinish.day, &shown, 3, 7);
        text->SetDescriptor(ProjectInformationWide(shown));
        return true;
    case kFinishTime:
        cDateTime::DateTime_TimeStr_From_MinNum(mFinish.minute, &shown, -1);
        text->SetDescriptor(ProjectInformationWide(shown));
        return true;
    case 1004:
    case 1006:
    case 1009:
    case 1011:
        return true;
    default:
        return false;
    }
}

bool cProjectInformation::HandleWorkCalendarPopUpSetup(cWorkCalendarPopUp* popup, ULong id) {
    if (id != kCalendarPopUp || !popup) return false;
    popup->SetupList(mDB, mCalendarID);
    return true;
}

bool cProjectInformation::HandleWorkCalendarPopUpClick(cWorkCalendarPopUp* popup, ULong id) {
    if (id != kCalendarPopUp || !popup) return false;
    mCalendarID = popup->GetControlValue();
    ValidateHelperParent();
    return true;
}

bool cProjectInformation::HandleWorkCalendarPopUpOkToAdd(cWorkCalendarPopUp*, ULong id, OkToAdd& ok) {
    if (id != kCalendarPopUp) return false;
    ok.mOk = true;
    return true;
}

bool cProjectInformation::HandleApplyButtonClick() {
    bool changed = false;
    Long current = 0;
    mDB->getProjectWorkCalendarId(mFileGUID, current);
    if (mCalendarID != current) {
        mDB->setProjectWorkCalendarId(mFileGUID, mCalendarID);
        // Runs only for the document's own project; a sub-project's calendar change goes straight
        // on to the recalculation below.
        if (mFileGUID == kThisFileGUID)
            if (auto* model = dynamic_cast<cSRpt*>(mDB->DB_Rpt(1))) model->SRpt_VDate_All_SREs(1, 1);
        changed = true;
    }
    rMoment stored;
    mDB->getProjectStartMoment(mFileGUID, stored);
    if (cDateTime::DateTime_Compare_Moment(mStart, stored) != 0) {
        mDB->setProjectStartMoment(mFileGUID, mStart);
        // The finish is put on the new start, so the old one cannot end up before it: moving the
        // start from day 100 to 130 with a finish on day 120 would otherwise store a project that
        // ends before it begins.
        mDB->setProjectFinishMoment(mFileGUID, mStart);
        changed = true;
    }
    // The schedule is calculated first, ahead of the summaries and the critical path. If the
    // report is null or of another kind, the cast gives null and the new values stay stored
    // without a recalculation.
    if (changed)
        if (auto* schedule = dynamic_cast<cVPlnSRpt*>(mDB->DB_Rpt(1))) {
            schedule->calculateSchedule();
            schedule->calculateSummaryBars(true);
            schedule->calculateColumnSummaries();
            schedule->calculateGraphSummaries();
            schedule->calculateCriticalPath();
        }
    return true;
}
