/*
 * Moves values between the controls of the date page and the filter being edited, which is either
 * a schedule filter or a resource filter. HandlePreSetup binds each pane to its member and hides
 * those that do not suit the kind of filter; the setup handlers then show the filter's values, and
 * the click and modified handlers write changes straight back into the filter. There is no working
 * copy, so Apply writes nothing and only refuses a schedule filter that lacks a needed formula.
 * The setup and click handlers answer true for an id they take care of and false for one they
 * leave alone.
 */
#include <stdexcept>

#include "core/text/cStr.h"
#include "database/formula/cDBFldCalc.h"
#include "dialogs/view/FilterEditSupport.h"
#include "dialogs/view/cCalculationSetup.h"
#include "dialogs/view/cFilterEdit.h"
#include "document/cVPlnDB.h"
#include "ui/alert/cQwikBox.h"
#include "ui/control/cCheckBox.h"
#include "ui/control/cClock.h"
#include "ui/control/cControlGroup.h"
#include "ui/control/cGroupBox.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/control/cPushButton.h"
#include "ui/control/cRadioButton.h"
#include "ui/control/cSeparator.h"
#include "ui/control/cSpinBox.h"
#include "ui/control/cStaticText.h"
#include "ui/window/cDialogWindow.h"
#include "viewmodel/filter/cRsrcFilter.h"
#include "viewmodel/filter/cSchedFilter.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

using namespace VADIZ;

// Static, so one value serves all instances of the tab. While it is true HandlePreShow skips its
// frame moves, which are relative and would add up if they were repeated.
bool cFilterEdit::cDateTime_AssignmentCriteriaTab::mAdjustedForRsrcFilter = false;

namespace {

// Prefix of the error texts about controls, used both while binding in HandlePreSetup and later in
// ThrowIfNullControl.
constexpr const char* kDateBind = "cFilterEdit::cDateTime_AssignmentCriteriaTab::HandlePreSetup: ";
constexpr const char* kDateCtor =
    "cFilterEdit::cDateTime_AssignmentCriteriaTab::cDateTime_AssignmentCriteriaTab: ";
// Control values of a check box that is on or off. HandleCheckBoxClick compares with the on value
// only, so anything other than 2 is read as off.
constexpr Long kFilterDateOn = 2, kFilterDateOff = 8;
// A fixed bound given a day without a time starts at 8:00 and ends at 17:00.
constexpr Int kFilterDayStart = 480, kFilterDayEnd = 1020;
// Which dates of a bar: pop-up entries 1-3.
constexpr Int kFilterDatesTested[3] = {2, 5, 8};
// Relation bits of check boxes 1031, 1033, 1034, 1035.
enum : Int { kFilterStartsInBit = 1, kFilterEndsInBit = 2, kFilterContainedBit = 4, kFilterSpansBit = 8 };
// Marks of the controls: both kinds of filter, schedule filters only, resource filters only.
enum eFilterDateMark { kFilterBoth, kFilterSched, kFilterRsrc };

}  // namespace

// Checks its arguments before using them and then finds out which kind of filter it was given. The
// window, view model and filter are kept as plain pointers, so they must stay valid while the tab
// uses them.
cFilterEdit::cDateTime_AssignmentCriteriaTab::cDateTime_AssignmentCriteriaTab(cFilterEdit* editor,
                                                                              cDialogWindow* window,
                                                                              cVPlnSRpt* viewModel,
                                                                              cVPlnFilter* filter)
    : mEditor(editor), mWindow(window), mViewModel(viewModel), mFilter(filter) {
    if (!window)
        throw std::invalid_argument(std::string(kDateCtor) + "cDialogWindow *aDialogWindow  param is NULL");
    if (!viewModel)
        throw std::invalid_argument(std::string(kDateCtor) + "cVPlnSRpt *aVPlnSRpt  param is NULL");
    if (!filter)
        throw std::invalid_argument(std::string(kDateCtor) + "cVPlnFilter *aVPlnFilter  param is NULL");
    // The view model has to be checked before this call. The database is kept because EditFormula
    // needs it to create a formula and to open the calculation editor.
    mDB = viewModel->VPlnDB();
    if (!mDB)
        throw cZOVException(
            (std::string(kDateCtor) + "cVPlnDB inited from a cSchedFilter param is NULL").c_str(),
            kFilterEditSource, __LINE__);
    // At most one of the two pointers is set, and the schedule filter is tried first. The other
    // methods tell the kinds of filter apart by testing these pointers for null, so both must
    // never be set together.
    mSchedFilter = dynamic_cast<cSchedFilter*>(filter);
    mRsrcFilter = mSchedFilter ? nullptr : dynamic_cast<cRsrcFilter*>(filter);
}

