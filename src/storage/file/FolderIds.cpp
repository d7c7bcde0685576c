/*
 * Gives devices and folders the numbers by which an FSSpec names them, and turns such numbers back
 * into a path. IdsOf registers a folder the first time it is asked about; PathOf knows registered
 * folders only. The table lives in memory behind one lock, so its numbers mean nothing in another
 * run.
 */
#include "storage/file/detail/FolderIds.h"

#include <sys/stat.h>

#include <map>
#include <mutex>
#include <vector>

#include "storage/file/FileErrors.h"
#include "storage/file/detail/FileSys.h"

namespace {

struct Folder {
    std::uint64_t dev;
    std::uint64_t ino;
    Int vRefNum;
    std::string path;
};

struct FolderIdsTable {
    std::mutex lock;
    std::vector<std::uint64_t> devices;  // volume -100 - i is devices[i]
    std::map<std::pair<std::uint64_t, std::uint64_t>, Long> byIdentity;
    std::map<Long, Folder> byId;
    // Ids start above the small numbers that classic volumes gave their root folders.
    Long nextId = 100;
};

FolderIdsTable& FolderIdsTheTable() {
    static FolderIdsTable t;
    return t;
}

constexpr Int kFirstVolume = -100;

// The caller must hold the lock. Devices are never removed, so a number keeps its meaning: the
// second device seen sits at index 1 and is volume -101.
Int VolumeLocked(FolderIdsTable& t, std::uint64_t dev) {
    for (size_t i = 0; i < t.devices.size(); ++i)
        if (t.devices[i] == dev) return Int(kFirstVolume - Int(i));
    t.devices.push_back(dev);
    return Int(kFirstVolume - Int(t.devices.size() - 1));
}

}  // namespace

namespace FolderIds {

Int VolumeOf(std::uint64_t dev) {
    FolderIdsTable& t = FolderIdsTheTable();
    std::lock_guard<std::mutex> g(t.lock);
    return VolumeLocked(t, dev);
}

bool IdsOf(const std::string& path, Int& vRefNum, Long& dirID) {
    struct stat st;
    if (path.empty() || !FileSys::Look(path, st) || !S_ISDIR(st.st_mode)) return false;
    FolderIdsTable& t = FolderIdsTheTable();
    std::lock_guard<std::mutex> g(t.lock);
    vRefNum = VolumeLocked(t, std::uint64_t(st.st_dev));
    auto key = std::make_pair(std::uint64_t(st.st_dev), std::uint64_t(st.st_ino));
    auto it = t.byIdentity.find(key);
    if (it != t.byIdentity.end()) {
        dirID = it->second;
        // The same folder reached by another path or after a move keeps its id; the latest path
        // replaces the old one, so that PathOf can find it.
        t.byId[dirID].path = path;
        return true;
    }
    dirID = t.nextId++;
    t.byIdentity[key] = dirID;
    t.byId[dirID] = Folder{key.first, key.second, vRefNum, path};
    return true;
}

Int PathOf(Int vRefNum, Long dirID, std::string& path) {
    FolderIdsTable& t = FolderIdsTheTable();
    Folder f;
    {
        std::lock_guard<std::mutex> g(t.lock);
        // Volume -101 gives index -100 + 101 = 1. Zero and positive numbers give a negative index
        // and are refused.
        Long index = Long(kFirstVolume) - Long(vRefNum);
        if (index < 0 || index >= Long(t.devices.size())) return FileErr::kNoVolume;
        auto it = t.byId.find(dirID);
        if (it == t.byId.end() || it->second.vRefNum != vRefNum) return FileErr::kDirNotFound;
        f = it->second;
    }
    // The entry was copied so that the disk is looked at without the lock. Another folder may
    // stand at the path by now, hence the identity check.
    struct stat st;
    if (!FileSys::Look(f.path, st) || !S_ISDIR(st.st_mode) || std::uint64_t(st.st_dev) != f.dev ||
        std::uint64_t(st.st_ino) != f.ino)
        return FileErr::kDirNotFound;
    path = f.path;
    return FileErr::kNoErr;
}

}  // namespace FolderIds
