// A Windows metafile (standard header, no placeable header) rendered to PNG through libwmf's
// raster device, entirely in memory, and drawn through a drawing context. The metafile is
// untrusted: Validate walks its records inside the block before libwmf sees any of them.
#pragma once

#include <string>
#include <vector>

#include "core/cTypes.h"

namespace ZOV {
class DrawingContext;
}

class WMFParser {
public:
    // Bytes of the standard metafile header.
    static constexpr Long kHeaderBytes = 18;

    WMFParser(const unsigned char* metafile, ULong length);
    virtual ~WMFParser();
    WMFParser(const WMFParser&) = delete;
    WMFParser& operator=(const WMFParser&) = delete;

    void SetRect(const Rect& frame) { mFrame = frame; }
    // Renders and draws the PNG scaled into destination; nothing without an image.
    void Draw(const ZOV::DrawingContext& ctx, const Rect& destination);
    // The rendered PNG (held by the parser) and its length; null with 0 when there is none.
    const unsigned char* GetEmbeddedImage(ULong& length);

    // A metafile header of type 0 or 1, header size 9 words, version 0x0300.
    static bool IsWMF(const unsigned char* p);
    // Appends to the output of the parser given as context; libwmf's output function.
    static int Sink(void* context, char* bytes, int length);
    // The 22-byte placeable header for a frame of w x h (little-endian, checksum last).
    static std::vector<unsigned char> PlaceableHeader(Int w, Int h);
    // True when the frame and every record lie inside the block; otherwise false with the reason.
    static bool Validate(const unsigned char* metafile, ULong length, const Rect& frame, std::string* reason);

private:
    const unsigned char* mMetafile;
    ULong mLength;
    Rect mFrame{0, 0, 0, 0};
    std::vector<unsigned char> mOutput;
};
