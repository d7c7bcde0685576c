/*
 * Does the disk work of cFileInfo: existence tests, creating, deleting, reading and writing,
 * folder walks, temporary folders and mail attachments. Methods that work by name first turn the
 * object's volume, folder id and name into a POSIX path, then act through FileSys or system calls.
 * Open files go by a reference number from FileRefNums, which is looked up again as a descriptor
 * on each use. Read, Write, SetPos and SetEOF share that descriptor's file mark, so their order
 * matters. A number obtained from one of the open methods has to go back through
 * FileInfo_File_Close.
 */
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <set>
#include <utility>
#include <vector>

#include "core/clip/GUID.h"
#include "core/log/W_Bug.h"
#include "core/mem/cHdl.h"
#include "core/platform/UZOVUtils.h"
#include "core/platform/cLauncher.h"
#include "core/text/cStr.h"
#include "storage/appdata/StandardFolders.h"
#include "storage/file/FileErrors.h"
#include "storage/file/cFileInfo.h"
#include "storage/file/detail/FileRefNums.h"
#include "storage/file/detail/FileSys.h"
#include "storage/file/detail/FolderIds.h"
#include "storage/file/detail/SafeWrite.h"

namespace {

// A null name becomes an empty string, so callers treat no name and an empty name alike.
std::string UTF8(const cStr* s) { return s ? FileInfo_UTF8(*s) : std::string(); }

// The path named by (volume, folder id, name); with no folder reference the name is a path.
std::string PathOf(Int vRefNum, Long dirID, const std::string& name) {
    if (vRefNum == 0 && dirID == 0) return FileSys::Normalize(name);
    std::string folder;
    // An empty result tells the caller that the folder reference did not resolve.
    if (FolderIds::PathOf(vRefNum, dirID, folder) != 0) return std::string();
    return FileSys::Normalize(FileSys::Join(folder, name));
}

// The lookup's result is dropped: when the parent folder has no ids, the spec simply keeps its old
// content.
void FillSpec(const std::string& path, FSSpec* fsSpec) {
    if (!fsSpec) return;
    cStr p;
    p.Str_Cpy(path);
    cFileInfo::FileInfo_GetFSSpecsFromPath(p, fsSpec, nullptr);
}

// Works on UTF-8 bytes, not characters: a blank (0x20) becomes "%20", and a two-byte letter such
// as C3 A9 becomes "%C3%A9". The slash stays plain so that the path keeps its components.
std::string UrlEscaped(const std::string& path) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    // The bytes must be unsigned, or those from 0x80 up would give negative indexes into hex.
    for (unsigned char c : path) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                     std::strchr("/-._~", c) != nullptr;
        if (plain) {
            out.push_back(char(c));
        } else {
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    return out;
}

using Visited = std::set<std::pair<std::uint64_t, std::uint64_t>>;

// Walks depth first, in the order readdir gives. The callback gets the cFileInfo of the folder
// that holds the file, plus the file's name; subfolders are entered but not reported. A nonzero
// answer or an error in a subfolder ends the whole walk, since each level passes it up.
Int WalkFolder(cFileInfo* info, const std::string& folder, cFileInfo::tWalkProc callback, char* data,
               Visited& visited) {
    struct stat st;
    if (stat(folder.c_str(), &st) != 0) return FileErr::FromErrno();
    if (!S_ISDIR(st.st_mode)) return FileErr::kDirNotFound;
    // A folder reached twice (a bind mount of an ancestor) is not walked again.
    if (!visited.insert({std::uint64_t(st.st_dev), std::uint64_t(st.st_ino)}).second) return 0;
    DIR* d = opendir(folder.c_str());
    if (!d) return FileErr::FromErrno();
    Int result = 0;
    for (;;) {
        // readdir returns null both at the end and on failure, and only errno tells them apart, so
        // it has to be cleared before each call.
        errno = 0;
        dirent* e = readdir(d);
        if (!e) {
            if (errno) result = FileErr::FromErrno();
            break;
        }
        std::string name = e->d_name;
        // Leaves out hidden items and also "." and "..", the second of which would lead the walk
        // up out of the folder.
        if (name.empty() || name[0] == '.') continue;
        cStr entryName;
        entryName.Str_Cpy(name);
        W_Bug("I GOT: ", entryName);
        std::string child = FileSys::Join(folder, name);
        struct stat cst;
        // lstat does not follow links, so a link to a folder is reported as a file and not
        // entered. An item that vanished since readdir is skipped.
        if (lstat(child.c_str(), &cst) != 0) continue;
        if (S_ISDIR(cst.st_mode)) {
            Int v = 0;
            Long id = 0;
            if (!FolderIds::IdsOf(child, v, id)) continue;
            // This object lives only while its folder is walked, so a callback must not keep the
            // pointer.
            cFileInfo sub(v, id, nullptr);
            // The directory stream of this level stays open during the descent, so each level of
            // depth holds one more descriptor.
            Int err = WalkFolder(&sub, child, callback, data, visited);
            if (err) {
                result = err;
                break;
            }
            continue;
        }
        W_Bug("FOUND FILE: ", entryName);
        if (callback) {
            Long r = callback(info, &entryName, false, data);
            if (r != 0) {
                result = Int(r);
                break;
            }
        }
    }
    closedir(d);
    return result;
}

// A folder of the temporary tree: made 0700 when missing, and refused unless it is a real
// folder of this user that nobody else can write.
Int OwnPrivateFolder(const std::string& path) {
    if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return FileErr::FromErrno();
    struct stat st;
    // An existing item got past mkdir's EEXIST and is checked here. lstat makes a symbolic link
    // fail the folder test instead of being judged by its target.
    if (lstat(path.c_str(), &st) != 0) return FileErr::FromErrno();
    // 022 masks the write bits of group and others: mode 0755 leaves 0 and passes, mode 0775
    // leaves 020 and is refused.
    if (!S_ISDIR(st.st_mode) || st.st_uid != getuid() || (st.st_mode & 022) != 0) return FileErr::kPermission;
    return 0;
}

// The user's cache folder: $XDG_CACHE_HOME when it is absolute, else ~/.cache.
std::string CacheItemsBase() {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    if (cache && cache[0] == '/') return FileSys::Normalize(cache);
    return FileSys::Join(StandardFolders::Home(), ".cache");
}

// Where temporary folders go: the session's runtime folder, which only this user can enter and
// which goes at logout; else the cache folder.
std::string TemporaryItemsBase() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && runtime[0] == '/' && FileSys::IsDir(runtime)) return FileSys::Normalize(runtime);
    return CacheItemsBase();
}

