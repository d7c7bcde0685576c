// The Open command with the program's own importers and hosts: a Project XML file becomes a
// shown document of Project XML origin through the import host that the program installs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "PrivateHome.h"
#include "StartedProgramTest.h"
#include "app/AppImportHost.h"
#include "app/Startup.h"
#include "core/app/cUApp.h"
#include "core/date/cDateTime.h"
#include "core/obj/RetainPointer.h"
#include "core/text/cStr.h"
#include "core/undo/cCmnd.h"
#include "database/db/cDBMgr.h"
#include "document/cVPlnDB.h"
#include "document/commands/SizeCmds.h"
#include "exchange/IImportHost.h"
#include "platform/core/Backend.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Window.h"
#include "platform/headless/HeadlessBackend.h"
#include "shell/file/OpenDocuments.h"
#include "shell/window/cDocumentWindow.h"
#include "storage/file/cFileInfo.h"
#include "storage/pkg/cFilePkg.h"
#include "viewmodel/layout/cVPlnLayoutTbl.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

namespace {

std::string Utf8Of(const cStr& s) {
    std::string out;
    s.Str_Get_UTF8string(out);
    return out;
}

class OpenImportTest : public apptest::StartedProgramTest {
protected:
    OpenImportTest() : StartedProgramTest("vantrel-openimport") {}
    // A one-task plan in a file of the home that the open panel answers with.
    void AnswerAPlan() {
        const std::filesystem::path xml = mHome / "PLAN.XML";
        std::ofstream(xml)
            << "<?xml version=\"1.0\"?><Project xmlns=\"http://schemas.microsoft.com/project\">"
               "<StartDate>2009-06-01T08:00:00</StartDate><Tasks>"
               "<Task><UID>1</UID><Name>A</Name><Start>2009-06-01T08:00:00</Start>"
               "<Finish>2009-06-01T17:00:00</Finish></Task></Tasks></Project>";
        mBackend.AnswerFile(xml.string());
    }
};

TEST_F(OpenImportTest, AProjectXMLFileOpensAsAShownDocumentOfItsOrigin) {
    ASSERT_EQ(ImportHost_Get(), &AppImportHost());
    AnswerAPlan();
    ASSERT_TRUE(DO_OPEN_SCHEDULE());
    auto* doc = dynamic_cast<cVPlnDB*>(wDBMgr->CurrentDB());
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->getSourceFormat(), 1);
    EXPECT_EQ(wDBMgr->ObjPosSrv_Num_Pos(), 1);
    cDocumentWindow* window = cDocumentWindow::frontDocumentWindowForDB(doc, false);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->Wnd_OnScreen());
    // Nothing was refused or asked.
    EXPECT_TRUE(mBackend.Alerts().empty());
    // Named after the file it came from, and not saved anywhere yet.
    IFilePkg* package = doc->DB_FilePkg();
    ASSERT_NE(package, nullptr);
    cStr name, title;
    package->FilePkg_Get_FileName(&name);
    EXPECT_EQ(Utf8Of(name), "PLAN.vrl");
    EXPECT_FALSE(package->mHasFile);
    EXPECT_TRUE(doc->DB_Mod());
    window->getWindowTitle(title);
    EXPECT_EQ(Utf8Of(title).rfind("PLAN", 0), 0u) << Utf8Of(title);
}

