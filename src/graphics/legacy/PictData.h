// The data a plain QuickDraw picture carries beyond its simple opcodes: regions and bitmaps
// (bit maps, indexed and direct pixel maps, packed or not). Readers of the picture player;
// every read is bounded by the block.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/cTypes.h"

typedef struct _cairo_surface cairo_surface_t;

namespace ZOV {
namespace pict {

struct Colour {
    double r = 0, g = 0, b = 0;
};

// The colour as an opaque pixel of a cairo image surface.
uint32_t Argb(const Colour& c);

struct QDRect {
    int top = 0, left = 0, bottom = 0, right = 0;
    double width() const { return right - left; }
    double height() const { return bottom - top; }
    bool empty() const { return right <= left || bottom <= top; }
};

// A position in the block; the position never passes the block's end, and the first failure's
// reason is kept.
struct Cursor {
    const unsigned char* b = nullptr;
    ULong size = 0;
    ULong pos = 0;
    std::string why;

    bool need(ULong n) {
        if (n > size - pos) return fail("an opcode's data runs past the end of the block");
        return true;
    }
    bool fail(const char* reason) {
        if (why.empty()) why = reason;
        return false;
    }
    unsigned u8() { return b[pos++]; }
    int s8() { return int(static_cast<signed char>(b[pos++])); }
    unsigned u16() {
        const unsigned v = unsigned(b[pos] << 8) | b[pos + 1];
        pos += 2;
        return v;
    }
    int s16() { return int(static_cast<short>(u16())); }
    ULong u32() {
        const ULong hi = u16();
        return (hi << 16) | u16();
    }
    bool skip(ULong n) {
        if (!need(n)) return false;
        pos += n;
        return true;
    }
    bool readRect(QDRect* r) {
        if (!need(8)) return false;
        r->top = s16(), r->left = s16(), r->bottom = s16(), r->right = s16();
        return true;
    }
    // Passes over a polygon or region: its 16-bit size counts itself, and its bounding
    // rectangle follows. Gives where it starts and its size.
    bool readSized(ULong* start, ULong* length) {
        if (!need(2)) return false;
        *start = pos;
        *length = u16();
        if (*length < 10) return fail("a polygon or region is shorter than its header");
        pos = *start;
        return skip(*length);
    }
};

// A region as the rectangles that cover it (no two overlap); a rectangular region is its bounds.
struct Region {
    QDRect bounds;
    std::vector<QDRect> rects;
};

// The most steps the decoding of one region's scan lines may take.
constexpr double kMostRegionWork = 16.0 * 1024 * 1024;

// Reads a region (its 16-bit size counts itself) and decodes its scan lines.
bool ReadRegion(Cursor& in, Region* out);

// The most pixels a picture's bitmap may have; bigger ones are refused rather than allocated.
constexpr double kMostBitmapPixels = 64.0 * 1024 * 1024;

// One bitmap opcode's image: where it goes, and (when asked for) its pixels as an opaque
// image surface of the bounds' size, owned by the caller.
struct Bitmap {
    QDRect bounds, source, destination;
    bool masked = false;
    Region mask;
    cairo_surface_t* pixels = nullptr;
};

// Reads the data of the bitmap opcodes 0x90, 0x91, 0x98, 0x99, 0x9A and 0x9B. With decode false
// the data are only checked. The bits of a bit map are drawn in the foreground and background
// colours.
bool ReadBitsOpcode(Cursor& in, unsigned op, const Colour& fg, const Colour& bg, bool decode, Bitmap* out);

// Reads and checks the pixel map and pixels of a pixel pattern of its own pixels (type 1).
bool SkipPixPatPixMap(Cursor& in);

}  // namespace pict
}  // namespace ZOV
