// The column pick list of the dialogs that offer columns of a view: a pop-up of field kinds (all
// fields first, then each kind that has a column) over a list of that kind's columns, sorted by
// name with numeric suffixes in numeric order.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/cTypes.h"

class cVPlnSRpt;

namespace VADIZ {
class cListView;
class cListViewItem;
}  // namespace VADIZ

// Orders columns of one view model by name; a trailing " <number>" counts as a number, so
// "Text 2" comes before "Text 10" and "Text" before both. Each column's name is read once per
// sorter; its copies share what was read.
class ColumnSorter {
public:
    // Throws std::invalid_argument for a null view model.
    explicit ColumnSorter(cVPlnSRpt* report);
    bool operator()(ULong columnA, ULong columnB) const;

    // A name cut before its last space when what follows is a number, and that number.
    struct Key {
        std::wstring name;
        Long number = 0;
    };

private:
    const Key& KeyOf(ULong columnId) const;

    cVPlnSRpt* mReport;
    std::shared_ptr<std::unordered_map<ULong, Key>> mKeys;
};

// Held by value by the dialog. Calling order: init, addField for each column offered, sort,
// buildMenuStrings into the pop-up (then set to 1), handleListViewItemSetup on every change of
// the pop-up, handleListViewItemGet for every row asked, getSelectedColumnID on confirmation.
class ListViewColumnSorter {
public:
    static constexpr Long kGroupNamesCollection = 10150;
    static constexpr Int kNumGroups = 13;

    // Empties the groups; the pop-up map waits for buildMenuStrings.
    void init();
    // The column with this id, into its kind's group and group 0; a column of no kind is left out.
    void addField(cVPlnSRpt* report, UInt columnId);
    // The first column showing (file, field); nothing when the view has none.
    void addField(cVPlnSRpt* report, UInt fileId, UInt fieldId);
    void sort(cVPlnSRpt* report);
    // One text per non-empty group, in group order; rebuilds the pop-up map.
    void buildMenuStrings(std::vector<std::wstring>& out);
    // The column of the item's row in the group of pop-up item popupItem (from 1); 0 when either
    // is out of range.
    void getSelectedColumnID(Long popupItem, const VADIZ::cListViewItem& item, UInt& columnId) const;
    void handleListViewItemGet(Long popupItem, VADIZ::cListView* list, const VADIZ::cListViewItem& item,
                               UInt& columnId) const;
    // Sizes the list to the chosen group, selecting its first row; disabled when there is none.
    void handleListViewItemSetup(Long popupItem, VADIZ::cListView* list) const;

    const std::vector<ULong>& group(Int g) const { return mGroups[size_t(g)]; }
    const std::vector<ULong>& popupMap() const { return mPopupMap; }
    // The group of a field kind (1 to 12), or -1.
    static Int GroupOfKind(Int kind);

private:
    // The group of pop-up item popupItem, or null.
    const std::vector<ULong>* groupOfItem(Long popupItem) const;

    std::array<std::vector<ULong>, kNumGroups> mGroups;
    std::vector<ULong> mPopupMap;
};
