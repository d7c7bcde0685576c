/*
 * Packs a dropped file or a list of web links into flat flavour bytes and unpacks them again. The
 * writing and reading halves must agree on offsets and widths, since nothing in the bytes
 * describes the layout. The readers check lengths before copying and change the caller's struct
 * only on success.
 */
#include "viewengine/drop/IDragItems.h"

#include <cstring>
#include <utility>

namespace {
constexpr Long kHeadBytes = 10;
}

std::vector<char> HFSFlavor_Bytes(const HFSFlavor& flavor) {
    std::vector<char> bytes(size_t(kHeadBytes) + flavor.path.size());
    std::memcpy(bytes.data(), &flavor.fileType, 4);
    std::memcpy(bytes.data() + 4, &flavor.fileCreator, 4);
    std::memcpy(bytes.data() + 8, &flavor.fdFlags, 2);
    // The path gets no terminator or length; its end is the end of the flavour. A path of 4 bytes
    // gives 14 bytes in all.
    std::memcpy(bytes.data() + kHeadBytes, flavor.path.data(), flavor.path.size());
    return bytes;
}

bool HFSFlavor_From_Bytes(const char* data, Long size, HFSFlavor* out) {
    // Exactly 10 bytes pass and give an empty path.
    if (!data || size < kHeadBytes || !out) return false;
    std::memcpy(&out->fileType, data, 4);
    std::memcpy(&out->fileCreator, data + 4, 4);
    std::memcpy(&out->fdFlags, data + 8, 2);
    out->path.assign(data + kHeadBytes, size_t(size - kHeadBytes));
    return true;
}

namespace {

void AppendBlock(std::vector<char>& bytes, const std::string& text) {
    const ULong n = ULong(text.size());
    const char* p = reinterpret_cast<const char*>(&n);
    bytes.insert(bytes.end(), p, p + 4);
    bytes.insert(bytes.end(), text.begin(), text.end());
}

// The block at *at; false when its length runs past the end.
bool ReadBlock(const char* data, Long size, Long* at, std::string* out) {
    if (size - *at < 4) return false;
    ULong n = 0;
    std::memcpy(&n, data + *at, 4);
    *at += 4;
    // Comparing with the bytes left, rather than adding n to *at, cannot overflow. With size 12
    // and *at now 8, a length of 5 exceeds the remaining 4 and fails.
    if (n > ULong(size - *at)) return false;
    out->assign(data + *at, size_t(n));
    *at += Long(n);
    return true;
}

}  // namespace

std::vector<char> WebURLFlavor_Bytes(const std::vector<WebURLFlavorLink>& links) {
    std::vector<char> bytes;
    const ULong n = ULong(links.size());
    const char* p = reinterpret_cast<const char*>(&n);
    bytes.insert(bytes.end(), p, p + 4);
    for (const WebURLFlavorLink& link : links) {
        AppendBlock(bytes, link.address);
        AppendBlock(bytes, link.title);
    }
    return bytes;
}

bool WebURLFlavor_First(const char* data, Long size, WebURLFlavorLink* out) {
    if (!data || size < 4 || !out) return false;
    ULong count = 0;
    std::memcpy(&count, data, 4);
    Long at = 4;
    WebURLFlavorLink link;
    if (count < 1 || !ReadBlock(data, size, &at, &link.address) || !ReadBlock(data, size, &at, &link.title) ||
        link.address.empty())
        return false;
    *out = std::move(link);
    return true;
}
