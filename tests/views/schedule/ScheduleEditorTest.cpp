// The schedule-family editor over a new document's schedule view model: restore mode at
// construction, the recalculation entry points, the scroll-bar offsets and the front-view lookup.
#include <gtest/gtest.h>

#include <cstdlib>

#include "database/file/cFileObj.h"
#include "document/cVPlnDB.h"
#include "document/commands/EditCmdView.h"
#include "document/links/cLinkStyle.h"
#include "document/links/cLinkStyleTbl.h"
#include "engine/links/rLink.h"
#include "support/GanttFixture.h"
#include "support/LogCapture.h"
#include "viewmodel/print/cHeadFoot.h"
#include "viewmodel/status/cRstrMon.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/ViewsTestSupport.h"
#include "views/schedule/gantt/cSchedSRE.h"
#include "views/schedule/graphics/GraphRecords.h"

namespace {

struct ScheduleEditorTestFixture : GanttFixture {
    ScheduleEditorTestFixture() : GanttFixture(viewstest::NewDocument, viewstest::CloseDocument) {}
};

TEST(ScheduleEditorTest, OpeningOnAPlainReportLeavesRestoreModeAndMarksTheDocumentModified) {
    ScheduleEditorTestFixture f;
    ASSERT_NE(f.report, nullptr);
    ASSERT_FALSE(f.report->SRpt_Needs_Restored());
    f.report->VPlnSRpt_Set_RstrMon(new cRstrMon(f.report));
    f.doc->DB_Flag_Mod(false, nullptr);
    testsupport::LogCapture log;
    f.MakeEditor();
    EXPECT_FALSE(log.contains("RstrMon - Loading MstrInfo"));
    EXPECT_TRUE(f.doc->DB_Mod());
    EXPECT_EQ(f.editor->VPlnSRpt(), f.report);
    EXPECT_EQ(f.editor->utilityType(), 5);
}

TEST(ScheduleEditorTest, OpeningOnAFilteredReportEntersRestoreModeAndLogsIt) {
    ScheduleEditorTestFixture f;
    ASSERT_NE(f.report, nullptr);
    f.report->VPlnSRpt_Set_RstrMon(new cRstrMon(f.report));
    f.report->SRpt_Build_MstrRecDisTbl();
    ASSERT_TRUE(f.report->SRpt_Needs_Restored());
    f.doc->DB_Flag_Mod(false, nullptr);
    testsupport::LogCapture log;
    f.MakeEditor();
    EXPECT_TRUE(log.contains("RstrMon - Loading MstrInfo"));
    EXPECT_TRUE(f.doc->DB_Mod());
    f.report->SRpt_Disp_MstrRecDisTbl();
}

TEST(ScheduleEditorTest, EachRecalculationEntryPointInvalidatesTheViewOnce) {
    ScheduleEditorTestFixture f;
    f.MakeEditor();
    using Entry = void (*)(cVPlnSRE&);
    const Entry entries[] = {
        [](cVPlnSRE& e) { e.calculateSchedule(); },         [](cVPlnSRE& e) { e.calculateSummaryBars(true); },
        [](cVPlnSRE& e) { e.calculateSummaryBars(false); }, [](cVPlnSRE& e) { e.calculateGraphSummaries(); },
        [](cVPlnSRE& e) { e.calculateColumnSummaries(); },  [](cVPlnSRE& e) { e.calculateCriticalPath(); },
    };
    for (Entry entry : entries) {
        const int before = f.host.invalidations;
        entry(*f.editor);
        EXPECT_EQ(f.host.invalidations, before + 1);
    }
}

TEST(ScheduleEditorTest, ScrollBarOffsetsAreEmptyAndANullRectangleIsIgnored) {
    ScheduleEditorTestFixture f;
    f.MakeEditor();
    Rect r{1, 2, 3, 4};
    f.editor->SRE_Get_SBar_Offsets(1, &r);
    EXPECT_EQ(r.top, 0);
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.bottom, 0);
    EXPECT_EQ(r.right, 0);
    f.editor->SRE_Get_SBar_Offsets(2, nullptr);
}

TEST(ScheduleEditorTest, TheGanttViewShowsBarsLinksTextBlocksAndPicturesOnly) {
    ScheduleEditorTestFixture f;
    f.MakeEditor();
    const cVPlnSRE& e = *f.editor;
    // They answer what the document holds, and a new document holds none of them.
    EXPECT_FALSE(e.VPlnSRE_Has_Bars());
    EXPECT_FALSE(e.VPlnSRE_Has_Links());
    EXPECT_FALSE(e.VPlnSRE_Has_TBlocks());
    EXPECT_FALSE(e.VPlnSRE_Has_Picts());
    EXPECT_FALSE(e.VPlnSRE_Has_Legends());
    EXPECT_FALSE(e.VPlnSRE_Has_Pointers());
    EXPECT_FALSE(e.VPlnSRE_Has_OLE());
    EXPECT_EQ(e.headerFooter(), static_cast<cObj*>(f.report->SRpt_HeadFoot()));
}

