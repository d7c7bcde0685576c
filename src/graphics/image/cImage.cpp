/*
 * Supplies what the image kinds share, reducing it to drawInContextImplementation, which each
 * concrete kind provides. Whole images get a destination worked out from the options; parts are
 * drawn by default as the whole image under a clip and a transform. Named resources come as bytes
 * from the current host and are decoded as PNG.
 */
#include "graphics/image/cImage.h"

#include <algorithm>

#include "core/mem/cHdl.h"
#include "core/text/cStr.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/host/IGraphicsHost.h"
#include "graphics/image/cQuartzImage.h"

namespace ZOV {

void cImage::sendToPasteboard(IPasteboard*) const {}

void cImage::writeToFile(const cFileInfo&) const {}

cObj* cImage::Clone() const {
    // The caller owns the added reference and releases it like that of a real copy.
    retain();
    return const_cast<cImage*>(this);
}

Rectangle cImage::destinationForRectangleAndOptions(const Rectangle& r, unsigned int options) const {
    RectangleSize s = size();
    bool keepProportions = options & kKeepProportions, neverReduce = options & kNeverReduce,
         neverEnlarge = options & kNeverEnlarge;
    // An empty size is left alone, since the factors below divide by it. With both never flags set
    // the image keeps its own size.
    if (!s.isEmpty() && !(neverReduce && neverEnlarge)) {
        if (keepProportions) {
            float kw = r.width() / s.width(), kh = r.height() / s.height();
            float larger = std::max(kw, kh), smaller = std::min(kw, kh);
            if (larger > 1 && !neverEnlarge)
                s.scaleByFactor(larger);
            else if (!neverReduce && smaller < 1)
                s.scaleByFactor(smaller);
        } else {
            // Each side is adjusted by itself. A 100 x 50 image in an 80 x 80 rectangle grows to
            // 100 x 80, then shrinks to 80 x 80; with kNeverEnlarge only the second step runs,
            // giving 80 x 50.
            if (!neverEnlarge)
                s = RectangleSize(std::max(s.width(), r.width()), std::max(s.height(), r.height()));
            if (!neverReduce)
                s = RectangleSize(std::min(s.width(), r.width()), std::min(s.height(), r.height()));
        }
    }
    Rectangle d(Point2D::origin, s);
    d.setCenterPoint(r.centerPoint());
    return d;
}

void cImage::drawInContext(DrawingContext& ctx, const Rectangle& r, unsigned int options) const {
    if (r.isEmpty()) return;
    drawInContextImplementation(ctx, destinationForRectangleAndOptions(r, options));
}

void cImage::drawSubimageInContext(DrawingContext& ctx, const Rectangle& source,
                                   const Rectangle& destination) const {
    if (source.isEmpty() || destination.isEmpty()) return;
    drawSubimageInContextImplementation(ctx, source, destination);
}

void cImage::drawSubimageInContextImplementation(DrawingContext& ctx, const Rectangle& source,
                                                 const Rectangle& destination) const {
    TextLayoutManager::StateSaver saver(ctx);
    // The clip comes before the transform because destination is given in the caller's
    // coordinates. The saver undoes both on return.
    ctx.clipToRectangle(destination);
    AffineTransform t;
    // Inverting this mapping gives the one from source to destination, so it needs both rectangles
    // non-empty, which drawSubimageInContext has checked.
    t.mapFromRectangleToRectangle(destination, source);
    t.invert();
    ctx.transform(t);
    drawInContextImplementation(ctx, Rectangle(Point2D::origin, size()));
}

cImage* cImage::createImageObjectFromResourcesWithName(const cStr& name) {
    std::string utf8;
    name.Str_Get_UTF8string(utf8);
    if (utf8.empty()) return nullptr;
    char* block = CurrentGraphicsHost().bundleResource(utf8);
    if (!block) return nullptr;
    cImage* image = cQuartzImage::createFromPNGData(block, HDL_SIZE(block));
    // The image holds its own copy of the pixels, so the block can go at once.
    DISP_HDL(block);
    return image;
}

}  // namespace ZOV
