// Dragging bars on the Gantt view with a scripted pointer: the tracking loop's results (the
// minutes, the vertical displacement and the record of the dragged bar), snapping to working
// time, the direction locks, the clamps of an end drag, milestones, auto-scroll while the
// pointer rests, the tracking panel's texts and the overlay; the writers of a finished drag and
// the percent tool's undoable edit; the counting tests of selected bars.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/date/cDateTime.h"
#include "core/date/rMoment.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "core/undo/cCmnd.h"
#include "database/db/rValue.h"
#include "database/field/cCalcFld.h"
#include "database/file/cFileObj.h"
#include "document/cVPlnDB.h"
#include "document/commands/EditCmdView.h"
#include "document/styles/rBarStyle.h"
#include "engine/assign/cAssignDB.h"
#include "engine/assign/cAssignment.h"
#include "engine/calendar/WorkCalendarDB.h"
#include "engine/calendar/cWrkCal.h"
#include "engine/schedule/ScheduleEngineUtils.h"
#include "graphics/draw/DrawingFunctionObject.h"
#include "support/GanttFixture.h"
#include "support/RecordingScrollBars.h"
#include "support/RecordingTrackPanel.h"
#include "support/ScriptedPointer.h"
#include "viewengine/grid/rSREA.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/ViewsTestSupport.h"
#include "views/schedule/editor/rItemTrackingData.h"
#include "views/schedule/gantt/cSchedSRE.h"
#include "views/schedule/graphics/GraphRecords.h"
#include "views/schedule/track/BarDragDataSource.h"

namespace {

// The Gantt view with its release step recorded: what the loop handed to the move, and the
// record as the loop left it.
class BarDragTest_Editor : public cSchedSRE {
public:
    using cSchedSRE::cSchedSRE;
    struct Move {
        Long line = 0;
        Int kind = 0;
        UInt item = 0;
        Int mode = 0;
        Long minutes = 0;
        Int vertical = 0;
    };
    bool VPlnSRE_Move_Sel_Items(Long line, Int kind, UInt item, Int mode, Long minutes, Int vertical,
                                bool invalidate) override {
        moves.push_back(Move{line, kind, item, mode, minutes, vertical});
        return cSchedSRE::VPlnSRE_Move_Sel_Items(line, kind, item, mode, minutes, vertical, invalidate);
    }
    bool VPlnSRE_Track_Item(Point p, Point offset, Int section, Long line, ULong flags,
                            rItemTrackingData* data, Long* minutes, Int* vertical) override {
        trackedFlags = flags;
        const bool changed =
            cSchedSRE::VPlnSRE_Track_Item(p, offset, section, line, flags, data, minutes, vertical);
        if (data) tracked = *data;
        return changed;
    }
    std::vector<Move> moves;
    rItemTrackingData tracked;
    ULong trackedFlags = 0;
};

struct BarDragTest_Fixture : GanttFixture {
    explicit BarDragTest_Fixture(Long lineOfB = 2)
        : GanttFixture(viewstest::NewDocument, viewstest::CloseDocument) {
        abc = BuildABC(lineOfB);
        // The timeline starts on the day the document is made: the bars move to the days after
        // it that put A on a Monday (day numbers divisible by 7 are Mondays).
        const Long shift = (7 - Start(abc.barA).day % 7) % 7;
        for (const UInt bar : {abc.barA, abc.barB, abc.barC}) {
            const rMoment start = Start(bar), finish = Finish(bar);
            doc->setScheduledStartMoment(bar, rMoment(start.day + shift, start.minute));
            doc->setScheduledFinishMoment(bar, rMoment(finish.day + shift, finish.minute));
        }
        // A's text block goes right of the bars, so that presses on A reach the bar.
        doc->DB_Set_Long(kTextBlocksFile, 1, abc.textBlock, report->SRpt_StartMom().day + 16);
        // The bars' durations and revised dates, as a scheduled document has them.
        for (const UInt bar : {abc.barA, abc.barB, abc.barC}) SetDurationsFromDates(bar);
        // A starts the project; the schedule is calculated as a document's is.
        doc->setProjectStartMoment(std::wstring(), Start(abc.barA));
        report->calculateSchedule();
        UseEditor();
    }
    void UseEditor() {
        DISP_Obj(editor);
        view = new BarDragTest_Editor(host, doc, report);
        editor = view;
        editor->SRE_VDate(false, false);
    }
    // Pixels of one day of the timeline.
    Int DayWidth() const {
        const rMoment origin = report->SRpt_StartMom();
        return Int(editor->SRE_xCoord_From_Moment(cSRE::kSectMain, rMoment(origin.day + 2, 0)) -
                   editor->SRE_xCoord_From_Moment(cSRE::kSectMain, rMoment(origin.day + 1, 0)));
    }
    rSREA Analyze(Point p) {
        rSREA a;
        Int c = -1;
        editor->SRE_Analyze_Point(p, 2, &a, &c);
        return a;
    }
    // Runs the script (pressed at p) and tracks the bar there.
    void Drag(Point p, ScriptedPointer& pointer, ULong locks = 0) {
        const rSREA a = Analyze(p);
        ASSERT_EQ(cSchedSRE::SchedSREA_ItemType(a), 1) << "no bar under the press";
        ASSERT_EQ(pointer.last().h, p.h) << "the script starts at the press";
        editor->VPlnSRE_Track_GraphBar(p, a, locks);
    }
    rMoment Start(UInt bar) const {
        rMoment m;
        doc->getScheduledStartMoment(bar, m);
        return m;
    }
    rMoment Finish(UInt bar) const {
        rMoment m;
        doc->getScheduledFinishMoment(bar, m);
        return m;
    }
    // The bar's stored fields; calculated fields are left out: they are caches the document
    // fills when a value they depend on is entered.
    GanttRecords Stored(UInt bar) const { return RecordBytes(kBarsFile, bar, {.calculatedFields = false}); }

