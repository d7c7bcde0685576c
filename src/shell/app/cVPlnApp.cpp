#include "shell/app/cVPlnApp.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <utility>

#include "core/date/cDateTime.h"
#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "core/number/cNumLib.h"
#include "core/platform/Toolbox.h"
#include "core/text/cStr.h"
#include "database/db/cDBMgr.h"
#include "document/cVPlnDB.h"
#include "graphics/helpers/GrLib.h"
#include "platform/core/Backend.h"
#include "platform/core/EventLoop.h"
#include "platform/layer/TCarbonEvent.h"
#include "platform/layer/TXTimer.h"
#include "platform/layer/VRLApplicationDelegate.h"
#include "shell/alerts/cQwikBox.h"
#include "shell/heartbeat/HeartbeatViewEngine.h"
#include "shell/launch/IScriptingHandlersHost.h"
#include "shell/menu/MenuWrappers.h"
#include "shell/update/UpdateChecker.h"
#include "storage/appdata/StandardFolders.h"
#include "storage/file/cFileInfo.h"
#include "storage/pkg/cFilePkg.h"
#include "storage/res/cFileAppResources.h"
#include "viewengine/font/cFontMgr.h"
#include "viewengine/hover/cFlashCardMon.h"
#include "viewmodel/print/cPrMgr.h"

namespace {

constexpr const char* kMenuBar = "MainMenu";
constexpr double kHeartbeat = 1.0 / 12.0;
std::atomic<bool> gLoopEnded{false};

constexpr const char16_t* kNoResourceFileText = u"Vantrel Schedule cannot run due to a missing resource "
                                                u"file!  Please reinstall Vantrel Schedule, restart "
                                                u"your computer, and then try again.";
constexpr const char16_t* kNoSignatureText =
    u"Vantrel Schedule failed to find a needed resource.  Please reinstall Vantrel Schedule, restart your "
    u"computer, and then try again.";

// The signature entry's resource type: the first two characters of the creator code.
constexpr Int kSignatureType = Int(('V' << 8) | 'R');

void ShowResourceBox(Long index, const char16_t* fallback) {
    cStr text(500, index, cStr::kXMLStrings);
    if (text.Str_Empty()) text.Str_Cpy(fallback);
    Sys_Beep();
    cQwikBox::QwikBox_SHOW(text, cQwikBox::kOK, cQwikBox::kCaution);
}

}  // namespace

cVPlnAppResourceFile::cVPlnAppResourceFile(cUApp* app) { LoadResourceFiles(app); }

void cVPlnAppResourceFile::LoadResourceFiles(cUApp* app) {
    const std::string folder = cFileAppResources::FindResourceFolder();
    auto resources = std::make_unique<cFileAppResources>();
    if (folder.empty() || !resources->Load(folder)) {
        std::fprintf(stderr,
                     "cUApp::UApp_Init (%s:%d), CurResFile failed to return a valid file refNum = %d\n",
                     "shell/app/cVPlnApp", __LINE__, -1);
        ShowResourceBox(57, kNoResourceFileText);
        throw ULong(FOUR_CC("!Res"));
    }
    const bool signed_ = resources->FindResource(kSignatureType, 0);
    app->UApp_Set_Resources(std::move(resources));
    mAppResFile = 0;
    if (!signed_) {
        ShowResourceBox(59, kNoSignatureText);
        W_Bug("UApp_Init - THROWing ERROR - FAILURE while determining the app's home res file");
        throw VADIZ::cZOVException("cUApp::UApp_Init - the resource index has no signature entry",
                                   "ZovLibs/Source/Uapp_mac", __LINE__);
    }
    mHomeResFile = 0;
}

UpdateChecker* cVPlnApp::s_updateChecker = nullptr;

