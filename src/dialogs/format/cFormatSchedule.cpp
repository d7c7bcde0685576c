/*
 * Runs the schedule format dialog: settings of the view model and its document are copied into
 * members, edited on four tab pages and written back together. The constructor loads everything
 * through GetCache, and the setters here change only those copies. SetCache writes them back, then
 * recalculates what depends on them in a fixed order. The timeline unit ties the parts together,
 * since the period's duration and finish are converted with it.
 */
#include "dialogs/format/cFormatSchedule.h"

#include <exception>
#include <memory>
#include <string>

#include "core/date/cDateTime.h"
#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "database/calc/cDBCalcMgr.h"
#include "dialogs/format/ViewFormatCommon.h"
#include "document/cVPlnDB.h"
#include "document/ranges/cZOVRangeMgr.h"
#include "engine/calendar/cWrkCal.h"
#include "engine/calendar/rWrkDay.h"
#include "ui/control/cTab.h"
#include "ui/pane/cView.h"
#include "ui/panel/cCommonRange.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"
#include "viewmodel/dateline/rGridlineInfo.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/schedule/gantt/cSchedSRE.h"

using namespace VADIZ;

namespace {

constexpr const char* kFormatSchedule_Source = "UI/Dialogs/uiFormatSchedule";
// Set after Create has returned and cleared when Show ends, so code that runs during Create still
// gets null from Shown.
cFormatSchedule* sFormatSchedule_Shown = nullptr;

}  // namespace

cFormatSchedule* cFormatSchedule::Shown() { return sFormatSchedule_Shown; }

// The window lives for the length of this call and is freed on return. A std::exception thrown
// while the dialog is built or shown is logged and not passed on, so the caller is not told of it.
void cFormatSchedule::Show(cSchedSRE* view, DialogMode mode) {
    if (!view) return;
    std::unique_ptr<cDialogWindow> window;
    try {
        window.reset(cResourceManager::ReadDialog(kLayout, false));
        if (!window) throw cZOVException("aWindow is NULL", kFormatSchedule_Source, __LINE__);
        auto dialog = std::make_unique<cFormatSchedule>(window.get(), view, mode);
        window->AttachPaneHelper(dialog.get());
        // Once attached, the helper belongs to the window, so the unique_ptr must let go or the
        // dialog would be deleted twice. Until then it still frees the dialog if something throws.
        cFormatSchedule* d = dialog.release();
        d->mDisplayTab = ViewFormat_AttachPage<cFormatScheduleDisplayTab>(
            d, window.get(), kDisplayPage, "aDisplayView is NULL", kFormatSchedule_Source);
        d->mRangeTab = ViewFormat_AttachPage<cFormatScheduleRangeTab>(
            d, window.get(), kRangePage, "aRangeView is NULL", kFormatSchedule_Source);
        d->mDatelineTab = ViewFormat_AttachPage<cFormatScheduleDatelineTab>(
            d, window.get(), kDatelinePage, "aDatelineView is NULL", kFormatSchedule_Source);
        d->mGridlinesTab = ViewFormat_AttachPage<cFormatScheduleGridlinesTab>(
            d, window.get(), kGridlinesPage, "aGridlinesView is NULL", kFormatSchedule_Source);
        window->Create();
        sFormatSchedule_Shown = d;
        window->Show();
    } catch (const std::exception& e) {
        W_Bug((std::string("cFormatSchedule::Show - ") + e.what()).c_str());
    }
    sFormatSchedule_Shown = nullptr;
}

cFormatSchedule::cFormatSchedule(cDialogWindow* window, cSchedSRE* view, DialogMode mode)
    : mView(view), mFirstTab(mode), mWindow(window) {
    GetCache();
}

cFormatSchedule::~cFormatSchedule() {
    // The test keeps the end of one dialog from clearing the pointer to another.
    if (sFormatSchedule_Shown == this) sFormatSchedule_Shown = nullptr;
    DISP_Obj(mCalendarCopy);
}

cVPlnSRpt* cFormatSchedule::ViewModel() const { return mView ? mView->VPlnSRpt() : nullptr; }
cVPlnDB* cFormatSchedule::Document() const { return mView ? mView->utilDB() : nullptr; }

