// File > Print from the sample's window leaves the view on screen as it was: the schedule, the
// resource and the calendar views, and the print preview, show the same layout and the same
// pixels behind the job's alert and after it as before, so the window's keys and clicks still
// meet what it shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "StartedProgramTest.h"
#include "app/Startup.h"
#include "core/app/cUApp.h"
#include "core/obj/RetainPointer.h"
#include "core/text/cStr.h"
#include "core/undo/cCmnd.h"
#include "database/db/cDBMgr.h"
#include "document/cVPlnDB.h"
#include "platform/core/Backend.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Window.h"
#include "platform/headless/HeadlessBackend.h"
#include "shell/file/OpenDocuments.h"
#include "shell/window/cDocumentWindow.h"
#include "storage/file/cFileInfo.h"
#include "viewengine/grid/cSRE.h"
#include "viewengine/view/cUtil.h"
#include "viewmodel/print/IPrintPort.h"
#include "viewmodel/report/cSRpt.h"
#include "views/calendar/view/cCalendarView.h"
#include "views/resource/cRsrcSRE.h"
#include "views/schedule/gantt/cSchedSRE.h"

// Named: the test files of this executable are compiled together.
namespace printleavesviewtest {

namespace fs = std::filesystem;
using ZOV::RetainPointer;

// What a grid-and-timeline editor shows: its rectangles, its first and last lines and columns
// on screen and its period.
struct EditorLayout {
    // Plain copies of the editor's values, so a layout taken before a print keeps them whatever
    // the editor does later. Taking one and comparing it afterwards with a second from the same
    // editor is the only use.
    Rect view, frame, content, chart;
    Long firstLine = 0, lastLine = 0, topLine = 0;
    Long firstColumn = 0, lastColumn = 0;
    rMoment start, finish;

    static EditorLayout Of(const cSRE& editor) {
        EditorLayout l;
        l.view = editor.SRE_ViewRect();
        l.frame = editor.SRE_FrameRect();
        l.content = editor.SRE_ContRect();
        // The chart rectangle and the first and last columns are all read for index 1; what other
        // sections show is covered by the pixel comparison alone.
        l.chart = editor.SRE_SchedRect(1);
        l.firstLine = editor.SRE_vView().lines.firstLine;
        l.lastLine = editor.SRE_vView().lines.lastLine;
        l.topLine = editor.SRE_TopDisLNum();
        l.firstColumn = editor.SRE_hView().sect[1].firstCol;
        l.lastColumn = editor.SRE_hView().sect[1].lastCol;
        // An editor without a report leaves start and finish as rMoment makes them, so the period
        // then says nothing about the view.
        if (cSRpt* report = editor.SRE_SRpt()) report->SRpt_Calc_StartFin_Moms(&l.start, &l.finish, nullptr);
        return l;
    }
};

// All four edges must match exactly; a shift by a single unit counts as a change.
bool SameRect(const Rect& a, const Rect& b) {
    return a.top == b.top && a.left == b.left && a.bottom == b.bottom && a.right == b.right;
}

// Puts the horizontal value first in each corner: top 10, left 20, bottom 110, right 220 reads
// (20,10)-(220,110).
std::string Text(const Rect& r) {
    std::ostringstream out;
    out << "(" << r.left << "," << r.top << ")-(" << r.right << "," << r.bottom << ")";
    return out.str();
}

// Returns an AssertionResult and not a bool, so that a failing EXPECT_TRUE tells which part moved
// and from what to what. It stops at the first difference, in the order rectangles, lines,
// columns, period; later ones go unreported.
testing::AssertionResult SameLayout(const EditorLayout& before, const EditorLayout& after) {
    const struct {
        const char* what;
        Rect a, b;
    } rects[] = {{"view", before.view, after.view},
                 {"frame", before.frame, after.frame},
                 {"content", before.content, after.content},
                 {"chart", before.chart, after.chart}};
    for (const auto& r : rects)
        if (!SameRect(r.a, r.b))
            return testing::AssertionFailure()
                   << "the " << r.what << " rectangle was " << Text(r.a) << ", is " << Text(r.b);
    if (before.firstLine != after.firstLine || before.lastLine != after.lastLine ||
        before.topLine != after.topLine)
        return testing::AssertionFailure() << "lines " << before.firstLine << " to " << before.lastLine
                                           << " (top " << before.topLine << ") became " << after.firstLine
                                           << " to " << after.lastLine << " (top " << after.topLine << ")";
    if (before.firstColumn != after.firstColumn || before.lastColumn != after.lastColumn)
        return testing::AssertionFailure() << "columns " << before.firstColumn << " to " << before.lastColumn
                                           << " became " << after.firstColumn << " to " << after.lastColumn;
    if (!(before.start == after.start) || !(before.finish == after.finish))
        return testing::AssertionFailure() << "the period changed";
    return testing::AssertionSuccess();
}

// The installed print dialog, which also notes what the window shows when the job's end is told
// (the alert that says where the file went comes up then).
class cWatchingPrintDialogs : public IPrintDialogHost {
public:
    // Keeps a reference to the installed host, which must therefore outlive this object, and takes
    // over the callback.
    cWatchingPrintDialogs(IPrintDialogHost& installed, std::function<void()> atJobEnd)
        : mInstalled(installed), mAtJobEnd(std::move(atJobEnd)) {}
    // Page setup and print questions go through unchanged, arguments and result alike, so the job
    // runs as it would with the installed host alone.
    bool PrintDialog_PageSetup(cPrPageFormat& format, Long* err) override {
        return mInstalled.PrintDialog_PageSetup(format, err);
    }
    bool PrintDialog_Print(cPrSettings& settings, cPrPageFormat& format, Long* err) override {
        return mInstalled.PrintDialog_Print(settings, format, err);
    }
    void PrintDialog_Job_Ended(const cPrSettings& settings, bool printed, Long err) override {
        // The callback comes before the forwarded call, since the installed host raises the alert
        // in that call. With the two swapped, the snapshot would show the window after the alert.
        // The callback must be callable: an empty std::function throws here.
        mAtJobEnd();
        mInstalled.PrintDialog_Job_Ended(settings, printed, err);
    }

private:
    IPrintDialogHost& mInstalled;
    std::function<void()> mAtJobEnd;
};

// Opens a copy of the sample with the Open command and finds its window twice, as the program's
// document window and as the platform's, because commands go to the first and pixels come from the
// second.
class PrintLeavesViewTest : public apptest::StartedProgramTest {
protected:
    PrintLeavesViewTest() : StartedProgramTest("vantrel-printleaves") {}
    // The documents folder the print goes into.
    void PrepareHome() override {
        // Print looks for its PDF in this same folder. The $HOME in the written line stays as
        // text; the user-dirs format leaves it to the reader to expand.
        fs::create_directories(mHome / "Documents");
        std::ofstream(mHome / "user-dirs.dirs") << "XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n";
    }
    void SetUp() override {
        StartedProgramTest::SetUp();
        // A fatal failure in the base SetUp ends only that function, so without this check the
        // steps below would run on a program that did not start.
        if (HasFatalFailure()) return;
        const fs::path copy = mHome / "office-move.vrl";
        fs::copy_file(VANTREL_SAMPLE_VRL, copy);
        cStr p;
        p.Str_Cpy(copy.string());
        auto info = RetainPointer<cFileInfo>::Adopt(new cFileInfo(0, 0, &p));
        ASSERT_TRUE(OPEN_FILE_AS_COMMAND(info.get()));
        auto* doc = dynamic_cast<cVPlnDB*>(wDBMgr->CurrentDB());
        ASSERT_NE(doc, nullptr);
        mWindow = cDocumentWindow::frontDocumentWindowForDB(doc, false);
        ASSERT_NE(mWindow, nullptr);
        // The platform window is the one that maps back to mWindow; if none does, the pointer
        // stays null and the assertion below stops the test.
        for (plat::Window* w : plat::WindowList())
            if (cMacDocumentWindow::FromWindowRef(w) == mWindow) mPlatformWindow = w;
        ASSERT_NE(mPlatformWindow, nullptr);
    }
    // The size is asked for only because the call needs somewhere to put it; the tests compare the
    // vectors, whose lengths count too.
    std::vector<uint32_t> Pixels() {
        int width = 0, height = 0;
        return mBackend.Pixels(mPlatformWindow, &width, &height);
    }

