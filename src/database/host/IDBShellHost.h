// What the database needs of the application shell: its document windows and the recent-files
// list. The shell installs its implementation at start-up; without one nothing is done.
#pragma once

#include "core/cTypes.h"

class cDB;
class cStr;
class cFileInfo;
class cDocumentWindow;

class IDBShellHost {
public:
    virtual ~IDBShellHost() = default;
    // Calls hook with each window of the kind (document windows are kind 5), front to back,
    // until it returns true.
    virtual void LOOP_Wnd(Int kind, bool (*hook)(cDocumentWindow*, char*), char* data) = 0;
    virtual cDB* documentDatabase(cDocumentWindow* window) = 0;
    virtual void setWindowTitle(cDocumentWindow* window, const cStr& title) = 0;
    // Puts the file at the top of the recent files.
    virtual void RFileMgr_AddNewFile(cFileInfo* file) = 0;
    // The database manager has registered the database (it has its id).
    virtual void documentRegistered(cDB* /*db*/) {}
    // The manager no longer holds the database, which may already be being destroyed.
    virtual void documentForgotten(const cDB* /*db*/) {}
};

// Installs the shell (not owned); null removes it.
void DBShellHost_Set(IDBShellHost* shell);
IDBShellHost* DBShellHost_Get();
