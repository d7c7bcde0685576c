// The calendar's print preview in a real window on the X server: April 2026 with a few bars
// shown as a printed page fitted to the window, its left margin dragged with the real pointer,
// then zoomed in. A screenshot of each is left for the developer.
#include <gtest/gtest.h>

#include <string>

#include "GanttWindowFixture.h"
#include "XServer.h"
#include "core/date/cDateTime.h"
#include "core/date/rMoment.h"
#include "database/db/cDBMgr.h"
#include "database/file/cFileObj.h"
#include "document/cVPlnDB.h"
#include "platform/layer/TUtilView.h"
#include "support/PdfPrintScope.h"
#include "viewmodel/calendar/cCalViewProp.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/calendar/view/cCalendarView.h"
#include "views/preview/calendar/cCalendarViewPrintPreview.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

// GanttFixture is given this function and the next one to open and close its document, in place of
// a document of its own choosing.
cVPlnDB* CalendarPreviewGui_NewDocument() { return BUILD_VPlnDB(false); }
void CalendarPreviewGui_CloseDocument(cVPlnDB* doc) {
    if (doc && wDBMgr) wDBMgr->DBMgr_Close_DB(doc);
}

// Day number of a day in April 2026, the month every bar of this test lies in.
Long CalendarPreviewGui_Day(int d) { return cDateTime::DateTime_DayNum_From_Date(4, Int(d), 2026); }

// Owns the calendar view, the preview made from it and the print scope the preview is made under,
// and takes them down in the order their dependencies demand.
class CalendarPrintPreviewGui : public GanttWindowFixture {
protected:
    void SetUp() override {
        GanttWindowFixture::SetUp();
        if (HasFatalFailure()) return;
        // The first day of the week is a static shared by the whole program. It is fixed here so
        // that the month's grid doesn't depend on earlier tests, and TearDownHosts restores it.
        mStartDayOfWeek = cDateTime::mStartDayOfWeek;
        cDateTime::mStartDayOfWeek = 1;
    }
    // The views go while the window is still there, as a document window deletes its views.
    void TearDown() override {
        // The host lets go of its current view before that view is deleted. The preview goes
        // before the calendar view it was made from, and the print scope after both.
        if (mHost) mHost->setCurrentUtil(nullptr);
        DISP_Obj(mPreview);
        DISP_Obj(mView);
        mPrint.reset();
        GanttWindowFixture::TearDown();
    }
    void TearDownHosts() override {
        cDateTime::mStartDayOfWeek = mStartDayOfWeek;
        GanttWindowFixture::TearDownHosts();
    }

    // Adds an activity with one bar and appends it to the report. Minutes count from midnight, so
    // 480 is 08:00 and 1020 is 17:00.
    void AddBar(Long startDay, Int startMinute, Long finishDay, Int finishMinute) {
        cVPlnDB* doc = mFixture->doc;
        const UInt activity = doc->DB_File(kActivitiesFile)->File_New_RecID();
        const UInt bar = doc->DB_File(kBarsFile)->File_New_RecID();
        // Ties the bar to its activity by storing the activity's record id in the bar, while the
        // VisItem call below makes the link from the activity's side.
        doc->DB_Set_Int(kBarsFile, 27, bar, Int(activity));
        doc->DB_Set_Int(kBarsFile, 24, bar, 9);
        doc->VPlnDB_Add_Activity_VisItem(activity, Int(kBarsFile), bar, 0);
        const rMoment start(startDay, startMinute), finish(finishDay, finishMinute);
        doc->setScheduledStartMoment(bar, start);
        doc->setScheduledFinishMoment(bar, finish);
        // Durations are worked out from the two moments, so both must be set first.
        mFixture->SetDurationsFromDates(bar);
        doc->setConstraintType(bar, 3);
        // The constraint sits on the bar's own start and is in place before ShowPreview calculates
        // the schedule.
        doc->setConstraintMoment(bar, start);
        // One past the present last line, so each record is added at the end of the report.
        mFixture->report->SRpt_Add_Record(activity, mFixture->report->SRpt_RecDisTbl_NumLines() + 1, false,
                                          false, false);
    }

