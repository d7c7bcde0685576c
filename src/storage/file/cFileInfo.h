// The name of one file or folder for the whole program, with its cached references, an alias
// record that finds it again after a move, and its stored form (object type 525); the file
// operations, the standard folders and the application-data records are its members too.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "core/cTypes.h"
#include "core/obj/cObj.h"
#include "storage/file/FileRefs.h"

class cRWBf;
class cStr;
struct HFSUniStr255;

class cFileInfo : public cObj {
public:
    // Path styles of full paths.
    static constexpr Long kPathStylePOSIX = 0;
    static constexpr Long kPathStyleHFS = 1;
    static constexpr Long kPathStyleWindows = 2;

    static constexpr Int kObjectType = 525;
    static constexpr Int kNumFileInfos = 11;

    // Ids of the standard folders.
    enum : Int {
        FileInf_Application = 0,
        FileInf_Application_Bin = 1,
        FileInf_Application_AppData = 2,
        FileInf_Application_SharedSupport_AppData = 3,
        FileInf_UserData_Shared = 5,
        FileInf_UserData_Shared_AppData = 6,
        FileInf_UserData_Local = 7,
        FileInf_UserData_Local_AppData = 8,
        FileInf_UserData_Documents = 9,
        FileInf_UserData_Desktop = 10,
    };

    // Creator 'ZOVS', type 'AppD'; the references are built at once.
    cFileInfo(Int vRefNum, Long dirID, const cStr* name);
    cFileInfo();
    explicit cFileInfo(const FSRef& ref);
    ~cFileInfo() override;
    cFileInfo(const cFileInfo&) = delete;
    cFileInfo& operator=(const cFileInfo&) = delete;

    Int ObjectType() const override;
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;

    // Identity and references.
    void FileInfo_Set_Name(const cStr* name, bool rebuild);
    void FileInfo_Set_Type(ULong creator, ULong type);
    cFileInfo* FileInfo_Duplicate() const;
    Int FileInfo_Appnd_Name(const cStr* name);
    void FileInfo_SerializePath_from_HFSPlus();
    void FileInfo_SyncWithFSRef();
    bool FileInfo_BuildFSRef(bool force);
    bool FileInfo_HasValidFSRef(bool rebuild, bool force);
    void FileInfo_Validate_FSSpecFSRef(bool force);
    bool FileInfo_IsValid() const;
    cStr* FileInfo_FullPathName(cStr* out, Long style);
    // out = mName, a '/' when needed, then name.
    void FileInfo_VDate_FileName(const cStr* name, cStr* out) const;
    // A new alias record of an existing item (size in size when given), or null.
    static char* FileInfo_CreateAlias(const FSRef& ref, Long* size = nullptr);
    bool FileInfo_ResolveAlias(bool interactive);
    // Exact extension test (".vrl"), ignoring case; a nonzero type is not tested, since files
    // carry no type codes here.
    bool FileInfo_Check_Type(const cStr* extension, ULong type);
    static bool FileInfo_Same_File(cFileInfo* a, cFileInfo* b);
    // Whether an alias record is held (an item that could not be found yet).
    bool FileInfo_Has_Alias() const { return mAlias != nullptr; }

    // References and paths.
    static Int FileInfo_GetPathFrom_VRefNum_ParID(Int vRefNum, Long dirID, cStr* out);
    // A new path (the caller releases it) or null.
    static cStr* FileInfo_GetPathFromFSRef(const FSRef& ref, Long style);
    static Int FileInfo_GetNameFromFSRef(const FSRef& ref, cStr& out);
    static bool FileInfo_FSRefIsDirectory(const FSRef& ref);
    static bool FileInfo_Path_IsDirectory(const cStr* path);
    static Int FileInfo_MakeFSRef(const cStr& path, FSRef& out, bool isDirectory, bool create, Long style);
    static Int FileInfo_MakeFSRef(const std::wstring& path, FSRef& out, bool isDirectory, bool create,
                                  Long style);
    static Int FileInfo_MakeFSRef(Int vRefNum, Long dirID, const cStr* name, FSRef* out, FSRef* outParent,
                                  bool create);
    static Int FileInfo_MakeFSRef(const FSRef& parent, const cStr& name, FSRef& out, bool create);
    static Int FileInfo_MakeFSRef(const FSRef& parent, const HFSUniStr255& name, FSRef& out, bool create);
    static Int FileInfo_GetFSRefFromPath(const cStr& path, FSRef& out);
    static Int FileInfo_GetFSSpecsFromPath(const cStr& path, FSSpec* out, bool* isDirectory);
    static Int FileInfo_GetPathFromFSSpecs(const FSSpec& fsSpec, cStr& out);

