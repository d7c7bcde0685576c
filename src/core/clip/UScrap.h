// Finds, reads, writes and clears data of a four-character data type on a pasteboard.
// A null pasteboard means the system clipboard.
#pragma once

#include "core/cTypes.h"

#include <optional>
#include <string>
#include <vector>

class IPasteboard;

class UScrap {
public:
    // Data of the first flavour, over the items in order and each item's flavours in order,
    // that conforms to an identifier of type; none when there is none. Throws a ULong status
    // when the pasteboard fails.
    static std::optional<std::vector<char>> GetData(ULong type, IPasteboard* pasteboard);
    static bool HasData(ULong type, IPasteboard* pasteboard);
    // Puts size bytes as the flavour of type's preferred identifier on item 1.
    static void SetData(ULong type, const void* data, Long size, bool clearFirst, IPasteboard* pasteboard);
    static void ClearData(IPasteboard* pasteboard);

    // The system clipboard: the installed host's, or an in-memory one.
    static IPasteboard* SystemPasteboard();

    // Type identifiers declared for a four-character code, the preferred one first.
    // 'utxt' (UTF-16 text), 'TEXT' (8-bit text) and the common picture codes are declared at start.
    static void DeclareType(ULong type, std::vector<std::string> identifiers);
    static std::vector<std::string> IdentifiersForType(ULong type);
    // identifier conforms to parent (and so to everything parent conforms to).
    static void DeclareConformance(const std::string& identifier, const std::string& parent);
    static bool ConformsTo(const std::string& identifier, const std::string& to);
};

// The desktop's clipboard, which the user-interface layer installs.
class IPasteboardHost {
public:
    virtual ~IPasteboardHost() = default;
    virtual IPasteboard* SystemPasteboard() = 0;
};

// Installs the host (not owned); null goes back to the in-memory clipboard.
void PasteboardHost_Set(IPasteboardHost* host);
IPasteboardHost* PasteboardHost_Get();
