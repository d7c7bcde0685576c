// A drag of another program as the view engine's drop target reads it: before the drop, one item
// offering the flavours the drag promises ("hfs " for files, "utf8" and "TEXT" for text); once
// dropped, one "hfs " item per file, or one text item (with "wurl" when it holds web links).
#pragma once

#include <string>
#include <vector>

#include "viewengine/drop/IDragItems.h"

namespace plat {
class Drag;
}

class TDragItems : public IDragItems {
public:
    explicit TDragItems(const plat::Drag& drag);

    UInt CountDragItems() const override;
    bool ItemHasFlavor(UInt item, ULong flavor) const override;
    Long GetFlavorDataSize(UInt item, ULong flavor, Long* size) const override;
    Long GetFlavorData(UInt item, ULong flavor, char* data, Long* size) const override;
    Point GetDragMouse() const override;

private:
    struct Item {
        std::vector<ULong> promised;
        std::vector<std::pair<ULong, std::vector<char>>> flavors;
    };
    const std::vector<char>* Flavor(UInt item, ULong flavor) const;

    const plat::Drag& mDrag;
    std::vector<Item> mItems;
};
