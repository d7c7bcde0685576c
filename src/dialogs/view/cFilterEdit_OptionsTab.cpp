/*
 * Runs the options page of the filter editor, which writes straight into the filter it is given
 * and keeps no pending copy. HandlePreSetup binds each control as its pane turns up and hides
 * those that do not suit the kind of filter; ThrowIfNullControl can then check the result. The
 * Setup handlers copy filter fields into controls and the Click handlers copy control values back.
 * A handler returns true for an id it owns, even if there is nothing to do, and false otherwise.
 * SetUpPicture keeps the activity-level drawing in step with mOutlineMode.
 */
#include <stdexcept>

#include "core/log/W_Bug.h"
#include "dialogs/view/FilterEditSupport.h"
#include "dialogs/view/cActLevelPanelManager.h"
#include "dialogs/view/cFilterEdit.h"
#include "document/cVPlnDB.h"
#include "graphics/draw/DrawingContext.h"
#include "ui/control/cCheckBox.h"
#include "ui/control/cControlGroup.h"
#include "ui/control/cCustomControl.h"
#include "ui/control/cGroupBox.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/control/cRadioButton.h"
#include "ui/pane/cDrawInfo.h"
#include "viewmodel/filter/cRsrcFilter.h"
#include "viewmodel/filter/cSchedFilter.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

using namespace VADIZ;

namespace {

constexpr const char* kOptionsBind = "cFilterEdit::cOptionsTab::HandlePreSetup: ";
// Check boxes here take these two values rather than 1 and 0, so a plain bool must not be passed
// to SetControlValue.
constexpr Long kFilterOptionsOn = 2, kFilterOptionsOff = 8;

// The criteria-mode radios by mode 1-4: schedule filters, then resource filters.
constexpr ULong kFilterSchedModeRadios[4] = {1016, 1015, 1017, 1018};
constexpr ULong kFilterRsrcModeRadios[4] = {10160, 10150, 10170, 10180};

// Searches both tables together: 1017 and 10170 both sit at index 2 and give mode 3. An id found
// in neither gives 0, which is no mode, so callers can test for it.
Int FilterModeOfRadio(ULong id) {
    for (Int m = 0; m < 4; ++m)
        if (kFilterSchedModeRadios[m] == id || kFilterRsrcModeRadios[m] == id) return Int(m + 1);
    return 0;
}

}  // namespace

// Refuses a null window, view model or filter, and a view model without a document. The editor is
// not checked, which is why HandleControlGroupClick tests mEditor before calling it. mPicture
// already owns its object when a check throws, so its own destructor lets that object go.
cFilterEdit::cOptionsTab::cOptionsTab(cFilterEdit* editor, cDialogWindow* window, cVPlnSRpt* viewModel,
                                      cVPlnFilter* filter)
    : mEditor(editor), mWindow(window), mViewModel(viewModel), mFilter(filter),
      mPicture(ZOV::RetainPointer<cActLevelPanelManager>::Adopt(new cActLevelPanelManager)) {
    if (!window)
        throw std::invalid_argument(
            "cFilterEdit::cFilterEdit::cOptionsTab: cDialogWindow *aDialogWindow  param is NULL");
    if (!viewModel)
        throw std::invalid_argument(
            "cFilterEdit::cFilterEdit::cOptionsTab: cVPlnSRpt *aVPlnSRpt  param is NULL");
    if (!filter)
        throw std::invalid_argument(
            "cFilterEdit::cFilterEdit::cOptionsTab: cVPlnFilter *aVPlnFilter  param is NULL");
    mDB = viewModel->VPlnDB();
    if (!mDB)
        throw cZOVException(
            "cFilterEdit::cFilterEdit::cOptionsTab: cVPlnDB inited from a cSchedFilter param is NULL",
            kFilterEditSource, __LINE__);
    // At most one of the two pointers is set, with the schedule type tried first. For a filter of
    // neither type both stay null: the three check boxes still work, but no criteria mode is read
    // or written.
    mSchedFilter = dynamic_cast<cSchedFilter*>(filter);
    mRsrcFilter = mSchedFilter ? nullptr : dynamic_cast<cRsrcFilter*>(filter);
}

cFilterEdit::cOptionsTab::~cOptionsTab() = default;