// Makes the folder and any missing parents, each new one 0700.
Int OwnFolderChain(const std::string& path) {
    // An existing folder ends the recursion. With only /home/u present, /home/u/.cache/x first
    // recurses to make .cache and then makes x.
    if (FileSys::IsDir(path)) return 0;
    const std::string parent = FileSys::Parent(path);
    if (!parent.empty() && parent != path) {
        Int err = OwnFolderChain(parent);
        if (err) return err;
    }
    // EEXIST is let through because another process may have made the folder in the meantime; the
    // IsDir test after it settles whether it really is one.
    if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return FileErr::FromErrno();
    return FileSys::IsDir(path) ? 0 : FileErr::kDirNotFound;
}

// The name CreateNewTemporaryFolder gives: a GUID text, '-' and mkdtemp's six characters.
bool IsTemporaryFolderName(const std::string& name) {
    // The length must be 43 with '-' at index 36. Testing this first keeps the fixed indexes below
    // in range. The match has to stay strict, because folders with a matching name are candidates
    // for recursive removal.
    if (name.size() != 36 + 1 + 6 || name[36] != '-') return false;
    for (size_t i = 0; i < 36; ++i) {
        const char c = name[i];
        // The dashes split the 36 characters into groups of 8, 4, 4, 4 and 12 hex digits.
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? c != '-' : !std::isxdigit(static_cast<unsigned char>(c))) return false;
    }
    for (size_t i = 37; i < name.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
    return true;
}

}  // namespace

// The name is looked up inside the object's path only when that path is a folder; otherwise it is
// ignored and the answer is about the object itself.
bool cFileInfo::FileInfo_File_Exists(const cStr* name) {
    cStr full;
    FileInfo_FullPathName(&full, kPathStylePOSIX);
    std::string path = FileSys::Normalize(FileInfo_UTF8(full));
    if (path.empty()) return false;
    if (name && !name->Str_Empty() && FileSys::IsDir(path)) path = FileSys::Join(path, UTF8(name));
    return FileSys::Exists(path);
}

