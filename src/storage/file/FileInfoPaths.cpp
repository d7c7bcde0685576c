/*
 * Converts between the ways cFileInfo names an item: path text in several styles, FSRef, FSSpec,
 * and volume number with folder id. The conversions meet in a POSIX path in UTF-8; FolderIds
 * translates between folders and ids, and FileSys does the path work. The FileInfo_MakeFSRef
 * overloads can also create a missing item, but only its last component. The helpers that add or
 * remove separators change the caller's cStr in place and return the same pointer.
 */
#include <dirent.h>
#include <strings.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "core/log/W_Bug.h"
#include "core/platform/UZOVUtils.h"
#include "core/text/cStr.h"
#include "storage/file/FileErrors.h"
#include "storage/file/cFileInfo.h"
#include "storage/file/detail/FileSys.h"
#include "storage/file/detail/FolderIds.h"

namespace {

// A backslash does not count, so such paths need FileInfo_Path_Validate_DirSeparator first.
bool IsSep(UInt c) { return c == '/' || c == ':'; }

std::string NameOf(const HFSUniStr255& name) {
    cStr s;
    // The stated length is capped at 255, the most characters the structure's name can hold.
    s.Str_nCpy(name.unicode, name.length > 255 ? 255 : name.length);
    return FileInfo_UTF8(s);
}

// The mount points of the system, whose last components stand for volume names.
std::vector<std::string> MountPoints() {
    // When the mount table cannot be opened the list is empty, and no volume name will match.
    std::vector<std::string> points;
    if (FILE* f = std::fopen("/proc/self/mounts", "r")) {
        char dev[4096], dir[4096];
        // The widths leave room for the final null in each buffer. The rest of the line is read
        // but not stored, so a good line counts as 2 fields.
        while (std::fscanf(f, "%4095s %4095s %*[^\n]", dev, dir) == 2) {
            // Octal escapes stand for blanks in mount point names.
            std::string d;
            for (size_t i = 0; dir[i]; ++i) {
                if (dir[i] == '\\' && dir[i + 1] && dir[i + 2] && dir[i + 3]) {
                    // Three octal digits make one byte: "\040" gives 0 * 64 + 4 * 8 + 0 = 32, a
                    // blank.
                    d.push_back(char((dir[i + 1] - '0') * 64 + (dir[i + 2] - '0') * 8 + (dir[i + 3] - '0')));
                    i += 3;
                } else {
                    d.push_back(dir[i]);
                }
            }
            points.push_back(d);
        }
        std::fclose(f);
    }
    return points;
}

}  // namespace

// On failure the output is emptied, so no old path is left to be mistaken for the answer.
Int cFileInfo::FileInfo_GetPathFrom_VRefNum_ParID(Int vRefNum, Long dirID, cStr* out) {
    std::string path;
    Int err = FolderIds::PathOf(vRefNum, dirID, path);
    if (out) {
        if (err == 0)
            out->Str_Cpy(path);
        else
            out->Str_Cpy();
    }
    return err;
}

// Returns a new string that the caller owns, or null for an invalid reference.
cStr* cFileInfo::FileInfo_GetPathFromFSRef(const FSRef& ref, Long style) {
    if (!ref.IsValid()) return nullptr;
    return (new cStr)->Str_Cpy(FileSys::ToStyle(ref.path, style, FileSys::IsDir(ref.path)));
}

Int cFileInfo::FileInfo_GetNameFromFSRef(const FSRef& ref, cStr& out) {
    if (!ref.IsValid()) return FileErr::kNotFound;
    // The root has no last component, so "/" itself serves as its name.
    out.Str_Cpy(ref.path == "/" ? std::string("/") : FileSys::Leaf(ref.path));
    return 0;
}

bool cFileInfo::FileInfo_FSRefIsDirectory(const FSRef& ref) { return ref.IsDirectory(); }

bool cFileInfo::FileInfo_Path_IsDirectory(const cStr* path) {
    return path && !path->Str_Empty() && FileSys::IsDir(FileInfo_UTF8(*path));
}

// An item that exists is returned whatever its kind; isDirectory only decides what gets created.
// Callers that need a folder must check the result.
Int cFileInfo::FileInfo_MakeFSRef(const cStr& path, FSRef& out, bool isDirectory, bool create, Long style) {
    std::string posix = FileSys::Normalize(FileSys::FromStyle(FileInfo_UTF8(path), style));
    if (posix.empty()) return FileErr::kNotFound;
    if (FSRef::Make(posix, out)) return 0;
    if (!create) return FileErr::kNotFound;
    std::string parent = FileSys::Parent(posix), leaf = FileSys::Leaf(posix);
    // Missing parents are not made: with only /a present, creating /a/b/c fails.
    if (parent.empty() || !FileSys::IsDir(parent)) return FileErr::kNotFound;
    Int err;
    if (isDirectory) {
        err = FileSys::MakeFolder(posix, 0777);
    } else {
        if (leaf.empty()) return FileErr::kNotFound;
        err = FileSys::CreateEmptyFile(posix);
    }
    if (err) return err;
    return FSRef::Make(posix, out) ? Int(0) : FileErr::kNotFound;
}

