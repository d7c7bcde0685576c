// The calendar's bar drags and edits: ends, whole bars, percent complete, new bars, day
// ranges, bars over selected days, the activity information and deleting.
#include "views/calendar/bars/cCalViewBar.h"
#include "views/calendar/mouse/cCalViewMouseAction.h"
#include "views/calendar/view/cCalendarView.h"

bool cCalendarView::CalViewUtil_Drag_Bar(Point, cCalViewMouseAction*) { return false; }

bool cCalendarView::CalViewUtil_Move_Bar(Point, cCalViewMouseAction*) { return false; }

bool cCalendarView::CalViewUtil_Track_PerComp(Point, cCalViewMouseAction*) { return false; }

bool cCalendarView::CalViewUtil_Track_NewBar(Point, cCalViewMouseAction*) { return false; }

bool cCalendarView::CalViewUtil_Track_SelDay(Point, cCalViewMouseAction*) { return false; }

void cCalendarView::CalViewUtil_Pre_Drag_Bar(cCalViewBar*, Int, bool) {}

void cCalendarView::CalViewUtil_Just_Drag_Bar(cCalViewBar*, Int, rMoment*) {}

void cCalendarView::CalViewUtil_Post_Drag_Bar() {}

void cCalendarView::VPlnCalViewUtil_Get_TrkBar(rItemTrackingData*, const cCalViewBar&, Int, bool) const {}

bool cCalendarView::CalViewUtil_Create_NewBar_From_DaySel(rDaySelTL) { return true; }

bool cCalendarView::CalViewUtil_Create_NewBar_From_DaySel() { return true; }

bool cCalendarView::VPlnCalViewUtil_Show_ActInfo(Long, bool) { return false; }

bool cCalendarView::CalViewUtil_Delete() { return true; }
