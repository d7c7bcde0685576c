// The database's view of the shell: the document windows, their documents and titles, and the
// recent files.
#pragma once

#include "database/host/IDBShellHost.h"

class cDBShellHost : public IDBShellHost {
public:
    static cDBShellHost& Shared();

    // Every document window, visible or not, front to back.
    void LOOP_Wnd(Int kind, bool (*hook)(cDocumentWindow*, char*), char* data) override;
    cDB* documentDatabase(cDocumentWindow* window) override;
    void setWindowTitle(cDocumentWindow* window, const cStr& title) override;
    // Through the shared recent-files manager.
    void RFileMgr_AddNewFile(cFileInfo* file) override;
    // Each schedule document the manager holds has its command handler.
    void documentRegistered(cDB* db) override;
    void documentForgotten(const cDB* db) override;
};
