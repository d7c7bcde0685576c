#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "PrintTestSupport.h"
#include "core/text/cStr.h"
#include "graphics/offscreen/OffscreenDrawingContext.h"
#include "viewmodel/print/cPrMgr.h"
#include "viewmodel/print/cPrPageFormat.h"
#include "viewmodel/print/cPrintObj.h"

namespace {

namespace fs = std::filesystem;

// A meter that logs what the job shows.
class cRecordingMeter : public IPrintMeterHost {
public:
    cRecordingMeter() { PrintMeterHost_Set(this); }
    ~cRecordingMeter() override { PrintMeterHost_Set(nullptr); }
    void PrintMeter_Begin(Int collection, Int index, Long maximum) override {
        log.push_back("begin " + std::to_string(collection) + "," + std::to_string(index) + " max " +
                      std::to_string(maximum));
    }
    void PrintMeter_Set(Long value) override { log.push_back(std::to_string(value)); }
    void PrintMeter_End() override { log.push_back("end"); }
    std::vector<std::string> log;
};

std::vector<std::string> PdfFiles(const fs::path& folder) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(folder)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

// Which pages print, in which order, for a stored range and the reverse flag.
TEST(PrintJob, PrintsTheRangeInTheViewsOrder) {
    struct Case {
        Long first, last;
        Long flags;
        Int pages;
        std::vector<Int> drawn;
    } cases[] = {
        {5, 3, 0, 10, {3, 4, 5}},   {5, 3, cPrintObj::kReverseOrder, 10, {5, 4, 3}},
        {0, 0, 0, 4, {1, 2, 3, 4}}, {1, cPrSettings::kAllPages, cPrintObj::kReverseOrder, 3, {3, 2, 1}},
        {2, 99, 0, 4, {2, 3, 4}},   {7, 9, 0, 4, {4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.first << " to " << c.last << " flags " << c.flags << " of " << c.pages);
        cPrintScope scope;
        cPrintObj obj;
        obj.PrintObj_PrintSettings()->mFirstPage = c.first;
        obj.PrintObj_PrintSettings()->mLastPage = c.last;
        cRecordingPrJobView view;
        view.pages = c.pages;
        view.flags = c.flags;
        EXPECT_TRUE(obj.PrintObj_Do_PrJob(&view));
        EXPECT_EQ(view.drawn, c.drawn);
        EXPECT_EQ(PRINTER_ERR(), 0);
        // The stored range stays as the user chose it, and the job's view is forgotten.
        EXPECT_EQ(obj.PrintObj_PrintSettings()->mFirstPage, c.first);
        EXPECT_EQ(obj.PrintObj_RefUtil(), nullptr);
        EXPECT_EQ(scope.port.PDFPort_Last_Output(), scope.folder / "Plan.pdf");
        if (PopplerToolsPresent()) {
            EXPECT_EQ(PdfPageCount(scope.port.PDFPort_Last_Output()), int(c.drawn.size()));
        }
    }
}

// Jobs that print nothing, or stop, say so; they never report success.
TEST(PrintJob, AJobThatPrintsNothingOrStopsFails) {
    cPrintScope scope;
    cPrintObj obj;
    struct Case {
        const char* name;
        Int pages;
        std::vector<bool> layouts;
        Int failPage;
        std::vector<Int> drawn;
        bool file;
    } cases[] = {
        {"no pages", 0, {}, 0, {}, false},
        {"the layout fails", 3, {false}, 0, {}, false},
        {"page 2 fails", 3, {}, 2, {1, 2}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cRecordingPrJobView view;
        view.pages = c.pages;
        view.layouts = c.layouts;
        view.failPage = c.failPage;
        view.title = c.name;
        EXPECT_FALSE(obj.PrintObj_Do_PrJob(&view));
        EXPECT_EQ(view.drawn, c.drawn);
        const std::string file = scope.folder / (std::string(c.name) + ".pdf");
        EXPECT_EQ(fs::exists(file), c.file);
        if (c.file && PopplerToolsPresent()) {
            EXPECT_EQ(PdfPageCount(file), 2);
        }
    }
    EXPECT_FALSE(obj.PrintObj_Do_PrJob(nullptr));
}

// The print dialog offers the view's pages; its answer decides; a view that cannot lay out its
// pages after the dialog answered fails the job.
TEST(PrintJob, ThePrintDialogDecides) {
    cPrintScope scope;
    cPrintObj obj;
    cRecordingPrJobView view;
    view.pages = 6;
    Long offered = 0;
    scope.dialogs.onPrint = [&](cPrSettings& s) {
        offered = s.mMaxPage;
        s.mFirstPage = 2;
        s.mLastPage = 3;
    };
    EXPECT_TRUE(obj.PrintObj_Show_PrJob(&view, true));
    EXPECT_EQ(offered, 6);
    EXPECT_TRUE(scope.dialogs.modalWhileShown);
    EXPECT_EQ(view.drawn, (std::vector<Int>{2, 3}));
    EXPECT_EQ(obj.PrintObj_PrintSettings()->mJobName, "Plan");

    // Cancelled, failing or missing dialogs print nothing.
    view.drawn.clear();
    scope.dialogs.accept = false;
    EXPECT_FALSE(obj.PrintObj_Show_PrJob(&view, true));
    scope.dialogs.accept = true;
    scope.dialogs.error = kPrErr_General;
    EXPECT_FALSE(obj.PrintObj_Show_PrJob(&view, true));
    EXPECT_EQ(PRINTER_ERR(), kPrErr_General);
    scope.dialogs.error = 0;
    PrintDialogHost_Set(nullptr);
    EXPECT_FALSE(obj.PrintObj_Show_PrJob(&view, true));
    EXPECT_EQ(PRINTER_ERR(), kPrErr_NoDialog);
    PrintDialogHost_Set(&scope.dialogs);
    EXPECT_TRUE(view.drawn.empty());

    // The first layout (for the dialog's range) succeeds, the one after the dialog fails.
    view.layouts = {true, false};
    view.layoutCalls = 0;
    EXPECT_FALSE(obj.PrintObj_Show_PrJob(&view, true));
    EXPECT_EQ(scope.dialogs.printRuns, 4);
    EXPECT_TRUE(view.drawn.empty());
    EXPECT_EQ(PdfFiles(scope.folder.path()), (std::vector<std::string>{"Plan.pdf"}));
}

// Each job gets a file of its own; an existing file is never written over.
TEST(PrintJob, JobsNeverOverwriteAFile) {
    cPrintScope scope;
    cPrintObj obj;
    cRecordingPrJobView view;
    view.title = "Site / Phase 2";
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(obj.PrintObj_Do_PrJob(&view));
    EXPECT_EQ(
        PdfFiles(scope.folder.path()),
        (std::vector<std::string>{"Site - Phase 2 2.pdf", "Site - Phase 2 3.pdf", "Site - Phase 2.pdf"}));
    view.title.clear();
    EXPECT_TRUE(obj.PrintObj_Do_PrJob(&view));
    // A view without a window keeps the job's last name.
    EXPECT_TRUE(fs::exists(scope.folder / "Site - Phase 2 4.pdf"));

    // A folder that is not there fails the job with the output error.
    scope.port.PDFPort_Set_OutputFolder(scope.folder / "missing");
    EXPECT_FALSE(obj.PrintObj_Do_PrJob(&view));
    EXPECT_EQ(PRINTER_ERR(), kPrErr_Output);
}

// A settings object that goes while a job prints (a copy the view made) leaves the job's session
// open: every page is printed into the one document.
TEST(PrintJob, ASettingsObjectGoneDuringTheJobKeepsItsSession) {
    cPrintScope scope;
    cPrintObj obj;
    cRecordingPrJobView view;
    view.pages = 3;
    view.draw = [&obj](ZOV::DrawingContext&, Int) { DISP_Obj(obj.PrintObj_Duplicate()); };
    EXPECT_TRUE(obj.PrintObj_Do_PrJob(&view));
    EXPECT_EQ(view.drawn, (std::vector<Int>{1, 2, 3}));
    if (PopplerToolsPresent()) {
        EXPECT_EQ(PdfPageCount(scope.port.PDFPort_Last_Output()), 3);
    }
    // Once the job is over, a settings object that goes closes the session again.
    DISP_Obj(new cPrintObj);
    EXPECT_EQ(wPrMgr->PrMgr_State(), cPrMgr::kClosed);
}

TEST(PrintJob, TheMeterCountsStepsPerPage) {
    cPrintScope scope;
    cRecordingMeter meter;
    cPrintObj obj;
    obj.PrintObj_PrintSettings()->mFirstPage = 2;
    cRecordingPrJobView view;
    view.pages = 3;
    EXPECT_TRUE(obj.PrintObj_Do_PrJob(&view));
    EXPECT_EQ(meter.log, (std::vector<std::string>{"begin 801,48 max 22", "11", "22", "end"}));
}

}  // namespace

namespace {

// The desktop's printers as the PDF port hands them a job: pages counted, nothing written.
class cCountingPrinters : public IPrintPort {
public:
    class Session : public IPrintSession {
    public:
        explicit Session(cCountingPrinters& p) : mPrinters(p) {}
        Long Session_Error() override { return 0; }
        Long Session_Default_PrintSettings(cPrSettings&) override { return 0; }
        Long Session_Default_PageFormat(cPrPageFormat&) override { return 0; }
        Long Session_Validate_PrintSettings(cPrSettings&) override { return 0; }
        Long Session_Validate_PageFormat(cPrPageFormat&) override { return 0; }
        Long Session_Convert_OldPrintRecord(const char*, Long, cPrSettings&, cPrPageFormat&) override {
            return kPrErr_Invalid;
        }
        Long Session_Begin_Document(const cPrSettings& s, const cPrPageFormat& f, const cFontMap*) override {
            mPrinters.printer = s.mPrinter;
            mContext = std::make_unique<ZOV::PDFDrawingContext>(
                ZOV::Rectangle(0, 0, float(f.mWidth), float(f.mHeight)), nullptr);
            return 0;
        }
        ZOV::DrawingContext* Session_Begin_Page(Long* err) override {
            if (err) *err = 0;
            ++mPrinters.pages;
            return mContext.get();
        }
        Long Session_End_Page() override { return 0; }
        Long Session_End_Document() override {
            ++mPrinters.jobs;
            return mPrinters.failEnd ? kPrErr_Output : 0;
        }

    private:
        cCountingPrinters& mPrinters;
        std::unique_ptr<ZOV::PDFDrawingContext> mContext;
    };
    std::unique_ptr<IPrintSession> PrintPort_Create_Session(Long* err) override {
        if (err) *err = 0;
        return std::make_unique<Session>(*this);
    }
    std::string printer;
    int pages = 0, jobs = 0;
    bool failEnd = false;
};

// A job whose settings name a printer goes to the desktop's printers; one with a file, or with
// no printers there, is the PDF port's own.
TEST(PrintJob, AChosenPrinterTakesTheJobAndAFileStaysAPDF) {
    cPrintScope scope;
    cCountingPrinters printers;
    cPrintObj obj;
    cRecordingPrJobView view;
    view.pages = 4;
    obj.PrintObj_PrintSettings()->mPrinter = "Office";
    scope.port.PDFPort_Set_PrinterPort(&printers);
    EXPECT_TRUE(obj.PrintObj_Do_PrJob(&view));
    EXPECT_EQ(printers.printer, "Office");
    EXPECT_EQ(printers.pages, 4);
    EXPECT_TRUE(PdfFiles(scope.folder.path()).empty());

    // The printer refusing the job is a failed job.
    printers.failEnd = true;
    EXPECT_FALSE(obj.PrintObj_Do_PrJob(&view));
    EXPECT_EQ(PRINTER_ERR(), kPrErr_Output);
    printers.failEnd = false;

    obj.PrintObj_PrintSettings()->mOutputPath = scope.folder / "chosen.pdf";
    EXPECT_TRUE(obj.PrintObj_Do_PrJob(&view));
    EXPECT_EQ(printers.jobs, 2);
    EXPECT_EQ(PdfFiles(scope.folder.path()), (std::vector<std::string>{"chosen.pdf"}));

    obj.PrintObj_PrintSettings()->mOutputPath.clear();
    scope.port.PDFPort_Set_PrinterPort(nullptr);
    EXPECT_TRUE(obj.PrintObj_Do_PrJob(&view));
    EXPECT_EQ(printers.jobs, 2);
    EXPECT_EQ(PdfFiles(scope.folder.path()), (std::vector<std::string>{"Plan.pdf", "chosen.pdf"}));
    // The defaults keep the printer and its settings for the dialog to offer again.
    obj.PrintObj_PrintSettings()->mToolkitSettings = "[Print Settings]\ncopies=2\n";
    ASSERT_TRUE(OPEN_PRINTER());
    wPrMgr->PrMgr_Session()->Session_Default_PrintSettings(*obj.PrintObj_PrintSettings());
    EXPECT_EQ(obj.PrintObj_PrintSettings()->mPrinter, "Office");
    EXPECT_EQ(obj.PrintObj_PrintSettings()->mToolkitSettings, "[Print Settings]\ncopies=2\n");
}

}  // namespace
