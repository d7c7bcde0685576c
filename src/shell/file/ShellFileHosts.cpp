/*
 * Answers the recent-files menu with the shell's own commands: one host object finds the window of
 * an open document, or opens a listed file through a new package and shows its schedule. The
 * install and uninstall functions hand that single object to the recent-files code and take it
 * back.
 */
#include "shell/file/ShellFileHosts.h"

#include "document/cVPlnDB.h"
#include "package/cVPlnDBFilePkg.h"
#include "shell/file/OpenDocuments.h"
#include "shell/window/cDocumentWindow.h"
#include "storage/file/cFileInfo.h"
#include "storage/recent/cRFileMgr.h"

namespace {

class cShellRecentFilesHost : public IRecentFilesHost {
public:
    bool BringDocumentWindowToFront(cDB* db) override {
        auto* document = dynamic_cast<cVPlnDB*>(db);
        cDocumentWindow* window =
            document ? cDocumentWindow::frontDocumentWindowForDB(document, false) : nullptr;
        if (!window) return false;
        window->Wnd_Show();
        return true;
    }
    // The manager puts the file at the top of its list when this answers true.
    bool OpenScheduleDocument(cFileInfo* info) override {
        if (!info) return false;
        cVPlnDBFilePkg* package = NEW_VPlnDBFilePkg(true);
        if (!package) return false;
        package->FilePkg_Set_From_FileInfo(info, nullptr, false, true, false);
        cVPlnDB* document = nullptr;
        // The package must carry the file before this call, which is given nothing else that names
        // it.
        if (!OPEN_VPln_DB(&document, package, false, true, false)) return false;
        SHOW_VPlnDB_SCHEDULE(document, true, nullptr);
        return true;
    }
};

}  // namespace

IRecentFilesHost& ShellRecentFilesHost() {
    // Allocated on first use and never deleted, so the installed pointer stays valid through
    // static destruction at exit.
    static cShellRecentFilesHost* host = new cShellRecentFilesHost;
    return *host;
}

void InstallShellFileHosts() { RecentFilesHost_Set(&ShellRecentFilesHost()); }

void UninstallShellFileHosts() {
    if (RecentFilesHost_Get() == &ShellRecentFilesHost()) RecentFilesHost_Set(nullptr);
}
