/*
 * Builds and takes down the surroundings of a shell test, and gives tests helpers for text, files,
 * command states and document windows. The base SetUp registers members of the fixture itself as
 * the current backend and data store, so TearDown has to withdraw them before those members are
 * destroyed. The document fixture puts its layers on top of the base ones and deletes its windows
 * before the base layers go. ShowSavableDocument builds on ShowNewDocument and then prepares the
 * package for writing.
 */
#include "ShellTestSupport.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "core/app/IPromptHost.h"
#include "core/date/cDateTime.h"
#include "core/number/cNumLib.h"
#include "core/platform/LocaleConventions.h"
#include "core/text/cStr.h"
#include "core/undo/cCmnd.h"
#include "database/db/cDBMgr.h"
#include "document/RegisterDocumentObjTypes.h"
#include "document/cVPlnDB.h"
#include "document/settings/cAutoArchiveSettings.h"
#include "package/InstallPackageHosts.h"
#include "package/RegisterPackageObjTypes.h"
#include "platform/InstallPlatformHosts.h"
#include "platform/core/Backend.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Panels.h"
#include "platform/core/Window.h"
#include "shell/InstallShellHosts.h"
#include "shell/window/cDocumentWindow.h"
#include "shell/window/cMacDocumentWindow.h"
#include "storage/file/cFileInfo.h"
#include "storage/pkg/cOFilePkg.h"
#include "storage/res/cResDialogStrings.h"
#include "viewengine/InstallViewEngineHosts.h"
#include "viewengine/command/CommandHandler.h"
#include "views/InstallViewsHosts.h"

