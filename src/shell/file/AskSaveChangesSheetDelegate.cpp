/*
 * Turns the button pressed on the save-changes sheet into saving, cancelling or discarding, for
 * either a plain save or a closing document. The closing flag given at construction decides what
 * the second button means and how far a save goes. When closing, a save finishes the close only if
 * the document has a file and no sheet remains on the window.
 */
#include "shell/file/AskSaveChangesSheetDelegate.h"

#include "core/log/W_Bug.h"
#include "database/host/IFilePkg.h"
#include "document/cVPlnDB.h"
#include "platform/core/Sheets.h"
#include "shell/app/cVPlnApp.h"
#include "shell/file/SaveDocuments.h"
#include "shell/window/cDocumentWindow.h"

namespace {
constexpr Long kAnswerSave = AskSaveChangesSheetDelegate::kFirstButtonCode;
constexpr Long kAnswerSecond = kAnswerSave + 1;
constexpr Long kAnswerThird = kAnswerSave + 2;
}  // namespace

AskSaveChangesSheetDelegate::AskSaveChangesSheetDelegate(IFilePkg* filePkg, bool fileIsClosing, cVPlnDB* db)
    : mFileIsClosing(fileIsClosing), mFilePkg(filePkg), mDB(db) {}

void AskSaveChangesSheetDelegate::alertDidEnd(Long returnCode, cDocumentWindow* window) {
    switch (returnCode) {
    case kAnswerSave:
        doSave(window);
        break;
    case kAnswerSecond:
        // With three answers the second is cancel; when the file is not closing it means don't
        // save, which then does nothing.
        if (mFileIsClosing)
            doCancel(window);
        else
            doNotSave(window);
        break;
    case kAnswerThird:
        doNotSave(window);
        break;
    default:
        break;
    }
}

void AskSaveChangesSheetDelegate::doSave(cDocumentWindow* window) {
    cVPlnDB* document = mDB.get();
    if (!document) return;
    if (!mFileIsClosing) {
        W_Bug("MacNavDialog::OnUserAction(kNavUserActionSaveChanges) - SAVING NOW");
        // The follow-up actions run only after a successful save.
        if (SAVE_VPln_DB(document, true, false, true))
            document->DB_Post_Save_Actions(document->DB_FilePkg() != nullptr, window);
        return;
    }
    if (!window) return;
    if (!document->VPlnDB_OkToFinishClosing(window, true)) return;
    // A save panel still on the window, or a document that still has no file: the panel's
    // save closes the document once it has written it.
    if (plat::WindowHasSheet(window->GetWindowRef())) return;
    IFilePkg* pkg = document->DB_FilePkg();
    if (!pkg || !pkg->mHasFile) return;
    document->VPlnDB_Post_Close_Actions(window, true);
}

void AskSaveChangesSheetDelegate::doCancel(cDocumentWindow*) {
    if (cVPlnApp* app = cVPlnApp::Get()) app->UApp_Cancel_Quit();
}

void AskSaveChangesSheetDelegate::doNotSave(cDocumentWindow* window) {
    cVPlnDB* document = mDB.get();
    if (!document || !mFileIsClosing || !window) return;
    // False asks to finish closing without saving, where doSave passes true.
    document->VPlnDB_OkToFinishClosing(window, false);
}
