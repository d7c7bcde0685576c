/*
 * Runs the resource view format dialog on a working copy. Show builds the window, and the dialog's
 * constructor loads the copy from the view model and document before the four tabs are attached.
 * The tabs' setup handlers display the copy, and their click and modified handlers change only the
 * copy. The apply button calls SetCache, which writes everything to the model and document and
 * then recalculates and redraws. The timeline unit is shared state: it decides which Display
 * controls are enabled and how the Range tab converts between duration and finish.
 */
#include "dialogs/format/cFormatResource.h"

#include <exception>
#include <memory>
#include <string>

#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "database/calc/cDBCalcMgr.h"
#include "dialogs/format/ViewFormatCommon.h"
#include "document/cVPlnDB.h"
#include "ui/control/cCheckBox.h"
#include "ui/control/cColorPopUp.h"
#include "ui/control/cControlGroup.h"
#include "ui/control/cGroupBox.h"
#include "ui/control/cPatternPopUp.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/control/cRadioButton.h"
#include "ui/control/cStaticText.h"
#include "ui/control/cTab.h"
#include "ui/panel/cCommonGridline.h"
#include "ui/panel/cCommonRange.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"
#include "viewmodel/dateline/rDateLine.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/resource/cRsrcSRE.h"

using namespace VADIZ;

namespace {

constexpr const char* kFormatResource_Source = "UI/Dialogs/uiFormatResource";
// Non-owning pointer to the dialog now on screen; Show sets it just before the window is shown and
// clears it afterwards.
cFormatResource* sFormatResource_Shown = nullptr;

enum : ULong {
    kFmtRsrc_UnitPopup = 1007,
    kFmtRsrc_NonWorkColor = 1025,
    kFmtRsrc_NonWorkPattern = 1027,
    kFmtRsrc_WeekGroup = 1030,
    kFmtRsrc_WeekBegins = 1012,
    kFmtRsrc_WeekEnds = 1013,
    kFmtRsrc_WeekDayPopup = 1015,
    kFmtRsrc_UseAppWeek = 1035,
};
// Check box control values, translated to and from the bool in the working copy.
constexpr Long kFmtRsrc_Checked = 2, kFmtRsrc_Unchecked = 8;

// Condition for the non-working colour, pattern and their captions: they are enabled for timeline
// units 1 and 2 only.
bool FormatResource_HoursOrDays(const cFormatResource& d) {
    return d.mTimelineUnit == 1 || d.mTimelineUnit == 2;
}
// Condition for the week start controls: units 1 to 3, and only while the application's own week
// start is not in use. Unit 3 with the check box set therefore disables them.
bool FormatResource_WeekEnabled(const cFormatResource& d) {
    return d.mTimelineUnit <= 3 && !d.mUseAppWeekStart;
}

}  // namespace

cFormatResource* cFormatResource::Shown() { return sFormatResource_Shown; }

void cFormatResource::Show(cRsrcSRE* view, DialogMode mode) {
    if (!view) return;
    std::unique_ptr<cDialogWindow> window;
    try {
        // The window stays in a unique_ptr throughout, so it is destroyed on normal return and
        // when an exception leaves the block.
        window.reset(cResourceManager::ReadDialog(kLayout, false));
        if (!window) throw cZOVException("aWindow is NULL", kFormatResource_Source, __LINE__);
        auto dialog = std::make_unique<cFormatResource>(window.get(), view, mode);
        window->AttachPaneHelper(dialog.get());
        // After the helper is attached to the window, release() ends this function's ownership;
        // deleting the dialog here as well would leave the window with a dangling helper.
        cFormatResource* d = dialog.release();
        d->mDisplayTab = ViewFormat_AttachPage<cFormatResourceDisplayTab>(
            d, window.get(), kDisplayPage, "aDisplayView is NULL", kFormatResource_Source);
        d->mRangeTab = ViewFormat_AttachPage<cFormatResourceRangeTab>(
            d, window.get(), kRangePage, "aRangeView is NULL", kFormatResource_Source);
        d->mDatelineTab = ViewFormat_AttachPage<cFormatResourceDatelineTab>(
            d, window.get(), kDatelinePage, "aDatelineView is NULL", kFormatResource_Source);
        d->mGridlinesTab = ViewFormat_AttachPage<cFormatResourceGridlinesTab>(
            d, window.get(), kGridlinesPage, "aGridlinesView is NULL", kFormatResource_Source);
        // The pages are attached before Create, so their helpers are in place when the controls
        // are set up.
        window->Create();
        sFormatResource_Shown = d;
        window->Show();
    } catch (const std::exception& e) {
        // A std::exception ends here: a failed layout or page is logged and the caller simply gets
        // no dialog.
        W_Bug((std::string("cFormatResource::Show - ") + e.what()).c_str());
    }
    sFormatResource_Shown = nullptr;
}

