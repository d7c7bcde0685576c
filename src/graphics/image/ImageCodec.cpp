/*
 * Converts between encoded pictures and the premultiplied, blue-first pixels of cQuartzImage.
 * Decoding feeds all the bytes to a gdk-pixbuf loader, whose size callback can refuse the frame
 * early, and then copies the loader's pixels into a new image. Encoding flattens the pixels onto
 * white and has gdk-pixbuf write the JPEG into memory.
 */
#include "graphics/image/ImageCodec.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/log/W_Bug.h"
#include "graphics/image/cQuartzImage.h"

namespace ZOV {

namespace {

// The signal handler returns nothing, so it reports a refusal through this record. It lives on the
// stack of DecodeImageData, which writes to and closes the loader before leaving.
struct SizeCheck {
    bool tooLarge = false;
};

// Called once the loader knows the frame, before it decodes pixels.
void OnSizePrepared(GdkPixbufLoader* loader, gint width, gint height, gpointer data) {
    auto* check = static_cast<SizeCheck*>(data);
    if (width < 1 || height < 1 || width > kMaxPictureSide || height > kMaxPictureSide) {
        check->tooLarge = true;
        // The smallest frame, so that nothing of the claimed size is allocated.
        gdk_pixbuf_loader_set_size(loader, 1, 1);
    }
}

}  // namespace

cQuartzImage* DecodeImageData(const unsigned char* data, ULong size) {
    if (!data || size == 0) return nullptr;
    GdkPixbufLoader* loader = gdk_pixbuf_loader_new();
    SizeCheck check;
    g_signal_connect(loader, "size-prepared", G_CALLBACK(OnSizePrepared), &check);
    GError* error = nullptr;
    bool ok = gdk_pixbuf_loader_write(loader, data, size, &error);
    // GLib expects an empty error pointer on entry, so it is cleared before the close call reuses
    // it.
    if (error) g_clear_error(&error);
    // Close stands first in the expression so that it runs even after a failed write. It also
    // completes the decoding, so data that end too early may fail only here.
    ok = gdk_pixbuf_loader_close(loader, &error) && ok;
    if (error) g_clear_error(&error);
    // The loader owns this pixbuf, so its pixels must be copied before the loader is released
    // below.
    GdkPixbuf* pixbuf = ok && !check.tooLarge ? gdk_pixbuf_loader_get_pixbuf(loader) : nullptr;
    if (check.tooLarge) W_Bug("DecodeImageData: the picture's frame is larger than 30000 x 30000; refused");
    cQuartzImage* image = nullptr;
    if (pixbuf && gdk_pixbuf_get_colorspace(pixbuf) == GDK_COLORSPACE_RGB &&
        gdk_pixbuf_get_bits_per_sample(pixbuf) == 8) {
        const int w = gdk_pixbuf_get_width(pixbuf), h = gdk_pixbuf_get_height(pixbuf);
        const int channels = gdk_pixbuf_get_n_channels(pixbuf), stride = gdk_pixbuf_get_rowstride(pixbuf);
        const bool alpha = gdk_pixbuf_get_has_alpha(pixbuf);
        const guchar* src = gdk_pixbuf_read_pixels(pixbuf);
        if (w > 0 && h > 0 && (channels == 3 || channels == 4)) {
            // The product is formed in size_t because the largest frame needs 30000 * 30000 * 4 =
            // 3,600,000,000 bytes, more than a 32-bit int holds.
            std::vector<unsigned char> bgra(size_t(w) * size_t(h) * 4);
            for (int y = 0; y < h; ++y) {
                // Rows may end in padding, so a row starts at a multiple of the stride, not of w *
                // channels.
                const guchar* row = src + size_t(y) * size_t(stride);
                for (int x = 0; x < w; ++x) {
                    const guchar* p = row + size_t(x) * size_t(channels);
                    const unsigned a = alpha ? p[3] : 255;
                    // The source is ordered red, green, blue, so p[2] goes to q[0]. Adding 127
                    // rounds the division to the nearest value: 200 at alpha 128 gives (25600 +
                    // 127) / 255 = 100.
                    unsigned char* q = &bgra[(size_t(y) * size_t(w) + size_t(x)) * 4];
                    // Premultiplied, as every bitmap image keeps its pixels.
                    q[0] = (unsigned char)((p[2] * a + 127) / 255);
                    q[1] = (unsigned char)((p[1] * a + 127) / 255);
                    q[2] = (unsigned char)((p[0] * a + 127) / 255);
                    q[3] = (unsigned char)a;
                }
            }
            image = new cQuartzImage(w, h, 4 * w, bgra.data());
        }
    }
    g_object_unref(loader);
    return image;
}

bool EncodeJPEG(const cQuartzImage& image, double quality, std::vector<unsigned char>* out) {
    const Long w = image.pixelWidth(), h = image.pixelHeight();
    if (w < 1 || h < 1 || !out) return false;
    GdkPixbuf* pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, int(w), int(h));
    if (!pixbuf) return false;
    guchar* dst = gdk_pixbuf_get_pixels(pixbuf);
    const int stride = gdk_pixbuf_get_rowstride(pixbuf);
    for (Long y = 0; y < h; ++y)
        for (Long x = 0; x < w; ++x) {
            unsigned char p[4];
            image.pixelAt(x, y, p);
            // JPEG has no alpha: transparent parts become white.
            const unsigned a = p[3];
            guchar* q = dst + size_t(y) * size_t(stride) + size_t(x) * 3;
            // The colours are already multiplied by alpha, so adding 255 - a is all that white
            // needs: black at alpha 128 becomes 127. The minimum stops a colour byte larger than
            // its alpha from wrapping round.
            q[0] = guchar(std::min(255u, p[2] + (255 - a)));
            q[1] = guchar(std::min(255u, p[1] + (255 - a)));
            q[2] = guchar(std::min(255u, p[0] + (255 - a)));
        }
    const int percent = int(std::lround(std::clamp(quality, 0.0, 1.0) * 100));
    // The saver takes the quality as text in percent: 0.75 becomes "75", and 0 is raised to "1".
    const std::string q = std::to_string(std::max(percent, 1));
    gchar* buffer = nullptr;
    gsize length = 0;
    GError* error = nullptr;
    const bool ok =
        gdk_pixbuf_save_to_buffer(pixbuf, &buffer, &length, "jpeg", &error, "quality", q.c_str(), nullptr);
    if (error) g_clear_error(&error);
    g_object_unref(pixbuf);
    // On failure out keeps its earlier contents, so callers must go by the result.
    if (ok && buffer)
        out->assign(reinterpret_cast<unsigned char*>(buffer),
                    reinterpret_cast<unsigned char*>(buffer) + length);
    g_free(buffer);
    return ok && !out->empty();
}

}  // namespace ZOV
