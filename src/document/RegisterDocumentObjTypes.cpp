#include "document/RegisterDocumentObjTypes.h"

#include "core/app/cUApp.h"
#include "document/links/cLinkStyle.h"

void RegisterDocumentObjTypes() { RegisterObjType<cLinkStyle>(); }
