/*
 * Feeds hand-built pictures to DrawLegacyPicture and checks either the pixels it paints or the
 * reason it logs for refusing them. The helpers append records to a PlainPict in the order the
 * format lays them down: opcode, pixel map, colour table for indexed pixels, rectangles with the
 * copy mode, an optional mask region, then the pixel data. A builder is closed with end(), or with
 * unfinished() to leave the data cut short. Two tests collect cases with probe points and hand
 * them to ExpectDrawn; the third expects a false result, a matching log line and an unpainted
 * canvas centre.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/mem/cHdl.h"
#include "graphics/GraphicsTestSupport.h"
#include "graphics/legacy/LegacyPictureReader.h"
#include "graphics/legacy/PlainPict.h"
#include "support/LogCapture.h"

using namespace ZOV;
using namespace ZOV::test;

namespace {

// One colour table row, written as four 16-bit words: the pixel value, then red, green and blue,
// where 0xFFFF is full strength.
struct Entry {
    unsigned value, r, g, b;
};

// The pixel map record after its row bytes: bounds (0, 0, h, w) and the fields up to the
// colour table handle.
void PixMap(PlainPict& p, int w, int h, unsigned rowBytes, unsigned pixelSize, unsigned packType = 0,
            unsigned cmpCount = 1, unsigned cmpSize = 0) {
    // Sizes of 16 and up hold the colour itself (direct pixels); smaller ones are indexes into a
    // colour table.
    const unsigned pixelType = pixelSize >= 16 ? 16 : 0;
    // Zero asks for the usual component size: 8 bits for direct pixels, the whole pixel for
    // indexed ones. 16-bit pixels have 5-bit components, so their caller must pass 5.
    if (cmpSize == 0) cmpSize = pixelSize >= 16 ? 8 : pixelSize;
    // The top bit marks a pixel map as opposed to a plain bit map, so 4 row bytes are written as
    // 0x8004.
    p.word(0x8000 | rowBytes).words({0, 0, unsigned(h), unsigned(w)});
    p.words({0, packType, 0, 0, 0x48, 0, 0x48, 0, pixelType, pixelSize, cmpCount, cmpSize, 0, 0, 0, 0, 0, 0});
}

// The header holds the last index, not the number of entries, so the three of kRGB give 2. The
// list must not be empty: the count would wrap and be written as 0xFFFF.
void ColourTable(PlainPict& p, const std::vector<Entry>& entries) {
    p.words({0, 0, 0, unsigned(entries.size() - 1)});
    for (const Entry& e : entries) p.words({e.value, e.r, e.g, e.b});
}

// Source and destination rectangles (top, left, bottom, right) and the copy mode.
void Rects(PlainPict& p, std::initializer_list<unsigned> source,
           std::initializer_list<unsigned> destination) {
    p.words(source).words(destination).word(0);
}

// Indexes 0, 1 and 2 are pure red, green and blue, so a probe's colour tells which pixel value was
// read there.
const std::vector<Entry> kRGB = {{0, 0xFFFF, 0, 0}, {1, 0, 0xFFFF, 0}, {2, 0, 0, 0xFFFF}};

// A 4 x 2 picture of one 8-bit bitmap whose rows are short enough to be stored unpacked.
PlainPict EightBit(unsigned op, unsigned rowBytes, std::initializer_list<unsigned> source = {0, 0, 2, 4}) {
    PlainPict p(4, 2);
    p.word(op);
    PixMap(p, 4, 2, rowBytes, 8);
    ColourTable(p, kRGB);
    Rects(p, source, {0, 0, 2, 4});
    // The pixel rows are still to come: the caller appends them and takes the bytes with end() or
    // unfinished() in the same expression, while the temporary builder is alive.
    return p;
}

// A 10 x 1 picture of one packed 8-bit row (rows of 8 bytes or more are packed).
PlainPict PackedRow(std::initializer_list<unsigned> packed, int count = -1) {
    PlainPict p(10, 1);
    p.word(0x0098);
    PixMap(p, 10, 1, 10, 8);
    ColourTable(p, kRGB);
    Rects(p, {0, 0, 1, 10}, {0, 0, 1, 10});
    // A negative count writes the true length; any other value is written as given, so that a case
    // can announce more data than follows. One byte is enough for the count because the row is 10
    // bytes, not over 250.
    p.bytes({count < 0 ? unsigned(packed.size()) : unsigned(count)}).bytes(packed);
    return p;
}

// A direct 32-bit bitmap of w x h with the given packing.
PlainPict Direct32(int w, int h, unsigned rowBytes, unsigned packType, unsigned cmpCount = 3) {
    PlainPict p(w, h);
    // A direct bitmap has four bytes between its opcode and the pixel map, and no colour table
    // after it.
    p.word(0x009A).words({0, 0xFF});
    PixMap(p, w, h, rowBytes, 32, packType, cmpCount);
    Rects(p, {0, 0, unsigned(h), unsigned(w)}, {0, 0, unsigned(h), unsigned(w)});
    return p;
}

// An L: (0, 0)-(20, 10) and (0, 10)-(10, 20), as (h, v); the scan lines flip coverage.
void LRegion(PlainPict& p) {
    // The region's size in bytes counts itself: 2 for the size, 8 for the bounds and 26 for the 13
    // scan line words make 36.
    p.words({36, 0, 0, 20, 20});
    p.words({0, 0, 20, 0x7FFF, 10, 10, 20, 0x7FFF, 20, 0, 10, 0x7FFF, 0x7FFF});
}

// A point in canvas pixels, not picture units, with the colour expected there.
struct Probe {
    int x, y;
    int r, g, b;  // -1: nothing painted
};
// Goes in the red field of a probe; green and blue are then not looked at.
constexpr int kNone = -1;

// The picture is drawn to fill a canvas of width x height, so the ratio of that to the picture's
// frame sets how many canvas pixels one picture unit covers.
struct DrawCase {
    const char* name;
    std::vector<char> block;
    float width, height;
    std::vector<Probe> probes;
};

// Draws one case and checks its probes. Failures are EXPECTs, so the remaining probes and cases
// still run.
void ExpectDrawn(const DrawCase& c) {
    SCOPED_TRACE(c.name);
    // Exactly the block's bytes on the heap, so that a read past them is caught.
    char* heap = DATA_TO_HDL(c.block.data(), 0, Long(c.block.size()));
    Canvas canvas(c.width, c.height);
    testsupport::LogCapture log;
    // On failure the captured log is printed, which shows the reader's reason for refusing the
    // block.
    EXPECT_TRUE(
        DrawLegacyPicture(canvas.ctx(), heap, ULong(HDL_SIZE(heap)), Rectangle(0, 0, c.width, c.height)))
        << testing::PrintToString(log.lines());
    DISP_HDL(heap);
    std::string file = std::string("pict-") + c.name;
    // The case name becomes the name of the saved drawing, as in pict-painted-region, so names
    // have to differ between cases.
    std::replace(file.begin(), file.end(), ' ', '-');
    SaveDrawing(canvas.ctx(), file);
    for (const Probe& p : c.probes) {
        SCOPED_TRACE(testing::Message() << "at " << p.x << ", " << p.y);
        const Pixel px = canvas.at(p.x, p.y);
        // Zero alpha is what tells an untouched pixel from one painted black or white.
        if (p.r == kNone) {
            EXPECT_EQ(px.a, 0);
            continue;
        }
        EXPECT_TRUE(Near(px.r, p.r) && Near(px.g, p.g) && Near(px.b, p.b))
            << px.r << " " << px.g << " " << px.b;
    }
}

// Bitmaps of the opcodes 0x0090, 0x0098, 0x0099 and 0x009A in their various pixel sizes and
// packings. Most are enlarged so that probes can sit in the middle of a pixel's block, away from
// its edges.
TEST(PictBitmaps, DrawsBitmapOpcodes) {
    std::vector<DrawCase> cases;
    // 4 x 2 into 40 x 20: each pixel is a 10 x 10 block.
    cases.push_back({"8-bit rows unpacked below 8 bytes",
                     EightBit(0x0098, 4).bytes({0, 1, 2, 1, 2, 2, 0, 0}).end(),
                     40,
                     20,
                     {{5, 5, 255, 0, 0},
                      {15, 5, 0, 255, 0},
                      {25, 5, 0, 0, 255},
                      {35, 5, 0, 255, 0},
                      {5, 15, 0, 0, 255},
                      {25, 15, 255, 0, 0}}});
    // The source takes columns 0 and 1 of 4, so each of its pixels widens to 20 canvas pixels: x =
    // 5 and 15 both show index 0, x = 25 shows index 1. The lower right comes from row two, column
    // 1, which is index 2.
    cases.push_back({"source rectangle stretched onto the destination",
                     EightBit(0x0098, 4, {0, 0, 2, 2}).bytes({0, 1, 2, 1, 2, 2, 0, 0}).end(),
                     40,
                     20,
                     {{5, 5, 255, 0, 0}, {15, 5, 255, 0, 0}, {25, 5, 0, 255, 0}, {35, 15, 0, 0, 255}}});
    cases.push_back({"masked by its region",
                     [] {
                         PlainPict p(4, 2);
                         p.word(0x0099);
                         PixMap(p, 4, 2, 4, 8);
                         ColourTable(p, kRGB);
                         Rects(p, {0, 0, 2, 4}, {0, 0, 2, 4});
                         // Size 10 is the size word and the bounds alone, so no scan lines follow.
                         // The region stands between the copy mode and the pixels.
                         p.words({10, 0, 0, 2, 2});  // rectangular mask: the left half
                         return p.bytes({0, 1, 2, 1, 2, 2, 0, 0}).end();
                     }(),
                     40,
                     20,
                     {{5, 5, 255, 0, 0}, {15, 15, 0, 0, 255}, {25, 5, kNone, 0, 0}, {35, 15, kNone, 0, 0}}});
    // Literal red, green; blue eight times.
    cases.push_back({"8-bit packed with 1-byte counts",
                     PackedRow({0x01, 0, 1, 0xF9, 2}).end(),
                     100,
                     10,
                     {{5, 5, 255, 0, 0}, {15, 5, 0, 255, 0}, {25, 5, 0, 0, 255}, {95, 5, 0, 0, 255}}});
    cases.push_back({"8-bit packed with 2-byte counts past 250 row bytes",
                     [] {
                         PlainPict p(300, 1);
                         p.word(0x0098);
                         PixMap(p, 300, 1, 300, 8);
                         ColourTable(p, kRGB);
                         Rects(p, {0, 0, 1, 300}, {0, 0, 1, 300});
                         // Green 128 + 128 times, then blue 44 times.
                         return p.word(6).bytes({0x81, 1, 0x81, 1, 0xD5, 2}).end();
                     }(),
                     300,
                     4,
                     {{0, 1, 0, 255, 0}, {255, 1, 0, 255, 0}, {256, 1, 0, 0, 255}, {299, 1, 0, 0, 255}}});
    cases.push_back(
        {"bit map in the foreground and background colours",
         [] {
             PlainPict p(8, 2);
             p.words({0x001A, 0xFFFF, 0, 0});
             p.words({0x0090, 2, 0, 0, 2, 8});  // a bit map: no pixel map flag
             Rects(p, {0, 0, 2, 8}, {0, 0, 2, 8});
             // Set bits take the red foreground and clear ones the white background, which the
             // picture leaves at its default. The second byte of each row is padding beyond the 8
             // pixels.
             return p.bytes({0xF0, 0, 0x0F, 0}).end();
         }(),
         80,
         20,
         {{5, 5, 255, 0, 0}, {45, 5, 255, 255, 255}, {5, 15, 255, 255, 255}, {45, 15, 255, 0, 0}}});
    cases.push_back(
        {"2-bit indexed",
         [] {
             PlainPict p(4, 1);
             p.word(0x0090);
             PixMap(p, 4, 1, 1, 2);
             ColourTable(p, {{0, 0, 0, 0}, {1, 0xFFFF, 0, 0}, {2, 0, 0xFFFF, 0}, {3, 0, 0, 0xFFFF}});
             Rects(p, {0, 0, 1, 4}, {0, 0, 1, 4});
             // Pixels are taken from the high bits down: 0x1B is 00 01 10 11.
             return p.bytes({0x1B}).end();  // 0, 1, 2, 3
         }(),
         40,
         10,
         {{5, 5, 0, 0, 0}, {15, 5, 255, 0, 0}, {25, 5, 0, 255, 0}, {35, 5, 0, 0, 255}}});
    // Rows of red, green / blue, white in component planes.
    cases.push_back({"direct 32-bit in packed component planes",
                     Direct32(2, 2, 8, 4)
                         .bytes({7, 5, 0xFF, 0, 0, 0xFF, 0, 0})
                         .bytes({7, 5, 0, 0xFF, 0, 0xFF, 0xFF, 0xFF})
                         .end(),
                     20,
                     20,
                     {{5, 5, 255, 0, 0}, {15, 5, 0, 255, 0}, {5, 15, 0, 0, 255}, {15, 15, 255, 255, 255}}});
    // The alpha plane comes first and is all zero, yet the pixels must appear in full colour:
    // alpha does not affect the drawing.
    cases.push_back({"direct 32-bit with an alpha plane",
                     Direct32(2, 1, 8, 4, 4).bytes({9, 7, 0, 0, 0xFF, 0, 0, 0xFF, 0, 0}).end(),
                     20,
                     10,
                     {{5, 5, 255, 0, 0}, {15, 5, 0, 255, 0}}});
    // Packing 1 stores four bytes a pixel, a pad byte and then red, green and blue. No count
    // precedes the row although it is 8 bytes long.
    cases.push_back({"direct 32-bit unpacked",
                     Direct32(2, 1, 8, 1).bytes({0, 0xFF, 0, 0, 0, 0, 0, 0xFF}).end(),
                     20,
                     10,
                     {{5, 5, 255, 0, 0}, {15, 5, 0, 0, 255}}});
    cases.push_back({"direct 16-bit in packed words",
                     [] {
                         PlainPict p(4, 1);
                         p.word(0x009A).words({0, 0xFF});
                         PixMap(p, 4, 1, 8, 16, 3, 3, 5);
                         Rects(p, {0, 0, 1, 4}, {0, 0, 1, 4});
                         // Red three times, then one blue.
                         return p.bytes({6, 0xFE, 0x7C, 0x00, 0x00, 0x00, 0x1F}).end();
                     }(),
                     40,
                     10,
                     {{5, 5, 255, 0, 0}, {25, 5, 255, 0, 0}, {35, 5, 0, 0, 255}}});
    for (const DrawCase& c : cases) ExpectDrawn(c);
}

TEST(PictBitmaps, DrawsRegionsAndPatterns) {
    std::vector<DrawCase> cases;
    // The L of 20 x 20 picture units into 40 x 40.
    cases.push_back({"painted region",
                     [] {
                         PlainPict p(20, 20);
                         p.words({0x001A, 0xFFFF, 0, 0}).word(0x0081);
                         LRegion(p);
                         return p.end();
                     }(),
                     40,
                     40,
                     {{10, 10, 255, 0, 0}, {30, 10, 255, 0, 0}, {10, 30, 255, 0, 0}, {30, 30, kNone, 0, 0}}});
    cases.push_back({"framed region",
                     [] {
                         PlainPict p(20, 20);
                         p.words({0x001A, 0xFFFF, 0, 0}).word(0x0080);
                         LRegion(p);
                         return p.end();
                     }(),
                     40,
                     40,
                     // Its outline (also the inner corner), not its inside.
                     {{1, 10, 255, 0, 0},
                      {30, 1, 255, 0, 0},
                      {19, 30, 255, 0, 0},
                      {30, 19, 255, 0, 0},
                      {10, 10, kNone, 0, 0},
                      {30, 30, kNone, 0, 0}}});
    // 0x0089 carries no region and reuses the last one, so the blue set in between must cover the
    // first painting.
    cases.push_back({"same region filled again",
                     [] {
                         PlainPict p(20, 20);
                         p.word(0x0081);
                         LRegion(p);
                         return p.words({0x001A, 0, 0, 0xFFFF, 0x0089}).end();
                     }(),
                     40,
                     40,
                     {{10, 30, 0, 0, 255}, {30, 30, kNone, 0, 0}}});
    // Set bits paint the foreground colour, clear ones the background colour.
    cases.push_back({"fill pattern",
                     [] {
                         PlainPict p(8, 8);
                         p.words({0x001A, 0xFFFF, 0, 0});
                         p.word(0x000A).bytes({0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55});
                         return p.words({0x0034, 0, 0, 8, 8}).end();
                     }(),
                     8,
                     8,
                     {{0, 0, 255, 0, 0}, {1, 0, 255, 255, 255}, {0, 1, 255, 255, 255}, {1, 1, 255, 0, 0}}});
    cases.push_back({"pen pattern",
                     [] {
                         PlainPict p(8, 8);
                         p.word(0x0009).bytes({0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0});
                         return p.words({0x0031, 0, 0, 8, 8}).end();
                     }(),
                     8,
                     8,
                     {{3, 0, 0, 0, 0}, {3, 1, 255, 255, 255}, {3, 2, 0, 0, 0}}});
    // The eight pattern bytes are followed by a full pixel map, colour table and pixels, which
    // must be stepped over exactly for the 0x0031 to be found. Black at (3, 0) shows that the
    // plain pattern was used; the colour table would have given blue.
    cases.push_back({"pixel pattern in its two-colour form",
                     [] {
                         PlainPict p(8, 8);
                         p.words({0x0013, 1}).bytes({0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0});
                         PixMap(p, 8, 8, 1, 1);
                         ColourTable(p, {{0, 0xFFFF, 0xFFFF, 0xFFFF}, {1, 0, 0, 0xFFFF}});
                         p.bytes({0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0}).align();
                         return p.words({0x0031, 0, 0, 8, 8}).end();
                     }(),
                     8,
                     8,
                     {{3, 0, 0, 0, 0}, {3, 1, 255, 255, 255}}});
    for (const DrawCase& c : cases) ExpectDrawn(c);
}

// Broken bitmaps and regions are refused with their reason in the log line; nothing is read
// outside the block and no bitmap larger than the data could fill is allocated.
TEST(PictBitmaps, RefusesBrokenBitmapsAndRegions) {
    // The reason is a piece of the reader's log text, so rewording a message there means changing
    // it here too.
    struct Case {
        const char* name;
        std::vector<char> block;
        const char* reason;
    };
    std::vector<Case> cases;
    // Six bytes are just what two rows of 3 need, so the data is complete and the row length is
    // the sole thing wrong.
    cases.push_back({"rows shorter than the width", EightBit(0x0098, 3).bytes({0, 1, 2, 2, 2, 0}).end(),
                     "rows are shorter than its width"});
    cases.push_back({"bounds over 30000",
                     [] {
                         PlainPict p(10, 10);
                         p.word(0x0098);
                         PixMap(p, 30001, 1, 0x3FFF, 8);
                         return p.end();
                     }(),
                     "larger than 30000"});
    cases.push_back({"more pixels than the data could hold",
                     [] {
                         PlainPict p(10, 10);
                         p.word(0x0098);
                         // Both sides are at the limit of 30000, and the masked row bytes, 13616,
                         // exceed the 3750 that a 1-bit row needs. What is left to refuse is the
                         // total of 900 million pixels.
                         PixMap(p, 30000, 30000, 30000 & 0x3FFF, 1);
                         ColourTable(p, kRGB);
                         Rects(p, {0, 0, 10, 10}, {0, 0, 10, 10});
                         return p.end();
                     }(),
                     "more pixels than can be drawn"});
    cases.push_back(
        {"packed count past the end", PackedRow({0x01, 0, 1}, 250).end(), "past the end of the block"});
    // Two literals and a run of 257 - 247 = 10 make 12 bytes for a row of 10.
    cases.push_back({"row decoding past its row", PackedRow({0x01, 0, 1, 0xF7, 2}).end(), "decodes past"});
    // Flag 0x05 announces 6 literal bytes, but the packed length of 2 leaves room for one.
    cases.push_back({"packed data ending inside a run", PackedRow({0x05, 0}).end(), "broken"});
    // Two bytes are missing. end() would add two for its closing opcode, and they would pass as
    // the missing pixels; hence unfinished().
    cases.push_back({"pixels cut short", EightBit(0x0098, 4).bytes({0, 1, 2, 1, 2, 2}).unfinished(),
                     "past the end of the block"});
    cases.push_back({"colour table past the end",
                     [] {
                         PlainPict p(4, 2);
                         p.word(0x0098);
                         PixMap(p, 4, 2, 4, 8);
                         // A last index of 0x7FFF announces 32768 entries, and one follows.
                         p.words({0, 0, 0, 0x7FFF, 0, 0xFFFF, 0, 0});
                         return p.end();
                     }(),
                     "past the end of the block"});
    cases.push_back({"indexed pixel size 3",
                     [] {
                         PlainPict p(4, 2);
                         p.word(0x0098);
                         PixMap(p, 4, 2, 4, 3);
                         return p.end();
                     }(),
                     "not 1, 2, 4 or 8"});
    cases.push_back({"direct pixel size 8",
                     [] {
                         PlainPict p(2, 2);
                         p.word(0x009A).words({0, 0xFF});
                         PixMap(p, 2, 2, 8, 8);
                         return p.end();
                     }(),
                     "not 16 or 32"});
    cases.push_back(
        {"two component planes", Direct32(2, 1, 8, 4, 2).bytes({3, 3, 0, 0, 0}).end(), "component count"});
    // Packing 3 is the word packing drawn above for 16-bit pixels; with 32-bit pixels it has to be
    // refused.
    cases.push_back({"unknown packing", Direct32(2, 1, 8, 3).bytes({0, 0, 0, 0, 0, 0, 0, 0}).end(),
                     "packing is not known"});
    cases.push_back({"mask region without its scan line ends",
                     [] {
                         PlainPict p(4, 2);
                         p.word(0x0099);
                         PixMap(p, 4, 2, 4, 8);
                         ColourTable(p, kRGB);
                         Rects(p, {0, 0, 2, 4}, {0, 0, 2, 4});
                         // Size 14 leaves two words for scan lines, and neither is the 0x7FFF that
                         // would end a line.
                         p.words({14, 0, 0, 2, 2, 0, 0});
                         return p.bytes({0, 1, 2, 1, 2, 2, 0, 0}).end();
                     }(),
                     "scan lines run past its size"});
    cases.push_back({"region past the end", PlainPict(20, 20).words({0x0081, 0x7FFF, 0, 0, 20, 20}).end(),
                     "past the end of the block"});
    cases.push_back(
        {"pixel pattern of an unknown kind", PlainPict(8, 8).words({0x0013, 5}).end(), "unknown kind"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        char* heap = DATA_TO_HDL(c.block.data(), 0, Long(c.block.size()));
        Canvas canvas(40, 40);
        // A new capture for each case keeps an earlier case's message from satisfying this one.
        testsupport::LogCapture log;
        EXPECT_FALSE(DrawLegacyPicture(canvas.ctx(), heap, ULong(HDL_SIZE(heap)), Rectangle(0, 0, 40, 40)));
        EXPECT_TRUE(log.contains("refused"));
        EXPECT_TRUE(log.contains(c.reason));
        EXPECT_FALSE(canvas.painted(20, 20));
        DISP_HDL(heap);
    }
}

}  // namespace
