#include "package/RegisterPackageObjTypes.h"

#include "core/app/cUApp.h"
#include "package/cPassWord.h"
#include "viewmodel/RegisterViewModelObjTypes.h"

// The view models a new document is built with are read back with it.
void RegisterPackageObjTypes() {
    RegisterViewModelObjTypes();
    RegisterObjType<cPassWord>();
}
