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

class cCalendarDialogsDispatcher : public ICalendarDialogs {
public:
    // Tab 1 display, 2 range, 3 fonts, 4 bars, 5 bar labels, 6 gridlines; the font type picks
    // the text style the fonts tab shows first.
    bool ShowFormatCalendar(cCalendarView& view, Int tab, Int fontType) override;
    bool ShowCalendarPageOptions(cCalendarView& view, cZOVRangeMgr* ranges) override;
};
