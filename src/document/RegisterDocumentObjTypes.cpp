#include "document/RegisterDocumentObjTypes.h"

#include "core/app/cUApp.h"
#include "document/field/cFlagFld.h"
#include "document/undo/cVPlnOldValMgr.h"

void RegisterDocumentObjTypes() {
    RegisterObjType<cFlagFld>();
    RegisterObjType<cVPlnOldValMgr>();
}
