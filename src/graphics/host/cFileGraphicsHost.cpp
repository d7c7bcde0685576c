/*
 * Finds a resource file by name, in the folder first and then one level below it, and reads it
 * whole into a heap block. Icons take the same path through bundleResource, then are decoded and
 * kept by id in a map, so later requests need no file access.
 */
#include "graphics/host/cFileGraphicsHost.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "core/mem/cHdl.h"
#include "graphics/image/cQuartzImage.h"

namespace ZOV {

namespace {

char* ReadBlock(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The block's length is a Long, so a longer file is refused rather than having its size cut by
    // the cast.
    if (bytes.size() > size_t(MaxL)) return nullptr;
    return DATA_TO_HDL(bytes.data(), 0, Long(bytes.size()));
}

}  // namespace

char* cFileGraphicsHost::bundleResource(const std::string& name) {
    if (mFolder.empty() || name.empty() || name == "." || name == ".." ||
        name.find('/') != std::string::npos || name.find('\0') != std::string::npos)
        return nullptr;
    namespace fs = std::filesystem;
    // The overloads that take an error code do not throw: a missing folder simply counts as no
    // match.
    std::error_code ec;
    const fs::path root(mFolder);
    if (fs::is_regular_file(root / name, ec)) return ReadBlock(root / name);
    // Subfolders in name order, so that one name always finds the same file.
    std::vector<fs::path> folders;
    for (fs::directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_directory(ec)) folders.push_back(it->path());
    std::sort(folders.begin(), folders.end());
    for (const fs::path& folder : folders)
        if (fs::is_regular_file(folder / name, ec)) return ReadBlock(folder / name);
    return nullptr;
}

cImage* cFileGraphicsHost::registeredIcon(ULong iconId) {
    auto known = mIcons.find(iconId);
    if (known == mIcons.end()) {
        cImage* image = nullptr;
        if (char* block = bundleResource("Icon" + std::to_string(iconId) + ".png")) {
            image = cQuartzImage::createFromPNGData(block, HDL_SIZE(block));
            DISP_HDL(block);
        }
        // A failed read is stored as null as well, so its file is not searched for again. Adopt
        // takes over the new image's first reference.
        known = mIcons.emplace(iconId, RetainPointer<cImage>::Adopt(image)).first;
    }
    cImage* image = known->second.get();
    // The map keeps its own reference; this one belongs to the caller.
    RETAIN_Obj(image);
    return image;
}

}  // namespace ZOV
