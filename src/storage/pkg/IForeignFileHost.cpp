/*
 * Keeps one host in a file-wide pointer and asks it for a file's kind by full POSIX path; only a
 * nonzero kind reaches the importer, whose document becomes current.
 */
#include "storage/pkg/IForeignFileHost.h"

#include "core/obj/cObj.h"
#include "core/text/cStr.h"
#include "database/db/cDBMgr.h"
#include "storage/file/cFileInfo.h"

namespace {
IForeignFileHost* sForeignFileHost = nullptr;
}  // namespace

void ForeignFileHost_Set(IForeignFileHost* host) { sForeignFileHost = host; }
IForeignFileHost* ForeignFileHost_Get() { return sForeignFileHost; }

// Releases the file although nothing is written, because the caller gives up its reference
// whatever the result.
bool IForeignFileHost::exportForeignFile(cDB*, cFileInfo* file, Int, bool) {
    if (file) DISP_Obj(file);
    return false;
}

cDB* DBMgr_Open_Foreign_File(cFileInfo* file, bool silent) {
    if (!file || !sForeignFileHost) return nullptr;
    cStr path;
    file->FileInfo_FullPathName(&path, cFileInfo::kPathStylePOSIX);
    const Int kind = sForeignFileHost->foreignFileKind(path);
    if (kind == 0) return nullptr;
    cDB* db = sForeignFileHost->importForeignFile(file, kind, silent);
    if (db && wDBMgr) wDBMgr->DBMgr_Set_CurDB(db);
    return db;
}
