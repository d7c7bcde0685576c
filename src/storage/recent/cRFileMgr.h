// The recent-files manager: the list of schedule documents opened or saved lately, its
// maximum length, and opening a listed file (an open document is brought forward instead).
#pragma once

#include "core/obj/cObj.h"

class cDB;
class cFileInfo;

// What opening a listed file needs of the application shell, which installs it.
class IRecentFilesHost {
public:
    virtual ~IRecentFilesHost() = default;
    // Brings the front window of an open document forward; false when it has no window.
    virtual bool BringDocumentWindowToFront(cDB* db) = 0;
    // Opens the file as the current schedule document and shows its window; true on success.
    virtual bool OpenScheduleDocument(cFileInfo* info) = 0;
};

// Installs the shell's part (not owned); null removes it, after which listed files do not open.
void RecentFilesHost_Set(IRecentFilesHost* host);
IRecentFilesHost* RecentFilesHost_Get();

class cRFileMgr : public cObj {
public:
    static constexpr Int kObjectType = 557;
    static constexpr Int kDefaultMaxFiles = 10;
    static constexpr Int kMostMaxFiles = 40;

    Int ObjectType() const override;
    virtual void RFileMgr_OpenFile(cFileInfo* info);
    virtual bool RFileMgr_ActivateIfOpen(cFileInfo* info);

    // Made on first use and kept for the life of the program.
    static cRFileMgr* sharedRecentFileManager();

    // The maximum; 10 is stored when none is.
    static Int MaxFiles();
    // Stores count limited to 0..40 and shortens the list to it when it was lowered.
    static void SetMaxFiles(Int count);
    // Puts an existing file at the top of the list.
    void RFileMgr_AddNewFile(cFileInfo* info);
    static Long RFileMgr_Num_Files();
    // A new info of entry index (1 is the most recent), or null when it cannot be found.
    static cFileInfo* RFileMgr_Get_File(Long index);
    void RFileMgr_Open_Most_Recent();
    static void RFileMgr_Clear_Files();
};
