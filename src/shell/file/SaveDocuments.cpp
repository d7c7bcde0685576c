/*
 * Writes a document to its own file, to a destination chosen in the save panel, or as an
 * additional copy in another format. A plain save goes through SAVE_VPln_DB; without a file it
 * turns into a save-as. Save-as builds a destination package, leaves the request inside it and
 * starts the panel; CompleteMacSaveAsCallback later takes the request out and finishes the save.
 * Panel saves and copies meet in SaveDetectAndWrite, which picks the format and, for the
 * document's own format, swaps the document's package. Copy permissions are kept per document
 * until SaveDocuments_Forget drops them.
 */
#include "shell/file/SaveDocuments.h"

#include <sys/stat.h>

#include <cctype>
#include <map>
#include <set>
#include <string>

#include "core/log/W_Bug.h"
#include "core/obj/RetainPointer.h"
#include "core/text/cStr.h"
#include "database/db/cDBMgr.h"
#include "database/host/IFilePkg.h"
#include "document/IDocumentCloseHost.h"
#include "document/cVPlnDB.h"
#include "package/cVPlnDBFilePkg.h"
#include "package/settings/cAutoSave.h"
#include "platform/core/Sheets.h"
#include "platform/core/Window.h"
#include "shell/alerts/cQwikBox.h"
#include "shell/app/cVPlnApp.h"
#include "shell/window/cDocumentWindow.h"
#include "storage/file/cFileInfo.h"
#include "storage/pkg/IForeignFileHost.h"
#include "storage/pkg/ISaveSheetHost.h"
#include "viewengine/view/cUtil.h"

