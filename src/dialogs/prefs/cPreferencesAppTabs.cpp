/*
 * Connects the controls of seven preference pages to the working copy held by cPreferencesApp, and
 * those of the update page to the application's update checker. A set-up handler copies a value
 * into its control and decides whether that control is enabled or visible; a click or modified
 * handler copies the control's value back. Where a choice affects other controls, the handler
 * validates the helper parent or enables those panes itself. Handlers return true for the control
 * ids they deal with and false for others. The dates and times pages edit through a copy of their
 * styles, and the numbers page lends its strings to the number library while it formats an
 * example.
 */
#include "dialogs/prefs/cPreferencesAppTabs.h"

#include <algorithm>
#include <string>

#include "core/app/cUApp.h"
#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "core/number/cNumLib.h"
#include "core/obj/RetainPointer.h"
#include "dialogs/prefs/cPreferencesApp.h"
#include "shell/app/cVPlnApp.h"
#include "shell/update/UpdateChecker.h"
#include "shell/update/cUpdateNotification.h"
#include "storage/file/cFileInfo.h"
#include "storage/pkg/cFilePkg.h"
#include "storage/recent/cRFileMgr.h"
#include "ui/control/cCheckBox.h"
#include "ui/control/cControlGroup.h"
#include "ui/control/cEditText.h"
#include "ui/control/cGroupBox.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/control/cPushButton.h"
#include "ui/control/cRadioButton.h"
#include "ui/control/cSeparator.h"
#include "ui/control/cSpinBox.h"
#include "ui/control/cStaticText.h"
#include "ui/pane/cView.h"
#include "ui/tips/cQwikTipDismisTbl.h"
#include "ui/window/cDialogWindow.h"
#include "viewengine/font/cFontTbl.h"
#include "views/calendar/view/cCalendarView.h"
#include "views/schedule/editor/cVPlnSRE.h"

using namespace VADIZ;

namespace {

constexpr const char* kPrefsTabs_Source = "UI/Dialogs/uiPreferences";
// Check boxes here take the control values 2 for checked and 8 for unchecked, not 1 and 0, so a
// box's value must be compared with kPrefsChecked and never tested as a truth value.
constexpr Long kPrefsChecked = 2, kPrefsUnchecked = 8;
// Intervals are kept in ticks of a sixtieth of a second: 60 ticks times 60 seconds makes 3600 a
// minute.
constexpr Long kPrefsTicksPerMinute = 3600;
constexpr Long kPrefsLanguage40 = 40, kPrefsLanguage20 = 20;

// Compares one numeric code with the application's country code. The pages use it to hide
// controls, choose captions and pick default styles, so a new code means checking every caller.
bool PrefsLanguage(Long code) { return cUApp::getCountryCode() == code; }

// Radio 1022 needs a front schedule, resource or calendar view to copy.
bool PrefsFrontView() { return cVPlnSRE::frontSRE(true) || cCalendarView::frontCalendarView(true); }

// Converts wide text to UTF-16. A code point from 0x10000 up becomes a surrogate pair: 0x1F600
// less 0x10000 is 0xF600, whose upper bits give 0xD83D and lower ten bits 0xDE00. Where wchar_t
// has 16 bits no unit reaches that branch, and pairs already in the text pass through unit by
// unit.
std::u16string PrefsU16(const std::wstring& w) {
    std::u16string out;
    for (wchar_t c : w) {
        const auto u = char32_t(c);
        if (u >= 0x10000) {
            out.push_back(char16_t(0xD800 + ((u - 0x10000) >> 10)));
            out.push_back(char16_t(0xDC00 + ((u - 0x10000) & 0x3FF)));
        } else {
            out.push_back(char16_t(u));
        }
    }
    return out;
}

// Reads a fixed field that may be full and so have no closing 0: it stops at the first 0 unit or
// after max units, whichever comes first. The units go through a std::u16string because Str_Cpy is
// given a terminated string.
std::wstring PrefsWide(const char16_t* units, size_t max) {
    cStr s;
    std::u16string text;
    for (size_t i = 0; i < max && units[i]; ++i) text.push_back(units[i]);
    s.Str_Cpy(text.c_str());
    std::wstring out;
    s.Str_Get(out);
    return out;
}

std::wstring PrefsWide(const cStr& s) {
    std::wstring out;
    s.Str_Get(out);
    return out;
}

// Text into a fixed field of size units: whole characters only, then 0 units.
void PrefsStoreUnits(char16_t* field, size_t size, size_t characters, const std::wstring& text) {
    const std::u16string cut = cPreferencesApp::CutCharacters(PrefsU16(text), std::min(size, characters));
    // The whole field is cleared before the copy, so a shorter text leaves nothing of a longer one
    // behind: "abc" replaced by "x" ends as x, 0, 0 and not as "xbc".
    std::fill(field, field + size, 0);
    std::copy(cut.begin(), cut.end(), field);
}

}  // namespace

// ---- Common ----

cPreferencesAppTab::cPreferencesAppTab(cPreferencesApp* parent, const char* name, const Binding* bindings,
                                       size_t count)
    : mParent(parent), mName(name), mBindings(bindings), mCount(count) {}

// The pages share the dialog's help topic; a page without a parent falls back to the layout
// number.
Long cPreferencesAppTab::GetHelpIndex() {
    return mParent ? mParent->GetHelpIndex() : cPreferencesApp::kLayout;
}

// Checks once that each control in the page's table exists and has the expected XML class, and
// throws naming the page and the member if one does not. Set-up handlers call it first, because
// the controls can be found only when the page has been built. The flag is set before the loop, so
// a failed check throws on the first call and is not repeated on later ones.
void cPreferencesAppTab::Bind() {
    if (mBound) return;
    mBound = true;
    for (size_t i = 0; i < mCount; ++i) {
        auto* pane = dynamic_cast<cView*>(Pane(mBindings[i].id));
        if (!pane || pane->GetXMLClass() != mBindings[i].xmlClass) {
            const std::string message =
                std::string(mName) + "::HandlePreSetup: " + mBindings[i].member + " control is NULL";
            throw cZOVException(message.c_str(), kPrefsTabs_Source, __LINE__);
        }
    }
}

// Looks a control up afresh on each call instead of keeping pointers. The result is null when the
// page is not attached to a helper parent or has no such id, and the helpers below accept that:
// setters then do nothing and getters give an empty text or 0.
cPane* cPreferencesAppTab::Pane(ULong id) const {
    return mHelperParent ? mHelperParent->FindPaneByID(id) : nullptr;
}

void cPreferencesAppTab::ShowIf(ULong id, bool shown) const {
    if (cPane* p = Pane(id)) shown ? p->Show() : p->Hide();
}
void cPreferencesAppTab::EnableIf(ULong id, bool enabled) const {
    if (cPane* p = Pane(id)) enabled ? p->Enable() : p->Disable();
}
void cPreferencesAppTab::SetText(ULong id, const std::wstring& text) const {
    if (cPane* p = Pane(id)) p->SetDescriptor(text);
}
std::wstring cPreferencesAppTab::Text(ULong id) const {
    std::wstring out;
    if (cPane* p = Pane(id)) p->GetDescriptor(out);
    return out;
}
// A missing pane and one that is not a control both give 0, which callers cannot tell from a
// control whose value is 0.
Long cPreferencesAppTab::Value(ULong id) const {
    auto* c = dynamic_cast<cControl*>(Pane(id));
    return c ? c->GetControlValue() : 0;
}
void cPreferencesAppTab::SetValue(ULong id, Long value) const {
    if (auto* c = dynamic_cast<cControl*>(Pane(id))) c->SetControlValue(value);
}

// ---- General ----

namespace {
// Each row holds a control id, the XML class Bind expects and the member name its error message
// quotes. A control added to the layout and used here should get a row, or its absence goes
// unnoticed because the pane helpers skip null.
constexpr cPreferencesAppTab::Binding kGeneralBindings[] = {
    {1027, "checkbox", "mChangeDefaultFonts_1027CheckBox"},
    {1028, "checkbox", "mChangeFont_1028CheckBox"},
    {1030, "checkbox", "mChangeSize_1030CheckBox"},
    {1007, "controlgroup", "m1007ControlGroup"},
    {1021, "controlgroup", "m1021ControlGroup"},
    {1025, "popupmenu", "mSaveKind_1025PopUpMenu"},
    {1026, "popupmenu", "mResetKind_1026PopUpMenu"},
    {1029, "popupmenu", "mFont_1029PopUpMenu"},
    {1016, "pushbutton", "mClear_1016PushButton"},
    {1019, "pushbutton", "mResetTips_1019PushButton"},
    {1022, "radiobutton", "mMakeDefault_1022RadioButton"},
    {1015, "spinbox", "mRecentFiles_1015SpinBox"},
    {1032, "spinbox", "mSizeChange_1032SpinBox"},
    {1031, "statictext", "mSizeChange_1031StaticText"},
};
}  // namespace

cPreferencesAppGeneralTab::cPreferencesAppGeneralTab(cPreferencesApp* parent)
    : cPreferencesAppTab(parent, "cPreferencesAppGeneralTab", kGeneralBindings, std::size(kGeneralBindings)) {
}

// The list is cleared first, so running pre-setup again does not double the fonts. Strings are
// added at zero-based positions, while the pop-up's control value counts from 1 and therefore
// equals the font table's line number, which is how set-up and click use it.
bool cPreferencesAppGeneralTab::HandlePreSetup(cPane* pane, ULong id) {
    // The font pop-up lists the installed fonts once.
    if (id != 1029) return false;
    if (auto* popUp = dynamic_cast<cPopUpMenu*>(pane)) {
        popUp->ClearStrings();
        cFontTbl* table = cFontTbl::FontTbl();
        const Long lines = table ? table->mNumLines : 0;
        for (Long line = 1; line <= lines; ++line) {
            cStr name;
            cFontTbl::FontTbl_Get_DisplayFontName(line, &name);
            popUp->AddString(PrefsWide(name), line - 1);
        }
    }
    return true;
}

// A control group's value is the id of its chosen radio button, so the action is added to the
// group's own id: start-up action 4 selects 1007 + 4 = 1011, and default-document action 3 selects
// 1021 + 3 = 1024.
bool cPreferencesAppGeneralTab::HandleControlGroupSetup(cControlGroup* group, ULong id) {
    Bind();
    if (!mParent) return false;
    if (id == 1007) {
        group->SetControlValue(Long(1007 + mParent->mStartupAction));
        return true;
    }
    if (id == 1021) {
        group->SetControlValue(Long(1021 + mParent->mDefaultDocAction));
        const bool front = PrefsFrontView();
        // Only the radio is disabled when there is no front view; the stored action is left alone,
        // even if it is 1.
        EnableIf(1022, front);
        return true;
    }
    return false;
}