bool cFileInfo::FileInfo_File_Exists(Int vRefNum, Long dirID, const cStr* name) {
    std::string path = PathOf(vRefNum, dirID, UTF8(name));
    return !path.empty() && FileSys::Exists(path);
}

// With a name, an item of either kind counts; without one, the object itself must be a folder. A
// valid stored reference is preferred to a path worked out anew.
bool cFileInfo::FileInfo_Directory_Exists(const cStr* name) {
    if (mExists && mFSRef.IsValid()) {
        if (name && !name->Str_Empty()) return FileSys::Exists(FileSys::Join(mFSRef.path, UTF8(name)));
        return FileSys::IsDir(mFSRef.path);
    }
    std::string path = ItemPath();
    if (path.empty()) return false;
    if (name && !name->Str_Empty()) return FileSys::Exists(FileSys::Join(path, UTF8(name)));
    return FileSys::IsDir(path);
}

// Without a name this makes the object's own folder. With a name it makes sure the object's folder
// is there first, then makes the named folder inside it.
Int cFileInfo::FileInfo_Directory_Create(const cStr* name) {
    const bool hasName = name && !name->Str_Empty();
    // Neither a name nor a folder reference: there is nothing to create.
    if (!hasName && mName->Str_Empty() && !HasFolderRef()) return -1;
    if (hasName && mExists && mFSRef.IsDirectory()) {
        FSRef out;
        return FileInfo_CreateDirectory(mFSRef, *name, out, nullptr, nullptr);
    }
    cStr full;
    FileInfo_FullPathName(&full, kPathStylePOSIX);
    FSRef folder;
    Int err = FileInfo_MakeFSRef(full, folder, true, true, kPathStylePOSIX);
    if (err || !hasName) return err;
    // FileInfo_MakeFSRef accepts whatever already exists at the path, so a plain file can come
    // back here.
    if (!folder.IsDirectory()) return FileErr::kDirNotFound;
    FSRef out;
    return FileInfo_CreateDirectory(folder, *name, out, nullptr, nullptr);
}

Int cFileInfo::FileInfo_CreateDirectory(const FSRef& parent, const cStr& name, FSRef& out, FSSpec* outSpec,
                                        Long* outDirID) {
    if (name.Str_Empty() || !parent.IsDirectory()) return FileErr::kParam;
    std::string path = FileSys::Join(parent.path, FileInfo_UTF8(name));
    Int err = FileSys::MakeFolder(path, 0777);
    if (err) return err;
    if (!FSRef::Make(path, out)) return FileErr::kNotFound;
    FillSpec(path, outSpec);
    Int v = 0;
    Long id = 0;
    // A folder without ids is still a success; outDirID then keeps its old value.
    if (outDirID && FolderIds::IdsOf(path, v, id)) *outDirID = id;
    return 0;
}

// The two ULong arguments have no effect on the file. A missing parent folder is made, but only
// that one level, as FileInfo_MakeFSRef needs the folder above it to exist.
Int cFileInfo::FileInfo_CreateFile(Int vRefNum, Long dirID, const cStr& name, const ULong&, const ULong&,
                                   FSSpec* outSpec) {
    if (name.Str_Empty()) return FileErr::kParam;
    std::string path = PathOf(vRefNum, dirID, FileInfo_UTF8(name));
    if (path.empty()) return FileErr::kDirNotFound;
    cStr folderPath;
    folderPath.Str_Cpy(FileSys::Parent(path));
    FSRef folder;
    Int err = FileInfo_MakeFSRef(folderPath, folder, true, true, kPathStylePOSIX);
    if (err) return err;
    // An existing item is left untouched and its spec is still filled in. FileInfo_File_OpenNew
    // relies on kExists to know that there is old content to drop.
    if (FileSys::Exists(path)) {
        FillSpec(path, outSpec);
        return FileErr::kExists;
    }
    err = FileSys::CreateEmptyFile(path);
    if (!err) FillSpec(path, outSpec);
    return err;
}

Int cFileInfo::FileInfo_CreateFile(const FSRef& parent, const HFSUniStr255& name, FSRef& out,
                                   FSSpec* outSpec) {
    if (name.length == 0 || !parent.IsDirectory()) return FileErr::kParam;
    // An item that is already there counts as success here, unlike in the overload above, which
    // answers kExists.
    Int err = FileInfo_MakeFSRef(parent, name, out, true);
    if (!err) FillSpec(out.path, outSpec);
    return err;
}

