/*
 * Turns a resource kind and id into a live object. The public readers share one path: they refuse
 * id 0, set the source for the duration of the call, read the dialog strings where the layout
 * needs them, and let Read fetch and parse the resource. Read takes it from the application's
 * resources or, while mReadFromFile is set, from a loose file found through index.xml. When the
 * index does not list the file, it is rebuilt by walking the source folders, with mRootObject
 * passing the tree under construction to the walk's callback. Both statics are shared by all
 * readers and are set through scope objects that reset them on exit.
 */
#include "ui/resource/cResourceManager.h"
#include "ui/resource/cQueryAlert.h"

#include <algorithm>
#include <cwctype>
#include <filesystem>
#include <memory>

#include "core/app/cUApp.h"
#include "core/log/W_Bug.h"
#include "core/obj/RetainPointer.h"
#include "core/platform/UZOVUtils.h"
#include "core/text/cStr.h"
#include "core/xml/CXMLDocument.h"
#include "core/xml/XMLStringUtilities.h"
#include "storage/file/FileRefs.h"
#include "storage/file/cFileInfo.h"
#include "storage/res/cResLoctr.h"
#include "ui/alert/cQwikBox.h"
#include "ui/pane/cView.h"
#include "ui/panel/cCommonView.h"
#include "ui/resource/cResourceParser.h"
#include "ui/strings/cDialogStringsResource.h"
#include "ui/tips/cUIQwikTip.h"
#include "ui/window/cDialogWindow.h"
#include "ui/window/cPopupWindow.h"

namespace VADIZ {

const std::wstring cResourceManager::ResourceType_Dialog = L"dialog";
const std::wstring cResourceManager::ResourceType_MainFrame = L"mainframe";
const std::wstring cResourceManager::ResourceType_DialogStrings = L"dialogstrings";
const std::wstring cResourceManager::ResourceType_CommonView = L"commonview";
const std::wstring cResourceManager::ResourceType_Strings = L"stringcollection";
const std::wstring cResourceManager::ResourceType_QwikTip = L"qwiktip";
const std::wstring cResourceManager::ResourceType_Tool = L"tool";
const std::wstring cResourceManager::ResourceType_Popup = L"popup";

const Long cResourceManager::mVersion = 1;
const std::wstring cResourceManager::ResourceIndexTag = L"resourceindex";
bool cResourceManager::mReadFromFile = false;
XML::CXMLObject* cResourceManager::mRootObject = nullptr;

namespace {

namespace ResourceManagerSU = XML::StringUtilities;

// The kind elements of the index, in the order they are written.
const wchar_t* const kIndexKinds[] = {L"commonview", L"dialog",        L"popup",  L"stringcollection",
                                      L"tool",       L"dialogstrings", L"qwiktip"};

std::string Narrow(const std::wstring& w) {
    std::string s;
    ResourceManagerSU::WStringToUTF8(w, s);
    return s;
}

std::wstring ResourceManagerWide(const std::string& s) {
    std::wstring w;
    ResourceManagerSU::UTF8ToWString(s.c_str(), (unsigned long)s.size(), w);
    return w;
}

std::wstring ResourceManagerWide(const cStr& s) {
    std::wstring w;
    s.Str_Get(w);
    return w;
}

// Each character is replaced by exactly one other, so a position found in the lowered copy is also
// valid in the original string. RebuildIndex_HK relies on this.
std::wstring Lower(std::wstring s) {
    for (wchar_t& c : s) c = wchar_t(std::towlower(wint_t(c)));
    return s;
}

// The error_code overload is used so that a path that cannot be examined counts as missing instead
// of throwing.
bool Exists(const std::wstring& path) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::path(Narrow(path)), ec);
}

// The root element of an XML file (owned by doc), or null.
XML::CXMLObject* ReadRoot(XML::CXMLDocument& doc, const std::wstring& path) {
    return doc.ReadXMLStream(path.c_str());
}