cFormatResource::cFormatResource(cDialogWindow* window, cRsrcSRE* view, DialogMode mode)
    : mView(view), mFirstTab(mode), mWindow(window) {
    // The copy must be filled before any control is set up, because the setup handlers read only
    // from it.
    GetCache();
}

cVPlnSRpt* cFormatResource::ViewModel() const { return mView ? mView->VPlnSRpt() : nullptr; }
cVPlnDB* cFormatResource::Document() const { return mView ? mView->utilDB() : nullptr; }

// Help topics follow the layout number by tab: 2260 plus tab 3 gives 2263, and 2260 alone is used
// before the tab control is known.
Long cFormatResource::GetHelpIndex() { return kLayout + (mTabControl ? mTabControl->GetControlValue() : 0); }

bool cFormatResource::HandleTabSetup(cTab* tab, ULong id) { return id == kTabControl && tab == mTabControl; }

bool cFormatResource::HandlePreSetup(cPane* pane, ULong id) {
    // Only the first call is taken: it remembers the tab control and selects the opening tab, so a
    // later pre-setup cannot throw the user back to it. An opening tab outside 1 to 4 becomes 1.
    if (id != kTabControl || mTabControl) return false;
    mTabControl = dynamic_cast<cTab*>(pane);
    if (mTabControl) mTabControl->SetControlValue(mFirstTab >= 1 && mFirstTab <= 4 ? mFirstTab : 1);
    return true;
}

bool cFormatResource::HandleApplyButtonClick() {
    SetCache();
    return true;
}

void cFormatResource::GetCache() {
    // Must come first, since GetRangeCache uses the timeline unit loaded here to derive the finish
    // or the duration.
    GetDisplayCache();
    GetRangeCache();
    GetDatelineCache();
    GetGridlineCache();
}

void cFormatResource::GetDisplayCache() {
    cVPlnSRpt* model = ViewModel();
    cVPlnDB* db = Document();
    if (!model) return;
    const Int unit = model->SRpt_SchedUnits();
    // Values outside the permitted range fall back to 1, here and for the week mode and day below,
    // so the popups and radios start from a valid choice.
    mTimelineUnit = unit >= 1 && unit <= 6 ? unit : 1;
    mWorkKind = ViewFormat_KindOfUnit(db ? db->getWorkUnits() : 0);
    // Kept unchanged as the reference with which SetCache decides whether the document's work unit
    // must be replaced.
    mLoadedWorkKind = mWorkKind;
    mNonWorkingColor = model->SRpt_NonWrkColor();
    mNonWorkingPattern = model->SRpt_NonWrkPattern();
    mUseAppWeekStart = model->SRpt_UseAppStartDay();
    const Int mode = model->SRpt_WeekMode();
    mWeekStartMode = mode == 1 || mode == 2 ? mode : 1;
    const Int day = model->SRpt_StartDayOfWeek();
    mWeekStartDay = day >= 1 && day <= 7 ? day : 1;
}

void cFormatResource::GetRangeCache() {
    cVPlnSRpt* model = ViewModel();
    if (!model) return;
    mPeriodStart = model->SRpt_StartMom();
    const rMoment finish = model->SRpt_FinishMom();
    // An empty stored finish means the period is defined by its duration. Whichever of finish and
    // duration is not stored is calculated, so the Range panel gets both.
    mDurationBased = finish.isEmpty();
    if (mDurationBased) {
        mPeriodDuration = model->SRpt_Period_Duration();
        mPeriodFinish = cCommonRangeHelper::CalcEndMoment(mPeriodStart, mPeriodDuration, int(mTimelineUnit));
    } else {
        mPeriodFinish = finish;
        mPeriodDuration = cCommonRangeHelper::CalcDuration(mPeriodStart, finish, int(mTimelineUnit));
    }
}

