// Moving rows and items in the schedule-family editor: rows reordered by dragging them, the move
// tables a finished drag is gathered into, its undo record and what undo and redo do, the
// alignment of one bar, the reset of bar dates and the linked-bar test.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/table/cVLT.h"
#include "core/undo/cCmnd.h"
#include "database/field/cCalcFld.h"
#include "database/field/cFld.h"
#include "database/file/cFileObj.h"
#include "document/cVPlnDB.h"
#include "document/commands/EditCmdView.h"
#include "document/commands/LinkCmds.h"
#include "document/commands/MoveCmds.h"
#include "document/commands/SizeCmds.h"
#include "document/styles/rBarStyle.h"
#include "support/GanttFixture.h"
#include "support/ScriptedPointer.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/ViewsTestSupport.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

// Reports itself on screen and active, and ignores requests to show it, so a move can record its
// command without a real window. The views below hand it out from SRE_UndoWindow.
struct MoveItemsTest_Window : IUndoWindow {
    bool Wnd_OnScreen() const override { return true; }
    bool Wnd_Active() const override { return true; }
    void Wnd_Show() override {}
};

// The lines of a move table as the processor received them.
template <class Line>
std::vector<Line> MoveItemsTest_Lines(const cVLT* table) {
    // Table lines count from 1. The table pointer is tested before mNumLines is read, so a null
    // table gives an empty vector. The lines are copied out, and the result does not depend on the
    // table living on.
    std::vector<Line> out;
    for (Long i = 1; table && i <= table->mNumLines; ++i) {
        Line l;
        table->Get_LData(i, &l);
        out.push_back(l);
    }
    return out;
}

// The Gantt view with table processors that keep what reaches them and write a snapped move as
// the drag writers do: a bar's start moves by the minutes and snaps forward to 8:00, its span
// kept, and its vertical offset (field 24) by the displacement; a bar of refused is left alone
// when moved later; an item's anchor day moves by whole days.
class MoveItemsTest_Gantt : public cSchedSRE {
public:
    using cSchedSRE::cSchedSRE;

    // What one processor call received. The bar processor fills bars and line, the item processor
    // fills items and kind; the fields of the other processor stay empty or zero.
    struct Call {
        std::vector<rMoveBarTL> bars;
        std::vector<rMoveItemTL> items;
        Long line = 0;
        UInt kind = 0, grabbed = 0;
        Int mode = 0, vertical = 0;
    };
    // Calls are appended in order and not cleared here, so after a move and its redo entry 0 is
    // the move itself and entry 1 the replay.
    std::vector<Call> barCalls, itemCalls;
    // Ids of bars whose later moves are skipped. Such a bar still appears in the recorded call,
    // since the call is kept before anything is written.
    std::vector<UInt> refused;
    MoveItemsTest_Window window;

    // Inside a const method the member window is const too, while the interface returns a plain
    // pointer; hence the cast. The window is a member, so it lives as long as the view.
    IUndoWindow* SRE_UndoWindow() const override { return const_cast<MoveItemsTest_Window*>(&window); }

    void VPlnSRE_Move_BarMTbl_Bars(cVLT* table, Long line, UInt grabbed, Int mode, Int vertical) override {
        Call c;
        c.bars = MoveItemsTest_Lines<rMoveBarTL>(table);
        c.line = line;
        c.grabbed = grabbed;
        c.mode = mode;
        c.vertical = vertical;
        // Kept before the loop, so the record shows the table as received and not what was
        // accepted from it.
        barCalls.push_back(c);
        cVPlnDB* db = utilDB();
        for (const rMoveBarTL& l : c.bars) {
            // The validation refuses these bars' moves later, not earlier ones.
            if (l.minutes > 0 && std::find(refused.begin(), refused.end(), l.bar) != refused.end()) continue;
            // The displacement is added to the stored offset, so a replay gives the same result
            // only from restored records. A refused bar has already been skipped and keeps its
            // offset as well as its dates.
            db->DB_Set_Int(kBarsFile, 24, l.bar,
                           Int(db->DB_Get_Int(kBarsFile, kBarsFile, 24, l.bar) + vertical));
            // A purely vertical move must leave the dates alone; going on would snap a bar that
            // does not start at 8:00.
            if (l.minutes == 0) continue;
            rMoment start, finish;
            db->getScheduledStartMoment(l.bar, start);
            db->getScheduledFinishMoment(l.bar, finish);
            // A bar without dates cannot be placed on the minute axis. The failure is recorded and
            // the loop goes on with the other bars.
            if (start.isEmpty() || finish.isEmpty()) {
                ADD_FAILURE() << "bar " << l.bar << " has no dates";
                continue;
            }
            // Day and minute are joined into one count of minutes, 1440 to the day. The span is
            // elapsed time, nights included, and not working time.
            const Long from = start.day * 1440 + start.minute,
                       span = finish.day * 1440 + finish.minute - from;
            const Long to = from + l.minutes;
            // 480 is 8:00. A time past 8:00 goes to the next day, one at or before it stays on its
            // day. From day 10 at 8:00, 1530 minutes later is day 11 with 570 minutes; 570 is
            // above 480, so the bar starts on day 12.
            const Long day = to / 1440 + (to % 1440 > 480 ? 1 : 0);
            const Long end = day * 1440 + 480 + span;
            db->setScheduledStartMoment(l.bar, rMoment(day, 480));
            db->setScheduledFinishMoment(l.bar, rMoment(end / 1440, Int(end % 1440)));
        }
    }
    void VPlnSRE_Move_ItemMTbl_Items(cVLT* table, UInt kind, UInt grabbed, Int mode, Int vertical) override {
        Call c;
        c.items = MoveItemsTest_Lines<rMoveItemTL>(table);
        c.kind = kind;
        c.grabbed = grabbed;
        c.mode = mode;
        c.vertical = vertical;
        itemCalls.push_back(c);
        cVPlnDB* db = utilDB();
        // The line's kind serves as the file number, so text blocks and pictures share this loop.
        // The division drops part days: 1530 minutes move an item by one day. The vertical
        // displacement is recorded but not written.
        for (const rMoveItemTL& l : c.items)
            db->DB_Set_Long(l.kind, 1, l.id, db->DB_Get_Long(l.kind, l.kind, 1, l.id) + l.minutes / 1440);
    }
};

