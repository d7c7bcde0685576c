#include "database/objfield/RegisterObjFieldObjTypes.h"

#include "core/app/cUApp.h"
#include "database/hyperlink/cURLObj.h"
#include "database/objfield/ModularField.h"
#include "database/objfield/cURLFld.h"

void RegisterObjFieldObjTypes() {
    RegisterObjType<cURLFld>(124);
    RegisterObjType<ZOV::ImageField>(125);
    RegisterObjType<cURLObj>(538);
}