void cFormatResource::GetDatelineCache() {
    cVPlnSRpt* model = ViewModel();
    if (!model) return;
    for (int n = 0; n < kDatelines; ++n)
        mDatelines[n] = ViewFormat_FromDateLine(model->SRpt_DateLine(Int(n)));
}

void cFormatResource::GetGridlineCache() {
    if (cVPlnSRpt* model = ViewModel())
        ViewFormat_GetGridline(*model, mGridlineMode, mGridlineStyle, mGridlineColor, mGridlineSize,
                               mGridlineFlags, mGridDivisions);
}

bool cFormatResource::WeekChanges() const {
    cVPlnSRpt* model = ViewModel();
    if (!model) return false;
    // The copy is brought into range before comparing, but the model's values are not. A stored
    // day of 0 loads as 1 and so counts as a change even if the user touched nothing. The
    // application week check box plays no part.
    const Int mode = mWeekStartMode == 2 ? 2 : 1;
    const Int day = mWeekStartDay >= 1 && mWeekStartDay <= 7 ? Int(mWeekStartDay) : Int(1);
    return !(model->SRpt_WeekMode() == mode && model->SRpt_StartDayOfWeek() == day);
}

void cFormatResource::SetCache() {
    cVPlnSRpt* model = ViewModel();
    cVPlnDB* db = Document();
    // Both model and document are needed; without either one nothing at all is written.
    if (!model || !db) return;
    cDBCalcMgr* calc = db->DB_CalcMgr();
    // Must be decided before ViewFormat_SetWeek overwrites the model's week values, or the
    // comparison would find no difference.
    mWeekChanged = WeekChanges();

    const Int unit = mTimelineUnit >= 1 && mTimelineUnit <= 6 ? Int(mTimelineUnit) : Int(1);
    // The setter is called only for a real change of unit.
    if (unit != model->SRpt_SchedUnits()) model->SRpt_Set_SchedUnits(unit);
    // An unchanged kind keeps the document's unit, elapsed or working.
    if (mWorkKind != mLoadedWorkKind) db->setWorkUnits(ViewFormat_WorkingUnitOfKind(mWorkKind));
    ViewFormat_SetWeek(*model, mUseAppWeekStart, mWeekStartMode, mWeekStartDay, nullptr);
    model->SRpt_Set_NonWrk_Look(mNonWorkingColor, mNonWorkingPattern);

    // The finish is calculated again from start and duration, because the unit may have changed
    // since mPeriodFinish was derived: a duration of 3 loaded under unit 2 and applied under unit
    // 3 must span three of the new units. A period with a fixed finish is stored with NilL as its
    // duration.
    if (mDurationBased)
        model->SRpt_Store_Period(mPeriodStart,
                                 cCommonRangeHelper::CalcEndMoment(mPeriodStart, mPeriodDuration, unit),
                                 mPeriodDuration);
    else
        model->SRpt_Store_Period(mPeriodStart, mPeriodFinish, NilL);
    for (int n = 0; n < kDatelines; ++n) {
        // A reference into the model, so the assignments below change the stored dateline
        // directly.
        rDateLine& line = model->SRpt_DateLine(Int(n));
        // The current-date line keeps its moment and interval.
        if (n != 0) {
            line.interval = NilI;
            line.moment = mDatelines[n].moment;
        }
        ViewFormat_ToDateLine(mDatelines[n], line);
    }
    ViewFormat_SetGridline(*model, mGridlineMode, mGridlineStyle, mGridlineColor, mGridlineSize,
                           mGridlineFlags, mGridDivisions);

    // The calculation manager may be null, so each use is guarded; the rest of the update goes on
    // without it.
    if (calc) {
        calc->DBCalcMgr_Recalc_All_For_Fld(7, 7, true);
        calc->DBCalcMgr_Recalc_All_For_Fld(1, 22, true);
    }
    // Schedule and summaries are calculated only now, when the unit, week, period and lines are
    // all in the model.
    model->calculateSchedule();
    model->calculateSummaryBars(false);
    model->calculateColumnSummaries();
    // Done only when the week mode or day differed, by the answer taken before the model was
    // written.
    if (calc && mWeekChanged) calc->DBCalcMgr_Recalc_All_For_Fld(0, 65004, false);
    db->DB_Flag_Mod(true, nullptr);
    model->SRpt_VDate();
    // Editors are numbered from 1. Only active resource editors get their column origin reset, to
    // the column after the count returned by SRpt_NumLLckCols: a count of 2 gives origin 3.
    for (Long n = 1; n <= model->SRpt_Num_SREs(); ++n)
        if (auto* editor = dynamic_cast<cRsrcSRE*>(model->SRpt_SRE(n)); editor && editor->SRE_Active())
            editor->SRE_Reset_ColOrigin(model->SRpt_NumLLckCols() + 1);
    model->SRpt_VDate_All_SREs(1, 1);
    if (calc) calc->DBCalcMgr_Recalc_All_For_Fld(0, 65003, false);
    model->SRpt_Regenerate_Summaries(true);
}

