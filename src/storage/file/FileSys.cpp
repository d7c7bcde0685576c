/*
 * Answers questions about paths, takes them apart and converts their style, and creates empty
 * files and folders. While a LookScope lives on a thread, Look and BirthTime answer from what Kept
 * recorded when a path was first asked about; without one they ask the system. The functions that
 * create an item call ForgetLooks first, since a kept "not found" would otherwise outlive the
 * creation. The FSRef methods at the end rest on Look and so see kept answers too.
 */
#include "storage/file/detail/FileSys.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "storage/file/FileErrors.h"
#include "storage/file/FileRefs.h"

namespace fs = std::filesystem;

namespace {

// One path's answer, kept whether or not the item was found: error holds the errno of the failed
// stat, so that Look can hand it back.
struct Seen {
    std::string path;
    bool found = false;
    int error = 0;
    struct stat st {};
    // The birth time, asked for on its own.
    bool birthAsked = false, birthKept = false;
    // Has meaning only with birthKept. birthAsked without birthKept says that the question got no
    // answer and is not put again.
    std::uint64_t birthSec = 0;
    ULong birthNsec = 0;
};

// A scope's paths: a handful (a file, its folder), looked up in order.
struct Looks {
    std::vector<Seen> seen;
};
// Null outside a scope. Being per thread it needs no lock, and a scope on one thread leaves the
// looks of others alone.
thread_local Looks* tLooks = nullptr;

// Beyond this many paths a scope asks the system again, so that it never grows.
constexpr size_t kMostPaths = 16;

// Rebuilds the device number with makedev, so that it compares equal to the st_dev of a plain
// stat; FSRef and the folder ids depend on that.
struct stat StatOf(const struct statx& sx) {
    struct stat st {};
    st.st_dev = makedev(sx.stx_dev_major, sx.stx_dev_minor);
    st.st_ino = ino_t(sx.stx_ino);
    st.st_mode = mode_t(sx.stx_mode);
    st.st_nlink = nlink_t(sx.stx_nlink);
    st.st_uid = uid_t(sx.stx_uid);
    st.st_gid = gid_t(sx.stx_gid);
    st.st_rdev = makedev(sx.stx_rdev_major, sx.stx_rdev_minor);
    st.st_size = off_t(sx.stx_size);
    st.st_blksize = blksize_t(sx.stx_blksize);
    st.st_blocks = blkcnt_t(sx.stx_blocks);
    st.st_atim.tv_sec = time_t(sx.stx_atime.tv_sec);
    st.st_atim.tv_nsec = long(sx.stx_atime.tv_nsec);
    st.st_mtim.tv_sec = time_t(sx.stx_mtime.tv_sec);
    st.st_mtim.tv_nsec = long(sx.stx_mtime.tv_nsec);
    st.st_ctim.tv_sec = time_t(sx.stx_ctime.tv_sec);
    st.st_ctim.tv_nsec = long(sx.stx_ctime.tv_nsec);
    return st;
}

// Returns the scope's record of a path, filling it at the first request, or null without a scope
// or with a full one; the caller then asks the system itself. The pointer holds only until the
// next Kept, which may grow the vector, or until ForgetLooks. Paths are matched as text, so "/a"
// and "/a/" get separate records.
Seen* Kept(const std::string& path) {
    if (!tLooks) return nullptr;
    for (Seen& s : tLooks->seen)
        if (s.path == path) return &s;
    if (tLooks->seen.size() >= kMostPaths) return nullptr;
    Seen& s = tLooks->seen.emplace_back();
    s.path = path;
    // One call learns the item and its birth time, which a file's identity asks for next; only a
    // symbolic link is looked at again, to follow it as stat does.
    struct statx sx;
    if (statx(AT_FDCWD, path.c_str(), AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS | STATX_BTIME, &sx) == 0 &&
        (sx.stx_mask & STATX_BASIC_STATS) == STATX_BASIC_STATS) {
        s.birthAsked = true;
        if (sx.stx_mask & STATX_BTIME) {
            s.birthKept = true;
            s.birthSec = std::uint64_t(sx.stx_btime.tv_sec);
            s.birthNsec = ULong(sx.stx_btime.tv_nsec);
        }
        if (!S_ISLNK(sx.stx_mode)) {
            s.found = true;
            s.st = StatOf(sx);
            return &s;
        }
    }
    // Reached when statx failed or told too little, and for a symbolic link. For a link st
    // describes the target, while the birth time kept above is the link's own, the same one
    // AskBirthTime gives.
    s.found = stat(path.c_str(), &s.st) == 0;
    s.error = s.found ? 0 : errno;
    return &s;
}

bool AskBirthTime(const std::string& path, std::uint64_t& sec, ULong& nsec) {
    struct statx sx;
    if (statx(AT_FDCWD, path.c_str(), AT_SYMLINK_NOFOLLOW, STATX_BTIME, &sx) != 0 ||
        !(sx.stx_mask & STATX_BTIME))
        return false;
    sec = std::uint64_t(sx.stx_btime.tv_sec);
    nsec = ULong(sx.stx_btime.tv_nsec);
    return true;
}

}  // namespace

