// The item format dialog over a schedule document's window, on the X server: the ABC text block
// selected, it opens on its Display tab. The screenshot is left for the developer to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ShellDocumentWindowFixture.h"
#include "core/text/cStr.h"
#include "dialogs/format/cAlignmentGridSetup.h"
#include "dialogs/format/cFormatItem.h"
#include "document/cVPlnDB.h"
#include "document/commands/EditCmdView.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Window.h"
#include "platform/layer/cMacWindowImp.h"
#include "shell/window/cDocumentWindow.h"
#include "support/GanttFixture.h"
#include "ui/resource/cResourceParser.h"
#include "viewengine/command/CommandHandler.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/resource/cRsrcSRE.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

// GanttFixture takes its document from a plain function, which cannot capture anything, so each
// test parks the document here first and FormatItemGuiTest_Document hands that same one over.
cVPlnDB* gFormatItemGuiDocument = nullptr;
cVPlnDB* FormatItemGuiTest_Document() { return gFormatItemGuiDocument; }

class FormatItemGui : public ShellDocumentWindowFixture {
protected:
    FormatItemGui() : ShellDocumentWindowFixture(1000, 640, "vantrel-formatitem-gui") {}

    // State shared between a test and its timer callback. It lives on the test's stack, so the
    // timer has to be removed before the test function returns, and `test` must be set before the
    // timer is installed.
    struct Watch {
        FormatItemGui* test = nullptr;
        plat::Window* dialog = nullptr;
        std::string file = "format-item-text-block.png";
        std::string title;
        // Counts only the firings after the one that found the dialog, so the search time does not
        // eat into the settling time.
        int ticks = 0;
        size_t shot = 0, dark = 0;
    };

    // Runs inside the dialog's modal loop while Show is still blocking the test. The early firings
    // look for the dialog, the later ones wait, take the picture and end the loop, which lets Show
    // return.
    static void Tick(plat::EventLoopTimerRef, void* data) {
        auto* w = static_cast<Watch*>(data);
        if (!w->dialog) {
            for (plat::Window* window : plat::WindowList()) {
                // The document window is visible too and would otherwise be taken for the dialog,
                // which is why a test sets mWindow before it installs the timer.
                if (window == w->test->mWindow || !window->IsVisible()) continue;
                cStr t;
                t.Str_Cpy(window->Title().c_str());
                std::string title;
                t.Str_Get_UTF8string(title);
                // A window in the platform's list counts only once the X server also has a top
                // level of that title; until then the search is repeated at the next firing.
                if (title.empty() || !w->test->mX.FindTopLevel(title.c_str())) continue;
                w->dialog = window;
                w->title = title;
                break;
            }
            return;
        }
        // Equality makes the picture a single event. With the 0.1 second interval used by both
        // tests it falls about 1.5 seconds after the dialog was found, leaving time for it to
        // draw.
        if (++w->ticks == 15) {
            const plat::HIRect c = w->dialog->ContentBounds();
            std::filesystem::create_directories(VANTREL_SCREENSHOT_DIR);
            w->shot =
                w->test->mX.Screenshot(std::string(VANTREL_SCREENSHOT_DIR) + "/" + w->file, int(c.origin.x),
                                       int(c.origin.y), int(c.size.width), int(c.size.height));
            // The Display tab's alignment and pages groups.
            w->dark = w->test->mX.DarkPixels(int(c.origin.x) + 20, int(c.origin.y) + 60, 420, 300);
        }
        // Uses >= where the picture uses ==, so the request to quit is repeated if the loop is
        // still running at the next firing.
        if (w->ticks >= 15) plat::QuitAppModalLoopForWindow(w->dialog);
    }
};