    // The calendar shown in the window first, then its preview in its place, as the window
    // shows a preview made by the calendar's print-preview command.
    void ShowPreview(const char* title) {
        const std::string t(title);
        // The title is widened one char at a time, which is right for ASCII titles only.
        ASSERT_NO_FATAL_FAILURE(OpenWindow(std::u16string(t.begin(), t.end())));
        mFixture =
            std::make_unique<GanttFixture>(CalendarPreviewGui_NewDocument, CalendarPreviewGui_CloseDocument);
        ASSERT_NE(mFixture->report, nullptr);
        mFixture->doc->setProjectStartMoment(std::wstring(), rMoment(CalendarPreviewGui_Day(1), 480));
        AddBar(CalendarPreviewGui_Day(1), 480, CalendarPreviewGui_Day(3), 1020);
        AddBar(CalendarPreviewGui_Day(6), 480, CalendarPreviewGui_Day(8), 1020);
        // This bar covers the 15th to the 17th and the next one the 16th to the 29th, so they
        // overlap on the 16th and 17th and those days have to show two bars.
        AddBar(CalendarPreviewGui_Day(15), 600, CalendarPreviewGui_Day(17), 720);
        AddBar(CalendarPreviewGui_Day(16), 480, CalendarPreviewGui_Day(29), 1020);
        mFixture->MakeEditor();
        mFixture->report->calculateSchedule();
        // The calendar view takes the editor, so it can be made only after MakeEditor.
        mView = new cCalendarView(*mHost, mFixture->editor);
        cCalViewProp& props = *mFixture->report->VPlnSRpt_CalViewProp();
        // Fits the calendar body to 1 to 30 April at the row height the properties already have.
        props.ResizeCalendarBodyHeight(CalendarPreviewGui_Day(1), CalendarPreviewGui_Day(30),
                                       props.mRowHeight);
        mHost->setCurrentUtil(mView);
        mPrint = std::make_unique<testsupport::PdfPrintScope>("vantrel-calendar-preview-gui");
        mPreview = cCalendarViewPrintPreview::CalViewPgE_Make(*mView);
        ASSERT_NE(mPreview, nullptr);
        mHost->setCurrentUtil(mPreview);
        ShowAndWait(title);
    }

    std::unique_ptr<testsupport::PdfPrintScope> mPrint;
    // Raw pointers, because TearDown has to delete both at a set point while the window still
    // exists.
    cCalendarView* mView = nullptr;
    cCalendarViewPrintPreview* mPreview = nullptr;
    Int mStartDayOfWeek = 1;
};

TEST_F(CalendarPrintPreviewGui, APageFittedToTheWindowItsLeftMarginDraggedAndZoomedIn) {
    ShowPreview("Calendar Print Preview");
    ASSERT_NE(mX.FindTopLevel("Calendar Print Preview"), 0u) << "the preview's window is not on the screen";
    Pump(10);
    EXPECT_TRUE(mPreview->isShown());
    EXPECT_TRUE(mPreview->isFitToView());
    EXPECT_EQ(mPreview->pageNum(), 1);
    EXPECT_GE(Screenshot("calendar-preview"), 5u) << "the preview's window is blank";

    // The top handle of the left margin, dragged 40 pixels to the right (the top margin's
    // handles lie under the header's, which come first).
    const float m = mPreview->currentMagnification();
    const ZOV::Rectangle sheet = mPreview->viewPaperRectangle();
    const Rect paper = mPreview->paperRect();
    const Int left = mPreview->marginsRect().left;
    Rect handles[2];
    mPreview->PgE_Get_Margin_Handles(cPrintPreviewUtil::kPgEA_Margins, cPrintPreviewUtil::kSideLeft, handles);
    // The handles are in the view's coordinates, and adding kX and kY gives the screen position
    // the pointer needs.
    const int x0 = kX + (handles[0].left + handles[0].right) / 2;
    const int y = kY + (handles[0].top + handles[0].bottom) / 2;
    // Checks that the handle lies on the margin before dragging: the sheet's left edge plus the
    // scaled margin, within two pixels.
    ASSERT_NEAR(x0 - kX, sheet.minX() + (left - paper.left) * m, 2.0);
    mX.Press(x0, y);
    // Eleven moves, from x0 to x0 + 40 in steps of 4, so that the preview sees a drag and not a
    // single jump.
    for (int x = x0; x <= x0 + 40; x += 4) mX.Move(x, y);
    mX.Release(x0 + 40, y);
    // The pointer events come back through the X server some time later, so events are dispatched
    // until the margin changes, 300 times at most.
    for (int i = 0; i < 300 && mPreview->marginsRect().left == left; ++i) DispatchOne();
    Pump(20);
    const Int moved = Int(mPreview->marginsRect().left - left);
    // The pointer moved 40 pixels, which is 40 / m on the paper: at a magnification of 0.5 the
    // margin would move by 80.
    EXPECT_NEAR(moved, 40 / m, 3.0) << "the left margin did not follow the pointer";
    const cCalViewProp& props = *mFixture->report->VPlnSRpt_CalViewProp();
    // The properties keep margins in hundredths of an inch and the preview in points, 72 to the
    // inch. A move of 36 points adds 50, taking the margin from 50 to 100. Entry 0 must stay as it
    // was.
    EXPECT_NEAR(props.mMargins[1], 50 + moved * 100.0 / 72.0, 2.0);
    EXPECT_EQ(props.mMargins[0], 50.0);
    EXPECT_GE(Screenshot("calendar-preview-margin"), 5u);

    mPreview->executeCommand(CommandID("ZoIn"), nullptr);
    Pump(20);
    // Zooming in leaves the fitted state and goes to actual size, a magnification of exactly 1.
    EXPECT_FALSE(mPreview->isFitToView());
    EXPECT_FLOAT_EQ(mPreview->currentMagnification(), 1.0f);
    EXPECT_GE(Screenshot("calendar-preview-zoomed"), 5u);
}

}  // namespace
