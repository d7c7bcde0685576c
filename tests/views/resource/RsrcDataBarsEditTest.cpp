// The assignment-bars line under the user's hand: hits on bars and allocation cells with their
// cursors, the bar's hover box, dragging a bar to another sub-line, the rubber band and the
// summary band, deleting a selected bar, redrawing, and typing work into an allocation cell
// (its editor, the keys that move it, what is entered and what is recalculated).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/date/rMoment.h"
#include "core/geom/Geometry.h"
#include "core/obj/cObj.h"
#include "core/platform/Toolbox.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "document/cVPlnDB.h"
#include "document/commands/EditCmdView.h"
#include "engine/assign/cAssignDB.h"
#include "engine/assign/cAssignment.h"
#include "engine/units/UnitsManager.h"
#include "engine/work/WorkContour.h"
#include "graphics/text/ATSUITextLayoutManager.h"
#include "support/GanttFixture.h"
#include "support/RecordingRecalcEngines.h"
#include "support/ScriptedPointer.h"
#include "support/ScriptedPrompts.h"
#include "viewengine/grid/rSREA.h"
#include "viewengine/hover/cRezuzuveMon.h"
#include "viewengine/menu/IContextMenuHost.h"
#include "viewengine/text/cTE.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "views/resource/ResourceViewGeometry.h"
#include "views/resource/RsrcHoursFixture.h"
#include "views/resource/cRsrcSRE.h"
#include "views/resource/line/cRsrcDataBars.h"
#include "views/resource/row/cRsrcData.h"
#include "views/schedule/graphics/BarGraphics.h"
#include "views/schedule/graphics/GraphRecords.h"
#include "views/schedule/hover/cVPlnDBZep_Bar.h"

namespace {

// The resource editor with the cell selections the line asks for and the moves a drag hands on
// recorded; a move is recorded only.
class BarsEdit_Editor : public cRsrcSRE {
public:
    using cRsrcSRE::cRsrcSRE;
    // One recorded cell request. The override names its two UInt arguments a and b; they are
    // stored here as the period cell and the sub-line, which is how the arrow-key test reads them.
    struct Select {
        Long line;
        UInt cell, subLine;
        Int start, end;
    };
    // Records first and then lets the base class do the real selection, so the editor's state
    // still follows each request.
    bool SRE_TE_Select_SchedCell(Long line, UInt a, UInt b, Int start, Int end) override {
        selects.push_back(Select{line, a, b, start, end});
        return cRsrcSRE::SRE_TE_Select_SchedCell(line, a, b, start, end);
    }
    // Doesn't call the base class: it keeps the display line, the bar and the vertical offset and
    // reports success. The drag test can therefore read the offset handed on while the resource's
    // table keeps its order.
    bool VPlnSRE_Move_Sel_Items(Long line, Int, UInt item, Int, Long, Int vertical, bool) override {
        moves.push_back({line, Long(item), Long(vertical)});
        return true;
    }
    std::vector<Select> selects;
    std::vector<std::vector<Long>> moves;  // line, bar, sub-lines moved
};

// Every click is a context click while it lives.
class BarsEdit_ContextClick : public IContextMenuHost {
public:
    // Remembers the host that was installed so the destructor can put it back. An event object is
    // stored as the last click because the host's question takes an event by reference.
    BarsEdit_ContextClick() : mOld(ContextMenuHost_Get()) {
        ContextMenuHost_Set(this);
        setLastMouseClickEvent(std::make_shared<IPlatformEvent>());
    }
    // Clears the last click event before the old host returns, so that host isn't left with this
    // helper's event.
    ~BarsEdit_ContextClick() override {
        setLastMouseClickEvent(nullptr);
        ContextMenuHost_Set(mOld);
    }
    bool IsShowContextualMenuEvent(const IPlatformEvent&) override { return true; }
    // Answers with a default choice; the tests need the click to count as a context click, not a
    // menu command to run.
    ContextMenuChoice ContextualMenuSelect(const rContextMenu&, Point, const cStr*, const cStr*, Int*,
                                           Int*) override {
        return ContextMenuChoice{};
    }
    bool LaunchHelpFile(const std::wstring&) override { return false; }

private:
    IContextMenuHost* mOld;
};

// Turns a cStr into a std::string, so that expectations compare contents and print them when they
// fail.
std::string BarsEdit_Text(const cStr& s) {
    std::string out;
    s.Str_Get_UTF8string(out);
    return out;
}

// The hours document with all three data lines shown, the bars lines of A and B expanded to
// 300 pixels, on an editor whose cell selections are recorded. The view model's recalculations
// are recorded, not run.
struct BarsEdit_Fixture : RsrcHoursFixture {
    // The order matters. The data lines are shown and their heights settled before the editor is
    // built, and the editor is validated before its lines are expanded. C's bars line isn't
    // touched by the loop below, so C serves as the compacted case in the summary band test.
    BarsEdit_Fixture() {
        for (Long id = cRsrcData::kPercentUsage; id <= cRsrcData::kAssignmentBars; ++id)
            report->RsrcSRpt_Show_RsrcDataLine(id);
        report->RsrcSRpt_VDate_RsrcData_Line_Hth();
        // The report keeps a pointer to a member of this fixture, so the destructor has to take it
        // back.
        report->VPlnSRpt_Set_RecalcEngines(&engines);
        editor = new BarsEdit_Editor(host, doc, report);
        editor->SRE_VDate(false, false);
        // The line number is looked up from the id because the editor's calls take a position
        // among the data lines, while the row's views are found by id. Tests pass barsLine for the
        // former and kAssignmentBars for the latter.
        barsLine = report->RsrcSRpt_RsrcDataLNum_From_ID(cRsrcData::kAssignmentBars);
        for (UInt r : {resourceA, resourceB}) {
            Bars(r)->RsrcDataView_Attr().mExpandedHeight = 300;
            editor->RsrcSRE_Flag_RsrcDataLine_Compacted(LineOf(r), barsLine, false);
        }
        // Validates once more, since the expanded heights set in the loop change where the rows
        // lie.
        editor->SRE_VDate(false, false);
    }
    // Members of this struct are destroyed before the base fixture that owns the report, so the
    // engines are detached here, while both still exist. The editor also goes while its host,
    // document and report are alive.
    ~BarsEdit_Fixture() {
        report->VPlnSRpt_Set_RecalcEngines(nullptr);
        DISP_Obj(editor);
    }