// ---- Display ----

void cFormatResourceDisplayTab::Changed() {
    // Shared end of the tab's click handlers. Validation goes through the owner rather than this
    // tab, as the unit and the week check box affect other controls too.
    SetDirty();
    mOwner->ValidateHelperParent();
}

Long cFormatResourceDisplayTab::GetHelpIndex() { return mOwner->GetHelpIndex(); }

bool cFormatResourceDisplayTab::HandlePopUpMenuSetup(cPopUpMenu* popup, ULong id) {
    if (id == kFmtRsrc_UnitPopup) {
        popup->SetControlValue(mOwner->mTimelineUnit);
        return true;
    }
    if (id == kFmtRsrc_WeekDayPopup) {
        // The day is shown even while the popup is disabled, so turning off the application week
        // brings back the earlier choice.
        popup->SetControlValue(mOwner->mWeekStartDay);
        ViewFormat_ShowEnable(popup, FormatResource_WeekEnabled(*mOwner));
        return true;
    }
    return false;
}

bool cFormatResourceDisplayTab::HandlePopUpMenuClick(cPopUpMenu* popup, ULong id) {
    // A popup value outside the list, such as 0 for no selection, is stored as 1.
    const Long v = popup->GetControlValue();
    if (id == kFmtRsrc_UnitPopup)
        mOwner->mTimelineUnit = v >= 1 && v <= 6 ? v : 1;
    else if (id == kFmtRsrc_WeekDayPopup)
        mOwner->mWeekStartDay = v >= 1 && v <= 7 ? v : 1;
    else
        return false;
    Changed();
    return true;
}

bool cFormatResourceDisplayTab::HandleControlGroupSetup(cControlGroup* group, ULong id) {
    if (id != kFmtRsrc_WeekGroup) return false;
    // Only mode 2 selects the second radio; any other value shows the first, matching the fallback
    // used on loading.
    group->SetControlValue(mOwner->mWeekStartMode == 2 ? kFmtRsrc_WeekEnds : kFmtRsrc_WeekBegins);
    ViewFormat_ShowEnable(group, FormatResource_WeekEnabled(*mOwner));
    return true;
}

bool cFormatResourceDisplayTab::HandleControlGroupClick(cControlGroup* group, ULong id) {
    if (id != kFmtRsrc_WeekGroup) return false;
    mOwner->mWeekStartMode = group->GetControlValue() == Long(kFmtRsrc_WeekEnds) ? 2 : 1;
    Changed();
    return true;
}

bool cFormatResourceDisplayTab::HandleRadioButtonSetup(cRadioButton* button, ULong id) {
    if (id != kFmtRsrc_WeekBegins && id != kFmtRsrc_WeekEnds) return false;
    // The buttons only get their enabled state here; which one is selected is set through the
    // group.
    ViewFormat_ShowEnable(button, FormatResource_WeekEnabled(*mOwner));
    return true;
}

bool cFormatResourceDisplayTab::HandleColorPopUpSetup(cColorPopUp* popup, ULong id) {
    if (id != kFmtRsrc_NonWorkColor) return false;
    popup->SetColor(mOwner->mNonWorkingColor);
    ViewFormat_ShowEnable(popup, FormatResource_HoursOrDays(*mOwner));
    return true;
}

