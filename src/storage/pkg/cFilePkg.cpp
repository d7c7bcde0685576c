/*
 * Opens, reads and saves the single file a package stands for, with mFileInfo naming the file and
 * mFileRef holding it while it is open. Opening finds the path, opens the file and hands over to
 * the virtual FilePkg_Read, which here fills mData; afterwards the file is closed or kept open for
 * its lock. Saving writes through the virtual FilePkg_Write into a temporary file, syncs and
 * closes it, then renames it over the document. mFileRef points at the temporary file during that
 * write, and a failure before the rename goes through SaveFailed, which puts the document's own
 * reference back.
 */
#include "storage/pkg/cFilePkg.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "core/app/IPromptHost.h"
#include "core/log/W_Bug.h"
#include "core/mem/cHdl.h"
#include "core/obj/RetainPointer.h"
#include "core/stream/cRWBf.h"
#include "core/text/cStr.h"
#include "database/db/cDB.h"
#include "storage/file/FileErrors.h"
#include "storage/file/cFileInfo.h"
#include "storage/file/detail/FileRefNums.h"
#include "storage/file/detail/FileSys.h"
#include "storage/pkg/ISaveSheetHost.h"
#include "storage/pkg/cOFilePkg.h"

namespace {

// Shared by every package in the process and not owned: whoever installs a hook has to keep it
// alive until another one, or null, is set.
ISaveHook* gSaveHook = nullptr;

// Asked before the real call of a step, so an answer other than 0 skips that call and takes the
// place of its error. With no hook the answer is 0 and the step runs.
Int HookErr(eSaveStep step) { return gSaveHook ? gSaveHook->SaveStep(step) : 0; }

// Item 1 of collection 527: the document was saved, but its file could not be locked again.
constexpr Long kSaveAlerts = 527;
constexpr Long kRelockFailedItem = 1;

// The temporary file of a save: a new name beside the document, made by mkstemp.
constexpr const char* kTempSaveName = "_TempSaveFile_";

std::string U8(const cStr& s) { return FileInfo_UTF8(s); }

// A rename changes the folder, so the folder needs an fsync of its own before the new entry is
// sure to outlast a crash. Nothing is reported back: by then the new file is already in place.
void SyncFolder(const std::string& folder) {
    int dfd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0) return;
    fsync(dfd);
    close(dfd);
}

}  // namespace

void SaveHook_Set(ISaveHook* hook) { gSaveHook = hook; }
ISaveHook* SaveHook_Get() { return gSaveHook; }

Int FilePkg_Map_Open_Err(Int err, bool readOnly, const std::string& path) {
    switch (err) {
    case FileErr::kPermission:
    case -45:
        return cFilePkg::kErr_Permission;
    case FileErr::kOpenForWriting:
    case FileErr::kBusy:
        return cFilePkg::kErr_Busy;
    case FileErr::kDiskFull:
        return cFilePkg::kErr_DiskFull;
    case -46:
    case FileErr::kVolumeLocked:
    case -61:
        return cFilePkg::kErr_VolumeLocked;
    case FileErr::kNoVolume:
        return cFilePkg::kErr_NoVolume;
    case FileErr::kNotFound:
        return cFilePkg::kErr_NotFound;
    // Opening for writing tells two refusals apart by the mode of the file at path. With 0644 the
    // bit for reading by others is set and the answer is kErr_Permission; with 0640 it is
    // kErr_Access. A file that cannot be looked at counts as unreadable.
    case -5000: {
        if (readOnly) return cFilePkg::kErr_Access;
        struct stat st;
        bool othersRead = stat(path.c_str(), &st) == 0 && (st.st_mode & S_IROTH);
        return othersRead ? cFilePkg::kErr_Permission : cFilePkg::kErr_Access;
    }
    default:
        return err;
    }
}

cFilePkg::cFilePkg() : mFileInfo(new cFileInfo(0, 0, nullptr)) {
    mFileInfo->FileInfo_Set_Type(FOUR_CC("ANON"), FOUR_CC("TEXT"));
}

cFilePkg::~cFilePkg() {
    if (mFileRef) FilePkg_Close_File();
    mFileInfo->release();
}

Int cFilePkg::ObjectType() const { return kObjectType; }

