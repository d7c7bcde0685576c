/*
 * Shows and edits how the summary bars of the selected rows are built, using the same working
 * record as the Display tab. The master box governs the summary style pop-up; the milestones box
 * governs the two radios and, together with them, the milestone style pop-up. Clicks that affect
 * other panes go through the owner's Changed, which runs the setups again. NilI or NilUI marks a
 * value the rows do not share.
 */
#include "dialogs/format/cFormatRowSummaryBarTab.h"

#include "dialogs/format/cFormatRow.h"
#include "document/data/cActData.h"
#include "ui/control/cBarPopUp.h"
#include "ui/control/cCheckBox.h"
#include "ui/control/cControlGroup.h"
#include "ui/control/cRadioButton.h"

using namespace VADIZ;

namespace {

constexpr Long kFormatRowSummary_On = 2, kFormatRowSummary_Off = 8, kFormatRowSummary_Mixed = 4;
// The switches store 2 for yes and 1 for no.
constexpr Int kFormatRowSummary_Yes = 2, kFormatRowSummary_No = 1;

void FormatRowSummary_Enable(cPane* pane, bool enabled) {
    if (!pane) return;
    if (enabled)
        pane->Enable();
    else
        pane->Disable();
}

// The caller has already refused ids other than the three boxes, so the default case can only be
// the milestones box.
Int FormatRowSummary_Switch(const cActData& w, ULong id) {
    switch (id) {
    case cFormatRowSummaryBarTab::kMasterBox:
        return w.ActData_MasterSumOption();
    case cFormatRowSummaryBarTab::kPerStyleBox:
        return w.ActData_PerStyleSumOption();
    default:
        return w.ActData_SumMileStoneOption();
    }
}

// Only a stored 1 disables the choice. A mixed switch leaves it enabled.
bool FormatRowSummary_MilestoneChoiceEnabled(const cActData& w) {
    return w.ActData_SumMileStoneOption() != kFormatRowSummary_No;
}

}  // namespace

bool cFormatRowSummaryBarTab::HandleCheckBoxSetup(cCheckBox* box, ULong id) {
    if (!box || (id != kMasterBox && id != kPerStyleBox && id != kMilestonesBox)) return false;
    const Int v = FormatRowSummary_Switch(mOwner->Working(), id);
    // NilI is tested first because it would otherwise be shown as off.
    box->SetControlValue(v == NilI                    ? kFormatRowSummary_Mixed
                         : v == kFormatRowSummary_Yes ? kFormatRowSummary_On
                                                      : kFormatRowSummary_Off);
    return true;
}

bool cFormatRowSummaryBarTab::HandleCheckBoxClick(cCheckBox* box, ULong id) {
    if (!box || (id != kMasterBox && id != kPerStyleBox && id != kMilestonesBox)) return false;
    const Long value = box->GetControlValue();
    if (value == kFormatRowSummary_Mixed) return true;
    const Int stored = value == kFormatRowSummary_On ? kFormatRowSummary_Yes : kFormatRowSummary_No;
    cActData& w = mOwner->Working();
    if (id == kMasterBox) {
        w.ActData_Set_MasterSumOption(stored);
    } else if (id == kPerStyleBox) {
        w.ActData_Set_PerStyleSumOption(stored);
        // Marks that the per-style choice was made here.
        w.ActData_Set_ValueJ(1);
        // No other pane reads the per-style switch, so the setups need not run again.
        mOwner->SetDirty();
        return true;
    } else {
        w.ActData_Set_SumMileStoneOption(stored);
    }
    mOwner->Changed();
    return true;
}

bool cFormatRowSummaryBarTab::HandleBarPopUpSetup(cBarPopUp* popup, ULong id) {
    if (!popup || (id != kSummaryStylePopUp && id != kMilestoneStylePopUp)) return false;
    const cActData& w = mOwner->Working();
    const UInt style = id == kSummaryStylePopUp ? w.SumBarStyle() : w.SumMileStone();
    popup->SetControlValue(style == NilUI ? 0 : Long(style));
    // The two pop-ups treat mixed differently: a mixed master switch leaves the summary style
    // enabled, while the milestone style needs a definite 2 and choice 0, so a mixed switch or
    // choice disables it.
    if (id == kSummaryStylePopUp)
        FormatRowSummary_Enable(popup, w.ActData_MasterSumOption() != kFormatRowSummary_No);
    else
        FormatRowSummary_Enable(popup, w.ActData_SumMileStoneOption() == kFormatRowSummary_Yes &&
                                           w.ActData_MileStoneStyleOption() == 0);
    return true;
}

bool cFormatRowSummaryBarTab::HandleBarPopUpClick(cBarPopUp* popup, ULong id) {
    if (!popup || (id != kSummaryStylePopUp && id != kMilestoneStylePopUp)) return false;
    const Long style = popup->GetControlValue();
    // 0 is the no-item state shown for a mixed style. Refusing it and everything from NilUI up
    // keeps the mixed mark from being stored as a style.
    if (style <= 0 || style >= Long(NilUI)) return true;
    cActData& w = mOwner->Working();
    if (id == kSummaryStylePopUp)
        w.SetSumBarStyle(UInt(style));
    else
        w.SetSumMileStone(UInt(style));
    mOwner->Changed();
    return true;
}

bool cFormatRowSummaryBarTab::HandleControlGroupSetup(cControlGroup* group, ULong id) {
    if (!group || id != kMilestoneChoiceGroup) return false;
    const Int choice = mOwner->Working().ActData_MileStoneStyleOption();
    // 4 is neither radio's id, so a mixed choice shows no radio selected. The group's own id,
    // 1047, is also used on the Display tab, so it has a meaning only within its page.
    group->SetControlValue(choice == 1 ? Long(kOwnStylesRadio) : choice == 0 ? Long(kSummaryStyleRadio) : 4);
    FormatRowSummary_Enable(group, FormatRowSummary_MilestoneChoiceEnabled(mOwner->Working()));
    return true;
}

bool cFormatRowSummaryBarTab::HandleControlGroupClick(cControlGroup* group, ULong id) {
    if (!group || id != kMilestoneChoiceGroup) return false;
    const Long value = group->GetControlValue();
    if (value != Long(kOwnStylesRadio) && value != Long(kSummaryStyleRadio)) return true;
    mOwner->Working().ActData_Set_MileStoneStyleOption(value == Long(kOwnStylesRadio) ? 1 : 0);
    // Choice 0 can enable the milestone style pop-up and 1 disables it, so the setups must run
    // again.
    mOwner->Changed();
    return true;
}

bool cFormatRowSummaryBarTab::HandleRadioButtonSetup(cRadioButton* button, ULong id) {
    if (id != kOwnStylesRadio && id != kSummaryStyleRadio) return false;
    FormatRowSummary_Enable(button, FormatRowSummary_MilestoneChoiceEnabled(mOwner->Working()));
    return true;
}
