/*
 * Holds one picture block in a handle that the image owns, filled from an existing block, from raw
 * image data or from the object stream. Drawing and export read that block and leave it unchanged.
 * Scaling down draws the block into an off-screen bitmap, encodes the result, wraps the bytes as a
 * picture block again and builds a second image from it.
 */
#include "graphics/legacy/cLegacyImage.h"

#include <cstring>
#include <vector>

#include "core/clip/Scrap.h"
#include "core/mem/cHdl.h"
#include "core/obj/RetainPointer.h"
#include "core/platform/UZOVUtils.h"
#include "core/stream/cRWBf.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/helpers/GrLib.h"
#include "graphics/image/cQuartzImage.h"
#include "graphics/legacy/PictWrapper.h"
#include "graphics/offscreen/OffscreenDrawingContext.h"

namespace ZOV {

namespace {
constexpr ULong kVersion = 3;
}

cLegacyImage::cLegacyImage(const char* pict) { SetWithPict(pict); }

cLegacyImage::cLegacyImage(const void* data, ULong length) { SetWithData(data, length); }

cLegacyImage::~cLegacyImage() { DISP_HDL(mPict); }

void cLegacyImage::SetWithPict(const char* pict) {
    DISP_HDL(mPict);
    mPict = nullptr;
    // The length is taken from the block itself through PICT_SIZE, so the caller must pass a
    // complete picture block.
    if (pict) mPict = DATA_TO_HDL(pict, 0, PICT_SIZE(pict));
}

void cLegacyImage::SetWithData(const void* data, ULong length) {
    DISP_HDL(mPict);
    mPict = nullptr;
    if (!data) return;
    PictWrapper wrapper(data, length);
    ULong n = 0;
    // The block is copied into a handle of its own while the wrapper is still alive. Data that
    // yields no block leaves the image without a picture.
    const char* pict = wrapper.GetPict(n);
    if (pict && n > 0) mPict = DATA_TO_HDL(pict, 0, Long(n));
}

Int cLegacyImage::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_ApndTo_RWBf(stream);
    if (err) return err;
    if ((err = stream->RWBf_Apnd_ULong(kVersion))) return err;
    return stream->RWBf_Appnd_Sz_Blk(mPict, 0, PICT_SIZE(mPict));
}

Int cLegacyImage::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_GetFrom_RWBf(stream);
    if (err) return err;
    ULong version = 0;
    if ((err = stream->RWBf_Get_ULong(version))) return err;
    Long size = 0;
    char* pict = stream->RWBf_Get_Sz_Hdl(&size);
    // mPict is replaced only after this check, so a failed read keeps the previous picture and
    // disposes what was read.
    if ((err = stream->RWBf_Last_Err())) {
        DISP_HDL(pict);
        return err;
    }
    DISP_HDL(mPict);
    // A stored length of 0 means no picture; the handle that came with it is then disposed instead
    // of kept.
    mPict = size >= 1 ? pict : nullptr;
    if (!mPict) DISP_HDL(pict);
    return 0;
}

RectangleSize cLegacyImage::size() const { return RectangleSize(GET_PICT_RECT(mPict)); }

void cLegacyImage::sendToPasteboard(IPasteboard* pasteboard) const {
    EMPTY_SCRAP(pasteboard);
    PUT_SCRAP_PICT(mPict, pasteboard);
}

void cLegacyImage::writeToFile(const cFileInfo&) const {}

char* cLegacyImage::writeToDataObject() const {
    if (!mPict) return nullptr;
    return DATA_TO_HDL(mPict, 0, PICT_SIZE(mPict));
}

void cLegacyImage::drawInContextImplementation(DrawingContext& ctx, const Rectangle& destination) const {
    if (!mPict) return;
    ctx.drawLegacyImageInRectangle(mPict, ULong(PICT_SIZE(mPict)), destination);
}

cImage* cLegacyImage::createCopyImageScaledToMaxWidthHeight(Long maxWidth, Long maxHeight,
                                                            bool keepProportions) const {
    const RectangleSize s = size();
    // An image without a picture measures (0, 0), so with limits of zero or more it takes this
    // path and returns itself. The caller gets a reference to release on either path.
    if (s.width() <= maxWidth && s.height() <= maxHeight) {
        retain();
        return const_cast<cLegacyImage*>(this);
    }
    if (!mPict) return nullptr;
    const unsigned options = kNeverEnlarge | (keepProportions ? kKeepProportions : 0);
    // The integer Rect gives whole-number edges, so beginDrawing, which truncates the size, cuts
    // nothing off. A 400 x 200 picture limited to 100 x 100 with proportions kept becomes 100 x
    // 50.
    const Rect bounds =
        destinationForRectangleAndOptions(Rectangle(0, 0, float(maxWidth), float(maxHeight)), options)
            .legacyRectValue();
    const Rectangle destination(bounds);
    BitmapQuartzDrawingContext bitmap(destination, nullptr);
    if (!bitmap.beginDrawing()) return nullptr;
    bitmap.drawLegacyImageInRectangle(mPict, ULong(PICT_SIZE(mPict)), destination);
    bitmap.finishDrawing();
    auto drawn = RetainPointer<cQuartzImage>::Adopt(static_cast<cQuartzImage*>(bitmap.copyDrawnImage()));
    if (!drawn) return nullptr;
    // The type comes from the original block, not from the drawn bitmap; it selects the export
    // format and then labels the wrapped bytes.
    const char* type =
        UZOVUtils::detectTypeOfWrappedImageInPICT(mPict, ULong(PICT_SIZE(mPict)), nullptr, nullptr);
    if (std::strcmp(type, UZOVUtils::kTypeJPEG) == 0) drawn->setExportProperties({UZOVUtils::kTypeJPEG, 0.9});
    char* data = drawn->writeToDataObject();
    if (!data) return nullptr;
    std::vector<char> bytes(data, data + HDL_SIZE(data));
    DISP_HDL(data);
    char* wrapped = UZOVUtils::wrapPictureDataInPICT(bytes, type);
    if (!wrapped) return nullptr;
    // The constructor copies the block, so the wrapped handle still belongs to this method and is
    // disposed afterwards.
    auto* copy = new cLegacyImage(wrapped);
    DISP_HDL(wrapped);
    return copy;
}

}  // namespace ZOV
