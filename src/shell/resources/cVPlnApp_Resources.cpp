/*
 * Finds the program's own files, icons and folders, and hands files to the desktop to be shown or
 * opened. Lookups start from the resource folder, the executable's path or the shared data folder,
 * and a miss comes back as an empty string, null, false or an error code. The numbered toolbar
 * icons share file-level state: RegisterIcons fills it once, GetRegisteredIcon reads it and
 * UApp_Forget_Icons empties it. Both UApp_Launch_FileOrFolder overloads go through
 * UApp_Launch_FileOrFolder_Exists and return true when nothing was found to launch.
 */
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <set>

#include "core/geom/Geometry.h"
#include "core/log/W_Bug.h"
#include "core/platform/Toolbox.h"
#include "core/platform/UZOVUtils.h"
#include "core/platform/cLauncher.h"
#include "core/text/cStr.h"
#include "database/hyperlink/cURLObj.h"
#include "graphics/image/cImage.h"
#include "platform/core/Bundle.h"
#include "shell/app/cVPlnApp.h"
#include "storage/appdata/StandardFolders.h"
#include "storage/file/FileRefs.h"
#include "storage/file/cFileInfo.h"
#include "storage/res/cFileAppResources.h"

namespace fs = std::filesystem;

namespace {

std::string sAppNameStr;
// The flag, the numbers and the folder belong together: the flag is set last, once the other two
// are filled, and UApp_Forget_Icons resets all three.
bool s_IconsAreRegistered = false;
std::set<ULong> s_registeredIconIDs;
fs::path sIconFolder;

constexpr const char* kApplicationName = "Vantrel Schedule";
// The program's creator code, and the errors of the lookups below.
constexpr ULong kResourcesCreator = FOUR_CC("VRLA");
constexpr Int kResourcesParamErr = -50, kResourcesFileNotFound = -43, kResourcesProcNotFound = -600;
// Path of the last image GetResourceImageIconRef found; a lookup that fails leaves the earlier
// path in place.
std::string sApplicationIcon;

std::string ResourcesUtf8(const cStr& s) {
    std::string out;
    s.Str_Get_UTF8string(out);
    return out;
}

std::string SharedFolder() {
    cFileInfo* shared = cFileInfo::wFileInfos[cFileInfo::FileInf_UserData_Shared];
    if (!shared) return StandardFolders::SharedDataFolder();
    cStr path;
    shared->FileInfo_FullPathName(&path, cFileInfo::kPathStylePOSIX);
    return ResourcesUtf8(path);
}

// Anything but a folder or a regular file, such as a socket or a device, counts as missing. The
// error_code overloads turn a failed lookup into false instead of an exception.
bool Exists(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p, ec) || fs::is_regular_file(p, ec);
}

// A file address: every byte but the unreserved ones and "/" percent-escaped.
std::string FileURI(const std::string& path) {
    static const char* kHex = "0123456789ABCDEF";
    std::string out = "file://";
    // The bytes are read as unsigned: a negative char is no valid argument for std::isalnum and
    // would give a negative index into kHex.
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            out += char(c);
        } else {
            // The upper four bits pick the first digit, the lower four the second: a space, 0x20,
            // becomes %20. An apostrophe becomes %27, so it cannot end the quoted string
            // RevealFileInFinder builds.
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

}  // namespace

char* cVPlnApp::UApp_GetResource_From_FilePath(const std::string& name) {
    if (name.empty()) return nullptr;
    const std::string folder = cFileAppResources::FindResourceFolder();
    if (folder.empty()) return nullptr;
    char* data = plat::Bundle(folder).CopyResourceData(name);
    if (!data) W_Bug("cUApp::UApp_GetResource_From_FilePath: Couldn't obtain resource URL");
    return data;
}

void cVPlnApp::UApp_Build_Appl_ExeName(std::string* out) {
    if (!out) return;
    // Worked out on the first call and kept; an empty result is tried again on the next one.
    if (sAppNameStr.empty()) sAppNameStr = fs::path(StandardFolders::ApplicationPath()).filename().string();
    *out = sAppNameStr;
}

// An empty name receives the program's name and path stays the bare folder; a filled one is
// appended to path. With the executable /opt/app/prog, the name "a.txt" gives /opt/app/a.txt.
// Without an executable path, both arguments stay as they were.
void cVPlnApp::UApp_Build_Appl_FileName(std::string* name, std::string& path) {
    const std::string exe = StandardFolders::ApplicationPath();
    if (exe.empty()) return;
    // The slash is kept, so a name can be appended directly. Without any slash, npos + 1 wraps to
    // 0 and the folder is empty.
    path = exe.substr(0, exe.rfind('/') + 1);
    if (!name) return;
    if (name->empty())
        *name = kApplicationName;
    else
        path += *name;
}