// Resets the index root when the rebuild ends, also by the exception of a missing folder.
struct RootScope {
    // RebuildIndex_HK does nothing while mRootObject is null, so the walks must run inside the
    // lifetime of this object.
    explicit RootScope(XML::CXMLObject* root) { cResourceManager::mRootObject = root; }
    ~RootScope() { cResourceManager::mRootObject = nullptr; }
};

// Takes loose files for the duration of one read when asked, and gives the setting back.
struct FromFileScope {
    // With fromFile false the setting is left alone, not cleared. A read nested in a loose-file
    // read therefore takes loose files too, even if it passes false itself.
    explicit FromFileScope(bool fromFile) : mSaved(cResourceManager::mReadFromFile) {
        if (fromFile) cResourceManager::mReadFromFile = true;
    }
    ~FromFileScope() { cResourceManager::mReadFromFile = mSaved; }
    bool mSaved;
};

// The object read, when it is of class T; anything else is deleted.
template <class T>
std::unique_ptr<T> ResourceManagerAs(IXMLResource* object) {
    // A null object passes through unharmed: the cast gives null, and deleting null does nothing.
    // Callers can thus hand over the result of Read without a test.
    T* typed = dynamic_cast<T*>(object);
    if (!typed) delete object;
    return std::unique_ptr<T>(typed);
}

// The dialog strings of a layout, read before it so that its panes take their texts from them.
std::unique_ptr<cDialogStrings> ReadLayoutStrings(cResourceParser& parser, Long id) {
    auto strings = ResourceManagerAs<cDialogStrings>(
        cResourceManager::Read(parser, id, cResourceManager::ResourceType_DialogStrings));
    // The parser gets a plain pointer, while the returned unique_ptr keeps ownership. The caller
    // must hold that pointer until the layout has been parsed. Without strings the pointer is null
    // and the layout is still read.
    parser.mDialogStrings = strings.get();
    return strings;
}

// Until the prompt for a resource id exists, a read without one reads nothing.
bool HasID(Long id, const char* caller) {
    if (id != 0) return true;
    W_Bug((std::string(caller) + " - no resource id given; nothing is read").c_str());
    return false;
}

void WalkFolder(const std::wstring& path) {
    FSRef ref;
    // The thrown value is a C string, not a std::exception; FindFile catches it as const char*.
    // Another type thrown here would pass through that handler.
    if (cFileInfo::FileInfo_MakeFSRef(path, ref, true, false, 0) != 0)
        throw "cResourceManager::RebuildIndexHelper - aFileInfo is NULL";
    auto info = ZOV::RetainPointer<cFileInfo>::Adopt(new cFileInfo(ref));
    info->FileInfo_Directory_Walk(&cResourceManager::RebuildIndex_HK, nullptr);
}

}  // namespace

// The result belongs to the caller, and null covers every failure: no id, no file, no resource, or
// an empty one. The kind is also passed on to the parser.
IXMLResource* cResourceManager::Read(cResourceParser& parser, Long id, const std::wstring& kind) {
    if (id == 0) {
        // The prompt that asks for a resource id is not there yet.
        W_Bug("cResourceManager::Read - no resource id given; nothing is read");
        return nullptr;
    }
    // Loose files are looked up by the full id, so the 16-bit limit below does not apply to them.
    if (mReadFromFile) {
        const std::wstring path = FindFile(id, kind);
        return path.empty() ? nullptr : parser.ReadFile(path, kind);
    }
    // Resource ids are 16-bit: a larger one, cut, would name another resource.
    if (id < -MaxI - 1 || id > MaxI) {
        W_Bug("cResourceManager::Read - resource id out of the 16-bit range", id);
        return nullptr;
    }
    if (!wUApp) return nullptr;
    char* resource = wUApp->UApp_GetResource(GetResourceTypeID(kind), Int(id));
    if (!resource) return nullptr;
    IXMLResource* result = nullptr;
    const Long size = wUApp->UApp_SizeResource(resource);
    // An empty resource is not parsed, but it still has to be freed below. The buffer is released
    // only after parsing, because the parser reads directly from it.
    if (size > 0) result = parser.ReadBuffer(resource, ULong(size), kind);
    wUApp->UApp_FreeResource(resource);
    return result;
}

