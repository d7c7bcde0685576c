/*
 * Answers questions about document windows for code that knows them through host interfaces. Three
 * adapters without state of their own do it, one for the document, one for the heartbeat and one
 * for the command chain; they narrow the pointers they are given with checked casts and pass the
 * call on. InstallShellWindowHosts registers the three and then the commands, and
 * UninstallShellWindowHosts takes back those still registered. Window lookups end in LOOP_Wnd, so
 * they reflect the window order at the moment of the call.
 */
#include "shell/window/ShellWindowHosts.h"

#include "document/IDocumentWindowHost.h"
#include "document/cVPlnDB.h"
#include "platform/core/Window.h"
#include "shell/app/cVPlnApp.h"
#include "shell/command/ApplicationCommandHandler.h"
#include "shell/command/TECommandHandler.h"
#include "shell/file/OpenDocuments.h"
#include "shell/heartbeat/IShellWindowsHost.h"
#include "shell/mail/SendDocuments.h"
#include "shell/window/WindowWalk.h"
#include "shell/window/cDocumentWindow.h"
#include "viewengine/command/CommandHandler.h"
#include "viewengine/command/ICommandChainHost.h"
#include "viewengine/grid/cSRE.h"
#include "viewengine/text/cTE.h"
#include "viewengine/view/cUtil.h"
#include "viewmodel/editor/IViewEngineHosts.h"
#include "views/resource/cRsrcSRE.h"
#include "views/schedule/IScheduleDialogs.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

// Travels through the walk's char* argument: document is the filter, null for no filter, and found
// is the answer, which stays null when no window matches.
struct rWindowQuery {
    const cDB* document;
    cDocumentWindow* found;
};

// The first window, or the first of the document when one is asked for.
bool Hk_FirstWindow(cDocumentWindow* window, char* data) {
    auto* query = reinterpret_cast<rWindowQuery*>(data);
    // False lets the walk go on to the next window; true ends it.
    if (query->document && window->documentDatabase() != query->document) return false;
    query->found = window;
    return true;
}

cDocumentWindow* FrontVisibleWindow(const cDB* document) {
    rWindowQuery query{document, nullptr};
    // Hidden windows are left out here, while cDocumentWindow::frontDocumentWindow counts them
    // too. The query can live on the stack because the walk is over before this function returns.
    LOOP_Wnd(5, 0, true, nullptr, Hk_FirstWindow, reinterpret_cast<char*>(&query), 0);
    return query.found;
}

// Null for a null handler as well as for one that is no document window, so callers need one test
// for both.
cMacDocumentWindow* AsWindow(CommandHandler* handler) { return dynamic_cast<cMacDocumentWindow*>(handler); }

class cShellDocumentWindowHost : public IDocumentWindowHost {
public:
    cDocumentWindow* frontDocumentWindow(cDB* document) override {
        // A database that is not a cVPlnDB must stop here: passed on as null it would mean any
        // document and bring back an unrelated window.
        auto* doc = dynamic_cast<cVPlnDB*>(document);
        return doc ? cDocumentWindow::frontDocumentWindowForDB(doc, false) : nullptr;
    }
    void setWindowProxyFile(cDocumentWindow* window, cFileInfo* file) override {
        if (window) window->setWindowFilePath(file);
    }
    void setWindowModified(cDocumentWindow* window, bool modified) override {
        if (window) window->setIsWindowModified(modified);
    }
    bool showDocument(cDB* document, bool show, cDocumentWindow* window) override {
        return SHOW_VPlnDB_SCHEDULE(dynamic_cast<cVPlnDB*>(document), show, window);
    }
};

class cShellWindowsHost : public IShellWindowsHost {
public:
    bool visibleDocumentWindowExists() override { return FrontVisibleWindow(nullptr) != nullptr; }
    cUtil* frontDisplayedMainUtil() override {
        cDocumentWindow* window = FrontVisibleWindow(nullptr);
        return window ? window->displayedMainUtil() : nullptr;
    }
    // Null both when no document window is visible and when the displayed view is no cSRE.
    cSRE* frontSRE() override { return dynamic_cast<cSRE*>(frontDisplayedMainUtil()); }
    void refreshToolbarItems(cDB* document) override {
        // A null document is stopped before the lookup, where it would match the front window of
        // any document.
        if (cDocumentWindow* window = document ? FrontVisibleWindow(document) : nullptr)
            window->updateToolbarItemsStatus();
    }
};

