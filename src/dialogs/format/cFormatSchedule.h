// The schedule view format dialog (layout 2250): the timeline unit and its non-working time,
// working hours, week start, alternate row shading, the shown period, the thirteen datelines and
// the gridlines. The controller copies every value when it is built; the four tabs edit the copy
// and OK writes it back into the view model and the document, recalculates and redraws. Nothing
// is recorded for undo.
#pragma once

#include "core/cTypes.h"
#include "core/color/cZOVColor.h"
#include "core/date/rMoment.h"
#include "ui/pane/cPaneHelper.h"
#include "ui/panel/cCommonDateline.h"

class cSchedSRE;
class cVPlnDB;
class cVPlnSRpt;
class cWrkCal;
class cFormatScheduleDisplayTab;
class cFormatScheduleRangeTab;
class cFormatScheduleDatelineTab;
class cFormatScheduleGridlinesTab;

namespace VADIZ {
class cDialogWindow;
class cTab;
}  // namespace VADIZ

class cFormatSchedule : public VADIZ::cPaneHelper {
public:
    static constexpr Long kLayout = 2250;
    enum DialogMode : Int { kDisplay = 1, kRange = 2, kDateline = 3, kGridlines = 4 };
    enum : ULong {
        kTabControl = 1003,
        kDisplayPage = 1004,
        kRangePage = 1047,
        kDatelinePage = 1058,
        kGridlinesPage = 1080,
        kRangePanel = 1111,
        kDatelinePanel = 1112,
        kGridlinePanel = 1113,
    };
    static constexpr int kUnits = 6;
    static constexpr int kDatelines = 13;

    // Does nothing for a null view; any failure is logged and leaves everything as it was.
    static void Show(cSchedSRE* view, DialogMode mode);
    // The dialog on screen, or null.
    static cFormatSchedule* Shown();

    cFormatSchedule(VADIZ::cDialogWindow* window, cSchedSRE* view, DialogMode mode);
    ~cFormatSchedule() override;

    VADIZ::cDialogWindow* Window() const { return mWindow; }
    cVPlnSRpt* ViewModel() const;
    cVPlnDB* Document() const;

    Long GetHelpIndex() override;
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandleTabSetup(VADIZ::cTab* tab, ULong id) override;
    bool HandleApplyButtonClick() override;

    // Hours end stays after hours start (and start before end); both mark the dialog dirty.
    void SetHourDisplayStart(long minutes);
    void SetHourDisplayEnd(long minutes);
    // Changing to hours turns the hour unit's shading-only mode into working time only.
    void SetTimelineUnit(Long unit);

    void GetCache();
    void SetCache();

    // The working copy.
    cSchedSRE* mView = nullptr;
    DialogMode mFirstTab = kDisplay;
    Long mTimelineUnit = 1;
    Long mDurationKind = 1;
    // Per timeline unit 1-6: 1 all time, 2 working time only, 3 all time with shading.
    Long mNonWorkingMode[kUnits] = {1, 1, 1, 1, 1, 1};
    cZOVColor mNonWorkingColor;
    cZOVColor mAltRowColor;
    Int mNonWorkingPattern = 0;
    Long mAltRowPattern = 0;
    Long mAltRowMode = 1;
    Long mWeekStartMode = 1;
    Long mWeekStartDay = 1;
    Long mHoursStart = 480;
    Long mHoursEnd = 1020;
    cWrkCal* mCalendarCopy = nullptr;
    rMoment mPeriodStart;
    rMoment mPeriodFinish;
    Long mPeriodDuration = 0;
    bool mDurationBased = false;
    bool mSetMasterRange = false;
    VADIZ::cCommonDatelineHelper::Dateline mDatelines[kDatelines];
    Long mDatelineSlot = 0;
    Long mCurrentDateMode = 1;
    Long mGridlineMode = 1;
    Long mGridlineStyle = 2;
    cZOVColor mGridlineColor;
    Long mGridlineSize = 1;
    bool mGridlineFlags[4] = {false, false, false, false};
    Long mGridDivisions = 0;
    bool mSummariesChanged = false;
    bool mUseAppWeekStart = false;

    cFormatScheduleDisplayTab* mDisplayTab = nullptr;
    cFormatScheduleRangeTab* mRangeTab = nullptr;
    cFormatScheduleDatelineTab* mDatelineTab = nullptr;
    cFormatScheduleGridlinesTab* mGridlinesTab = nullptr;
    VADIZ::cTab* mTabControl = nullptr;

    // As loaded: the document's settings are written only when these changed.
    Long mLoadedDurationKind = 1;
    Long mLoadedHoursStart = 480;
    Long mLoadedHoursEnd = 1020;

private:
    void GetDisplayCache();
    void GetWorkCalendarCache();
    void GetRangeCache();
    void GetDatelineCache();
    void GetGridlineCache();
    void SetDisplayCache();
    void SetRangeCache();
    void SetDatelineCache();
    void SetGridlineCache();

    VADIZ::cDialogWindow* mWindow = nullptr;
};

// The tabs hold no state: they show and edit the dialog's working copy.
class cFormatScheduleDisplayTab : public VADIZ::cPaneHelper {
public:
    explicit cFormatScheduleDisplayTab(cFormatSchedule* owner) : mOwner(owner) {}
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
    bool HandleClockSetup(VADIZ::cClock* clock, ULong id) override;
    bool HandleClockClick(VADIZ::cClock* clock, ULong id) override;
    bool HandleStaticTextSetup(VADIZ::cStaticText* text, ULong id) override;
    bool HandleGroupBoxSetup(VADIZ::cGroupBox* box, ULong id) override;

private:
    void Changed();
    cFormatSchedule* mOwner;
};

class cFormatScheduleRangeTab : public VADIZ::cPaneHelper {
public:
    explicit cFormatScheduleRangeTab(cFormatSchedule* owner) : mOwner(owner) {}
    Long GetHelpIndex() override;
    bool HandleCommonViewSetup(VADIZ::cCommonView* view, ULong id) override;
    bool HandleCommonViewModified(VADIZ::cCommonView* view, ULong id) override;

private:
    cFormatSchedule* mOwner;
};

class cFormatScheduleDatelineTab : public VADIZ::cPaneHelper {
public:
    explicit cFormatScheduleDatelineTab(cFormatSchedule* owner) : mOwner(owner) {}
    Long GetHelpIndex() override;
    bool HandleCommonViewSetup(VADIZ::cCommonView* view, ULong id) override;
    bool HandleCommonViewModified(VADIZ::cCommonView* view, ULong id) override;

private:
    cFormatSchedule* mOwner;
};

class cFormatScheduleGridlinesTab : public VADIZ::cPaneHelper {
public:
    explicit cFormatScheduleGridlinesTab(cFormatSchedule* owner) : mOwner(owner) {}
    Long GetHelpIndex() override;
    bool HandleCommonViewSetup(VADIZ::cCommonView* view, ULong id) override;
    bool HandleCommonViewModified(VADIZ::cCommonView* view, ULong id) override;

private:
    cFormatSchedule* mOwner;
};
