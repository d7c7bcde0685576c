// The format dialog of a schedule document's time-period summary, which the formatting dialogs
// provide: it edits the rows and their sums.
#pragma once

class cTimePeriodSummary;

class ITimePerSumFormatHost {
public:
    virtual ~ITimePerSumFormatHost() = default;
    virtual void showTimePerSumFormat(cTimePeriodSummary& summary) = 0;
};

// Not owned; null removes the host, and the summary then opens no dialog.
void TimePerSumFormatHost_Set(ITimePerSumFormatHost* host);
ITimePerSumFormatHost* TimePerSumFormatHost_Get();
