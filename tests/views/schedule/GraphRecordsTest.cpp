/*
 * Checks how the schedule's point, bar, border and text records are read from fixed byte blocks,
 * written back, filled with defaults and laid out in a rectangle. Image builds a block in a chosen
 * byte order, and the readers decode it with a flag telling whether that order differs from the
 * host's. SameColor compares colours throughout, null flag included. The default makers are
 * checked one by one and then against the parts of the default bar style. In the font test, the
 * calls on one font map build on each other, so their order matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "core/geom/Geometry.h"
#include "core/stream/rTInfo.h"
#include "core/text/cStr.h"
#include "graphics/helpers/GrLib.h"
#include "viewmodel/fonts/cFontMap.h"
#include "viewmodel/text/ItemDefaults.h"
#include "views/ViewsTestSupport.h"
#include "views/schedule/graphics/GraphRecords.h"

namespace {

// A byte image written field by field in either order.
struct Image {
    // Starts out as 0xEE in each byte, so a reader that looks at an offset the test did not write
    // gets a conspicuous value instead of a plausible zero.
    std::vector<Char> bytes;
    bool big;
    Image(size_t n, bool bigEndian) : bytes(n, 0xEE), big(bigEndian) {}
    // Goes through UInt so that negative values are stored in two's complement: -3 ends in 0xFFFD,
    // giving a high byte 0xFF and a low byte 0xFD. The high byte lands at the lower offset only
    // for a big-endian image.
    void i16(size_t at, int v) {
        const UInt u = UInt(v);
        bytes[at + (big ? 0 : 1)] = Char(u >> 8);
        bytes[at + (big ? 1 : 0)] = Char(u & 0xFF);
    }
    // A colour takes eight bytes: three 16-bit components, then one byte telling whether they use
    // the full 16-bit scale, then the null flag. The two flags are single bytes, so the image's
    // byte order does not touch them.
    void color(size_t at, int r, int g, int b, bool sixteen, bool null) {
        i16(at, r);
        i16(at + 2, g);
        i16(at + 4, b);
        bytes[at + 6] = sixteen;
        bytes[at + 7] = null;
    }
};

// The null flag is compared as well as the components, so a null colour matches only when the
// caller passes true, even if its red, green and blue are right.
bool SameColor(const cZOVColor& c, UInt r, UInt g, UInt b, bool null = false) {
    UInt cr = 0, cg = 0, cb = 0;
    c.GetRGBColor(&cr, &cg, &cb, false);
    return cr == r && cg == g && cb == b && c.IsNull() == null;
}

constexpr bool kNativeIsBig = std::endian::native == std::endian::big;

}  // namespace

// Every stored record reads the same from an image in either byte order.
TEST(GraphRecords, StoredBlocksReadInBothByteOrders) {
    for (bool big : {false, true}) {
        SCOPED_TRACE(big ? "big-endian image" : "little-endian image");
        // Swapping is relative to the host: on a little-endian machine the big-endian image is the
        // swapped one. One of the two passes therefore takes the swapping path on either kind of
        // host.
        const bool swapped = big != kNativeIsBig;
        Image point(36, big);
        point.i16(0, 15);
        point.i16(2, 3);
        point.i16(8, 125);
        point.i16(10, 1);
        // A negative offset shows that the reader extends the sign of a 16-bit value after
        // swapping; read as unsigned, -3 would come back as 65533.
        point.i16(16, -3);
        point.i16(18, 4);
        point.color(20, 10, 20, 30, false, false);
        point.color(28, 200, 100, 50, false, true);
        const rBarPoint p = BarPoint_From_Block(point.bytes.data(), swapped);
        EXPECT_EQ(p.size, 15);
        EXPECT_EQ(p.fillPattern, 3);
        EXPECT_EQ(p.lineWidth, 125);
        EXPECT_EQ(p.lineFlag, 1);
        EXPECT_EQ(p.hOffset, -3);
        EXPECT_EQ(p.vOffset, 4);
        EXPECT_TRUE(SameColor(p.fillColor, 10, 20, 30));
        EXPECT_TRUE(SameColor(p.lineColor, 200, 100, 50, true));

        Image body(32, big);
        body.i16(0, 8);
        body.i16(2, 146);
        body.i16(8, 50);
        body.i16(10, 1);
        body.color(16, 147, 167, 206, false, false);
        // Components on the 16-bit scale come back on the 8-bit one: 0x8000 has the high byte
        // 0x80, which is the 128 expected below.
        body.color(24, 0x8000, 0x8000, 0x8000, true, false);
        const rBar b = Bar_From_Block(body.bytes.data(), swapped);
        EXPECT_EQ(b.height, 8);
        EXPECT_EQ(b.fillPattern, 146);
        EXPECT_EQ(b.lineWidth, 50);
        EXPECT_EQ(b.frameFlag, 1);
        EXPECT_TRUE(SameColor(b.fillColor, 147, 167, 206));
        EXPECT_TRUE(SameColor(b.lineColor, 128, 128, 128));

        Image border(44, big);
        border.i16(4, 3);
        border.i16(6, 75);
        border.i16(12, 4);
        border.i16(14, 2);
        border.color(20, 255, 255, 255, false, true);
        border.color(28, 1, 2, 3, false, false);
        border.color(36, 4, 5, 6, false, false);
        const rItemBorder ib = ItemBorder_From_Block(border.bytes.data(), swapped);
        EXPECT_EQ(ib.backMargin, 3);
        EXPECT_EQ(ib.lineSize, 75);
        EXPECT_EQ(ib.cornerRadius, 4);
        EXPECT_EQ(ib.shadowSize, 2);
        EXPECT_TRUE(SameColor(ib.backColor, 255, 255, 255, true));
        EXPECT_TRUE(SameColor(ib.lineColor, 1, 2, 3));
        EXPECT_TRUE(SameColor(ib.shadowColor, 4, 5, 6));

        Image text(24, big);
        text.i16(0, 7);
        text.i16(2, 9);
        // Style and vertical alignment are one byte each and sit at the same offsets in both
        // images; the fields around them are 16-bit and depend on the order.
        text.bytes[4] = 1;
        text.bytes[5] = 2;
        text.i16(6, -1);
        text.i16(8, -2);
        text.color(16, 0, 0, 255, false, false);
        const rTInfo t = TInfo_From_Block(text.bytes.data(), swapped);
        EXPECT_EQ(t.font, 7);
        EXPECT_EQ(t.size, 9);
        EXPECT_EQ(t.style, 1);
        EXPECT_EQ(t.vAlign, 2);
        EXPECT_EQ(t.hAlign, -1);
        EXPECT_EQ(t.lineSpacing, -2);
        EXPECT_TRUE(SameColor(t.color, 0, 0, 255));
    }
}

// Writing a point or body changes only its own fields: the carried bytes stay.
TEST(GraphRecords, WritersKeepTheCarriedBytes) {
    Char point[36];
    std::memset(point, 0x5A, sizeof point);
    rBarPoint p;
    p.size = 9;
    BarPoint_To_Block(p, point);
    // These two groups of four bytes belong to no field of the record. They have to survive a
    // write, so a writer may not clear the block or copy a whole structure over it.
    for (int at : {4, 5, 6, 7, 12, 13, 14, 15}) EXPECT_EQ(point[at], 0x5A) << at;
    const rBarPoint back = BarPoint_From_Block(point);
    EXPECT_EQ(back.size, 9);
    Char body[32];
    std::memset(body, 0x5A, sizeof body);
    Bar_To_Block(rBar(), body);
    for (int at : {4, 5, 6, 7, 12, 13, 14, 15}) EXPECT_EQ(body[at], 0x5A) << at;
}

TEST(GraphRecords, Defaults) {
    rItemBorder border;
    // Set to null beforehand, so that the check for a white colour that is not null proves the
    // call replaced it.
    border.backColor = cZOVColor::nullColor;
    GET_DFLT_ItemBorder(&border);
    EXPECT_EQ(border.backMargin, 1);
    EXPECT_EQ(border.lineSize, 50);
    EXPECT_EQ(border.cornerRadius, 0);
    EXPECT_EQ(border.shadowSize, 2);
    EXPECT_TRUE(SameColor(border.backColor, 255, 255, 255, false));
    EXPECT_TRUE(SameColor(border.lineColor, 128, 128, 128));
    EXPECT_TRUE(SameColor(border.shadowColor, 128, 128, 128));

    rBarPoint point;
    // Unlike the border's colours, a point's line colour is left to the caller: the value set here
    // must still be there after the call.
    point.lineColor = cZOVColor(1, 2, 3, false);
    GET_DEFAULT_BarPoint(&point);
    EXPECT_EQ(point.size, 15);
    EXPECT_EQ(point.fillPattern, 1);
    EXPECT_EQ(point.lineWidth, 25);
    EXPECT_EQ(point.lineFlag, 1);
    EXPECT_TRUE(SameColor(point.fillColor, 0, 0, 0));
    EXPECT_TRUE(SameColor(point.lineColor, 1, 2, 3));

    // The lambdas give the three makers one signature, since two of them take a further argument.
    // The cases stand in the order of the default style's parts, because the loop uses the same
    // index for both.
    struct Case {
        const char* name;
        void (*make)(rCOMPONENTPARTDef*);
        Int startShape, endShape, startSize, height, endSize;
        UInt r, g, b;
    } cases[] = {
        {"scheduled", [](rCOMPONENTPARTDef* p) { GET_DEFAULT_COMPONENTPARTDef(p); }, 5, 5, 8, 8, 8, 147, 167,
         206},
        {"revised", [](rCOMPONENTPARTDef* p) { GET_DEFAULT_REVISED_COMPONENTPARTDef(p, 0); }, 5, 5, 7, 7, 7,
         127, 207, 183},
        {"actual", [](rCOMPONENTPARTDef* p) { GET_DEFAULT_ACTUAL_COMPONENTPARTDef(p, 0); }, 0, 5, 7, 7, 5,
         226, 98, 120},
    };
    rBarStyle style;
    GET_DEFAULT_BarStyle(&style);
    for (int k = 0; k < 3; ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(c.name);
        rCOMPONENTPARTDef part;
        c.make(&part);
        EXPECT_EQ(part.startShape, c.startShape);
        EXPECT_EQ(part.endShape, c.endShape);
        EXPECT_EQ(part.startData, nullptr);
        // The part's own endSize stays 0 even where the finish point is 8, 7 or 5 high; those
        // sizes are read from the appearance blocks through Part_FinishPoint.
        EXPECT_EQ(part.endSize, 0);
        EXPECT_EQ(Part_StartPoint(part).size, c.startSize);
        EXPECT_EQ(Part_Body(part).height, c.height);
        EXPECT_EQ(Part_FinishPoint(part).size, c.endSize);
        EXPECT_EQ(Part_Body(part).frameFlag, 1);
        EXPECT_EQ(Part_Body(part).lineWidth, 0);
        EXPECT_TRUE(SameColor(Part_Body(part).fillColor, c.r, c.g, c.b));
        EXPECT_TRUE(SameColor(Part_FinishPoint(part).lineColor, c.r, c.g, c.b));
        // The default style is made of the same three components.
        EXPECT_EQ(std::memcmp(style.parts[k].bodyAppearance, part.bodyAppearance, 32), 0);
        EXPECT_EQ(std::memcmp(style.parts[k].startAppearance, part.startAppearance, 36), 0);
        EXPECT_EQ(style.parts[k].startShape, part.startShape);
    }
    const rBarStyleHeader h = BarStyle_Header(style);
    EXPECT_EQ(h.milestone, 0);
    EXPECT_EQ(h.revisedMode, 1);
    EXPECT_EQ(h.revisedOffset, -8);
    EXPECT_EQ(h.actualMode, 2);
    EXPECT_EQ(GetFrameMargin(style), 0);
    EXPECT_EQ(GetFrameLineWidth(style), 0);

    rArrwHd head;
    Int width = 0;
    // Red and a width of 0 differ from the defaults, so the checks below fail if the call leaves
    // either output alone.
    cZOVColor colour = cZOVColor::red;
    GET_DFLT_Link_ArrwHd(&head, &width, colour);
    EXPECT_DOUBLE_EQ(head.halfAngle, M_PI / 6);
    EXPECT_EQ(head.length, 8);
    EXPECT_EQ(width, 1);
    EXPECT_TRUE(SameColor(colour, 0, 0, 0));
}

TEST(GraphRecords, ExampleBarsInARectangle) {
    const Rect r{0, 0, 30, 101};  // top, left, bottom, right
    rGraphBar bar;
    GET_DEFAULT_BarStyle(&bar.style);
    rBarDataCell cells[1] = {viewstest::MakeCell(1)};
    viewstest::SetCells(bar.style, cells, 1);
    // All bits are set so that the later check for 0 proves that the call clears the flags rather
    // than adding to them.
    bar.flags = 0xFFFFFFFF;
    GET_GraphBar_FOR_RECT(&bar, 1, r, 4, 25);
    EXPECT_EQ(bar.startX, 25);  // inset (100 / 4)
    // The inset is taken from both sides: 0 + 25 on the left and 101 - 25 = 76 on the right.
    EXPECT_EQ(bar.finishX, 76);
    EXPECT_EQ(bar.centreY, 14);
    EXPECT_EQ(bar.flags, 0u);
    EXPECT_EQ(bar.percent, 25);
    EXPECT_EQ(bar.recordId, NilUI);
    EXPECT_EQ(bar.labelText, &CON_DATA_CELL_STR);
    EXPECT_EQ(bar.style.numDataDisp, 0);

    // A milestone style of kind 1: one start x at the middle, no finish x.
    bar.style.setKind(kBarStyle_Milestone);
    GET_GraphBar_FOR_RECT(&bar, 1, r, 4, NilD);
    EXPECT_EQ(bar.startX, 50);
    EXPECT_EQ(bar.finishX, NilI);

    // Kind 2 with the revised component as a separate bar.
    bar.style.setKind(kBarStyle_Bar);
    GET_GraphBar_FOR_RECT(&bar, 2, r, 0, NilD);
    EXPECT_EQ(bar.revStartX, bar.startX);
    EXPECT_EQ(bar.revFinishX, bar.finishX);
    EXPECT_EQ(bar.flags & kGraphBar_RevisedShown, kGraphBar_RevisedShown);
    // And as the shift shown by an extension.
    bar.style.header[2] = 2;
    GET_GraphBar_FOR_RECT(&bar, 2, r, 0, NilD);
    // The shift form moves the revised start to the middle, 50, away from the bar's own start, and
    // reports it by a different flag than the separate bar above.
    EXPECT_EQ(bar.revStartX, 50);
    EXPECT_EQ(bar.flags & kGraphBar_RevisedStartDiffers, kGraphBar_RevisedStartDiffers);
    // Integer division gives 30 - 9 - 1 = 20, lower than the 14 of the plain example.
    EXPECT_EQ(bar.centreY, 30 - 29 / 3 - 1);

    cStr text("x");
    CON_DATA_CELL_STR(&bar, &cells[0], &text);
    std::string s;
    text.Str_Get(s);
    // The cell's text is appended to what the string already holds, so the "x" stays in front.
    EXPECT_EQ(s, "x1, 1");
}

TEST(GraphRecords, ItemHelpers) {
    const Point size = SIZE_FROM_RECT_OFFSET(Rect{10, 20, 30, 60}, 2);
    // The rectangle is 20 high and 40 wide; an offset of 2 adds 3 to each, giving 23 and 43.
    EXPECT_EQ(size.v, 23);
    EXPECT_EQ(size.h, 43);
    rSchdlItem item{};
    GET_DFLT_SchedItem(&item, Int(sizeof item));
    EXPECT_EQ(SchdlItem_Border(item).shadowSize, 2);
    Rect r{10, 20, 30, 60};
    GET_ITEM_ENCL_RECT(&r, &item);
    // Only the bottom and right edges are checked to grow, by 2 each, the same amount as the
    // default border's shadow size.
    EXPECT_EQ(r.bottom, 32);
    EXPECT_EQ(r.right, 62);
}

// Converting the labels' fonts with write back off changes only the font map's use counts.
TEST(GraphRecords, LabelFontsConvertThroughTheFontMap) {
    cFontMap* map = new cFontMap;
    rBarDataCell cells[2] = {viewstest::MakeCell(1), viewstest::MakeCell(3)};
    const Int font = 1234;
    // The font id occupies the first two bytes of a cell's text information, hence the length 2
    // here and in the reads below.
    for (rBarDataCell& c : cells) std::memcpy(c.textInfo, &font, 2);
    rBarStyle style;
    viewstest::SetCells(style, cells, 2);
    // The first number picks the direction, 2 for font to map id and 1 for the way back; it is no
    // cell count. The first flag adjusts the use counts and the second writes the ids into the
    // cells. Here both cells are counted, but keep 1234.
    VDATE_DATADISP_TInfo(&style, 2, true, false, map);
    Int stored = 0;
    std::memcpy(&stored, cells[0].textInfo, 2);
    EXPECT_EQ(stored, font);
    const Int id = map->FontMap_FontID(font);
    ASSERT_GT(id, 0);
    EXPECT_EQ(map->FontMap_Use_Count(id), 2);
    // Now the ids are written without counting again, so the count stays at the 2 from the first
    // call.
    VDATE_DATADISP_TInfo(&style, 2, false, true, map);
    std::memcpy(&stored, cells[1].textInfo, 2);
    EXPECT_EQ(stored, id);
    EXPECT_EQ(map->FontMap_Use_Count(id), 2);
    // The way back restores the font and releases both uses, taking the count from 2 to 0.
    VDATE_DATADISP_TInfo(&style, 1, true, true, map);
    std::memcpy(&stored, cells[1].textInfo, 2);
    EXPECT_EQ(stored, font);
    EXPECT_EQ(map->FontMap_Use_Count(id), 0);
    DISP_Obj(map);
}
