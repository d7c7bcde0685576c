/*
 * Edits how a single scale line labels its time units. Set-up handlers show the dialog's working
 * line in the controls; click and modified handlers write into that same line at once, mark the
 * page dirty and, where other controls depend on the change, ask for a refresh. The unit pop-up
 * drives the rest: its entry fixes the line's kind and default display, and the entry decides
 * which one group box is visible. HandlePreSetup must have recorded the panes and their layout
 * places before the arrangement methods can move anything, and those methods compute from the
 * recorded places, so they can run repeatedly.
 */
#include "dialogs/format/cFormatTimescaleDisplayTab.h"

#include <algorithm>
#include <string>

#include "core/app/cUApp.h"
#include "core/date/cDateTime.h"
#include "core/date/rMoment.h"
#include "core/text/cStr.h"
#include "dialogs/format/cFormatTimescale.h"
#include "ui/control/cCheckBox.h"
#include "ui/control/cControlGroup.h"
#include "ui/control/cEditText.h"
#include "ui/control/cGroupBox.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/control/cRadioButton.h"
#include "ui/control/cSpinBox.h"
#include "ui/control/cStaticText.h"
#include "ui/pane/cRect.h"
#include "ui/window/cDialogWindow.h"
#include "viewmodel/report/cSRpt.h"
#include "viewmodel/scale/rScaleLine.h"

using namespace VADIZ;

namespace {

constexpr Long kLabelOn = 2, kLabelOff = 8;
constexpr Long kGerman = 20, kJapanese = 40;

// A radio group and the value each of its buttons stands for.
struct rRadioGroup {
    ULong group;
    std::vector<std::pair<ULong, Int>> buttons;
};

// Ties button ids to the numbers stored in the line, for set-up and click alike. In group 1022 a
// stored 2 selects button 1023, and clicking 1023 stores 2. Each group except 1210 has a button
// for 0, which set-up falls back on when the stored value matches none.
const rRadioGroup kRadioGroups[] = {
    {1035, {{1037, 1}, {1036, 2}, {1038, 3}, {1039, 0}}},
    {1022, {{1026, 1}, {1023, 2}, {1027, 3}, {1025, 4}, {1028, 5}, {1024, 0}}},
    {1031, {{1033, 1}, {1032, 2}, {1034, 0}}},
    {1018, {{1020, 1}, {1019, 2}, {1232, 3}, {1231, 4}, {1021, 0}}},
    {1077, {{1079, 1}, {1078, 2}, {1080, 3}, {1081, 0}}},
    {1060, {{1064, 1}, {1061, 2}, {1065, 3}, {1063, 4}, {1066, 5}, {1067, 6}, {1062, 0}}},
    {1071, {{1073, 1}, {1072, 2}, {1235, 3}, {1236, 4}, {1074, 0}}},
    {1114, {{1116, 1}, {1115, 2}, {1117, 3}, {1118, 0}}},
    {1109, {{1111, 1}, {1110, 2}, {1233, 3}, {1234, 4}, {1112, 0}}},
    {1210, {{1212, 1}, {1211, 2}}},
    {1205, {{1208, 0}, {1207, 1}, {1206, 2}}},
};

// Quarter buttons: (number form, label form).
struct rQuarterButton {
    ULong button;
    Int number, label;
};
// Forms 2 and 3 have no button with label 0, and only the fiscal table has a form 4.
// HandleControlGroupSetup maps such pairs onto a button that exists.
const rQuarterButton kQuarterButtons[] = {{1671, 1, 0}, {1098, 1, 1}, {1105, 1, 2}, {1099, 2, 1},
                                          {1104, 2, 2}, {1100, 3, 1}, {1106, 3, 2}};
const rQuarterButton kFiscalQuarterButtons[] = {{1793, 1, 0}, {1086, 1, 1}, {1087, 1, 2}, {1084, 2, 1},
                                                {1092, 2, 2}, {1085, 3, 1}, {1093, 3, 2}, {1091, 4, 0}};
constexpr ULong kQuarterGroupRadios = 1097, kFiscalQuarterGroupRadios = 1083;

// Unit entries: (entry, unit, numbered).
struct rUnitEntry {
    Long entry;
    Int unit;
    bool numbered;
};
// Units 7 and 8 are the fiscal quarter and fiscal year, which have no numbered entry. Entries
// 1005002 and 1005014 share unit 3 and are told apart by the line's weekNumbers field.
const rUnitEntry kUnitEntries[] = {
    {1005000, 1, false}, {1005001, 2, false}, {1005002, 3, false}, {1005003, 4, false}, {1005004, 5, false},
    {1005005, 7, false}, {1005006, 6, false}, {1005007, 8, false}, {1005008, 1, true},  {1005009, 2, true},
    {1005010, 3, true},  {1005011, 4, true},  {1005012, 5, true},  {1005013, 6, true},  {1005014, 3, false},
};

// The entries each scale unit offers, in pop-up order.
const std::vector<Long>& EntriesOfUnit(Int unit) {
    // The lists are static so that the returned reference stays valid. Fiscal entries are offered
    // with their calendar unit: unit 5 also gives 1005005 and unit 6 also gives 1005007. A unit
    // outside 1 to 6 gives the empty list.
    static const std::vector<Long> kNone;
    static const std::vector<Long> kEntries[] = {
        {1005000, 1005008}, {1005001, 1005009},          {1005002, 1005010, 1005014},
        {1005003, 1005011}, {1005004, 1005012, 1005005}, {1005006, 1005013, 1005007},
    };
    return unit >= 1 && unit <= 6 ? kEntries[unit - 1] : kNone;
}

bool LabelJapanese() { return cUApp::getCountryCode() == kJapanese; }
bool LabelGerman() { return cUApp::getCountryCode() == kGerman; }

void LabelEnableIf(cPane* pane, bool on) {
    if (!pane) return;
    if (on)
        pane->Enable();
    else
        pane->Disable();
}

void LabelShowIf(cPane* pane, bool on) {
    if (!pane) return;
    if (on)
        pane->Show();
    else
        pane->Hide();
}

std::wstring LabelNumber(Long n, bool twoDigits) {
    std::wstring s = std::to_wstring(n);
    // With two digits asked for, 7 becomes "07" and 12 stays "12".
    if (twoDigits && n < 10) s = L"0" + s;
    return s;
}

std::wstring LabelText(const cStr& s) {
    std::wstring w;
    s.Str_Get(w);
    return w;
}

// The text of a fixed field of n units, up to its terminator.
std::wstring FieldText(const char16_t* field, size_t n) {
    std::wstring w;
    // The bound is tested before the unit is read, so a field filled to its last unit with no
    // terminator is not read past its end.
    for (size_t k = 0; k < n && field[k]; ++k) w.push_back(wchar_t(field[k]));
    return w;
}

// Clears the field, then keeps at most max units of the text, terminated.
void StoreField(char16_t* field, size_t n, const std::wstring& text, size_t max) {
    std::fill(field, field + n, u'\0');
    // The bound k + 1 < n keeps the last unit zero even if max is as large as the field: with n =
    // 4 and a large max, at most three units are stored.
    for (size_t k = 0; k < text.size() && k < max && k + 1 < n; ++k) field[k] = char16_t(text[k]);
}

}  // namespace