// Reverses the set-up arithmetic, and the range checks keep a value that is not one of the group's
// radios out of the working copy: 1009 becomes start-up action 2, while 0 is refused.
bool cPreferencesAppGeneralTab::HandleControlGroupClick(cControlGroup* group, ULong id) {
    if (!mParent) return false;
    const Long v = group->GetControlValue();
    if (id == 1007 && v >= 1008 && v <= 1012) {
        mParent->mStartupAction = v - 1007;
        return true;
    }
    if (id == 1021 && v >= 1022 && v <= 1024) {
        mParent->mDefaultDocAction = v - 1021;
        // The save and reset pop-ups, the font boxes and the size field all take their enabling
        // from this action in their set-up handlers, so the page must be validated. The start-up
        // action above needs no such step because no other control on the page reads it.
        ValidateHelperParent();
        return true;
    }
    return false;
}

// Shows the recent-files limit and the size change, and records what was shown in mShownMaxFiles
// and mShownSizeChange so that the modified handler can tell a user's entry from the value placed
// here. The limit is clamped for display without touching the working copy.
bool cPreferencesAppGeneralTab::HandleSpinBoxSetup(cSpinBox* spin, ULong id) {
    Bind();
    if (!mParent) return false;
    const bool fonts = mParent->mDefaultDocAction == 1 && mParent->mChangeDefaultFonts;
    if (id == 1015) {
        mShownMaxFiles = std::clamp<Long>(mParent->mMaxRecentFiles, 0, cRFileMgr::kMostMaxFiles);
        spin->SetInteger(mShownMaxFiles);
        return true;
    }
    if (id == 1032) {
        mShownSizeChange = mParent->mSizeChange;
        spin->SetInteger(mShownSizeChange);
        // The size field is usable when three choices agree: the first default-document action,
        // the change-fonts box and the change-size box.
        fonts && mParent->mChangeSize ? spin->Enable() : spin->Disable();
        return true;
    }
    return false;
}

// Writes back only when the number differs from the one last shown. If the stored limit lies above
// kMostMaxFiles, the field shows the cap and an event with that same number leaves the stored
// limit intact; another number replaces both the stored and the shown value.
bool cPreferencesAppGeneralTab::HandleSpinBoxModified(cSpinBox* spin, ULong id) {
    if (!mParent) return false;
    const Long v = spin->GetInteger();
    if (id == 1015) {
        // A value set-up corrected is no choice of the user's.
        if (v != mShownMaxFiles) mParent->mMaxRecentFiles = mShownMaxFiles = v;
        return true;
    }
    if (id == 1032) {
        if (v != mShownSizeChange) mParent->mSizeChange = Int(mShownSizeChange = v);
        return true;
    }
    return false;
}

// Arrow clicks take the same path as typing, so the comparison with the shown value applies to
// both.
bool cPreferencesAppGeneralTab::HandleSpinBoxClick(cSpinBox* spin, ULong id) {
    return HandleSpinBoxModified(spin, id);
}

// Neither branch uses the working copy, so there is no check of mParent here.
bool cPreferencesAppGeneralTab::HandlePushButtonClick(cPushButton*, ULong id) {
    if (id == 1016) {
        cRFileMgr::RFileMgr_Clear_Files();
        return true;
    }
    if (id == 1019) {
        cQwikTipDismisTbl::QwikTipDismisTbl_Reset_Warnings();
        return true;
    }
    return false;
}

// Each pop-up belongs to one default-document action: 1025 to action 1, 1026 to action 2, and 1029
// to action 1 with both the change-fonts and change-font boxes on. The value is set even when the
// pop-up is disabled, so it still shows what is stored.
bool cPreferencesAppGeneralTab::HandlePopUpMenuSetup(cPopUpMenu* popUp, ULong id) {
    Bind();
    if (!mParent) return false;
    const Long action = mParent->mDefaultDocAction;
    switch (id) {
    case 1025:
        popUp->SetControlValue(mParent->mDefaultDocSaveKind);
        action == 1 ? popUp->Enable() : popUp->Disable();
        return true;
    case 1026:
        popUp->SetControlValue(mParent->mDefaultDocResetKind);
        action == 2 ? popUp->Enable() : popUp->Disable();
        return true;
    case 1029:
        popUp->SetControlValue(cFontTbl::FontTbl_LineNum_From_FontNum(mParent->mFontNum));
        action == 1 && mParent->mChangeDefaultFonts && mParent->mChangeFont ? popUp->Enable()
                                                                            : popUp->Disable();
        return true;
    default:
        return false;
    }
}

bool cPreferencesAppGeneralTab::HandlePopUpMenuClick(cPopUpMenu* popUp, ULong id) {
    if (!mParent) return false;
    switch (id) {
    case 1025:
        mParent->mDefaultDocSaveKind = popUp->GetControlValue();
        return true;
    case 1026:
        mParent->mDefaultDocResetKind = popUp->GetControlValue();
        return true;
    case 1029: {
        const Int font = cFontTbl::FontTbl_FontNum_From_LineNum(popUp->GetControlValue());
        // A line that has no font gives NilI, and the font chosen before is then kept.
        if (font != NilI) mParent->mFontNum = font;
        return true;
    }
    default:
        return false;
    }
}

// The boxes 1028 and 1030 are drawn unchecked while 1027 is off, but mChangeFont and mChangeSize
// keep their values. With mChangeFont on, turning 1027 off clears the mark in 1028 and turning it
// on again brings the mark back.
bool cPreferencesAppGeneralTab::HandleCheckBoxSetup(cCheckBox* box, ULong id) {
    Bind();
    if (!mParent) return false;
    const bool one = mParent->mDefaultDocAction == 1;
    const bool fonts = mParent->mChangeDefaultFonts;
    switch (id) {
    case 1027:
        box->SetControlValue(fonts ? kPrefsChecked : kPrefsUnchecked);
        one ? box->Enable() : box->Disable();
        return true;
    case 1028:
        box->SetControlValue(fonts && mParent->mChangeFont ? kPrefsChecked : kPrefsUnchecked);
        one&& fonts ? box->Enable() : box->Disable();
        return true;
    case 1030:
        box->SetControlValue(fonts && mParent->mChangeSize ? kPrefsChecked : kPrefsUnchecked);
        one&& fonts ? box->Enable() : box->Disable();
        return true;
    default:
        return false;
    }
}

bool cPreferencesAppGeneralTab::HandleCheckBoxClick(cCheckBox* box, ULong id) {
    if (!mParent) return false;
    const bool checked = box->GetControlValue() == kPrefsChecked;
    switch (id) {
    case 1027:
        mParent->mChangeDefaultFonts = checked;
        break;
    case 1028:
        mParent->mChangeFont = checked;
        break;
    case 1030:
        mParent->mChangeSize = checked;
        break;
    default:
        return false;
    }
    // Box 1027 governs 1028 and 1030, and these in turn govern the font pop-up and the size field,
    // so any of the three clicks calls for the page to be set up again.
    ValidateHelperParent();
    return true;
}

bool cPreferencesAppGeneralTab::HandleStaticTextSetup(cStaticText* text, ULong id) {
    if (id != 1031 || !mParent) return false;
    mParent->mChangeDefaultFonts && mParent->mChangeSize ? text->Enable() : text->Disable();
    return true;
}

// ---- Editing ----

namespace {
// Controls that Bind requires on the editing page, as rows of id, XML class and the name for the
// error message.
constexpr cPreferencesAppTab::Binding kEditingBindings[] = {
    {1107, "checkbox", "mFlagBit3_1107CheckBox"},     {1119, "checkbox", "mImportOption_1119CheckBox"},
    {1120, "checkbox", "mAutoFit_1120CheckBox"},      {1122, "checkbox", "mFlagBit15_1122CheckBox"},
    {1110, "controlgroup", "m1110ControlGroup"},      {1121, "groupbox", "m1121GroupBox"},
    {1221, "popupmenu", "mAllocation_1221PopUpMenu"},
};
}  // namespace

cPreferencesAppEditingTab::cPreferencesAppEditingTab(cPreferencesApp* parent)
    : cPreferencesAppTab(parent, "cPreferencesAppEditingTab", kEditingBindings, std::size(kEditingBindings)) {
}

// Gathers the four settings into one flag, then sets the box in a single place. The import options
// are stored as Char, so any value other than 0 counts as on.
bool cPreferencesAppEditingTab::HandleCheckBoxSetup(cCheckBox* box, ULong id) {
    Bind();
    if (!mParent) return false;
    bool on = false;
    switch (id) {
    case 1107:
        on = mParent->mFlagBit3;
        break;
    case 1119:
        on = mParent->mImportOptions[0] != 0;
        break;
    case 1120:
        on = mParent->mImportOptions[1] != 0;
        break;
    case 1122:
        on = mParent->mFlagBit15;
        break;
    default:
        return false;
    }
    box->SetControlValue(on ? kPrefsChecked : kPrefsUnchecked);
    return true;
}

// The import options are written as 0 or 1, whatever non-zero value they held before. No
// validation follows because no control on this page depends on another's value.
bool cPreferencesAppEditingTab::HandleCheckBoxClick(cCheckBox* box, ULong id) {
    if (!mParent) return false;
    const bool checked = box->GetControlValue() == kPrefsChecked;
    switch (id) {
    case 1107:
        mParent->mFlagBit3 = checked;
        return true;
    case 1119:
        mParent->mImportOptions[0] = Char(checked);
        return true;
    case 1120:
        mParent->mImportOptions[1] = Char(checked);
        return true;
    case 1122:
        // An option of earlier versions: it hides itself and keeps its value.
        box->SetControlValue(mParent->mFlagBit15 ? kPrefsChecked : kPrefsUnchecked);
        box->Hide();
        return true;
    default:
        return false;
    }
}

bool cPreferencesAppEditingTab::HandleControlGroupSetup(cControlGroup* group, ULong id) {
    Bind();
    if (id != 1110 || !mParent) return false;
    // A value other than 1 or 2 selects 0, which is no radio's id, so an unknown stored setting is
    // not shown as one of the choices.
    group->SetControlValue(mParent->mBorderDragging == 1 ? 1111 : mParent->mBorderDragging == 2 ? 1112 : 0);
    return true;
}

bool cPreferencesAppEditingTab::HandleControlGroupClick(cControlGroup* group, ULong id) {
    if (id != 1110 || !mParent) return false;
    // Values other than the two radios leave the setting unchanged, but the event still counts as
    // handled.
    const Long v = group->GetControlValue();
    if (v == 1111) mParent->mBorderDragging = 1;
    if (v == 1112) mParent->mBorderDragging = 2;
    return true;
}

// This box is hidden on every set-up, whatever the settings are.
bool cPreferencesAppEditingTab::HandleGroupBoxSetup(cGroupBox* box, ULong id) {
    if (id != 1121) return false;
    box->Hide();
    return true;
}

bool cPreferencesAppEditingTab::HandlePopUpMenuSetup(cPopUpMenu* popUp, ULong id) {
    Bind();
    if (id != 1221 || !mParent) return false;
    // The setting counts from 0 and the pop-up from 1, so 0 shows as item 1; the click handler
    // takes the 1 off again.
    popUp->SetControlValue(mParent->mAllocationDisplay + 1);
    return true;
}

