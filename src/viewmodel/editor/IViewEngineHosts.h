// What the view model asks of the view engine and the shell above it: the text-edit metrics of
// text attributes, the status bar and the application's undo. The view engine installs its hosts at start-up;
// without a host the metrics are measured with the layout manager given and the status bar is left alone.
#pragma once

#include "core/cTypes.h"
#include "viewmodel/text/rCellEInfo.h"

struct rTInfo;
namespace ZOV {
class TextLayoutManager;
}

class IEditMetricsHost {
public:
    virtual ~IEditMetricsHost() = default;
    // The line metrics of the attributes as the cell editor lays text out with them.
    virtual rCellEInfo CALC_EInfo(ZOV::TextLayoutManager& layout, const rTInfo& attrs) = 0;
    // The height of a cell showing that many lines.
    virtual Int Calc_EInfo_LineHth(const rCellEInfo& info, Int lines) = 0;
};

class IStatusBarHost {
public:
    virtual ~IStatusBarHost() = default;
    // Rebuilds and redraws the status bar of the front document window.
    virtual void StatBar_VDate() = 0;
};

// The application's undo, which a filter or sort discards before it reorders the lines.
class IAppUndoHost {
public:
    virtual ~IAppUndoHost() = default;
    virtual void UApp_Disp_Undo() = 0;
};

// Not owned; null restores the defaults.
void EditMetricsHost_Set(IEditMetricsHost* host);
IEditMetricsHost* EditMetricsHost_Get();
void StatusBarHost_Set(IStatusBarHost* host);
IStatusBarHost* StatusBarHost_Get();
void AppUndoHost_Set(IAppUndoHost* host);
IAppUndoHost* AppUndoHost_Get();

// Through the installed host, else measured: the current font's ascent and descent rounded up,
// the baseline the ascent below the top, no leading, no margin.
rCellEInfo CALC_EInfo(ZOV::TextLayoutManager& layout, const rTInfo& attrs);
// Through the installed host, else lines x line height + 2 x margin + 1; null info gives 0.
Int Calc_EInfo_LineHth(const rCellEInfo* info, Int lines);
// Through the installed hosts; nothing without one.
void StatBar_VDate();
// Through the installed host; without one the current command is released, so that what it
// would undo is not undone over rows that moved.
void UApp_Disp_Undo();
