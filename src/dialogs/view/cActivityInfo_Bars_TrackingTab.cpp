/*
 * Shows and edits the tracking fields of the current bar: dates, times, spin boxes, priority,
 * constraint and work calendar. Setup handlers read the value from the bars file and set the
 * enabled state through PaneEnabled, while click and modified handlers send the entry to the owner
 * or the database. kTrackingFields links a pane id to its field, so clocks and spin boxes share
 * their handlers. Calendar changes end in Refresh, because the chosen calendar also decides which
 * controls are enabled. The constraint pop-up's setup must run before its click, as it records
 * which set of choices is shown.
 */
#include "dialogs/view/cActivityInfo_Bars_TrackingTab.h"

#include <string>

#include "core/text/cStr.h"
#include "database/db/rValue.h"
#include "database/field/cFld.h"
#include "dialogs/prefs/cEditWorkCalendar.h"
#include "dialogs/prefs/cNewWorkCalendar.h"
#include "dialogs/view/cActivityInfo.h"
#include "document/cVPlnDB.h"
#include "ui/control/cCheckBox.h"
#include "ui/control/cClock.h"
#include "ui/control/cEditText.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/control/cPushButton.h"
#include "ui/control/cSpinBox.h"
#include "ui/control/cStaticText.h"
#include "ui/control/cWorkCalendarPopUp.h"
#include "viewmodel/vplan/cSchedSRpt.h"

using namespace VADIZ;

namespace {

// The check box is set to one of these two; on a click, a value other than kTrackingChecked counts
// as off.
constexpr Long kTrackingChecked = 2;
constexpr Long kTrackingUnchecked = 8;
constexpr Long kConstraintTexts = 667;
// Constraint types: as soon as possible, and start no earlier than (a summary bar's second choice).
constexpr Int kConstraintASAP = 1;
constexpr Int kConstraintStartNoEarlier = 3;
// Types run from 1 to this number, and in the full list a type is also its position in the pop-up.
constexpr Int kConstraintTypes = 8;

// Pairs a pane id with the field number in the bars file. A new clock or spin box needs a row in
// the table below, or its handlers decline it.
struct TrackingPane {
    ULong pane;
    UInt field;
};
// Date and time entries, spin boxes and the priority with the bars field each shows.
constexpr TrackingPane kTrackingFields[] = {
    {1019, 1},  {1020, 6}, {1021, 11}, {1023, 2},  {1024, 7},  {1025, 12}, {1026, 8},
    {1027, 13}, {1028, 9}, {1029, 3},  {1030, 4},  {1031, 14}, {2016, 38}, {2018, 39},
    {1016, 16}, {1032, 5}, {1033, 10}, {1034, 15}, {1014, 18},
};

void TrackingSetEnabled(cPane* pane, bool on) {
    if (!pane) return;
    if (on)
        pane->Enable();
    else
        pane->Disable();
}

// The type serves as the index into the text list, so the order of those texts must match the type
// numbers.
std::wstring TrackingConstraintText(Int type) {
    std::wstring text;
    cStr(kConstraintTexts, type, cStr::kXMLStrings).Str_Get(text);
    return text;
}

}  // namespace

namespace {

// Which controls a bar lets the user change (S summary, M master summary, MS milestone, C the
// summary activity of a consolidated sub-project).
struct TrackingRules {
    // S is set for master summaries as well, so S && !M stands for a summary that is not a master.
    bool S, M, MS, C;
    bool Enabled(ULong pane, Long chosenCalendar) const {
        // Example: for a master summary outside a consolidated sub-project, S and M are true, so
        // 1019 is disabled while 2016 stays enabled; for a plain summary both are disabled.
        switch (pane) {
        case 1019:
        case 1020:
        case 1021:
        case 1023:
        case 1024:
        case 1025:
        case 1016:
        case 1014:
            return !S;
        case 1026:
        case 1027:
        case 1028:
        case 1029:
        case 1030:
        case 1031:
        case 1032:
        case 1033:
        case 1034:
            return !(MS || S);
        case 1037:
        case 1038:
        case 1039:
        case 1069:
            return !MS;
        case 2020:
        case 2016:
        case 2018:
            return !((S && !M) || C);
        case 2027:
        case 2029:
            return !(S && !M);
        case 2030:
            // 2030 needs a chosen calendar and 2031 needs none, so the two are not enabled
            // together.
            return !((S && !M) || chosenCalendar == 0);
        case 2031:
            return !(S || chosenCalendar != 0);
        default:
            // A pane without a case is enabled for any bar, so a control with a restriction must
            // be listed above.
            return true;
        }
    }
};

}  // namespace

