// The Gantt view's aligning, stacking, sizing, shifting and linking of items, and its going to
// rows and bars, row drags and dropped text: row drags and aligning leave nothing to undo, the
// undo of a shift and of linking gives back the bar, link and item records byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "core/table/cVLT.h"
#include "core/text/IStrFileAccessHost.h"
#include "core/text/cStr.h"
#include "core/undo/cCmnd.h"
#include "database/buffer/cLRBf.h"
#include "database/db/rValue.h"
#include "database/field/cFld.h"
#include "database/file/cFileObj.h"
#include "database/objfield/ObjRef.h"
#include "document/cVPlnDB.h"
#include "document/commands/EditCmdView.h"
#include "document/commands/cOldValCmd.h"
#include "document/data/cRecData.h"
#include "document/items/cLeaderTbl.h"
#include "document/items/rSchdlItem.h"
#include "engine/links/rLink.h"
#include "engine/units/UnitsManager.h"
#include "graphics/draw/DrawingFunctionObject.h"
#include "storage/file/cFileInfo.h"
#include "support/GanttFixture.h"
#include "support/RecordingScrollBars.h"
#include "support/ScriptedPointer.h"
#include "support/StrFileReading.h"
#include "support/TempDir.h"
#include "viewengine/scroll/cSRESBar.h"
#include "viewengine/view/cUtil.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "viewmodel/vplan/rShiftItemsInfo.h"
#include "views/ViewsTestSupport.h"
#include "views/schedule/gantt/cSchedSRE.h"
#include "views/schedule/graphics/GraphRecords.h"

namespace {

// A command that stands for whatever the user did last, to see that an edit discards it.
class GanttAlignGoToTest_Pending : public cCmnd {};

// Base for the tests below: a fresh document per instance with the A, B, C activities built into
// it, plus helpers that select, drag, snapshot and read records back. Tests create it as a local,
// so each case of a table starts from an untouched document.
struct GanttAlignGoToTest_Fixture : GanttFixture {
    // Works on its own copy: the editor rounds the moment in place, and the caller's moment stays
    // exact for later comparisons. Expected values have to go through this because
    // SchedSRE_LastShownBarMoment holds the rounded form.
    rMoment GoToBarKey(rMoment m) const {
        editor->VPlnSRE_Round_GoToBar_Key(&m);
        return m;
    }
    GanttAlignGoToTest_Fixture() : GanttFixture(viewstest::NewDocument, viewstest::CloseDocument) {
        abc = BuildABC();
    }
    // The selection kept for the undo and the command go here, in the derived destructor's body,
    // because the base destructor that follows ends the life of the document they belong to.
    ~GanttAlignGoToTest_Fixture() {
        UNDO_CUR_Util_SEL();
        DISP_CurCmnd();
    }

    // Needed after records or report settings are changed directly, before any line rectangle,
    // coordinate or row order is read.
    void Refresh() { editor->SRE_VDate(false, false); }
    // Makes CurCmnd non-null, so that a later check for null shows the edit threw the command away
    // rather than that there never was one.
    void LoadPending() { LOAD_UNDO(new GanttAlignGoToTest_Pending, nullptr, nullptr, 805, 10); }

    // Six rows: A, B, C and three empty activities.
    std::vector<UInt> SixRows() {
        for (int i = 0; i < 3; ++i) AddEmptyActivity();
        Refresh();
        return Order();
    }
    // Record IDs from top to bottom. Lines count from 1, so line n ends up at index n - 1.
    std::vector<UInt> Order() const {
        std::vector<UInt> out;
        for (Long l = 1; l <= report->SRpt_RecDisTbl_NumLines(); ++l)
            out.push_back(report->SRpt_RecDisTbl_RecID(l));
        return out;
    }
    // The vertical middle of the line, 40 pixels in from the left of the content. Point takes v
    // first and h second, hence the row's middle comes before the left offset.
    Point RowPoint(Long line) const {
        Int top = 0, bottom = 0;
        editor->SRE_Line_TBRect(line, &top, &bottom);
        return Point{Int((top + bottom) / 2), Int(editor->SRE_ContRect().left + 40)};
    }
    // Replaces the selection instead of adding to it; an empty list therefore just clears it.
    void SelectRows(std::initializer_list<Long> lines) {
        editor->Util_Undo_Sel();
        for (Long l : lines) editor->SRE_Flag_Item_Sel(kSel_Rows, l);
    }
    // The item counterpart of SelectRows: whatever was selected before is dropped first.
    void SelectItems(std::initializer_list<rSelTL> items) {
        editor->Util_Undo_Sel();
        for (const rSelTL& l : items) editor->SRE_Flag_Item_Sel(kSel_Items, true, true, l);
    }
    // Drags from the clicked line's middle to the point and releases there.
    void DragRows(Long clicked, Point to, bool cancel = false) {
        ScriptedPointer pointer;
        const Point from = RowPoint(clicked);
        // The whole gesture has to be queued before VPlnSRE_Track_Move_Record is called, as that
        // call tracks the pointer until the release or the cancel and only then returns.
        pointer.press(from.h, from.v).dragTo(to.h, to.v);
        if (cancel)
            pointer.cancel();
        else
            pointer.release(to.h, to.v);
        editor->VPlnSRE_Track_Move_Record(from, 0, clicked);
    }

