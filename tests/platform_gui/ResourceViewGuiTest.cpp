// The resource view in a host view of a real document-style window on an X server: the shared
// fixture's document (three resources, the second with eight assignments) with every data line
// shown, that resource's assignment-bars line expanded; its own scroll bar is pressed by
// synthesized pointer events until its sub-lines scroll. A screenshot is left for the developer.
#include <gtest/gtest.h>

#include <string>

#include "DocumentWindowFixture.h"
#include "XServer.h"
#include "core/date/rMoment.h"
#include "database/db/cDBMgr.h"
#include "database/file/cFileObj.h"
#include "document/cVPlnDB.h"
#include "engine/assign/cAssignDB.h"
#include "engine/schedule/ScheduleEngineUtils.h"
#include "platform/InstallPlatformHosts.h"
#include "platform/layer/ScrollBarControlHost.h"
#include "platform/layer/TUtilView.h"
#include "support/PackageEnvironment.h"
#include "support/ScheduleChainHost.h"
#include "viewengine/InstallViewEngineHosts.h"
#include "viewengine/scroll/cSBar.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/resource/InstallResourceViewHosts.h"
#include "views/resource/cRsrcSRE.h"
#include "views/resource/line/cRsrcDataScrl.h"
#include "views/resource/line/cRsrcScrlBar.h"
#include "views/resource/row/cRsrcData.h"

namespace {

// Drives a resource editor in a live window and checks that clicks on a scroll bar inside one row
// move that row's sub-lines. The fixture hooks install the hosts, dispose of the editor and
// document, and take the hosts down again, while the test opens the window, builds the document
// and makes the editor over it, in that order. Clicks are sent through the X server and have an
// effect once the test dispatches events, so each is followed by dispatching. The row's view is
// then asked for its top sub-line and compared with the bar.
class ResourceViewGui : public DocumentWindowFixture {
protected:
    ResourceViewGui() : DocumentWindowFixture(1200, 700) {}

    void SetUpServices() override {
        mEnvironment.SetUp();
        ScrollBarControlHost_Set(&plat::ScrollBarControlHost::Shared());
    }
    // An ASSERT that fails in the base SetUp leaves that function alone, so the failure has to be
    // tested here before going on.
    void SetUp() override {
        DocumentWindowFixture::SetUp();
        if (HasFatalFailure()) return;
        InstallViewEngineHosts();
        InstallPlatformHosts();
        InstallResourceViewHosts();
    }
    // The editor works on the document and its report, so it is disposed of first. mDoc is null
    // when the test stopped before building it, and is cleared so that no closed document is left
    // behind.
    void ReleaseContent() override {
        DISP_Obj(mEditor);
        if (mDoc && wDBMgr) wDBMgr->DBMgr_Close_DB(mDoc);
        mDoc = nullptr;
    }
    void TearDownHosts() override { UninstallPlatformHosts(); }
    // Undoes SetUpServices in reverse: the scroll bar host is withdrawn before the environment
    // goes down.
    void TearDownServices() override {
        ScrollBarControlHost_Set(nullptr);
        mEnvironment.TearDown();
    }

    // The fixture's document: Ann with bars 1 to 3, Bob with all eight, Cy with none; bar n from
    // day n to day n + 2 of the days timeline.
    void BuildDocument() {
        mDoc = BUILD_VPlnDB(false);
        ASSERT_NE(mDoc, nullptr);
        auto* schedule = dynamic_cast<cSchedSRpt*>(mDoc->DB_Rpt(1));
        mReport = dynamic_cast<cRsrcSRpt*>(mDoc->DB_Rpt(2));
        ASSERT_TRUE(schedule && mReport);
        // Both reports get the same units, so the schedule and the resource view agree on the
        // timeline.
        schedule->SRpt_Set_SchedUnits(2);
        mReport->SRpt_Set_SchedUnits(2);
        const UInt ann = mReport->addResource(L"Ann");
        mBob = mReport->addResource(L"Bob");
        mReport->addResource(L"Cy");
        cAssignDB* store = mDoc->getAssignDB();
        const rMoment origin = schedule->SRpt_StartMom();
        // One activity with one bar per pass. Neighbouring bars overlap: bar 3 covers days 3 to 5
        // from the origin and bar 4 days 4 to 6.
        for (Long n = 1; n <= 8; ++n) {
            const UInt activity = mDoc->DB_File(kActivitiesFile)->File_New_RecID();
            const UInt bar = mDoc->DB_File(kBarsFile)->File_New_RecID();
            mDoc->DB_Set_Int(kBarsFile, 27, bar, Int(activity));
            mDoc->DB_Set_Int(kBarsFile, 24, bar, 9);
            mDoc->VPlnDB_Add_Activity_VisItem(activity, Int(kBarsFile), bar, 0);
            const rMoment start(origin.day + n, 480), finish(origin.day + n + 2, 1020);
            mDoc->setScheduledStartMoment(bar, start);
            mDoc->setScheduledFinishMoment(bar, finish);
            Double d = 0.0;
            // Writes the length from start to finish into d, in the document's duration units. The
            // same value goes to the scheduled and the revised duration, as both pairs of dates
            // are equal too.
            ScheduleEngineUtils::CalculateUnits(mDoc, bar, start, finish, d, mDoc->getDurationUnits());
            mDoc->setScheduledDuration(bar, d);
            mDoc->setRevisedDuration(bar, d);
            mDoc->setRevisedStartMoment(bar, start);
            mDoc->setRevisedFinishMoment(bar, finish);
            // Appends after the current last line, which keeps the rows in bar order.
            schedule->SRpt_Add_Record(activity, schedule->SRpt_RecDisTbl_NumLines() + 1, false, false, false);
            // Ann gets bars 1 to 3 and Bob all eight, which makes eleven assignments.
            if (n <= 3) store->addAssignment(ann, bar, NilD, 100);
            store->addAssignment(mBob, bar, NilD, 100);
        }
        // Runs over the line constants as a range, so it relies on their being consecutive, with
        // kAssignmentBars last.
        for (Long id = cRsrcData::kPercentUsage; id <= cRsrcData::kAssignmentBars; ++id)
            mReport->RsrcSRpt_Show_RsrcDataLine(id);
        mReport->RsrcSRpt_VDate_RsrcData_Line_Hth();
    }
    // Maps Bob's record ID to his display line by searching the table. Lines count from 1, so 0
    // means he is not shown, and the test asserts at least 1.
    Long LineOfBob() const {
        for (Long line = 1; line <= mReport->SRpt_RecDisTbl_NumLines(); ++line)
            if (mReport->SRpt_RecDisTbl_RecID(line) == mBob) return line;
        return 0;
    }
    // Null if the row has no view data or its assignment-bars view is of another type. Needs mBob
    // and mDoc from BuildDocument.
    cRsrcDataScrl* BobsBars() const {
        auto* row =
            dynamic_cast<cRsrcData*>(mDoc->VPlnDB_RecData(kResourcesFile, cRsrcSRpt::kRecDataFld, mBob));
        return row ? dynamic_cast<cRsrcDataScrl*>(row->RsrcData_View(cRsrcData::kAssignmentBars)) : nullptr;
    }

