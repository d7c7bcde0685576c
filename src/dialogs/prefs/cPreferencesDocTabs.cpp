/*
 * Connects the controls of the preference pages to the working copy held by cPreferencesDoc. Setup
 * handlers load a control from a field, and click or modified handlers store the control's value
 * back, both choosing the field by control id and returning false for ids they do not handle.
 * Where one choice governs other controls, the handler validates the page or enables them
 * directly. The General page keeps its choices in its own members and writes them to the document
 * in ApplySettings, while the Defaults page's Rebuild acts on the document straight away. The
 * Currency page borrows the application's number texts for its example and must put them back each
 * time.
 */
#include "dialogs/prefs/cPreferencesDocTabs.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <type_traits>

#include "core/app/cUApp.h"
#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "core/number/cNumLib.h"
#include "database/file/cFileObj.h"
#include "database/host/IFilePkg.h"
#include "dialogs/prefs/cPreferencesDoc.h"
#include "document/cVPlnDB.h"
#include "document/settings/cAutoArchiveSettings.h"
#include "package/settings/cAutoArchive.h"
#include "storage/file/cFileInfo.h"
#include "storage/pkg/cFilePkg.h"
#include "ui/control/cCheckBox.h"
#include "ui/control/cControlGroup.h"
#include "ui/control/cEditText.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/control/cPushButton.h"
#include "ui/control/cSpinBox.h"
#include "ui/control/cStaticText.h"
#include "ui/control/cWorkCalendarPopUp.h"
#include "ui/window/cDialogWindow.h"
#include "viewmodel/report/cSRpt.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/schedule/editor/cVPlnSRE.h"

using namespace VADIZ;

namespace {

constexpr const char* kPreferencesDocTabs_Source = "UI/Dialogs/uiPreferences";
// The control values for a checked and an unchecked box. They are not 1 and 0, so conversions to
// and from bool go through the two helpers below.
constexpr Long kPrefsDocChecked = 2, kPrefsDocUnchecked = 8;
constexpr Long kPreferencesDocStrings = 2775;

Long PrefsDocCheckValue(bool on) { return on ? kPrefsDocChecked : kPrefsDocUnchecked; }
// A null box, or any value other than 2, reads as unchecked.
bool PrefsDocIsChecked(const cCheckBox* box) { return box && box->GetControlValue() == kPrefsDocChecked; }

// Null is accepted because callers pass members that stay null until their control has been bound
// in HandlePreSetup.
void PrefsDocEnable(cPane* pane, bool on) {
    if (!pane) return;
    if (on)
        pane->Enable();
    else
        pane->Disable();
}

// Gives null without a document, or when its report 1 is missing or of another type; callers have
// to test for it.
cVPlnSRpt* PrefsDocSchedule(cVPlnDB* db) { return db ? dynamic_cast<cVPlnSRpt*>(db->DB_Rpt(1)) : nullptr; }

std::wstring PrefsDocWide(const cStr& s) {
    std::wstring out;
    s.Str_Get(out);
    return out;
}

std::wstring PrefsDocString(Long index) {
    return PrefsDocWide(cStr(kPreferencesDocStrings, index, cStr::kXMLStrings));
}

// Pop-ups 1211 and 1213: item k is the work unit 2k (hours, days, weeks, months, quarters, years).
Long PrefsDocUnitItem(Long unit) { return unit >= 2 && unit <= 12 && unit % 2 == 0 ? unit / 2 : 0; }
// Inverse of PrefsDocUnitItem: item 3 gives unit 6 and unit 6 gives item 3. An item outside 1 to 6
// falls back to unit 2, whereas an unknown unit, such as 7, shows item 0.
Long PrefsDocItemUnit(Long item) { return item >= 1 && item <= 6 ? item * 2 : 2; }

}  // namespace

// ---- Project ----

Long cPreferencesDocProjectTab::GetHelpIndex() { return mOwner->GetHelpIndex(); }

bool cPreferencesDocProjectTab::HandleSpinBoxSetup(cSpinBox* box, ULong id) {
    switch (id) {
    case 1203:
        box->SetFloat(mOwner->mHoursPerDay);
        return true;
    case 1205:
        box->SetFloat(mOwner->mHoursPerWeek);
        return true;
    case 1207:
        box->SetFloat(mOwner->mDaysPerMonth);
        return true;
    default:
        return false;
    }
}

