// The Gantt view in a host view of a real document-style window on an X server: the fixture's
// variant with B on line 500, scrolled to line 480 so that the link from line 500 to line 2
// crosses the window, and the pointer moved over a bar, that link and empty timeline, reading
// back the cursor each shows. A screenshot is left for the developer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "GanttWindowFixture.h"
#include "XServer.h"
#include "core/platform/Toolbox.h"
#include "database/db/cDBMgr.h"
#include "document/cVPlnDB.h"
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
#include "viewengine/scroll/IScrollBarControl.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/schedule/gantt/cSchedSRE.h"
#include "views/schedule/graphics/GraphLinks.h"
#include "views/schedule/graphics/GraphRecords.h"

namespace {

using namespace plat;

using GanttViewGui = GanttWindowFixture;

TEST_F(GanttViewGui, ThePointerOverABarAFarLinkAndEmptyTimelineShowsTheirCursors) {
    Show("Gantt View", 500);
    ASSERT_NE(mX.FindTopLevel("Gantt View"), 0u) << "the view's window is not on the screen";
    E().SRE_Set_TopDisLNum(480);
    E().SRE_VDate(true, true);
    Pump(20);
    ASSERT_EQ(E().SRE_vView().lines.firstLine, 480);
    const Rect lines = E().SRE_ContRect(), timeline = E().SRE_SchedRect(cSRE::kSectMain);

    // B's bar on line 500, in its body below the row border.
    Long topB = 0;
    ASSERT_TRUE(E().SchedSRE_Get_Bar_LineNum_RTop32(mABC.barB, nullptr, &topB));
    rGraphBar g;
    ASSERT_TRUE(E().VPlnSRE_Get_Bar_GraphBar(mABC.barB, cSRE::kSectMain, Int(topB), true, &g));
    const Point onBar{Int(g.centreY + 3), Int((g.startX + g.finishX) / 2)};

    // The link from B to C (line 2) where it runs up through the window, clear of row borders
    // and of the bars.
    rGraphLink link;
    ASSERT_TRUE(E().SchedSRE_Get_Bar_GraphLink(mABC.barB, topB, 1, &link));
    Calculate_GraphLink_Points(&link);
    Point onLink{0, 0};
    for (Int i = 0; i + 1 < link.pointCount && onLink.v == 0; ++i) {
        const rLongPoint s = link.path[i], e = link.path[i + 1];
        for (int k = 1; k < 64 && onLink.v == 0; ++k) {
            const Long v = s.v + (e.v - s.v) * k / 64, h = s.h + (e.h - s.h) * k / 64;
            if (v < lines.top + 30 || v > Long(topB) - 40 || h <= timeline.left + 5 ||
                h >= timeline.right - 5)
                continue;
            Long line = 0, t = 0, b = 0;
            if (!E().SRE_Find_LineNum(Point{Int(v), Int(h)}, lines, &line)) continue;
            E().SRE_Line_32_TBRect(line, &t, &b);
            if (v - t > 4 && b - v > 4) onLink = Point{Int(v), Int(h)};
        }
    }
    ASSERT_NE(onLink.v, 0) << "the link from line 500 does not cross the window";

    // Empty timeline: a line between, far right of every bar.
    const Point empty{Int(lines.top + 18 * 5 + 9), Int(timeline.right - 40)};

    rSREA a;
    Int analysed = -1;
    E().SRE_Analyze_Point(onBar, 2, &a, &analysed);
    EXPECT_EQ(a.type, ATyp_SchedItem);
    E().SRE_Analyze_Point(onLink, 2, &a, &analysed);
    EXPECT_EQ(a.type, ATyp_SchedLnkItem2);
    EXPECT_EQ(a.line, 500);
    EXPECT_EQ(cSchedSRE::SchedSREA_ItemID(a), mABC.barB);
    E().SRE_Analyze_Point(empty, 2, &a, &analysed);
    EXPECT_EQ(a.type, ATyp_SchedCont);

    // The arrow tool: the bar's body cursor, the arrow over the link and over empty timeline.
    std::vector<Int> seen;
    seen.push_back(CursorAt(onBar, 603));
    seen.push_back(CursorAt(onLink, 0));
    seen.push_back(CursorAt(empty, 0));
    // The link tool: its start-end cursor over the bar's body, its own cursor elsewhere.
    mFixture->report->VPlnSRpt_Set_ToolID(3);
    seen.push_back(CursorAt(onBar, 605));
    seen.push_back(CursorAt(empty, 704));
    mFixture->report->VPlnSRpt_Set_ToolID(1);
    EXPECT_EQ(seen, (std::vector<Int>{603, 0, 0, 605, 704}));

    mX.Move(kX + onLink.h, kY + onLink.v);
    Pump(10);
    EXPECT_GE(Screenshot("gantt-view-line-480"), 3u) << "the view's window is blank";
}

}  // namespace