// Creates the file or reuses an existing one, opens it for writing and hands out the reference
// number, or 0 when closeAfter is set.
Int cFileInfo::FileInfo_File_OpenNew(const cStr* name, Int* ref, bool closeAfter) {
    if (ref) *ref = 0;
    cStr joined;
    if (name && !name->Str_Empty())
        FileInfo_VDate_FileName(name, &joined);
    else
        joined.Str_Cpy(mName);
    Int made = FileInfo_CreateFile(mVRefNum, mDirID, joined, mCreator, mType, nullptr);
    if (made != 0 && made != FileErr::kExists) return made;
    Int n = 0;
    Int err = FileRefNums::Open(PathOf(mVRefNum, mDirID, FileInfo_UTF8(joined)), true, false, &n);
    if (err) return err;
    W_Bug("FileInfo_File_OpenNew - opened file ref: ", Long(n));
    // Old content is dropped only after the open succeeded, so a file that cannot be opened for
    // writing keeps its data.
    if (made == FileErr::kExists) err = FileInfo_File_SetEOF(n, 0);
    if (closeAfter) {
        FileInfo_File_Close(n);
        n = 0;
    }
    // When emptying the file failed, the number is still handed out along with the error, and the
    // caller has to close it all the same.
    if (ref) *ref = n;
    return err;
}

Int cFileInfo::FileInfo_File_OpenExisting(const cStr* name, Int* ref, bool readOnly) {
    if (ref) *ref = 0;
    cStr joined;
    FileInfo_VDate_FileName(name, &joined);
    // The joined name serves only this test; the path that is opened comes from ItemPathWith.
    if (joined.Str_Empty() && !HasFolderRef()) return -1;
    std::string path = ItemPathWith(name);
    if (path.empty()) return FileErr::kNotFound;
    return FileRefNums::Open(path, !readOnly, false, ref);
}

Int cFileInfo::FileInfo_File_Close(Int ref) { return FileRefNums::Close(ref); }

namespace {

// Reads count bytes into buffer, at the file mark (which moves) when at is negative, else at that
// offset (the mark stays); count becomes what was read, kEOF when the file ended first.
Int ReadAll(int fd, char* buffer, off_t at, Long* count) {
    const Long want = *count;
    Long done = 0;
    // One read may return less than asked, so the loop goes on until the count is met. Asked for
    // 100 bytes with 30 left, it reads 30, then gets 0, sets count to 30 and returns kEOF. A count
    // of 0 succeeds without a read.
    while (done < want) {
        const ssize_t r = at < 0 ? read(fd, buffer + done, size_t(want - done))
                                 : pread(fd, buffer + done, size_t(want - done), at + off_t(done));
        if (r < 0) {
            // A signal interrupted the call before it read a byte, so it is simply repeated.
            if (errno == EINTR) continue;
            *count = done;
            return FileErr::FromErrno();
        }
        if (r == 0) break;
        done += Long(r);
    }
    *count = done;
    return done < want ? FileErr::kEOF : FileErr::kNoErr;
}

}  // namespace

// The offset is a place in the buffer, not in the file; the file is read at its mark. The buffer
// must hold offset + *count bytes.
Int cFileInfo::FileInfo_File_Read(Int ref, char* buffer, Long offset, Long* count) {
    int fd = FileRefNums::Fd(ref);
    if (fd < 0) return FileErr::kBadRefNum;
    if (!buffer || !count || *count < 0 || offset < 0) return FileErr::kParam;
    return ReadAll(fd, buffer + offset, -1, count);
}

// Here the position is in the file, and the mark that Read and Write use does not move.
Int cFileInfo::FileInfo_File_ReadAt(Int ref, char* buffer, Long at, Long* count) {
    int fd = FileRefNums::Fd(ref);
    if (fd < 0) return FileErr::kBadRefNum;
    if (!buffer || !count || *count < 0 || at < 0) return FileErr::kParam;
    return ReadAll(fd, buffer, off_t(at), count);
}

// As in Read, the offset counts into the buffer and the data goes to the file mark. A null buffer
// is accepted only with a count of 0.
Int cFileInfo::FileInfo_File_Write(Int ref, const char* buffer, Long offset, Long count) {
    int fd = FileRefNums::Fd(ref);
    if (fd < 0) return FileErr::kBadRefNum;
    if (count < 0 || offset < 0 || (!buffer && count > 0)) return FileErr::kParam;
    return count > 0 ? SafeWrite::WriteAll(fd, buffer + offset, count) : FileErr::kNoErr;
}

