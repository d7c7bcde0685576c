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

}  // namespace