// Fixture for the tests below. Its destructor discards the current command before the base
// destructor runs, so the command goes while the base part of the fixture still exists, and no
// command is left over for the next test.
struct MoveItemsTest_Fixture : GanttFixture {
    MoveItemsTest_Fixture() : GanttFixture(viewstest::NewDocument, viewstest::CloseDocument) {}
    ~MoveItemsTest_Fixture() { DISP_CurCmnd(); }

    // Replaces the fixture's editor by the recording view and returns it with its own type. Both
    // f.editor and the returned pointer then name the same object. Call it before selecting
    // anything, because the former editor is disposed of here.
    MoveItemsTest_Gantt* Recording() {
        DISP_Obj(editor);
        auto* view = new MoveItemsTest_Gantt(host, doc, report);
        editor = view;
        editor->SRE_VDate(false, false);
        return view;
    }
    GanttRecords Records() const { return DocumentRecords(); }
    // The whole recalculation, from a project start on the first bar's start.
    void Recalculate(UInt firstBar) {
        // The bar's present start becomes the project start, so that the recalculation begins
        // where the first bar already stands.
        rMoment start;
        doc->getScheduledStartMoment(firstBar, start);
        doc->setProjectStartMoment(std::wstring(), start);
        editor->recalculate(true);
    }
};

// ---- Reordering rows ----

struct MoveItemsTest_Rows : MoveItemsTest_Fixture {
    // Record ids in the order the rows were added; index i is the row that the tests call i + 1.
    std::vector<UInt> activities;

    // Replaces the rows of the ABC document by six empty activities. The editor is made last, when
    // the report already holds its final rows.
    MoveItemsTest_Rows() {
        BuildABC();
        // Runs from the last line up, because removing a line would renumber the ones after it
        // that are still to be visited.
        for (Long line = report->SRpt_RecDisTbl_NumLines(); line >= 1; --line)
            report->SRpt_Remove_Record(report->SRpt_RecDisTbl_RecID(line), line, false, false, false);
        for (int i = 0; i < 6; ++i) activities.push_back(AddEmptyActivity());
        MakeEditor();
        editor->SRE_VDate(false, false);
    }
    // The rows' order as numbers of the first order.
    std::vector<int> Order() const {
        // A line whose record is none of the six activities adds nothing. Empty lines between the
        // rows therefore do not show in the result, and a lost row makes it shorter.
        std::vector<int> out;
        for (Long line = 1; line <= report->SRpt_RecDisTbl_NumLines(); ++line)
            for (size_t i = 0; i < activities.size(); ++i)
                if (activities[i] == report->SRpt_RecDisTbl_RecID(line)) out.push_back(int(i + 1));
        return out;
    }
    Int Middle(Long line) const {
        Int top = 0, bottom = 0;
        editor->SRE_Line_TBRect(line, &top, &bottom);
        return Int((top + bottom) / 2);
    }
};