namespace shelltest {

namespace {
cResDialogStrings gStrings;

std::string Utf8(const std::u16string& s) {
    cStr c(s.c_str());
    // The qualified name is needed: inside this namespace the overload being defined hides the one
    // that takes a cStr.
    return shelltest::Utf8(c);
}
}  // namespace

std::string Utf8(const cStr& s) {
    std::string out;
    s.Str_Get_UTF8string(out);
    return out;
}

cStr Str(const std::string& s) {
    cStr out;
    out.Str_Cpy(s);
    return out;
}

std::string Bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The highest byte comes first: 0x63757420 gives "cut ", trailing space included.
std::string CommandIdText(ULong id) { return {char(id >> 24), char(id >> 16), char(id >> 8), char(id)}; }

std::vector<std::string> WaitForLines(const std::filesystem::path& file, size_t count) {
    std::vector<std::string> lines;
    // 500 rounds of 20 ms make up the ten seconds. Each round reopens the file and starts from an
    // empty list, so no line is counted twice; a last line still without its newline counts as a
    // line.
    for (int i = 0; i < 500; ++i) {
        lines.clear();
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        if (lines.size() >= count) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return lines;
}

UpdateFlags Update(const CommandHandler& handler, ULong id, void* argument, UpdateFlags before) {
    // The handler writes into the by-value copy, so a flag it does not touch comes back as the
    // caller gave it.
    handler.updateCommand(id, before.checked, before.enabled, argument);
    return before;
}

void ShellTest::SetUp() {
    // Whatever a test writes by a relative path stays in its own folder.
    mOldCwd = std::filesystem::current_path();
    std::filesystem::current_path(mHome.path());
    for (const char* var :
         {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR"})
        mEnv.Set(var, mHome.str());
    mEnv.Set("VANTREL_DATA_DIR", VANTREL_SOURCE_DIR);
    mEnv.Unset("VANTREL_UPDATE_URL");
    plat::ResetEventLoop();
    // An alert nobody answered takes its first button; a loop with no input left ends.
    mBackend.SetStarvedHandler([](const std::string&) {});
    // The backend and the store are registered by address and belong to this fixture; TearDown
    // sets both registrations back to null while the objects still exist.
    plat::SetBackend(&mBackend);
    AppDataStoreHost_Set(&mStore);
    DialogStringsHost_Set(&gStrings);
    InstallShellHosts();
}

namespace {
// The answers of sheets and the calls made for later that are still waiting: they run before the
// windows go, so nothing waits on a window that is gone.
void RunWhatIsDue() {
    // A timer's callback may make another one due, so passes repeat until one fires nothing. The
    // bound of 100 ends the loop when timers keep re-arming themselves.
    for (int i = 0; i < 100 && plat::FireDueTimers() > 0; ++i) {}
}
}  // namespace

void ShellTest::TearDown() {
    RunWhatIsDue();
    // The application object goes while the hosts, the store and the backend are still installed.
    mApp.reset();
    // The standard folders of this test's home go with it.
    cFileInfo::FileInfo_Dispose_All_FileInfos();
    UninstallShellHosts();
    DialogStringsHost_Set(nullptr);
    AppDataStoreHost_Set(nullptr);
    plat::ResetEventLoop();
    plat::SetBackend(nullptr);
    // mHome is a member and outlives this call, so the process leaves that folder before the
    // folder's owner is destroyed.
    std::filesystem::current_path(mOldCwd);
}

cVPlnApp& ShellTest::App() {
    if (!mApp) mApp = std::make_unique<cVPlnApp>(nullptr);
    return *mApp;
}

std::string ShellTest::AlertText(size_t i) const {
    const auto& alerts = mBackend.Alerts();
    // An index past the last alert gives a readable text, so a failed expectation shows what was
    // missing instead of reading out of range.
    if (i >= alerts.size()) return "(no alert)";
    return Utf8(alerts[i].message) + "|" + Utf8(alerts[i].informative);
}

void ShellTest::SetUpDocuments() {
    App();
    RegisterDocumentObjTypes();
    RegisterPackageObjTypes();
    cNumLib::NumLib_Init_Dflt_From_Locale(testlocale::UnitedStates(), true, true);
    // Set after the locale defaults, so that this sign stands whatever they chose.
    cNumLib::mNegativeSign.Str_Cpy("-");
    cDateTime::DateTime_Init_Dflt_From_Locale(testlocale::UnitedStates());
    INIT_DBMgr();
    INIT_DBAccess();
    InstallPackageHosts();
}

void DocumentWindowShellTest::SetUp() {
    ShellTest::SetUp();
    SetUpDocuments();
    InstallViewEngineHosts();
    InstallPlatformHosts();
    InstallViewsHosts();
}

void DocumentWindowShellTest::TearDown() {
    RunWhatIsDue();
    // The windows go while the database manager and the hosts are still there. A platform window
    // without a document window behind it yields null and is passed over.
    for (plat::Window* w : plat::WindowList())
        if (auto* window = cMacDocumentWindow::FromWindowRef(w)) delete window;
    DISP_CurCmnd();
    DISP_DBMgr();
    UninstallPlatformHosts();
    ShellTest::TearDown();
}

cDocumentWindow* DocumentWindowShellTest::ShowNewDocument(Int viewType) {
    cVPlnDB* doc = BUILD_VPlnDB(false);
    if (!doc) return nullptr;
    // 0 counts as a view type; only a negative number leaves the document as built.
    if (viewType >= 0) doc->setViewType(viewType);
    if (!SHOW_VPlnDB_SCHEDULE(doc, true, nullptr)) return nullptr;
    return cDocumentWindow::frontDocumentWindowForDB(doc, false);
}

cDocumentWindow* DocumentWindowShellTest::ShowSavableDocument(const std::filesystem::path& file,
                                                              bool changed) {
    cDocumentWindow* window = ShowNewDocument(3);
    if (!window) return nullptr;
    cVPlnDB* doc = window->documentDatabase();
    auto* pkg = dynamic_cast<cOFilePkg*>(doc->DB_FilePkg());
    // The window stays open on this return; TearDown deletes it with the others.
    if (!pkg) return nullptr;
    pkg->OFilePkg_Set_Object(doc);
    if (cAutoArchiveSettings* archive = doc->getAutoArchiveSettings()) archive->mEnabled = false;
    if (!file.empty()) {
        cStr path;
        path.Str_Cpy(file.string());
        // Adopt takes over the reference that new created, so info gives it up at the end of this
        // block.
        auto info = ZOV::RetainPointer<cFileInfo>::Adopt(new cFileInfo(0, 0, &path));
        pkg->FilePkg_Set_From_FileInfo(info.get(), nullptr, false, true, false);
    }
    if (changed) doc->DB_Flag_Mod(true, window);
    return window;
}

}  // namespace shelltest