class cShellCommandChainHost : public ICommandChainHost {
public:
    CommandHandler* TextEditingHandler() override {
        // The text handler is a link of the chain while CurTE names an editor; otherwise the link
        // is null.
        return CurTE ? TECommandHandler::sharedTECommandHandler() : nullptr;
    }
    CommandHandler* FrontDocumentWindow() override { return cDocumentWindow::frontDocumentWindow(false); }
    CommandHandler* DisplayedMainUtil(CommandHandler* window) override {
        cMacDocumentWindow* w = AsWindow(window);
        return w ? w->displayedMainUtil() : nullptr;
    }
    CommandHandler* ScheduleReportEditor(CommandHandler* window) override {
        // The cast goes to cDocumentWindow and not to its base as in AsWindow, because the report
        // editors are declared there.
        auto* w = dynamic_cast<cDocumentWindow*>(window);
        return w ? static_cast<CommandHandler*>(w->scheduleReportEditor()) : nullptr;
    }
    CommandHandler* ResourceReportEditor(CommandHandler* window) override {
        auto* w = dynamic_cast<cDocumentWindow*>(window);
        return w ? static_cast<CommandHandler*>(w->resourceReportEditor()) : nullptr;
    }
    CommandHandler* ApplicationHandler() override { return &ShellApplicationHandler(); }
    void registerCocoaCommand(const char* selector, ULong id) override {
        cVPlnApp::registerCocoaCommand(selector, id);
    }
    cVPlnDB* documentDatabase(CommandHandler* window) override {
        cMacDocumentWindow* w = AsWindow(window);
        return w ? w->documentDatabase() : nullptr;
    }
    IUndoWindow* undoWindow(CommandHandler* window) override { return AsWindow(window); }
    void OpenDroppedDocument(cFileInfo* file) override { OPEN_FILE_AS_COMMAND(file); }
    void ShowFormatBarStyles() override { ScheduleDialogs().ShowFormatBarStyles(2); }
    void DO_SEND_VIEW_AS_PICTURE(cVPlnDB* document, cUtil* view, Int kind) override {
        ::DO_SEND_VIEW_AS_PICTURE(document, view, kind);
    }
    void DO_SEND_FILE_AS_ICALENDAR(cVPlnDB* document, cUtil* view) override {
        ::DO_SEND_FILE_AS_ICALENDAR(document, view);
    }
    // The typing and undo hooks are the application object's.
    void UApp_Undo_Util_Sel(cUtil* view) override {
        // With no application object the hook does nothing; the typing and error hooks below
        // follow the same rule.
        if (cVPlnApp* app = cVPlnApp::Get()) app->UApp_Undo_Util_Sel(view);
    }
    void UApp_TE_Key(cTE* editor) override {
        if (cVPlnApp* app = cVPlnApp::Get()) app->UApp_TE_Key(editor);
    }
    void UApp_TE_Mouse(cTE* editor) override {
        if (cVPlnApp* app = cVPlnApp::Get()) app->UApp_TE_Mouse(editor);
    }
    bool UApp_Blocks_Row_Resize() override {
        const cVPlnApp* app = cVPlnApp::Get();
        // With no application object the answer is false, so row resizing is not blocked.
        return app && (app->mAppFlags & cVPlnApp::kAppFlagNoRowResize);
    }
    bool UApp_Blocks_Column_Resize() override {
        const cVPlnApp* app = cVPlnApp::Get();
        return app && (app->mAppFlags & cVPlnApp::kAppFlagNoColumnResize);
    }
    void UApp_TE_Report_TEErrCd(cTE* editor, Int error) override {
        if (cVPlnApp* app = cVPlnApp::Get()) app->UApp_TE_Report_TEErrCd(editor, error);
    }
};

cShellDocumentWindowHost& DocumentWindows() {
    // Created at first use and kept for the life of the program, so the address that install
    // registers is the one uninstall compares with.
    static cShellDocumentWindowHost* host = new cShellDocumentWindowHost;
    return *host;
}
cShellWindowsHost& HeartbeatWindows() {
    static cShellWindowsHost* host = new cShellWindowsHost;
    return *host;
}
cShellCommandChainHost& CommandChain() {
    static cShellCommandChainHost* host = new cShellCommandChainHost;
    return *host;
}

}  // namespace

CommandHandler& ShellApplicationHandler() {
    return *ApplicationCommandHandler::sharedApplicationCommandHandler();
}

void InstallShellWindowHosts() {
    DocumentWindowHost_Set(&DocumentWindows());
    ShellWindowsHost_Set(&HeartbeatWindows());
    CommandChainHost_Set(&CommandChain());
    // The command map may have been built before the chain's host came: the application
    // delegate learns every command's action now.
    CommandHandler::RegisterCommands();
}

void UninstallShellWindowHosts() {
    // A host set by somebody else in the meantime is left in place; comparing the addresses tells
    // the two apart.
    if (DocumentWindowHost_Get() == &DocumentWindows()) DocumentWindowHost_Set(nullptr);
    if (ShellWindowsHost_Get() == &HeartbeatWindows()) ShellWindowsHost_Set(nullptr);
    if (CommandChainHost_Get() == &CommandChain()) CommandChainHost_Set(nullptr);
}