    // Path strings; a null or empty path is returned unchanged.
    static bool FileInfo_Path_EndsWith_DirSeparator(const cStr* path);
    static cStr* FileInfo_Path_RemoveLeading_DirSeparator(cStr* path);
    static cStr* FileInfo_Path_RemoveEnding_DirSeparator(cStr* path);
    static cStr* FileInfo_Path_AppendEnding_DirSeparator(cStr* path, bool onlyIfMissing);
    static cStr* FileInfo_Path_PopLast_DirToken(cStr* path, cStr* removed);
    static cStr* FileInfo_Path_Validate_DirSeparator(cStr* path);
    static cStr* FileInfo_Conform_FileName(const cStr* in, cStr* out);

    // Existence and creation.
    bool FileInfo_File_Exists(const cStr* name);
    static bool FileInfo_File_Exists(Int vRefNum, Long dirID, const cStr* name);
    bool FileInfo_Directory_Exists(const cStr* name);
    Int FileInfo_Directory_Create(const cStr* name);
    static Int FileInfo_CreateDirectory(const FSRef& parent, const cStr& name, FSRef& out, FSSpec* outSpec,
                                        Long* outDirID);
    // Creator and type are kept in stored forms only; files get no codes.
    static Int FileInfo_CreateFile(Int vRefNum, Long dirID, const cStr& name, const ULong& creator,
                                   const ULong& type, FSSpec* outSpec);
    static Int FileInfo_CreateFile(const FSRef& parent, const HFSUniStr255& name, FSRef& out,
                                   FSSpec* outSpec);

    // Open files, by reference number. Opening for writing takes the file's advisory lock, so
    // a second writer gets -49 while the file is open.
    Int FileInfo_File_OpenNew(const cStr* name, Int* ref, bool closeAfter);
    Int FileInfo_File_OpenExisting(const cStr* name, Int* ref, bool readOnly);
    static Int FileInfo_File_Close(Int ref);
    static Int FileInfo_File_Read(Int ref, char* buffer, Long offset, Long* count);
    // Reads *count bytes from place `at` of the file, leaving its mark where it is; *count is
    // what was read (fewer at the end of the file, with the end-of-file error).
    static Int FileInfo_File_ReadAt(Int ref, char* buffer, Long at, Long* count);
    static Int FileInfo_File_Write(Int ref, const char* buffer, Long offset, Long count);
    static Int FileInfo_File_GetEOF(Int ref, Long* size);
    static Int FileInfo_File_SetEOF(Int ref, Long size);
    // Mode 1 from the start, 2 from the mark, 3 from the end; other modes leave the mark.
    static Int FileInfo_File_SetPos(Int ref, Int mode, Long offset);
    // Mode 1 of FileInfo_File_SetPos for a place the caller has just learnt lies within the file
    // (at most its size), which needs no new look at the file's size.
    static Int FileInfo_File_SetPosWithin(Int ref, Long at);
    // Writes the file's data through to the disk.
    static Int FileInfo_File_Sync(Int ref);
    char* FileInfo_To_Hdl(const cStr* name, Long* size);
    static FILE* wfopen(cFileInfo* info, const char* mode);
    // A new file URL (the caller releases it).
    cStr* createURLForFile() const;