Int cFileInfo::FileInfo_MakeFSRef(const std::wstring& path, FSRef& out, bool isDirectory, bool create,
                                  Long style) {
    cStr s;
    s.Str_Cpy(path);
    return FileInfo_MakeFSRef(s, out, isDirectory, create, style);
}

// Without a folder reference the name is taken as a path of its own; otherwise it is looked up in
// the folder of the ids. With no name only outParent is filled in, and the result is still
// kNotFound.
Int cFileInfo::FileInfo_MakeFSRef(Int vRefNum, Long dirID, const cStr* name, FSRef* out, FSRef* outParent,
                                  bool create) {
    const bool noName = !name || name->Str_Empty();
    if (noName && !outParent) return FileErr::kParam;
    if (dirID == 0 && (vRefNum == 0 || vRefNum == -1) && !noName) {
        FSRef ref;
        // A separator at the end asks for a folder, should the item have to be created.
        bool asFolder = IsSep(name->Str_Chr_At_Pos(name->Str_Length() - 1));
        Int err = FileInfo_MakeFSRef(*name, ref, asFolder, create, kPathStylePOSIX);
        if (err) return err;
        if (out) *out = ref;
        if (outParent && !FSRef::Make(FileSys::Parent(ref.path), *outParent)) outParent->Clear();
        return 0;
    }
    std::string folder;
    Int err = FolderIds::PathOf(vRefNum, dirID, folder);
    if (err) return err;
    FSRef parent;
    if (!FSRef::Make(folder, parent)) return FileErr::kDirNotFound;
    // Set before the item is looked up, so the caller has the parent even when the name is not
    // found.
    if (outParent) *outParent = parent;
    if (noName) return FileErr::kNotFound;
    FSRef item;
    err = FileInfo_MakeFSRef(parent, *name, item, create);
    if (err) return err;
    if (out) *out = item;
    return 0;
}

// What this creates is always an empty file, never a folder.
Int cFileInfo::FileInfo_MakeFSRef(const FSRef& parent, const cStr& name, FSRef& out, bool create) {
    if (name.Str_Empty()) return FileErr::kParam;
    std::string path = FileSys::Join(parent.path, FileInfo_UTF8(name));
    if (FSRef::Make(path, out)) return 0;
    if (!create) return FileErr::kNotFound;
    if (!parent.IsDirectory()) return FileErr::kParam;
    Int err = FileSys::CreateEmptyFile(path);
    if (err) return err;
    return FSRef::Make(path, out) ? Int(0) : FileErr::kNotFound;
}

Int cFileInfo::FileInfo_MakeFSRef(const FSRef& parent, const HFSUniStr255& name, FSRef& out, bool create) {
    cStr s;
    s.Str_Cpy(NameOf(name));
    return FileInfo_MakeFSRef(parent, s, out, create);
}

// An absolute POSIX path that exists is taken as it is. Otherwise "Data:docs:a.txt" with a mount
// point /media/data is tried as /media/data/docs/a.txt.
Int cFileInfo::FileInfo_GetFSRefFromPath(const cStr& path, FSRef& out) {
    if (path.Str_Empty()) return FileErr::kParam;
    std::string p = FileInfo_UTF8(path);
    if (!p.empty() && p[0] == '/' && FSRef::Make(p, out)) return 0;

    // A path of another style: the first component names a volume (a mount point, by its
    // last component, ignoring case), the others are looked up below it.
    char sep = p.find(':') != std::string::npos ? ':' : (p.find('\\') != std::string::npos ? '\\' : '/');
    size_t start = 0;
    while (start < p.size() && p[start] == sep) ++start;
    std::vector<std::string> parts;
    for (size_t i = start; i <= p.size(); ++i) {
        size_t end = p.find(sep, i);
        if (end == std::string::npos) end = p.size();
        if (end > i) parts.push_back(p.substr(i, end - i));
        i = end;
    }
    // A volume name alone is not enough; at least one component must follow it.
    if (parts.size() < 2) return FileErr::kNotFound;
    for (const std::string& mount : MountPoints()) {
        // The root mount has no last component to serve as a volume name and is passed over.
        std::string volume = mount == "/" ? std::string() : FileSys::Leaf(mount);
        if (volume.empty() || parts[0].size() < volume.size() ||
            strncasecmp(parts[0].c_str(), volume.c_str(), volume.size()) != 0)
            continue;
        std::string at = mount;
        bool found = true;
        // The search stops at the first component that is missing, and the next mount point is
        // then tried.
        for (size_t i = 1; i < parts.size() && found; ++i) {
            at = FileSys::Join(at, parts[i]);
            found = FileSys::Exists(at);
        }
        if (found && FSRef::Make(at, out)) return 0;
    }
    return FileErr::kNotFound;
}