TEST(ScheduleEditorTest, WithoutAFrontDocumentWindowThereIsNoFrontEditor) {
    ScheduleEditorTestFixture f;
    f.MakeEditor();
    EXPECT_EQ(cVPlnSRE::frontSRE(false), nullptr);
}

// A bar of a new activity, days after the timeline's first moment.
UInt ScheduleEditorTest_AddBar(GanttFixture& f, Long startDay, Long finishDay) {
    const UInt activity = f.doc->DB_File(kActivitiesFile)->File_New_RecID();
    const UInt bar = f.doc->DB_File(kBarsFile)->File_New_RecID();
    f.doc->DB_Set_Int(kBarsFile, 27, bar, Int(activity));
    f.doc->VPlnDB_Add_Activity_VisItem(activity, Int(kBarsFile), bar, 0);
    const rMoment origin = f.report->SRpt_StartMom();
    f.doc->setScheduledStartMoment(bar, rMoment(origin.day + startDay, 480));
    f.doc->setScheduledFinishMoment(bar, rMoment(origin.day + finishDay, 1020));
    return bar;
}

TEST(ScheduleEditorTest, ABarRecordPlacesTheBarAndTellsWhetherItHasStarted) {
    ScheduleEditorTestFixture f;
    f.MakeEditor();
    f.editor->SRE_VDate(false, false);
    const UInt bar = ScheduleEditorTest_AddBar(f, 2, 4);
    rGraphBar g;
    ASSERT_TRUE(f.editor->VPlnSRE_Get_Bar_GraphBar(bar, 1, 40, false, &g));
    EXPECT_EQ(g.recordId, bar);
    EXPECT_LT(g.startX, g.finishX);
    EXPECT_EQ(g.centreY, 40);
    EXPECT_EQ(g.flags & kGraphBar_Frame, 0u);
    EXPECT_TRUE(g.labelText == static_cast<GraphBarLabelTextFn>(GET_VPlnDB_DATACELL_STR));
    // Not started: no progress at all; started: an empty progress.
    EXPECT_EQ(g.percent, NilD);
    f.doc->setActualStartMoment(bar, rMoment(f.report->SRpt_StartMom().day + 2, 480));
    ASSERT_TRUE(f.editor->VPlnSRE_Get_Bar_GraphBar(bar, 1, 40, false, &g));
    EXPECT_EQ(g.percent, 0);
    f.doc->setPercentComplete(bar, 0.5);
    ASSERT_TRUE(f.editor->VPlnSRE_Get_Bar_GraphBar(bar, 1, 40, false, &g));
    EXPECT_DOUBLE_EQ(g.percent, 0.5);
}

TEST(ScheduleEditorTest, ABarFarOffBothEndsOfTheSixteenBitRangeIsNotVisible) {
    ScheduleEditorTestFixture f;
    f.MakeEditor();
    f.editor->SRE_VDate(false, false);
    const UInt bar = ScheduleEditorTest_AddBar(f, 200000, 200010);
    rGraphBar g;
    EXPECT_FALSE(f.editor->VPlnSRE_Get_Bar_GraphBar(bar, 1, 0, false, &g));
    const UInt before = ScheduleEditorTest_AddBar(f, -200010, -200000);
    EXPECT_FALSE(f.editor->VPlnSRE_Get_Bar_GraphBar(before, 1, 0, false, &g));
}

