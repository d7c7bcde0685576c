// The calendar's per-week bar tables: which bars touch which week, their rectangles there and
// their stacking, and the bar reads and writes of the document.
#include "core/geom/Geometry.h"
#include "views/calendar/bars/cCalViewBar.h"
#include "views/calendar/view/cCalendarView.h"

void cCalendarView::CalBarMgr_Clear_BarTbls() {
    mWeekBarAreas.clear();
    mWeekBarOrder.clear();
    mBarData.clear();
}

const cCalendarView::WeekBarAreas* cCalendarView::CalBarMgr_Get_BarTblForWeekContaining(Long) const {
    return nullptr;
}

std::pair<Long, Long> cCalendarView::BarRowRange(Long) const { return {MaxL, NilL}; }

void cCalendarView::CalBarMgr_Calculate_RectsForBarInWeek(Long, Long) {}

void cCalendarView::StackBarsInRow(Long) {}

void cCalendarView::UpdateCalViewBarTables(cCalViewBar*) const {}

cCalendarView::rBarAreas cCalendarView::CalculateRectsForMilestoneInWeek(Long, const rMoment&, const cStr*,
                                                                         Int) const {
    return rBarAreas();
}

Int cCalendarView::LabelHeightForWidth(const cStr&, Int) const { return 0; }

void cCalendarView::CalViewUtil_Get_Bar_Label(Long, cStr& text) const { text.Str_Cpy(); }

Int cCalendarView::ShowAllHeightForAll() const { return 0; }

Int cCalendarView::ShowAllHeightForRow(Long) const { return 0; }

Int cCalendarView::ShowAllHeightForDay(Long) const { return 0; }

void cCalendarView::CalViewUtil_Get_EndPt_Flags(const cCalViewBar&, Long, bool* startIn,
                                                bool* finishIn) const {
    if (startIn) *startIn = false;
    if (finishIn) *finishIn = false;
}

Int cCalendarView::CalViewUtil_Analyze_BarStyle(Point, const Rect&, const cCalViewBar&, Long) const {
    return 0;
}

Rect cCalendarView::EnclosingMilestoneRect(const Rect& a, const Rect&) { return a; }

Int cCalendarView::CalViewUtil_Get_MileStoneType() { return 0; }

Int cCalendarView::CalViewUtil_GetMinNumFromPos(Point, Long, Long) const { return NilI; }

bool cCalendarView::VPlnCalViewUtil_Get_BarStyle(const cCalViewBar&, rBarStyle*) const { return false; }

void cCalendarView::CalBarMgr_Get_BarLblStr(Long, Long, Long, cStr& text) const { text.Str_Cpy(); }

bool cCalendarView::CalBarMgr_Enter_PerComp(cCalViewBar*) { return false; }

bool cCalendarView::CalBarMgr_Move_Bar(UInt, bool, Long, Int) { return false; }

bool cCalendarView::CalBarMgr_Enter_NewBar(cCalViewBar*, UInt) { return false; }

cVLT* cCalendarView::CalBarMgr_Build_FldPosTbl(bool) { return nullptr; }

void cCalendarView::CalBarMgr_Get_BarFieldStr(cVLT*, Long, cStr*) {}

void cCalendarView::CalBarMgr_Get_BarFldID(cVLT*, Long, Long* file, Long* field) {
    if (file) *file = 0;
    if (field) *field = 0;
}

void cCalendarView::CalBarMgr_Get_Moms_FromDB(Long, rMoment* schedStart, rMoment* schedFinish,
                                              rMoment* revStart, rMoment* revFinish,
                                              Int* milestoneType) const {
    for (rMoment* m : {schedStart, schedFinish, revStart, revFinish})
        if (m) m->clear();
    if (milestoneType) *milestoneType = 0;
}

bool cCalendarView::CalBarMgr_Get_Hidden_FromDB(Long) const { return false; }

Double cCalendarView::CalBarMgr_Get_PerComp_FromDB(Long) const { return NilD; }

Int cCalendarView::CalBarMgr_Get_MileStoneType_FromDB(Long) const { return 0; }

void cCalendarView::CalBarMgr_Build_Weekly_BarTbls() {}

bool cCalendarView::CalBarMgr_Get_Bar_From_ID(Long, cCalViewBar*) const { return false; }

cCalendarView::rBarAreas cCalendarView::CalculateRectsForBarInWeek(Long, const rMoment&, const rMoment&, Int,
                                                                   const cStr*) const {
    return rBarAreas();
}

Rect cCalendarView::BarAreaInRow(Long, Long) const { return NullRect; }

Rect cCalendarView::BarLabelAreaInRow(Long, Long) const { return NullRect; }

Rect cCalendarView::CalViewUtil_Get_BarRect(Long, const cCalViewBar&) const { return NullRect; }
