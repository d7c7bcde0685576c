#include "shell/file/OpenDocuments.h"

#include <optional>
#include <string>

#include "core/log/W_Bug.h"
#include "core/platform/FreeMemory.h"
#include "core/server/cIDSrv.h"
#include "core/text/cStr.h"
#include "database/db/FitValueStores.h"
#include "database/db/cDBMgr.h"
#include "database/file/cFileObj.h"
#include "document/cVPlnDB.h"
#include "engine/schedule/ScheduleEngine.h"
#include "package/cVPlnDBFilePkg.h"
#include "shell/alerts/cQwikBox.h"
#include "shell/window/cDocumentWindow.h"
#include "storage/file/cFileInfo.h"
#include "storage/pkg/IForeignFileHost.h"
#include "storage/recent/cRFileMgr.h"
#include "viewengine/command/CommandHandler.h"
#include "viewengine/view/cUtil.h"
#include "viewmodel/filter/cSchedFilter.h"
#include "viewmodel/filter/cVPlnFilterTbl.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

namespace {

constexpr Long kOpenAlerts = 801;
constexpr Long kOpenFilterNames = 659;
// The extension of schedule documents, (817, 7).
constexpr Long kOpenProductStrings = 817;
constexpr Long kOpenDocumentExtension = 7;
// The open panel's list of everything the Open command opens.
constexpr Int kOpenFileList = 18;
// (801, 240) tells that a format cannot be opened; the format's name goes in at its mark.
constexpr Long kOpenNoImporterAlert = 240;

// The files of other programs, tested in this order: Project XML before everything, MPP before
// MPT. A file that matches none is a schedule document.
struct rOpenForeignKind {
    const char* extension;
    ULong type;
    Int kind;
    Int originType;
    // The format's name in (801, n), for the alert of a format that has no importer.
    Long formatName;
};
constexpr rOpenForeignKind kOpenForeignKinds[] = {
    {".xml", FOUR_CC("XML "), 12, 1, 241},  {".mpx", FOUR_CC("MPX "), 11, 3, 242},
    {".mpp", FOUR_CC("MPP "), 14, 1, 243},  {".mpt", FOUR_CC("MPT "), 14, 1, 243},
    {".xer", FOUR_CC("XER "), 14, 6, 244},  {".mmap", FOUR_CC("MMAP"), 15, 4, 245},
    {".mmat", FOUR_CC("MMAT"), 15, 4, 245}, {".ics", FOUR_CC("iCal"), 13, 5, 246},
};

const rOpenForeignKind* OpenForeignKindOf(cFileInfo* file) {
    if (!file) return nullptr;
    for (const rOpenForeignKind& k : kOpenForeignKinds) {
        const cStr extension(k.extension);
        if (file->FileInfo_Check_Type(&extension, k.type)) return &k;
    }
    return nullptr;
}

// The importer of the kind answers a new document of its own, made from a copy of the file.
// The importers are installed by the exchange library; a kind it does not name has none yet.
cVPlnDB* OpenImportForeignFile(cFileInfo* file, const rOpenForeignKind& k) {
    cOpeningFileAlerts naming(file->mName ? *file->mName : cStr());
    cStr path;
    file->FileInfo_FullPathName(&path, cFileInfo::kPathStylePOSIX);
    IForeignFileHost* importers = ForeignFileHost_Get();
    if (!importers || importers->foreignFileKind(path) != k.kind) {
        W_BUG("DO_OPEN_SCHEDULE - no importer for file kind ", 1, Long(k.kind));
        const cStr format(kOpenAlerts, k.formatName, cStr::kXMLStrings);
        std::string text;
        format.Str_Get_UTF8string(text);
        SHOW_STR_OK_ALERT(0, kOpenAlerts, kOpenNoImporterAlert, text.c_str());
        return nullptr;
    }
    auto* document =
        dynamic_cast<cVPlnDB*>(importers->importForeignFile(file->FileInfo_Duplicate(), k.kind, false));
    if (document) {
        document->setSourceFormat(k.originType);
        NAME_IMPORTED_DB(document, file);
    }
    TIDY_IMPORTED_DB(document);
    return document;
}

// Steps 3 to 5 of the Open command for the file the package names; takes over the package.
bool OpenChosenFile(cVPlnDBFilePkg* package) {
    if (const rOpenForeignKind* k = OpenForeignKindOf(package->FilePkg_FileInfo())) {
        cVPlnDB* document = OpenImportForeignFile(package->FilePkg_FileInfo(), *k);
        DISP_Obj(package);
        return document != nullptr;
    }
    package->FilePkg_Set_Flags(true, false);
    if (cRFileMgr::sharedRecentFileManager()->RFileMgr_ActivateIfOpen(package->FilePkg_FileInfo())) {
        DISP_Obj(package);
        return wDBMgr && wDBMgr->CurrentDB() != nullptr;
    }
    cVPlnDB* document = nullptr;
    if (!OPEN_VPln_DB(&document, package, false, true, false)) return false;
    SHOW_VPlnDB_SCHEDULE(document, true, nullptr);
    if (IFilePkg* own = document->DB_FilePkg())
        cRFileMgr::sharedRecentFileManager()->RFileMgr_AddNewFile(own->FilePkg_FileInfo());
    return true;
}

bool OpenNamedBy(const cVPlnFilter* filter, Long item) {
    // An empty name would be found in any text.
    if (!filter || filter->VPlnFilter_Name().Str_Empty()) return false;
    const cStr names(kOpenFilterNames, item, cStr::kXMLStrings);
    return names.Str_Str(&filter->VPlnFilter_Name()) >= 0;
}

}  // namespace

