/*
 * Runs the preferences dialog of one open document. Show() builds the window from its layout,
 * attaches a controller and a helper for each page, and stays in the window's Show() until the
 * dialog ends. The controller copies the document's settings into its own fields when it is made;
 * OK checks them, writes them back, recalculates and redraws the front view. Quick Look is
 * different: its settings are edited in place, so Cancel has to call Revert() on that page. The
 * Regenerarate methods also act on the document directly, without waiting for OK.
 */
#include "dialogs/prefs/cPreferencesDoc.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>

#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "core/text/cDialogStrings.h"
#include "database/calc/cDBCalcMgr.h"
#include "dialogs/prefs/cPreferencesDocQuickLookTab.h"
#include "dialogs/prefs/cPreferencesDocTabs.h"
#include "document/IAutoSettingsHost.h"
#include "document/cVPlnDB.h"
#include "document/settings/cAutoArchiveSettings.h"
#include "platform/core/EventLoop.h"
#include "ui/alert/cQwikBox.h"
#include "ui/control/cTab.h"
#include "ui/pane/cView.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"
#include "viewmodel/report/cSRpt.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/calendar/view/cCalendarView.h"
#include "views/schedule/editor/cVPlnSRE.h"

using namespace VADIZ;

namespace {

constexpr const char* kPreferencesDoc_Source = "UI/Dialogs/uiPreferences";
// The shift bit of the platform's modifier state.
constexpr ULong kPreferencesDoc_ShiftBit = 0x200;
constexpr UInt kPreferencesDoc_BarsFile = 1, kPreferencesDoc_ResourcesFile = 7;

// A single slot, so it can name one dialog at a time. It is set only around the window's Show()
// call, and the controller's destructor clears it too, so it does not keep pointing at a deleted
// controller.
cPreferencesDoc* sPreferencesDoc_Shown = nullptr;

// Returns null when the pane is absent or is not a cView, and Show() then gives up. The unique_ptr
// lets go only after AttachPaneHelper() has returned, so a throw in between still deletes the
// helper. The pointer handed back is for calling the page, not for deleting it.
template <class T>
T* PreferencesDocAttachPage(cPreferencesDoc* owner, cDialogWindow* window, ULong id) {
    auto* page = dynamic_cast<cView*>(window->FindPaneByID(id));
    if (!page) return nullptr;
    auto helper = std::make_unique<T>(owner);
    page->AttachPaneHelper(helper.get());
    return helper.release();
}

// Null covers both no document and a report of another class, so callers test the result before
// use. They take report 1 as the schedule and report 2 as the resources.
cVPlnSRpt* PreferencesDocReport(cVPlnDB* db, Int n) {
    return db ? dynamic_cast<cVPlnSRpt*>(db->DB_Rpt(n)) : nullptr;
}

// The %g format gives up to six significant digits without trailing zeros: 7.5 becomes "7.5" and
// 0.0 becomes "0". That fits easily in 32 characters.
std::wstring PreferencesDocNumber(Double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return std::wstring(text, text + std::char_traits<char>::length(text));
}

}  // namespace

cPreferencesDoc* cPreferencesDoc::Shown() { return sPreferencesDoc_Shown; }

void cPreferencesDoc::Show(cVPlnDB* db, unsigned int kind) {
    if (!db) return;
    // Declared outside the try block, so the window outlives the catch and is destroyed only after
    // the shown pointer has been cleared on the last line.
    std::unique_ptr<cDialogWindow> window;
    try {
        window.reset(cResourceManager::ReadDialog(kLayout, false));
        if (!window) {
            W_Bug("cPreferencesDoc::Show(): Failed to create cDialogWindow");
            return;
        }
        auto controller = std::make_unique<cPreferencesDoc>(db, kind);
        window->AttachPaneHelper(controller.get());
        cPreferencesDoc* d = controller.release();
        d->mProjectTab = PreferencesDocAttachPage<cPreferencesDocProjectTab>(d, window.get(), kProjectPage);
        d->mGeneralTab = PreferencesDocAttachPage<cPreferencesDocGeneralTab>(d, window.get(), kGeneralPage);
        d->mCurrencyTab =
            PreferencesDocAttachPage<cPreferencesDocCurrencyTab>(d, window.get(), kCurrencyPage);
        d->mTrackingTab =
            PreferencesDocAttachPage<cPreferencesDocTrackingTab>(d, window.get(), kTrackingPage);
        if (auto* page = dynamic_cast<cView*>(window->FindPaneByID(kQuickLookPage))) {
            auto helper = std::make_unique<cPreferencesDocQuickLookTab>(d, kind);
            page->AttachPaneHelper(helper.get());
            d->mQuickLookTab = helper.release();
        }
        d->mAutoArchiveTab =
            PreferencesDocAttachPage<cPreferencesDocAutoArchiveTab>(d, window.get(), kAutoArchivePage);
        d->mPrivacyTab = PreferencesDocAttachPage<cPreferencesDocPrivacyTab>(d, window.get(), kPrivacyPage);
        d->mDefaultsTab =
            PreferencesDocAttachPage<cPreferencesDocDefaultsTab>(d, window.get(), kDefaultsPage);
        // Leaving here destroys the window before it was ever created on screen or shown, and
        // sPreferencesDoc_Shown has not been set yet.
        if (!d->mProjectTab || !d->mGeneralTab || !d->mCurrencyTab || !d->mTrackingTab || !d->mQuickLookTab ||
            !d->mAutoArchiveTab || !d->mPrivacyTab || !d->mDefaultsTab) {
            W_Bug("cPreferencesDoc::Show(): a page of the dialog is missing");
            return;
        }
        std::wstring title;
        if (window->GetDialogString(title, kTitleString) && !title.empty()) window->SetDescriptor(title);
        window->Create();
        // Comes after Create(), so code that runs during creation still finds Shown() null.
        sPreferencesDoc_Shown = d;
        window->Show();
        sPreferencesDoc_Shown = nullptr;
    } catch (const std::exception& e) {
        W_Bug((std::string("cPreferencesDoc::Show - ") + e.what()).c_str());
    }
    sPreferencesDoc_Shown = nullptr;
}

