#include "exchange/IImportHost.h"

#include "core/date/cDateTime.h"
#include "database/db/cDBMgr.h"
#include "document/cVPlnDB.h"

cVPlnDB* IImportHost::newSchedule(const cStr& /*defaultName*/, Int /*kind*/) {
    cVPlnDB* doc = BUILD_VPlnDB(false);
    if (doc && wDBMgr) wDBMgr->DBMgr_Set_CurDB(doc);
    return doc;
}

rMoment IImportHost::now() const { return cDateTime::DateTime_Cur_Moment(); }

namespace {
IImportHost sHeadlessImportHost;
IImportHost* sImportHost = nullptr;
}  // namespace

void ImportHost_Set(IImportHost* host) { sImportHost = host; }
IImportHost& ImportHost() { return sImportHost ? *sImportHost : sHeadlessImportHost; }
