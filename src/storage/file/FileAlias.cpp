#include "storage/file/detail/FileAlias.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cstring>
#include <deque>
#include <string>
#include <utility>

#include "core/mem/cHdl.h"
#include "storage/file/detail/FileSys.h"

namespace {

// Alias record of this program, big-endian on every machine:
//   0  ULong  'VAls'
//   4  UInt   version, 1
//   6  UInt   0
//   8  ULong  device, high half      12  ULong  device, low half
//  16  ULong  inode, high half       20  ULong  inode, low half
//  24  ULong  birth time, seconds, high half   28  ULong  birth time, seconds, low half
//  32  ULong  birth time, nanoseconds (all three 0 when the file system keeps none)
//  36  ULong  byte count n of the path
//  40  n      the absolute path, UTF-8
//      one 0 byte when n is odd, so the record is a whole number of UTF-16 units
constexpr ULong kSignature = FOUR_CC("VAls");
constexpr UInt kVersion = 1;
constexpr Long kHeadSize = 40;

// Classic alias record (version 2), big-endian: 4 UInt record size, 6 UInt version,
// 50 the item's name as a length byte and up to 63 bytes of Mac Roman text.
constexpr UInt kClassicVersion = 2;
constexpr Long kClassicNameOffset = 50;

// The search for a moved item: how far below and above its old folder, and how many entries.
constexpr int kSearchDepth = 3;
constexpr int kSearchLevelsUp = 1;
constexpr long kSearchEntries = 20000;

void PutU32(char* p, ULong v) {
    p[0] = char(v >> 24);
    p[1] = char(v >> 16);
    p[2] = char(v >> 8);
    p[3] = char(v);
}
void PutU16(char* p, UInt v) {
    p[0] = char(v >> 8);
    p[1] = char(v);
}
ULong GetU32(const char* p) {
    auto b = reinterpret_cast<const unsigned char*>(p);
    return (ULong(b[0]) << 24) | (ULong(b[1]) << 16) | (ULong(b[2]) << 8) | ULong(b[3]);
}
UInt GetU16(const char* p) {
    auto b = reinterpret_cast<const unsigned char*>(p);
    return UInt((b[0] << 8) | b[1]);
}

struct Parsed {
    std::string path;
    std::uint64_t dev = 0, ino = 0;
    std::uint64_t birthSec = 0;
    ULong birthNsec = 0;
};

using FileSys::BirthTime;

// Whether the item at path is the recorded one: same device and inode, and, since inode
// numbers are reused, the same birth time or (where none is kept) the same name.
bool SameItem(const Parsed& p, const std::string& path, std::uint64_t dev, std::uint64_t ino) {
    if (dev != p.dev || ino != p.ino) return false;
    std::uint64_t sec = 0;
    ULong nsec = 0;
    if (p.birthSec || p.birthNsec)
        return BirthTime(path, sec, nsec) && sec == p.birthSec && nsec == p.birthNsec;
    auto slash = path.rfind('/');
    return path.substr(slash + 1) == p.path.substr(p.path.rfind('/') + 1);
}

bool ParseOwn(const char* a, Long size, Parsed& out) {
    if (!a || size < kHeadSize || GetU32(a) != kSignature || GetU16(a + 4) != kVersion) return false;
    ULong n = GetU32(a + 36);
    if (n == 0 || n > ULong(size - kHeadSize)) return false;
    out.dev = (std::uint64_t(GetU32(a + 8)) << 32) | GetU32(a + 12);
    out.ino = (std::uint64_t(GetU32(a + 16)) << 32) | GetU32(a + 20);
    out.birthSec = (std::uint64_t(GetU32(a + 24)) << 32) | GetU32(a + 28);
    out.birthNsec = GetU32(a + 32);
    out.path.assign(a + kHeadSize, n);
    return out.path[0] == '/';
}

std::string ParentOf(const std::string& path) {
    auto slash = path.rfind('/');
    if (slash == std::string::npos || slash == 0) return "/";
    return path.substr(0, slash);
}

// Breadth-first below root, on root's device, without following links.
bool FindIdentity(const std::string& root, const Parsed& p, const std::string& skip, std::string& found,
                  long& budget) {
    std::deque<std::pair<std::string, int>> queue{{root, 0}};
    while (!queue.empty() && budget > 0) {
        auto [folder, depth] = queue.front();
        queue.pop_front();
        if (folder == skip) continue;
        DIR* d = opendir(folder.c_str());
        if (!d) continue;
        while (dirent* e = readdir(d)) {
            if (--budget <= 0) break;
            if (!std::strcmp(e->d_name, ".") || !std::strcmp(e->d_name, "..")) continue;
            std::string child = folder == "/" ? "/" + std::string(e->d_name) : folder + "/" + e->d_name;
            struct stat st;
            if (lstat(child.c_str(), &st) != 0 || std::uint64_t(st.st_dev) != p.dev) continue;
            if (!S_ISLNK(st.st_mode) &&
                SameItem(p, child, std::uint64_t(st.st_dev), std::uint64_t(st.st_ino))) {
                found = child;
                closedir(d);
                return true;
            }
            if (S_ISDIR(st.st_mode) && depth + 1 <= kSearchDepth) queue.emplace_back(child, depth + 1);
        }
        closedir(d);
    }
    return false;
}

bool SearchNear(const Parsed& p, std::string& found) {
    std::string folder = ParentOf(p.path);
    struct stat st;
    while (folder != "/" && stat(folder.c_str(), &st) != 0) folder = ParentOf(folder);
    long budget = kSearchEntries;
    std::string searched;
    for (int up = 0; up <= kSearchLevelsUp && folder != "/"; ++up) {
        // Shared folders such as the system's temporary folder (sticky) hold other people's files.
        if (stat(folder.c_str(), &st) != 0 || (st.st_mode & S_ISVTX)) break;
        if (FindIdentity(folder, p, searched, found, budget)) return true;
        searched = folder;
        folder = ParentOf(folder);
    }
    return false;
}

}  // namespace