// Kind 0 opens the dialog on tab 1, the first, since 0 is what CurrentTab() returns when there is
// no tab control. Any other kind opens it on the Quick Look tab.
cPreferencesDoc::cPreferencesDoc(cVPlnDB* db, unsigned int kind)
    : mInitialTab(kind == 0 ? 1 : kQuickLookTab), mDB(db), mKind(kind) {
    if (!db) throw cZOVException("cPreferencesDoc: no document", kPreferencesDoc_Source, __LINE__);
    mCurrencyBefore = db->DB_CurrencySymbol(0);
    mCurrencyAfter = db->DB_CurrencySymbol(1);
    if (cVPlnSRpt* schedule = PreferencesDocReport(db, 1))
        mTrackingOptions = schedule->VPlnSRpt_TrkWndOptions();
    // Without archive settings the three fields keep their initial values. That does no harm on
    // OK, which makes the same test and writes none of them.
    if (cAutoArchiveSettings* archive = db->getAutoArchiveSettings()) {
        mAutoArchiveDoc = archive->mEnabled;
        mUseDefaultArchiveLocation = archive->mUseDefaultLocation;
        mCustomArchiveLocation = archive->mLocation;
    }
    mDurationUnits = db->getDurationUnits();
    mWorkUnits = db->getWorkUnits();
    mHoursPerDay = db->getHoursPerDay();
    mHoursPerWeek = db->getHoursPerWeek();
    mDaysPerMonth = db->getDaysPerMonth();
    db->getProjectWorkCalendarId(kThisFileGUID, mProjectCalendarID);
    mEffortDriven = db->isEffortDriven();
    mIgnoreResourceCalendars = db->isIgnoreResourceCalendars();
    mFixedDuration = db->isFixedDuration();
    mPrivacyLevel = db->getPrivacyLevel();
    mKeepPersonalNames = db->getFillDescriptiveProperties();
}

cPreferencesDoc::~cPreferencesDoc() {
    if (sPreferencesDoc_Shown == this) sPreferencesDoc_Shown = nullptr;
}

cDialogWindow* cPreferencesDoc::Window() const {
    return mHelperParent ? dynamic_cast<cDialogWindow*>(mHelperParent->GetContainingWindow()) : nullptr;
}

Long cPreferencesDoc::CurrentTab() const { return mTabs ? mTabs->GetControlValue() : 0; }

// Tab 2 gives kLayout + 2, so each tab has its own help number. Before the tab control is
// recorded, the layout's own number is used.
Long cPreferencesDoc::GetHelpIndex() { return mTabs ? kLayout + mTabs->GetControlValue() : kLayout; }

// An unlisted page is refused, so a new page needs a case here as well as an entry in kViewIds and
// an attachment in Show().
bool cPreferencesDoc::HandleTabOkToAdd(cTab*, ULong id, ULong page) {
    if (id != kTabControl) return false;
    switch (page) {
    case kCurrencyPage:
    case kTrackingPage:
    case kQuickLookPage:
    case kPrivacyPage:
    case kAutoArchivePage:
    case kProjectPage:
    case kGeneralPage:
        return true;
    case kDefaultsPage:
        // A page for rebuilding the built-in lists, offered only with Shift held as it opens.
        return (plat::CurrentModifiers() & kPreferencesDoc_ShiftBit) != 0;
    default:
        return false;
    }
}