    ABC abc;
    BarDragTest_Editor* view = nullptr;
};

std::string BarDragTest_Moment(const rMoment& m) {
    if (m.isEmpty()) return "";
    cStr date, time;
    cDateTime::DateTime_DateStr_From_DayNum(m.day, &date, 3, 6);
    cDateTime::DateTime_TimeStr_From_MinNum(m.minute, &time, 0);
    std::wstring d, t;
    date.Str_Get(d);
    time.Str_Get(t);
    return std::string(d.begin(), d.end()) + " " + std::string(t.begin(), t.end());
}

}  // namespace

// A's body dragged two days later: the start moves two working days and stays on working time,
// the duration stays, the revised dates of the unrevised bar come along, and the panel shows the
// new start and finish while the drag runs. The document is not touched while the drag runs.
TEST(BarDragTest, ABodyDragOfTwoDaysMovesTheStartTwoWorkingDaysAndShowsItInThePanel) {
    BarDragTest_Fixture f;
    RecordingTrackPanel panel;
    ScriptedPointer pointer;
    const rMoment start0 = f.Start(f.abc.barA), finish0 = f.Finish(f.abc.barA);
    const auto before = f.Stored(f.abc.barA);
    const Point body = f.Body(f.abc.barA);
    const Int to = Int(body.h + 2 * f.DayWidth());
    pointer.press(body.h, body.v).dragTo(to, body.v).release(to, body.v);
    std::string changedMidDrag;
    panel.onShown = [&] {
        if (panel.shown().size() == 6)
            changedMidDrag = GanttFixture::RecordsDiff(before, f.Stored(f.abc.barA));
    };
    f.Drag(body, pointer);
    EXPECT_EQ(changedMidDrag, "") << "tracking changes nothing";

    ASSERT_EQ(f.view->moves.size(), 1u);
    const BarDragTest_Editor::Move& m = f.view->moves[0];
    EXPECT_EQ(m.line, 1);
    EXPECT_EQ(m.kind, 1);
    EXPECT_EQ(m.item, f.abc.barA);
    EXPECT_EQ(m.mode, kItemTrk_Scheduled | kItemTrk_MovesBoth);
    const rItemTrackingData& t = f.view->tracked;
    EXPECT_EQ(cDateTime::DateTime_Add_Minutes_To_Moment(start0, m.minutes), t.mSchedStart);
    Double workDays = 0.0;
    ScheduleEngineUtils::CalculateUnits(f.doc, f.abc.barA, start0, t.mSchedStart, workDays, 4);
    EXPECT_DOUBLE_EQ(workDays, 2.0);
    rMoment snapped = t.mSchedStart;
    ScheduleEngineUtils::SnapMomentClosest(f.doc, f.abc.barA, snapped);
    EXPECT_EQ(snapped, t.mSchedStart) << "the new start is working time";
    EXPECT_DOUBLE_EQ(t.mSchedDuration, 5.0);
    Double kept = 0.0;
    ScheduleEngineUtils::CalculateUnits(f.doc, f.abc.barA, t.mSchedStart, t.mSchedFinish, kept, 4);
    EXPECT_DOUBLE_EQ(kept, 5.0);
    EXPECT_EQ(t.mRevisedStart, t.mSchedStart);
    EXPECT_EQ(t.mRevisedFinish, t.mSchedFinish);
    EXPECT_EQ(t.mGraphBar.style.numDataDisp, 0) << "the dragged bar is drawn without labels";

    ASSERT_GE(panel.shown().size(), 2u);
    const RecordingTrackPanel::Shown& first = panel.shown().front();
    EXPECT_FALSE(first.update);
    EXPECT_EQ(first.operation, "Move Scheduled Bar");
    EXPECT_EQ(first.titles, (std::vector<std::string>{"Start:", "Finish:"}));
    EXPECT_EQ(first.values,
              (std::vector<std::string>{BarDragTest_Moment(start0), BarDragTest_Moment(finish0)}));
    const RecordingTrackPanel::Shown& last = panel.shown().back();
    EXPECT_TRUE(last.update);
    EXPECT_EQ(last.values, (std::vector<std::string>{BarDragTest_Moment(t.mSchedStart),
                                                     BarDragTest_Moment(t.mSchedFinish)}));
    EXPECT_EQ(panel.hides(), 1);
    EXPECT_FALSE(panel.showing());
    EXPECT_EQ(f.host.trackingDrawingFunction(), nullptr) << "the overlay is removed on release";
}

