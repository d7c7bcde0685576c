#include "package/RegisterPackageObjTypes.h"

void RegisterPackageObjTypes() {}