// Called with a pane and its id: stores the pane in the matching member, hides it if the filter
// has no use for it, and fills the range pop-up. True means the id belongs to this tab.
bool cFilterEdit::cDateTime_AssignmentCriteriaTab::HandlePreSetup(cPane* pane, ULong id) {
    // A schedule-only control is hidden when there is no schedule filter, and a resource-only
    // control when there is no resource filter. Controls marked kFilterBoth stay as they are.
    auto mark = [&](eFilterDateMark kind) {
        if ((kind == kFilterSched && !mSchedFilter) || (kind == kFilterRsrc && !mRsrcFilter)) pane->Hide();
    };
// Makes one case of the switch below. #MEMBER turns the member's name into text, so the name
// passed along for error messages cannot drift from the member being bound. The case returns by
// itself and therefore needs no break.
#define FILTER_DATE_BIND(ID, MEMBER, MARK)                                                                   \
    case ID:                                                                                                 \
        FilterEdit_Bind(MEMBER, pane, kDateBind, #MEMBER);                                                   \
        mark(MARK);                                                                                          \
        return true;
    switch (id) {
        FILTER_DATE_BIND(kDatesGroupBox, mDates_1028GroupBox, kFilterSched)
        FILTER_DATE_BIND(kBarsLabel, mBars_1030StaticText, kFilterSched)
        FILTER_DATE_BIND(kStartsIn, mStartsIn_1031CheckBox, kFilterSched)
        FILTER_DATE_BIND(kSeparator, m_1032Seperator, kFilterSched)
        FILTER_DATE_BIND(kEndsIn, mEndsIn_1033CheckBox, kFilterSched)
        FILTER_DATE_BIND(kIsContainedIn, mIsContainedIn_1034CheckBox, kFilterSched)
        FILTER_DATE_BIND(kSpans, mSpans_1035CheckBox, kFilterSched)
        FILTER_DATE_BIND(kPreDefinedRangeRadio, mPreDefinedRange_1038RadioButton, kFilterBoth)
        FILTER_DATE_BIND(kCustomRangeRadio, mCustomRange_1039RadioButton, kFilterBoth)
        FILTER_DATE_BIND(kFromStartGroupBox, mFromStart_1040GroupBox, kFilterBoth)
        FILTER_DATE_BIND(kCustomFromGroup, mCustomFrom_1075ControlGroup, kFilterBoth)
        FILTER_DATE_BIND(kCustomFromStart, mCustomFromStart_1044RadioButton, kFilterBoth)
        FILTER_DATE_BIND(kStartDate, mStartDate_1042Clock, kFilterBoth)
        FILTER_DATE_BIND(kStartTime, mStartTime_1043Clock, kFilterBoth)
        FILTER_DATE_BIND(kCustomFromCalculation, mCustomFromCalculation_1045RadioButton, kFilterSched)
        FILTER_DATE_BIND(kFromCalculation1, mFromCalculation1_1046PushButton, kFilterSched)
        FILTER_DATE_BIND(kStartsPrior, mStartsPrior_1048CheckBox, kFilterSched)
        FILTER_DATE_BIND(kCustomFromPriorGroup, mCustomFromPrior_1076ControlGroup, kFilterSched)
        FILTER_DATE_BIND(kCustomFromPrior, mCustomFromPrior_1049RadioButton, kFilterSched)
        FILTER_DATE_BIND(kCustomFromSpin, mCustomFrom_1053SpinBox, kFilterSched)
        FILTER_DATE_BIND(kCustomFromUnits, mCustomFromUnits_1050PopUpMenu, kFilterSched)
        FILTER_DATE_BIND(kCustomFromUnitLabel, mCustomFromUnitLabel_1085StaticText, kFilterSched)
        FILTER_DATE_BIND(kCustomFromPriorCalculation, mCustomFromPriorCalculation_1051RadioButton,
                         kFilterSched)
        FILTER_DATE_BIND(kFromCalculation2, mFromCalculation2_1052PushButton, kFilterSched)
        FILTER_DATE_BIND(kToFinishGroupBox, mToFinish_1054GroupBox, kFilterBoth)
        FILTER_DATE_BIND(kCustomToGroup, mCustomTo_1077ControlGroup, kFilterBoth)
        FILTER_DATE_BIND(kCustomToFinish, mCustomToFinish_1058RadioButton, kFilterBoth)
        FILTER_DATE_BIND(kFinishDate, mFinishDate_1056Clock, kFilterBoth)
        FILTER_DATE_BIND(kFinishTime, mFinishTime_1057Clock, kFilterBoth)
        FILTER_DATE_BIND(kCustomToCalculation, mCustomToCalculation_1059RadioButton, kFilterSched)
        FILTER_DATE_BIND(kToCalculation1, mToCalculation1_1060PushButton, kFilterSched)
        FILTER_DATE_BIND(kEndsAfter, mEndsAfter_1062CheckBox, kFilterSched)
        FILTER_DATE_BIND(kCustomToAfterGroup, mCustomToAfter_1078ControlGroup, kFilterSched)
        FILTER_DATE_BIND(kCustomToAfter, mCustomToAfter_1063RadioButton, kFilterSched)
        FILTER_DATE_BIND(kCustomToSpin, mCustomTo_1067SpinBox, kFilterSched)
        FILTER_DATE_BIND(kCustomToUnits, mCustomToUnits_1064PopUpMenu, kFilterSched)
        FILTER_DATE_BIND(kCustomToUnitLabel, mCustomToUnitLabel_1086StaticText, kFilterSched)
        FILTER_DATE_BIND(kCustomToAfterCalculation, mCustomToAfterCalculation_1065RadioButton, kFilterSched)
        FILTER_DATE_BIND(kToCalculation2, mToCalculation2_1066PushButton, kFilterSched)
        FILTER_DATE_BIND(kAssignmentGroupBox, mAssignment_1135GroupBox, kFilterRsrc)
        FILTER_DATE_BIND(kAssignmentGroup, mAssignment_1136ControlGroup, kFilterRsrc)
        FILTER_DATE_BIND(kAssignFree, mAssignFree_1137RadioButton, kFilterRsrc)
        FILTER_DATE_BIND(kAssignComfortable, mAssignComfortable_1138RadioButton, kFilterRsrc)
        FILTER_DATE_BIND(kAssignCapacity, mAssignCapacity_1139RadioButton, kFilterRsrc)
        FILTER_DATE_BIND(kAssignOver, mAssignOver_1140RadioButton, kFilterRsrc)
    case kBars:
        FilterEdit_Bind(mBars_1029PopUpMenu, pane, kDateBind, "mBars_1029PopUpMenu");
        mark(kFilterSched);
        return true;
    case kDateTimeGroupBox:
        FilterEdit_Bind(mDateTime_1036GroupBox, pane, kDateBind, "mDateTime_1036GroupBox");
        return true;
    case kPreDefinedRange: {
        FilterEdit_Bind(mPreDefinedRange_1037PopUpMenu, pane, kDateBind, "mPreDefinedRange_1037PopUpMenu");
        std::vector<std::wstring> entries;
        std::wstring text;
        // Only a resource filter can do without a date range, so its list starts with an extra
        // entry for that. This shifts the rest by one: named range 3 is entry 3 for a schedule
        // filter but entry 4 for a resource filter. HandlePopUpMenuSetup and HandlePopUpMenuClick
        // count on this order.
        if (mRsrcFilter) {
            cStr(kFilterKeyStrings, kRsrcNoRange, cStr::kXMLStrings).Str_Get(text);
            entries.push_back(text);
        }
        for (Long n = 1; n <= kNumRanges; ++n) {
            cStr(kFilterRangeNames, n, cStr::kXMLStrings).Str_Get(text);
            entries.push_back(text);
        }
        // The custom entry comes last: kNumRanges + 1 for a schedule filter, kNumRanges + 2 for a
        // resource filter. Its text is taken from the dialog, unlike the range names.
        std::wstring custom;
        mWindow->GetDialogString(custom, kCustomRange);
        entries.push_back(custom);
        // Clearing first keeps the entry numbers right, since strings already in the menu would
        // push the new ones down.
        mPreDefinedRange_1037PopUpMenu->ClearStrings();
        mPreDefinedRange_1037PopUpMenu->AddStrings(entries);
        return true;
    }
    default:
        return false;
    }
#undef FILTER_DATE_BIND
}

// Throws for the first control in the table that is still null, naming it in the message. It makes
// sense only after HandlePreSetup has seen the panes, as that is where these members are filled.
void cFilterEdit::cDateTime_AssignmentCriteriaTab::ThrowIfNullControl() const {
    const std::pair<const void*, const char*> controls[] = {
        {mDateTime_1036GroupBox, "mDateTime_1036GroupBox"},
        {mPreDefinedRange_1037PopUpMenu, "mPreDefinedRange_1037PopUpMenu"},
        {mFromStart_1040GroupBox, "mFromStart_1040GroupBox"},
        {mCustomFrom_1075ControlGroup, "mCustomFrom_1075ControlGroup"},
        {mStartDate_1042Clock, "mStartDate_1042Clock"},
        {mStartTime_1043Clock, "mStartTime_1043Clock"},
        {mToFinish_1054GroupBox, "mToFinish_1054GroupBox"},
        {mCustomTo_1077ControlGroup, "mCustomTo_1077ControlGroup"},
        {mFinishDate_1056Clock, "mFinishDate_1056Clock"},
        {mFinishTime_1057Clock, "mFinishTime_1057Clock"},
        {mBars_1029PopUpMenu, "mBars_1029PopUpMenu"},
        {mStartsPrior_1048CheckBox, "mStartsPrior_1048CheckBox"},
        {mEndsAfter_1062CheckBox, "mEndsAfter_1062CheckBox"},
        {mAssignment_1136ControlGroup, "mAssignment_1136ControlGroup"},
    };
    for (const auto& [control, name] : controls)
        if (!control)
            throw cZOVException((std::string(kDateBind) + name + " control is NULL").c_str(),
                                kFilterEditSource, __LINE__);
}

// Rearranges the page for a resource filter, once the date group and all four clocks are bound;
// calls before that change nothing. A schedule filter keeps the layout as it is.
bool cFilterEdit::cDateTime_AssignmentCriteriaTab::HandlePreShow(cPane*, ULong) {
    if (!mRsrcFilter || mAdjustedForRsrcFilter || !mDateTime_1036GroupBox || !mStartDate_1042Clock ||
        !mStartTime_1043Clock || !mFinishDate_1056Clock || !mFinishTime_1057Clock)
        return false;
    // The resource page has no schedule-only controls: its date group closes up under the
    // assignment group, and the clocks move with it.
    mAdjustedForRsrcFilter = true;
    mDateTime_1036GroupBox->ResizeFrameBy(0, -140, true);
    mDateTime_1036GroupBox->MoveFrameBy(0, 56, true);
    mStartDate_1042Clock->MoveFrameBy(-8, 7, true);
    mFinishDate_1056Clock->MoveFrameBy(-8, 7, true);
    mStartTime_1043Clock->MoveFrameBy(-7, 7, true);
    mFinishTime_1057Clock->MoveFrameBy(-7, 7, true);
    // Answering true would keep the pane hidden.
    return false;
}

// Tells whether the user sets the bounds by hand, which is stored as a named range of NilI. A
// resource filter must also have its date range turned on, because choosing the entry without a
// range leaves mNamedRange at its former value.
bool cFilterEdit::cDateTime_AssignmentCriteriaTab::CustomRange() const {
    if (mSchedFilter) return mSchedFilter->mNamedRange == NilI;
    return mRsrcFilter && mRsrcFilter->mUseDateRange && mRsrcFilter->mNamedRange == NilI;
}

// Gives both kinds of filter the same form, so that the clock handlers need only one path. The
// result is a copy: changes to it reach the filter only through SetRange.
rSchedRangeFilter cFilterEdit::cDateTime_AssignmentCriteriaTab::Range() const {
    rSchedRangeFilter range;
    const rRangeBound* start = mSchedFilter ? &mSchedFilter->mStartBound : &mRsrcFilter->mStartBound;
    const rRangeBound* finish = mSchedFilter ? &mSchedFilter->mFinishBound : &mRsrcFilter->mFinishBound;
    range.startKind = start->kind;
    range.start = start->moment;
    range.finishKind = finish->kind;
    range.finish = finish->moment;
    return range;
}

// Writes back the two moments only. The kinds belong to the radio groups and the formulas to
// EditFormula, so a clock edit leaves both alone.
void cFilterEdit::cDateTime_AssignmentCriteriaTab::SetRange(const rSchedRangeFilter& range) {
    rRangeBound* start = mSchedFilter ? &mSchedFilter->mStartBound : &mRsrcFilter->mStartBound;
    rRangeBound* finish = mSchedFilter ? &mSchedFilter->mFinishBound : &mRsrcFilter->mFinishBound;
    start->moment = range.start;
    finish->moment = range.finish;
}

// Completes and orders a range after the control paneId was edited. The edited side wins and the
// other one moves. With a start of day 100 at 480, setting the finish to day 90 without a time
// gives 90 at 1020, and the start becomes day 89 at 480. Setting the start to day 120 against a
// finish on day 110 moves the finish to day 121 at 1020.
void cFilterEdit::cDateTime_AssignmentCriteriaTab::ValidateSchedRangeFilter(rSchedRangeFilter& range,
                                                                            Long paneId) {
    // Both bounds must be fixed moments. If either one is a formula there is nothing to compare
    // here, and missing times are not filled in either.
    if (range.startKind != rRangeBound::kMoment || range.finishKind != rRangeBound::kMoment) return;
    // Times are filled in before the comparison. If both bounds are given day 100 without a time,
    // they become 480 and 1020 of that day, which is in order, so neither is moved.
    if (range.start.day != NilL && range.start.minute == NilI) range.start.minute = kFilterDayStart;
    if (range.finish.day != NilL && range.finish.minute == NilI) range.finish.minute = kFilterDayEnd;
    // An open end is allowed, so an empty bound on either side ends the check. Equal bounds are
    // also left as they are, because only a start later than the finish counts as reversed.
    if (range.start.isEmpty() || range.finish.isEmpty() || !(range.start > range.finish)) return;
    // The other bound is put a full day away from the edited one, which keeps the range in order
    // whatever time of day was entered. An id that is none of the four clocks leaves the range
    // unchanged.
    if (paneId == kFinishDate || paneId == kFinishTime)
        range.start = rMoment(range.finish.day - 1, kFilterDayStart);
    else if (paneId == kStartDate || paneId == kStartTime)
        range.finish = rMoment(range.start.day + 1, kFilterDayEnd);
}

void cFilterEdit::cDateTime_AssignmentCriteriaTab::ValidateRsrcRangeFilter(rRsrcRangeFilter& range,
                                                                           Long paneId) {
    ValidateSchedRangeFilter(range, paneId);
}

// Shows the relation bits and the two extension switches. A mRangeTests of 5, which is 1 + 4,
// turns on the boxes kStartsIn and kIsContainedIn.
bool cFilterEdit::cDateTime_AssignmentCriteriaTab::HandleCheckBoxSetup(cCheckBox* check, ULong id) {
    // Without a schedule filter these boxes are hidden. Their ids are still claimed, but no value
    // is set.
    if (!mSchedFilter)
        return id == kStartsIn || id == kEndsIn || id == kIsContainedIn || id == kSpans ||
               id == kStartsPrior || id == kEndsAfter;
    bool on = false;
    switch (id) {
    case kStartsIn:
        on = mSchedFilter->mRangeTests & kFilterStartsInBit;
        break;
    case kEndsIn:
        on = mSchedFilter->mRangeTests & kFilterEndsInBit;
        break;
    case kIsContainedIn:
        on = mSchedFilter->mRangeTests & kFilterContainedBit;
        break;
    case kSpans:
        on = mSchedFilter->mRangeTests & kFilterSpansBit;
        break;
    case kStartsPrior:
        on = mSchedFilter->mExtendStart;
        break;
    case kEndsAfter:
        on = mSchedFilter->mExtendFinish;
        break;
    default:
        return false;
    }
    check->SetControlValue(on ? kFilterDateOn : kFilterDateOff);
    // The four relation boxes are enabled whatever the filter holds. They must stay usable when
    // none is on, since HandleGroupBoxSetup then disables the date group and ticking one is the
    // way back.
    if (id != kStartsPrior && id != kEndsAfter) check->Enable();
    return true;
}

bool cFilterEdit::cDateTime_AssignmentCriteriaTab::HandleCheckBoxClick(cCheckBox* check, ULong id) {
    if (!mSchedFilter) return false;
    const bool on = check->GetControlValue() == kFilterDateOn;
    // Sets or clears one relation and keeps the others: with mRangeTests at 5, turning off bit 4
    // leaves 1, and turning on bit 2 gives 7.
    auto bit = [&](Int b) {
        mSchedFilter->mRangeTests =
            Int(on ? (mSchedFilter->mRangeTests | b) : (mSchedFilter->mRangeTests & ~b));
    };
    switch (id) {
    case kStartsIn:
        bit(kFilterStartsInBit);
        break;
    case kEndsIn:
        bit(kFilterEndsInBit);
        break;
    case kIsContainedIn:
        bit(kFilterContainedBit);
        break;
    case kSpans:
        bit(kFilterSpansBit);
        break;
    case kStartsPrior:
        mSchedFilter->mExtendStart = on;
        break;
    case kEndsAfter:
        mSchedFilter->mExtendFinish = on;
        break;
    default:
        return false;
    }
    // Reached only after a change to the filter. Other controls depend on these values, for
    // example the spin boxes and unit pop-ups on mExtendStart and mExtendFinish.
    ValidateHelperParent();
    return true;
}

// Each bound is spread over two clocks, one holding the day and the other the minute of the day.
// Both are disabled while the bound comes from a formula.
bool cFilterEdit::cDateTime_AssignmentCriteriaTab::HandleClockSetup(cClock* clock, ULong id) {
    const rSchedRangeFilter range = Range();
    switch (id) {
    case kStartDate:
    case kStartTime:
        clock->SetControlValue(id == kStartDate ? range.start.day : Long(range.start.minute));
        FilterEdit_EnableIf(clock, range.startKind != rRangeBound::kFormula);
        return true;
    case kFinishDate:
    case kFinishTime:
        clock->SetControlValue(id == kFinishDate ? range.finish.day : Long(range.finish.minute));
        FilterEdit_EnableIf(clock, range.finishKind != rRangeBound::kFormula);
        return true;
    default:
        return false;
    }
}

// Changes one half of one bound in a copy of the range, lets the validation complete and order it,
// and then stores both bounds, as the validation may have moved the one that was not edited.
bool cFilterEdit::cDateTime_AssignmentCriteriaTab::HandleClockClick(cClock* clock, ULong id) {
    if (id != kStartDate && id != kStartTime && id != kFinishDate && id != kFinishTime) return false;
    rSchedRangeFilter range = Range();
    const Long value = clock->GetControlValue();
    if (id == kStartDate) range.start.day = value;
    if (id == kStartTime) range.start.minute = Int(value);
    if (id == kFinishDate) range.finish.day = value;
    if (id == kFinishTime) range.finish.minute = Int(value);
    if (mSchedFilter) {
        ValidateSchedRangeFilter(range, Long(id));
    } else {
        // The resource range derives from the schedule range. Only the shared base part is copied
        // in, and the assignment back takes only that part out again, so the other fields of rsrc
        // have no effect on the filter.
        rRsrcRangeFilter rsrc;
        static_cast<rSchedRangeFilter&>(rsrc) = range;
        ValidateRsrcRangeFilter(rsrc, Long(id));
        range = rsrc;
    }
    SetRange(range);
    ValidateHelperParent();
    return true;
}

// The value of a control group is the id of its selected radio button. A resource filter has no
// choice of a formula, so its two bound groups show the fixed date.
bool cFilterEdit::cDateTime_AssignmentCriteriaTab::HandleControlGroupSetup(cControlGroup* group, ULong id) {
    switch (id) {
    case kCustomFromGroup:
        group->SetControlValue(mSchedFilter && mSchedFilter->mStartBound.kind == rRangeBound::kFormula
                                   ? kCustomFromCalculation
                                   : kCustomFromStart);
        return true;
    case kCustomToGroup:
        group->SetControlValue(mSchedFilter && mSchedFilter->mFinishBound.kind == rRangeBound::kFormula
                                   ? kCustomToCalculation
                                   : kCustomToFinish);
        return true;
    case kCustomFromPriorGroup:
        if (!mSchedFilter) return true;
        group->SetControlValue(mSchedFilter->mStartExtension.kind == rRangeExtend::kFormula
                                   ? kCustomFromPriorCalculation
                                   : kCustomFromPrior);
        // The choice between a count and a formula matters only while the range is extended on
        // this side, so the group follows the matching check box.
        FilterEdit_EnableIf(group, mSchedFilter->mExtendStart);
        return true;
    case kCustomToAfterGroup:
        if (!mSchedFilter) return true;
        group->SetControlValue(mSchedFilter->mFinishExtension.kind == rRangeExtend::kFormula
                                   ? kCustomToAfterCalculation
                                   : kCustomToAfter);
        FilterEdit_EnableIf(group, mSchedFilter->mExtendFinish);
        return true;
    case kAssignmentGroup: {
        if (!mRsrcFilter) return true;
        // Tests 1 to 4 map to consecutive ids from kAssignFree on: 3 gives kAssignFree + 2. The
        // ids must therefore stay in a row and in this order. Any other test gives 0, the id of
        // none of the buttons.
        const Int kind = mRsrcFilter->mAllocationTest;
        group->SetControlValue(kind >= 1 && kind <= 4 ? Long(kAssignFree + ULong(kind - 1)) : 0);
        return true;
    }
    default:
        return false;
    }
}

// Turns the id of the chosen radio button back into the kind stored in the filter. Switching the
// kind deletes neither the moment nor the formula, so both are still there when the user switches
// back.
bool cFilterEdit::cDateTime_AssignmentCriteriaTab::HandleControlGroupClick(cControlGroup* group, ULong id) {
    const ULong chosen = ULong(group->GetControlValue());
    switch (id) {
    case kCustomFromGroup:
        if (mSchedFilter)
            mSchedFilter->mStartBound.kind =
                chosen == kCustomFromCalculation ? rRangeBound::kFormula : rRangeBound::kMoment;
        else if (mRsrcFilter)
            mRsrcFilter->mStartBound.kind = rRangeBound::kMoment;
        break;
    case kCustomToGroup:
        if (mSchedFilter)
            mSchedFilter->mFinishBound.kind =
                chosen == kCustomToCalculation ? rRangeBound::kFormula : rRangeBound::kMoment;
        else if (mRsrcFilter)
            mRsrcFilter->mFinishBound.kind = rRangeBound::kMoment;
        break;
    case kCustomFromPriorGroup:
        if (mSchedFilter)
            mSchedFilter->mStartExtension.kind =
                chosen == kCustomFromPriorCalculation ? rRangeExtend::kFormula : rRangeExtend::kCount;
        break;
    case kCustomToAfterGroup:
        if (mSchedFilter)
            mSchedFilter->mFinishExtension.kind =
                chosen == kCustomToAfterCalculation ? rRangeExtend::kFormula : rRangeExtend::kCount;
        break;
    case kAssignmentGroup:
        // Reverse of the mapping in HandleControlGroupSetup: kAssignFree gives 1 and kAssignOver
        // gives 4. The range test keeps a value of 0 from being stored. It returns at once because
        // none of the other handlers here reads mAllocationTest.
        if (mRsrcFilter && chosen >= kAssignFree && chosen <= kAssignOver)
            mRsrcFilter->mAllocationTest = Int(chosen - kAssignFree + 1);
        return true;
    default:
        return false;
    }
    ValidateHelperParent();
    return true;
}

bool cFilterEdit::cDateTime_AssignmentCriteriaTab::HandleGroupBoxSetup(cGroupBox* group, ULong id) {
    switch (id) {
    case kDateTimeGroupBox:
        // With no relation ticked the dates of a schedule filter test nothing, so the whole date
        // group is disabled.
        if (mSchedFilter) FilterEdit_EnableIf(group, mSchedFilter->mRangeTests != 0);
        // The layout's texts are given after binding: the resource title is set here.
        if (mRsrcFilter && !mRsrcTitleShown) {
            std::wstring title;
            cStr(kFilterKeyStrings, kRsrcDateTitle, cStr::kXMLStrings).Str_Get(title);
            // The flag takes the answer of SetDescriptor, so a title that was not accepted is
            // tried again at the next setup.
            mRsrcTitleShown = group->SetDescriptor(title);
        }
        return true;
    case kFromStartGroupBox:
    case kToFinishGroupBox:
        // The bounds can be edited only for a custom range; a named range, or a resource filter
        // without a range, disables both groups.
        FilterEdit_EnableIf(group, CustomRange());
        return true;
    default:
        return false;
    }
}

bool cFilterEdit::cDateTime_AssignmentCriteriaTab::HandlePopUpMenuSetup(cPopUpMenu* popup, ULong id) {
    switch (id) {
    case kBars: {
        if (!mSchedFilter) return true;
        // Finds the entry for the stored code: 2, 5 and 8 give entries 1, 2 and 3. An unknown code
        // shows entry 1, but the filter keeps its own value until the user picks something.
        Long entry = 1;
        for (Long e = 1; e <= 3; ++e)
            if (kFilterDatesTested[e - 1] == mSchedFilter->mDatesTested) entry = e;
        popup->SetControlValue(entry);
        return true;
    }
    case kPreDefinedRange:
        if (mSchedFilter) {
            const Int n = mSchedFilter->mNamedRange;
            // A schedule filter has no leading entry without a range, so the named range is the
            // entry number itself and NilI gives the last entry.
            popup->SetControlValue(n == NilI ? kNumRanges + 1 : Long(n));
        } else if (mRsrcFilter) {
            const Int n = mRsrcFilter->mNamedRange;
            // mUseDateRange is tested first, because mNamedRange may still hold an old choice
            // while the range is turned off. Otherwise named range 3 shows entry 4 and NilI shows
            // the last entry.
            popup->SetControlValue(!mRsrcFilter->mUseDateRange ? 1
                                   : n == NilI                 ? kNumRanges + 2
                                                               : Long(n) + 1);
        }
        return true;
    case kCustomFromUnits:
        if (mSchedFilter) {
            popup->SetControlValue(mSchedFilter->mStartExtension.unit);
            // The unit depends only on the extension being on, not on its kind, whereas the spin
            // box beside it also needs the kind to be a count.
            FilterEdit_EnableIf(popup, mSchedFilter->mExtendStart);
        }
        return true;
    case kCustomToUnits:
        if (mSchedFilter) {
            popup->SetControlValue(mSchedFilter->mFinishExtension.unit);
            FilterEdit_EnableIf(popup, mSchedFilter->mExtendFinish);
        }
        return true;
    default:
        return false;
    }
}

bool cFilterEdit::cDateTime_AssignmentCriteriaTab::HandlePopUpMenuClick(cPopUpMenu* popup, ULong id) {
    const Long v = popup->GetControlValue();
    switch (id) {
    case kBars:
        // This case and the two unit cases return without ValidateHelperParent: apart from the
        // setup of the same pop-up, none of the handlers here reads these values.
        if (mSchedFilter && v >= 1 && v <= 3) mSchedFilter->mDatesTested = kFilterDatesTested[v - 1];
        return true;
    case kCustomFromUnits:
        if (mSchedFilter && v >= 1) mSchedFilter->mStartExtension.unit = Int(v);
        return true;
    case kCustomToUnits:
        if (mSchedFilter && v >= 1) mSchedFilter->mFinishExtension.unit = Int(v);
        return true;
    case kPreDefinedRange:
        if (mSchedFilter && v >= 1 && v <= kNumRanges + 1) {
            mSchedFilter->mNamedRange = v == kNumRanges + 1 ? NilI : Int(v);
        } else if (mRsrcFilter && v >= 1 && v <= kNumRanges + 2) {
            // Entry 1 only turns the date range off and leaves mNamedRange alone. Entry 4 turns it
            // on and stores named range 3; the last entry stores NilI, which CustomRange
            // recognises.
            mRsrcFilter->mUseDateRange = v != 1;
            if (v >= 2) mRsrcFilter->mNamedRange = v == kNumRanges + 2 ? NilI : Int(v - 1);
        }
        ValidateHelperParent();
        return true;
    default:
        return false;
    }
}

// A calculation button is enabled only while its formula is in use: for a bound, when its kind is
// a formula; for an extension, when the extension is turned on as well.
bool cFilterEdit::cDateTime_AssignmentCriteriaTab::HandlePushButtonSetup(cPushButton* button, ULong id) {
    if (!mSchedFilter)
        return id == kFromCalculation1 || id == kFromCalculation2 || id == kToCalculation1 ||
               id == kToCalculation2;
    switch (id) {
    case kFromCalculation1:
        FilterEdit_EnableIf(button, mSchedFilter->mStartBound.kind == rRangeBound::kFormula);
        return true;
    case kToCalculation1:
        FilterEdit_EnableIf(button, mSchedFilter->mFinishBound.kind == rRangeBound::kFormula);
        return true;
    case kFromCalculation2:
        FilterEdit_EnableIf(button, mSchedFilter->mExtendStart &&
                                        mSchedFilter->mStartExtension.kind == rRangeExtend::kFormula);
        return true;
    case kToCalculation2:
        FilterEdit_EnableIf(button, mSchedFilter->mExtendFinish &&
                                        mSchedFilter->mFinishExtension.kind == rRangeExtend::kFormula);
        return true;
    default:
        return false;
    }
}

// Picks the filter's formula pointer that belongs to the button and edits the formula behind it.
// The id must be one of the four calculation buttons, as anything else ends at the finish
// extension, and there must be a schedule filter. HandlePushButtonClick checks both.
void cFilterEdit::cDateTime_AssignmentCriteriaTab::EditFormula(ULong id) {
    cDBFldCalc** slot = id == kFromCalculation1   ? &mSchedFilter->mStartBound.formula
                        : id == kFromCalculation2 ? &mSchedFilter->mStartExtension.formula
                        : id == kToCalculation1   ? &mSchedFilter->mFinishBound.formula
                                                  : &mSchedFilter->mFinishExtension.formula;
    // slot points at the filter's own pointer, so a new formula is stored in the filter before the
    // editor opens. An existing formula is edited in place and not replaced.
    if (!*slot) *slot = INIT_NEW_DBFldCalc(new cDBFldCalc, mDB, 1, 0);
    // The formula stays whatever the editor answers: Cancel keeps it, empty when it was new.
    cCalculationSetup::Show(mDB, mViewModel, 1, 0, *slot);
}

bool cFilterEdit::cDateTime_AssignmentCriteriaTab::HandlePushButtonClick(cPushButton*, ULong id) {
    if (id != kFromCalculation1 && id != kFromCalculation2 && id != kToCalculation1 && id != kToCalculation2)
        return false;
    if (mSchedFilter) EditFormula(id);
    ValidateHelperParent();
    return true;
}

// Shows the count of an extension. The box is enabled only if that side is extended and the
// extension is a count; with a formula the number stays visible but cannot be changed.
bool cFilterEdit::cDateTime_AssignmentCriteriaTab::HandleSpinBoxSetup(cSpinBox* spin, ULong id) {
    if (id != kCustomFromSpin && id != kCustomToSpin) return false;
    if (!mSchedFilter) return true;
    const bool start = id == kCustomFromSpin;
    const rRangeExtend& e = start ? mSchedFilter->mStartExtension : mSchedFilter->mFinishExtension;
    const bool on = start ? mSchedFilter->mExtendStart : mSchedFilter->mExtendFinish;
    spin->SetControlValue(e.count);
    FilterEdit_EnableIf(spin, on && e.kind == rRangeExtend::kCount);
    return true;
}

bool cFilterEdit::cDateTime_AssignmentCriteriaTab::HandleSpinBoxModified(cSpinBox* spin, ULong id) {
    if (id != kCustomFromSpin && id != kCustomToSpin) return false;
    if (!mSchedFilter) return true;
    // An empty box reports NilL, which is stored as 0 so that the filter holds a usable count.
    const Long value = spin->GetControlValue();
    (id == kCustomFromSpin ? mSchedFilter->mStartExtension : mSchedFilter->mFinishExtension).count =
        value == NilL ? 0 : value;
    ValidateHelperParent();
    return true;
}

// The two unit labels are enabled and disabled together with their extension. With a resource
// filter they are hidden, and the ids are not claimed.
bool cFilterEdit::cDateTime_AssignmentCriteriaTab::HandleStaticTextSetup(cStaticText* text, ULong id) {
    if (id == kCustomFromUnitLabel && mSchedFilter) {
        FilterEdit_EnableIf(text, mSchedFilter->mExtendStart);
        return true;
    }
    if (id == kCustomToUnitLabel && mSchedFilter) {
        FilterEdit_EnableIf(text, mSchedFilter->mExtendFinish);
        return true;
    }
    return false;
}

// Last check before the filter is accepted. The click handlers have already stored the values, so
// only missing formulas are looked for; a resource filter has none and passes at once.
bool cFilterEdit::cDateTime_AssignmentCriteriaTab::Apply() {
    if (!mSchedFilter) return true;
    // Shows a text of the dialog in a message box and answers false, so that a caller can return
    // the result directly.
    auto refuse = [&](Long index) {
        cStr text;
        mWindow->GetDialogString(text, index);
        cQwikBox::QwikBox_SHOW(&text, cQwikBox::kButtOne, cQwikBox::kIconNote);
        return false;
    };
    // An extension on a formula counts only while it is turned on; without a formula it would
    // silently not be applied, so it is refused like its bound.
    const bool startNoFormula =
        (mSchedFilter->mStartBound.kind == rRangeBound::kFormula && !mSchedFilter->mStartBound.formula) ||
        (mSchedFilter->mExtendStart && mSchedFilter->mStartExtension.kind == rRangeExtend::kFormula &&
         !mSchedFilter->mStartExtension.formula);
    // The start is reported before the finish is looked at. If both lack a formula, the user sees
    // one message now and the other at the next attempt.
    if (startNoFormula) return refuse(kNoStartFormula);
    const bool finishNoFormula =
        (mSchedFilter->mFinishBound.kind == rRangeBound::kFormula && !mSchedFilter->mFinishBound.formula) ||
        (mSchedFilter->mExtendFinish && mSchedFilter->mFinishExtension.kind == rRangeExtend::kFormula &&
         !mSchedFilter->mFinishExtension.formula);
    if (finishNoFormula) return refuse(kNoFinishFormula);
    return true;
}
