// The schedule-family editor over a new document's schedule view model: restore mode at
// construction, the recalculation entry points, the scroll-bar offsets and the front-view lookup.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "core/undo/cCmnd.h"
#include "database/field/cFld.h"
#include "database/file/cFileObj.h"
#include "document/cVPlnDB.h"
#include "document/commands/EditCmdView.h"
#include "document/commands/SizeCmds.h"
#include "document/commands/cOldValCmd.h"
#include "document/links/cLinkStyle.h"
#include "document/links/cLinkStyleTbl.h"
#include "engine/links/rLink.h"
#include "support/GanttFixture.h"
#include "support/LogCapture.h"
#include "viewmodel/print/cHeadFoot.h"
#include "viewmodel/sort/cVPlnSort.h"
#include "viewmodel/status/cRstrMon.h"
#include "viewmodel/vplan/cActnCol.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/ViewsTestSupport.h"
#include "views/schedule/editor/cItemTE.h"
#include "views/schedule/gantt/cSchedSRE.h"
#include "views/schedule/graphics/GraphRecords.h"

namespace {

// The report is there as soon as the fixture is built, while the editor appears with MakeEditor.
// Tests use the gap to prepare the report before an editor opens on it.
struct ScheduleEditorTestFixture : GanttFixture {
    ScheduleEditorTestFixture() : GanttFixture(viewstest::NewDocument, viewstest::CloseDocument) {}
};

TEST(ScheduleEditorTest, OpeningOnAPlainReportLeavesRestoreModeAndMarksTheDocumentModified) {
    ScheduleEditorTestFixture f;
    ASSERT_NE(f.report, nullptr);
    ASSERT_FALSE(f.report->SRpt_Needs_Restored());
    // The monitor must be in place before MakeEditor, because the choice of restore mode is made
    // while the editor is constructed.
    f.report->VPlnSRpt_Set_RstrMon(new cRstrMon(f.report));
    // Cleared right before the editor is made, so that the flag found set afterwards comes from
    // opening it. The log capture must likewise exist before MakeEditor to see its messages.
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
    // Building this table is enough to make the report say that it needs restoring; no filter has
    // to run.
    f.report->SRpt_Build_MstrRecDisTbl();
    ASSERT_TRUE(f.report->SRpt_Needs_Restored());
    f.doc->DB_Flag_Mod(false, nullptr);
    testsupport::LogCapture log;
    f.MakeEditor();
    EXPECT_TRUE(log.contains("RstrMon - Loading MstrInfo"));
    EXPECT_TRUE(f.doc->DB_Mod());
    // Counterpart of the Build call above, made before the fixture closes the document.
    f.report->SRpt_Disp_MstrRecDisTbl();
}

TEST(ScheduleEditorTest, EachRecalculationEntryPointInvalidatesTheViewOnce) {
    ScheduleEditorTestFixture f;
    f.MakeEditor();
    using Entry = void (*)(cVPlnSRE&);
    // Lambdas without captures convert to plain function pointers, so calls with different
    // arguments fit in one table. The summary bars appear twice to cover both values of their
    // flag.
    const Entry entries[] = {
        [](cVPlnSRE& e) { e.calculateSchedule(); },         [](cVPlnSRE& e) { e.calculateSummaryBars(true); },
        [](cVPlnSRE& e) { e.calculateSummaryBars(false); }, [](cVPlnSRE& e) { e.calculateGraphSummaries(); },
        [](cVPlnSRE& e) { e.calculateColumnSummaries(); },  [](cVPlnSRE& e) { e.calculateCriticalPath(); },
    };
    for (Entry entry : entries) {
        // The count is taken anew for each entry, so one call cannot make up for another. The
        // comparison is exact: a second invalidation fails just as a missing one does.
        const int before = f.host.invalidations;
        entry(*f.editor);
        EXPECT_EQ(f.host.invalidations, before + 1);
    }
}

TEST(ScheduleEditorTest, ScrollBarOffsetsAreEmptyAndANullRectangleIsIgnored) {
    ScheduleEditorTestFixture f;
    f.MakeEditor();
    // The nonzero start values prove that the method writes all four sides and does not merely
    // leave them alone.
    Rect r{1, 2, 3, 4};
    f.editor->SRE_Get_SBar_Offsets(1, &r);
    EXPECT_EQ(r.top, 0);
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.bottom, 0);
    EXPECT_EQ(r.right, 0);
    // There is nothing to compare here; the call passes by returning without touching the null
    // pointer.
    f.editor->SRE_Get_SBar_Offsets(2, nullptr);
}

