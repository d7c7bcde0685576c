// The calendar view in a real window on the X server: April 2026 with a few bars, a bar's body
// dragged two days to the right with the real pointer, and the pointer resting on a day cell
// until the day's hover box shows. A screenshot of each is left for the developer.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "GanttWindowFixture.h"
#include "XServer.h"
#include "core/date/cDateTime.h"
#include "core/date/rMoment.h"
#include "database/db/cDBMgr.h"
#include "database/file/cFileObj.h"
#include "document/cVPlnDB.h"
#include "platform/layer/TUtilView.h"
#include "viewengine/hover/cFlashCardMon.h"
#include "viewengine/hover/cRezuzuveMon.h"
#include "viewengine/hover/cZepCustom.h"
#include "viewmodel/calendar/cCalViewProp.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/calendar/hover/cCalViewDayZep.h"
#include "views/calendar/view/cCalendarView.h"
#include "views/schedule/gantt/cSchedSRE.h"
#include "views/schedule/hover/cVPlnZepCustomMgr.h"

namespace {

cVPlnDB* CalendarViewGui_NewDocument() { return BUILD_VPlnDB(false); }
void CalendarViewGui_CloseDocument(cVPlnDB* doc) {
    if (doc && wDBMgr) wDBMgr->DBMgr_Close_DB(doc);
}

Long CalendarViewGui_Day(int d) { return cDateTime::DateTime_DayNum_From_Date(4, Int(d), 2026); }

// The window's schedule editor stays on its own host, as a document window keeps it while the
// calendar is shown; the calendar is the window's view.
class CalendarViewGui : public GanttWindowFixture {
protected:
    void SetUp() override {
        GanttWindowFixture::SetUp();
        if (HasFatalFailure()) return;
        mStartDayOfWeek = cDateTime::mStartDayOfWeek;
        cDateTime::mStartDayOfWeek = 1;
        cZepCustomMgr::ZepCustomMgr_Init(new cVPlnZepCustomMgr);
        INIT_Rezuzuves(true);
    }
    // The view goes while the window is still there, as a document window deletes its views.
    void TearDown() override {
        if (mHost) mHost->setCurrentUtil(nullptr);
        DISP_Obj(mView);
        GanttWindowFixture::TearDown();
    }
    void TearDownHosts() override {
        NIL_RezuzuveMons();
        delete cZepCustomMgr::mMgr;
        cDateTime::mStartDayOfWeek = mStartDayOfWeek;
        GanttWindowFixture::TearDownHosts();
    }

    // A bar on its own activity, its start held by a start-no-earlier-than constraint so that the
    // schedule keeps it where it is put.
    UInt AddBar(Long startDay, Int startMinute, Long finishDay, Int finishMinute) {
        cVPlnDB* doc = mFixture->doc;
        const UInt activity = doc->DB_File(kActivitiesFile)->File_New_RecID();
        const UInt bar = doc->DB_File(kBarsFile)->File_New_RecID();
        doc->DB_Set_Int(kBarsFile, 27, bar, Int(activity));
        doc->DB_Set_Int(kBarsFile, 24, bar, 9);
        doc->VPlnDB_Add_Activity_VisItem(activity, Int(kBarsFile), bar, 0);
        const rMoment start(startDay, startMinute), finish(finishDay, finishMinute);
        doc->setScheduledStartMoment(bar, start);
        doc->setScheduledFinishMoment(bar, finish);
        mFixture->SetDurationsFromDates(bar);
        doc->setConstraintType(bar, 3);
        doc->setConstraintMoment(bar, start);
        mFixture->report->SRpt_Add_Record(activity, mFixture->report->SRpt_RecDisTbl_NumLines() + 1, false,
                                          false, false);
        return bar;
    }

    void ShowApril(const char* title) {
        const std::string t(title);
        ASSERT_NO_FATAL_FAILURE(OpenWindow(std::u16string(t.begin(), t.end())));
        mFixture = std::make_unique<GanttFixture>(CalendarViewGui_NewDocument, CalendarViewGui_CloseDocument);
        ASSERT_NE(mFixture->report, nullptr);
        cVPlnDB* doc = mFixture->doc;
        doc->setProjectStartMoment(std::wstring(), rMoment(CalendarViewGui_Day(1), 480));
        AddBar(CalendarViewGui_Day(1), 480, CalendarViewGui_Day(3), 1020);
        AddBar(CalendarViewGui_Day(2), 480, CalendarViewGui_Day(2), 1020);
        AddBar(CalendarViewGui_Day(6), 480, CalendarViewGui_Day(8), 1020);
        AddBar(CalendarViewGui_Day(7), 480, CalendarViewGui_Day(9), 1020);
        mBar = AddBar(CalendarViewGui_Day(15), 600, CalendarViewGui_Day(17), 720);
        AddBar(CalendarViewGui_Day(16), 480, CalendarViewGui_Day(29), 1020);
        AddBar(CalendarViewGui_Day(27), 480, CalendarViewGui_Day(28), 1020);
        mFixture->MakeEditor();
        mFixture->report->calculateSchedule();
        mView = new cCalendarView(*mHost, mFixture->editor);
        cCalViewProp& props = *mFixture->report->VPlnSRpt_CalViewProp();
        props.ResizeCalendarBodyHeight(CalendarViewGui_Day(1), CalendarViewGui_Day(30), props.mRowHeight);
        mHost->setCurrentUtil(mView);
        ShowAndWait(title);
    }

