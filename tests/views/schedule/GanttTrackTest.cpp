// The Gantt view's press tracking on the fixture's A, B and C: drawing links with the link tool,
// dragging a link's end to another bar or off every bar, drawing new bars with the bar tool, the
// outline control, row insertion and the usage graph's heading band; undo and redo of each edit
// bring the bar, link and item records back byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "core/date/rMoment.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "core/undo/cCmnd.h"
#include "database/db/rValue.h"
#include "database/file/cFileObj.h"
#include "database/objfield/ObjRef.h"
#include "document/cVPlnDB.h"
#include "document/commands/EditCmdView.h"
#include "document/commands/cOldValCmd.h"
#include "document/data/cActData.h"
#include "document/items/rSchdlItem.h"
#include "engine/calendar/cWrkCal.h"
#include "engine/links/rLink.h"
#include "engine/units/UnitsManager.h"
#include "support/GanttFixture.h"
#include "support/ScriptedPointer.h"
#include "viewengine/text/cChoicLst.h"
#include "viewengine/text/cTE.h"
#include "viewengine/track/cTrackingManager.h"
#include "viewmodel/graph/ResourceUsageGraphData.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/ViewsTestSupport.h"
#include "views/schedule/editor/rItemTrackingData.h"
#include "views/schedule/gantt/cResourceUsageHeightTrackingManager.h"
#include "views/schedule/gantt/cSchedSRE.h"
#include "views/schedule/graphics/GraphRecords.h"

namespace {

// Every stored value of the bars, text blocks and pictures, and every leader line, by
// (file, record, field); leader lines take field 1000 + their number.

struct GanttTrackTest_Fixture : GanttFixture {
    GanttTrackTest_Fixture() : GanttFixture(viewstest::NewDocument, viewstest::CloseDocument) {
        DISP_CurCmnd();
        abc = BuildABC();
        for (UInt bar : {abc.barA, abc.barB, abc.barC}) Schedulable(bar);
        doc->setProjectStart(rMoment(report->SRpt_StartMom().day + 1, 480));
        // The links as the program draws them: on the document's default lag calendar.
        report->addLink(abc.barA, abc.barB, kLink_FinishToStart, 0, kLagCal_Default);
        report->addLink(abc.barB, abc.barC, kLink_FinishToStart, 0, kLagCal_Default);
        Recalculate();
    }
    // A duration that the scheduling keeps.
    void Schedulable(UInt bar) {
        doc->DB_Set_Double(kBarsFile, 5, bar, 3.0);
        doc->setRevisedDuration(bar, 3.0);
    }
    // The calculated fields as an edit's recalculation leaves them, so that a comparison
    // sees only what the edit changed.
    void Recalculate() {
        editor->recalculate();
        editor->SRE_VDate(false, false);
    }
    ~GanttTrackTest_Fixture() { DISP_CurCmnd(); }

    Point Start(UInt bar) const {
        const rGraphBar g = Graph(bar);
        return Point{g.centreY, Int(g.startX + 1)};
    }
    Point Finish(UInt bar) const {
        const rGraphBar g = Graph(bar);
        return Point{g.centreY, Int(g.finishX - 1)};
    }
    // A point of the bar's body, fraction tenths of the way from its start to its finish.
    Point Body(UInt bar, Int tenths) const {
        const rGraphBar g = Graph(bar);
        return Point{g.centreY, Int(g.startX + (g.finishX - g.startX) * tenths / 10)};
    }
    // The timeline at noon of a day, on the line, halfway down the row.
    Point Empty(Long line, Long day, Int minute = 720) const {
        Long top = 0, bottom = 0;
        editor->SRE_Line_32_TBRect(line, &top, &bottom);
        const rMoment origin = report->SRpt_StartMom();
        return Point{Int((top + bottom) / 2),
                     editor->SRE_xCoord_From_Moment(cSRE::kSectMain, rMoment(origin.day + day, minute))};
    }
    rSREA Analyze(Point p) {
        rSREA a;
        Int cursor = 0;
        editor->SRE_Analyze_Point(p, 2, &a, &cursor);
        return a;
    }
    // Presses at from, drags to to and releases there.
    void Drag(Point from, Point to, KeyModifiers keys = {}) {
        ScriptedPointer pointer;
        pointer.press(from.h, from.v, keys).dragTo(to.h, to.v, keys).release(to.h, to.v, keys);
        editor->Util_Mouse_Contents(from, 1);
    }
    std::vector<rSuccLinkTL> Successors(UInt bar) const {
        Long count = 0;
        const rSuccLinkTL* lines = doc->getSuccessorLines(bar, count);
        return lines ? std::vector<rSuccLinkTL>(lines, lines + count) : std::vector<rSuccLinkTL>();
    }
    // The records as undo must give them back.
    GanttRecords Records() const { return DocumentRecords({.notCriticalAsEmpty = true}); }
    // Undoes the current command and checks the records against before, then redoes it and
    // checks them against after.
    void UndoRedo(const GanttRecords& before, const GanttRecords& after) {
        ASSERT_NE(CurCmnd, nullptr);
        ASSERT_TRUE(CurCmnd->Cmnd_Undo());
        EXPECT_EQ(RecordsDiff(before, Records()), "") << "undo";
        ASSERT_TRUE(CurCmnd->Cmnd_Redo());
        EXPECT_EQ(RecordsDiff(after, Records()), "") << "redo";
    }

