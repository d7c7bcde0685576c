// What the calendar writes into the document: a moved bar through the schedule editor's move
// tables under one undo record, a bar's percent complete, a new bar on a new display line, each
// followed by its recalculation order; and the style a bar is drawn with.
#include <gtest/gtest.h>

#include "core/date/rMoment.h"
#include "core/undo/cCmnd.h"
#include "document/cVPlnDB.h"
#include "document/commands/cOldValCmd.h"
#include "document/styles/rBarStyle.h"
#include "support/RecordingRecalcEngines.h"
#include "viewmodel/calendar/cCalViewProp.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/calendar/CalendarFixture.h"
#include "views/calendar/bars/cCalViewBar.h"
#include "views/calendar/view/cCalendarView.h"
#include "views/schedule/graphics/GraphRecords.h"

namespace {

Long CalBarWriteTest_Day(int m, int d) { return CalendarFixture::Day(2026, m, d); }

struct CalBarWriteTest_Fixture : CalendarFixture {
    CalBarWriteTest_Fixture() { report->VPlnSRpt_Set_RecalcEngines(&engines); }
    ~CalBarWriteTest_Fixture() {
        DISP_CurCmnd();
        report->VPlnSRpt_Set_RecalcEngines(nullptr);
    }
    rMoment Moment(UInt bar, void (cVPlnDB::*get)(UInt, rMoment&) const) const {
        rMoment m;
        (doc->*get)(bar, m);
        return m;
    }
    cRecordingEngines engines{false};
};

}  // namespace

