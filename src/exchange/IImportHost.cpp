/*
 * Supplies the importers' default surroundings and the pointer to an installed replacement;
 * ImportHost falls back to a static object, so it can return a reference even when nothing is
 * installed.
 */
#include "exchange/IImportHost.h"

#include "core/date/cDateTime.h"
#include "database/db/cDBMgr.h"
#include "document/cVPlnDB.h"
#include "storage/pkg/cFilePkg.h"

cVPlnDB* IImportHost::newSchedule(const cStr& /*defaultName*/, Int /*kind*/) {
    cVPlnDB* doc = BUILD_VPlnDB(false);
    // Without a document manager the new document is still returned, just not made current.
    if (doc && wDBMgr) wDBMgr->DBMgr_Set_CurDB(doc);
    return doc;
}

cFileInfo* IImportHost::chooseFile(Int kind) { return cFilePkg::FilePkg_SFGET_FileInfo(kind, false, false); }

rMoment IImportHost::now() const { return cDateTime::DateTime_Cur_Moment(); }

namespace {
IImportHost sHeadlessImportHost;
IImportHost* sImportHost = nullptr;
}  // namespace

void ImportHost_Set(IImportHost* host) { sImportHost = host; }
IImportHost* ImportHost_Get() { return sImportHost; }
IImportHost& ImportHost() { return sImportHost ? *sImportHost : sHeadlessImportHost; }