Int OPEN_VPln_DB_Alert_Index(Int code) {
    switch (code) {
    case 4:
        return 113;
    case 5:
        return 114;
    case 7:
        return 115;
    case 9:
        return 87;
    case 10:
        return 86;
    case 14:
        return 27;
    case 15:
        return 28;
    case 8:
    case 11:
        return 87;
    case 1:
    case -1:
    case 13:
    case 17:
        // Cancelled (the panel, the password, the older-format question), or the read said why.
        return 0;
    default:
        // A short, damaged or foreign file (the stream's errors, a file that holds no document).
        return 29;
    }
}

void TIDY_IMPORTED_DB(cVPlnDB* document) {
    // The parsed file and the import's tables are freed by now, in the middle of the heap.
    if (document) {
        DB_Fit_Value_Stores(document);
        document->getScheduleEngine()->releaseTables();
    }
    ReturnFreeHeapPages();
}

void NAME_IMPORTED_DB(cVPlnDB* document, cFileInfo* file) {
    auto* package = document ? dynamic_cast<cVPlnDBFilePkg*>(document->DB_FilePkg()) : nullptr;
    if (!package || package->mHasFile || !file || !file->mName) return;
    std::string leaf;
    file->mName->Str_Get_UTF8string(leaf);
    const size_t dot = leaf.rfind('.');
    if (dot != std::string::npos && dot > 0) leaf.resize(dot);
    if (leaf.empty()) return;
    std::string extension;
    cStr(kOpenProductStrings, kOpenDocumentExtension, cStr::kXMLStrings).Str_Get_UTF8string(extension);
    cStr name;
    name.Str_Cpy(leaf + extension);
    package->FilePkg_FileInfo()->FileInfo_Set_Name(&name, true);
    if (cDocumentWindow* window = cDocumentWindow::frontDocumentWindowForDB(document, false)) {
        cStr title;
        document->DB_Get_Display_FileName(&title, true);
        window->setWindowTitle(title);
    }
}

bool OPEN_Foreign_Kind(cFileInfo* file, Int* kind, Int* originType) {
    const rOpenForeignKind* k = OpenForeignKindOf(file);
    if (kind) *kind = k ? k->kind : 0;
    if (originType) *originType = k ? k->originType : 0;
    return k != nullptr;
}