bool cPreferencesAppEditingTab::HandlePopUpMenuClick(cPopUpMenu* popUp, ULong id) {
    if (id != 1221 || !mParent) return false;
    mParent->mAllocationDisplay = popUp->GetControlValue() - 1;
    return true;
}

// ---- Dates ----

namespace {
// Bind compares the class text exactly, so an entry must match what GetXMLClass returns letter for
// letter, including the spelling "seperator".
constexpr cPreferencesAppTab::Binding kDatesBindings[] = {
    {1040, "controlgroup", "m1040ControlGroup"},     {1046, "controlgroup", "m1046ControlGroup"},
    {1054, "controlgroup", "m1054ControlGroup"},     {1059, "controlgroup", "m1059ControlGroup"},
    {1067, "edittext", "mSeparator_1067EditText"},   {1069, "edittext", "mSeparator_1069EditText"},
    {1071, "edittext", "mSeparator_1071EditText"},   {1038, "groupbox", "m1038GroupBox"},
    {1035, "popupmenu", "mOrder_1035PopUpMenu"},     {1037, "popupmenu", "mStyle_1037PopUpMenu"},
    {1077, "popupmenu", "mWeekStart_1077PopUpMenu"}, {1075, "seperator", "m1075Separator"},
    {1074, "statictext", "mExample_1074StaticText"},
};
// The title, the group and the first radio of each element's column.
constexpr ULong kDateTitles[4] = {1039, 1045, 1053, 1058};
// The title, group, first-radio and radio-count arrays are indexed by element: 0 weekday, 1 month,
// 2 day, 3 year. The element keeps its index whatever column the date order puts it in.
constexpr ULong kDateGroups[4] = {1040, 1046, 1054, 1059};
constexpr ULong kDateFirstRadio[4] = {1041, 1047, 1055, 1060};
// Radios per element; the last radio stands for "not written".
constexpr Long kDateRadioCount[4] = {4, 6, 3, 5};
// Unlike the arrays above, this one is indexed by position: entry k is the separator that follows
// whichever element stands at position k in the current order.
constexpr ULong kDateSeparators[3] = {1067, 1069, 1071};

std::wstring PrefsNumberText(Long n) { return std::to_wstring(n); }
}  // namespace

cPreferencesAppDatesTab::cPreferencesAppDatesTab(cPreferencesApp* parent)
    : cPreferencesAppTab(parent, "cPreferencesAppDatesTab", kDatesBindings, std::size(kDatesBindings)) {}

// Keeps the index within the three styles, so a stored value outside 0 to 2 cannot reach past the
// array.
Long cPreferencesAppDatesTab::EditedIndex() const { return std::clamp<Long>(mParent->mDateStyleIndex, 0, 2); }

// Refreshes the page's own copy of all three styles from the working copy. A handler that edits
// must load first, since Store writes all three back and would otherwise overwrite newer styles
// with old ones.
void cPreferencesAppDatesTab::Load() {
    if (mParent)
        for (int i = 0; i < 3; ++i) mStyles[i] = mParent->mDateStyles[i];
}

// Writes the three styles back together. It has to come before any redraw or validation, because
// the handlers that draw load the styles from the working copy again.
void cPreferencesAppDatesTab::Store() {
    if (mParent)
        for (int i = 0; i < 3; ++i) mParent->mDateStyles[i] = mStyles[i];
}

// Tells whether the separator after position k stands between written elements and so must not be
// empty. Order 0 reads weekday, month, day, year; order 1 swaps month and day; order 2 reads year,
// month, day, weekday. With only month and year written in order 0, k = 0 gives false because
// there is no weekday, k = 1 gives true because a month stands before and a year after, and k = 2
// gives true because the year is written.
bool cPreferencesAppDatesTab::SpaceRule(const cDateTime::rDateStl& s, Int order, Int k) {
    const bool W = s.weekDay != 0, M = s.month != 0, D = s.day != 0, Y = s.year != 0;
    switch (order) {
    case 0:
        return k == 0 ? W && (M || D || Y) : k == 1 ? (W || M) && (D || Y) : Y;
    case 1:
        return k == 0 ? W && (D || M || Y) : k == 1 ? (W || D) && (M || Y) : Y;
    case 2:
        return k == 0 ? Y && (M || D || W) : k == 1 ? (Y || M) && (D || W) : W && (Y || M || D);
    default:
        return false;
    }
}

// Gives all three styles the new order. Orders 0 and 1 both begin with the weekday and end with
// the year, while order 2 begins with the year and ends with the weekday, so the outer separators
// trade places only on a move between the two kinds. From 0 to 1 nothing is swapped; from 0 to 2
// the edited style exchanges its first and third separators, and the middle one stays.
void cPreferencesAppDatesTab::ChangeOrder(cDateTime::rDateStl (&styles)[3], Long edited, Long from, Long to) {
    for (auto& s : styles) s.order = Int(to);
    if ((from < 2) == (to < 2) || edited < 0 || edited > 2) return;
    cDateTime::rDateStl& s = styles[edited];
    std::swap(s.sep[0], s.sep[2]);
}

// Fills the week-start pop-up with the day names and arranges the columns. Day 1 is added at
// position 0, so the pop-up's value later equals the day number 1 to 7. It returns false for every
// pane, even for those it has worked on.
bool cPreferencesAppDatesTab::HandlePreSetup(cPane* pane, ULong id) {
    if (id == 1077) {
        if (auto* popUp = dynamic_cast<cPopUpMenu*>(pane)) {
            popUp->ClearStrings();
            for (Int day = 1; day <= 7; ++day) {
                cStr name;
                cDateTime::DateTime_DayName_From_WeekDay(day, 3, &name);
                popUp->AddString(PrefsWide(name), day - 1);
            }
        }
    }
    // Panes numbered 1034 to 1076 are skipped, so the layout work is not repeated for each control
    // inside the page. Both calls may come too early: they return without effect while the panes
    // or the measurements are missing.
    if (id == 1077 || id < 1034 || id > 1077) {
        Measure();
        RearrangeForDateOrder();
    }
    return false;
}

// Records the layout's original geometry: left edge, distance between columns, title height, group
// height and distance between radio rows. Each entry is taken only while it is still -1, because
// the columns are moved later. Measured again with the weekday title in the last column at 320 and
// the month title at 120, the column distance would come out as -200 instead of 100.
void cPreferencesAppDatesTab::Measure() {
    cPane* t0 = Pane(1039);
    cPane* t1 = Pane(1045);
    cPane* r0 = Pane(1041);
    cPane* r1 = Pane(1042);
    cPane* g0 = Pane(1040);
    if (!t0 || !t1 || !r0 || !r1 || !g0 || !mParent) return;
    if (mGrid[0] == -1) mGrid[0] = t0->GetFrameLocation().x;
    if (mGrid[1] == -1) mGrid[1] = t1->GetFrameLocation().x - t0->GetFrameLocation().x;
    if (mGrid[2] == -1) mGrid[2] = t0->GetFrameLocation().y;
    if (mGrid[3] == -1) mGrid[3] = t0->GetFrameLocation().y;
    if (mGrid[4] == -1) mGrid[4] = g0->GetFrameLocation().y;
    if (mGrid[5] == -1) mGrid[5] = r1->GetFrameLocation().y - r0->GetFrameLocation().y;
}

void cPreferencesAppDatesTab::RearrangeForDateOrder() {
    // Any entry still at -1 means that Measure has not seen the page yet, and moving panes by such
    // numbers would scatter them.
    if (!mParent || std::find(std::begin(mGrid), std::end(mGrid), -1) != std::end(mGrid)) return;
    const Int order = Int(mParent->mDateOrder);
    // All eight panes are looked up before the first one is moved, so a missing pane leaves the
    // arrangement untouched instead of half changed.
    for (Int element = 0; element < 4; ++element) {
        cPane* title = Pane(kDateTitles[element]);
        cPane* group = Pane(kDateGroups[element]);
        if (!title || !group) return;
    }
    for (Int position = 0; position < 4; ++position) {
        const Int element = cPreferencesApp::ElementAt(order, position);
        if (element < 0) return;
        cPane* title = Pane(kDateTitles[element]);
        cPane* group = Pane(kDateGroups[element]);
        // Columns are evenly spaced: with a left edge of 20 and a distance of 100, position 2 lies
        // at 220. The positions always come from the recorded grid and not from where the panes
        // are now, so repeated calls do not drift.
        const Long x = mGrid[0] + position * mGrid[1];
        title->MoveGlobalFrameTo(cPoint{x, mGrid[2]}, true);
        group->MoveGlobalFrameTo(cPoint{x, mGrid[4]}, true);
    }
    cPane* r1041 = Pane(1041);
    if (!r1041) return;
    // The location is read after the columns have been placed, since the rows below are built from
    // where this radio is now.
    const cPoint at = r1041->GetFrameLocation();
    // For this code the radio set-up hides 1041 and 1049 to 1051. The weekday radios 1042 to 1044
    // therefore move up one row, starting at the place of 1041, and 1052 takes the place of 1049,
    // so that no gap is left.
    if (PrefsLanguage(kPrefsLanguage40)) {
        for (Long k = 0; k < 3; ++k)
            if (cPane* r = Pane(1042 + ULong(k)))
                r->MoveGlobalFrameTo(cPoint{at.x, at.y + k * mGrid[5]}, true);
        if (cPane* r = Pane(1052); r && Pane(1049))
            r->MoveGlobalFrameTo(Pane(1049)->GetFrameLocation(), true);
    }
    // Without imperial eras the radios 1062 and 1063 are hidden, so 1064, the choice for a year
    // that is not written, moves up to the place of 1062.
    if (!cDateTime::DateTime_CanDo_ImperialEras())
        if (cPane* r = Pane(1064); r && Pane(1062))
            r->MoveGlobalFrameTo(Pane(1062)->GetFrameLocation(), true);
}

bool cPreferencesAppDatesTab::HandlePopUpMenuSetup(cPopUpMenu* popUp, ULong id) {
    Bind();
    if (!mParent) return false;
    switch (id) {
    case 1035:
        // An order outside 0 to 2 leaves the pop-up's value as it was instead of selecting an item
        // that does not exist.
        if (mParent->mDateOrder >= 0 && mParent->mDateOrder <= 2)
            popUp->SetControlValue(mParent->mDateOrder + 1);
        return true;
    case 1037:
        popUp->SetControlValue(mParent->mDateStyleIndex + 1);
        return true;
    case 1077:
        popUp->SetControlValue(mParent->mStartDayOfWeek);
        return true;
    default:
        return false;
    }
}

