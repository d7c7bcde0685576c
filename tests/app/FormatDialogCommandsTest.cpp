// The link, critical path, text box, outline code, auto-fit and alignment grid commands of the
// running program: each has its menu item, shows enabled in a new schedule's view and, chosen,
// opens its dialog, which Cancel closes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "StartedProgramTest.h"
#include "dialogs/format/cAlignmentGridSetup.h"
#include "dialogs/format/cAutoFitSetup.h"
#include "dialogs/format/cFormatItem.h"
#include "dialogs/format/cLinkSetup.h"
#include "dialogs/format/cWBSFormat.h"
#include "document/cVPlnDB.h"
#include "document/commands/EditCmdView.h"
#include "platform/core/InterfaceReader.h"
#include "platform/core/Menu.h"
#include "shell/file/NewDocuments.h"
#include "shell/window/cDocumentWindow.h"
#include "ui/pane/MessageID.h"
#include "ui/window/cDialogWindow.h"
#include "viewengine/command/CommandHandler.h"
#include "views/resource/cRsrcSRE.h"
#include "views/schedule/editor/SelTable.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

std::string FormatCommandsTest_Name(ULong id) {
    return {char(id >> 24), char(id >> 16), char(id >> 8), char(id)};
}

class FormatDialogCommandsTest : public apptest::StartedProgramTest {
protected:
    FormatDialogCommandsTest() : StartedProgramTest("vantrel-formatcommands") {}
    void SetUp() override {
        StartedProgramTest::SetUp();
        // The shipped menu bar, as the desktop's main loop installs it.
        std::unique_ptr<plat::InterfaceDescription> description =
            plat::InterfaceDescription::Open("MainMenu");
        ASSERT_NE(description, nullptr);
        plat::MenuRef bar = nullptr;
        ASSERT_EQ(description->CreateMenuBar("MainMenu", &bar), plat::noErr);
        plat::SetRootMenu(bar);
        plat::ReleaseMenu(bar);
        mDoc = DO_NEW_SCHEDULE(true, nullptr, 0, false);
        ASSERT_NE(mDoc, nullptr);
        mWindow = cDocumentWindow::frontDocumentWindowForDB(mDoc, false);
        ASSERT_NE(mWindow, nullptr);
        mEditor = mWindow->scheduleReportEditor();
        ASSERT_NE(mEditor, nullptr);
    }
    void TearDown() override {
        plat::SetRootMenu(nullptr);
        StartedProgramTest::TearDown();
    }

    // The command's menu item is there and enabled, and choosing it shows the dialog that
    // `shown` finds; Cancel closes it.
    void ExpectOpens(ULong id, const std::function<VADIZ::cPaneHelper*()>& shown) {
        SCOPED_TRACE(FormatCommandsTest_Name(id));
        plat::MenuRef menu = nullptr;
        UInt index = 0;
        plat::GetIndMenuItemWithCommandID(plat::GetRootMenu(), id, 1, &menu, &index);
        EXPECT_NE(menu, nullptr) << "no menu item";
        CommandHandler* handler = CommandHandler::currentCommandHandler();
        ASSERT_NE(handler, nullptr);
        bool checked = false, enabled = false;
        ASSERT_TRUE(handler->updateCommand(id, checked, enabled, nullptr));
        EXPECT_TRUE(enabled);
        bool ran = false;
        mBackend.Then([&] {
            VADIZ::cPaneHelper* controller = shown();
            ASSERT_NE(controller, nullptr) << "the dialog did not show";
            ran = true;
            auto* w = dynamic_cast<VADIZ::cDialogWindow*>(controller->mHelperParent);
            ASSERT_NE(w, nullptr);
            VADIZ::cPane* cancel = w->FindPaneByID(VADIZ::cDialogWindow::kCancelButton);
            ASSERT_NE(cancel, nullptr);
            w->HandleEvent(cancel, VADIZ::kMsgPushButtonClick, VADIZ::cDialogWindow::kCancelButton, nullptr);
        });
        EXPECT_TRUE(handler->executeCommand(id, nullptr));
        mBackend.ClearScript();
        EXPECT_TRUE(ran);
    }

    cVPlnDB* mDoc = nullptr;
    cDocumentWindow* mWindow = nullptr;
    cSchedSRE* mEditor = nullptr;
};

TEST_F(FormatDialogCommandsTest, EachCommandOpensItsDialogFromTheScheduleView) {
    ExpectOpens(CommandID("FoLi"), [] { return cLinkSetup::Shown(); });
    ExpectOpens(CommandID("FCPa"), [] { return cLinkSetup::Shown(); });
    ExpectOpens(CommandID("FWBS"), [] { return cWBSFormat::Shown(); });
    ExpectOpens(CommandID("AFOp"), [] { return cAutoFitSetup::Shown(); });
    ExpectOpens(CommandID("AGOp"), [] { return cAlignmentGridSetup::Shown(); });
    // A new text box, once its typing ends, is the selected item the text box command formats.
    ASSERT_TRUE(mEditor->executeCommand(CommandID("ITBo"), nullptr));
    ASSERT_EQ(mEditor->SRE_Sel_Type(), kSel_ItemText);
    ASSERT_NE(mEditor->SRE_SelTbl(), nullptr);
    const rSelTL typed = SelTable_Line(mEditor->SRE_SelTbl(), 1);
    ASSERT_TRUE(mEditor->VPlnSRE_End_Pending_Edit());
    mEditor->SRE_Flag_Item_Sel(kSel_Items, true, true,
                               Item_SelTL(typed.line, kTextBlocksFile, UInt(typed.b)));
    ASSERT_EQ(mEditor->VPlnSRE_Get_Selected_Item_Type(), 3);
    mDoc->DB_Flag_Mod(false, nullptr);
    ExpectOpens(CommandID("FTBo"), [] { return cFormatItem::Shown(); });
    EXPECT_FALSE(mDoc->DB_Mod()) << "Cancel changes nothing";
}

// The resource view's alignment grid command opens the resource view's dialog.
TEST_F(FormatDialogCommandsTest, TheResourceViewOpensTheAlignmentGridWithoutTheRowGrid) {
    ASSERT_TRUE(mWindow->executeCommand(CommandID("SReV"), nullptr));
    mWindow->Wnd_Show();
    ExpectOpens(CommandID("AGOp"), [] {
        cAlignmentGridSetup* d = cAlignmentGridSetup::Shown();
        EXPECT_TRUE(d && d->ViewKind() == cAlignmentGridSetup::kResourceView);
        return d;
    });
}

}  // namespace
