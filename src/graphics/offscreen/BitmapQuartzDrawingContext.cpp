/*
 * Draws into a cairo image surface laid over zeroed memory and hands the pixels out as an image.
 * The surface, and the memory with it, stays alive through the drawing context, so copyDrawnImage
 * works until beginDrawing runs again or the context is replaced.
 */
#include <cmath>
#include <cstdlib>

#include "core/log/W_Bug.h"
#include "graphics/cairo/detail/CairoBridge.h"
#include "graphics/image/cQuartzImage.h"
#include "graphics/offscreen/OffscreenDrawingContext.h"

namespace ZOV {

namespace {
// Only the address of this key matters: cairo uses it to identify the data attached to a surface.
cairo_user_data_key_t kBitmapMemoryKey;
}

BitmapQuartzDrawingContext::BitmapQuartzDrawingContext(const Rectangle& bounds, const cFontMap* fontMap)
    : DiscreteQuartzDrawingContext(nullptr, bounds, fontMap, nullptr) {}

bool BitmapQuartzDrawingContext::beginDrawing() {
    setOSContext(nullptr);
    Rectangle bounds = contextBounds();
    // Fractions are cut off: bounds 100.7 wide give 100 pixels. The test below is a negated
    // conjunction so that a NaN size is refused as well.
    double w = std::trunc(double(bounds.width())), h = std::trunc(double(bounds.height()));
    // cairo's own limit on the side of an image surface.
    if (!(w >= 1 && h >= 1 && w <= 32767 && h <= 32767) || !std::isfinite(bounds.minX()) ||
        !std::isfinite(bounds.minY())) {
        W_Bug("BitmapQuartzDrawingContext::beginDrawing: Couldn't create the bitmap context. Width, height: ",
              Long(w), Long(h));
        return false;
    }
    int width = int(w), height = int(h);
    // Rounds the row up to a multiple of 16: 5 pixels need 20 bytes and get 32.
    int bytesPerRow = (4 * width + 15) / 16 * 16;
    unsigned char* memory = static_cast<unsigned char*>(std::calloc(size_t(bytesPerRow) * size_t(height), 1));
    cairo_surface_t* surface =
        memory ? cairo_image_surface_create_for_data(memory, CAIRO_FORMAT_ARGB32, width, height, bytesPerRow)
               : nullptr;
    // Once attached, the memory is freed by cairo together with the surface. If attaching fails,
    // cairo does not own it, so it is freed here, after the surface that points to it.
    if (!surface || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_set_user_data(surface, &kBitmapMemoryKey, memory, std::free) != CAIRO_STATUS_SUCCESS) {
        if (surface) cairo_surface_destroy(surface);
        std::free(memory);
        W_Bug("BitmapQuartzDrawingContext::beginDrawing: Couldn't create the bitmap context. Width, height: ",
              Long(w), Long(h));
        return false;
    }
    cairo_t* cr = cairo_create(surface);
    // The cairo context keeps its own reference to the surface.
    cairo_surface_destroy(surface);
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
        cairo_destroy(cr);
        W_Bug("BitmapQuartzDrawingContext::beginDrawing: Couldn't create the bitmap context.");
        return false;
    }
    cairo_translate(cr, -double(bounds.minX()), -double(bounds.minY()));
    // The save follows the translation, so the restore brings back the normal operator but keeps
    // the shifted origin.
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_rectangle(cr, bounds.minX(), bounds.minY(), bounds.width(), bounds.height());
    cairo_fill(cr);
    cairo_restore(cr);
    setOSContext(OSContextOf(cr));
    cairo_destroy(cr);
    return true;
}

cImage* BitmapQuartzDrawingContext::copyDrawnImage() {
    cairo_t* cr = CairoOf(osContext());
    if (!cr) return nullptr;
    cairo_surface_t* surface = cairo_get_target(cr);
    // Pending drawing must reach the memory before the pixels are read directly.
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    if (!data) return nullptr;
    return new cQuartzImage(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface),
                            cairo_image_surface_get_stride(surface), data);
}

}  // namespace ZOV