    ABC abc;
};

// ---- Drawing links ----

TEST(GanttTrackTest, TheLinkToolLinksTheEndsItIsDrawnBetween) {
    struct Case {
        const char* name;
        bool fromFinish;
        Int toTenths;  // where on C's body the release is (0 its start, 10 its finish)
        Int type;
    };
    const Case cases[] = {
        {"finish to start", true, 0, kLink_FinishToStart},
        {"start to finish", false, 10, kLink_StartToFinish},
        {"finish to finish", true, 10, kLink_FinishToFinish},
        {"start to start", false, 0, kLink_StartToStart},
        // The right 30 % of the body proposes the finish, the rest the start.
        {"finish to the body's right", true, 8, kLink_FinishToFinish},
        {"finish to the body's left", true, 6, kLink_FinishToStart},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GanttTrackTest_Fixture f;
        f.report->VPlnSRpt_Set_ToolID(3);
        const Point from = c.fromFinish ? f.Finish(f.abc.barA) : f.Start(f.abc.barA);
        const Point to = c.toTenths == 0    ? f.Start(f.abc.barC)
                         : c.toTenths == 10 ? f.Finish(f.abc.barC)
                                            : f.Body(f.abc.barC, c.toTenths);
        ASSERT_EQ(f.Analyze(from).type, 46);
        const GanttRecords before = f.Records();
        f.Drag(from, to);
        const std::vector<rSuccLinkTL> succ = f.Successors(f.abc.barA);
        ASSERT_EQ(succ.size(), 2u);
        EXPECT_EQ(succ[1].bar, f.abc.barC);
        EXPECT_EQ(succ[1].link.type, c.type);
        EXPECT_EQ(succ[1].link.lag, 0);
        EXPECT_EQ(CurCmnd ? CurCmnd->Cmnd_LabelIndex() : 0, kUndoLabelCngeSelBars);
        // The tool goes back to the arrow.
        EXPECT_EQ(f.report->VPlnSRpt_ToolID(), 1);
        const GanttRecords after = f.Records();
        EXPECT_NE(after, before);
        f.UndoRedo(before, after);
    }
}

TEST(GanttTrackTest, ALinkReleasedOverItsSourceOrEmptySpaceAddsNothing) {
    GanttTrackTest_Fixture f0;
    const Point targets[] = {f0.Body(f0.abc.barA, 3), f0.Empty(3, 20)};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i == 0 ? "over the source" : "over empty space");
        GanttTrackTest_Fixture f;
        f.report->VPlnSRpt_Set_ToolID(3);
        const GanttRecords before = f.Records();
        f.Drag(f.Finish(f.abc.barA), targets[i]);
        EXPECT_EQ(f.Records(), before);
        EXPECT_EQ(CurCmnd, nullptr);
        EXPECT_EQ(f.Successors(f.abc.barA).size(), 1u);
    }
}