// Values go into the working copy as typed, with no range check at this point;
// cPreferencesDoc::RefusedUnits is what reports a copy that cannot be written.
bool cPreferencesDocProjectTab::HandleSpinBoxModified(cSpinBox* box, ULong id) {
    switch (id) {
    case 1203:
        mOwner->mHoursPerDay = box->GetFloat();
        return true;
    case 1205:
        mOwner->mHoursPerWeek = box->GetFloat();
        return true;
    case 1207:
        mOwner->mDaysPerMonth = box->GetFloat();
        return true;
    default:
        return false;
    }
}

// A unit the pop-up has no item for shows as item 0. The stored unit stays as it was until an item
// is clicked.
bool cPreferencesDocProjectTab::HandlePopUpMenuSetup(cPopUpMenu* menu, ULong id) {
    if (id != 1211 && id != 1213) return false;
    menu->SetControlValue(PrefsDocUnitItem(id == 1211 ? mOwner->mDurationUnits : mOwner->mWorkUnits));
    return true;
}

bool cPreferencesDocProjectTab::HandlePopUpMenuClick(cPopUpMenu* menu, ULong id) {
    if (id != 1211 && id != 1213) return false;
    (id == 1211 ? mOwner->mDurationUnits : mOwner->mWorkUnits) = PrefsDocItemUnit(menu->GetControlValue());
    return true;
}

// Sets up the flags of the working copy only. Existing bars are changed through the separate
// choices on the General page.
bool cPreferencesDocProjectTab::HandleCheckBoxSetup(cCheckBox* box, ULong id) {
    switch (id) {
    case 1215:
        box->SetControlValue(PrefsDocCheckValue(mOwner->mFixedDuration));
        return true;
    case 1216:
        box->SetControlValue(PrefsDocCheckValue(mOwner->mIgnoreResourceCalendars));
        return true;
    case 1217:
        box->SetControlValue(PrefsDocCheckValue(mOwner->mEffortDriven));
        return true;
    default:
        return false;
    }
}

bool cPreferencesDocProjectTab::HandleCheckBoxClick(cCheckBox* box, ULong id) {
    switch (id) {
    case 1215:
        mOwner->mFixedDuration = PrefsDocIsChecked(box);
        return true;
    case 1216:
        mOwner->mIgnoreResourceCalendars = PrefsDocIsChecked(box);
        return true;
    case 1217:
        mOwner->mEffortDriven = PrefsDocIsChecked(box);
        return true;
    default:
        return false;
    }
}

bool cPreferencesDocProjectTab::HandleWorkCalendarPopUpSetup(cWorkCalendarPopUp* popup, ULong id) {
    if (id != 1218) return false;
    popup->SetupList(mOwner->mDB, mOwner->mProjectCalendarID);
    return true;
}

bool cPreferencesDocProjectTab::HandleWorkCalendarPopUpClick(cWorkCalendarPopUp* popup, ULong id) {
    if (id != 1218) return false;
    // The pop-up's control value is the calendar ID itself, not a position in the list, so it is
    // stored without conversion.
    mOwner->mProjectCalendarID = popup->GetControlValue();
    return true;
}

// ---- General ----

cPreferencesDocGeneralTab::cPreferencesDocGeneralTab(cPreferencesDoc* owner) : mOwner(owner) {
    // The restore flags are read from the schedule and not from the owner's working copy. Without
    // a schedule the members keep their initial values.
    if (cVPlnSRpt* schedule = PrefsDocSchedule(owner->mDB)) {
        mUsePeriod = schedule->SRpt_RestorePeriod();
        mShowAllBars = schedule->SRpt_RestoreAllBars();
    }
    // The schedule stores two flags but no master switch, so the switch is taken as on when either
    // flag is set. ApplySettings does the reverse and combines both flags with it.
    mRestorePeriod = mUsePeriod || mShowAllBars;
}

Long cPreferencesDocGeneralTab::GetHelpIndex() { return mOwner->GetHelpIndex(); }

bool cPreferencesDocGeneralTab::HandlePreSetup(cPane* pane, ULong id) {
    // The labels of the choices follow the existing-bars choice.
    if (id == 1253 || id == 1254 || id == 1255 || id == 1266) {
        PrefsDocEnable(pane, mApplyToBars);
        return true;
    }
    return false;
}

// Each group's control value is the id of its selected radio button, so 1259 in group 1257 means
// that restoring is on.
bool cPreferencesDocGeneralTab::HandleControlGroupSetup(cControlGroup* group, ULong id) {
    switch (id) {
    case 1257:
        group->SetControlValue(mRestorePeriod ? 1259 : 1258);
        return true;
    case 1260:
        group->SetControlValue(mUsePeriod ? 1261 : 1262);
        PrefsDocEnable(group, mRestorePeriod);
        return true;
    case 1263:
        group->SetControlValue(mApplyToBars ? 1265 : 1264);
        return true;
    default:
        return false;
    }
}