// Without shift the bar keeps its row whatever the first movement was (a first movement down
// locks the horizontal position too, so the bar does not move at all); with shift held it moves
// freely.
TEST(BarDragTest, WithoutShiftABarCannotLeaveItsRow) {
    struct Case {
        const char* name;
        bool downFirst;
        bool shift;
        bool moves;
    } cases[] = {
        {"across only", false, false, true},
        {"down first, then across", true, false, false},
        {"down first with shift", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BarDragTest_Fixture f;
        RecordingTrackPanel panel;
        ScriptedPointer pointer;
        const Point body = f.Body(f.abc.barA);
        const KeyModifiers keys = c.shift ? ScriptedShift() : KeyModifiers{};
        const Int to = Int(body.h + f.DayWidth()), down = Int(body.v + (c.downFirst ? 40 : 0));
        pointer.press(body.h, body.v);
        if (c.downFirst) pointer.dragTo(body.h, down, keys);
        pointer.dragTo(to, down, keys).release(to, down, keys);
        // The Gantt view's hold-to-drag gives lock 4 for a first movement down.
        f.Drag(body, pointer, c.downFirst ? ULong(kItemTrk_KeepHorz) : ULong(0));
        Int top = 0, bottom = 0;
        f.editor->SRE_Line_TBRect(1, &top, &bottom);
        const Int y = f.view->tracked.mGraphBar.centreY;
        if (!c.shift) {
            EXPECT_GE(y, top);
            EXPECT_LT(y, bottom);
        } else {
            EXPECT_GE(y, bottom);
        }
        ASSERT_EQ(f.view->moves.size(), c.moves ? 1u : 0u);
        if (!c.moves) continue;
        EXPECT_GT(f.view->moves[0].minutes, 0);
        if (c.shift)
            EXPECT_GT(f.view->moves[0].vertical, 18);
        else
            EXPECT_LT(std::abs(f.view->moves[0].vertical), 9) << "only the row's grid snap";
    }
}

// An end dragged past the other end stops there.
TEST(BarDragTest, AnEndDraggedPastTheOtherEndStopsThere) {
    for (const bool startEnd : {true, false}) {
        SCOPED_TRACE(startEnd ? "the start past the finish" : "the finish before the start");
        BarDragTest_Fixture f;
        RecordingTrackPanel panel;
        ScriptedPointer pointer;
        const rGraphBar g = f.Graph(f.abc.barA);
        const Point handle{g.centreY, startEnd ? g.startX : g.finishX};
        const rSREA a = f.Analyze(handle);
        ASSERT_EQ(cSchedSRE::SchedSREA_Part(a), startEnd ? 1 : 3);
        const rMoment start0 = f.Start(f.abc.barA), finish0 = f.Finish(f.abc.barA);
        const Int to = Int(handle.h + (startEnd ? 10 : -10) * f.DayWidth());
        pointer.press(handle.h, handle.v).dragTo(to, handle.v).release(to, handle.v);
        f.Drag(handle, pointer);
        ASSERT_EQ(f.view->moves.size(), 1u);
        const rItemTrackingData& t = f.view->tracked;
        EXPECT_EQ(t.mSchedStart, startEnd ? finish0 : start0);
        EXPECT_EQ(t.mSchedFinish, startEnd ? finish0 : start0);
        EXPECT_EQ(f.view->moves[0].minutes, Long(cDateTime::DifferenceInMinutesBetweenMoments(
                                                startEnd ? finish0 : start0, startEnd ? start0 : finish0)));
        EXPECT_EQ(f.view->moves[0].mode,
                  kItemTrk_Scheduled | (startEnd ? kItemTrk_MovesStart : kItemTrk_MovesFinish));
        EXPECT_EQ(panel.shown().front().operation,
                  startEnd ? "Drag Scheduled Start" : "Drag Scheduled Finish");
        EXPECT_EQ(panel.shown().front().titles,
                  (std::vector<std::string>{startEnd ? "Start:" : "Finish:", "Duration:"}));
        EXPECT_EQ(panel.shown().back().values[1], "0.00 days");
    }
}

// A milestone's finish moments are empty while it is dragged: its body moves its one date and
// the panel shows an empty finish under its title.
TEST(BarDragTest, AMilestonesBodyDragMovesItsDateAndItsFinishStaysEmpty) {
    BarDragTest_Fixture f;
    f.doc->setBarStyleID(f.abc.barA, f.doc->VPlnDB_Get_First_MilestoneStyleID());
    f.UseEditor();
    RecordingTrackPanel panel;
    ScriptedPointer pointer;
    const rGraphBar g = f.Graph(f.abc.barA);
    ASSERT_EQ(g.finishX, NilI);
    const Point body{g.centreY, g.startX};
    const rMoment start0 = f.Start(f.abc.barA);
    const Int to = Int(body.h + 2 * f.DayWidth());
    pointer.press(body.h, body.v).dragTo(to, body.v).release(to, body.v);
    f.Drag(body, pointer);
    ASSERT_EQ(f.view->moves.size(), 1u);
    const rItemTrackingData& t = f.view->tracked;
    EXPECT_TRUE(t.mSchedFinish.isEmpty());
    EXPECT_TRUE(t.mRevisedFinish.isEmpty());
    Double workDays = 0.0;
    ScheduleEngineUtils::CalculateUnits(f.doc, f.abc.barA, start0, t.mSchedStart, workDays, 4);
    EXPECT_DOUBLE_EQ(workDays, 2.0);
    EXPECT_EQ(cDateTime::DateTime_Add_Minutes_To_Moment(start0, f.view->moves[0].minutes), t.mSchedStart);
    const RecordingTrackPanel::Shown& last = panel.shown().back();
    EXPECT_EQ(last.titles, (std::vector<std::string>{"Start:", "Finish:"}));
    EXPECT_EQ(last.values, (std::vector<std::string>{BarDragTest_Moment(t.mSchedStart), ""}));
}

// While the pointer rests in the margin of the timeline the view keeps scrolling and the bar
// keeps moving, one step for each time-out (here downward, shift held, in a document taller
// than the view).
TEST(BarDragTest, ThePointerRestingInTheMarginKeepsScrollingAndMovingTheBar) {
    Int vertical[2] = {0, 0};
    for (const int rests : {0, 6}) {
        SCOPED_TRACE(testing::Message() << rests << " rests");
        cRecordingSBarHost controls;
        BarDragTest_Fixture f(60);
        f.editor->SRE_Build_SBars();
        f.editor->SRE_VDate(false, true);
        RecordingTrackPanel panel;
        ScriptedPointer pointer;
        const Point body = f.Body(f.abc.barA);
        const Int edge = Int(f.editor->SRE_ContRect().bottom - 5);
        pointer.press(body.h, body.v).dragTo(body.h, edge, ScriptedShift());
        pointer.rest(rests, ScriptedShift()).release(body.h, edge, ScriptedShift());
        f.Drag(body, pointer);
        ASSERT_EQ(f.view->moves.size(), 1u);
        vertical[rests ? 1 : 0] = f.view->moves[0].vertical;
        if (rests) {
            EXPECT_GT(f.editor->SRE_VertOff() + f.editor->SRE_vView().lines.firstLine, 1)
                << "the view scrolled down";
        }
    }
    EXPECT_GT(vertical[1], vertical[0] + 3 * 18);
}

// The overlay mid-drag: the dragged bar, drawn over the view's content, inside the timeline.
TEST(BarDragTest, TheOverlayShowsTheDraggedBarMidDrag) {
    BarDragTest_Fixture f;
    RecordingTrackPanel panel;
    ScriptedPointer pointer;
    viewstest::Canvas content(1200, 700), overlayOnly(1200, 700);
    panel.onShown = [&] {
        if (panel.shown().size() != 8) return;
        ZOV::DrawingFunctionObject* overlay = f.host.trackingDrawingFunction();
        ASSERT_NE(overlay, nullptr);
        f.editor->SRE_Draw(content.ctx());
        overlay->draw(content.ctx());
        overlay->draw(overlayOnly.ctx());
    };
    const Point body = f.Body(f.abc.barA);
    const Int to = Int(body.h + 3 * f.DayWidth());
    pointer.press(body.h, body.v).dragTo(to, body.v).release(to, body.v);
    f.Drag(body, pointer);
    content.take();
    content.save("bar-drag-overlay");
    overlayOnly.take();
    const Rect t = f.editor->SRE_SchedRect(cSRE::kSectMain), lines = f.editor->SRE_ContRect();
    EXPECT_GT(overlayOnly.paintedIn(t.left, lines.top, t.right, lines.bottom), 100);
    EXPECT_EQ(overlayOnly.paintedIn(0, 0, t.left, 700), 0) << "clipped to the timeline";
    EXPECT_EQ(overlayOnly.paintedIn(0, 0, 1200, lines.top), 0);
}

// The panel's texts for each dragged part: the operation name, the titles and values of its two
// elements; an empty moment shows an empty value under its title.
TEST(BarDragTest, ThePanelNamesTheOperationAndShowsItsTwoValues) {
    rBarTrackingData d;
    d.mSchedStart = rMoment(17122, 480);
    d.mSchedFinish = rMoment(17126, 1020);
    d.mRevisedStart = rMoment(17123, 480);
    d.mRevisedFinish = rMoment(17129, 720);
    d.mSchedDuration = 5.0;
    d.mRevisedDuration = 3.5;
    const std::string ss = BarDragTest_Moment(d.mSchedStart), sf = BarDragTest_Moment(d.mSchedFinish);
    const std::string rs = BarDragTest_Moment(d.mRevisedStart), rf = BarDragTest_Moment(d.mRevisedFinish);
    struct Case {
        Int part;
        bool emptyRevisedStart;
        const char* operation;
        const char* title0;
        const char* title1;
        std::string value0, value1;
    } cases[] = {
        {2, false, "Move Scheduled Bar", "Start:", "Finish:", ss, sf},
        {1, false, "Drag Scheduled Start", "Start:", "Duration:", ss, "5.00 days"},
        {3, false, "Drag Scheduled Finish", "Finish:", "Duration:", sf, "5.00 days"},
        {6, false, "Drag Revised Finish", "Finish:", "Duration:", rf, "3.50 days"},
        {4, false, "Drag Revised Start", "Start:", "Duration:", rs, "3.50 days"},
        {8, false, "Move Actual Bar", "Start:", "Finish:", rs, rf},
        {9, false, "Drag Actual Finish", "Finish:", "Duration:", rf, "3.50 days"},
        {0, false, "Move Scheduled Bar", "Start:", "Finish:", ss, sf},
        {12, false, "Move Scheduled Bar", "Start:", "Finish:", ss, sf},
        {5, true, "Move Revised Bar", "Start:", "Finish:", "", rf},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "part " << c.part);
        rBarTrackingData data = d;
        data.mPart = c.part;
        if (c.emptyRevisedStart) data.mRevisedStart.clear();
        const BarDragDataSource source(data, 4);
        EXPECT_EQ(source.elementCount(), 2);
        RecordingTrackPanel panel;
        panel.showTrackPanel(new BarDragDataSource(data, 4));
        const RecordingTrackPanel::Shown& s = panel.shown().back();
        EXPECT_EQ(s.operation, c.operation);
        EXPECT_EQ(s.titles, (std::vector<std::string>{c.title0, c.title1}));
        EXPECT_EQ(s.values, (std::vector<std::string>{c.value0, c.value1}));
    }
}