namespace FileAlias {

char* Create(const FSRef& ref, Long* size) {
    if (size) *size = 0;
    if (!ref.IsValid()) return nullptr;
    const std::string& path = ref.path;
    Long n = Long(path.size());
    Long total = kHeadSize + n + (n & 1);
    char* a = NEW_HDL(total);
    if (!a) return nullptr;
    std::memset(a, 0, size_t(total));
    PutU32(a, kSignature);
    PutU16(a + 4, kVersion);
    PutU32(a + 8, ULong(ref.dev >> 32));
    PutU32(a + 12, ULong(ref.dev));
    PutU32(a + 16, ULong(ref.ino >> 32));
    PutU32(a + 20, ULong(ref.ino));
    std::uint64_t sec = 0;
    ULong nsec = 0;
    BirthTime(path, sec, nsec);
    PutU32(a + 24, ULong(sec >> 32));
    PutU32(a + 28, ULong(sec));
    PutU32(a + 32, nsec);
    PutU32(a + 36, ULong(n));
    std::memcpy(a + kHeadSize, path.data(), size_t(n));
    if (size) *size = total;
    return a;
}

bool Resolve(const char* alias, Long size, FSRef& out, bool searchNear) {
    Parsed p;
    if (!ParseOwn(alias, size, p)) return false;
    FSRef at;
    bool there = FSRef::Make(p.path, at);
    if (there && SameItem(p, at.path, at.dev, at.ino)) {
        out = at;
        return true;
    }
    std::string moved;
    if (searchNear && SearchNear(p, moved) && FSRef::Make(moved, out)) return true;
    if (there) {
        out = at;
        return true;
    }
    return false;
}

bool ItemName(const char* alias, Long size, cStr& out) {
    Parsed p;
    if (ParseOwn(alias, size, p)) {
        auto slash = p.path.rfind('/');
        out.Str_Cpy(p.path.substr(slash + 1));
        return !out.Str_Empty();
    }
    if (!alias || size < kClassicNameOffset + 1 || GetU16(alias + 6) != kClassicVersion) return false;
    if (Long(GetU16(alias + 4)) > size) return false;
    auto len = static_cast<unsigned char>(alias[kClassicNameOffset]);
    if (len == 0 || len > 63 || kClassicNameOffset + 1 + len > size) return false;
    out.Str_Cpy_Pascal(reinterpret_cast<const unsigned char*>(alias + kClassicNameOffset));
    return !out.Str_Empty();
}

}  // namespace FileAlias