bool cPreferencesDocGeneralTab::HandleControlGroupClick(cControlGroup* group, ULong id) {
    switch (id) {
    case 1257:
        mRestorePeriod = group->GetControlValue() == 1259;
        // Group 1260 is enabled from mRestorePeriod in its own setup, so the page has to be
        // validated for the change to show.
        ValidateHelperParent();
        return true;
    case 1260:
        // The two flags are set as opposites, so a click leaves exactly one of them on when the
        // value is 1261 or 1262.
        mUsePeriod = group->GetControlValue() == 1261;
        mShowAllBars = group->GetControlValue() == 1262;
        return true;
    case 1263:
        mApplyToBars = group->GetControlValue() == 1265;
        // The labels and the three pop-ups take their enabled state from mApplyToBars, so they
        // have to be set up again.
        ValidateHelperParent();
        return true;
    default:
        return false;
    }
}

bool cPreferencesDocGeneralTab::HandlePopUpMenuSetup(cPopUpMenu* menu, ULong id) {
    // Maps the pop-up to the member it edits; HandlePopUpMenuClick repeats the same mapping, and
    // the two must agree. The pop-ups are enabled only while existing bars are to be changed.
    Long* choice = id == 1267   ? &mFixedDurationChoice
                   : id == 1268 ? &mEffortDrivenChoice
                   : id == 1269 ? &mIgnoreCalendarsChoice
                                : nullptr;
    if (!choice) return false;
    menu->SetControlValue(*choice);
    PrefsDocEnable(menu, mApplyToBars);
    return true;
}

bool cPreferencesDocGeneralTab::HandlePopUpMenuClick(cPopUpMenu* menu, ULong id) {
    Long* choice = id == 1267   ? &mFixedDurationChoice
                   : id == 1268 ? &mEffortDrivenChoice
                   : id == 1269 ? &mIgnoreCalendarsChoice
                                : nullptr;
    if (!choice) return false;
    *choice = menu->GetControlValue();
    return true;
}

// Sets the enabled state but returns false even for its own ids, unlike HandlePreSetup, which
// returns true for the same four labels.
bool cPreferencesDocGeneralTab::HandleStaticTextSetup(cStaticText* text, ULong id) {
    if (id != 1253 && id != 1254 && id != 1255 && id != 1266) return false;
    PrefsDocEnable(text, mApplyToBars);
    return false;
}

// Writes the page's choices to the document: first the flags of existing bars if asked for, then a
// recalculation if needed, and last the restore flags, which are written whether or not bars were
// changed.
void cPreferencesDocGeneralTab::ApplySettings() {
    cVPlnDB* db = mOwner->mDB;
    cVPlnSRpt* schedule = PrefsDocSchedule(db);
    if (mApplyToBars && db) {
        bool calendarsApplied = false;
        cFileObj* bars = db->DB_File(1);
        const UInt last = bars ? bars->File_Highest_RecID() : 0;
        // Bar numbers start at 1. The test for 0 ends the loop if last is the highest UInt, where
        // ++bar wraps to 0 and bar <= last would stay true for ever. A missing bar file gives last
        // 0, so the loop does not run.
        for (UInt bar = 1; bar != 0 && bar <= last; ++bar) {
            // Record numbers can have gaps, so free records are passed over.
            if (bars->File_Record_Free(bar, nullptr)) continue;
            // Choice 1 leaves the bar's flag alone, 2 turns it on and any other value turns it
            // off. The next two choices work the same way.
            if (mEffortDrivenChoice != 1) db->setEffortDriven(bar, mEffortDrivenChoice == 2);
            if (mFixedDurationChoice != 1) db->setFixedDuration(bar, mFixedDurationChoice == 2);
            if (mIgnoreCalendarsChoice != 1) {
                db->setIgnoreResourceCalendars(bar, mIgnoreCalendarsChoice == 2);
                calendarsApplied = true;
            }
        }
        // Only the resource calendar choice leads to a recalculation, and it does so even if each
        // bar already had the chosen value. It runs once after the loop, so its cost does not grow
        // with each bar changed.
        if (calendarsApplied && schedule) {
            schedule->calculateSchedule();
            schedule->calculateSummaryBars(false);
            schedule->calculateColumnSummaries();
            schedule->calculateCriticalPath();
            schedule->calculateGraphSummaries();
        }
    }
    if (schedule) {
        // With the master switch off both flags are stored as false. The members keep their
        // values, so the period or all-bars choice is not lost on the page.
        schedule->SRpt_Set_RestorePeriod(mUsePeriod && mRestorePeriod);
        schedule->SRpt_Set_RestoreAllBars(mShowAllBars && mRestorePeriod);
    }
}