    // The bar's body in its week row, in the view's coordinates.
    Point BarBody(UInt bar, Long row) const {
        const auto& week = mView->CalViewUtil_WeekBarAreas().at(size_t(row));
        Rect r = week.at(bar).mBarRect;
        const Rect w = mView->RectForCalendarRow(row);
        return Point{Int(w.top + mView->mDayNumberHeight + 1 + (r.top + r.bottom) / 2),
                     Int(w.left + (r.left + r.right) / 2)};
    }

    cCalendarView* mView = nullptr;
    UInt mBar = 0;
    Int mStartDayOfWeek = 1;
};

TEST_F(CalendarViewGui, ABarDraggedTwoDaysAndADayHoverBoxShowInTheWindow) {
    ShowApril("Calendar View");
    ASSERT_NE(mX.FindTopLevel("Calendar View"), 0u) << "the view's window is not on the screen";
    Pump(10);
    EXPECT_GE(Screenshot("calendar-april"), 3u) << "the calendar's window is blank";
    cVPlnDB* doc = mFixture->doc;
    rMoment before;
    doc->getScheduledStartMoment(mBar, before);
    ASSERT_EQ(before, rMoment(CalendarViewGui_Day(15), 600));

    // The body of the Wednesday-to-Friday bar, two columns to the right.
    const Point body = BarBody(mBar, 2);
    const int x0 = kX + body.h, y0 = kY + body.v;
    const int x1 = x0 + 2 * mView->CalViewUtil_ActiveProps()->mColumnWidth;
    mX.Press(x0, y0);
    for (int x = x0; x <= x1; x += 6) mX.Move(x, y0);
    mX.Move(x1, y0);
    mX.Release(x1, y0);
    rMoment after = before;
    for (int i = 0; i < 300 && after == before; ++i) {
        DispatchOne();
        doc->getScheduledStartMoment(mBar, after);
    }
    EXPECT_EQ(after, rMoment(CalendarViewGui_Day(17), 600))
        << "the bar did not move two days, keeping its time";
    Pump(20);
    EXPECT_GE(Screenshot("calendar-bar-dragged"), 3u);

    // The pointer leaves the bar until the monitor lets go of it, then rests on Tuesday 21 April.
    cRezuzuveMon* monitor = RezuzuveMon_Global();
    ASSERT_NE(monitor, nullptr);
    mX.Move(kX + 5, kY + 5);
    for (int i = 0; i < 100 && monitor->view(); ++i) {
        DispatchOne();
        PROCESS_FlashCardMon();
    }
    const Rect cell = mView->RectForDayNum(CalendarViewGui_Day(21));
    mX.Move(kX + cell.left + 60, kY + cell.top + 100);
    const auto start = std::chrono::steady_clock::now();
    while (!monitor->isShown() && std::chrono::steady_clock::now() - start < std::chrono::seconds(6)) {
        for (int i = 0; i < 6; ++i) DispatchOne();
        PROCESS_FlashCardMon();
    }
    EXPECT_TRUE(monitor->isShown()) << "no hover box came up over the resting pointer";
    auto* box = dynamic_cast<cCalViewDayZep*>(monitor->box());
    ASSERT_NE(box, nullptr) << "the box shown is not the day's";
    EXPECT_EQ(box->mDay, CalendarViewGui_Day(21));
    // The moved bar now ends on Tuesday (its working time goes on over the weekend), beside the
    // three-week bar.
    EXPECT_EQ(box->mCount, 2);
    EXPECT_EQ(box->mCount, mView->CalBarMgr_Get_Num_Bars_In_Day(CalendarViewGui_Day(21)));
    Pump(20);
    EXPECT_GE(
        mX.Screenshot(std::string(VANTREL_SCREENSHOT_DIR) + "/calendar-day-hover.png", kX, kY, 1100, 700),
        3u);
    mX.Move(kX + 5, kY + 5);
    for (int i = 0; i < 20; ++i) {
        DispatchOne();
        PROCESS_FlashCardMon();
    }
}

}  // namespace