TEST(ScheduleEditorTest, ThreeAdjacentSelectedCellsInOneRowDrawOneFramedBlock) {
    ScheduleEditorTestFixture f;
    f.MakeEditor();
    f.editor->SRE_VDate(false, false);
    // Three neighbouring columns of one section.
    Long first = 0, last = 0;
    f.editor->SRE_Get_Sect_Min_Max_ActCNums(cSRE::kSectLockedLeft, 1, &first, &last);
    if (last - first < 2) f.editor->SRE_Get_Sect_Min_Max_ActCNums(cSRE::kSectMain, 1, &first, &last);
    ASSERT_GE(last - first, 2) << "the view model shows three columns in a section";
    f.editor->SRE_Set_Sel_Type(6);
    for (Long c = first; c < first + 3; ++c) f.editor->SRE_Add_Item_To_SelTbl(Cell_SelTL(2, UInt(c)));
    EXPECT_TRUE(f.editor->hasGlowingSelection());

    viewstest::Canvas canvas(1200, 700);
    f.editor->drawSelectionOverlays(canvas.ctx());
    canvas.take();
    canvas.save("schedule-editor-cell-block");

    Int top = 0, bottom = 0;
    f.editor->SRE_Line_TBRect(2, &top, &bottom);
    Int edges[4][2];
    for (Long c = first; c < first + 3; ++c) {
        Int section = cSRE::kSectLockedLeft;
        Long lo = 0, hi = 0;
        f.editor->SRE_Get_Sect_Min_Max_ActCNums(section, c, &lo, &hi);
        if (c < lo || c > hi) section = cSRE::kSectMain;
        f.editor->SRE_Column_LRRect(c, section, false, &edges[c - first][0], &edges[c - first][1]);
    }
    const int y = (top + bottom) / 2;
    const viewstest::RGB inside = canvas.at((edges[1][0] + edges[1][1]) / 2, y);
    ASSERT_GT(inside.a, 0);
    auto framedNear = [&](int x) {
        for (int dx = -1; dx <= 1; ++dx) {
            const viewstest::RGB p = canvas.at(x + dx, y);
            if (std::abs(p.r - inside.r) > 2 || std::abs(p.g - inside.g) > 2 ||
                std::abs(p.b - inside.b) > 2 || std::abs(p.a - inside.a) > 2)
                return true;
        }
        return false;
    };
    EXPECT_TRUE(framedNear(edges[0][0]));
    EXPECT_FALSE(framedNear(edges[0][1]));
    EXPECT_FALSE(framedNear(edges[1][1]));
    EXPECT_TRUE(framedNear(edges[2][1] - 1));
    // Top and bottom of the middle cell are framed.
    const int x = (edges[1][0] + edges[1][1]) / 2;
    auto differs = [&](int px, int py) {
        const viewstest::RGB p = canvas.at(px, py);
        return std::abs(p.r - inside.r) > 2 || std::abs(p.g - inside.g) > 2 || std::abs(p.b - inside.b) > 2 ||
               std::abs(p.a - inside.a) > 2;
    };
    EXPECT_TRUE(differs(x, top) || differs(x, top + 1));
    EXPECT_TRUE(differs(x, bottom - 1) || differs(x, bottom - 2));
}

TEST(ScheduleEditorTest, TheGanttViewDrawsTheBarsOfItsLinesOnTheTimeline) {
    ScheduleEditorTestFixture f;
    ASSERT_NE(f.report, nullptr);
    // The report's own records first: the bars go on the lines after them.
    const Long firstLine = f.report->SRpt_RecDisTbl_NumLines() + 1;
    f.AddActivityWithBar(1, 5);
    f.AddActivityWithBar(6, 9);
    const UInt hidden = f.AddActivityWithBar(3, 8);
    f.doc->VPlnDB_Set_BarBit(hidden, kBarBit_Hidden, true);
    f.MakeEditor();
    f.editor->SRE_VDate(false, false);

    viewstest::Canvas canvas(1200, 700);
    f.editor->SRE_Draw(canvas.ctx());
    canvas.take();
    canvas.save("gantt-bars");

    const Rect timeline = f.editor->SRE_SchedRect(cSRE::kSectMain);
    ASSERT_GT(timeline.right, timeline.left);
    auto paintedOnLine = [&](Long line, Long day) {
        Int top = 0, bottom = 0;
        f.editor->SRE_Line_TBRect(line, &top, &bottom);
        const rMoment origin = f.report->SRpt_StartMom();
        const Int x = f.editor->SRE_xCoord_From_Moment(cSRE::kSectMain, rMoment(origin.day + day, 720));
        // Anything but the white background and grid lines: a bar body is filled.
        long coloured = 0;
        for (int y = top + 1; y < bottom - 1; ++y) {
            const viewstest::RGB p = canvas.at(x, y);
            if (p.a > 0 && !(p.r == p.g && p.g == p.b)) ++coloured;
        }
        return coloured > 0;
    };
    EXPECT_TRUE(paintedOnLine(firstLine, 3));
    EXPECT_FALSE(paintedOnLine(firstLine, 7));
    EXPECT_TRUE(paintedOnLine(firstLine + 1, 7));
    EXPECT_FALSE(paintedOnLine(firstLine + 1, 3));
    EXPECT_FALSE(paintedOnLine(firstLine + 2, 5));
}