cFormatTimescaleDisplayTab::cFormatTimescaleDisplayTab(cFormatTimescale* dialog) : mDialog(dialog) {}

Long cFormatTimescaleDisplayTab::GetHelpIndex() { return cFormatTimescale::kLayout; }

// This is the dialog's working copy, shared with the Gridlines page; the scale receives it when
// the dialog is applied.
rScaleLine& cFormatTimescaleDisplayTab::Line() const { return mDialog->WorkingLine(); }

cPane* cFormatTimescaleDisplayTab::Find(ULong id) const {
    // Returns null for a pane that HandlePreSetup has not recorded, and callers must allow for
    // that. Using find avoids adding an empty entry.
    auto it = mPanes.find(id);
    return it == mPanes.end() ? nullptr : it->second;
}

// Moves the pane but leaves mPlaces alone, so the layout's own position remains the reference for
// later arrangements.
void cFormatTimescaleDisplayTab::Place(ULong id, Long left, Long top) {
    if (cPane* pane = Find(id)) pane->MoveFrameTo(cPoint(left, top), true);
}

ULong cFormatTimescaleDisplayTab::GroupOfEntry(Long entry) {
    switch (entry) {
    case 1005000:
        return kTimeGroup;
    case 1005001:
    case 1005002:
    case 1005003:
    case 1005006:
        return kDateGroup;
    case 1005014:
        return kWeekNumberGroup;
    case 1005004:
        return kQuarterGroup;
    case 1005005:
        return kFiscalQuarterGroup;
    case 1005007:
        return kFiscalYearGroup;
    default:
        // The numbered entries share one group. An unknown entry gives 0, which matches no group
        // box, so no unit group is shown for it.
        return entry >= 1005008 && entry <= 1005013 ? ULong(kNumberedGroup) : 0;
    }
}

// ---- Unit entries ----

void cFormatTimescaleDisplayTab::BuildUnitList() {
    mUnitList.clear();
    const Int u = mDialog->ScaleUnit();
    if (u >= 1 && u <= 6) {
        // A line with mMaster set offers only the scale's own unit; other lines may also use
        // coarser ones. For scale unit 5 the list is 1005004, 1005012, 1005005, and without
        // mMaster also 1005006, 1005013, 1005007.
        const Int last = Line().mMaster ? u : 6;
        for (Int unit = u; unit <= last; ++unit)
            for (Long entry : EntriesOfUnit(unit)) mUnitList.push_back(entry);
    }
    auto* popUp = dynamic_cast<cPopUpMenu*>(Find(kUnitPopUp));
    if (!popUp) return;
    popUp->ClearStrings();
    for (Long entry : mUnitList) {
        std::wstring caption;
        // Without a window the caption stays empty but is still added, because a menu value is
        // read as a position in mUnitList and the two must keep equal length and order.
        if (mDialog->Window()) mDialog->Window()->GetDialogString(caption, entry);
        popUp->AddString(caption, 0);
    }
}

