// The opcodes of a plain QuickDraw picture (version 1 or 2): shapes, lines, pen and colours,
// text and comments. Bitmap opcodes and pixel patterns are not drawn; a picture using them is
// refused like a broken one.
#pragma once

#include <string>

#include "core/cTypes.h"

typedef struct _cairo cairo_t;

namespace ZOV {

class Rectangle;

// Plays the picture's opcodes with its frame mapped onto r. With cr null the picture is only
// checked. False, with the reason in why, when an opcode is unknown or not drawn, or any count,
// size or length runs past the end of the block; nothing is read outside the block.
bool PlayPictOpcodes(cairo_t* cr, const unsigned char* block, ULong size, const Rectangle& r,
                     std::string* why);

}  // namespace ZOV