Int cFileInfo::FileInfo_File_GetEOF(Int ref, Long* size) {
    int fd = FileRefNums::Fd(ref);
    if (fd < 0) return FileErr::kBadRefNum;
    struct stat st;
    if (fstat(fd, &st) != 0) return FileErr::FromErrno();
    // A size that does not fit a Long is refused instead of being cut to a wrong number.
    if (st.st_size > MaxL) return FileErr::kParam;
    if (size) *size = Long(st.st_size);
    return 0;
}

Int cFileInfo::FileInfo_File_SetEOF(Int ref, Long size) {
    int fd = FileRefNums::Fd(ref);
    if (fd < 0) return FileErr::kBadRefNum;
    if (size < 0) return FileErr::kParam;
    // ftruncate leaves the mark alone, so it is moved to the start first. Otherwise a write after
    // shortening the file could land past the new end and leave a gap of zeros.
    if (lseek(fd, 0, SEEK_SET) < 0) return FileErr::FromErrno();
    return ftruncate(fd, off_t(size)) == 0 ? FileErr::kNoErr : FileErr::FromErrno();
}

// Mode 1 counts from the start, 2 from the mark and 3 from the end; another mode changes nothing
// and returns 0. In a file of 100 bytes, mode 3 with -20 goes to 80, while mode 1 with 150 goes to
// 100 and returns kEOF. A target before the start gives kPosition and leaves the mark where it
// was.
Int cFileInfo::FileInfo_File_SetPos(Int ref, Int mode, Long offset) {
    int fd = FileRefNums::Fd(ref);
    if (fd < 0) return FileErr::kBadRefNum;
    struct stat st;
    if (fstat(fd, &st) != 0) return FileErr::FromErrno();
    off_t base;
    switch (mode) {
    case 1:
        base = 0;
        break;
    case 2:
        base = lseek(fd, 0, SEEK_CUR);
        break;
    case 3:
        base = st.st_size;
        break;
    default:
        return 0;
    }
    off_t to = base + off_t(offset);
    if (to < 0) return FileErr::kPosition;
    // A mark past the end stays at the end, as the end-of-file error says.
    Int err = 0;
    if (to > st.st_size) {
        to = st.st_size;
        err = FileErr::kEOF;
    }
    if (lseek(fd, to, SEEK_SET) < 0) return FileErr::FromErrno();
    return err;
}

// Unlike SetPos, this does not stop at the end of the file: a later write beyond it leaves a gap
// that reads as zeros.
Int cFileInfo::FileInfo_File_SetPosWithin(Int ref, Long at) {
    int fd = FileRefNums::Fd(ref);
    if (fd < 0) return FileErr::kBadRefNum;
    if (at < 0) return FileErr::kPosition;
    if (lseek(fd, off_t(at), SEEK_SET) < 0) return FileErr::FromErrno();
    return 0;
}

Int cFileInfo::FileInfo_File_Sync(Int ref) {
    int fd = FileRefNums::Fd(ref);
    if (fd < 0) return FileErr::kBadRefNum;
    return fsync(fd) == 0 ? FileErr::kNoErr : FileErr::FromErrno();
}

// Reads the whole file into a new block that the caller owns and releases with DISP_HDL. On
// failure it returns null and size stays 0.
char* cFileInfo::FileInfo_To_Hdl(const cStr* name, Long* size) {
    if (size) *size = 0;
    Int ref = 0;
    // Reading needs no write permission and must not take the writers' lock.
    if (FileInfo_File_OpenExisting(name, &ref, true) != 0) return nullptr;
    Long n = 0;
    char* block = nullptr;
    if (FileInfo_File_GetEOF(ref, &n) == 0 && FileInfo_File_SetPos(ref, 1, 0) == 0) {
        block = NEW_HDL(n);
        if (block) {
            Long got = n;
            // The file may have shrunk since its size was taken; a block filled only in part is
            // thrown away.
            if (FileInfo_File_Read(ref, block, 0, &got) != 0 && got != n) {
                DISP_HDL(block);
                block = nullptr;
            }
        }
    }
    FileInfo_File_Close(ref);
    if (block && size) *size = n;
    return block;
}