    // Removal, walking and the rest.
    Int FileInfo_File_Delete(const cStr* name);
    using tWalkProc = Long (*)(cFileInfo* folder, cStr* name, bool isFolder, char* data);
    // Symbolic links are visited as files and never followed, so every walk ends.
    Int FileInfo_Directory_Walk(tWalkProc callback, char* data);
    // A new folder (mode 0700, a GUID name) in the program's folder under $XDG_RUNTIME_DIR, or
    // under the user's cache folder when there is none. Either output may be null.
    static Int CreateNewTemporaryFolder(cFileInfo** byReference, cFileInfo** byFolderID);
    // Removes the folders CreateNewTemporaryFolder made (in either place) that are older than the
    // age given; answers how many went.
    static Int FileInfo_Remove_Old_Temporary_Folders(Long maxAgeSeconds = 24 * 60 * 60);
    // Composes a mail with the named files of this folder (the first output of
    // CreateNewTemporaryFolder) attached. The names are separated by ';'; a caller whose names may
    // hold one passes the list.
    Int FileInfo_eMail_Files(const cStr* names, const cStr* unused, bool deleteAfter);
    Int FileInfo_eMail_Files(const std::vector<cStr>& names, bool deleteAfter);

    // Standard folders and application-data records.
    static cFileInfo* wFileInfos[kNumFileInfos];
    static void FileInfo_Build_All_FileInfos();
    // Releases the table (end of the program; tests that change the environment).
    static void FileInfo_Dispose_All_FileInfos();
    static void FileInfo_Dump_All_FileInfos(Int id);
    static bool FileInfo_Appl_Wants_AppData();
    static bool FileInfo_HasNeededLibraryApplicationSupportAndAppData();
    static cFileInfo* FileInfo_Duplicate(Int id);
    static cStr* FileInfo_Get_MyDocuments_Path(cStr* out);
    static Int FileInfo_Build_AppData_TypeStr(cStr* out, Int type, Int id);
    static bool FileInfo_Find_AppData(Int folder, Int type, Int id);
    static char* FileInfo_Read_AppData(Int* ref, Int folder, Int type, Int id, Long* size);
    // Without an open file the record is written to a temporary file in its folder, synced
    // and renamed into place, so a failed write leaves the old record.
    static Int FileInfo_Write_AppData(Int* ref, Int folder, Int type, Int id, const char* data, Long offset,
                                      Long count);
    static void FileInfo_Delete_AppData(Int folder, Int type, Int id);
    static Int FileInfo_Flush_AppData(Int folder, Int type, Int id);
    static void FileInfo_Disp_AppData(char* block);
    static void FileInfo_Save_RecentSFPath(const cStr* path);

    static cFileInfo* FileInfo_Build_Application_BasePath();
    static cFileInfo* FileInfo_Build_AppData_Folder_By_ID(cFileInfo* base, int id);
    static cFileInfo* FileInfo_Build_ApplicationSupport();
    static cFileInfo* FileInfo_Build_UserData(int shared);
    static cFileInfo* FileInfo_Build_UserData_Documents();
    static cFileInfo* FileInfo_Build_UserData_Desktop();
    static cFileInfo* FileInfo_Get_Path_From_System(cFileInfo* info, Int id);
    static cFileInfo* FileInfo_Build_Directory(Int vRefNum, Long dirID, const cStr* name, bool create,
                                               const cStr* subPath);

    ULong mCreator = 0;
    ULong mType = 0;
    Int mVRefNum = 0;
    Long mDirID = 0;
    cStr* mName;
    bool mExists = false;
    FSRef mFSRef;
    FSRef mParentFSRef;
    // Heap block of an alias record, or null.
    char* mAlias = nullptr;
    Long mAliasSize = 0;

private:
    // The alias record of the file last referred to, kept only in memory: a file renamed or
    // moved while the program holds it is found again by it.
    std::string mHeldIdentity;

    bool HasFolderRef() const { return mVRefNum != 0 || mDirID != 0; }
    // Name, volume and folder id from an item reference; a folder is named by its own ids.
    void TakeIdentityFrom(const FSRef& ref);
    void DropAlias();
    // The POSIX path of the item (no trailing '/'); empty when it cannot be formed.
    std::string ItemPath();
    // The item's path with name appended when the item is a folder.
    std::string ItemPathWith(const cStr* name);
};

// UTF-8 form of a text.
std::string FileInfo_UTF8(const cStr& s);
