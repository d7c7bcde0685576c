#include "package/InstallPackageHosts.h"

#include "document/IAutoSettingsHost.h"
#include "package/settings/AutoSettingsHost.h"

void InstallPackageHosts() { AutoSettingsHost_Set(&AutoSettingsHost_Package()); }