// ---- Currency ----

cPreferencesDocCurrencyTab::~cPreferencesDocCurrencyTab() {
    // Never leave the working copy's texts as the application's.
    Swap_NumLib_NumberPreferences(2);
}

Long cPreferencesDocCurrencyTab::GetHelpIndex() { return mOwner->GetHelpIndex(); }

bool cPreferencesDocCurrencyTab::HandlePreSetup(cPane* pane, ULong id) {
    if (id != 1019) return false;
    mExample = dynamic_cast<cStaticText*>(pane);
    return true;
}

// Mode 1 puts the working copy's currency texts into the application-wide cNumLib::mCurSep, and
// mode 2 puts the application's own back. Mode 2 without an earlier mode 1 does nothing, so the
// destructor can call it at any time.
void cPreferencesDocCurrencyTab::Swap_NumLib_NumberPreferences(int mode) {
    if (mode == 1) {
        // The originals are saved only on the first mode 1 call. A second call would otherwise
        // save the working copy's texts as the originals, and mode 2 could no longer restore them.
        if (!mSwapped) {
            mSavedCurrencyBefore = cNumLib::mCurSep[0];
            mSavedCurrencyAfter = cNumLib::mCurSep[1];
            mSwapped = true;
        }
        cNumLib::mCurSep[0] = mOwner->mCurrencyBefore;
        cNumLib::mCurSep[1] = mOwner->mCurrencyAfter;
    } else if (mode == 2 && mSwapped) {
        cNumLib::mCurSep[0] = mSavedCurrencyBefore;
        cNumLib::mCurSep[1] = mSavedCurrencyAfter;
        mSavedCurrencyBefore = cStr();
        mSavedCurrencyAfter = cStr();
        mSwapped = false;
    }
}

// Formats the same amount once positive and once negative, so that the placing of the minus sign
// can be seen next to the currency texts. A null before or after falls back to the working copy's
// text, while an empty one is used as given.
void cPreferencesDocCurrencyTab::FormatExampleString(cStr* out, cStr* before, cStr* after) {
    const cStr lead = before ? *before : mOwner->mCurrencyBefore;
    const cStr trail = after ? *after : mOwner->mCurrencyAfter;
    cNumLib::rNumFormat format = cNumLib::NumLib_NumDispFormat(2);
    format.flags[cNumLib::kFlagCurrency] = true;
    cStr positive, negative;
    cNumLib::NumLib_NumStr_From_Double(1234.56, &positive, true, format, &lead, &trail, true);
    cNumLib::NumLib_NumStr_From_Double(-1234.56, &negative, true, format, &lead, &trail, true);
    std::wstring text = PrefsDocWide(positive) + L"   " + PrefsDocWide(negative);
    out->Str_Cpy(text);
}

// The swap covers only the formatting, so the application's texts are back before the control is
// updated. Without a bound control the text is built and dropped.
void cPreferencesDocCurrencyTab::DrawExampleString(cStr* before, cStr* after) {
    cStr text;
    Swap_NumLib_NumberPreferences(1);
    FormatExampleString(&text, before, after);
    Swap_NumLib_NumberPreferences(2);
    if (mExample) mExample->SetDescriptor(text);
}

bool cPreferencesDocCurrencyTab::HandleEditTextSetup(cEditText* edit, ULong id) {
    if (id == 1013)
        edit->SetDescriptor(mOwner->mCurrencyBefore);
    else if (id == 1015)
        edit->SetDescriptor(mOwner->mCurrencyAfter);
    else
        return false;
    return true;
}

bool cPreferencesDocCurrencyTab::HandleEditTextModified(cEditText* edit, ULong id) {
    if (id != 1013 && id != 1015) return false;
    // The text goes straight into the working copy, so the example drawn next already contains the
    // latest typing.
    edit->GetDescriptor(id == 1013 ? mOwner->mCurrencyBefore : mOwner->mCurrencyAfter);
    DrawExampleString(&mOwner->mCurrencyBefore, &mOwner->mCurrencyAfter);
    return true;
}

