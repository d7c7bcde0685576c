// The launcher behind the column format dialog. It is not built yet: the call logs, opens nothing
// and the dialog's commands stay greyed.
#pragma once

#include "views/schedule/gantt/IColumnFormatHost.h"

class cColumnFormatDispatcher : public IColumnFormatHost {
public:
    bool Dialog_Built(eViewDialog) const override { return false; }
    void ShowColumnFormat(cUtil& view, Int page, Int item) override;
};