// Example: pane 1026 gives field 8. A result of 0 means the pane has no field here, and callers
// use it to decline the pane.
UInt cActivityInfo_Bars_TrackingTab::FieldOf(ULong pane) {
    for (const TrackingPane& p : kTrackingFields)
        if (p.pane == pane) return p.field;
    return 0;
}

Long cActivityInfo_Bars_TrackingTab::GetHelpIndex() { return mOwner ? mOwner->GetHelpIndex() : 0; }

Int cActivityInfo_Bars_TrackingTab::BarBits() const {
    cVPlnDB* db = mOwner ? mOwner->GetDB() : nullptr;
    // No document or no bar gives 0, which reads as a bar with no summary bit set.
    return db && mOwner->GetBarID() != 0 ? db->VPlnDB_BarBits(mOwner->GetBarID()) : 0;
}

Long cActivityInfo_Bars_TrackingTab::ChosenCalendar() const {
    cVPlnDB* db = mOwner ? mOwner->GetDB() : nullptr;
    if (!db || mOwner->GetBarID() == 0) return 0;
    const Long id = db->DB_Get_Long(kBarsFile, kBarsFile, kTaskCalendarField, mOwner->GetBarID());
    // Nil and negative ids become 0, so callers have one value to test for a bar without its own
    // calendar.
    return id == NilL || id < 0 ? 0 : id;
}

void cActivityInfo_Bars_TrackingTab::Refresh() { ValidateHelperParent(); }

// Needs an owner, which it asks for the milestone and consolidation state. Bits and calendar are
// read afresh on each call, so the answer follows the current bar.
bool cActivityInfo_Bars_TrackingTab::PaneEnabled(ULong pane) const {
    const Int bits = BarBits();
    // Either summary bit sets the first flag; the rules tell a master apart by the second.
    const TrackingRules rules{(bits & (kBarBit_Summary | kBarBit_MasterSummary)) != 0,
                              (bits & kBarBit_MasterSummary) != 0, mOwner->IsMilestone(),
                              mOwner->IsConsolidationSummary()};
    return rules.Enabled(pane, ChosenCalendar());
}

bool cActivityInfo_Bars_TrackingTab::HandlePreSetup(cPane* pane, ULong id) {
    switch (id) {
    case kConstraintPopUp:
        mConstraintPopUp = dynamic_cast<cPopUpMenu*>(pane);
        break;
    case kWorkCalendarPopUp:
        mWorkCalendarPopUp = dynamic_cast<cWorkCalendarPopUp*>(pane);
        break;
    case kIgnoreResourceCalendarsCheckBox:
        mIgnoreResourceCalendarsCheckBox = dynamic_cast<cCheckBox*>(pane);
        break;
    default:
        break;
    }
    // False is returned even for a pane just bound, so these panes are not claimed here; the other
    // controls are recognised by id in their own handlers.
    return false;
}