// Updates reach the panel only between a show and a hide of a bar drag's panel.
TEST(BarDragTest, AnUpdateWithoutAShowingPanelDoesNothing) {
    BarDragTest_Fixture f;
    RecordingTrackPanel panel;
    rBarTrackingData d;
    d.mPart = 2;
    UPDATE_TRK_WND(d);
    EXPECT_TRUE(panel.shown().empty());
    SHOW_TRK_WND(d, f.editor);
    d.mSchedStart = rMoment(17122, 480);
    UPDATE_TRK_WND(d);
    ASSERT_EQ(panel.shown().size(), 2u);
    EXPECT_EQ(panel.shown().back().values[0], BarDragTest_Moment(d.mSchedStart));
    auto* source = dynamic_cast<BarDragDataSource*>(panel.currentDataSource());
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->durationUnit(), f.doc->getDurationUnits());
    HIDE_TRK_WND();
    UPDATE_TRK_WND(d);
    EXPECT_EQ(panel.shown().size(), 2u);
    EXPECT_EQ(panel.hides(), 1);
}

// The writers of a finished drag (A from Monday 8:00 to Friday 17:00, five days): a whole-bar
// move sets the start and keeps the duration; a finish drag sets the duration to the snapped
// finish and keeps the start; a start drag sets the start and the duration so that the finish
// stays; the revised writers do the same with the revised dates; zero minutes and an unchanged
// row write nothing.
TEST(BarDragTest, TheWritersOfAFinishedDragSetTheValuesTheirDragMeans) {
    BarDragTest_Fixture f;
    const UInt a = f.abc.barA;
    const rMoment monday = f.Start(a);
    ASSERT_EQ(monday.day % 7, 0);
    const auto before = f.Stored(a);
    f.editor->dragScheduledBar(a, 0);
    f.editor->dragScheduledBarPoint(a, 1, 0);
    f.editor->dragRevisedBar(a, 0);
    f.editor->dragRevisedBarPoint(a, 2, 0);
    f.editor->dragBarToNewRow(a, 1, 1);
    EXPECT_EQ(GanttFixture::RecordsDiff(before, f.Stored(a)), "");

    auto duration = [&] {
        Double d = 0.0;
        f.doc->getScheduledDuration(a, d);
        return d;
    };
    // Tuesday 20:00 snaps to the closest working time, Tuesday 17:00.
    f.editor->dragScheduledBar(a, 1440 + 720);
    EXPECT_EQ(f.Start(a), rMoment(monday.day + 1, 1020));
    EXPECT_DOUBLE_EQ(duration(), 5.0);

    f.doc->setScheduledStartMoment(a, monday);
    f.editor->dragScheduledBarPoint(a, kItemTrk_MovesFinish, 1440);  // Friday to Saturday: Friday
    EXPECT_EQ(f.Start(a), monday);
    EXPECT_DOUBLE_EQ(duration(), 5.0);
    f.doc->setScheduledFinishMoment(a, rMoment(monday.day + 3, 1020));  // Thursday
    f.editor->dragScheduledBarPoint(a, kItemTrk_MovesFinish, 1440);
    EXPECT_DOUBLE_EQ(duration(), 5.0) << "to Friday";
    EXPECT_EQ(f.Start(a), monday);
    f.doc->setScheduledFinishMoment(a, rMoment(monday.day + 4, 1020));
    f.editor->dragScheduledBarPoint(a, kItemTrk_MovesStart, 2 * 1440);  // to Wednesday
    EXPECT_EQ(f.Start(a), rMoment(monday.day + 2, 480));
    EXPECT_DOUBLE_EQ(duration(), 3.0);

    rMoment rs, rf;
    f.doc->setRevisedStartMoment(a, monday);
    f.editor->dragRevisedBar(a, 1440);
    f.doc->VPlnDB_Get_Bar_Revised_Moms(a, &rs, &rf);
    EXPECT_EQ(rs, rMoment(monday.day + 1, 480));
    f.editor->dragRevisedBarPoint(a, kItemTrk_MovesStart, 1440);
    f.doc->VPlnDB_Get_Bar_Revised_Moms(a, &rs, &rf);
    EXPECT_EQ(rs, rMoment(monday.day + 2, 480));
    Double revised = 0.0;
    f.doc->getRevisedDuration(a, revised);
    Double expected = 0.0;
    ScheduleEngineUtils::CalculateUnits(f.doc, a, rs, rf, expected, f.doc->getDurationUnits());
    EXPECT_DOUBLE_EQ(revised, expected);
}

