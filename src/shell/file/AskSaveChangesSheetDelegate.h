// The answer of one ask-save-changes sheet, carried out on its document: Save, Cancel (only
// when the document is closing) or Don't Save. Made when the sheet begins, dropped once it
// was answered.
#pragma once

#include "core/cTypes.h"
#include "core/obj/RetainPointer.h"

class IFilePkg;
class cDocumentWindow;
class cVPlnDB;

class AskSaveChangesSheetDelegate {
public:
    // The codes of the sheet's buttons in their order: Save, then Cancel when closing, then
    // Don't Save (1001 without Cancel).
    static constexpr Int kFirstButtonCode = 1000;

    // initWithFilePkg: the document's package, whether it is closing, and the document (kept
    // until the answer).
    AskSaveChangesSheetDelegate(IFilePkg* filePkg, bool fileIsClosing, cVPlnDB* db);

    // Runs the answer of the return code; any other code does nothing. The window is the one
    // the sheet was shown on (null for an autosave question without a window).
    void alertDidEnd(Long returnCode, cDocumentWindow* window);
    void doSave(cDocumentWindow* window);
    void doCancel(cDocumentWindow* window);
    void doNotSave(cDocumentWindow* window);

    bool fileIsClosing() const { return mFileIsClosing; }
    void setFileIsClosing(bool closing) { mFileIsClosing = closing; }
    IFilePkg* filePkg() const { return mFilePkg; }

private:
    bool mFileIsClosing;
    IFilePkg* mFilePkg;
    ZOV::RetainPointer<cVPlnDB> mDB;
};