// Works out the entry from the line's kind, the reverse of SetCurrentUnit. A kind outside 1 to 8
// gives 0, which is no entry.
Long cFormatTimescaleDisplayTab::GetCurrentUnit() const {
    const rScaleLine& line = Line();
    const bool numbered = line.mGeneric != 0;
    switch (line.mKind) {
    case 1:
        return numbered ? 1005008 : 1005000;
    case 2:
        return numbered ? 1005009 : 1005001;
    case 3:
        // Kind 3 has three entries. The numbered form wins over weekNumbers, which then decides
        // between 1005014 and 1005002.
        return numbered ? 1005010 : line.mDisp.weekNumbers ? 1005014 : 1005002;
    case 4:
        return numbered ? 1005011 : 1005003;
    case 5:
        return numbered ? 1005012 : 1005004;
    case 6:
        return numbered ? 1005013 : 1005006;
    case 7:
        return 1005005;
    case 8:
        return 1005007;
    default:
        return 0;
    }
}

void cFormatTimescaleDisplayTab::SetCurrentUnit(Long entry) {
    const rUnitEntry* found = nullptr;
    for (const rUnitEntry& e : kUnitEntries)
        if (e.entry == entry) found = &e;
    // An unknown entry leaves the line unchanged.
    if (!found) return;
    rScaleLine& line = Line();
    line.mGeneric = found->numbered ? 1 : 0;
    line.mKind = found->unit;
    // The whole display part is replaced by the unit's default, so separators, affixes and forms
    // set earlier are dropped, even when the same entry is picked again.
    line.mDisp = cSRpt::SRpt_Dflt_ScaleDisp(found->unit, found->numbered);
    if (entry == kWeekNumbersEntry) {
        // Week numbers start from a blank date style instead of the unit's default. Month form 0
        // and day form 2 then select buttons 1081 and 1061 in the week-number groups.
        line.mDisp.date = cDateTime::rDateStl();
        line.mDisp.weekNumbers = 1;
        line.mDisp.date.order = cDateTime::mOrder;
        line.mDisp.date.month = 0;
        line.mDisp.date.day = 2;
    }
}

Long cFormatTimescaleDisplayTab::GetUnitsFromPopUp() const {
    const auto* popUp = dynamic_cast<const cPopUpMenu*>(Find(kUnitPopUp));
    const Long value = popUp ? popUp->GetControlValue() : 0;
    // Menu values count from 1, so value 1 is mUnitList[0]. A missing pop-up or a value outside
    // the list falls back on the unit the line already has.
    if (value >= 1 && size_t(value) <= mUnitList.size()) return mUnitList[size_t(value - 1)];
    return GetCurrentUnit();
}

// ---- Binding and arrangement ----

bool cFormatTimescaleDisplayTab::HandlePreSetup(cPane* pane, ULong id) {
    if (!pane || id == cFormatTimescale::kDisplayPage) return false;
    mPanes[id] = pane;
    // Only the first position is kept. A later set-up may find the pane already moved, and
    // recording that would shift the reference for every following arrangement.
    if (mPlaces.find(id) == mPlaces.end()) {
        cPoint p;
        pane->GetLocalFrameLocation(p);
        mPlaces[id] = {p.x, p.y};
    }
    // Has to come after the pane is stored in mPanes, since BuildUnitList looks the pop-up up
    // there to fill it.
    if (id == kUnitPopUp) BuildUnitList();
    // Called for each pane because a spacing needs the places of two panes, and this way the order
    // in which they arrive does not matter.
    BuildNeededGridVariables();
    return true;
}

// Takes the measures of the date columns from the layout. A negative value means not yet known, so
// each measure is filled once its panes are recorded and then kept. With 1040 at left 20 and 1029
// at left 120, the column spacing is 100.
void cFormatTimescaleDisplayTab::BuildNeededGridVariables() {
    auto at = [this](ULong id, bool left) -> Long {
        auto it = mPlaces.find(id);
        if (it == mPlaces.end()) return -1;
        return left ? it->second.first : it->second.second;
    };
    if (mFirstColumnLeft < 0) mFirstColumnLeft = at(1040, true);
    if (mColumnSpacing < 0 && at(1029, true) >= 0 && at(1040, true) >= 0)
        mColumnSpacing = at(1029, true) - at(1040, true);
    if (mHeadingTop < 0) mHeadingTop = at(1040, false);
    if (mGroupTop < 0) mGroupTop = at(1035, false);
    if (mCaptionTop < 0) mCaptionTop = at(1013, false);
    if (mRadioSpacing < 0 && at(1036, false) >= 0 && at(1037, false) >= 0)
        mRadioSpacing = at(1036, false) - at(1037, false);
}