// Schedule-only groups, boxes, the pop-up and the picture are bound for other filters too and only
// then hidden, so ThrowIfNullControl can demand the same controls whatever the filter.
bool cFilterEdit::cOptionsTab::HandlePreSetup(cPane* pane, ULong id) {
    const bool sched = mSchedFilter != nullptr;
    switch (id) {
    case kRestore:
        FilterEdit_Bind(mRestoreBeforeFilter_1131Checkbox, pane, kOptionsBind,
                        "mRestoreBeforeFilter_1131Checkbox");
        return true;
    case kExpand:
        FilterEdit_Bind(mExpandAllBefore_1132Checkbox, pane, kOptionsBind, "mExpandAllBefore_1132Checkbox");
        return true;
    case kFit:
        FilterEdit_Bind(mFitTimeline_1133Checkbox, pane, kOptionsBind, "mFitTimeline_1133Checkbox");
        return true;
    case kApplyGroupBox:
        FilterEdit_Bind(mApply_1014GroupBox, pane, kOptionsBind, "mApply_1014GroupBox");
        return true;
    case kApplyGroup:
        FilterEdit_Bind(mApply_1072ControlGroup, pane, kOptionsBind, "mApply_1072ControlGroup");
        return true;
    case kFieldValue:
    case kDateTime:
    case kFieldValueAndDateTime:
    case kFieldValueOrDateTime:
    case kRsrcFieldValue:
    case kRsrcAssignment:
    case kRsrcFieldValueAndAssignment:
    case kRsrcFieldValueOrAssignment: {
        static const char* const names[8] = {"mDateTime_1016RadioButton",
                                             "mFieldValue_1015RadioButton",
                                             "mFieldValueAndDateTime_1017RadioButton",
                                             "mFieldValueOrDateTime_1018RadioButton",
                                             "mAssignment_10160RadioButton",
                                             "mFieldValue_10150RadioButton",
                                             "mFieldValueAndAssignment_10170RadioButton",
                                             "mFieldValueOrAssignment_10180RadioButton"};
        // Resource radio ids lie above the schedule ones (10150 and up against 1015 to 1018), so
        // one comparison tells the two sets apart.
        const bool rsrcRadio = id >= kRsrcFieldValue;
        // Slots 0-3 hold the schedule radios and 4-7 the resource radios, each in mode order: 1017
        // gives 0 + 3 - 1 = 2 and 10170 gives 4 + 3 - 1 = 6. A radio added to the cases above
        // needs a table entry as well, or its mode of 0 yields a wrong slot.
        const Int slot = Int((rsrcRadio ? 4 : 0) + FilterModeOfRadio(id) - 1);
        FilterEdit_Bind(mModeRadios[slot], pane, kOptionsBind, names[slot]);
        // Each kind of filter shows its own four radios.
        if (rsrcRadio == sched) mModeRadios[slot]->Hide();
        return true;
    }
    case kRowDisplayGroupBox:
        FilterEdit_Bind(mRowDisplayOptions_1005GroupBox, pane, kOptionsBind,
                        "mRowDisplayOptions_1005GroupBox");
        if (!sched) pane->Hide();
        return true;
    case kRowOptionsGroupBox:
        FilterEdit_Bind(mRowOptions_1010GroupBox, pane, kOptionsBind, "mRowOptions_1010GroupBox");
        if (!sched) pane->Hide();
        return true;
    case kMatchingRowGroup:
        FilterEdit_Bind(mMatchingRow_1071ControlGroup, pane, kOptionsBind, "mMatchingRow_1071ControlGroup");
        if (!sched) pane->Hide();
        return true;
    case kMatchingRowsAnd:
        FilterEdit_Bind(mMatchingRowsAnd_1011RadioButton, pane, kOptionsBind,
                        "mMatchingRowsAnd_1011RadioButton");
        return true;
    case kMatchingRowsOnly:
        FilterEdit_Bind(mMatchingRowsOnly_1012RadioButton, pane, kOptionsBind,
                        "mMatchingRowsOnly_1012RadioButton");
        return true;
    case kActivityLevel:
        FilterEdit_Bind(mActivityLevel_1013PopUpMenu, pane, kOptionsBind, "mActivityLevel_1013PopUpMenu");
        // Gives the pop-up a usable level from the start, because HandleControlGroupClick reads it
        // when kMatchingRowsAnd is picked. The setup handlers later put in the level stored in the
        // filter.
        mActivityLevel_1013PopUpMenu->SetControlValue(1);
        if (!sched) pane->Hide();
        return true;
    case kPicture:
        FilterEdit_Bind(mActivityLevel_1006CustomControl, pane, kOptionsBind,
                        "mActivityLevel_1006CustomControl");
        if (!sched) pane->Hide();
        return true;
    case kBarOptionsGroupBox:
        FilterEdit_Bind(mBarOptions_1007GroupBox, pane, kOptionsBind, "mBarOptions_1007GroupBox");
        if (!sched) pane->Hide();
        return true;
    case kMatchingBarGroup:
        FilterEdit_Bind(mMatchingRowBar_1070ControlGroup, pane, kOptionsBind,
                        "mMatchingRowBar_1070ControlGroup");
        if (!sched) pane->Hide();
        return true;
    case kMatchingBarsOnly:
        FilterEdit_Bind(mMatchingBarsOnly_1008RadioButton, pane, kOptionsBind,
                        "mMatchingBarsOnly_1008RadioButton");
        return true;
    case kAllBarsInRow:
        FilterEdit_Bind(mAllBarsInRow_1009RadioButton, pane, kOptionsBind, "mAllBarsInRow_1009RadioButton");
        return true;
    case kRowMatchesGroupBox:
        FilterEdit_Bind(mRowMatches_1022GroupBox, pane, kOptionsBind, "mRowMatches_1022GroupBox");
        if (!sched) pane->Hide();
        return true;
    case kRowMatchesGroup:
        FilterEdit_Bind(mRowMatches_1073ControlGroup, pane, kOptionsBind, "mRowMatches_1073ControlGroup");
        if (!sched) pane->Hide();
        return true;
    case kAnyBar:
        FilterEdit_Bind(mAnyBar_1023RadioButton, pane, kOptionsBind, "mAnyBar_1023RadioButton");
        return true;
    case kFirstBar:
        FilterEdit_Bind(mFirstBar_1024RadioButton, pane, kOptionsBind, "mFirstBar_1024RadioButton");
        return true;
    case kAllBars:
        FilterEdit_Bind(mAllBars_1025RadioButton, pane, kOptionsBind, "mAllBars_1025RadioButton");
        return true;
    default:
        return false;
    }
}

