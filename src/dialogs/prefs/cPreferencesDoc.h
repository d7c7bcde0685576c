// The document preferences dialog (layout 2775): what a schedule document carries for itself
// (project calendar, default bar flags, units and their hours, restore behaviour, currency texts,
// status-bar tracking, hover boxes, auto-archive and privacy), on eight pages. The pages edit a
// working copy that OK writes back in one fixed order, checked before anything is written; only
// the hover-box edits (put back by Cancel) and the hidden Defaults page's rebuild buttons act at
// once. None of its OKs is an undoable command.
#pragma once

#include <string>

#include "core/cTypes.h"
#include "core/text/cStr.h"
#include "ui/pane/cPaneHelper.h"
#include "viewmodel/vplan/rTrkWndOptions.h"

class cVPlnDB;
class cPreferencesDocProjectTab;
class cPreferencesDocGeneralTab;
class cPreferencesDocCurrencyTab;
class cPreferencesDocTrackingTab;
class cPreferencesDocQuickLookTab;
class cPreferencesDocAutoArchiveTab;
class cPreferencesDocPrivacyTab;
class cPreferencesDocDefaultsTab;

namespace VADIZ {
class cDialogWindow;
class cTab;
class cView;
}  // namespace VADIZ

class cPreferencesDoc : public VADIZ::cPaneHelper {
public:
    enum : ULong {
        kMainView = 1002,
        kTabControl = 1003,
        kCurrencyPage = 1004,
        kTrackingPage = 1021,
        kQuickLookPage = 1042,
        kPrivacyPage = 1055,
        kAutoArchivePage = 1062,
        kProjectPage = 1201,
        kGeneralPage = 1251,
        kDefaultsPage = 1270,
    };
    static constexpr Long kLayout = 2775;
    // Dialog strings: the window title and the refused tracking options.
    static constexpr Long kTitleString = 10011, kTrackingRefusedString = 1200;
    // The tab of the QuickLook page among the pages always shown.
    static constexpr Long kQuickLookTab = 5;

    // kind 0 opens on the Project page; a hover-box kind id on the QuickLook page with that kind.
    static void Show(cVPlnDB* db, unsigned int kind);
    // The dialog on screen, or null.
    static cPreferencesDoc* Shown();

    cPreferencesDoc(cVPlnDB* db, unsigned int kind);
    ~cPreferencesDoc() override;

    VADIZ::cDialogWindow* Window() const;
    // The tab shown (1-based); 0 before the tab control is bound.
    Long CurrentTab() const;

    Long GetHelpIndex() override;
    bool HandleTabOkToAdd(VADIZ::cTab* tab, ULong id, ULong page) override;
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandleTabSetup(VADIZ::cTab* tab, ULong id) override;
    bool HandleApplyButtonClick() override;
    bool HandleCancelButtonClick() override;

    // The Defaults page's rebuilds of the document's built-in lists, schedule then resource.
    void Regenerarate_Layout();
    void Regenerarate_Filters();
    void Regenerarate_Sorts();

    // Why the working copy cannot be written (an English text for the alert), empty when it can.
    std::wstring RefusedUnits() const;

    Long mInitialTab = 1;
    cVPlnDB* mDB = nullptr;
    cStr mCurrencyBefore;
    cStr mCurrencyAfter;
    rTrkWndOptions mTrackingOptions;
    bool mAutoArchiveDoc = false;
    bool mUseDefaultArchiveLocation = true;
    cStr mCustomArchiveLocation;
    Long mDurationUnits = 0;
    Long mWorkUnits = 0;
    Double mHoursPerDay = 8.0;
    Double mHoursPerWeek = 40.0;
    Double mDaysPerMonth = 22.0;
    Long mProjectCalendarID = 0;
    bool mEffortDriven = false;
    bool mIgnoreResourceCalendars = false;
    bool mFixedDuration = false;
    Long mPrivacyLevel = 0;
    bool mKeepPersonalNames = true;
    bool mRebuildBarPoints = false;
    bool mRebuildBarStyles = false;
    bool mRebuildRanges = true;
    bool mRebuildLayouts = false;
    bool mRebuildFilters = true;
    bool mRebuildSorts = true;
    bool mRebuildQwikSteps = true;

    cPreferencesDocProjectTab* mProjectTab = nullptr;
    cPreferencesDocGeneralTab* mGeneralTab = nullptr;
    cPreferencesDocCurrencyTab* mCurrencyTab = nullptr;
    cPreferencesDocTrackingTab* mTrackingTab = nullptr;
    cPreferencesDocQuickLookTab* mQuickLookTab = nullptr;
    cPreferencesDocAutoArchiveTab* mAutoArchiveTab = nullptr;
    cPreferencesDocPrivacyTab* mPrivacyTab = nullptr;
    cPreferencesDocDefaultsTab* mDefaultsTab = nullptr;

private:
    void NoteArchiveFolder() const;

    // The hover-box kind asked for (0 for none), handed to the QuickLook page.
    unsigned int mKind = 0;
    bool mTabChosen = false;
    VADIZ::cTab* mTabs = nullptr;
    VADIZ::cView* mViews[9] = {};
};
