/*
 * Looks up information-dictionary values, decodes pictures and passes the two process calls on to
 * the current backend. Both picture functions load the whole data into memory and give it to the
 * same decoder, so they differ only in where the bytes come from.
 */
#include "platform/layer/BundleSpace.h"

#include <fstream>
#include <iterator>
#include <vector>

#include "core/mem/cHdl.h"
#include "graphics/image/cQuartzImage.h"
#include "platform/core/Backend.h"
#include "platform/core/Bundle.h"
#include "storage/file/FileRefs.h"

namespace {

// The largest picture file read; the decoder refuses frames that are too large anyway.
constexpr std::streamoff kMostImageBytes = std::streamoff(MaxL);

}  // namespace

namespace BundleSpace {

plat::CFTypeRef CopyValueForKey(const plat::Bundle* bundle, const std::string& key) {
    return (bundle ? *bundle : plat::Bundle::Main()).CopyInfoValue(key);
}

}  // namespace BundleSpace

namespace TXImage {

ZOV::cImage* CreateCGImageFromSpec(const FSRef& file) {
    if (!file.IsSet() || !file.IsValid() || file.IsDirectory()) return nullptr;
    // Opening at the end makes tellg() give the file's size; the seekg(0) below then goes back for
    // the read.
    std::ifstream in(file.path, std::ios::binary | std::ios::ate);
    if (!in) return nullptr;
    const std::streamoff size = in.tellg();
    // Also catches the -1 that tellg() returns on failure, before the size is converted to an
    // unsigned type.
    if (size <= 0 || size > kMostImageBytes) return nullptr;
    in.seekg(0);
    std::vector<char> bytes(static_cast<size_t>(size));
    if (!in.read(bytes.data(), size)) return nullptr;
    return ZOV::cQuartzImage::createFromImageData(bytes.data(), Long(bytes.size()));
}

ZOV::cImage* CreateCGImageFromFileInBundle(const std::string& name, const plat::Bundle* bundle) {
    char* block = (bundle ? *bundle : plat::Bundle::Main()).CopyResourceData(name);
    if (!block) return nullptr;
    ZOV::cImage* image = ZOV::cQuartzImage::createFromImageData(block, HDL_SIZE(block));
    // The block is disposed of only after the decoder has read its bytes.
    DISP_HDL(block);
    return image;
}

}  // namespace TXImage

bool IsFrontProcess() { return plat::CurrentBackend().IsFrontProcess(); }

void BounceAppIcon() { plat::CurrentBackend().RequestAttention(); }