namespace {

// Every record of the file in id order on the lines after the view model's last one.
void AddEveryRecord(cVPlnDB& document, UInt file, cSRpt& viewModel) {
    const cFileObj* records = document.DB_File(file);
    const cIDSrv* ids = records ? records->File_RecIDs() : nullptr;
    if (!ids) return;
    for (Long id = 1; id <= ids->mHighID; ++id) {
        Long position = 0;
        if (ids->IDSrv_ID_Free(id, &position)) continue;
        viewModel.SRpt_Add_Record(UInt(id), viewModel.SRpt_RecDisTbl_NumLines() + 1, true, false, false);
    }
}

}  // namespace

bool VPlnDB_Upkeep_Views(cVPlnDB* document) {
    if (!document || document->VPlnDB_SchedViewModel()) return false;
    document->VPlnDB_Build_SchedRpt();
    auto* schedule = dynamic_cast<cVPlnSRpt*>(document->VPlnDB_SchedViewModel());
    if (!schedule) return false;
    AddEveryRecord(*document, kActivitiesFile, *schedule);
    if (!document->VPlnDB_RsrcViewModel()) {
        document->VPlnDB_Build_RsrcRpt();
        if (auto* resources = dynamic_cast<cSRpt*>(document->VPlnDB_RsrcViewModel()))
            AddEveryRecord(*document, kResourcesFile, *resources);
    }
    document->VPlnDB_Set_Key_Files_Flds_Rpts();
    // Bars without a style are not drawn.
    if (document->VPlnDB_Get_First_BarStyleID() == 0)
        document->VPlnDB_Build_App_BarPoints_And_BarStyles(false);
    document->VPlnDB_Recalculate_New();
    schedule->showAllBarsRange();
    if (auto* resources = dynamic_cast<cSRpt*>(document->VPlnDB_RsrcViewModel()))
        resources->showAllBarsRange();
    // The views are the program's, not a change of the user's.
    document->DB_Flag_Mod(false, nullptr);
    return true;
}

bool VPlnDB_Upkeep_Filters(cVPlnDB* document) {
    auto* viewModel = document ? dynamic_cast<cVPlnSRpt*>(document->VPlnDB_SchedViewModel()) : nullptr;
    cVPlnFilterTbl* table = viewModel ? viewModel->VPlnSRpt_FilterTbl() : nullptr;
    if (!table) return false;
    for (Long i = 2; i <= table->VPlnFilterTbl_NumFilters(); ++i) {
        if (!OpenNamedBy(table->VPlnFilterTbl_Filter(i - 1), 6) ||
            !OpenNamedBy(table->VPlnFilterTbl_Filter(i), 8))
            continue;
        cVPlnFilter* filter = cVPlnFilter::VPlnFilter_Get_Dflt(viewModel);
        if (!filter) return false;
        filter->VPlnFilter_Set_Name(cStr(kOpenFilterNames, 7, cStr::kXMLStrings));
        filter->VPlnFilter_Set_FileID_FldID(1, 1, 47);
        filter->VPlnFilter_Set_Comparer(1, 1);
        filter->VPlnFilter_Enter_Key_Value(1, cStr("0.00"));
        filter->mShowInMenu = true;
        filter->mSeparatorAfter = false;
        if (auto* s = dynamic_cast<cSchedFilter*>(filter)) {
            s->mBarRuleForColumns = true;
            s->mAnyBar = true;
            s->mSeveralBars = true;
            s->mOutlineMode = 1;
            s->mHideFailingBars = true;
            s->mCriteriaMode = 2;
            s->mDatesTested = 5;
            s->mRangeTests = Int(s->mRangeTests & ~0xF);
            s->mNamedRange = 9;
        }
        table->VPlnFilterTbl_Add_Filter(i, filter);
        return true;
    }
    return false;
}

