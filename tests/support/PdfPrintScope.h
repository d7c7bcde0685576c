// A print manager over a PDF port writing into a temporary folder, for tests that print a view;
// the printer session is closed and the former port put back afterwards.
#pragma once

#include <string>

#include "support/TempDir.h"
#include "viewmodel/print/IPrintPort.h"
#include "viewmodel/print/cPDFPrintPort.h"
#include "viewmodel/print/cPrMgr.h"

namespace testsupport {

struct PdfPrintScope {
    explicit PdfPrintScope(const std::string& prefix = "vantrel-print")
        : folder(prefix), old(PrintPortHost_Get()) {
        port.PDFPort_Set_OutputFolder(folder.str());
        PrintPortHost_Set(&port);
        INIT_PrMgr();
    }
    ~PdfPrintScope() {
        if (wPrMgr) wPrMgr->PrMgr_Close_Printer();
        PrintPortHost_Set(old);
    }
    PdfPrintScope(const PdfPrintScope&) = delete;
    PdfPrintScope& operator=(const PdfPrintScope&) = delete;

    TempDir folder;
    cPDFPrintPort port;
    IPrintPort* old;
};

}  // namespace testsupport
