/*
 * Finds a help file by number and opens it with the desktop. FindHelpFile does the shared work: it
 * gets the help folder, reads the index.xml there, looks up the entry and checks that the listed
 * path stays inside the folder. GetHelpFile returns the resulting path, while LaunchHelpFile
 * passes it on to the opener. Failures are reported as false, and the output path is written only
 * on success.
 */
#include <filesystem>
#include <string>

#include "core/log/W_Bug.h"
#include "core/platform/cLauncher.h"
#include "core/text/cStr.h"
#include "core/xml/CXMLDocument.h"
#include "core/xml/XMLStringUtilities.h"
#include "storage/file/cFileInfo.h"
#include "ui/resource/cResourceManager.h"

namespace VADIZ {

namespace {

namespace ResourceManagerHelpSU = XML::StringUtilities;

// String collection and item of the help folder's name.
constexpr Long kProductTexts = 817;
constexpr Long kHelpFolderItem = 6;

// A path the index may name: relative, and not leaving the help folder.
bool InsideFolder(const std::wstring& path) {
    // The path is compared piece by piece between slashes, so "a/../b.html" is refused at its
    // second piece, while "a..b.html" is accepted because no whole piece equals "..".
    if (path.empty() || path[0] == L'/') return false;
    size_t at = 0;
    while (at <= path.size()) {
        size_t end = path.find(L'/', at);
        if (end == std::wstring::npos) end = path.size();
        if (path.compare(at, end - at, L"..") == 0) return false;
        at = end + 1;
    }
    return true;
}

}  // namespace

std::wstring cResourceManager::GetHelpFolder() {
    // The program's own folder in the shared data folder: its resources, and so its help, are there.
    cFileInfo* shared = cFileInfo::wFileInfos[cFileInfo::FileInf_UserData_Shared_AppData];
    if (!shared) return std::wstring();
    cStr path;
    shared->FileInfo_FullPathName(&path, 0);
    std::wstring folder, name;
    path.Str_Get(folder);
    cStr().Str_Get_From_XML_StringCollection(name, kProductTexts, kHelpFolderItem, cStr::kXMLStrings);
    if (folder.empty()) return std::wstring();
    // The two parts are joined directly, so the separator has to come from the end of the shared
    // folder's path.
    return folder + name;
}

bool cResourceManager::FindHelpFile(Long index, std::wstring& path, const char* caller) {
    const std::wstring folder = GetHelpFolder();
    if (folder.empty()) return false;
    const std::wstring indexPath = ResourceManagerHelpSU::ValidateFilePath(folder + L"/" + L"index.xml");
    XML::CXMLDocument doc;
    const XML::CXMLObject* root = doc.ReadXMLStream(indexPath.c_str());
    if (!root) return false;
    const XML::CXMLObject* entry =
        root->FindEmbeddedChild(std::string("id"), ResourceManagerHelpSU::WStringFromLong(index, 0), false);
    if (!entry) {
        W_Bug((std::string(caller) + " - FindEmbeddedChild FAILED").c_str());
        return false;
    }
    std::wstring file;
    ResourceManagerHelpSU::UTF8ToWString(entry->GetText().c_str(), (unsigned long)entry->GetText().size(),
                                         file);
    // The path is normalized before the check, so that InsideFolder judges the same form that is
    // joined to the folder below.
    file = ResourceManagerHelpSU::ValidateFilePath(file);
    if (!InsideFolder(file)) {
        W_Bug((std::string(caller) + " - the help index names a file outside the help folder; not opened")
                  .c_str());
        return false;
    }
    path = ResourceManagerHelpSU::ValidateFilePath(folder + L"/" + file);
    return true;
}

bool cResourceManager::GetHelpFile(Long index, std::wstring& path) {
    return FindHelpFile(index, path, "cResourceManager::GetHelpFile");
}

bool cResourceManager::LaunchHelpFile(Long index) {
    std::wstring path;
    // The argument is a string, so this calls the overload for paths, and only after the lookup
    // has succeeded.
    return FindHelpFile(index, path, "cResourceManager::LaunchHelpFile") && LaunchHelpFile(path);
}

bool cResourceManager::LaunchHelpFile(std::wstring path) {
    cStr s;
    s.Str_Cpy(path);
    const std::string utf8 = s.Str_Get_Path();
    std::error_code ec;
    // The desktop's opener reports nothing back: a file that is not there is not asked for.
    if (utf8.empty() || !std::filesystem::is_regular_file(utf8, ec)) return false;
    return cLauncher::OpenURL(s) == cLauncher::kNoErr;
}

}  // namespace VADIZ
