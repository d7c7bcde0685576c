/*
 * Runs the open, save and choose-folder dialogs of file packages through host objects and turns
 * the chosen path into the package's file info. The blocking dialogs share one course: a
 * cModalScope marks the dialog as running, the host is called inside a try block, an exception
 * counts as a cancel, and the info changes only after a usable answer. Saving through a sheet is
 * asynchronous: FilePkg_SFSaveUsingSheets starts the panel and returns, and the panel's completion
 * later calls SaveSheetDone, which names the file and saves it or hands over to a callback. A host
 * must be set first, else the dialogs report failure.
 */
#include <errno.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <exception>

#include "core/app/IAppResources.h"
#include "core/app/cUApp.h"
#include "core/log/W_Bug.h"
#include "core/obj/RetainPointer.h"
#include "core/text/cStr.h"
#include "database/db/cDB.h"
#include "storage/file/cFileInfo.h"
#include "storage/file/detail/FileSys.h"
#include "storage/file/detail/FolderIds.h"
#include "storage/pkg/IFileDialogHost.h"
#include "storage/pkg/ISaveSheetHost.h"
#include "storage/pkg/cFilePkg.h"
#include "storage/pkg/cOFilePkg.h"

namespace {

// Neither host is retained or deleted here, so whoever sets one keeps it alive. Both may be null,
// and each use tests for that first.
IFileDialogHost* gDialogs = nullptr;
ISaveSheetHost* gSaveSheets = nullptr;
// While this is false, FilePkg_SFGetFile hands the host a null filter.
bool gFilterInstalled = false;
bool gModalDialogIsRunning = false;
// The package whose open dialog is running.
cFilePkg* wFilterFilePkg = nullptr;

// Filter lists: resource type "FF", id kind + 127. Layout: a big-endian signed 16-bit count,
// then that many NUL-terminated entries; ".ext" is a name extension, any other entry a
// four-character file type.
constexpr Int kResType_FileFilter = Int(('F' << 8) | 'F');

// The type of files named with the extension, as far as the filter lists go.
constexpr ULong kCodeUnknown = FOUR_CC("????");
constexpr ULong kCodeAnon = FOUR_CC("ANON");

// Holds the running flag for the length of a dialog, so that early returns and exceptions restore
// it too. The flag goes back to its former value rather than to false, so an inner scope does not
// clear the mark of an outer one.
class cModalScope {
public:
    explicit cModalScope(cFilePkg* filterPkg) : mOld(gModalDialogIsRunning) {
        gModalDialogIsRunning = true;
        wFilterFilePkg = filterPkg;
    }
    ~cModalScope() {
        wFilterFilePkg = nullptr;
        gModalDialogIsRunning = mOld;
    }

private:
    bool mOld;
};

class cPkgFilter : public IFileDialogFilter {
public:
    // Folders pass whatever their name, so that the user can still walk through them. Files are
    // judged by their leaf name and the filter list of the package's current kind.
    bool FileDialog_Shows(const std::string& path) override {
        if (!wFilterFilePkg || FileSys::IsDir(path)) return true;
        cStr name;
        name.Str_Cpy(FileSys::Leaf(path));
        FInfo info;
        return wFilterFilePkg->FilePkg_File_Meets_Filter(wFilterFilePkg->FilePkg_Kind(), &info, name);
    }
};

// The common settings of the dialogs here. Callers add the proposed name and start folder
// afterwards, and the sheet route replaces appModal.
rFileDialogOptions OpenOptions(Int kind, ULong key) {
    rFileDialogOptions o;
    o.kind = kind;
    o.preferenceKey = key;
    o.typePopup = false;
    o.translate = false;
    o.previews = false;
    o.multipleSelection = false;
    o.appModal = true;
    // A glibc global from errno.h: the name the program was started with, without its directories.
    o.clientName.Str_Cpy(program_invocation_short_name);
    return o;
}

// Keeps at most four bytes, so an extension is compared by its dot and three characters: ".HTML"
// and ".htm" both give ".htm". The cast is needed because tolower is undefined for negative char
// values.
std::string Lower4(const std::string& s) {
    std::string out = s.substr(0, 4);
    for (auto& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The caller gets the new info's reference and must release it or store it in a package.
cFileInfo* InfoOfPath(const std::string& path) {
    cStr p;
    p.Str_Cpy(FileSys::Normalize(path));
    auto* info = new cFileInfo(0, 0, &p);
    info->FileInfo_Validate_FSSpecFSRef(true);
    return info;
}

// Save-panel lists: the item texts are strings (501, n), the extensions strings (817, m).
constexpr Long kSaveTypeTexts = 501;
// The label before a panel's list of types.
constexpr Long kSaveTypesLabels = 677;
constexpr Long kSaveTypesLabel = 13;
constexpr Long kSaveTypeExtensions = 817;
constexpr Long kDocumentExtension = 7;
constexpr Long kTemplateExtension = 29;
constexpr Long kDocumentText = 19;
constexpr Long kTemplateText = 24;
// The schedule-document list, also that of templates.
constexpr Int kScheduleDocumentList = 19;

// Numbers of the two strings that make up one choice. A text of 0 means the type is deliberately
// without a label, which is not the same as a label that could not be found.
struct rSaveTypeItem {
    Long text;
    Long extension;
};

rSaveFileType SaveTypeOf(const rSaveTypeItem& item) {
    rSaveFileType type;
    if (item.text) type.label = cStr(kSaveTypeTexts, item.text, cStr::kXMLStrings);
    type.extension = cStr(kSaveTypeExtensions, item.extension, cStr::kXMLStrings);
    return type;
}

// Bytes from 128 up belong to multi-byte UTF-8 characters and are left alone, so the name stays
// valid UTF-8.
std::string SaveLowerAscii(std::string s) {
    for (auto& c : s)
        if (static_cast<unsigned char>(c) < 128) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The name's extension from its last '.' (a leading dot names no extension), lower case.
std::string SaveExtensionOf(const std::string& name) {
    // "Plan.v2.XML" gives ".xml", while "Plan" and ".plan" give an empty string.
    const auto dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0) return {};
    return SaveLowerAscii(name.substr(dot));
}

// The last folder a save panel chose: record (8, 1, 1505), the path's UTF-16 units.
std::string SaveLastFolder() {
    Long size = 0;
    char* block =
        cFileInfo::FileInfo_Read_AppData(nullptr, cFileInfo::FileInf_UserData_Local_AppData, 1, 1505, &size);
    if (!block) return {};
    // The size is in bytes, so an odd last byte is dropped. Copying into a string also supplies
    // the terminator that the cStr constructor relies on.
    std::u16string units(size_t(size / 2), u'\0');
    if (!units.empty()) std::memcpy(units.data(), block, units.size() * 2);
    cFileInfo::FileInfo_Disp_AppData(block);
    cStr path(units.c_str());
    const std::string folder = FileInfo_UTF8(path);
    // A remembered folder that no longer exists counts as none, which leaves the panel without a
    // start folder.
    return !folder.empty() && FileSys::IsDir(folder) ? folder : std::string();
}

}  // namespace

void SaveSheetHost_Set(ISaveSheetHost* host) { gSaveSheets = host; }
ISaveSheetHost* SaveSheetHost_Get() { return gSaveSheets; }

// Gives the types a save panel offers for a list. The order matters: FilePkg_SaveChosenName falls
// back on the first one, so lists 26, 27 and 28 offer the same three types but each puts its own
// first. isTemplate has an effect on the schedule-document list alone.
std::vector<rSaveFileType> FilePkg_SaveFileTypes(Int listID, bool isTemplate) {
    std::vector<rSaveTypeItem> items;
    switch (listID) {
    case 3:
    case 30:
        // The list number doubles as the text number: list 3 takes text (501, 3) and list 30 text
        // (501, 30), both with extension (817, 30).
        items = {{listID, 30}};
        break;
    case 11:
    case 21:
        // Text 0 keeps the item in the list although it has no label; the test further down drops
        // an item only when it asked for a text.
        items = {{0, 31}};
        break;
    case 12:
    case 20:
        items = {{0, 32}};
        break;
    case 13:
    case 23:
        items = {{0, 34}};
        break;
    case 15:
    case 22:
        items = {{0, 39}};
        break;
    case kScheduleDocumentList:
        // Templates have an extension of their own here; other documents saved through this list
        // (a never-saved one being closed) get the document extension. The one type is named, so
        // that the panel does not show a nameless choice.
        items = {isTemplate ? rSaveTypeItem{kTemplateText, kTemplateExtension}
                            : rSaveTypeItem{kDocumentText, kDocumentExtension}};
        break;
    case 4:
    case 29:
        items = {{listID, 38}};
        break;
    case 26:
        items = {{26, 35}, {27, 36}, {28, 37}};
        break;
    case 27:
        items = {{27, 36}, {26, 35}, {28, 37}};
        break;
    case 28:
        items = {{28, 37}, {26, 35}, {27, 36}};
        break;
    default:
        // A schedule document, Project XML, MPX, mind maps and iCalendar.
        items = {{19, kDocumentExtension}, {20, 32}, {21, 31}, {22, 39}, {23, 34}};
        break;
    }
    // A panel's type index counts within this finished list, after any items were dropped.
    // SaveSheetDone therefore builds the list again from the same list number instead of indexing
    // the table above.
    std::vector<rSaveFileType> types;
    for (const rSaveTypeItem& item : items) {
        rSaveFileType type = SaveTypeOf(item);
        // A list whose texts are missing offers no choice it cannot name.
        if (item.text && type.label.Str_Empty()) continue;
        types.push_back(type);
    }
    return types;
}

// Makes the final file name from what the user typed and the type picked. A name that already ends
// in one of the offered extensions stays, whatever its case and whichever type is selected;
// otherwise the selected extension is appended, not substituted. If ".xml" is the sole type,
// "Plan.XML" stays and "Plan.v2" becomes "Plan.v2.xml". With no types, or a type whose extension
// is empty, nothing is appended.
cStr FilePkg_SaveChosenName(const std::string& leaf, const std::vector<rSaveFileType>& types, Int typeIndex) {
    std::string name = leaf;
    // A '/' left in the name would act as a folder separator once the name is joined to its
    // folder.
    for (auto& c : name)
        if (c == '/' || c == ':') c = '-';
    if (!types.empty()) {
        const std::string has = SaveExtensionOf(name);
        bool allowed = false;
        for (const rSaveFileType& type : types)
            allowed = allowed || type.extension.Str_Empty() ||
                      (!has.empty() && has == SaveLowerAscii(FileInfo_UTF8(type.extension)));
        if (!allowed) {
            // The index comes from the host, so a negative or too large one selects the first
            // type.
            const size_t chosen = typeIndex >= 0 && size_t(typeIndex) < types.size() ? size_t(typeIndex) : 0;
            name += FileInfo_UTF8(types[chosen].extension);
        }
    }
    cStr out;
    out.Str_Cpy(name);
    return out;
}

void FileDialogHost_Set(IFileDialogHost* host) { gDialogs = host; }
IFileDialogHost* FileDialogHost_Get() { return gDialogs; }

// Both system bounds are inclusive: 85000 and 101099 pass, 101100 does not. The library version
// must be at least 0x01100000.
bool ZOV_WantsNavServices(Long systemVersion, ULong libraryVersion) {
    return systemVersion >= 85000 && systemVersion <= 101099 && libraryVersion > 0x010FFFFF;
}

// The desktop's chooser always takes a filter, so it is installed on every system here.
void INIT_FilePkg() { gFilterInstalled = true; }

bool FilePkg_ModalDialogIsRunning() { return gModalDialogIsRunning; }

// Returns the former value so that the caller can put it back afterwards.
bool FilePkg_Set_ModalDialogIsRunning(bool on) {
    const bool old = gModalDialogIsRunning;
    gModalDialogIsRunning = on;
    return old;
}

// Only logs; no state changes here. The blocking dialogs send 0 once the host has returned,
// whatever the answer, and the sheet's completion sends 3 for a save and 1 for a cancel.
void NavDialog_Event_Prc(Long action) {
    switch (action) {
    case 0:
        W_Bug("NavDialog_Event_Prc - Teminate dialog");
        break;
    case 1:
        W_Bug("NavDialog_Event_Prc - Cancel");
        break;
    case 2:
        W_Bug("NavDialog_Event_Prc - Open");
        break;
    case 3:
        W_Bug("NavDialog_Event_Prc - SaveAs");
        break;
    case 6:
        W_Bug("NavDialog_Event_Prc - Save changes");
        break;
    case 7:
        W_Bug("NavDialog_Event_Prc - Don't save");
        break;
    default:
        break;
    }
}

void FilePkg_Default_Codes(Int kind, ULong& creator, ULong& type) {
    if (creator == 0 || creator == kCodeAnon) {
        // No program here carries a creator code, so "htm" files have none to take.
        creator = kind == 4 ? 0 : kCodeUnknown;
    }
    if (type == 0 || type == kCodeAnon) {
        switch (kind) {
        case 4:
            type = FOUR_CC("TEXT");
            break;
        case 11:
            type = FOUR_CC("MPX ");
            break;
        case 12:
            type = FOUR_CC("XML ");
            break;
        case 14:
            type = FOUR_CC("MPP ");
            break;
        default:
            type = kCodeUnknown;
            break;
        }
    }
}

// The codes are passed by value, so the caller's own 'ANON' or 0 is not altered by the defaults
// filled in here.
void cFilePkg::FilePkg_Set_FileInfo_Type(Int kind, ULong creator, ULong type) {
    FilePkg_Default_Codes(kind, creator, type);
    mFileInfo->FileInfo_Set_Type(creator, type);
    mFileKind = kind;
}

// Tells whether a file belongs in the open dialog for a kind. When there is nothing to judge by (a
// kind below 1, no resources, no list or an empty one) the file is shown, so a lacking list never
// hides files.
bool cFilePkg::FilePkg_File_Meets_Filter(Int kind, const FInfo* finderInfo, const cStr& name) {
    if (kind < 1) return true;
    IAppResources* res = wUApp ? wUApp->UApp_Resources() : nullptr;
    if (!res) return true;
    char* block = res->GetResource(kResType_FileFilter, Int(kind + 127));
    if (!block) return true;
    const Long size = res->SizeResource(block);
    // The high byte comes first: bytes 0 and 3 give 3. A block too short for a count is taken as
    // an empty list.
    Int count =
        size >= 2
            ? Int((UInt(static_cast<unsigned char>(block[0])) << 8) | static_cast<unsigned char>(block[1]))
            : Int(0);
    bool shown = count < 1;
    std::string leaf = FileInfo_UTF8(name);
    std::string tail;
    auto dot = leaf.rfind('.');
    // For "plan.html" the tail is ".htm"; without a dot it stays empty.
    if (dot != std::string::npos) tail = Lower4(leaf.substr(dot));
    Long at = 2;
    for (Int i = 0; i < count && !shown && at < size; ++i) {
        const char* entry = block + at;
        // The length is bounded by what is left of the block, so a last entry without its NUL does
        // not run past the end. Stepping over n + 1 bytes may then carry at beyond size, which
        // ends the loop.
        Long n = Long(strnlen(entry, size_t(size - at)));
        at += n + 1;
        std::string e(entry, size_t(n));
        if (!e.empty() && e[0] == '.') {
            // Five characters are the least that hold a one-letter name, the dot and three
            // letters, as in "a.xml"; a bare ".xml" does not match.
            shown = leaf.size() >= 5 && dot != std::string::npos && tail == Lower4(e);
        } else if (e.size() >= 4 && finderInfo) {
            // Going through unsigned char keeps bytes from 128 up from being sign-extended into
            // the higher bytes of the code.
            const auto b = [&](int i) { return ULong(static_cast<unsigned char>(e[size_t(i)])); };
            shown = ((b(0) << 24) | (b(1) << 16) | (b(2) << 8) | b(3)) == finderInfo->fdType;
        }
    }
    // Freed only here, since entry points into the block throughout the loop.
    res->FreeResource(block);
    return shown;
}

// Lets the user pick a file to open and makes it the package's file; nothing is read yet. On false
// the file info is untouched, but mFileKind has already become kind, because the filter asks the
// package for it while the dialog runs.
bool cFilePkg::FilePkg_SFGetFile(Int kind, bool) {
    cModalScope modal(this);
    mFileKind = kind;
    if (!gDialogs) return false;
    cPkgFilter filter;
    std::string path;
    bool chosen = false;
    try {
        rFileDialogOptions options = OpenOptions(kind, FOUR_CC("Open"));
        gDialogs->FileDialog_BounceAppIcon();
        chosen = gDialogs->FileDialog_GetFile(options, gFilterInstalled ? &filter : nullptr, path);
    } catch (...) {
        W_Bug("Exception caught in FilePkg_SFGetFile");
        chosen = false;
    }
    NavDialog_Event_Prc(0);
    if (!chosen || path.empty()) return false;
    cFileInfo* info = InfoOfPath(path);
    // The new info takes over the codes of the old one, so they must be copied before the old one
    // is released.
    info->FileInfo_Set_Type(mFileInfo->mCreator, mFileInfo->mType);
    mFileInfo->release();
    mFileInfo = info;
    return true;
}

// Runs the dialog on a temporary package and returns an info of its own for the caller, or null on
// cancel. With folderOnly the result names the folder around the chosen file: "/a/b/plan.xml"
// gives "/a/b".
cFileInfo* cFilePkg::FilePkg_SFGET_FileInfo(Int kind, bool folderOnly, bool) {
    cFilePkg temp;
    temp.FilePkg_Set_FileInfo_Type(kind, kCodeAnon, kCodeAnon);
    // The call above sets the kind but also swaps 'ANON' for the kind's default codes. This puts
    // 'ANON' back, and FilePkg_SFGetFile then carries it over to the chosen file.
    temp.mFileInfo->FileInfo_Set_Type(kCodeAnon, kCodeAnon);
    if (!temp.FilePkg_SFGetFile(kind, false)) return nullptr;
    if (!folderOnly) return temp.FilePkg_New_FileInfo();
    std::string path = FileInfo_UTF8(temp.FilePkg_Path());
    return InfoOfPath(FileSys::Parent(FileSys::Normalize(path)));
}

// True has two meanings. With a document and a sheet host it says only that the panel has begun,
// with the user's choice and the save still to come, and name is not used. Otherwise the dialog
// has ended and mFileInfo names the chosen file, which has not been written.
bool cFilePkg::FilePkg_SFPutFile(Int kind, cDB* document, cFileInfo* info, const cStr* name) {
    if (document && gSaveSheets)
        return FilePkg_SFSaveUsingSheets(kind, document, gSaveSheets->SaveSheet_FrontWindow(document), false,
                                         info, gSaveSheets->SaveSheet_SaveAsCompletion(), nullptr) == 0;
    cModalScope modal(nullptr);
    if (!gDialogs) return false;
    std::string path;
    bool chosen = false;
    try {
        rFileDialogOptions options = OpenOptions(kind, 0);
        if (name)
            options.proposedName.Str_Cpy(name);
        else
            FilePkg_Get_FileName(&options.proposedName);
        // The folder to start in: the info itself when it names a folder, else the folder that
        // its volume and folder ids name (that of a file, or a chosen folder's own).
        if (info) {
            cStr full, folder;
            info->FileInfo_FullPathName(&full, cFileInfo::kPathStylePOSIX);
            // This path is the start folder's and hides the outer one, which receives the user's
            // choice.
            const std::string path = FileInfo_UTF8(full);
            if (!path.empty() && FileSys::IsDir(path))
                options.startFolder = FileSys::Normalize(path);
            else if (cFileInfo::FileInfo_GetPathFrom_VRefNum_ParID(info->mVRefNum, info->mDirID, &folder) ==
                     0)
                options.startFolder = FileInfo_UTF8(folder);
        }
        chosen = gDialogs->FileDialog_PutFile(options, path);
    } catch (...) {
        W_Bug("Exception caught in FilePkg_SFPutFile");
        chosen = false;
    }
    NavDialog_Event_Prc(0);
    if (!chosen || path.empty()) return false;
    ULong creator = mFileInfo->mCreator, type = mFileInfo->mType;
    cFileInfo* chosenInfo = InfoOfPath(path);
    chosenInfo->FileInfo_Set_Type(creator, type);
    mFileInfo->release();
    mFileInfo = chosenInfo;
    return true;
}

cFileInfo* cFilePkg::FilePkg_SFPUT_FileInfo(Int kind, ULong creator, ULong type, const cStr* name) {
    cFilePkg temp;
    temp.FilePkg_Set_FileInfo_Type(kind, creator, type);
    if (name) temp.FilePkg_Set_FileName(name);
    if (!temp.FilePkg_SFPutFile(kind, nullptr, nullptr, name)) return nullptr;
    cFileInfo* out = temp.FilePkg_New_FileInfo();
    // Restores the codes exactly as the caller gave them; the temporary package may have replaced
    // a 0 or 'ANON' by defaults.
    out->FileInfo_Set_Type(creator, type);
    return out;
}

// Points the existing file info at another folder instead of making a new one. The ids are looked
// up into locals first, so a cancel, a path that is no folder or a failed lookup leaves the
// package as it was.
bool cFilePkg::FilePkg_ChooseFolder(ULong preferenceKey) {
    cModalScope modal(nullptr);
    if (!gDialogs) return false;
    std::string path;
    bool chosen = false;
    try {
        rFileDialogOptions options = OpenOptions(mFileKind, preferenceKey);
        gDialogs->FileDialog_BounceAppIcon();
        chosen = gDialogs->FileDialog_ChooseFolder(options, path);
    } catch (...) {
        W_Bug("Exception caught in FilePkg_ChooseFolder");
        chosen = false;
    }
    NavDialog_Event_Prc(0);
    if (!chosen || path.empty() || !FileSys::IsDir(path)) return false;
    Int vRefNum = 0;
    Long dirID = 0;
    if (!FolderIds::IdsOf(FileSys::Normalize(path), vRefNum, dirID)) return false;
    W_BUG("FilePkg_ChooseFolder - FSGetCatalogInfo on chosen folder yields vRefNum, dirID = ", 2, vRefNum,
          dirID);
    W_Bug(*cStr("FilePkg_ChooseFolder - folder chosen = ")
               .Str_Cat(FileSys::Leaf(FileSys::Normalize(path)).c_str()));
    // The folder's own ids; the package's name stays.
    mFileInfo->mVRefNum = vRefNum;
    mFileInfo->mDirID = dirID;
    mFileInfo->FileInfo_Validate_FSSpecFSRef(false);
    return true;
}

// Begins a save panel and returns 0, or -1 if it could not be started. The outcome arrives later
// in the completion, so the caller must not take 0 for a finished save.
Int cFilePkg::FilePkg_SFSaveUsingSheets(Int listID, cDB* document, cDocumentWindow* window, bool closeAfter,
                                        cFileInfo* folder, FilePkgSaveCallback callback, void* data) {
    if (!gSaveSheets) return -1;
    if (gDialogs) gDialogs->FileDialog_BounceAppIcon();
    rSavePanel panel;
    panel.options = OpenOptions(listID, 0);
    // With a window the panel blocks that window alone; without one it has to block the
    // application.
    panel.options.appModal = window == nullptr;
    cStr name;
    FilePkg_Get_FileName(&name);
    std::string proposed = FileInfo_UTF8(name);
    const auto dot = proposed.rfind('.');
    // The extension goes, as FilePkg_SaveChosenName adds the one of the chosen type: "Plan.v2.xml"
    // is proposed as "Plan.v2". A name such as ".plan" stays whole.
    if (dot != std::string::npos && dot > 0) proposed.resize(dot);
    panel.options.proposedName.Str_Cpy(proposed);
    if (folder) {
        cStr full, parent;
        folder->FileInfo_FullPathName(&full, cFileInfo::kPathStylePOSIX);
        const std::string path = FileInfo_UTF8(full);
        if (!path.empty() && FileSys::IsDir(path))
            panel.options.startFolder = FileSys::Normalize(path);
        else if (cFileInfo::FileInfo_GetPathFrom_VRefNum_ParID(folder->mVRefNum, folder->mDirID, &parent) ==
                 0)
            panel.options.startFolder = FileInfo_UTF8(parent);
    }
    // Last resort, when no folder was given or neither its path nor its ids led anywhere.
    if (panel.options.startFolder.empty()) panel.options.startFolder = SaveLastFolder();
    panel.types = FilePkg_SaveFileTypes(listID, FilePkg_IsTemplate());
    panel.typesLabel = cStr(kSaveTypesLabels, kSaveTypesLabel, cStr::kXMLStrings);
    // The package and its document stay alive until the panel has ended, whatever the answer.
    ZOV::RetainPointer<cFilePkg> keep(this);
    ZOV::RetainPointer<cDB> keepDocument(document);
    const bool begun =
        gSaveSheets->SaveSheet_Begin(window, panel,
                                     [keep, keepDocument, listID, window, closeAfter, callback,
                                      data](bool ok, const std::string& path, Int typeIndex) {
                                         // Runs when the panel ends. The save host is tested
                                         // again, since it may have been replaced or cleared
                                         // meanwhile. If the save was part of closing, a cancel
                                         // must be reported so that the close does not go on.
                                         NavDialog_Event_Prc(ok ? 3 : 1);
                                         if (ok && !path.empty())
                                             keep->SaveSheetDone(path, typeIndex, listID, keepDocument.get(),
                                                                 window, closeAfter, callback, data);
                                         else if (closeAfter && gSaveSheets)
                                             gSaveSheets->SaveSheet_CloseStopped(keepDocument.get(), window);
                                     });
    return begun ? 0 : -1;
}

// Finishes a sheet save. If the document stays open and there is a callback, the package only
// takes its new file name and the callback does the rest; in the other cases the package is saved
// here, and callback is not called.
void cFilePkg::SaveSheetDone(const std::string& path, Int typeIndex, Int listID, cDB* document,
                             cDocumentWindow* window, bool closeAfter, FilePkgSaveCallback callback,
                             void* data) {
    const std::string chosen = FileSys::Normalize(path);
    const cStr name = FilePkg_SaveChosenName(FileSys::Leaf(chosen),
                                             FilePkg_SaveFileTypes(listID, FilePkg_IsTemplate()), typeIndex);
    cStr full;
    // Joined anew because the final name may differ from the chosen leaf by an added extension or
    // replaced characters.
    full.Str_Cpy(FileSys::Join(FileSys::Parent(chosen), FileInfo_UTF8(name)));
    // The file already there stays until the new one has been written in its place.
    cFileInfo* previous = mFileInfo;
    // The old info is not released yet: a failed save puts it back.
    mFileInfo = new cFileInfo(0, 0, &full);
    mFileInfo->FileInfo_Validate_FSSpecFSRef(true);
    mFileInfo->FileInfo_Set_Type(previous->mCreator, previous->mType);
    if (!closeAfter && callback) {
        previous->release();
        callback(this, data);
        return;
    }
    const bool hadFile = mHasFile;
    mHasFile = false;
    // Only object packages hold a document to write, and one that already has an object keeps it.
    if (auto* own = dynamic_cast<cOFilePkg*>(this); own && document && !own->OFilePkg_Object())
        own->OFilePkg_Set_Object(document);
    const Int err = FilePkg_Save_To_Disk();
    if (err) {
        // Nothing was written: the package names its file as before.
        mFileInfo->release();
        mFileInfo = previous;
        mHasFile = hadFile;
        if (gSaveSheets) gSaveSheets->SaveSheet_ShowSaveError(err);
        if (closeAfter && gSaveSheets) gSaveSheets->SaveSheet_CloseStopped(document, window);
        return;
    }
    previous->release();
    // The window may have gone while the panel was open, so the host is asked before the pointer
    // is passed on; a window that is no longer this document's becomes null.
    if (window && gSaveSheets && !gSaveSheets->SaveSheet_IsDocumentWindow(document, window)) window = nullptr;
    if (document) document->DB_Post_Save_Actions(true, window);
    // Reached only after a successful save, so a failed one leaves the document open.
    if (closeAfter && document && gSaveSheets) gSaveSheets->SaveSheet_CloseDocument(document, window);
}
