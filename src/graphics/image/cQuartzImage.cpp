/*
 * Holds a bitmap as rows of 32-bit premultiplied pixels and draws it by wrapping them in a
 * short-lived cairo surface. PNG data are decoded through cairo, other image data through
 * DecodeImageData, and both end in the constructor, which copies the pixels. The data block, file
 * and clipboard outputs all go through Encode, so the export properties decide the format for each
 * of them.
 */
#include "graphics/image/cQuartzImage.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <fstream>

#include "core/clip/IPasteboard.h"
#include "core/clip/UScrap.h"
#include "core/log/W_Bug.h"
#include "core/mem/cHdl.h"
#include "core/platform/UZOVUtils.h"
#include "core/text/cStr.h"
#include "graphics/cairo/detail/CairoBridge.h"
#include "graphics/image/ImageCodec.h"
#include "storage/file/cFileInfo.h"

namespace ZOV {

cQuartzImage::cQuartzImage(Long width, Long height, Long bytesPerRow, const unsigned char* pixels)
    : mWidth(std::max<Long>(width, 0)), mHeight(std::max<Long>(height, 0)),
      mBytesPerRow(std::max<Long>(bytesPerRow, 0)) {
    // A row must hold four bytes for each pixel: a width of 100 needs at least 400. Shorter rows
    // or missing pixels give a 0 x 0 image, which drawing and encoding treat as nothing to do.
    if (mBytesPerRow < 4 * mWidth || !pixels) mWidth = mHeight = 0;
    mPixels.assign(size_t(mBytesPerRow) * size_t(mHeight), 0);
    // Copies whole rows with their padding, so the caller must provide bytesPerRow * height bytes,
    // the last row included.
    if (!mPixels.empty()) std::memcpy(mPixels.data(), pixels, mPixels.size());
}

cQuartzImage* cQuartzImage::createFromImageData(const char* data, Long size) {
    if (!data || size <= 0) return nullptr;
    return DecodeImageData(reinterpret_cast<const unsigned char*>(data), ULong(size));
}

cQuartzImage* cQuartzImage::createFromPNGData(const char* data, Long size) {
    if (size <= 0) return nullptr;
    cairo_surface_t* png = DecodePNG(reinterpret_cast<const unsigned char*>(data), size_t(size));
    if (!png) return nullptr;
    // Every bitmap image keeps 32-bit pixels with alpha, whatever the PNG held.
    int w = cairo_image_surface_get_width(png), h = cairo_image_surface_get_height(png);
    cairo_surface_t* argb = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(argb);
    cairo_set_source_surface(cr, png, 0, 0);
    // SOURCE copies colour and alpha as they are instead of blending them with the new surface.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    // Completes pending drawing before the pixel memory is read directly below.
    cairo_surface_flush(argb);
    cQuartzImage* image = nullptr;
    // A surface that could not be created has an error status and no pixels to copy. In that case
    // the result stays null, and both surfaces are still released.
    if (cairo_surface_status(argb) == CAIRO_STATUS_SUCCESS)
        image =
            new cQuartzImage(w, h, cairo_image_surface_get_stride(argb), cairo_image_surface_get_data(argb));
    cairo_surface_destroy(argb);
    cairo_surface_destroy(png);
    return image;
}

RectangleSize cQuartzImage::size() const { return RectangleSize(float(mWidth), float(mHeight)); }

void cQuartzImage::pixelAt(Long x, Long y, unsigned char bgra[4]) const {
    // Outside the image the answer is transparent black, so callers may read past the edges.
    if (x < 0 || y < 0 || x >= mWidth || y >= mHeight) {
        std::fill(bgra, bgra + 4, 0);
        return;
    }
    // The row offset uses mBytesPerRow, as rows may be wider than their pixels: with 416 bytes a
    // row, pixel (2, 3) starts at 3 * 416 + 2 * 4 = 1256.
    std::memcpy(bgra, &mPixels[size_t(y) * size_t(mBytesPerRow) + size_t(x) * 4], 4);
}

namespace {

// A surface over the image's own pixels, for reading only.
cairo_surface_t* SurfaceOf(const cQuartzImage& image) {
    // The surface borrows the pixels, so it must be destroyed before the image is. Cairo takes a
    // writable pointer, hence the cast; drawing onto this surface would change an image that
    // others share.
    return cairo_image_surface_create_for_data(const_cast<unsigned char*>(image.pixelData()),
                                               CAIRO_FORMAT_ARGB32, int(image.pixelWidth()),
                                               int(image.pixelHeight()), int(image.bytesPerRow()));
}

// Paints the surface's (sw x sh) pixels into the destination.
void PaintInto(cairo_t* cr, cairo_surface_t* surface, double sw, double sh, const Rectangle& d,
               double alpha) {
    // A scale factor of zero has no inverse and would leave cr in an error state that blocks all
    // later drawing.
    if (d.width() == 0 || d.height() == 0 || sw <= 0 || sh <= 0) return;
    cairo_save(cr);
    // Drops any path the caller left behind, which would otherwise become part of the clip.
    cairo_new_path(cr);
    cairo_rectangle(cr, d.minX(), d.minY(), d.width(), d.height());
    cairo_clip(cr);
    cairo_translate(cr, d.minX(), d.minY());
    // From here on one unit is one source pixel: 100 pixels across a destination 250 wide are
    // scaled by 2.5.
    cairo_scale(cr, d.width() / sw, d.height() / sh);
    cairo_set_source_surface(cr, surface, 0, 0);
    // Repeats the border pixels outward, so that smoothing at the edges does not mix in
    // transparency. The setting belongs to the pattern made by the line above and so has to follow
    // it.
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

}  // namespace

void cQuartzImage::drawInContextImplementation(DrawingContext& ctx, const Rectangle& destination) const {
    cairo_t* cr = CairoOf(ctx.osContext());
    if (!cr || mWidth == 0 || mHeight == 0) return;
    cairo_surface_t* surface = SurfaceOf(*this);
    PaintInto(cr, surface, mWidth, mHeight, destination, GlobalAlphaOf(ctx));
    cairo_surface_destroy(surface);
}

void cQuartzImage::drawSubimageInContextImplementation(DrawingContext& ctx, const Rectangle& source,
                                                       const Rectangle& destination) const {
    cairo_t* cr = CairoOf(ctx.osContext());
    if (!cr) return;
    // The crop is the source rectangle made whole in pixels and kept within the image.
    double x0 = std::max(0.0, std::floor(double(source.minX()))),
           y0 = std::max(0.0, std::floor(double(source.minY())));
    // Low edges round down and high edges up: a source from 10.4 to 20.2 takes the pixel columns
    // 10 to 20, so the crop is 11 wide. The whole crop is then stretched over the destination.
    double x1 = std::min(double(mWidth), std::ceil(double(source.maxX())));
    double y1 = std::min(double(mHeight), std::ceil(double(source.maxY())));
    // Catches a source wholly outside the image and an image without pixels. Written as a
    // negation, it also returns when a coordinate is not a number.
    if (!(x1 > x0 && y1 > y0)) return;
    cairo_surface_t* surface = SurfaceOf(*this);
    // Painting from a sub-surface makes the crop's own border the one that is repeated, so
    // neighbouring pixels do not bleed in.
    cairo_surface_t* crop = cairo_surface_create_for_rectangle(surface, x0, y0, x1 - x0, y1 - y0);
    PaintInto(cr, crop, x1 - x0, y1 - y0, destination, GlobalAlphaOf(ctx));
    cairo_surface_destroy(crop);
    cairo_surface_destroy(surface);
}

std::string cQuartzImage::exportType() const {
    // An empty type stands for PNG, which is also what Encode writes in that case.
    return mExport.exportType.empty() ? std::string(UZOVUtils::kTypePNG) : mExport.exportType;
}

namespace {

bool Encode(const cQuartzImage& image, std::vector<unsigned char>* out) {
    if (image.pixelWidth() == 0 || image.pixelHeight() == 0) return false;
    const cQuartzImage::ExportProperties& p = image.exportProperties();
    // A negative quality means that none was set and becomes 0.75; 0 or more is passed on, and
    // EncodeJPEG limits it to 1.
    if (p.exportType == UZOVUtils::kTypeJPEG)
        return EncodeJPEG(image, p.lossyCompressionQuality < 0 ? 0.75 : p.lossyCompressionQuality, out);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        const_cast<unsigned char*>(image.pixelData()), CAIRO_FORMAT_ARGB32, int(image.pixelWidth()),
        int(image.pixelHeight()), int(image.bytesPerRow()));
    const bool ok = EncodePNG(surface, out);
    cairo_surface_destroy(surface);
    return ok && !out->empty();
}

}  // namespace

char* cQuartzImage::writeToDataObject() const {
    std::vector<unsigned char> bytes;
    // A block's length is a Long, so a longer encoding yields null like a failed one.
    if (!Encode(*this, &bytes) || bytes.size() > size_t(MaxL)) return nullptr;
    return DATA_TO_HDL(reinterpret_cast<const char*>(bytes.data()), 0, Long(bytes.size()));
}

void cQuartzImage::writeToFile(const cFileInfo& file) const {
    cStr path;
    const_cast<cFileInfo&>(file).FileInfo_FullPathName(&path, 0);
    const std::string utf8 = path.Str_Get_Path();
    std::vector<unsigned char> bytes;
    // Encoding comes before the file is opened, because opening truncates it: when encoding fails,
    // an existing file keeps its contents.
    if (utf8.empty() || !Encode(*this, &bytes)) return;
    std::ofstream out(utf8, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

void cQuartzImage::sendToPasteboard(IPasteboard* pasteboard) const {
    IPasteboard* pb = pasteboard ? pasteboard : UScrap::SystemPasteboard();
    if (!pb) {
        W_Bug("cQuartzImage::sendToPasteboard: Couldn't get the clipboard.");
        return;
    }
    std::vector<unsigned char> bytes;
    if (!Encode(*this, &bytes) || bytes.size() > size_t(MaxL)) return;
    // The flavour is the export type, so that receivers can tell which format the bytes have.
    pb->putFirstItemFlavour(exportType(), bytes.data(), Long(bytes.size()));
}

}  // namespace ZOV
