#include <cstring>

#include "graphics/legacy/LegacyPictureReader.h"

#include <string>

#include "core/log/W_Bug.h"
#include "core/obj/RetainPointer.h"
#include "core/platform/UZOVUtils.h"
#include "graphics/cairo/detail/CairoBridge.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/helpers/GrLib.h"
#include "graphics/image/ImageCodec.h"
#include "graphics/image/cQuartzImage.h"
#include "graphics/legacy/PictOpcodes.h"
#include "graphics/legacy/WMFParser.h"

namespace ZOV {

namespace {

ULong BE16(const unsigned char* p) { return ULong((p[0] << 8) | p[1]); }
ULong BE32(const unsigned char* p) { return (BE16(p) << 16) | BE16(p + 2); }
Int SBE16(const unsigned char* p) { return Int(short(BE16(p))); }
Int LegacyPictureReaderLE16(const unsigned char* p) { return Int(UInt(p[0] | (p[1] << 8))); }

bool Refuse(const DrawingContext& ctx, const Rectangle& r, const std::string& why) {
    W_Bug(("drawLegacyImageInRectangle: picture refused: " + why).c_str());
    DRAW_BROKEN_PICTURE(const_cast<DrawingContext&>(ctx), r.legacyRectValue());
    return false;
}

bool FrameFits(const Rect& f) {
    const long w = long(f.right) - f.left, h = long(f.bottom) - f.top;
    return w >= 1 && h >= 1 && w <= kMaxPictureSide && h <= kMaxPictureSide;
}

// The compressed-image opcode of a picture that wraps a stream: its length and the stream length
// of its image description must lie inside the block.
//    54  UInt 0x8200, 56 Long opcode data length (data from 60), 172 Long stream length, 214 stream
bool WrapperLengthsFit(const unsigned char* b, ULong size, std::string* why) {
    if (size < 214 || BE16(b + 10) != 0x0011 || BE16(b + 54) != 0x8200) return true;
    if (BE32(b + 56) > size - 60) {
        *why = "the compressed image's length runs past the end of the block";
        return false;
    }
    if (BE32(b + 172) > size - 214) {
        *why = "the image stream's length runs past the end of the block";
        return false;
    }
    return true;
}

}  // namespace

bool DrawLegacyPicture(const DrawingContext& ctx, const char* data, ULong size, const Rectangle& r) {
    const auto* b = reinterpret_cast<const unsigned char*>(data);
    if (!b) return true;
    if (size < 10) return Refuse(ctx, r, "the block is shorter than a picture header");

    if (size >= 8 + ULong(WMFParser::kHeaderBytes) && WMFParser::IsWMF(b + 8)) {
        const Rect frame{LegacyPictureReaderLE16(b + 2), LegacyPictureReaderLE16(b),
                         LegacyPictureReaderLE16(b + 6), LegacyPictureReaderLE16(b + 4)};
        std::string why;
        if (!WMFParser::Validate(b + 8, size - 8, frame, &why)) return Refuse(ctx, r, why);
        WMFParser parser(b + 8, size - 8);
        parser.SetRect(frame);
        ULong length = 0;
        const unsigned char* png = parser.GetEmbeddedImage(length);
        if (!png) return Refuse(ctx, r, "the metafile could not be rendered");
        auto image = RetainPointer<cQuartzImage>::Adopt(DecodeImageData(png, length));
        if (!image) return Refuse(ctx, r, "the rendered metafile does not decode");
        image->drawInContextImplementation(const_cast<DrawingContext&>(ctx), r);
        return true;
    }

    const char* start = nullptr;
    ULong streamLength = 0;
    const char* type = UZOVUtils::detectTypeOfWrappedImageInPICT(data, size, &start, &streamLength);
    const ULong offset = ULong(start - data);
    // A stream at the very start is bare image data (a rendered metafile); anything else is a
    // picture whose frame comes first.
    if (std::strcmp(type, UZOVUtils::kTypePICT) == 0 || offset > 0) {
        // Frame coordinates are signed: a picture may lie left of or above its origin.
        const Rect frame{SBE16(b + 2), SBE16(b + 4), SBE16(b + 6), SBE16(b + 8)};
        if (!FrameFits(frame))
            return Refuse(ctx, r, "the picture's frame is empty or larger than 30000 x 30000");
        std::string why;
        if (!WrapperLengthsFit(b, size, &why)) return Refuse(ctx, r, why);
    }
    if (std::strcmp(type, UZOVUtils::kTypePICT) == 0) {
        // The whole picture is checked before anything of it is drawn.
        std::string why;
        if (!PlayPictOpcodes(nullptr, b, size, r, &why)) return Refuse(ctx, r, why);
        if (cairo_t* cr = CairoOf(ctx.osContext())) PlayPictOpcodes(cr, b, size, r, nullptr);
        return true;
    }
    auto image = RetainPointer<cQuartzImage>::Adopt(
        DecodeImageData(reinterpret_cast<const unsigned char*>(start), streamLength));
    if (!image) return Refuse(ctx, r, std::string("the wrapped image does not decode: ") + type);
    image->drawInContextImplementation(const_cast<DrawingContext&>(ctx), r);
    return true;
}

}  // namespace ZOV