// Records the tab control and the page views as they are set up. The position in kViewIds is also
// the index in mViews, main view 0 to defaults page 8, so reordering the list moves the views.
// False means that the id is not listed or the pane is of another class.
bool cPreferencesDoc::HandlePreSetup(cPane* pane, ULong id) {
    static constexpr ULong kViewIds[9] = {kMainView,        kProjectPage,  kGeneralPage,
                                          kCurrencyPage,    kTrackingPage, kQuickLookPage,
                                          kAutoArchivePage, kPrivacyPage,  kDefaultsPage};
    if (id == kTabControl) {
        mTabs = dynamic_cast<cTab*>(pane);
        return mTabs != nullptr;
    }
    for (int n = 0; n < 9; ++n)
        if (id == kViewIds[n]) {
            mViews[n] = dynamic_cast<cView*>(pane);
            return mViews[n] != nullptr;
        }
    return false;
}

bool cPreferencesDoc::HandleTabSetup(cTab* tab, ULong id) {
    if (id != kTabControl || !tab) return false;
    // The opening tab is chosen once; afterwards the tab follows the user.
    if (!mTabChosen && tab->GetControlValue() != mInitialTab) tab->SetControlValue(mInitialTab);
    mTabChosen = true;
    return true;
}

// Returns empty text when all three numbers are usable, otherwise the message for the first that
// is not. Each test negates "in range" instead of asking "out of range", so that NaN, which fails
// every ordered comparison, is refused too. For hours per day, 24 passes while 0 and 24.5 do not.
std::wstring cPreferencesDoc::RefusedUnits() const {
    // The units conversions divide by these: zero or less, or more than the period holds, is
    // no working time at all.
    if (!(mHoursPerDay > 0.0 && mHoursPerDay <= 24.0))
        return L"Hours per day must be more than 0 and at most 24 (it is " +
               PreferencesDocNumber(mHoursPerDay) + L").";
    if (!(mHoursPerWeek > 0.0 && mHoursPerWeek <= 168.0))
        return L"Hours per week must be more than 0 and at most 168 (it is " +
               PreferencesDocNumber(mHoursPerWeek) + L").";
    if (!(mDaysPerMonth > 0.0 && mDaysPerMonth <= 31.0))
        return L"Days per month must be more than 0 and at most 31 (it is " +
               PreferencesDocNumber(mDaysPerMonth) + L").";
    return {};
}

