/*
 * Tests the undo commands behind edits of a schedule: sizing, freezing and hiding columns, sizing
 * and deleting rows, and deleting, creating, moving, shifting, filling and pasting items. The
 * fixture joins a document to a spy view and view model that log calls and can be told to refuse
 * work. A test usually loads a command while the old state still stands, makes the edit itself,
 * then calls DO_CurCmnd, which undoes on the first run, redoes on the second and so on. The
 * current command is global state, so it has to be disposed of before the fixture's objects go.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "core/obj/RetainPointer.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "core/undo/cCmnd.h"
#include "database/db/cDBMgr.h"
#include "database/file/cFileObj.h"
#include "document/DocTestSupport.h"
#include "document/commands/DeleteCmds.h"
#include "document/commands/EditCmdNames.h"
#include "document/commands/EditCmdSpies.h"
#include "document/commands/LinkCmds.h"
#include "document/commands/MoveCmds.h"
#include "document/commands/SizeCmds.h"
#include "engine/assign/cAssignDB.h"
#include "engine/links/rLink.h"

using ZOV::RetainPointer;

namespace {

// A built document, the spy view model and view over it, and a window on screen.
class EditCmdTest : public testing::Test {
protected:
    // The order matters: the view model takes the document and the view takes both as plain
    // pointers, so each must exist before the next is made.
    void SetUp() override {
        mDoc = NewScheduleDocument();
        mVM = std::make_unique<CmdSpyViewModel>(mDoc.get());
        mView = std::make_unique<CmdSpyView>(mDoc.get(), mVM.get());
    }
    // The current command was built on mView and given mWindow, so it is disposed of here, before
    // those members are destroyed. Tests that have already disposed of their command still pass
    // through here with none current.
    void TearDown() override { DISP_CurCmnd(); }

    // Makes the command current as the view's edits do, before the edit runs.
    template <class C, class... Args>
    C* Load(Int label, Args... args) {
        // The tests never delete the command themselves; DISP_CurCmnd ends it. The returned
        // pointer is good only while the command lives, so it must not be used after that.
        C* c = new C(mView.get());
        // The argument types are deduced from the call, so Long(3) and 3 arrive here as different
        // types. Callers therefore spell out the types and cast tables to const cVLT*.
        LOAD_UNDO(c, &mWindow, nullptr, kUndoLabelCollection, label, args...);
        return c;
    }

    // Giving each bar its own percentage lets a test tell later whether a bar came back with its
    // own data.
    UInt NewBar(Double percent) {
        const UInt bar = mDoc->DB_File(kBarsFile)->File_New_RecID();
        mDoc->setPercentComplete(bar, percent);
        return bar;
    }
    bool BarExists(UInt bar) const { return !mDoc->DB_File_Record_Free(kBarsFile, bar, nullptr); }

    // Every bar link of the document as (predecessor, successor, type, lag), from both tables.
    using LinkRow = std::tuple<UInt, UInt, Int, Long, char>;
    // Walks the ids from 1 to the highest and skips the free ones. A link between two existing
    // bars is listed twice, as 'S' from the successors table of its first bar and as 'P' from the
    // predecessors table of its second. Five links therefore give ten rows, and a link restored at
    // one end only shows up as a difference. Sorting makes two results comparable whatever order
    // the tables hold.
    std::vector<LinkRow> Links() const {
        std::vector<LinkRow> out;
        for (UInt bar = 1; bar <= mDoc->getHighestBarId(); ++bar) {
            if (!BarExists(bar)) continue;
            SuccessorsTable s;
            mDoc->getSuccessorsTable(bar, s);
            for (Long i = 1; i <= s.mNumLines; ++i)
                out.emplace_back(bar, s.Line(i).bar, Int(s.Line(i).link.type), Long(s.Line(i).link.lag), 'S');
            PredecessorsTable p;
            mDoc->getPredecessorsTable(bar, p);
            // A predecessor line names a file as well as an id, so lines from files other than the
            // bars file are left out.
            for (Long i = 1; i <= p.mNumLines; ++i)
                if (p.Line(i).file == kBarsFile)
                    out.emplace_back(p.Line(i).id, bar, Int(p.Line(i).link.type), Long(p.Line(i).link.lag),
                                     'P');
        }
        std::sort(out.begin(), out.end());
        return out;
    }

    // Members are destroyed in reverse order: the view goes before the view model, and the view
    // model before the document they both point to.
    RetainPointer<cVPlnDB> mDoc;
    std::unique_ptr<CmdSpyViewModel> mVM;
    std::unique_ptr<CmdSpyView> mView;
    CmdSpyWindow mWindow;
};

// ---- Columns ----

TEST_F(EditCmdTest, SizingAColumnExchangesWidthsOnEveryUndoAndRedo) {
    struct Case {
        const char* name;
        Long column;
        bool timeline;
        std::vector<Long> selected;  // selected columns, with the column among them
    } cases[] = {
        {"grid column", 3, false, {}},
        {"timeline column", 4, true, {}},
        {"selected columns", 3, false, {3, 5}},
        {"column outside the selection", 2, false, {3, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mVM->mWidths = {{2, 80}, {3, 80}, {5, 60}};
        // The cases number their columns from 2 up, so 0 leaves a case without a timeline column.
        mVM->mTimeline = c.timeline ? c.column : 0;
        mVM->mTimelineWidth = 80;
        std::vector<rSelTL> sel;
        for (Long col : c.selected) sel.push_back(Cell_SelTL(0, UInt(col)));
        mView->Select(kSel_Columns, sel);
        // Dragging a column that belongs to the selection sizes the whole selection, otherwise
        // just that column. Column 3 with {3, 5} selected gives {3, 5}; column 2 with the same
        // selection gives {2}.
        std::vector<Long> sized = c.selected.empty() || std::find(c.selected.begin(), c.selected.end(),
                                                                  c.column) == c.selected.end()
                                      ? std::vector<Long>{c.column}
                                      : c.selected;
        auto widths = [&] {
            std::vector<Int> w;
            for (Long col : sized) w.push_back(mVM->SRpt_ColWth(col));
            return w;
        };
        const std::vector<Int> before = widths();

        // The drag builds the command as it starts and makes it current when it ends.
        auto* cmd = new cCmdSzCol(mView.get());
        // The command has to be built while the old widths stand, since these are what the first
        // undo must bring back. It is loaded only once the new widths are in place.
        cCommandManager::buildCommand(*cmd, &mWindow, nullptr, kUndoLabelCollection, kUndoLabelSzCol,
                                      c.column);
        for (Long col : sized)
            col == mVM->mTimeline ? mVM->SRpt_Set_Sched_ColWth(120) : mVM->SRpt_Set_Rpt_ColWth(col, 120);
        cCommandManager::loadCommand(*cmd);
        const std::vector<Int> after(sized.size(), 120);

        // A loaded command counts as done, so the first run undoes it: with two columns selected,
        // {120, 120} returns to {80, 60}. The second run has to bring {120, 120} back, which works
        // only if the undo kept the widths it replaced.
        DO_CurCmnd();
        EXPECT_EQ(widths(), before);
        EXPECT_EQ(CurCmnd_STATUS(), cCmnd::kUndone);
        DO_CurCmnd();
        EXPECT_EQ(widths(), after);
        DO_CurCmnd();
        EXPECT_EQ(widths(), before);
        // Only the "selected columns" case gets in here. Column 2 lies outside its selection and
        // must keep its 80.
        if (c.column == 3 && !c.selected.empty()) {
            EXPECT_EQ(mVM->SRpt_ColWth(2), 80);
        }
        // Ends this case's command so that the next case starts with none current.
        DISP_CurCmnd();
    }
}

// When the view cannot finish its pending edit, the command must change neither the width nor its
// own status, so that the same undo can be tried again. The width stays at 120 with kDone, and the
// second attempt brings back 80.
TEST_F(EditCmdTest, AnEditThatCannotBeFinishedLeavesTheCommandAsItWas) {
    mVM->mWidths[3] = 80;
    Load<cCmdSzCol>(kUndoLabelSzCol, Long(3));
    mVM->SRpt_Set_Rpt_ColWth(3, 120);
    mView->mFinishes = false;
    DO_CurCmnd();
    EXPECT_EQ(CurCmnd_STATUS(), cCmnd::kDone);
    EXPECT_EQ(mVM->SRpt_ColWth(3), 120);
    mView->mFinishes = true;
    DO_CurCmnd();
    EXPECT_EQ(mVM->SRpt_ColWth(3), 80);
    // The pending edit is finished, then cancelled, before anything else.
    ASSERT_GE(mView->mCalls.size(), 2u);
    EXPECT_EQ(mView->mCalls[mView->mCalls.size() - 2], "finish");
    EXPECT_EQ(mView->mCalls.back(), "cancel");
}

TEST_F(EditCmdTest, FreezingAndHidingColumnsExchangeWithWhatTheyReplaced) {
    mVM->mFrozen = 4;
    // The argument is the old frozen column, while mFrozen already holds the new one. Each run
    // swaps the two: 4 becomes 2, then 4 again.
    Load<cCmdFreezeCol>(kUndoLabelFreezeCol, Long(2));
    DO_CurCmnd();
    EXPECT_EQ(mVM->mFrozen, 2);
    DO_CurCmnd();
    EXPECT_EQ(mVM->mFrozen, 4);

    // The old state goes in as arguments: a table of three lines, layout 1, 2, 3 and hide value 5.
    // The present state is two lines, layout 10, 11, 12 and hide value 7. The two differ in each
    // part, so a part that the swap misses is noticed.
    auto before = RetainPointer<cVLT>::Adopt(new cVLT(4));
    before->Set_NumLines(3);
    mVM->mColumns = RetainPointer<cVLT>::Adopt(new cVLT(4));
    mVM->mColumns->Set_NumLines(2);
    for (int i = 0; i < 3; ++i) mVM->mLayout[i] = Int(10 + i);
    mView->mHideValue = 7;
    Load<cCmdHideCol>(kUndoLabelHideCol, 1, 2, 3, Long(5), static_cast<const cVLT*>(before.get()));
    DO_CurCmnd();
    EXPECT_EQ(mVM->mColumns->mNumLines, 3);
    EXPECT_EQ(mVM->mLayout[0], 1);
    EXPECT_EQ(mVM->mLayout[2], 3);
    EXPECT_EQ(mView->mHideValue, 5);
    EXPECT_EQ(mVM->mCalls.back(), "refreshAll");
    DO_CurCmnd();
    EXPECT_EQ(mVM->mColumns->mNumLines, 2);
    EXPECT_EQ(mVM->mLayout[1], 11);
    EXPECT_EQ(mView->mHideValue, 7);
}

// ---- Rows ----

TEST_F(EditCmdTest, SizingRowsExchangesTheirHeightsAndReselectsThem) {
    mVM->mHeights = {{2, 20}, {4, 30}};
    // Row 4 is listed before row 2, yet the refresh after the undo must start at 2, the topmost
    // row whose height changes.
    mView->Select(kSel_Rows, {rSelTL{4, 0, 0}, rSelTL{2, 0, 0}});
    Load<cCmdSzLine>(kUndoLabelSzLine, Long(4));
    EXPECT_TRUE(mDoc->VPlnDB_Recording_OldVals());
    // The heights change only after Load has seen 20 and 30. From here on the command alone knows
    // the old ones.
    mVM->mHeights = {{2, 50}, {4, 50}};
    // The selection is undone first, so the two selected rows counted after the undo are the
    // command's own work.
    mView->Util_Undo_Sel();

    DO_CurCmnd();
    EXPECT_EQ(mVM->SRpt_LineHth(2), 20);
    EXPECT_EQ(mVM->SRpt_LineHth(4), 30);
    EXPECT_EQ(mView->Selection().size(), 2u);
    EXPECT_EQ(mVM->mCalls.back(), "refreshFrom(2)");
    DO_CurCmnd();
    EXPECT_EQ(mVM->SRpt_LineHth(2), 50);
    EXPECT_EQ(mVM->SRpt_LineHth(4), 50);
    DO_CurCmnd();
    EXPECT_EQ(mVM->SRpt_LineHth(4), 30);
}

TEST_F(EditCmdTest, UndoingARowDeletionWithNothingRecordedSucceedsAndDoesNothing) {
    mView->Select(kSel_Items, {Item_SelTL(1, kBarsFile, 1)});
    // No deletion follows the load, so there is nothing to restore. The command still turns to
    // kUndone, and the view model must not get a single call, not even a refresh.
    Load<cCmdDelLine>(kUndoLabelClear);
    DO_CurCmnd();
    EXPECT_EQ(CurCmnd_STATUS(), cCmnd::kUndone);
    EXPECT_TRUE(mVM->mCalls.empty());
}

// ---- Deleting bars ----

TEST_F(EditCmdTest, DeletedBarsComeBackWithTheirLinksAndAssignmentsAgainAfterARedo) {
    // X -> A -> B -> C -> Y, and A -> C; A and B carry an assignment.
    const UInt x = NewBar(0.1), a = NewBar(0.2), b = NewBar(0.3), c = NewBar(0.4), y = NewBar(0.5);
    // The five lags all differ and the link types vary, so a link that comes back with the wrong
    // type, lag or end shows up in Links().
    mVM->addLink(x, a, kLink_FinishToStart, 60, kLagCal_Default);
    mVM->addLink(a, b, kLink_StartToStart, -30, kLagCal_Default);
    mVM->addLink(b, c, kLink_FinishToStart, 0, kLagCal_Default);
    mVM->addLink(c, y, kLink_FinishToFinish, 15, kLagCal_Default);
    mVM->addLink(a, c, kLink_FinishToStart, 5, kLagCal_Default);
    const UInt rsrc = mDoc->DB_File(kResourcesFile)->File_New_RecID();
    ASSERT_NE(mDoc->getAssignDB()->addAssignment(rsrc, a, 480, 1.0), nullptr);
    ASSERT_NE(mDoc->getAssignDB()->addAssignment(rsrc, b, 240, 1.0), nullptr);
    const auto linksBefore = Links();
    ASSERT_EQ(linksBefore.size(), 10u);
    // Forgets the calls made while the links were built, so that recalculations found later belong
    // to the deletion or its undo.
    mVM->mCalls.clear();

    mView->Select(kSel_Items,
                  {Item_SelTL(1, kBarsFile, a), Item_SelTL(2, kBarsFile, b), Item_SelTL(3, kBarsFile, c)});
    // Loading switches on the recording of old values, so it has to come before the deletion. The
    // undo can restore only what was recorded while the bars were being deleted.
    Load<cCmdDelItem>(kUndoLabelClear);
    mView->VPlnSRE_Delete_Selected_Items(true);

    // Each of the five links touches a, b or c, so with these gone no row may remain in Links(),
    // although x and y live on.
    auto checkDeleted = [&](const char* when) {
        SCOPED_TRACE(when);
        for (UInt bar : {a, b, c}) EXPECT_FALSE(BarExists(bar)) << bar;
        EXPECT_TRUE(BarExists(x));
        EXPECT_TRUE(BarExists(y));
        // The survivors keep no line to a deleted bar.
        EXPECT_TRUE(Links().empty());
        EXPECT_EQ(mDoc->getAssignDB()->countResourcesAssigned(a), 0);
    };
    // Serves both undos with the same expectations, since deleting again by redo and undoing again
    // must end in the same state as the first undo.
    auto checkBack = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(CurCmnd_STATUS(), cCmnd::kUndone);
        for (UInt bar : {a, b, c}) EXPECT_TRUE(BarExists(bar)) << bar;
        EXPECT_EQ(Links(), linksBefore);
        Double percent = 0;
        mDoc->getPercentComplete(b, percent);
        EXPECT_DOUBLE_EQ(percent, 0.3);
        EXPECT_EQ(mDoc->getAssignDB()->countResourcesAssigned(a), 1);
        EXPECT_EQ(mDoc->getAssignDB()->countResourcesAssigned(b), 1);
        EXPECT_EQ(mView->Selection().size(), 3u);
        // The schedule and the critical path both have to be worked out again once bars and links
        // are back. Where the calls stand in the list does not matter.
        EXPECT_NE(std::find(mVM->mCalls.begin(), mVM->mCalls.end(), "calculateSchedule"), mVM->mCalls.end());
        EXPECT_NE(std::find(mVM->mCalls.begin(), mVM->mCalls.end(), "calculateCriticalPath"),
                  mVM->mCalls.end());
        // Recording goes on for the redo.
        EXPECT_TRUE(mDoc->VPlnDB_Recording_OldVals());
    };

    checkDeleted("after the deletion");
    DO_CurCmnd();
    checkBack("after the undo");
    DO_CurCmnd();
    EXPECT_EQ(CurCmnd_STATUS(), cCmnd::kDone);
    checkDeleted("after the redo");
    // Without this, calls left over from the first undo would satisfy the check after the second.
    mVM->mCalls.clear();
    DO_CurCmnd();
    checkBack("after the second undo");

    // Disposing of the command ends the recording and clears it.
    DISP_CurCmnd();
    EXPECT_FALSE(mDoc->VPlnDB_Recording_OldVals());
}

TEST_F(EditCmdTest, UndoingADeletionWithoutALineBufferChangesNothing) {
    const UInt a = NewBar(0.2);
    mView->Select(kSel_Items, {Item_SelTL(1, kBarsFile, a)});
    Load<cCmdDelItem>(kUndoLabelClear);
    mView->VPlnSRE_Delete_Selected_Items(true);
    // With no line buffer to be had, the undo must give up before it changes anything: the status
    // stays kDone and the bar stays deleted. The recorded values have to survive the failed run,
    // because the next one restores the bar from them.
    mVM->mNoBuffers = true;
    DO_CurCmnd();
    EXPECT_EQ(CurCmnd_STATUS(), cCmnd::kDone);
    EXPECT_FALSE(BarExists(a));
    mVM->mNoBuffers = false;
    DO_CurCmnd();
    EXPECT_TRUE(BarExists(a));
}

TEST_F(EditCmdTest, ANewBarIsDeletedByUndoAndMadeAgainByRedo) {
    const UInt bar = NewBar(0.75);
    // The bar exists already when the command is loaded. The arguments name its line, 2, and its
    // id, and the redo must select the new bar on that line.
    auto* cmd = Load<cCmdNewBar>(kUndoLabelNewBar, Long(2), int(bar));
    DO_CurCmnd();
    EXPECT_FALSE(BarExists(bar));
    EXPECT_EQ(mView->mCalls.back(), "deleteItems(record)");
    DO_CurCmnd();
    // The redo may give the bar another id, so the command is asked for the present one and the
    // first id is not used again. The 0.75 must come back under whichever id it is.
    const UInt again = cmd->NewBar_ID();
    ASSERT_TRUE(BarExists(again));
    Double p = 0;
    mDoc->getPercentComplete(again, p);
    EXPECT_DOUBLE_EQ(p, 0.75);
    ASSERT_EQ(mView->Selection().size(), 1u);
    EXPECT_EQ(mView->Selection()[0].line, 2);
    EXPECT_EQ(mView->Selection()[0].b, again);
    DO_CurCmnd();
    EXPECT_FALSE(BarExists(again));
}

// ---- Which document ----

TEST_F(EditCmdTest, ACommandRecordsInTheDocumentOfItsOwnView) {
    RetainPointer<cVPlnDB> other = NewScheduleDocument();
    other->VPlnDB_Build_OldValMgr();
    // The manager's current document is now the other one. A command that took its document from
    // there instead of from its view would record in the wrong place.
    wDBMgr->DBMgr_Set_CurDB(other.get());
    mView->Select(kSel_Items, {});
    Load<cCmdDelItem>(kUndoLabelClear);
    EXPECT_TRUE(mDoc->VPlnDB_Recording_OldVals());
    EXPECT_FALSE(other->VPlnDB_Recording_OldVals());
    auto* cmd = static_cast<cOldValCmd*>(CurCmnd);
    EXPECT_EQ(cmd->OldValCmd_DB(), mDoc.get());
    // The command goes first, while both documents still exist. The manager then has to drop the
    // other document before the local reference to it ends with the test.
    DISP_CurCmnd();
    wDBMgr->DBMgr_Forget_DB(other.get());
}

TEST_F(EditCmdTest, ACommandBuiltWhileAnotherIsCurrentKeepsTheRecording) {
    mView->Select(kSel_Items, {});
    Load<cCmdDelItem>(kUndoLabelClear);
    // The second command is built while the first is still current and recording is on. Taking
    // over from the first must not switch recording off, since the second relies on it; disposing
    // of the second does.
    auto* next = new cCmdSzLine(mView.get());
    cCommandManager::buildCommand(*next, &mWindow, nullptr, kUndoLabelCollection, kUndoLabelSzLine, Long(1));
    cCommandManager::loadCommand(*next);
    EXPECT_TRUE(mDoc->VPlnDB_Recording_OldVals());
    DISP_CurCmnd();
    EXPECT_FALSE(mDoc->VPlnDB_Recording_OldVals());
}

// ---- Moves, shifts and fills ----

// The view's writers snap a moved start to 8:00 and refuse bar 'refused': undo puts back the
// values recorded before the move, it does not drive the writers backwards.
TEST_F(EditCmdTest, UndoOfAMovePutsBackTheRecordedValuesAndRedoReplaysTheTables) {
    const UInt a = NewBar(0.25), refused = NewBar(0.5);
    for (UInt bar : {a, refused}) {
        // Both bars run from day 100 at 10:00 (minute 600) to day 102 at 17:00 (minute 1020).
        mDoc->setScheduledStartMoment(bar, rMoment(100, 600));
        mDoc->setScheduledFinishMoment(bar, rMoment(102, 1020));
    }
    mView->mRefusedBars = {refused};
    // Compares field 24 as raw bytes. The copy in a string stays as it was when the record changes
    // later, and an empty value gives an empty string.
    auto vertical = [&](UInt bar) {
        const rValue v = mDoc->DB_File(kBarsFile)->File_Get_Value(24, bar, false);
        return v.empty() ? std::string() : std::string(v.bytes(), size_t(v.size));
    };
    const std::string verticalBefore = vertical(a);
    mView->Select(kSel_Items, {Item_SelTL(1, kBarsFile, a), Item_SelTL(2, kBarsFile, refused)});
    cVLT bars(Int(sizeof(rMoveBarTL)));
    // The move is 1440 + 60 minutes, a day and an hour. It takes 10:00 on day 100 to 11:00 on day
    // 101, which is snapped forward to 8:00 on day 102. Going back by the same amount would reach
    // 7:00 on day 101 and miss the old start.
    const rMoveBarTL lineA{a, 1, 1440 + 60}, lineRefused{refused, 2, 1440 + 60};
    bars.Ins_LDataPtr(1, &lineA);
    bars.Ins_LDataPtr(2, &lineRefused);
    cVLT items(Int(sizeof(rMoveItemTL)));
    const rMoveItemTL item{kTextBlocksFile, mView->NewRecord(kTextBlocksFile), 2 * 1440, -5};
    items.Ins_LDataPtr(1, &item);
    const Long itemDay = 30;
    // Gives the text block a known value before the move, so that there is a 30 for the undo to
    // put back.
    mDoc->DB_Put_Value(kTextBlocksFile, 1, item.id, rValue(&itemDay, 0, 4));

    // The command is loaded before the move runs, so that the values the move overwrites are
    // recorded. It gets the same tables and the same four numbers as the move itself.
    Load<cCmdMoveItem>(kUndoLabelMove, 3, int(kBarsFile), int(a), 4, static_cast<const cVLT*>(&bars),
                       static_cast<const cVLT*>(&items));
    // The temporary array lives until the end of this statement, which covers the call.
    mView->VPlnSRE_Move_Bar_Item_Tbls(&bars, &items, std::array<Int, 4>{3, Int(kBarsFile), Int(a), 4}.data());
    rMoment start, finish;
    mDoc->getScheduledStartMoment(a, start);
    ASSERT_EQ(start, rMoment(102, 480)) << "the move was snapped forward";
    ASSERT_NE(vertical(a), verticalBefore);
    mView->Util_Undo_Sel();

    DO_CurCmnd();
    // The refused bar never moved, so for it the undo must end with the very values it already
    // had.
    for (UInt bar : {a, refused}) {
        SCOPED_TRACE(bar);
        mDoc->getScheduledStartMoment(bar, start);
        mDoc->getScheduledFinishMoment(bar, finish);
        EXPECT_EQ(start, rMoment(100, 600));
        EXPECT_EQ(finish, rMoment(102, 1020));
        EXPECT_EQ(vertical(bar), verticalBefore) << "vertical offset";
    }
    EXPECT_EQ(mDoc->DB_Get_Long(kTextBlocksFile, kTextBlocksFile, 1, item.id), itemDay);
    // The moved items are selected again and the document recalculated.
    ASSERT_EQ(mView->Selection().size(), 2u);
    // Adding the ids checks the pair without fixing the order in which the two are selected.
    EXPECT_EQ(mView->Selection()[0].b + mView->Selection()[1].b, a + refused);
    ASSERT_FALSE(mVM->mCalls.empty());
    EXPECT_EQ(mVM->mCalls.back(), "calculateCriticalPath");

    // Redo hands the tables on as they were recorded.
    mView->mMovedBars.clear();
    mView->mMovedItems.clear();
    DO_CurCmnd();
    ASSERT_EQ(mView->mMovedBars.size(), 2u);
    // The unary plus hands the macro a plain value instead of a reference to the member.
    EXPECT_EQ(+mView->mMovedBars[0].minutes, 1440 + 60);
    EXPECT_EQ(+mView->mMovedBars[0].line, 1);
    ASSERT_EQ(mView->mMovedItems.size(), 1u);
    EXPECT_EQ(mView->mMovedItems[0].minutes, 2 * 1440);
    EXPECT_EQ(mView->mMovedItems[0].vertical, -5);
    EXPECT_EQ(mView->mMove[0], 3);
    EXPECT_EQ(mView->mMove[3], 4);
    mDoc->getScheduledStartMoment(a, start);
    EXPECT_EQ(start, rMoment(102, 480));
    // The writers refuse this bar on the redo as well, so its start stays on day 100.
    mDoc->getScheduledStartMoment(refused, start);
    EXPECT_EQ(start, rMoment(100, 600));
    DO_CurCmnd();
    mDoc->getScheduledStartMoment(a, start);
    EXPECT_EQ(start, rMoment(100, 600));
}

TEST_F(EditCmdTest, ShiftsGoBackByTheOppositeOffset) {
    const rMoment offset(3, 0);
    Load<cCmdShiftItem>(kUndoLabelShift, &offset, 1);
    DO_CurCmnd();
    DO_CurCmnd();
    // Each run finishes and cancels the pending edit before it shifts, which makes three calls.
    // After two runs the first shift is therefore fourth from the end and the second is last. The
    // flag goes from the loaded 1 to 0 for the undo and back to 1 for the redo.
    const std::vector<std::string> tail(mView->mCalls.end() - 2, mView->mCalls.end());
    // Each run goes the other way from the one before.
    EXPECT_EQ(mView->mCalls[mView->mCalls.size() - 4], "shift(3,0)");
    EXPECT_EQ(tail.back(), "shift(3,1)");
}

TEST_F(EditCmdTest, FillingABarExchangesItsPercentComplete) {
    const UInt bar = NewBar(0.25);
    // Loaded while the bar still holds 0.25. The 0.9 set next is what the undo has to keep for the
    // redo.
    Load<cCmdFillBar>(kUndoLabelFillBar, Long(1), int(bar));
    mDoc->setPercentComplete(bar, 0.9);
    Double p = 0;
    DO_CurCmnd();
    mDoc->getPercentComplete(bar, p);
    EXPECT_DOUBLE_EQ(p, 0.25);
    DO_CurCmnd();
    mDoc->getPercentComplete(bar, p);
    EXPECT_DOUBLE_EQ(p, 0.9);
}

// ---- Pastes ----

TEST_F(EditCmdTest, AnUndonePasteIsDiscardedByTheNextSelectionChange) {
    // Stands for the view as an identity: the same pointer goes to LOAD_UNDO, where the other
    // tests pass nullptr, and to UNDO_Util_Sel, so both name the same view.
    auto* viewId = reinterpret_cast<cUtil*>(mView.get());
    LOAD_UNDO(new cCmdPasteItem(mView.get()), &mWindow, viewId, kUndoLabelCollection, kUndoLabelPaste);
    // The paste selects what it pasted: the command stays.
    UNDO_Util_Sel(viewId);
    ASSERT_NE(CurCmnd, nullptr);
    DO_CurCmnd();
    EXPECT_EQ(mView->mCalls.back(), "deleteItems");
    // The call that left the done command alone now drops the undone one, after which the paste
    // can no longer be redone.
    UNDO_Util_Sel(viewId);
    EXPECT_EQ(CurCmnd, nullptr);
}

// ---- Names ----

TEST_F(EditCmdTest, CommandsAreNamedFromTheirLabel) {
    struct Case {
        Int label;
        const char* name;
    } cases[] = {
        {kUndoLabelSzCol, "Column Width"}, {kUndoLabelClear, "Clear"}, {kUndoLabelNewBar, "New Bar"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One command class is loaded under three labels, so the differing names can come only
        // from the label.
        Load<cCmdInsertLine>(c.label, Long(1));
        cStr name;
        EditCmd_Name(CurCmnd, &name);
        std::string text;
        name.Str_Get_UTF8string(text);
        EXPECT_EQ(text, c.name);
    }
    // Having no command at all is allowed and yields an empty name.
    cStr none;
    EditCmd_Name(nullptr, &none);
    EXPECT_TRUE(none.Str_Empty());
}

}  // namespace