TEST(GanttTrackTest, ALinkToAPredecessorIsRefusedAndHighlightsNothing) {
    GanttTrackTest_Fixture f;
    f.report->VPlnSRpt_Set_ToolID(3);
    const GanttRecords before = f.Records();
    // C after A would close the loop A, B, C.
    f.Drag(f.Finish(f.abc.barC), f.Start(f.abc.barA));
    EXPECT_EQ(f.Records(), before);
    EXPECT_EQ(CurCmnd, nullptr);
    EXPECT_TRUE(f.Successors(f.abc.barC).empty());
}

// ---- Moving a link's end ----

struct GanttTrackTest_LinkEnd : GanttTrackTest_Fixture {
    GanttTrackTest_LinkEnd() {
        // D on line 4, clear of the text block, the picture and their leaders.
        barD = AddActivityWithBar(14, 16);
        Schedulable(barD);
        MakeEditor();
        editor->SRE_VDate(false, false);
        Recalculate();
        lineB = LineOf(abc.activityB);
    }
    // B's link to C: selected, then its end handle pressed with the link tool and dragged.
    void DragEnd(Point to) {
        editor->SRE_Sel_Item(9, 0, LnkItem_SelTL(lineB, 1, 1));
        report->VPlnSRpt_Set_ToolID(3);
        Long top = 0, bottom = 0;
        editor->SRE_Line_32_TBRect(lineB, &top, &bottom);
        rGraphLink link;
        ASSERT_TRUE(editor->SchedSRE_Get_Bar_GraphLink(abc.barB, top, 1, &link));
        const Point end{Int(link.end.v), Int(link.end.h)};
        const rSREA a = Analyze(end);
        ASSERT_EQ(a.type, ATyp_SchedLnkItem2);
        ASSERT_EQ(cSchedSRE::SchedSREA_Part(a), 4);
        Drag(end, to);
    }
    UInt barD = 0;
    Long lineB = 0;
};

TEST(GanttTrackTest, ALinkEndDroppedOnAnotherBarsFinishBecomesFinishToFinish) {
    GanttTrackTest_LinkEnd f;
    const GanttRecords before = f.Records();
    f.DragEnd(f.Finish(f.barD));
    const std::vector<rSuccLinkTL> succ = f.Successors(f.abc.barB);
    ASSERT_EQ(succ.size(), 1u);
    EXPECT_EQ(succ[0].bar, f.barD);
    EXPECT_EQ(succ[0].link.type, kLink_FinishToFinish);
    EXPECT_EQ(CurCmnd ? CurCmnd->Cmnd_LabelIndex() : 0, kUndoLabelMoveLink);
    // The moved link is selected again.
    EXPECT_EQ(f.editor->SRE_Sel_Type(), 9);
    const GanttRecords after = f.Records();
    f.UndoRedo(before, after);
}

TEST(GanttTrackTest, ALinkEndDroppedOnEmptySpaceDeletesTheLink) {
    GanttTrackTest_LinkEnd f;
    const GanttRecords before = f.Records();
    f.DragEnd(f.Empty(5, 20));
    EXPECT_TRUE(f.Successors(f.abc.barB).empty());
    EXPECT_EQ(CurCmnd ? CurCmnd->Cmnd_LabelIndex() : 0, kUndoLabelClear);
    f.UndoRedo(before, f.Records());
    EXPECT_TRUE(f.Successors(f.abc.barB).empty()) << "redo deletes the link again";
}

TEST(GanttTrackTest, APressOnALinksMiddleOnlySelectsIt) {
    GanttTrackTest_LinkEnd f;
    const GanttRecords before = f.Records();
    f.report->VPlnSRpt_Set_ToolID(3);
    Long top = 0, bottom = 0;
    f.editor->SRE_Line_32_TBRect(f.lineB, &top, &bottom);
    rGraphLink link;
    ASSERT_TRUE(f.editor->SchedSRE_Get_Bar_GraphLink(f.abc.barB, top, 1, &link));
    rSREA a;
    a.type = ATyp_SchedLnkItem2;
    a.line = f.lineB;
    a.value2 = 1;
    a.column = 1;
    cSchedSRE::SchedSREA_Set_Item(&a, 1, f.abc.barB, 3);
    ScriptedPointer pointer;
    pointer.press(Int(link.start.h), Int(link.start.v)).dragTo(f.Finish(f.barD).h, f.Finish(f.barD).v);
    f.editor->SRE_Track_SchedLnkItem(Point{Int(link.start.v), Int(link.start.h)}, 1, a);
    EXPECT_EQ(f.Records(), before);
    EXPECT_EQ(f.editor->SRE_Sel_Type(), 9);
    EXPECT_TRUE(f.editor->SRE_Item_Selected(9, nullptr, LnkItem_SelTL(f.lineB, 1, 1)));
}