// Without a name, out describes the executable itself; with one, an item of that name beside it.
Int cVPlnApp::UApp_Build_Appl_FSSpec(const cStr* name, FSSpec* out) {
    if (!out) return kResourcesParamErr;
    const std::string exe = StandardFolders::ApplicationPath();
    if (exe.empty()) return kResourcesFileNotFound;
    cStr path;
    path.Str_Cpy(exe);
    bool isDirectory = false;
    const Int err = cFileInfo::FileInfo_GetFSSpecsFromPath(path, out, &isDirectory);
    if (err != 0 || !name || name->Str_Empty()) return err;
    // The item of the name in the same folder, whether it exists or not.
    FSSpec beside = *out;
    beside.name.Str_Cpy(name);
    if (beside.name.Str_Length() > 255) beside.name.Str_Delete(255, beside.name.Str_Length() - 1);
    cStr check;
    // The path is built only to test the new record. If that fails, out still describes the
    // executable, as it is overwritten only afterwards.
    const Int made = cFileInfo::FileInfo_GetPathFromFSSpecs(beside, check);
    if (made != 0) {
        W_BUG("UApp_Build_Appl_FSSpec - Error making FSSpec - aErr = ", 1, Long(made));
        return made;
    }
    *out = beside;
    return 0;
}

// No process list is searched: the program knows only itself and answers with its own process id.
// Type 0 matches as well as 'APPL', and after a miss process holds 0.
Int cVPlnApp::FindRunningProcess(ULong creator, ULong type, Long* process) {
    if (process) *process = 0;
    if (creator != kResourcesCreator || (type != 0 && type != FOUR_CC("APPL"))) return kResourcesProcNotFound;
    if (process) *process = Long(::getpid());
    return 0;
}

std::string cVPlnApp::GetResourceImageIconRef(const std::string& name) {
    // A plain file name only: nothing outside the resources.
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos) return {};
    const std::string folder = cFileAppResources::FindResourceFolder();
    if (folder.empty()) return {};
    // In the resources or one of their direct subfolders, as the bundle's files are found.
    std::error_code ec;
    const auto isFile = [&](const fs::path& p) { return fs::is_regular_file(p, ec); };
    fs::path file = fs::path(folder) / name;
    // A file directly in the resource folder wins over one of the same name in a subfolder.
    if (!isFile(file)) {
        file.clear();
        // A miss inside the body may set ec, but increment sets it anew before the condition reads
        // it, so only a failure of the walk itself ends the loop early.
        for (fs::directory_iterator it(folder, ec), end; file.empty() && !ec && it != end; it.increment(ec))
            if (it->is_directory(ec) && isFile(it->path() / name)) file = it->path() / name;
    }
    if (file.empty()) return {};
    // One icon of the program's own at a time: each call replaces the one before.
    sApplicationIcon = file.string();
    return sApplicationIcon;
}

const std::string& cVPlnApp::RegisteredApplicationIcon() { return sApplicationIcon; }

ZOV::cImage* cVPlnApp::GetResourceCGImageRef(const std::string& name) {
    if (name.empty()) return nullptr;
    cStr text;
    text.Str_Cpy(name);
    return ZOV::cImage::createImageObjectFromResourcesWithName(text);
}

void cVPlnApp::UApp_VDate_Wnd_Rect(Rect* r, Int margin, bool atMouse) {
    if (!r) return;
    Rect reference = *r;
    if (atMouse) {
        Point mouse{};
        GET_MOUSE_GLOBAL(&mouse);
        // A rectangle of one by one at the mouse makes the pointer, not the window's old place,
        // decide which screen's area is used.
        reference = Rect{mouse.v, mouse.h, Int(mouse.v + 1), Int(mouse.h + 1)};
    }
    const Rect area = UZOVUtils::GetAvailableRectForDeviceWithRect(reference, false, true);
    // The right and bottom limits come first and the left and top ones, with the margin, last, so
    // the latter have the final word on a rectangle larger than the area.
    MAX_LOCATE_RECT(r, area.right, area.bottom);
    MIN_LOCATE_RECT(r, Int(area.left + margin), Int(area.top + margin));
}

// Only success is remembered: a missing folder returns false and is looked for again on the next
// call. A folder without matching files still counts as registered.
bool cVPlnApp::RegisterIcons() {
    if (s_IconsAreRegistered) return true;
    const std::string resources = cFileAppResources::FindResourceFolder();
    if (resources.empty()) return false;
    const fs::path folder = fs::path(resources) / "toolbar";
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) return false;
    for (const fs::directory_entry& entry : it) {
        const std::string name = entry.path().filename().string();
        // NNNNN.png at the least: the five digits before the extension are the icon number.
        if (name.size() < 9 || name.compare(name.size() - 4, 4, ".png") != 0) continue;
        // From "tool00042.png" this takes "00042". std::stoul reads it in base ten despite the
        // leading zeros, giving 42, and five digits cannot overflow.
        const std::string digits = name.substr(name.size() - 9, 5);
        if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) continue;
        s_registeredIconIDs.insert(ULong(std::stoul(digits)));
    }
    sIconFolder = folder;
    s_IconsAreRegistered = true;
    return true;
}