// Catches a control for which HandlePreSetup never ran, which the binding code itself cannot
// notice. It throws at the first null entry and names it. Group boxes and single radios are not
// listed; the other handlers work through the control groups and do not use those pointers.
void cFilterEdit::cOptionsTab::ThrowIfNullControl() const {
    // The const void* lets controls of different types share one table, since only the null test
    // matters.
    const std::pair<const void*, const char*> controls[] = {
        {mRestoreBeforeFilter_1131Checkbox, "mRestoreBeforeFilter_1131Checkbox"},
        {mExpandAllBefore_1132Checkbox, "mExpandAllBefore_1132Checkbox"},
        {mFitTimeline_1133Checkbox, "mFitTimeline_1133Checkbox"},
        {mApply_1072ControlGroup, "mApply_1072ControlGroup"},
        {mMatchingRow_1071ControlGroup, "mMatchingRow_1071ControlGroup"},
        {mActivityLevel_1013PopUpMenu, "mActivityLevel_1013PopUpMenu"},
        {mActivityLevel_1006CustomControl, "mActivityLevel_1006CustomControl"},
        {mMatchingRowBar_1070ControlGroup, "mMatchingRowBar_1070ControlGroup"},
        {mRowMatches_1073ControlGroup, "mRowMatches_1073ControlGroup"},
    };
    for (const auto& [control, name] : controls)
        if (!control)
            throw cZOVException((std::string(kOptionsBind) + name + " control is NULL").c_str(),
                                kFilterEditSource, __LINE__);
}

// The three flags are members of the base filter, so one piece of code serves both kinds of filter
// without a cast.
bool cFilterEdit::cOptionsTab::HandleCheckBoxSetup(cCheckBox* check, ULong id) {
    bool flag = false;
    switch (id) {
    case kRestore:
        flag = mFilter->mRestoreFirst;
        break;
    case kExpand:
        flag = mFilter->mExpandFirst;
        break;
    case kFit:
        flag = mFilter->mFitTimelineAfter;
        break;
    default:
        return false;
    }
    check->SetControlValue(flag ? kFilterOptionsOn : kFilterOptionsOff);
    return true;
}

