#include "package/InstallPackageHosts.h"

void InstallPackageHosts() {}