// The stream belongs to the caller, who closes it with fclose; it has no reference number.
FILE* cFileInfo::wfopen(cFileInfo* info, const char* mode) {
    if (!info || !mode) return nullptr;
    cStr full;
    info->FileInfo_FullPathName(&full, kPathStylePOSIX);
    std::string path = FileInfo_UTF8(full);
    if (path.empty()) return nullptr;
    return std::fopen(path.c_str(), mode);
}

cStr* cFileInfo::createURLForFile() const {
    std::string path;
    // An empty name stands for a folder when there is no valid reference to ask the disk about.
    bool isDir = mName->Str_Empty();
    if (mExists && mFSRef.IsValid()) {
        path = mFSRef.path;
        isDir = FileSys::IsDir(path);
    } else {
        path = const_cast<cFileInfo*>(this)->ItemPath();
    }
    if (isDir && (path.empty() || path.back() != '/')) path.push_back('/');
    return (new cStr)->Str_Cpy("file://" + UrlEscaped(path));
}

// Tries the path from ItemPathWith first, then the one built from volume, folder id and joined
// name. The second is tried only when it is a different path, and its result is then the answer.
Int cFileInfo::FileInfo_File_Delete(const cStr* name) {
    std::string path = ItemPathWith(name);
    auto remove = [](const std::string& p) -> Int {
        if (p.empty()) return FileErr::kNotFound;
        // rmdir removes only an empty folder, so one with content stays and gives an error.
        int r = FileSys::IsDir(p) && !FileSys::Leaf(p).empty() ? rmdir(p.c_str()) : unlink(p.c_str());
        return r == 0 ? FileErr::kNoErr : FileErr::FromErrno();
    };
    Int err = remove(path);
    if (err == 0) return 0;
    cStr joined;
    FileInfo_VDate_FileName(name, &joined);
    std::string other = PathOf(mVRefNum, mDirID, FileInfo_UTF8(joined));
    if (other.empty() || other == path) return err;
    return remove(other);
}

Int cFileInfo::FileInfo_Directory_Walk(tWalkProc callback, char* data) {
    std::string folder = ItemPath();
    if (folder.empty()) return FileErr::kDirNotFound;
    // The set is new for each call, so it stops repeats within one walk but not between walks.
    Visited visited;
    return WalkFolder(this, folder, callback, data, visited);
}

// Either output may be null. The objects handed out are new and belong to the caller, and both are
// cleared first so that a failed call leaves no stale pointer.
Int cFileInfo::CreateNewTemporaryFolder(cFileInfo** byReference, cFileInfo** byFolderID) {
    if (byReference) *byReference = nullptr;
    if (byFolderID) *byFolderID = nullptr;
    const std::string base = TemporaryItemsBase();
    if (base.empty() || OwnFolderChain(base) != 0) {
        W_Bug("cFileInfo::CreateNewTemporaryFolder Error finding temporary items folder. Error = ",
              Long(FileErr::kNotFound));
        return FileErr::kNotFound;
    }
    const std::string appFolder = FileSys::Join(base, StandardFolders::kAppFolderName);
    Int err = OwnPrivateFolder(appFolder);
    if (err) {
        W_Bug("cFileInfo::CreateNewTemporaryFolder Error creating VRL directory. Error = ", Long(err));
        return err;
    }
    cStr guid;
    CreateNewGUID(guid);
    // mkdtemp makes the folder 0700 and never takes one that is there already.
    std::string tmpl = FileSys::Join(appFolder, FileInfo_UTF8(guid) + "-XXXXXX");
    // mkdtemp writes the six final characters over the X's in place, so it needs a writable,
    // null-terminated copy.
    std::vector<char> name(tmpl.begin(), tmpl.end());
    name.push_back('\0');
    if (!mkdtemp(name.data())) {
        err = FileErr::FromErrno();
        W_Bug("cFileInfo::CreateNewTemporaryFolder Error creating UUID directory = ", Long(err));
        return err;
    }
    std::string made = name.data();
    FSRef ref;
    Int v = 0;
    Long id = 0;
    // Both lookups are done before anything is allocated, so a failure here leaves no object
    // behind.
    if (!FSRef::Make(made, ref) || !FolderIds::IdsOf(made, v, id)) return FileErr::kNotFound;
    if (byFolderID) *byFolderID = new cFileInfo(v, id, nullptr);
    if (byReference) *byReference = new cFileInfo(ref);
    return 0;
}

