// Decoding image data (PNG, JPEG, TIFF, GIF, BMP, through gdk-pixbuf) into bitmap images, and
// encoding bitmap images as JPEG. Private to the drawing layer.
#pragma once

#include <vector>

#include "core/cTypes.h"

namespace ZOV {

class cQuartzImage;

// The largest width or height of a picture the program reads.
inline constexpr Long kMaxPictureSide = 30000;

// A new bitmap image of the data, or null when they do not decode or the frame is empty or wider
// or higher than kMaxPictureSide (refused before any pixel is decoded).
cQuartzImage* DecodeImageData(const unsigned char* data, ULong size);
// JPEG at the quality (0 to 1); false when it cannot be encoded.
bool EncodeJPEG(const cQuartzImage& image, double quality, std::vector<unsigned char>* out);

}  // namespace ZOV
