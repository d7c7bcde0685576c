// The dialog-strings resources from which every localized text comes: six numbered tables
// of one dialog or string collection, read through the host that the resource layer installs
// (an in-memory host serves tests).
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/cTypes.h"

namespace VADIZ {

class cDialogStrings {
public:
    enum Table { kStrings, kTooltips, kBalloons, kMenuTitles, kMenuItems, kMenuHelps, kTableCount };

    cDialogStrings() = default;
    cDialogStrings(const cDialogStrings&) = default;
    cDialogStrings& operator=(const cDialogStrings&) = default;
    // The layout reader keeps its resources in a subclass.
    virtual ~cDialogStrings() = default;

    // A new resource of that id from the installed host (owned by the caller), or null.
    static cDialogStrings* ReadDialogStrings(Long id);

    // Stores text under index in the table, making the table when the resource had none.
    void SetText(Table table, Long index, const std::wstring& text);

    // The text under index; the empty text when the table is missing. An index the table
    // lacks gives the empty text and becomes an empty entry, so the count grows by one.
    std::wstring GetString(Long index) const { return Get(kStrings, index); }
    std::wstring GetTooltip(Long index) const { return Get(kTooltips, index); }
    std::wstring GetBalloon(Long index) const { return Get(kBalloons, index); }
    std::wstring GetMenuTitle(Long index) const { return Get(kMenuTitles, index); }
    std::wstring GetMenuItem(Long index) const { return Get(kMenuItems, index); }
    std::wstring GetMenuHelp(Long index) const { return Get(kMenuHelps, index); }

    // Entries of the table; 0 when the table is missing.
    Long GetStringsCount() const { return Count(kStrings); }
    Long GetTooltipsCount() const { return Count(kTooltips); }
    Long GetBalloonsCount() const { return Count(kBalloons); }
    Long GetMenuTitlesCount() const { return Count(kMenuTitles); }
    Long GetMenuItemsCount() const { return Count(kMenuItems); }
    Long GetMenuHelpsCount() const { return Count(kMenuHelps); }

    std::wstring Get(Table table, Long index) const;
    Long Count(Table table) const;

    // Plain string n, making the plain-strings table when there is none.
    void SetString(Long n, const std::wstring& text) { SetText(kStrings, n, text); }
    // Every text of the other's tables is copied in, replacing equal numbers; a table only the
    // other has is made here first, so a dialog without tooltips still gets its button row's.
    void Merge(const cDialogStrings& other);
    bool HasTable(Table table) const {
        return table >= 0 && table < kTableCount && mTables[table].has_value();
    }
    // The texts of a table in ascending number order; null when the table is missing.
    const std::map<Long, std::wstring>* Texts(Table table) const {
        return HasTable(table) ? &*mTables[table] : nullptr;
    }
    // Makes the table (empty) when it is missing.
    void AddTable(Table table);

private:
    mutable std::optional<std::map<Long, std::wstring>> mTables[kTableCount];
};

}  // namespace VADIZ

class IDialogStringsHost {
public:
    virtual ~IDialogStringsHost() = default;
    // A new resource that the caller keeps, or null when there is none of that id.
    virtual VADIZ::cDialogStrings* ReadDialogStrings(Long id) = 0;
};

// Installs the host (not owned); null removes it, after which no resource is found.
void DialogStringsHost_Set(IDialogStringsHost* host);
IDialogStringsHost* DialogStringsHost_Get();

namespace VADIZ {

// Dialog strings kept in memory; counts the reads of each id.
class cMemDialogStrings : public IDialogStringsHost {
public:
    void Add(Long id, const cDialogStrings& strings) { mResources[id] = strings; }
    void Remove(Long id) { mResources.erase(id); }
    Long ReadCount(Long id) const;

    cDialogStrings* ReadDialogStrings(Long id) override;

private:
    std::map<Long, cDialogStrings> mResources;
    std::map<Long, Long> mReads;
};

}  // namespace VADIZ