TEST(ScheduleEditorTest, TheGanttViewShowsBarsLinksTextBlocksAndPicturesOnly) {
    ScheduleEditorTestFixture f;
    f.MakeEditor();
    // Held by const reference, so these queries have to remain const members for the test to
    // compile.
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
    // An editor does exist at this point. The lookup still gives null because it goes by the front
    // document window, which the test does not have.
    EXPECT_EQ(cVPlnSRE::frontSRE(false), nullptr);
}

// A bar of a new activity, days after the timeline's first moment.
UInt ScheduleEditorTest_AddBar(GanttFixture& f, Long startDay, Long finishDay) {
    // The bar needs its activity's ID in field 27 and an entry among the activity's visible items,
    // so both records are created first.
    const UInt activity = f.doc->DB_File(kActivitiesFile)->File_New_RecID();
    const UInt bar = f.doc->DB_File(kBarsFile)->File_New_RecID();
    f.doc->DB_Set_Int(kBarsFile, 27, bar, Int(activity));
    f.doc->VPlnDB_Add_Activity_VisItem(activity, Int(kBarsFile), bar, 0);
    // Days are relative to the report's start: startDay 2 means origin.day + 2, and negative
    // values lie before it. The finish uses a later second value than the start, 1020 against 480,
    // so even a bar within one day has length.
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
    // Only the order of the two ends is checked, since the coordinates themselves depend on the
    // scale.
    EXPECT_LT(g.startX, g.finishX);
    // The centre is the 40 handed in, not a position worked out from the bar's line.
    EXPECT_EQ(g.centreY, 40);
    EXPECT_EQ(g.flags & kGraphBar_Frame, 0u);
    EXPECT_TRUE(g.labelText == static_cast<GraphBarLabelTextFn>(GET_VPlnDB_DATACELL_STR));
    // Not started: no progress at all; started: an empty progress.
    EXPECT_EQ(g.percent, NilD);
    // An actual start is what separates the two cases: without it percent is NilD, with it 0. Code
    // that reads percent has to keep these apart, because a zero means started with nothing done.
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
    // A signed 16-bit coordinate ends at 32767. Even at one pixel a day, 200000 days lie about six
    // times beyond that.
    const UInt bar = ScheduleEditorTest_AddBar(f, 200000, 200010);
    rGraphBar g;
    EXPECT_FALSE(f.editor->VPlnSRE_Get_Bar_GraphBar(bar, 1, 0, false, &g));
    // The same distance on the other side. The finish, the end nearest to the origin, is still
    // 200000 days before it, so no part of the bar reaches the range.
    const UInt before = ScheduleEditorTest_AddBar(f, -200010, -200000);
    EXPECT_FALSE(f.editor->VPlnSRE_Get_Bar_GraphBar(before, 1, 0, false, &g));
}