// The number set alone decides the result. The folder is walked again only when a path is wanted,
// and path stays untouched if no file matches by then.
bool cVPlnApp::GetRegisteredIcon(ULong iconNumber, std::string* path) {
    if (!RegisterIcons() || !s_registeredIconIDs.count(iconNumber)) return false;
    if (path) {
        std::error_code ec;
        char digits[16];
        // Padding to five digits restores the ending that was registered: 42 looks for a name
        // ending in "00042.png".
        std::snprintf(digits, sizeof digits, "%05lu", static_cast<unsigned long>(iconNumber));
        for (const fs::directory_entry& entry : fs::directory_iterator(sIconFolder, ec)) {
            const std::string name = entry.path().filename().string();
            if (name.size() >= 9 && name.compare(name.size() - 9, 9, std::string(digits) + ".png") == 0) {
                *path = entry.path().string();
                break;
            }
        }
    }
    return true;
}

void cVPlnApp::UApp_Forget_Icons() {
    s_IconsAreRegistered = false;
    s_registeredIconIDs.clear();
    sIconFolder.clear();
}

// Takes absolute paths only. The file manager is asked over D-Bus to select the item; if that call
// fails, the folder holding it is opened instead.
bool cVPlnApp::RevealFileInFinder(const std::string& path, bool) {
    if (path.empty() || path[0] != '/') return false;
    const Int err = cLauncher::Launch("gdbus", {"call", "--session", "--dest", "org.freedesktop.FileManager1",
                                                "--object-path", "/org/freedesktop/FileManager1", "--method",
                                                "org.freedesktop.FileManager1.ShowItems",
                                                "['" + FileURI(path) + "']", ""});
    if (err == cLauncher::kNoErr) return true;
    cStr folder;
    folder.Str_Cpy(fs::path(path).parent_path().string());
    return cLauncher::OpenURL(folder) == cLauncher::kNoErr;
}

// With an index, the name from the string collection is sought in the shared folder and then
// beside the executable. With NilI, the caller's path itself is tested.
bool cVPlnApp::UApp_Launch_FileOrFolder_Exists(Int nameIndex, std::string& path) {
    fs::path candidate;
    bool exists = false;
    if (nameIndex != NilI) {
        const std::string name = ResourcesUtf8(cStr(817, nameIndex, cStr::kXMLStrings));
        if (name.empty()) return false;
        candidate = fs::path(SharedFolder()) / name;
        exists = Exists(candidate);
        if (!exists) {
            std::string beside;
            std::string n = name;
            UApp_Build_Appl_FileName(&n, beside);
            candidate = beside;
            W_Bug(("UApp_Launch_FileOrFolder_Exists - " + beside).c_str());
            exists = Exists(candidate);
        }
    } else {
        candidate = path;
        W_Bug(("UApp_Launch_FileOrFolder_Exists - " + path).c_str());
        exists = !path.empty() && Exists(candidate);
    }
    // Only an empty path is filled in, so a path the caller passed is never replaced.
    if (exists && path.empty()) path = candidate.string();
    return exists;
}

bool cVPlnApp::UApp_Launch_FileOrFolder(Int nameIndex) {
    std::string path;
    if (!UApp_Launch_FileOrFolder_Exists(nameIndex, path)) return true;
    cStr address;
    address.Str_Cpy(path);
    cURLObj::URLObj_QuickLaunch(&address, true);
    return false;
}

// Works on a copy, since the lookup takes a path it may write to. An empty path counts as not
// found and returns true.
bool cVPlnApp::UApp_Launch_FileOrFolder(const std::string& given) {
    std::string path = given;
    if (!UApp_Launch_FileOrFolder_Exists(NilI, path)) return true;
    cStr address;
    address.Str_Cpy(path);
    cURLObj::URLObj_QuickLaunch(&address, true);
    return false;
}

// Does nothing for null or a missing item; an empty relative path opens the shared folder itself.
void cVPlnApp::UApp_OpenSharedApplicationSupportFolderOrFile(const std::string* relativePath) {
    if (!relativePath) return;
    const fs::path p = fs::path(SharedFolder()) / *relativePath;
    if (!Exists(p)) return;
    cStr address;
    address.Str_Cpy(p.string());
    cLauncher::OpenURL(address);
}
