// Context clicks in a shown schedule view of the running program, where the menus come from the
// shell and the clicks from the platform layer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StartedProgramTest.h"
#include "document/cVPlnDB.h"
#include "platform/core/Event.h"
#include "platform/core/EventTarget.h"
#include "platform/core/Menu.h"
#include "shell/file/NewDocuments.h"
#include "shell/menu/MenuWrappers.h"
#include "shell/window/cDocumentWindow.h"
#include "viewengine/command/CommandHandler.h"
#include "viewmodel/graph/ResourceUsageGraphData.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/schedule/actions/cActnColView.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

// Each test gets a fresh schedule document and borrows three pointers from it: the document, its
// front window's editor and its schedule view model. None is owned here; the inherited TearDown
// closes the documents, and the pointers are dead after that.
class ScheduleContextClickTest : public apptest::StartedProgramTest {
protected:
    ScheduleContextClickTest() : StartedProgramTest("vantrel-contextclick") {}
    // The program must be up before a document can be made, so the base runs first. A failed
    // ASSERT here makes gtest skip the test body, which therefore uses the pointers unchecked.
    void SetUp() override {
        StartedProgramTest::SetUp();
        mDoc = DO_NEW_SCHEDULE(true, nullptr, 0, false);
        ASSERT_NE(mDoc, nullptr);
        cDocumentWindow* window = cDocumentWindow::frontDocumentWindowForDB(mDoc, false);
        ASSERT_NE(window, nullptr);
        mEditor = window->scheduleReportEditor();
        ASSERT_NE(mEditor, nullptr);
        mReport = dynamic_cast<cVPlnSRpt*>(mDoc->VPlnDB_SchedViewModel());
        ASSERT_NE(mReport, nullptr);
    }

    cVPlnDB* mDoc = nullptr;
    cSchedSRE* mEditor = nullptr;
    cVPlnSRpt* mReport = nullptr;
};

// Stands in for the application object: a chosen menu item runs in the current command handler.
plat::OSStatus RunCommand(plat::EventHandlerCallRef, plat::EventRef e, void* ran) {
    plat::HICommandExtended c;
    e->Get(FOUR_CC("----"), FOUR_CC("hcmd"), c);
    // Recorded before a handler is looked for, so a command that nobody takes still shows in the
    // list.
    static_cast<std::vector<ULong>*>(ran)->push_back(c.commandID);
    CommandHandler* handler = CommandHandler::currentCommandHandler();
    // Without a handler, or when it declines, the event is reported as not handled.
    return handler && handler->executeCommand(c.commandID, nullptr) ? plat::noErr : plat::eventNotHandledErr;
}

// Narrows each unit to one char, which gives UTF-8 for ASCII text such as the menu titles compared
// below.
std::string Utf8Of(const std::u16string& s) {
    std::string out;
    for (char16_t c : s) out.push_back(char(c));
    return out;
}

// Beside the usage graph the action column opens the usage graph's menu, whose choice runs in the
// view: its first item hides the graph.
TEST_F(ScheduleContextClickTest, TheUsageGraphsMenuOpensBesideItAndItsChoiceRuns) {
    ResourceUsageGraphData& graph = mReport->SRpt_RsrcUsageGraph();
    // Switched on first, so that the menu's first item has something to switch off.
    graph.mShowPercentUsage = true;
    graph.mGraphHeight = 60;
    mEditor->SRE_VDate(false, false);
    cActnColView* strip = mEditor->VPlnSRE_ActnColView();
    ASSERT_NE(strip, nullptr);
    const Rect usage = strip->ActnCol_UsageRect();
    ASSERT_LT(usage.top, usage.bottom) << "the usage band is shown";
    // Vertical comes first: 20 below the top of the band, 10 in from the strip's left edge.
    const Point p{Int(usage.top + 20), Int(strip->ActnCol_Rect().left + 10)};
    plat::MenuRef menu = ResourceUsageMenuWrapper::sharedResourceUsageMenu()->menu();
    ASSERT_NE(menu, nullptr);
    // The answer is queued before the click, because the menu is opened and answered inside
    // Util_Context_Click.
    mBackend.AnswerMenu(std::make_pair(menu->ID(), UInt(1)));
    std::vector<ULong> ran;
    const plat::EventTypeSpec process[] = {{FOUR_CC("cmds"), 1}};
    plat::EventHandlerRef handler = nullptr;
    plat::InstallEventHandler(plat::GetApplicationEventTarget(), RunCommand, 1, process, &ran, &handler);
    EXPECT_TRUE(mEditor->Util_Context_Click(p));
    // The handler holds the address of the local vector, so it is removed before the test ends.
    plat::RemoveEventHandler(handler);
    EXPECT_EQ(ran, std::vector<ULong>{FOUR_CC("SRPU")});
    std::vector<std::string> titles;
    for (const auto& item : mBackend.LastPopUpMenu()) titles.push_back(Utf8Of(item.text));
    EXPECT_EQ(titles, (std::vector<std::string>{"Resource Usage Graph", "All Assignments",
                                                "Resources by Selection"}));
    const Point global = mEditor->host().localPointToGlobal(p);
    EXPECT_EQ(mBackend.LastPopUpPoint().x, global.h);
    EXPECT_EQ(mBackend.LastPopUpPoint().y, global.v);
    EXPECT_FALSE(graph.mShowPercentUsage);
}

}  // namespace
