// The opcodes of a plain QuickDraw picture (version 1 or 2): shapes, regions, lines, pen,
// colours and patterns, text, comments and bitmaps (bit maps, indexed and direct pixel maps,
// packed or not). Pixel patterns of their own pixels are drawn in their two-colour form; the
// clip region and transfer modes are not applied (bitmaps are copied).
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
