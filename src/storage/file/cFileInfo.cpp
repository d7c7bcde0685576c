/*
 * Keeps a reference to a file or folder in several forms: folder ids with a name, a full path as
 * the name with both ids 0, an FSRef checked against the disk, and alias bytes for an item that
 * could not be found on loading. FileInfo_BuildFSRef links them: it confirms the known item,
 * searches for a moved one or rebuilds from ids and name, and TakeIdentityFrom brings the forms
 * into line with an item found. The stream methods store an alias where one can be had, else ids
 * or a path. mExists and mFSRef are the last answer, not a promise, so methods check again.
 */
#include "storage/file/cFileInfo.h"

#include <cctype>
#include <cstdint>
#include <cstring>

#include "core/log/W_Bug.h"
#include "core/mem/cHdl.h"
#include "core/stream/cRWBf.h"
#include "core/text/cStr.h"
#include "storage/file/FileErrors.h"
#include "storage/file/detail/FileAlias.h"
#include "storage/file/detail/FileSys.h"
#include "storage/file/detail/FolderIds.h"

namespace {

// Ends the alias bytes in field 8 of the stored form, in the writer's byte order.
constexpr ULong kAliasMarker = 0xF1F2F3F4;
constexpr Long kMinAliasNameBytes = 11;

// 0xF1F2F3F4 becomes 0xF4F3F2F1, which is how the marker reads when the writer had the other byte
// order.
ULong ByteSwapped(ULong v) {
    return ((v & 0xFF) << 24) | ((v & 0xFF00) << 8) | ((v >> 8) & 0xFF00) | (v >> 24);
}

// Whether the text comparison finds the two texts equal. Texts of printable ASCII alone, nearly
// every name and path, are equal there only when their units are the same, which is told without
// the collator.
bool SameText(const cStr& a, const cStr& b) {
    const Long n = a.Str_Length();
    // The quick way below reads two-byte units, so other kinds and empty texts go to the full
    // comparison.
    if (n == 0 || b.Str_Length() == 0 || a.Str_Kind() != cStr::kKindUTF16 || b.Str_Kind() != cStr::kKindUTF16)
        return a.Str_Cmp(&b) == 0;
    const char* pa = a.Str_Get_DataPtr();
    const char* pb = b.Str_Get_DataPtr();
    auto printable = [](const char* p, Long count) {
        for (Long i = 0; i < count; ++i) {
            std::uint16_t u;
            std::memcpy(&u, p + 2 * i, 2);
            if (u < 0x20 || u > 0x7E) return false;
        }
        return true;
    };
    if (!printable(pa, n) || !printable(pb, b.Str_Length())) return a.Str_Cmp(&b) == 0;
    return n == b.Str_Length() && std::memcmp(pa, pb, size_t(n) * 2) == 0;
}

}  // namespace

std::string FileInfo_UTF8(const cStr& s) { return s.Str_Get_Path(); }

cFileInfo::cFileInfo(Int vRefNum, Long dirID, const cStr* name)
    : mCreator(FOUR_CC("ZOVS")), mType(FOUR_CC("AppD")), mVRefNum(vRefNum), mDirID(dirID), mName(new cStr) {
    if (name) mName->Str_Cpy(name);
    // The item and its folder are looked at several times over while its identity is made.
    FileSys::LookScope looks;
    FileInfo_BuildFSRef(false);
}

cFileInfo::cFileInfo() : mName(new cStr) {}

// A reference that no longer holds leaves an empty info, the same as the default constructor
// gives.
cFileInfo::cFileInfo(const FSRef& ref) : mName(new cStr) {
    if (!ref.IsValid()) return;
    TakeIdentityFrom(ref);
}

cFileInfo::~cFileInfo() {
    delete mName;
    DropAlias();
}

Int cFileInfo::ObjectType() const { return kObjectType; }

void cFileInfo::DropAlias() {
    if (mAlias) DISP_HDL(mAlias);
    mAlias = nullptr;
    mAliasSize = 0;
}