    // File > Print (Ctrl+P) on the view shown; the PDF it wrote. atJobEnd runs when the job has
    // printed its pages, before its alert.
    fs::path Print(CommandHandler& view, std::function<void()> atJobEnd) {
        IPrintDialogHost* installed = PrintDialogHost_Get();
        EXPECT_NE(installed, nullptr);
        // A function that returns a value cannot use ASSERT macros, so it leaves by hand. The
        // empty path then fails the caller's own check for a PDF.
        if (!installed) return {};
        cWatchingPrintDialogs watching(*installed, std::move(atJobEnd));
        PrintDialogHost_Set(&watching);
        // Alerts are counted from here, so those of an earlier print do not matter: with one
        // recorded before, there must be two afterwards.
        const size_t alerts = mBackend.Alerts().size();
        // The job has to be finished when this call returns, because the watching host is taken
        // out on the next line.
        view.executeCommand(CommandID("prnt"), nullptr);
        // The watching host lives on this function's stack; left installed, it would be a dangling
        // pointer for the next print.
        PrintDialogHost_Set(installed);
        EXPECT_EQ(mBackend.Alerts().size(), alerts + 1) << "the print says nothing";
        fs::path written;
        // Folder order is unspecified, so the greatest path is taken: of a.pdf and b.pdf it is
        // b.pdf. Callers only ask whether the result is empty.
        for (const auto& entry : fs::directory_iterator(mHome / "Documents"))
            if (entry.path().extension() == ".pdf" && (written.empty() || entry.path() > written))
                written = entry.path();
        return written;
    }

