// One file on disk as documents and the exchange code see it (object type 526): which file, its
// kind and codes, the open reference while it is open, the flags, and for a plain package the
// whole content in memory. Reading and writing are virtual; a save writes a new file beside the
// old one and puts it in place only when everything reached the disk.
#pragma once

#include <string>

#include "core/cTypes.h"
#include "database/host/IFilePkg.h"

class cDB;
class cDocumentWindow;
class cFileInfo;
class cFilePkg;
class cStr;

// What a save as runs once the user chose a file (see ISaveSheetHost.h).
using FilePkgSaveCallback = void (*)(cFilePkg* package, void* data);

// Finder information of a file as the open dialog's filter sees it; files here carry no codes,
// so the type is 0 unless a caller knows better.
struct FInfo {
    ULong fdType = 0;
    ULong fdCreator = 0;
};

// The steps of a save at which the save hook is asked (see ISaveHook).
enum class eSaveStep : Int {
    kOpenTemp = 1,    // the temporary file was created
    kWriteBlock = 2,  // before each write of content to the disk
    kSyncTemp = 3,    // before the temporary file is synced
    kRename = 4,      // before the temporary file replaces the document
    kSyncFolder = 5,  // before the folder is synced
    kReopen = 6,      // before the document is opened again for its lock
};

// Asked at each step of every save; a non-zero answer is taken as that step's error. The
// default is no hook; fault tests install one to make a step fail (or to end the process there).
class ISaveHook {
public:
    virtual ~ISaveHook() = default;
    virtual Int SaveStep(eSaveStep step) = 0;
};
void SaveHook_Set(ISaveHook* hook);
ISaveHook* SaveHook_Get();

class cFilePkg : public IFilePkg {
public:
    static constexpr Int kObjectType = 526;

    // Mapped results of FilePkg_Open_File.
    static constexpr Int kErr_Cancelled = 1;
    static constexpr Int kErr_NoStream = 2;
    static constexpr Int kErr_NoObject = 3;
    static constexpr Int kErr_Permission = 4;
    static constexpr Int kErr_Busy = 5;
    static constexpr Int kErr_DiskFull = 6;
    static constexpr Int kErr_VolumeLocked = 7;
    static constexpr Int kErr_NoVolume = 8;
    static constexpr Int kErr_NotFound = 9;
    static constexpr Int kErr_Access = 10;
    static constexpr Int kErr_BadName = 11;

    cFilePkg();
    ~cFilePkg() override;
    cFilePkg(const cFilePkg&) = delete;
    cFilePkg& operator=(const cFilePkg&) = delete;

    Int ObjectType() const override;
    cObj* NewSameClassObject() const override { return new cFilePkg; }
    // Stored form: the file info and the kind (see the .cpp); the open state is not stored.
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;

    virtual Int FilePkg_Read(bool flag);
    virtual Int FilePkg_Write();
    virtual bool FilePkg_File_Meets_Filter(Int kind, const FInfo* finderInfo, const cStr& name);

    // IFilePkg.
    Int FilePkg_Open(Int kind, bool flag) override;
    Int FilePkg_Save(Int kind, cDB* document, bool flag) override;
    void FilePkg_Get_FileName(cStr* out) const override;
    void FilePkg_Set_FileName(const cStr* name) override;
    void FilePkg_Set_FileCodes(ULong creator, ULong type) override;
    bool FilePkg_Same_File(const cFileInfo* file) const override;
    cFileInfo* FilePkg_FileInfo() const override { return mFileInfo; }

    // Setting up.
    void FilePkg_Set_FileInfo_Type(Int kind, ULong creator, ULong type);
    void FilePkg_Set_From_FileInfo(cFileInfo* info, const cStr* name, bool copyCodes, bool hasFile,
                                   bool modified);
    void FilePkg_Set_Flags(bool hasFile, bool modified);
    void FilePkg_Set_Lock_Flags(bool denyWrite, bool readOnly);
    // Takes the heap block (released by FilePkg_Disp_Data only).
    void FilePkg_Set_Data(char* block, Long size);
    void FilePkg_Disp_Data();
    // A new copy of the file info (the caller releases it).
    cFileInfo* FilePkg_New_FileInfo() const;
    // The name after its last ':', or the whole name.
    void FilePkg_Get_Title(cStr* out) const;
    bool FilePkg_Check_Type(const cStr* extension, ULong type);
    bool FilePkg_Check_Type(const char* extension, ULong type);
    // The full POSIX path of the package's file; empty when it has none.
    cStr FilePkg_Path() const;