    // Gives null if the row's view is of another class; the tests use the result unchecked.
    cRsrcDataBars* Bars(UInt r) const {
        return dynamic_cast<cRsrcDataBars*>(Row(r)->RsrcData_View(cRsrcData::kAssignmentBars));
    }
    Rect Timeline(UInt r) const {
        return Row(r)->RsrcData_ScheduleCell_DataLine_Rect(editor, LineOf(r), barsLine);
    }
    Rect SubLine(UInt r, Long k) const {
        return Bars(r)->RsrcDataScrl_SubLineRect(editor, Timeline(r), k, r);
    }
    // Asks the line itself for the bar's geometry, so expected positions follow the layout code
    // instead of being fixed pixel numbers.
    rGraphBar Placed(UInt r, Long k) const {
        rGraphBar g;
        Bars(r)->RsrcDataBars_Get_GraphBar(editor, r, SubLine(r, k), k, &g);
        return g;
    }
    // The middle of the body of sub-line k's bar.
    Point Body(UInt r, Long k) const {
        // A Point is built with the vertical coordinate first, so the bar's centre line comes
        // before the middle of its start and finish.
        const rGraphBar g = Placed(r, k);
        return Point{g.centreY, Int((g.startX + g.finishX) / 2)};
    }
    Rect Cell(UInt r, UInt cell, Long k) const {
        return Bars(r)->RsrcDataBars_Alloc_Rect(editor, r, cell, k, Timeline(r));
    }
    // The hit of the line at p with the caller's hit type 99, cursor 77 and the tool.
    bool Hit(UInt r, Point p, rSREA* hit, Int* cursor, Int tool = 1) {
        // The hit type and the cursor get values the line is not expected to produce. If 99 or 77
        // is still there afterwards, the line left the caller's value alone; a miss must leave
        // both.
        report->VPlnSRpt_Set_ToolID(tool);
        hit->type = 99;
        *cursor = 77;
        return Bars(r)->RsrcDataView_PtIn_Item(p, editor, hit, r, cursor, Timeline(r));
    }
    // Lists the bars of the resource's table from top to bottom. The table counts its lines from
    // 1, and a resource without a table gives an empty list.
    std::vector<UInt> Order(UInt r) const {
        std::vector<UInt> out;
        const cRsrcAssTbl* table = doc->getAssignDB()->getAssignedTasks(r);
        for (Long k = 1; table && k <= table->mNumLines; ++k)
            out.push_back(table->RsrcAssTbl_RsrcAssTL(k).bar);
        return out;
    }
    // The first of the first three cells of sub-line k whose period has working time; 0 for none.
    UInt WorkingCell(UInt r, UInt k) {
        // Typing into a period without working time is not possible, and which cells those are
        // depends on the weekday the bar starts on. Callers assert that the result is not 0 before
        // they type.
        for (UInt cell = 1; cell <= 3; ++cell)
            if (Row(r)->RsrcData_SchedCell_Modifiable(editor, r, LineOf(r), cell, k)) return cell;
        return 0;
    }
    // Types through the row, not the bars line, so the row's forwarding to its data line is
    // exercised too. The result tells entered, refused and cancelled apart.
    RsrcAllocEntry Type(UInt r, UInt cell, UInt k, const char* text) {
        cStr s;
        s.Str_Cpy(text);
        return Row(r)->RsrcData_Enter_SchedCell_Text(editor, r, LineOf(r), cell, k, &s);
    }

    cGanttFixtureHost host;
    cRecordingEngines engines{false};
    BarsEdit_Editor* editor = nullptr;
    Long barsLine = 0;
};

}  // namespace

