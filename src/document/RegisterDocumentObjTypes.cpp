#include "document/RegisterDocumentObjTypes.h"

#include "core/app/cUApp.h"
#include "document/field/cFlagFld.h"
#include "document/links/cLinkStyle.h"
#include "document/undo/cVPlnOldValMgr.h"

void RegisterDocumentObjTypes() {
    RegisterObjType<cFlagFld>();
    RegisterObjType<cLinkStyle>();
    RegisterObjType<cVPlnOldValMgr>();
}