// Returns the number of folders removed, not an error code.
Int cFileInfo::FileInfo_Remove_Old_Temporary_Folders(Long maxAgeSeconds) {
    // Age is judged by the folder's own modification time, which changes when entries directly
    // inside it are added, removed or renamed, not when an existing file in it is written. With
    // 86400, folders unchanged for more than a day go.
    const std::time_t oldest = std::time(nullptr) - maxAgeSeconds;
    Int removed = 0;
    // Both places are searched, since the runtime folder may have been there in one session and
    // not in another.
    std::vector<std::string> bases = {TemporaryItemsBase(), CacheItemsBase()};
    if (bases[0] == bases[1]) bases.pop_back();
    for (const std::string& base : bases) {
        if (base.empty()) continue;
        const std::string appFolder = FileSys::Join(base, StandardFolders::kAppFolderName);
        struct stat st;
        if (lstat(appFolder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != getuid()) continue;
        DIR* d = opendir(appFolder.c_str());
        if (!d) continue;
        // The paths are collected first and removed after closedir, because removing entries while
        // readdir runs leaves it open what readdir still returns.
        std::vector<std::string> old;
        while (dirent* e = readdir(d)) {
            const std::string leaf = e->d_name;
            if (!IsTemporaryFolderName(leaf)) continue;
            const std::string path = FileSys::Join(appFolder, leaf);
            struct stat est;
            if (lstat(path.c_str(), &est) == 0 && S_ISDIR(est.st_mode) && est.st_uid == getuid() &&
                est.st_mtime < oldest)
                old.push_back(path);
        }
        closedir(d);
        for (const std::string& path : old) {
            std::error_code ec;
            // remove_all takes symbolic links away without following them.
            std::filesystem::remove_all(path, ec);
            if (ec)
                W_Bug(("cFileInfo::FileInfo_Remove_Old_Temporary_Folders - cannot remove " + path + ": " +
                       ec.message())
                          .c_str());
            else
                ++removed;
        }
    }
    return removed;
}

// Splits the list at semicolons and drops empty parts, so "a.txt;;b.txt" gives two names. A file
// whose name contains a semicolon has to go through the vector overload. The second argument is
// not used.
Int cFileInfo::FileInfo_eMail_Files(const cStr* names, const cStr*, bool deleteAfter) {
    std::vector<cStr> files;
    const std::string list = UTF8(names);
    for (size_t i = 0; i <= list.size(); ++i) {
        size_t end = list.find(';', i);
        if (end == std::string::npos) end = list.size();
        if (end > i) files.emplace_back().Str_Cpy(list.substr(i, end - i));
        i = end;
    }
    return FileInfo_eMail_Files(files, deleteAfter);
}

Int cFileInfo::FileInfo_eMail_Files(const std::vector<cStr>& names, bool deleteAfter) {
    // The object must stand for an existing folder itself, with no file name set.
    if (!mName->Str_Empty() || !mExists || !mFSRef.IsDirectory()) return FileErr::kParam;
    std::string mailer;
    // A missing mail client is only logged; the launch below decides the result.
    if (UZOVUtils::GetDefaultMailClient(&mailer) != 0)
        W_Bug("cFileInfo::FileInfo_eMail_Files Couldn't find a default Mail app");
    std::vector<std::string> paths;
    for (const cStr& name : names) {
        const std::string leaf = FileInfo_UTF8(name);
        if (leaf.empty()) continue;
        // Only files of this folder are handed over.
        if (leaf.find('/') != std::string::npos || leaf == "." || leaf == "..") return FileErr::kParam;
        std::string p = FileSys::Join(mFSRef.path, leaf);
        // One missing file ends the call before the mail program is started.
        if (!FileSys::Exists(p)) return FileErr::kNotFound;
        paths.push_back(p);
    }
    // A mail without its attachments is not what was asked for.
    if (paths.empty()) return FileErr::kParam;
    // Each file is an argument of its own, so no character of a name can split or join files.
    std::vector<std::string> args;
    // The files are passed in reverse: names a and b give "--attach b --attach a".
    for (auto it = paths.rbegin(); it != paths.rend(); ++it) {
        args.push_back("--attach");
        args.push_back(*it);
    }
    Int err = cLauncher::ComposeMail(args);
    if (err) W_Bug("cFileInfo::FileInfo_eMail_Files Failed launching mail app");
    // The mail program reads its attachments after it started: the files go only when it failed.
    if (deleteAfter && err)
        for (const std::string& p : paths) unlink(p.c_str());
    return err;
}
