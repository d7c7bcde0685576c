// What the pointer does in the calendar: the analysis of a point, clicks, cursors, hover boxes,
// context menus, keys and the wheel.
#include "views/calendar/mouse/cCalViewMouseAction.h"
#include "views/calendar/view/cCalendarView.h"

bool cCalendarView::CalViewUtil_AnalyzePoint(Point, cCalViewMouseAction*) { return false; }

bool cCalendarView::CalViewUtil_Analyze_Bars(Point, cCalViewMouseAction*) { return false; }

bool cCalendarView::Util_Mouse_Contents(Point p, Int clicks) {
    return cEditorUtil::Util_Mouse_Contents(p, clicks);
}

bool cCalendarView::CalViewUtil_Perform_MouseAction(Point const&, int, cCalViewMouseAction*) { return false; }

bool cCalendarView::Util_Cursor_Contents(Point p) { return cEditorUtil::Util_Cursor_Contents(p); }

void cCalendarView::CalViewUtil_Process_ToolTips(Point, cCalViewMouseAction*) {}

cRezuzuve* cCalendarView::Util_Create_Rezuzuve(cRezuzuveMon* monitor, char* data) {
    return cEditorUtil::Util_Create_Rezuzuve(monitor, data);
}

Long cCalendarView::CalBarMgr_Get_Num_Bars_In_Day(Long) const { return 0; }

bool cCalendarView::CalViewUtil_Select_Bar(Point, cCalViewMouseAction*) { return false; }

void cCalendarView::CalViewUtil_Perform_BarDblClk(Point, cCalViewMouseAction*) {}

bool cCalendarView::Util_Context_Click(Point p) { return cEditorUtil::Util_Context_Click(p); }

bool cCalendarView::VPlnCalViewUtil_Context_Click_Day(Point) { return false; }

bool cCalendarView::VPlnCalViewUtil_Context_Click_Bar(Point) { return false; }

void cCalendarView::VPlnCalViewUtil_ViewAllBars() {}

bool cCalendarView::Util_KeyDown(UInt key) { return cEditorUtil::Util_KeyDown(key); }

bool cCalendarView::Util_MouseWheel(Int direction, Point p) {
    return cEditorUtil::Util_MouseWheel(direction, p);
}