// Sets ids, name and both references from one found item: "/a/b.txt" gets the ids of "/a" and the
// name "b.txt". When the folder gets no ids, they become 0 and the name takes the full path, the
// other form ItemPath understands. mAlias is left alone; FileInfo_ResolveAlias drops it
// beforehand.
void cFileInfo::TakeIdentityFrom(const FSRef& ref) {
    mFSRef = ref;
    mExists = true;
    Int v = 0;
    Long d = 0;
    if (FileSys::IsDir(ref.path)) {
        // A folder is named by its own ids and an empty name, the form that means the folder itself.
        if (FolderIds::IdsOf(ref.path, v, d)) {
            mVRefNum = v;
            mDirID = d;
            mName->Str_Cpy();
        } else {
            mVRefNum = 0;
            mDirID = 0;
            mName->Str_Cpy(ref.path);
        }
        // The ids name the folder itself, so the parent reference does too.
        mParentFSRef = ref;
        return;
    }
    std::string parent = FileSys::Parent(ref.path);
    if (FolderIds::IdsOf(parent, v, d)) {
        mVRefNum = v;
        mDirID = d;
        mName->Str_Cpy(FileSys::Leaf(ref.path));
    } else {
        mVRefNum = 0;
        mDirID = 0;
        mName->Str_Cpy(ref.path);
    }
    if (!FSRef::Make(parent, mParentFSRef)) mParentFSRef.Clear();
    Long n = 0;
    // Kept while the file can still be found, so that FileInfo_BuildFSRef can search for it after
    // a rename or move. Folders have returned above and get none.
    if (char* alias = FileAlias::Create(ref, &n)) {
        mHeldIdentity.assign(alias, size_t(n));
        DISP_HDL(alias);
    }
}

// Stored form, object type 525, writer's byte order (no class version):
//   0  Long   0 (object record head)
//   4  Int    525
//   6  ULong  creator code
//  10  ULong  type code
//  14  Int    volume reference number (0 when an alias is stored)
//  16  Long   folder id (0 when an alias is stored)
//  20  Long   presence word of the name, nonzero
//  24  UInt   1 (string version), Long byte count n, n bytes: the name's UTF-16 units, or an
//             alias record followed by the ULong 0xF1F2F3F4
Int cFileInfo::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_ApndTo_RWBf(stream);
    if (err) return err;

    // The forced rebuild only tells whether the item exists; the fields are put back after it.
    const Int vRefNum = mVRefNum;
    const Long dirID = mDirID;
    const cStr name(mName);
    const bool exists = mExists;
    const FSRef item = mFSRef, parent = mParentFSRef;
    // Taken out of the member because the forced rebuild calls DropAlias, which would free it. It
    // goes back below, once that member has been emptied again.
    char* const heldAlias = mAlias;
    const Long heldAliasSize = mAliasSize;
    mAlias = nullptr;
    mAliasSize = 0;

    char* alias = nullptr;
    Long n = 0;
    // An item that is there gets a fresh alias. A missing one is stored with a copy of the alias
    // it was loaded with, so saving does not lose the trail.
    if (FileInfo_BuildFSRef(true)) alias = FileAlias::Create(mFSRef, &n);
    if (!alias && heldAlias) {
        alias = DATA_TO_HDL(heldAlias, 0, heldAliasSize);
        n = heldAliasSize;
    }

    DropAlias();
    mVRefNum = vRefNum;
    mDirID = dirID;
    mName->Str_Cpy(&name);
    mExists = exists;
    mFSRef = item;
    mParentFSRef = parent;
    mAlias = heldAlias;
    mAliasSize = heldAliasSize;

    err = stream->RWBf_Apnd_ULong(mCreator);
    if (!err) err = stream->RWBf_Apnd_ULong(mType);
    if (alias) {
        char* bytes = NEW_HDL(n + 4);
        if (!bytes) {
            DISP_HDL(alias);
            return FileErr::kMemFull;
        }
        std::memcpy(bytes, alias, size_t(n));
        // Copied in this machine's byte order; a reader with the other order compares against the
        // swapped value.
        std::memcpy(bytes + n, &kAliasMarker, 4);
        // Two zero ids are what makes the reader look for the marker at all.
        if (!err) err = stream->RWBf_Apnd_Int(0);
        if (!err) err = stream->RWBf_Apnd_Long(0);
        if (!err) err = stream->RWBf_Apnd_DataRef(mName);
        if (!err) err = stream->RWBf_Apnd_UInt(1);
        if (!err) err = stream->RWBf_Appnd_Sz_Blk(bytes, 0, n + 4);
        DISP_HDL(bytes);
        DISP_HDL(alias);
        return err;
    }
    // Folder ids are handed out for one run only: an item that is not there yet is stored by its
    // full path, which the next run can still follow.
    Int storedVRefNum = mVRefNum;
    Long storedDirID = mDirID;
    cStr storedName(mName);
    // When the folder ids no longer lead to a path, ItemPath is empty and ids and name are stored
    // as they stand.
    if (HasFolderRef()) {
        const std::string path = ItemPath();
        if (!path.empty()) {
            storedVRefNum = 0;
            storedDirID = 0;
            storedName.Str_Cpy(path);
        }
    }
    if (!err) err = stream->RWBf_Apnd_Int(storedVRefNum);
    if (!err) err = stream->RWBf_Apnd_Long(storedDirID);
    if (!err) err = stream->RWBf_Apnd_DataRef(&storedName);
    if (!err) err = storedName.Str_ApndTo_RWBf(stream);
    return err;
}