TEST(ScheduleEditorTest, ThreeAdjacentSelectedCellsInOneRowDrawOneFramedBlock) {
    ScheduleEditorTestFixture f;
    f.MakeEditor();
    f.editor->SRE_VDate(false, false);
    // Three neighbouring columns of one section.
    Long first = 0, last = 0;
    // A difference below 2 means fewer than three columns: columns 1 to 2 give 1, columns 1 to 3
    // give 2. If the locked left section is that small, the main section is used instead.
    f.editor->SRE_Get_Sect_Min_Max_ActCNums(cSRE::kSectLockedLeft, 1, &first, &last);
    if (last - first < 2) f.editor->SRE_Get_Sect_Min_Max_ActCNums(cSRE::kSectMain, 1, &first, &last);
    ASSERT_GE(last - first, 2) << "the view model shows three columns in a section";
    f.editor->SRE_Set_Sel_Type(6);
    for (Long c = first; c < first + 3; ++c) f.editor->SRE_Add_Item_To_SelTbl(Cell_SelTL(2, UInt(c)));
    EXPECT_TRUE(f.editor->hasGlowingSelection());

    viewstest::Canvas canvas(1200, 700);
    // Only the overlays are drawn, without the grid beneath, so the pixels sampled below belong to
    // the selection alone.
    f.editor->drawSelectionOverlays(canvas.ctx());
    canvas.take();
    canvas.save("schedule-editor-cell-block");

    Int top = 0, bottom = 0;
    f.editor->SRE_Line_TBRect(2, &top, &bottom);
    // Per cell, index 0 holds the left edge and index 1 the right edge.
    Int edges[4][2];
    for (Long c = first; c < first + 3; ++c) {
        Int section = cSRE::kSectLockedLeft;
        Long lo = 0, hi = 0;
        // The section of a column is found by testing it against the range of the locked left
        // section; outside lo to hi it is taken to be in the main one.
        f.editor->SRE_Get_Sect_Min_Max_ActCNums(section, c, &lo, &hi);
        if (c < lo || c > hi) section = cSRE::kSectMain;
        f.editor->SRE_Column_LRRect(c, section, false, &edges[c - first][0], &edges[c - first][1]);
    }
    // Half the row height keeps the samples away from the top and bottom frame, so a difference
    // found along this row can only come from a vertical edge.
    const int y = (top + bottom) / 2;
    // The centre of the middle cell supplies the plain fill colour with which the other samples
    // are compared. Its alpha must be above zero, or nothing was painted there.
    const viewstest::RGB inside = canvas.at((edges[1][0] + edges[1][1]) / 2, y);
    ASSERT_GT(inside.a, 0);
    // Looks one pixel to either side, because rounding may shift a frame line by one. A channel
    // may differ by up to 2 and still count as fill; a difference of 3 counts as frame.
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
    // The two inner boundaries must look like plain fill. Three cells framed one by one would fail
    // here, while the outer edges alone would still pass.
    EXPECT_FALSE(framedNear(edges[0][1]));
    EXPECT_FALSE(framedNear(edges[1][1]));
    // The right edge is taken as exclusive, so the last pixel inside the block is one to its left.
    EXPECT_TRUE(framedNear(edges[2][1] - 1));
    // Top and bottom of the middle cell are framed.
    const int x = (edges[1][0] + edges[1][1]) / 2;
    auto differs = [&](int px, int py) {
        const viewstest::RGB p = canvas.at(px, py);
        return std::abs(p.r - inside.r) > 2 || std::abs(p.g - inside.g) > 2 || std::abs(p.b - inside.b) > 2 ||
               std::abs(p.a - inside.a) > 2;
    };
    // The line may sit on the outermost pixel row or on the next one inwards, so either is
    // accepted, here and at the bottom.
    EXPECT_TRUE(differs(x, top) || differs(x, top + 1));
    EXPECT_TRUE(differs(x, bottom - 1) || differs(x, bottom - 2));
}

