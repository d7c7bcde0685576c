/*
 * Builds a document with one activity and one bar, then asks the properties host for the same
 * values before and after a view is attached to the schedule view model. The fixture starts the
 * whole program around the test, since the host and the document manager are reached through
 * globals. The view is a stub that reports itself active and ignores what it is told.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "PrivateHome.h"
#include "app/Startup.h"
#include "core/app/cUApp.h"
#include "core/text/cStr.h"
#include "database/db/cDBMgr.h"
#include "database/file/cFileObj.h"
#include "document/IDocPropertiesHost.h"
#include "document/cVPlnDB.h"
#include "viewmodel/editor/ISRE.h"
#include "viewmodel/vplan/cSchedSRpt.h"

namespace {

// The program's start-up in a private home.
class DocPropertiesHostTest : public testing::Test {
protected:
    void SetUp() override {
        // The private home has to be entered before start-up and is removed after shutdown, so the
        // program runs within it throughout.
        mHome = apptest::EnterPrivateHome("vantrel-docprops");
        ASSERT_TRUE(Vantrel_Startup(&mApp));
    }
    void TearDown() override {
        Vantrel_Shutdown();
        std::filesystem::remove_all(mHome);
    }

    cUApp mApp;
    std::filesystem::path mHome;
};

// An open schedule view as the view model sees it.
class cOpenView : public ISRE {
public:
    bool SRE_Active() const override { return true; }
    void SRE_VDate(bool, bool) override {}
    void invalidate() override {}
    void SRE_Inval_Lines() override {}
    void SRE_Inval_DateLines() override {}
    void SRE_Inval_Top_Scales() override {}
    void SRE_Inval_Bot_Scales() override {}
    void SRE_Inval_TopDisLNum(Long) override {}
    void SRE_VDate_HorizOff() override {}
    void SRE_VDate_VertOff(Long) override {}
    void SRE_Reset_ColOrigin(Long) override {}
    void SRE_Flag_Master_Info_Loaded(bool) override {}
    Long SRE_ColOrigin() const override { return 1; }
    void SRE_Set_ColOrigin(Long) override {}
    Long SRE_TopDisLNum() const override { return 1; }
    void SRE_Set_TopDisLNum(Long) override {}
    Long SRE_TopValue2() const override { return 0; }
    void SRE_Set_TopValue2(Long) override {}
};

}  // namespace

// The document's computed properties come through its schedule view model's header and footer:
// the project's dates, duration and outline depth need an open view of the schedule.
TEST_F(DocPropertiesHostTest, ThePropertiesComeFromTheScheduleViewModel) {
    IDocPropertiesHost* host = DocPropertiesHost_Get();
    ASSERT_NE(host, nullptr);
    cVPlnDB* doc = BUILD_VPlnDB(false);
    ASSERT_NE(doc, nullptr);
    auto* vm = dynamic_cast<cSchedSRpt*>(doc->DB_Rpt(1));
    ASSERT_NE(vm, nullptr);
    // True with no view attached, so the empty answers below do not come from a lacking header and
    // footer.
    EXPECT_TRUE(host->hasHeaderFooter(*doc));

    const UInt act = doc->DB_File(kActivitiesFile)->File_New_RecID();
    const UInt bar = doc->DB_File(kBarsFile)->File_New_RecID();
    doc->DB_Set_Int(kBarsFile, 27, bar, Int(act));
    doc->VPlnDB_Add_Activity_VisItem(act, Int(kBarsFile), bar, 0);
    vm->SRpt_Add_Record(act, 1, true, false, false);
    // Day number and minute of the day: 480 is 8:00 and 1020 is 17:00, two days later.
    const rMoment start(16443, 480), finish(16445, 1020);
    doc->setScheduledStartMoment(bar, start);
    doc->setScheduledFinishMoment(bar, finish);

    // Starts at a value no check expects, so the 1 found later must have been written by the host.
    Long level = -1;
    EXPECT_TRUE(host->projectStartDate(*doc, 0).isEmpty());
    EXPECT_TRUE(IS_NilD(host->projectDuration(*doc, 0)));
    EXPECT_FALSE(host->maxActivityLevel(*doc, level));

    cOpenView view;
    vm->SRpt_Add_SRE(&view);
    EXPECT_EQ(host->projectStartDate(*doc, 0).day, start.day);
    EXPECT_EQ(host->projectStartDate(*doc, 0).minute, start.minute);
    EXPECT_EQ(host->projectFinishDate(*doc, 0).day, finish.day);
    // Checks the sign alone, which leaves the unit and the exact length open.
    EXPECT_GT(host->projectDuration(*doc, 0), 0.0);
    // No bar has actual dates.
    EXPECT_TRUE(host->projectStartDate(*doc, 2).isEmpty());
    // The scheduled dates set above must not stand in for the absent actual ones.
    EXPECT_TRUE(IS_NilD(host->projectDuration(*doc, 2)));
    EXPECT_TRUE(host->maxActivityLevel(*doc, level));
    EXPECT_EQ(level, 1);
    // The view lives on the stack, so it is detached before it goes out of scope and before the
    // document is disposed of. The checks since it was added are EXPECTs, which do not return
    // early and skip this.
    vm->SRpt_Remove_SRE(&view);

    cStr text;
    host->lastFilterText(*doc, text);
    EXPECT_EQ(text.Str_Length(), 0);
    wDBMgr->DBMgr_Disp_DB(doc->DB_ID());
}