// The tab's number is added to the layout's, so tab 3 gives kLayout + 3; before the tab control is
// known the result is kLayout itself.
Long cFormatSchedule::GetHelpIndex() { return kLayout + (mTabControl ? mTabControl->GetControlValue() : 0); }

bool cFormatSchedule::HandleTabSetup(cTab* tab, ULong id) { return id == kTabControl && tab == mTabControl; }

// Catches the tab control once and picks the first tab: 1 to 4 as asked, anything else gives 1.
// Later calls return false because mTabControl is set.
bool cFormatSchedule::HandlePreSetup(cPane* pane, ULong id) {
    if (id != kTabControl || mTabControl) return false;
    mTabControl = dynamic_cast<cTab*>(pane);
    if (mTabControl) mTabControl->SetControlValue(mFirstTab >= 1 && mFirstTab <= 4 ? mFirstTab : 1);
    return true;
}

bool cFormatSchedule::HandleApplyButtonClick() {
    SetCache();
    return true;
}

// Takes minutes since midnight. The start gives way and the end stays: with the end at 1020, a
// start of 1100 becomes 1019. ValidateHelperParent is called only when the end forced the value.
void cFormatSchedule::SetHourDisplayStart(long minutes) {
    mHoursStart = ViewFormat_Clamp(Long(minutes), 0, 1439);
    if (mHoursEnd <= mHoursStart) {
        mHoursStart = mHoursEnd - 1;
        ValidateHelperParent();
    }
    SetDirty();
}

// Here the end gives way: with the start at 480, an end of 400 becomes 481. A start of at most
// 1439 keeps the pushed end within 1440.
void cFormatSchedule::SetHourDisplayEnd(long minutes) {
    mHoursEnd = ViewFormat_Clamp(Long(minutes), 1, 1440);
    if (mHoursStart >= mHoursEnd) {
        mHoursEnd = mHoursStart + 1;
        ValidateHelperParent();
    }
    SetDirty();
}

// Choosing unit 1 turns its mode 3 (shaded) into 2 (working time only); the modes of the other
// units are kept. The dialog is not marked dirty here, unlike in the hour setters.
void cFormatSchedule::SetTimelineUnit(Long unit) {
    mTimelineUnit = unit >= 1 && unit <= kUnits ? unit : 1;
    if (mTimelineUnit == 1 && mNonWorkingMode[0] == 3) mNonWorkingMode[0] = 2;
}

// ---- Loading ----

void cFormatSchedule::GetCache() {
    // Display settings come first because GetRangeCache converts with mTimelineUnit, which is
    // filled there.
    GetDisplayCache();
    GetWorkCalendarCache();
    GetRangeCache();
    GetDatelineCache();
    GetGridlineCache();
}

void cFormatSchedule::GetDisplayCache() {
    cVPlnSRpt* model = ViewModel();
    cVPlnDB* db = Document();
    if (!model) return;
    // Working time only (2) wins over shading (3) if the model reports both; 1 is neither. Units
    // count from 1 and the array from 0, so unit 1 is at index 0.
    for (Int u = 1; u <= kUnits; ++u)
        mNonWorkingMode[u - 1] = model->SRpt_WrkTimeOnly(u) ? 2 : model->SRpt_ShadeNonWrk(u) ? 3 : 1;
    const Int unit = model->SRpt_SchedUnits();
    mTimelineUnit = unit >= 1 && unit <= kUnits ? unit : 1;
    mDurationKind = ViewFormat_KindOfUnit(db ? db->getDurationUnits() : 0);
    mLoadedDurationKind = mDurationKind;
    const Int mode = model->SRpt_WeekMode();
    mWeekStartMode = mode == 1 || mode == 2 ? mode : 1;
    const Int day = model->SRpt_StartDayOfWeek();
    mWeekStartDay = day >= 1 && day <= 7 ? day : 1;
    mUseAppWeekStart = model->SRpt_UseAppStartDay();
    mNonWorkingColor = model->SRpt_NonWrkColor();
    mNonWorkingPattern = model->SRpt_NonWrkPattern();
    mAltRowColor = model->SRpt_AltRowColor();
    mAltRowPattern = model->SRpt_AltRowPattern();
    mAltRowMode = model->SRpt_AltRowMode();
}