TEST(MoveItemsTest, RowsDraggedAndReleasedGoInAfterTheLineReleasedOn) {
    enum Release { kOnLine, kAboveTheFirstRow, kFarOutside, kNearOutside };
    struct Case {
        const char* name;
        std::vector<Long> selected;
        Long pressed;
        Release release;
        // The line released on; 0 in the cases whose release point is set without it.
        Long on;
        std::vector<int> order;
        std::vector<Long> selectedAfter;  // empty: nothing moved, the selection stays
    } cases[] = {
        {"rows 2 and 3 on row 5", {2, 3}, 2, kOnLine, 5, {1, 4, 5, 2, 3, 6}, {4, 5}},
        {"rows 5 and 6 on row 1", {5, 6}, 5, kOnLine, 1, {1, 5, 6, 2, 3, 4}, {2, 3}},
        {"rows 2 and 5 on row 3", {2, 5}, 2, kOnLine, 3, {1, 3, 2, 5, 4, 6}, {3, 4}},
        {"rows 3 and 4 above the first row", {3, 4}, 3, kAboveTheFirstRow, 0, {3, 4, 1, 2, 5, 6}, {1, 2}},
        {"rows 2 and 3 on row 1: their own start line", {2, 3}, 2, kOnLine, 1, {1, 2, 3, 4, 5, 6}, {}},
        {"rows 2 and 3 far outside the view", {2, 3}, 2, kFarOutside, 0, {1, 2, 3, 4, 5, 6}, {}},
        {"rows 2 and 3 just outside the view, on row 5",
         {2, 3},
         2,
         kNearOutside,
         5,
         {1, 4, 5, 2, 3, 6},
         {4, 5}},
        // The empty lines below the rows are lines too: the rows go after the one released on.
        {"rows 2 and 3 on the empty line 9", {2, 3}, 2, kOnLine, 9, {1, 4, 5, 6, 2, 3}, {8, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MoveItemsTest_Rows f;
        // The content rectangle gives the press position and the top edge of the rows, the view
        // rectangle the right edge that the outside releases are measured from.
        const Rect content = f.editor->SRE_ContRect(), view = f.editor->SRE_Wnd_ViewRect();
        for (Long line : c.selected) f.Select(kSel_Rows, rSelTL{line, 0, 0});
        // A command that was current is discarded: a row move cannot be undone.
        LOAD_UNDO(new cCmdSzLine(f.editor->SRE_EditCmdView()), nullptr, f.editor, kUndoLabelCollection,
                  kUndoLabelSzLine, Long(1));
        const Int h = Int(content.left + 30);
        Point at{f.Middle(c.on), h};
        switch (c.release) {
        case kOnLine:
            break;
        case kAboveTheFirstRow:
            at.v = Int(content.top - 5);
            break;
        case kFarOutside:
            // The pointer is level with row 5, so only the 25 pixels beyond the right edge can be
            // what cancels the move. The near case, 15 pixels out on the same row, still moves the
            // rows.
            at = Point{f.Middle(5), Int(view.right + 25)};
            break;
        case kNearOutside:
            at.h = Int(view.right + 15);
            break;
        }
        {
            // The whole gesture is scripted before tracking starts, because the tracking call
            // returns only when the drag is over.
            ScriptedPointer pointer;
            pointer.press(h, f.Middle(c.pressed)).dragTo(at.h, at.v).release(at.h, at.v);
            // The qualified name calls the cVPlnSRE implementation directly, whatever a derived
            // view overrides.
            f.editor->cVPlnSRE::VPlnSRE_Track_Move_Record(Point{f.Middle(c.pressed), h}, 0, c.pressed);
        }
        EXPECT_EQ(f.Order(), c.order);
        EXPECT_EQ(CurCmnd, nullptr);
        std::vector<Long> selected;
        for (const rSelTL& l : f.Selection()) selected.push_back(l.line);
        // The order in which the selection lists its lines is not under test, so it is sorted
        // before the comparison.
        std::sort(selected.begin(), selected.end());
        EXPECT_EQ(selected, c.selectedAfter.empty() ? c.selected : c.selectedAfter);
        EXPECT_EQ(f.editor->SRE_Sel_Type(), kSel_Rows);
    }
}

// A pointer that draws the view and its tracking overlay when its wait number `at` comes.
class MoveItemsTest_DrawingPointer : public ScriptedPointer {
public:
    // Takes the number of the wait to act on, counted from 1, and the drawing to run there. The
    // script itself is passed through unchanged.
    MoveItemsTest_DrawingPointer(int at, std::function<void()> draw) : mAt(at), mDraw(std::move(draw)) {}
    MouseTrackingResult TrackMouseLocation(double timeout, Point* global, Long* error) override {
        // The drawing runs inside the tracking loop, before the pointer's answer to this wait is
        // given. The counter equals mAt once, so it runs a single time.
        if (++mCalls == mAt) mDraw();
        return ScriptedPointer::TrackMouseLocation(timeout, global, error);
    }

private:
    int mAt, mCalls = 0;
    std::function<void()> mDraw;
};

// Mid-drag the rows' insertion line shows under the row the pointer is on; it is gone after
// the release.
TEST(MoveItemsTest, ARowDragShowsWhereTheRowsWillGo) {
    MoveItemsTest_Rows f;
    f.Select(kSel_Rows, rSelTL{2, 0, 0});
    f.Select(kSel_Rows, rSelTL{3, 0, 0});
    const Rect content = f.editor->SRE_ContRect();
    const Int h = Int(content.left + 30);
    // One canvas gets the view with the overlay on top and is saved as a picture. The other gets
    // the overlay alone, so that pixels counted there cannot come from the rows.
    viewstest::Canvas all(1200, 700), overlayOnly(1200, 700);
    bool drawn = false;
    // Wait 40 has to fall while the pointer rests on row 5; the rest of 30 waits in the script
    // leaves room for that. When the number of steps in a drag changes, this number may have to
    // change with it.
    MoveItemsTest_DrawingPointer pointer(40, [&] {
        ZOV::DrawingFunctionObject* overlay = f.host.trackingDrawingFunction();
        // Without an overlay drawn stays false, and the assertion after the drag reports it
        // instead of the pixel checks failing on blank canvases.
        if (!overlay) return;
        f.editor->SRE_Draw(all.ctx());
        overlay->draw(all.ctx());
        overlay->draw(overlayOnly.ctx());
        drawn = true;
    });
    pointer.press(h, f.Middle(2)).dragTo(h, f.Middle(5)).rest(30).release(h, f.Middle(5));
    f.editor->cVPlnSRE::VPlnSRE_Track_Move_Record(Point{f.Middle(2), h}, 0, 2);
    ASSERT_TRUE(drawn) << "no overlay while the rows were dragged";
    all.take();
    all.save("row-drag-overlay");
    overlayOnly.take();
    Int top = 0, bottom = 0;
    f.editor->SRE_Line_TBRect(5, &top, &bottom);
    EXPECT_GT(overlayOnly.paintedIn(content.left, bottom - 3, content.right, bottom + 3), 0);
    // The line and the short tick at its end on the left, nothing over the rows above.
    EXPECT_EQ(overlayOnly.paintedIn(content.left + 8, content.top, content.right, bottom - 4), 0);
    EXPECT_EQ(f.host.trackingDrawingFunction(), nullptr) << "the mark is removed on release";
    EXPECT_EQ(f.Order(), (std::vector<int>{1, 4, 5, 2, 3, 6}));
}

TEST(MoveItemsTest, ARowDragWithoutSelectedRowsMovesNothing) {
    MoveItemsTest_Rows f;
    const Int h = Int(f.editor->SRE_ContRect().left + 30);
    ScriptedPointer pointer;
    // The same gesture that moves rows 2 and 3 elsewhere. With nothing selected the script must
    // remain unused, which shows that tracking was not entered at all.
    pointer.press(h, f.Middle(2)).dragTo(h, f.Middle(5)).release(h, f.Middle(5));
    f.editor->cVPlnSRE::VPlnSRE_Track_Move_Record(Point{f.Middle(2), h}, 0, 2);
    EXPECT_EQ(f.Order(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_FALSE(pointer.finished()) << "no drag was tracked";
}

// ---- Gathering a move ----

TEST(MoveItemsTest, AGrabbedBarThatIsAlsoSelectedIsMovedOnce) {
    MoveItemsTest_Fixture f;
    const auto abc = f.BuildABC();
    auto* view = f.Recording();
    // B is selected before A, so the order of the table cannot simply be the order of selection.
    f.Select(kSel_Items, Item_SelTL(f.LineOf(abc.activityB), kBarsFile, abc.barB));
    f.Select(kSel_Items, Item_SelTL(f.LineOf(abc.activityA), kBarsFile, abc.barA));
    // Leaves two lines in the shared table of bar ids beforehand. They must not show up in the
    // move, and the table must be empty when it ends.
    wABarIDTbl()->Set_NumLines(2);
    EXPECT_TRUE(view->VPlnSRE_Move_Sel_Items(f.LineOf(abc.activityA), Int(kBarsFile), abc.barA, 0x103, 2880,
                                             0, true));
    ASSERT_EQ(view->barCalls.size(), 1u);
    const auto& call = view->barCalls[0];
    ASSERT_EQ(call.bars.size(), 2u);
    // In order of bar id, each with the display line of its activity.
    EXPECT_EQ(+call.bars[0].bar, std::min(abc.barA, abc.barB));
    EXPECT_EQ(+call.bars[1].bar, std::max(abc.barA, abc.barB));
    for (const rMoveBarTL& l : call.bars) {
        EXPECT_EQ(+l.minutes, 2880);
        EXPECT_EQ(+l.line, f.LineOf(+l.bar == abc.barA ? abc.activityA : abc.activityB));
    }
    EXPECT_EQ(call.grabbed, abc.barA);
    EXPECT_EQ(call.mode, 0x103);
    // The item processor is called even when no items move, with a grabbed id of 0. An id counts
    // only in the table of its own kind.
    ASSERT_EQ(view->itemCalls.size(), 1u);
    EXPECT_EQ(view->itemCalls[0].grabbed, 0u) << "the grabbed item is a bar";
    EXPECT_EQ(wABarIDTbl()->mNumLines, 0);
    ASSERT_NE(CurCmnd, nullptr);
    EXPECT_NE(dynamic_cast<cCmdMoveItem*>(CurCmnd), nullptr);
    EXPECT_EQ(CurCmnd->Cmnd_LabelCollection(), 805);
    EXPECT_EQ(CurCmnd->Cmnd_LabelIndex(), 24);
}

// The grabbed bar A carries its 1440 minutes in each mode. Bar C gets them only when the mode has
// bit 1 (start) or bit 2 (finish). Under 0x100 it has no minutes, and with no displacement either
// it is left out, so the table holds one bar; with 6 pixels it is in the table with 0 minutes.
TEST(MoveItemsTest, WithoutAStartOrFinishInTheModeTheOtherBarsOnlyMoveVertically) {
    struct Case {
        const char* name;
        Int mode;
        Int vertical;
        size_t bars;           // in the table
        Long minutesOfOthers;  // of the selected bar that was not grabbed
    } cases[] = {
        {"vertical only, no displacement", 0x100, 0, 1, 0},
        {"vertical only, 6 pixels down", 0x100, 6, 2, 0},
        {"the start moves", 0x101, 0, 2, 1440},
        {"the finish moves", 0x102, 6, 2, 1440},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MoveItemsTest_Fixture f;
        const auto abc = f.BuildABC();
        auto* view = f.Recording();
        f.Select(kSel_Items, Item_SelTL(f.LineOf(abc.activityA), kBarsFile, abc.barA));
        f.Select(kSel_Items, Item_SelTL(f.LineOf(abc.activityC), kBarsFile, abc.barC));
        f.Select(kSel_Items, Item_SelTL(f.LineOf(abc.activityA), kTextBlocksFile, abc.textBlock));
        view->VPlnSRE_Move_Sel_Items(f.LineOf(abc.activityA), Int(kBarsFile), abc.barA, c.mode, 1440,
                                     c.vertical, false);
        ASSERT_EQ(view->barCalls.size(), 1u);
        const auto& bars = view->barCalls[0].bars;
        ASSERT_EQ(bars.size(), c.bars);
        for (const rMoveBarTL& l : bars)
            EXPECT_EQ(+l.minutes, +l.bar == abc.barA ? 1440 : c.minutesOfOthers) << +l.bar;
        EXPECT_EQ(view->barCalls[0].vertical, c.vertical);
        // A text block takes the minutes whatever the mode.
        ASSERT_EQ(view->itemCalls.size(), 1u);
        ASSERT_EQ(view->itemCalls[0].items.size(), 1u);
        EXPECT_EQ(view->itemCalls[0].items[0].minutes, 1440);
        EXPECT_EQ(view->itemCalls[0].items[0].vertical, c.vertical);
    }
}

TEST(MoveItemsTest, TextBlocksAndPicturesGoIntoTheItemTableInOrderOfKind) {
    MoveItemsTest_Fixture f;
    const auto abc = f.BuildABC();
    auto* view = f.Recording();
    // The picture is selected first and also grabbed, yet the text block must come first in the
    // table.
    f.Select(kSel_Items, Item_SelTL(f.LineOf(abc.activityC), kPicturesFile, abc.picture));
    f.Select(kSel_Items, Item_SelTL(f.LineOf(abc.activityA), kTextBlocksFile, abc.textBlock));
    view->VPlnSRE_Move_Sel_Items(f.LineOf(abc.activityC), Int(kPicturesFile), abc.picture, 0, 4320, -3,
                                 false);
    ASSERT_EQ(view->itemCalls.size(), 1u);
    const auto& call = view->itemCalls[0];
    ASSERT_EQ(call.items.size(), 2u);
    EXPECT_EQ(call.items[0].kind, kTextBlocksFile);
    EXPECT_EQ(call.items[0].id, abc.textBlock);
    EXPECT_EQ(call.items[1].kind, kPicturesFile);
    EXPECT_EQ(call.items[1].minutes, 4320);
    EXPECT_EQ(call.items[1].vertical, -3);
    EXPECT_EQ(call.kind, kPicturesFile);
    EXPECT_EQ(call.grabbed, abc.picture);
    ASSERT_EQ(view->barCalls.size(), 1u);
    // The bar processor is called as well, with an empty table and no grabbed bar.
    EXPECT_TRUE(view->barCalls[0].bars.empty());
    EXPECT_EQ(view->barCalls[0].grabbed, 0u);
}

// The processors snap A's move forward and refuse C's: undo gives the document back as it was,
// byte for byte in its bar, link and item records, with the moved items selected; redo hands
// the processors the move as it was recorded.
TEST(MoveItemsTest, UndoPutsBackEveryMovedRecordAndRedoReplaysTheMove) {
    MoveItemsTest_Fixture f;
    const auto abc = f.BuildABC();
    auto* view = f.Recording();
    // Durations as drawn, so that the recalculation keeps the dates.
    f.doc->DB_Set_Double(kBarsFile, 5, abc.barA, 5.0);
    f.doc->DB_Set_Double(kBarsFile, 5, abc.barB, 4.0);
    f.doc->DB_Set_Double(kBarsFile, 5, abc.barC, 3.0);
    f.Recalculate(abc.barA);
    // Set after the recalculation. C is still gathered into the table, but the processor writes
    // nothing for it, so the undo has to cope with a bar that did not move.
    view->refused = {abc.barC};
    const Long lineA = f.LineOf(abc.activityA), lineC = f.LineOf(abc.activityC);
    f.Select(kSel_Items, Item_SelTL(lineA, kBarsFile, abc.barA));
    f.Select(kSel_Items, Item_SelTL(lineC, kBarsFile, abc.barC));
    f.Select(kSel_Items, Item_SelTL(lineA, kTextBlocksFile, abc.textBlock));
    // Taken after the durations and the recalculation, so the move is the only difference between
    // the two sets of records.
    const auto before = f.Records();
    rMoment startA;
    f.doc->getScheduledStartMoment(abc.barA, startA);

    // 1440 + 90 minutes take a start at 8:00 to 9:30 on the next day, which is past 8:00 and so
    // snaps to the day after: two days later in all. The text block moves by one whole day.
    view->VPlnSRE_Move_Sel_Items(lineA, Int(kBarsFile), abc.barA, 0x103, 1440 + 90, 4, true);
    rMoment moved;
    f.doc->getScheduledStartMoment(abc.barA, moved);
    ASSERT_EQ(moved, rMoment(startA.day + 2, 480)) << "the move was snapped forward";
    // If the move had changed nothing, the comparison after the undo would hold without proving
    // anything.
    ASSERT_NE(GanttFixture::RecordsDiff(before, f.Records()), "");
    const auto after = f.Records();
    // Cleared so that the three selected items found after the undo can only have been put back by
    // it.
    f.editor->SRE_Set_Sel(0, 0, 0);

    // DO_CurCmnd switches between the two states of the current command: this call undoes, the
    // next one redoes and the third undoes again.
    DO_CurCmnd();
    EXPECT_EQ(CurCmnd_STATUS(), cCmnd::kUndone);
    EXPECT_EQ(GanttFixture::RecordsDiff(before, f.Records()), "") << "after the undo";
    EXPECT_EQ(f.Selection().size(), 3u) << "the moved items are selected again";

    DO_CurCmnd();
    EXPECT_EQ(CurCmnd_STATUS(), cCmnd::kDone);
    // Two calls in all: the move and the redo. The undo restores the records without going through
    // the processors.
    ASSERT_EQ(view->barCalls.size(), 2u);
    EXPECT_EQ(view->barCalls[1].bars.size(), view->barCalls[0].bars.size());
    for (size_t i = 0; i < view->barCalls[1].bars.size(); ++i) {
        EXPECT_EQ(+view->barCalls[1].bars[i].bar, +view->barCalls[0].bars[i].bar);
        EXPECT_EQ(+view->barCalls[1].bars[i].minutes, +view->barCalls[0].bars[i].minutes);
    }
    EXPECT_EQ(view->barCalls[1].mode, 0x103);
    EXPECT_EQ(view->barCalls[1].vertical, 4);
    EXPECT_EQ(view->barCalls[1].grabbed, abc.barA);
    ASSERT_EQ(view->itemCalls.size(), 2u);
    EXPECT_EQ(view->itemCalls[1].items.size(), 1u);
    // The processor adds to what it finds, so equal records also show that the redo started from
    // fully restored ones.
    EXPECT_EQ(GanttFixture::RecordsDiff(after, f.Records()), "") << "after the redo";

    DO_CurCmnd();
    EXPECT_EQ(GanttFixture::RecordsDiff(before, f.Records()), "") << "after the second undo";
}

// The Gantt view's own table processors write A through the drag writers, which snap a start at
// 18:00 to working time, move the selected text block along and recalculate B and C: undo gives
// back A's exact dates and every bar, link and item record as it was; redo gives the move's
// result again.
TEST(MoveItemsTest, AMoveSnappedByTheWritersUndoesToTheExactRecords) {
    MoveItemsTest_Fixture f;
    const auto abc = f.BuildABC();
    MoveItemsTest_Window window;
    // Overrides nothing but the undo window, so the table processors and writers that run are
    // those of cSchedSRE, unlike in the recording view.
    struct UndoWindowGantt : cSchedSRE {
        using cSchedSRE::cSchedSRE;
        // Null until the test sets it after construction; it has to be set before the move asks
        // for it.
        IUndoWindow* window = nullptr;
        IUndoWindow* SRE_UndoWindow() const override { return window; }
    };
    DISP_Obj(f.editor);
    auto* view = new UndoWindowGantt(f.host, f.doc, f.report);
    view->window = &window;
    f.editor = view;
    f.editor->SRE_VDate(false, false);
    f.doc->DB_Set_Double(kBarsFile, 5, abc.barA, 5.0);
    f.doc->DB_Set_Double(kBarsFile, 5, abc.barB, 4.0);
    f.doc->DB_Set_Double(kBarsFile, 5, abc.barC, 3.0);
    f.Recalculate(abc.barA);
    const Long lineA = f.LineOf(abc.activityA);
    f.Select(kSel_Items, Item_SelTL(lineA, kBarsFile, abc.barA));
    f.Select(kSel_Items, Item_SelTL(lineA, kTextBlocksFile, abc.textBlock));
    const Long blockDay = f.doc->DB_Get_Long(kTextBlocksFile, kTextBlocksFile, 1, abc.textBlock);
    rMoment startA, startB;
    f.doc->getScheduledStartMoment(abc.barA, startA);
    f.doc->getScheduledStartMoment(abc.barB, startB);
    const auto before = f.Records();

    // Two days and 600 minutes: a start at 8:00 would come to 18:00 two days later.
    f.editor->VPlnSRE_Move_Sel_Items(lineA, Int(kBarsFile), abc.barA, 0x103, 2 * 1440 + 600, 0, true);
    rMoment moved, movedB;
    f.doc->getScheduledStartMoment(abc.barA, moved);
    f.doc->getScheduledStartMoment(abc.barB, movedB);
    ASSERT_NE(moved, startA) << "the move was written";
    // Whole days do not change the minute of the day, so an unsnapped start would show exactly 600
    // minutes more than before.
    EXPECT_NE(moved.minute, Int(startA.minute + 600)) << "the start was snapped to working time";
    EXPECT_NE(movedB, startB) << "B was recalculated";
    EXPECT_NE(f.doc->DB_Get_Long(kTextBlocksFile, kTextBlocksFile, 1, abc.textBlock), blockDay)
        << "the text block moved along";
    const auto after = f.Records();
    f.editor->SRE_Set_Sel(0, 0, 0);

    DO_CurCmnd();
    rMoment back;
    f.doc->getScheduledStartMoment(abc.barA, back);
    EXPECT_EQ(back, startA);
    EXPECT_EQ(GanttFixture::RecordsDiff(before, f.Records()), "") << "after the undo";
    EXPECT_EQ(f.Selection().size(), 2u);
    DO_CurCmnd();
    EXPECT_EQ(GanttFixture::RecordsDiff(after, f.Records()), "") << "after the redo";
    DO_CurCmnd();
    EXPECT_EQ(GanttFixture::RecordsDiff(before, f.Records()), "") << "after the second undo";
}

// ---- One bar on the row grid ----

TEST(MoveItemsTest, AligningABarGivesTheSnapSwitchBackOnEveryWayOut) {
    MoveItemsTest_Fixture f;
    const auto abc = f.BuildABC();
    for (const bool was : {false, true}) {
        SCOPED_TRACE(was ? "snapping on" : "snapping off");
        // Each value is tried, since an alignment that merely left the switch in a fixed state
        // would pass with one of them.
        f.report->SRpt_Set_SnapToGrid(was);
        f.editor->VPlnSRE_Align_ABar(f.LineOf(abc.activityA), abc.barA, true);
        EXPECT_EQ(f.report->SRpt_SnapToGrid(), was);
        // A bar that is not drawn ends the alignment early.
        f.editor->VPlnSRE_Align_ABar(f.LineOf(abc.activityA), 999, true);
        EXPECT_EQ(f.report->SRpt_SnapToGrid(), was);
        f.editor->VPlnSRE_Align_ABar(f.LineOf(abc.activityA), abc.barA, false);
        EXPECT_EQ(f.report->SRpt_SnapToGrid(), was);
    }
    EXPECT_EQ(CurCmnd, nullptr) << "aligning one bar records nothing";
}

// With the row-centre grid, a bar whose style aligns vertically (bit 13 of the style's alignment
// flags) goes to its row's middle even while snapping is off; a bar of another style stays.
TEST(MoveItemsTest, ABarWhoseStyleAlignsVerticallyGoesOntoTheRowGrid) {
    MoveItemsTest_Fixture f;
    const auto abc = f.BuildABC();
    // Makes two styles that differ only in the flags: 0x2000 is bit 13 and goes to bar A, 0 goes
    // to bar B. B gets a style of its own so that the flag alone explains a different result.
    for (const UInt flags : {0x2000u, 0u}) {
        rBarStyle style;
        // The flags take up two bytes at offset 18 of the style's raw header, hence the copy of 2
        // bytes.
        std::memcpy(style.header + 18, &flags, 2);
        const Int points[6] = {};
        const UInt id = f.doc->VPlnDB_Enter_BarStyle(&style, points, 0, false);
        ASSERT_NE(id, 0);
        f.doc->DB_Set_Int(kBarsFile, 26, flags ? abc.barA : abc.barB, Int(id));
    }
    f.report->SRpt_Set_SnapToGrid(false);
    ASSERT_EQ(f.report->SRpt_AlignGridKind(), 2) << "the grid is the rows' centre line";
    Int top = 0, bottom = 0;
    const Long lineA = f.LineOf(abc.activityA), lineB = f.LineOf(abc.activityB);
    f.editor->SRE_Line_TBRect(lineA, &top, &bottom);
    // Both bars start from the same offset of 3, so A has to change and B must be seen to keep it.
    for (UInt bar : {abc.barA, abc.barB}) f.doc->DB_Set_Int(kBarsFile, 24, bar, 3);
    f.editor->VPlnSRE_Align_ABar(lineA, abc.barA, true);
    f.editor->VPlnSRE_Align_ABar(lineB, abc.barB, true);
    // The offset in field 24 counts from the top of the row, so the middle is half the row's
    // height: 12 in a row of 24 pixels.
    EXPECT_EQ(f.doc->DB_Get_Int(kBarsFile, kBarsFile, 24, abc.barA), Int((bottom - top) / 2));
    EXPECT_EQ(f.doc->DB_Get_Int(kBarsFile, kBarsFile, 24, abc.barB), 3);
    EXPECT_FALSE(f.report->SRpt_SnapToGrid());
}

// ---- Resetting dates ----

TEST(MoveItemsTest, ResettingActualDatesOfTheSelectedBarsIsUndoable) {
    MoveItemsTest_Fixture f;
    const auto abc = f.BuildABC();
    auto* view = f.Recording();
    rMoment start;
    f.doc->getScheduledStartMoment(abc.barA, start);
    // Gives bar A an actual start and some progress, so that the reset has something to clear and
    // the undo something to bring back.
    f.doc->setActualStartMoment(abc.barA, start);
    f.doc->setPercentComplete(abc.barA, 0.5);

    // Rows selected: nothing happens.
    f.Select(kSel_Rows, rSelTL{f.LineOf(abc.activityA), 0, 0});
    view->VPlnSRE_Reset_Bar_Dates(false, true);
    EXPECT_EQ(CurCmnd, nullptr);
    // Selecting adds to what is there, so the row has to go before the bar is selected as an item.
    f.editor->SRE_Set_Sel(0, 0, 0);

    f.Select(kSel_Items, Item_SelTL(f.LineOf(abc.activityA), kBarsFile, abc.barA));
    view->VPlnSRE_Reset_Bar_Dates(false, true);
    rMoment actual;
    f.doc->getActualStartMoment(abc.barA, actual);
    EXPECT_TRUE(actual.isEmpty());
    ASSERT_NE(dynamic_cast<cCmdResetDates*>(CurCmnd), nullptr);
    EXPECT_EQ(CurCmnd->Cmnd_LabelIndex(), 42);
    DO_CurCmnd();
    f.doc->getActualStartMoment(abc.barA, actual);
    EXPECT_EQ(actual, start);
    DO_CurCmnd();
    f.doc->getActualStartMoment(abc.barA, actual);
    EXPECT_TRUE(actual.isEmpty()) << "redo resets again";
    // After the redo the command must still be current and done; otherwise the next DO_CurCmnd
    // would not undo it.
    ASSERT_NE(dynamic_cast<cCmdResetDates*>(CurCmnd), nullptr);
    EXPECT_EQ(CurCmnd_STATUS(), cCmnd::kDone);
    DO_CurCmnd();
    f.doc->getActualStartMoment(abc.barA, actual);
    EXPECT_EQ(actual, start) << "the redone reset undoes again";

    // The view's key path reaches the reset as the commands do, and it is undoable too.
    DISP_CurCmnd();
    f.editor->SRE_EditCmdView()->VPlnSRE_Reset_Bar_Dates(false, true);
    f.doc->getActualStartMoment(abc.barA, actual);
    EXPECT_TRUE(actual.isEmpty());
    ASSERT_NE(dynamic_cast<cCmdResetDates*>(CurCmnd), nullptr);
    DO_CurCmnd();
    f.doc->getActualStartMoment(abc.barA, actual);
    EXPECT_EQ(actual, start);
}

// ---- Whether a selected bar is linked ----

TEST(MoveItemsTest, ASelectedBarOrABarOfASelectedRowWithALinkCountsAsLinked) {
    MoveItemsTest_Fixture f;
    const auto abc = f.BuildABC();
    // Added after the linked bars and given no links. The editor is made anew afterwards so that
    // it knows the additional row.
    const UInt lone = f.AddActivityWithBar(3, 4);
    f.MakeEditor();
    f.editor->SRE_VDate(false, false);
    // The activity was added last, so its line is the last one of the report.
    const Long loneLine = f.report->SRpt_RecDisTbl_NumLines();
    struct Case {
        const char* name;
        Int type;
        // An item entry names the line, the file and the record; a row entry has the line alone
        // and zeros for the rest, so the row's bars have to be looked up from the line.
        rSelTL entry;
        bool linked;
    } cases[] = {
        {"bar A", kSel_Items, Item_SelTL(f.LineOf(abc.activityA), kBarsFile, abc.barA), true},
        {"bar C, a successor only", kSel_Items, Item_SelTL(f.LineOf(abc.activityC), kBarsFile, abc.barC),
         true},
        {"a bar without links", kSel_Items, Item_SelTL(loneLine, kBarsFile, lone), false},
        {"the text block", kSel_Items, Item_SelTL(f.LineOf(abc.activityA), kTextBlocksFile, abc.textBlock),
         false},
        {"A's row", kSel_Rows, rSelTL{f.LineOf(abc.activityA), 0, 0}, true},
        {"the row of the bar without links", kSel_Rows, rSelTL{loneLine, 0, 0}, false},
    };
    EXPECT_FALSE(f.editor->VPlnSRE_IsAny_Sel_Bars_Linked()) << "nothing selected";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the linked bar A of the first case would stay selected and make the later
        // cases true as well.
        f.editor->SRE_Set_Sel(0, 0, 0);
        f.Select(c.type, c.entry);
        EXPECT_EQ(f.editor->VPlnSRE_IsAny_Sel_Bars_Linked(), c.linked);
    }
}

}  // namespace