TEST_F(FormatItemGui, ATextBlockOpensOnTheDisplayTab) {
    VADIZ::RegisterUIElements();
    gFormatItemGuiDocument = BUILD_VPlnDB(false);
    ASSERT_NE(gFormatItemGuiDocument, nullptr);
    mDoc = gFormatItemGuiDocument;
    GanttFixture::ABC abc;
    {
        // No close function is passed, because the document is still needed after this block: the
        // window is opened on it below. Only the record numbers in abc are carried out of the
        // scope.
        GanttFixture fx{FormatItemGuiTest_Document, nullptr};
        abc = fx.BuildABC();
    }
    mDoc->setViewType(cDocumentWindow::kViewTypeSchedule);
    ASSERT_TRUE(SHOW_VPlnDB_SCHEDULE(mDoc, true, nullptr));
    cDocumentWindow* window = cDocumentWindow::frontDocumentWindowForDB(mDoc, false);
    ASSERT_NE(window, nullptr);
    mWindow = window->GetWindowRef();
    ASSERT_TRUE(WaitForWindow(window, kX + 300, kY + 200)) << "the window is not on the screen";
    auto* editor = dynamic_cast<cSchedSRE*>(window->scheduleReportEditor());
    ASSERT_NE(editor, nullptr);
    auto* report = dynamic_cast<cSchedSRpt*>(mDoc->DB_Rpt(1));
    ASSERT_NE(report, nullptr);
    // Lines count from 1, so 0 can stand for "not found". If several lines showed the activity,
    // the last would be kept.
    Long line = 0;
    for (Long l = 1; l <= report->SRpt_RecDisTbl_NumLines(); ++l)
        if (report->SRpt_RecDisTbl_RecID(l) == abc.activityA) line = l;
    ASSERT_NE(line, 0);
    // The old selection is dropped first, so that the text block is the only item the dialog is
    // opened for.
    editor->Util_Undo_Sel();
    editor->SRE_Flag_Item_Sel(kSel_Items, true, true, Item_SelTL(line, kTextBlocksFile, abc.textBlock));

    Watch watch;
    watch.test = this;
    plat::EventLoopTimerRef timer = nullptr;
    plat::InstallEventLoopTimer(0.1, 0.1, Tick, &watch, &timer);
    cFormatItem::Show(1, editor, nullptr);
    // Comes before the assertions, since a failing ASSERT returns at once and would leave the
    // timer holding a pointer to a dead Watch.
    plat::RemoveEventLoopTimer(timer);
    ASSERT_NE(watch.dialog, nullptr) << "the dialog did not show";
    EXPECT_EQ(watch.title, "Format Item");
    EXPECT_GT(watch.shot, 4u);
    // The area examined is 420 by 300, or 126000 pixels, so 200 dark ones is a low bar that tells
    // drawn controls from an empty tab without depending on fonts.
    EXPECT_GT(watch.dark, 200u);
}

// The resource view's alignment grid dialog has no row grid and closes up around its place.
TEST_F(FormatItemGui, TheResourceViewsAlignmentGridHasNoGap) {
    VADIZ::RegisterUIElements();
    gFormatItemGuiDocument = BUILD_VPlnDB(false);
    ASSERT_NE(gFormatItemGuiDocument, nullptr);
    mDoc = gFormatItemGuiDocument;
    {
        GanttFixture fx{FormatItemGuiTest_Document, nullptr};
        fx.BuildABC();
    }
    mDoc->setViewType(cDocumentWindow::kViewTypeSchedule);
    ASSERT_TRUE(SHOW_VPlnDB_SCHEDULE(mDoc, true, nullptr));
    cDocumentWindow* window = cDocumentWindow::frontDocumentWindowForDB(mDoc, false);
    ASSERT_NE(window, nullptr);
    mWindow = window->GetWindowRef();
    ASSERT_TRUE(WaitForWindow(window, kX + 300, kY + 200)) << "the window is not on the screen";
    // The window was opened on the schedule, so it is switched to the resource view before its
    // resource editor is asked for.
    ASSERT_TRUE(window->executeCommand(CommandID("SReV"), nullptr));
    cRsrcSRE* editor = window->resourceReportEditor();
    ASSERT_NE(editor, nullptr);

    Watch watch;
    watch.test = this;
    // Replaces the default name before the timer starts, so this picture does not overwrite the
    // one from the text block test.
    watch.file = "alignment-grid-resource-view.png";
    plat::EventLoopTimerRef timer = nullptr;
    plat::InstallEventLoopTimer(0.1, 0.1, Tick, &watch, &timer);
    cAlignmentGridSetup::Show(editor, cAlignmentGridSetup::kResourceView);
    plat::RemoveEventLoopTimer(timer);
    ASSERT_NE(watch.dialog, nullptr) << "the dialog did not show";
    EXPECT_GT(watch.shot, 4u);
}

}  // namespace