void cFormatSchedule::GetWorkCalendarCache() {
    cVPlnDB* db = Document();
    cWrkCal* calendar = db ? db->getProjectWorkCalendar(kThisFileGUID) : nullptr;
    // The hours come from standard day 0, the same day SetDisplayCache writes. Without a calendar
    // they keep the values they had.
    if (calendar) ViewFormat_HoursOfDay(calendar->getStandardDay(0, true), mHoursStart, mHoursEnd);
    mLoadedHoursStart = mHoursStart;
    mLoadedHoursEnd = mHoursEnd;
    // An earlier copy is disposed of first, so loading again does not leak it. The dialog owns the
    // copy; the calendar itself stays with the document.
    DISP_Obj(mCalendarCopy);
    if (db && calendar) {
        mCalendarCopy = new cWrkCal(db);
        calendar->WrkCal_Duplicate(mCalendarCopy);
    }
}

void cFormatSchedule::GetRangeCache() {
    cVPlnSRpt* model = ViewModel();
    if (!model) return;
    mPeriodStart = model->SRpt_StartMom();
    const rMoment finish = model->SRpt_FinishMom();
    // An empty finish marks a period stored as start and duration. The value that is not stored is
    // computed in the current timeline unit, so both members are filled either way.
    mDurationBased = finish.isEmpty();
    if (mDurationBased) {
        mPeriodDuration = model->SRpt_Period_Duration();
        mPeriodFinish = cCommonRangeHelper::CalcEndMoment(mPeriodStart, mPeriodDuration, int(mTimelineUnit));
    } else {
        mPeriodFinish = finish;
        mPeriodDuration = cCommonRangeHelper::CalcDuration(mPeriodStart, finish, int(mTimelineUnit));
    }
}

void cFormatSchedule::GetDatelineCache() {
    cVPlnSRpt* model = ViewModel();
    if (!model) return;
    for (int n = 0; n < kDatelines; ++n)
        mDatelines[n] = ViewFormat_FromDateLine(model->SRpt_DateLine(Int(n)));
    // An interval on dateline 0 means that it follows the current date (mode 1); NilI means a
    // fixed moment (mode 2).
    mCurrentDateMode = model->SRpt_DateLine(0).interval != NilI ? 1 : 2;
}

void cFormatSchedule::GetGridlineCache() {
    cVPlnSRpt* model = ViewModel();
    if (!model) return;
    ViewFormat_GetGridline(*model, mGridlineMode, mGridlineStyle, mGridlineColor, mGridlineSize,
                           mGridlineFlags, mGridDivisions);
}

// ---- Applying ----

void cFormatSchedule::SetCache() {
    cVPlnSRpt* model = ViewModel();
    cVPlnDB* db = Document();
    // The setters called below use the model and document without testing them, so they rely on
    // this check.
    if (!model || !db) return;
    cDBCalcMgr* calc = db->DB_CalcMgr();
    SetDisplayCache();
    SetRangeCache();
    SetDatelineCache();
    SetGridlineCache();
    // The duration unit and calendar are read from the document again, because the setters above
    // may just have changed them. The schedule is then calculated before the fields and summaries
    // that follow.
    model->VPlnSRpt_VDate_ColumnHeadings_For_Mod_DurUnits(Int(db->getDurationUnits()));
    model->VPlnSRpt_VDate_WrkUnits_ForWorkCal(db->getProjectWorkCalendar(kThisFileGUID));
    model->calculateSchedule();
    if (calc) {
        for (UInt field : {5, 10, 15}) calc->DBCalcMgr_Recalc_All_For_Fld(1, field, false);
        for (UInt field : {65005, 65002, 65004, 65003}) calc->DBCalcMgr_Recalc_All_For_Fld(0, field, false);
    }
    db->DB_Flag_Mod(true, nullptr);
    model->SRpt_VDate();
    // Editors count from 1; inactive ones and those of another type are skipped. With
    // SRpt_NumLLckCols at 2, the column origin becomes 3.
    for (Long n = 1; n <= model->SRpt_Num_SREs(); ++n)
        if (auto* editor = dynamic_cast<cSchedSRE*>(model->SRpt_SRE(n)); editor && editor->SRE_Active())
            editor->SRE_Reset_ColOrigin(model->SRpt_NumLLckCols() + 1);
    // mPeriodFinish is used for a duration-based period too, so it must be kept in step with the
    // start and duration.
    if (mSetMasterRange)
        if (cZOVRangeMgr* ranges = db->getRangeMgr())
            ranges->ZOVRangeMgr_Set_MasterRange(mPeriodStart, mPeriodFinish, true);
    model->calculateSummaryBars(false);
    model->calculateGraphSummaries();
    model->calculateCriticalPath();
    model->calculateColumnSummaries();
    model->SRpt_VDate_All_SREs(1, 1);
    if (mSummariesChanged) model->SRpt_Regenerate_Summaries(true);
}