bool cPreferencesAppDatesTab::HandlePopUpMenuClick(cPopUpMenu* popUp, ULong id) {
    if (!mParent) return false;
    Load();
    switch (id) {
    case 1035: {
        // The old order is read before it is overwritten, because ChangeOrder compares the two to
        // decide on the swap. The styles are then stored before the columns move and the page is
        // validated, as set-up loads them from the working copy.
        const Long from = mParent->mDateOrder;
        const Long to = std::clamp<Long>(popUp->GetControlValue() - 1, 0, 2);
        mParent->mDateOrder = to;
        ChangeOrder(mStyles, EditedIndex(), from, to);
        Store();
        RearrangeForDateOrder();
        ValidateHelperParent();
        return true;
    }
    case 1037:
        // Only the index changes here; the three styles stay as they are, so nothing has to be
        // stored. Validation lets the radios, separators and example follow the newly chosen
        // style.
        mParent->mDateStyleIndex = std::clamp<Long>(popUp->GetControlValue() - 1, 0, 2);
        ValidateHelperParent();
        return true;
    case 1077:
        mParent->mStartDayOfWeek = popUp->GetControlValue();
        return true;
    default:
        return false;
    }
}

// A column title is enabled while its element is written in the edited style, and hidden
// altogether for language code 40. The example text is redrawn as part of its own set-up.
bool cPreferencesAppDatesTab::HandleStaticTextSetup(cStaticText* text, ULong id) {
    if (!mParent) return false;
    Load();
    for (Int element = 0; element < 4; ++element)
        if (id == kDateTitles[element]) {
            cPreferencesApp::FormOf(Edited(), element) != 0 ? text->Enable() : text->Disable();
            PrefsLanguage(kPrefsLanguage40) ? text->Hide() : text->Show();
            return true;
        }
    if (id == 1074) {
        DrawExample();
        return true;
    }
    return false;
}

// Formats today's date in the edited style. The order comes from mDateOrder and is put into a
// local copy of the style, so the working copy is not altered by drawing.
void cPreferencesAppDatesTab::DrawExample() {
    cPane* example = Pane(1074);
    if (!example || !mParent) return;
    Load();
    cDateTime::rDateStl style = Edited();
    style.order = Int(mParent->mDateOrder);
    cStr out;
    cDateTime::DateTime_DateStr_From_DayNum_DateStl(cDateTime::DateTime_Cur_Moment().day, style, &out);
    example->Hide();
    example->SetDescriptor(PrefsWide(out));
    example->Show();
}

// Turns the form of an element into a radio id. Forms count from 1, and the last radio stands for
// form 0. For the month, with six radios from 1047, form 3 selects 1049, form 0 selects 1052, and
// a form of 6 or more selects 0, which is no radio.
bool cPreferencesAppDatesTab::HandleControlGroupSetup(cControlGroup* group, ULong id) {
    Bind();
    if (!mParent) return false;
    Load();
    for (Int element = 0; element < 4; ++element)
        if (id == kDateGroups[element]) {
            const Int form = cPreferencesApp::FormOf(Edited(), element);
            const Long last = kDateRadioCount[element];
            Long radio = 0;
            if (form <= 0)
                radio = Long(kDateFirstRadio[element]) + last - 1;
            else if (form < last)
                radio = Long(kDateFirstRadio[element]) + form - 1;
            group->SetControlValue(radio);
            return true;
        }
    return false;
}

bool cPreferencesAppDatesTab::HandleControlGroupClick(cControlGroup* group, ULong id) {
    if (!mParent) return false;
    Load();
    for (Int element = 0; element < 4; ++element)
        if (id == kDateGroups[element]) {
            // The offset of the radio in its column gives the form: for the year, 1061 is offset 1
            // and gives form 2, while 1064 is offset 4, the last of five, and gives 0. An offset
            // outside the column changes nothing.
            const Long k = group->GetControlValue() - Long(kDateFirstRadio[element]);
            if (k < 0 || k >= kDateRadioCount[element]) return true;
            const auto form = int8_t(k == kDateRadioCount[element] - 1 ? 0 : k + 1);
            cDateTime::rDateStl& s = Edited();
            (element == 0 ? s.weekDay : element == 1 ? s.month : element == 2 ? s.day : s.year) = form;
            Store();
            // The new form affects the title, the separators that are enabled and the example, so
            // the page is validated once the style has been stored.
            ValidateHelperParent();
            return true;
        }
    return false;
}

// Captions the radios with samples made from today's date, and hides those that do not apply to
// the current language code or calendar. The form number needed for a name follows from the id,
// such as 1042 - 1040 = 2 for the second weekday form.
bool cPreferencesAppDatesTab::HandleRadioButtonSetup(cRadioButton* radio, ULong id) {
    if (id < 1041 || id > 1064) return false;
    const rMoment now = cDateTime::DateTime_Cur_Moment();
    Int month = 1, day = 1, year = 2000;
    cDateTime::DateTime_Date_From_DayNum(now.day, &month, &day, &year);
    const bool dots = PrefsLanguage(kPrefsLanguage20), plain = PrefsLanguage(kPrefsLanguage40);
    cStr s;
    std::wstring caption;
    bool shown = true;
    switch (id) {
    case 1041:
    case 1042:
    case 1043: {
        const Int weekDay = cDateTime::DateTime_WeekDay_From_DayNum(now.day);
        cDateTime::DateTime_DayName_From_WeekDay(weekDay, Int(id - 1040), &s);
        caption = PrefsWide(s);
        // Language code 20 puts a full stop after the first two weekday forms but not after the
        // third.
        if (dots && id != 1043) caption += L".";
        shown = !(plain && id == 1041);
        break;
    }
    case 1047:
        // This radio shows a month without a leading zero, so a one-digit sample is made up for
        // the later months: 10 and 11 give 1 and 12 gives 2.
        caption = PrefsNumberText(month <= 9 ? month : month == 12 ? 2 : 1);
        break;
    case 1048:
        caption = (month < 10 ? L"0" : L"") + PrefsNumberText(month);
        break;
    case 1049:
    case 1050:
    case 1051:
        cDateTime::DateTime_MonthName_From_MonthNum(month, Int(id - 1046), &s);
        caption = PrefsWide(s);
        // Month form 3 always gets the full stop for language code 20. Form 4 gets it except in
        // month 5.
        if (dots && (id == 1049 || (id == 1050 && month != 5))) caption += L".";
        shown = !plain;
        break;
    case 1055:
    case 1056: {
        // Reduces the day to one digit, since the two radios differ only in the leading zero: day
        // 17 gives "7" and "07". Days 10, 20 and 30 would leave 0, which is no day, so 1 is used.
        Long digit = day < 10 ? day : day % 10;
        if (digit == 0) digit = 1;
        caption = (id == 1056 ? L"0" : L"") + PrefsNumberText(digit);
        break;
    }
    case 1060:
        // The two-digit year needs its own padding, as 2007 leaves 7 and must read "07".
        caption = (year % 100 < 10 ? L"0" : L"") + PrefsNumberText(year % 100);
        break;
    case 1061:
        caption = PrefsNumberText(year);
        break;
    case 1062:
    case 1063:
        // Radio 1062 asks for era form 3 and 1063 for form 4, matching their positions in the year
        // column.
        cDateTime::DateTime_ImperialEra_From_DayNum(now.day, &s, Int(id == 1062 ? 3 : 4));
        caption = PrefsWide(s);
        shown = cDateTime::DateTime_CanDo_ImperialEras();
        break;
    default:
        return false;  // 1044, 1052, 1057 and 1064 keep the layout's caption
    }
    radio->SetDescriptor(caption);
    shown ? radio->Show() : radio->Hide();
    return true;
}

// Shows the separators of the edited style. An empty separator is displayed as a space where
// SpaceRule requires one, but the working copy is not changed merely by showing it. A separator is
// enabled only while the element before it, at the same position of the current order, is written.
bool cPreferencesAppDatesTab::HandleEditTextSetup(cEditText* edit, ULong id) {
    Bind();
    if (!mParent) return false;
    for (Int k = 0; k < 3; ++k)
        if (id == kDateSeparators[k]) {
            Load();
            const Int order = Int(mParent->mDateOrder);
            const cDateTime::rDateStl& s = Edited();
            std::wstring text = PrefsWide(s.sep[k], std::size(s.sep[k]));
            if (text.empty() && SpaceRule(s, order, k)) text = L" ";
            edit->SetDescriptor(text);
            const Int element = cPreferencesApp::ElementAt(order, k);
            element >= 0 && cPreferencesApp::FormOf(s, element) != 0 ? edit->Enable() : edit->Disable();
            return true;
        }
    return false;
}

bool cPreferencesAppDatesTab::HandleEditTextModified(cEditText* edit, ULong id) {
    if (!mParent) return false;
    for (Int k = 0; k < 3; ++k)
        if (id == kDateSeparators[k]) {
            Load();
            std::wstring text;
            edit->GetDescriptor(text);
            // Emptying a required separator turns it into a space, both in the field and in the
            // style, so a month and a year next to each other cannot run together. Where SpaceRule
            // asks for none, the empty text is kept.
            if (text.empty() && SpaceRule(Edited(), Int(mParent->mDateOrder), k)) {
                text = L" ";
                edit->SetDescriptor(text);
            }
            PrefsStoreUnits(Edited().sep[k], std::size(Edited().sep[k]), 6, text);
            Store();
            DrawExample();
            return true;
        }
    return false;
}

// ---- Times ----

namespace {
// Controls that Bind requires on the times page.
constexpr cPreferencesAppTab::Binding kTimesBindings[] = {
    {1085, "controlgroup", "m1085ControlGroup"},   {1089, "controlgroup", "m1089ControlGroup"},
    {1095, "edittext", "mSeparator_1095EditText"}, {1097, "edittext", "mMorning_1097EditText"},
    {1099, "edittext", "mAfternoon_1099EditText"}, {1101, "edittext", "mMidnight_1101EditText"},
    {1083, "groupbox", "m1083GroupBox"},           {1080, "popupmenu", "mClock_1080PopUpMenu"},
    {1082, "popupmenu", "mNoon_1082PopUpMenu"},    {1104, "statictext", "mExample_1104StaticText"},
};
// Clock styles 1 and 3 are the two twelve-hour forms, and the pop-up 1082 chooses between them.
// Style 2 has its own afternoon text slot and hides the morning and midnight fields.
bool PrefsTwelveHour(Int clock) { return clock == 1 || clock == 3; }
}  // namespace

cPreferencesAppTimesTab::cPreferencesAppTimesTab(cPreferencesApp* parent)
    : cPreferencesAppTab(parent, "cPreferencesAppTimesTab", kTimesBindings, std::size(kTimesBindings)) {}

// Two pop-ups share one setting. In 1080 styles 1 and 3 show as item 1 and style 2 as item 2; in
// 1082 style 3 is item 1 and style 1 is item 2. The second is hidden for style 2, which has no
// such variants, and an unknown style leaves both values alone.
bool cPreferencesAppTimesTab::HandlePopUpMenuSetup(cPopUpMenu* popUp, ULong id) {
    Bind();
    if (!mParent) return false;
    const Int clock = mParent->mTimeStyle.clock;
    if (id == 1080) {
        if (PrefsTwelveHour(clock)) popUp->SetControlValue(1);
        if (clock == 2) popUp->SetControlValue(2);
        return true;
    }
    if (id == 1082) {
        if (clock == 1) popUp->SetControlValue(2);
        if (clock == 3) popUp->SetControlValue(1);
        PrefsTwelveHour(clock) ? popUp->Show() : popUp->Hide();
        return true;
    }
    return false;
}

