/*
 * Starts the program in a private home, builds one new document and compares its built-in tables,
 * ranges, outline colors and summary graphs with fixed expected values. The fixture brackets the
 * test: the home is entered before start-up and removed after shutdown. A deliberate change to the
 * built-in content needs the matching number here changed too.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "PrivateHome.h"
#include "app/Startup.h"
#include "core/app/cUApp.h"
#include "core/color/cZOVColor.h"
#include "core/table/cVLT.h"
#include "database/db/cDBMgr.h"
#include "database/file/cFileObj.h"
#include "document/cVPlnDB.h"
#include "document/ranges/cZOVRangeMgr.h"
#include "viewmodel/outline/cOutLnLvPrp.h"
#include "viewmodel/summary/cTimePeriodSummary.h"
#include "viewmodel/vplan/cSchedSRpt.h"

namespace {

// The program's own start-up in a private home.
class NewDocumentContentTest : public testing::Test {
protected:
    void SetUp() override {
        mHome = apptest::EnterPrivateHome("vantrel-newdoc");
        // A failure here skips the test body, but TearDown still runs, shutdown included.
        ASSERT_TRUE(Vantrel_Startup(&mApp));
    }
    void TearDown() override {
        // Shutdown comes first, so the home's files are still there while the program closes down.
        Vantrel_Shutdown();
        std::filesystem::remove_all(mHome);
    }

    // Start-up gets this object's address; as a member it outlives the shutdown in TearDown.
    cUApp mApp;
    std::filesystem::path mHome;
};

}  // namespace

// A new document of the running program comes with its built-in content and starts unchanged.
TEST_F(NewDocumentContentTest, ANewDocumentHasItsBuiltInContent) {
    cVPlnDB* doc = BUILD_VPlnDB(false);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->DB_File(kBarPointsFile)->File_NumRecords(), 14);
    EXPECT_EQ(doc->VPlnDB_BarPointDisTbl()->mNumLines, 15);
    EXPECT_EQ(doc->VPlnDB_BarStyleOrdTbl()->mNumLines, 14);
    EXPECT_EQ(doc->getRangeMgr()->ZOVRangeMgr_NumRanges(), 105);
    auto* vm = dynamic_cast<cSchedSRpt*>(doc->DB_Rpt(1));
    // The cast gives null when report 1 is of another type, and the checks below go through this
    // pointer.
    ASSERT_NE(vm, nullptr);
    cOutLnLvPrpMgr* levels = vm->VPlnSRpt_OutLnLvPrpMgr();
    ASSERT_NE(levels->Get_OutLnLvPrp(1), nullptr);
    ASSERT_NE(levels->Get_OutLnLvPrp(2), nullptr);
    EXPECT_EQ(levels->Get_OutLnLvPrp(1)->RecData_BackColor(), cZOVColor(218, 218, 218, false));
    EXPECT_EQ(levels->Get_OutLnLvPrp(2)->RecData_BackColor(), cZOVColor(207, 207, 255, false));
    // The eight summary graphs exist; the layout a new document shows names none of them.
    for (Long item = 1; item <= 8; ++item)
        EXPECT_NE(vm->SRpt_TimePerSum()->TimePerSum_RowID_From_Name(cStr(669, item, cStr::kXMLStrings)), 0u);
    EXPECT_EQ(vm->SRpt_TimePerSum()->TimePerSum_Num_DisLines(), 0);
    // Checked after the lookups above, so reading the content must not mark the document as
    // changed either.
    EXPECT_FALSE(doc->DB_Mod());
    wDBMgr->DBMgr_Close_DB(doc);
}
