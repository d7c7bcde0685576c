/*
 * Checks the lines that cReLnkTbl records and which of them it hands back, using a test document
 * and a view model that notes the links it is asked to make. Bar links passed a view model arrive
 * there, while leaders go straight back into the document. A line is restored once both its ends
 * are final, either from the flags given at recording or through later renumbering. The old value
 * manager tests cover clearing the tables and restoring through the manager.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "core/table/cVLT.h"
#include "document/items/rSchdlItem.h"
#include "document/links/cLinkStyle.h"
#include "document/undo/RecTestDoc.h"
#include "document/undo/cReAssignTbl.h"
#include "document/undo/cReLnkTbl.h"
#include "document/undo/cVPlnOldValMgr.h"

namespace {

class ReLnkTblTest : public RecTestDoc {
protected:
    void SetUp() override {
        RecTestDoc::SetUp();
        for (UInt& b : mBars) b = NewRecord(kBarsFile);
        PutSuccessors(mBars[0], {{mBars[1], 1, 60, -1, 0}, {mBars[2], 2, -30, 5, 0}});
    }
    struct Line {
        UInt kind, source, target;
        Long position;
        Int type;
        Long lag, lagCode;
        UInt flags;
    };
    // Fields are copied out by byte offset because a 4-byte value at offset 6 is not aligned.
    // Type, lag and lagCode have this meaning in bar lines only; leader lines use the same bytes
    // differently. In flags, 0x8000 marks a final source and 0x4000 a final target.
    static Line At(const cReLnkTbl& t, Long i) {
        const char* p = t.L_Ptr(i);
        Line l{};
        std::memcpy(&l.kind, p, 2);
        std::memcpy(&l.source, p + 2, 2);
        std::memcpy(&l.target, p + 4, 2);
        std::memcpy(&l.position, p + 6, 4);
        std::memcpy(&l.type, p + 10, 2);
        std::memcpy(&l.lag, p + 12, 4);
        std::memcpy(&l.lagCode, p + 16, 4);
        std::memcpy(&l.flags, p + 26, 2);
        return l;
    }
    UInt mBars[3] = {};
};

TEST_F(ReLnkTblTest, RecordsEachSuccessorLinkOnce) {
    cReLnkTbl t(mDoc.get());
    t.ReLnkTbl_AddLink(kBarsFile, mBars[0], NilUI, false, false);
    // The links keep their targets, but the first one changes type, lag and lag code. Recording
    // again must update the two existing lines with the new values and flags instead of adding two
    // more.
    PutSuccessors(mBars[0], {{mBars[1], 3, 90, -2, 0}, {mBars[2], 2, -30, 5, 0}});
    t.ReLnkTbl_AddLink(kBarsFile, mBars[0], NilUI, true, true);
    ASSERT_EQ(t.mNumLines, 2);
    const Line a = At(t, 1), b = At(t, 2);
    EXPECT_EQ(a.kind, 1);
    EXPECT_EQ(a.source, mBars[0]);
    EXPECT_EQ(a.target, mBars[1]);
    EXPECT_EQ(a.position, 1);
    EXPECT_EQ(a.type, 3);
    EXPECT_EQ(a.lag, 90);
    EXPECT_EQ(a.lagCode, -2);
    EXPECT_EQ(a.flags, 0xC000);
    EXPECT_EQ(b.target, mBars[2]);
    EXPECT_EQ(b.position, 2);

    cReLnkTbl one(mDoc.get());
    one.ReLnkTbl_AddLink(kBarsFile, mBars[0], mBars[2], true, false);
    ASSERT_EQ(one.mNumLines, 1);
    EXPECT_EQ(At(one, 1).target, mBars[2]);
    EXPECT_EQ(At(one, 1).flags, 0x8000);
    // Bar 2 has no successors, and bar styles are not a source of links, so neither call adds a
    // line.
    one.ReLnkTbl_AddLink(kBarsFile, mBars[1], NilUI, true, true);
    one.ReLnkTbl_AddLink(kBarStylesFile, 1, NilUI, true, true);
    EXPECT_EQ(one.mNumLines, 1);
}

TEST_F(ReLnkTblTest, RestoresOnlyLinesWithBothEndsFinal) {
    cReLnkTbl t(mDoc.get());
    t.ReLnkTbl_AddLink(kBarsFile, mBars[0], NilUI, false, false);
    // Makes the source final in both lines, 0x8000, while both targets are still open.
    t.ReLnkTbl_VDate_RecID(kBarsFile, mBars[0], 40);
    // Renumbered at its source only: not restorable.
    cSpyViewModel* vm = AddSchedViewModel();
    t.ReLnkTbl_ReLink(vm);
    EXPECT_TRUE(vm->mLinks.empty());
    t.ReLnkTbl_VDate_RecID(kBarsFile, mBars[1], 41);
    // An end is renumbered once only.
    t.ReLnkTbl_VDate_RecID(kBarsFile, 41, 50);
    t.ReLnkTbl_ReLink(nullptr);
    t.ReLnkTbl_ReLink(vm);
    // One link, not two: the second line still waits for bar 3 to be renumbered. The call without
    // a view model adds nothing to the list.
    ASSERT_EQ(vm->mLinks.size(), 1u);
    EXPECT_EQ(vm->mLinks[0].pred, 40);
    EXPECT_EQ(vm->mLinks[0].succ, 41);
    EXPECT_EQ(vm->mLinks[0].type, 1);
    EXPECT_EQ(vm->mLinks[0].lag, 60);
    EXPECT_EQ(vm->mLinks[0].lagCalendar, -1);
}

TEST_F(ReLnkTblTest, RenumberingTextBlocksLeavesBarLinks) {
    cReLnkTbl t(mDoc.get());
    t.ReLnkTbl_AddLink(kBarsFile, mBars[0], NilUI, false, false);
    // Record ids are counted per file, so a text block may have the same number as a bar. The file
    // argument has to keep the two apart.
    t.ReLnkTbl_VDate_RecID(kTextBlocksFile, mBars[0], 40);
    EXPECT_EQ(At(t, 1).source, mBars[0]);
    EXPECT_EQ(At(t, 1).flags, 0);
}

TEST_F(ReLnkTblTest, TheOldValueManagerClearsBothTables) {
    cVPlnOldValMgr* mgr = mDoc->VPlnDB_OldValMgr();
    ASSERT_NE(mgr, nullptr);
    EXPECT_EQ(mgr->OldValMgr_ReLnkTbl()->ReLnkTbl_DB(), mDoc.get());
    EXPECT_EQ(mgr->OldValMgr_ReAssignTbl()->ReAssignTbl_DB(), mDoc.get());
    mgr->OldValMgr_ReLnkTbl()->ReLnkTbl_AddLink(kBarsFile, mBars[0], NilUI, true, true);
    // Setting the line count is enough to make this table non-empty; the line is never read.
    mgr->OldValMgr_ReAssignTbl()->Set_NumLines(1);
    mDoc->VPlnDB_Activate_OldValMgr(true, true);
    EXPECT_EQ(mgr->OldValMgr_ReLnkTbl()->mNumLines, 0);
    EXPECT_EQ(mgr->OldValMgr_ReAssignTbl()->mNumLines, 0);
}

TEST_F(ReLnkTblTest, EnteringOldValuesRelinksThroughTheViewModel) {
    cSpyViewModel* vm = AddSchedViewModel();
    // Activation comes first because, as the test before shows, it empties the table; a link
    // recorded earlier would be lost.
    mDoc->VPlnDB_Activate_OldValMgr(true, true);
    mDoc->VPlnDB_OldValMgr()->OldValMgr_ReLnkTbl()->ReLnkTbl_AddLink(kBarsFile, mBars[0], mBars[2], true,
                                                                     true);
    mDoc->VPlnDB_Enter_OldValMgr(vm);
    ASSERT_EQ(vm->mLinks.size(), 1u);
    EXPECT_EQ(vm->mLinks[0].succ, mBars[2]);
    EXPECT_EQ(vm->mLinks[0].lagCalendar, 5);
}

}  // namespace

namespace {

class ReLnkLeaderTest : public ReLnkTblTest {
protected:
    // The base SetUp has to run first, since the leaders point at the bars it creates.
    void SetUp() override {
        ReLnkTblTest::SetUp();
        mItem = NewRecord(kTextBlocksFile);
        mDoc->VPlnDB_Put_BlkLeader(kTextBlocksFile, mItem, 0, mBars[1], 3, 1, nullptr);
        mDoc->VPlnDB_Put_BlkLeader(kTextBlocksFile, mItem, 0, rMoment(9000, 480), 7, 0, nullptr);
        mDoc->VPlnDB_Put_BlkLeader(kTextBlocksFile, mItem, 0, mBars[2], 4, 2, nullptr);
    }
    std::vector<rLeaderTL> Leaders() {
        std::vector<rLeaderTL> out;
        const cVLT* t = mDoc->VPlnDB_BlkLinkTbl(kTextBlocksFile, mItem);
        // The table may be null when the item has no leaders, which gives an empty list.
        for (Long i = 1; t && i <= t->mNumLines; ++i) {
            rLeaderTL l;
            t->Get_LData(i, &l);
            out.push_back(l);
        }
        return out;
    }
    UInt mItem = 0;
};

TEST_F(ReLnkLeaderTest, RecordsTheLeadersOfAnItem) {
    cReLnkTbl t(mDoc.get());
    t.ReLnkTbl_AddLink(kTextBlocksFile, mItem, NilUI, false, false);
    ASSERT_EQ(t.mNumLines, 3);
    for (Long i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(At(t, i).kind, kTextBlocksFile);
        EXPECT_EQ(At(t, i).source, mItem);
        EXPECT_EQ(At(t, i).position, i);
        EXPECT_NE(t.ReLnkTbl_Style(i), nullptr);
        // The table holds a copy of the style, so the recorded leader does not depend on the
        // document's style object.
        EXPECT_NE(t.ReLnkTbl_Style(i), Leaders()[size_t(i - 1)].style);
    }
    EXPECT_EQ(At(t, 1).target, mBars[1]);
    EXPECT_EQ(At(t, 1).flags, 0);
    // A leader to a moment needs only its source renumbered.
    EXPECT_EQ(At(t, 2).target, MaxUI);
    // A moment has no record to renumber, so its target counts as final from the start, even
    // though both flags were passed as false.
    EXPECT_EQ(At(t, 2).flags, 0x4000);

    // Recording the same leaders again replaces them.
    t.ReLnkTbl_AddLink(kTextBlocksFile, mItem, NilUI, true, true);
    EXPECT_EQ(t.mNumLines, 3);

    cReLnkTbl one(mDoc.get());
    one.ReLnkTbl_AddLink(kTextBlocksFile, mItem, mBars[2], true, true);
    ASSERT_EQ(one.mNumLines, 1);
    EXPECT_EQ(At(one, 1).target, mBars[2]);
    // Recorded by its target, the leader gets position 0 and not 3, its place in the item's list.
    EXPECT_EQ(At(one, 1).position, 0);
    one.ReLnkTbl_AddLink(kPicturesFile, mItem, NilUI, true, true);
    EXPECT_EQ(one.mNumLines, 1);
}

TEST_F(ReLnkLeaderTest, DeletedLeadersComeBackInPlace) {
    const std::vector<rLeaderTL> before = Leaders();
    mDoc->VPlnDB_Activate_OldValMgr(true, true);
    // While the manager is active, deleted leaders are recorded with their positions, 2 and then
    // 1. Putting 1 back before 2 gives 1, 2, 3; starting with 2 would append it after the
    // remaining leader and end in 1, 3, 2.
    mDoc->VPlnDB_Delete_BlkLeader(kTextBlocksFile, mItem, 2);
    mDoc->VPlnDB_Delete_BlkLeader(kTextBlocksFile, mItem, 1);
    ASSERT_EQ(Leaders().size(), 1u);
    // Switching the manager off keeps the recorded lines, which the restore below relies on.
    mDoc->VPlnDB_Activate_OldValMgr(false, false);

    // Leaders come back even without a view model.
    mDoc->VPlnDB_OldValMgr()->OldValMgr_ReLnkTbl()->ReLnkTbl_ReLink(nullptr);

    const std::vector<rLeaderTL> after = Leaders();
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after[0].kind, kLeader_ToItem);
    EXPECT_EQ(after[0].toItem.target, mBars[1]);
    EXPECT_EQ(after[0].toItem.value, 3);
    EXPECT_EQ(after[0].toItem.side, 1);
    EXPECT_EQ(after[1].kind, kLeader_ToMoment);
    EXPECT_EQ(after[1].row, 7);
    EXPECT_EQ(after[1].moment(), rMoment(9000, 480));
    EXPECT_EQ(after[2].toItem.target, mBars[2]);
    for (const rLeaderTL& l : after) EXPECT_NE(l.style, nullptr);
    // The table's copies stay its own; clearing it leaves the document's styles alone.
    mDoc->VPlnDB_Clear_OldValMgr_OldVals();
    // The count is 1 although the vectors above still hold copies of the line: those copies take
    // no reference, and neither did the table.
    EXPECT_EQ(Leaders()[0].style->retainCount(), 1);
}

}  // namespace