TEST(GanttTrackTest, MovingALinkEndKeepsItsNumberAmongTheSourcesLinks) {
    GanttTrackTest_LinkEnd f;
    // B gets a second successor after C; C's link stays the first.
    ASSERT_TRUE(f.report->addLink(f.abc.barB, f.barD, kLink_FinishToStart, 0, kLagCal_Default));
    const UInt barE = f.AddActivityWithBar(18, 20);
    f.Schedulable(barE);
    f.MakeEditor();
    f.editor->SRE_VDate(false, false);
    rLink link;
    link.type = kLink_FinishToStart;
    ASSERT_TRUE(f.editor->SchedSRE_Move_BarLink(f.abc.barB, f.abc.barC, barE, link, 3, 0));
    const std::vector<rSuccLinkTL> succ = f.Successors(f.abc.barB);
    ASSERT_EQ(succ.size(), 2u);
    EXPECT_EQ(succ[0].bar, barE);
    EXPECT_EQ(succ[0].link.type, kLink_FinishToFinish);
    EXPECT_EQ(succ[1].bar, f.barD);
    // A refused end (D after B already) leaves the link where it was.
    EXPECT_FALSE(f.editor->SchedSRE_Move_BarLink(f.abc.barB, barE, f.abc.barA, link, 1, 0));
    EXPECT_EQ(f.Successors(f.abc.barB)[0].bar, barE);
}

// ---- New bars ----

TEST(GanttTrackTest, ANewBarStartsAtTheClosestWorkingTimeWithAStartConstraint) {
    struct Case {
        const char* name;
        bool milestone;
    };
    for (const Case c : {Case{"bar", false}, Case{"milestone", true}}) {
        SCOPED_TRACE(c.name);
        GanttTrackTest_Fixture f;
        f.doc->setDurationUnits(UnitsManager::kWorkDays);
        if (c.milestone) f.doc->setCurrentBarStyleId(f.doc->VPlnDB_Get_First_MilestoneStyleID());
        f.report->VPlnSRpt_Set_ToolID(2);
        // 5:00 on a Tuesday on line 5, below the three rows: 8:00 is closer than the day before's
        // end of work.
        const Point press = f.Empty(5, 23, 300);
        ASSERT_EQ(f.Analyze(press).type, ATyp_SchedCont);
        rMoment expected = f.editor->SRE_Moment_From_xCoord(cSRE::kSectMain, press.h);
        const rMoment pressed = expected;
        f.doc->getProjectWorkCalendar(kThisFileGUID)->snapClosestDate(expected, 3);
        ASSERT_FALSE(expected == pressed);
        const UInt highest = f.doc->DB_File(kBarsFile)->File_Highest_RecID();
        const GanttRecords before = f.Records();
        f.Drag(press, press);
        const UInt bar = f.doc->DB_File(kBarsFile)->File_Highest_RecID();
        ASSERT_GT(bar, highest);
        EXPECT_EQ(CurCmnd ? CurCmnd->Cmnd_LabelIndex() : 0, kUndoLabelNewBar);
        rMoment constraint, start, finish;
        Double duration = -1;
        f.doc->getConstraintMoment(bar, constraint);
        f.doc->getScheduledStartMoment(bar, start);
        f.doc->getScheduledFinishMoment(bar, finish);
        f.doc->getScheduledDuration(bar, duration);
        EXPECT_EQ(f.doc->getConstraintType(bar), 3u);
        EXPECT_TRUE(constraint == expected);
        EXPECT_TRUE(start == expected) << start.day << " " << start.minute << " / " << expected.day << " "
                                       << expected.minute << " pressed " << pressed.day << " "
                                       << pressed.minute << " finish " << finish.day << " " << finish.minute;
        EXPECT_EQ(duration, 0.0);
        if (c.milestone) {
            EXPECT_TRUE(finish.isEmpty() || finish == start);
        }
        EXPECT_EQ(f.LineOf(UInt(f.doc->DB_Get_Int(kBarsFile, kBarsFile, 27, bar))), 5);
        EXPECT_EQ(f.report->VPlnSRpt_ToolID(), 1);
        const GanttRecords after = f.Records();
        f.UndoRedo(before, after);
    }
}