bool cPreferencesAppTimesTab::HandlePopUpMenuClick(cPopUpMenu* popUp, ULong id) {
    if (!mParent) return false;
    // The change is made on a copy and stored only after the id has been recognised, so an unknown
    // control leaves the working style as it was.
    mTimeStyleCopy = mParent->mTimeStyle;
    const Long item = popUp->GetControlValue();
    // Item 1 of this pop-up does not say which twelve-hour form is meant: language code 40 starts
    // with style 3 and others with style 1. The choice can then be changed in 1082.
    if (id == 1080)
        mTimeStyleCopy.clock = item == 1 ? (PrefsLanguage(kPrefsLanguage40) ? 3 : 1) : item == 2 ? 2 : 1;
    else if (id == 1082)
        mTimeStyleCopy.clock = item == 2 ? 1 : 3;
    else
        return false;
    mParent->mTimeStyle = mTimeStyleCopy;
    ValidateHelperParent();
    return true;
}

// Hides or renames the labels to match the fields beside them. Field 1099 serves both kinds of
// clock, so its label 1100 stays visible and takes string 11001 for twelve-hour styles and 11002
// for style 2.
bool cPreferencesAppTimesTab::HandleStaticTextSetup(cStaticText* text, ULong id) {
    if (!mParent) return false;
    const Int clock = mParent->mTimeStyle.clock;
    switch (id) {
    case 1081:
        PrefsTwelveHour(clock) ? text->Show() : text->Hide();
        return true;
    case 1098:
    case 1102:
        clock == 2 ? text->Hide() : text->Show();
        return true;
    case 1100: {
        std::wstring caption;
        const cDialogWindow* w = mParent->Window();
        if (w && w->GetDialogString(caption, PrefsTwelveHour(clock) ? 11001 : clock == 2 ? 11002 : 1100))
            text->SetDescriptor(caption);
        text->Show();
        return true;
    }
    case 1104:
        DrawExample();
        return true;
    default:
        return false;
    }
}

bool cPreferencesAppTimesTab::HandleGroupBoxSetup(cGroupBox* box, ULong id) {
    if (id != 1083 || !mParent) return false;
    const Int clock = mParent->mTimeStyle.clock;
    std::wstring caption;
    const cDialogWindow* w = mParent->Window();
    // The caption follows the clock style, with 1083 as the string for a style outside 1 to 3.
    // When the string cannot be fetched the box keeps the caption it has.
    if (w && w->GetDialogString(caption, PrefsTwelveHour(clock) ? 10831 : clock == 2 ? 10832 : 1083))
        box->SetDescriptor(caption);
    return true;
}

bool cPreferencesAppTimesTab::HandleControlGroupSetup(cControlGroup* group, ULong id) {
    Bind();
    if (!mParent) return false;
    const cDateTime::rTimeStl& t = mParent->mTimeStyle;
    if (id == 1085) {
        group->SetControlValue(t.hour == 1 ? 1086 : t.hour == 2 ? 1087 : 0);
        return true;
    }
    if (id == 1089) {
        // Minute form 0 has a radio of its own, 1092, at the end of the group, while an hour form
        // of 0 selects none.
        group->SetControlValue(t.minute == 1 ? 1090 : t.minute == 2 ? 1091 : t.minute == 0 ? 1092 : 0);
        return true;
    }
    return false;
}

bool cPreferencesAppTimesTab::HandleControlGroupClick(cControlGroup* group, ULong id) {
    if (!mParent) return false;
    mTimeStyleCopy = mParent->mTimeStyle;
    // Radio ids become forms by subtraction, 1087 giving hour form 2 and 1091 minute form 2, with
    // 1092 singled out as minute form 0. Another value in either group is accepted as handled
    // without a change. No other control depends on these forms, so redrawing the example is
    // enough.
    const Long v = group->GetControlValue();
    if (id == 1085 && (v == 1086 || v == 1087))
        mTimeStyleCopy.hour = Int(v - 1085);
    else if (id == 1089 && v >= 1090 && v <= 1092)
        mTimeStyleCopy.minute = Int(v == 1092 ? 0 : v - 1089);
    else
        return id == 1085 || id == 1089;
    mParent->mTimeStyle = mTimeStyleCopy;
    DrawExample();
    return true;
}

bool cPreferencesAppTimesTab::HandleEditTextSetup(cEditText* edit, ULong id) {
    Bind();
    if (!mParent) return false;
    const cDateTime::rTimeStl& t = mParent->mTimeStyle;
    switch (id) {
    case 1095:
        edit->SetDescriptor(PrefsWide(t.text[0], 6));
        return true;
    case 1097:
        edit->SetDescriptor(PrefsWide(t.text[1], 6));
        t.clock == 2 ? edit->Hide() : edit->Show();
        return true;
    case 1099:
        // Slot 4 holds the text for clock style 2 and slot 2 the one for twelve-hour styles.
        // Keeping them apart lets the user switch clocks and find both texts again.
        edit->SetDescriptor(PrefsWide(t.text[t.clock == 2 ? 4 : 2], 6));
        edit->Show();
        return true;
    case 1101:
        edit->SetDescriptor(PrefsWide(t.text[3], 6));
        t.clock == 2 ? edit->Hide() : edit->Show();
        return true;
    default:
        return false;
    }
}

bool cPreferencesAppTimesTab::HandleEditTextModified(cEditText* edit, ULong id) {
    if (!mParent) return false;
    mTimeStyleCopy = mParent->mTimeStyle;
    std::wstring text;
    edit->GetDescriptor(text);
    Long slot = -1;
    switch (id) {
    case 1095:
        // An empty separator is stored as a space, so that 9 and 05 are not written together as
        // 905.
        if (text.empty()) text = L" ";
        slot = 0;
        break;
    case 1097:
        slot = 1;
        break;
    case 1099:
        // The slot must agree with the one the set-up showed for this clock. A style outside 1 to
        // 3 gives -1, and the text is then not stored at all.
        slot = PrefsTwelveHour(mTimeStyleCopy.clock) ? 2 : mTimeStyleCopy.clock == 2 ? 4 : -1;
        break;
    case 1101:
        slot = 3;
        break;
    default:
        return false;
    }
    if (slot >= 0) PrefsStoreUnits(mTimeStyleCopy.text[slot], 6, 5, text);
    mParent->mTimeStyle = mTimeStyleCopy;
    DrawExample();
    return true;
}

// Formats the present minute in the working time style. For a clock outside 1 to 3 the library is
// not called and the example is left blank.
void cPreferencesAppTimesTab::DrawExample() {
    cPane* example = Pane(1104);
    if (!example || !mParent) return;
    const cDateTime::rTimeStl& t = mParent->mTimeStyle;
    cStr out;
    if (t.clock >= 1 && t.clock <= 3)
        cDateTime::DateTime_TimeStr_From_MinNum_TimeStl(cDateTime::DateTime_Cur_Moment().minute, t, &out);
    example->Hide();
    example->SetDescriptor(PrefsWide(out));
    example->Show();
}

// ---- Numbers ----

namespace {
constexpr cPreferencesAppTab::Binding kNumbersBindings[] = {
    {1133, "edittext", "mDecimalPoint_1133EditText"},
    {1135, "edittext", "mThousands_1135EditText"},
    {1137, "edittext", "mList_1137EditText"},
    {1143, "edittext", "mNegative_1143EditText"},
    {1131, "groupbox", "m1131GroupBox"},
    {1146, "pushbutton", "mSystem_1146PushButton"},
    {1142, "statictext", "mNegative_1142StaticText"},
    {1145, "statictext", "mExample_1145StaticText"},
};
// Maps a field to its string in the working copy. The null for other ids is also how the edit
// handlers recognise controls that are not theirs.
cStr* PrefsNumberString(cPreferencesApp& p, ULong id) {
    switch (id) {
    case 1133:
        return &p.mDecimalPoint;
    case 1135:
        return &p.mThousandsSeparator;
    case 1137:
        return &p.mListSeparator;
    case 1143:
        return &p.mNegativeSign;
    default:
        return nullptr;
    }
}
// The order here, decimal point, thousands, list and negative sign, must be that of
// mSavedNumberStrings, because saving and restoring pair them by index. The index has to be 0 to
// 3.
cStr* PrefsLibraryString(int i) {
    cStr* const strings[4] = {&cNumLib::mDecPt, &cNumLib::mThouSep, &cNumLib::mListSep,
                              &cNumLib::mNegativeSign};
    return strings[i];
}

// Puts the library's strings back when the example or the system values throw.
struct PrefsNumberSwap {
    // Construction installs the working strings in the library and destruction puts the library's
    // own back, so the exchange lasts exactly as long as the object's scope.
    explicit PrefsNumberSwap(cPreferencesAppNumbersTab& tab) : mTab(tab) {
        mTab.Swap_NumLib_NumberPreferences(1);
    }
    ~PrefsNumberSwap() { mTab.Swap_NumLib_NumberPreferences(2); }
    cPreferencesAppNumbersTab& mTab;
};
}  // namespace

cPreferencesAppNumbersTab::cPreferencesAppNumbersTab(cPreferencesApp* parent)
    : cPreferencesAppTab(parent, "cPreferencesAppNumbersTab", kNumbersBindings, std::size(kNumbersBindings)) {
}

cPreferencesAppNumbersTab::~cPreferencesAppNumbersTab() = default;

// Mode 1 saves the library's four strings and installs the working ones; mode 2 restores. Saving
// happens only while all the saved copies are empty, so a second mode 1 cannot record the working
// strings as though they were the library's. The copies are not emptied on restoring, so what
// comes back each time is what the library held at the first swap.
void cPreferencesAppNumbersTab::Swap_NumLib_NumberPreferences(Int mode) {
    if (!mParent) return;
    const bool allEmpty = std::all_of(std::begin(mSavedNumberStrings), std::end(mSavedNumberStrings),
                                      [](const cStr& s) { return s.Str_Empty(); });
    if (mode == 1) {
        if (allEmpty)
            for (int i = 0; i < 4; ++i) mSavedNumberStrings[i].Str_Cpy(PrefsLibraryString(i));
        cNumLib::mDecPt.Str_Cpy(&mParent->mDecimalPoint);
        cNumLib::mThouSep.Str_Cpy(&mParent->mThousandsSeparator);
        cNumLib::mListSep.Str_Cpy(&mParent->mListSeparator);
        cNumLib::mNegativeSign.Str_Cpy(&mParent->mNegativeSign);
    } else if (mode == 2 && !allEmpty) {
        for (int i = 0; i < 4; ++i) PrefsLibraryString(i)->Str_Cpy(&mSavedNumberStrings[i]);
    }
}

