/*
 * Connects the host interfaces of the lower layers to cLegacyImage and the image decoder. Each
 * method that is handed a picture narrows it through AsPicture, so a null or foreign object gives
 * a null, false or empty result, or draws nothing. ImageDataToPNG does the conversion for
 * cImageToPNGHost and can also be called directly.
 */
#include "graphics/legacy/PictureHosts.h"

#include "core/mem/cHdl.h"
#include "core/obj/RetainPointer.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/image/ImageCodec.h"
#include "graphics/image/cQuartzImage.h"
#include "graphics/legacy/cLegacyImage.h"

namespace ZOV {

namespace {

const cLegacyImage* AsPicture(const cObj* object) { return dynamic_cast<const cLegacyImage*>(object); }

}  // namespace

// Cleared first, png holds no stale bytes after a failure; data must therefore not point into png.
bool ImageDataToPNG(const char* data, ULong size, std::vector<char>& png) {
    png.clear();
    if (!data || size == 0) return false;
    // Adopt takes over the decoded image, so each return below releases it.
    auto image = RetainPointer<cQuartzImage>::Adopt(
        DecodeImageData(reinterpret_cast<const unsigned char*>(data), size));
    if (!image) return false;
    char* encoded = image->writeToDataObject();
    if (!encoded) return false;
    png.assign(encoded, encoded + HDL_SIZE(encoded));
    // The encoded handle belongs to this function and is freed once its bytes are copied into png.
    DISP_HDL(encoded);
    return !png.empty();
}

// The new object passes to the caller.
cObj* cLegacyPictureHost::NewPicture() { return new cLegacyImage; }

bool cLegacyPictureHost::IsPicture(const cObj* object) { return AsPicture(object) != nullptr; }

cObj* cLegacyPictureHost::CopyScaledToFit(const cObj* picture, Long maxWidth, Long maxHeight,
                                          bool keepProportions) {
    const cLegacyImage* image = AsPicture(picture);
    return image ? image->createCopyImageScaledToMaxWidthHeight(maxWidth, maxHeight, keepProportions)
                 : nullptr;
}

Rect cLegacyPictureHost::Destination(const cObj* picture, const Rect& r, ULong options) {
    const cLegacyImage* image = AsPicture(picture);
    if (!image) return Rect{0, 0, 0, 0};
    return image->destinationForRectangleAndOptions(Rectangle(r), unsigned(options)).legacyRectValue();
}

void cLegacyPictureHost::SaveTextState(DrawingContext& context) { context.saveState(); }

void cLegacyPictureHost::RestoreTextState(DrawingContext& context) { context.restoreState(); }

void cLegacyPictureHost::ClipToRect(DrawingContext& context, const Rect& r) {
    context.clipToRectangle(Rectangle(r));
}

void cLegacyPictureHost::DrawPicture(DrawingContext& context, const cObj* picture, const Rect& r,
                                     ULong options) {
    if (const cLegacyImage* image = AsPicture(picture))
        image->drawInContext(context, Rectangle(r), unsigned(options));
}

bool cImageToPNGHost::ImageToPNG(const char* data, Long size, std::vector<char>& png) {
    // The sign is tested before the cast, since -1 as a ULong would be a huge length. A size of
    // zero or less leaves png as it was.
    return size > 0 && ImageDataToPNG(data, ULong(size), png);
}

}  // namespace ZOV
