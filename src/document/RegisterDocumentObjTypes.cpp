#include "document/RegisterDocumentObjTypes.h"

#include "core/app/cUApp.h"
#include "database/RegisterDatabaseObjTypes.h"
#include "document/field/cFlagFld.h"
#include "document/links/cLinkStyle.h"
#include "document/undo/cVPlnOldValMgr.h"
#include "engine/RegisterEngineObjTypes.h"
#include "storage/RegisterStorageObjTypes.h"

void RegisterDocumentObjTypes() {
    RegisterDatabaseObjTypes();
    RegisterEngineObjTypes();
    RegisterStorageObjTypes();
    RegisterObjType<cFlagFld>();
    RegisterObjType<cLinkStyle>();
    RegisterObjType<cVPlnOldValMgr>();
}