bool cPreferencesAppNumbersTab::HandleEditTextSetup(cEditText* edit, ULong id) {
    Bind();
    if (!mParent) return false;
    cStr* s = PrefsNumberString(*mParent, id);
    if (!s) return false;
    edit->SetDescriptor(PrefsWide(*s));
    if (id == 1143) {
        // The test reads the library's sign and not the one being edited, so the field does not
        // vanish while the user types. It is shown for language code 40, or when the library uses
        // something other than a plain minus.
        const bool plainMinus = PrefsWide(cNumLib::mNegativeSign) == L"-";
        PrefsLanguage(kPrefsLanguage40) || !plainMinus ? edit->Show() : edit->Hide();
    }
    return true;
}

// Takes the text as typed and redraws the example with it. The library sees the new string only
// during the swap that DrawExample makes.
bool cPreferencesAppNumbersTab::HandleEditTextModified(cEditText* edit, ULong id) {
    if (!mParent) return false;
    cStr* s = PrefsNumberString(*mParent, id);
    if (!s) return false;
    std::wstring text;
    edit->GetDescriptor(text);
    s->Str_Cpy(text);
    DrawExample();
    return true;
}

// The label 1142 repeats the test used for field 1143, so the two appear and disappear together; a
// change to one condition belongs in both.
bool cPreferencesAppNumbersTab::HandleStaticTextSetup(cStaticText* text, ULong id) {
    if (id == 1142) {
        const bool plainMinus = PrefsWide(cNumLib::mNegativeSign) == L"-";
        PrefsLanguage(kPrefsLanguage40) || !plainMinus ? text->Show() : text->Hide();
        return true;
    }
    if (id == 1145) {
        DrawExample();
        return true;
    }
    return false;
}

void cPreferencesAppNumbersTab::DrawExample() {
    cPane* example = Pane(1145);
    if (!example || !mParent) return;
    cStr out;
    {
        // The inner block ends the swap before the pane is touched, so the library has its own
        // strings again when the example is hidden, set and shown.
        PrefsNumberSwap swap(*this);
        // For language code 40 the sample is negative, so that the sign field, which is always
        // shown there, has a visible effect.
        const Double value = PrefsLanguage(kPrefsLanguage40) ? -1234567.89 : 1234567.89;
        cNumLib::NumLib_NumStr_From_Double(value, &out, true, cNumLib::NumLib_NumDispFormat(2), nullptr,
                                           nullptr, true);
    }
    example->Hide();
    example->SetDescriptor(PrefsWide(out));
    example->Show();
}

bool cPreferencesAppNumbersTab::HandlePushButtonClick(cPushButton*, ULong id) {
    if (id != 1146 || !mParent) return false;
    // The library's own international decimal point and currency strings are put back too:
    // the system's go into the working copy and reach the library only by OK.
    cStr intl(cNumLib::mIntlDecPt), cur0(cNumLib::mCurSep[0]), cur1(cNumLib::mCurSep[1]);
    // Restores through its destructor, so an exception on the way out is covered too. It holds
    // references to the three copies and is declared after them, so it is destroyed first and they
    // are still alive when it runs.
    struct Restore {
        cStr &intl, &cur0, &cur1;
        ~Restore() {
            cNumLib::mIntlDecPt.Str_Cpy(&intl);
            cNumLib::mCurSep[0].Str_Cpy(&cur0);
            cNumLib::mCurSep[1].Str_Cpy(&cur1);
        }
    } restore{intl, cur0, cur1};
    {
        PrefsNumberSwap swap(*this);
        // The call fills the library's own variables from the system, so the values must be copied
        // out before the swap ends and overwrites the four main strings. The negative sign is not
        // copied, so the working one stays as the user left it.
        cNumLib::NumLib_Init_Dflt_From_System(true, true);
        mParent->mDecimalPoint.Str_Cpy(&cNumLib::mDecPt);
        mParent->mThousandsSeparator.Str_Cpy(&cNumLib::mThouSep);
        mParent->mListSeparator.Str_Cpy(&cNumLib::mListSep);
        mParent->mIntlDecimalPoint.Str_Cpy(&cNumLib::mIntlDecPt);
        mParent->mCurrencySeparators[0].Str_Cpy(&cNumLib::mCurSep[0]);
        mParent->mCurrencySeparators[1].Str_Cpy(&cNumLib::mCurSep[1]);
        // Marks that the international decimal point and the currency strings now hold values;
        // until then those members are merely empty.
        mParent->mSystemNumbersTaken = true;
    }
    // This comes after the swap has ended because the set-up of 1142 and 1143 tests the library's
    // negative sign, which must be its own again and not the system's.
    ValidateHelperParent();
    return true;
}

// ---- Save ----

namespace {
// Controls that Bind requires on the save page. The group 1183 is used by the handlers but has no
// row, so its absence would not be reported.
constexpr cPreferencesAppTab::Binding kSaveBindings[] = {
    {1156, "checkbox", "mSaveallopenfilesevery_1156CheckBox"},
    {1159, "checkbox", "mPromptbeforesaving_1159CheckBox"},
    {1160, "checkbox", "mPromptfordocumentpropertiesonfirstsave_1160CheckBox"},
    {1189, "popupmenu", "mAdditionalSave_Type_1189PopUpMenu"},
    {1155, "groupbox", "mOptions_1155GroupBox"},
    {1181, "groupbox", "mDocumentProperties_1181GroupBox"},
    {1182, "groupbox", "mAdditionalSave_1182GroupBox"},
    {1184, "radiobutton", "mAdditionalSave_None_1184RadioButton"},
    {1185, "radiobutton", "mAdditionalSave_Pref_1185RadioButton"},
    {1186, "radiobutton", "mAdditionalSave_File_1186RadioButton"},
    {1157, "spinbox", "msavemins_1157SpinBox"},
    {1158, "statictext", "mminutes_1158StaticText"},
    {1187, "statictext", "mAdditionalSave_Note_1187StaticText"},
};
constexpr Long kSaveFormats = 501;
}  // namespace

cPreferencesAppSaveTab::cPreferencesAppSaveTab(cPreferencesApp* parent)
    : cPreferencesAppTab(parent, "cPreferencesAppSaveTab", kSaveBindings, std::size(kSaveBindings)) {}

// Fills the format pop-up once, guarded by mFormatsFilled, with strings 20 to 23 of list 501. They
// become items 1 to 4, the numbers that the set-up and click handlers translate to formats.
bool cPreferencesAppSaveTab::HandlePreSetup(cPane* pane, ULong id) {
    if (id == 1189 && !mFormatsFilled) {
        if (auto* popUp = dynamic_cast<cPopUpMenu*>(pane)) {
            popUp->ClearStrings();
            for (Long k = 0; k < 4; ++k)
                popUp->AddString(PrefsWide(cStr(kSaveFormats, 20 + k, cStr::kXMLStrings)), k);
            mFormatsFilled = true;
        }
        return true;
    }
    return false;
}

bool cPreferencesAppSaveTab::HandleCheckBoxSetup(cCheckBox* box, ULong id) {
    Bind();
    if (!mParent) return false;
    switch (id) {
    case 1156:
        box->SetControlValue(mParent->mAutoSaveOn ? kPrefsChecked : kPrefsUnchecked);
        return true;
    case 1159:
        box->SetControlValue(mParent->mAutoSavePrompt ? kPrefsChecked : kPrefsUnchecked);
        // The prompt has a meaning only while timed saving is on. Its value is kept when the box
        // is disabled.
        mParent->mAutoSaveOn ? box->Enable() : box->Disable();
        return true;
    case 1160:
        box->SetControlValue(mParent->mPromptForPropertiesOnSave ? kPrefsChecked : kPrefsUnchecked);
        return true;
    default:
        return false;
    }
}

bool cPreferencesAppSaveTab::HandleCheckBoxClick(cCheckBox* box, ULong id) {
    if (!mParent) return false;
    const bool checked = box->GetControlValue() == kPrefsChecked;
    switch (id) {
    case 1156:
        mParent->mAutoSaveOn = checked;
        // The two dependent controls are switched directly, so no validation of the page is
        // needed. The conditions must match those in the set-up handlers for 1159 and 1157.
        EnableIf(1159, checked);
        EnableIf(1157, checked);
        return true;
    case 1159:
        mParent->mAutoSavePrompt = checked;
        return true;
    case 1160:
        mParent->mPromptForPropertiesOnSave = checked;
        return true;
    default:
        return false;
    }
}

bool cPreferencesAppSaveTab::HandleSpinBoxSetup(cSpinBox* spin, ULong id) {
    Bind();
    if (id != 1157 || !mParent) return false;
    // The interval may lie beyond what the field offers: the field shows the nearest minutes,
    // and the interval stays as it is until the user changes the field.
    mShownMinutes = std::clamp<Long>(mParent->mAutoSaveIntervalTicks / kPrefsTicksPerMinute, 1, 120);
    spin->SetInteger(mShownMinutes);
    mParent->mAutoSaveOn ? spin->Enable() : spin->Disable();
    return true;
}

bool cPreferencesAppSaveTab::HandleSpinBoxModified(cSpinBox* spin, ULong id) {
    if (id != 1157 || !mParent) return false;
    const Long minutes = spin->GetInteger();
    // An interval of 36000 ticks shows as 10 minutes, and entering 15 stores 54000. An interval of
    // 450000 ticks is 125 minutes and shows as 120; an event that still reports 120 leaves the
    // 450000 ticks as they are.
    if (minutes != mShownMinutes) {
        mShownMinutes = minutes;
        mParent->mAutoSaveIntervalTicks = minutes * kPrefsTicksPerMinute;
    }
    return true;
}

bool cPreferencesAppSaveTab::HandleSpinBoxClick(cSpinBox* spin, ULong id) {
    return HandleSpinBoxModified(spin, id);
}

bool cPreferencesAppSaveTab::HandleControlGroupSetup(cControlGroup* group, ULong id) {
    Bind();
    if (id != 1183 || !mParent) return false;
    const Int mode = mParent->mAdditionalSaveMode;
    // Modes 0, 1 and 2 select radios 1184, 1185 and 1186; another mode selects none.
    group->SetControlValue(mode >= 0 && mode <= 2 ? 1184 + mode : 0);
    return true;
}

bool cPreferencesAppSaveTab::HandleControlGroupClick(cControlGroup* group, ULong id) {
    if (id != 1183 || !mParent) return false;
    const Long v = group->GetControlValue();
    if (v == 1184) mParent->mAdditionalSaveMode = 0;
    if (v == 1185) {
        mParent->mAdditionalSaveMode = 1;
        // Mode 1 needs a definite format. A format of 0 is shown as item 1 by the pop-up, so it is
        // set to 1 here to make the stored value agree with what the user sees.
        if (mParent->mAdditionalSaveFormat == 0) mParent->mAdditionalSaveFormat = 1;
    }
    if (v == 1186) mParent->mAdditionalSaveMode = 2;
    ValidateHelperParent();
    return true;
}

