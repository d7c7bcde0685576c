#include <gtest/gtest.h>

#include "core/table/cVLT.h"
#include "viewmodel/vplan/StandInVPlnSRpt.h"

// The stand-in must answer the document's user fields, so that filter and sort tests can pick
// fields by position as the editors do.
TEST(StandInVPlnSRpt, OffersTheDocumentsUserFields) {
    VPlnFixture f;
    ASSERT_EQ(f.report->VPlnDB(), f.doc.get());
    cVLT* fields = f.report->VPlnSRpt_Build_User_FldPosTbl(false, false);
    ASSERT_NE(fields, nullptr);
    EXPECT_GT(fields->mNumLines, 0);
    DISP_Obj(fields);
}
