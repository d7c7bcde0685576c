/*
 * Converts between PNG bytes in memory and cairo surfaces by giving cairo stream callbacks,
 * ReadPNG and WritePNG, whose closure is a read cursor or the output vector.
 */
#include <algorithm>

#include "graphics/cairo/detail/CairoBridge.h"

namespace ZOV {

namespace {

struct PNGReader {
    const unsigned char* data;
    size_t size;
    size_t at;
};

cairo_status_t ReadPNG(void* closure, unsigned char* out, unsigned int length) {
    PNGReader* r = static_cast<PNGReader*>(closure);
    // at never passes size, so the subtraction cannot wrap; with 10 bytes left, a request for 12
    // fails and copies nothing.
    if (r->size - r->at < length) return CAIRO_STATUS_READ_ERROR;
    std::copy(r->data + r->at, r->data + r->at + length, out);
    r->at += length;
    return CAIRO_STATUS_SUCCESS;
}

cairo_status_t WritePNG(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::vector<unsigned char>*>(closure)->insert(
        static_cast<std::vector<unsigned char>*>(closure)->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

cairo_surface_t* DecodePNG(const unsigned char* data, size_t size) {
    if (!data || size == 0) return nullptr;
    PNGReader reader{data, size, 0};
    cairo_surface_t* image = cairo_image_surface_create_from_png_stream(ReadPNG, &reader);
    // On failure cairo returns an error surface, not null, and it still has to be destroyed.
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(image);
        return nullptr;
    }
    return image;
}

bool EncodePNG(cairo_surface_t* surface, std::vector<unsigned char>* out) {
    // Bytes already appended stay in out when a later write fails.
    return cairo_surface_write_to_png_stream(surface, WritePNG, out) == CAIRO_STATUS_SUCCESS;
}

}  // namespace ZOV