bool cActivityInfo_Bars_TrackingTab::HandleClockSetup(cClock* clock, ULong id) {
    const UInt field = FieldOf(id);
    cVPlnDB* db = mOwner ? mOwner->GetDB() : nullptr;
    if (field == 0 || !clock) return false;
    // Set before the bar is looked at, so the state is right even when there is no value to load.
    TrackingSetEnabled(clock, PaneEnabled(id));
    const UInt bar = mOwner->GetBarID();
    if (!db || bar == 0) return true;
    // Time fields hold an Int and date fields a Long, so the clock's mode decides which read fits
    // the field.
    if (clock->mMode == cClock::kTimeMode)
        clock->SetControlValue(db->DB_Get_Int(kBarsFile, kBarsFile, field, bar));
    else
        clock->SetControlValue(db->DB_Get_Long(kBarsFile, kBarsFile, field, bar));
    return true;
}

bool cActivityInfo_Bars_TrackingTab::HandleClockClick(cClock* clock, ULong id) {
    const UInt field = FieldOf(id);
    if (field == 0 || !clock) return false;
    std::wstring text;
    clock->GetDescriptor(text);
    // An emptied entry enters the stored value again, never an empty one.
    if (text.empty()) {
        // Setup loads the field from the bars file into the clock, and the text is then read a
        // second time to pick it up.
        HandleClockSetup(clock, id);
        clock->GetDescriptor(text);
    }
    mOwner->EnterBarStr(field, text);
    return true;
}

bool cActivityInfo_Bars_TrackingTab::HandleEditTextSetup(cEditText* edit, ULong id) {
    if (id != kPriorityEdit || !edit) return false;
    cVPlnDB* db = mOwner->GetDB();
    const UInt bar = mOwner->GetBarID();
    TrackingSetEnabled(edit, PaneEnabled(id));
    const Double priority =
        db && bar != 0 ? db->DB_Get_Double(kBarsFile, kBarsFile, kPriorityField, bar) : 0.0;
    // The control takes a plain number, so a nil priority is shown as 0, as it is when there is no
    // bar.
    edit->SetFloat(IS_NilD(priority) ? 0.0 : priority);
    return true;
}

bool cActivityInfo_Bars_TrackingTab::HandleEditTextModified(cEditText* edit, ULong id) {
    if (id != kPriorityEdit || !edit) return false;
    std::wstring text;
    edit->GetDescriptor(text);
    // The entry goes to the owner as text, under the same field that setup reads.
    mOwner->EnterBarStr(kPriorityField, text);
    return true;
}

bool cActivityInfo_Bars_TrackingTab::HandleSpinBoxSetup(cSpinBox* spin, ULong id) {
    const UInt field = FieldOf(id);
    if (field == 0 || !spin) return false;
    TrackingSetEnabled(spin, PaneEnabled(id));
    cVPlnDB* db = mOwner->GetDB();
    const UInt bar = mOwner->GetBarID();
    // The field comes from the table, so one read serves every spin box; a nil result is turned
    // into 0 before it is shown.
    const Double value = db && bar != 0 ? db->DB_Get_Double(kBarsFile, kBarsFile, field, bar) : 0.0;
    spin->SetFloat(IS_NilD(value) ? 0.0 : value);
    return true;
}

bool cActivityInfo_Bars_TrackingTab::HandleSpinBoxModified(cSpinBox* spin, ULong id) {
    const UInt field = FieldOf(id);
    if (field == 0 || !spin) return false;
    std::wstring text;
    spin->GetDescriptor(text);
    mOwner->EnterBarStr(field, text);
    return true;
}

