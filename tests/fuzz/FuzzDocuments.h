// What the harnesses that open documents set up once, as the program's start-up does: the tree's
// resources and dialog strings, the number and date settings, the database manager and the
// package's hosts. Their stored classes are each harness's own to register.
#pragma once

#include <memory>
#include <string>

#include "core/app/cUApp.h"
#include "core/date/cDateTime.h"
#include "core/number/cNumLib.h"
#include "core/text/cDialogStrings.h"
#include "database/db/cDBMgr.h"
#include "document/cVPlnDB.h"
#include "package/InstallPackageHosts.h"
#include "storage/res/cFileAppResources.h"
#include "storage/res/cResDialogStrings.h"

namespace fuzz {

inline void StartDocuments() {
    static cUApp app;
    auto res = std::make_unique<cFileAppResources>();
    res->Load(std::string(VANTREL_SOURCE_DIR) + "/resources");
    app.UApp_Set_Resources(std::move(res));
    static cResDialogStrings strings;
    DialogStringsHost_Set(&strings);
    cNumLib::NumLib_Init_Dflt_From_System(true, true);
    cDateTime::DateTime_Init_Dflt_From_System();
    INIT_DBMgr();
    INIT_DBAccess();
    InstallPackageHosts();
}

}  // namespace fuzz
