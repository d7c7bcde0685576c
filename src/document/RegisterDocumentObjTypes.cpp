#include "document/RegisterDocumentObjTypes.h"

#include "core/app/cUApp.h"
#include "database/RegisterDatabaseObjTypes.h"
#include "document/cVPlnDB.h"
#include "document/data/cActData.h"
#include "document/data/cRecData.h"
#include "document/field/ConstraintTypeFld.h"
#include "document/field/TaskCalendarField.h"
#include "document/field/cFlagFld.h"
#include "document/field/cPerComplFld.h"
#include "document/field/cSchedTblFld.h"
#include "document/field/cUniqueIDFld.h"
#include "document/links/cLinkStyle.h"
#include "document/ranges/cZOVRange.h"
#include "document/ranges/cZOVRangeMgr.h"
#include "document/undo/cVPlnOldValMgr.h"
#include "engine/RegisterEngineObjTypes.h"
#include "storage/RegisterStorageObjTypes.h"

void RegisterDocumentObjTypes() {
    RegisterDatabaseObjTypes();
    RegisterEngineObjTypes();
    RegisterStorageObjTypes();
    RegisterObjType<cActData>();
    RegisterObjType<cFlagFld>();
    RegisterObjType<cPerComplFld>();
    RegisterObjType<cUniqueIDFld>();
    RegisterObjType<ConstraintTypeFld>();
    RegisterObjType<TaskCalendarField>();
    RegisterObjType<ResourceBaseCalendarField>();
    RegisterObjType<cAColTInfo>();
    RegisterObjType<cItmVisOrdFld>();
    RegisterObjType<cCompActsFld>();
    RegisterObjType<cSumBaryOffTblFld>();
    RegisterObjType<cPredTblFld>();
    RegisterObjType<cSuccTblFld>();
    RegisterObjType<cLinkStyle>();
    RegisterObjType<cRecData>();
    RegisterObjType<cVPlnOldValMgr>();
    RegisterObjType<cZOVRange>();
    RegisterObjType<cZOVRangeMgr>();
    RegisterObjType<cVPlnDB>();
}