// The percent tool's edit records its undo command (805, 36); undo brings back the bar's record
// byte for byte and redo the new percentage.
TEST(BarDragTest, ThePercentEditUndoesAndRedoes) {
    BarDragTest_Fixture f;
    const UInt a = f.abc.barA;
    const auto before = f.Stored(a);
    f.editor->VPlnSRE_Set_Bar_PercentComplete(a, 50.0, true, 1);
    Double p = 0.0;
    f.doc->getPercentComplete(a, p);
    EXPECT_DOUBLE_EQ(p, 50.0);
    const auto after = f.Stored(a);
    ASSERT_NE(CurCmnd, nullptr);
    EXPECT_EQ(CurCmnd->Cmnd_LabelCollection(), 805);
    EXPECT_EQ(CurCmnd->Cmnd_LabelIndex(), 36);
    ASSERT_TRUE(CurCmnd->Cmnd_Undo());
    EXPECT_EQ(GanttFixture::RecordsDiff(before, f.Stored(a)), "");
    ASSERT_TRUE(CurCmnd->Cmnd_Redo());
    EXPECT_EQ(GanttFixture::RecordsDiff(after, f.Stored(a)), "");
    DISP_CurCmnd();

    // Without undo nothing is recorded.
    f.editor->VPlnSRE_Set_Bar_PercentComplete(a, 20.0, false, 1);
    EXPECT_EQ(CurCmnd, nullptr);
}