// Stored form, object type 526, writer's byte order:
//   0  Long  0, Int 526 (object record head)
//   6  Int   file kind
//   8  the file info's record (object type 525)
Int cFilePkg::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_ApndTo_RWBf(stream);
    if (!err) err = stream->RWBf_Apnd_Int(mFileKind);
    if (!err) err = mFileInfo->Obj_ApndTo_RWBf(stream);
    return err;
}

// The record head must already be consumed: the first value taken here is the file kind at offset
// 6.
Int cFilePkg::Obj_GetFrom_RWBf(cRWBf* stream) {
    if (!stream) return NilI;
    Int err = stream->RWBf_Get_Int(mFileKind);
    if (err) return err;
    cObj* read =
        stream->RWBf_Read_Obj([](const cObj* o) { return dynamic_cast<const cFileInfo*>(o) != nullptr; });
    // The filter lets only a cFileInfo through, which the cast below relies on. The old info is
    // released after this test, so a failed read leaves mFileInfo pointing at a live object. The
    // -1 stands for a missing object when the stream itself reports no error.
    if (!read) return stream->RWBf_Last_Err() ? stream->RWBf_Last_Err() : Int(-1);
    mFileInfo->release();
    mFileInfo = static_cast<cFileInfo*>(read);
    return 0;
}

void cFilePkg::FilePkg_Get_FileName(cStr* out) const {
    if (!out) return;
    cStr name(mFileInfo->mName);
    // A name kept as a full path shows its last component.
    Long slash = name.Str_rChr('/');
    // For "/home/docs/plan" the last slash is at 10 and the length is 15, so 4 characters are
    // copied from position 11: "plan".
    if (slash >= 0)
        out->Str_Cpy(&name, slash + 1, name.Str_Length() - slash - 1);
    else
        out->Str_Cpy(&name);
}

void cFilePkg::FilePkg_Set_FileName(const cStr* name) {
    cStr empty;
    mFileInfo->FileInfo_Set_Name(name ? name : &empty, false);
}

void cFilePkg::FilePkg_Set_FileCodes(ULong creator, ULong type) {
    mFileInfo->FileInfo_Set_Type(creator, type);
}

bool cFilePkg::FilePkg_Same_File(const cFileInfo* file) const {
    return file && cFileInfo::FileInfo_Same_File(mFileInfo, const_cast<cFileInfo*>(file));
}

// Builds a new file info from the path of info, with name put beside or inside it. The codes stay
// the package's own unless copyCodes is set. They are read from info before the old mFileInfo is
// released, because info may be that very object, as FilePkg_FileInfo hands it out.
void cFilePkg::FilePkg_Set_From_FileInfo(cFileInfo* info, const cStr* name, bool copyCodes, bool hasFile,
                                         bool modified) {
    if (!info) return;
    // Only looks at the file and its folder, each of them many times over.
    FileSys::LookScope looks;
    cStr full;
    info->FileInfo_FullPathName(&full, cFileInfo::kPathStylePOSIX);
    std::string path = U8(full);
    bool named = name && !name->Str_Empty();
    // With the name "b.txt", both the file "/docs/a.txt" and the folder "/docs" lead to
    // "/docs/b.txt": a path that is not a folder gives way to its parent first.
    if (named) {
        if (!FileSys::IsDir(path)) path = FileSys::Parent(FileSys::Normalize(path));
        path = FileSys::Join(path, U8(*name));
    }
    cStr p;
    p.Str_Cpy(FileSys::Normalize(path));
    ULong creator = mFileInfo->mCreator, type = mFileInfo->mType;
    auto* fresh = new cFileInfo(0, 0, &p);
    fresh->FileInfo_Validate_FSSpecFSRef(true);
    fresh->FileInfo_Set_Type(copyCodes ? info->mCreator : creator, copyCodes ? info->mType : type);
    mFileInfo->release();
    mFileInfo = fresh;
    mHasFile = hasFile;
    mModified = modified;
}

// hasFile decides what the next FilePkg_Save does: write straight to the known file, or ask the
// user for one.
void cFilePkg::FilePkg_Set_Flags(bool hasFile, bool modified) {
    mHasFile = hasFile;
    mModified = modified;
}

// denyWrite keeps the file open, and so locked, after reading and after a save. readOnly opens it
// without the writer's lock, so nothing is kept open after the read even when denyWrite is set.
void cFilePkg::FilePkg_Set_Lock_Flags(bool denyWrite, bool readOnly) {
    mDenyWrite = denyWrite;
    mReadOnly = readOnly;
}

