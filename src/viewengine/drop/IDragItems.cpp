#include "viewengine/drop/IDragItems.h"

#include <cstring>

namespace {
constexpr Long kHeadBytes = 10;
}

std::vector<char> HFSFlavor_Bytes(const HFSFlavor& flavor) {
    std::vector<char> bytes(size_t(kHeadBytes) + flavor.path.size());
    std::memcpy(bytes.data(), &flavor.fileType, 4);
    std::memcpy(bytes.data() + 4, &flavor.fileCreator, 4);
    std::memcpy(bytes.data() + 8, &flavor.fdFlags, 2);
    std::memcpy(bytes.data() + kHeadBytes, flavor.path.data(), flavor.path.size());
    return bytes;
}

bool HFSFlavor_From_Bytes(const char* data, Long size, HFSFlavor* out) {
    if (!data || size < kHeadBytes || !out) return false;
    std::memcpy(&out->fileType, data, 4);
    std::memcpy(&out->fileCreator, data + 4, 4);
    std::memcpy(&out->fdFlags, data + 8, 2);
    out->path.assign(data + kHeadBytes, size_t(size - kHeadBytes));
    return true;
}