void cFormatTimescaleDisplayTab::RearrangeForDateOrder() {
    // Nothing is moved until all the measures are known, so the columns are never placed from a
    // half-recorded layout.
    if (mFirstColumnLeft < 0 || mColumnSpacing < 0 || mHeadingTop < 0 || mGroupTop < 0 || mCaptionTop < 0)
        return;
    struct rColumn {
        ULong heading, group, caption;
    };
    const rColumn weekday{1040, 1035, 1013}, month{1029, 1022, 1015}, day{1030, 1031, 1016},
        year{1017, 1018, 1010};
    const Int order = cDateTime::mDateStls[cDateTime::kLongStl].order;
    // The rows follow the date order: 0 puts the month before the day, 1 the day before the month,
    // and 2 starts with the year and ends with the weekday. Any other order uses row 0.
    const rColumn columns[3][4] = {
        {weekday, month, day, year}, {weekday, day, month, year}, {year, month, day, weekday}};
    const rColumn* chosen = columns[order >= 0 && order <= 2 ? order : 0];
    for (Long k = 0; k < 4; ++k) {
        // With a first left of 20 and a spacing of 100, order 1 puts the day column at 120 and the
        // month column at 220. The separator edits are not moved; they belong to the gaps between
        // columns.
        const Long left = mFirstColumnLeft + k * mColumnSpacing;
        Place(chosen[k].heading, left, mHeadingTop);
        Place(chosen[k].group, left, mGroupTop);
        Place(chosen[k].caption, left, mCaptionTop);
    }
    auto place = [this](ULong id) { return mPlaces.count(id) ? mPlaces[id] : std::pair<Long, Long>{-1, -1}; };
    // In the Japanese setting button 1037 is hidden, so the rest of its group closes up from its
    // place. With 1037 at top 10 and a spacing of 15, buttons 1036, 1038 and 1039 go to 10, 25 and
    // 40. Button 1024 takes the place of 1027, the first of the hidden month names.
    if (LabelJapanese() && mRadioSpacing > 0) {
        const auto first = place(1037);
        Long top = first.second;
        for (ULong id : {1036UL, 1038UL, 1039UL}) Place(id, first.first, top), top += mRadioSpacing;
        const auto named = place(1027);
        Place(1024, named.first, named.second);
    }
    // Without imperial eras the era buttons are hidden, so the button for value 0 in each year
    // group moves up to where the first era button was.
    if (!cDateTime::DateTime_CanDo_ImperialEras()) {
        for (auto [none, era] :
             {std::pair{1021UL, 1232UL}, std::pair{1112UL, 1233UL}, std::pair{1074UL, 1235UL}}) {
            const auto p = place(era);
            if (p.first >= 0) Place(none, p.first, p.second);
        }
    }
}

void cFormatTimescaleDisplayTab::RearrangeNumberedWeeks() {
    if (!LabelJapanese()) return;
    cPane* full = Find(1079);
    cPane* shortForm = Find(1078);
    if (!full || !shortForm) return;
    // After one run 1078 stands where 1079 is, so equal locations mean the work is done. This
    // keeps repeated set-ups from changing the line's month form again.
    if (full->GetFrameLocation() == shortForm->GetFrameLocation()) return;
    rScaleLine& line = Line();
    // Of the month forms only 2 (button 1078) and 0 (button 1081) stay visible here, so a line
    // using another form is moved to 2; otherwise no visible button would be selected.
    if (line.mDisp.date.month != 0) line.mDisp.date.month = 2;
    const auto p1079 = mPlaces[1079];
    const auto p1078 = mPlaces[1078];
    // Both places come from the recorded layout, so 1081 gets the original position of 1078
    // although 1078 itself moves as well.
    Place(1081, p1078.first, p1078.second);
    if (cPane* p = Find(1080)) p->Hide();
    Place(1078, p1079.first, p1079.second);
    full->Hide();
}

// ---- Pop-ups ----

bool cFormatTimescaleDisplayTab::HandlePopUpMenuSetup(cPopUpMenu* popUp, ULong id) {
    if (!popUp) return false;
    if (id == kUnitPopUp) {
        const Long current = GetCurrentUnit();
        const auto it = std::find(mUnitList.begin(), mUnitList.end(), current);
        // The menu counts from 1, so the entry at index 0 shows as value 1. A unit that is not on
        // offer shows as 0, no choice.
        popUp->SetControlValue(it == mUnitList.end() ? 0 : Long(it - mUnitList.begin()) + 1);
        return true;
    }
    if (id == kQuarterFiscalPopUp || id == kYearFiscalPopUp) {
        popUp->SetControlValue(Line().mDisp.fiscalMonth);
        return true;
    }
    return false;
}

bool cFormatTimescaleDisplayTab::HandlePopUpMenuClick(cPopUpMenu* popUp, ULong id) {
    if (!popUp) return false;
    if (id == kUnitPopUp) {
        const Long value = popUp->GetControlValue();
        // A value outside the list leaves the line's unit as it is.
        if (value >= 1 && size_t(value) <= mUnitList.size()) SetCurrentUnit(mUnitList[size_t(value - 1)]);
        SetDirty();
        // A new unit changes which group is shown and what is enabled, so the page is refreshed
        // before the columns are arranged.
        ValidateHelperParent();
        RearrangeForDateOrder();
        RearrangeNumberedWeeks();
        return true;
    }
    if (id == kQuarterFiscalPopUp || id == kYearFiscalPopUp) {
        const Long month = popUp->GetControlValue();
        // Values outside 1 to 12 are ignored and the earlier fiscal month stays.
        if (month >= 1 && month <= 12) Line().mDisp.fiscalMonth = Int(month);
        SetDirty();
        return true;
    }
    return false;
}