bool cPreferencesDocCurrencyTab::HandleStaticTextSetup(cStaticText* text, ULong id) {
    if (id == 1019) {
        mExample = text;
        // Nulls make the example use the working copy's texts.
        DrawExampleString(nullptr, nullptr);
        return true;
    }
    if (id == 1016) {
        // The text is hidden only if the negative sign is a plain "-" and the country code is not
        // 40; either a different sign or code 40 shows it.
        const bool plainMinus = PrefsDocWide(cNumLib::mNegativeSign) == L"-";
        if (plainMinus && cUApp::getCountryCode() != 40)
            text->Hide();
        else
            text->Show();
        return false;
    }
    return false;
}

bool cPreferencesDocCurrencyTab::HandlePushButtonClick(cPushButton*, ULong id) {
    if (id != 1020) return false;
    // The system's defaults are read into the application's texts, taken, and the
    // application's own put back.
    const cStr before = cNumLib::mCurSep[0], after = cNumLib::mCurSep[1];
    // This overwrites the application-wide texts, which is why both were copied first.
    // DrawExampleString undoes its swap before it returns, so the texts copied above are the
    // application's own and not the working copy's.
    cNumLib::NumLib_Init_Dflt_From_System(false, true);
    mOwner->mCurrencyBefore = cNumLib::mCurSep[0];
    mOwner->mCurrencyAfter = cNumLib::mCurSep[1];
    cNumLib::mCurSep[0] = before;
    cNumLib::mCurSep[1] = after;
    // Both edit fields and the example have to be loaded again from the changed working copy.
    ValidateHelperParent();
    return true;
}

// ---- Tracking ----

Long cPreferencesDocTrackingTab::GetHelpIndex() { return mOwner->GetHelpIndex(); }

// Box 1028 shows the opposite of flag1: checked means flag1 is false. Boxes 1029 and 1030 can be
// used only while it is checked, but they show their stored flags even when disabled.
bool cPreferencesDocTrackingTab::HandleCheckBoxSetup(cCheckBox* box, ULong id) {
    rTrkWndOptions& o = mOwner->mTrackingOptions;
    switch (id) {
    case 1028:
        box->SetControlValue(PrefsDocCheckValue(!o.flag1));
        return true;
    case 1029:
        box->SetControlValue(PrefsDocCheckValue(o.flag2));
        PrefsDocEnable(box, !o.flag1);
        return true;
    case 1030:
        box->SetControlValue(PrefsDocCheckValue(o.flag3));
        PrefsDocEnable(box, !o.flag1);
        return true;
    default:
        return false;
    }
}

bool cPreferencesDocTrackingTab::HandleCheckBoxClick(cCheckBox* box, ULong id) {
    rTrkWndOptions& o = mOwner->mTrackingOptions;
    switch (id) {
    case 1028:
        o.flag1 = !PrefsDocIsChecked(box);
        // Boxes 1029 and 1030 take their enabled state from flag1, so they need another setup.
        // Their own flags are not cleared.
        ValidateHelperParent();
        return true;
    case 1029:
        o.flag2 = PrefsDocIsChecked(box);
        return true;
    case 1030:
        o.flag3 = PrefsDocIsChecked(box);
        return true;
    default:
        return false;
    }
}

// ---- AutoArchive ----

Long cPreferencesDocAutoArchiveTab::GetHelpIndex() { return mOwner->GetHelpIndex(); }

bool cPreferencesDocAutoArchiveTab::HandlePreSetup(cPane* pane, ULong id) {
    // Binds the pane to the given member, casting to whatever control type that member has. A pane
    // of another type gives null and throws with the control's name, so a mismatch between layout
    // and code shows up at setup and not at a later use.
    auto need = [&](auto*& member, const char* name, long line) {
        member = dynamic_cast<std::remove_reference_t<decltype(member)>>(pane);
        if (!member)
            throw cZOVException(
                (std::string("cPreferencesDocAutoArchiveTab::HandlePreSetup: ") + name + " control is NULL")
                    .c_str(),
                kPreferencesDocTabs_Source, line);
        return true;
    };
    switch (id) {
    case 1064:
        return need(mAutoArchiveDoc_1064CheckBox, "mAutoArchiveDoc_1064CheckBox", 7382);
    case 1066:
        return need(mLocation_1066ControlGroup, "mLocation_1066ControlGroup", 7389);
    case 1070:
        return need(mCustomLocation_1070EditText, "mCustomLocation_1070EditText", 7396);
    case 1063:
        return need(mOptions_1063GroupBox, "mOptions_1063GroupBox", 7403);
    case 1071:
        return need(mBrowse_1071PushButton, "mBrowse_1071PushButton", 7410);
    case 1067:
        need(mLocationDefault_1067RadioButton, "mLocationDefault_1067RadioButton", 7417);
        // The label is set after the binding, which throws on a null, so the pointer can be used
        // here without a test.
        mLocationDefault_1067RadioButton->SetDescriptor(PrefsDocString(10671));
        return true;
    case 1068:
        return need(mLocationCustom_1068RadioButton, "mLocationCustom_1068RadioButton", 7423);
    case 1065:
        return need(mAutoArchLocation_1065StaticText, "mAutoArchLocation_1065StaticText", 7430);
    case 1069:
        return need(mDefaultLocation_1069StaticText, "mDefaultLocation_1069StaticText", 7436);
    case 1075:
        return need(mLastArchiveTime_1075taticText, "mLastArchiveTime_1075taticText", 7442);
    case 1076:
        return need(mNumArchives_1076taticText, "mNumArchives_1076taticText", 7448);
    case 1077:
        return need(mNextArchiveTime_1077taticText, "mNextArchiveTime_1077taticText", 7454);
    default:
        return false;
    }
}

