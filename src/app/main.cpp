#include <cstdio>

#include "core/app/cUApp.h"
#include "core/date/cDateTime.h"
#include "core/log/W_Bug.h"
#include "core/number/cNumLib.h"
#include "core/text/cStr.h"
#include "database/db/cDB.h"
#include "database/db/cDBMgr.h"
#include "engine/calendar/cWrkCal.h"
#include "engine/units/UnitsDateEngine.h"
#include "storage/InstallFileStores.h"
#include "storage/recent/cRFileMgr.h"
#include "storage/res/cFileAppResources.h"

// Until the application shell exists, the program brings up the libraries in their start-up
// order, reports what is missing, and ends.
int main(int argc, char** argv) {
    (void)argc;
    (void)argv;
    cUApp app;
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
    if (!InstallFileResources(&app)) W_Bug("main: the resource index was not found");
    cDateTime::DateTime_Init();
    cNumLib::NumLib_Init();
    INIT_DBMgr();

    std::printf("Vantrel Schedule: the libraries started; the application shell, its windows and views "
                "are not built yet.\n");

    cStr::Str_Dispose_UnicodeToTextRunInfo();
    cStr::Str_Dispose_TextToUnicodeInfo();
    UninstallFileStores();
    CLEANUP_BUG();
    return 0;
}
