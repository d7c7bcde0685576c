#include "shell/window/DBShellHost.h"

cDBShellHost& cDBShellHost::Shared() {
    static cDBShellHost* host = new cDBShellHost;
    return *host;
}

void cDBShellHost::LOOP_Wnd(Int, bool (*)(cDocumentWindow*, char*), char*) {}
cDB* cDBShellHost::documentDatabase(cDocumentWindow*) { return nullptr; }
void cDBShellHost::setWindowTitle(cDocumentWindow*, const cStr&) {}
void cDBShellHost::RFileMgr_AddNewFile(cFileInfo*) {}