TEST(ScheduleEditorTest, TheGanttViewDrawsTheBarsOfItsLinesOnTheTimeline) {
    ScheduleEditorTestFixture f;
    ASSERT_NE(f.report, nullptr);
    // The report's own records first: the bars go on the lines after them.
    const Long firstLine = f.report->SRpt_RecDisTbl_NumLines() + 1;
    // The two spans do not overlap: day 3 lies only in the first bar and day 7 only in the second.
    // Each row can thus be checked once inside its bar and once outside.
    f.AddActivityWithBar(1, 5);
    f.AddActivityWithBar(6, 9);
    const UInt hidden = f.AddActivityWithBar(3, 8);
    // The returned ID serves as a bar ID here. This bar covers days 3 to 8, so without the hidden
    // bit it would show on day 5, where its row is sampled.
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
        // The first and last pixel rows of the line are left out, which keeps neighbouring lines
        // and row borders from counting.
        for (int y = top + 1; y < bottom - 1; ++y) {
            const viewstest::RGB p = canvas.at(x, y);
            // Pixels with equal red, green and blue are skipped as background or grid. The check
            // therefore depends on the bar's fill being a real colour; a grey or black bar would
            // be missed.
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
    // Both bars get the same style, so the one style record read below supplies the finish point
    // of A as well as the start point of B.
    f.doc->setBarStyleID(a, styleId);
    f.doc->setBarStyleID(b, styleId);
    // The link is stored with the predecessor: A's table receives one leg that names B.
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
    // B was added right after A, so it has the next line. The link therefore has to span two rows,
    // and its two heights are computed from different tops.
    EXPECT_EQ(lineB, lineA + 1);

    rGraphLink link;
    SuccessorsTable stored;
    f.doc->getSuccessorsTable(a, stored);
    // Confirms that the leg was really stored, so that a failure further down points to the
    // drawing record and not to the data.
    ASSERT_EQ(stored.mNumLines, 1);
    ASSERT_NE(f.report->SchedSRpt_LinkStyles(), nullptr);
    ASSERT_GE(f.report->SchedSRpt_LinkStyles()->LinkStyleTbl_NumStyles(), 2);
    ASSERT_TRUE(f.editor->SchedSRE_Get_Bar_GraphLink(a, topA, 1, &link));
    // The end of the link is the bar's coordinate moved by the offset of the style's point. A
    // horizontal offset is added and a vertical one subtracted: with topA = 100 and a vOffset of
    // 3, the height is 100 + 9 - 3 = 106.
    EXPECT_EQ(link.start.h, f.editor->SRE_xCoord_From_Moment(cSRE::kSectMain, finishA) + finishPoint.hOffset);
    EXPECT_EQ(link.start.v, topA + 9 - finishPoint.vOffset);
    EXPECT_EQ(link.end.h, f.editor->SRE_xCoord_From_Moment(cSRE::kSectMain, startB) + startPoint.hOffset);
    EXPECT_EQ(link.end.v, topB + 9 - startPoint.vOffset);
    ASSERT_NE(link.style, nullptr);
    EXPECT_GT(link.style->mArrowHead.length, 0);
    // The arrow belongs to the end at B, where its size is half that of B's start point: a point
    // of size 10 gives 5. The end at A has none.
    EXPECT_EQ(link.endArrowSize, startPoint.size / 2);
    EXPECT_EQ(link.startArrowSize, 0);
    // Compares addresses: the record points at style 2 in the report's own table, so it must not
    // be used once that table is gone.
    EXPECT_EQ(link.style, f.report->SchedSRpt_LinkStyles()->LinkStyleTbl_LinkStyle(2));
    // No second successor.
    EXPECT_FALSE(f.editor->SchedSRE_Get_Bar_GraphLink(a, topA, 2, &link));
}

TEST(ScheduleEditorTest, TheSymbolRadiusOfABarPointIsHalfItsSize) {
    ScheduleEditorTestFixture f;
    const UInt styleId = f.doc->VPlnDB_Get_First_BarStyleID();
    rBarStyle style;
    f.doc->VPlnDB_Get_BarStyle(styleId, &style, false, false);
    // Style 0 gives the fixed radius 5, whereas with a real style the point numbers 0 and 10 lie
    // out of range and give 0.
    EXPECT_EQ(Get_Link_RadOff(f.doc, 1, 0, 1), 5);
    EXPECT_EQ(Get_Link_RadOff(f.doc, 1, styleId, 0), 0);
    EXPECT_EQ(Get_Link_RadOff(f.doc, 1, styleId, 10), 0);
    // Points 1 and 3 are the start and finish of the first part, and 4 is the start of the second,
    // so three numbers go to a part.
    EXPECT_EQ(Get_Link_RadOff(f.doc, 1, styleId, 1), Part_StartPoint(style.parts[0]).size / 2);
    EXPECT_EQ(Get_Link_RadOff(f.doc, 1, styleId, 3), Part_FinishPoint(style.parts[0]).size / 2);
    EXPECT_EQ(Get_Link_RadOff(f.doc, 1, styleId, 4), Part_StartPoint(style.parts[1]).size / 2);
    // The second argument changes what a point number means: point 4 was the start of the second
    // part with 1 and is its finish with 2.
    EXPECT_EQ(Get_Link_RadOff(f.doc, 2, styleId, 4), Part_FinishPoint(style.parts[1]).size / 2);
}

// A filtered and a sorted report both hold the full order for restoring: opening a view on either
// enters restore mode.
TEST(ScheduleEditorTest, OpeningOnASortedReportEntersRestoreModeToo) {
    ScheduleEditorTestFixture f;
    ASSERT_NE(f.report, nullptr);
    // The later bar is added first, so the two records do not come in date order.
    f.AddActivityWithBar(3, 5);
    f.AddActivityWithBar(1, 2);
    f.report->VPlnSRpt_Set_RstrMon(new cRstrMon(f.report));
    cVPlnSort* sort = f.report->VPlnSRpt_New_Sort();
    ASSERT_NE(sort, nullptr);
    sort->VPlnSort_Add_Dflt_SortTL(0, kActivitiesFile, 2, 1);
    f.report->VPlnSRpt_Sort(sort, false, true);
    // The report keeps what it needs for restoring by itself, so the sort can go before the editor
    // is opened.
    DISP_Obj(sort);
    ASSERT_TRUE(f.report->SRpt_Needs_Restored());
    f.doc->DB_Flag_Mod(false, nullptr);
    testsupport::LogCapture log;
    f.MakeEditor();
    EXPECT_TRUE(log.contains("RstrMon - Loading MstrInfo"));
    EXPECT_TRUE(f.doc->DB_Mod());
    // Puts the full order back before the fixture closes the document.
    f.report->SRpt_Restore_Master_Info(false, false);
}

// A new document's view shows the row-id, page-break, information and expand/collapse columns;
// the grid starts right of them, and where the generic editor's does once they are hidden.
TEST(ScheduleEditorTest, TheViewRectangleStartsRightOfTheShownActionColumn) {
    ScheduleEditorTestFixture f;
    f.MakeEditor();
    f.editor->SRE_VDate(false, false);
    // This rectangle leaves the action column out of account, which makes it the baseline for both
    // states of the view.
    const Rect generic = f.editor->SRE_Wnd_UseRect();
    ASSERT_TRUE(f.editor->VPlnSRE_ActnCol_Shown());
    for (Long type : {1, 3, 4, 5}) EXPECT_TRUE(f.editor->isActionColumnVisible(type)) << type;
    EXPECT_FALSE(f.editor->isActionColumnVisible(2));
    // The offset covers the four shown types together, so changing the width of one or the set
    // shown by default changes it. A generic left edge of 10 would put the grid at 89.
    EXPECT_EQ(f.editor->VPlnSRE_ActnCol_Wth_Offset(), 79);
    Rect r = f.editor->SRE_Wnd_ViewRect();
    EXPECT_EQ(r.left, generic.left + 79);
    // The right edge stays where it was: the grid becomes narrower by the offset instead of
    // sliding sideways.
    EXPECT_EQ(r.right, generic.right);
    // The column object may be null. In that case nothing is hidden and the next check fails,
    // rather than the test crashing here.
    if (cActnCol* column = f.report->VPlnSRpt_ActnColObj()) column->ActnCol_Set_Visible(false);
    f.editor->SRE_VDate(false, false);
    EXPECT_FALSE(f.editor->VPlnSRE_ActnCol_Shown());
    EXPECT_EQ(f.editor->VPlnSRE_ActnCol_Wth_Offset(), 0);
    r = f.editor->SRE_Wnd_ViewRect();
    EXPECT_EQ(r.left, generic.left);
}

rEInfo ScheduleEditorTest_WrappingMetrics() {
    rEInfo info;
    info.hInset = 2;
    info.baseline = 11;
    info.lineHeight = 14;
    info.lineBreaks = 2;
    return info;
}

TEST(ScheduleEditorTest, AnItemEditorRedrawsTheWholeItemRectangle) {
    ScheduleEditorTestFixture f;
    f.MakeEditor();
    f.editor->SRE_VDate(false, false);
    // The order is top, left, bottom, right, so this box is 40 high and 120 wide.
    const Rect box{100, 200, 140, 320};
    const Rect clip{0, 0, 700, 1200};
    cStr text("Note");
    auto* item =
        new cSREItemTE(*f.editor, rTInfo{}, ScheduleEditorTest_WrappingMetrics(), box, clip, &text, 0, 0);
    // A recognisable value written into the item's record, so that finding it in the graph record
    // shows that the item was carried over.
    item->mItemRecord.header.placement = 7;
    rGraphTxt record;
    ASSERT_TRUE(item->ItemTE_Get_GraphTxt(&record));
    EXPECT_EQ(record.editor, nullptr);
    EXPECT_EQ(record.item.header.placement, 7);
    EXPECT_EQ(record.rect.top, box.top);
    EXPECT_EQ(record.rect.right, box.right);
    // Earlier redraws would spoil the count, so the list is emptied before the one call that is
    // measured.
    f.host.invalidatedRects.clear();
    item->invalidateEditor();
    ASSERT_EQ(f.host.invalidatedRects.size(), 1u);
    EXPECT_EQ(f.host.invalidatedRects[0].top, box.top);
    EXPECT_EQ(f.host.invalidatedRects[0].left, box.left);
    EXPECT_EQ(f.host.invalidatedRects[0].bottom, box.bottom);
    EXPECT_EQ(f.host.invalidatedRects[0].right, box.right);
    // The item was not handed to the editor, so the test still has to dispose of it.
    DISP_Obj(item);

    // An editor that knows no item redraws as any text editor does.
    auto* plain =
        new cItemTE(*f.editor, rTInfo{}, ScheduleEditorTest_WrappingMetrics(), box, clip, &text, 0, 0);
    EXPECT_FALSE(plain->ItemTE_Get_GraphTxt(&record));
    f.host.invalidatedRects.clear();
    plain->invalidateEditor();
    // The plain class asks the host for no rectangle of its own, whereas the class above adds the
    // item's box.
    EXPECT_TRUE(f.host.invalidatedRects.empty());
    DISP_Obj(plain);
}

TEST(ScheduleEditorTest, TypingIntoATextBlockGrowsItAndDeletingDoesNotShrinkIt) {
    ScheduleEditorTestFixture f;
    f.MakeEditor();
    f.editor->SRE_VDate(false, false);
    // The box is 18 high and 60 wide. One line of height 14 fits and two, at 28, do not, so text
    // that wraps must make it grow.
    const Rect box{100, 200, 118, 260};
    cStr text("One");
    auto* item = new cSREItemTE(*f.editor, rTInfo{}, ScheduleEditorTest_WrappingMetrics(), box,
                                Rect{0, 0, 700, 1200}, &text, 0, 0);
    item->mOwnerSRE = f.editor;
    // The editor takes hold of the item here, and the next line gives up the test's own hold. The
    // pointer stays usable only until setUtilTE(nullptr) at the end.
    f.editor->setUtilTE(item);
    DISP_Obj(item);
    cStr longer("one two three four five six seven eight nine ten eleven twelve");
    item->TE_Set_TE_String(&longer, 0, 0);
    item->TE_ShrinkExpand_TERect();
    // Without wrapping there would be no reason to grow, and the checks on the bottom edge would
    // prove nothing.
    ASSERT_GT(item->TE_NumTxtLines(), 1);
    const Int grown = item->TE_TERect().bottom;
    EXPECT_GT(grown, box.bottom);
    EXPECT_EQ(grown, item->TE_Calc_TERect_Bottom());
    // Growth moves the bottom edge alone; the top, left and right edges stay put.
    EXPECT_EQ(item->TE_TERect().top, box.top);
    EXPECT_EQ(item->TE_TERect().left, box.left);
    EXPECT_EQ(item->TE_TERect().right, box.right);
    item->TE_Set_TE_String(&text, 0, 0);
    item->TE_ShrinkExpand_TERect();
    // Despite the name of the method, the short text leaves the bottom edge where the long one had
    // pushed it.
    EXPECT_EQ(item->TE_TERect().bottom, grown);
    f.editor->setUtilTE(nullptr);
}

// Stands in for a real window: it reports itself on screen and active, and showing it does
// nothing, so commands can run without a user interface.
struct ScheduleEditorTest_Window : IUndoWindow {
    bool Wnd_OnScreen() const override { return true; }
    bool Wnd_Active() const override { return true; }
    void Wnd_Show() override {}
};

// The undo commands reach the editor and its view model through the editor's adapter: a row
// height command undoes and redoes on the schedule view's own rows.
TEST(ScheduleEditorTest, TheUndoCommandsUndoAndRedoThroughTheEditor) {
    ScheduleEditorTestFixture f;
    const GanttFixture::ABC abc = f.BuildABC();
    IEditCmdView* view = f.editor->SRE_EditCmdView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->EditView_Document(), f.doc);
    IEditCmdViewModel* model = view->EditView_ViewModel();
    ASSERT_NE(model, nullptr);
    const Long line = f.LineOf(abc.activityB);
    // Set through the interface and read from the report, which shows that the adapter works on
    // the same rows and not on a copy.
    model->SRpt_Set_LineHth(line, 24);
    EXPECT_EQ(f.report->SRpt_LineHth(line), 24);

    ScheduleEditorTest_Window window;
    auto* command = new cCmdSzLine(view);
    // Must run while the height is still 24, since this is the value the undo brings back. The new
    // height 50 is set after it and before the command is loaded.
    cCommandManager::buildCommand(*command, &window, nullptr, kUndoLabelCollection, kUndoLabelSzLine,
                                  Long(line));
    f.report->SRpt_Set_LineHth(line, 50, false);
    cCommandManager::loadCommand(*command);
    // One function does both directions: the first call undoes, taking 50 back to 24, and the
    // second redoes, returning to 50.
    DO_CurCmnd();
    EXPECT_EQ(f.report->SRpt_LineHth(line), 24);
    DO_CurCmnd();
    EXPECT_EQ(f.report->SRpt_LineHth(line), 50);
    // Dropped while the window it was built with, a local of this test, still exists.
    DISP_CurCmnd();

    // Columns by their combined numbers, as the selection holds them.
    const Long main = f.report->SRpt_ActCRptCNum_ColNum(f.report->SRpt_Main_DisColNum());
    EXPECT_EQ(model->SRpt_ColType(main), kColType_Grid);
    // Written by the combined number and read back by the display number as well, so both
    // numberings must lead to the same column.
    model->SRpt_Set_Rpt_ColWth(main, 123);
    EXPECT_EQ(f.report->SRpt_Rpt_ColWth(f.report->SRpt_Main_DisColNum()), 123);
    EXPECT_EQ(model->SRpt_Rpt_ColWth(main), 123);
    const Long timeline = f.report->SRpt_First_Sched_ColNum();
    // A view without a timeline column gives no positive number here, and the check is then
    // skipped.
    if (timeline > 0) {
        EXPECT_EQ(model->SRpt_ColType(timeline), kColType_Timeline);
    }

    // A's bar is the first item of its line; its first link goes to B.
    rLnkItemRec link;
    ASSERT_TRUE(model->SchedSRpt_Get_Item_Link(f.LineOf(abc.activityA), 1, 1, &link));
    EXPECT_EQ(link.kind, kBarsFile);
    EXPECT_EQ(link.item, abc.barA);
    EXPECT_EQ(link.other, abc.barB);
    // Link numbers count from 1, and A has a single link, so the second is refused.
    EXPECT_FALSE(model->SchedSRpt_Get_Item_Link(f.LineOf(abc.activityA), 1, 2, &link));

    // The selection the commands restore is the editor's.
    view->Util_Undo_Sel();
    view->SRE_Flag_Item_Sel(kSel_Items, Item_SelTL(f.LineOf(abc.activityB), kBarsFile, abc.barB));
    EXPECT_EQ(view->SRE_SelType(), kSel_Items);
    EXPECT_EQ(f.editor->SRE_Sel_Type(), kSel_Items);
    ASSERT_NE(view->SRE_SelTbl(), nullptr);
    // One line in the table shows that the earlier selection was dropped and only B's bar was
    // flagged.
    EXPECT_EQ(view->SRE_SelTbl()->mNumLines, 1);
}

TEST(ScheduleEditorTest, AColumnWithoutAFieldIsText) {
    ScheduleEditorTestFixture f;
    f.MakeEditor();
    // No column has this number, so no field can be found and the type falls back to 1.
    EXPECT_EQ(f.editor->DataTypeForColumn(30000), 1);
    cFld* name = f.doc->DB_Fld(kActivitiesFile, 2);
    ASSERT_NE(name, nullptr);
    // The main display column shows field 2 of the activities, so its type must come from that
    // field and not from the fallback.
    EXPECT_EQ(f.editor->DataTypeForColumn(f.report->SRpt_Main_DisColNum()), name->FieldDataType());
}

}  // namespace