// ---- The outline control and inserted rows ----

TEST(GanttTrackTest, TheOutlineControlCollapsesAndExpandsAnActivityWithoutUndo) {
    GanttTrackTest_Fixture f;
    const Long lineB = f.LineOf(f.abc.activityB);
    // Activities with outline data of their own, as the program makes them.
    for (UInt activity : {f.abc.activityA, f.abc.activityB, f.abc.activityC}) {
        cObj* data = f.doc->VPlnDB_Clone_Dflt_RecData(kActivitiesFile, 1);
        ASSERT_NE(data, nullptr);
        if (f.doc->DB_Put_Value(kActivitiesFile, 1, activity, ObjRef_Value(&data)) != 0) DISP_Obj(data);
    }
    f.report->renumberRowIDField();
    ASSERT_TRUE(f.report->SchedSRpt_Shift_Activity_Level(f.LineOf(f.abc.activityC), 1, nullptr));
    f.editor->SRE_VDate(false, false);
    const Long lines = f.editor->SRE_NumLines();
    rSREA a;
    a.type = 47;
    a.line = lineB;
    auto collapsed = [&] {
        const auto* data = dynamic_cast<cActData*>(f.report->VPlnSRpt_DB_RecData(f.abc.activityB));
        return data && data->ActData_Collapsed();
    };
    ASSERT_FALSE(collapsed());
    EXPECT_EQ(f.report->SchedSRpt_Activity_Level(f.LineOf(f.abc.activityC)), 2);
    EXPECT_TRUE(f.report->SchedSRpt_Activity_Compactable(lineB, false))
        << lineB << " " << f.LineOf(f.abc.activityC);
    f.editor->SchedSRE_Track_ActComp(Point{0, 0}, a);
    f.editor->SRE_VDate(false, false);
    EXPECT_TRUE(collapsed());
    EXPECT_EQ(f.editor->SRE_NumLines(), lines - 1);
    EXPECT_EQ(CurCmnd, nullptr);
    f.editor->SchedSRE_Track_ActComp(Point{0, 0}, a);
    f.editor->SRE_VDate(false, false);
    EXPECT_FALSE(collapsed());
    EXPECT_EQ(f.editor->SRE_NumLines(), lines);
}

TEST(GanttTrackTest, AnInsertedRowTakesTheSelectionKindThatWasCurrent) {
    GanttTrackTest_Fixture f;
    const Long lines = f.report->SRpt_RecDisTbl_NumLines();
    rSREA a;
    a.type = ATyp_InsRptLine;
    a.line = 2;
    a.column = 0;
    f.editor->SRE_Track_InsRptLine(Point{0, 0}, a);
    EXPECT_EQ(f.report->SRpt_RecDisTbl_NumLines(), lines + 1);
    EXPECT_EQ(f.LineOf(f.abc.activityB), 3);
    EXPECT_EQ(f.editor->SRE_Sel_Type(), 5);
    EXPECT_TRUE(f.editor->SRE_Item_Selected(5, nullptr, Cell_SelTL(2, 0)));
}

// ---- The usage graph's heading band ----

TEST(GanttTrackTest, TheUsageBandsTopEdgeDragsItsHeight) {
    GanttTrackTest_Fixture f;
    ResourceUsageGraphData& graph = f.report->SRpt_RsrcUsageGraph();
    graph.mGraphHeight = 100;
    rSREA a;
    a.type = 35;
    f.editor->SRE_Track_ResourceUsage(Point{500, 300}, a);
    ZOV::cTrackingManager* manager = f.editor->trackingManager();
    ASSERT_NE(dynamic_cast<ZOV::cResourceUsageHeightTrackingManager*>(manager), nullptr);
    manager->trackToPoint(Point{450, 300});
    EXPECT_EQ(graph.mGraphHeight, 150);
    manager->trackToPoint(Point{-5000, 300});
    EXPECT_EQ(graph.mGraphHeight, 2000);
    manager->trackToPoint(Point{900, 300});
    EXPECT_EQ(graph.mGraphHeight, 55);
    manager->finishTrackingOperation();
    f.editor->setTrackingManager(nullptr);
}