cDialogWindow* cResourceManager::ReadDialog(Long id, bool fromFile) {
    // Without an id the user is asked for one; Cancel answers 0, and nothing is read.
    if (id == 0) id = cQueryAlert::NumberOf(cQueryAlert::Show());
    if (!HasID(id, "cResourceManager::ReadDialog")) return nullptr;
    // The scope is opened after the prompt, so the prompt's own layout is not affected by
    // fromFile.
    FromFileScope scope(fromFile);
    cResourceParser parser;
    std::unique_ptr<cDialogStrings> strings = ReadLayoutStrings(parser, id);
    auto dialog = ResourceManagerAs<cDialogWindow>(Read(parser, id, ResourceType_Dialog));
    if (!dialog) return nullptr;
    // The id becomes the key for the window position, so each dialog id has its own.
    dialog->SetPositionKey(ULong(id));
    if (strings && strings.get() != dialog->GetContainingStrings())
        dialog->SetDialogStrings(strings.release());
    return dialog.release();
}

// The embedding common view (owner) takes the strings, replacing its previous ones; without an
// owner they go to *strings, or serve the parse only.
cView* cResourceManager::ReadCommonView(Long id, cCommonView* owner, bool fromFile,
                                        cDialogStrings** strings) {
    // The output is cleared before anything can fail, so the caller never sees an old pointer. It
    // also stays null when an owner takes the strings.
    if (strings) *strings = nullptr;
    if (!HasID(id, "cResourceManager::ReadCommonView")) return nullptr;
    FromFileScope scope(fromFile);
    cResourceParser parser;
    std::unique_ptr<cDialogStrings> texts = ReadLayoutStrings(parser, id);
    auto view = ResourceManagerAs<cView>(Read(parser, id, ResourceType_CommonView));
    if (owner) {
        // The owner gets the strings whether or not a view was read, and gets null when the layout
        // has none.
        owner->SetDialogStrings(texts.release());
        return view.release();
    }
    // Without a view the strings would have no one to serve.
    if (strings && view) *strings = texts.release();
    return view.release();
}

cDialogStrings* cResourceManager::ReadDialogStrings(Long id) {
    if (!HasID(id, "cResourceManager::ReadDialogStrings")) return nullptr;
    cResourceParser parser;
    // A layout resource takes precedence; only when none of the right class is found are the
    // program's string collections asked.
    if (auto strings = ResourceManagerAs<cDialogStrings>(Read(parser, id, ResourceType_DialogStrings)))
        return strings.release();
    return cDialogStrings::ReadDialogStrings(id);
}

cUIQwikTip* cResourceManager::ReadQwikTip(Long id) {
    if (!HasID(id, "cResourceManager::ReadQwikTip")) return nullptr;
    cResourceParser parser;
    return ResourceManagerAs<cUIQwikTip>(Read(parser, id, ResourceType_QwikTip)).release();
}

cPopupWindow* cResourceManager::ReadPopup(Long id) {
    if (!HasID(id, "cResourceManager::ReadPopup")) return nullptr;
    cResourceParser parser;
    // The strings serve the parse; the popup does not keep them.
    std::unique_ptr<cDialogStrings> strings = ReadLayoutStrings(parser, id);
    return ResourceManagerAs<cPopupWindow>(Read(parser, id, ResourceType_Popup)).release();
}

// The number is 2000 plus the position in the array: "dialogstrings" is third and gives 2002. Read
// looks resources up by this number, so the order must match the types in the application's
// resources; a new kind belongs at the end.
Int cResourceManager::GetResourceTypeID(const std::wstring& kind) {
    const std::wstring* const kinds[] = {
        &ResourceType_Dialog,  &ResourceType_MainFrame, &ResourceType_DialogStrings, &ResourceType_CommonView,
        &ResourceType_Strings, &ResourceType_QwikTip,   &ResourceType_Tool,          &ResourceType_Popup};
    for (size_t i = 0; i < std::size(kinds); ++i)
        if (kind == *kinds[i]) return Int(2000 + i);
    return 0;
}