// Called from several handlers, possibly before all controls are bound; PrefsDocEnable passes over
// those still null. The custom folder's field and button need both auto-archive on and the default
// location off, while the others need only auto-archive on.
void cPreferencesDocAutoArchiveTab::EnableControls() {
    const bool on = mOwner->mAutoArchiveDoc;
    PrefsDocEnable(mLocation_1066ControlGroup, on);
    PrefsDocEnable(mAutoArchLocation_1065StaticText, on);
    PrefsDocEnable(mDefaultLocation_1069StaticText, on);
    const bool own = on && !mOwner->mUseDefaultArchiveLocation;
    PrefsDocEnable(mCustomLocation_1070EditText, own);
    PrefsDocEnable(mBrowse_1071PushButton, own);
}

// Gives local time followed by UTC in brackets. In a zone one hour ahead of UTC, 0 seconds gives
// "1970/01/01 01:00 (1970/01/01 00:00)". A time that cannot be converted gives "?".
std::wstring cPreferencesDocAutoArchiveTab::ArchiveTimeText(int64_t seconds) {
    const std::time_t t = std::time_t(seconds);
    std::tm local{}, utc{};
    char a[64] = "", b[64] = "";
    if (!localtime_r(&t, &local) || !gmtime_r(&t, &utc)) return L"?";
    std::strftime(a, sizeof a, "%Y/%m/%d %H:%M", &local);
    std::strftime(b, sizeof b, "%Y/%m/%d %H:%M", &utc);
    const std::string text = std::string(a) + " (" + b + ")";
    // The format yields only digits, slashes, colons, spaces and brackets, so widening character
    // by character is enough.
    return std::wstring(text.begin(), text.end());
}

bool cPreferencesDocAutoArchiveTab::HandleCheckBoxSetup(cCheckBox* box, ULong id) {
    if (id != 1064) return false;
    box->SetControlValue(PrefsDocCheckValue(mOwner->mAutoArchiveDoc));
    EnableControls();
    return true;
}

bool cPreferencesDocAutoArchiveTab::HandleCheckBoxClick(cCheckBox* box, ULong id) {
    if (id != 1064) return false;
    mOwner->mAutoArchiveDoc = PrefsDocIsChecked(box);
    EnableControls();
    // The text for the next archive depends on the flag just changed, so its setup is run
    // directly. It is skipped if the control is not bound yet.
    if (mNextArchiveTime_1077taticText) HandleStaticTextSetup(mNextArchiveTime_1077taticText, 1077);
    return true;
}

bool cPreferencesDocAutoArchiveTab::HandleControlGroupSetup(cControlGroup* group, ULong id) {
    if (id != 1066) return false;
    // As on the General page, the group's value is the id of the selected radio button: 1067 for
    // the default location, 1068 for a custom one.
    group->SetControlValue(mOwner->mUseDefaultArchiveLocation ? 1067 : 1068);
    EnableControls();
    return true;
}

bool cPreferencesDocAutoArchiveTab::HandleControlGroupClick(cControlGroup* group, ULong id) {
    if (id != 1066) return false;
    mOwner->mUseDefaultArchiveLocation = group->GetControlValue() == 1067;
    EnableControls();
    return true;
}

bool cPreferencesDocAutoArchiveTab::HandleEditTextSetup(cEditText* edit, ULong id) {
    if (id != 1070) return false;
    edit->SetDescriptor(mOwner->mCustomArchiveLocation);
    return true;
}

bool cPreferencesDocAutoArchiveTab::HandleEditTextModified(cEditText* edit, ULong id) {
    if (id != 1070) return false;
    edit->GetDescriptor(mOwner->mCustomArchiveLocation);
    return true;
}