void cFormatSchedule::SetDisplayCache() {
    cVPlnSRpt* model = ViewModel();
    cVPlnDB* db = Document();
    for (Int u = 1; u <= kUnits; ++u) model->SRpt_Set_NonWrkTime_Choice(u, Int(mNonWorkingMode[u - 1]));
    const Int unit = mTimelineUnit >= 1 && mTimelineUnit <= kUnits ? Int(mTimelineUnit) : Int(1);
    // The unit is written only when it differs, so that the same unit does not cause the summaries
    // to be regenerated.
    if (unit != model->SRpt_SchedUnits()) {
        model->SRpt_Set_SchedUnits(unit);
        mSummariesChanged = true;
    }
    // An unchanged kind keeps the document's unit, elapsed or working.
    if (mDurationKind != mLoadedDurationKind) {
        const Long before = db->getDurationUnits();
        db->setDurationUnits(ViewFormat_WorkingUnitOfKind(mDurationKind));
        // Reading the unit back raises the flag only if the document's unit really changed.
        if (db->getDurationUnits() != before) mSummariesChanged = true;
    }
    ViewFormat_SetWeek(*model, mUseAppWeekStart, mWeekStartMode, mWeekStartDay, &mSummariesChanged);
    model->SRpt_Set_NonWrk_Look(mNonWorkingColor, mNonWorkingPattern);
    // Rewriting the day as one shift would drop its breaks, so only changed hours are written.
    if (mHoursStart != mLoadedHoursStart || mHoursEnd != mLoadedHoursEnd)
        if (cWrkCal* calendar = db->getProjectWorkCalendar(kThisFileGUID)) {
            rWrkDay day;
            day.clear();
            // The day gets a single shift: 480 to 1020 runs from 8:00 to 17:00.
            day.setShift(0, Int(mHoursStart), Int(mHoursEnd));
            calendar->setStandardDay(0, day);
        }
    model->SRpt_Set_AltRow(mAltRowColor, mAltRowPattern, mAltRowMode);
}

void cFormatSchedule::SetRangeCache() {
    cVPlnSRpt* model = ViewModel();
    rMoment empty;
    empty.clear();
    // Only one of finish and duration is stored; the other goes in empty or as NilL. GetRangeCache
    // depends on the empty finish to recognise a duration-based period.
    if (mDurationBased)
        model->SRpt_Store_Period(mPeriodStart, empty, mPeriodDuration);
    else
        model->SRpt_Store_Period(mPeriodStart, mPeriodFinish, NilL);
}

void cFormatSchedule::SetDatelineCache() {
    cVPlnSRpt* model = ViewModel();
    for (int n = 0; n < kDatelines; ++n) {
        rDateLine& line = model->SRpt_DateLine(Int(n));
        const auto& copy = mDatelines[n];
        if (n == 0 && mCurrentDateMode == 1) {
            // A line that already ran on an interval and keeps one has its moment left alone here;
            // otherwise it starts from the current moment.
            if (line.interval == NilI || copy.interval == NilI)
                line.moment = cDateTime::DateTime_Cur_Moment();
            line.interval = copy.interval;
        } else {
            line.interval = NilI;
            line.moment = copy.moment;
        }
        ViewFormat_ToDateLine(copy, line);
    }
}

void cFormatSchedule::SetGridlineCache() {
    ViewFormat_SetGridline(*ViewModel(), mGridlineMode, mGridlineStyle, mGridlineColor, mGridlineSize,
                           mGridlineFlags, mGridDivisions);
}
