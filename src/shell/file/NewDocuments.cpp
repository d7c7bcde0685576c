#include "shell/file/NewDocuments.h"

#include <exception>
#include <filesystem>
#include <string>

#include "core/date/cDateTime.h"
#include "core/date/rMoment.h"
#include "core/log/W_Bug.h"
#include "core/obj/RetainPointer.h"
#include "core/platform/Toolbox.h"
#include "core/stream/rTInfo.h"
#include "core/text/cStr.h"
#include "database/db/cDBMgr.h"
#include "document/cVPlnDB.h"
#include "document/ranges/cZOVRangeMgr.h"
#include "document/settings/cDocProperties.h"
#include "engine/calendar/cWrkCal.h"
#include "package/cVPlnDBFilePkg.h"
#include "package/templates/OpenScheduleTemplate.h"
#include "package/templates/TemplateClearing.h"
#include "shell/file/OpenDocuments.h"
#include "shell/window/cDocumentWindow.h"
#include "storage/file/cFileInfo.h"
#include "viewmodel/report/cSRpt.h"

using ZOV::RetainPointer;

// Named, so that nothing here meets the same names of another file of a unity build.
namespace newdocs {

// Collection 817: the document extension and the default file names by document kind.
constexpr Long kProductStrings = 817;
constexpr Long kExtensionIndex = 7;
constexpr Long kDefaultNameIndex = 12;
constexpr Long kDefaultMPXNameIndex = 13;
constexpr Long kDefaultImportNameIndex = 14;
constexpr Long kDefaultMindMapNameIndex = 20;

constexpr Int kBusyCursor = 4;
constexpr Int kDaysToDueDate = 90;

// The application-data folders that may hold default files, in the order they are searched.
constexpr Int kUserFolder = cFileInfo::FileInf_UserData_Local_AppData;
constexpr Int kSharedFolder = cFileInfo::FileInf_UserData_Shared_AppData;
constexpr Int kProgramFolder = cFileInfo::FileInf_Application_AppData;

class BusyCursor {
public:
    BusyCursor() { SET_CURSOR(kBusyCursor); }
    ~BusyCursor() { SET_CURSOR(0); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

cStr DefaultFileName(Int kind) {
    Long index = kDefaultNameIndex;
    switch (kind) {
    case 1:
        index = kDefaultImportNameIndex;
        break;
    case 3:
        index = kDefaultMPXNameIndex;
        break;
    case 4:
        index = kDefaultMindMapNameIndex;
        break;
    default:
        break;
    }
    return cStr(kProductStrings, index, cStr::kXMLStrings);
}

cFileInfo* StandardFolder(Int id) {
    return id >= 0 && id < cFileInfo::kNumFileInfos ? cFileInfo::wFileInfos[id] : nullptr;
}

std::filesystem::path FolderPath(cFileInfo* folder) {
    cStr path;
    folder->FileInfo_FullPathName(&path, cFileInfo::kPathStylePOSIX);
    return std::filesystem::path(FileInfo_UTF8(path));
}

bool IsFolder(cFileInfo* folder) {
    std::error_code ec;
    const std::filesystem::path path = FolderPath(folder);
    return !path.empty() && std::filesystem::is_directory(path, ec);
}

// Whether the standard folder holds a file of the name (a folder of that name is no file).
bool FolderHasFile(Int id, const cStr& name) {
    cFileInfo* folder = StandardFolder(id);
    if (!folder || name.Str_Empty() || !IsFolder(folder)) return false;
    std::error_code ec;
    return std::filesystem::is_regular_file(FolderPath(folder) / FileInfo_UTF8(name), ec);
}

// Today plus 90 days at the end of the day, moved back to the end of the working time before it.
void SetNewDueDate(cVPlnDB* db) {
    cDocProperties* properties = db->getDocProperties();
    if (!properties) return;
    rMoment due = cDateTime::DateTime_Cur_Moment();
    due.day += kDaysToDueDate;
    due.minute = 1440;
    if (cWrkCal* calendar = db->getProjectWorkCalendar(kThisFileGUID)) calendar->snapDateBackward(due);
    if (!due.isEmpty())
        properties->mDueDate = cDateTime::DateTime_time_t_From_DayNum_MinNum(due.day, due.minute);
}

void SetNewProjectMoments(cVPlnDB* db) {
    rMoment start;
    db->getDefaultProjectStartMoment(start);
    db->setProjectStartMoment(kThisFileGUID, start);
    db->setProjectFinishMoment(kThisFileGUID, start);
    SetNewDueDate(db);
}

cSRpt* ScheduleViewModel(cVPlnDB* db) { return dynamic_cast<cSRpt*>(db->DB_Rpt(1)); }

// The window, the time-scale range of a new document, and the named ranges' master range.
void ShowNewDocument(cVPlnDB* db, bool show) {
    SHOW_VPlnDB_SCHEDULE(db, show, nullptr);
    db->VPlnDB_Init_QuickView_Moms();
    cZOVRangeMgr* ranges = db->getRangeMgr();
    cSRpt* schedule = ScheduleViewModel(db);
    if (ranges && schedule)
        ranges->ZOVRangeMgr_Set_MasterRange(schedule->SRpt_StartMom(), schedule->SRpt_FinishMom(), true);
}

// A name of no file: the next untitled name and the document extension, and no folder.
void GiveUntitledName(cVPlnDBFilePkg* package, cStr* name) {
    cStr untitled;
    GET_NEXT_DBName(&untitled, false);
    const cStr extension(kProductStrings, kExtensionIndex, cStr::kXMLStrings);
    if (!extension.Str_Empty() && untitled.Str_iStr(&extension) < 0) untitled.Str_Cat(&extension);
    if (name) name->Str_Cpy(&untitled);
    cFileInfo* info = package->FilePkg_FileInfo();
    info->mVRefNum = 0;
    info->mDirID = 0;
    info->FileInfo_Set_Name(&untitled, true);
}

// Lock while open as the preferences say; a document of no file is never read-only, or it could
// be closed without being asked about its changes.
void SetUntitledLockFlags(cVPlnDBFilePkg* package) {
    const bool lock = !(cVPlnDBFilePkg::VPlnDBFilePkg_PrefFlags() & cVPlnDBFilePkg::kPref_NoDenyWriteLock);
    package->FilePkg_Set_Lock_Flags(lock, false);
}

cVPlnDBFilePkg* DocumentPackage(cVPlnDB* db) { return dynamic_cast<cVPlnDBFilePkg*>(db->DB_FilePkg()); }

void LogFailure(const char* where, const std::exception_ptr& failure) {
    std::string why = "unknown failure";
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        why = e.what();
    } catch (...) {}
    W_Bug((std::string(where) + ": " + why).c_str());
}

// Opens a template (or asks for one when none is given) into a new untitled, modified document;
// the new-from-template dialog always asks for the template options.
cVPlnDB* OpenTemplateAsNew(cFileInfo* templateFile, bool forTemplateDialog) {
    cVPlnDBFilePkg* package = NEW_VPlnDBFilePkg(false);
    if (templateFile)
        package->FilePkg_Set_From_FileInfo(templateFile, nullptr, !forTemplateDialog, true, false);
    package->FilePkg_Set_Lock_Flags(package->FilePkg_DenyWrite(), true);
    cVPlnDB* db = nullptr;
    const bool opened = forTemplateDialog ? OPEN_VPln_DB(&db, package, true, true, true)
                                          : OPEN_VPln_DB(&db, package, false, true, false);
    if (!opened || !db) return nullptr;
    package = DocumentPackage(db);
    if (!package) return nullptr;
    package->FilePkg_Close_File();
    const bool ask = forTemplateDialog || !templateFile;
    try {
        if (!OPEN_SCHEDULE_TEMPLATE(db, ask)) return nullptr;
    } catch (...) {
        LogFailure("OPEN_SCHEDULE_TEMPLATE", std::current_exception());
        if (wDBMgr) wDBMgr->DBMgr_Close_DB(db);
        return nullptr;
    }
    GiveUntitledName(package, nullptr);
    package->FilePkg_Set_Flags(false, true);
    SetUntitledLockFlags(package);
    SHOW_VPlnDB_SCHEDULE(db, true, nullptr);
    // A new window takes its document for unchanged; this one has yet to be saved anywhere.
    db->DB_Flag_Mod(true, nullptr);
    return db;
}

}  // namespace newdocs

cVPlnDB* DO_NEW_SCHEDULE(bool show, cStr* name, Int kind, bool peekName) {
    newdocs::BusyCursor busy;
    bool userAllowed = true, sharedAllowed = true;
    // The folder of the default file finally chosen; -1 while none was.
    Int chosen = -1;
    cVPlnDB* db = nullptr;

    if (name && !name->Str_Empty()) {
        for (Int folder : {newdocs::kUserFolder, newdocs::kSharedFolder, newdocs::kProgramFolder}) {
            if (!newdocs::FolderHasFile(folder, *name)) continue;
            chosen = folder;
            cStr named(name);
            db = New_Schedule_From_Default(newdocs::StandardFolder(folder), &named, show);
            break;
        }
        userAllowed = chosen == newdocs::kUserFolder;
        sharedAllowed = chosen == newdocs::kSharedFolder;
    }

    const cStr kindName = newdocs::DefaultFileName(kind);
    if (!db) {
        for (Int folder : {newdocs::kUserFolder, newdocs::kSharedFolder, newdocs::kProgramFolder}) {
            if (folder == newdocs::kUserFolder && !userAllowed) continue;
            if (folder == newdocs::kSharedFolder && !sharedAllowed) continue;
            if (!newdocs::FolderHasFile(folder, kindName)) continue;
            chosen = folder;
            cStr named(kindName);
            db = New_Schedule_From_Default(newdocs::StandardFolder(folder), &named, show);
            break;
        }
    }

    if (!db) {
        try {
            db = BUILD_VPlnDB(peekName);
        } catch (...) {
            newdocs::LogFailure("DO_NEW_SCHEDULE", std::current_exception());
            db = nullptr;
        }
        if (!db) return nullptr;
        newdocs::SetNewProjectMoments(db);
        if (show) newdocs::ShowNewDocument(db, false);
    }

    if (cSRpt* schedule = newdocs::ScheduleViewModel(db)) schedule->SRpt_VDate_All_SREs(1, 1);

    if (chosen != newdocs::kUserFolder && newdocs::StandardFolder(newdocs::kUserFolder)) {
        cStr copyName(kindName);
        DUPLICATE_DB_FILE(db, newdocs::StandardFolder(newdocs::kUserFolder), &copyName, false);
    }
    return db;
}

cVPlnDB* New_Schedule_From_Default(cFileInfo* folder, cStr* name, bool show) {
    if (!folder || !name || name->Str_Empty()) return nullptr;
    cVPlnDBFilePkg* package = NEW_VPlnDBFilePkg(false);
    package->FilePkg_Set_From_FileInfo(folder, name, false, true, false);
    package->VPlnDBFilePkg_Ignore_PassWrd();
    cVPlnDB* db = nullptr;
    if (!OPEN_VPln_DB(&db, package, true, true, true) || !db) return nullptr;
    package = newdocs::DocumentPackage(db);
    if (!package) return db;
    package->FilePkg_Close_File();
    package->VPlnDBFilePkg_Clear_PassWrd();
    try {
        DB_Clear_All_Values(*db, true);
    } catch (...) {
        // The clearing stops at the step that failed; what it did stays.
        newdocs::LogFailure("New_Schedule_From_Default", std::current_exception());
    }
    newdocs::SetNewProjectMoments(db);
    newdocs::GiveUntitledName(package, name);
    package->FilePkg_Set_Flags(false, false);
    newdocs::SetUntitledLockFlags(package);
    if (show) newdocs::ShowNewDocument(db, false);
    return db;
}

cVPlnDB* New_Schedule_From_Template(cFileInfo* templateFile) {
    if (!templateFile) return nullptr;
    return newdocs::OpenTemplateAsNew(templateFile, true);
}

bool DO_OPEN_FMat_SCHEDULE(cFileInfo* templateFile) {
    return newdocs::OpenTemplateAsNew(templateFile, false) != nullptr;
}

cVPlnDBFilePkg* DUPLICATE_DB_FILE(cVPlnDB* document, cFileInfo* folder, cStr* name, bool keepPackage) {
    if (!document || !folder || !name || name->Str_Empty()) return nullptr;
    // The package would put the copy beside a file given as the folder.
    if (!newdocs::IsFolder(folder)) {
        W_Bug("DUPLICATE_DB_FILE - no such folder: ", *folder->mName);
        return nullptr;
    }
    auto copy = RetainPointer<cVPlnDBFilePkg>::Adopt(NEW_VPlnDBFilePkg(false));
    IFilePkg* own = document->DB_FilePkg();
    if (auto* ownPackage = dynamic_cast<cVPlnDBFilePkg*>(own)) copy->VPlnDBFilePkg_Copy_Info(ownPackage);
    copy->FilePkg_Set_From_FileInfo(folder, name, false, true, true);
    if (own) copy->mFileKind = own->mFileKind;
    copy->mDB = document;
    copy->OFilePkg_Set_Object(document);
    // The document's own package is put back whatever the save did.
    RetainPointer<IFilePkg> previous(own);
    copy->retain();
    document->DB_Set_FilePkg(copy.get());
    const Int err = document->DB_Save(false, false);
    document->DB_Set_FilePkg(previous.release());
    SET_DBUWnd_NAMES(5, document);

    if (err != 0) {
        // The name stays as given: no caller may take it for the path of a copy that was not written.
        W_Bug("DUPLICATE_DB_FILE - the copy was not written, error ", Long(err));
        return nullptr;
    }
    if (!keepPackage) return nullptr;
    const cStr path = copy->FilePkg_Path();
    name->Str_Cpy(&path);
    return copy.release();
}

void DO_CHANGE_DEFAULT_FILE_FONTS(Int kind, bool clearChange) {
    const cStr kindName = newdocs::DefaultFileName(kind);
    if (newdocs::FolderHasFile(newdocs::kUserFolder, kindName)) {
        cFileInfo* folder = newdocs::StandardFolder(newdocs::kUserFolder);
        cVPlnDBFilePkg* package = NEW_VPlnDBFilePkg(false);
        package->FilePkg_Set_From_FileInfo(folder, &kindName, false, true, false);
        package->VPlnDBFilePkg_Ignore_PassWrd();
        cVPlnDB* db = nullptr;
        if (OPEN_VPln_DB(&db, package, true, false, false) && db) {
            newdocs::SetNewProjectMoments(db);
            cStr copyName(kindName);
            DUPLICATE_DB_FILE(db, folder, &copyName, false);
            if (cVPlnDBFilePkg* own = newdocs::DocumentPackage(db)) own->FilePkg_Close_File();
            // Opened only to be written again: it is no document of the user's.
            if (wDBMgr) wDBMgr->DBMgr_Close_DB(db);
        }
    }
    if (clearChange) {
        rChangeTInfo& change = ChangeTInfo_OnSave();
        change.on = false;
        change.font = NilI;
        change.sizeDelta = NilI;
    }
}