    // Every bar, text block and picture record without the values that are objects; link
    // tables as sets of lines, as relinking does not keep their order.
    GanttRecords Snap() const { return DocumentRecords({.objectFields = false, .linkTablesAsSets = true}); }
    // Returns just the successor bars, but also checks on the way that each link is
    // finish-to-start with no lag, so a caller comparing bars gets the link's kind tested too.
    std::vector<UInt> Successors(UInt bar) const {
        SuccessorsTable t;
        doc->getSuccessorsTable(bar, t);
        std::vector<UInt> out;
        for (Long i = 1; i <= t.mNumLines; ++i) {
            EXPECT_EQ(t.Line(i).link.type, kLink_FinishToStart);
            EXPECT_EQ(t.Line(i).link.lag, 0);
            out.push_back(t.Line(i).bar);
        }
        return out;
    }
    // Clears A to B and B to C, so that the links found afterwards can only come from the command
    // under test.
    void Unlink() {
        report->clearLink(abc.barA, abc.barB);
        report->clearLink(abc.barB, abc.barC);
    }
    // Field 1 holds the day and field 2 the minute of the day, in the text block file as in the
    // picture file, so one helper serves both.
    rMoment ItemMoment(UInt file, UInt id) const {
        return rMoment(doc->DB_Get_Long(file, file, 1, id), doc->DB_Get_Int(file, file, 2, id));
    }
    // Decodes the activity's item table, which is a packed run of 4-byte entries: 2 bytes of file
    // number, then 2 bytes of record ID. A value of 12 bytes gives three pairs, read at 0, 4 and
    // 8. The order of the pairs is the order in the table, which the front and back test relies
    // on.
    std::vector<std::pair<Int, UInt>> ItemTable(UInt activity) const {
        rValue v;
        doc->DB_Get_Value(kActivitiesFile, kActivitiesFile, 4, activity, false, v);
        std::vector<std::pair<Int, UInt>> out;
        // Without bytes the loop doesn't start and the result is empty; a remainder shorter than 4
        // bytes is not read.
        for (Long at = 0; v.bytes() && at + 4 <= v.size; at += 4) {
            Int f = 0;
            UInt id = 0;
            // Copied rather than read through a cast pointer, since the entries carry no promise
            // of alignment.
            std::memcpy(&f, v.bytes() + at, 2);
            std::memcpy(&id, v.bytes() + at + 2, 2);
            out.emplace_back(f, id);
        }
        return out;
    }
    Long TextBlockCount() const {
        const cFileObj* f = doc->DB_File(kTextBlocksFile);
        Long n = 0;
        // Record IDs start at 1, and freed records still lie below the highest ID, so they have to
        // be left out one by one. A null file counts as 0.
        for (UInt r = 1; f && r <= f->File_Highest_RecID(); ++r) n += f->File_Record_Free(r, nullptr) ? 0 : 1;
        return n;
    }
    // Same height as RowPoint, but 150 pixels into the main timeline section, so a drop lands on
    // the timeline and not on the columns.
    Point TimelinePoint(Long line) const {
        Point p = RowPoint(line);
        const Rect t = editor->SRE_SchedRect(cSRE::kSectMain);
        p.h = Int(t.left + 150);
        return p;
    }

