// Draws a picture block as documents and the clipboard store it. Every block is untrusted: a
// block shorter than its header, a frame over 30000 x 30000, lengths or offsets past its end and
// truncated metafile or image data are refused with a log line, and the broken-picture
// placeholder is drawn instead; nothing is read outside the block.
#pragma once

#include "core/cTypes.h"

namespace ZOV {

class DrawingContext;
class Rectangle;

// False when the block was refused (the placeholder was then drawn).
bool DrawLegacyPicture(const DrawingContext& ctx, const char* data, ULong size, const Rectangle& r);

}  // namespace ZOV