void cFilePkg::FilePkg_Set_Data(char* block, Long size) {
    mData = block;
    mDataSize = size;
}

void cFilePkg::FilePkg_Disp_Data() {
    if (mData) DISP_HDL(mData);
    mData = nullptr;
    mDataSize = 0;
}

cFileInfo* cFilePkg::FilePkg_New_FileInfo() const {
    auto* copy = new cFileInfo(mFileInfo->mVRefNum, mFileInfo->mDirID, mFileInfo->mName);
    copy->FileInfo_Set_Type(mFileInfo->mCreator, mFileInfo->mType);
    return copy;
}

void cFilePkg::FilePkg_Get_Title(cStr* out) const {
    if (!out) return;
    const cStr* name = mFileInfo->mName;
    // Only a colon splits here, unlike in FilePkg_Get_FileName: "Disk:Plan" gives "Plan", while
    // "/docs/plan" comes back whole.
    Long colon = name->Str_rChr(':');
    if (colon >= 0)
        out->Str_Cpy(name, colon + 1, name->Str_Length() - colon - 1);
    else
        out->Str_Cpy(name);
}

bool cFilePkg::FilePkg_Check_Type(const cStr* extension, ULong type) {
    cFileInfo* copy = FilePkg_New_FileInfo();
    bool ok = copy->FileInfo_Check_Type(extension, type);
    copy->release();
    return ok;
}

bool cFilePkg::FilePkg_Check_Type(const char* extension, ULong type) {
    cStr e(extension ? extension : "");
    return FilePkg_Check_Type(&e, type);
}

cStr cFilePkg::FilePkg_Path() const {
    cStr full;
    mFileInfo->FileInfo_FullPathName(&full, cFileInfo::kPathStylePOSIX);
    return full;
}

// A path that is itself a folder is returned as it is, otherwise its parent: the file
// "/docs/a.txt" gives "/docs". An empty result means the package has no path, which callers turn
// into a not-found error.
std::string cFilePkg::FolderPath(const cStr* name) const {
    std::string path = U8(FilePkg_Path());
    if (path.empty()) return path;
    path = FileSys::Normalize(path);
    if (name && !name->Str_Empty() && !FileSys::IsDir(path)) return FileSys::Parent(path);
    return FileSys::IsDir(path) ? path : FileSys::Parent(path);
}

// Opening.

Int cFilePkg::FilePkg_Open(Int kind, bool flag) {
    std::string path;
    Int err = 0;
    bool valid = false;
    {
        // Telling the file's folder is there and finding the file look at the same items.
        FileSys::LookScope looks;
        valid = mFileInfo->FileInfo_IsValid();
        if (valid) {
            cStr name;
            FilePkg_Get_FileName(&name);
            err = FindFileToOpen(&name, path);
        }
    }
    // Without a usable file info the user is asked for a file. The look scope has ended by now, so
    // neither the dialog nor the opening runs inside it.
    if (!valid) return FilePkg_SFOpen(kind);
    if (!err) err = OpenFoundFile(path, false, mReadOnly, true);
    return ReadOpenedFile(err, flag);
}

Int cFilePkg::FilePkg_SFOpen(Int kind) {
    if (!FilePkg_SFGetFile(kind, false)) return kErr_Cancelled;
    return FilePkg_Open_From_Disk(false);
}

// On success the file stays open in mFileRef with nothing read from it; closing it is up to the
// caller.
Int cFilePkg::FilePkg_Open_File(bool truncate, bool readOnly, bool, bool existingOnly, const cStr* name) {
    std::string path;
    const Int err = FindFileToOpen(name, path);
    return err ? err : OpenFoundFile(path, truncate, readOnly, existingOnly);
}

Int cFilePkg::FindFileToOpen(const cStr* name, std::string& path) {
    // mFileRef has room for one file, so the one held goes first. If it cannot be closed, its
    // reference is kept and the new open is given up.
    if (mFileRef) {
        Int err = FilePkg_Close_File();
        if (err) return err;
    }
    // The line is made only for a log that is on: making its text costs more than the rest of
    // finding the file.
    if (BUG_Inited()) {
        cStr shown(name ? name : mFileInfo->mName);
        W_Bug(*cStr("FilePkg_Open_File - Attempting to open file named: ").Str_Cat(&shown));
    }
    // Finding the path looks at the file and its folder several times over.
    FileSys::LookScope looks;
    mFileInfo->FileInfo_Validate_FSSpecFSRef(false);
    std::string folder = FolderPath(name);
    cStr leafName;
    FilePkg_Get_FileName(&leafName);
    std::string leaf = U8(name && !name->Str_Empty() ? *name : leafName);
    // A path that cannot be formed is passed on as an empty string with result 0; OpenFoundFile
    // then reports it as kNotFound.
    path = folder.empty() || leaf.empty() ? std::string() : FileSys::Join(folder, leaf);
    return 0;
}

