/*
 * Turns numbered pattern images from the host's resources into alpha masks that a caller can paint
 * any colour through. A request looks in a map first; on a miss the PNG is fetched, decoded and
 * converted, and the mask is stored. The map keeps ownership, so callers must not destroy what
 * they get, and a null result means there is no mask to use.
 */
#include <map>
#include <string>

#include "core/mem/cHdl.h"
#include "graphics/cairo/detail/CairoBridge.h"
#include "graphics/host/IGraphicsHost.h"

namespace ZOV {

namespace {

// Dark, opaque pixels of the image paint; light or transparent ones do not.
cairo_surface_t* MaskFromImage(cairo_surface_t* image) {
    int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
    cairo_format_t format = cairo_image_surface_get_format(image);
    if (w <= 0 || h <= 0 || (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24)) return nullptr;
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    if (cairo_surface_status(mask) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(mask);
        return nullptr;
    }
    // Pixels are read and written directly below, so cairo has to finish pending drawing first and
    // be told of the change afterwards.
    cairo_surface_flush(image);
    cairo_surface_flush(mask);
    const unsigned char* src = cairo_image_surface_get_data(image);
    unsigned char* dst = cairo_image_surface_get_data(mask);
    int srcStride = cairo_image_surface_get_stride(image), dstStride = cairo_image_surface_get_stride(mask);
    for (int y = 0; y < h; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(src + y * srcStride);
        for (int x = 0; x < w; ++x) {
            uint32_t p = row[x];
            // RGB24 leaves the top byte undefined, so such pixels count as opaque.
            int a = format == CAIRO_FORMAT_RGB24 ? 255 : int(p >> 24);
            int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            // Premultiplied: coverage (1 - luminance) * alpha is alpha - premultiplied luminance.
            int luminance = (r * 299 + g * 587 + b * 114 + 500) / 1000;
            // Opaque black gives 255 - 0 = 255, opaque white 255 - 255 = 0, and black at alpha 128
            // gives 128.
            int coverage = a - luminance;
            dst[y * dstStride + x] = (unsigned char)(coverage < 0 ? 0 : coverage);
        }
    }
    cairo_surface_mark_dirty(mask);
    return mask;
}

cairo_surface_t* LoadMask(Int patternId) {
    char* block = CurrentGraphicsHost().bundleResource("Pat" + std::to_string(patternId) + ".png");
    if (!block) return nullptr;
    cairo_surface_t* image =
        DecodePNG(reinterpret_cast<const unsigned char*>(block), size_t(HDL_SIZE(block)));
    // The block is needed until decoding ends, and is disposed of before the test so that a failed
    // decode releases it too.
    DISP_HDL(block);
    if (!image) return nullptr;
    cairo_surface_t* mask = MaskFromImage(image);
    cairo_surface_destroy(image);
    return mask;
}

}  // namespace

cairo_surface_t* LegacyPatternMask(Int patternId) {
    if (patternId == 1) return nullptr;
    // Kept for the life of the program, like the masks themselves.
    static auto* masks = new std::map<Int, cairo_surface_t*>;
    auto it = masks->find(patternId);
    if (it != masks->end()) return it->second;
    cairo_surface_t* mask = LoadMask(patternId);
    // A failure is not stored, so the next request for that id tries to load it again.
    if (mask) (*masks)[patternId] = mask;
    return mask;
}

}  // namespace ZOV