bool cPreferencesDocAutoArchiveTab::HandleStaticTextSetup(cStaticText* text, ULong id) {
    cVPlnDB* db = mOwner->mDB;
    cAutoArchiveSettings* settings = db ? db->getAutoArchiveSettings() : nullptr;
    switch (id) {
    case 1067:
        // The label of this radio button is set in HandlePreSetup, so nothing is done for it here.
        return false;
    case 1069: {
        cStr path;
        cAutoArchive::AutoArchive_GetAutoArchiveLocationPath(path);
        text->SetDescriptor(path);
        return true;
    }
    case 1075: {
        const Long last = settings ? settings->mLastArchiveTime : 0;
        // A time below 1 means there is none to show, as does a missing settings object, and
        // string 1100 is used instead.
        text->SetDescriptor(last < 1 ? PrefsDocString(1100) : ArchiveTimeText(last));
        return true;
    }
    case 1076: {
        char count[16];
        // Shows the last four digits, padded with zeros: 7 gives "0007" and 12345 gives "2345".
        std::snprintf(count, sizeof count, "%04lu",
                      static_cast<unsigned long>(settings ? settings->mCount % 10000 : 0));
        text->SetDescriptor(std::wstring(count, count + std::char_traits<char>::length(count)));
        return true;
    }
    case 1077: {
        // Follows the working copy, so clearing the box changes this text before OK is pressed.
        if (!mOwner->mAutoArchiveDoc) {
            text->SetDescriptor(PrefsDocString(1101));
            return true;
        }
        const int64_t next = db ? db->VPlnDB_GetNextAutoArchiveTime() : 0;
        // A time that is now or already past is not printed. A string is shown instead, chosen by
        // whether the document's package has a file. Without a document next is 0, which leads
        // here and to string 1103.
        if (next <= int64_t(std::time(nullptr))) {
            IFilePkg* pkg = db ? db->DB_FilePkg() : nullptr;
            text->SetDescriptor(PrefsDocString(pkg && pkg->mHasFile ? 1102 : 1103));
        } else {
            text->SetDescriptor(ArchiveTimeText(next));
        }
        return true;
    }
    default:
        return false;
    }
}

bool cPreferencesDocAutoArchiveTab::HandlePushButtonClick(cPushButton*, ULong id) {
    if (id != 1071) return false;
    cFilePkg chooser;
    // A cancelled or failed choice leaves the location unchanged; the click still counts as
    // handled.
    if (!chooser.FilePkg_ChooseFolder(FOUR_CC("ADoc"))) return true;
    if (cVPlnSRE* front = cVPlnSRE::frontSRE(true)) front->Util_Undo_Sel();
    cStr path;
    if (cFileInfo* info = chooser.FilePkg_FileInfo())
        info->FileInfo_FullPathName(&path, cFileInfo::kPathStylePOSIX);
    std::string chosen;
    path.Str_Get(chosen);
    std::error_code error;
    // Resolves symbolic links and relative parts. The overload with an error code does not throw,
    // and on failure the path stays as the chooser gave it.
    const auto canonical = std::filesystem::canonical(chosen, error);
    if (!error) path.Str_Cpy(canonical.string().c_str());
    mOwner->mCustomArchiveLocation = path;
    // Runs the field's own setup to show the new location. A missing control or a false result is
    // only reported; the working copy already has the new path by then.
    if (!mCustomLocation_1070EditText || !HandleEditTextSetup(mCustomLocation_1070EditText, 1070))
        W_Bug("cPreferencesDocAutoArchiveTab::HandlePushButtonClick -  LOGIC ERROR*** "
              "HandleEditTextSetup(kEditText_CustomLocation_1070) returned FALSE!");
    return true;
}

// ---- Privacy ----

Long cPreferencesDocPrivacyTab::GetHelpIndex() { return mOwner->GetHelpIndex(); }

// The box shows the opposite of mKeepPersonalNames, so a checked box means that names are not
// kept. The click handler inverts it again.
bool cPreferencesDocPrivacyTab::HandleCheckBoxSetup(cCheckBox* box, ULong id) {
    if (id != 1061) return false;
    box->SetControlValue(PrefsDocCheckValue(!mOwner->mKeepPersonalNames));
    return true;
}

bool cPreferencesDocPrivacyTab::HandleCheckBoxClick(cCheckBox* box, ULong id) {
    if (id != 1061) return false;
    mOwner->mKeepPersonalNames = !PrefsDocIsChecked(box);
    return true;
}

