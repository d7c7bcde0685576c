// A drag another program brings over a view, scripted by the tests: items with their flavours
// and bytes; a flavour can be made to fail half-way.
#pragma once

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "viewengine/drop/IDragItems.h"

// Items are numbered from 1 in the interface, so item n is items[n - 1]; item 0 and numbers past
// the end count as having no flavour.
class cScriptedDrag : public IDragItems {
public:
    struct Item {
        std::map<ULong, std::vector<char>> flavors;
        // A flavour listed here must also be in flavors, otherwise the lookup fails first and no
        // half data is delivered.
        std::set<ULong> failing;
    };
    std::vector<Item> items;
    Point mouse{150, 300};

    // The reference points into the vector, so a later Add may invalidate it; finish one item
    // before adding the next.
    Item& Add() { return items.emplace_back(); }
    static std::vector<char> Bytes(const std::string& s) { return std::vector<char>(s.begin(), s.end()); }
    Item& AddFile(const std::string& path, ULong type) {
        Item& item = Add();
        HFSFlavor f;
        f.fileType = type;
        f.path = path;
        item.flavors[FOUR_CC("hfs ")] = HFSFlavor_Bytes(f);
        return item;
    }

    UInt CountDragItems() const override { return UInt(items.size()); }
    bool ItemHasFlavor(UInt item, ULong flavor) const override {
        return item >= 1 && item <= items.size() && items[item - 1].flavors.count(flavor) > 0;
    }
    // Reports the full size for a failing flavour too, so the failure shows only when the data is
    // fetched.
    Long GetFlavorDataSize(UInt item, ULong flavor, Long* size) const override {
        if (!ItemHasFlavor(item, flavor)) return -1853;
        *size = Long(items[item - 1].flavors.at(flavor).size());
        return 0;
    }
    // The incoming size is not read as a limit: data needs room for the whole flavour. A failing
    // flavour of 5 bytes delivers 2 and sets size to 2.
    Long GetFlavorData(UInt item, ULong flavor, char* data, Long* size) const override {
        if (!ItemHasFlavor(item, flavor)) return -1853;
        const Item& it = items[item - 1];
        const std::vector<char>& bytes = it.flavors.at(flavor);
        if (it.failing.count(flavor)) {
            // Half the data, then the failure.
            *size = Long(bytes.size() / 2);
            std::copy(bytes.begin(), bytes.begin() + *size, data);
            return -1857;
        }
        *size = Long(bytes.size());
        std::copy(bytes.begin(), bytes.end(), data);
        return 0;
    }
    Point GetDragMouse() const override { return mouse; }
};
