// The column format dialog over a schedule document's window, on the X server: a number column's
// heading selected, it opens on the Display tab with the number format's controls and example.
// The screenshot is left for the developer to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ShellDocumentWindowFixture.h"
#include "core/text/cStr.h"
#include "dialogs/view/cColumnFormat.h"
#include "document/cVPlnDB.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Window.h"
#include "platform/layer/cMacWindowImp.h"
#include "shell/window/cDocumentWindow.h"
#include "support/GanttFixture.h"
#include "ui/resource/cResourceParser.h"
#include "viewmodel/report/rColTL.h"
#include "viewmodel/summary/cColumnSummary.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

// GanttFixture gets its document by calling a function, so the document built in
// OpenOnANumberColumn is passed to it through this variable, which must be set before the fixture
// is made.
cVPlnDB* gColumnFormatGuiDocument = nullptr;
cVPlnDB* ColumnFormatGuiTest_Document() { return gColumnFormatGuiDocument; }

class ColumnFormatGui : public ShellDocumentWindowFixture {
protected:
    ColumnFormatGui() : ShellDocumentWindowFixture(1000, 640, "vantrel-columnformat-gui") {}

    // Carries what Tick finds back to the test. The dialog has closed by the time the test reads
    // this, so the pointer is then good for a null check and nothing more.
    struct Watch {
        ColumnFormatGui* test = nullptr;
        plat::Window* dialog = nullptr;
        std::string title;
        std::string shotName;
        int ticks = 0;
        size_t shot = 0, dark = 0;
    };

    // Works in two phases: it looks for the dialog on every tick until one is found, then counts
    // ticks, takes the measurements and ends the modal loop.
    static void Tick(plat::EventLoopTimerRef, void* data) {
        auto* w = static_cast<Watch*>(data);
        if (!w->dialog) {
            for (plat::Window* window : plat::WindowList()) {
                // The dialog is taken to be the first visible window, other than the document's,
                // that has a title the X server knows too.
                if (window == w->test->mWindow || !window->IsVisible()) continue;
                cStr t;
                t.Str_Cpy(window->Title().c_str());
                std::string title;
                t.Str_Get_UTF8string(title);
                if (title.empty() || !w->test->mX.FindTopLevel(title.c_str())) continue;
                w->dialog = window;
                w->title = title;
                break;
            }
            return;
        }
        // The count starts on the tick after the dialog was found, so at 0.1 seconds a tick it has
        // about 1.5 seconds to draw. The equality makes the picture a single one.
        if (++w->ticks == 15) {
            const plat::HIRect c = w->dialog->ContentBounds();
            std::filesystem::create_directories(VANTREL_SCREENSHOT_DIR);
            w->shot = w->test->mX.Screenshot(std::string(VANTREL_SCREENSHOT_DIR) + "/" + w->shotName,
                                             int(c.origin.x), int(c.origin.y), int(c.size.width),
                                             int(c.size.height));
            // The labels of the tab's upper groups.
            w->dark = w->test->mX.DarkPixels(int(c.origin.x) + 20, int(c.origin.y) + 80, 400, 200);
        }
        // Comes after the picture in the same tick, and is repeated on later ticks for as long as
        // the timer still runs.
        if (w->ticks >= 15) plat::QuitAppModalLoopForWindow(w->dialog);
    }