namespace {

using ZOV::RetainPointer;

constexpr Long kSaveAlerts = 801;
// The document is open read-only: it cannot be saved over its file.
constexpr Long kSaveReadOnlyAlert = 91;
// A format that cannot be written yet; its name, (801, 241 to 246), goes in at the mark.
constexpr Long kSaveNoExporterAlert = 250;
constexpr Long kSaveFormatProjectXML = 241;
constexpr Long kSaveFormatMPX = 242;
constexpr Long kSaveFormatMindMap = 245;
constexpr Long kSaveFormatICalendar = 246;
// Asks before the additional copy replaces a file this program did not write; the name goes in.
constexpr Long kSaveReplaceCopyQuestion = 251;

constexpr Long kSaveProductStrings = 817;
constexpr Long kSaveTemplatesFolder = 4;
constexpr Long kSaveDocumentExtension = 7;

// The foreign-file kinds of the exchange library's writers.
constexpr Int kSaveKindProjectXML = 12;
constexpr Int kSaveKindMPX = 11;
constexpr Int kSaveKindICalendar = 13;
constexpr Int kSaveKindMindMap = 15;

// The save panel's file list of each save type.
Int SaveListOf(int saveType) {
    switch (saveType) {
    case kSaveType_ProjectXML:
        return 12;
    case kSaveType_MPP:
        return 14;
    case kSaveType_MPX:
        return 11;
    case kSaveType_MindMap:
        return 15;
    case kSaveType_ICalendar:
        return 13;
    default:
        // Types without a list of their own, kSaveType_Document among them, get list 17.
        return 17;
    }
}

// Formats of the additional copy, numbered as the origin types: the extension (817, n) and the
// save type it is written as. An XER original gets an MPX copy, named as one.
struct rCopyFormat {
    // Index into string collection 817, not an origin type.
    Long extension;
    int saveType;
};
// Origin types count from 1 and the table from 0, so the order of the rows matters: format 3 reads
// row 2, extension 9 written as MPX, and format 6 reads row 5 with the same pair.
constexpr rCopyFormat kCopyFormats[] = {
    {10, kSaveType_ProjectXML}, {11, kSaveType_MPP},       {9, kSaveType_MPX},
    {19, kSaveType_MindMap},    {21, kSaveType_ICalendar}, {9, kSaveType_MPX},
};

// What the additional copy of one document knows in this run: the files it wrote, and the answer
// to the question asked before it replaced another file of its name.
struct rCopyState {
    // Full paths, added only after a successful write; a path in here is replaced without a
    // question.
    std::set<std::string> written;
    // The path the last question was about. replaceAllowed holds the answer for this path only,
    // and another path asks anew.
    std::string askedPath;
    bool replaceAllowed = false;
};

// Keyed by the document's address. An entry left behind after its document is gone could pass its
// permissions to a new document at the same address, hence SaveDocuments_Forget. The map is never
// deleted.
std::map<const cDB*, rCopyState>& CopyStates() {
    static auto* states = new std::map<const cDB*, rCopyState>;
    return *states;
}

std::string SaveU8(const cStr& s) {
    std::string out;
    s.Str_Get_UTF8string(out);
    return out;
}

std::string SaveLower(std::string s) {
    // Only ASCII letters change; the bytes of multi-byte UTF-8 characters pass through untouched,
    // so "PLAN.XML" compares equal to "plan.xml" but accented capitals keep their case.
    for (auto& c : s)
        if (static_cast<unsigned char>(c) < 128) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string SavePathOf(const cFilePkg* package) { return SaveU8(package->FilePkg_Path()); }

std::string SaveFolderOf(const std::string& path) {
    // "/a/b.x" gives "/a", "/b.x" gives "/", and a path without a slash gives an empty string.
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return {};
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

void SaveRefused(Long formatName) {
    const cStr format(kSaveAlerts, formatName, cStr::kXMLStrings);
    SHOW_STR_OK_ALERT(0, kSaveAlerts, kSaveNoExporterAlert, SaveU8(format).c_str());
}

// Writes the document through the exchange library's writer of the kind; true when it was written.
bool SaveExportForeign(cVPlnDB* document, cVPlnDBFilePkg* destination, Int kind, Long formatName,
                       bool quiet) {
    // With no writers installed the user is told that the format cannot be written, and this alert
    // appears whatever quiet says.
    IForeignFileHost* writers = ForeignFileHost_Get();
    if (!writers) {
        SaveRefused(formatName);
        return false;
    }
    return writers->exportForeignFile(document, destination->FilePkg_New_FileInfo(), kind, quiet);
}

bool SaveIsTemplate(const IFilePkg* package) {
    // A null package, or one that is no cFilePkg, counts as not being a template.
    auto* own = dynamic_cast<const cFilePkg*>(package);
    return own && own->FilePkg_IsTemplate();
}

// DetectFileTypeAndCompleteSave, with whether a file was written.
int SaveDetectAndWrite(cVPlnDB* document, cVPlnDBFilePkg* destination, int saveType, bool silent,
                       bool* written) {
    *written = false;
    // -1 means the save was refused before any writing. Any other result names the format that was
    // chosen, even when writing it failed, so callers must look at written to know whether a file
    // exists.
    if (!document || !destination) return -1;
    // A format is chosen by the requested type or by what the destination itself checks as, and
    // the first match below wins. A request for kSaveType_Document whose destination checks as
    // ".mpx" is therefore written as MPX.
    const auto is = [&](int type, const char* extension, ULong code) {
        return saveType == type || destination->FilePkg_Check_Type(extension, code);
    };
    if (is(kSaveType_ProjectXML, ".xml", FOUR_CC("XML "))) {
        *written =
            SaveExportForeign(document, destination, kSaveKindProjectXML, kSaveFormatProjectXML, false);
        return kSaveType_ProjectXML;
    }
    // Only reports the format: nothing is written and written stays false.
    if (is(kSaveType_MPP, ".mpp", FOUR_CC("MPP "))) return kSaveType_MPP;
    if (is(kSaveType_MPX, ".mpx", FOUR_CC("MPX "))) {
        *written = SaveExportForeign(document, destination, kSaveKindMPX, kSaveFormatMPX, silent);
        return kSaveType_MPX;
    }
    if (is(kSaveType_MindMap, ".mmap", FOUR_CC("MMAP"))) {
        *written = SaveExportForeign(document, destination, kSaveKindMindMap, kSaveFormatMindMap, silent);
        return kSaveType_MindMap;
    }
    if (is(kSaveType_ICalendar, ".ics", FOUR_CC("iCal"))) {
        *written = SaveExportForeign(document, destination, kSaveKindICalendar, kSaveFormatICalendar, silent);
        return kSaveType_ICalendar;
    }

    // From here on the document's own format is written. The foreign formats have returned
    // already, so exporting never changes which file the document belongs to.
    destination->FilePkg_Set_Flags(true, destination->mModified);
    IFilePkg* previous = document->DB_FilePkg();
    // Tested before the swap, while the document still has its old package. A read-only document
    // may be saved elsewhere, just not onto the file it was opened from.
    if (previous && previous->mReadOnly && previous->FilePkg_Same_File(destination->FilePkg_FileInfo())) {
        if (!silent) SHOW_OK_ALERT(0, kSaveAlerts, kSaveReadOnlyAlert);
        return -1;
    }
    // The folder of a template is not remembered as the recent save folder.
    if (!destination->FilePkg_IsTemplate()) {
        cStr folder;
        folder.Str_Cpy(SaveFolderOf(SavePathOf(destination)));
        cFileInfo::FileInfo_Save_RecentSFPath(&folder);
    }
    // The swap: the document keeps the destination only when its save succeeded.
    RetainPointer<IFilePkg> kept(previous);
    // SAVE_VPln_DB is given only the document, so the destination has to be installed first. It is
    // retained for the document's sake, while kept holds the previous package alive in case the
    // save fails.
    if (previous != destination) {
        destination->retain();
        document->DB_Set_FilePkg(destination);
    }
    // Both links back to the document are set before the save, also when the destination already
    // was its package.
    destination->mDB = document;
    destination->OFilePkg_Set_Object(document);
    if (SAVE_VPln_DB(document, true, false, true)) {
        *written = true;
        document->DB_Post_Save_Actions(!destination->FilePkg_IsTemplate(), nullptr);
        return kSaveType_Document;
    }
    // The save failed: the reference in kept goes back to the document with the previous package,
    // and that package is pointed at the document again. SAVE_VPln_DB has shown the error by now.
    if (previous != destination) document->DB_Set_FilePkg(kept.release());
    if (previous) previous->mDB = document;
    return kSaveType_Document;
}

// The save panel as a sheet on the document window, and what its end does in the shell.
class cShellSaveSheetHost : public ISaveSheetHost {
public:
    // True only when the sheet was started. The user's choice arrives later through done, which is
    // moved into the platform call.
    bool SaveSheet_Begin(cDocumentWindow* window, const rSavePanel& panel, SaveSheetDone done) override {
        plat::SavePanelRequest request;
        request.options = panel.options;
        for (const rSaveFileType& type : panel.types) {
            plat::SaveFileType entry;
            entry.label = Utf16(type.label);
            std::string extension = SaveU8(type.extension);
            // The platform gets extensions without the dot: ".mpx" is passed as "mpx".
            if (!extension.empty() && extension[0] == '.') extension.erase(0, 1);
            entry.extension = extension;
            request.types.push_back(entry);
        }
        request.initialType = panel.initialType;
        request.typesLabel = Utf16(panel.typesLabel);
        plat::Window* sheetWindow = nullptr;
        // Stays null when there is no document window, and the panel is then begun with a null
        // parent.
        if (window) window->withCocoaWindow([&sheetWindow](plat::Window* w) { sheetWindow = w; });
        return plat::BeginSavePanelSheet(sheetWindow, request, std::move(done)) == 0;
    }
    cDocumentWindow* SaveSheet_FrontWindow(cDB* document) override {
        // A database that is no cVPlnDB has no document window here and yields null.
        auto* own = dynamic_cast<cVPlnDB*>(document);
        return own ? cDocumentWindow::frontDocumentWindowForDB(own, false) : nullptr;
    }
    bool SaveSheet_IsDocumentWindow(cDB* document, cDocumentWindow* window) override {
        // The window may have closed while the sheet was up. Its address is first looked for among
        // the live windows, and documentDatabase is called only once it is found there.
        if (!window) return false;
        for (plat::Window* w : plat::WindowList())
            if (cMacDocumentWindow::FromWindowRef(w) == window)
                return window->documentDatabase() == dynamic_cast<cVPlnDB*>(document);
        return false;
    }
    // Ties the panel's end to the second half of save-as, which reads the request stored in the
    // package.
    FilePkgSaveCallback SaveSheet_SaveAsCompletion() override { return &CompleteMacSaveAsCallback; }
    void SaveSheet_ShowSaveError(Int error) override { SHOW_SaveErr_ALERT(error); }
    void SaveSheet_CloseDocument(cDB* document, cDocumentWindow* window) override {
        if (auto* own = dynamic_cast<cVPlnDB*>(document)) own->VPlnDB_Post_Close_Actions(window, false);
    }
    void SaveSheet_CloseStopped(cDB*, cDocumentWindow*) override {
        // Closing may be part of quitting, so a close that is stopped cancels the quit too.
        if (cVPlnApp* app = cVPlnApp::Get()) app->UApp_Cancel_Quit();
    }

private:
    static std::u16string Utf16(const cStr& s) {
        std::u16string out(size_t(s.Str_Length()), u'\0');
        if (!out.empty()) s.Str_Get(out.data(), Long(out.size()), false);
        return out;
    }
};

cShellSaveSheetHost& ShellSaveSheetHost() {
    static auto* host = new cShellSaveSheetHost;
    return *host;
}

}  // namespace

// Must run before the first save-as: SaveStartPanel refuses to start a panel while no host is set.
void InstallSaveSheetHost() { SaveSheetHost_Set(&ShellSaveSheetHost()); }

void UninstallSaveSheetHost() {
    if (SaveSheetHost_Get() == &ShellSaveSheetHost()) SaveSheetHost_Set(nullptr);
}

// Needed when a document goes away, so that its address carries no old permissions. A document
// without an entry is fine.
void SaveDocuments_Forget(const cDB* document) { CopyStates().erase(document); }

bool SAVE_VPln_DB(cVPlnDB* document, bool, bool closeAfter, bool) {
    // No document means nothing to save, which counts as success.
    if (!document) return true;
    // The file keeps where the window stands, so that it reopens there.
    if (cDocumentWindow* window = cDocumentWindow::frontDocumentWindowForDB(document, false))
        window->saveWindowPosition();
    // The manager does the saving when there is one; otherwise the document saves itself, with the
    // same arguments.
    const Int err =
        wDBMgr ? wDBMgr->DBMgr_Save_DB(document, closeAfter, false) : document->DB_Save(closeAfter, false);
    if (err == 0) return true;
    // The error is shown here, so callers only need to stop on false and should not raise a second
    // alert.
    SHOW_SaveErr_ALERT(err);
    return false;
}

bool DO_SAVE_DB(cVPlnDB* document, bool alsoAdditional) {
    if (!document) return false;
    IFilePkg* package = document->DB_FilePkg();
    if (!package || !package->mHasFile) {
        // The panel is only being started here. The true that follows says the request was passed
        // on, not that a file was written.
        DO_SAVEAS_DB(document, alsoAdditional, nullptr, kSaveType_Document, false);
        return true;
    }
    // A false result stops the save before the file is touched; buildDestinationFilePackageForDB
    // keeps the same condition for save-as.
    if (!ENT_CUR_Util_SEL()) return false;
    if (package->mReadOnly) {
        SHOW_OK_ALERT(0, kSaveAlerts, kSaveReadOnlyAlert);
        return false;
    }
    if (!SAVE_VPln_DB(document, true, false, true)) return false;
    // The package is fetched again after the save rather than reusing the pointer read at the top.
    document->DB_Post_Save_Actions(!SaveIsTemplate(document->DB_FilePkg()), nullptr);
    // Comes after the document is written, and its result is ignored: a refused or failed copy
    // does not make the save itself fail.
    if (alsoAdditional) DO_SAVE_DB_ADDITIONAL(document, nullptr, nullptr);
    return true;
}

// Returns a new package whose reference belongs to the caller, which adopts it, or null when there
// is no document, the pending entry is refused or no package can be made. The document keeps its
// present package until SaveDetectAndWrite swaps it.
cVPlnDBFilePkg* buildDestinationFilePackageForDB(cVPlnDB* document, void*, void*) {
    if (!ENT_CUR_Util_SEL() || !document) return nullptr;
    cVPlnDBFilePkg* destination = NEW_VPlnDBFilePkg(true);
    if (!destination) return nullptr;
    destination->FilePkg_Set_Flags(false, true);
    // The old package's information is carried over only when it is of the same class; a document
    // without one starts with a bare destination.
    if (auto* own = dynamic_cast<cVPlnDBFilePkg*>(document->DB_FilePkg()))
        destination->VPlnDBFilePkg_Copy_Info(own);
    return destination;
}

namespace {

// Starts the panel of the destination; the panel keeps the package until it ends.
void SaveStartPanel(cVPlnDB* document, cVPlnDBFilePkg* destination, Int list, cFileInfo* folder) {
    // The host is tested first, so without one the panel is not even tried. If the start fails,
    // the stored request goes away with the package once the caller drops its reference.
    if (!SaveSheetHost_Get() || !destination->FilePkg_SFPutFile(list, document, folder, nullptr)) {
        W_Bug("DO_SAVEAS_DB - the save panel could not be started");
        SET_DBUWnd_NAMES(5, document);
    }
}

}  // namespace

void DO_SAVEAS_DB(cVPlnDB* document, bool alsoAdditional, cStr*, int saveType, bool silent) {
    if (!document) return;
    auto destination = RetainPointer<cVPlnDBFilePkg>::Adopt(buildDestinationFilePackageForDB(document));
    if (!destination) return;
    // The properties are shown before the panel, and only if both the preference and a close host
    // are there.
    if (cAutoSave::sPromptForPropertiesOnSave)
        if (IDocumentCloseHost* shell = DocumentCloseHost_Get()) shell->showFileProperties(*document);
    // The request travels inside the package because this function returns before the user has
    // chosen a file.
    rSaveAsRequest& request = destination->VPlnDBFilePkg_SaveAsRequest();
    request.document = document;
    // saveType only selects the panel's list. The request always says document, and the format is
    // settled afterwards from the destination the user named.
    request.saveType = kSaveType_Document;
    request.silent = silent;
    request.additional = alsoAdditional;
    SaveStartPanel(document, destination.get(), SaveListOf(saveType), nullptr);
}

void DO_SAVEAS_DB_TEMPLATE(cVPlnDB* document) {
    auto destination = RetainPointer<cVPlnDBFilePkg>::Adopt(buildDestinationFilePackageForDB(document));
    if (!destination) return;
    cStr subPath(kSaveProductStrings, kSaveTemplatesFolder, cStr::kXMLStrings);
    // The folder string may use backslashes; they become slashes before it serves as a path below
    // the user data folder.
    subPath.Str_Replace_Char('\\', '/');
    RetainPointer<cFileInfo> folder;
    // Without a user data entry, folder stays null and the panel is started without a folder of
    // its own.
    if (cFileInfo* userData = cFileInfo::wFileInfos[cFileInfo::FileInf_UserData_Local])
        folder.adopt(cFileInfo::FileInfo_Build_Directory(userData->mVRefNum, userData->mDirID,
                                                         userData->mName, true, &subPath));
    // Must be set before the save: SaveDetectAndWrite reads it to skip the recent folder and to
    // pass false to the post-save actions.
    destination->VPlnDBFilePkg_Set_Template(true);
    rSaveAsRequest& request = destination->VPlnDBFilePkg_SaveAsRequest();
    request.document = document;
    request.saveType = kSaveType_Document;
    // Silent, so a refusal over a read-only file raises no alert; errors of the write itself still
    // do.
    request.silent = true;
    request.additional = false;
    SaveStartPanel(document, destination.get(), 19, folder.get());
}

void CompleteMacSaveAsCallback(cFilePkg* package, void*) {
    auto* destination = dynamic_cast<cVPlnDBFilePkg*>(package);
    if (!destination) {
        W_Bug("CompleteMacSaveAsCallback - LOGIC ERROR! dynamic_cast failed to convert cFilePkg param into a "
              "cVPlnDBFilePkg");
        return;
    }
    // Read once: the package may stay the document's and must not point at it afterwards.
    const rSaveAsRequest request = destination->VPlnDBFilePkg_SaveAsRequest();
    // Cleared before the write, so the document pointer is gone from the package even if the save
    // fails.
    destination->VPlnDBFilePkg_SaveAsRequest() = rSaveAsRequest{};
    bool written = false;
    const int format =
        SaveDetectAndWrite(request.document, destination, request.saveType, request.silent, &written);
    // The copy follows only a successful save in the document's own format. Choosing a foreign
    // format in the panel writes that one file and nothing more.
    if (format == kSaveType_Document && written && request.additional)
        DO_SAVE_DB_ADDITIONAL(request.document, nullptr, nullptr);
}

int DetectFileTypeAndCompleteSave(cVPlnDB* document, cVPlnDBFilePkg* destination, int saveType, bool silent) {
    // Callers get the format alone here; whether a file was written is dropped.
    bool written = false;
    return SaveDetectAndWrite(document, destination, saveType, silent, &written);
}

// Writes the extra copy beside the document's file and leaves the document's own package in place.
// False covers both a copy that is not wanted and one that failed. copyName receives the full path
// and copyFileName the bare name, and both stay untouched on false.
bool DO_SAVE_DB_ADDITIONAL(cVPlnDB* document, cStr* copyName, cStr* copyFileName) {
    cVPlnApp* app = cVPlnApp::Get();
    if (!document || !app) return false;
    const Int mode = app->mAdditionalSaveMode;
    // Mode 1 takes the format from the application's setting, mode 2 the one the document came
    // from, and any other mode gives 0, which means no copy.
    const Int format = mode == 1   ? app->mAdditionalSaveFormat
                       : mode == 2 ? document->getSourceFormat()
                                   : Int(0);
    // Keeps the index into kCopyFormats within its six rows.
    if (format < 1 || format > 6) return false;
    const rCopyFormat& copyFormat = kCopyFormats[format - 1];
    // MPP files are never written.
    if (copyFormat.saveType == kSaveType_MPP) return false;
    auto* own = dynamic_cast<cVPlnDBFilePkg*>(document->DB_FilePkg());
    // The copy takes its folder and name from the document's file, so a document that was never
    // saved gets none.
    if (!own || !own->mHasFile) return false;

    cStr ownName;
    own->FilePkg_Get_FileName(&ownName);
    const std::string name = SaveU8(ownName);
    const std::string formatExtension =
        SaveU8(cStr(kSaveProductStrings, copyFormat.extension, cStr::kXMLStrings));
    const std::string documentExtension =
        SaveLower(SaveU8(cStr(kSaveProductStrings, kSaveDocumentExtension, cStr::kXMLStrings)));
    if (name.empty() || formatExtension.empty()) return false;
    // The document's extension (or the start of it) gives way to the format's; any other name
    // keeps its own and gets the format's after it, so the copy never takes the document's name.
    const auto dot = name.rfind('.');
    const std::string extension = dot == std::string::npos ? std::string() : SaveLower(name.substr(dot));
    std::string copy = name;
    // Tests whether the document extension begins with the name's extension. If it were ".abcd",
    // "Plan.abc" would give "Plan.mpx" for MPX, while "Plan.old" would give "Plan.old.mpx".
    if (!extension.empty() && documentExtension.compare(0, extension.size(), extension) == 0)
        copy.resize(dot);
    copy += formatExtension;
    // A last guard, ignoring ASCII case, for a format extension equal to the one just removed; the
    // copy would otherwise land on the document's own file.
    if (SaveLower(copy) == SaveLower(name)) return false;

    auto destination = RetainPointer<cVPlnDBFilePkg>::Adopt(NEW_VPlnDBFilePkg(true));
    destination->FilePkg_Set_Flags(false, true);
    destination->VPlnDBFilePkg_Copy_Info(own);
    cStr copyLeaf;
    copyLeaf.Str_Cpy(copy);
    // Uses the folder of the document's file with the copy's name as the leaf.
    destination->FilePkg_Set_From_FileInfo(own->FilePkg_FileInfo(), &copyLeaf, false, false, true);
    const std::string path = SavePathOf(destination.get());
    if (path.empty()) return false;

    // Only a file this run wrote for this document is replaced without asking.
    rCopyState& state = CopyStates()[document];
    struct stat st;
    // lstat does not follow links, so a link with a missing target also counts as an existing file
    // and leads to the question.
    if (lstat(path.c_str(), &st) == 0 && !state.written.count(path)) {
        // One question per path: a no is remembered as well, and later saves to the same path skip
        // the copy without asking again.
        if (state.askedPath != path) {
            state.askedPath = path;
            std::wstring variable;
            copyLeaf.Str_Get(variable);
            // A zero result from the alert is the permission to replace.
            state.replaceAllowed = !SHOW_STR_YESNO_ALERT(0, kSaveAlerts, kSaveReplaceCopyQuestion, variable);
        }
        if (!state.replaceAllowed) return false;
    }
    bool written = false;
    // The save type is always a foreign one here, so SaveDetectAndWrite returns before its package
    // swap.
    SaveDetectAndWrite(document, destination.get(), copyFormat.saveType, true, &written);
    if (!written) return false;
    // Recorded only now, so a failed write does not give leave to replace the file next time.
    state.written.insert(path);
    if (copyName) copyName->Str_Cpy(path);
    if (copyFileName) copyFileName->Str_Cpy(copy);
    return true;
}
