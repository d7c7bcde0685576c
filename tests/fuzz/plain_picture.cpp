// Plain QuickDraw pictures: the block is checked, then, when accepted, drawn into a small
// bitmap, as the picture reader does with pictures of documents and the clipboard.
#include <cairo.h>

#include <string>

#include "FuzzSupport.h"
#include "graphics/geometry/Geometry.h"
#include "graphics/legacy/PictOpcodes.h"

// Text opcodes go through cairo's font handling: fontconfig and FreeType keep process-wide
// caches until exit, which are not leaks of the picture reader.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libcairo\nleak:libfreetype\n";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 20) return 0;
    // Exactly the input's bytes on the heap, so that a read past them is caught.
    char* block = NEW_HDL(Long(size));
    if (size) std::memcpy(block, data, size);
    const auto* bytes = reinterpret_cast<const unsigned char*>(block);
    const ZOV::Rectangle r(0, 0, 64, 48);
    std::string why;
    if (ZOV::PlayPictOpcodes(nullptr, bytes, ULong(size), r, &why)) {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 64, 48);
        cairo_t* cr = cairo_create(surface);
        ZOV::PlayPictOpcodes(cr, bytes, ULong(size), r, nullptr);
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    DISP_HDL(block);
    return 0;
}