std::wstring cResourceManager::GetResPath() {
    cStr package;
    UZOVUtils::GetPackagePath(package);
    const std::wstring p = ResourceManagerWide(package);
    // The package folder is chosen only if it already holds an index.xml; otherwise the resource
    // locator decides. The path is joined without a separator, so the package path has to end with
    // "/".
    if (!p.empty() && Exists(p + L"Resources/index.xml")) return p + L"Resources/";
    cResLoctr* locator = cResLoctr::sharedResourceLocator();
    if (!locator || !locator->mUIResPath) return std::wstring();
    locator->ResLoctr_Validate(0x0100, true);
    cStr folder;
    cResLoctr::ResLoctr_ResourceFolder(*locator->mUIResPath, &folder);
    return ResourceManagerWide(folder);
}

// Any language number not listed falls back to English, including the 0 that RebuildIndex passes.
// With 24 the result is base + "Localizations/Spanish/".
std::wstring cResourceManager::GetLocalizedResPath(const std::wstring& base, int language) {
    const wchar_t* name = L"English";
    switch (language) {
    case 20:
        name = L"German";
        break;
    case 21:
        name = L"Swedish";
        break;
    case 22:
        name = L"French";
        break;
    case 23:
        name = L"Dutch";
        break;
    case 24:
        name = L"Spanish";
        break;
    case 25:
        name = L"Italian";
        break;
    case 40:
        name = L"Japanese";
        break;
    }
    return base + L"Localizations/" + name + L"/";
}

std::wstring cResourceManager::FindFile(Long id, const std::wstring& kind) {
    const std::wstring folder = GetResPath();
    // Without a resource folder the index would be looked for, and rebuilt, in the working folder.
    if (folder.empty()) {
        W_Bug("cResourceManager::FindFile - there is no resource folder");
        return std::wstring();
    }
    // The first try uses the index as it is, since a rebuild parses every XML file in the walked
    // folders. After a rebuild there is exactly one more try, so an id that does not exist cannot
    // cause a loop.
    std::wstring path = FindFileHelper(id, folder, kind);
    if (!path.empty()) return path;
    try {
        RebuildIndex();
    } catch (const char* what) {
        // A missing source folder: the lookup fails like any other, the caller gets no object.
        W_Bug(what);
        return std::wstring();
    }
    return FindFileHelper(id, folder, kind);
}

// The index is parsed anew on each call, so a rebuild is seen at once. The lookup goes first to
// the group named after the kind and then to the id within it, which lets a dialog and its strings
// share one id. The nodes belong to doc, so the path is returned as a string of its own.
std::wstring cResourceManager::FindFileHelper(Long id, const std::wstring& folder, const std::wstring& kind) {
    XML::CXMLDocument doc;
    XML::CXMLObject* root = ReadRoot(doc, folder + L"index.xml");
    if (!root) return std::wstring();
    const XML::CXMLObject* group = root->FindEmbeddedChild(kind, false);
    if (!group) return std::wstring();
    const XML::CXMLObject* file =
        group->FindEmbeddedChild(std::string("id"), ResourceManagerSU::WStringFromLong(id, 0), false);
    if (!file) return std::wstring();
    return folder + ResourceManagerWide(file->GetText());
}

void cResourceManager::RebuildIndex() {
    const std::wstring folder = GetResPath();
    RebuildIndexHelper(folder, folder + L"Common/UI/", GetLocalizedResPath(folder, 0));
}

