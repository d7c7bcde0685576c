/*
 * Keeps the list of recent files, newest first, in a settings file rather than in memory: methods
 * that use the list load it afresh and save what they change. Entries are alias records, resolved
 * to real files when needed. Opening the most recent file either brings its open document to the
 * front or asks the host to open it, and a successful open moves the file to the head of the list.
 */
#include "storage/recent/cRFileMgr.h"

#include <algorithm>

#include "core/log/W_Bug.h"
#include "core/mem/cHdl.h"
#include "core/obj/RetainPointer.h"
#include "core/text/cStr.h"
#include "database/db/cDBMgr.h"
#include "storage/file/cFileInfo.h"
#include "storage/file/detail/FileAlias.h"
#include "storage/recent/detail/RecentFilesFile.h"

namespace {

// Not owned here; without a host no document can be opened.
IRecentFilesHost* gHost = nullptr;

// Finds the file of entry i. A file moved elsewhere is searched for once: a found one gets a new
// alias record of where it is now, and one not found is marked dead, after which only its
// recorded place is looked at. Tells in changed whether the entry was rewritten.
bool ResolveEntry(rRecentFiles& prefs, size_t i, FSRef& out, bool& changed) {
    std::vector<char>& alias = prefs.entries[i];
    const bool dead = prefs.IsDead(i);
    if (!alias.empty() && FileAlias::Resolve(alias.data(), Long(alias.size()), out, !dead)) {
        Long size = 0;
        char* now = FileAlias::Create(out, &size);
        // The entry is rewritten only if the fresh record differs, which spares callers a needless
        // save. If no record could be made, the old one stays and the file still counts as found.
        if (now && (size_t(size) != alias.size() || !std::equal(alias.begin(), alias.end(), now))) {
            alias.assign(now, now + size);
            changed = true;
        }
        if (now) DISP_HDL(now);
        if (dead) {
            prefs.SetDead(i, false);
            changed = true;
        }
        return true;
    }
    if (!dead) {
        prefs.SetDead(i, true);
        changed = true;
    }
    return false;
}

}  // namespace

Int cRFileMgr::ObjectType() const { return kObjectType; }

cRFileMgr* cRFileMgr::sharedRecentFileManager() {
    static cRFileMgr* shared = new cRFileMgr;
    return shared;
}

void RecentFilesHost_Set(IRecentFilesHost* host) { gHost = host; }

IRecentFilesHost* RecentFilesHost_Get() { return gHost; }

// The first call without a stored maximum also writes the default to the file. A stored value out
// of range is clamped on return only.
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
    // The oldest entries are at the end and go first: lowering the maximum from 10 to 4 drops
    // entries 5 to 10.
    if (max < previous && prefs.hasList && Long(prefs.entries.size()) > max)
        prefs.entries.resize(size_t(max));
    prefs.Save();
}

// Rebuilds the list with the file in front and leaves out its older entry. Files are compared by
// device and inode, so one that was renamed is still recognised.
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
    std::vector<char> dead{0};
    for (size_t i = 0; i < prefs.entries.size(); ++i) {
        // Stops before resolving, so entries that would not be kept are not searched for.
        if (Long(list.size()) >= max) break;
        FSRef ref;
        bool changed = false;
        if (ResolveEntry(prefs, i, ref, changed) && ref.dev == info->mFSRef.dev &&
            ref.ino == info->mFSRef.ino)
            continue;
        list.push_back(prefs.entries[i]);
        dead.push_back(prefs.IsDead(i) ? 1 : 0);
    }
    // The list starts with the new entry, so it can exceed the maximum only when that is 0; it
    // then ends up empty.
    if (Long(list.size()) > max) {
        list.resize(size_t(max));
        dead.resize(size_t(max));
    }
    prefs.hasList = true;
    prefs.entries = std::move(list);
    prefs.dead = std::move(dead);
    prefs.Save();
}

Long cRFileMgr::RFileMgr_Num_Files() {
    rRecentFiles prefs = rRecentFiles::Load();
    return prefs.hasList ? Long(prefs.entries.size()) : 0;
}

// The index starts at 1, and the caller owns the result. Null means a bad index or a file not
// found.
cFileInfo* cRFileMgr::RFileMgr_Get_File(Long index) {
    rRecentFiles prefs = rRecentFiles::Load();
    if (index < 1 || index > Long(prefs.entries.size())) return nullptr;
    FSRef ref;
    bool changed = false;
    const bool found = ResolveEntry(prefs, size_t(index - 1), ref, changed);
    // Saved for a failure too, so the dead mark lasts and the next call does not repeat the
    // search.
    if (changed) prefs.Save();
    return found ? new cFileInfo(ref) : nullptr;
}

void cRFileMgr::RFileMgr_Open_Most_Recent() {
    // Adopt takes over the new info's reference, so it is released on each return.
    auto info = ZOV::RetainPointer<cFileInfo>::Adopt(RFileMgr_Get_File(1));
    if (!info) return;
    if (!RFileMgr_ActivateIfOpen(info.get())) RFileMgr_OpenFile(info.get());
}

// The maximum stays; only the list is marked absent.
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

// True means the document is open already, even if its window could not be found, which keeps
// RFileMgr_Open_Most_Recent from opening it twice.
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
