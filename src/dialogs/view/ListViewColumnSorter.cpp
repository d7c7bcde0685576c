/*
 * Sorts a view's columns into groups by field kind and serves them to a pop-up and a list.
 * addField puts each accepted column in group 0 and in one kind group, sort orders every group
 * with a single ColumnSorter, and buildMenuStrings records in mPopupMap which group each pop-up
 * item stands for. The list methods then go from pop-up item to group to row through that map, so
 * it must be rebuilt when the set of non-empty groups changes.
 */
#include "dialogs/view/ListViewColumnSorter.h"

#include <algorithm>
#include <stdexcept>

#include "core/log/W_Bug.h"
#include "core/text/cStr.h"
#include "core/xml/XMLStringUtilities.h"
#include "document/cVPlnDB.h"
#include "ui/list/cListView.h"
#include "ui/list/cListViewItem.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

ColumnSorter::ColumnSorter(cVPlnSRpt* report)
    : mReport(report), mKeys(std::make_shared<std::unordered_map<ULong, Key>>()) {
    if (!mReport) throw std::invalid_argument("ColumnSorter::ColumnSorter:: srpt is null");
}

const ColumnSorter::Key& ColumnSorter::KeyOf(ULong columnId) const {
    // operator() holds one key while this call may insert another. That works because an
    // unordered_map keeps references to its elements valid when it grows.
    auto [it, added] = mKeys->try_emplace(columnId);
    Key& key = it->second;
    if (!added) return key;
    cStr text;
    mReport->SRpt_ColID_Col_Name(UInt(columnId), &text);
    text.Str_Get(key.name);
    const size_t space = key.name.rfind(L' ');
    if (space == std::wstring::npos) return key;
    const std::wstring tail = key.name.substr(space);
    if (!XML::StringUtilities::IsNumeric(tail)) return key;
    // "Text 10" becomes the name "Text" with number 10. Plain "Text" keeps 0, which puts it ahead
    // of "Text 2".
    key.number = XML::StringUtilities::LongFromString(tail);
    key.name.erase(space);
    return key;
}

bool ColumnSorter::operator()(ULong columnA, ULong columnB) const {
    const Key& a = KeyOf(columnA);
    const Key& b = KeyOf(columnB);
    if (a.name != b.name) return a.name < b.name;
    return a.number < b.number;
}

// The table uses each of 1 to 12 once and never 0, which is reserved for all fields: kind 1 goes
// to group 10, kind 10 to group 1.
Int ListViewColumnSorter::GroupOfKind(Int kind) {
    //                                kind: 1   2  3  4  5  6  7  8  9  10 11 12
    static constexpr Int kGroupOfKind[] = {10, 9, 11, 3, 7, 2, 12, 4, 6, 1, 8, 5};
    return kind >= 1 && kind <= 12 ? kGroupOfKind[kind - 1] : -1;
}

void ListViewColumnSorter::init() {
    for (auto& g : mGroups) g.clear();
}

void ListViewColumnSorter::addField(cVPlnSRpt* report, UInt columnId) {
    if (!report) return;
    cVPlnDB* document = report->VPlnDB();
    if (!document) return;
    UInt file = 0, field = 0;
    report->SRpt_ColID_FileID_FldID(columnId, &file, &field);
    const Int group = GroupOfKind(document->getFieldCategory(file, field));
    if (group < 0) return;
    // Duplicates are not filtered, so a column added twice is listed twice.
    mGroups[size_t(group)].push_back(columnId);
    mGroups[0].push_back(columnId);
}

void ListViewColumnSorter::addField(cVPlnSRpt* report, UInt fileId, UInt fieldId) {
    UInt columnId = 0;
    if (report && report->SRpt_FileID_FldID_ColID(fileId, fieldId, &columnId)) addField(report, columnId);
}

void ListViewColumnSorter::sort(cVPlnSRpt* report) {
    // One sorter serves all groups, so a column's name is read once although it sits in two of
    // them. A null report throws here, whereas addField ignores it.
    const ColumnSorter sorter(report);
    for (auto& g : mGroups) std::sort(g.begin(), g.end(), sorter);
}

void ListViewColumnSorter::buildMenuStrings(std::vector<std::wstring>& out) {
    out.clear();
    mPopupMap.clear();
    for (Int g = 0; g < kNumGroups; ++g) {
        if (mGroups[size_t(g)].empty()) continue;
        // Texts and map grow together. With only groups 0, 3 and 7 filled the map is {0, 3, 7},
        // and pop-up item 2 means group 3.
        mPopupMap.push_back(ULong(g));
        std::wstring text;
        cStr().Str_Get_From_XML_StringCollection(text, kGroupNamesCollection, g + 1, cStr::kXMLStrings);
        out.push_back(text);
    }
}

const std::vector<ULong>* ListViewColumnSorter::groupOfItem(Long popupItem) const {
    if (popupItem < 1 || size_t(popupItem) > mPopupMap.size()) return nullptr;
    return &mGroups[size_t(mPopupMap[size_t(popupItem - 1)])];
}

void ListViewColumnSorter::getSelectedColumnID(Long popupItem, const VADIZ::cListViewItem& item,
                                               UInt& columnId) const {
    // Cleared first, so a bad item or row gives 0 and not the caller's old value.
    columnId = 0;
    const std::vector<ULong>* g = groupOfItem(popupItem);
    if (g && item.mRow >= 1 && size_t(item.mRow) <= g->size()) columnId = UInt((*g)[size_t(item.mRow - 1)]);
}

void ListViewColumnSorter::handleListViewItemGet(Long popupItem, VADIZ::cListView*,
                                                 const VADIZ::cListViewItem& item, UInt& columnId) const {
    getSelectedColumnID(popupItem, item, columnId);
}

void ListViewColumnSorter::handleListViewItemSetup(Long popupItem, VADIZ::cListView* list) const {
    if (!list) return;
    const std::vector<ULong>* g = groupOfItem(popupItem);
    if (!g) {
        list->SetNumberRows(0, true);
        list->Disable();
        return;
    }
    if (size_t(list->GetRowCount()) == g->size()) return;
    list->SetNumberRows(Long(g->size()), true);
    // buildMenuStrings maps only groups that have columns, so an empty one here was emptied after
    // the menu was built.
    if (g->empty()) {
        W_Bug("ListViewColumnSorter::handleListViewItemSetup: How have we ended up with an empty list?");
        list->Disable();
        return;
    }
    // Lifts the disabling that an earlier call without a valid group may have left.
    list->Enable();
    list->SetItemSelection(1, 1, true, true);
}
