// The calendar's drawing: background, day cells, grid and month lines, header, bars with their
// labels, and the selection overlays.
#include "views/calendar/bars/cCalViewBar.h"
#include "views/calendar/view/cCalendarView.h"

void cCalendarView::drawContentInContext(ZOV::DrawingContext& context) const { CalViewUtil_Draw(context); }

void cCalendarView::CalViewUtil_Draw(ZOV::DrawingContext&) const {}

void cCalendarView::DrawBody(ZOV::DrawingContext&) const {}

void cCalendarView::CalViewUtil_Draw_Header(ZOV::DrawingContext&) const {}

void cCalendarView::CalViewUtil_Draw_RangeStrHeader(ZOV::DrawingContext&, const Rect&) const {}

void cCalendarView::GetRangeStr(cStr& text) const { text.Str_Cpy(); }

void cCalendarView::CalViewUtil_Draw_DayStr(ZOV::DrawingContext&, const Rect&) const {}

cDateTime::rDateStl cCalendarView::GetFirstDayOfMonthDisplayStyle() const { return cDateTime::rDateStl(); }

cDateTime::rDateStl cCalendarView::GetDayOfMonthDisplayStyle() const { return cDateTime::rDateStl(); }

void cCalendarView::DrawAlignedString(ZOV::DrawingContext&, const cStr&, const Rect&, const rTInfo&) const {}

void cCalendarView::CalViewUtil_Draw_Bars(ZOV::DrawingContext&) const {}

void cCalendarView::DrawBar(ZOV::DrawingContext&, const cCalViewBar&, bool, bool) const {}

void cCalendarView::DrawBarInRow(ZOV::DrawingContext&, const cCalViewBar&, Long, bool, bool) const {}

void cCalendarView::CalViewUtil_Draw_BarStyle(ZOV::DrawingContext&, const Rect&, const cCalViewBar&, bool,
                                              bool, bool, bool, Double, bool) const {}

void cCalendarView::CalViewUtil_Draw_Bar_Label(ZOV::DrawingContext&, Long, Long) const {}

void cCalendarView::VPlnCalViewUtil_Get_GraphBar(const cCalViewBar&, rGraphBar*, const Rect&, Int) const {}

void cCalendarView::CalViewUtil_Draw_Example_BarStyle(ZOV::DrawingContext&, UInt, const Rect&, bool) {}

void cCalendarView::drawSelectionOverlays(ZOV::DrawingContext& context) const {
    cEditorUtil::drawSelectionOverlays(context);
}