void cResourceManager::RebuildIndexHelper(const std::wstring& folder, const std::wstring& commonFolder,
                                          const std::wstring& localizedFolder) {
    const std::wstring indexPath = folder + L"index.xml";
    // This check comes before any write. An index.xml that cannot be parsed is treated like a
    // foreign one and left alone; only a missing file or a real resource index goes on to the
    // rebuild.
    if (Exists(indexPath)) {
        // The application's own resource list is also an index.xml: never write over another file.
        XML::CXMLDocument old;
        XML::CXMLObject* root = ReadRoot(old, indexPath);
        if (!root || ResourceManagerWide(root->GetXMLTag()) != ResourceIndexTag) {
            W_Bug("cResourceManager::RebuildIndexHelper - index.xml is not a resource index; left as it is");
            return;
        }
    }
    XML::CXMLDocument doc(XML::CXMLGenericObject::CreateInstance(ResourceIndexTag));
    XML::CXMLObject* root = doc.GetRootObject();
    root->SetAttribute("version", mVersion);
    // The groups must exist before the walk, because the callback drops a file whose type has no
    // group. "mainframe" is not among the kinds, so such files are not indexed.
    for (const wchar_t* kind : kIndexKinds)
        root->AddEmbeddedChild(XML::CXMLGenericObject::CreateInstance(kind));
    // An index with empty groups is written first. If a source folder is missing, the exception
    // skips the second write and this one stays on disk.
    if (!doc.WriteXMLStream(indexPath.c_str()))
        W_Bug("cResourceManager::RebuildIndexHelper - the index cannot be written here");
    {
        RootScope scope(root);
        WalkFolder(commonFolder + L"Dialogs");
        WalkFolder(localizedFolder + L"XML");
    }
    if (!doc.WriteXMLStream(indexPath.c_str()))
        W_Bug("cResourceManager::RebuildIndexHelper - the index cannot be written here");
}

// Called for each entry of a walked folder; it adds a "file" element to the group of its type.
// Every path returns 0, so one unsuitable file does not end the walk.
Long cResourceManager::RebuildIndex_HK(cFileInfo* folder, cStr* name, bool, char*) {
    if (!mRootObject || !folder || !name) return 0;
    const std::wstring file = ResourceManagerWide(*name);
    for (const wchar_t* skip : {L"index.xml", L"helpindex.xml", L"helpindex_win.xml", L"helpindex_mac.xml"})
        if (file == skip) return 0;
    // The extension must end the name and be in lower case: "a.xml" is taken, "a.xml.bak" and
    // "a.XML" are not.
    const size_t at = file.find(L".xml");
    if (at == std::wstring::npos || at + 4 != file.size()) return 0;
    cStr folderPath;
    folder->FileInfo_FullPathName(&folderPath, 0);
    const std::wstring full = ResourceManagerWide(folderPath) + file;
    XML::CXMLDocument doc;
    XML::CXMLObject* root = ReadRoot(doc, full);
    if (!root) {
        cStr text;
        text.Str_Cpy(L"RebuildIndex_HK: invalid XML File. Please review and correct.\nFile: " + full);
        W_Bug(text);
        // A broken file is also shown to the user, not just logged, and the walk then continues
        // with the next one.
        cQwikBox::QwikBox_SHOW(&text, cQwikBox::kButtOne, cQwikBox::kIconNote);
        return 0;
    }
    std::wstring type;
    root->GetAttribute("type", type);
    XML::CXMLObject* group = mRootObject->FindEmbeddedChild(type, false);
    if (type.empty() || !group) return 0;
    Long id = 0;
    cResourceParser::GetLong(*root, "id", id);
    std::wstring relative = full;
    // The index stores paths relative to the resource folder, since FindFileHelper puts that
    // folder in front again. In "/opt/app/Resources/Common/UI/a.xml" the match is at 8; adding the
    // 11 characters of "/resources/" leaves "Common/UI/a.xml". The search ignores case, but the
    // stored text keeps its own.
    const size_t res = Lower(full).find(L"/resources/");
    if (res != std::wstring::npos) relative = full.substr(res + 11);
    XML::CXMLObject* entry = XML::CXMLGenericObject::CreateInstance(std::string("file"));
    entry->SetAttribute("id", id);
    entry->SetText(Narrow(relative));
    group->AddEmbeddedChild(entry);
    return 0;
}

}  // namespace VADIZ
