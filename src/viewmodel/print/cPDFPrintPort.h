// The print port that prints each job into a PDF file: one PDF page per printed page, on a US
// Letter sheet with quarter-inch unprintable margins unless the page setup chose otherwise.
// A job goes to the file its print settings name, else to "<job name>.pdf" in the output folder
// (the home folder unless one is set), never over an existing file. A job whose settings name a
// printer, and no file, goes to the printer port when one is set.
#pragma once

#include <string>

#include "viewmodel/print/IPrintPort.h"

class cPDFPrintPort : public IPrintPort {
public:
    std::unique_ptr<IPrintSession> PrintPort_Create_Session(Long* err) override;

    // An empty folder restores the home folder.
    void PDFPort_Set_OutputFolder(const std::string& folder) { mFolder = folder; }
    // The folder set; empty for the home folder.
    const std::string& PDFPort_OutputFolder() const { return mFolder; }
    // The file a job with these settings would be written to now.
    std::string PDFPort_Output_Path(const cPrSettings& settings) const;
    // The file the last completed job was written to; empty before the first.
    const std::string& PDFPort_Last_Output() const { return mLastOutput; }
    void PDFPort_Set_Last_Output(const std::string& path) { mLastOutput = path; }
    // The desktop's printers; null leaves every job to the PDF file (not owned).
    void PDFPort_Set_PrinterPort(IPrintPort* printers) { mPrinters = printers; }
    IPrintPort* PDFPort_PrinterPort() const { return mPrinters; }

private:
    std::string mFolder;
    std::string mLastOutput;
    IPrintPort* mPrinters = nullptr;
};