bool cFilterEdit::cOptionsTab::HandleCheckBoxClick(cCheckBox* check, ULong id) {
    // Any value other than kFilterOptionsOn counts as off.
    const bool on = check->GetControlValue() == kFilterOptionsOn;
    switch (id) {
    case kRestore:
        mFilter->mRestoreFirst = on;
        return true;
    case kExpand:
        mFilter->mExpandFirst = on;
        return true;
    case kFit:
        mFilter->mFitTimelineAfter = on;
        return true;
    default:
        return false;
    }
}

// The level is stored in mPicture before the control is invalidated, so the next
// HandleCustomControlDraw paints the new one. If the picture control is not bound yet, only the
// level is stored.
void cFilterEdit::cOptionsTab::SetUpPicture(Int level) {
    mPicture->ActLevUtil_Set_Default(level);
    if (mActivityLevel_1006CustomControl) mActivityLevel_1006CustomControl->Invalidate();
}

bool cFilterEdit::cOptionsTab::HandleControlGroupSetup(cControlGroup* group, ULong id) {
    switch (id) {
    case kApplyGroup: {
        const Int mode = mSchedFilter  ? mSchedFilter->mCriteriaMode
                         : mRsrcFilter ? mRsrcFilter->mCriteriaMode
                                       : 0;
        // Any filter that is not a schedule filter takes the resource ids, matching the radios
        // that HandlePreSetup leaves visible.
        const ULong* radios = mSchedFilter ? kFilterSchedModeRadios : kFilterRsrcModeRadios;
        // The group's value is the id of its chosen radio, so mode 3 selects 1017 or 10170. A mode
        // outside 1-4 leaves the group unchanged instead of reading past the table.
        if (mode >= 1 && mode <= 4) group->SetControlValue(Long(radios[mode - 1]));
        return true;
    }
    case kMatchingRowGroup: {
        if (!mSchedFilter) return true;
        // mOutlineMode packs two choices into one number. A value of 3 selects kMatchingRowsAnd,
        // enables the pop-up and sets it to 3, while 0 selects kMatchingRowsOnly and disables the
        // pop-up. A value outside 0-4 touches neither the controls nor the picture.
        const Int level = mSchedFilter->mOutlineMode;
        if (level >= 1 && level <= 4) {
            group->SetControlValue(kMatchingRowsAnd);
            FilterEdit_EnableIf(mActivityLevel_1013PopUpMenu, true);
            if (mActivityLevel_1013PopUpMenu) mActivityLevel_1013PopUpMenu->SetControlValue(level);
        } else if (level == 0) {
            group->SetControlValue(kMatchingRowsOnly);
            FilterEdit_EnableIf(mActivityLevel_1013PopUpMenu, false);
        } else {
            return true;
        }
        SetUpPicture(level);
        return true;
    }
    case kMatchingBarGroup:
        if (mSchedFilter)
            group->SetControlValue(mSchedFilter->mHideFailingBars ? kMatchingBarsOnly : kAllBarsInRow);
        return true;
    case kRowMatchesGroup:
        // mAnyBar has to be tested first: a click on kAnyBar sets both flags, and testing
        // mSeveralBars first would show that filter as kAllBars.
        if (mSchedFilter)
            group->SetControlValue(mSchedFilter->mAnyBar        ? kAnyBar
                                   : mSchedFilter->mSeveralBars ? kAllBars
                                                                : kFirstBar);
        return true;
    default:
        return false;
    }
}