// ---- Radio groups ----

namespace {

Int* FieldOfGroup(rScaleLine& line, ULong group) {
    // Gives unknown ids something to point at, so callers can dereference the result without a
    // test. Every id in kRadioGroups is answered by a real field here or in DateFieldOfGroup.
    static Int scratch = 0;
    auto& d = line.mDisp;
    switch (group) {
    case 1205:
        return &d.time.minute;
    case 1210:
        return &d.time.hour;
    case 1114:
        return &d.fiscalYear.label;
    case 1109:
        return &d.fiscalYear.year;
    default:
        return &scratch;
    }
}

// The 8-bit date-style fields behind the date and week-number groups.
int8_t* DateFieldOfGroup(rScaleLine& line, ULong group) {
    auto& d = line.mDisp.date;
    switch (group) {
    case 1035:
        return &d.weekDay;
    // The date group and the week-number group share the line's month, day and year fields; the
    // line's unit decides which of the two is on view.
    case 1022:
    case 1077:
        return &d.month;
    case 1031:
    case 1060:
        return &d.day;
    case 1018:
    case 1071:
        return &d.year;
    default:
        return nullptr;
    }
}

Int GroupValue(rScaleLine& line, ULong group) {
    // The date fields must be tried first, because FieldOfGroup answers their ids with its scratch
    // value.
    if (int8_t* f = DateFieldOfGroup(line, group)) return *f;
    return *FieldOfGroup(line, group);
}

void SetGroupValue(rScaleLine& line, ULong group, Int value) {
    if (int8_t* f = DateFieldOfGroup(line, group))
        *f = int8_t(value);
    else
        *FieldOfGroup(line, group) = value;
}

}  // namespace

bool cFormatTimescaleDisplayTab::HandleControlGroupSetup(cControlGroup* group, ULong id) {
    if (!group) return false;
    rScaleLine& line = Line();
    const Int unit = line.mKind;
    if (id == kQuarterGroupRadios || id == kFiscalQuarterGroupRadios) {
        const bool fiscal = id == kFiscalQuarterGroupRadios;
        auto& q = line.mDisp.quarter;
        // Out-of-range values are repaired in the line only if this group belongs to the line's
        // unit; the other quarter group leaves them alone. A quarter line with number 0 and label
        // 5 becomes 2 and 2, button 1104.
        if (unit == (fiscal ? 7 : 5)) {
            if (q.number < 1 || q.number > 4) q.number = 2;
            if (q.label < 0 || q.label > 2) q.label = 2;
        }
        // The mapping works on copies, so showing the group does not alter what is stored. Number
        // 2 with label 0 is shown as 2 and 1; number 4 is shown as 4 and 0 in the fiscal group and
        // as 3 and 1, button 1100, in the other.
        Int number = q.number, label = q.label;
        if (label == 0 && (number == 2 || number == 3)) label = 1;
        if (number == 4) {
            number = fiscal ? 4 : 3;
            label = fiscal ? 0 : 1;
        }
        Long chosen = 0;
        if (fiscal) {
            for (const rQuarterButton& b : kFiscalQuarterButtons)
                if (b.number == number && b.label == label) chosen = Long(b.button);
        } else {
            for (const rQuarterButton& b : kQuarterButtons)
                if (b.number == number && b.label == label) chosen = Long(b.button);
        }
        group->SetControlValue(chosen);
        return true;
    }
    for (const rRadioGroup& g : kRadioGroups) {
        if (g.group != id) continue;
        const Int value = GroupValue(line, id);
        Long chosen = 0, zero = 0;
        for (auto [button, v] : g.buttons) {
            if (v == value) chosen = Long(button);
            if (v == 0) zero = Long(button);
        }
        // A stored value without a button shows the group's zero button. Group 1210 has none, so
        // there nothing is selected.
        group->SetControlValue(chosen ? chosen : zero);
        // A year label has no month part, and month and year labels have no day or weekday part,
        // so those groups are disabled for units 4 and 6 as needed.
        if (id == 1022) LabelEnableIf(group, unit != 6);
        if (id == 1031 || id == 1035) LabelEnableIf(group, unit != 4 && unit != 6);
        return true;
    }
    return false;
}