cVPlnApp::cVPlnApp(ILibraryStartup* libraries)
    : cUApp(), cVPlnAppResourceFile(this), TApplication(kMenuBar, kMenuBar), mLibraries(libraries) {
    gLoopEnded = false;
    mTimer = std::make_unique<TXTimer>(kHeartbeat, kHeartbeat);
    // The delegate routes the menu actions; it is made once per process.
    VRLApplicationDelegate::Shared();
    UApp_Init_Bugs();
    W_Bug("UApp_Init - Initialization sequence begins...");
}

cVPlnApp::~cVPlnApp() {
    for (plat::EventLoopTimerRef* timer : {&mQuitAfterModalTimer, &mNoWindowLeftTimer})
        if (*timer) plat::RemoveEventLoopTimer(std::exchange(*timer, nullptr));
    mTimer.reset();
    DISP_Rezuzuves();
    if (mLibrariesStarted && mLibraries) mLibraries->Shutdown();
}

cVPlnApp* cVPlnApp::Get() { return dynamic_cast<cVPlnApp*>(wUApp); }

void cVPlnApp::UApp_Init_Bugs() { INIT_BUG(); }

void cVPlnApp::UApp_Note_Step(const char* step) {
    if (!BUG_Inited()) return;
    const Long ms = Long((plat::CurrentBackend().Now() - mStartTime) * 1000.0);
    W_Bug((std::string("UApp_Init - ") + step + " begins at " + std::to_string(ms) + " ms").c_str());
}