bool cPreferencesAppSaveTab::HandlePopUpMenuSetup(cPopUpMenu* popUp, ULong id) {
    Bind();
    if (id != 1189 || !mParent) return false;
    const Int format = mParent->mAdditionalSaveFormat;
    // The format numbers are not consecutive: items 1 to 4 stand for formats 1, 3, 4 and 5. Any
    // other format, including 0, shows as item 1, and the click handler must use the same table
    // backwards.
    popUp->SetControlValue(format == 3 ? 2 : format == 4 ? 3 : format == 5 ? 4 : 1);
    mParent->mAdditionalSaveMode == 1 ? popUp->Enable() : popUp->Disable();
    return true;
}

bool cPreferencesAppSaveTab::HandlePopUpMenuClick(cPopUpMenu* popUp, ULong id) {
    if (id != 1189 || !mParent) return false;
    const Long item = popUp->GetControlValue();
    mParent->mAdditionalSaveFormat = Int(item == 2 ? 3 : item == 3 ? 4 : item == 4 ? 5 : 1);
    ValidateHelperParent();
    return true;
}

// ---- Auto-archive ----

namespace {
// Controls that Bind requires on the auto-archive page; several handlers also reach these panes by
// id, so the numbers must agree with the code below.
constexpr cPreferencesAppTab::Binding kArchiveBindings[] = {
    {1163, "checkbox", "mAutoArchiveEachtimethefileisclosed_1163CheckBox"},
    {1173, "checkbox", "mProvideseparator_1173CheckBox"},
    {1170, "controlgroup", "m1170ControlGroup"},
    {1179, "edittext", "mlocation_1179EditText"},
    {1162, "groupbox", "mOptions_1162GroupBox"},
    {1166, "popupmenu", "marchiveunits_1166PopUpMenu"},
    {1168, "popupmenu", "mprefsuff_1168PopUpMenu"},
    {1174, "popupmenu", "marchiveseparator_1174PopUpMenu"},
    {1180, "pushbutton", "mBrowse_1180PushButton"},
    {1171, "radiobutton", "mNumberie0001_1171RadioButton"},
    {1172, "radiobutton", "mDateandTimeYYYYMMDDHHMM_1172RadioButton"},
    {1165, "spinbox", "marchmins_1165SpinBox"},
    {1164, "statictext", "mArchiveopenFilesevery_1164StaticText"},
    {1167, "statictext", "mAppend_1167StaticText"},
    {1169, "statictext", "mtofilenameeachautoarchive_1169StaticText"},
    {1175, "statictext", "monecharacter_1175StaticText"},
    {1176, "statictext", "mExample_1176StaticText"},
    {1177, "statictext", "mexample_1177StaticText"},
    {1178, "statictext", "mLocation_1178StaticText"},
};
// The order is that of the items in pop-up 1174: item 1 is the hyphen and item 5 the comma. The
// click handler indexes this array with the item less 1.
constexpr char kArchiveSeparators[5] = {'-', '_', ' ', '.', ','};
}  // namespace

cPreferencesAppAutoArchiveTab::cPreferencesAppAutoArchiveTab(cPreferencesApp* parent)
    : cPreferencesAppTab(parent, "cPreferencesAppAutoArchiveTab", kArchiveBindings,
                         std::size(kArchiveBindings)) {}

// Ticks in one unit: 1 is a minute, 2 an hour (60 times 3600) and 3 a day (24 times 216000). Any
// other unit counts as a minute, including the 0 that IntervalShown gives for an interval it
// cannot express.
Long cPreferencesAppAutoArchiveTab::UnitTicks(Long unit) {
    return unit == 3 ? 5184000 : unit == 2 ? 216000 : kPrefsTicksPerMinute;
}

// Picks the largest unit that divides the interval without a remainder. 36288000 ticks are 7 days;
// 5400000 are not whole days but make 25 hours. An interval of 0 divides by anything and shows as
// 1 day, as the count is held between 1 and 120. If not even whole minutes fit, unit becomes 0 and
// count is left as the caller set it.
void cPreferencesAppAutoArchiveTab::IntervalShown(Long ticks, Long& count, Long& unit) {
    for (Long u : {3L, 2L, 1L})
        if (ticks % UnitTicks(u) == 0) {
            unit = u;
            count = std::clamp<Long>(ticks / UnitTicks(u), 1, 120);
            return;
        }
    unit = 0;
}

bool cPreferencesAppAutoArchiveTab::HandleCheckBoxSetup(cCheckBox* box, ULong id) {
    Bind();
    if (!mParent) return false;
    if (id == 1163) {
        box->SetControlValue(mParent->mArchiveOnClose ? kPrefsChecked : kPrefsUnchecked);
        return true;
    }
    if (id == 1173) {
        box->SetControlValue(mParent->mArchiveAddSeparator ? kPrefsChecked : kPrefsUnchecked);
        SeparatorEnabling();
        return true;
    }
    return false;
}

// Reads mParent without a check, so callers must have made sure that it is not null.
void cPreferencesAppAutoArchiveTab::SeparatorEnabling() const {
    EnableIf(1174, mParent->mArchiveAddSeparator);
    EnableIf(1175, mParent->mArchiveAddSeparator);
}

bool cPreferencesAppAutoArchiveTab::HandleCheckBoxClick(cCheckBox* box, ULong id) {
    if (!mParent) return false;
    const bool checked = box->GetControlValue() == kPrefsChecked;
    if (id == 1163) {
        mParent->mArchiveOnClose = checked;
        return true;
    }
    if (id == 1173) {
        mParent->mArchiveAddSeparator = checked;
        SeparatorEnabling();
        DrawExample();
        return true;
    }
    return false;
}

// Sets both the count and the unit pop-up, since they come from one interval. With no fitting unit
// the field keeps its number and the pop-up is set to 0. The count is recorded either way, so that
// an unchanged number is not later taken for an entry.
bool cPreferencesAppAutoArchiveTab::HandleSpinBoxSetup(cSpinBox* spin, ULong id) {
    Bind();
    if (id != 1165 || !mParent) return false;
    Long count = spin->GetInteger(), unit = 0;
    IntervalShown(mParent->mArchiveIntervalTicks, count, unit);
    if (unit != 0) {
        mShownCount = count;
        spin->SetInteger(count);
    } else {
        mShownCount = spin->GetInteger();
    }
    SetValue(1166, unit);
    return true;
}

bool cPreferencesAppAutoArchiveTab::HandleSpinBoxModified(cSpinBox* spin, ULong id) {
    if (id != 1165 || !mParent) return false;
    const Long count = spin->GetInteger();
    // The same number as shown is no change, so an interval that was clamped or could not be
    // expressed survives. A different one is multiplied by the unit now in the pop-up: 3 with days
    // gives 15552000 ticks.
    if (count == mShownCount) return true;
    mShownCount = count;
    mParent->mArchiveIntervalTicks = count * UnitTicks(Value(1166));
    return true;
}

bool cPreferencesAppAutoArchiveTab::HandleSpinBoxClick(cSpinBox* spin, ULong id) {
    return HandleSpinBoxModified(spin, id);
}

bool cPreferencesAppAutoArchiveTab::HandlePopUpMenuSetup(cPopUpMenu* popUp, ULong id) {
    Bind();
    if (!mParent) return false;
    switch (id) {
    case 1166:
        return true;  // set by the spin box's set-up
    case 1168:
        popUp->SetControlValue(mParent->mArchiveAppendAsPrefix ? 1 : 2);
        return true;
    case 1174: {
        // A stored separator that is not among the five shows as item 1, while the working copy
        // keeps the stored character until an item is chosen.
        const char* at = std::find(std::begin(kArchiveSeparators), std::end(kArchiveSeparators),
                                   mParent->mArchiveSeparator);
        popUp->SetControlValue(at == std::end(kArchiveSeparators) ? 1 : Long(at - kArchiveSeparators) + 1);
        return true;
    }
    default:
        return false;
    }
}

bool cPreferencesAppAutoArchiveTab::HandlePopUpMenuClick(cPopUpMenu* popUp, ULong id) {
    if (!mParent) return false;
    const Long item = popUp->GetControlValue();
    switch (id) {
    case 1166: {
        // The count last shown is used when there is one; before the spin box has been set up it
        // is NilL, and the number is then read from the field itself.
        const Long count = mShownCount != NilL ? mShownCount : Value(1165);
        mParent->mArchiveIntervalTicks = count * UnitTicks(item);
        return true;
    }
    case 1168:
        mParent->mArchiveAppendAsPrefix = item == 1;
        DrawExample();
        return true;
    case 1174:
        // An item outside the list falls back to the hyphen, so the array is not read past its
        // ends.
        mParent->mArchiveSeparator = item >= 1 && item <= 5 ? kArchiveSeparators[item - 1] : '-';
        DrawExample();
        return true;
    default:
        return false;
    }
}

bool cPreferencesAppAutoArchiveTab::HandleControlGroupSetup(cControlGroup* group, ULong id) {
    Bind();
    if (id != 1170 || !mParent) return false;
    // Only the date-and-time kind is tested for, so any other stored kind shows as the counter.
    group->SetControlValue(mParent->mArchiveAppendage == cAutoArchive::kAppendage_DateTime ? 1172 : 1171);
    return true;
}

bool cPreferencesAppAutoArchiveTab::HandleControlGroupClick(cControlGroup* group, ULong id) {
    if (id != 1170 || !mParent) return false;
    const Long v = group->GetControlValue();
    if (v == 1171) mParent->mArchiveAppendage = cAutoArchive::kAppendage_Counter;
    if (v == 1172) mParent->mArchiveAppendage = cAutoArchive::kAppendage_DateTime;
    DrawExample();
    return true;
}

bool cPreferencesAppAutoArchiveTab::HandleStaticTextSetup(cStaticText* text, ULong id) {
    if (id == 1175 && mParent) {
        mParent->mArchiveAddSeparator ? text->Enable() : text->Disable();
        return true;
    }
    // Apart from 1175, handled above, only the example text belongs to this handler.
    if (id != 1177) return false;
    DrawExample();
    return true;
}

void cPreferencesAppAutoArchiveTab::DrawExample() const {
    cPane* example = Pane(1177);
    if (!example || !mParent) return;
    cStr name;
    // Builds the sample with the same naming routine class that holds the archive types, giving it
    // a counter of 1 and the present time. A separator of 0 stands for none, so the chosen
    // character remains stored while its box is off.
    cAutoArchive::AutoArchive_BuildArchiveFileName(
        mParent->mArchiveAppendAsPrefix, mParent->mArchiveAppendage,
        mParent->mArchiveAddSeparator ? mParent->mArchiveSeparator : 0, 1, int64_t(std::time(nullptr)), name);
    example->SetDescriptor(PrefsWide(name));
}

