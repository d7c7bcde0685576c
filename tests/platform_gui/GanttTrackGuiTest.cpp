// The Gantt view's press tracking with the real pointer in a document-style window on an X
// server: a bar dragged two days to the right (screenshots while the button is down and after
// the release), a new bar drawn with the bar tool and a link drawn to it with the link tool.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "GanttWindowFixture.h"
#include "XServer.h"
#include "core/platform/Toolbox.h"
#include "database/db/cDBMgr.h"
#include "database/file/cFileObj.h"
#include "document/cVPlnDB.h"
#include "engine/calendar/cWrkCal.h"
#include "engine/links/rLink.h"
#include "engine/units/UnitsManager.h"
#include "platform/InstallPlatformHosts.h"
#include "platform/core/Backend.h"
#include "platform/core/EventLoop.h"
#include "platform/core/View.h"
#include "platform/core/Window.h"
#include "platform/gtk/GtkBackend.h"
#include "platform/layer/ScrollBarControlHost.h"
#include "platform/layer/TUtilView.h"
#include "support/GanttFixture.h"
#include "support/PackageEnvironment.h"
#include "viewengine/InstallViewEngineHosts.h"
#include "viewengine/command/CommandHandler.h"
#include "viewengine/host/IMouseTrackingHost.h"
#include "viewengine/scroll/IScrollBarControl.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/schedule/gantt/cSchedSRE.h"
#include "views/schedule/graphics/GraphLinks.h"
#include "views/schedule/graphics/GraphRecords.h"

