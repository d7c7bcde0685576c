// A bitmap image: 32-bit pixels with premultiplied alpha, B, G, R, A in memory, rows
// bytesPerRow apart. Encoded as PNG.
#pragma once

#include <string>
#include <vector>

#include "graphics/image/cImage.h"

namespace ZOV {

class cQuartzImage : public cImage {
public:
    static constexpr Int kObjectType = 552;

    // Copies height rows of bytesPerRow bytes.
    cQuartzImage(Long width, Long height, Long bytesPerRow, const unsigned char* pixels);
    // Decodes PNG data; null when they do not decode.
    static cQuartzImage* createFromPNGData(const char* data, Long size);
    // Decodes PNG, JPEG, TIFF, GIF or BMP data; null when they do not decode.
    static cQuartzImage* createFromImageData(const char* data, Long size);

    // How the image is encoded: the type identifier (empty: PNG) and the lossy quality, 0 to 1
    // (negative: the encoder's default).
    struct ExportProperties {
        std::string exportType;
        double lossyCompressionQuality = -1;
    };

    Int ObjectType() const override { return kObjectType; }
    RectangleSize size() const override;
    void setExportProperties(const ExportProperties& properties) { mExport = properties; }
    const ExportProperties& exportProperties() const { return mExport; }
    // The type identifier the image is encoded as: the export type, or PNG.
    std::string exportType() const;
    // The encoded bytes on the clipboard as the export type's flavour.
    void sendToPasteboard(IPasteboard* pasteboard) const override;
    void writeToFile(const cFileInfo& file) const override;
    // The image encoded as its export type (PNG when none).
    char* writeToDataObject() const override;
    void drawInContextImplementation(DrawingContext& ctx, const Rectangle& destination) const override;
    void drawSubimageInContextImplementation(DrawingContext& ctx, const Rectangle& source,
                                             const Rectangle& destination) const override;

    Long pixelWidth() const { return mWidth; }
    Long pixelHeight() const { return mHeight; }
    Long bytesPerRow() const { return mBytesPerRow; }
    const unsigned char* pixelData() const { return mPixels.data(); }
    // The four bytes B, G, R, A of the pixel in column x of row y; zeros outside the image.
    void pixelAt(Long x, Long y, unsigned char bgra[4]) const;

private:
    Long mWidth;
    Long mHeight;
    Long mBytesPerRow;
    std::vector<unsigned char> mPixels;
    ExportProperties mExport;
};

}  // namespace ZOV