namespace FileSys {

// Behaves like stat, errno included, so a caller can treat a kept failure and a fresh one alike.
bool Look(const std::string& path, struct stat& st) {
    Seen* s = Kept(path);
    if (!s) return stat(path.c_str(), &st) == 0;
    if (!s->found) {
        errno = s->error;
        return false;
    }
    st = s->st;
    return true;
}

bool BirthTime(const std::string& path, std::uint64_t& sec, ULong& nsec) {
    Seen* s = Kept(path);
    if (!s) return AskBirthTime(path, sec, nsec);
    // Still unasked only when the first statx failed or lacked a basic field.
    if (!s->birthAsked) {
        s->birthAsked = true;
        s->birthKept = AskBirthTime(path, s->birthSec, s->birthNsec);
    }
    if (!s->birthKept) return false;
    sec = s->birthSec;
    nsec = s->birthNsec;
    return true;
}

// Only the outermost scope on a thread makes and frees the table. An inner one shares it and its
// end changes nothing, so code that opens a scope may be called inside another.
LookScope::LookScope() : mOuter(tLooks == nullptr) {
    if (mOuter) tLooks = new Looks;
}

LookScope::~LookScope() {
    if (!mOuter) return;
    delete tLooks;
    tLooks = nullptr;
}

// Empties the table but leaves the scope open: later looks ask the system once more and are kept
// again.
void ForgetLooks() {
    if (tLooks) tLooks->seen.clear();
}

int LooksKept() { return tLooks ? int(tLooks->seen.size()) : 0; }

namespace {
// Whether an absolute path is already in the form Normalize gives: no empty, "." or ".."
// component and no '/' at the end (the paths of a document and its folder nearly always are,
// and they are normalized many times over as a document is opened).
bool IsNormalAbsolute(const std::string& p) {
    if (p.empty() || p[0] != '/') return false;
    if (p.size() == 1) return true;
    if (p.back() == '/') return false;
    // Walks the components between slashes. "/a//b" fails at a component of length 0 and "/a/.."
    // at one of two dots, while "/a/..b" passes because its last component has length 3.
    for (size_t start = 1; start <= p.size();) {
        size_t end = p.find('/', start);
        if (end == std::string::npos) end = p.size();
        const size_t n = end - start;
        if (n == 0 || (n == 1 && p[start] == '.') || (n == 2 && p[start] == '.' && p[start + 1] == '.'))
            return false;
        start = end + 1;
    }
    return true;
}
}  // namespace

// Works on the text alone: ".." takes away the component before it, even where that is a symbolic
// link. "/a/b/../c/" becomes "/a/c". A relative path starts from the current folder, and the
// result is empty when that folder cannot be told.
std::string Normalize(const std::string& path) {
    if (path.empty() || IsNormalAbsolute(path)) return path;
    std::error_code ec;
    fs::path p(path);
    if (!p.is_absolute()) {
        p = fs::absolute(p, ec);
        if (ec) return std::string();
    }
    std::string s = p.lexically_normal().string();
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

bool Exists(const std::string& path) {
    struct stat st;
    return !path.empty() && Look(path, st);
}

bool IsDir(const std::string& path) {
    struct stat st;
    return !path.empty() && Look(path, st) && S_ISDIR(st.st_mode);
}

bool Exists(const std::string& path, bool& isDir) {
    struct stat st;
    const bool exists = !path.empty() && Look(path, st);
    isDir = exists && S_ISDIR(st.st_mode);
    return exists;
}

// "/a/b" gives "/a", while "/a" and "/" both give "/". A trailing '/' counts as a separator, so
// "/a/" gives "/a"; normalize first.
std::string Parent(const std::string& path) {
    auto slash = path.rfind('/');
    if (slash == std::string::npos) return std::string();
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string Leaf(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Leading separators of the name are dropped, so an absolute name still lands under the folder:
// "/a" and "/b" give "/a/b". An empty name gives the folder itself, which cFileInfo uses for a
// folder named by its own ids.
std::string Join(const std::string& folder, const std::string& name) {
    size_t skip = 0;
    while (skip < name.size() && (name[skip] == '/' || name[skip] == ':')) ++skip;
    std::string tail = name.substr(skip);
    if (tail.empty()) return folder;
    if (folder.empty()) return tail;
    return folder.back() == '/' ? folder + tail : folder + "/" + tail;
}

// In style 1 ':' is the separator, so a ':' inside a name has to change places with '/': the
// folder "/x/a:b" becomes "x:a/b:". In each style a folder ends with the separator.
std::string ToStyle(const std::string& posix, Long style, bool isDir) {
    std::string s = posix;
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    if (style == 1) {
        // The root stands for the one volume; its components follow with ':' between them.
        std::string out;
        size_t i = s[0] == '/' ? 1 : 0;
        for (; i < s.size(); ++i) out.push_back(s[i] == '/' ? ':' : (s[i] == ':' ? '/' : s[i]));
        if (isDir && (out.empty() || out.back() != ':')) out.push_back(':');
        return out;
    }
    if (style == 2) {
        for (char& c : s)
            if (c == '/') c = '\\';
        if (isDir && (s.empty() || s.back() != '\\')) s.push_back('\\');
        return s;
    }
    if (isDir && (s.empty() || s.back() != '/')) s.push_back('/');
    return s;
}

// Style 1 swaps the two characters back and restores the leading '/': "x:a/b" becomes "/x/a:b". A
// folder's closing ':' turns into a closing '/', which stays.
std::string FromStyle(const std::string& styled, Long style) {
    if (styled.empty()) return styled;
    std::string s = styled;
    if (style == 1) {
        std::string out = "/";
        for (char c : s) out.push_back(c == ':' ? '/' : (c == '/' ? ':' : c));
        return out;
    }
    if (style == 2) {
        for (char& c : s)
            if (c == '\\') c = '/';
    }
    return s;
}

Int CreateEmptyFile(const std::string& path) {
    ForgetLooks();
    // O_EXCL makes an existing item an error, so this never opens or empties a file that is
    // already there.
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return FileErr::FromErrno();
    if (close(fd) != 0) return FileErr::FromErrno();
    return FileErr::kNoErr;
}

Int MakeFolder(const std::string& path, unsigned mode) {
    ForgetLooks();
    if (mkdir(path.c_str(), mode_t(mode)) == 0) return FileErr::kNoErr;
    // Saved at once because the look in IsDir may set errno anew. A folder that already exists
    // counts as success; anything else at that path keeps EEXIST.
    int err = errno;
    if (err == EEXIST && IsDir(path)) return FileErr::kNoErr;
    return FileErr::FromErrno(err);
}

unsigned Umask() {
    // The status file tells the mask without changing it, which umask() cannot.
    if (FILE* f = std::fopen("/proc/self/status", "r")) {
        char line[256];
        unsigned mask = 0;
        bool found = false;
        while (std::fgets(line, sizeof line, f))
            if (std::sscanf(line, "Umask: %o", &mask) == 1) {
                found = true;
                break;
            }
        std::fclose(f);
        if (found) return mask;
    }
    // Used when the status file cannot be opened or has no such line. The mask is 022 between the
    // two calls, for the whole process.
    mode_t m = umask(022);
    umask(m);
    return unsigned(m);
}

}  // namespace FileSys

// Both numbers must match: a file replaced by a rename keeps its path but has another inode, so a
// reference to the former one stops being valid.
bool FSRef::IsValid() const {
    struct stat st;
    return IsSet() && FileSys::Look(path, st) && std::uint64_t(st.st_dev) == dev &&
           std::uint64_t(st.st_ino) == ino;
}

bool FSRef::IsDirectory() const { return IsValid() && FileSys::IsDir(path); }

// Writes to out only on success. For a symbolic link the kept path is the link's, while the device
// and inode are those of its target.
bool FSRef::Make(const std::string& path, FSRef& out) {
    std::string p = FileSys::Normalize(path);
    struct stat st;
    if (p.empty() || !FileSys::Look(p, st)) return false;
    out.path = p;
    out.dev = std::uint64_t(st.st_dev);
    out.ino = std::uint64_t(st.st_ino);
    return true;
}
