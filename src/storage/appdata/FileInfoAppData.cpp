/*
 * Builds the table of standard folders and reads, writes, deletes and flushes the record files
 * kept in them. FileInfo_Build_All_FileInfos fills the static table wFileInfos, whose slots own
 * their objects until FileInfo_Dispose_All_FileInfos. The record methods turn folder, type and id
 * into a path through RecordPath, which looks the folder up in that table, so a call on a slot
 * that is still null fails. The folder builders hand their caller an owned cFileInfo, or null when
 * the folder cannot be had.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "core/app/cUApp.h"
#include "core/log/W_Bug.h"
#include "core/mem/cHdl.h"
#include "core/obj/RetainPointer.h"
#include "core/text/cStr.h"
#include "core/text/cStrLst.h"
#include "storage/appdata/StandardFolders.h"
#include "storage/file/FileErrors.h"
#include "storage/file/cFileInfo.h"
#include "storage/file/detail/FileRefNums.h"
#include "storage/file/detail/FileSys.h"
#include "storage/file/detail/SafeWrite.h"

cFileInfo* cFileInfo::wFileInfos[cFileInfo::kNumFileInfos] = {};

namespace {

// Resource string list of the record name templates, one item per record type.
constexpr Int kAppDataNameList = 132;
// The templates of the shipped list, for the records read before the resources are found
// (the resource locator keeps its own record) or when there are none: without them those
// records could not be named at all.
const char* const kBuiltInAppDataNames[] = {"settings-^.dat",      "data-^.dat",    "hover-^.dat",
                                            "international-^.dat", "records-^.dat", "resources-^.dat"};
// String collections of the folder names.
constexpr Long kFolderNames = 508;
constexpr Long kProductNames = 817;

// Indexed by slot number and used for the dump. Slot 4 has no name, and the build leaves it null.
const char* const kSlotNames[cFileInfo::kNumFileInfos] = {
    "FileInf_Application",
    "FileInf_Application_Bin",
    "FileInf_Application_AppData",
    "FileInf_Application_SharedSupport_AppData",
    "",
    "FileInf_UserData_Shared",
    "FileInf_UserData_Shared_AppData",
    "FileInf_UserData_Local",
    "FileInf_UserData_Local_AppData",
    "FileInf_UserData_Documents",
    "FileInf_UserData_Desktop",
};

cStr FolderName(int item) {
    cStr s;
    s.Str_Get_From_XML_StringCollection(kFolderNames, item, cStr::kXMLStrings);
    return s;
}

bool IsPerUserSlot(Int folder) {
    return folder == cFileInfo::FileInf_UserData_Local || folder == cFileInfo::FileInf_UserData_Local_AppData;
}

// The slash takes part in the comparison, so a sibling such as vantrel-schedule2 does not count as
// lying inside vantrel-schedule. Asking for the root also creates the configuration folder when it
// is missing, through ConfigHome.
bool UnderUserSettings(const std::string& path) {
    const std::string root = StandardFolders::UserSettingsFolder();
    return path == root || path.compare(0, root.size() + 1, root + "/") == 0;
}

std::string FullPath(cFileInfo* info) {
    cStr full;
    info->FileInfo_FullPathName(&full, cFileInfo::kPathStylePOSIX);
    return FileSys::Normalize(FileInfo_UTF8(full));
}

// The record's file: 0 and its path, or -1 for an empty slot or a name that cannot be formed.
Int RecordPath(Int folder, Int type, Int id, std::string& path) {
    if (folder < 0 || folder >= cFileInfo::kNumFileInfos || !cFileInfo::wFileInfos[folder]) return -1;
    cStr name;
    if (cFileInfo::FileInfo_Build_AppData_TypeStr(&name, type, id) != 0 || name.Str_Empty()) return -1;
    cFileInfo* slot = cFileInfo::wFileInfos[folder];
    slot->FileInfo_SerializePath_from_HFSPlus();
    std::string dir = FullPath(slot);
    if (dir.empty()) return -1;
    // With the built-in templates, folder 8, type 1 and id 1505 end in settings-1505.dat inside
    // the folder of slot 8.
    path = FileSys::Join(dir, FileInfo_UTF8(name));
    return 0;
}

// Builds the sub-path inside the folder, level by level, creating each missing one with mode.
cFileInfo* BuildDirectory(Int vRefNum, Long dirID, const cStr* name, bool create, const cStr* subPath,
                          unsigned mode) {
    // The holder owns the new object until release() passes it to the caller. Without a sub-path
    // the result is simply the starting folder.
    auto info = ZOV::RetainPointer<cFileInfo>::Adopt(
        new cFileInfo(vRefNum, dirID, name && !name->Str_Empty() ? name : nullptr));
    if (!subPath || subPath->Str_Empty()) return info.release();
    cStr sub(subPath);
    cFileInfo::FileInfo_Path_RemoveLeading_DirSeparator(&sub);
    if (create) {
        // The loop below relies on a closing slash. Without one, find would return npos for the
        // last part, end + 1 would wrap to 0 and the walk would start again from the front. "a/b/"
        // gives the parts "a" and "b"; doubled slashes give empty parts, which are skipped.
        cFileInfo::FileInfo_Path_AppendEnding_DirSeparator(&sub, true);
        std::string rest = FileInfo_UTF8(sub);
        for (size_t at = 0; at < rest.size();) {
            size_t end = rest.find('/', at);
            std::string part = rest.substr(at, end - at);
            at = end + 1;
            if (part.empty()) continue;
            // The base is worked out anew in each round because FileInfo_Appnd_Name has moved info
            // one level down since the last one.
            std::string base = FullPath(info.get());
            if (!base.empty()) FileSys::MakeFolder(FileSys::Join(base, part), mode);
            cStr piece;
            piece.Str_Cpy(part);
            info->FileInfo_Appnd_Name(&piece);
        }
        return info.release();
    }
    // Nothing is created on this branch: the whole path is joined as text and a fresh info is made
    // from it, with volume and directory numbers of 0 because the path is already full.
    cFileInfo::FileInfo_Path_RemoveEnding_DirSeparator(&sub);
    std::string path = FileSys::Join(FullPath(info.get()), FileInfo_UTF8(sub));
    info.reset();
    cStr p;
    p.Str_Cpy(path);
    cFileInfo* result = new cFileInfo(0, 0, &p);
    result->FileInfo_Validate_FSSpecFSRef(false);
    return result;
}

// Wraps a path in an info the caller owns. It makes no check of its own that the folder exists,
// whereas FileInfo_Get_Path_From_System returns null for a missing one.
cFileInfo* PathInfo(const std::string& path) {
    cStr p;
    p.Str_Cpy(FileSys::ToStyle(path, cFileInfo::kPathStylePOSIX, true));
    cFileInfo* info = new cFileInfo;
    info->mCreator = FOUR_CC("ZOVS");
    info->mType = FOUR_CC("AppD");
    info->FileInfo_Set_Name(&p, false);
    return info;
}

}  // namespace

void cFileInfo::FileInfo_Build_All_FileInfos() {
    // Releasing the old slots first lets the build be repeated, for example after HOME has
    // changed, without losing references.
    FileInfo_Dispose_All_FileInfos();
    cFileInfo** s = wFileInfos;
    // Slot 0 comes first because the builders called below with a null base fall back on it.
    // Likewise 5 must precede 6 and 7 must precede 8, which are subfolders of them.
    s[0] = FileInfo_Build_Application_BasePath();
    if (FileInfo_Appl_Wants_AppData()) {
        if (s[0]) s[1] = FileInfo_Build_AppData_Folder_By_ID(s[0], 6);
        s[2] = FileInfo_Build_AppData_Folder_By_ID(nullptr, 2);
        s[3] = FileInfo_Build_AppData_Folder_By_ID(nullptr, 5);
        s[5] = FileInfo_Build_UserData(1);
        if (s[5]) s[6] = FileInfo_Build_AppData_Folder_By_ID(s[5], 2);
        s[7] = FileInfo_Build_UserData(0);
        if (s[7]) s[8] = FileInfo_Build_AppData_Folder_By_ID(s[7], 2);
        s[9] = FileInfo_Build_UserData_Documents();
        s[10] = FileInfo_Build_UserData_Desktop();
    }
    for (cFileInfo* info : wFileInfos) {
        if (!info) continue;
        FileInfo_Path_Validate_DirSeparator(info->mName);
        info->FileInfo_Validate_FSSpecFSRef(false);
    }
    FileInfo_Dump_All_FileInfos(-1);
}

// Each slot is already null when its object is released, so the table never points at a released
// object, and a second call finds nothing to do.
void cFileInfo::FileInfo_Dispose_All_FileInfos() {
    // Each slot's reference goes with the temporary that takes it over.
    for (cFileInfo*& info : wFileInfos) ZOV::RetainPointer<cFileInfo>::Adopt(std::exchange(info, nullptr));
}

// An id within the table picks one slot, which gets its heading line even when it is null. Any
// other id, such as the -1 passed by the build, lists just the filled slots.
void cFileInfo::FileInfo_Dump_All_FileInfos(Int id) {
    for (Int i = 0; i < kNumFileInfos; ++i) {
        if (id >= 0 && id < kNumFileInfos && i != id) continue;
        if (!(id >= 0 && id < kNumFileInfos) && !wFileInfos[i]) continue;
        std::string line = std::string("Dumping ") + kSlotNames[i] + " ...";
        W_Bug(line.c_str());
        if (wFileInfos[i]) W_Bug_Str("    ", *wFileInfos[i]->mName);
    }
}

// A product entry of "none" turns application data off: the build then fills slot 0 alone, and the
// other folder builders that ask this return null.
bool cFileInfo::FileInfo_Appl_Wants_AppData() {
    cStr product;
    product.Str_Get_From_XML_StringCollection(kProductNames, 1, cStr::kXMLStrings);
    return product.Str_Cmp("none") != 0;
}

bool cFileInfo::FileInfo_HasNeededLibraryApplicationSupportAndAppData() {
    const std::string shared = StandardFolders::SharedDataFolder();
    return FileSys::IsDir(FileSys::Parent(shared)) && FileSys::IsDir(shared);
}

cFileInfo* cFileInfo::FileInfo_Duplicate(Int id) {
    if (id < 0 || id >= kNumFileInfos || !wFileInfos[id]) return nullptr;
    // The caller gets a copy of its own and must release it; the slot keeps its object.
    cFileInfo* copy = wFileInfos[id]->FileInfo_Duplicate();
    copy->FileInfo_SerializePath_from_HFSPlus();
    return copy;
}

cStr* cFileInfo::FileInfo_Get_MyDocuments_Path(cStr* out) {
    if (!out) return out;
    // Emptied first, so that a null Documents slot yields an empty string and not whatever the
    // caller had in it.
    out->Str_Cpy();
    if (wFileInfos[FileInf_UserData_Documents])
        wFileInfos[FileInf_UserData_Documents]->FileInfo_FullPathName(out, kPathStylePOSIX);
    return out;
}

Int cFileInfo::FileInfo_Build_AppData_TypeStr(cStr* out, Int type, Int id) {
    cStr name;
    if (type > 0) {
        name.Str_Get_From_Res(kAppDataNameList, type);
        constexpr Int kBuiltIn = Int(sizeof kBuiltInAppDataNames / sizeof kBuiltInAppDataNames[0]);
        // The built-in name steps in only when the whole list cannot be found. If the list is
        // there but its item is empty, the type counts as invalid and the call returns -1.
        if (name.Str_Empty() && type <= kBuiltIn &&
            !(wUApp && wUApp->UApp_FindResource(kResType_IndexedStrings, kAppDataNameList)))
            name.Str_Cpy(kBuiltInAppDataNames[type - 1]);
        if (name.Str_Empty()) {
            Bug_Beep("FileInfo_Build_AppData_TypeStr - Invalid AppData Type (aTypStr is empty)");
            if (out) out->Str_Cpy();
            return -1;
        }
    } else if (wUApp) {
        wUApp->UApp_Get_AppData_TypeStr(&name, type, id);
    }
    // The number is padded to four digits and never cut: "data-^.dat" becomes data-0007.dat for id
    // 7 and data-1505.dat for id 1505. A template without a caret gets the digits at its end. An
    // id of 0 or less leaves the template untouched, caret included.
    if (id >= 1) {
        char digits[16];
        std::snprintf(digits, sizeof digits, "%04d", int(id));
        cStr number(digits);
        Long caret = name.Str_rChr('^');
        if (caret >= 0) {
            name.Str_Delete(caret, caret);
            name.Str_Insert(&number, caret);
        } else {
            name.Str_Cat(&number);
        }
    }
    if (out) out->Str_Cpy(&name);
    return 0;
}

bool cFileInfo::FileInfo_Find_AppData(Int folder, Int type, Int id) {
    std::string path;
    // False covers a missing file as well as a null slot or a name that cannot be formed.
    return RecordPath(folder, type, id, path) == 0 && FileSys::Exists(path);
}

char* cFileInfo::FileInfo_Read_AppData(Int* ref, Int folder, Int type, Int id, Long* size) {
    if (size) *size = 0;
    std::string path;
    if (RecordPath(folder, type, id, path) != 0) return nullptr;
    Int r = ref ? *ref : 0;
    // A nonzero *ref is a file the caller has open: it is read from its start and left open.
    // Otherwise the file is opened and closed here, and its number is not handed back through ref.
    const bool own = r == 0;
    if (own && FileRefNums::Open(path, false, false, &r) != 0) return nullptr;
    Long n = 0;
    char* block = nullptr;
    if (FileInfo_File_GetEOF(r, &n) != 0) {
        Bug_Beep("READ_AppData()");
    } else if ((block = NEW_HDL(n)) != nullptr) {
        Long got = n;
        // A short read is reported but still returns a block of full size. If 60 of 100 bytes
        // arrive, the last 40 are set to 0 and size says 100. The caller frees the block with
        // FileInfo_Disp_AppData.
        if (FileInfo_File_Read(r, block, 0, &got) != 0 || got != n) {
            Bug_Beep("READ_AppData()");
            if (got < n) std::memset(block + got, 0, size_t(n - got));
        }
        if (size) *size = n;
    }
    if (own) FileInfo_File_Close(r);
    return block;
}

Int cFileInfo::FileInfo_Write_AppData(Int* ref, Int folder, Int type, Int id, const char* data, Long offset,
                                      Long count) {
    std::string path;
    if (RecordPath(folder, type, id, path) != 0) return -1;
    // Null data is accepted with a count of 0, which writes an empty record.
    if (count < 0 || offset < 0 || (!data && count > 0)) return FileErr::kParam;
    // The offset counts within the caller's data, not within the file; the record is replaced as a
    // whole.
    const char* bytes = data ? data + offset : nullptr;
    Int err;
    if (ref && *ref) {
        // Cutting the file to nothing first keeps the tail of a longer old record from staying
        // behind the new bytes. Each step runs only if the one before it succeeded.
        err = FileInfo_File_SetEOF(*ref, 0);
        if (!err) err = FileInfo_File_Write(*ref, bytes, 0, count);
        if (!err) err = FileInfo_File_Sync(*ref);
    } else {
        // Settings of this user are private; others get what the user's umask allows.
        unsigned mode = IsPerUserSlot(folder) || UnderUserSettings(FileSys::Parent(path))
                            ? 0600u
                            : (0666u & ~FileSys::Umask());
        // With a umask of 022 a shared record gets 0666 & ~022 = 0644, while slots 7 and 8 get
        // 0600. The path test also catches a shared slot that VANTREL_DATA_DIR has placed inside
        // the user's settings folder.
        err = SafeWrite::ReplaceFile(path, bytes, count, mode);
    }
    if (err) {
        Bug_Beep("WRITE_AppData()");
        W_Bug("WRITE_AppData() error = ", Long(err));
    }
    return err;
}

void cFileInfo::FileInfo_Delete_AppData(Int folder, Int type, Int id) {
    std::string path;
    if (RecordPath(folder, type, id, path) != 0) return;
    // The result is not looked at, so deleting a record that does not exist passes silently.
    unlink(path.c_str());
}

Int cFileInfo::FileInfo_Flush_AppData(Int folder, Int type, Int id) {
    std::string path;
    if (RecordPath(folder, type, id, path) != 0) return -1;
    // The folder is opened, not the record, so the record need not exist. syncfs then flushes the
    // whole file system that holds the folder, including other programs' pending writes.
    int fd = open(FileSys::Parent(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return FileErr::FromErrno();
    Int err = syncfs(fd) == 0 ? FileErr::kNoErr : FileErr::FromErrno();
    close(fd);
    return err;
}

void cFileInfo::FileInfo_Disp_AppData(char* block) {
    if (block) DISP_HDL(block);
}

// Record (8, 1, 1505): the path's UTF-16 units in the machine's byte order, whole, with no
// length and no terminator.
void cFileInfo::FileInfo_Save_RecentSFPath(const cStr* path) {
    if (!path) return;
    // A path of 10 units makes a record of 20 bytes, and an empty path one of 0 bytes. The outcome
    // of the write is not passed on.
    std::u16string units(size_t(path->Str_Length()), u'\0');
    if (!units.empty()) path->Str_Get(units.data(), Long(units.size()), false);
    FileInfo_Write_AppData(nullptr, FileInf_UserData_Local_AppData, 1, 1505,
                           reinterpret_cast<const char*>(units.data()), 0, Long(units.size() * 2));
}

cFileInfo* cFileInfo::FileInfo_Build_Application_BasePath() {
    std::string folder = StandardFolders::ApplicationFolder();
    if (folder.empty()) return nullptr;
    FSRef ref;
    if (!FSRef::Make(folder, ref)) return nullptr;
    cFileInfo* info = new cFileInfo(ref);
    info->mCreator = FOUR_CC("ZOVS");
    info->mType = FOUR_CC("AppD");
    return info;
}

// The id is the item number of the folder's name in the string collection. With a base the folder
// is made inside it. Without one, id 2 goes into the shared data folder and other ids into the
// application's folder, except 5, which is handled apart.
cFileInfo* cFileInfo::FileInfo_Build_AppData_Folder_By_ID(cFileInfo* base, int id) {
    if (!FileInfo_Appl_Wants_AppData()) return nullptr;
    cStr name = FolderName(id);
    ZOV::RetainPointer<cFileInfo> own;
    if (!base) {
        // Fills slot 0 on demand, so this call can change the table even outside the full build.
        if (!wFileInfos[0]) wFileInfos[0] = FileInfo_Build_Application_BasePath();
        if (id == 5) {
            if (!wFileInfos[0]) return nullptr;
            std::string app = FullPath(wFileInfos[0]);
            // The folder for id 5 lies beside the application's folder and is not created here:
            // for a program in /opt/x/bin it is /opt/x/ plus the name.
            return PathInfo(FileSys::Join(FileSys::Parent(app), FileInfo_UTF8(name)));
        }
        // The holder keeps the temporary base alive until BuildDirectory has used its fields; a
        // base from slot 0 stays owned by the table.
        own.adopt(id == 2 ? FileInfo_Build_ApplicationSupport() : nullptr);
        base = own ? own.get() : wFileInfos[0];
        if (!base) return nullptr;
    }
    unsigned mode = UnderUserSettings(FullPath(base)) ? 0700u : 0777u;
    return BuildDirectory(base->mVRefNum, base->mDirID, base->mName, true, &name, mode);
}

cFileInfo* cFileInfo::FileInfo_Build_ApplicationSupport() {
    if (!FileInfo_Appl_Wants_AppData()) return nullptr;
    return PathInfo(StandardFolders::SharedDataFolder());
}

cFileInfo* cFileInfo::FileInfo_Build_UserData(int shared) {
    if (!FileInfo_Appl_Wants_AppData()) return nullptr;
    // The system folder found here is the parent in which the program's own folder is then made.
    // If that parent does not exist, the result is null.
    auto system =
        ZOV::RetainPointer<cFileInfo>::Adopt(FileInfo_Get_Path_From_System(nullptr, shared ? 5 : 7));
    if (!system) return nullptr;
    // One folder of the program's own stands for the maker's and the product's folders.
    cStr app;
    // For the shared case the parent came from the same SharedDataFolder path, so adding its last
    // part leads back to exactly that folder, also when VANTREL_DATA_DIR names it.
    app.Str_Cpy(shared ? FileSys::Leaf(StandardFolders::SharedDataFolder())
                       : std::string(StandardFolders::kAppFolderName));
    cFileInfo* result =
        BuildDirectory(system->mVRefNum, system->mDirID, system->mName, true, &app, shared ? 0777u : 0700u);
    return result;
}

cFileInfo* cFileInfo::FileInfo_Build_UserData_Documents() {
    if (!FileInfo_Appl_Wants_AppData()) return nullptr;
    return FileInfo_Get_Path_From_System(nullptr, FileInf_UserData_Documents);
}

cFileInfo* cFileInfo::FileInfo_Build_UserData_Desktop() {
    if (!FileInfo_Appl_Wants_AppData()) return nullptr;
    return FileInfo_Get_Path_From_System(nullptr, FileInf_UserData_Desktop);
}

cFileInfo* cFileInfo::FileInfo_Get_Path_From_System(cFileInfo* info, Int id) {
    std::string path;
    switch (id) {
    case FileInf_UserData_Shared:
        path = FileSys::Parent(StandardFolders::SharedDataFolder());
        break;
    case FileInf_UserData_Local:
        path = StandardFolders::ConfigHome();
        break;
    case FileInf_UserData_Documents:
        path = StandardFolders::UserDir("DOCUMENTS");
        break;
    case FileInf_UserData_Desktop:
        path = StandardFolders::UserDir("DESKTOP");
        break;
    default:
        return nullptr;
    }
    // Up to here an info passed in by the caller is unchanged.
    if (path.empty() || !FileSys::IsDir(path)) return nullptr;
    // A file info made here is this call's until it is given back.
    ZOV::RetainPointer<cFileInfo> made;
    if (!info) {
        made.adopt(new cFileInfo);
        info = made.get();
        info->mCreator = FOUR_CC("ZOVS");
        info->mType = FOUR_CC("AppD");
    }
    cStr p;
    p.Str_Cpy(FileSys::ToStyle(path, kPathStylePOSIX, true));
    info->mVRefNum = 0;
    info->mDirID = 0;
    info->FileInfo_Set_Name(&p, true);
    info->FileInfo_Validate_FSSpecFSRef(false);
    // By now an info passed in already carries the new path, although the call returns null. One
    // made here is released by its holder.
    if (!info->mExists) return nullptr;
    std::string line = "FileInfo_Get_Path_From_System " + path + "   -  FileInfo ID: " + std::to_string(id);
    W_Bug(line.c_str());
    // Gives up the holder's claim so that a new info survives the return; for a caller's own info
    // the holder is empty.
    made.release();
    return info;
}

cFileInfo* cFileInfo::FileInfo_Build_Directory(Int vRefNum, Long dirID, const cStr* name, bool create,
                                               const cStr* subPath) {
    // Missing levels are asked for with 0777 wherever they lie; the 0700 for user settings is
    // chosen by the callers inside this file.
    return BuildDirectory(vRefNum, dirID, name, create, subPath, 0777);
}
