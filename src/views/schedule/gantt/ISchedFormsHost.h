// The forms and format dialogs that the Gantt view's keys open: the activity information form,
// the row format and the column format dialogs. The dialogs library installs it; without a host
// no form opens and the keys change nothing else.
#pragma once

#include "core/cTypes.h"

class cSchedSRE;

class ISchedFormsHost {
public:
    virtual ~ISchedFormsHost() = default;
    // The activity's form, with up to three bars in its bar positions (0 none).
    virtual void ActivityInfo_Show(cSchedSRE& view, UInt activity, UInt bar1, UInt bar2, UInt bar3) = 0;
    virtual void FormatRow_Show(cSchedSRE& view) = 0;
    virtual void ColumnFormat_Show(cSchedSRE& view, Int page, Int item) = 0;
};

// Not owned; null removes it.
void SchedFormsHost_Set(ISchedFormsHost* host);
ISchedFormsHost* SchedFormsHost_Get();
