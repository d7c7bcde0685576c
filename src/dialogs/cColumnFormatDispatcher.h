// The launcher behind the column format dialog: the schedule and resource views' heading and
// column-summary commands open it on their selection.
#pragma once

#include "views/schedule/gantt/IColumnFormatHost.h"

class cColumnFormatDispatcher : public IColumnFormatHost {
public:
    void ShowColumnFormat(cUtil& view, Int page, Int item) override;
};