bool cFormatTimescaleDisplayTab::HandleControlGroupClick(cControlGroup* group, ULong id) {
    if (!group) return false;
    // The group's value is the id of the selected button, matching what set-up puts in.
    const ULong button = ULong(group->GetControlValue());
    rScaleLine& line = Line();
    bool known = false;
    if (id == kQuarterGroupRadios || id == kFiscalQuarterGroupRadios) {
        known = true;
        const bool fiscal = id == kFiscalQuarterGroupRadios;
        const rQuarterButton* first = fiscal ? kFiscalQuarterButtons : kQuarterButtons;
        const size_t n = fiscal ? std::size(kFiscalQuarterButtons) : std::size(kQuarterButtons);
        // Button 1104 stores number 2 and label 2. A button missing from the table changes
        // nothing.
        for (size_t k = 0; k < n; ++k)
            if (first[k].button == button) {
                line.mDisp.quarter.number = first[k].number;
                line.mDisp.quarter.label = first[k].label;
            }
    } else {
        for (const rRadioGroup& g : kRadioGroups) {
            if (g.group != id) continue;
            known = true;
            for (auto [b, v] : g.buttons)
                if (b == button) SetGroupValue(line, id, v);
        }
    }
    if (!known) return false;
    SetDirty();
    // The hour and minute forms change no enabling.
    if (id != 1205 && id != 1210) ValidateHelperParent();
    return true;
}

// Captions the radio buttons with samples made from today's date, so each one shows what its form
// looks like. The form numbers passed for names and eras equal the values kRadioGroups stores for
// the same buttons, and the two must be changed together.
bool cFormatTimescaleDisplayTab::HandleRadioButtonSetup(cRadioButton* radio, ULong id) {
    if (!radio) return false;
    const rMoment now = cDateTime::DateTime_Cur_Moment();
    Int month = 0, day = 0, year = 0;
    cDateTime::DateTime_Date_From_DayNum(now.day, &month, &day, &year);
    // Keeps the sample to one digit and never zero: day 17 gives 7, while days 10, 20 and 30 give
    // 1.
    const Int oneDay = day < 10 ? day : (day % 10 == 0 ? 1 : day % 10);
    std::wstring caption;
    bool set = true, hidden = false;
    auto monthName = [&](Int form) {
        cStr name;
        cDateTime::DateTime_MonthName_From_MonthNum(month, form, &name);
        return LabelText(name);
    };
    auto dayName = [&](Int form) {
        cStr name;
        cDateTime::DateTime_DayName_From_DayNum(now.day, form, &name);
        return LabelText(name);
    };
    auto era = [&](Int form) {
        if (!cDateTime::DateTime_CanDo_ImperialEras()) {
            // The lambda also sets the outer hidden flag, so an era button without era support is
            // hidden and keeps its caption.
            hidden = true;
            return std::wstring();
        }
        cStr name;
        cDateTime::DateTime_ImperialEra_From_DayNum(now.day, &name, form);
        return LabelText(name);
    };
    switch (id) {
    case 1019:
    case 1072:
    case 1110:
        caption = std::to_wstring(year);
        break;
    case 1020:
    case 1073:
    case 1111:
        // The year 2005 gives "05"; without the padding it would read as a single digit.
        caption = LabelNumber(year % 100, true);
        break;
    case 1023:
        caption = LabelNumber(month, true);
        break;
    case 1026:
        caption = std::to_wstring(month < 10 ? month : month % 10);
        break;
    case 1032:
        caption = L"0" + std::to_wstring(oneDay);
        break;
    case 1033:
        caption = std::to_wstring(oneDay);
        break;
    case 1027:
        caption = monthName(3) + (LabelGerman() ? L"." : L"");
        hidden = LabelJapanese();
        break;
    case 1025:
        // The abbreviated German month takes a point, except May, since "Mai" is already the full
        // name.
        caption = monthName(4) + (LabelGerman() && month != 5 ? L"." : L"");
        hidden = LabelJapanese();
        break;
    case 1028:
        caption = monthName(5);
        hidden = LabelJapanese();
        break;
    case 1037:
        caption = dayName(1) + (LabelGerman() ? L"." : L"");
        hidden = LabelJapanese();
        break;
    case 1036:
        caption = dayName(2) + (LabelGerman() ? L"." : L"");
        break;
    case 1038:
        caption = dayName(3);
        break;
    case 1232:
    case 1233:
    case 1235:
        caption = era(3);
        break;
    case 1231:
    case 1234:
    case 1236:
        caption = era(4);
        break;
    default:
        // Other radio buttons keep the caption from the layout and are still reported as handled.
        set = false;
        break;
    }
    if (set && !hidden) {
        std::wstring now;
        radio->GetDescriptor(now);
        // The caption is written only when it differs, so a repeated set-up leaves an unchanged
        // button alone.
        if (now != caption) radio->SetDescriptor(caption);
    }
    if (hidden) radio->Hide();
    return true;
}

// ---- Numbered lines ----

bool cFormatTimescaleDisplayTab::HandleCheckBoxSetup(cCheckBox* check, ULong id) {
    if (id != kRestartCheck || !check) return false;
    const rGenericDisp& g = Line().mDisp.generic;
    // The limit and the restart number work as a pair; the box is on only when both are set.
    check->SetControlValue(g.end != NilI && g.restart != NilI ? kLabelOn : kLabelOff);
    return true;
}

