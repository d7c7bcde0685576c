// How a bar is drawn: a style header, three component parts (scheduled, revised, actual), each
// a start point, a body and an end point, and the data shown beside the bar. In memory the
// point data and data-display lines are references into the records (valid until they change);
// the 450-byte transfer block that a style travels in is converted explicitly.
#pragma once

#include <type_traits>

#include "core/cTypes.h"
#include "core/color/cZOVColor.h"

class cRWBf;

inline constexpr Long kBarStyleHeaderSize = 23;
inline constexpr Long kPointAppearanceSize = 36;
inline constexpr Long kBodyAppearanceSize = 32;
inline constexpr Long kDataDispLineSize = 88;
// Byte-order forms of the record fields of a style.
inline constexpr const char* kBarStyleHeaderForm = "icccccc{iC}{uui}ccc";
inline constexpr const char* kPointAppearanceForm = "uiCiiCuuAA";
inline constexpr const char* kBodyAppearanceForm = "uiCiiCAA";

// Style kinds (the header's first 16-bit value); any non-zero kind draws as a milestone.
enum : Int { kBarStyle_Bar = 0, kBarStyle_Milestone = 1 };

// Shapes of a bar point with custom data (a polygon for 1 and 5, a picture for 2).
constexpr bool BarPointHasCustomData(Int shape) { return shape == 1 || shape == 2 || shape == 5; }
constexpr bool BarPointHasPolygon(Int shape) { return shape == 1 || shape == 5; }

// One component part; 132 bytes in the transfer block:
//   0 Int start shape   2 start data (4-byte reference, Long offset, Long size)
//  14 start appearance (36)   50 body appearance (32)   82 end appearance (36)
// 118 end data (reference, offset, size)   130 Int end shape
struct rCOMPONENTPARTDef {
    Int startShape = 0;
    const char* startData = nullptr;
    Long startOffset = 0;
    Long startSize = 0;
    Char startAppearance[kPointAppearanceSize] = {};
    Char bodyAppearance[kBodyAppearanceSize] = {};
    Char endAppearance[kPointAppearanceSize] = {};
    const char* endData = nullptr;
    Long endOffset = 0;
    Long endSize = 0;
    Int endShape = 0;
};
inline constexpr Long kComponentPartBlockSize = 132;

// The built-in part of a style that has none: shapes 5 without shape data (no markers drawn),
// points of size 8 and a body of height 8, solid, no outline, every colour RGB 147, 167, 206.
void GET_DEFAULT_COMPONENTPARTDef(rCOMPONENTPARTDef* part);

// One data-display line (a label beside the bar), stored as it is in bar-style field 17:
//   0 Char  not used   1 Char anchor 1-20   2 Char vertical and 3 Char horizontal offset
//   4 the display format of the value (rFldDisp, 10 bytes)   14 Int not used
//  16 text info (rTInfo, 24 bytes)   40 border (44 bytes)   84 UInt file id   86 UInt field id
struct rBarDataCell {
    Char unused0 = 0;
    Char anchor = 0;
    Char vOffset = 0;
    Char hOffset = 0;
    Char displayFormat[10] = {};
    Int value14 = 0;
    Char textInfo[24] = {};
    Char border[44] = {};
    UInt file = 0;
    UInt field = 0;
};
static_assert(sizeof(rBarDataCell) == kDataDispLineSize);

class cDB;
// What a bar's label texts are read from: the bar's record id and its document (null in
// examples). A drawable bar carries one and hands it to its label text function.
struct rBarTextSource {
    UInt record = NilUI;
    cDB* document = nullptr;
};

// A whole style. A new one is all zero.
struct rBarStyle {
    Char header[kBarStyleHeaderSize + 1] = {};  // bar-style field 16 and a pad byte
    rCOMPONENTPARTDef parts[3];
    Int numDataDisp = 0;  // lines of kDataDispLineSize bytes in the data-display value
    const char* dataDisp = nullptr;
    Long dataDispOffset = 0;
    Int dataDispSize = 0;
    // The closing values: three 16-bit values, carried unchanged.
    Int value432 = 0;
    Int value434 = 0;
    Int value436 = 0;
    Char reserved438[4] = {};
    cZOVColor color;

    Int kind() const;
    void setKind(Int kind);
    bool isMilestone() const { return kind() != kBarStyle_Bar; }
};

// Transfer block of a style, 450 bytes, writer's byte order:
//   0 header (23) and a pad byte
//  24, 156, 288 the scheduled, revised and actual parts (132 each, above)
// 420 Int data-display line count
// 422 data-display value: 4-byte reference, Long offset, Int size
// 432 Int   434 Int   436 Int   438 four bytes
// 442 colour: UInt red, green, blue, Char 16-bit flag, Char null flag
// References are written as 0 and read as null: what they point to travels after the block.
inline constexpr Long kBarStyleBlockSize = 450;
inline constexpr const char* kBarStyleBlockForm = "icccccc{iC}{uui}ccc"
                                                  "c"
                                                  "iClluiCiiCuuAAuiCiiCAAuiCiiCuuAAClli"
                                                  "iClluiCiiCuuAAuiCiiCAAuiCiiCuuAAClli"
                                                  "iClluiCiiCuuAAuiCiiCAAuiCiiCuuAAClli"
                                                  "iCliiiiccccuuucc";
void rBarStyle_To_Block(const rBarStyle& style, char out[kBarStyleBlockSize]);
void rBarStyle_From_Block(const char in[kBarStyleBlockSize], rBarStyle& style);
// Converts a block read from the other byte order in place.
void rBarStyle_Swap_Block(cRWBf* stream, char block[kBarStyleBlockSize]);
