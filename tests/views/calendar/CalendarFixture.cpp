/*
 * Fills a new document with a fixed set of bars, nearly all in April 2026, and puts an editor and
 * a calendar view over it for the drawing tests. The constructor sets the week start, adds the
 * bars, then makes the editor and lastly the view, which takes that editor.
 */
#include "views/calendar/CalendarFixture.h"

#include "core/date/cDateTime.h"
#include "core/date/rMoment.h"
#include "database/file/cFileObj.h"
#include "document/cVPlnDB.h"
#include "viewmodel/calendar/cCalViewProp.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/ViewsTestSupport.h"
#include "views/calendar/view/cCalendarView.h"
#include "views/schedule/gantt/cSchedSRE.h"

Long CalendarFixture::Day(int year, int month, int day) {
    return cDateTime::DateTime_DayNum_From_Date(Int(month), Int(day), Int(year));
}

CalendarFixture::CalendarFixture(Int startDayOfWeek)
    : GanttFixture(viewstest::NewDocument, viewstest::CloseDocument),
      mStartDayOfWeekBefore(cDateTime::mStartDayOfWeek) {
    // This static is shared by the whole process; the initializer list has already saved the old
    // value for the destructor to restore.
    cDateTime::mStartDayOfWeek = startDayOfWeek;
    bars.design = AddBar(Day(2026, 4, 1), 480, Day(2026, 4, 3), 1020);
    bars.oneDay = AddBar(Day(2026, 4, 2), 480, Day(2026, 4, 2), 1020);
    bars.overlapA = AddBar(Day(2026, 4, 6), 480, Day(2026, 4, 8), 1020);
    bars.overlapB = AddBar(Day(2026, 4, 7), 480, Day(2026, 4, 9), 1020);
    bars.wedFri = AddBar(Day(2026, 4, 15), 600, Day(2026, 4, 17), 720);
    bars.threeWeeks = AddBar(Day(2026, 4, 16), 480, Day(2026, 4, 29), 1020);
    bars.milestone = AddBar(Day(2026, 4, 16), 720, Day(2026, 4, 16), 720);
    doc->setBarStyleID(bars.milestone, doc->VPlnDB_Get_First_MilestoneStyleID());
    bars.hidden = AddBar(Day(2026, 4, 14), 480, Day(2026, 4, 15), 1020);
    doc->VPlnDB_Set_BarBit(bars.hidden, kBarBit_Hidden, true);
    bars.summary = AddBar(Day(2026, 4, 1), 480, Day(2026, 4, 30), 1020);
    doc->VPlnDB_Set_BarBit(bars.summary, kBarBit_Summary, true);
    // Six full days, Thursday to Tuesday. With Sunday first, three fall in each week row, so 40 %
    // is 2.4 days, or 80 % of the first row's piece.
    bars.percent40 = AddBar(Day(2026, 4, 23), 0, Day(2026, 4, 28), 1440);
    doc->setPercentComplete(bars.percent40, 40.0);
    bars.late = AddBar(Day(2026, 4, 27), 480, Day(2026, 4, 28), 1020);
    bars.outside = AddBar(Day(2026, 3, 10), 480, Day(2026, 3, 12), 1020);
    MakeEditor();
    MakeView();
}

CalendarFixture::~CalendarFixture() {
    // Runs before the base class's destructor, so the view goes while the document still exists.
    DISP_Obj(view);
    cDateTime::mStartDayOfWeek = mStartDayOfWeekBefore;
}

// Minutes count from midnight: 480 is 8:00, and 1440 is the end of the day. Equal start and finish
// moments give a bar without duration.
UInt CalendarFixture::AddBar(Long startDay, Int startMinute, Long finishDay, Int finishMinute) {
    const UInt activity = doc->DB_File(kActivitiesFile)->File_New_RecID();
    const UInt bar = doc->DB_File(kBarsFile)->File_New_RecID();
    // Field 27 ties the bar to its activity; tests read it back to find the activity to name.
    doc->DB_Set_Int(kBarsFile, 27, bar, Int(activity));
    doc->DB_Set_Int(kBarsFile, 24, bar, 9);
    doc->VPlnDB_Add_Activity_VisItem(activity, Int(kBarsFile), bar, 0);
    const rMoment start(startDay, startMinute), finish(finishDay, finishMinute);
    doc->setScheduledStartMoment(bar, start);
    doc->setScheduledFinishMoment(bar, finish);
    doc->setRevisedStartMoment(bar, start);
    doc->setRevisedFinishMoment(bar, finish);
    report->SRpt_Add_Record(activity, report->SRpt_RecDisTbl_NumLines() + 1, false, false, false);
    return bar;
}

void CalendarFixture::MakeView() {
    // Drops the previous view, so a repeated call replaces it.
    DISP_Obj(view);
    view = new cCalendarView(calHost, editor);
    Props().ResizeCalendarBodyHeight(Day(2026, 4, 1), Day(2026, 4, 30), Props().mRowHeight);
    view->Util_Show(false);
}

cCalViewProp& CalendarFixture::Props() const { return *report->VPlnSRpt_CalViewProp(); }