Int cFileInfo::Obj_GetFrom_RWBf(cRWBf* stream) {
    if (!stream) return NilI;
    Long presence = 0;
    Int err = stream->RWBf_Get_ULong(mCreator);
    if (!err) err = stream->RWBf_Get_ULong(mType);
    if (!err) err = stream->RWBf_Get_Int(mVRefNum);
    if (!err) err = stream->RWBf_Get_Long(mDirID);
    if (!err) err = stream->RWBf_Get_DataRef(presence);
    if (err) return err;

    DropAlias();
    mFSRef.Clear();
    mParentFSRef.Clear();
    mExists = false;
    mName->Str_Cpy();
    if (presence == 0) return 0;

    // The name is read as raw bytes first: an alias record is not text and may have an odd length.
    UInt version = 0;
    err = stream->RWBf_Get_UInt(version);
    if (err) return err;
    Long n = 0;
    char* bytes = stream->RWBf_Get_Sz_Hdl(&n);
    err = stream->RWBf_Last_Err();
    if (err) {
        if (bytes) DISP_HDL(bytes);
        return err;
    }
    if (!bytes) return 0;

    bool isAlias = false;
    // The length check comes before the read of the last four bytes, which must lie inside the
    // block. At the least length, 11, there are 7 alias bytes before the marker.
    if (mVRefNum == 0 && mDirID == 0 && n >= kMinAliasNameBytes) {
        ULong tail;
        std::memcpy(&tail, bytes + n - 4, 4);
        isAlias = tail == (stream->HasToSwapBytes() ? ByteSwapped(kAliasMarker) : kAliasMarker);
    }
    if (!isAlias) {
        mName->Str_Cpy_Data(bytes, 0, n, cStr::kKindUTF16);
        mName->Str_Swap(stream);
        DISP_HDL(bytes);
        return 0;
    }

    const Long aliasBytes = n - 4;
    FSRef found;
    if (FileAlias::Resolve(bytes, aliasBytes, found)) {
        TakeIdentityFrom(found);
        DISP_HDL(bytes);
        return 0;
    }
    // The item cannot be found now. Its alias is kept so that FileInfo_BuildFSRef can try again
    // later, and the name is taken from the alias so that the info still has one.
    mAlias = DATA_TO_HDL(bytes, 0, aliasBytes);
    mAliasSize = mAlias ? aliasBytes : 0;
    DISP_HDL(bytes);
    cStr itemName;
    if (mAlias && FileAlias::ItemName(mAlias, aliasBytes, itemName)) {
        mName->Str_Cpy(&itemName);
    } else {
        mName->Str_Cpy();
        W_Bug("cFileInfo::Obj_GetFrom_RWBf - GetAliasInfo failed to get the file name...mName set to blank");
    }
    return 0;
}