bool cFilterEdit::cOptionsTab::HandleControlGroupClick(cControlGroup* group, ULong id) {
    const ULong chosen = ULong(group->GetControlValue());
    switch (id) {
    case kApplyGroup: {
        // The reverse of the lookup in HandleControlGroupSetup. A group value that is no known
        // radio gives 0, and the filter keeps its mode.
        const Int mode = FilterModeOfRadio(chosen);
        if (mode == 0) return true;
        if (mSchedFilter) mSchedFilter->mCriteriaMode = mode;
        if (mRsrcFilter) mRsrcFilter->mCriteriaMode = mode;
        // Comes after the new mode is stored, so the editor works from the current choice when it
        // enables or disables its tabs.
        if (mEditor) mEditor->HandleEnableDisableTabsBasedOnOptions();
        ValidateHelperParent();
        return true;
    }
    case kMatchingRowGroup:
        if (!mSchedFilter) return true;
        // Picking kMatchingRowsAnd takes over the level the pop-up holds at that moment, or 1 if
        // the pop-up is not bound. A value that is neither radio leaves mOutlineMode alone.
        if (chosen == kMatchingRowsAnd)
            mSchedFilter->mOutlineMode =
                Int(mActivityLevel_1013PopUpMenu ? mActivityLevel_1013PopUpMenu->GetControlValue() : 1);
        else if (chosen == kMatchingRowsOnly)
            mSchedFilter->mOutlineMode = 0;
        ValidateHelperParent();
        return true;
    case kMatchingBarGroup:
        if (mSchedFilter) mSchedFilter->mHideFailingBars = chosen == kMatchingBarsOnly;
        return true;
    case kRowMatchesGroup:
        if (!mSchedFilter) return true;
        // Three radios map onto two flags: any bar is true and true, first bar false and false,
        // all bars false and true. Both flags are written each time, so nothing of the earlier
        // choice remains and the setup code finds the same radio again.
        if (chosen == kAnyBar) {
            mSchedFilter->mAnyBar = true;
            mSchedFilter->mSeveralBars = true;
        } else if (chosen == kFirstBar) {
            mSchedFilter->mAnyBar = false;
            mSchedFilter->mSeveralBars = false;
        } else if (chosen == kAllBars) {
            mSchedFilter->mAnyBar = false;
            mSchedFilter->mSeveralBars = true;
        }
        return true;
    default:
        return false;
    }
}

bool cFilterEdit::cOptionsTab::HandlePopUpMenuSetup(cPopUpMenu* popup, ULong id) {
    if (id != kActivityLevel) return false;
    if (!mSchedFilter) return true;
    const Int level = mSchedFilter->mOutlineMode;
    // Mode 0 carries no level, so the pop-up shows 1 while the filter itself keeps 0.
    popup->SetControlValue(level == 0 ? 1 : level);
    return true;
}

bool cFilterEdit::cOptionsTab::HandlePopUpMenuClick(cPopUpMenu* popup, ULong id) {
    if (id != kActivityLevel) return false;
    if (!mSchedFilter) return true;
    // HandleControlGroupSetup enables the pop-up only for kMatchingRowsAnd, so a level chosen here
    // replaces another level and the radio need not change.
    mSchedFilter->mOutlineMode = Int(popup->GetControlValue());
    SetUpPicture(mSchedFilter->mOutlineMode);
    return true;
}

bool cFilterEdit::cOptionsTab::HandleCustomControlSetup(cCustomControl*, ULong id) {
    if (id != kPicture) return false;
    if (mSchedFilter) SetUpPicture(mSchedFilter->mOutlineMode);
    return true;
}

bool cFilterEdit::cOptionsTab::HandleCustomControlDraw(cDrawInfo& info, cCustomControl*, ULong id) {
    if (id != kPicture) return false;
    // The picture is hidden for filters that are not schedule filters, so the draw is reported as
    // handled with nothing painted.
    if (!mSchedFilter || !info.mContext) return true;
    ZOV::DrawingContext& dc = *info.mContext;
    const cRect& r = info.mRect;
    const ZOV::Rectangle frame(float(r.left), float(r.top), float(r.right), float(r.bottom));
    // The clip and the white fill colour would otherwise carry over to whatever is drawn next in
    // this context.
    dc.saveState();
    dc.clipToRectangle(frame);
    dc.setLegacyColor(cZOVColor::white, 1);
    dc.fillRectangle(frame);
    // The side order differs from the frame above: left 10, top 20, right 110, bottom 80 becomes
    // frame(10, 20, 110, 80) but Rect{20, 10, 80, 110}. The bounds are passed on at each draw,
    // before drawing, so the picture follows the control's current size.
    mPicture->ActLevUtil_Validate(Rect{Int(r.top), Int(r.left), Int(r.bottom), Int(r.right)});
    mPicture->ActLevUtil_Draw(dc);
    dc.restoreState();
    return true;
}
