// An immutable image with a size that draws whole or in part into any drawing context.
// Shared by reference; a clone is the same object with one more reference.
#pragma once

#include "core/obj/cObj.h"
#include "graphics/geometry/Geometry.h"

class cFileInfo;
class cStr;
class IPasteboard;

namespace ZOV {

class DrawingContext;

class cImage : public cObj {
public:
    // Options of drawInContext, combinable.
    static constexpr unsigned int kKeepProportions = 1;
    static constexpr unsigned int kNeverReduce = 2;
    static constexpr unsigned int kNeverEnlarge = 4;

    // In the image's own units: pixels, or PDF points.
    virtual RectangleSize size() const = 0;
    // Puts the image on the clipboard; null is the system clipboard. Nothing in cImage.
    virtual void sendToPasteboard(IPasteboard* pasteboard) const;
    // Writes the encoded image to the file; failures are silent. Nothing in cImage.
    virtual void writeToFile(const cFileInfo& file) const;
    // A heap block (core/mem/cHdl.h) with the image's encoded bytes that the caller frees, or null.
    virtual char* writeToDataObject() const = 0;
    // Nothing for an empty rectangle.
    virtual void drawInContext(DrawingContext& ctx, const Rectangle& r, unsigned int options) const;
    // source is in the image's coordinates, origin at its top-left corner.
    virtual void drawSubimageInContext(DrawingContext& ctx, const Rectangle& source,
                                       const Rectangle& destination) const;
    virtual void drawInContextImplementation(DrawingContext& ctx, const Rectangle& destination) const = 0;
    virtual void drawSubimageInContextImplementation(DrawingContext& ctx, const Rectangle& source,
                                                     const Rectangle& destination) const;

    cObj* Clone() const override;

    // The rectangle the image is drawn into: its size adjusted by the options, centred on r.
    Rectangle destinationForRectangleAndOptions(const Rectangle& r, unsigned int options) const;

    // A new image of the named bundle resource (PNG), or null.
    static cImage* createImageObjectFromResourcesWithName(const cStr& name);
};

}  // namespace ZOV
