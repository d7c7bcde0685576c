#include <gtest/gtest.h>

#include <cstring>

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
    one.ReLnkTbl_AddLink(kBarsFile, mBars[1], NilUI, true, true);
    one.ReLnkTbl_AddLink(kBarStylesFile, 1, NilUI, true, true);
    EXPECT_EQ(one.mNumLines, 1);
}

TEST_F(ReLnkTblTest, RestoresOnlyLinesWithBothEndsFinal) {
    cReLnkTbl t(mDoc.get());
    t.ReLnkTbl_AddLink(kBarsFile, mBars[0], NilUI, false, false);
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
    mgr->OldValMgr_ReAssignTbl()->Set_NumLines(1);
    mDoc->VPlnDB_Activate_OldValMgr(true, true);
    EXPECT_EQ(mgr->OldValMgr_ReLnkTbl()->mNumLines, 0);
    EXPECT_EQ(mgr->OldValMgr_ReAssignTbl()->mNumLines, 0);
}

TEST_F(ReLnkTblTest, EnteringOldValuesRelinksThroughTheViewModel) {
    cSpyViewModel* vm = AddSchedViewModel();
    mDoc->VPlnDB_Activate_OldValMgr(true, true);
    mDoc->VPlnDB_OldValMgr()->OldValMgr_ReLnkTbl()->ReLnkTbl_AddLink(kBarsFile, mBars[0], mBars[2], true,
                                                                     true);
    mDoc->VPlnDB_Enter_OldValMgr(vm);
    ASSERT_EQ(vm->mLinks.size(), 1u);
    EXPECT_EQ(vm->mLinks[0].succ, mBars[2]);
    EXPECT_EQ(vm->mLinks[0].lagCalendar, 5);
}

}  // namespace
