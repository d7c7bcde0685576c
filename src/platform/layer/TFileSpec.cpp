#include "platform/layer/TFileSpec.h"

#include <algorithm>

#include "core/log/W_Bug.h"
#include "core/mem/cHdl.h"
#include "platform/core/CFType.h"
#include "platform/layer/TMenu.h"
#include "storage/appdata/StandardFolders.h"
#include "storage/file/FileAliasData.h"
#include "storage/file/cFileInfo.h"

using namespace plat;

namespace {

std::string TFileSpecUtf8(const std::u16string& s) {
    cStr text(s.c_str());
    std::string out;
    text.Str_Get_UTF8string(out);
    return out;
}

std::string Leaf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string ParentPath(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

constexpr Long kMostRecentFiles = 40;
constexpr Long kDefaultRecentFiles = 10;

}  // namespace

TFileSpec::TFileSpec() {
    FSRef ref;
    if (FSRef::Make(StandardFolders::ApplicationPath(), ref)) SetFrom(ref);
}

TFileSpec::TFileSpec(const FSRef& ref) { SetFrom(ref); }

bool TFileSpec::SetFrom(const FSRef& ref) {
    if (!ref.IsSet() || !ref.IsValid() || ref.path == "/") return false;
    FSRef parent;
    if (!FSRef::Make(ParentPath(ref.path), parent)) return false;
    mParent = parent;
    mName = Utf16FromUtf8(Leaf(ref.path));
    return true;
}

bool TFileSpec::CopyRef(FSRef& out) const {
    if (mName.empty() || !mParent.IsSet()) return false;
    const std::string path = (mParent.path == "/" ? "" : mParent.path) + "/" + TFileSpecUtf8(mName);
    return FSRef::Make(path, out);
}

std::u16string TFileSpec::CopyDisplayName() const {
    FSRef ref;
    if (!CopyRef(ref)) return mName;
    return Utf16FromUtf8(Leaf(ref.path));
}

std::vector<char> TFileSpec::MakeAlias() const {
    FSRef ref;
    if (!CopyRef(ref)) return {};
    Long size = 0;
    char* alias = cFileInfo::FileInfo_CreateAlias(ref, &size);
    if (!alias) return {};
    std::vector<char> bytes(alias, alias + size);
    DISP_HDL(alias);
    return bytes;
}

bool TFileSpec::SameAs(const TFileSpec& other) const {
    FSRef a, b;
    return CopyRef(a) && other.CopyRef(b) && a.dev == b.dev && a.ino == b.ino;
}

std::optional<PrefValue> TFileSpec::CreatePersistentDataRef() const {
    std::vector<char> alias = MakeAlias();
    if (alias.empty()) return std::nullopt;
    return PrefValue::Data(std::move(alias));
}

bool TFileSpec::SetFromPersistentDataRef(const PrefValue& value, bool) {
    if (value.kind != PrefValue::kData || value.data.empty()) return false;
    FSRef found;
    if (!FileAliasData_Resolve(value.data.data(), Long(value.data.size()), found)) return false;
    return SetFrom(found);
}

std::unique_ptr<std::vector<TFileSpec>> LoadSpecsFromPreferenceInfo(const std::string& key,
                                                                    const std::string& appID, bool resolve) {
    std::optional<PrefValue> stored = Preferences::CopyAppValue(key, appID);
    if (!stored) return nullptr;
    if (stored->kind != PrefValue::kArray) {
        W_Bug("LoadSpecsFromPreferenceInfo: the stored list is not a list and is taken as absent");
        return nullptr;
    }
    auto list = std::make_unique<std::vector<TFileSpec>>();
    for (const PrefValue& entry : stored->array) {
        TFileSpec file;
        if (file.SetFromPersistentDataRef(entry, resolve)) list->push_back(std::move(file));
    }
    return list;
}

void TFileSpec::AddSpecAliasToPreferenceArray(const TFileSpec& file, const std::string& key,
                                              const std::string& appID, Long max) {
    auto loaded = LoadSpecsFromPreferenceInfo(key, appID, true);
    std::vector<PrefValue> items;
    if (max > 0)
        if (auto first = file.CreatePersistentDataRef()) items.push_back(std::move(*first));
    if (loaded)
        for (const TFileSpec& other : *loaded) {
            if (Long(items.size()) >= max) break;
            if (other.SameAs(file)) continue;
            if (auto data = other.CreatePersistentDataRef()) items.push_back(std::move(*data));
        }
    Preferences::SetAppValue(key, PrefValue::Array(std::move(items)), appID);
}

void TRecentFileMenuSupport::AddSpecToItems(const TFileSpec& file, const std::string& key, Long max) {
    TFileSpec::AddSpecAliasToPreferenceArray(file, key, Preferences::kCurrentApplication, max);
    Preferences::AppSynchronize(Preferences::kCurrentApplication);
}

void TRecentFileMenuSupport::ClearMenu(TMenu& menu, ULong keptCommand) {
    for (UInt i = 1; i <= menu.GetItemCount(); ++i)
        RemoveMenuItemProperty(menu.Get(), i, kAliasCreator, kAliasTag);
    if (keptCommand == 0) return;
    SMenuItemReference kept;
    kept.item = keptCommand;
    kept.byCommand = true;
    menu.ClearAllExcept(1, &kept);
    menu.EnableItem(kept, false);
}

void TRecentFileMenuSupport::UpdateMenu(TMenu& menu, const std::string& key, ULong keptCommand,
                                        ULong firstCommand, bool resolve) {
    std::vector<std::optional<TFileSpec>> files;
    auto found = LoadSpecsFromPreferenceInfo(key, Preferences::kCurrentApplication, resolve);
    // A list longer than the maximum is cut to it.
    const Long max = MaximumRecentFiles();
    const std::optional<PrefValue> stored = Preferences::CopyAppValue(key, Preferences::kCurrentApplication);
    if (found && stored && stored->kind == PrefValue::kArray) {
        if (Long(stored->array.size()) > max)
            W_Bug("TRecentFileMenuSupport::UpdateMenu: the recent-files list is longer than its maximum and "
                  "is cut");
        // Commands follow the stored positions, so that a missing file leaves its number out.
        for (size_t i = 0; i < stored->array.size() && Long(i) < max; ++i) {
            TFileSpec file;
            if (file.SetFromPersistentDataRef(stored->array[i], resolve))
                files.emplace_back(std::move(file));
            else
                files.emplace_back();
        }
    }
    UpdateMenuWithFiles(menu, files, keptCommand, firstCommand);
}

void TRecentFileMenuSupport::UpdateMenuWithFiles(TMenu& menu,
                                                 const std::vector<std::optional<TFileSpec>>& files,
                                                 ULong keptCommand, ULong firstCommand) {
    ClearMenu(menu, keptCommand);
    SMenuItemReference before;
    before.relation = -1;
    before.item = keptCommand;
    before.byCommand = true;
    bool inserted = false;
    for (size_t i = 0; i < files.size(); ++i) {
        if (!files[i]) continue;
        const std::u16string name = files[i]->CopyDisplayName();
        std::vector<char> alias = files[i]->MakeAlias();
        if (name.empty() || alias.empty()) continue;
        SMenuProperty property;
        property.creator = kAliasCreator;
        property.tag = kAliasTag;
        property.data = alias.data();
        property.size = ULong(alias.size());
        if (menu.InsertItem(name, firstCommand + 1 + ULong(i), before, &property) != TMenu::kNoItem)
            inserted = true;
    }
    if (!inserted) return;
    menu.InsertSeparator(before);
    SMenuItemReference kept;
    kept.item = keptCommand;
    kept.byCommand = true;
    menu.EnableItem(kept, true);
}

OSStatus TRecentFileMenuSupport::GetItemFSRefFromCommand(TMenu& menu, ULong command, FSRef& out) {
    MenuRef holder = nullptr;
    const UInt index = menu.FindIndexOfItemWithCommand(command, &holder);
    if (index == TMenu::kNoItem) return -5620;
    size_t size = 0;
    OSStatus st = GetMenuItemProperty(holder, index, kAliasCreator, kAliasTag, 0, &size, nullptr);
    if (st != noErr) return Int(st);
    std::vector<char> alias(size);
    st = GetMenuItemProperty(holder, index, kAliasCreator, kAliasTag, size, nullptr, alias.data());
    if (st != noErr) return Int(st);
    // fnfErr
    return FileAliasData_Resolve(alias.data(), Long(alias.size()), out) ? noErr : -43;
}

Long TRecentFileMenuSupport::MaximumRecentFiles() {
    std::optional<PrefValue> stored =
        Preferences::CopyAppValue(kMaximumKey, Preferences::kCurrentApplication);
    if (stored && stored->kind != PrefValue::kNumber) {
        W_Bug("TRecentFileMenuSupport::MaximumRecentFiles: the stored maximum is not a number and is taken "
              "as absent");
        stored.reset();
    }
    if (!stored) {
        Preferences::SetAppValue(kMaximumKey, PrefValue::Number(kDefaultRecentFiles),
                                 Preferences::kCurrentApplication);
        return kDefaultRecentFiles;
    }
    const double n = stored->number;
    if (!(n >= 0 && n <= kMostRecentFiles)) {
        W_Bug("TRecentFileMenuSupport::MaximumRecentFiles: the stored maximum is out of range and is cut");
        return n > kMostRecentFiles ? kMostRecentFiles : 0;
    }
    return Long(n);
}