Int cFilePkg::OpenFoundFile(const std::string& path, bool truncate, bool readOnly, bool existingOnly) {
    Int err = path.empty() ? FileErr::kNotFound : Int(0);
    if (!err && !existingOnly) {
        Int made = FileSys::CreateEmptyFile(path);
        // A file that already exists is as good as one just created, so kExists does not stop the
        // open.
        if (made != 0 && made != FileErr::kExists) {
            W_BUG("FilePkg_Open_File - Could not Create - ", 1, made);
            err = made;
        }
    }
    Int ref = 0;
    // Writers take the file's lock: a second package opening it for writing gets "busy".
    if (!err) err = FileRefNums::Open(path, !readOnly, false, &ref);
    if (err) {
        W_BUG("FilePkg_Open_File - FAILED to open file, error = ", 1, err);
        return FilePkg_Map_Open_Err(err, readOnly, path);
    }
    mFileRef = ref;
    W_BUG("FilePkg_Open_File - opened file ref: ", 1, ref);
    mReadOnly = readOnly;
    // Cut only after the open has succeeded: a file locked by another writer has already failed as
    // busy and keeps its content.
    if (truncate) return cFileInfo::FileInfo_File_SetEOF(ref, 0);
    return 0;
}

// With no file open this is a plain 0, so it can be called at any time. After a failed close the
// reference stays in mFileRef.
Int cFilePkg::FilePkg_Close_File() {
    if (!mFileRef) return 0;
    Int err = cFileInfo::FileInfo_File_Close(mFileRef);
    if (err) return err;
    W_BUG("FilePkg_Close_File - successfully closed file ref: ", 1, mFileRef);
    mFileRef = 0;
    return 0;
}

Int cFilePkg::FilePkg_Open_From_Disk(bool flag) {
    cStr name;
    FilePkg_Get_FileName(&name);
    return ReadOpenedFile(FilePkg_Open_File(false, mReadOnly, false, true, &name), flag);
}

// Takes the result of the open before it, so a failed open skips the read and comes back
// unchanged. The file stays open only when denyWrite is set, readOnly is not, and the read worked;
// otherwise it is closed and the result of that close is dropped.
Int cFilePkg::ReadOpenedFile(Int err, bool flag) {
    if (!err) {
        err = FilePkg_Read(flag);
        if (!err) FilePkg_Set_Flags(true, false);
    }
    // The open file holds the lock while the document is open.
    if (!(mDenyWrite && !mReadOnly && !err)) FilePkg_Close_File();
    return err;
}

Int cFilePkg::FilePkg_Read(bool) {
    if (!mFileRef) return -1;
    int fd = FileRefNums::Fd(mFileRef);
    off_t mark = lseek(fd, 0, SEEK_CUR);
    Long size = 0;
    Int err = cFileInfo::FileInfo_File_GetEOF(mFileRef, &size);
    if (err) return err;
    // Reads from the descriptor's present offset to the end: a size of 100 with the offset at 30
    // gives 70 bytes. An offset at or past the end, or one that cannot be told, gives 0.
    Long want = mark >= 0 && mark < size ? Long(size - mark) : 0;
    bool made = false;
    if (!mData) {
        mData = NEW_HDL(want);
        if (!mData) return FileErr::kMemFull;
        // Remembered so that a failed read releases only a block allocated here, not one handed in
        // through FilePkg_Set_Data.
        made = true;
    }
    Long got = want;
    err = want > 0 ? cFileInfo::FileInfo_File_Read(mFileRef, mData, 0, &got) : Int(0);
    if (err) {
        if (made) {
            DISP_HDL(mData);
            mData = nullptr;
        }
        mDataSize = 0;
        return err;
    }
    mDataSize = got;
    return 0;
}

