#include "document/RegisterDocumentObjTypes.h"

#include "core/app/cUApp.h"
#include "database/RegisterDatabaseObjTypes.h"
#include "engine/RegisterEngineObjTypes.h"
#include "storage/RegisterStorageObjTypes.h"

void RegisterDocumentObjTypes() {
    RegisterDatabaseObjTypes();
    RegisterEngineObjTypes();
    RegisterStorageObjTypes();
}
