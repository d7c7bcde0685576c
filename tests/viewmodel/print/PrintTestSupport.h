// The print tests' shared pieces: a print manager over a PDF port writing into a temporary
// folder, scripted printing dialogs, a view that records the pages it is asked to draw, and the
// poppler tools that read printed PDF files back.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/PopplerTools.h"
#include "support/TempDir.h"
#include "viewmodel/print/IPrJobView.h"
#include "viewmodel/print/IPrintPort.h"
#include "viewmodel/print/cPDFPrintPort.h"

// Dialogs that answer as the test says and count their runs.
class cScriptedPrintDialogs : public IPrintDialogHost {
public:
    bool PrintDialog_PageSetup(cPrPageFormat& format, Long* err) override;
    bool PrintDialog_Print(cPrSettings& settings, cPrPageFormat& format, Long* err) override;

    bool accept = true;
    Long error = 0;
    // Changes made when the user accepts.
    std::function<void(cPrPageFormat&)> onPageSetup;
    std::function<void(cPrSettings&)> onPrint;
    int pageSetupRuns = 0, printRuns = 0;
    // Whether the application's modal flag was up while the dialog ran.
    bool modalWhileShown = false;
};

// A view of n pages that logs each page it draws and can refuse a page or its layout.
class cRecordingPrJobView : public IPrJobView {
public:
    bool Util_PrJob_VDate(Long* flags, Int* meterSteps, Int* meterCollection, Int* meterIndex) override;
    Long Util_PrJob_NumPages() override { return pages; }
    const cFontMap* fontMap() const override { return nullptr; }
    bool Util_PrJob_Draw_Page(ZOV::DrawingContext& context, Int page, Long* jobState, bool last) override;
    bool Util_PrJob_WindowTitle(cStr& out) override;

    Int pages = 3;
    Long flags = 0;
    // The layout answers: each call takes the next one; past the list, true.
    std::vector<bool> layouts;
    size_t layoutCalls = 0;
    Int failPage = 0;  // a page whose drawing fails
    std::string title = "Plan";
    std::vector<Int> drawn;
    // What the page draws after its page number; may be empty.
    std::function<void(ZOV::DrawingContext&, Int)> draw;
};

// Installs a PDF port writing into a temporary folder, the scripted dialogs and the print
// manager; the session is closed and the hosts restored afterwards.
class cPrintScope {
public:
    cPrintScope();
    ~cPrintScope();
    cPrintScope(const cPrintScope&) = delete;
    cPrintScope& operator=(const cPrintScope&) = delete;

    testsupport::TempDir folder{"vantrel-print"};
    cPDFPrintPort port;
    cScriptedPrintDialogs dialogs;

private:
    IPrintPort* mOldPort;
    IPrintDialogHost* mOldDialogs;
};

using testsupport::PopplerToolsPresent;
using testsupport::RunTool;
// The page count pdfinfo reads; -1 when it reads none.
int PdfPageCount(const std::string& file);
// The text of one page as pdftotext -layout lays it out.
std::string PdfPageText(const std::string& file, int page);
