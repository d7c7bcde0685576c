// The column format dialog that command-Return on selected column headings opens. The dialogs
// library installs it; without a host no dialog opens.
#pragma once

#include "core/cTypes.h"
#include "views/schedule/IScheduleDialogs.h"

class cUtil;

class IColumnFormatHost {
public:
    virtual ~IColumnFormatHost() = default;
    // An installed host serves the dialog unless it says otherwise.
    virtual bool Dialog_Built(eViewDialog) const { return true; }
    // The dialog for the view's selected columns, on a page with an item chosen (0 the first).
    virtual void ShowColumnFormat(cUtil& view, Int page, Int item) = 0;
};

// Not owned; null removes it.
void ColumnFormatHost_Set(IColumnFormatHost* host);
IColumnFormatHost* ColumnFormatHost_Get();