TEST(GanttTrackTest, TheUsageNameBoxListsEveryResourceInRecordOrder) {
    GanttTrackTest_Fixture f;
    cFileObj* resources = f.doc->DB_File(7);
    ASSERT_NE(resources, nullptr);
    const char* names[] = {"Crane", "", "Alice"};
    std::vector<UInt> ids;
    for (const char* n : names) {
        const UInt id = resources->File_New_RecID();
        std::wstring w(n, n + std::strlen(n));
        f.doc->setResourceName(id, w);
        ids.push_back(id);
    }
    f.report->SRpt_RsrcUsageGraph().mResourcesBySelection = false;
    f.report->SRpt_RsrcUsageGraph().mGraphResourceID = Long(ids[0]);
    rSREA a;
    a.type = 36;
    ScriptedPointer pointer;
    f.editor->SRE_Track_ResourceUsage(Point{600, 20}, a);
    cTE* te = f.editor->utilTE();
    ASSERT_NE(te, nullptr);
    cChoicLst* list = te->TE_ChoicLst();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->ChoicLst_LimitToList());
    ASSERT_EQ(list->ChoicLst_NumChoices(), 3);
    for (Int i = 1; i <= 3; ++i) {
        cStr s;
        list->ChoicLst_Get_Str(i, &s);
        std::wstring w;
        s.Str_Get(w);
        EXPECT_EQ(w, std::wstring(names[i - 1], names[i - 1] + std::strlen(names[i - 1]))) << i;
    }
    cStr shown;
    te->TE_Cpy_String(shown);
    std::wstring w;
    shown.Str_Get(w);
    EXPECT_EQ(w, L"Crane");
    EXPECT_EQ(f.report->SRpt_RsrcUsageGraph().mGraphResourceID, Long(ids[0]));
}

}  // namespace

// ---- A whole bar drag from the press ----

TEST(GanttTrackTest, ABodyDragOfTwoDaysMovesAAndRecalculatesBAndCAndUndoes) {
    GanttTrackTest_Fixture f;
    // A's text block goes right of the bars, so that a press on A's body reaches the bar.
    f.doc->DB_Set_Long(kTextBlocksFile, 1, f.abc.textBlock, f.report->SRpt_StartMom().day + 30);
    f.doc->setDurationUnits(UnitsManager::kWorkDays);
    f.Recalculate();
    auto moments = [&](UInt bar) {
        rMoment s, e;
        f.doc->getScheduledStartMoment(bar, s);
        f.doc->getScheduledFinishMoment(bar, e);
        return std::make_pair(s, e);
    };
    const auto a0 = moments(f.abc.barA), b0 = moments(f.abc.barB), c0 = moments(f.abc.barC);
    Double d0 = 0;
    f.doc->getScheduledDuration(f.abc.barA, d0);
    const GanttRecords before = f.Records();
    f.report->VPlnSRpt_Set_ToolID(1);
    const Point body = f.Body(f.abc.barA, 5);
    ASSERT_EQ(f.Analyze(body).type, ATyp_SchedItem);
    const rMoment origin = f.report->SRpt_StartMom();
    const Int day = Int(f.editor->SRE_xCoord_From_Moment(cSRE::kSectMain, rMoment(origin.day + 2, 0)) -
                        f.editor->SRE_xCoord_From_Moment(cSRE::kSectMain, rMoment(origin.day + 1, 0)));
    f.Drag(body, Point{body.v, Int(body.h + 2 * day)});

    const auto a1 = moments(f.abc.barA), b1 = moments(f.abc.barB), c1 = moments(f.abc.barC);
    Double moved = 0, d1 = 0;
    cWrkCal* calendar = f.doc->getProjectWorkCalendar(kThisFileGUID);
    ASSERT_NE(calendar, nullptr);
    calendar->calculateUnits(a0.first, a1.first, moved, UnitsManager::kWorkDays);
    EXPECT_DOUBLE_EQ(moved, 2.0) << "two working days later";
    f.doc->getScheduledDuration(f.abc.barA, d1);
    EXPECT_DOUBLE_EQ(d1, d0) << "the duration stays";
    EXPECT_TRUE(b0.first < b1.first) << "B follows A";
    EXPECT_TRUE(c0.first < c1.first) << "C follows B";
    EXPECT_EQ(CurCmnd ? CurCmnd->Cmnd_LabelIndex() : 0, kUndoLabelMove);

    ASSERT_NE(CurCmnd, nullptr);
    ASSERT_TRUE(CurCmnd->Cmnd_Undo());
    EXPECT_TRUE(moments(f.abc.barA) == a0) << "A's exact dates come back";
    EXPECT_TRUE(moments(f.abc.barB) == b0);
    EXPECT_TRUE(moments(f.abc.barC) == c0);
    EXPECT_EQ(GanttFixture::RecordsDiff(before, f.Records()), "");
}

