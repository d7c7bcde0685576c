// A stored picture block (a QuickDraw picture, usually wrapping PNG or JPEG, or a Windows
// metafile behind an 8-byte frame) used as an image: drawn, measured, copied to the clipboard,
// turned into data, stored in the object stream and scaled down to a size limit.
#pragma once

#include "graphics/image/cImage.h"

class cRWBf;

namespace ZOV {

class cLegacyImage : public cImage {
public:
    static constexpr Int kObjectType = 546;

    // Without a picture.
    cLegacyImage() = default;
    // A copy of the block (null: no picture).
    explicit cLegacyImage(const char* pict);
    // A picture made from image data (PNG, JPEG, or any readable format as PNG).
    cLegacyImage(const void* data, ULong length);
    ~cLegacyImage() override;

    Int ObjectType() const override { return kObjectType; }
    // Stored form, after the object record header:
    //   0  ULong  version, 3
    //   4  Long   length of the picture block (0: no picture), then its bytes
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    cObj* NewSameClassObject() const override { return new cLegacyImage; }

    void SetWithPict(const char* pict);
    void SetWithData(const void* data, ULong length);
    // The block, still owned by the image; null without a picture.
    char* Pict() const { return mPict; }

    // The frame's size; (0, 0) without a picture.
    RectangleSize size() const override;
    // Empties the clipboard and puts the block on it as a picture.
    void sendToPasteboard(IPasteboard* pasteboard) const override;
    // Stored pictures are never written to files on their own: nothing.
    void writeToFile(const cFileInfo& file) const override;
    // A copy of the block's bytes; null without a picture.
    char* writeToDataObject() const override;
    void drawInContextImplementation(DrawingContext& ctx, const Rectangle& destination) const override;

    // The image itself (one more reference) when it fits; otherwise a new copy drawn at the
    // largest size that fits (never enlarged), JPEG pictures kept JPEG at quality 0.9 and others
    // made PNG. Null when the copy cannot be made.
    cImage* createCopyImageScaledToMaxWidthHeight(Long maxWidth, Long maxHeight, bool keepProportions) const;

private:
    char* mPict = nullptr;
};

}  // namespace ZOV
