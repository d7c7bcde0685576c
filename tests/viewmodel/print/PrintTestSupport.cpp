/*
 * Carries out the scripted dialogs, the recording view, and the scope that puts a PDF port and
 * those dialogs in place of the global hosts. A test sets the public fields first, the print code
 * calls in through the interfaces, and the test then reads the counts and the page log. Two
 * helpers run pdfinfo and pdftotext on printed files.
 */
#include "PrintTestSupport.h"

#include <cstdio>
#include <sys/wait.h>

#include "core/text/cStr.h"
#include "graphics/draw/DrawingContext.h"
#include "storage/pkg/IFileDialogHost.h"
#include "viewmodel/print/cPrMgr.h"

bool cScriptedPrintDialogs::PrintDialog_PageSetup(cPrPageFormat& format, Long* err) {
    ++pageSetupRuns;
    modalWhileShown = FilePkg_ModalDialogIsRunning();
    // An error outranks accept; a plain cancel returns false with err untouched.
    if (error) {
        *err = error;
        return false;
    }
    if (accept && onPageSetup) onPageSetup(format);
    return accept;
}

bool cScriptedPrintDialogs::PrintDialog_Print(cPrSettings& settings, cPrPageFormat&, Long* err) {
    ++printRuns;
    modalWhileShown = FilePkg_ModalDialogIsRunning();
    if (error) {
        *err = error;
        return false;
    }
    if (accept && onPrint) onPrint(settings);
    return accept;
}

bool cRecordingPrJobView::Util_PrJob_VDate(Long* f, Int* meterSteps, Int* meterCollection, Int* meterIndex) {
    const bool ok = layoutCalls < layouts.size() ? layouts[layoutCalls] : true;
    ++layoutCalls;
    *f = flags;
    *meterSteps = 11;
    *meterCollection = 801;
    *meterIndex = 48;
    return ok;
}

bool cRecordingPrJobView::Util_PrJob_Draw_Page(ZOV::DrawingContext& context, Int page, Long* jobState, bool) {
    ++*jobState;
    // Logged before the outcome is decided, so a failing page appears in drawn too.
    drawn.push_back(page);
    if (draw) draw(context, page);
    return page != failPage;
}

bool cRecordingPrJobView::Util_PrJob_WindowTitle(cStr& out) {
    if (title.empty()) return false;
    out.Str_Cpy(title);
    return true;
}

cPrintScope::cPrintScope() : mOldPort(PrintPortHost_Get()), mOldDialogs(PrintDialogHost_Get()) {
    INIT_PrMgr();
    // A session left by an earlier test ends under the old port, before the new one goes in.
    wPrMgr->PrMgr_Close_Printer();
    wPrMgr->PrMgr_Set_CurError(0);
    port.PDFPort_Set_OutputFolder(folder.str());
    PrintPortHost_Set(&port);
    PrintDialogHost_Set(&dialogs);
}

cPrintScope::~cPrintScope() {
    // Closed while this scope's port is still installed and its members still exist.
    wPrMgr->PrMgr_Close_Printer();
    wPrMgr->PrMgr_Set_CurError(0);
    PrintPortHost_Set(mOldPort);
    PrintDialogHost_Set(mOldDialogs);
}

int PdfPageCount(const std::string& file) {
    bool ok = false;
    const std::string info = RunTool("pdfinfo '" + file + "'", &ok);
    const size_t at = info.find("Pages:");
    if (!ok || at == std::string::npos) return -1;
    // Skips the 6 characters of the label; atoi passes over the blanks.
    return std::atoi(info.c_str() + at + 6);
}

std::string PdfPageText(const std::string& file, int page) {
    const std::string p = std::to_string(page);
    return RunTool("pdftotext -layout -f " + p + " -l " + p + " '" + file + "' -", nullptr);
}