bool cFormatResourceDisplayTab::HandleColorPopUpClick(cColorPopUp* popup, ULong id) {
    if (id != kFmtRsrc_NonWorkColor) return false;
    mOwner->mNonWorkingColor = popup->GetColor();
    Changed();
    return true;
}

bool cFormatResourceDisplayTab::HandlePatternPopUpSetup(cPatternPopUp* popup, ULong id) {
    if (id != kFmtRsrc_NonWorkPattern) return false;
    popup->SetPatID(mOwner->mNonWorkingPattern);
    // The pattern is drawn in the non-working colour, so this popup depends on the colour popup's
    // value as well as its own.
    popup->SetColor(mOwner->mNonWorkingColor);
    ViewFormat_ShowEnable(popup, FormatResource_HoursOrDays(*mOwner));
    return true;
}

bool cFormatResourceDisplayTab::HandlePatternPopUpClick(cPatternPopUp* popup, ULong id) {
    if (id != kFmtRsrc_NonWorkPattern) return false;
    mOwner->mNonWorkingPattern = popup->GetPatID();
    Changed();
    return true;
}

bool cFormatResourceDisplayTab::HandleCheckBoxSetup(cCheckBox* box, ULong id) {
    if (id != kFmtRsrc_UseAppWeek) return false;
    box->SetControlValue(mOwner->mUseAppWeekStart ? kFmtRsrc_Checked : kFmtRsrc_Unchecked);
    return true;
}

bool cFormatResourceDisplayTab::HandleCheckBoxClick(cCheckBox* box, ULong id) {
    if (id != kFmtRsrc_UseAppWeek) return false;
    mOwner->mUseAppWeekStart = box->GetControlValue() == kFmtRsrc_Checked;
    Changed();
    return true;
}

bool cFormatResourceDisplayTab::HandleStaticTextSetup(cStaticText* text, ULong id) {
    // Captions follow the same two conditions as the controls they go with, so a change to either
    // condition reaches both.
    switch (id) {
    case 102:
    case 1024:
    case 1026:
        ViewFormat_ShowEnable(text, FormatResource_HoursOrDays(*mOwner));
        return true;
    case 1011:
    case 1014:
        ViewFormat_ShowEnable(text, FormatResource_WeekEnabled(*mOwner));
        return true;
    case 1006:
        ViewFormat_ShowEnable(text, true);
        return true;
    default:
        return false;
    }
}

bool cFormatResourceDisplayTab::HandleGroupBoxSetup(cGroupBox* box, ULong id) {
    if (id != 1005 && id != 1010) return false;
    ViewFormat_ShowEnable(box, true);
    return true;
}

// ---- Range: no work calendar ----

Long cFormatResourceRangeTab::GetHelpIndex() { return mOwner->GetHelpIndex(); }

bool cFormatResourceRangeTab::HandleCommonViewSetup(cCommonView* view, ULong id) {
    if (id != cFormatResource::kRangePanel) return false;
    // Passes the unit as it stands in the working copy, so a unit picked on the Display tab counts
    // before it is applied. Dateline 0 supplies the current-date moment.
    if (auto* panel = dynamic_cast<cCommonRangeHelper*>(view->GetPaneHelper()))
        panel->UpdateValues(int(mOwner->mTimelineUnit), mOwner->mDatelines[0].moment, mOwner->mPeriodStart,
                            mOwner->mPeriodFinish, mOwner->mPeriodDuration, mOwner->mDurationBased, nullptr);
    return true;
}

bool cFormatResourceRangeTab::HandleCommonViewModified(cCommonView* view, ULong id) {
    if (id != cFormatResource::kRangePanel) return false;
    if (auto* panel = dynamic_cast<cCommonRangeHelper*>(view->GetPaneHelper())) {
        // RetrieveValues needs these two results, but the dialog makes no use of them.
        bool first = false, second = false;
        panel->RetrieveValues(mOwner->mPeriodStart, mOwner->mPeriodFinish, mOwner->mPeriodDuration,
                              mOwner->mDurationBased, first, second);
    }
    SetDirty();
    return true;
}

// ---- Datelines: the short forms, without a current-date mode ----

Long cFormatResourceDatelineTab::GetHelpIndex() { return mOwner->GetHelpIndex(); }

