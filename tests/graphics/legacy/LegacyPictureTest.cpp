/*
 * Feeds hand-built picture bytes to the readers of old picture formats and checks the pixels,
 * files or refusals that result. Helpers first build the bytes: little-endian metafile records, or
 * picture blocks whose size, frame and opcodes are big-endian. The drawing tests pass a block with
 * its length to DrawLegacyPicture and sample a canvas at chosen points, while others go through
 * the parser, bitmap file, stored image, pasteboard or host objects. Blocks held as char* handles
 * carry their length in HDL_SIZE and go back through DISP_HDL; counted objects are released
 * through RetainPointer or DISP_Obj.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/clip/IPasteboard.h"
#include "core/mem/cHdl.h"
#include "core/obj/RetainPointer.h"
#include "core/platform/UZOVUtils.h"
#include "core/stream/cRWBf.h"
#include "graphics/GraphicsTestSupport.h"
#include "graphics/color/cColor.h"
#include "graphics/helpers/GrLib.h"
#include "graphics/legacy/BitmapFile.h"
#include "graphics/legacy/LegacyPictureReader.h"
#include "graphics/legacy/PictureHosts.h"
#include "graphics/legacy/PlainPict.h"
#include "graphics/legacy/WMFParser.h"
#include "graphics/legacy/cLegacyImage.h"
#include "support/ByteImage.h"
#include "support/LogCapture.h"

using namespace ZOV;
using namespace ZOV::test;

namespace {

// PNG bytes of a w x h image filled with one colour.
std::vector<char> SolidPNG(int w, int h, const cColor& colour) {
    Canvas canvas{float(w), float(h)};
    canvas.ctx().setColor(colour);
    canvas.ctx().fillRectangle(Rectangle(0, 0, float(w), float(h)));
    cImage* image = canvas.ctx().copyDrawnImage();
    char* png = image->writeToDataObject();
    // The bytes are copied out first, because both the block and the image are released before the
    // return.
    std::vector<char> bytes(png, png + HDL_SIZE(png));
    DISP_HDL(png);
    DISP_Obj(image);
    return bytes;
}

// Puts a red PNG into a picture block. The block starts with a size word and the frame as top,
// left, bottom, right, two big-endian bytes each, which is the layout the corruption cases below
// patch by offset.
std::vector<char> WrappedPNG(int w, int h) {
    char* pict = UZOVUtils::wrapPictureDataInPICT(SolidPNG(w, h, cColor::red), UZOVUtils::kTypePNG);
    std::vector<char> bytes(pict, pict + HDL_SIZE(pict));
    DISP_HDL(pict);
    return bytes;
}

// Low byte first, as metafiles and bitmaps store their words; Put32 likewise writes the low half
// first.
void Put16(std::vector<unsigned char>& b, unsigned v) {
    b.push_back((unsigned char)(v & 0xFF));
    b.push_back((unsigned char)(v >> 8));
}
void Put32(std::vector<unsigned char>& b, unsigned long v) {
    Put16(b, unsigned(v & 0xFFFF));
    Put16(b, unsigned(v >> 16));
}

// A metafile that fills its whole window with a red brush: window (0, 0, 100, 50).
std::vector<unsigned char> RedMetafile() {
    std::vector<unsigned char> records;
    auto record = [&](unsigned function, std::vector<unsigned> params) {
        // A record's size counts 16-bit words and includes its own header: two words of size and
        // one of function. The rectangle, with four parameters, is therefore 3 + 4 = 7 words long.
        Put32(records, 3 + params.size());
        Put16(records, function);
        for (unsigned p : params) Put16(records, p);
    };
    record(0x020B, {0, 0});                  // window origin
    record(0x020C, {50, 100});               // window extent (y, x)
    record(0x02FC, {0, 0x00FF, 0x0000, 0});  // solid red brush
    record(0x012D, {0});                     // select it
    record(0x041B, {50, 100, 0, 0});         // rectangle (bottom, right, top, left)
    record(0x0000, {});
    std::vector<unsigned char> m;
    // The 18-byte header: type 1, header length of 9 words, version 0x0300, total length in words,
    // one object, longest record of 7 words, no parameters. The records take 10 + 10 + 14 + 8 + 14
    // + 6 = 62 bytes, so the total is (18 + 62) / 2 = 40 words. A record added above must keep the
    // object count and the longest record true.
    Put16(m, 1);
    Put16(m, 9);
    Put16(m, 0x0300);
    Put32(m, (18 + records.size()) / 2);
    Put16(m, 1);
    Put32(m, 7);
    Put16(m, 0);
    m.insert(m.end(), records.begin(), records.end());
    return m;
}

// Puts an 8-byte frame before the metafile: two zero words, then right and bottom, little-endian.
// Both the byte order and the order of the sides differ from the frame of a wrapped picture.
std::vector<char> MetafileBlock(const std::vector<unsigned char>& metafile, unsigned right = 100,
                                unsigned bottom = 50) {
    std::vector<unsigned char> b;
    Put16(b, 0);
    Put16(b, 0);
    Put16(b, right);
    Put16(b, bottom);
    b.insert(b.end(), metafile.begin(), metafile.end());
    return std::vector<char>(b.begin(), b.end());
}

TEST(WMFParser, RecognisesHeaders) {
    struct Case {
        unsigned char bytes[6];
        bool wmf;
    } cases[] = {
        {{1, 0, 9, 0, 0, 3}, true},
        {{0, 0, 9, 0, 0, 3}, true},
        {{2, 0, 9, 0, 0, 3}, false},
        {{1, 0, 9, 0, 0, 1}, false},
    };
    // The six bytes are three little-endian words: type 0 or 1, header length 9 and version
    // 0x0300. The last two cases each spoil just one of them, the type and the version.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.bytes[0]) << " .. " << int(c.bytes[5]));
        EXPECT_EQ(WMFParser::IsWMF(c.bytes), c.wmf);
    }
}

TEST(WMFParser, PlaceableHeader) {
    std::vector<unsigned char> h = WMFParser::PlaceableHeader(100, 50);
    ASSERT_EQ(h.size(), 22u);
    // Reads the 22 bytes as eleven little-endian words.
    auto word = [&](int i) { return unsigned(h[2 * i] | (h[2 * i + 1] << 8)); };
    EXPECT_EQ(word(0), 0xCDD7u);
    EXPECT_EQ(word(1), 0x9AC6u);
    // The box is expected at 72 units for each unit of the frame: 100 x 72 = 7200 and 50 x 72 =
    // 3600, with 1440 units to the inch in word 7.
    EXPECT_EQ(word(5), 7200u);
    EXPECT_EQ(word(6), 3600u);
    EXPECT_EQ(word(7), 1440u);
    // The checksum is the exclusive or of the ten words before it. Words 2, 3, 4, 8 and 9 do not
    // appear here, so the test holds only if they cancel out, as zeros do.
    EXPECT_EQ(word(10), 0xCDD7u ^ 0x9AC6u ^ 7200u ^ 3600u ^ 1440u);
}

TEST(WMFParser, RendersIntoOurOwnBitmap) {
    const std::vector<unsigned char> m = RedMetafile();
    WMFParser parser(m.data(), ULong(m.size()));
    // Rect takes top, left, bottom, right, so this asks for 100 wide and 50 high, the pixel size
    // checked below.
    parser.SetRect(Rect{0, 0, 50, 100});
    ULong length = 0;
    const unsigned char* png = parser.GetEmbeddedImage(length);
    ASSERT_NE(png, nullptr);
    // Must hold before the memcmp, which reads the first four bytes.
    ASSERT_GT(length, 8u);
    EXPECT_EQ(std::memcmp(png, "\x89PNG", 4), 0);
    auto image =
        RetainPointer<cQuartzImage>::Adopt(cQuartzImage::createFromPNGData((const char*)png, Long(length)));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->pixelWidth(), 100);
    EXPECT_EQ(image->pixelHeight(), 50);

    Canvas canvas(120, 70);
    const std::vector<char> block = MetafileBlock(m);
    // The destination starts at (10, 10), so (5, 5) must stay bare, while (60, 35) is its centre
    // and shows the red fill.
    canvas.ctx().drawLegacyImageInRectangle(block.data(), ULong(block.size()), Rectangle(10, 10, 110, 60));
    SaveDrawing(canvas.ctx(), "metafile");
    EXPECT_FALSE(canvas.painted(5, 5));
    EXPECT_TRUE(canvas.painted(60, 35));
}

// Every reader treats its block as untrusted: each of these is refused with a log line and draws
// the broken-picture placeholder, and nothing is read outside the block.
TEST(LegacyPictureReader, RefusesCorruptedBlocks) {
    TestHost host;
    // The placeholder is blue, whereas the wrapped picture and the metafile are red, so a blue
    // centre proves that the placeholder was drawn and not part of a refused block.
    host.add("busted.png", [] {
        std::vector<char> png = SolidPNG(8, 8, cColor::blue);
        return std::vector<unsigned char>(png.begin(), png.end());
    }());
    std::vector<char> wrapped = WrappedPNG(20, 10);
    std::vector<unsigned char> meta = RedMetafile();
    struct Case {
        const char* name;
        std::vector<char> block;
    };
    std::vector<Case> cases;
    // Six bytes hold the size word, top and left, but neither bottom nor right.
    cases.push_back({"shorter than a header", std::vector<char>(wrapped.begin(), wrapped.begin() + 6)});
    {
        std::vector<char> b = wrapped;
        // Bytes 6 to 9 are bottom and right of the big-endian frame; 0x7531 is 30001, one over the
        // limit.
        b[6] = char(0x75), b[7] = char(0x31), b[8] = char(0x75), b[9] = char(0x31);  // 30001 x 30001
        cases.push_back({"frame over 30000", b});
    }
    {
        std::vector<char> b = wrapped;
        b[56] = b[57] = char(0x7F);  // opcode length far past the end
        cases.push_back({"length past the end", b});
    }
    {
        std::vector<char> b = wrapped;
        b.resize(b.size() - 40);  // stream cut short
        cases.push_back({"truncated image", b});
    }
    cases.push_back({"truncated metafile", [&] {
                         std::vector<char> b = MetafileBlock(meta);
                         // Removes the 6-byte end record and the last two parameters of the
                         // rectangle. The header still claims 80 bytes where 70 are left.
                         b.resize(b.size() - 10);
                         return b;
                     }()});
    // Only the width is too large; one side over the limit is enough for a refusal.
    cases.push_back({"metafile frame over 30000", MetafileBlock(meta, 30001, 50)});
    {
        std::vector<unsigned char> m = meta;
        // The first record follows the 18-byte header. Its size was 5 words and becomes 0xFFFF,
        // that is 65535 words or 131070 bytes.
        m[18] = 0xFF, m[19] = 0xFF;  // first record's size past the end
        cases.push_back({"record past the end", MetafileBlock(m)});
    }
    {
        std::vector<unsigned char> m = meta;
        // The rectangle record becomes a polygon claiming 500 points.
        const size_t at = 18 + 10 + 10 + 14 + 8;
        // The sum skips the header and the origin, extent, brush and select records, so at is 60.
        // Function 0x041B becomes 0x0324 and the first parameter becomes the count 0x01F4 = 500.
        // That asks for 1000 words of points where the record has three left; changing a record in
        // RedMetafile moves this offset.
        m[at + 4] = 0x24, m[at + 5] = 0x03, m[at + 6] = 0xF4, m[at + 7] = 0x01;
        cases.push_back({"count past the record", MetafileBlock(m)});
    }
    // Plain pictures.
    cases.push_back(
        {"plain picture without its end", PlainPict(100, 50).words({0x0031, 0, 0, 10, 10}).unfinished()});
    cases.push_back({"plain picture cut inside an opcode", [] {
                         // A rectangle opcode needs four words, and only two follow.
                         std::vector<char> b = PlainPict(100, 50).words({0x0031, 0, 0}).unfinished();
                         return b;
                     }()});
    cases.push_back({"plain frame over 30000", PlainPict(30001, 50).words({0x0031, 0, 0, 10, 10}).end()});
    cases.push_back({"plain empty frame", PlainPict(0, 50).end()});
    // A polygon starts with its length in bytes, here 32767, while only the four words of its box
    // follow.
    cases.push_back({"polygon past the end", PlainPict(100, 50).words({0x0071, 0x7FFF, 0, 0, 10, 10}).end()});
    // The length counts its own word and the 8-byte box, so less than 10 cannot be right.
    cases.push_back({"polygon shorter than its header", PlainPict(100, 50).words({0x0071, 4, 0}).end()});
    // 12 bytes less the 10 of length and box leave 2, but a point takes 4.
    cases.push_back(
        {"polygon of half a point", PlainPict(100, 50).words({0x0071, 12, 0, 0, 10, 10, 1}).end()});
    // The words after the opcode are the comment's kind, 100, and its length in bytes, 32767, with
    // no data behind them.
    cases.push_back({"comment past the end", PlainPict(100, 50).words({0x00A1, 100, 0x7FFF}).end()});
    // An opcode of this range is followed by a four-byte length, here 0x7FFFFFFF. Adding it to a
    // position in signed 32-bit arithmetic would overflow, so this also exercises the bounds check
    // itself.
    cases.push_back(
        {"reserved opcode past the end", PlainPict(100, 50).words({0x8100, 0x7FFF, 0xFFFF}).end()});
    // After the position (10, 10), the count byte 0xFF promises 255 characters, but just one,
    // 0x41, is given.
    cases.push_back({"text count past the end", PlainPict(100, 50).words({0x0028, 10, 10, 0xFF41}).end()});
    cases.push_back({"empty bitmap", PlainPict(100, 50).words({0x0098, 0, 0, 0, 0}).end()});
    cases.push_back({"not a picture version", [] {
                         std::vector<char> b = PlainPict(100, 50).end();
                         // Bytes 0 to 9 are the size word and the frame, so byte 11 falls in the
                         // version that follows them.
                         b[11] = 0x33;
                         return b;
                     }()});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each block in a heap block of exactly its size, so that any read past it is caught.
        char* block = DATA_TO_HDL(c.block.data(), 0, Long(c.block.size()));
        ScreenQuartzDrawingContext* screen = nullptr;
        Canvas canvas(40, 40);
        // Draws through the canvas's own system context, so the results can be read from the
        // canvas. It is deleted below while the canvas, and with it that context, still exists.
        screen = new ScreenQuartzDrawingContext(canvas.ctx().osContext(), Rectangle(0, 0, 40, 40), nullptr,
                                                nullptr);
        // A new capture for each case, so that an earlier case's refusal cannot satisfy this one.
        testsupport::LogCapture log;
        EXPECT_FALSE(DrawLegacyPicture(*screen, block, ULong(HDL_SIZE(block)), Rectangle(0, 0, 40, 40)));
        EXPECT_TRUE(log.contains("refused"));
        delete screen;
        // The placeholder: blue, at its own 8 x 8 size, centred.
        Pixel centre = canvas.at(20, 20);
        // Centred in 40 x 40, the 8 x 8 placeholder covers 16 to 24 both ways. (20, 20) lies
        // inside it, and (2, 2) would be painted only if it had been stretched.
        EXPECT_GT(centre.b, 200);
        EXPECT_FALSE(canvas.painted(2, 2));
        DISP_HDL(block);
    }
}

TEST(LegacyPictureReader, DrawsWrappedPNG) {
    Canvas canvas(60, 40);
    const std::vector<char> block = WrappedPNG(20, 10);
    EXPECT_TRUE(
        DrawLegacyPicture(canvas.ctx(), block.data(), ULong(block.size()), Rectangle(10, 10, 50, 30)));
    // The 20 x 10 image is enlarged to the 40 x 20 destination, whose centre is (30, 20); (5, 5)
    // lies outside.
    Pixel p = canvas.at(30, 20);
    EXPECT_GT(p.r, 200);
    EXPECT_FALSE(canvas.painted(5, 5));
}

TEST(LegacyPictureReader, DrawsPlainOpcodes) {
    // Frame 100 x 50 drawn into 200 x 100: every picture unit is two pixels.
    PlainPict pict(100, 50);
    // Opcode 0x001A sets the foreground colour from red, green and blue words, and the shapes
    // after it use that colour. Rectangles are given as top, left, bottom, right, so this one
    // covers pixels 10 to 60 across and 10 to 40 down.
    pict.words({0x001A, 0xFFFF, 0, 0}).words({0x0031, 5, 5, 20, 30});   // red paint rect (5,5)-(30,20)
    pict.words({0x001A, 0, 0, 0xFFFF}).words({0x0051, 5, 60, 45, 95});  // blue paint oval
    // The pen is set to 2 x 2 and hangs below and to the right of the line's points. The line at v
    // 40 therefore covers v 40 to 42, which is pixel rows 80 to 84.
    pict.words({0x001A, 0, 0xFFFF, 0}).words({0x0007, 2, 2}).words({0x0020, 40, 5, 40, 50});  // green line
    // Three data bytes and one of padding: a reader that does not skip the padding takes the next
    // opcode from the wrong byte.
    pict.words({0x00A1, 100, 3, 0x4142, 0x4300});                                             // long comment
    // Length 22 is 2 for itself, 8 for the box and 12 for three points. As (h, v) these are (40,
    // 30), (48, 48) and (56, 30), a triangle pointing down; pixel (96, 85) below is (48, 42.5),
    // just above its tip.
    pict.words({0x0070 + 1, 22, 30, 40, 48, 56, 30, 40, 48, 48, 30, 56});  // green triangle (v, h pairs)
    const std::vector<char> block = pict.end();
    char* heap = DATA_TO_HDL(block.data(), 0, Long(block.size()));
    Canvas canvas(200, 100);
    EXPECT_TRUE(DrawLegacyPicture(canvas.ctx(), heap, ULong(HDL_SIZE(heap)), Rectangle(0, 0, 200, 100)));
    SaveDrawing(canvas.ctx(), "plain-picture");
    DISP_HDL(heap);
    Pixel red = canvas.at(30, 20);
    EXPECT_GT(red.r, 200);
    EXPECT_LT(red.b, 50);
    EXPECT_FALSE(canvas.painted(8, 8));    // left of the rectangle
    EXPECT_FALSE(canvas.painted(62, 20));  // right of it
    // The box runs from h 60 to 95 and v 5 to 45, so its centre is (77.5, 25), doubled to (155,
    // 50).
    Pixel blue = canvas.at(155, 50);       // the oval's centre
    EXPECT_GT(blue.b, 200);
    EXPECT_FALSE(canvas.painted(122, 12));  // the oval's corner box, outside the ellipse
    Pixel green = canvas.at(30, 82);        // the line at v 40..42, below and right of its points
    EXPECT_GT(green.g, 200);
    EXPECT_FALSE(canvas.painted(30, 76));
    Pixel tri = canvas.at(96, 85);  // inside the triangle (48, 30)-(48, 56)-(30, 40)... in pixels x2
    EXPECT_GT(tri.g, 200);
}

// A frame may lie left of and above the picture's origin.
TEST(LegacyPictureReader, DrawsPicturesWithNegativeFrames) {
    // 0xFFF6 is -10 as a signed word, so the frame runs from -10 to 10 both ways; read as unsigned
    // it would be 65526. The last two bytes are the version 1 opcode and its number.
    std::vector<char> b = {0, 0, char(0xFF), char(0xF6), char(0xFF), char(0xF6), 0, 10, 0, 10, 0x11, 0x01};
    // Paints from (-10, -10) to (0, 0), then ends the picture. The frame's corner maps to pixel
    // (0, 0) at one pixel per unit, so the paint covers pixels 0 to 10 both ways.
    for (int v : {0x31, 0xFF, 0xF6, 0xFF, 0xF6, 0, 0, 0, 0, 0xFF})
        b.push_back(char(v));  // paint top-left quarter
    Canvas canvas(20, 20);
    EXPECT_TRUE(DrawLegacyPicture(canvas.ctx(), b.data(), ULong(b.size()), Rectangle(0, 0, 20, 20)));
    EXPECT_TRUE(canvas.painted(5, 5));
    EXPECT_FALSE(canvas.painted(15, 15));
}

TEST(LegacyPictureReader, DrawsVersion1Pictures) {
    // Version 1: one-byte opcodes; the classic colour of red, then a framed rectangle.
    std::vector<char> b = {0, 0, 0, 0, 0, 0, 0, 20, 0, 40, 0x11, 0x01};
    auto add = [&](std::initializer_list<int> bytes) {
        for (int v : bytes) b.push_back(char(v));
    };
    add({0x0E, 0, 0, 0, 205});              // foreground colour red
    add({0x30, 0, 0, 0, 0, 0, 20, 0, 40});  // frame the whole frame
    add({0xFF});
    Canvas canvas(40, 20);
    EXPECT_TRUE(DrawLegacyPicture(canvas.ctx(), b.data(), ULong(b.size()), Rectangle(0, 0, 40, 20)));
    // The outline follows the frame itself, so the leftmost pixel column belongs to it.
    Pixel edge = canvas.at(0, 10);
    EXPECT_GT(edge.r, 200);
    EXPECT_FALSE(canvas.painted(20, 10));  // framed, not filled
}

TEST(BitmapFile, BuildsFiles) {
    // Builds a bitmap without a file header: a 40-byte info header, then optional masks, colour
    // table and pixel rows.
    auto packed = [](int bits, unsigned compression, unsigned used, int w, int h) {
        std::vector<unsigned char> b;
        Put32(b, 40);
        Put32(b, unsigned(w));
        Put32(b, unsigned(h));
        Put16(b, 1);
        Put16(b, unsigned(bits));
        Put32(b, compression);
        Put32(b, 0);
        Put32(b, 0);
        Put32(b, 0);
        Put32(b, used);
        Put32(b, 0);
        // With no count given, depths below 16 bits have a full table: 8 bits mean 256 entries of
        // 4 bytes, 1024 in all. Deeper bitmaps have none.
        unsigned long colours = used ? used : (bits < 16 ? 1ul << bits : 0);
        // Compression 3 means bit fields: three 4-byte colour masks follow the header.
        if (compression == 3) b.resize(b.size() + 12, 0);
        b.resize(b.size() + 4 * colours, 0);
        // Rows are padded to a multiple of 4 bytes: 4 pixels of 24 bits are 96 bits, and (96 + 31)
        // / 32 * 4 gives 12.
        const unsigned long row = (unsigned long)((w * bits + 31) / 32 * 4);
        b.resize(b.size() + row * unsigned(h), 0x55);
        return b;
    };
    struct Case {
        const char* name;
        std::vector<unsigned char> bitmap;
        // How much longer the file is than the bitmap. Normally that is the 14-byte file header,
        // but the 32-bit case also loses its 12 bytes of masks and gets compression 0, which
        // leaves 2 and puts the pixels at 14 + 40 = 54. The 16-bit case keeps its masks, so its
        // pixels start at 66.
        long fileExtra;  // -1: no file
        unsigned long offset;
        unsigned compression;
    } cases[] = {
        {"8-bit", packed(8, 0, 0, 4, 2), 14, 54 + 1024, 0},
        {"24-bit", packed(24, 0, 0, 4, 2), 14, 54, 0},
        {"32-bit bit fields", packed(32, 3, 0, 4, 2), 2, 54, 0},
        {"16-bit bit fields", packed(16, 3, 0, 4, 2), 14, 66, 3},
        {"header not 40",
         [&] {
             auto b = packed(24, 0, 0, 4, 2);
             b[0] = 12;
             return b;
         }(),
         -1, 0, 0},
        {"truncated pixels",
         [&] {
             auto b = packed(24, 0, 0, 4, 2);
             // The last row is 4 bytes short of its 12, and the whole bitmap is refused.
             b.resize(b.size() - 4);
             return b;
         }(),
         -1, 0, 0},
        {"short header", std::vector<unsigned char>{40, 0, 0, 0, 1}, -1, 0, 0},
        {"huge frame", packed(1, 0, 0, 40000, 1), -1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Exactly the bitmap's size on the heap, so that reads past it are caught.
        std::vector<unsigned char> exact(c.bitmap);
        BitmapFile file(exact.data(), ULong(exact.size()));
        ULong length = 0;
        const unsigned char* bytes = file.GetBitmapFile(length);
        // A refusal must give both a null pointer and length 0.
        if (c.fileExtra < 0) {
            EXPECT_EQ(bytes, nullptr);
            EXPECT_EQ(length, 0u);
            continue;
        }
        ASSERT_NE(bytes, nullptr);
        EXPECT_EQ(long(length), long(exact.size()) + c.fileExtra);
        EXPECT_EQ(bytes[0], 'B');
        EXPECT_EQ(bytes[1], 'M');
        auto le32 = [&](int i) {
            return (unsigned long)(bytes[i] | (bytes[i + 1] << 8) | (bytes[i + 2] << 16) |
                                   (bytes[i + 3] << 24));
        };
        EXPECT_EQ(le32(2), length);
        EXPECT_EQ(le32(10), c.offset);
        // The compression field is at byte 16 of the info header, which itself follows the 14-byte
        // file header.
        EXPECT_EQ(le32(14 + 16), c.compression);
    }
}

// The stored picture is the block's bytes and no more, whatever room the heap gives the block
// (the sizes of the wrapped pictures differ), and reads back the same.
TEST(LegacyImage, StoredFormRoundTrips) {
    for (const RectangleSize& size : {RectangleSize(20, 10), RectangleSize(7, 3), RectangleSize(33, 17)}) {
        SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
        const std::vector<char> block = WrappedPNG(int(size.width()), int(size.height()));
        // The wrapped picture is whole: its own size word, and its end opcode last.
        ASSERT_GT(block.size(), 12u);
        // The size word has only 16 bits, hence the mask: a longer block stores just the low part
        // of its length.
        EXPECT_EQ(((unsigned char)block[0] << 8) | (unsigned char)block[1], int(block.size() & 0xFFFF));
        EXPECT_EQ(std::vector<char>(block.end() - 2, block.end()), (std::vector<char>{0, char(0xFF)}));
        char* handle = DATA_TO_HDL(block.data(), 0, Long(block.size()));
        auto image = RetainPointer<cLegacyImage>::Adopt(new cLegacyImage(handle));
        // Released while the image is still in use, so the test relies on the image having its own
        // copy.
        DISP_HDL(handle);
        EXPECT_EQ(image->size(), size);
        auto s = RetainPointer<cExpRWBf>::Adopt(NewMemStream());
        ASSERT_EQ(image->Obj_ApndTo_RWBf(s.get()), 0);
        const std::vector<char> bytes = Written(s.get());
        // Before the picture come a 6-byte object header, a 4-byte version and a 4-byte length.
        // Exact equality would expose spare room in the heap block being written along with it.
        ASSERT_EQ(bytes.size(), 6 + 4 + 4 + block.size());
        EXPECT_EQ(std::vector<char>(bytes.end() - std::ptrdiff_t(block.size()), bytes.end()), block);
        auto in = RetainPointer<cRWBf>::Adopt(StreamOver(bytes, false));
        auto back = RetainPointer<cLegacyImage>::Adopt(
            static_cast<cLegacyImage*>(in->RWBf_Get_Obj(new cLegacyImage)));
        ASSERT_TRUE(back);
        ASSERT_NE(back->Pict(), nullptr);
        // HDL_SIZE is compared too, through the end of the range, so the picture read back must be
        // exactly as long.
        EXPECT_EQ(std::vector<char>(back->Pict(), back->Pict() + HDL_SIZE(back->Pict())), block);
        char* copy = back->writeToDataObject();
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(std::vector<char>(copy, copy + HDL_SIZE(copy)), block);
        DISP_HDL(copy);
    }

    // Without a picture: length 0, read back without one.
    auto none = RetainPointer<cLegacyImage>::Adopt(new cLegacyImage);
    auto s2 = RetainPointer<cExpRWBf>::Adopt(NewMemStream());
    ASSERT_EQ(none->Obj_ApndTo_RWBf(s2.get()), 0);
    // Just header, version and the length 0: 6 + 4 + 4 bytes.
    EXPECT_EQ(Written(s2.get()).size(), 14u);
    EXPECT_EQ(none->size(), RectangleSize(0, 0));
    EXPECT_EQ(none->writeToDataObject(), nullptr);
}

// A big-endian writer's stream: the version and the length are converted, the bytes kept.
TEST(LegacyImage, ReadsOtherByteOrder) {
    for (bool big : {true, false}) {
        SCOPED_TRACE(big ? "big-endian" : "little-endian");
        ImageBytes b(big);
        // After the object header come version 3 and length 5, the number of raw bytes added next.
        // A length read in the wrong byte order would be 0x05000000.
        b.version(big ? 0 : 2).header(cLegacyImage::kObjectType).i32(3).i32(5);
        b.raw({'a', 'b', 'c', 'd', 'e'});
        auto in = RetainPointer<cRWBf>::Adopt(StreamOver(b.bytes()));
        // Obj_GetFrom_RWBf is called directly here and starts at the version, so the test steps
        // over the 6-byte object header itself.
        in->SkipBytes(6);
        auto image = RetainPointer<cLegacyImage>::Adopt(new cLegacyImage);
        ASSERT_EQ(image->Obj_GetFrom_RWBf(in.get()), 0);
        ASSERT_NE(image->Pict(), nullptr);
        EXPECT_EQ(std::string(image->Pict(), size_t(HDL_SIZE(image->Pict()))), "abcde");
    }
}

TEST(LegacyImage, ScaledCopies) {
    struct Case {
        int w, h;
        bool keep;
        bool same;
        RectangleSize expected;
    } cases[] = {
        {800, 600, true, true, RectangleSize(800, 600)},
        {2048, 1024, true, false, RectangleSize(1024, 512)},
        {2048, 1024, false, false, RectangleSize(1024, 1024)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h << (c.keep ? " keeping" : ""));
        std::vector<char> png = SolidPNG(c.w, c.h, cColor::green);
        auto image = RetainPointer<cLegacyImage>::Adopt(new cLegacyImage(png.data(), ULong(png.size())));
        ASSERT_NE(image->Pict(), nullptr);
        const Long count = image->retainCount();
        auto copy =
            RetainPointer<cImage>::Adopt(image->createCopyImageScaledToMaxWidthHeight(1024, 1024, c.keep));
        ASSERT_TRUE(copy);
        // 800 x 600 already fits, so the same object comes back with one more reference. 2048 x
        // 1024 is halved to 1024 x 512 when proportions are kept, and otherwise forced to 1024 x
        // 1024.
        EXPECT_EQ(copy.get() == image.get(), c.same);
        if (c.same) {
            EXPECT_EQ(image->retainCount(), count + 1);
        }
        EXPECT_EQ(copy->size(), c.expected);
        if (!c.same) {
            auto* legacy = static_cast<cLegacyImage*>(copy.get());
            // The scaled copy must be a wrapped PNG again, not just an image of the right size.
            EXPECT_STREQ(UZOVUtils::detectTypeOfWrappedImageInPICT(
                             legacy->Pict(), ULong(HDL_SIZE(legacy->Pict())), nullptr, nullptr),
                         UZOVUtils::kTypePNG);
        }
    }
}

TEST(LegacyImage, ClipboardAndFiles) {
    cMemPasteboard pb;
    std::vector<char> png = SolidPNG(4, 4, cColor::red);
    auto image = RetainPointer<cLegacyImage>::Adopt(new cLegacyImage(png.data(), ULong(png.size())));
    // The flavour claims JPEG, but its data is a single letter, so the type name alone must not be
    // enough.
    pb.addItem({{"image/jpeg", {'x'}}});
    char* got = GET_SCRAP_PICT(&pb);
    EXPECT_EQ(got, nullptr);  // not a readable JPEG: nothing wrapped
    DISP_HDL(got);
    pb.clear();
    // The text item comes first, so the picture has to be found in a later item.
    pb.addItem({{"text/plain", {'t'}}, {"image/png", png}});
    got = GET_SCRAP_PICT(&pb);
    ASSERT_NE(got, nullptr);
    // The frame of the wrapped picture is the PNG's own size.
    EXPECT_EQ(RectangleSize(GET_PICT_RECT(got)), RectangleSize(4, 4));
    DISP_HDL(got);
}

}  // namespace

namespace {

// Picture fields reach stored pictures through the host the drawing layer installs.
TEST(PictureHosts, PictureFieldsMakeScaleAndDrawStoredPictures) {
    cLegacyPictureHost host;
    auto empty = RetainPointer<cObj>::Adopt(host.NewPicture());
    EXPECT_TRUE(host.IsPicture(empty.get()));
    EXPECT_FALSE(host.IsPicture(nullptr));

    std::vector<char> png = SolidPNG(2048, 1024, cColor::red);
    auto picture = RetainPointer<cLegacyImage>::Adopt(new cLegacyImage(png.data(), ULong(png.size())));
    auto scaled = RetainPointer<cObj>::Adopt(host.CopyScaledToFit(picture.get(), 1024, 1024, true));
    // The cast below is valid only for a stored picture, so this check has to stop the test first.
    ASSERT_TRUE(host.IsPicture(scaled.get()));
    EXPECT_EQ(static_cast<cLegacyImage*>(scaled.get())->size(), RectangleSize(1024, 512));
    EXPECT_EQ(host.CopyScaledToFit(nullptr, 10, 10, true), nullptr);

    // Options 5: kept proportions, centred; a 2:1 picture in 100 x 100 is 100 x 50.
    const Rect cell{0, 0, 100, 100};
    const Rect at = host.Destination(picture.get(), cell, 5);
    EXPECT_EQ(at.right - at.left, 100);
    EXPECT_EQ(at.bottom - at.top, 50);

    Canvas canvas{100, 100};
    // The clip is set between saving and restoring the state, so it does not outlast the drawing
    // of this field.
    host.SaveTextState(canvas.ctx());
    host.ClipToRect(canvas.ctx(), Rect{0, 0, 100, 100});
    host.DrawPicture(canvas.ctx(), picture.get(), cell, 5);
    host.RestoreTextState(canvas.ctx());
    EXPECT_GT(canvas.at(50, 50).r, 200);
    // The picture fills only rows 25 to 75 of the cell, so row 10 stays fully transparent.
    EXPECT_EQ(canvas.at(50, 10).a, 0);
}

TEST(PictureHosts, ImageDataBecomesPNG) {
    cImageToPNGHost host;
    std::vector<char> png;
    const std::vector<char> source = SolidPNG(4, 3, cColor::green);
    ASSERT_TRUE(host.ImageToPNG(source.data(), Long(source.size()), png));
    // Ensures that the comparison below has enough bytes to read.
    ASSERT_GE(png.size(), 8u);
    EXPECT_EQ(std::memcmp(png.data(), "\x89PNG", 4), 0);
    const char junk[] = "not an image at all";
    EXPECT_FALSE(host.ImageToPNG(junk, Long(sizeof junk), png));
    EXPECT_FALSE(host.ImageToPNG(nullptr, 0, png));
}

}  // namespace