bool cVPlnApp::UApp_Make_UserFolders() {
    std::error_code ec;
    const std::filesystem::path folder = StandardFolders::UserSettingsFolder();
    std::filesystem::create_directories(folder, ec);
    if (!std::filesystem::is_directory(folder, ec)) return false;
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

bool cVPlnApp::UApp_Init(const char* firstArgument) {
    mStartTime = plat::CurrentBackend().Now();
    UApp_Note_Step("libraries");
    if (mLibraries) {
        mLibrariesStarted = true;
        mLibraries->Startup(this);
    }
    UApp_Note_Step("text converters");
    cStr::Str_Set_CurScriptCode();
    cStr::Str_Set_UnicodeToTextRunInfo();
    cStr::Str_Set_TextToUnicodeInfo();
    UApp_Note_Step("INIT_FilePkg");
    INIT_FilePkg();
    UApp_Note_Step("setup check");
    // Nothing to run: the folders are made in-process below.
    (void)UApp_NeedsLaunchSetupBasedOnAppNameAndOtherExistingAppOrFolder();
    UApp_Note_Step("user folders");
    if (!UApp_Make_UserFolders()) {
        const cStr message(801, 211, cStr::kXMLStrings), informative(801, 212, cStr::kXMLStrings);
        ZOV::DisplayAlert(1, &message, &informative, nullptr, nullptr, nullptr);
        return false;
    }
    UApp_Note_Step("standard folders");
    cFileInfo::FileInfo_Build_All_FileInfos();
    // Attachments of earlier mails: the mail program has long read them.
    cFileInfo::FileInfo_Remove_Old_Temporary_Folders();
    UApp_Note_Step("INIT_LIB");
    INIT_LIB();
    UApp_Note_Step("INIT_GRLIB");
    INIT_GRLIB();
    UApp_Note_Step("initSystemInfo");
    initSystemInfo();
    UApp_Note_Step("DateTime_Init");
    cDateTime::DateTime_Init();
    UApp_Note_Step("NumLib_Init");
    cNumLib::NumLib_Init();
    UApp_Note_Step("UApp_Init_Scrap");
    UApp_Init_Scrap();
    UApp_Note_Step("UApp_Init_Contents");
    const bool result = UApp_Init_Contents(firstArgument);
    UApp_Note_Step("arrow cursor");
    SET_CURSOR(0);
    UApp_Note_Step("font menu");
    HiddenMenuWrapper::sharedFontMenu();
    UApp_Note_Step("InstallEventHandlers");
    InstallEventHandlers();
    UApp_Note_Step("hover-box monitor");
    Heartbeat_Start_ViewEngine();
    UApp_Note_Step("done");
    return result;
}

bool cVPlnApp::UApp_Init_Contents(const char*) {
    UApp_Note_Step("INIT_PrMgr");
    INIT_PrMgr();
    UApp_Note_Step("INIT_DBMgr");
    INIT_DBMgr();
    UApp_Note_Step("INIT_FontMgr");
    INIT_FontMgr();
    UApp_Note_Step("VPlnApp_Init_Preferences");
    VPlnApp_Init_Preferences();
    UApp_Note_Step("INIT_DBAccess");
    INIT_DBAccess();
    UApp_Note_Step("hover-box customisation");
    UApp_Note_Step("initUpdateChecker");
    try {
        initUpdateChecker();
    } catch (const std::exception& e) {
        W_Bug((std::string("UApp_Init_Contents - no update checker: ") + e.what()).c_str());
    } catch (...) {
        W_Bug("UApp_Init_Contents - no update checker");
    }
    return true;
}

void cVPlnApp::UApp_Init_Scrap() {
    static const struct {
        Int kind;
        ULong code;
    } kTypes[] = {
        {0, FOUR_CC("ANON")},  {1, FOUR_CC("TEXT")},  {2, FOUR_CC("utxt")},  {3, FOUR_CC("PICT")},
        {4, FOUR_CC("CPIT")},  {5, FOUR_CC("HDFT")},  {7, FOUR_CC("VPTR")},  {8, FOUR_CC("VPTA")},
        {9, FOUR_CC("VPTI")},  {10, FOUR_CC("VPBS")}, {11, FOUR_CC("WrkC")}, {12, FOUR_CC("WrkD")},
        {13, FOUR_CC("WrkS")}, {14, FOUR_CC("OutS")}, {15, FOUR_CC("OutC")},
    };
    for (const auto& t : kTypes) UApp_Set_ScrapType(t.kind, t.code);
    // Kind 6 has no type.
    UApp_Set_ScrapType(6, 0);
}

void cVPlnApp::InstallEventHandlers() {
    // The application's own handlers were installed with the application object; the scripting
    // ones come after them and replace its open and print documents.
    if (IScriptingHandlersHost* scripting = ScriptingHandlersHost_Get())
        scripting->InstallScriptingHandlers();
    static const plat::EventTypeSpec kTypes[] = {
        {FOUR_CC("wind"), 40}, {FOUR_CC("menu"), 9}, {FOUR_CC("serv"), 3},
        {FOUR_CC("serv"), 1},  {FOUR_CC("serv"), 2},
    };
    if (RegisterForEvents(5, kTypes) != 0)
        W_Bug("cUApp::InstallEventHandlers: Error when registering for carbon events!");
    mTimer->UseCustomEventsToTargetWithHandler(GetEventTarget(), this);
    mTimer->Start();
}

void cVPlnApp::Run() {
    SET_CURSOR(0);
    mRunningProgramLoop = true;
    if (std::exchange(mNoWindowLeftAtRun, false)) UApp_Quit_Later_If_No_Window_Left();
    TApplication::Run();
    mRunningProgramLoop = false;
    gLoopEnded = true;
    UApp_Stop_UpdateChecker();
    W_Bug("cUApp::Run - it looks like we finished the main event loop...and are now quitting");
}

bool cVPlnApp::UApp_LoopEnded() { return gLoopEnded; }

void cVPlnApp::UApp_Quit_With_Option(ULong saveOption) {
    const ULong kept = mSaveOption;
    mSaveOption = saveOption;
    try {
        UApp_Exit(saveOption != FOUR_CC("no  "), true, false);
    } catch (...) {
        mSaveOption = kept;
        throw;
    }
    // The windows still closing for the quit read the option as they close.
    if (!mQuitting && !mClosingForQuit) mSaveOption = kept;
}