// The fit after an import goes through a passing layout of its own: the document keeps its
// layouts as they were and has no fit to undo.
TEST_F(OpenImportTest, TheFitAfterAnImportLeavesNothingToUndo) {
    // The program's host, with the preference that fits the columns on.
    class FittingHost : public IImportHost {
    public:
        cVPlnDB* newSchedule(const cStr& name, Int kind) override { return mHost.newSchedule(name, kind); }
        void showSchedule(cVPlnDB* doc) override { mHost.showSchedule(doc); }
        bool fitColumnsAfterImport() const override { return true; }
        bool fitFrontEditors(cVPlnDB* doc, bool fit) override { return mHost.fitFrontEditors(doc, fit); }
        cFileInfo* chooseFile(Int kind) override { return mHost.chooseFile(kind); }

    private:
        IImportHost& mHost = AppImportHost();
    } fitting;
    ImportHost_Set(&fitting);
    DISP_CurCmnd();
    AnswerAPlan();
    const bool opened = DO_OPEN_SCHEDULE();
    ImportHost_Set(&AppImportHost());
    ASSERT_TRUE(opened);
    auto* doc = dynamic_cast<cVPlnDB*>(wDBMgr->CurrentDB());
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(dynamic_cast<cCmdAutoFit*>(CurCmnd), nullptr);
    auto* model = dynamic_cast<cVPlnSRpt*>(doc->VPlnDB_SchedViewModel());
    ASSERT_NE(model, nullptr);
    cVPlnLayoutTbl* layouts = model->VPlnSRpt_LayoutTbl();
    ASSERT_NE(layouts, nullptr);
    const cStr passing("Auto Fitting Layout");
    EXPECT_EQ(layouts->VPlnLayoutTbl_Layout_From_Name(&passing, nullptr), nullptr);
}

// The shipped sample opened as the Open command opens it: the milestone that follows the planning
// stays at the finish of its predecessors' day, where the file puts it, and so do the finishes of
// the summaries after it, not the next working morning.
TEST_F(OpenImportTest, AnImportedMilestoneKeepsTheFinishOfItsPredecessorsDay) {
    cStr path;
    path.Str_Cpy(std::string(VANTREL_SOURCE_DIR) + "/samples/office-move.xml");
    auto info = ZOV::RetainPointer<cFileInfo>::Adopt(new cFileInfo(0, 0, &path));
    ASSERT_TRUE(OPEN_FILE_AS_COMMAND(info.get()));
    auto* doc = dynamic_cast<cVPlnDB*>(wDBMgr->CurrentDB());
    ASSERT_NE(doc, nullptr);
    ASSERT_NE(cDocumentWindow::frontDocumentWindowForDB(doc, false), nullptr);
    auto* model = dynamic_cast<cVPlnSRpt*>(doc->VPlnDB_SchedViewModel());
    ASSERT_NE(model, nullptr);
    const auto at = [](Int month, Int day, Long minute) {
        return rMoment(cDateTime::DateTime_DayNum_From_Date(month, day, 2027), minute);
    };
    const Long five = 17 * 60;
    struct Want {
        const char* name;
        rMoment start, finish;
    };
    const Want wants[] = {
        {"Planning approved", at(3, 10, five), at(3, 10, five)},
        {"Planning", at(3, 1, 8 * 60), at(3, 10, five)},
        {"Fit-out", at(3, 11, 8 * 60), at(3, 31, five)},
        {"Moving", at(3, 18, 8 * 60), at(4, 7, five)},
    };
    UInt milestone = 0;
    for (const Want& want : wants) {
        SCOPED_TRACE(want.name);
        UInt bar = 0;
        for (Long line = 1; line <= model->SRpt_RecDisTbl_NumLines() && !bar; ++line) {
            const UInt activity = model->SRpt_RecDisTbl_RecID(line);
            cStr name;
            doc->getActivityName(activity, name);
            if (Utf8Of(name) == want.name) bar = doc->VPlnDB_Activity_VisBar_RecID(activity, 1);
        }
        ASSERT_NE(bar, 0u);
        // The summaries have no length of their own before they are calculated: no milestones.
        if (milestone) {
            EXPECT_FALSE(doc->isMilestoneBarStyle(bar));
        } else {
            milestone = bar;
        }
        rMoment start, finish;
        doc->getEarlyStartMoment(bar, start);
        doc->getEarlyFinishMoment(bar, finish);
        EXPECT_TRUE(start == want.start) << "starts on day " << start.day << " at " << start.minute;
        EXPECT_TRUE(finish == want.finish) << "finishes on day " << finish.day << " at " << finish.minute;
    }
    EXPECT_TRUE(doc->isMilestoneBarStyle(milestone));
}

}  // namespace