namespace {

// A scripted pointer that draws the view and its tracking overlay at one of its waits.
class GanttTrackTest_DrawingPointer : public ScriptedPointer {
public:
    GanttTrackTest_DrawingPointer(GanttTrackTest_Fixture& f, int atWait, viewstest::Canvas& all,
                                  viewstest::Canvas& overlayOnly)
        : mF(f), mAt(atWait), mAll(all), mOverlay(overlayOnly) {}
    MouseTrackingResult TrackMouseLocation(double timeout, Point* global, Long* error) override {
        if (waits() == mAt) {
            mF.editor->SRE_Draw(mAll.ctx());
            if (ZOV::DrawingFunctionObject* overlay = mF.host.trackingDrawingFunction()) {
                overlay->draw(mAll.ctx());
                overlay->draw(mOverlay.ctx());
                drew = true;
            }
        }
        return ScriptedPointer::TrackMouseLocation(timeout, global, error);
    }
    bool drew = false;

private:
    GanttTrackTest_Fixture& mF;
    int mAt;
    viewstest::Canvas& mAll;
    viewstest::Canvas& mOverlay;
};

}  // namespace

// The rubber line of a link being drawn runs from A's finish to the pointer, inside the
// timeline, and C shows selected as the proposed target.
TEST(GanttTrackTest, TheLinkBeingDrawnShowsAsARubberLineToTheTarget) {
    GanttTrackTest_Fixture f;
    f.report->VPlnSRpt_Set_ToolID(3);
    viewstest::Canvas all(1200, 700), overlayOnly(1200, 700);
    const Point from = f.Finish(f.abc.barA), to = f.Start(f.abc.barC);
    // Count the moves first, then draw at the last one (the pointer over C's start).
    ScriptedPointer counter;
    counter.press(from.h, from.v).dragTo(to.h, to.v);
    int moves = 0;
    while (!counter.finished()) {
        Point p;
        counter.TrackMouseLocation(0, &p, nullptr);
        ++moves;
    }
    GanttTrackTest_DrawingPointer pointer(f, moves, all, overlayOnly);
    pointer.press(from.h, from.v).dragTo(to.h, to.v).rest().release(to.h, to.v);
    f.editor->Util_Mouse_Contents(from, 1);
    ASSERT_TRUE(pointer.drew);
    all.take();
    all.save("gantt-link-drawing");
    overlayOnly.take();
    const Rect t = f.editor->SRE_SchedRect(cSRE::kSectMain);
    EXPECT_GT(overlayOnly.paintedIn(std::min(from.h, to.h), std::min(from.v, to.v) - 3,
                                    std::max(from.h, to.h) + 1, std::max(from.v, to.v) + 3),
              20);
    EXPECT_EQ(overlayOnly.paintedIn(0, 0, t.left, 700), 0) << "clipped to the timeline";
    EXPECT_EQ(f.Successors(f.abc.barA).size(), 2u);
}