bool cPreferencesDoc::HandleApplyButtonClick() {
    // Every check comes before the first write, so that a refused OK leaves the document as it was.
    if (const std::wstring refused = RefusedUnits(); !refused.empty()) {
        if (mTabs) mTabs->SetControlValue(1);
        cStr text;
        text.Str_Cpy(refused);
        cQwikBox::QwikBox_SHOW(&text, cQwikBox::kButtOne, cQwikBox::kIconNote);
        return false;
    }
    const rTrkWndOptions& o = mTrackingOptions;
    // With flag5 on, at least one of flag6 and flag7 must be on as well: flag5 with flag7 passes,
    // flag5 alone is refused. With flag5 off the other two do not matter.
    if (o.flag5 && !o.flag6 && !o.flag7) {
        std::wstring message;
        if (cDialogWindow* window = Window()) window->GetDialogString(message, kTrackingRefusedString);
        cStr text;
        text.Str_Cpy(message);
        cQwikBox::QwikBox_SHOW(&text, cQwikBox::kButtOne, cQwikBox::kIconNote);
        return false;
    }

    cVPlnDB* db = mDB;
    cVPlnSRpt* schedule = PreferencesDocReport(db, 1);
    cVPlnSRpt* resources = PreferencesDocReport(db, 2);
    if (mGeneralTab) mGeneralTab->ApplySettings();

    // The conversion factors go in ahead of the units and the recalculations. Stored later, the
    // fields below would be worked out with the old hours and days.
    db->setHoursPerDay(mHoursPerDay);
    db->setHoursPerWeek(mHoursPerWeek);
    db->setDaysPerMonth(mDaysPerMonth);
    db->setEffortDriven(mEffortDriven);
    db->setIgnoreResourceCalendars(mIgnoreResourceCalendars);
    db->setFixedDuration(mFixedDuration);
    db->setProjectWorkCalendarId(kThisFileGUID, mProjectCalendarID);

    cDBCalcMgr* calc = db->DB_CalcMgr();
    db->setWorkUnits(mWorkUnits);
    if (schedule) schedule->VPlnSRpt_VDate_ColumnHeadings_For_Mod_WorkUnits(Int(mWorkUnits));
    if (calc) {
        // Follows setWorkUnits(), so that these fields are worked out under the new unit. The
        // duration unit below repeats the same order: store, refresh headings, recalculate.
        calc->DBCalcMgr_Recalc_All_For_Fld(kPreferencesDoc_ResourcesFile, 7, true);
        calc->DBCalcMgr_Recalc_All_For_Fld(kPreferencesDoc_BarsFile, 22, true);
    }
    db->setDurationUnits(mDurationUnits);
    if (schedule) schedule->VPlnSRpt_VDate_ColumnHeadings_For_Mod_DurUnits(Int(mDurationUnits));
    if (calc) {
        calc->DBCalcMgr_Recalc_All_For_Fld(kPreferencesDoc_BarsFile, 49, true);
        calc->DBCalcMgr_Recalc_All_For_Fld(kPreferencesDoc_BarsFile, 50, true);
    }
    if (schedule) {
        schedule->calculateSchedule();
        schedule->calculateSummaryBars(false);
        schedule->calculateGraphSummaries();
        schedule->calculateColumnSummaries();
    }
    if (resources) resources->calculateColumnSummaries();

    db->DB_Set_CurrencySymbol(0, &mCurrencyBefore);
    db->DB_Set_CurrencySymbol(1, &mCurrencyAfter);
    if (schedule) schedule->VPlnSRpt_Set_TrkWndOptions(mTrackingOptions);
    if (mQuickLookTab) mQuickLookTab->DoApply();

    if (cAutoArchiveSettings* archive = db->getAutoArchiveSettings()) {
        NoteArchiveFolder();
        archive->mEnabled = mAutoArchiveDoc;
        // The archive settings are plain fields with no setter that could mark the document as
        // changed, so the flag is raised by hand after each write.
        db->DB_Flag_Mod(true, nullptr);
        archive->mUseDefaultLocation = mUseDefaultArchiveLocation;
        db->DB_Flag_Mod(true, nullptr);
        archive->mLocation = mCustomArchiveLocation;
        db->DB_Flag_Mod(true, nullptr);
    }
    db->setPrivacyLevel(mPrivacyLevel);
    db->setFillDescriptiveProperties(mKeepPersonalNames);
    db->DB_Flag_Mod(true, nullptr);

    // The calendar is asked for only when there is no front schedule editor, so at most one of the
    // two branches runs. For an editor, its report also passes the refresh on to its editors.
    if (cVPlnSRE* front = cVPlnSRE::frontSRE(true)) {
        front->invalidate();
        if (cVPlnSRpt* model = front->VPlnSRpt()) model->SRpt_VDate_All_SREs(1, 1);
    } else if (cCalendarView* calendar = cCalendarView::frontCalendarView(true)) {
        calendar->invalidate();
    }
    return true;
}

bool cPreferencesDoc::HandleCancelButtonClick() {
    // The hover boxes were edited in place: they go back to what they were at opening.
    if (mQuickLookTab) mQuickLookTab->Revert();
    return true;
}

void cPreferencesDoc::NoteArchiveFolder() const {
    // The folder the user typed or chose here is theirs: archiving into it asks nothing more.
    // Only a folder that exists is noted, by its canonical path.
    if (!mAutoArchiveDoc || mUseDefaultArchiveLocation) return;
    IAutoSettingsHost* host = AutoSettingsHost_Get();
    std::string typed;
    mCustomArchiveLocation.Str_Get(typed);
    // With an error_code these filesystem calls report failure instead of throwing, so a path that
    // cannot be read is passed over and OK carries on.
    std::error_code error;
    if (!host || typed.empty() || !std::filesystem::is_directory(typed, error)) return;
    // Resolves links and dot segments, so /a/../b is noted as /b. The setting itself keeps the
    // text as typed. A folder that vanishes after the check above ends at the next test.
    const std::filesystem::path canonical = std::filesystem::canonical(typed, error);
    if (error) return;
    cStr folder;
    folder.Str_Cpy(canonical.string());
    host->noteArchiveFolderChosen(folder);
}

// Works on the document at once, so Cancel does not take it back. The count is passed through both
// builders, schedule then resources, and then dropped; the caller gets no result. The two methods
// below follow the same pattern.
void cPreferencesDoc::Regenerarate_Layout() {
    Int count = 0;
    mDB->VPlnDB_Build_Layouts_Sched(false, true, false, &count);
    mDB->VPlnDB_Build_Layouts_Rsrc(false, true, false, &count);
}

void cPreferencesDoc::Regenerarate_Filters() {
    Int count = 0;
    mDB->VPlnDB_Build_Filters_Sched(false, true, &count);
    mDB->VPlnDB_Build_Filters_Rsrc(false, true, &count);
}

void cPreferencesDoc::Regenerarate_Sorts() {
    Int count = 0;
    mDB->VPlnDB_Build_Sorts_Sched(false, true, &count);
    mDB->VPlnDB_Build_Sorts_Rsrc(false, true, &count);
}