bool cActivityInfo_Bars_TrackingTab::HandlePopUpMenuSetup(cPopUpMenu* popUp, ULong id) {
    if (id != kConstraintPopUp || !popUp || popUp != mConstraintPopUp) return false;
    cVPlnDB* db = mOwner->GetDB();
    const UInt bar = mOwner->GetBarID();
    const Int bits = BarBits();
    const Int type =
        db && bar != 0 ? db->DB_Get_Int(kBarsFile, kBarsFile, kConstraintTypeField, bar) : kConstraintASAP;
    // Kept for HandlePopUpMenuClick, which must read a position against the list that was really
    // filled in. Only the plain summary bit counts here, not the master one.
    mSummaryChoices = (bits & kBarBit_Summary) != 0;
    popUp->ClearStrings();
    if (mSummaryChoices) {
        popUp->AddString(TrackingConstraintText(kConstraintASAP), 0);
        popUp->AddString(TrackingConstraintText(kConstraintStartNoEarlier), 0);
        // The short list has two entries, so type 3 stands at position 2; any other stored type
        // shows as the first entry.
        popUp->SetControlValue(type == kConstraintStartNoEarlier ? 2 : 1);
    } else {
        for (Int t = 1; t <= kConstraintTypes; ++t) popUp->AddString(TrackingConstraintText(t), 0);
        // Here position and type agree: type 5 selects entry 5, while 0 or 9 falls back to 1.
        popUp->SetControlValue(type >= 1 && type <= kConstraintTypes ? type : kConstraintASAP);
    }
    TrackingSetEnabled(popUp, PaneEnabled(id));
    return true;
}

bool cActivityInfo_Bars_TrackingTab::HandlePopUpMenuClick(cPopUpMenu* popUp, ULong id) {
    if (id != kConstraintPopUp || !popUp || popUp != mConstraintPopUp) return false;
    const Long value = popUp->GetControlValue();
    Int type = Int(value);
    // Undoes the mapping of setup: in the short list position 2 means type 3 and any other
    // position type 1.
    if (mSummaryChoices) type = value == 2 ? kConstraintStartNoEarlier : kConstraintASAP;
    // A value outside 1 to 8 is claimed but not stored.
    if (type < 1 || type > kConstraintTypes) return true;
    // The value is built from the bytes of an Int, so type must stay an Int to match the way setup
    // reads the field.
    mOwner->EnterBarValue(kConstraintTypeField, rValue(&type, 0, Long(sizeof type)));
    return true;
}

bool cActivityInfo_Bars_TrackingTab::HandleWorkCalendarPopUpSetup(cWorkCalendarPopUp* popUp, ULong id) {
    if (id != kWorkCalendarPopUp || !popUp || popUp != mWorkCalendarPopUp) return false;
    // A bar without a calendar of its own shows the undefined entry.
    popUp->mShowUndefined = true;
    // mShowUndefined is set before this call so that the list is built with the undefined entry,
    // which a calendar id of 0 selects.
    popUp->SetupList(mOwner->GetDB(), ChosenCalendar());
    TrackingSetEnabled(popUp, PaneEnabled(id));
    return true;
}

bool cActivityInfo_Bars_TrackingTab::HandleWorkCalendarPopUpClick(cWorkCalendarPopUp* popUp, ULong id) {
    if (id != kWorkCalendarPopUp || !popUp || popUp != mWorkCalendarPopUp) return false;
    cVPlnDB* db = mOwner->GetDB();
    const UInt bar = mOwner->GetBarID();
    if (!db || bar == 0) return true;
    const Long chosen = popUp->GetControlValue();
    // A calendar of the bar's own replaces its resources' calendars.
    db->setIgnoreResourceCalendars(bar, chosen != 0);
    // The pop-up's 0 becomes NilL in the field, and ChosenCalendar turns that back into 0.
    mOwner->SetTaskWorkCalendar(chosen == 0 ? NilL : chosen);
    // The choice changes the ignore flag and the state of the controls that depend on a calendar,
    // so the page is validated again.
    Refresh();
    return true;
}

bool cActivityInfo_Bars_TrackingTab::HandlePushButtonSetup(cPushButton* button, ULong id) {
    if ((id != kNewCalendarButton && id != kEditCalendarButton) || !button) return false;
    TrackingSetEnabled(button, PaneEnabled(id));
    return true;
}