namespace {

using namespace plat;

// The platform's pointer tracking with a look in between: when the pointer has rested during a
// drag (the loop's wait timed out), the screen is shot while the button is still down, and the
// button is then let go where the pointer is.
class GanttTrackGui_Pointer : public IMouseTrackingHost {
public:
    explicit GanttTrackGui_Pointer(std::function<void()> whileDown) : mWhileDown(std::move(whileDown)) {
        mInner = MouseTrackingHost_Get();
        MouseTrackingHost_Set(this);
    }
    ~GanttTrackGui_Pointer() override { MouseTrackingHost_Set(mInner); }
    MouseTrackingResult TrackMouseLocation(double timeout, Point* global, Long* error) override {
        const MouseTrackingResult r =
            mInner ? mInner->TrackMouseLocation(timeout, global, error) : MouseTrackingResult::kReleased;
        if (r == MouseTrackingResult::kMoved) ++moves;
        // The first rest after the moves returns to the loop, which then takes the last point;
        // the second finds the overlay and the panel showing it.
        if (r == MouseTrackingResult::kTimedOut && moves > 0) ++rests;
        if (rests >= 2 && !shot) {
            shot = true;
            mWhileDown();
        }
        return r;
    }
    int moves = 0;
    int rests = 0;
    bool shot = false;

private:
    IMouseTrackingHost* mInner = nullptr;
    std::function<void()> mWhileDown;
};

// A schedulable A, B and C (three days each from the project start), A's text block right of
// the bars so that a press on A's body reaches the bar; the schedule calculated once the editor
// is on the window.
class GanttTrackGui : public GanttWindowFixture {
protected:
    void PrepareDocument() override {
        cVPlnDB* doc = mFixture->doc;
        doc->DB_Set_Long(kTextBlocksFile, 1, mABC.textBlock, mFixture->report->SRpt_StartMom().day + 30);
        for (UInt bar : {mABC.barA, mABC.barB, mABC.barC}) {
            doc->DB_Set_Double(kBarsFile, 5, bar, 3.0);
            doc->setRevisedDuration(bar, 3.0);
        }
        doc->setProjectStart(rMoment(mFixture->report->SRpt_StartMom().day + 1, 480));
    }
    void EditorMade() override {
        mFixture->editor->recalculate();
        mFixture->editor->SRE_VDate(true, true);
    }
};

// A's body dragged two working days to the right with the real pointer: a screenshot while the button
// is down, one after the release (A, B and C moved), then a new bar drawn with the bar tool and a
// link drawn from C's finish to it.
TEST_F(GanttTrackGui, ABarDraggedByThePointerMovesTheChainAndALinkGoesToANewBar) {
    Show("Gantt Track");
    ASSERT_NE(mX.FindTopLevel("Gantt Track"), 0u) << "the view's window is not on the screen";
    cSchedSRE& e = E();
    cVPlnDB* doc = mFixture->doc;
    auto startOf = [&](UInt bar) {
        rMoment m;
        doc->getScheduledStartMoment(bar, m);
        return m;
    };
    const rMoment a0 = startOf(mABC.barA), b0 = startOf(mABC.barB), c0 = startOf(mABC.barC);
    auto graph = [&](UInt bar) { return mFixture->Graph(bar); };
    const rMoment origin = mFixture->report->SRpt_StartMom();
    const Int day = Int(e.SRE_xCoord_From_Moment(cSRE::kSectMain, rMoment(origin.day + 2, 0)) -
                        e.SRE_xCoord_From_Moment(cSRE::kSectMain, rMoment(origin.day + 1, 0)));
    const rGraphBar ga = graph(mABC.barA);
    const int x0 = kX + (ga.startX + ga.finishX) / 2, y0 = kY + ga.centreY;
    // Two working days to the right, whatever weekday A starts on the day the test runs.
    int dragDays = 2;
    for (; dragDays < 5; ++dragDays) {
        Double working = 0;
        doc->getProjectWorkCalendar(kThisFileGUID)
            ->calculateUnits(a0, rMoment(a0.day + dragDays, a0.minute), working, UnitsManager::kWorkDays);
        if (working > 1.99) break;
    }
    const int x1 = x0 + dragDays * day;
    size_t whileDown = 0;
    {
        GanttTrackGui_Pointer pointer([&] {
            Pump(10);
            whileDown = Screenshot("gantt-track-drag-down");
            mX.Release(x1, y0);
        });
        mX.Press(x0, y0);
        for (int x = x0; x <= x1; x += 4) mX.Move(x, y0);
        mX.Move(x1, y0);
        for (int i = 0; i < 200 && !pointer.shot; ++i) DispatchOne();
        for (int i = 0; i < 50; ++i) DispatchOne();
        EXPECT_TRUE(pointer.shot) << "the drag loop did not see the pointer rest";
    }
    EXPECT_GE(whileDown, 3u) << "the window is blank while the button is down";
    e.SRE_VDate(true, true);
    Pump(20);
    EXPECT_GE(Screenshot("gantt-track-drag-released"), 3u);
    Double moved = 0;
    doc->getProjectWorkCalendar(kThisFileGUID)
        ->calculateUnits(a0, startOf(mABC.barA), moved, UnitsManager::kWorkDays);
    EXPECT_DOUBLE_EQ(moved, 2.0) << "A did not move two working days";
    EXPECT_TRUE(b0 < startOf(mABC.barB));
    EXPECT_TRUE(c0 < startOf(mABC.barC));

    // A new bar on line 5 with the bar tool, two working days from three or more days right of
    // C: the dates follow the day the test runs on, and a drag over a weekend would give a bar
    // of no working time.
    const rGraphBar gc = graph(mABC.barC);
    Long top5 = 0, bottom5 = 0;
    e.SRE_Line_32_TBRect(5, &top5, &bottom5);
    const cWrkCal* calendar = doc->getProjectWorkCalendar(kThisFileGUID);
    int daysRight = 3;
    for (; daysRight < 10; ++daysRight) {
        rMoment from = e.SRE_Moment_From_xCoord(cSRE::kSectMain, gc.finishX + daysRight * day);
        rMoment to = e.SRE_Moment_From_xCoord(cSRE::kSectMain, gc.finishX + (daysRight + 2) * day);
        Double working = 0;
        calendar->calculateUnits(from, to, working, UnitsManager::kWorkDays);
        if (working > 1.99) break;
    }
    const int nx = kX + gc.finishX + daysRight * day, ny = kY + Int((top5 + bottom5) / 2);
    const UInt highest = doc->DB_File(kBarsFile)->File_Highest_RecID();
    mFixture->report->VPlnSRpt_Set_ToolID(2);
    mX.Press(nx, ny);
    mX.Move(nx + day, ny);
    mX.Move(nx + 2 * day, ny);
    mX.Release(nx + 2 * day, ny);
    for (int i = 0; i < 200 && doc->DB_File(kBarsFile)->File_Highest_RecID() == highest; ++i) DispatchOne();
    const UInt newBar = doc->DB_File(kBarsFile)->File_Highest_RecID();
    ASSERT_GT(newBar, highest) << "the bar tool drew no bar";
    e.SRE_VDate(true, true);
    Pump(10);

    // A link from C's finish to the new bar's start with the link tool.
    const rGraphBar gn = graph(newBar);
    const rGraphBar gc2 = graph(mABC.barC);
    mFixture->report->VPlnSRpt_Set_ToolID(3);
    const int lx = kX + gc2.finishX - 1, ly = kY + gc2.centreY;
    const int tx = kX + gn.startX + 1, ty = kY + gn.centreY;
    mX.Press(lx, ly);
    for (int i = 1; i <= 8; ++i) mX.Move(lx + (tx - lx) * i / 8, ly + (ty - ly) * i / 8);
    mX.Release(tx, ty);
    Long count = 0;
    for (int i = 0; i < 200 && count == 0; ++i) {
        DispatchOne();
        doc->getSuccessorLines(mABC.barC, count);
    }
    const rSuccLinkTL* lines = doc->getSuccessorLines(mABC.barC, count);
    ASSERT_EQ(count, 1) << "no link from C";
    EXPECT_EQ(lines[0].bar, newBar);
    EXPECT_EQ(lines[0].link.type, kLink_FinishToStart);
    e.SRE_VDate(true, true);
    Pump(20);
    EXPECT_GE(Screenshot("gantt-track-linked"), 3u);
}

}  // namespace