// The text block's leader, dragged by its end from B's start onto C's start: the leader leads to
// C's start; undo and redo give the item and bar records back.
TEST(GanttTrackTest, ALeaderEndDroppedOnABarAttachesToThatBarsEnd) {
    GanttTrackTest_LinkEnd f;
    const Long lineA = f.LineOf(f.abc.activityA);
    Long count = 0;
    const rRowItemTL* items = f.doc->getActivityItemLines(f.abc.activityA, count);
    Long position = 0;
    for (Long i = 0; items && i < count; ++i)
        if (items[i].file == Int(kTextBlocksFile) && items[i].id == f.abc.textBlock) position = i + 1;
    ASSERT_GT(position, 0);
    f.editor->SRE_Sel_Item(9, 0, LnkItem_SelTL(lineA, UInt(position), 1));
    f.report->VPlnSRpt_Set_ToolID(3);
    Long top = 0, bottom = 0;
    f.editor->SRE_Line_32_TBRect(lineA, &top, &bottom);
    rGraphLink link;
    ASSERT_TRUE(f.editor->SchedSRE_Get_Item_GraphLink(kTextBlocksFile, f.abc.textBlock, 1, top, &link));
    const Point end{Int(link.end.v), Int(link.end.h)};
    const rSREA a = f.Analyze(end);
    ASSERT_EQ(cSchedSRE::SchedSREA_ItemType(a), Int(kTextBlocksFile));
    ASSERT_EQ(cSchedSRE::SchedSREA_Part(a), 4);
    const GanttRecords before = f.Records();
    f.Drag(end, f.Start(f.abc.barC));
    rLeaderTL leader;
    ASSERT_TRUE(f.doc->VPlnDB_Get_Item_Leader(kTextBlocksFile, f.abc.textBlock, 1, &leader));
    EXPECT_EQ(leader.kind, kLeader_ToItem);
    EXPECT_EQ(leader.toItem.target, f.abc.barC);
    EXPECT_EQ(leader.toItem.value, 1u);
    EXPECT_EQ(CurCmnd ? CurCmnd->Cmnd_LabelIndex() : 0, kUndoLabelMoveLeader);
    f.UndoRedo(before, f.Records());
}

namespace {

// The Gantt view with its item tracking counted: how often it ran and with which flags.
class GanttTrackTest_CountingEditor : public cSchedSRE {
public:
    using cSchedSRE::cSchedSRE;
    bool VPlnSRE_Track_Item(Point p, Point offset, Int section, Long line, ULong flags,
                            rItemTrackingData* data, Long* minutes, Int* vertical) override {
        ++tracks;
        lastFlags = flags;
        return cSchedSRE::VPlnSRE_Track_Item(p, offset, section, line, flags, data, minutes, vertical);
    }
    int tracks = 0;
    ULong lastFlags = 0;
};

}  // namespace

// A press held still on a bar for the hold time enters its tracker, a click does not; a
// shift-drag of the selected bar that goes mostly down tracks it vertically only.
TEST(GanttTrackTest, AHeldPressOrAShiftDragEntersTheBarsTrackerWithItsConstraint) {
    GanttTrackTest_Fixture f;
    f.doc->DB_Set_Long(kTextBlocksFile, 1, f.abc.textBlock, f.report->SRpt_StartMom().day + 30);
    DISP_Obj(f.editor);
    auto* view = new GanttTrackTest_CountingEditor(f.host, f.doc, f.report);
    f.editor = view;
    f.editor->SRE_VDate(false, false);
    f.report->VPlnSRpt_Set_ToolID(1);
    const Point body = f.Body(f.abc.barA, 5);
    ASSERT_EQ(f.Analyze(body).type, ATyp_SchedItem);
    {
        ScriptedPointer pointer;
        pointer.press(body.h, body.v).release(body.h, body.v);
        f.editor->Util_Mouse_Contents(body, 1);
    }
    EXPECT_EQ(view->tracks, 0) << "a click only selects";
    EXPECT_TRUE(f.editor->SRE_Item_Selected(8, nullptr, Item_SelTL(1, kBarsFile, f.abc.barA)));
    {
        ScriptedPointer pointer;
        pointer.press(body.h, body.v).rest().release(body.h, body.v);
        f.editor->Util_Mouse_Contents(body, 1);
    }
    EXPECT_EQ(view->tracks, 1) << "a held press tracks";
    {
        ScriptedPointer pointer;
        pointer.press(body.h, body.v, ScriptedShift())
            .move(body.h + 1, body.v + 6, ScriptedShift())
            .release(body.h + 1, body.v + 6, ScriptedShift());
        f.editor->Util_Mouse_Contents(body, 1);
    }
    EXPECT_EQ(view->tracks, 2);
    EXPECT_TRUE(view->lastFlags & kItemTrk_KeepHorz) << "vertical only";
    EXPECT_TRUE(f.editor->SRE_Item_Selected(8, nullptr, Item_SelTL(1, kBarsFile, f.abc.barA)))
        << "the selection stays";
}
