#include "app/Startup.h"

#include "core/RegisterCoreObjTypes.h"
#include "core/app/cUApp.h"
#include "core/date/cDateTime.h"
#include "core/log/W_Bug.h"
#include "core/number/cNumLib.h"
#include "core/text/cStr.h"
#include "database/RegisterDatabaseObjTypes.h"
#include "database/db/cDB.h"
#include "database/db/cDBMgr.h"
#include "engine/RegisterEngineObjTypes.h"
#include "engine/calendar/cWrkCal.h"
#include "engine/units/UnitsDateEngine.h"
#include "storage/InstallFileStores.h"
#include "storage/RegisterStorageObjTypes.h"
#include "storage/recent/cRFileMgr.h"
#include "storage/res/cFileAppResources.h"

bool Vantrel_Startup(cUApp* app) {
    INIT_BUG();

    RegisterCoreObjTypes();
    RegisterDatabaseObjTypes();
    RegisterEngineObjTypes();
    RegisterStorageObjTypes();
    InstallEngineDateEngine();

    cStr::Str_Set_CurScriptCode();
    cStr::Str_Set_UnicodeToTextRunInfo();
    cStr::Str_Set_TextToUnicodeInfo();
    InstallFileStores();
    bool found = InstallFileResources(app);
    if (!found) W_Bug("main: the resource index was not found");
    cDateTime::DateTime_Init();
    cNumLib::NumLib_Init();
    INIT_DBMgr();
    return found;
}

void Vantrel_Shutdown() {
    cStr::Str_Dispose_UnicodeToTextRunInfo();
    cStr::Str_Dispose_TextToUnicodeInfo();
    UninstallFileStores();
    CLEANUP_BUG();
}
