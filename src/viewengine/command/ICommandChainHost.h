// What the command chain and the views need of the windows and handlers of the application
// shell: the handlers at the head of the chain, the table of Cocoa selectors, a window's
// document, the application's undo of a view's selection edit, the commands the view base
// hands to the shell, the import of a dropped picture, the opening of a dropped document, the
// typing undo and typing alerts of the in-place text editor, and the preference that stops row
// resizing. Without a host the chain is an
// application handler with no view that overrides no command, and the rest does nothing.
#pragma once

#include "core/cTypes.h"

class CommandHandler;
class cEditorUtil;
class cFileInfo;
class IUndoWindow;
class cTE;
class cUtil;
class cVPlnDB;

class ICommandChainHost {
public:
    virtual ~ICommandChainHost() = default;
    // The text-editing handler while a text is being edited, else null.
    virtual CommandHandler* TextEditingHandler() = 0;
    // The front document window, or null when none is open.
    virtual CommandHandler* FrontDocumentWindow() = 0;
    // The view the window displays, or null when it shows none.
    virtual CommandHandler* DisplayedMainUtil(CommandHandler* window) = 0;
    // The window's schedule editor, whichever view it displays; the displayed one until the
    // window says otherwise.
    virtual CommandHandler* ScheduleReportEditor(CommandHandler* window) { return DisplayedMainUtil(window); }
    // The window's resource editor, whichever view it displays; the displayed one until the
    // window says otherwise.
    virtual CommandHandler* ResourceReportEditor(CommandHandler* window) { return DisplayedMainUtil(window); }
    virtual CommandHandler* ApplicationHandler() = 0;
    // Binds the selector (the operation's name and a colon) to the command id.
    virtual void registerCocoaCommand(const char* selector, ULong id) = 0;

    // The document of a document window, or null.
    virtual cVPlnDB* documentDatabase(CommandHandler* /*window*/) { return nullptr; }
    // The document window as the views' undoable commands keep it, or null.
    virtual IUndoWindow* undoWindow(CommandHandler* /*window*/) { return nullptr; }
    // Discards the current undoable command when it belongs to the view.
    virtual void UApp_Undo_Util_Sel(cUtil* /*view*/) {}
    // E-mails the view as a PDF picture, or the document as an iCalendar file.
    virtual void DO_SEND_VIEW_AS_PICTURE(cVPlnDB* /*document*/, cUtil* /*view*/, Int /*mode*/) {}
    virtual void DO_SEND_FILE_AS_ICALENDAR(cVPlnDB* /*document*/, cUtil* /*view*/) {}
    // Opens the bar style editor of the front document.
    virtual void ShowFormatBarStyles() {}
    // The front view as an editor or a print preview; false when neither is in front.
    virtual bool Get_Front_Utils(cEditorUtil** editor, cUtil** preview) {
        *editor = nullptr;
        *preview = nullptr;
        return false;
    }
    // Imports a copy of a picture file into the front editor or preview; may throw.
    virtual void ImportGraphicFile(cEditorUtil* /*editor*/, cUtil* /*preview*/, cFileInfo* /*file*/) {}
    // Opens a document file dropped on a view (a schedule document, or a project file to import)
    // as the Open command opens the file.
    virtual void OpenDroppedDocument(cFileInfo* /*file*/) {}
    // Before a typing edit: opens a typing undo group, once per run of typing in the editor.
    virtual void UApp_TE_Key(cTE* /*editor*/) {}
    // A click in the editor ends the run of typing.
    virtual void UApp_TE_Mouse(cTE* /*editor*/) {}
    // Shows the typing alert for the editor's validation result.
    virtual void UApp_TE_Report_TEErrCd(cTE* /*editor*/, Int /*error*/) {}
    // The application's preferences that stop the user resizing rows (and time-period summary
    // lines) and report columns; one choice of the preferences sets both.
    virtual bool UApp_Blocks_Row_Resize() { return false; }
    virtual bool UApp_Blocks_Column_Resize() { return false; }
};

// Installs the host (not owned); null removes it.
void CommandChainHost_Set(ICommandChainHost* host);
ICommandChainHost* CommandChainHost_Get();
