// The resource view format dialog (layout 2260): the resource view's counterpart of the schedule
// view format dialog, with the timeline unit, non-working colour, week start, shown period,
// datelines and gridlines of the resource view model and the document's work unit. OK writes the
// working copy back, recalculates the work fields and regenerates the summaries; nothing is
// recorded for undo.
#pragma once

#include "core/cTypes.h"
#include "core/color/cZOVColor.h"
#include "core/date/rMoment.h"
#include "ui/pane/cPaneHelper.h"
#include "ui/panel/cCommonDateline.h"

class cRsrcSRE;
class cVPlnDB;
class cVPlnSRpt;
class cFormatResourceDisplayTab;
class cFormatResourceRangeTab;
class cFormatResourceDatelineTab;
class cFormatResourceGridlinesTab;

namespace VADIZ {
class cDialogWindow;
class cTab;
}  // namespace VADIZ

// Owns the single working copy that the four tabs read and change through their mOwner pointers.
// The model and document stay untouched until SetCache, so closing without applying discards the
// edits.
class cFormatResource : public VADIZ::cPaneHelper {
public:
    // Serves both as the layout to load and as the base of the help index.
    static constexpr Long kLayout = 2260;
    // The values are also the tab control's values, so a mode can be used directly as the opening
    // tab.
    enum DialogMode : Int { kDisplay = 1, kRange = 2, kDateline = 3, kGridlines = 4 };
    enum : ULong {
        kTabControl = 1003,
        kDisplayPage = 1004,
        kRangePage = 1016,
        kDatelinePage = 1018,
        kGridlinesPage = 1020,
        kRangePanel = 1017,
        kDatelinePanel = 1019,
        kGridlinePanel = 1021,
    };
    // Index 0 is the current-date line, which keeps its own moment and interval on saving; 1 to 12
    // are the others.
    static constexpr int kDatelines = 13;

    static void Show(cRsrcSRE* view, DialogMode mode);
    // Null except while Show has the window on screen.
    static cFormatResource* Shown();

    cFormatResource(VADIZ::cDialogWindow* window, cRsrcSRE* view, DialogMode mode);

    VADIZ::cDialogWindow* Window() const { return mWindow; }
    // Null when there is no view; callers check the result before use, as they do for Document.
    cVPlnSRpt* ViewModel() const;
    cVPlnDB* Document() const;

    Long GetHelpIndex() override;
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandleTabSetup(VADIZ::cTab* tab, ULong id) override;
    bool HandleApplyButtonClick() override;

    // Reloads the whole copy, overwriting edits that have not been applied.
    void GetCache();
    void SetCache();
    // Whether OK changes the week: unless the view model's mode and day are the copy's.
    bool WeekChanges() const;

    cRsrcSRE* mView = nullptr;
    DialogMode mFirstTab = kDisplay;
    // Range 1 to 6; checked on loading, on each popup click and again on saving.
    Long mTimelineUnit = 1;
    // Compared with mLoadedWorkKind on saving; while the two are equal the document's unit is not
    // written.
    Long mWorkKind = 1;
    cZOVColor mNonWorkingColor;
    Int mNonWorkingPattern = 0;
    bool mUseAppWeekStart = false;
    // 1 means the chosen day begins the week, 2 that it ends it.
    Long mWeekStartMode = 1;
    // Range 1 to 7; anything else is replaced by 1.
    Long mWeekStartDay = 1;
    rMoment mPeriodStart;
    rMoment mPeriodFinish;
    Long mPeriodDuration = 0;
    // Tells which of finish and duration is authoritative: when true, the finish is derived from
    // start, duration and timeline unit.
    bool mDurationBased = false;
    VADIZ::cCommonDatelineHelper::Dateline mDatelines[kDatelines];
    // The line selected in the Datelines panel, kept between setups; it is not written to the
    // model.
    Long mDatelineSlot = 0;
    Long mGridlineMode = 1;
    Long mGridlineStyle = 2;
    cZOVColor mGridlineColor;
    Long mGridlineSize = 1;
    bool mGridlineFlags[4] = {false, false, false, false};
    Long mGridDivisions = 0;
    // What the last OK decided, for those who follow it.
    bool mWeekChanged = false;