bool cFormatTimescaleDisplayTab::HandleCheckBoxClick(cCheckBox* check, ULong id) {
    if (id != kRestartCheck || !check) return false;
    rGenericDisp& g = Line().mDisp.generic;
    if (check->GetControlValue() == kLabelOn) {
        // Turning the restart on gives the limit 1 and takes the first number as the restart: with
        // start 5, end becomes 1 and restart 5. Turning it off sets both to NilI, which also
        // disables their spin boxes.
        g.end = 1;
        g.restart = g.start;
    } else {
        g.end = NilI;
        g.restart = NilI;
    }
    SetDirty();
    ValidateHelperParent();
    return true;
}

bool cFormatTimescaleDisplayTab::HandleSpinBoxSetup(cSpinBox* spin, ULong id) {
    if (!spin) return false;
    const rGenericDisp& g = Line().mDisp.generic;
    Long value = 0;
    bool enabled = true;
    switch (id) {
    case kFirstNumberSpin:
        value = g.start;
        break;
    case kStepSpin:
        value = g.step;
        break;
    case kLimitSpin:
        enabled = g.end != NilI;
        // While the limit is off the box shows 1, and the restart box shows the first number.
        // These are the values the check box would store, so the display does not jump when it is
        // turned on.
        value = enabled ? g.end : 1;
        break;
    case kRestartSpin:
        enabled = g.restart != NilI;
        value = enabled ? g.restart : g.start;
        break;
    default:
        return false;
    }
    // The range is set before the value, and it is the same range HandleSpinBoxModified clamps to.
    spin->SetMin(-double(kSpinLimit));
    spin->SetMax(double(kSpinLimit));
    spin->SetControlValue(value);
    LabelEnableIf(spin, enabled);
    return true;
}

bool cFormatTimescaleDisplayTab::HandleSpinBoxModified(cSpinBox* spin, ULong id) {
    if (!spin) return false;
    rGenericDisp& g = Line().mDisp.generic;
    Int* field = id == kFirstNumberSpin ? &g.start
                 : id == kStepSpin      ? &g.step
                 : id == kLimitSpin     ? &g.end
                 : id == kRestartSpin   ? &g.restart
                                        : nullptr;
    if (!field) return false;
    const Long value = spin->GetControlValue();
    // NilL means the box holds no number, for instance while it is being edited; the line keeps
    // its last value and the page is not marked dirty.
    if (value == NilL) return true;
    *field = Int(std::clamp<Long>(value, -kSpinLimit, kSpinLimit));
    SetDirty();
    return true;
}

// ---- Texts ----

namespace {

// The text field behind an edit text, with its size; null for another id or a clock mode
// without that text.
char16_t* TextField(rScaleLine& line, ULong id, size_t* size, size_t* max) {
    auto& d = line.mDisp;
    *size = sizeof line.mDisp.date.sep[0] / sizeof(char16_t);
    *max = cFormatTimescaleDisplayTab::kSeparatorChars;
    const Int clock = cDateTime::mTimeStl.clock;
    switch (id) {
    case 1014:
        return d.date.sep[0];
    case 1011:
    case 1068:
        // Separators are shared between groups: 1068 edits the same text as 1014, and 1059 the
        // same as 1011.
        return id == 1068 ? d.date.sep[0] : d.date.sep[1];
    case 1012:
        return d.date.sep[2];
    case 1059:
        return d.date.sep[1];
    case 1215:
    case 1217:
    case 1218:
    case 1219:
        *size = sizeof d.time.text[0] / sizeof(char16_t);
        *max = cFormatTimescaleDisplayTab::kHourTextChars;
        // Edit 1218 serves two clock modes, with text 2 in mode 1 and text 4 in mode 2. In any
        // other mode it has no field and the result is null.
        return id == 1215   ? d.time.text[0]
               : id == 1217 ? d.time.text[1]
               : id == 1219 ? d.time.text[3]
               : clock == 1 ? d.time.text[2]
               : clock == 2 ? d.time.text[4]
                            : nullptr;
    case cFormatTimescaleDisplayTab::kPrefixEdit:
    case cFormatTimescaleDisplayTab::kSuffixEdit:
        *size = sizeof d.generic.prefix / sizeof(char16_t);
        *max = cFormatTimescaleDisplayTab::kAffixChars;
        return id == cFormatTimescaleDisplayTab::kPrefixEdit ? d.generic.prefix : d.generic.suffix;
    default:
        return nullptr;
    }
}

// Tells an edit that belongs here but has no text in the current clock mode from an id that is not
// handled at all; TextField returns null for both. The two id lists must be kept in step.
bool IsTextEdit(ULong id) {
    switch (id) {
    case 1014:
    case 1011:
    case 1012:
    case 1068:
    case 1059:
    case 1215:
    case 1217:
    case 1218:
    case 1219:
    case cFormatTimescaleDisplayTab::kPrefixEdit:
    case cFormatTimescaleDisplayTab::kSuffixEdit:
        return true;
    default:
        return false;
    }
}

}  // namespace