bool cPreferencesDocPrivacyTab::HandleControlGroupSetup(cControlGroup* group, ULong id) {
    if (id != 1056) return false;
    const Long level = mOwner->mPrivacyLevel;
    // Levels run against the ids: 3 is button 1057 and 1 is 1059. Any other level selects 1060,
    // but the stored level changes only on a click.
    group->SetControlValue(level == 3 ? 1057 : level == 2 ? 1058 : level == 1 ? 1059 : 1060);
    return true;
}

bool cPreferencesDocPrivacyTab::HandleControlGroupClick(cControlGroup* group, ULong id) {
    if (id != 1056) return false;
    const Long chosen = group->GetControlValue();
    // Inverse of the setup: 1058 gives level 2, and 1060 or any unknown value gives 0.
    mOwner->mPrivacyLevel = chosen == 1057 ? 3 : chosen == 1058 ? 2 : chosen == 1059 ? 1 : 0;
    return true;
}

// ---- Defaults ----

Long cPreferencesDocDefaultsTab::GetHelpIndex() { return mOwner->GetHelpIndex(); }

// Gives the setup and click handlers one shared mapping from box id to flag. The pointer leads
// into the owner's working copy, so writing through it changes the flag there; null means the id
// is not one of these boxes.
bool* cPreferencesDocDefaultsTab::Choice(ULong id) const {
    switch (id) {
    case 1279:
        return &mOwner->mRebuildBarPoints;
    case 1280:
        return &mOwner->mRebuildBarStyles;
    case 1281:
        return &mOwner->mRebuildRanges;
    case 1282:
        return &mOwner->mRebuildLayouts;
    case 1283:
        return &mOwner->mRebuildFilters;
    case 1284:
        return &mOwner->mRebuildSorts;
    case 1285:
        return &mOwner->mRebuildQwikSteps;
    default:
        return nullptr;
    }
}

bool cPreferencesDocDefaultsTab::HandleCheckBoxSetup(cCheckBox* box, ULong id) {
    bool* choice = Choice(id);
    if (!choice) return false;
    box->SetControlValue(PrefsDocCheckValue(*choice));
    return true;
}

bool cPreferencesDocDefaultsTab::HandleCheckBoxClick(cCheckBox* box, ULong id) {
    bool* choice = Choice(id);
    if (!choice) return false;
    *choice = PrefsDocIsChecked(box);
    ValidateHelperParent();
    return true;
}

// Runs one rebuild, chosen by the id of its button. Both the single buttons and button 1277 come
// through here, so a new rebuild needs a case here, an entry in the click handler's case list and
// a step in its table.
void cPreferencesDocDefaultsTab::Rebuild(ULong id) {
    cVPlnDB* db = mOwner->mDB;
    Int count = 0;
    switch (id) {
    case 1278:
        db->VPlnDB_Build_App_BarPoints(false, false, true);
        break;
    case 1271:
        db->VPlnDB_Build_App_BarStyles(true);
        break;
    case 1272:
        db->VPlnDB_Build_Ranges(true, false, true, &count);
        break;
    case 1273:
        mOwner->Regenerarate_Layout();
        break;
    case 1274:
        mOwner->Regenerarate_Filters();
        break;
    case 1275:
        mOwner->Regenerarate_Sorts();
        break;
    case 1276:
        db->VPlnDB_Build_QwikSteps(false, true, &count);
        break;
    default:
        break;
    }
}

bool cPreferencesDocDefaultsTab::HandlePushButtonClick(cPushButton*, ULong id) {
    switch (id) {
    case 1271:
    case 1272:
    case 1273:
    case 1274:
    case 1275:
    case 1276:
    case 1278:
        Rebuild(id);
        return true;
    case 1277: {
        // Pairs each flag with the button whose rebuild it selects, and the table's order is the
        // order in which they run. With the initial flags of cPreferencesDoc this runs 1272, 1274,
        // 1275 and 1276 and leaves out bar points, bar styles and layouts. Flags are read at the
        // click, so the latest state of the boxes counts.
        const struct {
            bool on;
            ULong button;
        } steps[] = {{mOwner->mRebuildBarPoints, 1278}, {mOwner->mRebuildBarStyles, 1271},
                     {mOwner->mRebuildRanges, 1272},    {mOwner->mRebuildLayouts, 1273},
                     {mOwner->mRebuildFilters, 1274},   {mOwner->mRebuildSorts, 1275},
                     {mOwner->mRebuildQwikSteps, 1276}};
        for (const auto& step : steps)
            if (step.on) Rebuild(step.button);
        return true;
    }
    default:
        return false;
    }
}