TEST(ScheduleEditorTest, AFinishToStartLinkRunsFromTheFinishOfAToThePulledBackStartOfB) {
    ScheduleEditorTestFixture f;
    ASSERT_NE(f.report, nullptr);
    const UInt a = f.AddActivityWithBar(1, 5);
    const UInt b = f.AddActivityWithBar(6, 9);
    const UInt styleId = f.doc->VPlnDB_Get_First_BarStyleID();
    ASSERT_GE(styleId, 1);
    f.doc->setBarStyleID(a, styleId);
    f.doc->setBarStyleID(b, styleId);
    SuccessorsTable successors;
    rSuccLinkTL leg;
    leg.bar = b;
    leg.link.type = kLink_FinishToStart;
    successors.Append(leg);
    f.doc->setSuccessorsTable(a, successors);
    f.MakeEditor();
    f.editor->SRE_VDate(false, false);

    rBarStyle style;
    f.doc->VPlnDB_Get_BarStyle(styleId, &style, false, false);
    const rBarPoint finishPoint = Part_FinishPoint(style.parts[0]);
    const rBarPoint startPoint = Part_StartPoint(style.parts[0]);
    rMoment finishA, startB;
    f.doc->getScheduledFinishMoment(a, finishA);
    f.doc->getScheduledStartMoment(b, startB);
    Long lineA = 0, topA = 0, lineB = 0, topB = 0;
    ASSERT_TRUE(f.editor->SchedSRE_Get_Bar_LineNum_RTop32(a, &lineA, &topA));
    ASSERT_TRUE(f.editor->SchedSRE_Get_Bar_LineNum_RTop32(b, &lineB, &topB));
    EXPECT_EQ(lineB, lineA + 1);

    rGraphLink link;
    SuccessorsTable stored;
    f.doc->getSuccessorsTable(a, stored);
    ASSERT_EQ(stored.mNumLines, 1);
    ASSERT_NE(f.report->SchedSRpt_LinkStyles(), nullptr);
    ASSERT_GE(f.report->SchedSRpt_LinkStyles()->LinkStyleTbl_NumStyles(), 2);
    ASSERT_TRUE(f.editor->SchedSRE_Get_Bar_GraphLink(a, topA, 1, &link));
    EXPECT_EQ(link.start.h, f.editor->SRE_xCoord_From_Moment(cSRE::kSectMain, finishA) + finishPoint.hOffset);
    EXPECT_EQ(link.start.v, topA + 9 - finishPoint.vOffset);
    EXPECT_EQ(link.end.h, f.editor->SRE_xCoord_From_Moment(cSRE::kSectMain, startB) + startPoint.hOffset);
    EXPECT_EQ(link.end.v, topB + 9 - startPoint.vOffset);
    ASSERT_NE(link.style, nullptr);
    EXPECT_GT(link.style->mArrowHead.length, 0);
    EXPECT_EQ(link.endArrowSize, startPoint.size / 2);
    EXPECT_EQ(link.startArrowSize, 0);
    EXPECT_EQ(link.style, f.report->SchedSRpt_LinkStyles()->LinkStyleTbl_LinkStyle(2));
    // No second successor.
    EXPECT_FALSE(f.editor->SchedSRE_Get_Bar_GraphLink(a, topA, 2, &link));
}

TEST(ScheduleEditorTest, TheSymbolRadiusOfABarPointIsHalfItsSize) {
    ScheduleEditorTestFixture f;
    const UInt styleId = f.doc->VPlnDB_Get_First_BarStyleID();
    rBarStyle style;
    f.doc->VPlnDB_Get_BarStyle(styleId, &style, false, false);
    EXPECT_EQ(Get_Link_RadOff(f.doc, 1, 0, 1), 5);
    EXPECT_EQ(Get_Link_RadOff(f.doc, 1, styleId, 0), 0);
    EXPECT_EQ(Get_Link_RadOff(f.doc, 1, styleId, 10), 0);
    EXPECT_EQ(Get_Link_RadOff(f.doc, 1, styleId, 1), Part_StartPoint(style.parts[0]).size / 2);
    EXPECT_EQ(Get_Link_RadOff(f.doc, 1, styleId, 3), Part_FinishPoint(style.parts[0]).size / 2);
    EXPECT_EQ(Get_Link_RadOff(f.doc, 1, styleId, 4), Part_StartPoint(style.parts[1]).size / 2);
    EXPECT_EQ(Get_Link_RadOff(f.doc, 2, styleId, 4), Part_FinishPoint(style.parts[1]).size / 2);
}

}  // namespace
