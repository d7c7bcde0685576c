#include "platform/layer/TDragItems.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/text/cStr.h"
#include "platform/core/Drag.h"

namespace {

constexpr ULong kTDragItems_HFS = FOUR_CC("hfs "), kTDragItems_UTF8 = FOUR_CC("utf8"),
                kTDragItems_TEXT = FOUR_CC("TEXT");
// The drag manager's errors: no such flavour, no such item.
constexpr Long kTDragItems_BadFlavor = -1852, kTDragItems_BadItem = -1853;

std::string TDragItems_Utf8(const std::u16string& text) {
    std::string out;
    cStr(text.c_str()).Str_Get_UTF8string(out);
    return out;
}

}  // namespace

TDragItems::TDragItems(const plat::Drag& drag) : mDrag(drag) {
    if (!drag.Files().empty()) {
        for (const std::string& path : drag.Files()) {
            HFSFlavor file;
            file.path = path;
            mItems.push_back(Item{{}, {{kTDragItems_HFS, HFSFlavor_Bytes(file)}}});
        }
        return;
    }
    if (!drag.Text().empty() || !drag.WebLinks().empty()) {
        const std::string utf8 = TDragItems_Utf8(drag.Text());
        Item text;
        text.flavors.push_back({kTDragItems_UTF8, std::vector<char>(utf8.begin(), utf8.end())});
        text.flavors.push_back({kTDragItems_TEXT, std::vector<char>(utf8.begin(), utf8.end())});
        if (!drag.WebLinks().empty()) {
            std::vector<WebURLFlavorLink> links;
            for (const plat::WebLink& link : drag.WebLinks())
                links.push_back(WebURLFlavorLink{link.address, TDragItems_Utf8(link.title)});
            text.flavors.push_back({kDragFlavorWebURL, WebURLFlavor_Bytes(links)});
        }
        mItems.push_back(std::move(text));
        return;
    }
    // The data comes with the drop: until then the drag only promises what it offers.
    Item promise;
    if (drag.OffersFiles()) promise.promised.push_back(kTDragItems_HFS);
    if (drag.OffersText()) {
        promise.promised.push_back(kTDragItems_UTF8);
        promise.promised.push_back(kTDragItems_TEXT);
    }
    if (!promise.promised.empty()) mItems.push_back(std::move(promise));
}

UInt TDragItems::CountDragItems() const { return UInt(mItems.size()); }

const std::vector<char>* TDragItems::Flavor(UInt item, ULong flavor) const {
    if (item < 1 || item > mItems.size()) return nullptr;
    for (const auto& [type, bytes] : mItems[item - 1].flavors)
        if (type == flavor) return &bytes;
    return nullptr;
}

bool TDragItems::ItemHasFlavor(UInt item, ULong flavor) const {
    if (item < 1 || item > mItems.size()) return false;
    const std::vector<ULong>& promised = mItems[item - 1].promised;
    return Flavor(item, flavor) || std::find(promised.begin(), promised.end(), flavor) != promised.end();
}

Long TDragItems::GetFlavorDataSize(UInt item, ULong flavor, Long* size) const {
    if (item < 1 || item > mItems.size()) return kTDragItems_BadItem;
    const std::vector<char>* bytes = Flavor(item, flavor);
    if (!bytes || !size) return kTDragItems_BadFlavor;
    *size = Long(bytes->size());
    return 0;
}

Long TDragItems::GetFlavorData(UInt item, ULong flavor, char* data, Long* size) const {
    if (item < 1 || item > mItems.size()) return kTDragItems_BadItem;
    const std::vector<char>* bytes = Flavor(item, flavor);
    if (!bytes || !size || *size < 0 || (!data && *size > 0)) return kTDragItems_BadFlavor;
    const Long n = std::min<Long>(*size, Long(bytes->size()));
    if (n > 0) std::memcpy(data, bytes->data(), size_t(n));
    *size = n;
    return 0;
}

Point TDragItems::GetDragMouse() const {
    const plat::HIPoint& p = mDrag.Mouse();
    return Point{Int(std::lround(p.y)), Int(std::lround(p.x))};
}