bool cActivityInfo_Bars_TrackingTab::HandlePushButtonClick(cPushButton* button, ULong id) {
    if ((id != kNewCalendarButton && id != kEditCalendarButton) || !button) return false;
    cVPlnDB* db = mOwner->GetDB();
    if (!db || mOwner->GetBarID() == 0) return true;
    if (id == kNewCalendarButton) {
        // made stays 0 unless the dialog fills it in, and only a non-zero id is given to the bar.
        Long made = 0;
        cNewWorkCalendar::Show(db, made);
        if (mWorkCalendarPopUp) mWorkCalendarPopUp->SetupList(db, made);
        if (made != 0) mOwner->SetTaskWorkCalendar(made);
    } else if (const Long chosen = ChosenCalendar(); chosen != 0) {
        // Reached only when the bar has a calendar of its own; otherwise the click does no more
        // than refresh.
        cEditWorkCalendar::Show(db, chosen);
    }
    Refresh();
    return true;
}

bool cActivityInfo_Bars_TrackingTab::HandleCheckBoxSetup(cCheckBox* box, ULong id) {
    if (id != kIgnoreResourceCalendarsCheckBox || !box) return false;
    cVPlnDB* db = mOwner->GetDB();
    const UInt bar = mOwner->GetBarID();
    // Without a document or bar the box is shown unchecked.
    const bool ignore = db && bar != 0 && db->isIgnoreResourceCalendars(bar);
    box->SetControlValue(ignore ? kTrackingChecked : kTrackingUnchecked);
    TrackingSetEnabled(box, PaneEnabled(id));
    return true;
}

bool cActivityInfo_Bars_TrackingTab::HandleCheckBoxClick(cCheckBox* box, ULong id) {
    if (id != kIgnoreResourceCalendarsCheckBox || !box) return false;
    cVPlnDB* db = mOwner->GetDB();
    const UInt bar = mOwner->GetBarID();
    if (!db || bar == 0) return true;
    // Stored before the recalculation below, which has to work with the new setting.
    db->setIgnoreResourceCalendars(bar, box->GetControlValue() == kTrackingChecked);
    // The schedule is calculated first, then the summary bars and the other summaries, and the
    // critical path last. Without a report this is skipped, but the main view is still
    // invalidated.
    if (cSchedSRpt* report = mOwner->GetSRpt()) {
        report->calculateSchedule();
        report->calculateSummaryBars(true);
        report->calculateGraphSummaries();
        report->calculateColumnSummaries();
        report->calculateCriticalPath();
    }
    mOwner->InvalidateMainUtil();
    return true;
}

bool cActivityInfo_Bars_TrackingTab::HandleStaticTextSetup(cStaticText* text, ULong id) {
    if (!text) return false;
    cVPlnDB* db = mOwner->GetDB();
    switch (id) {
    case kPriorityLabel:
    case kPercentCompleteLabel: {
        // The captions follow the fields' current names; without the field the layout's text stays.
        const cFld* field =
            db ? db->DB_Fld(kBarsFile, id == kPriorityLabel ? kPriorityField : kPercentCompleteField)
               : nullptr;
        // The name is read again at each setup, so a renamed field shows up in its caption.
        if (field) {
            cStr name;
            field->Fld_Cpy_Name(&name);
            std::wstring wide;
            name.Str_Get(wide);
            text->SetDescriptor(wide);
        }
        return true;
    }
    case kDurationUnitsText:
        // A unit string of days is shown as (days). The text is greyed for a milestone, like the
        // duration captions below.
        text->SetDescriptor(L"(" + mOwner->GetDurUnitsString() + L")");
        TrackingSetEnabled(text, !mOwner->IsMilestone());
        return true;
    case 1037:
    case 1038:
    case 1039:
        // The same milestone test that TrackingRules applies to these three ids.
        TrackingSetEnabled(text, !mOwner->IsMilestone());
        return true;
    case 1017:
    case 1018:
    case 1022:
    case 1035:
    case 1036:
    case 2015:
    case 2017:
    case 2019:
        // These captions are claimed and left with the text and state they have.
        return true;
    default:
        return false;
    }
}

bool cActivityInfo_Bars_TrackingTab::HandleGroupBoxSetup(cGroupBox*, ULong id) {
    // The two frames are claimed by id alone and need no further setup.
    return id == kConstraintGroupBox || id == kCalendarGroupBox;
}