    // Set by Show once each page is attached, and null until then, so the constructor cannot use
    // them.
    cFormatResourceDisplayTab* mDisplayTab = nullptr;
    cFormatResourceRangeTab* mRangeTab = nullptr;
    cFormatResourceDatelineTab* mDatelineTab = nullptr;
    cFormatResourceGridlinesTab* mGridlinesTab = nullptr;
    // Found during pre-setup; a non-null value also marks the opening tab as already chosen.
    VADIZ::cTab* mTabControl = nullptr;
    Long mLoadedWorkKind = 1;

private:
    void GetDisplayCache();
    void GetRangeCache();
    void GetDatelineCache();
    void GetGridlineCache();

    VADIZ::cDialogWindow* mWindow = nullptr;
};

// Edits unit, non-working look and week start. Its click handlers finish in Changed, because one
// choice can enable or disable other controls.
class cFormatResourceDisplayTab : public VADIZ::cPaneHelper {
public:
    explicit cFormatResourceDisplayTab(cFormatResource* owner) : mOwner(owner) {}
    Long GetHelpIndex() override;
    bool HandlePopUpMenuSetup(VADIZ::cPopUpMenu* popup, ULong id) override;
    bool HandlePopUpMenuClick(VADIZ::cPopUpMenu* popup, ULong id) override;
    bool HandleControlGroupSetup(VADIZ::cControlGroup* group, ULong id) override;
    bool HandleControlGroupClick(VADIZ::cControlGroup* group, ULong id) override;
    bool HandleRadioButtonSetup(VADIZ::cRadioButton* button, ULong id) override;
    bool HandleColorPopUpSetup(VADIZ::cColorPopUp* popup, ULong id) override;
    bool HandleColorPopUpClick(VADIZ::cColorPopUp* popup, ULong id) override;
    bool HandlePatternPopUpSetup(VADIZ::cPatternPopUp* popup, ULong id) override;
    bool HandlePatternPopUpClick(VADIZ::cPatternPopUp* popup, ULong id) override;
    bool HandleCheckBoxSetup(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleCheckBoxClick(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleStaticTextSetup(VADIZ::cStaticText* text, ULong id) override;
    bool HandleGroupBoxSetup(VADIZ::cGroupBox* box, ULong id) override;

private:
    void Changed();
    cFormatResource* mOwner;
};

// Exchanges the whole period with the common range panel, including whether it is based on
// duration.
class cFormatResourceRangeTab : public VADIZ::cPaneHelper {
public:
    explicit cFormatResourceRangeTab(cFormatResource* owner) : mOwner(owner) {}
    Long GetHelpIndex() override;
    bool HandleCommonViewSetup(VADIZ::cCommonView* view, ULong id) override;
    bool HandleCommonViewModified(VADIZ::cCommonView* view, ULong id) override;

private:
    cFormatResource* mOwner;
};

// Exchanges all datelines with the panel at once and keeps its selected line in the owner.
class cFormatResourceDatelineTab : public VADIZ::cPaneHelper {
public:
    explicit cFormatResourceDatelineTab(cFormatResource* owner) : mOwner(owner) {}
    Long GetHelpIndex() override;
    bool HandleCommonViewSetup(VADIZ::cCommonView* view, ULong id) override;
    bool HandleCommonViewModified(VADIZ::cCommonView* view, ULong id) override;

private:
    cFormatResource* mOwner;
};

// Translates between the panel's mode and style enums and the plain numbers held by the owner.
class cFormatResourceGridlinesTab : public VADIZ::cPaneHelper {
public:
    explicit cFormatResourceGridlinesTab(cFormatResource* owner) : mOwner(owner) {}
    Long GetHelpIndex() override;
    bool HandleCommonViewSetup(VADIZ::cCommonView* view, ULong id) override;
    bool HandleCommonViewModified(VADIZ::cCommonView* view, ULong id) override;

private:
    cFormatResource* mOwner;
};