// Hits are asked of the data line directly, then once through the editor. The tool doesn't change
// what is found on a bar, only the cursor: 603 for tool 1, 608 for tool 4, and the caller's 77 for
// tool 2.
TEST(RsrcBarsEdit, APointFindsTheBarOrTheAllocationCellOfItsSubLine) {
    BarsEdit_Fixture f;
    const UInt b = f.resourceB;
    const Point body = f.Body(b, 2);
    const Rect cell = f.Cell(b, 2, 1);
    // The middle of cell 2, well away from the cell's edges. The cases below show that a point one
    // pixel inside the top edge or the right edge misses, so a cell answers on less than its full
    // rectangle.
    const Point inCell{Int((cell.top + cell.bottom) / 2), Int((cell.left + cell.right) / 2)};
    struct Case {
        const char* name;
        Point p;
        Int tool;
        bool hit;
        Int type, subLine, cursor;
        Long allocCell;
    } cases[] = {
        {"the body, arrow tool", body, 1, true, 15, 2, 603, 0},
        {"the body, revise tool", body, 4, true, 15, 2, 608, 0},
        {"the body, bar tool: the cursor stays", body, 2, true, 15, 2, 77, 0},
        {"cell 2 of sub-line 1", inCell, 1, true, 39, 1, 1, 2},
        {"inside the cell line's top edge", Point{Int(cell.top + 1), inCell.h}, 1, false, 99, 0, 77, 0},
        {"beside the boundary of two periods", Point{inCell.v, Int(cell.right - 1)}, 1, false, 99, 0, 77, 0},
        {"above the data line", Point{Int(f.Timeline(b).top - 2), body.h}, 1, false, 99, 0, 77, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh hit for each case, so a sub-line or cell number from the previous one can't pass
        // for a result. Misses are expected to leave both at 0.
        rSREA hit;
        Int cursor = 0;
        EXPECT_EQ(f.Hit(b, c.p, &hit, &cursor, c.tool), c.hit);
        EXPECT_EQ(hit.type, c.type);
        EXPECT_EQ(hit.subLine, c.subLine);
        EXPECT_EQ(cursor, c.cursor);
        EXPECT_EQ(hit.allocCell, c.allocCell);
        if (c.type == 15) {
            EXPECT_EQ(cRsrcSRE::SchedSREA_ItemType(hit), 1);
            EXPECT_EQ(cRsrcSRE::SchedSREA_ItemID(hit), f.bars[1]);
            EXPECT_TRUE(hit.barPart == 2 || hit.barPart == 5) << hit.barPart;
            EXPECT_EQ(cRsrcSRE::SchedSREA_Part(hit), hit.barPart);
            EXPECT_EQ(hit.colSect, 1);
        }
    }
    // The editor finds the same bar through the row, which names its data line.
    rSREA a;
    Int cursor = 0;
    f.report->VPlnSRpt_Set_ToolID(1);
    // This path fills in the display line and the data line as well, which the direct hits above
    // don't check.
    ASSERT_TRUE(f.editor->SRE_Analyze_Point(body, 2, &a, &cursor));
    EXPECT_EQ(a.type, 15);
    EXPECT_EQ(a.line, f.LineOf(b));
    EXPECT_EQ(a.dataLine, f.barsLine);
    // A compacted line has no items.
    f.Bars(b)->RsrcDataView_Flag_Compacted(true);
    // The same point that has just hit the bar, so the miss is due to the compaction alone.
    rSREA none;
    EXPECT_FALSE(f.Hit(b, body, &none, &cursor));
}

// With tool 5 the line returns true and fills in the bar and the sub-line, yet leaves the type at
// 99 on a plain click. Callers can't take the type alone as the sign of a hit.
TEST(RsrcBarsEdit, ThePercentToolKeepsTheCallersHitTypeUnlessTheClickIsAContextClick) {
    BarsEdit_Fixture f;
    const Point body = f.Body(f.resourceB, 3);
    rSREA plain, context;
    Int cursor = 0;
    ASSERT_TRUE(f.Hit(f.resourceB, body, &plain, &cursor, 5));
    EXPECT_EQ(plain.type, 99);
    EXPECT_EQ(cRsrcSRE::SchedSREA_ItemID(plain), f.bars[2]);
    EXPECT_EQ(plain.subLine, 3);
    EXPECT_EQ(cursor, 77);
    // Created after the plain hit, so that one ran without it. It lives to the end of the test and
    // makes the next hit a context click, which gets type 15 despite the tool.
    BarsEdit_ContextClick click;
    ASSERT_TRUE(f.Hit(f.resourceB, body, &context, &cursor, 5));
    EXPECT_EQ(context.type, 15);
}

// Up to 101 the cell number equals the period. After that each further cell lies two periods on:
// period 103 is cell 102 and period 105 is cell 103, while 102 and 104 fall between probes and
// miss. Past that point, allocCell must not be read as a period number.
TEST(RsrcBarsEdit, ProbesPastTheHundredthCellStartTenPixelsOnAndKeepCounting) {
    BarsEdit_Fixture f;
    // Columns of 8 pixels: each probe past cell 100 skips a period. The long bar is A's fourth
    // sub-line; its allocation line reaches far past the window, where the line is asked directly.
    f.report->SRpt_Set_Sched_ColWth(8, false);
    f.editor->SRE_VDate(false, false);
    const UInt r = f.resourceA;
    const UInt bar = f.AddActivityWithBar(1, 130);
    f.doc->getAssignDB()->addAssignment(r, bar, NilD, 1.0);
    f.doc->getAssignDB()->performScheduleCalculations(bar);
    rMoment start, finish;
    f.doc->VPlnDB_Get_Bar_Revised_Moms(bar, &start, &finish);
    const Rect sub = f.SubLine(r, 4);
    // The allocation line lies along the bottom of the sub-line, one text height tall, so half
    // that height up from the bottom is its middle.
    const Int v = Int(sub.bottom - f.Bars(r)->RsrcDataView_TE_Height(f.editor) / 2);
    // The middle of the timeline period p of the bar.
    const auto period = [&](Long p) {
        // Period 1 is the bar's start day, hence the minus one: period 103 starts 102 days later.
        // Four pixels more is the middle of an 8-pixel column.
        return Point{v, Int(f.editor->SRE_xCoord_From_Moment(1, rMoment(start.day + p - 1, 0)) + 4)};
    };
    struct Case {
        Long period;
        bool hit;
        Long cell;
    } cases[] = {{1, true, 1},     {100, true, 100}, {101, true, 101}, {102, false, 0},
                 {103, true, 102}, {104, false, 0},  {105, true, 103}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.period);
        rSREA hit;
        Int cursor = 0;
        EXPECT_EQ(f.Bars(r)->RsrcDataBars_Analyze_AllocLine(f.editor, r, sub, period(c.period),
                                                            f.Placed(r, 4), &cursor, &hit),
                  c.hit);
        EXPECT_EQ(hit.allocCell, c.cell);
    }
}

// Runs the hover path in two steps: the hit on the bar, then the tool tip call that hands the
// monitor its rectangles and view. The monitor then asks back through the editor for the box to
// show.
TEST(RsrcBarsEdit, ABarHitArmsItsHoverBoxAndTheBoxIsTheBarsOwn) {
    BarsEdit_Fixture f;
    cFlashCardMon monitor;
    monitor.RezuzuveMon_Activate(true);
    // The line is given no monitor in the tool tip call, so this one has to be the global one, and
    // active, before the pointer is processed.
    RezuzuveMon_Set_Global(&monitor);
    const UInt b = f.resourceB;
    rSREA hit;
    Int cursor = 0;
    ASSERT_TRUE(f.Hit(b, f.Body(b, 2), &hit, &cursor));
    // As the editor hands it on: with the display line and data line.
    hit.line = f.LineOf(b);
    hit.dataLine = f.barsLine;
    f.Bars(b)->RsrcDataView_Process_ToolTips(f.editor, b, &hit, f.Timeline(b));
    rGraphBar g = f.Placed(b, 2);
    Rect enclosing = NullRect;
    // Worked out from the placed bar with the resource label mode. The watched and the hot
    // rectangle must both equal it, so the box belongs to the bar and not to its whole sub-line.
    ASSERT_TRUE(BAR_ENCL_RECT(f.editor->asyncTextLayoutManager(), &g, &enclosing, kLabelMode_Resource));
    EXPECT_TRUE(Equal_Rect(monitor.watchedRect(), enclosing));
    EXPECT_TRUE(Equal_Rect(monitor.hotRect(), enclosing));
    EXPECT_EQ(monitor.view(), f.editor);
    EXPECT_TRUE(monitor.isInteractive());
    // The monitor made the box through the editor and the row: the bar's own.
    EXPECT_NE(dynamic_cast<cVPlnZep_Bar*>(monitor.box()), nullptr);
    // An allocation cell, type 39, has no hover box. The monitor's box is cleared first, so a null
    // afterwards proves that none was made.
    hit.type = 39;
    monitor.setBox(nullptr);
    EXPECT_FALSE(f.Bars(b)->RsrcDataView_Create_Rezuzuve(f.editor, &monitor, reinterpret_cast<char*>(&hit)));
    EXPECT_EQ(monitor.box(), nullptr);
    // The monitor is a local object, so the global pointer has to be cleared before the test
    // returns.
    RezuzuveMon_Set_Global(nullptr);
}

