// What a document opened from a template keeps: 27 choices that the template options dialog
// fills, each removing or resetting one kind of content.
#pragma once

class cTemplateOptions {
public:
    enum TemplateOption : unsigned {
        DeleteScheduleLayouts = 0,
        DeleteScheduleFilters,
        DeleteScheduleSorts,
        ResetScheduleHeaderFooter,
        DeleteSchedulePageItems,
        DeleteSummaryGraphs,
        DeleteActivities,
        DeleteActivityCustomData,
        DeleteGraphicItems,
        DeleteBars,
        ResetRevisedBars,
        ClearActualProgress,
        DeleteLinks,
        ScheduleTabSpare,
        ResetCalendarHeaderFooter,
        CalendarTabSpare,
        DeleteResourceLayouts,
        DeleteResourceFilters,
        DeleteResourceSorts,
        ResetResourceHeaderFooter,
        DeleteResourcePageItems,
        DeleteResources,
        DeleteResourceCustomData,
        DeleteRanges,
        DeleteQwikSteps,
        ResetAll,
        KeepAll,
        kNumOptions
    };

    // All false.
    cTemplateOptions() = default;

    // An option of 27 or more throws VADIZ::cZOVException "TemplateOption out of range".
    bool IsSet(TemplateOption option) const;
    void Set(TemplateOption option, bool on);

private:
    bool mOptions[kNumOptions] = {};
};

// Shows the template options dialog; the user-interface layer installs it.
class ITemplateOptionsHost {
public:
    virtual ~ITemplateOptionsHost() = default;
    // cOpenTemplateOptions::Show: false when the user cancelled; otherwise the options chosen.
    virtual bool OpenTemplateOptions_Show(cTemplateOptions& options) = 0;
};

// Not owned; null removes it (every dialog is then cancelled).
void TemplateOptionsHost_Set(ITemplateOptionsHost* host);
ITemplateOptionsHost* TemplateOptionsHost_Get();
