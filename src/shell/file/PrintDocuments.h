// Printing from a document window until the desktop's print dialog stands in front of it: the
// print "dialog" sends the job as a PDF file named after the document into the user's documents
// folder, under a name no file has yet, and says where it went.
#pragma once

#include <string>

#include "viewmodel/print/IPrintPort.h"

class cShellPrintDialogHost : public IPrintDialogHost {
public:
    static cShellPrintDialogHost& Shared();

    // No page-setup dialog yet: the page setup keeps its format, as without a dialog.
    bool PrintDialog_PageSetup(cPrPageFormat& format, Long* err) override;
    bool PrintDialog_Has_PageSetup() const override { return false; }
    // Chooses the job's file; fails with kPrErr_Output when there is no folder to print into.
    bool PrintDialog_Print(cPrSettings& settings, cPrPageFormat& format, Long* err) override;
    // An alert names the file written, or the file that could not be.
    void PrintDialog_Job_Ended(const cPrSettings& settings, bool printed, Long err) override;

    // The user's documents folder (XDG_DOCUMENTS_DIR of user-dirs.dirs, as `xdg-user-dir
    // DOCUMENTS` answers) when it is a folder, else the home folder; empty when neither is.
    static std::string PrintFolder();
    // "<name>.pdf" in folder, or "<name> 2.pdf", "<name> 3.pdf" … the first that is no file yet;
    // name is the document's, without the document extension. Empty when none is free.
    static std::string FreePDFPath(const std::string& folder, const std::string& documentName);
};

// Installs the print dialog host; Uninstall removes it when it is still installed.
void InstallPrintDialogHost();
void UninstallPrintDialogHost();