bool cPreferencesAppAutoArchiveTab::HandleEditTextSetup(cEditText* edit, ULong id) {
    Bind();
    if (id != 1179 || !mParent) return false;
    edit->SetDescriptor(PrefsWide(mParent->mArchiveLocationPath));
    return true;
}

// The path is stored as typed, without checking here that the folder exists.
bool cPreferencesAppAutoArchiveTab::HandleEditTextModified(cEditText* edit, ULong id) {
    if (id != 1179 || !mParent) return false;
    std::wstring text;
    edit->GetDescriptor(text);
    mParent->mArchiveLocationPath.Str_Cpy(text);
    return true;
}

bool cPreferencesAppAutoArchiveTab::HandlePushButtonClick(cPushButton*, ULong id) {
    if (id != 1180 || !mParent) return false;
    // The retain pointer adopts the new object's first reference and releases it on every way out
    // of the function.
    auto package = ZOV::RetainPointer<cFilePkg>::Adopt(new cFilePkg);
    // When no folder is chosen the stored path and the field stay as they are.
    if (package->FilePkg_ChooseFolder(FOUR_CC("Arch"))) {
        if (cVPlnSRE* front = cVPlnSRE::frontSRE(true)) front->Util_Undo_Sel();
        if (cFileInfo* folder = package->FilePkg_FileInfo()) {
            // The path goes into the working copy first, and the field's own set-up is then called
            // directly to show it. That call fails only without a parent or with another id, so a
            // false result means a mistake in the program and is logged.
            folder->FileInfo_FullPathName(&mParent->mArchiveLocationPath, cFileInfo::kPathStylePOSIX);
            if (auto* edit = dynamic_cast<cEditText*>(Pane(1179)); !edit || !HandleEditTextSetup(edit, 1179))
                W_Bug("cPreferencesAppAutoArchiveTab::HandlePushButtonClick -  LOGIC ERROR*** "
                      "HandleEditTextSetup(kEditText_location_1179) returned FALSE!");
        }
    }
    return true;
}

// ---- Update ----

namespace {
// Controls that Bind requires on the update page.
constexpr cPreferencesAppTab::Binding kUpdateBindings[] = {
    {1124, "checkbox", "m1124CheckBox"},     {1125, "popupmenu", "m1125PopUpMenu"},
    {1129, "pushbutton", "m1129PushButton"}, {1127, "seperator", "m1127Separator"},
    {1126, "statictext", "m1126StaticText"}, {1128, "statictext", "m1128StaticText"},
};
}  // namespace

// Refuses to exist without a parent. The update checker may be null, in which case the handlers
// that need it return false. The mode found now is remembered in mSavedIntervalMode, so the pop-up
// can go on showing it after checking has been turned off.
cPreferencesAppUpdateTab::cPreferencesAppUpdateTab(cPreferencesApp* parent, cDialogWindow* window)
    : cPreferencesAppTab(parent, "cPreferencesAppUpdateTab", kUpdateBindings, std::size(kUpdateBindings)),
      mDialogWindow(window), mUpdateChecker(nullptr) {
    if (!parent)
        throw cZOVException("cPreferencesAppUpdateTab::cPreferencesAppUpdateTab: mParent = NULL",
                            kPrefsTabs_Source, __LINE__);
    mUpdateChecker = cVPlnApp::getUpdateChecker();
    if (mUpdateChecker) mSavedIntervalMode = mUpdateChecker->getIntervalMode();
}

// Gives an empty text when the page has no window, so callers can join the result without a test.
std::wstring cPreferencesAppUpdateTab::DialogString(Long id) const {
    std::wstring out;
    if (mDialogWindow) mDialogWindow->GetDialogString(out, id);
    return out;
}

// Rewrites a stamp such as "3/14/2024 % 9:05:30" in the user's date and time styles. The part
// before the mark is read as month, day and year, the part after it as hour and minute; seconds
// are dropped, and the results are joined by a comma. Without the mark, a slash makes the text a
// date and a colon makes it a time. Text that fits neither gives an empty result, which the
// callers replace with a fixed string.
std::wstring cPreferencesAppUpdateTab::GetFormatedUpdateDateTime(const std::wstring& text) {
    if (text.empty()) return std::wstring();
    std::wstring datePart, timePart;
    const size_t mark = text.find(L" % ", 1);
    if (mark != std::wstring::npos) {
        datePart = text.substr(0, mark);
        timePart = text.substr(mark + 3);
    } else if (text.find(L'/') != std::wstring::npos) {
        datePart = text;
    } else if (text.find(L':') != std::wstring::npos) {
        timePart = text;
    }
    std::wstring out;
    // wcstol reads the leading digits and gives 0 when there are none, so an odd text does not
    // throw here.
    auto number = [](const std::wstring& s) { return Int(std::wcstol(s.c_str(), nullptr, 10)); };
    if (!datePart.empty()) {
        // When the first slash is missing the second search starts at npos and finds nothing;
        // adding 1 to npos would wrap round to 0 and search from the beginning.
        const size_t a = datePart.find(L'/'), b = datePart.find(L'/', a == std::wstring::npos ? a : a + 1);
        if (a != std::wstring::npos && b != std::wstring::npos) {
            const Long day = cDateTime::DateTime_DayNum_From_Date(number(datePart.substr(0, a)),
                                                                  number(datePart.substr(a + 1, b - a - 1)),
                                                                  number(datePart.substr(b + 1)));
            cStr s;
            // This uses the date style in force in the library, not the one being edited on the
            // dates page.
            cDateTime::DateTime_DateStr_From_DayNum_DateStl(day, cDateTime::mDateStls[2], &s);
            out = PrefsWide(s);
        }
    }
    if (!timePart.empty()) {
        const size_t a = timePart.find(L':'), b = timePart.find(L':', a == std::wstring::npos ? a : a + 1);
        if (a != std::wstring::npos) {
            const Int hour = number(timePart.substr(0, a));
            // With a second colon the minute is the text between the two; with a single one it is
            // all that remains, so "9:05" and "9:05:30" both give 5.
            const Int minute =
                number(timePart.substr(a + 1, b == std::wstring::npos ? std::wstring::npos : b - a - 1));
            cStr s;
            cDateTime::DateTime_TimeStr_From_MinNum_TimeStl(
                cDateTime::DateTime_MinNum_From_Hour_Minute(hour, minute), cDateTime::mTimeStl, &s);
            if (!out.empty()) out += L", ";
            out += PrefsWide(s);
        }
    }
    return out;
}

bool cPreferencesAppUpdateTab::HandleCheckBoxSetup(cCheckBox* box, ULong id) {
    Bind();
    if (id != 1124 || !mUpdateChecker) return false;
    box->SetControlValue(mUpdateChecker->getIntervalMode() != UpdateChecker::kNever ? kPrefsChecked
                                                                                    : kPrefsUnchecked);
    return true;
}

bool cPreferencesAppUpdateTab::HandleCheckBoxClick(cCheckBox* box, ULong id) {
    if (id != 1124 || !mUpdateChecker) return false;
    mUpdateChecker->setIntervalMode(box->GetControlValue() == kPrefsChecked ? UpdateChecker::kDaily
                                                                            : UpdateChecker::kNever);
    // The mode decides whether the pop-up is enabled and whether the next-check text is shown, and
    // both are worked out in their set-up handlers.
    ValidateHelperParent();
    return true;
}

bool cPreferencesAppUpdateTab::HandlePopUpMenuSetup(cPopUpMenu* popUp, ULong id) {
    Bind();
    if (id != 1125 || !mUpdateChecker) return false;
    const Long mode = mUpdateChecker->getIntervalMode();
    // With the mode at 0 the pop-up is disabled but still shows the mode found on opening: opened
    // at 3 and then turned off, it shows item 3. If that mode was 0 as well, item 1 is shown.
    const Long shown = mode == 0 ? mSavedIntervalMode : mode;
    if (shown < 0 || shown > 3)
        throw cZOVException(
            "cPreferencesUpdateCheckerTab::HandlePopUpMenuSetup: nonlegal value returned from "
            "updateChecker->getIntervalMode()",
            kPrefsTabs_Source, __LINE__);
    popUp->SetControlValue(shown == 0 ? 1 : shown);
    mode != 0 ? popUp->Enable() : popUp->Disable();
    return true;
}

bool cPreferencesAppUpdateTab::HandlePopUpMenuClick(cPopUpMenu* popUp, ULong id) {
    if (id != 1125 || !mUpdateChecker) return false;
    const Long item = popUp->GetControlValue();
    // The item is cast straight to an interval mode below, so anything outside 1 to 3 has to be
    // stopped first.
    if (item < 1 || item > 3)
        throw cZOVException(
            "cPreferencesUpdateCheckerTab::HandlePopUpMenuClick: nonlegal value returned from "
            "aTargetPopUpMenu->GetControlValue()()",
            kPrefsTabs_Source, __LINE__);
    mUpdateChecker->setIntervalMode(UpdateChecker::IntervalMode(item));
    return true;
}

// Joins each label with a formatted time, or with string 1200002 or 1200003 when there is no
// usable time. The labels are fetched from the dialog strings each time and not read from the
// control, which already holds the joined text after the first set-up.
bool cPreferencesAppUpdateTab::HandleStaticTextSetup(cStaticText* text, ULong id) {
    if (!mUpdateChecker) return false;
    if (id == 1128) {
        std::wstring when =
            GetFormatedUpdateDateTime(mUpdateChecker->getUpdateDateTime(UpdateChecker::kDateTime));
        text->SetDescriptor(DialogString(1128) + L" " + (when.empty() ? DialogString(1200002) : when));
        PrefsLanguage(kPrefsLanguage40) ? text->Hide() : text->Show();
        return true;
    }
    if (id == 1126) {
        std::wstring when =
            GetFormatedUpdateDateTime(mUpdateChecker->getNextUpdateDateTime(UpdateChecker::kDateTime));
        text->SetDescriptor(DialogString(1126) + L" " + (when.empty() ? DialogString(1200003) : when));
        mUpdateChecker->getIntervalMode() != UpdateChecker::kNever ? text->Show() : text->Hide();
        return true;
    }
    return false;
}

// The line, the button 1129 and the text 1128 are hidden under the same language code, so that
// part of the page disappears as a whole.
bool cPreferencesAppUpdateTab::HandleSeperatorSetup(cSeparator* line, ULong id) {
    if (id != 1127) return false;
    PrefsLanguage(kPrefsLanguage40) ? line->Hide() : line->Show();
    return true;
}

bool cPreferencesAppUpdateTab::HandlePushButtonSetup(cPushButton* button, ULong id) {
    if (id != 1129) return false;
    PrefsLanguage(kPrefsLanguage40) ? button->Hide() : button->Show();
    return true;
}

bool cPreferencesAppUpdateTab::HandlePushButtonClick(cPushButton*, ULong id) {
    if (id != 1129) return false;
    cUpdateNotification::Show(true);
    // The two time texts are read from the update checker in set-up, so the page is validated
    // after the notification has been called.
    ValidateHelperParent();
    return true;
}
