// What saving by itself and closing ask of the application shell: the ask-to-save sheet, the
// document properties dialog, the windows, undo and quitting. The shell installs its
// implementation; without one nothing is shown and a document closes on its own.
#pragma once

#include <vector>

#include "core/cTypes.h"

class cDocumentWindow;
class cStr;
class cVPlnDB;

class IDocumentCloseHost {
public:
    virtual ~IDocumentCloseHost() = default;

    // The ask-to-save-changes sheet of the document on the window, under the display name;
    // fromAutoSave tells the package that an automatic save asked.
    virtual void showAskSaveChangesSheet(cVPlnDB& document, cDocumentWindow* window, const cStr& name,
                                         bool fromAutoSave) = 0;
    // The document properties dialog (modal).
    virtual void showFileProperties(cVPlnDB& document) = 0;
    // Ends the cell editing in progress in the document's views; false when it cannot be ended.
    virtual bool endInPlaceEdit(cVPlnDB& document) = 0;
    virtual void hideWindow(cDocumentWindow* window) = 0;
    // Drops the application's undo information.
    virtual void disposeUndo() = 0;
    virtual bool isQuitting() = 0;
    // The front document window that is still open (hidden ones are gone); null when none is.
    virtual cDocumentWindow* frontRemainingDocumentWindow() = 0;
    // A quit goes on with the window (the shell's quit picks the next window itself); its
    // document may first ask the user.
    virtual void sendCloseCommand(cDocumentWindow* window) = 0;
    // No document window is left: the application may finish quitting.
    virtual void okToFinishQuitting() = 0;

    // What closing asks besides: the document's front window when it is the active window, the
    // quit's and the scripted close's saving choices, expanding an iconified window (0 or the
    // error), and whether a sheet is still open on the window.
    virtual cDocumentWindow* activeDocumentWindow(cVPlnDB& /*document*/) { return nullptr; }
    // Every window open on the document, front first.
    virtual std::vector<cDocumentWindow*> documentWindows(cVPlnDB& /*document*/) { return {}; }
    virtual bool discardChanges() { return false; }
    virtual bool scriptedClose() { return false; }
    // The document was opened only to be printed (the print event): its close leaves no archive
    // copy.
    virtual bool closingAfterPrint() { return false; }
    // 'yes ', 'no  ', 'ask ' or 0.
    virtual ULong saveOption() { return 0; }
    virtual Int expandWindow(cDocumentWindow* /*window*/) { return 0; }
    virtual bool windowHasSheet(cDocumentWindow* /*window*/) { return false; }
    // Saves the document that is closing: a never-saved one through the save panel, whose save
    // then closes it. False when nothing was saved. By itself the document saves to its file.
    virtual bool saveBeforeClosing(cVPlnDB& document);
};

// Installs the host (not owned); null removes it.
void DocumentCloseHost_Set(IDocumentCloseHost* host);
IDocumentCloseHost* DocumentCloseHost_Get();