    testsupport::PackageEnvironment mEnvironment;
    cScheduleChainHost mChain;
    cVPlnDB* mDoc = nullptr;
    // Obtained from mDoc, so it is not disposed of separately and must not be used after the
    // document is closed.
    cRsrcSRpt* mReport = nullptr;
    cRsrcSRE* mEditor = nullptr;
    UInt mBob = 0;
};

TEST_F(ResourceViewGui, TheAssignmentBarsLineScrollsWithItsOwnScrollBar) {
    // The wrapper is needed because an ASSERT inside a helper returns from the helper alone;
    // without it the test would carry on with no window.
    ASSERT_NO_FATAL_FAILURE(OpenWindow(u"Resource View"));
    ASSERT_NO_FATAL_FAILURE(BuildDocument());
    mEditor = MakeResourceEditor(*mHost, mDoc, mReport);
    mChain.window = mDocumentWindow;
    mChain.shown = mEditor;
    const Long line = LineOfBob();
    ASSERT_GE(line, 1);
    mEditor->RsrcSRE_Flag_RsrcDataLine_Compacted(line, 3, false);
    mHost->setCurrentUtil(mEditor);
    ShowAndWait("Resource View");
    ASSERT_NE(mX.FindTopLevel("Resource View"), 0u) << "the view's window is not on the screen";
    // The view is brought up to date and its events handled before the row is looked up, as the
    // scroll bar's rectangle read below must be the final one.
    mEditor->SRE_VDate(true, true);
    mEditor->SRE_Handle_Scroll_Contents();
    Pump(20);

    cRsrcDataScrl* bars = BobsBars();
    ASSERT_NE(bars, nullptr);
    ASSERT_TRUE(bars->RsrcDataScrl_SBar()) << "the expanded assignment-bars line has no scroll bar";
    const Rect control = bars->RsrcDataScrl_SBar()->SBar_CntlRect();
    // The clicks land 5 pixels above the control's bottom, so the control must be tall enough for
    // that point to be on the lower arrow.
    ASSERT_GT(control.bottom - control.top, 30) << "the scroll bar's control has no room";
    EXPECT_EQ(bars->RsrcDataScrl_TopSubLine(), 1u);
    EXPECT_GE(Screenshot("resource-view-before-scroll"), 3u) << "the view's window is blank";

    // Presses on the scroll bar's lower arrow, each answered before the next.
    const int x = kX + (control.left + control.right) / 2, y = kY + control.bottom - 5;
    // The point is the control's centre across: with left 580 and right 596 it is kX + 588.
    for (int i = 0; i < 3; ++i) {
        mX.Click(x, y);
        // Dispatches up to the press and release before another click is sent, so that the three
        // are handled as separate presses.
        for (int k = 0; k < 20; ++k) DispatchOne();
    }
    Pump(10);
    EXPECT_GT(bars->RsrcDataScrl_TopSubLine(), 1u);
    // Checks that the row and its scroll bar moved together; either could change without the
    // other.
    EXPECT_EQ(Long(bars->RsrcDataScrl_TopSubLine()), bars->RsrcDataScrl_SBar()->SBar_CurVal());
    EXPECT_GE(Screenshot("resource-view-scrolled"), 3u);
}

}  // namespace
