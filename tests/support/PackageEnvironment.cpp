/*
 * Brings up the process-wide state that document tests rely on and takes part of it down again, in
 * an order set by who uses what: the application object exists before resources are handed to it,
 * and it is released last.
 */
#include "support/PackageEnvironment.h"

#include <string>

#include "core/app/cUApp.h"
#include "core/date/cDateTime.h"
#include "core/number/cNumLib.h"
#include "core/platform/LocaleConventions.h"
#include "core/text/cDialogStrings.h"
#include "core/text/cStr.h"
#include "database/db/cDBMgr.h"
#include "document/RegisterDocumentObjTypes.h"
#include "document/cVPlnDB.h"
#include "package/InstallPackageHosts.h"
#include "package/RegisterPackageObjTypes.h"
#include "storage/res/cFileAppResources.h"
#include "storage/res/cResDialogStrings.h"

namespace testsupport {

PackageEnvironment::PackageEnvironment() : mStrings(std::make_unique<cResDialogStrings>()) {}

PackageEnvironment::~PackageEnvironment() = default;

void PackageEnvironment::SetUp() {
    RegisterDocumentObjTypes();
    RegisterPackageObjTypes();
    mApp = std::make_unique<cUApp>();
    auto res = std::make_unique<cFileAppResources>();
    // A failed load returns from SetUp here, so none of the steps below run.
    ASSERT_TRUE(res->Load(std::string(VANTREL_SOURCE_DIR) + "/resources"));
    mApp->UApp_Set_Resources(std::move(res));
    // The host gets a plain pointer while mStrings keeps ownership, so TearDown clears the host
    // before the strings are destroyed.
    DialogStringsHost_Set(mStrings.get());
    cNumLib::NumLib_Init_Dflt_From_Locale(testlocale::UnitedStates(), true, true);
    // Set after the locale defaults, so that the sign is "-" whatever they chose.
    cNumLib::mNegativeSign.Str_Cpy("-");
    cDateTime::DateTime_Init_Dflt_From_Locale(testlocale::UnitedStates());
    INIT_DBMgr();
    INIT_DBAccess();
    InstallPackageHosts();
}

void PackageEnvironment::TearDown() {
    DISP_DBMgr();
    DialogStringsHost_Set(nullptr);
    mApp.reset();
}

}  // namespace testsupport
