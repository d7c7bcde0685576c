#include "package/InstallPackageHosts.h"

#include "document/IAutoSettingsHost.h"
#include "document/IBuiltInContentHost.h"
#include "document/IDocConversionHost.h"
#include "document/IDocFilePkgHost.h"
#include "package/builtin/BuiltInContentHost.h"
#include "package/cVPlnDBFilePkg.h"
#include "package/conversion/DocConversion.h"
#include "package/settings/AutoSettingsHost.h"

namespace {

// New and opened schedule documents get the package that reads and writes their files.
class cDocFilePkgMaker : public IDocFilePkgHost {
public:
    IFilePkg* BuildDocFilePkg(bool lock) override { return NEW_VPlnDBFilePkg(lock); }
};

cDocFilePkgMaker gDocFilePkgMaker;

}  // namespace

void InstallPackageHosts() {
    DocFilePkgHost_Set(&gDocFilePkgMaker);
    AutoSettingsHost_Set(&AutoSettingsHost_Package());
    BuiltInContentHost_Set(&BuiltInContentHost_Package());
    DocConversionHost_Set(&DocConversionHost_Package());
}
