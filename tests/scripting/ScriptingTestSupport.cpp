/*
 * Installs the macro classes and hosts around each test and gives the helpers that build macros
 * and move documents to and from disk. SetUp makes the fixture's mRun the run host, so what a run
 * shows lands in ScriptedRun, which records it and answers from fields the test sets. Saving and
 * opening both go through a package from PackageOf; they differ in who releases it.
 */
#include "ScriptingTestSupport.h"

#include "core/text/cStr.h"
#include "database/db/cDBMgr.h"
#include "document/cVPlnDB.h"
#include "package/cVPlnDBFilePkg.h"
#include "scripting/InstallScriptingHosts.h"
#include "scripting/RegisterScriptingObjTypes.h"
#include "scripting/macro/cMacroMgr.h"
#include "scripting/macro/cVRLMacro.h"
#include "scripting/macro/cVRLMacroMgr.h"
#include "scripting/macro/rMacroCmd.h"
#include "shell/window/cDocumentWindow.h"
#include "storage/file/cFileInfo.h"
#include "ui/resource/cResourceParser.h"

namespace scripttest {

std::vector<char> Write(cObj* obj) {
    cExpRWBf* s = NewMemStream();
    // EXPECT_EQ lets the function go on after a failed write, so the stream is still disposed of;
    // the bytes are copied out before that.
    EXPECT_EQ(obj->Obj_ApndTo_RWBf(s), 0);
    std::vector<char> out = Written(s);
    DISP_Obj(s);
    return out;
}

bool ScriptedRun::MacroRun_Alert(const cStr& message) {
    mAlerts.push_back(shelltest::Utf8(message));
    return mAlertAnswer;
}

void ScriptedRun::MacroRun_Paused(cMacroMgr* manager) {
    mPauses.push_back({manager->mPausedMacro, manager->mPausedStep});
    if (mOnPaused) {
        // Calls a copy, so the callback may clear or replace mOnPaused while it runs without
        // destroying the function being executed.
        auto onPaused = mOnPaused;
        onPaused(manager);
    }
}

Int ScriptedRun::MacroRun_Define(cVRLMacro* macro, Long position, Int message) {
    mDefines.push_back({macro, position, message});
    return mDefineAnswer;
}

bool ScriptedRun::MacroRun_UserCancel() {
    // Each waiting cancel answers one question: with mCancels at 2 the answers are true, true,
    // then false.
    if (mCancels <= 0) return false;
    --mCancels;
    return true;
}

void ScriptingTest::SetUp() {
    DocumentWindowShellTest::SetUp();
    VADIZ::RegisterUIElements();
    RegisterScriptingObjTypes();
    InstallScriptingHosts();
    MacroRunHost_Set(&mRun);
}

void ScriptingTest::TearDown() {
    // The host pointer refers to a member of this fixture and must not outlive it.
    MacroRunHost_Set(nullptr);
    DocumentWindowShellTest::TearDown();
    UninstallScriptingHosts();
}

cVPlnDB* ScriptingTest::NewDocument() {
    cDocumentWindow* window = ShowNewDocument();
    return window ? window->documentDatabase() : nullptr;
}

namespace {

cVPlnDBFilePkg* PackageOf(const std::filesystem::path& file) {
    // The caller gets the new package's reference: SaveDocumentAs adopts it, OpenDocument passes
    // it to the manager.
    auto* pkg = NEW_VPlnDBFilePkg(false);
    cStr path;
    path.Str_Cpy(file.string());
    auto info = ZOV::RetainPointer<cFileInfo>::Adopt(new cFileInfo(0, 0, &path));
    pkg->FilePkg_Set_From_FileInfo(info.get(), nullptr, false, true, false);
    return pkg;
}

}  // namespace

Int ScriptingTest::SaveDocumentAs(cVPlnDB* doc, const std::filesystem::path& file) {
    auto pkg = ZOV::RetainPointer<cVPlnDBFilePkg>::Adopt(PackageOf(file));
    pkg->OFilePkg_Set_Object(doc);
    const Int err = pkg->FilePkg_Save_To_Disk();
    // Runs whether or not the save succeeded; err already holds the save's result.
    pkg->FilePkg_Close_File();
    return err;
}

Int ScriptingTest::OpenDocument(const std::filesystem::path& file, cVPlnDB** out) {
    *out = nullptr;
    cVPlnDBFilePkg* pkg = PackageOf(file);
    // The manager takes the package's reference when the open succeeds, and releases it when not.
    cDB* db = nullptr;
    const Int err = wDBMgr->DBMgr_Open_DB(pkg, false, true, &db, true);
    // A return of 0 can still leave *out null, when the database opened is not a cVPlnDB.
    if (!err) *out = dynamic_cast<cVPlnDB*>(db);
    return err;
}

void ScriptingTest::CloseDocument(cVPlnDB* doc) {
    // The package is reached through doc, so its file is closed before the database is.
    if (auto* pkg = dynamic_cast<cVPlnDBFilePkg*>(doc->DB_FilePkg())) pkg->FilePkg_Close_File();
    wDBMgr->DBMgr_Close_DB(doc);
}

cVRLMacroMgr* ScriptingTest::Manager(cDB* db) {
    return db ? dynamic_cast<cVRLMacroMgr*>(db->DB_MacroMgr()) : nullptr;
}

cVRLMacro* ScriptingTest::AddMacro(cVRLMacroMgr* manager, const char* name,
                                   std::initializer_list<UInt> commands) {
    auto* macro = static_cast<cVRLMacro*>(manager->MacroMgr_New_Macro());
    macro->mName.Str_Cpy(name);
    for (UInt op : commands) {
        if (op == kMacroCmd_Pause)
            macro->MacroObj_AddPauseCmd(rMacroCmd(op, 0, 0), nullptr, 0);
        else if (op == kMacroCmd_Alert)
            macro->MacroObj_AddAlertCmd(rMacroCmd(op, 0, 0), nullptr, 0);
        else
            macro->VRLMacro_AddCommandFrom_ResIndex(Long(op), 0);
    }
    manager->MacroMgr_AddNewMacro(macro, 0);
    return macro;
}

std::vector<std::string> ScriptingTest::Names(const cVRLMacroMgr* manager) {
    std::vector<std::string> names;
    // Macros count from 1, so line i lands at names[i - 1]; an empty line keeps its place.
    for (Long i = 1; i <= manager->MacroMgr_NumMacros(); ++i) {
        cMacroObj* macro = manager->MacroMgr_GetMacro(i);
        names.push_back(macro ? shelltest::Utf8(macro->mName) : std::string());
    }
    return names;
}

}  // namespace scripttest
