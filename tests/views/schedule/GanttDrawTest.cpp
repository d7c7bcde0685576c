// The Gantt view's drawing: the contents of timeline lines (bars, links, leaders, text blocks,
// pictures) reached through the reach index, the shading of non-working time and the overlays.
#include <gtest/gtest.h>

#include "document/cVPlnDB.h"
#include "support/GanttFixture.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/ViewsTestSupport.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

struct GanttDrawTestFixture : GanttFixture {
    GanttDrawTestFixture() : GanttFixture(viewstest::NewDocument, viewstest::CloseDocument) {}
};

TEST(GanttDrawTest, TheFixtureLaysOutABCWithItsItems) {
    for (Long lineOfB : {2L, 500L}) {
        GanttDrawTestFixture f;
        const GanttFixture::ABC abc = f.BuildABC(lineOfB);
        EXPECT_EQ(f.LineOf(abc.activityA), 1);
        EXPECT_EQ(f.LineOf(abc.activityB), lineOfB);
        EXPECT_EQ(f.LineOf(abc.activityC), lineOfB == 2 ? 3 : 2);
        EXPECT_EQ(f.report->SRpt_SchedUnits(), 2);
        EXPECT_EQ(f.report->SRpt_LineHth(1), 18);
        EXPECT_TRUE(f.doc->hasSuccessors(abc.barA));
        EXPECT_TRUE(f.doc->hasPredecessors(abc.barC));
        EXPECT_NE(f.doc->VPlnDB_TxtBlkLinkTbl(abc.textBlock), nullptr);
        EXPECT_NE(abc.picture, 0);
        viewstest::Canvas canvas(1200, 700);
        f.editor->SRE_Draw(canvas.ctx());
        canvas.take();
        canvas.save(lineOfB == 2 ? "gantt-fixture" : "gantt-fixture-far");
    }
}

}  // namespace