bool cFormatTimescaleDisplayTab::HandleEditTextSetup(cEditText* edit, ULong id) {
    if (!edit || !IsTextEdit(id)) return false;
    rScaleLine& line = Line();
    size_t size = 0, max = 0;
    const char16_t* field = TextField(line, id, &size, &max);
    // An edit without a field is shown blank, so it does not keep text from another mode.
    const std::wstring text = field ? FieldText(field, size) : std::wstring();
    std::wstring now;
    edit->GetDescriptor(now);
    if (now != text) edit->SetDescriptor(text);
    const auto& d = line.mDisp.date;
    const Int unit = line.mKind;
    const bool notMonthOrYear = unit != 4 && unit != 6;
    const Int clock = cDateTime::mTimeStl.clock;
    switch (id) {
    case 1014:
        // A separator is of use only if the column before it is shown, and that column depends on
        // the line's date order. Edit 1014 follows the first column: the year in order 2,
        // otherwise the weekday, which month and year labels do not have.
        LabelEnableIf(edit, d.order == 2 ? d.year != 0 : d.weekDay != 0 && notMonthOrYear);
        break;
    case 1011:
        // The second column is the day in order 1 and the month otherwise. A month label in order
        // 0 therefore keeps this edit enabled if a month form is chosen.
        LabelEnableIf(edit, d.order == 1 ? d.day != 0 && notMonthOrYear : d.month != 0 && unit != 6);
        break;
    case 1012:
        // The third column is the month in order 1 and the day otherwise, the reverse of the case
        // above.
        LabelEnableIf(edit, d.order == 1 ? d.month != 0 && unit != 6 : d.day != 0 && notMonthOrYear);
        break;
    case 1068:
        LabelEnableIf(edit, d.month != 0);
        break;
    case 1059:
        LabelEnableIf(edit, d.day != 0);
        break;
    case 1217:
    case 1219:
        LabelShowIf(edit, clock == 1);
        break;
    default:
        break;
    }
    return true;
}

bool cFormatTimescaleDisplayTab::HandleEditTextModified(cEditText* edit, ULong id) {
    if (!edit || !IsTextEdit(id)) return false;
    size_t size = 0, max = 0;
    char16_t* field = TextField(Line(), id, &size, &max);
    // The edit is recognized but has no text in this clock mode, so the change is accepted without
    // storing anything.
    if (!field) return true;
    std::wstring text;
    edit->GetDescriptor(text);
    StoreField(field, size, text, max);
    // Text beyond the limit is cut in the control too, so the user sees exactly what was stored.
    // Shorter text is not written back.
    if (text.size() > max) edit->SetDescriptor(text.substr(0, max));
    SetDirty();
    return true;
}

// ---- Groups and captions ----

bool cFormatTimescaleDisplayTab::HandleGroupBoxSetup(cGroupBox* group, ULong id) {
    switch (id) {
    case kDateGroup:
    case kNumberedGroup:
    case kFrameGroup:
    case kWeekNumberGroup:
    case kFiscalQuarterGroup:
    case kQuarterGroup:
    case kFiscalYearGroup:
    case kTimeGroup:
        break;
    default:
        return false;
    }
    // A known group id is claimed even without a control; there is just nothing to set up.
    if (!group) return true;
    const Long entry = GetCurrentUnit();
    std::wstring title;
    if (mDialog->Window()) mDialog->Window()->GetDialogString(title, entry);
    std::wstring now;
    group->GetDescriptor(now);
    // The unit groups carry the caption of the current entry as their title, while the frame keeps
    // its own from the layout.
    if (id != kFrameGroup && now != title) group->SetDescriptor(title);
    // GroupOfEntry names a single group, so at most one unit group is visible beside the frame.
    // Entry 1005009, for example, shows only the numbered group.
    LabelShowIf(group, id == kFrameGroup || GroupOfEntry(entry) == id);
    // The arrangement keeps the layout's places as its reference, so each set-up may run it.
    if (id == kDateGroup) {
        RearrangeForDateOrder();
        RearrangeNumberedWeeks();
    }
    return true;
}

bool cFormatTimescaleDisplayTab::HandleStaticTextSetup(cStaticText* text, ULong id) {
    if (!text) return false;
    const rScaleLine& line = Line();
    const auto& d = line.mDisp.date;
    const Int unit = line.mKind;
    const bool notMonthOrYear = unit != 4 && unit != 6;
    const bool eras = cDateTime::DateTime_CanDo_ImperialEras();
    switch (id) {
    case 1040:
    case 1030:
        // The weekday and day headings follow the rule used for their radio groups: disabled for
        // units 4 and 6, where the label has no such part.
        LabelEnableIf(text, notMonthOrYear);
        return true;
    case 1029:
        LabelEnableIf(text, unit != 6);
        return true;
    case 1013:
        LabelEnableIf(text, d.weekDay != 0 && notMonthOrYear);
        // Where imperial eras are available the four captions under the date columns are hidden,
        // whatever their enabling says.
        if (eras) text->Hide();
        return true;
    case 1015:
        LabelEnableIf(text, d.month != 0 && unit != 6);
        if (eras) text->Hide();
        return true;
    case 1016:
        LabelEnableIf(text, d.day != 0 && notMonthOrYear);
        if (eras) text->Hide();
        return true;
    case 1010:
        LabelEnableIf(text, d.year != 0);
        if (eras) text->Hide();
        return true;
    default:
        return false;
    }
}
