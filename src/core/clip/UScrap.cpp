/*
 * Maps four-character types to identifier strings and uses them to search or fill a pasteboard.
 * Reading and testing expand the type to its identifiers, resolve the pasteboard, then walk items
 * and flavours until one conforms; writing uses the front identifier alone. The type table, the
 * in-memory clipboard and the host pointer are shared by all calls.
 */
#include "core/clip/UScrap.h"

#include "core/clip/IPasteboard.h"

#include <map>
#include <set>

namespace {

struct TypeTable {
    std::map<ULong, std::vector<std::string>> identifiers;
    std::multimap<std::string, std::string> parents;

    TypeTable() {
        identifiers[FOUR_CC("utxt")] = {"text/plain;charset=utf-16"};
        identifiers[FOUR_CC("TEXT")] = {"text/plain"};
        identifiers[FOUR_CC("PICT")] = {"image/x-pict"};
        identifiers[FOUR_CC("PNGf")] = {"image/png"};
        identifiers[FOUR_CC("JPEG")] = {"image/jpeg"};
        identifiers[FOUR_CC("TIFF")] = {"image/tiff"};
        identifiers[FOUR_CC("PDF ")] = {"application/pdf"};
    }
};

TypeTable& table() {
    // Built on first use, so a declaration made while another file's statics are being initialised
    // already finds the starting types.
    static TypeTable t;
    return t;
}

cMemPasteboard gMemClipboard;
IPasteboardHost* gPasteboardHost = nullptr;

IPasteboard* resolve(IPasteboard* pasteboard) { return pasteboard ? pasteboard : UScrap::SystemPasteboard(); }

bool conformsToAny(const std::string& flavour, const std::vector<std::string>& ids) {
    for (const auto& id : ids)
        if (UScrap::ConformsTo(flavour, id)) return true;
    return false;
}

}  // namespace

IPasteboard* UScrap::SystemPasteboard() {
    // The host is asked at each call, so installing or removing one takes effect at once; a host
    // that gives null also leads to the in-memory clipboard.
    IPasteboard* desktop = gPasteboardHost ? gPasteboardHost->SystemPasteboard() : nullptr;
    return desktop ? desktop : &gMemClipboard;
}

void PasteboardHost_Set(IPasteboardHost* host) { gPasteboardHost = host; }

IPasteboardHost* PasteboardHost_Get() { return gPasteboardHost; }

void UScrap::DeclareType(ULong type, std::vector<std::string> identifiers) {
    // Replaces the whole list of the type, a starting one included; with an empty list the type is
    // no longer found or written.
    table().identifiers[type] = std::move(identifiers);
}

std::vector<std::string> UScrap::IdentifiersForType(ULong type) {
    auto it = table().identifiers.find(type);
    return it == table().identifiers.end() ? std::vector<std::string>{} : it->second;
}

void UScrap::DeclareConformance(const std::string& identifier, const std::string& parent) {
    table().parents.emplace(identifier, parent);
}

// An identifier conforms to itself without any declaration. With a declared under b and b under c,
// a conforms to c but c does not conform to a.
bool UScrap::ConformsTo(const std::string& identifier, const std::string& to) {
    // Breadth-first over the declared parents; the visited set stops declaration cycles.
    std::vector<std::string> pending{identifier};
    std::set<std::string> seen;
    while (!pending.empty()) {
        std::string id = pending.back();
        pending.pop_back();
        if (id == to) return true;
        if (!seen.insert(id).second) continue;
        auto range = table().parents.equal_range(id);
        for (auto it = range.first; it != range.second; ++it) pending.push_back(it->second);
    }
    return false;
}

std::optional<std::vector<char>> UScrap::GetData(ULong type, IPasteboard* pasteboard) {
    const auto ids = IdentifiersForType(type);
    if (ids.empty()) return std::nullopt;
    IPasteboard* pb = resolve(pasteboard);
    const Long n = pb->itemCount();
    for (Long item = 1; item <= n; ++item) {
        for (const auto& flavour : pb->itemFlavours(item)) {
            if (!conformsToAny(flavour, ids)) continue;
            std::vector<char> data;
            // A flavour that conforms but cannot be copied does not end the search; the next one
            // is tried.
            if (pb->copyFlavourData(item, flavour, data)) return data;
        }
    }
    return std::nullopt;
}

// Looks at identifiers only and copies no data, so it is cheaper than GetData.
bool UScrap::HasData(ULong type, IPasteboard* pasteboard) {
    const auto ids = IdentifiersForType(type);
    if (ids.empty()) return false;
    IPasteboard* pb = resolve(pasteboard);
    const Long n = pb->itemCount();
    for (Long item = 1; item <= n; ++item)
        for (const auto& flavour : pb->itemFlavours(item))
            if (conformsToAny(flavour, ids)) return true;
    return false;
}

void UScrap::SetData(ULong type, const void* data, Long size, bool clearFirst, IPasteboard* pasteboard) {
    const auto ids = IdentifiersForType(type);
    // Leaves before the clear, so a type without identifiers does not wipe the pasteboard even
    // when clearFirst is set.
    if (ids.empty()) return;
    IPasteboard* pb = resolve(pasteboard);
    if (clearFirst) pb->clear();
    pb->putFirstItemFlavour(ids.front(), data, size < 0 ? 0 : size);
}

void UScrap::ClearData(IPasteboard* pasteboard) { resolve(pasteboard)->clear(); }