    // Opens the dialog on a number column with two decimals and a summary total, on the page.
    void OpenOnANumberColumn(Int page, const char* shotName, Watch& watch) {
        VADIZ::RegisterUIElements();
        gColumnFormatGuiDocument = BUILD_VPlnDB(false);
        ASSERT_NE(gColumnFormatGuiDocument, nullptr);
        mDoc = gColumnFormatGuiDocument;
        UInt number = 0;
        {
            // The fixture lives in this block only to prepare the report. It is given no function
            // to close the document, which stays open for the window shown below.
            GanttFixture fx{ColumnFormatGuiTest_Document, nullptr};
            fx.BuildABC();
            number = fx.FieldOfType(1, 10, 67);
            ASSERT_NE(number, 0u);
            fx.EnsureColumn(1, number);
            Long from = 0;
            rColTL* col =
                fx.report->SRpt_ColDisTbl_ColPtr(fx.report->SRpt_FileID_FldID_DisColNum(1, number, &from));
            ASSERT_NE(col, nullptr);
            col->mFldDisp.bytes[0] = 1;
            col->mFldDisp.Set_Word(4, 2);
            const UInt columnID =
                fx.report->SRpt_ColDisTbl_ColID(fx.report->SRpt_FileID_FldID_DisColNum(1, number, &from));
            // Both sum and count are turned on for the column, so the Summaries tab has values to
            // show in its example.
            fx.report->SRpt_ColSum()->ColSum_Set_Val_Opt(columnID, cColumnSummary::kOptSum, true);
            fx.report->SRpt_ColSum()->ColSum_Set_Val_Opt(columnID, cColumnSummary::kOptCount, true);
        }
        mDoc->setViewType(cDocumentWindow::kViewTypeSchedule);
        ASSERT_TRUE(SHOW_VPlnDB_SCHEDULE(mDoc, true, nullptr));
        cDocumentWindow* window = cDocumentWindow::frontDocumentWindowForDB(mDoc, false);
        ASSERT_NE(window, nullptr);
        // Tick compares against mWindow to pass over the document's own window, so it is set
        // before the timer starts.
        mWindow = window->GetWindowRef();
        ASSERT_TRUE(WaitForWindow(window, kX + 300, kY + 200)) << "the window is not on the screen";
        auto* editor = dynamic_cast<cSchedSRE*>(window->scheduleReportEditor());
        ASSERT_NE(editor, nullptr);
        auto* report = dynamic_cast<cSchedSRpt*>(mDoc->DB_Rpt(1));
        Long from = 0;
        // The column is looked up again by its field in the report the document now holds, as the
        // fixture and its report pointer are gone.
        const Long r = report->SRpt_FileID_FldID_DisColNum(1, number, &from);
        // Any earlier selection is dropped first, so that the dialog opens for this one column.
        editor->Util_Undo_Sel();
        editor->SRE_Flag_Item_Sel(kSel_Columns, report->SRpt_ActCRptCNum_ColNum(r));

        watch.test = this;
        watch.shotName = shotName;
        plat::EventLoopTimerRef timer = nullptr;
        // Show does not return until the dialog closes, so the timer that closes it is installed
        // beforehand, and removed before watch goes out of scope.
        plat::InstallEventLoopTimer(0.1, 0.1, Tick, &watch, &timer);
        cColumnFormat::Show(editor, page, false);
        plat::RemoveEventLoopTimer(timer);
    }
};

TEST_F(ColumnFormatGui, ANumberColumnOpensOnTheDisplayTab) {
    Watch watch;
    OpenOnANumberColumn(cColumnFormat::kDisplay, "column-format-display.png", watch);
    // An assertion that fails inside the helper returns only from the helper; the dialog is then
    // still null and the test stops here.
    ASSERT_NE(watch.dialog, nullptr) << "the dialog did not show";
    // Only the start of the title is compared, leaving out what follows the bracket.
    EXPECT_EQ(watch.title.rfind("Format Column (", 0), 0u) << watch.title;
    EXPECT_GT(watch.shot, 4u);
    EXPECT_GT(watch.dark, 200u);
}

TEST_F(ColumnFormatGui, TheSummariesTabDrawsItsExampleCell) {
    Watch watch;
    // Takes the same path as the Display test with another page, so a difference in the result
    // comes from the tab itself.
    OpenOnANumberColumn(cColumnFormat::kSummaries, "column-format-summaries.png", watch);
    ASSERT_NE(watch.dialog, nullptr) << "the dialog did not show";
    EXPECT_GT(watch.shot, 4u);
    EXPECT_GT(watch.dark, 200u);
}

}  // namespace