// Pass rebuild when the name now means another item. Without it the old FSRef stays, and
// FileInfo_BuildFSRef(false) goes on confirming the old item as long as that is there.
void cFileInfo::FileInfo_Set_Name(const cStr* name, bool rebuild) {
    mName->Str_Cpy(name);
    if (rebuild) FileInfo_BuildFSRef(true);
}

void cFileInfo::FileInfo_Set_Type(ULong creator, ULong type) {
    mCreator = creator;
    mType = type;
}

// The copy is made from ids and name and looks the item up for itself, so the two share no alias
// handle. The caller owns it.
cFileInfo* cFileInfo::FileInfo_Duplicate() const {
    cFileInfo* copy = new cFileInfo(mVRefNum, mDirID, mName);
    copy->mCreator = mCreator;
    copy->mType = mType;
    return copy;
}

// Goes through the full-path form: for the folder "/a" and the name "b.txt" the name becomes
// "/a/b.txt" with both ids 0. The validation then splits that into folder ids and a leaf name
// where it can.
Int cFileInfo::FileInfo_Appnd_Name(const cStr* name) {
    if (!name) return 0;
    cStr path;
    FileInfo_FullPathName(&path, kPathStylePOSIX);
    std::string joined = FileSys::Join(FileInfo_UTF8(path), FileInfo_UTF8(*name));
    mVRefNum = 0;
    mDirID = 0;
    mName->Str_Cpy(joined);
    FileInfo_Validate_FSSpecFSRef(false);
    return 0;
}

// Gives up the ids, which hold for one run, for a full path in the name. If no path can be told,
// the info stays as it is.
void cFileInfo::FileInfo_SerializePath_from_HFSPlus() {
    if (mVRefNum == 0 || mDirID == 0) return;
    cStr path;
    FileInfo_FullPathName(&path, kPathStylePOSIX);
    if (path.Str_Empty()) return;
    mVRefNum = 0;
    mDirID = 0;
    mName->Str_Cpy(&path);
}

void cFileInfo::FileInfo_SyncWithFSRef() {
    if (!FileInfo_BuildFSRef(false)) return;
    // Passed as a copy because TakeIdentityFrom assigns mFSRef while it still reads its argument.
    FSRef ref = mFSRef;
    TakeIdentityFrom(ref);
}

// Tries the cheapest proof first: the known item still at its path, then the alias, then a search
// for a moved file, and last the ids and name. With force the references and the alias are dropped
// and ids and name alone decide. An item found by search changes ids and name too, so callers must
// not hold on to old values.
bool cFileInfo::FileInfo_BuildFSRef(bool force) {
    if (force) {
        mFSRef.Clear();
        mParentFSRef.Clear();
        DropAlias();
    } else {
        if (mExists && mFSRef.IsValid()) return true;
        if (mAlias && FileInfo_ResolveAlias(false) && mExists) return true;
        if (!mAlias && mFSRef.IsSet() && !mHeldIdentity.empty()) {
            // The file this info referred to was renamed or moved: follow it, as its alias would.
            // One search only, so that a deleted file costs no search at every look.
            const std::string held = std::move(mHeldIdentity);
            // A string moved from has no promised contents, so it is cleared to make sure that no
            // second search starts. If "/a/x" is now "/a/y", TakeIdentityFrom takes the new name
            // and fills in a new identity when one can be made.
            mHeldIdentity.clear();
            FSRef found;
            if (FileAlias::Resolve(held.data(), Long(held.size()), found) && !FileSys::IsDir(found.path)) {
                TakeIdentityFrom(found);
                return true;
            }
        }
    }
    // Without folder ids the name is a path, and the whole identity comes from what lies there.
    if (!HasFolderRef() && !mName->Str_Empty()) {
        FSRef ref;
        if (FileInfo_MakeFSRef(*mName, ref, true, false, kPathStylePOSIX) != 0) {
            mExists = false;
            return false;
        }
        TakeIdentityFrom(ref);
        return mExists;
    }
    // With folder ids, the ids and name stay as they are; the references and mExists are what this
    // sets.
    Int err = FileInfo_MakeFSRef(mVRefNum, mDirID, mName, &mFSRef, &mParentFSRef, false);
    if (err) mFSRef.Clear();
    mExists = err == 0;
    return mExists;
}

