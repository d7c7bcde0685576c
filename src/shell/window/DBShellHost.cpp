/*
 * Connects database code to the shell by forwarding its requests to windows, the recent-file
 * manager and the document registries.
 */
#include "shell/window/DBShellHost.h"

#include "document/cVPlnDB.h"
#include "shell/command/DocumentCommandHandler.h"
#include "shell/file/SaveDocuments.h"
#include "shell/window/WindowWalk.h"
#include "shell/window/cDocumentWindow.h"
#include "storage/recent/cRFileMgr.h"

cDBShellHost& cDBShellHost::Shared() {
    static cDBShellHost* host = new cDBShellHost;
    return *host;
}

// The leading :: in the body is needed, since the member's own name hides the global function of
// the same name.
void cDBShellHost::LOOP_Wnd(Int kind, bool (*hook)(cDocumentWindow*, char*), char* data) {
    ::LOOP_Wnd(kind, 0, false, nullptr, hook, data, 0);
}

cDB* cDBShellHost::documentDatabase(cDocumentWindow* window) {
    return window ? window->documentDatabase() : nullptr;
}

void cDBShellHost::setWindowTitle(cDocumentWindow* window, const cStr& title) {
    if (window) window->setWindowTitle(title);
}

void cDBShellHost::RFileMgr_AddNewFile(cFileInfo* file) {
    cRFileMgr::sharedRecentFileManager()->RFileMgr_AddNewFile(file);
}

void cDBShellHost::documentRegistered(cDB* db) { DocumentCommandHandler::DocumentRegistered(db); }

// Both the command handler and the save code are told, so neither goes on tracking the database.
void cDBShellHost::documentForgotten(const cDB* db) {
    DocumentCommandHandler::DocumentForgotten(db);
    SaveDocuments_Forget(db);
}