// Writes to whatever mFileRef holds, which during a save is the temporary file. No content is not
// an error: the save goes on and puts an empty file in place.
Int cFilePkg::FilePkg_Write() {
    if (!mData || mDataSize <= 0) return 0;
    if (Int err = HookErr(eSaveStep::kWriteBlock)) return err;
    return cFileInfo::FileInfo_File_Write(mFileRef, mData, 0, mDataSize);
}

// Saving.

Int cFilePkg::FilePkg_Save(Int kind, cDB* document, bool flag) {
    if (mHasFile) return FilePkg_Save_To_Disk();
    return FilePkg_SFSave(kind, document, flag);
}

Int cFilePkg::FilePkg_SFSave(Int kind, cDB* document, bool closeAfter) {
    // Holds a reference for the whole call, so the package outlives whatever the panel and its
    // callbacks release.
    ZOV::RetainPointer<cFilePkg> keep(this);
    // An object package writes the document it is saved for.
    if (auto* own = dynamic_cast<cOFilePkg*>(this); own && document && !own->OFilePkg_Object())
        own->OFilePkg_Set_Object(document);
    if (ISaveSheetHost* sheets = SaveSheetHost_Get()) {
        // The request has to be in place before the panel begins, because the save-as completion
        // reads it.
        FilePkg_Request_SaveAs(document);
        const Int err =
            FilePkg_SFSaveUsingSheets(kind, document, sheets->SaveSheet_FrontWindow(document), closeAfter,
                                      nullptr, sheets->SaveSheet_SaveAsCompletion(), nullptr);
        return err ? kErr_Cancelled : Int(0);
    }
    return FilePkg_SFPutFile(kind, nullptr, nullptr, nullptr) ? FilePkg_Save_To_Disk() : kErr_Cancelled;
}

// Undoes a save that stopped before its rename was done and returns err unchanged. Once the
// descriptor was adopted it is closed through mFileRef, and tempFd is used only when there is no
// reference, so it is not closed twice. Callers pass -1 when no descriptor is left for this method
// to close.
Int cFilePkg::SaveFailed(Int err, int tempFd, const std::string& tempPath, Int setAside) {
    if (mFileRef) {
        cFileInfo::FileInfo_File_Close(mFileRef);
        mFileRef = 0;
    } else if (tempFd >= 0) {
        close(tempFd);
    }
    // Only the file made by this save is removed; the document's file was not touched.
    if (!tempPath.empty()) unlink(tempPath.c_str());
    // The document's earlier reference, with its lock, is current again, or 0 if no file was open
    // before the save.
    mFileRef = setAside;
    return err;
}

