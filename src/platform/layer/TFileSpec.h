// A file named by its parent folder and its name, so that it may not exist yet; kept across
// renames and moves as alias data, and listed in the preferences as such. TRecentFileMenuSupport
// builds the recent-files menu from that list.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/cTypes.h"
#include "platform/core/PlatTypes.h"
#include "platform/core/Preferences.h"
#include "storage/file/FileRefs.h"

class TMenu;

class TFileSpec {
public:
    // The running program.
    TFileSpec();
    explicit TFileSpec(const FSRef& ref);
    virtual ~TFileSpec() = default;

    // False (and no change) when the item cannot be read.
    bool SetFrom(const FSRef& ref);
    void SetNodeName(const std::u16string& name) { mName = name; }
    const std::u16string& NodeName() const { return mName; }
    // The file of the parent and name (a symbolic link resolved); false without a name or file.
    bool CopyRef(FSRef& out) const;
    // The shown name of the file, or the node name when it cannot be reached.
    std::u16string CopyDisplayName() const;
    // The alias record of the file; empty when it cannot be reached.
    std::vector<char> MakeAlias() const;
    bool SameAs(const TFileSpec& other) const;
    // The alias bytes as a data value; nothing when no alias can be made.
    std::optional<plat::PrefValue> CreatePersistentDataRef() const;
    // False unless a data value whose alias finds the file.
    bool SetFromPersistentDataRef(const plat::PrefValue& value, bool resolve);

    // The stored list of the key with the new file first, without other entries for the same
    // file, at most max entries; entries that no longer resolve are dropped.
    static void AddSpecAliasToPreferenceArray(const TFileSpec& file, const std::string& key,
                                              const std::string& appID, Long max);

private:
    std::u16string mName;
    FSRef mParent;
};

// The files of the stored list that can be found, in order; null when the key holds no list.
std::unique_ptr<std::vector<TFileSpec>> LoadSpecsFromPreferenceInfo(const std::string& key,
                                                                    const std::string& appID, bool resolve);

class TRecentFileMenuSupport {
public:
    // The menu item property that holds an item's alias record.
    static constexpr ULong kAliasCreator = FOUR_CC("HIfw");
    static constexpr ULong kAliasTag = FOUR_CC("Alas");
    static constexpr const char* kRecentFilesKey = "Recent Files";
    static constexpr const char* kMaximumKey = "Maximum Recent Files";
    static constexpr ULong kClearCommand = FOUR_CC("CRFL");
    static constexpr ULong kFirstCommand = FOUR_CC("ORF\0");

    static void AddSpecToItems(const TFileSpec& file, const std::string& key, Long max);
    static void ClearMenu(TMenu& menu, ULong keptCommand);
    static void UpdateMenu(TMenu& menu, const std::string& key, ULong keptCommand, ULong firstCommand,
                           bool resolve);
    // Rebuilds the items from a list kept elsewhere, most recent first: entry i gets the command
    // firstCommand + i, and an entry without a file leaves its number out.
    static void UpdateMenuWithFiles(TMenu& menu, const std::vector<std::optional<TFileSpec>>& files,
                                    ULong keptCommand, ULong firstCommand);
    static plat::OSStatus GetItemFSRefFromCommand(TMenu& menu, ULong command, FSRef& out);
    // "Maximum Recent Files": 10 is stored when absent; a stored value of the wrong type is
    // taken as absent and one out of 0..40 is cut into it, each with a log line.
    static Long MaximumRecentFiles();
};