// Without rebuild this only checks the known reference and changes nothing; with it, the ids and
// name may change as well.
bool cFileInfo::FileInfo_HasValidFSRef(bool rebuild, bool force) {
    if (rebuild) return FileInfo_BuildFSRef(force);
    return mExists && mFSRef.IsValid();
}

void cFileInfo::FileInfo_Validate_FSSpecFSRef(bool force) {
    // With ids already set there is work only if the name is itself the full path; a plain leaf
    // name differs from it and ends the call here.
    if (!force && mVRefNum != 0 && mDirID != 0) {
        cStr full;
        FileInfo_FullPathName(&full, kPathStylePOSIX);
        if (!SameText(*mName, full)) return;
    }
    cStr full;
    FileInfo_FullPathName(&full, kPathStylePOSIX);
    FileInfo_Path_RemoveEnding_DirSeparator(&full);
    FSSpec fsSpec;
    bool isDir = false;
    if (FileInfo_GetFSSpecsFromPath(full, &fsSpec, &isDir) != 0) return;
    std::string path = FileSys::Normalize(FileInfo_UTF8(full));
    mVRefNum = fsSpec.vRefNum;
    mDirID = fsSpec.parID;
    mName->Str_Cpy(&fsSpec.name);
    if (!FSRef::Make(path, mFSRef)) mFSRef.Clear();
    if (!FSRef::Make(FileSys::Parent(path), mParentFSRef)) mParentFSRef.Clear();
    // An item that is not there yet still gets its ids and name; mFSRef is then empty and mExists
    // false.
    mExists = mFSRef.IsSet();
}

// Asks only whether the folder ids still lead to a folder. The item itself may be missing.
bool cFileInfo::FileInfo_IsValid() const {
    if (!HasFolderRef()) return false;
    std::string path;
    return FolderIds::PathOf(mVRefNum, mDirID, path) == 0 && !path.empty();
}

// Builds the path from ids and name without asking whether the item exists. An empty name gives
// the folder's own path, and ids that lead nowhere give an empty string.
std::string cFileInfo::ItemPath() {
    std::string name = FileInfo_UTF8(*mName);
    if (HasFolderRef()) {
        std::string folder;
        if (FolderIds::PathOf(mVRefNum, mDirID, folder) != 0) return std::string();
        return FileSys::Normalize(FileSys::Join(folder, name));
    }
    return FileSys::Normalize(name);
}

// The name is added only when the item is an existing folder; otherwise the item's own path comes
// back.
std::string cFileInfo::ItemPathWith(const cStr* name) {
    std::string path = ItemPath();
    if (!path.empty() && name && !name->Str_Empty() && FileSys::IsDir(path))
        path = FileSys::Join(path, FileInfo_UTF8(*name));
    return path;
}

