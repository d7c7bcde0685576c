// What the five recalculation entry points of a view model drive: the document's schedule,
// summary-bar and critical-path engines and the view model's own two summaries. The view model
// runs the document's real ones unless it is given another set (a recording one in tests).
#pragma once

#include "core/cTypes.h"

class cVPlnSRpt;

class IRecalcEngines {
public:
    virtual ~IRecalcEngines() = default;
    virtual void calculateSchedule(cVPlnSRpt& viewModel) = 0;
    virtual void calculateSummaryBars(cVPlnSRpt& viewModel, bool allRows) = 0;
    virtual void addSummaryBarUpdate(cVPlnSRpt& viewModel, UInt bar) = 0;
    // The summary bars of the activity's row are rolled up again by the next update.
    virtual void addSummaryRowUpdate(cVPlnSRpt& viewModel, UInt activity) = 0;
    virtual void calculateCriticalPath(cVPlnSRpt& viewModel) = 0;
    virtual void calculateColumnSummaries(cVPlnSRpt& viewModel) = 0;
    virtual void calculateGraphSummaries(cVPlnSRpt& viewModel) = 0;
};

// The document's engines and the view model's summaries, each run only when it can run.
IRecalcEngines& DocumentRecalcEngines();
