/*
 * Decodes the regions and bitmaps of a picture from a shared Cursor, moving it past exactly the
 * data an opcode owns. ReadBitsOpcode reads the header, the two rectangles and an optional mask
 * region, and then the pixel rows, in the order the block stores them. Checking and drawing take
 * the same path; with decode false no surface is made, but the rows are still unpacked and tested.
 * A failure leaves its reason in the Cursor and returns false.
 */
#include "graphics/legacy/PictData.h"

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>

#include "graphics/image/ImageCodec.h"

namespace ZOV {
namespace pict {

bool ReadRegion(Cursor& in, Region* out) {
    ULong start = 0, length = 0;
    if (!in.readSized(&start, &length)) return false;
    const ULong end = start + length;
    // readSized has already checked the whole region, so the rectangle after the size word can be
    // read without testing the result.
    in.pos = start + 2;
    in.readRect(&out->bounds);
    out->rects.clear();
    // Ten bytes are the size word and the bounds alone: a plain rectangle without scan lines.
    if (length == 10) {
        if (!out->bounds.empty()) out->rects.push_back(out->bounds);
        in.pos = end;
        return true;
    }
    // Each scan line lists the points where coverage flips from that line down; a span that
    // the next lines leave alone stays one rectangle.
    struct Open {
        int left, right, top;
    };
    // The flip points of the current line, sorted and without duplicates; neighbours pair up as
    // the left and right edges of covered spans.
    std::vector<int> xs;
    std::vector<Open> open, next;
    double work = 0;
    auto close = [&](const Open& o, int v) {
        if (o.top < v && o.left < o.right) out->rects.push_back(QDRect{o.top, o.left, v, o.right});
    };
    // Merges the spans of the line at v with the rectangles still open above it, both sorted from
    // left to right. With 10-20 and 30-40 open and a new span 10-40, both old rectangles are
    // closed at v and one from 10 to 40 is opened there. A span found unchanged keeps its old top.
    auto band = [&](int v) {
        work += double(xs.size() + open.size());
        next.clear();
        size_t i = 0;
        for (size_t k = 0; k + 1 < xs.size(); k += 2) {
            const int l = xs[k], r = xs[k + 1];
            while (i < open.size() && (open[i].left < l || (open[i].left == l && open[i].right < r)))
                close(open[i++], v);
            if (i < open.size() && open[i].left == l && open[i].right == r)
                next.push_back(open[i++]);
            else
                next.push_back({l, r, v});
        }
        while (i < open.size()) close(open[i++], v);
        open.swap(next);
    };
    for (;;) {
        if (end - in.pos < 2) return in.fail("a region's scan lines run past its size");
        const int v = in.s16();
        if (v == 0x7FFF) break;
        for (;;) {
            if (end - in.pos < 2) return in.fail("a region's scan lines run past its size");
            const int x = in.s16();
            if (x == 0x7FFF) break;
            // Searching and shifting the list costs more as it grows, so its length is charged for
            // every point, not just for every line.
            work += double(xs.size());
            if (work > kMostRegionWork) return in.fail("a region is too complex to draw");
            // A point given a second time cancels the first. If one line flips at 10 and 20 and
            // the next at 20 and 30, the points left are 10 and 30.
            auto at = std::lower_bound(xs.begin(), xs.end(), x);
            if (at != xs.end() && *at == x)
                xs.erase(at);
            else
                xs.insert(at, x);
        }
        band(v);
        if (work > kMostRegionWork) return in.fail("a region is too complex to draw");
    }
    // A last band without points closes all the rectangles still open at the bottom of the bounds.
    xs.clear();
    band(out->bounds.bottom);
    // Bytes between the end marker and the stated size are passed over, so the next read starts
    // where the region ends.
    in.pos = end;
    return true;
}

uint32_t Argb(const Colour& c) {
    // Adding 0.5 rounds to the nearest step: 0.5 becomes 128.
    auto byte = [](double v) { return unsigned(std::clamp(v, 0.0, 1.0) * 255 + 0.5); };
    return 0xFF000000u | (byte(c.r) << 16) | (byte(c.g) << 8) | byte(c.b);
}

namespace {

using SurfacePtr = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

uint32_t Argb(unsigned r, unsigned g, unsigned b) { return 0xFF000000u | (r << 16) | (g << 8) | b; }

struct Header {
    bool pixMap = false;
    unsigned rowBytes = 0;
    QDRect bounds;
    unsigned packType = 0, pixelSize = 1, cmpCount = 1;
    std::vector<uint32_t> palette;
};

// A bit map or pixel map header, with the colour table of an indexed pixel map.
bool ReadHeader(Cursor& in, bool direct, const Colour& fg, const Colour& bg, Header* h) {
    if (!in.need(2)) return false;
    // The top bit tells a pixel map from a bit map and the low 14 bits are the row length: 0x8010
    // is a pixel map with rows of 16 bytes.
    const unsigned raw = in.u16();
    h->pixMap = (raw & 0x8000) != 0;
    h->rowBytes = raw & 0x3FFF;
    if (!in.readRect(&h->bounds)) return false;
    if (h->bounds.width() < 1 || h->bounds.height() < 1 || h->bounds.width() > kMaxPictureSide ||
        h->bounds.height() > kMaxPictureSide)
        return in.fail("a bitmap's bounds are empty or larger than 30000 x 30000");
    if (h->pixMap) {
        // The 36 bytes cover all the fields read or skipped in this block, which are not checked
        // one by one.
        if (!in.need(36)) return false;
        in.u16();  // version
        h->packType = in.u16();
        in.pos += 12;  // pack size and resolutions
        in.u16();      // pixel type
        h->pixelSize = in.u16();
        h->cmpCount = in.u16();
        in.pos += 14;  // component size, plane bytes, colour table handle, reserved
    }
    if (direct) {
        if (!h->pixMap || (h->pixelSize != 16 && h->pixelSize != 32))
            return in.fail("a direct bitmap's pixel size is not 16 or 32");
        return true;
    }
    if (!h->pixMap) {
        // A clear bit is palette entry 0, the background; a set bit is entry 1, the foreground.
        h->palette = {Argb(bg), Argb(fg)};
        return true;
    }
    if (h->pixelSize != 1 && h->pixelSize != 2 && h->pixelSize != 4 && h->pixelSize != 8)
        return in.fail("an indexed bitmap's pixel size is not 1, 2, 4 or 8");
    if (!in.need(8)) return false;
    in.u32();  // seed
    const unsigned flags = in.u16();
    // The table stores its entry count less one, so 255 means 256 entries and 0xFFFF means none.
    const ULong count = (ULong(in.u16()) + 1) & 0xFFFF;
    if (!in.need(count * 8)) return false;
    // The palette has an entry for every value the depth can hold, so ReadPixels can index it
    // without a test; colours the table leaves out are black.
    h->palette.assign(size_t(1) << h->pixelSize, Argb(0, 0, 0));
    for (ULong i = 0; i < count; ++i) {
        const unsigned value = in.u16();
        const unsigned r = in.u16() >> 8, g = in.u16() >> 8, b = in.u16() >> 8;
        // A device table lists its colours in index order; the values are not indexes.
        const ULong index = (flags & 0x8000) ? i : value;
        if (index < h->palette.size()) h->palette[index] = Argb(r, g, b);
    }
    return true;
}

// PackBits over bytes or, for 16-bit pixels, over words. False when the packed data end inside a
// run or a run would pass the end of the row.
bool Unpack(const unsigned char* p, ULong n, size_t unit, std::vector<unsigned char>& row) {
    // Clearing the row first keeps the previous row's pixels from showing through when the packed
    // data stop early.
    std::fill(row.begin(), row.end(), 0);
    size_t at = 0;
    ULong i = 0;
    while (i < n) {
        const unsigned flag = p[i++];
        // A flag below 128 copies flag + 1 units: 2 copies three. One above 128 repeats the next
        // unit 257 - flag times: 254 repeats it three times. 128 itself does nothing.
        if (flag < 128) {
            const size_t length = (flag + 1) * unit;
            if (length > n - i || length > row.size() - at) return false;
            std::memcpy(row.data() + at, p + i, length);
            i += ULong(length), at += length;
        } else if (flag > 128) {
            const size_t times = 257 - flag;
            if (unit > n - i || times * unit > row.size() - at) return false;
            for (size_t t = 0; t < times; ++t, at += unit) std::memcpy(row.data() + at, p + i, unit);
            i += ULong(unit);
        }
    }
    return true;
}

enum class Layout { Indexed, Rgb555, Xrgb, Rgb, Planes };

// Settles the layout and the length of an unpacked row first, then reads row by row. The out
// pointer is touched just when decode is true, so a checking caller may pass null.
bool ReadPixels(Cursor& in, const Header& h, bool packing, bool decode, cairo_surface_t** out) {
    const int w = int(h.bounds.width()), height = int(h.bounds.height());
    if (double(w) * height > kMostBitmapPixels) return in.fail("a bitmap has more pixels than can be drawn");
    Layout layout = Layout::Indexed;
    ULong rowLength = h.rowBytes;
    size_t unit = 1;
    // Rows shorter than 8 bytes are stored unpacked even under the packing opcodes.
    bool packed = packing && h.rowBytes >= 8;
    auto tooShort = [&](ULong least) { return h.rowBytes < least; };
    if (h.pixelSize <= 8) {
        // The pixel loop indexes the row by column without a test, so a row must hold the full
        // width.
        if (tooShort((ULong(w) * h.pixelSize + 7) / 8))
            return in.fail("a bitmap's rows are shorter than its width");
    } else if (h.pixelSize == 16) {
        if (tooShort(ULong(w) * 2)) return in.fail("a bitmap's rows are shorter than its width");
        layout = Layout::Rgb555;
        unit = 2;
        if (h.packType == 1) packed = false;
        if (packed && h.packType != 0 && h.packType != 3) return in.fail("a bitmap's packing is not known");
    } else {
        if (tooShort(ULong(w) * 4)) return in.fail("a bitmap's rows are shorter than its width");
        if (!packed || h.packType == 1) {
            packed = false;
            layout = Layout::Xrgb;
        } else if (h.packType == 2) {
            packed = false;
            layout = Layout::Rgb;
            rowLength = ULong(w) * 3;
        } else if (h.packType == 0 || h.packType == 4) {
            if (h.cmpCount != 3 && h.cmpCount != 4)
                return in.fail("a bitmap's component count is not 3 or 4");
            layout = Layout::Planes;
            rowLength = ULong(w) * h.cmpCount;
        } else {
            return in.fail("a bitmap's packing is not known");
        }
    }
    // Owns the surface until the last row is read, so an early return on broken data frees it.
    SurfacePtr surface(nullptr, &cairo_surface_destroy);
    if (decode) {
        surface.reset(cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, height));
        if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
            return in.fail("a bitmap's pixels cannot be allocated");
        // Cairo wants a flush before its pixels are written directly and a mark-dirty afterwards.
        cairo_surface_flush(surface.get());
    }
    std::vector<unsigned char> row(rowLength);
    const ULong mask = h.pixelSize <= 8 ? (1u << h.pixelSize) - 1 : 0;
    for (int y = 0; y < height; ++y) {
        if (!packed) {
            if (!in.need(rowLength)) return false;
            std::memcpy(row.data(), in.b + in.pos, rowLength);
            in.pos += rowLength;
        } else {
            ULong count = 0;
            // Each packed row begins with its byte count, which takes two bytes when rows are
            // longer than 250 bytes and one otherwise.
            if (h.rowBytes > 250) {
                if (!in.need(2)) return false;
                count = in.u16();
            } else {
                if (!in.need(1)) return false;
                count = in.u8();
            }
            if (!in.need(count)) return false;
            if (!Unpack(in.b + in.pos, count, unit, row))
                return in.fail("a packed row is broken or decodes past the end of its row");
            in.pos += count;
        }
        if (!surface) continue;
        auto* pixel =
            reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface.get()) +
                                        size_t(y) * size_t(cairo_image_surface_get_stride(surface.get())));
        const unsigned char* r = row.data();
        for (int x = 0; x < w; ++x) {
            switch (layout) {
            case Layout::Indexed: {
                const ULong bit = ULong(x) * h.pixelSize;
                // Pixels fill a byte from its high bits down. At 2 bits, column 5 starts at bit
                // 10: byte 1, shifted right by 8 - 2 - 2 = 4.
                const unsigned shift = 8 - h.pixelSize - (bit & 7);
                pixel[x] = h.palette[(r[bit >> 3] >> shift) & mask];
                break;
            }
            case Layout::Rgb555: {
                const unsigned v = unsigned(r[2 * x] << 8) | r[2 * x + 1];
                // Repeating the top bits in the low ones spreads 0-31 over 0-255: 31 becomes 248 +
                // 7 = 255.
                auto c = [](unsigned five) { return (five << 3) | (five >> 2); };
                pixel[x] = Argb(c((v >> 10) & 31), c((v >> 5) & 31), c(v & 31));
                break;
            }
            case Layout::Xrgb:
                pixel[x] = Argb(r[4 * x + 1], r[4 * x + 2], r[4 * x + 3]);
                break;
            case Layout::Rgb:
                pixel[x] = Argb(r[3 * x], r[3 * x + 1], r[3 * x + 2]);
                break;
            case Layout::Planes: {
                // Component planes: alpha first when there are four; pixels are drawn opaque.
                const size_t first = h.cmpCount == 4 ? size_t(w) : 0;
                // A row holds all its reds, then all its greens, then all its blues, so the
                // components of one pixel lie w bytes apart.
                pixel[x] = Argb(r[first + x], r[first + w + x], r[first + 2 * size_t(w) + x]);
                break;
            }
            }
        }
    }
    if (surface) {
        cairo_surface_mark_dirty(surface.get());
        *out = surface.release();
    }
    return true;
}

}  // namespace

bool ReadBitsOpcode(Cursor& in, unsigned op, const Colour& fg, const Colour& bg, bool decode, Bitmap* out) {
    const bool direct = op == 0x9A || op == 0x9B;
    if (direct && !in.skip(4)) return false;  // base address
    Header h;
    if (!ReadHeader(in, direct, fg, bg, &h)) return false;
    if (!in.readRect(&out->source) || !in.readRect(&out->destination) || !in.skip(2)) return false;
    out->bounds = h.bounds;
    // The odd opcodes carry a mask region between the transfer mode and the pixels.
    out->masked = (op & 1) != 0;
    if (out->masked && !ReadRegion(in, &out->mask)) return false;
    // Opcodes below 0x98 hold unpacked rows whatever their length.
    return ReadPixels(in, h, op >= 0x98, decode, &out->pixels);
}

bool SkipPixPatPixMap(Cursor& in) {
    Header h;
    // The colours passed do not matter, since nothing is decoded.
    if (!ReadHeader(in, false, Colour{}, Colour{}, &h)) return false;
    if (!h.pixMap) return in.fail("a pixel pattern without its pixel map");
    return ReadPixels(in, h, true, false, nullptr);
}

}  // namespace pict
}  // namespace ZOV
