/*
 * Keeps the items as a vector of flavour lists in memory. Item numbers count from 1 and map to
 * index item - 1; a number out of range gives an empty list or false. Data is copied both in and
 * out, so callers hold no pointers into the store.
 */
#include "core/clip/IPasteboard.h"

#include <cstring>

Long cMemPasteboard::itemCount() { return Long(mItems.size()); }

std::vector<std::string> cMemPasteboard::itemFlavours(Long item) {
    std::vector<std::string> ids;
    if (item < 1 || item > itemCount()) return ids;
    for (const auto& f : mItems[size_t(item - 1)]) ids.push_back(f.identifier);
    return ids;
}

bool cMemPasteboard::copyFlavourData(Long item, const std::string& identifier, std::vector<char>& out) {
    if (item < 1 || item > itemCount()) return false;
    // When addItem brought in two flavours of one identifier, the first is the one found.
    for (const auto& f : mItems[size_t(item - 1)]) {
        if (f.identifier == identifier) {
            out = f.data;
            return true;
        }
    }
    return false;
}

void cMemPasteboard::putFirstItemFlavour(const std::string& identifier, const void* data, Long size) {
    if (mItems.empty()) mItems.emplace_back();
    std::vector<char> bytes;
    // Null data or a size of 0 still makes a flavour, with no bytes. The copy is taken before an
    // old flavour is replaced, so data may point into that flavour's own bytes.
    if (data && size > 0) bytes.assign(static_cast<const char*>(data), static_cast<const char*>(data) + size);
    for (auto& f : mItems.front()) {
        if (f.identifier == identifier) {
            f.data = std::move(bytes);
            return;
        }
    }
    mItems.front().push_back({identifier, std::move(bytes)});
}

void cMemPasteboard::clear() { mItems.clear(); }

void cMemPasteboard::addItem(std::vector<Flavour> flavours) { mItems.push_back(std::move(flavours)); }