Int cFilePkg::FilePkg_Save_To_Disk() {
    // Cleared at the start, so FilePkg_Reopen_Err speaks only of the latest save.
    mReopenErr = 0;
    std::string path = FileSys::Normalize(U8(FilePkg_Path()));
    if (path.empty()) return -1;
    std::string folder = FileSys::Parent(path);
    struct stat old;
    bool existed = stat(path.c_str(), &old) == 0;
    if (existed && S_ISDIR(old.st_mode)) return FileErr::kNotAFile;
    // mkostemp creates its file with mode 0600, so the mode is set explicitly with fchmod. A
    // document with 0640 keeps 0640; a new one under umask 022 gets 0666 & ~022 = 0644.
    const mode_t mode = existed ? (old.st_mode & 07777) : mode_t(0666 & ~FileSys::Umask());

    // The document's own file stays open (and locked) while the new content is written.
    const Int setAside = mFileRef;
    mFileRef = 0;

    // O_CREAT|O_EXCL on a name nobody has: never an existing file or a symbolic link.
    std::string tmpl = FileSys::Join(folder, std::string(kTempSaveName) + "XXXXXX");
    // mkostemp writes the chosen letters over the six X in place, so it needs a writable buffer
    // ending in a zero byte. The name lies in the document's folder because rename cannot move a
    // file across file systems.
    std::vector<char> name(tmpl.begin(), tmpl.end());
    name.push_back('\0');
    int fd = mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        Int err = FileErr::FromErrno();
        mFileRef = setAside;
        // The document's path is passed, not the temporary one, so a refusal is judged by the mode
        // of the existing document.
        return FilePkg_Map_Open_Err(err, false, path);
    }
    const std::string temp(name.data());
    Int err = HookErr(eSaveStep::kOpenTemp);
    if (!err && fchmod(fd, mode) != 0) err = FileErr::FromErrno();
    Int ref = 0;
    if (!err) {
        err = FileRefNums::Adopt(fd, &ref);
        if (err) return SaveFailed(err, -1, temp, setAside);
        mFileRef = ref;
        W_Bug("FilePkg_Save_To_Disk - FilePkg_Open_File Successful");
    }
    if (!err) err = FilePkg_Write();
    if (!err) W_Bug("FilePkg_Save_To_Disk - FilePkg_Write Successful");
    // A save that has not reached the disk must not replace the file that has.
    if (!err) err = HookErr(eSaveStep::kSyncTemp);
    if (!err) err = cFileInfo::FileInfo_File_Sync(mFileRef);
    if (err) return SaveFailed(err, fd, temp, setAside);
    // A close can still report a failed write, so it is checked while the old file is in place.
    // mFileRef is cleared whatever the result, which keeps SaveFailed from closing the same
    // reference again.
    err = cFileInfo::FileInfo_File_Close(mFileRef);
    mFileRef = 0;
    if (err) return SaveFailed(err, -1, temp, setAside);
    W_Bug("FilePkg_Save_To_Disk - FilePkg_Close_File Successful");

    err = HookErr(eSaveStep::kRename);
    if (!err && rename(temp.c_str(), path.c_str()) != 0) err = FileErr::FromErrno();
    if (err) {
        // Only a bad name is mapped to a package code here; other rename errors keep their
        // file-layer value.
        if (err == FileErr::kBadName) err = kErr_BadName;
        return SaveFailed(err, -1, temp, setAside);
    }
    W_Bug("FilePkg_Save_To_Disk - FilePkg_Rename_TSFile Successful");
    // The rename already stands, so an error from the hook only skips the folder sync and does not
    // fail the save.
    if (!HookErr(eSaveStep::kSyncFolder)) SyncFolder(folder);

    // The old file's descriptor now names the replaced content: its lock goes with it.
    if (setAside) {
        cFileInfo::FileInfo_File_Close(setAside);
        W_Bug("FilePkg_Save_To_Disk - cFileInfo::FileInfo_File_Close Successful");
    }
    mFileInfo->FileInfo_Validate_FSSpecFSRef(true);
    mHasFile = true;
    mModified = false;
    if (mDenyWrite) {
        cStr leaf;
        FilePkg_Get_FileName(&leaf);
        Int reopen = HookErr(eSaveStep::kReopen);
        // Opens the new file for writing without cutting it, just to hold its lock in mFileRef;
        // this also sets mReadOnly to false.
        if (!reopen) reopen = FilePkg_Open_File(false, false, false, true, &leaf);
        W_BUG("FilePkg_Save_To_Disk - FilePkg_Open_File Errcd = ", 1, reopen);
        // The new content is on disk: only the lock is lost, which the user is told about.
        if (reopen) {
            // The save still returns 0. mFileRef is 0 now, so the next save has no earlier
            // reference to set aside.
            mReopenErr = reopen;
            W_Bug(cStr(kSaveAlerts, kRelockFailedItem, cStr::kXMLStrings));
            PromptHost().SHOW_OK_ALERT(0, kSaveAlerts, kRelockFailedItem);
        }
    }
    return 0;
}

// Both names lie in the same folder, so one rename replaces the package's file. Only the folder is
// synced here; the content of the file called name has to be synced beforehand.
Int cFilePkg::FilePkg_Rename_TSFile(const cStr* name) {
    if (!name) return -1;
    std::string path = FileSys::Normalize(U8(FilePkg_Path()));
    if (path.empty()) return -1;
    std::string from = FileSys::Join(FileSys::Parent(path), U8(*name));
    if (rename(from.c_str(), path.c_str()) != 0) {
        Int err = FileErr::FromErrno();
        return err == FileErr::kBadName ? kErr_BadName : err;
    }
    SyncFolder(FileSys::Parent(path));
    return 0;
}

// Removes the file called name beside the package's file, or inside the package's path when that
// is a folder. A null or empty name returns 0 without touching the disk, while a file that does
// not exist is an error.
Int cFilePkg::FilePkg_Delete_File(const cStr* name) {
    if (!name || name->Str_Empty()) return 0;
    std::string folder = FolderPath(name);
    if (folder.empty()) return FileErr::kNotFound;
    std::string path = FileSys::Join(folder, U8(*name));
    return unlink(path.c_str()) == 0 ? Int(0) : FileErr::FromErrno();
}
