#include "document/RegisterDocumentObjTypes.h"

#include "core/app/cUApp.h"
#include "document/data/cActData.h"
#include "document/data/cRecData.h"
#include "document/ranges/cZOVRange.h"
#include "document/ranges/cZOVRangeMgr.h"

void RegisterDocumentObjTypes() {
    RegisterObjType<cActData>();
    RegisterObjType<cRecData>();
    RegisterObjType<cZOVRange>();
    RegisterObjType<cZOVRangeMgr>();
}