// The counting tests of selected bars: rows count their activities' bars, items their bars.
TEST(BarDragTest, TheCountingTestsCountTheSelectedBars) {
    BarDragTest_Fixture f;
    cSchedSRE* e = f.editor;
    Int count = -1;
    e->SRE_Set_Sel_Type(5);
    EXPECT_TRUE(e->VPlnSRE_Min_Bars_In_Sel_Rows(0, &count, false)) << "an empty row selection";
    EXPECT_FALSE(e->VPlnSRE_Min_Bars_In_Sel_Rows(1, &count, false));
    e->SRE_Add_Item_To_SelTbl(rSelTL{1, 0, 0});
    e->SRE_Add_Item_To_SelTbl(rSelTL{2, 0, 0});
    EXPECT_TRUE(e->VPlnSRE_Min_Bars_In_Sel_Rows(2, &count, false));
    EXPECT_EQ(count, 2);
    EXPECT_FALSE(e->VPlnSRE_Min_Bars_In_Sel_Rows(3, nullptr, false));
    EXPECT_TRUE(e->VPlnSRE_Min_Bars_In_Sel_Rows(2, nullptr, true));
    e->SRE_Set_Sel_Type(6);
    EXPECT_FALSE(e->VPlnSRE_Min_Bars_In_Sel_Rows(0, &count, false)) << "a cell selection";
    EXPECT_EQ(count, 0);

    e->SRE_Set_Sel_Type(8);
    if (cVLT* t = e->SRE_SelTbl()) t->Set_NumLines(0);
    e->SRE_Add_Item_To_SelTbl(Item_SelTL(1, 1, f.abc.barA));
    e->SRE_Add_Item_To_SelTbl(Item_SelTL(1, 2, f.abc.textBlock));
    EXPECT_TRUE(e->VPlnSRE_Min_Sel_Bars(1, &count));
    EXPECT_EQ(count, 1);
    EXPECT_FALSE(e->VPlnSRE_Min_Sel_Bars(2, &count));
    e->SRE_Set_Sel_Type(5);
    EXPECT_FALSE(e->VPlnSRE_Min_Sel_Bars(0, nullptr)) << "not an item selection";
}

