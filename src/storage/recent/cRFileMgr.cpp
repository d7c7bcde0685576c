#include "storage/recent/cRFileMgr.h"

#include <algorithm>

#include "core/app/cUApp.h"
#include "core/log/W_Bug.h"
#include "core/mem/cHdl.h"
#include "core/text/cStr.h"
#include "database/db/cDBMgr.h"
#include "storage/file/cFileInfo.h"
#include "storage/file/detail/FileAlias.h"
#include "storage/recent/detail/RecentFilesFile.h"

namespace {

IRecentFilesHost* gHost = nullptr;

bool Resolve(const std::vector<char>& alias, FSRef& out) {
    return !alias.empty() && FileAlias::Resolve(alias.data(), Long(alias.size()), out);
}

}  // namespace

Int cRFileMgr::ObjectType() const { return kObjType; }

cRFileMgr* cRFileMgr::sharedRecentFileManager() {
    static cRFileMgr* shared = new cRFileMgr;
    return shared;
}

void cRFileMgr::RFileMgr_Set_Host(IRecentFilesHost* host) { gHost = host; }

Int cRFileMgr::MaxFiles() {
    rRecentFiles prefs = rRecentFiles::Load();
    if (!prefs.hasMax) {
        prefs.hasMax = true;
        prefs.max = kDefaultMaxFiles;
        prefs.Save();
        return kDefaultMaxFiles;
    }
    return std::clamp<Int>(prefs.max, 0, kMostMaxFiles);
}

void cRFileMgr::SetMaxFiles(Int count) {
    const Int previous = MaxFiles();
    if (count == previous) return;
    rRecentFiles prefs = rRecentFiles::Load();
    const Int max = std::clamp<Int>(count, 0, kMostMaxFiles);
    prefs.hasMax = true;
    prefs.max = max;
    if (max < previous && prefs.hasList && Long(prefs.entries.size()) > max)
        prefs.entries.resize(size_t(max));
    prefs.Save();
}

void cRFileMgr::RFileMgr_AddNewFile(cFileInfo* info) {
    if (!info || !info->FileInfo_HasValidFSRef(true, false)) return;
    Long size = 0;
    char* alias = cFileInfo::FileInfo_CreateAlias(info->mFSRef, &size);
    if (!alias) return;
    std::vector<char> entry(alias, alias + size);
    DISP_HDL(alias);
    const Int max = MaxFiles();
    rRecentFiles prefs = rRecentFiles::Load();
    std::vector<std::vector<char>> list{entry};
    for (const auto& old : prefs.entries) {
        if (Long(list.size()) >= max) break;
        FSRef ref;
        if (Resolve(old, ref) && ref.dev == info->mFSRef.dev && ref.ino == info->mFSRef.ino) continue;
        list.push_back(old);
    }
    if (Long(list.size()) > max) list.resize(size_t(max));
    prefs.hasList = true;
    prefs.entries = std::move(list);
    prefs.Save();
}

Long cRFileMgr::RFileMgr_Num_Files() {
    rRecentFiles prefs = rRecentFiles::Load();
    return prefs.hasList ? Long(prefs.entries.size()) : 0;
}

cFileInfo* cRFileMgr::RFileMgr_Get_File(Long index) {
    rRecentFiles prefs = rRecentFiles::Load();
    if (index < 1 || index > Long(prefs.entries.size())) return nullptr;
    FSRef ref;
    if (!Resolve(prefs.entries[size_t(index - 1)], ref)) return nullptr;
    return new cFileInfo(ref);
}

void cRFileMgr::RFileMgr_Open_Most_Recent() {
    cFileInfo* info = RFileMgr_Get_File(1);
    if (!info) return;
    if (!RFileMgr_ActivateIfOpen(info)) RFileMgr_OpenFile(info);
    DISP_Obj(info);
}

void cRFileMgr::RFileMgr_Clear_Files() {
    rRecentFiles prefs = rRecentFiles::Load();
    prefs.hasList = false;
    prefs.entries.clear();
    prefs.Save();
}

void cRFileMgr::RFileMgr_OpenFile(cFileInfo* info) {
    if (!info) return;
    W_Bug("cVRLRFileMgr::RFileMgr_OpenFile - attempting to open recent file with name = ", *info->mName);
    info->FileInfo_ResolveAlias(true);
    if (!info->FileInfo_IsValid()) return;
    if (gHost && gHost->OpenScheduleDocument(info)) RFileMgr_AddNewFile(info);
}

bool cRFileMgr::RFileMgr_ActivateIfOpen(cFileInfo* info) {
    if (!wDBMgr || !info) return false;
    UInt id = wDBMgr->DBMgr_DBIsOpen(info);
    if (id == 0) return false;
    cDB* db = wDBMgr->DBMgr_DB(Long(id));
    wDBMgr->DBMgr_Set_CurDB(db);
    if (!gHost || !gHost->BringDocumentWindowToFront(db))
        W_Bug("SET_wDBMgr_CurDB: Couldn't find the window for the DB.");
    return true;
}

void RegisterStorageObjTypes() {
    RegisterObjType<cFileInfo>(cFileInfo::kObjType);
    RegisterObjType<cRFileMgr>(cRFileMgr::kObjType);
}