bool OPEN_VPln_DB(cVPlnDB** result, cVPlnDBFilePkg* package, bool readFlag, bool makeCurrent,
                  bool silentReadOnly) {
    if (result) *result = nullptr;
    if (!package) package = NEW_VPlnDBFilePkg(true);
    if (!package) return false;
    if (!wDBMgr) {
        DISP_Obj(package);
        return false;
    }
    cStr fileName;
    package->FilePkg_Get_FileName(&fileName);
    // A package that asks for its file has no name yet: its alerts keep the program's headline.
    std::optional<cOpeningFileAlerts> naming;
    if (!fileName.Str_Empty()) naming.emplace(fileName);
    cDB* db = nullptr;
    for (;;) {
        db = nullptr;
        const Int err = wDBMgr->DBMgr_Open_DB(package, makeCurrent, false, &db, readFlag);
        if (err == 0) break;
        if (err == 4 || err == 5 || err == 7) {
            if (package->mReadOnly) {
                SHOW_OK_ALERT(0, kOpenAlerts, 69);
            } else if (silentReadOnly || !SHOW_CAN_ALERT(0, kOpenAlerts, OPEN_VPln_DB_Alert_Index(err))) {
                package->mReadOnly = true;
                continue;
            }
        } else {
            W_BUG("OPEN_VPln_DB - ErrCd = ", 1, Long(err));
            if (const Int alert = OPEN_VPln_DB_Alert_Index(err)) SHOW_OK_ALERT(0, kOpenAlerts, alert);
        }
        DISP_Obj(package);
        return false;
    }
    // From here on the package is the document's.
    auto* document = dynamic_cast<cVPlnDB*>(db);
    if (!document) {
        W_Bug("OPEN_VPln_DB - the file holds no schedule document");
        wDBMgr->DBMgr_Close_DB(db);
        return false;
    }
    VPlnDB_Upkeep_Views(document);
    VPlnDB_Upkeep_Filters(document);
    // The read and the open's pass leave their tables free in the middle of the heap, among what
    // earlier documents left; the pass keeps its tables' room for the next, which may never come.
    document->getScheduleEngine()->releaseTables();
    ReturnFreeHeapPages();
    if (result) *result = document;
    return true;
}

bool OPEN_FILE_AS_COMMAND(cFileInfo* file) {
    if (!file) return false;
    cVPlnDBFilePkg* package = NEW_VPlnDBFilePkg(true);
    if (!package) return false;
    package->FilePkg_Set_From_FileInfo(file, nullptr, false, true, false);
    return OpenChosenFile(package);
}

bool DO_OPEN_SCHEDULE() {
    cVPlnDBFilePkg* package = NEW_VPlnDBFilePkg(true);
    if (!package) return false;
    if (!package->FilePkg_SFGetFile(kOpenFileList, true)) {
        DISP_Obj(package);
        return false;
    }
    // The panel's list was the package's kind while it ran.
    package->mFileKind = cVPlnDBFilePkg::kFileKind;
    return OpenChosenFile(package);
}

void DO_REVERT_DB(cVPlnDB* document) {
    if (!document || !wDBMgr) return;
    if (!ENT_CUR_Util_SEL()) return;
    auto* current = dynamic_cast<cVPlnDBFilePkg*>(document->DB_FilePkg());
    // A document that was never saved has no file to go back to: closing it would lose it.
    if (!current || !current->mHasFile) {
        W_Bug("DO_REVERT_DB - the document has no file");
        return;
    }
    if (SHOW_CAN_ALERT(0, kOpenAlerts, 112)) return;
    cVPlnDBFilePkg* package = NEW_VPlnDBFilePkg(true);
    if (!package) return;
    package->VPlnDBFilePkg_Copy_Info(current);
    package->VPlnDBFilePkg_Ignore_PassWrd();
    document->DB_Flag_Mod(false, nullptr);
    // The close command closes the front window's document: the reverted one's window comes
    // forward first.
    if (cDocumentWindow* window = cDocumentWindow::frontDocumentWindowForDB(document, false))
        window->Wnd_Show();
    const Long id = document->DB_ID();
    if (CommandHandler* handler = CommandHandler::currentCommandHandler())
        handler->executeCommand(CommandID("clos"), nullptr);
    if (wDBMgr->DBMgr_DB(id)) {
        // Still open (no window took the close): a second copy would be opened read-only.
        W_Bug("DO_REVERT_DB - the document did not close");
        DISP_Obj(package);
        return;
    }
    cVPlnDB* reopened = nullptr;
    if (OPEN_VPln_DB(&reopened, package, false, true, false)) SHOW_VPlnDB_SCHEDULE(reopened, false, nullptr);
}