TEST(RsrcBarsEdit, MovingAnAssignmentBySubLinesReordersTheResourcesTable) {
    struct Case {
        Long from;
        Int offset;
        std::vector<int> order;  // the fixture's bars 1 to 8 as they end up
    } cases[] = {
        {2, 2, {1, 3, 4, 2, 5, 6, 7, 8}}, {5, -3, {1, 5, 2, 3, 4, 6, 7, 8}},
        {1, 7, {2, 3, 4, 5, 6, 7, 8, 1}}, {8, -20, {8, 1, 2, 3, 4, 5, 6, 7}},
        {3, 0, {1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " by " << c.offset);
        BarsEdit_Fixture f;
        const UInt b = f.resourceB;
        const Rect t = f.Timeline(b);
        // Building the fixture may already have asked for redraws; from here the list holds those
        // of the move alone.
        f.host.invalidatedRects.clear();
        // The bars start in order, bar n on sub-line n, so c.from names both the bar and its first
        // place.
        f.Bars(b)->RsrcDataBars_Move_Assignment_SubLineOff(f.editor, b, f.bars[size_t(c.from - 1)], c.offset,
                                                           t);
        std::vector<UInt> expected;
        for (int n : c.order) expected.push_back(f.bars[size_t(n - 1)]);
        EXPECT_EQ(f.Order(b), expected);
        // The whole line inside its frame redraws.
        if (c.offset == 0) {
            // A move by 0 must return before it redraws anything, not redraw the same order.
            EXPECT_TRUE(f.host.invalidatedRects.empty());
        } else {
            ASSERT_EQ(f.host.invalidatedRects.size(), 1u);
            Rect inner = NullRect;
            // The expected rectangle is the timeline less one pixel on each side, clipped to the
            // content area of the editor.
            SECT_RECT(Rect{Int(t.top + 1), Int(t.left + 1), Int(t.bottom - 1), Int(t.right - 1)},
                      f.editor->SRE_ContRect(), &inner);
            EXPECT_TRUE(Equal_Rect(f.host.invalidatedRects[0], inner));
        }
    }
}

// Covers three stages of a vertical drag: where the dragged bar rests, how a pixel distance
// becomes a number of sub-lines, and what the finished drag hands to the editor.
TEST(RsrcBarsEdit, AVerticalDragRestsOnSubLinesAndEndsAsASubLineOffset) {
    BarsEdit_Fixture f;
    const UInt b = f.resourceB;
    cRsrcDataBars* bars = f.Bars(b);
    const Rect t = f.Timeline(b);
    // Resting places: the dragged bar sits in the sub-line under the pointer as its own bar does.
    rGraphBar dragged = f.Placed(b, 2);
    for (Long k : {1, 3, 4}) {
        SCOPED_TRACE(k);
        const Rect sub = f.SubLine(b, k);
        Int out = 0;
        EXPECT_EQ(bars->RsrcDataScrl_Get_yGrid_Coord(f.editor, b, f.LineOf(b), f.barsLine, t,
                                                     Int((sub.top + sub.bottom) / 2), 0, &out, &dragged),
                  f.Placed(b, k).centreY);
    }
    // A resource without sub-lines keeps the bar's y, and no sub-line means no offset.
    Int out = 0;
    EXPECT_EQ(f.Bars(f.resourceC)
                  ->RsrcDataScrl_Get_yGrid_Coord(f.editor, f.resourceC, f.LineOf(f.resourceC), f.barsLine,
                                                 f.Timeline(f.resourceC), 5, 0, &out, &dragged),
              dragged.centreY);
    EXPECT_EQ(f.Bars(f.resourceC)
                  ->RsrcDataBars_SubLineOff_From_yOff(f.editor, f.resourceC, f.bars[1], 40,
                                                      f.Timeline(f.resourceC)),
              0);
    const Int h = Int(f.SubLine(b, 2).bottom - f.SubLine(b, 2).top - 1);
    struct Case {
        Int dy;
        Int offset;
    } offsets[] = {{0, 0}, {h, 1}, {Int(2 * h), 2}, {Int(-h), -1}, {Int(-5 * h), -1}};
    for (const Case& c : offsets) {
        SCOPED_TRACE(c.dy);
        EXPECT_EQ(bars->RsrcDataBars_SubLineOff_From_yOff(f.editor, b, f.bars[1], c.dy, t), c.offset);
    }

    // The whole drag: pressed on sub-line 2's bar and pulled, shift held, two sub-lines down.
    rSREA hit;
    Int cursor = 0;
    const Point body = f.Body(b, 2);
    ASSERT_TRUE(f.editor->SRE_Analyze_Point(body, 2, &hit, &cursor));
    ASSERT_EQ(hit.type, 15);
    ScriptedPointer pointer;
    const Int to = Int(body.v + 2 * h);
    // The script has to be complete before the tracking call, which runs the whole drag and
    // returns after the release. Shift is held at every step, and the horizontal position never
    // changes, so the move is purely vertical.
    pointer.press(body.h, body.v, ScriptedShift())
        .dragTo(body.h, to, ScriptedShift())
        .release(body.h, to, ScriptedShift());
    f.Row(b)->RsrcData_Track_Item(body, f.editor, b, hit);
    ASSERT_EQ(f.editor->moves.size(), 1u);
    // The editor receives the display line, the bar's id and an offset of 2 sub-lines, not the
    // pixel distance of the drag.
    EXPECT_EQ(f.editor->moves[0], (std::vector<Long>{f.LineOf(b), Long(f.bars[1]), 2}));
}

// A band toggles the bars it meets, so the same band twice leaves the selection as it was. The
// document's current bar style follows along.
TEST(RsrcBarsEdit, ARubberBandTogglesTheBarsItMeetsAndTakesTheirStyle) {
    BarsEdit_Fixture f;
    const UInt b = f.resourceB;
    const Long line = f.LineOf(b);
    cRsrcDataBars* bars = f.Bars(b);
    const UInt style = f.doc->VPlnDB_Get_First_MilestoneStyleID();
    // The second bar gets a style of its own, so the check on the current style shows that it came
    // from a bar in the band.
    f.doc->setBarStyleID(f.bars[1], style);
    // A band across the bars of sub-lines 1 and 2 only.
    const rGraphBar one = f.Placed(b, 1), two = f.Placed(b, 2);
    // Rect takes top, left, bottom, right. The band runs from just above the first bar's centre
    // line to just below the second's and reaches three pixels into the second bar, so the third
    // stays out of it.
    const Rect band{Int(one.centreY - 1), one.startX, Int(two.centreY + 1), Int(two.startX + 3)};
    bars->RsrcDataView_Sel_Items_In_Rect(f.editor, b, f.Timeline(b), line, f.barsLine, band);
    EXPECT_EQ(f.editor->SRE_Sel_Type(), 8);
    // A bar is selected under type 8 by three values together: display line, data line and bar id.
    EXPECT_TRUE(f.editor->SRE_Item_Selected(8, nullptr, Item_SelTL(line, UInt(f.barsLine), f.bars[0])));
    EXPECT_TRUE(f.editor->SRE_Item_Selected(8, nullptr, Item_SelTL(line, UInt(f.barsLine), f.bars[1])));
    EXPECT_FALSE(f.editor->SRE_Item_Selected(8, nullptr, Item_SelTL(line, UInt(f.barsLine), f.bars[2])));
    EXPECT_EQ(f.editor->SRE_SelTbl()->mNumLines, 2);
    EXPECT_EQ(f.doc->getCurrentBarStyleId(), style);
    // The same band again deselects them; an empty one toggles every bar the line shows.
    bars->RsrcDataView_Sel_Items_In_Rect(f.editor, b, f.Timeline(b), line, f.barsLine, band);
    EXPECT_EQ(f.editor->SRE_SelTbl()->mNumLines, 0);
    const Rect t = f.Timeline(b);
    Long shown = 0;
    // Counts the sub-lines whose top lies above the bottom of the data line, so a partly visible
    // last one counts. Those further down are not toggled by the empty band.
    for (Long k = 1; k <= 8; ++k) shown += f.SubLine(b, k).top < t.bottom;
    bars->RsrcDataView_Sel_Items_In_Rect(f.editor, b, t, line, f.barsLine, NullRect);
    EXPECT_EQ(f.editor->SRE_SelTbl()->mNumLines, shown);
    // A compacted line has no bars to select, and neither does a hidden bars line.
    f.editor->SRE_Clear_Selection();
    f.report->RsrcSRpt_Set_ShowBars(false);
    bars->RsrcDataView_Sel_Items_In_Rect(f.editor, b, t, line, f.barsLine, NullRect);
    EXPECT_EQ(f.editor->SRE_SelTbl()->mNumLines, 0);
}

TEST(RsrcBarsEdit, ASummaryBandIsSelectedOnlyOnACompactedLine) {
    BarsEdit_Fixture f;
    const UInt c = f.resourceC;
    const Long line = f.LineOf(c);
    // C is the resource whose bars line the fixture left compacted. The band is stored under type
    // 21 with the data line's number in place of a cell.
    f.Bars(c)->RsrcDataView_Select_RsrcDataSummary(f.editor, line, f.barsLine);
    EXPECT_TRUE(f.editor->SRE_Item_Selected(21, nullptr, Cell_SelTL(line, UInt(f.barsLine))));
    // Adding again keeps it; an expanded line has no band.
    f.Bars(c)->RsrcDataView_Select_RsrcDataSummary(f.editor, line, f.barsLine);
    EXPECT_EQ(f.editor->SRE_SelTbl()->mNumLines, 1);
    // B's bars line is expanded, so the call must leave the selection at the one entry made for C.
    f.Bars(f.resourceB)->RsrcDataView_Select_RsrcDataSummary(f.editor, f.LineOf(f.resourceB), f.barsLine);
    EXPECT_EQ(f.editor->SRE_SelTbl()->mNumLines, 1);
}

// Selects by a real press and feeds the stored selection entry to the delete, so the two have to
// agree on what the entry's fields mean.
TEST(RsrcBarsEdit, APressedBarIsSelectedByItsDataLineAndDeletingItRemovesTheAssignment) {
    BarsEdit_Fixture f;
    const UInt b = f.resourceB;
    const Point body = f.Body(b, 3);
    rSREA hit;
    Int cursor = 0;
    ASSERT_TRUE(f.editor->SRE_Analyze_Point(body, 2, &hit, &cursor));
    ScriptedPointer pointer;
    // Press and release at the same point: a click that selects, with no drag.
    pointer.press(body.h, body.v).release(body.h, body.v);
    f.editor->SRE_Track_SchedItem(body, 1, hit);
    ASSERT_EQ(f.editor->SRE_Sel_Type(), 8);
    rSelTL entry{};
    Int dataLine = 0;
    // The data line comes back as an Int while the entry's field a is a UInt, so it passes through
    // a local variable and is copied over on the next line.
    ASSERT_TRUE(f.editor->SRE_Get_Sel_Item(8, 1, &entry.line, &dataLine, &entry.b));
    entry.a = UInt(dataLine);
    EXPECT_EQ(entry.line, f.LineOf(b));
    EXPECT_EQ(entry.a, UInt(f.barsLine));
    EXPECT_EQ(entry.b, f.bars[2]);

    // The row picks the data line to ask from the entry's a, and the line takes the bar from b. B
    // had eight assignments and keeps seven.
    f.Row(b)->RsrcData_Delete_Selected_Item(f.editor, b, entry);
    EXPECT_FALSE(f.doc->getAssignDB()->hasAssignment(b, f.bars[2]));
    EXPECT_EQ(f.Order(b).size(), 7u);
    // Another resource's assignment to the bar stays; an item without a bar removes nothing.
    EXPECT_TRUE(f.doc->getAssignDB()->hasAssignment(f.resourceA, f.bars[2]));
    // Bar id 0 stands for no bar; the table must stay at seven.
    f.Bars(b)->RsrcDataView_Delete_Selected_Item(f.editor, b, rSelTL{entry.line, entry.a, 0});
    EXPECT_EQ(f.Order(b).size(), 7u);
}

// Checks the redraw of one bar at two levels: the bars line alone with its bar-only flag, then the
// row, which passes the request to its data lines.
TEST(RsrcBarsEdit, ABarIsRedrawnWithItsAllocationLineInEveryDataLineOfTheRow) {
    BarsEdit_Fixture f;
    const UInt b = f.resourceB;
    cRsrcDataBars* bars = f.Bars(b);
    const Rect t = f.Timeline(b);
    rGraphBar g = f.Placed(b, 2);
    Rect enclosing = NullRect;
    BAR_ENCL_RECT(f.editor->asyncTextLayoutManager(), &g, &enclosing, kLabelMode_Resource);
    // The allocation line is redrawn as a rectangle of its own, after the bar's, so the expected
    // list below depends on that order.
    const Rect allocLine = bars->RsrcDataBars_Alloc_EnclRect(f.editor, f.SubLine(b, 2), g);
    struct Case {
        const char* name;
        bool barOnly, barsShown;
        std::vector<Rect> rects;
    } cases[] = {
        {"bar and allocations", false, true, {enclosing, allocLine}},
        {"the bar only", true, true, {enclosing}},
        {"bars hidden", false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f.report->RsrcSRpt_Set_ShowBars(c.barsShown);
        f.host.invalidatedRects.clear();
        bars->RsrcDataView_Inval_Item(f.editor, b, f.bars[1], t, c.barOnly, f.LineOf(b));
        ASSERT_EQ(f.host.invalidatedRects.size(), c.rects.size());
        for (size_t i = 0; i < c.rects.size(); ++i) {
            Rect expected = NullRect;
            // Redraws are clipped to the timeline, so the expected rectangles are clipped in the
            // same way before they are compared.
            SECT_RECT(c.rects[i], t, &expected);
            EXPECT_TRUE(Equal_Rect(f.host.invalidatedRects[i], expected)) << i;
        }
    }
    f.report->RsrcSRpt_Set_ShowBars(true);
    // Through the row every shown data line redraws its part: the two compacted usage lines too.
    f.host.invalidatedRects.clear();
    f.Row(b)->RsrcData_Inval_Item(f.editor, b, f.LineOf(b), f.bars[1], false);
    // Two from the bars line, the bar and its allocations, and one from each compacted usage line.
    EXPECT_EQ(f.host.invalidatedRects.size(), 4u);
    EXPECT_TRUE(bars->RsrcDataView_Inval_For_ModBarStyle(f.editor, b, f.bars[7]));
    // A has no assignment to bars[7], so its line reports that a change of that bar's style gave
    // it nothing to redraw.
    EXPECT_FALSE(bars->RsrcDataView_Inval_For_ModBarStyle(f.editor, f.resourceA, f.bars[7]));
}

// Walks nine days from the bar's start, past the end of its work: cells there count as editable
// too if their day has working time.
TEST(RsrcBarsEdit, ACellWithoutWorkingTimeCannotBeEdited) {
    BarsEdit_Fixture f;
    const UInt a = f.resourceA;
    // The cells of bar 1 are the days from its start; Saturdays and Sundays have no working time
    // (day numbers divisible by 7 are Mondays).
    rMoment start, finish;
    f.doc->VPlnDB_Get_Bar_Revised_Moms(f.bars[0], &start, &finish);
    int idle = 0;
    for (UInt cell = 1; cell <= 9; ++cell) {
        // Cell 1 is the start day. The remainder is 0 for Monday up to 4 for Friday; 5 and 6 are
        // the weekend. If the start day gave 2, a Wednesday, cells 4 and 5 would be the idle ones.
        const Long weekday = (start.day + cell - 1) % 7;
        SCOPED_TRACE(testing::Message() << "cell " << cell << " weekday " << weekday);
        EXPECT_EQ(f.Row(a)->RsrcData_SchedCell_Modifiable(f.editor, a, f.LineOf(a), cell, 1), weekday < 5);
        idle += weekday >= 5;
    }
    // Nine days in a row hold one full week plus two more days. Exactly two idle cells means the
    // bar starts between Monday and Thursday, and proves that the loop met both kinds of day.
    EXPECT_EQ(idle, 2);
    // No assignment there, or no table at all.
    EXPECT_FALSE(f.Bars(a)->RsrcDataBars_SchedCell_Modifiable(f.editor, a, f.LineOf(a), 1, 4));
    EXPECT_FALSE(f.Bars(f.resourceC)
                     ->RsrcDataBars_SchedCell_Modifiable(f.editor, f.resourceC, f.LineOf(f.resourceC), 1, 1));
}

// Follows one cell editor from its creation through a reset and a move to another cell.
TEST(RsrcBarsEdit, TheCellEditorOpensOnTheCellWithItsAllocationText) {
    BarsEdit_Fixture f;
    const UInt b = f.resourceB;
    cRsrcDataBars* bars = f.Bars(b);
    const Rect t = f.Timeline(b);
    cTE* te = bars->RsrcDataBars_New_RsrcAllocCell_TE(f.editor, b, 2, 3, 0, 32000, t);
    ASSERT_NE(te, nullptr);
    cStr text, expected;
    te->TE_Cpy_String(text);
    AssignmentUtils::GetAllocationString(f.doc->getAssignDB()->getAssignment(f.bars[2], b),
                                         f.report->SRpt_SchedUnits(), 2, expected);
    EXPECT_EQ(BarsEdit_Text(text), BarsEdit_Text(expected));
    // Keeps the comparison above from passing on two empty strings.
    EXPECT_FALSE(BarsEdit_Text(text).empty());
    EXPECT_TRUE(Equal_Rect(te->TE_TERect(), f.Cell(b, 2, 3)));
    Rect maximum = NullRect;
    SECT_RECT(t, f.editor->SRE_ContRect(), &maximum);
    EXPECT_TRUE(Equal_Rect(te->TE_MaxRect(), maximum));
    // As the editor's own: reset to the cell's text, re-placed on another cell.
    f.editor->setUtilTE(te);
    // The editor holds its own reference after the line above, so the test gives up the one it got
    // on creation. The pointer stays usable for as long as the editor keeps the cell editor.
    te->release();
    cStr typed;
    typed.Str_Cpy("12");
    te->TE_Set_TE_String(&typed, 0, 2);
    bars->RsrcDataBars_Reset_TE(f.editor, b, 3, 2, true);
    te->TE_Cpy_String(text);
    EXPECT_EQ(BarsEdit_Text(text), BarsEdit_Text(expected));
    bars->RsrcDataBars_VDate_SchedCell_TERects(f.editor, b, t, 1, 2);
    EXPECT_TRUE(Equal_Rect(te->TE_TERect(), f.Cell(b, 1, 2)));
    // Takes the editor's reference away; te must not be used after this.
    f.editor->setUtilTE(nullptr);
    // No assignment on the sub-line: no editor.
    EXPECT_EQ(bars->RsrcDataBars_New_RsrcAllocCell_TE(f.editor, b, 1, 9, 0, 0, t), nullptr);
}

TEST(RsrcBarsEdit, TheArrowKeysMoveTheCellSelectionAndWrap) {
    BarsEdit_Fixture f;
    const UInt b = f.resourceB;
    const Long line = f.LineOf(b);
    // The fixture's bars span three periods, all in view.
    Long first = 0, last = 0, periods = 0;
    // The wrap cases below rely on cells 1 and 3 being the ends, so a change of the fixture or the
    // window width stops the test here, not at a puzzling mismatch.
    ASSERT_TRUE(f.Bars(b)->RsrcDataBars_Visible_Cells(f.editor, b, 2, &first, &last, &periods));
    ASSERT_EQ(first, 1);
    ASSERT_EQ(last, 3);
    struct Case {
        const char* name;
        Int direction;
        UInt cell, subLine;
        UInt toCell, toSubLine;
    } cases[] = {
        {"up on the first sub-line", 1, 2, 1, 1, 8},
        {"down on the last", 3, 3, 8, 1, 1},
        {"down", 3, 2, 4, 1, 5},
        {"right on the last cell", 4, 3, 2, 1, 2},
        {"left on the first cell", 2, 1, 2, 3, 2},
        {"right", 4, 1, 6, 2, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f.editor->selects.clear();
        EXPECT_TRUE(
            f.Row(b)->RsrcData_Advance_SchedCell_Sel(f.editor, c.direction, b, line, c.cell, c.subLine));
        ASSERT_EQ(f.editor->selects.size(), 1u);
        const BarsEdit_Editor::Select& s = f.editor->selects[0];
        EXPECT_EQ(s.line, line);
        EXPECT_EQ(s.cell, c.toCell);
        EXPECT_EQ(s.subLine, c.toSubLine);
        EXPECT_EQ(s.start, 0);
        // The new cell is asked for with the range 0 to 32000, so its text is selected from the
        // start on.
        EXPECT_EQ(s.end, 32000);
    }
    // A bar of one period keeps cell 1; a resource without assignments moves nothing.
    const UInt single = f.AddActivityWithBar(3, 3);
    f.doc->getAssignDB()->addAssignment(f.resourceA, single, NilD, 1.0);
    f.doc->getAssignDB()->performScheduleCalculations(single);
    f.editor->selects.clear();
    f.Row(f.resourceA)->RsrcData_Advance_SchedCell_Sel(f.editor, 4, f.resourceA, f.LineOf(f.resourceA), 1, 4);
    ASSERT_EQ(f.editor->selects.size(), 1u);
    // Right from the sole cell wraps back onto itself, and the selection is still made once.
    EXPECT_EQ(f.editor->selects[0].cell, 1u);
    f.editor->selects.clear();
    // The key counts as handled, though no selection is asked for.
    EXPECT_TRUE(f.Bars(f.resourceC)
                    ->RsrcDataBars_Advance_SchedCell_Sel(f.editor, 3, f.resourceC, f.Timeline(f.resourceC),
                                                         f.LineOf(f.resourceC), 1, 1));
    EXPECT_TRUE(f.editor->selects.empty());
}

// Typed work goes from text to minutes by way of the document's work unit. 1.5 days give 720
// minutes, a day of 480, and 6.759 hours are 405.54 minutes, of which 405 are kept.
TEST(RsrcBarsEdit, TypedWorkBecomesThePeriodsWorkInTheDocumentsWorkUnit) {
    struct Case {
        const char* name;
        Long unit;
        const char* text;
        Double minutes;
    } cases[] = {
        {"6 hours", UnitsManager::kWorkHours, "6", 360},
        {"a day and a half", UnitsManager::kWorkDays, "1.5", 720},
        {"6.75 hours, whole minutes", UnitsManager::kWorkHours, "6.759", 405},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BarsEdit_Fixture f;
        ScriptedPrompts prompts;
        f.SetWorkUnit(c.unit);
        const UInt a = f.resourceA;
        const UInt cell = f.WorkingCell(a, 2);
        ASSERT_NE(cell, 0u);
        cAssignment* assignment = f.doc->getAssignDB()->getAssignment(f.bars[1], a);
        const Double before = assignment->getWorkMinutes();
        // Read before typing, because the assignment's total must change by the difference: the
        // typed work less what the period held before.
        const Double cellBefore = f.WorkInCell(a, f.bars[1], cell);
        f.host.invalidatedRects.clear();
        f.host.invalidations = 0;
        EXPECT_EQ(f.Type(a, cell, 2, c.text), RsrcAllocEntry::kEntered);
        EXPECT_NEAR(assignment->getWorkMinutes(), before + c.minutes - cellBefore, 0.01);
        // Work set for a single period no longer follows a standard contour, so the assignment
        // changes to the custom one.
        EXPECT_EQ(assignment->getWorkContourType(), kCustomContour);
        // One full round of recalculation, in this order. The engines just note their calls.
        EXPECT_EQ(f.engines.mCalls, "SBGCP");
        // Laid out again, the period holds what was typed.
        f.doc->getAssignDB()->performScheduleCalculations(f.bars[1]);
        EXPECT_NEAR(f.WorkInCell(a, f.bars[1], cell), c.minutes, 0.01);
        EXPECT_GT(f.host.invalidations, 0);
        EXPECT_FALSE(f.host.invalidatedRects.empty());
        EXPECT_TRUE(prompts.shown.empty());
    }
}

// The two results differ in what follows: an empty text counts as entered and starts a
// recalculation though the work stays as it was, while a refused one shows alert 801/97 and
// recalculates nothing.
TEST(RsrcBarsEdit, AnEmptyTextRecalculatesAndRefusedTextsChangeNothing) {
    struct Case {
        const char* name;
        UInt cell;
        const char* text;
        RsrcAllocEntry result;
        const char* calls;
        bool alert;
    } cases[] = {
        {"an empty text", 1, "", RsrcAllocEntry::kEntered, "SBGCP", false},
        {"a period after the work", 7, "4", RsrcAllocEntry::kRefused, "", true},
        {"no number", 1, "abc", RsrcAllocEntry::kRefused, "", true},
        {"negative work", 1, "-3", RsrcAllocEntry::kRefused, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BarsEdit_Fixture f;
        ScriptedPrompts prompts;
        const UInt a = f.resourceA;
        const cAssignment* assignment = f.doc->getAssignDB()->getAssignment(f.bars[0], a);
        const Double before = assignment->getWorkMinutes();
        const auto contour = assignment->getWorkContourType();
        EXPECT_EQ(f.Type(a, c.cell, 1, c.text), c.result);
        // Compared exactly, with no tolerance, because nothing may be written back at all, not
        // even a rounded value.
        EXPECT_EQ(assignment->getWorkMinutes(), before);
        EXPECT_EQ(assignment->getWorkContourType(), contour);
        EXPECT_EQ(f.engines.mCalls, c.calls);
        using Alerts = std::vector<std::pair<Long, Long>>;
        EXPECT_EQ(prompts.OkAlerts(), (c.alert ? Alerts{{801, 97}} : Alerts{}));
    }
    // Without an assignment on the sub-line nothing is entered and nothing asked.
    BarsEdit_Fixture f;
    ScriptedPrompts prompts;
    // A's sub-lines end at 3. Refused like a bad number, but silently, as there is no cell the
    // user could have typed into.
    EXPECT_EQ(f.Type(f.resourceA, 1, 9, "4"), RsrcAllocEntry::kRefused);
    EXPECT_EQ(f.engines.mCalls, "");
    EXPECT_TRUE(prompts.shown.empty());
}

// Entering work on a milestone first asks whether the bar may leave its milestone style, so the
// answer decides over both the style and the work.
TEST(RsrcBarsEdit, CancellingTheMilestoneQuestionIsACancelThatChangesNothing) {
    BarsEdit_Fixture f;
    ScriptedPrompts prompts;
    const UInt a = f.resourceA;
    const UInt milestone = f.doc->VPlnDB_Get_First_MilestoneStyleID();
    f.doc->setBarStyleID(f.bars[1], milestone);
    ASSERT_TRUE(f.doc->isMilestoneBarStyle(f.bars[1]));
    const cAssignment* assignment = f.doc->getAssignDB()->getAssignment(f.bars[1], a);
    const Double before = assignment->getWorkMinutes();
    const UInt cell = f.WorkingCell(a, 2);
    ASSERT_NE(cell, 0u);
    // The answers are used up in order: the first entry is cancelled, the second goes through.
    prompts.cancelAnswers = {true, false};
    EXPECT_EQ(f.Type(a, cell, 2, "2"), RsrcAllocEntry::kCancelled);
    EXPECT_EQ(assignment->getWorkMinutes(), before);
    EXPECT_TRUE(f.doc->isMilestoneBarStyle(f.bars[1]));
    // A cancel has to stop before the recalculation, not just before the work is written.
    EXPECT_EQ(f.engines.mCalls, "");
    // OK: the bar leaves its milestone style and takes the work.
    EXPECT_EQ(f.Type(a, cell, 2, "2"), RsrcAllocEntry::kEntered);
    EXPECT_FALSE(f.doc->isMilestoneBarStyle(f.bars[1]));
    f.doc->getAssignDB()->performScheduleCalculations(f.bars[1]);
    // The text was 2, in hours, so the period holds 120 minutes.
    EXPECT_NEAR(f.WorkInCell(a, f.bars[1], cell), 120, 0.01);
    EXPECT_EQ(f.engines.mCalls, "SBGCP");
    // The question comes once per entry: the cancelled try doesn't keep the second one from asking
    // again.
    EXPECT_EQ(prompts.shown, (std::vector<std::string>{"cancel 801/108", "cancel 801/108"}));
}

// Scrolling is checked by where the sub-line lies before and after, along with the number of the
// top sub-line.
TEST(RsrcBarsEdit, ShowingACellScrollsItsSubLineIntoTheLine) {
    BarsEdit_Fixture f;
    const UInt b = f.resourceB;
    cRsrcDataBars* bars = f.Bars(b);
    // Twenty more assignments than the line shows.
    for (Long n = 1; n <= 20; ++n) {
        const UInt bar = f.AddActivityWithBar(n, n + 1);
        f.doc->getAssignDB()->addAssignment(b, bar, NilD, 1.0);
        f.doc->getAssignDB()->performScheduleCalculations(bar);
    }
    const Rect t = f.Timeline(b);
    // The fixture's eight assignments of B plus the twenty added above.
    const Long last = 28;
    // The test would prove nothing if the last sub-line already fitted, so that is ruled out
    // first.
    ASSERT_GT(f.SubLine(b, last).bottom, t.bottom) << "the last sub-line is shown";
    bars->RsrcDataBars_Show_SchedCell(f.editor, b, f.LineOf(b), 1, last, t);
    EXPECT_GT(bars->RsrcDataScrl_TopSubLine(), 1u);
    // The rectangle is asked for again, now with the new top sub-line, and must end within the
    // data line.
    EXPECT_LE(f.SubLine(b, last).bottom, t.bottom);
    // A shown sub-line stays where it is.
    const UInt top = bars->RsrcDataScrl_TopSubLine();
    bars->RsrcDataBars_Show_SchedCell(f.editor, b, f.LineOf(b), 2, last - 1, t);
    EXPECT_EQ(bars->RsrcDataScrl_TopSubLine(), top);
}