    // Filled in the constructor's body, after the base has opened the document.
    ABC abc;
};

// ---- Row drags ----

TEST(GanttAlignGoToRows, DraggedRowsGoInAfterTheLineDroppedOn) {
    struct Case {
        const char* name;
        std::vector<Long> selected;
        Long clicked;
        Long dropOn;
        std::vector<int> order;  // the old line numbers on lines 1 to 6
        // Empty means that the selection is not checked, not that nothing may be selected.
        std::vector<Long> selectedAfter;
    } cases[] = {
        {"rows 2 and 3 on row 5", {2, 3}, 2, 5, {1, 4, 5, 2, 3, 6}, {4, 5}},
        {"rows 5 and 6 on row 1", {5, 6}, 5, 1, {1, 5, 6, 2, 3, 4}, {2, 3}},
        {"rows 2 and 3 below row 6", {2, 3}, 3, 6, {1, 4, 5, 6, 2, 3}, {5, 6}},
        {"row 4 on the row above it", {4}, 4, 3, {1, 2, 3, 4, 5, 6}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GanttAlignGoToTest_Fixture f;
        const std::vector<UInt> rows = f.SixRows();
        ASSERT_EQ(rows.size(), 6u);
        f.SelectRows({});
        // The lines are only known at run time, so they are flagged one at a time after the
        // selection was cleared; SelectRows takes a braced list.
        for (Long l : c.selected) f.editor->SRE_Flag_Item_Sel(kSel_Rows, l);
        f.LoadPending();
        f.DragRows(c.clicked, f.RowPoint(c.dropOn));
        std::vector<UInt> expected;
        for (int old : c.order) expected.push_back(rows[size_t(old - 1)]);
        EXPECT_EQ(f.Order(), expected);
        // The drag is not undoable: what was pending is gone.
        EXPECT_EQ(CurCmnd, nullptr);
        if (c.selectedAfter.empty()) continue;
        EXPECT_EQ(f.editor->SRE_Sel_Type(), kSel_Rows);
        std::vector<Long> selected;
        for (Long k = 1; k <= f.editor->SRE_SelTbl()->mNumLines; ++k) {
            rSelTL l;
            f.editor->SRE_SelTbl()->Get_LData(k, &l);
            selected.push_back(l.line);
        }
        // Only the set of selected lines matters here, so the order in which the table keeps them
        // is evened out.
        std::sort(selected.begin(), selected.end());
        EXPECT_EQ(selected, c.selectedAfter);
    }
}

// Draws the view with its tracking overlay at one wait of the drag, as the window shows it then.
class GanttAlignGoToTest_DrawingPointer : public ScriptedPointer {
public:
    // Holds a reference to the fixture, so the fixture must be declared first and outlive the
    // pointer.
    GanttAlignGoToTest_DrawingPointer(GanttFixture& f, int atWait) : mF(f), mAt(atWait) {}
    // Called by the tracking loop itself, which makes it the place to see the view in mid-drag.
    // The drawing is done before the base class hands out the next pointer position, so what is
    // captured matches the position given before.
    MouseTrackingResult TrackMouseLocation(double timeout, Point* global, Long* error) override {
        if (waits() == mAt) {
            viewstest::Canvas canvas(1200, 700);
            mF.editor->SRE_Draw(canvas.ctx());
            // Without an overlay the counter stays 0, and the test's check for exactly 1 fails
            // instead of passing on an empty picture.
            if (ZOV::DrawingFunctionObject* overlay = mF.host.trackingDrawingFunction()) {
                overlay->draw(canvas.ctx());
                ++overlays;
            }
            canvas.take();
            canvas.save("gantt-row-drag-mid");
            // Copied now, because the mark no longer counts as drawn once the drag is over and the
            // test can look only after that.
            markRect = mF.editor->SRE_DropInsertionRect();
            markDrawn = mF.editor->SRE_DropInsertionDrawn();
        }
        return ScriptedPointer::TrackMouseLocation(timeout, global, error);
    }
    int overlays = 0;
    bool markDrawn = false;
    Rect markRect{};

private:
    GanttFixture& mF;
    int mAt;
};

TEST(GanttAlignGoToRows, TheDropMarkShowsWhereTheRowsWillGo) {
    GanttAlignGoToTest_Fixture f;
    f.SixRows();
    f.SelectRows({2, 3});
    const Point from = f.RowPoint(2), to = f.RowPoint(5);
    // Wait 12 has to fall after the pointer has reached row 5 and before the release. A change in
    // how many steps dragTo takes may call for another number.
    GanttAlignGoToTest_DrawingPointer pointer(f, 12);
    pointer.press(from.h, from.v).dragTo(to.h, to.v).rest(2).release(to.h, to.v);
    f.editor->VPlnSRE_Track_Move_Record(from, 0, 2);
    EXPECT_EQ(pointer.overlays, 1);
    EXPECT_TRUE(pointer.markDrawn);
    Int top = 0, bottom = 0;
    f.editor->SRE_Line_TBRect(5, &top, &bottom);
    // Rows go in after the line dropped on, so the middle of the mark belongs at the bottom edge
    // of row 5; 4 pixels are allowed for its thickness and rounding.
    EXPECT_NEAR((pointer.markRect.top + pointer.markRect.bottom) / 2, bottom, 4);
    // Ending the drag must take away both the mark and the overlay; otherwise the view would go on
    // drawing them.
    EXPECT_FALSE(f.editor->SRE_DropInsertionDrawn());
    EXPECT_EQ(f.host.trackingDrawingFunction(), nullptr);
}

TEST(GanttAlignGoToRows, DropsOutsideTheEditorCountWithinTwentyPixels) {
    // 19 and 30 pixels lie on either side of the limit. The cancelled case uses 10, a distance
    // that is accepted otherwise, so only the cancel can be what stops the move.
    struct Case {
        const char* name;
        Int above;  // pixels above the editor's area
        bool cancel;
        bool moves;
    } cases[] = {
        {"10 above: the top", 10, false, true},
        {"19 above: the top", 19, false, true},
        {"30 above: refused", 30, false, false},
        {"cancelled", 10, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GanttAlignGoToTest_Fixture f;
        const std::vector<UInt> rows = f.SixRows();
        f.SelectRows({5, 6});
        const Rect area = f.editor->SRE_Wnd_ViewRect();
        // Smaller v is higher up, so the distance is subtracted from the top of the area.
        f.DragRows(5, Point{Int(area.top - c.above), Int(area.left + 100)}, c.cancel);
        const std::vector<UInt> top = {rows[4], rows[5], rows[0], rows[1], rows[2], rows[3]};
        EXPECT_EQ(f.Order(), c.moves ? top : rows);
    }
}

// Stands in for the user at a tip: records each tip's number and gives the fixed answer. The host
// found at construction is put back by the destructor, so the instance must not outlive the scope
// that needs it.
class GanttAlignGoToTest_Tips : public IShowTipHost {
public:
    explicit GanttAlignGoToTest_Tips(bool goOn) : mOld(ShowTipHost_Get()), mGoOn(goOn) {
        ShowTipHost_Set(this);
    }
    ~GanttAlignGoToTest_Tips() override { ShowTipHost_Set(mOld); }
    // The return value is the user's choice: true goes on with the move, false stops it.
    bool ShowTip(Int id) override {
        shown.push_back(id);
        return mGoOn;
    }
    std::vector<Int> shown;

private:
    IShowTipHost* mOld;
    bool mGoOn;
};

// In a filtered or sorted view with nested activities the user is advised first (tip 142) and
// may stop the move.
TEST(GanttAlignGoToRows, ARowDragInARestrictedNestedViewAsksFirst) {
    for (const bool goOn : {false, true}) {
        SCOPED_TRACE(goOn ? "the user goes on" : "the user stops");
        GanttAlignGoToTest_Fixture f;
        for (UInt a : {f.abc.activityA, f.abc.activityB, f.abc.activityC}) {
            cObj* data = f.doc->VPlnDB_Clone_Dflt_RecData(kActivitiesFile, 1);
            ASSERT_NE(data, nullptr);
            // A nonzero result means the value was not stored, so the clone has to be disposed of
            // here.
            if (f.doc->DB_Put_Value(kActivitiesFile, 1, a, ObjRef_Value(&data)) != 0) DISP_Obj(data);
        }
        f.Refresh();
        f.SelectRows({2});
        // Moves the selected row 2 one level down, which gives the nesting the advice depends on;
        // the next assertion makes sure that a second level really exists.
        ASSERT_TRUE(f.editor->SchedSRE_Shift_Act_Level(NilL, 1));
        ASSERT_GE(f.report->VPlnSRpt_Max_Activity_Level(false), 2);
        // Building the master table makes the report count as restricted without setting up a real
        // filter or sort. It is disposed of again at the end of the round.
        f.report->SRpt_Build_MstrRecDisTbl();
        ASSERT_TRUE(f.report->SRpt_Needs_Restored());
        const std::vector<UInt> rows = f.Order();
        GanttAlignGoToTest_Tips tips(goOn);
        f.SelectRows({3});
        f.DragRows(3, f.RowPoint(1));
        // Exactly one tip, whichever way the user answers: a second one, or another number, fails.
        EXPECT_EQ(tips.shown, std::vector<Int>{142});
        // The order must change when the user goes on and must stay when the user stops.
        EXPECT_EQ(f.Order() != rows, goOn);
        f.report->SRpt_Disp_MstrRecDisTbl();
    }
}

// ---- Linking ----

TEST(GanttAlignGoToLink, SelectedBarsAreLinkedInSequenceAndTheUndoGivesTheRecordsBack) {
    GanttAlignGoToTest_Fixture f;
    f.Unlink();
    f.Refresh();
    // Taken after Unlink, so the undo is measured against a document without these links.
    const auto before = f.Snap();
    f.SelectItems({Item_SelTL(1, kBarsFile, f.abc.barA), Item_SelTL(2, kBarsFile, f.abc.barB),
                   Item_SelTL(3, kBarsFile, f.abc.barC)});
    f.editor->SchedSRE_Link_Selected_Bars(true);
    // Three bars in sequence give two links, A to B and B to C, and none from A straight to C.
    EXPECT_EQ(f.Successors(f.abc.barA), std::vector<UInt>{f.abc.barB});
    EXPECT_EQ(f.Successors(f.abc.barB), std::vector<UInt>{f.abc.barC});
    ASSERT_NE(CurCmnd, nullptr);
    EXPECT_EQ(CurCmnd->Cmnd_LabelIndex(), kUndoLabelCngeSelBars);
    const auto linked = f.Snap();
    // Guards the checks that follow: if linking had changed no record, an undo that did nothing
    // would pass as well.
    EXPECT_NE(GanttFixture::RecordsDiff(before, linked), "");

    ASSERT_TRUE(CurCmnd->Cmnd_Undo());
    EXPECT_EQ(GanttFixture::RecordsDiff(before, f.Snap()), "");
    EXPECT_TRUE(f.Successors(f.abc.barA).empty());
    ASSERT_TRUE(CurCmnd->Cmnd_Redo());
    EXPECT_EQ(GanttFixture::RecordsDiff(linked, f.Snap()), "");
    // A second undo after the redo shows that the command still holds the old values after one
    // full round.
    ASSERT_TRUE(CurCmnd->Cmnd_Undo());
    EXPECT_EQ(GanttFixture::RecordsDiff(before, f.Snap()), "");
}

TEST(GanttAlignGoToLink, SummaryBarsAreLeftOutAndACycleAddsNothing) {
    {
        SCOPED_TRACE("B a summary bar");
        GanttAlignGoToTest_Fixture f;
        f.Unlink();
        // With B a summary bar the sequence A, B, C closes up over it, so A is linked directly to
        // C and B gets no successor.
        f.doc->VPlnDB_Set_BarBit(f.abc.barB, kBarBit_Summary, true);
        f.Refresh();
        f.SelectItems({Item_SelTL(1, kBarsFile, f.abc.barA), Item_SelTL(2, kBarsFile, f.abc.barB),
                       Item_SelTL(3, kBarsFile, f.abc.barC)});
        f.editor->SchedSRE_Link_Selected_Bars(true);
        EXPECT_EQ(f.Successors(f.abc.barA), std::vector<UInt>{f.abc.barC});
        EXPECT_TRUE(f.Successors(f.abc.barB).empty());
    }
    {
        SCOPED_TRACE("B before A");
        GanttAlignGoToTest_Fixture f;
        f.Unlink();
        // B already leads to A, so linking the selection in row order, A to B, would close a
        // circle.
        f.LinkFinishToStart(f.abc.barB, f.abc.barA);
        f.Refresh();
        const auto before = f.Snap();
        f.SelectItems({Item_SelTL(1, kBarsFile, f.abc.barA), Item_SelTL(2, kBarsFile, f.abc.barB)});
        f.editor->SchedSRE_Link_Selected_Bars(true);
        // Nothing added and nothing recalculated: every bar reads as before.
        EXPECT_EQ(GanttFixture::RecordsDiff(before, f.Snap()), "");
        EXPECT_TRUE(f.Successors(f.abc.barA).empty());
    }
}

// Link Bars on selected rows links their bars top row first and is undoable as a link of
// selected bars is: undo takes the links away and gives every record back, the rows still
// selected; redo links them again.
TEST(GanttAlignGoToLink, BarsOfSelectedRowsLinkTopRowFirstAndTheUndoGivesTheRecordsBack) {
    // The expected bars are a function because their IDs exist only once a fixture has been built,
    // which happens inside the loop.
    struct Case {
        const char* name;
        std::initializer_list<Long> rows;
        // The successors of A followed by those of B. Rows 3 and 1 give A to C alone, so {C},
        // although row 3 was selected first; rows 1 to 3 give A to B and B to C, so {B, C}.
        std::vector<UInt> (*successors)(const GanttFixture::ABC&);  // of A, B
    } cases[] = {
        {"rows 3 and 1", {3, 1}, [](const GanttFixture::ABC& abc) { return std::vector<UInt>{abc.barC}; }},
        {"rows 1 to 3",
         {1, 2, 3},
         [](const GanttFixture::ABC& abc) {
             return std::vector<UInt>{abc.barB, abc.barC};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GanttAlignGoToTest_Fixture f;
        f.Unlink();
        f.Refresh();
        const auto before = f.Snap();
        f.SelectRows(c.rows);
        f.editor->SchedSRE_Link_Selected_Bars(true);
        const std::vector<UInt> want = c.successors(f.abc);
        std::vector<UInt> got = f.Successors(f.abc.barA);
        for (UInt b : f.Successors(f.abc.barB)) got.push_back(b);
        EXPECT_EQ(got, want);
        ASSERT_NE(CurCmnd, nullptr);
        EXPECT_EQ(CurCmnd->Cmnd_LabelIndex(), kUndoLabelCngeSelBars);
        const auto linked = f.Snap();
        ASSERT_NE(GanttFixture::RecordsDiff(before, linked), "");
        // Clears the selection first, so the rows found selected after the undo must have been
        // brought back by the undo itself.
        f.editor->Util_Undo_Sel();

        ASSERT_TRUE(CurCmnd->Cmnd_Undo());
        EXPECT_EQ(GanttFixture::RecordsDiff(before, f.Snap()), "") << "after the undo";
        EXPECT_TRUE(f.Successors(f.abc.barA).empty());
        EXPECT_TRUE(f.Successors(f.abc.barB).empty());
        EXPECT_EQ(f.editor->SRE_Sel_Type(), kSel_Rows);
        EXPECT_EQ(f.Selection().size(), c.rows.size());
        ASSERT_TRUE(CurCmnd->Cmnd_Redo());
        EXPECT_EQ(GanttFixture::RecordsDiff(linked, f.Snap()), "") << "after the redo";
        ASSERT_TRUE(CurCmnd->Cmnd_Undo());
        EXPECT_EQ(GanttFixture::RecordsDiff(before, f.Snap()), "") << "after the second undo";
        DISP_CurCmnd();
    }
}

// ---- Shifting ----

TEST(GanttAlignGoToShift, ShiftingAllItemsMovesNoBarAndTheUndoGivesTheRecordsBack) {
    GanttAlignGoToTest_Fixture f;
    const auto before = f.Snap();
    const rMoment text = f.ItemMoment(kTextBlocksFile, f.abc.textBlock);
    const rMoment pict = f.ItemMoment(kPicturesFile, f.abc.picture);
    rMoment barStart;
    f.doc->getScheduledStartMoment(f.abc.barA, barStart);
    rShiftItemsInfo info;
    // 1440 is the number of minutes in a day, so the amount is 2880.
    info.amount = 2 * 1440;
    info.unit = NilI;
    // kShift_Selected is left out, so the text block and the picture shift without anything being
    // selected. kShift_Bars is set, and still bar A has to keep its start.
    info.flags = Char(cSchedSRE::kShift_Later | cSchedSRE::kShift_Bars | cSchedSRE::kShift_TextBlocks |
                      cSchedSRE::kShift_Pictures);
    EXPECT_TRUE(f.editor->SchedSRE_Apply_Shift(info, true));
    EXPECT_GT(f.ItemMoment(kTextBlocksFile, f.abc.textBlock), text);
    EXPECT_GT(f.ItemMoment(kPicturesFile, f.abc.picture), pict);
    rMoment barNow;
    f.doc->getScheduledStartMoment(f.abc.barA, barNow);
    EXPECT_EQ(barNow, barStart);
    ASSERT_NE(CurCmnd, nullptr);
    EXPECT_EQ(CurCmnd->Cmnd_LabelIndex(), kUndoLabelShift);
    const auto shifted = f.Snap();

    ASSERT_TRUE(CurCmnd->Cmnd_Undo());
    EXPECT_EQ(GanttFixture::RecordsDiff(before, f.Snap()), "");
    ASSERT_TRUE(CurCmnd->Cmnd_Redo());
    EXPECT_EQ(GanttFixture::RecordsDiff(shifted, f.Snap()), "");
    ASSERT_TRUE(CurCmnd->Cmnd_Undo());
    EXPECT_EQ(GanttFixture::RecordsDiff(before, f.Snap()), "");
}

TEST(GanttAlignGoToShift, SelectedItemsAndRowsShiftByKind) {
    {
        SCOPED_TRACE("rows with bars only");
        GanttAlignGoToTest_Fixture f;
        const auto before = f.Snap();
        f.SelectRows({1, 3});
        rShiftItemsInfo info;
        info.amount = 2880;
        info.flags = Char(cSchedSRE::kShift_Later | cSchedSRE::kShift_Selected | cSchedSRE::kShift_Bars);
        // Removes any earlier command, so that null afterwards says something about this shift.
        DISP_CurCmnd();
        EXPECT_FALSE(f.editor->SchedSRE_Apply_Shift(info, true)) << "nothing moves";
        EXPECT_EQ(CurCmnd, nullptr) << "a shift that moves nothing leaves no undo";
        EXPECT_EQ(GanttFixture::RecordsDiff(before, f.Snap()), "");
    }
    {
        SCOPED_TRACE("the selected picture earlier");
        GanttAlignGoToTest_Fixture f;
        const rMoment text = f.ItemMoment(kTextBlocksFile, f.abc.textBlock);
        const rMoment pict = f.ItemMoment(kPicturesFile, f.abc.picture);
        f.SelectItems({Item_SelTL(3, kPicturesFile, f.abc.picture)});
        rShiftItemsInfo info;
        info.amount = 2880;
        // Without kShift_Later the shift goes to earlier moments. Text blocks are among the kinds
        // chosen, but only the picture is selected, so the text block must stay where it is.
        info.flags =
            Char(cSchedSRE::kShift_Selected | cSchedSRE::kShift_TextBlocks | cSchedSRE::kShift_Pictures);
        EXPECT_TRUE(f.editor->SchedSRE_Apply_Shift(info, false));
        EXPECT_LT(f.ItemMoment(kPicturesFile, f.abc.picture), pict);
        EXPECT_EQ(f.ItemMoment(kTextBlocksFile, f.abc.textBlock), text);
    }
    {
        SCOPED_TRACE("nothing selected");
        GanttAlignGoToTest_Fixture f;
        f.editor->Util_Undo_Sel();
        rShiftItemsInfo info;
        info.amount = 60;
        // Asking for the selected items while none are selected is refused with false; it does not
        // fall back to all items.
        info.flags = Char(cSchedSRE::kShift_Selected | cSchedSRE::kShift_TextBlocks);
        EXPECT_FALSE(f.editor->SchedSRE_Apply_Shift(info, false));
    }
}

// Minutes past 32 bits are refused whole: nothing moves and no undo is left, nor does an
// amount of nothing or a document without the kinds chosen.
TEST(GanttAlignGoToShift, AShiftThatMovesNothingLeavesNoUndo) {
    // The first two amounts are too large once turned into minutes: MaxL hours times 60 no longer
    // fits a Long. The last two are small and fail for other reasons, an amount of zero and a kind
    // that doesn't move.
    struct Case {
        const char* name;
        Long amount;
        Int unit;
        Char kinds;
    } cases[] = {
        {"a million work years", 1000000, Int(UnitsManager::kWorkYears), cSchedSRE::kShift_Pictures},
        {"2^31 elapsed hours", MaxL, Int(UnitsManager::kElapsedHours), cSchedSRE::kShift_Pictures},
        {"no amount", 0, Int(UnitsManager::kWorkDays), cSchedSRE::kShift_Pictures},
        {"bars only", 2, Int(UnitsManager::kWorkDays), cSchedSRE::kShift_Bars},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GanttAlignGoToTest_Fixture f;
        const auto before = f.Snap();
        rShiftItemsInfo info;
        info.amount = c.amount;
        info.unit = c.unit;
        info.flags = Char(cSchedSRE::kShift_Later | c.kinds);
        DISP_CurCmnd();
        EXPECT_FALSE(f.editor->SchedSRE_Apply_Shift(info, true));
        EXPECT_EQ(CurCmnd, nullptr);
        EXPECT_EQ(GanttFixture::RecordsDiff(before, f.Snap()), "");
    }
}

// ---- Aligning, stacking and where an item lands ----

TEST(GanttAlignGoToAlign, APictureOnBothEdgesKeepsOnlyItsSnappedLeftEdge) {
    GanttAlignGoToTest_Fixture f;
    rPictItem item;
    ASSERT_TRUE(f.doc->VPlnDB_Get_PictItem(f.abc.picture, &item));
    // Left and right edges on the timeline grid.
    item.header.value58 = Int(item.header.value58 | Int(0xA000));
    // Writes the whole item record back, so the fields that were read and not touched keep their
    // values.
    f.doc->DB_Put_Value(kPicturesFile, 4, f.abc.picture, rValue(&item, 0, Long(sizeof item)));
    // Off the grid: half past noon.
    f.doc->DB_Set_Int(kPicturesFile, 2, f.abc.picture, 750);
    f.Refresh();
    Int top = 0, bottom = 0;
    f.editor->SRE_Line_TBRect(3, &top, &bottom);
    rGraphPict g;
    ASSERT_TRUE(f.editor->VPlnSRE_Get_GraphPict(f.abc.picture, cSRE::kSectMain, top, false, &g));
    // The expected moment is worked out from the left edge as it is drawn, so it has to be taken
    // after the refresh and before the aligning.
    const rMoment snapped = f.editor->SRE_Get_Sched_xGrid_Moment(cSRE::kSectMain, g.rect.left, 0);
    // If the picture already lay on the grid, an aligning that did nothing would pass.
    ASSERT_NE(snapped, f.ItemMoment(kPicturesFile, f.abc.picture));
    f.SelectItems({Item_SelTL(3, kPicturesFile, f.abc.picture)});
    f.LoadPending();
    f.editor->VPlnSRE_Align_Selected_Items(true, true, true);
    EXPECT_EQ(f.ItemMoment(kPicturesFile, f.abc.picture), snapped);
    rPictItem after;
    ASSERT_TRUE(f.doc->VPlnDB_Get_PictItem(f.abc.picture, &after));
    // position.h follows the right edge, as the sizing test below shows, so an unchanged value
    // means that the right edge was not snapped on its own.
    EXPECT_EQ(after.header.position.h, item.header.position.h);
    EXPECT_EQ(after.header.position.v, item.header.position.v);
    EXPECT_EQ(CurCmnd, nullptr);
}

TEST(GanttAlignGoToAlign, FrontAndBackReorderTheItemTable) {
    GanttAlignGoToTest_Fixture f;
    // A second text block in the same activity gives the first one something to change places
    // with.
    const UInt second = f.AddTextBlock(f.abc.activityA, 3, 2, 12, 40, "Second", false);
    f.Refresh();
    using Table = std::vector<std::pair<Int, UInt>>;
    const Table start = f.ItemTable(f.abc.activityA);
    ASSERT_EQ(
        start,
        (Table{{kBarsFile, f.abc.barA}, {kTextBlocksFile, f.abc.textBlock}, {kTextBlocksFile, second}}));
    f.SelectItems({Item_SelTL(1, kTextBlocksFile, f.abc.textBlock)});
    f.LoadPending();
    // MaxI stands for the last place: bar, text, second becomes bar, second, text. The other items
    // keep their order among themselves.
    f.editor->SchedSRE_Move_Sel_Front_Back(MaxI);
    EXPECT_EQ(
        f.ItemTable(f.abc.activityA),
        (Table{{kBarsFile, f.abc.barA}, {kTextBlocksFile, second}, {kTextBlocksFile, f.abc.textBlock}}));
    EXPECT_EQ(CurCmnd, nullptr);
    // The text block is still selected from before. Place 1 puts it ahead of the bar too: text,
    // bar, second.
    f.editor->SchedSRE_Move_Sel_Front_Back(1);
    EXPECT_EQ(
        f.ItemTable(f.abc.activityA),
        (Table{{kTextBlocksFile, f.abc.textBlock}, {kBarsFile, f.abc.barA}, {kTextBlocksFile, second}}));
}

TEST(GanttAlignGoToAlign, AMovedItemLandsOnTheLineUnderItsNewTop) {
    GanttAlignGoToTest_Fixture f;
    // A fixed height of 20 makes the numbers in the cases hold; the assertion on t2 - t1 confirms
    // it before they are used.
    f.report->SRpt_Set_HthDfltLine(20, true, false);
    f.Refresh();
    const UInt id = f.abc.textBlock;
    Int t1 = 0, b1 = 0, t2 = 0, b2 = 0;
    f.editor->SRE_Line_TBRect(1, &t1, &b1);
    f.editor->SRE_Line_TBRect(2, &t2, &b2);
    ASSERT_EQ(t2 - t1, 20);
    struct Case {
        const char* name;
        Long line;
        Int offset, dy;
        Long landing;
        Int offsetAfter;  // from the landing line's top
    } cases[] = {
        {"grabbed at the middle of line 1, 30 down", 1, 2, 30, 2, Int(t1 + 32 - t2)},
        {"its top at the middle of line 1, 30 down: under its new top", 1, 10, 30, 3, 0},
        {"above the top of line 2", 2, 4, -10, 1, Int(t2 - 6 - t1)},
        {"above line 1", 1, 4, -10, 1, 0},
        {"within its line", 1, 4, 6, 1, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Sets the starting offset anew each round, as all cases share one fixture and one text
        // block.
        f.doc->DB_Set_Int(kTextBlocksFile, 3, id, c.offset);
        Long landing = 0;
        // Goes in as the distance moved and comes back as the change of the offset within the
        // landing line. In the first case 30 becomes 10, since 2 + 10 = 12; the caller adds it to
        // the old offset.
        Int dy = c.dy;
        f.editor->SchedSRE_Get_Item_Activity_yOff(c.line, kTextBlocksFile, id, &landing, &dy);
        EXPECT_EQ(landing, c.landing);
        EXPECT_EQ(c.offset + dy, c.offsetAfter);
    }
    // A summary bar keeps its line.
    f.doc->VPlnDB_Set_BarBit(f.abc.barA, kBarBit_Summary, true);
    Long landing = 0;
    Int dy = 40;
    f.editor->SchedSRE_Get_Item_Activity_yOff(1, kBarsFile, f.abc.barA, &landing, &dy);
    EXPECT_EQ(landing, 1);
    EXPECT_EQ(dy, 40);
}

TEST(GanttAlignGoToAlign, SizingAnItemDownMovesItToTheActivityItLandsOn) {
    GanttAlignGoToTest_Fixture f;
    f.report->SRpt_Set_HthDfltLine(20, true, false);
    f.Refresh();
    const UInt id = f.abc.textBlock;
    f.doc->DB_Set_Int(kTextBlocksFile, 3, id, 4);
    Int top = 0, bottom = 0;
    f.editor->SRE_Line_TBRect(1, &top, &bottom);
    rGraphTxt t;
    ASSERT_TRUE(f.editor->VPlnSRE_Get_GraphTxt(id, cSRE::kSectMain, top, false, &t, nullptr));
    Rect r = t.rect;
    // Widens the item by 20 pixels; the same 20 must turn up in the stored position.h.
    r.right = Int(r.right + 20);
    f.editor->SchedSRE_Size_Item(kTextBlocksFile, id, cSRE::kSectMain, 1, 0, r, 30, &t.item.header);
    // Field 6 names the activity the item belongs to. It and the activity's own item table have to
    // agree, so the test checks both after the move.
    EXPECT_EQ(f.doc->DB_Get_Int(kTextBlocksFile, kTextBlocksFile, 6, id), Int(f.abc.activityB));
    rTxtItem after;
    ASSERT_TRUE(f.doc->VPlnDB_Get_TxtItem(id, &after));
    EXPECT_EQ(after.header.position.h, t.item.header.position.h + 20);
    const auto table = f.ItemTable(f.abc.activityB);
    EXPECT_NE(std::find(table.begin(), table.end(), std::make_pair(Int(kTextBlocksFile), id)), table.end());
}

// ---- Going to rows and bars ----

TEST(GanttAlignGoToRowsAndBars, ARowIdGoesToItsLine) {
    GanttAlignGoToTest_Fixture f;
    // Gives the rows their IDs first; the test then looks for ID 2, which is activity B's row, and
    // for 99, which no row has.
    f.report->renumberRowIDField();
    EXPECT_TRUE(f.editor->SchedSRE_Go_To_Row_ID(2, true));
    EXPECT_EQ(f.editor->SRE_Sel_Type(), kSel_Rows);
    rSelTL l;
    ASSERT_EQ(f.editor->SRE_SelTbl()->mNumLines, 1);
    f.editor->SRE_SelTbl()->Get_LData(1, &l);
    EXPECT_EQ(l.line, f.LineOf(f.abc.activityB));
    EXPECT_FALSE(f.editor->SchedSRE_Go_To_Row_ID(99, true));
}

TEST(GanttAlignGoToRowsAndBars, GoToBarWalksTheRowsBarsAndWrapsBothWays) {
    GanttAlignGoToTest_Fixture f;
    // A row of three bars: the first, then days 5 and 9.
    const UInt b = f.AddBarToActivity(f.abc.activityA, 5, 6);
    const UInt c = f.AddBarToActivity(f.abc.activityA, 9, 10);
    f.Refresh();
    // Rounded start moments by bar name, to turn each moment the editor shows back into a letter.
    std::map<std::string, rMoment> key;
    for (auto [name, bar] : {std::pair{"A", f.abc.barA}, std::pair{"B", b}, std::pair{"C", c}}) {
        rMoment s;
        f.doc->getScheduledStartMoment(bar, s);
        key[name] = f.GoToBarKey(s);
    }
    f.SelectRows({1});
    ASSERT_TRUE(f.editor->VPlnSRE_Can_Find_Bar_From_Selection());
    // Shows a bar four times and returns the letters seen. With three bars the fourth step has to
    // wrap round. A moment that matches no bar adds no letter, and one that matches two adds both,
    // so either shows up in the string.
    auto walk = [&](bool shift) {
        ScriptedPointer keys;
        if (shift) keys.setKeys(ScriptedShift());
        std::string seen;
        for (int i = 0; i < 4; ++i) {
            f.editor->VPlnSRE_Show_Bar_From_Selection();
            for (const auto& [name, m] : key)
                if (f.editor->SchedSRE_LastShownBarMoment() == m) seen += name;
        }
        return seen;
    };
    EXPECT_EQ(walk(false), "ABCA");
    // Goes on from the A shown last by the first walk: backwards that wraps to C, then B, A and C
    // again.
    EXPECT_EQ(walk(true), "CBAC");
    f.SelectRows({2});
    ASSERT_TRUE(f.editor->VPlnSRE_Can_Find_Bar_From_Selection());
    f.editor->VPlnSRE_Show_Bar_From_Selection();
    rMoment bStart;
    f.doc->getScheduledStartMoment(f.abc.barB, bStart);
    EXPECT_EQ(f.editor->SchedSRE_LastShownBarMoment(), f.GoToBarKey(bStart));

    // On a bar's scheduled-start cell: that bar at once, with its scheduled dates, even when
    // its start is the one shown last.
    Long startColumn = 0;
    // Looks the column up by its file and field instead of a fixed number, so the test does not
    // depend on the column order. It stops at the first match.
    for (Long col = 1; col <= f.editor->SRE_NumColumns() && startColumn == 0; ++col) {
        UInt file = 0, field = 0;
        f.editor->SRE_Get_Column_FileID_FldID(col, &file, &field);
        if (file == kBarsFile && field == 1) startColumn = col;
    }
    ASSERT_NE(startColumn, 0);
    f.editor->Util_Undo_Sel();
    f.editor->SRE_Flag_Item_Sel(6, true, true, Cell_SelTL(f.LineOf(f.abc.activityA), UInt(startColumn)));
    Long found = 0;
    rMoment start, finish, cFinish;
    // A's own moment is passed as the one shown last. With a row selected that would lead on to B;
    // on the start cell it must still find A.
    EXPECT_TRUE(f.editor->VPlnSRE_Find_Bar_From_Selection(key["A"], found, start, finish));
    EXPECT_EQ(found, Long(f.abc.barA));
    rMoment cStart;
    f.doc->getScheduledStartMoment(f.abc.barA, cStart);
    f.doc->getScheduledFinishMoment(f.abc.barA, cFinish);
    // Compared with the exact scheduled dates, not with a rounded key as for the last shown
    // moment.
    EXPECT_EQ(start, cStart);
    EXPECT_EQ(finish, cFinish);
}

TEST(GanttAlignGoToRowsAndBars, ShowingABarOffTheTimelineScrollsToIt) {
    for (const bool longPeriod : {false, true}) {
        SCOPED_TRACE(longPeriod ? "within a long period: scrolled" : "past the period: it starts there");
        // Declared before the fixture, so it is there when the editor builds its scroll bars and
        // is destroyed after the editor.
        cRecordingSBarHost controls;
        GanttAlignGoToTest_Fixture f;
        const UInt far = f.AddBarToActivity(f.abc.activityC, 60, 62);
        f.editor->SRE_Build_SBars();
        rMoment periodStart = f.report->SRpt_StartMom();
        if (longPeriod) {
            // 120 days from the start takes in the far bar on days 60 to 62, so it can be reached
            // by scrolling alone.
            rMoment periodFinish(periodStart.day + 120, 0);
            f.editor->SRE_Set_SRpt_Moms(&periodStart, &periodFinish, true);
        }
        f.editor->SRE_VDate(false, true);
        // Read again after the refresh, so the comparison at the end sees only what showing the
        // bar did to the period.
        periodStart = f.report->SRpt_StartMom();
        rMoment start;
        f.doc->getScheduledStartMoment(far, start);
        const Rect timeline = f.editor->SRE_SchedRect(cSRE::kSectMain);
        const Int before = f.editor->SRE_xCoord_From_Moment(cSRE::kSectMain, start);
        // The bar must be out of sight at first, either without a coordinate or right of the
        // timeline; otherwise the test would show nothing.
        ASSERT_TRUE(before == NilI || before >= timeline.right);
        f.SelectRows({3});
        // C first, then the far bar.
        f.editor->VPlnSRE_Show_Bar_From_Selection();
        f.editor->VPlnSRE_Show_Bar_From_Selection();
        const rMoment shown = f.editor->SchedSRE_LastShownBarMoment();
        EXPECT_EQ(shown, f.GoToBarKey(start));
        const Int x = f.editor->SRE_xCoord_From_Moment(cSRE::kSectMain, shown);
        // Fetched again, since the timeline's rectangle may differ after the view has moved.
        const Rect now = f.editor->SRE_SchedRect(cSRE::kSectMain);
        EXPECT_GE(x, now.left);
        EXPECT_LT(x, now.right);
        // In the long period the start has to stay and only the scroll offset grows; otherwise the
        // period itself has to move.
        EXPECT_EQ(f.report->SRpt_StartMom() == periodStart, longPeriod);
        if (longPeriod) {
            EXPECT_GT(f.editor->SRE_hSBar()->BSBar_OffsetBits(), 0);
        }
    }
}

// ---- Dropped text ----

TEST(GanttAlignGoToDrop, DroppedTextAndFilesBecomeTextBlocks) {
    testsupport::TempDir dir;
    cStrFileReading reading;
    // A drop comes either as a file or as a string, and file decides which. A null text expects no
    // new block, while "PATH" expects the path of the file, known only once the file has been
    // written.
    struct Case {
        const char* name;
        const char* file;  // null: a dropped string
        const char* contents;
        bool onTimeline;
        const char* text;  // null: no block; "PATH": the file's path
    } cases[] = {
        {"a string", nullptr, "Call the supplier", true, "Call the supplier"},
        {"a string on the grid", nullptr, "Call the supplier", false, nullptr},
        {"a text file", "notes.txt", "Order the parts", true, "Order the parts"},
        {"an empty text file", "empty.txt", "", true, nullptr},
        {"a pdf", "plan.pdf", "%PDF-1.4", true, "PATH"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GanttAlignGoToTest_Fixture f;
        const Long before = f.TextBlockCount();
        Point p = f.TimelinePoint(2);
        // 5 pixels in from the left of the content is over the columns, where the drop has to add
        // nothing.
        if (!c.onTimeline) p.h = Int(f.editor->SRE_ContRect().left + 5);
        std::string path;
        if (c.file) {
            path = dir / c.file;
            // The temporary stream closes at the end of this statement, so the contents are on
            // disk before the file is looked up and read.
            std::ofstream(path) << c.contents;
            FSRef ref;
            ASSERT_TRUE(FSRef::Make(path, ref));
            auto* info = new cFileInfo(ref);
            f.editor->Util_Drop_Import_Str(info, p);
            // The drop leaves the file info with the caller, so it is disposed of here.
            DISP_Obj(info);
        } else {
            cStr text(c.contents);
            f.editor->Util_Drop_Import_MoveStr(&text, p);
        }
        if (!c.text) {
            // Covers both the drop on the columns and the empty file, neither of which may leave
            // an empty block behind.
            EXPECT_EQ(f.TextBlockCount(), before);
            continue;
        }
        ASSERT_EQ(f.TextBlockCount(), before + 1);
        // Takes the new block to be the one with the highest ID, which the count just checked
        // supports only as long as new records are added at the end.
        const UInt id = f.doc->DB_File(kTextBlocksFile)->File_Highest_RecID();
        cStr stored;
        f.doc->DB_Cpy_ValueStr(kTextBlocksFile, kTextBlocksFile, 5, id, nullptr, &stored);
        std::string utf8;
        stored.Str_Get_UTF8string(utf8);
        // A text file gives its contents, while the pdf gives its path and not its bytes.
        EXPECT_EQ(utf8, std::string(c.text) == "PATH" ? path : std::string(c.text));
        // On the row dropped on, its text open in its editor.
        EXPECT_EQ(f.doc->DB_Get_Int(kTextBlocksFile, kTextBlocksFile, 6, id), Int(f.abc.activityB));
        EXPECT_EQ(f.editor->SRE_Sel_Type(), 10);
        // An open text editor shows that the user can go on typing in the new block straight after
        // the drop.
        EXPECT_NE(f.editor->utilTE(), nullptr);
    }
}

}  // namespace
