// The launchers behind the resource and calendar views' dialog seams: each call goes to its
// dialog's Show.
#pragma once

#include "views/calendar/command/ICalendarDialogs.h"
#include "views/resource/command/IResourceViewDialogs.h"

class cResourceViewDialogsDispatcher : public IResourceViewDialogs {
public:
    // Tab 1 display, 2 range, 3 datelines, 4 gridlines.
    bool ShowFormatResource(cRsrcSRE& view, Int tab) override;
};
