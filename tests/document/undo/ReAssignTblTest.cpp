/*
 * Checks that cReAssignTbl can put removed resource assignments back on a bar in their old order.
 * The fixture gives one bar three resources; the test records and removes two of them, restores
 * them from the table and compares the order in the assignment store before and after.
 */
#include <gtest/gtest.h>

#include "database/file/cFileObj.h"
#include "document/DocTestSupport.h"
#include "document/undo/cReAssignTbl.h"
#include "engine/assign/cAssignDB.h"
#include "engine/assign/cAssignment.h"

using ZOV::RetainPointer;

namespace {

class ReAssignTblTest : public testing::Test {
protected:
    void SetUp() override {
        mDoc = NewScheduleDocument();
        mBar = mDoc->DB_File(kBarsFile)->File_New_RecID();
        for (UInt& r : mRsrcs) r = mDoc->DB_File(kResourcesFile)->File_New_RecID();
        for (UInt r : mRsrcs) ASSERT_NE(Store()->addAssignment(r, mBar, 480, 0.5), nullptr);
    }
    cAssignDB* Store() { return mDoc->getAssignDB(); }
    std::vector<UInt> Order() {
        std::vector<UInt> out;
        for (Long i = 1; i <= Store()->countResourcesAssigned(mBar); ++i)
            out.push_back(Store()->getAssignmentByPosition(mBar, i)->getResourceID());
        return out;
    }
    // Records the assignment of a resource with its positions, then removes it.
    void RecordAndRemove(cReAssignTbl& t, UInt resource) {
        // The position has to be read while the assignment is still in the store, and the table
        // has to take its copy before the removal.
        const Long barPos = Store()->getAssignmentPosition(mBar, resource);
        t.ReAssignTbl_AddAssign(Store()->getAssignment(mBar, resource), barPos, 1);
        Store()->removeAssignment(resource, mBar);
    }

    RetainPointer<cVPlnDB> mDoc;
    UInt mBar = 0;
    UInt mRsrcs[3] = {};
};

TEST_F(ReAssignTblTest, RemovedAssignmentsComeBackInTheirPlaces) {
    ASSERT_EQ(Order(), (std::vector<UInt>{mRsrcs[0], mRsrcs[1], mRsrcs[2]}));
    cReAssignTbl t(mDoc.get());
    RecordAndRemove(t, mRsrcs[0]);
    RecordAndRemove(t, mRsrcs[2]);
    ASSERT_EQ(Order(), (std::vector<UInt>{mRsrcs[1]}));
    ASSERT_EQ(t.mNumLines, 2);
    // Positions are those at the time of recording. Resource 3 was third at first, but with
    // resource 1 gone it stood at 2. Putting it back at 2 and then resource 1 at 1 gives 1, 2, 3;
    // the other way round would give 1, 3, 2.
    EXPECT_EQ(t.ReAssignTbl_BarPosition(1), 1);
    EXPECT_EQ(t.ReAssignTbl_BarPosition(2), 2);
    // The table holds copies of its own.
    EXPECT_EQ(t.ReAssignTbl_Assignment(1)->getResourceID(), mRsrcs[0]);
    EXPECT_DOUBLE_EQ(t.ReAssignTbl_Assignment(1)->getPercentEffort(), 0.5);

    // The last removed goes back first, so both positions hold.
    t.ReAssignTbl_ReAssign(nullptr);
    EXPECT_EQ(Order(), (std::vector<UInt>{mRsrcs[0], mRsrcs[1], mRsrcs[2]}));
    // The store gets an assignment object of its own, not the one the table holds.
    EXPECT_NE(Store()->getAssignment(mBar, mRsrcs[0]), t.ReAssignTbl_Assignment(1));
    EXPECT_DOUBLE_EQ(Store()->getAssignment(mBar, mRsrcs[2])->getPercentEffort(), 0.5);
    // The recorded copies stay until the table is cleared.
    EXPECT_EQ(t.mNumLines, 2);
    t.ReAssignTbl_Clear();
    EXPECT_EQ(t.mNumLines, 0);
    EXPECT_EQ(t.ReAssignTbl_Assignment(1), nullptr);
}

}  // namespace
