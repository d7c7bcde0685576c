/*
 * Brings the program's libraries up in a fixed order, takes them down again and closes what is
 * open. Start-up registers object types first, then installs the hosts through which lower
 * libraries call higher ones, with the global managers set up in between. It runs to its end even
 * when the resource index is missing and reports that in its result. Shutdown begins with the
 * hosts installed last. Closing everything is a separate step that works on windows, the current
 * command and databases in that order.
 */
#include "app/Startup.h"

#include "app/AppImportHost.h"
#include "consolidation/InstallConsolidationHosts.h"
#include "core/RegisterCoreObjTypes.h"
#include "core/app/cUApp.h"
#include "core/date/cDateTime.h"
#include "core/log/W_Bug.h"
#include "core/number/cNumLib.h"
#include "core/text/cStr.h"
#include "core/undo/cCmnd.h"
#include "database/InstallDatabaseHosts.h"
#include "database/RegisterDatabaseObjTypes.h"
#include "database/db/cDB.h"
#include "database/db/cDBMgr.h"
#include "dialogs/InstallDialogsHosts.h"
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
#include "platform/core/Window.h"
#include "scripting/InstallScriptingHosts.h"
#include "scripting/RegisterScriptingObjTypes.h"
#include "shell/InstallShellHosts.h"
#include "shell/RegisterShellObjTypes.h"
#include "shell/app/cVPlnApp.h"
#include "shell/window/cMacDocumentWindow.h"
#include "storage/InstallStorageHosts.h"
#include "storage/RegisterStorageObjTypes.h"
#include "storage/pkg/IFileDialogHost.h"
#include "storage/recent/cRFileMgr.h"
#include "storage/res/cFileAppResources.h"
#include "ui/resource/cResourceManager.h"
#include "ui/resource/cResourceParser.h"
#include "viewengine/InstallViewEngineHosts.h"
#include "viewengine/RegisterViewEngineObjTypes.h"
#include "viewengine/font/cFontMgr.h"
#include "viewmodel/InstallViewModelHosts.h"
#include "viewmodel/RegisterViewModelObjTypes.h"
#include "viewmodel/print/cPrMgr.h"
#include "views/InstallViewsHosts.h"
#include "views/RegisterViewsObjTypes.h"
#include "views/calendar/InstallCalendarViewHosts.h"
#include "views/calendar/RegisterCalendarViewObjTypes.h"
#include "views/resource/InstallResourceViewHosts.h"
#include "views/resource/line/IRsrcAllocDisplayHost.h"
#include "views/schedule/InstallScheduleViewHosts.h"
#include "views/schedule/menus/IContextMenuHelpHost.h"

namespace {
// The schedule views' context menus find their help files through the dialog toolkit's index.
class StartupContextMenuHelp : public IContextMenuHelpHost {
public:
    bool GetHelpFile(Long index, std::wstring& path) override {
        return VADIZ::cResourceManager::GetHelpFile(index, path);
    }
};
// A file-level object, because its address is handed to the host setter and must stay valid after
// start-up returns.
StartupContextMenuHelp gStartupContextMenuHelp;

// The resource view's allocation cells show what the application's preference asks for.
class StartupRsrcAllocDisplay : public IRsrcAllocDisplayHost {
public:
    // Reads the preference at each call, so a change takes effect without installing the host
    // again. Without an application the mode is 0.
    Int allocationDisplay() const override {
        const cVPlnApp* app = cVPlnApp::Get();
        return app ? app->mRsrcAllocDrawMode : 0;
    }
};
StartupRsrcAllocDisplay gStartupRsrcAllocDisplay;
}  // namespace

