#include "app/Startup.h"

#include "consolidation/InstallConsolidationHosts.h"
#include "core/RegisterCoreObjTypes.h"
#include "core/app/cUApp.h"
#include "core/date/cDateTime.h"
#include "core/log/W_Bug.h"
#include "core/number/cNumLib.h"
#include "core/text/cStr.h"
#include "database/InstallDatabaseHosts.h"
#include "database/RegisterDatabaseObjTypes.h"
#include "database/db/cDB.h"
#include "database/db/cDBMgr.h"
#include "document/RegisterDocumentObjTypes.h"
#include "document/cVPlnDB.h"
#include "engine/InstallEngineHosts.h"
#include "engine/RegisterEngineObjTypes.h"
#include "engine/calendar/cWrkCal.h"
#include "exchange/InstallExchangeHosts.h"
#include "exchange/RegisterExchangeObjTypes.h"
#include "graphics/InstallGraphicsHosts.h"
#include "graphics/RegisterGraphicsObjTypes.h"
#include "graphics/helpers/GrLib.h"
#include "package/CipherPassphrase.h"
#include "package/InstallPackageHosts.h"
#include "package/RegisterPackageObjTypes.h"
#include "platform/InstallPlatformHosts.h"
#include "shell/InstallShellHosts.h"
#include "shell/RegisterShellObjTypes.h"
#include "storage/InstallStorageHosts.h"
#include "storage/RegisterStorageObjTypes.h"
#include "storage/pkg/IFileDialogHost.h"
#include "storage/recent/cRFileMgr.h"
#include "storage/res/cFileAppResources.h"
#include "ui/resource/cResourceParser.h"
#include "viewengine/InstallViewEngineHosts.h"
#include "viewengine/RegisterViewEngineObjTypes.h"
#include "viewengine/font/cFontMgr.h"
#include "viewmodel/InstallViewModelHosts.h"
#include "viewmodel/RegisterViewModelObjTypes.h"
#include "viewmodel/print/cPrMgr.h"
#include "views/InstallViewsHosts.h"
#include "views/RegisterViewsObjTypes.h"

bool Vantrel_Startup(cUApp* app) {
    INIT_BUG();

    RegisterCoreObjTypes();
    RegisterDatabaseObjTypes();
    RegisterEngineObjTypes();
    RegisterStorageObjTypes();
    RegisterGraphicsObjTypes();
    RegisterDocumentObjTypes();
    RegisterViewModelObjTypes();
    RegisterPackageObjTypes();
    RegisterViewEngineObjTypes();
    RegisterViewsObjTypes();
    RegisterExchangeObjTypes();
    VADIZ::RegisterUIElements();
    // The work-calendar panel's private clipboard kinds: a whole calendar and one day.
    if (app) {
        app->UApp_Set_ScrapType(11, FOUR_CC("WrkC"));
        app->UApp_Set_ScrapType(12, FOUR_CC("WrkD"));
    }

    // Each library installs what it implements of the hosts declared below it, lowest first.
    InstallEngineHosts();
    InstallDatabaseHosts();

    cStr::Str_Set_CurScriptCode();
    cStr::Str_Set_UnicodeToTextRunInfo();
    cStr::Str_Set_TextToUnicodeInfo();
    INIT_FilePkg();
    InstallStorageHosts();
    bool found = InstallFileResources(app);
    if (!found) W_Bug("main: the resource index was not found");
    InstallGraphicsHosts();
    InstallViewModelHosts();
    InstallPackageHosts();
    InstallCipherPassphrase();
    InstallViewEngineHosts();
    InstallViewsHosts();
    InstallPlatformHosts();
    InstallExchangeHosts();
    InstallConsolidationHosts();
    INIT_GRLIB();
    INIT_FontMgr();
    cDateTime::DateTime_Init();
    cNumLib::NumLib_Init();
    INIT_PrMgr();
    INIT_DBMgr();
    INIT_DBAccess();
    RegisterShellObjTypes();
    InstallShellHosts();
    return found;
}

void Vantrel_Shutdown() {
    UninstallShellHosts();
    cStr::Str_Dispose_UnicodeToTextRunInfo();
    cStr::Str_Dispose_TextToUnicodeInfo();
    UninstallPlatformHosts();
    UninstallStorageHosts();
    CLEANUP_BUG();
}