// A move goes into a bar move table, under an undo record named "move", and through the
// schedule editor's table processor, which writes the scheduled or the revised dates (the
// finish follows from the duration when the schedule is calculated) and recalculates; undo puts
// the dates back.
TEST(CalendarBarWrites, AMovedBarGoesThroughTheScheduleEditorsMoveTables) {
    struct Case {
        const char* name;
        bool revised;
        Int part;
        Long startShift;  // days
        bool longer;      // the duration grows
    } cases[] = {
        {"the whole bar", false, 3, 2, false},
        {"its revised dates", true, 3, 2, false},
        {"its finish", false, 2, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CalBarWriteTest_Fixture f;
        cCalendarView& v = *f.view;
        // Monday 6 to Wednesday 8 April: two days later ends on Friday, working days throughout.
        const UInt bar = f.bars.overlapA;
        f.SetDurationsFromDates(bar);
        const rMoment ss = f.Moment(bar, &cVPlnDB::getScheduledStartMoment);
        Double duration = 0, after = 0;
        f.doc->getScheduledDuration(bar, duration);
        ASSERT_TRUE(v.CalBarMgr_Move_Bar(bar, c.revised, 2 * 1440, c.part));
        auto start = c.revised ? &cVPlnDB::getRevisedStartMoment : &cVPlnDB::getScheduledStartMoment;
        EXPECT_EQ(f.Moment(bar, start), rMoment(ss.day + c.startShift, ss.minute));
        if (c.revised) {
            EXPECT_EQ(f.Moment(bar, &cVPlnDB::getScheduledStartMoment), ss) << "the scheduled dates stay";
        }
        f.doc->getScheduledDuration(bar, after);
        if (c.longer) {
            EXPECT_GT(after, duration);
        } else {
            EXPECT_EQ(after, duration);
        }
        EXPECT_EQ(f.engines.mCalls, "SBCGP");
        ASSERT_TRUE(CurCmnd);
        EXPECT_EQ(CurCmnd->Cmnd_LabelCollection(), kUndoLabelCollection);
        EXPECT_EQ(CurCmnd->Cmnd_LabelIndex(), kUndoLabelMove);
        EXPECT_EQ(CurCmnd->Cmnd_View(), &v);
        EXPECT_TRUE(CurCmnd->Cmnd_Undo());
        EXPECT_EQ(f.Moment(bar, start), ss);
        f.doc->getScheduledDuration(bar, after);
        EXPECT_EQ(after, duration);
    }
}

// A move of no minutes changes nothing; a bar id of 0 is refused.
TEST(CalendarBarWrites, AnEmptyMoveChangesNothing) {
    CalBarWriteTest_Fixture f;
    cCalendarView& v = *f.view;
    const rMoment ss = f.Moment(f.bars.design, &cVPlnDB::getScheduledStartMoment);
    EXPECT_TRUE(v.CalBarMgr_Move_Bar(f.bars.design, false, 0, 3));
    EXPECT_EQ(f.Moment(f.bars.design, &cVPlnDB::getScheduledStartMoment), ss);
    EXPECT_FALSE(v.CalBarMgr_Move_Bar(0, false, 1440, 3));
}

// The percentage is written through the schedule editor without an undo record, then the
// document is recalculated.
TEST(CalendarBarWrites, APercentageIsWrittenWithoutAnUndoRecord) {
    CalBarWriteTest_Fixture f;
    cCalendarView& v = *f.view;
    DISP_CurCmnd();
    cCalViewBar bar;
    ASSERT_TRUE(v.CalBarMgr_Get_Bar_From_ID(f.bars.design, &bar));
    bar.SetPercentComplete(60);
    EXPECT_TRUE(v.CalBarMgr_Enter_PerComp(&bar));
    EXPECT_EQ(v.CalBarMgr_Get_PerComp_FromDB(f.bars.design), 60.0);
    EXPECT_EQ(CurCmnd, nullptr);
    EXPECT_EQ(f.engines.mCalls, "SBGCP");
    EXPECT_FALSE(v.CalBarMgr_Enter_PerComp(nullptr));
}

// A new bar goes on a new display line after the last one, to start no earlier than the record's
// scheduled start, for the working time up to its finish (none for a milestone, whose finish is
// its start); the id goes back into the record.
TEST(CalendarBarWrites, ANewBarGoesOnANewLastLine) {
    struct Case {
        const char* name;
        rMoment start, finish;
        bool lasts;
    } cases[] = {
        {"09:00 to 15:00", {CalBarWriteTest_Day(4, 21), 540}, {CalBarWriteTest_Day(4, 21), 900}, true},
        {"a milestone", {CalBarWriteTest_Day(4, 22), 600}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CalBarWriteTest_Fixture f;
        cCalendarView& v = *f.view;
        const Long lines = f.report->SRpt_RecDisTbl_NumLines();
        cCalViewBar bar(&v);
        bar.CalViewBar_Build_NewBar(c.start, c.finish, 3, Rect{2, 10, 17, 100}, c.finish.isEmpty() ? 1 : 0);
        ASSERT_TRUE(v.CalBarMgr_Enter_NewBar(&bar, 7));
        EXPECT_GT(bar.mBarID, 0);
        EXPECT_EQ(f.report->SRpt_RecDisTbl_NumLines(), lines + 1);
        UInt activity = 0;
        f.doc->getBarActivityID(UInt(bar.mBarID), activity);
        EXPECT_EQ(f.report->SRpt_RecDisTbl_RecID(lines + 1), activity);
        EXPECT_EQ(f.Moment(UInt(bar.mBarID), &cVPlnDB::getConstraintMoment), c.start);
        Double duration = -1;
        f.doc->getScheduledDuration(UInt(bar.mBarID), duration);
        EXPECT_EQ(duration > 0, c.lasts) << duration;
        EXPECT_EQ(f.engines.mCalls, "SBCGP");
    }
    CalBarWriteTest_Fixture f;
    cCalViewBar empty(f.view);
    EXPECT_FALSE(f.view->CalBarMgr_Enter_NewBar(nullptr, 0));
    EXPECT_FALSE(f.view->CalBarMgr_Enter_NewBar(&empty, 0)) << "no start";
}

// The style of a bar takes the calendar's sizes: bar height for the body, arrow size for the
// ends, milestone size for every part of a milestone; general styles when the properties ask.
TEST(CalendarBarWrites, ABarsStyleTakesTheCalendarsSizes) {
    CalendarFixture f;
    cCalendarView& v = *f.view;
    cCalViewProp& p = f.Props();
    p.mBarHeight = 11;
    p.mArrowSize = 19;
    p.mMilestoneSize = 23;
    cCalViewBar bar;
    ASSERT_TRUE(v.CalBarMgr_Get_Bar_From_ID(f.bars.design, &bar));
    rBarStyle style;
    ASSERT_TRUE(v.VPlnCalViewUtil_Get_BarStyle(bar, &style));
    EXPECT_EQ(style.kind(), 0);
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(Part_Body(style.parts[k]).height, 11);
        EXPECT_EQ(Part_StartPoint(style.parts[k]).size, 19);
        EXPECT_EQ(Part_FinishPoint(style.parts[k]).size, 19);
    }
    ASSERT_TRUE(v.CalBarMgr_Get_Bar_From_ID(f.bars.milestone, &bar));
    ASSERT_TRUE(v.VPlnCalViewUtil_Get_BarStyle(bar, &style));
    EXPECT_NE(style.kind(), 0);
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(Part_Body(style.parts[k]).height, 23);
        EXPECT_EQ(Part_StartPoint(style.parts[k]).size, 23);
        EXPECT_EQ(Part_FinishPoint(style.parts[k]).size, 23);
    }
    // General styles: the milestone style for milestones, the bar style for bars.
    p.mBarStyleMode = 2;
    p.mGeneralBarStyleID = UInt(f.doc->VPlnDB_Get_First_BarStyleID());
    p.mGeneralMilestoneStyleID = UInt(f.doc->VPlnDB_Get_First_MilestoneStyleID());
    ASSERT_TRUE(v.VPlnCalViewUtil_Get_BarStyle(bar, &style));
    EXPECT_NE(style.kind(), 0);
    ASSERT_TRUE(v.CalBarMgr_Get_Bar_From_ID(f.bars.design, &bar));
    ASSERT_TRUE(v.VPlnCalViewUtil_Get_BarStyle(bar, &style));
    EXPECT_EQ(style.kind(), 0);
}