// Only the parent folder needs ids; the item itself is not checked for existence. The root becomes
// its own parent with an empty name.
Int cFileInfo::FileInfo_GetFSSpecsFromPath(const cStr& path, FSSpec* out, bool* isDirectory) {
    if (isDirectory) *isDirectory = false;
    std::string p = FileSys::Normalize(FileInfo_UTF8(path));
    if (p.empty()) return FileErr::kNotFound;
    std::string parent = p == "/" ? p : FileSys::Parent(p);
    std::string leaf = p == "/" ? std::string() : FileSys::Leaf(p);
    Int v = 0;
    Long d = 0;
    if (!FolderIds::IdsOf(parent, v, d)) return FileErr::kNotFound;
    if (out) {
        out->vRefNum = v;
        out->parID = d;
        out->name.Str_Cpy(leaf);
    }
    if (isDirectory) *isDirectory = FileSys::IsDir(p);
    return 0;
}

// The reverse of FileInfo_GetFSSpecsFromPath; the output is emptied when the folder does not
// resolve.
Int cFileInfo::FileInfo_GetPathFromFSSpecs(const FSSpec& fsSpec, cStr& out) {
    std::string folder;
    Int err = FolderIds::PathOf(fsSpec.vRefNum, fsSpec.parID, folder);
    if (err) {
        out.Str_Cpy();
        return err;
    }
    out.Str_Cpy(FileSys::Join(folder, FileInfo_UTF8(fsSpec.name)));
    return 0;
}

bool cFileInfo::FileInfo_Path_EndsWith_DirSeparator(const cStr* path) {
    return path && !path->Str_Empty() && IsSep(path->Str_Chr_At_Pos(path->Str_Length() - 1));
}

// Takes away one separator at most, so "//a" becomes "/a".
cStr* cFileInfo::FileInfo_Path_RemoveLeading_DirSeparator(cStr* path) {
    if (path && !path->Str_Empty() && IsSep(path->Str_Chr_At_Pos(0))) path->Str_Delete(0, 0);
    return path;
}

cStr* cFileInfo::FileInfo_Path_RemoveEnding_DirSeparator(cStr* path) {
    if (FileInfo_Path_EndsWith_DirSeparator(path))
        path->Str_Delete(path->Str_Length() - 1, path->Str_Length() - 1);
    return path;
}

cStr* cFileInfo::FileInfo_Path_AppendEnding_DirSeparator(cStr* path, bool onlyIfMissing) {
    // An empty path stays empty, since a lone "/" would name the root.
    if (!path || path->Str_Empty()) return path;
    if (!onlyIfMissing || !FileInfo_Path_EndsWith_DirSeparator(path)) path->Str_Cat("/");
    return path;
}

// Cuts off the last component after dropping one ending separator: "/a/b/" becomes "/a" and
// removed gets "b".
cStr* cFileInfo::FileInfo_Path_PopLast_DirToken(cStr* path, cStr* removed) {
    if (!path || path->Str_Empty()) return path;
    FileInfo_Path_RemoveEnding_DirSeparator(path);
    Long slash = path->Str_rChr('/');
    // With the last slash at index 0 or 1 nothing is cut, so "/a" stays whole and removed is not
    // touched.
    if (slash >= 2) {
        if (removed) path->Str_Get(removed, slash + 1, path->Str_Length() - 1);
        path->Str_Delete(slash, path->Str_Length() - 1);
    }
    W_Bug("FileInfo_Path_PopLast_DirToken - ", *path);
    return path;
}

cStr* cFileInfo::FileInfo_Path_Validate_DirSeparator(cStr* path) {
    if (path && !path->Str_Empty()) path->Str_Replace_Char('\\', '/');
    return path;
}

cStr* cFileInfo::FileInfo_Conform_FileName(const cStr* in, cStr* out) {
    if (!out) return out;
    out->Str_Cpy(in);
    // The 15 must equal the number of characters listed after it. "a/b:c?" becomes "a_b_c_".
    out->Str_Replace_Chars('_', 15, '?', '/', '<', ':', '|', '\\', '>', '"', '*', '[', ']', '=', '+', ';',
                           ',');
    return out;
}