// Prefers the path that ids and name spell, in POSIX style and as long as the item or at least its
// folder is there. Failing that, FileInfo_BuildFSRef may find the item elsewhere, and its path is
// used. The result is empty when folder ids lead nowhere and the item is not found.
cStr* cFileInfo::FileInfo_FullPathName(cStr* out, Long style) {
    if (!out) return out;
    out->Str_Cpy();
    std::string candidate = ItemPath();
    if (style == kPathStylePOSIX && !candidate.empty() && (HasFolderRef() || !mName->Str_Empty())) {
        // A missing item is no folder.
        bool isDir = false;
        // "/a/new.txt" is accepted before the file exists, as long as "/a" does, so a file about
        // to be created has a path without any search.
        if (FileSys::Exists(candidate, isDir) || FileSys::IsDir(FileSys::Parent(candidate))) {
            out->Str_Cpy(FileSys::ToStyle(candidate, style, isDir));
            return out;
        }
    }
    if (FileInfo_BuildFSRef(false)) {
        out->Str_Cpy(FileSys::ToStyle(mFSRef.path, style, FileSys::IsDir(mFSRef.path)));
        return out;
    }
    // The item is missing: its folder's path, in the style, and the name.
    if (!candidate.empty())
        out->Str_Cpy(FileSys::ToStyle(candidate, style, FileSys::IsDir(candidate)));
    else if (!HasFolderRef())
        out->Str_Cpy(mName);
    return out;
}

// Joins text without looking at the disk: the name "/a" or "/a/" with "b" gives "/a/b". With
// nothing to add, the result still ends in '/'.
void cFileInfo::FileInfo_VDate_FileName(const cStr* name, cStr* out) const {
    if (!out) return;
    out->Str_Cpy(mName);
    if (!mName->Str_Empty() && mName->Str_Chr_At_Pos(mName->Str_Length() - 1) != '/') out->Str_Cat("/");
    if (name && !name->Str_Empty()) out->Str_Cat(name);
}

char* cFileInfo::FileInfo_CreateAlias(const FSRef& ref, Long* size) { return FileAlias::Create(ref, size); }

// Returns true when there is no alias, so FileInfo_BuildFSRef tests mAlias before the call and
// mExists after it. On failure the alias stays for a later try.
bool cFileInfo::FileInfo_ResolveAlias(bool) {
    if (!mAlias) return true;
    FSRef found;
    if (FileAlias::Resolve(mAlias, mAliasSize, found)) {
        DropAlias();
        TakeIdentityFrom(found);
        return true;
    }
    W_Bug("cFileInfo::FileInfo_ResolveAlias - FSResolveAlias/FSResolveAliasWithMountFlags returned error = ",
          Long(FileErr::kNotFound));
    return false;
}

// The extension must include its dot: ".TXT" matches "/a/b.txt", "txt" does not. Only the part
// from the last dot counts, so "b.tar.gz" has the extension ".gz".
bool cFileInfo::FileInfo_Check_Type(const cStr* extension, ULong) {
    if (!extension || extension->Str_Empty()) return false;
    cStr full;
    FileInfo_FullPathName(&full, kPathStylePOSIX);
    std::string path = FileInfo_UTF8(full);
    while (!path.empty() && path.back() == '/') path.pop_back();
    std::string leaf = FileSys::Leaf(path);
    auto dot = leaf.rfind('.');
    if (dot == std::string::npos) return false;
    std::string tail = leaf.substr(dot), ext = FileInfo_UTF8(*extension);
    if (tail.size() != ext.size()) return false;
    for (size_t i = 0; i < tail.size(); ++i) {
        unsigned char a = static_cast<unsigned char>(tail[i]), b = static_cast<unsigned char>(ext[i]);
        // ASCII letters match in either case. Bytes from 128 up are pieces of longer UTF-8
        // characters and have no case of their own, so they must be equal.
        if (a < 128 && b < 128 ? std::tolower(a) != std::tolower(b) : a != b) return false;
    }
    return true;
}

// When both items exist, device and inode decide, so two hard links to one file are the same.
// Otherwise ids and names are compared as they stand, which lets two infos of one missing file
// match. The lookups may update either info.
bool cFileInfo::FileInfo_Same_File(cFileInfo* a, cFileInfo* b) {
    if (!a || !b) return false;
    if (a->FileInfo_BuildFSRef(false) && b->FileInfo_BuildFSRef(false))
        return a->mFSRef.dev == b->mFSRef.dev && a->mFSRef.ino == b->mFSRef.ino;
    return a->mVRefNum == b->mVRefNum && a->mDirID == b->mDirID &&
           FileInfo_UTF8(*a->mName) == FileInfo_UTF8(*b->mName);
}
