#include "package/RegisterPackageObjTypes.h"

#include "core/app/cUApp.h"
#include "package/cPassWord.h"

void RegisterPackageObjTypes() { RegisterObjType<cPassWord>(); }
