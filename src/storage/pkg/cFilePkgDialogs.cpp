#include <errno.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <exception>

#include "core/app/IAppResources.h"
#include "core/app/cUApp.h"
#include "core/log/W_Bug.h"
#include "core/text/cStr.h"
#include "storage/file/cFileInfo.h"
#include "storage/file/detail/FileSys.h"
#include "storage/file/detail/FolderIds.h"
#include "storage/pkg/IFileDialogHost.h"
#include "storage/pkg/cFilePkg.h"

namespace {

IFileDialogHost* gDialogs = nullptr;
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
    bool FileDialog_Shows(const std::string& path) override {
        if (!wFilterFilePkg || FileSys::IsDir(path)) return true;
        cStr name;
        name.Str_Cpy(FileSys::Leaf(path));
        FInfo info;
        return wFilterFilePkg->FilePkg_File_Meets_Filter(wFilterFilePkg->FilePkg_Kind(), &info, name);
    }
};

rFileDialogOptions OpenOptions(Int kind, ULong key) {
    rFileDialogOptions o;
    o.kind = kind;
    o.preferenceKey = key;
    o.typePopup = false;
    o.translate = false;
    o.previews = false;
    o.multipleSelection = false;
    o.appModal = true;
    o.clientName.Str_Cpy(program_invocation_short_name);
    return o;
}

std::string Lower4(const std::string& s) {
    std::string out = s.substr(0, 4);
    for (auto& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

cFileInfo* InfoOfPath(const std::string& path) {
    cStr p;
    p.Str_Cpy(FileSys::Normalize(path));
    auto* info = new cFileInfo(0, 0, &p);
    info->FileInfo_Validate_FSSpecFSRef(true);
    return info;
}

}  // namespace

void FileDialogHost_Set(IFileDialogHost* host) { gDialogs = host; }
IFileDialogHost* FileDialogHost_Get() { return gDialogs; }

bool ZOV_WantsNavServices(Long systemVersion, ULong libraryVersion) {
    return systemVersion >= 85000 && systemVersion <= 101099 && libraryVersion > 0x010FFFFF;
}

// The desktop's chooser always takes a filter, so it is installed on every system here.
void INIT_FilePkg() { gFilterInstalled = true; }

bool FilePkg_ModalDialogIsRunning() { return gModalDialogIsRunning; }

bool FilePkg_Set_ModalDialogIsRunning(bool on) {
    const bool old = gModalDialogIsRunning;
    gModalDialogIsRunning = on;
    return old;
}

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

void cFilePkg::FilePkg_Set_FileInfo_Type(Int kind, ULong creator, ULong type) {
    FilePkg_Default_Codes(kind, creator, type);
    mFileInfo->FileInfo_Set_Type(creator, type);
    mFileKind = kind;
}

bool cFilePkg::FilePkg_File_Meets_Filter(Int kind, const FInfo* finderInfo, const cStr& name) {
    if (kind < 1) return true;
    IAppResources* res = wUApp ? wUApp->UApp_Resources() : nullptr;
    if (!res) return true;
    char* block = res->GetResource(kResType_FileFilter, Int(kind + 127));
    if (!block) return true;
    const Long size = res->SizeResource(block);
    Int count =
        size >= 2
            ? Int((UInt(static_cast<unsigned char>(block[0])) << 8) | static_cast<unsigned char>(block[1]))
            : Int(0);
    bool shown = count < 1;
    std::string leaf = FileInfo_UTF8(name);
    std::string tail;
    auto dot = leaf.rfind('.');
    if (dot != std::string::npos) tail = Lower4(leaf.substr(dot));
    Long at = 2;
    for (Int i = 0; i < count && !shown && at < size; ++i) {
        const char* entry = block + at;
        Long n = Long(strnlen(entry, size_t(size - at)));
        at += n + 1;
        std::string e(entry, size_t(n));
        if (!e.empty() && e[0] == '.') {
            shown = leaf.size() >= 5 && dot != std::string::npos && tail == Lower4(e);
        } else if (e.size() >= 4 && finderInfo) {
            const auto b = [&](int i) { return ULong(static_cast<unsigned char>(e[size_t(i)])); };
            shown = ((b(0) << 24) | (b(1) << 16) | (b(2) << 8) | b(3)) == finderInfo->fdType;
        }
    }
    res->FreeResource(block);
    return shown;
}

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
    info->FileInfo_Set_Type(mFileInfo->mCreator, mFileInfo->mType);
    mFileInfo->release();
    mFileInfo = info;
    return true;
}

cFileInfo* cFilePkg::FilePkg_SFGET_FileInfo(Int kind, bool folderOnly, bool) {
    cFilePkg temp;
    temp.FilePkg_Set_FileInfo_Type(kind, kCodeAnon, kCodeAnon);
    temp.mFileInfo->FileInfo_Set_Type(kCodeAnon, kCodeAnon);
    if (!temp.FilePkg_SFGetFile(kind, false)) return nullptr;
    if (!folderOnly) return temp.FilePkg_New_FileInfo();
    std::string path = FileInfo_UTF8(temp.FilePkg_Path());
    return InfoOfPath(FileSys::Parent(FileSys::Normalize(path)));
}

bool cFilePkg::FilePkg_SFPutFile(Int kind, cDB*, cFileInfo* info, const cStr* name) {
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
    out->FileInfo_Set_Type(creator, type);
    return out;
}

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