    // Opening and reading.
    Int FilePkg_Open_From_Disk(bool flag);
    Int FilePkg_SFOpen(Int kind);
    // The third flag is not read.
    Int FilePkg_Open_File(bool truncate, bool readOnly, bool, bool existingOnly, const cStr* name);
    Int FilePkg_Close_File();

    // Saving and removing.
    // With a save-panel host the panel runs as a sheet and the answer is 0 once it began (the
    // file is written later, and the document closed then when closeAfter); kErr_Cancelled when
    // it could not begin.
    Int FilePkg_SFSave(Int kind, cDB* document, bool closeAfter);
    Int FilePkg_Save_To_Disk();
    // Renames the file name (beside the package's file) over the package's file in one step.
    Int FilePkg_Rename_TSFile(const cStr* name);
    Int FilePkg_Delete_File(const cStr* name);
    // The error of taking the lock again after the last save; the save itself stood.
    Int FilePkg_Reopen_Err() const { return mReopenErr; }

    // Dialogs (cFilePkgDialogs.cpp).
    bool FilePkg_SFGetFile(Int kind, bool);
    static cFileInfo* FilePkg_SFGET_FileInfo(Int kind, bool folderOnly, bool);
    // For a document, with a save-panel host: begins the save panel on the document's front
    // window with the save-as completion (true when it began; info is the start folder, name is
    // not read). Otherwise the modal dialog; true when a file was chosen.
    bool FilePkg_SFPutFile(Int kind, cDB* document, cFileInfo* info, const cStr* name);
    // Runs the save panel of the list for this package (kept alive until the panel ends); 0 when
    // it began, -1 when it could not. Once the user chose a file the package names it; then the
    // callback runs unless closeAfter, else the package is written and the document's post-save
    // actions run, and it closes when closeAfter. Cancelling changes nothing.
    Int FilePkg_SFSaveUsingSheets(Int listID, cDB* document, cDocumentWindow* window, bool closeAfter,
                                  cFileInfo* folder, FilePkgSaveCallback callback, void* data);
    // Whether the package is that of a template (its save panel allows the template extension).
    virtual bool FilePkg_IsTemplate() const { return false; }
    // The package's own save of the document through the save panel: the request the save-as
    // completion reads (save type 0, not silent, no additional save).
    virtual void FilePkg_Request_SaveAs(cDB* /*document*/) {}
    static cFileInfo* FilePkg_SFPUT_FileInfo(Int kind, ULong creator, ULong type, const cStr* name);
    bool FilePkg_ChooseFolder(ULong preferenceKey);

    // The open reference; 0 when no file is open.
    Int FilePkg_FileRef() const { return mFileRef; }
    bool FilePkg_DenyWrite() const { return mDenyWrite; }
    char* FilePkg_Data() const { return mData; }
    Long FilePkg_DataSize() const { return mDataSize; }
    Int FilePkg_Kind() const { return mFileKind; }

protected:
    // Owned, never null.
    cFileInfo* mFileInfo;
    char* mData = nullptr;
    Long mDataSize = 0;
    Int mFileRef = 0;
    bool mDenyWrite = false;
    Int mReopenErr = 0;

private:
    // FilePkg_Open_File in its steps: closing the file held and finding the path to open (empty
    // when it cannot be formed), opening it, and the reading of FilePkg_Open_From_Disk after it.
    Int FindFileToOpen(const cStr* name, std::string& path);
    Int OpenFoundFile(const std::string& path, bool truncate, bool readOnly, bool existingOnly);
    Int ReadOpenedFile(Int err, bool flag);
    // The folder of the package's file, for a file named name beside it.
    std::string FolderPath(const cStr* name) const;
    Int SaveFailed(Int err, int tempFd, const std::string& tempPath, Int setAside);
    // The end of the save panel of FilePkg_SFSaveUsingSheets.
    void SaveSheetDone(const std::string& path, Int typeIndex, Int listID, cDB* document,
                       cDocumentWindow* window, bool closeAfter, FilePkgSaveCallback callback, void* data);
};

// Maps a file-layer result of opening to the package's small codes (4 to 10), others unchanged.
Int FilePkg_Map_Open_Err(Int err, bool readOnly, const std::string& path);