    cDocumentWindow* mWindow = nullptr;
    plat::Window* mPlatformWindow = nullptr;
};

TEST_F(PrintLeavesViewTest, PrintingLeavesTheScheduleAndResourceViewsAsTheyWere) {
    const struct {
        const char* name;
        cDocumentWindow::MainView view;
    } views[] = {{"schedule", cDocumentWindow::kScheduleMainView},
                 {"resource", cDocumentWindow::kResourceMainView}};
    for (const auto& v : views) {
        SCOPED_TRACE(v.name);
        mWindow->switchToView(v.view);
        // The two accessors return different pointer types, and the conditional needs one common
        // type. A null pointer stays null through the cast, so the check below still catches it.
        cSRE* editor = v.view == cDocumentWindow::kScheduleMainView
                           ? static_cast<cSRE*>(mWindow->scheduleReportEditor())
                           : static_cast<cSRE*>(mWindow->resourceReportEditor());
        ASSERT_NE(editor, nullptr);
        const std::vector<uint32_t> shown = Pixels();
        // Two empty pictures would compare equal, so an empty one must stop the test here.
        ASSERT_FALSE(shown.empty());
        const EditorLayout before = EditorLayout::Of(*editor);

        // Behind the alert, and after it, the window shows what it showed.
        EditorLayout behindAlert;
        std::vector<uint32_t> shownBehindAlert;
        // The callback fills the locals by reference, which is sound because it runs inside Print.
        // If the job never reports its end, shownBehindAlert stays empty and differs from shown.
        const fs::path pdf = Print(*editor, [&] {
            behindAlert = EditorLayout::Of(*editor);
            shownBehindAlert = Pixels();
        });
        ASSERT_FALSE(pdf.empty()) << "no PDF in the documents folder";
        EXPECT_GT(editor->pageCount(), 1) << "the sample prints on one page; the test shows less";

        EXPECT_TRUE(SameLayout(before, behindAlert)) << "behind the alert";
        // Compared with == inside EXPECT_TRUE, since EXPECT_EQ would fill the failure with raw
        // pixel numbers.
        EXPECT_TRUE(shownBehindAlert == shown) << "the window shows something else behind the alert";
        EXPECT_TRUE(SameLayout(before, EditorLayout::Of(*editor)));
        EXPECT_TRUE(Pixels() == shown) << "the window shows something else after the print";
    }
}

TEST_F(PrintLeavesViewTest, PrintingLeavesTheCalendarViewAsItWas) {
    // Only pixels are compared for the calendar; no EditorLayout is taken of it.
    mWindow->switchToView(cDocumentWindow::kCalendarMainView);
    cCalendarView* calendar = mWindow->calendarView();
    ASSERT_NE(calendar, nullptr);
    const std::vector<uint32_t> shown = Pixels();
    ASSERT_FALSE(shown.empty());
    std::vector<uint32_t> shownBehindAlert;
    ASSERT_FALSE(Print(*calendar, [&] { shownBehindAlert = Pixels(); }).empty())
        << "no PDF in the documents folder";
    EXPECT_TRUE(shownBehindAlert == shown) << "the window shows something else behind the alert";
    EXPECT_TRUE(Pixels() == shown) << "the window shows something else after the print";
}

// Printing from the print preview prints through the view it previews: the preview stays on its
// page, and closing it shows the view as a preview closed without printing leaves it.
TEST_F(PrintLeavesViewTest, PrintingFromThePreviewLeavesItAndTheScheduleViewAsTheyWere) {
    cSchedSRE* editor = mWindow->scheduleReportEditor();
    ASSERT_NE(editor, nullptr);
    const EditorLayout before = EditorLayout::Of(*editor);
    // A preview is recognised by the window displaying something other than the editor. When the
    // editor is still displayed the lambda returns null, and the caller asserts on that.
    auto openPreview = [&] {
        editor->executeCommand(CommandID("PrPr"), nullptr);
        cUtil* preview = mWindow->displayedMainUtil();
        EXPECT_NE(preview, static_cast<cUtil*>(editor)) << "no print preview";
        return preview == static_cast<cUtil*>(editor) ? nullptr : preview;
    };
    auto closePreview = [&](cUtil* preview) {
        preview->executeCommand(CommandID("CPPr"), nullptr);
        EXPECT_EQ(mWindow->displayedMainUtil(), static_cast<cUtil*>(editor));
    };
    // A first preview is opened and closed without printing to get the reference pixels, so a
    // change that previewing alone makes is not blamed on the print. The layout is held to more:
    // it must equal the one taken before any preview.
    cUtil* preview = openPreview();
    ASSERT_NE(preview, nullptr);
    closePreview(preview);
    const std::vector<uint32_t> shown = Pixels();

    preview = openPreview();
    ASSERT_NE(preview, nullptr);
    const std::vector<uint32_t> previewShown = Pixels();
    // Nothing is looked at behind the alert here, but the callback must still be callable, hence
    // the empty lambda.
    ASSERT_FALSE(Print(*preview, [] {}).empty()) << "no PDF in the documents folder";
    EXPECT_TRUE(Pixels() == previewShown) << "the preview shows something else after the print";
    closePreview(preview);
    EXPECT_TRUE(SameLayout(before, EditorLayout::Of(*editor)));
    EXPECT_TRUE(Pixels() == shown) << "the window shows something else after the preview";
}

}  // namespace printleavesviewtest
