// The template options (layout 2240): what a document opened from a template keeps. The mode
// pop-up keeps everything, keeps the structure only (clears all values) or lets the three tabs
// choose item by item; each check box shows the inverse of its option (checked: the item stays).
#pragma once

#include "core/cTypes.h"
#include "package/templates/cTemplateOptions.h"
#include "ui/pane/cPaneHelper.h"

namespace VADIZ {
class cCheckBox;
class cGroupBox;
class cPopUpMenu;
class cStaticText;
class cTab;
class cView;
}  // namespace VADIZ

class cOpenTemplateOptionsScheduleTab;
class cOpenTemplateOptionsResourceTab;
class cOpenTemplateOptionsCalendarTab;

class cOpenTemplateOptions : public VADIZ::cPaneHelper {
public:
    static constexpr Long kLayout = 2240;
    enum : ULong {
        kTab = 1003,
        kSchedulePage = 1004,
        kResourcePage = 1021,
        kCalendarPage = 1034,
        kModePopUp = 1041,
        kRangesCheckBox = 1042,
        kQwikStepsCheckBox = 1043,
        kDetailsGroup = 1045,
        kKeepAllText = 1048
    };
    // The mode pop-up's items: keep everything, choose, keep the structure only.
    enum : Long { kKeepAllItem = 1, kChooseItem = 2, kResetAllItem = 3 };

    // True after OK, and options then holds the choices; otherwise options is left as it was.
    static bool Show(cTemplateOptions& options);
    // The dialog on screen, or null.
    static cOpenTemplateOptions* Shown();

    explicit cOpenTemplateOptions(const cTemplateOptions& options);
    ~cOpenTemplateOptions() override;

    Long GetHelpIndex() override { return kLayout; }
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandleTabSetup(VADIZ::cTab* tab, ULong id) override;
    bool HandleViewSetup(VADIZ::cView* view, ULong id) override;
    bool HandlePopUpMenuSetup(VADIZ::cPopUpMenu* popup, ULong id) override;
    bool HandlePopUpMenuClick(VADIZ::cPopUpMenu* popup, ULong id) override;
    bool HandleCheckBoxSetup(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleCheckBoxClick(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleStaticTextSetup(VADIZ::cStaticText* text, ULong id) override;
    bool HandleGroupBoxSetup(VADIZ::cGroupBox* group, ULong id) override;
    bool HandleApplyButtonClick() override { return true; }

    const cTemplateOptions& Options() const { return mOptions; }
    cTemplateOptions& Options() { return mOptions; }
    // A box's click: the option is set when the box is now unchecked; then the whole dialog's
    // set-up runs again, so that the boxes depending on it follow.
    void OptionClicked(VADIZ::cCheckBox* box, cTemplateOptions::TemplateOption option);
    // Shows a box as the inverse of its option, enabled unless disabled is set.
    static void ShowOption(VADIZ::cCheckBox* box, bool optionSet, bool disabled);
    // The tab pages and the details are off limits while only the structure is kept.
    bool ResetAll() const { return mOptions.IsSet(cTemplateOptions::ResetAll); }

private:
    cTemplateOptions mOptions;
    cOpenTemplateOptionsScheduleTab* mScheduleTab = nullptr;
    cOpenTemplateOptionsResourceTab* mResourceTab = nullptr;
    cOpenTemplateOptionsCalendarTab* mCalendarTab = nullptr;
    VADIZ::cPopUpMenu* mModePopUp = nullptr;
    VADIZ::cTab* mTab = nullptr;
    VADIZ::cStaticText* mKeepAllText = nullptr;
    VADIZ::cCheckBox* mRangesCheckBox = nullptr;
    VADIZ::cCheckBox* mQwikStepsCheckBox = nullptr;
    VADIZ::cGroupBox* mDetailsGroup = nullptr;
};

// The Schedule page: the schedule view's items, the activities and the bars. Box 1011 is
// hidden: the option it would set is not applied by the opener, so it could only mislead.
class cOpenTemplateOptionsScheduleTab : public VADIZ::cPaneHelper {
public:
    enum : ULong {
        kActivityData = 1006,
        kGraphicItems = 1007,
        kActivities = 1008,
        kLinks = 1010,
        kUnusedBox = 1011,
        kRevisedBars = 1012,
        kActualBars = 1013,
        kBars = 1014,
        kFilters = 1016,
        kSorts = 1017,
        kLayouts = 1018,
        kPageItems = 1019,
        kHeaderFooter = 1020,
        kSummaryGraphs = 1044,
        kViewGroup = 1005,
        kBarsGroup = 1009,
        kActivitiesGroup = 1015
    };

    explicit cOpenTemplateOptionsScheduleTab(cOpenTemplateOptions* owner) : mOwner(owner) {}
    Long GetHelpIndex() override { return mOwner->GetHelpIndex(); }
    bool HandleCheckBoxSetup(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleCheckBoxClick(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleGroupBoxSetup(VADIZ::cGroupBox* group, ULong id) override;

private:
    cOpenTemplateOptions* mOwner;
};

// The Resource page: the resources and the resource view's items.
class cOpenTemplateOptionsResourceTab : public VADIZ::cPaneHelper {
public:
    enum : ULong {
        kResourceData = 1023,
        kSorts = 1029,
        kPageItems = 1030,
        kHeaderFooter = 1031,
        kLayouts = 1032,
        kFilters = 1033,
        kResources = 1046,
        kResourcesGroup = 1022,
        kViewGroup = 1028
    };

    explicit cOpenTemplateOptionsResourceTab(cOpenTemplateOptions* owner) : mOwner(owner) {}
    Long GetHelpIndex() override { return mOwner->GetHelpIndex(); }
    bool HandleCheckBoxSetup(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleCheckBoxClick(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleGroupBoxSetup(VADIZ::cGroupBox* group, ULong id) override;

private:
    cOpenTemplateOptions* mOwner;
};

// The Calendar page: only the header and footer (1037) can be chosen; the other boxes show what
// the calendar view keeps in any case.
class cOpenTemplateOptionsCalendarTab : public VADIZ::cPaneHelper {
public:
    enum : ULong {
        kFixed1 = 1036,
        kHeaderFooter = 1037,
        kFixed2 = 1038,
        kFixed3 = 1039,
        kFixed4 = 1040,
        kGroup = 1035
    };

    explicit cOpenTemplateOptionsCalendarTab(cOpenTemplateOptions* owner) : mOwner(owner) {}
    Long GetHelpIndex() override { return mOwner->GetHelpIndex(); }
    bool HandleCheckBoxSetup(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleCheckBoxClick(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleGroupBoxSetup(VADIZ::cGroupBox* group, ULong id) override;

private:
    cOpenTemplateOptions* mOwner;
};