// The application may be null: the clipboard kinds are then skipped and the rest still runs.
// Returns whether the resource index was found.
bool Vantrel_Startup(cUApp* app) {
    // Comes first so that the log is ready for the W_Bug call below; CLEANUP_BUG is its
    // counterpart at the very end of shutdown.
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
    RegisterCalendarViewObjTypes();
    RegisterExchangeObjTypes();
    VADIZ::RegisterUIElements();
    // The work-calendar panel's private clipboard kinds: a whole calendar and one day.
    if (app) {
        // Each call ties a kind's number to its four-letter code, so a number must not be used for
        // two kinds.
        app->UApp_Set_ScrapType(11, FOUR_CC("WrkC"));
        app->UApp_Set_ScrapType(12, FOUR_CC("WrkD"));
        app->UApp_Set_ScrapType(0, FOUR_CC("ANON"));
        app->UApp_Set_ScrapType(1, FOUR_CC("TEXT"));
        app->UApp_Set_ScrapType(2, FOUR_CC("utxt"));
        app->UApp_Set_ScrapType(3, FOUR_CC("PICT"));
        // The views' private kinds: resource rows, activity rows, timeline items, bar styles.
        app->UApp_Set_ScrapType(7, FOUR_CC("VPTR"));
        app->UApp_Set_ScrapType(8, FOUR_CC("VPTA"));
        app->UApp_Set_ScrapType(9, FOUR_CC("VPTI"));
        app->UApp_Set_ScrapType(10, FOUR_CC("VPBS"));
    }

    // Each library installs what it implements of the hosts declared below it, lowest first.
    InstallEngineHosts();
    InstallDatabaseHosts();

    // The text conversion tables are set up before the file package and the resources;
    // Vantrel_Shutdown disposes of the last two.
    cStr::Str_Set_CurScriptCode();
    cStr::Str_Set_UnicodeToTextRunInfo();
    cStr::Str_Set_TextToUnicodeInfo();
    INIT_FilePkg();
    InstallStorageHosts();
    // A missing index is logged and remembered, not treated as a reason to stop, so the caller
    // decides what to do with the result.
    bool found = InstallFileResources(app);
    if (!found) W_Bug("main: the resource index was not found");
    InstallGraphicsHosts();
    InstallViewModelHosts();
    InstallPackageHosts();
    InstallCipherPassphrase();
    InstallViewEngineHosts();
    InstallViewsHosts();
    InstallScheduleViewHosts();
    InstallCalendarViewHosts();
    InstallResourceViewHosts();
    // These two hosts are implemented in this file, so they are set by hand beside the libraries'
    // own install calls.
    ContextMenuHelpHost_Set(&gStartupContextMenuHelp);
    RsrcAllocDisplayHost_Set(&gStartupRsrcAllocDisplay);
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
    InstallDialogsHosts();
    InstallDesktopPrinting();
    RegisterScriptingObjTypes();
    InstallScriptingHosts();
    // Comes after the shell's hosts, since the import host opens documents and windows through the
    // shell. Shutdown removes it first for the same reason.
    InstallAppImportHost();
    return found;
}

// The first four calls undo the end of start-up in reverse: imports, scripting, dialogs, shell. A
// host added to start-up that needs removal belongs at the matching place here.
void Vantrel_Shutdown() {
    UninstallAppImportHost();
    UninstallScriptingHosts();
    UninstallDialogsHosts();
    UninstallShellHosts();
    cStr::Str_Dispose_UnicodeToTextRunInfo();
    cStr::Str_Dispose_TextToUnicodeInfo();
    UninstallScheduleViewHosts();
    UninstallPlatformHosts();
    UninstallStorageHosts();
    // Stays last so that the steps above can still log.
    CLEANUP_BUG();
}

// Windows go first, while the databases they show still exist; then the current command is
// dropped, and the databases are closed last.
void Vantrel_CloseAll() {
    for (plat::Window* w : plat::WindowList())
        if (auto* window = cMacDocumentWindow::FromWindowRef(w)) delete window;
    DISP_CurCmnd();
    if (wDBMgr)
        while (wDBMgr->ObjPosSrv_Num_Pos() > 0)
            wDBMgr->DBMgr_Close_DB(wDBMgr->DBMgr_DB(wDBMgr->ObjPosSrv_Get_ID(1)));
}