// The whole drag of A's body two days later, released: A's start moves two working days and
// keeps its duration, B and C follow by the recalculation, and undo brings back every bar's
// record byte for byte, also after a move whose moment was snapped to working time (a drop on
// the evening of a day); redo moves them again.
TEST(BarDragTest, AReleasedBodyDragMovesABAndCAndUndoBringsBackTheirDates) {
    struct Case {
        const char* name;
        Int extraPixels;  // beyond two days: 14 pixels of a 20-pixel day is the evening
        Double workDays;
    } cases[] = {{"two days", 0, 2.0}, {"two days and an evening, snapped to the next morning", 14, 3.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BarDragTest_Fixture f;
        RecordingTrackPanel panel;
        ScriptedPointer pointer;
        const UInt bars[] = {f.abc.barA, f.abc.barB, f.abc.barC};
        std::vector<GanttRecords> before;
        for (UInt b : bars) before.push_back(f.Stored(b));
        const rMoment a0 = f.Start(f.abc.barA), b0 = f.Start(f.abc.barB), c0 = f.Start(f.abc.barC);
        const Point body = f.Body(f.abc.barA);
        const Int to = Int(body.h + 2 * f.DayWidth() + c.extraPixels);
        pointer.press(body.h, body.v).dragTo(to, body.v).release(to, body.v);
        f.Drag(body, pointer);
        ASSERT_EQ(f.view->moves.size(), 1u);

        Double workDays = 0.0;
        ScheduleEngineUtils::CalculateUnits(f.doc, f.abc.barA, a0, f.Start(f.abc.barA), workDays, 4);
        EXPECT_DOUBLE_EQ(workDays, c.workDays);
        EXPECT_EQ(f.Start(f.abc.barA).minute, 480);
        Double d = 0.0;
        f.doc->getScheduledDuration(f.abc.barA, d);
        EXPECT_DOUBLE_EQ(d, 5.0);
        EXPECT_GT(f.Start(f.abc.barB), b0) << "B follows A";
        EXPECT_GT(f.Start(f.abc.barC), c0) << "C follows B";
        EXPECT_FALSE(f.Finish(f.abc.barA) > f.Start(f.abc.barB));

        ASSERT_NE(CurCmnd, nullptr);
        EXPECT_EQ(CurCmnd->Cmnd_LabelIndex(), 24);
        std::vector<GanttRecords> after;
        for (UInt b : bars) after.push_back(f.Stored(b));
        ASSERT_TRUE(CurCmnd->Cmnd_Undo());
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(GanttFixture::RecordsDiff(before[i], f.Stored(bars[i])), "")
                << "bar "
                << "ABC"[i] << " after undo";
        EXPECT_EQ(f.Start(f.abc.barA), a0);
        ASSERT_TRUE(CurCmnd->Cmnd_Redo());
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(GanttFixture::RecordsDiff(after[i], f.Stored(bars[i])), "")
                << "bar "
                << "ABC"[i] << " after redo";
        DISP_CurCmnd();
    }
}

// A three-day bar on which a resource works 24 hours, its start handle dragged one day later:
// the drag shortens the bar and the resource's work with it. Undo gives back the start, the
// finish, the duration and the work exactly (the recalculation after the undo lays the bar out
// from the work), and redo the dragged state.
TEST(BarDragTest, UndoOfAStartDragOnABarWithAResourceGivesBackItsDatesDurationAndWork) {
    BarDragTest_Fixture f;
    const UInt a = f.abc.barA;
    const rMoment monday = f.Start(a);
    f.doc->setScheduledFinishMoment(a, rMoment(monday.day + 2, 1020));
    f.SetDurationsFromDates(a);
    const UInt resource = f.doc->DB_File(kResourcesFile)->File_New_RecID();
    f.doc->setResourceName(resource, L"Ada");
    // A resource works by a calendar of its own; here the standard one.
    f.doc->DB_Set_Long(kResourcesFile, 16, resource, f.doc->getWorkCalendarDB()->getStandardCalendarId());
    ASSERT_NE(f.doc->getAssignDB()->addAssignment(resource, a, 24 * 60, 1.0), nullptr);
    f.report->calculateSchedule();
    f.UseEditor();
    struct State {
        rMoment start, finish;
        Double duration = 0.0, work = 0.0;
        GanttRecords stored;
    };
    auto state = [&] {
        State s{f.Start(a), f.Finish(a), 0.0, 0.0, f.Stored(a)};
        f.doc->getScheduledDuration(a, s.duration);
        const cAssignment* w = f.doc->getAssignDB()->getAssignment(a, resource);
        s.work = w ? w->getWorkMinutes() : NilD;
        return s;
    };
    auto expectState = [&](const State& want, const char* when) {
        SCOPED_TRACE(when);
        const State now = state();
        EXPECT_EQ(BarDragTest_Moment(now.start), BarDragTest_Moment(want.start));
        EXPECT_EQ(BarDragTest_Moment(now.finish), BarDragTest_Moment(want.finish));
        EXPECT_DOUBLE_EQ(now.duration, want.duration);
        EXPECT_DOUBLE_EQ(now.work, want.work);
        EXPECT_EQ(GanttFixture::RecordsDiff(want.stored, now.stored), "");
    };
    const State before = state();
    ASSERT_EQ(before.finish, rMoment(monday.day + 2, 1020));
    ASSERT_DOUBLE_EQ(before.duration, 3.0);
    ASSERT_DOUBLE_EQ(before.work, 24.0 * 60);

    RecordingTrackPanel panel;
    ScriptedPointer pointer;
    const rGraphBar g = f.Graph(a);
    const Point handle{g.centreY, g.startX};
    ASSERT_EQ(cSchedSRE::SchedSREA_Part(f.Analyze(handle)), 1);
    const Int to = Int(handle.h + f.DayWidth());
    pointer.press(handle.h, handle.v).dragTo(to, handle.v).release(to, handle.v);
    f.Drag(handle, pointer);
    ASSERT_EQ(f.view->moves.size(), 1u);
    const State moved = state();
    ASSERT_EQ(moved.start, rMoment(monday.day + 1, 480)) << "the start went one day later";
    ASSERT_NE(moved.work, before.work) << "the work followed the shorter bar";

    ASSERT_NE(CurCmnd, nullptr);
    EXPECT_EQ(CurCmnd->Cmnd_LabelIndex(), 24);
    ASSERT_TRUE(CurCmnd->Cmnd_Undo());
    expectState(before, "after the undo");
    ASSERT_TRUE(CurCmnd->Cmnd_Redo());
    expectState(moved, "after the redo");
    ASSERT_TRUE(CurCmnd->Cmnd_Undo());
    expectState(before, "after the second undo");
    DISP_CurCmnd();
}

// In a document of an elapsed duration unit the aligned moment is the timeline grid's, with no
// step to working time; in a work unit it moves on to the next working moment.
TEST(BarDragTest, AnElapsedUnitTakesTheGridMomentWithoutTheStepToWorkingTime) {
    for (const Long unit : {Long(4), Long(3)}) {
        SCOPED_TRACE(unit == 4 ? "work days" : "elapsed days");
        BarDragTest_Fixture f;
        f.doc->setDurationUnits(unit);
        RecordingTrackPanel panel;
        ScriptedPointer pointer;
        const rGraphBar g = f.Graph(f.abc.barA);
        const Point body = f.Body(f.abc.barA);
        const Int to = Int(body.h + 2 * f.DayWidth());
        const rMoment start0 = f.Start(f.abc.barA);
        pointer.press(body.h, body.v).dragTo(to, body.v).release(to, body.v);
        f.Drag(body, pointer);
        ASSERT_EQ(f.view->moves.size(), 1u);
        const rMoment grid =
            f.editor->SRE_Get_Sched_xGrid_Moment(cSRE::kSectMain, Int(g.startX + (to - body.h)), 0);
        const Long toGrid = Long(cDateTime::DifferenceInMinutesBetweenMoments(grid, start0));
        if (unit == 3)
            EXPECT_EQ(f.view->moves[0].minutes, toGrid);
        else
            EXPECT_EQ(f.view->moves[0].minutes, 2 * 1440) << "Wednesday 8:00";
    }
}

// The revise tool edits the revised bar whatever part was grabbed: the scheduled start handle
// drags the revised start.
TEST(BarDragTest, TheReviseToolDragsTheRevisedStartFromTheScheduledStartHandle) {
    BarDragTest_Fixture f;
    f.report->VPlnSRpt_Set_ToolID(4);
    RecordingTrackPanel panel;
    ScriptedPointer pointer;
    const rGraphBar g = f.Graph(f.abc.barA);
    const Point handle{g.centreY, g.startX};
    const rMoment start0 = f.Start(f.abc.barA);
    const Int to = Int(handle.h + f.DayWidth());
    pointer.press(handle.h, handle.v).dragTo(to, handle.v).release(to, handle.v);
    const rSREA a = f.Analyze(handle);
    f.editor->VPlnSRE_Track_GraphBar(handle, a, 0);
    ASSERT_EQ(f.view->moves.size(), 1u);
    EXPECT_EQ(f.view->moves[0].mode, kItemTrk_Revised | kItemTrk_MovesStart);
    EXPECT_EQ(f.view->tracked.mPart, 4);
    EXPECT_EQ(f.view->tracked.mSchedStart, start0) << "the scheduled start stays";
    EXPECT_EQ(f.view->tracked.mRevisedStart, rMoment(start0.day + 1, start0.minute));
    ASSERT_FALSE(panel.shown().empty());
    EXPECT_EQ(panel.shown().front().operation, "Drag Revised Start");
}

// A text block or picture follows the pointer unsnapped: its rectangle's top-left goes to the
// moment and the height under the pointer; the minutes and the vertical displacement are the
// drag's; an item put back where it was reports no change.
TEST(BarDragTest, ATextBlockOrPictureFollowsThePointerWithItsRectangle) {
    BarDragTest_Fixture f;
    struct Case {
        UInt kind;
        Int dh, dv;
    } cases[] = {{2, 40, 20}, {3, 40, -10}, {3, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " by " << c.dh << ", " << c.dv);
        RecordingTrackPanel panel;
        ScriptedPointer pointer;
        const Rect t = f.editor->SRE_SchedRect(cSRE::kSectMain), lines = f.editor->SRE_ContRect();
        const Rect r{Int(lines.top + 100), Int(t.left + 100), Int(lines.top + 130), Int(t.left + 160)};
        rItemTrackingData d;
        d.mItemKind = c.kind;
        d.mItemNum = c.kind == 2 ? f.abc.textBlock : f.abc.picture;
        d.mSchedCol = cSRE::kSectMain;
        d.mAnchor = f.editor->SRE_Moment_From_xCoord(cSRE::kSectMain, r.left);
        d.mY = r.top;
        (c.kind == 2 ? d.mGraphTxt.rect : d.mGraphPict.rect) = r;
        const Point press{Int(r.top + 5), Int(r.left + 10)};
        const Point offset{Int(r.top - press.v), Int(r.left - press.h)};
        pointer.press(press.h, press.v).dragTo(Int(press.h + c.dh), Int(press.v + c.dv));
        pointer.release(Int(press.h + c.dh), Int(press.v + c.dv));
        Long minutes = -1;
        Int vertical = -1;
        const bool changed =
            f.editor->VPlnSRE_Track_Item(press, offset, cSRE::kSectMain, 1, 0, &d, &minutes, &vertical);
        EXPECT_EQ(changed, c.dh != 0 || c.dv != 0);
        EXPECT_EQ(minutes, Long(c.dh / f.DayWidth()) * 1440);
        EXPECT_EQ(vertical, c.dv);
        const Rect& moved = c.kind == 2 ? d.mGraphTxt.rect : d.mGraphPict.rect;
        EXPECT_EQ(moved.top, r.top + c.dv);
        EXPECT_EQ(moved.left, r.left + c.dh);
        EXPECT_EQ(moved.bottom - moved.top, r.bottom - r.top);
        EXPECT_EQ(moved.right - moved.left, r.right - r.left);
        EXPECT_TRUE(panel.shown().empty()) << "only bars show the panel";
        EXPECT_EQ(f.host.trackingDrawingFunction(), nullptr);
    }
}

// A summary bar, or a grab on no part of the bar with the arrow tool, ends the drag before
// anything is shown: no panel, no overlay, no move.
TEST(BarDragTest, ASummaryBarOrAGrabOnNoPartIsNotDragged) {
    for (const bool summary : {true, false}) {
        SCOPED_TRACE(summary ? "summary bar" : "no part");
        BarDragTest_Fixture f;
        RecordingTrackPanel panel;
        ScriptedPointer pointer;
        const Point body = f.Body(f.abc.barA);
        rSREA a = f.Analyze(body);
        if (summary)
            f.doc->setBarBits(f.abc.barA, 4);
        else
            cSchedSRE::SchedSREA_Set_Item(&a, 1, f.abc.barA, 12);
        const Int to = Int(body.h + 2 * f.DayWidth());
        pointer.press(body.h, body.v).dragTo(to, body.v).release(to, body.v);
        f.editor->VPlnSRE_Track_GraphBar(body, a, 0);
        EXPECT_TRUE(panel.shown().empty());
        EXPECT_TRUE(f.view->moves.empty());
        EXPECT_EQ(pointer.waits(), 0) << "the pointer is not followed";
    }
}