bool cFormatResourceDatelineTab::HandleCommonViewSetup(cCommonView* view, ULong id) {
    if (id != cFormatResource::kDatelinePanel) return false;
    auto* panel = dynamic_cast<cCommonDatelineHelper*>(view->GetPaneHelper());
    if (!panel) return true;
    // All 13 lines are handed over, not just the selected one, so the panel can switch between
    // them without asking the dialog. An interval below 1 is shown as 15; this does not alter the
    // copy.
    for (int n = 0; n < cFormatResource::kDatelines; ++n) {
        const auto& d = mOwner->mDatelines[n];
        panel->UpdateValues(d.shown, d.colour, d.pattern, d.size, d.moment, d.interval < 1 ? 15 : d.interval,
                            n);
    }
    // The panel is validated again only if its selected line differs from the remembered one, so
    // an ordinary setup does not trigger another.
    if (panel->mCurrentDateline != mOwner->mDatelineSlot) {
        panel->mCurrentDateline = mOwner->mDatelineSlot;
        panel->ValidateHelperParent();
    }
    return true;
}

bool cFormatResourceDatelineTab::HandleCommonViewModified(cCommonView* view, ULong id) {
    if (id != cFormatResource::kDatelinePanel) return false;
    auto* panel = dynamic_cast<cCommonDatelineHelper*>(view->GetPaneHelper());
    if (!panel) return true;
    for (int n = 0; n < cFormatResource::kDatelines; ++n) {
        auto& d = mOwner->mDatelines[n];
        // The locals start with the present values and pass through the panel. Pattern and size
        // are Long here and narrowed to Int when stored; the interval is read but not kept.
        bool shown = d.shown;
        cZOVColor colour = d.colour;
        Long pattern = d.pattern, size = d.size, interval = d.interval;
        rMoment moment = d.moment;
        panel->RetrieveValues(shown, colour, pattern, size, moment, interval, n);
        d.shown = shown;
        d.colour = colour;
        d.pattern = Int(pattern);
        d.size = Int(size);
        d.moment = moment;
    }
    // Remembers the selected line so that the next setup returns to it.
    mOwner->mDatelineSlot = panel->mCurrentDateline;
    SetDirty();
    return true;
}

// ---- Gridlines ----

Long cFormatResourceGridlinesTab::GetHelpIndex() { return mOwner->GetHelpIndex(); }

bool cFormatResourceGridlinesTab::HandleCommonViewSetup(cCommonView* view, ULong id) {
    if (id != cFormatResource::kGridlinePanel) return false;
    if (auto* panel = dynamic_cast<cCommonGridlineHelper*>(view->GetPaneHelper())) {
        const bool* f = mOwner->mGridlineFlags;
        // Any mode but 2 is passed as kMode1 and any style but 1 as kStyle2, the same choices as
        // the dialog's defaults.
        panel->UpdateValues(
            mOwner->mGridlineMode == 2 ? cCommonGridlineHelper::kMode2 : cCommonGridlineHelper::kMode1,
            mOwner->mGridlineStyle == 1 ? cCommonGridlineHelper::kStyle1 : cCommonGridlineHelper::kStyle2,
            mOwner->mGridlineColor, mOwner->mGridlineSize, f[0], f[1], f[2], f[3], mOwner->mGridDivisions);
    }
    return true;
}

bool cFormatResourceGridlinesTab::HandleCommonViewModified(cCommonView* view, ULong id) {
    if (id != cFormatResource::kGridlinePanel) return false;
    if (auto* panel = dynamic_cast<cCommonGridlineHelper*>(view->GetPaneHelper())) {
        cCommonGridlineHelper::GridlineMode mode;
        cCommonGridlineHelper::GridlineStyle style;
        bool* f = mOwner->mGridlineFlags;
        // Colour, size, flags and divisions are written straight into the working copy; only mode
        // and style need the enum locals.
        panel->RetrieveValues(mode, style, mOwner->mGridlineColor, mOwner->mGridlineSize, f[0], f[1], f[2],
                              f[3], mOwner->mGridDivisions);
        mOwner->mGridlineMode = mode;
        mOwner->mGridlineStyle = style;
    }
    // The tab is marked dirty even when the panel's helper has another type and nothing was read.
    SetDirty();
    return true;
}
