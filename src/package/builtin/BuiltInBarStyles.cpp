#include <cstring>

#include "core/color/cZOVColor.h"
#include "core/stream/rTInfo.h"
#include "document/cVPlnDB.h"
#include "document/styles/rBarStyle.h"
#include "package/builtin/BuiltInContent.h"
#include "viewmodel/text/ItemDefaults.h"
#include "viewmodel/text/TInfoUtils.h"
#include "viewmodel/text/rItemBorder.h"

namespace {

constexpr Int kStyleCount = 14;
constexpr Int kNoAttr = 99;

struct rRGB {
    UInt r, g, b;
};
// A point definition: size, fill pattern, outline width in hundredths, horizontal and vertical
// offset, fill and outline colour.
struct rPointDef {
    Int size, pattern, width, h, v;
    rRGB fill, line;
};
// A bar definition: height, fill pattern, outline width, fill and outline colour.
struct rBodyDef {
    Int height, pattern, width;
    rRGB fill, line;
};
// One component part; the points are built-in point numbers (0 none).
struct rPartDef {
    Int startK;
    rPointDef start;
    rBodyDef body;
    rPointDef finish;
    Int finishK;
};
// A data cell: placement code, offset and value, file and field, date display, horizontal
// alignment (kNoAttr: the default -1).
struct rCellDef {
    Int code, offset, value;
    UInt file, field;
    bool date;
    Int attr;
};
struct rStyleDef {
    Int milestone;
    Int header[5];
    Int header14, header16;
    rPartDef parts[3];
    Int numCells;
    rCellDef cells[5];
    Int closing[3];
    rRGB color;
};

constexpr rRGB kBlue{0, 92, 183}, kPink{247, 108, 131}, kGreen{41, 189, 104}, kGrey111{111, 111, 111},
    kGrey52{52, 52, 52}, kGrey77{77, 77, 77}, kBlack{0, 0, 0};

constexpr rPartDef Plain(Int k1, Int size, Int finishSize, rRGB c, Int k2) {
    return {k1, {size, 145, 0, 0, 0, c, c}, {size, 145, 0, c, c}, {finishSize, 145, 0, 0, 0, c, c}, k2};
}
constexpr rCellDef Act17(Int code, Int offset, Int value) {
    return {code, offset, value, 4, 17, false, kNoAttr};
}

// Styles 1 to 3 differ only in the colour of their scheduled part.
constexpr rStyleDef Standard(rRGB scheduled) {
    return {0,
            {1, -9, 2, 0, 0},
            0,
            4,
            {Plain(13, 9, 9, scheduled, 14), Plain(13, 8, 8, kPink, 14), Plain(0, 7, 5, kGreen, 0)},
            1,
            {Act17(13, 0, 11)},
            {0, 0, 1},
            kBlack};
}

const rStyleDef kStyles[kStyleCount] = {
    Standard(kBlue),
    Standard({58, 140, 89}),
    Standard({76, 76, 76}),
    {0,
     {1, -9, 2, 0, 0},
     0,
     4,
     {{0,
       {9, 146, 25, 0, 0, kGrey52, kGrey111},
       {9, 146, 25, kGrey52, kGrey111},
       {9, 146, 25, 1, 0, kGrey52, kGrey111},
       0},
      {0,
       {9, 146, 25, 0, 0, {225, 98, 120}, kGrey111},
       {9, 147, 25, {225, 98, 120}, kGrey111},
       {9, 146, 25, 1, 0, {225, 98, 120}, kGrey111},
       0},
      {0,
       {9, 146, 25, 0, 0, kGreen, kGrey111},
       {9, 147, 25, kGreen, kGrey111},
       {9, 146, 25, 1, 0, kGreen, kGrey111},
       0}},
     1,
     {Act17(13, 0, 6)},
     {0, 100, 1},
     kGrey77},
    {0,
     {1, -8, 2, 0, 0},
     0,
     4,
     {{0,
       {8, 145, 25, 0, 0, {128, 64, 0}, kGrey111},
       {8, 145, 25, {128, 64, 0}, kGrey111},
       {8, 145, 25, 1, 0, {128, 64, 0}, kGrey111},
       0},
      {0,
       {7, 145, 25, 0, 0, {194, 19, 21}, kGrey111},
       {7, 147, 25, {194, 19, 21}, kGrey111},
       {7, 145, 25, 1, 0, {194, 19, 21}, kGrey111},
       0},
      {0,
       {7, 145, 25, 0, 0, kGreen, kGrey111},
       {7, 147, 25, kGreen, kGrey111},
       {7, 145, 25, 1, 0, kGreen, kGrey111},
       0}},
     5,
     {{1, -1, -3, 1, 1, true, 1},
      {3, -1, 4, 1, 3, true, kNoAttr},
      {4, -2, -3, 1, 6, true, 1},
      {6, -2, 4, 1, 8, true, kNoAttr},
      Act17(13, 0, 6)},
     {0, 100, 1},
     kGrey77},
    {0,
     {1, -8, 2, 0, 0},
     0,
     4,
     {{11,
       {7, 1, 125, 0, 0, kGrey52, kGrey52},
       {7, 147, 25, {89, 139, 254}, kGrey52},
       {7, 1, 125, 1, 0, kGrey52, kGrey52},
       11},
      {11,
       {7, 1, 125, 0, 0, {84, 84, 84}, kGrey52},
       {7, 147, 25, kPink, kGrey52},
       {7, 1, 125, 1, 0, {84, 84, 84}, kGrey52},
       11},
      {11,
       {7, 1, 125, 0, 0, {84, 84, 84}, kGrey52},
       {7, 147, 25, kGreen, kGrey52},
       {7, 1, 125, 1, 0, {84, 84, 84}, kGrey52},
       11}},
     3,
     {{3, -1, 3, 1, 21, false, kNoAttr}, {6, -2, 3, 1, 21, false, kNoAttr}, Act17(13, 0, 6)},
     {0, 100, 1},
     kGrey77},
    {0,
     {1, 0, 1, 0, 0},
     0,
     0,
     {{0,
       {13, 146, 100, 4, 0, {0, 80, 158}, {0, 80, 158}},
       {9, 146, 25, {128, 128, 254}, {0, 0, 159}},
       {13, 146, 100, 3, 0, {0, 80, 158}, {0, 80, 158}},
       8},
      {0,
       {13, 146, 100, 3, 0, {255, 98, 120}, {255, 98, 120}},
       {7, 146, 100, kPink, kPink},
       {13, 146, 100, 2, 0, {255, 98, 120}, {255, 98, 120}},
       8},
      {0,
       {13, 146, 100, 3, 0, kGreen, kGreen},
       {7, 146, 100, kGreen, kGreen},
       {13, 146, 100, 2, 0, kGreen, kGreen},
       8}},
     1,
     {Act17(13, 0, 8)},
     {0, 100, 1},
     kBlack},
    {0,
     {2, 6, 1, -6, 0},
     0,
     0,
     {{1,
       {9, 147, 50, 0, 1, {89, 139, 254}, kGrey77},
       {2, 1, 50, {163, 159, 159}, kGrey77},
       {9, 147, 50, 0, 0, {89, 139, 254}, kGrey77},
       2},
      {4,
       {7, 1, 50, 0, 0, kPink, kGrey77},
       {1, 1, 0, {127, 127, 127}, kGrey77},
       {7, 1, 50, 0, 0, kPink, kGrey77},
       4},
      {0,
       {5, 147, 50, 0, 0, kGreen, kGrey77},
       {5, 146, 0, kGreen, kGrey77},
       {5, 147, 50, 0, 0, kGreen, kGrey77},
       0}},
     1,
     {Act17(13, -1, 7)},
     {0, 100, 1},
     kGrey77},
    {0,
     {1, -6, 2, 0, 0},
     0,
     0,
     {{12,
       {15, 1, 25, 0, 0, kGrey77, kGrey77},
       {15, 147, 25, {205, 205, 205}, kGrey77},
       {15, 1, 25, 1, 0, kGrey77, kGrey77},
       12},
      {12,
       {3, 1, 25, 0, 0, {194, 19, 21}, {194, 19, 21}},
       {3, 147, 25, {194, 19, 21}, kGrey77},
       {3, 1, 25, 0, 0, {194, 19, 21}, {194, 19, 21}},
       12},
      {0,
       {3, 147, 25, 0, 0, {226, 98, 120}, kGrey77},
       {0, 147, 0, kGreen, kGrey77},
       {5, 147, 25, 0, 0, {226, 98, 120}, kGrey77},
       0}},
     2,
     {{2, 0, 0, 4, 2, false, 0}, Act17(13, 0, 6)},
     {0, 100, 1},
     kGrey77},
    {0,
     {1, -8, 1, -8, 0},
     0,
     6,
     {{10,
       {10, 147, 50, 1, -3, kGrey77, kGrey77},
       {5, 147, 50, kGrey77, kGrey77},
       {10, 147, 50, 0, -3, kGrey77, kGrey77},
       10},
      {10,
       {10, 147, 50, 1, -3, {213, 93, 113}, {213, 93, 113}},
       {5, 147, 50, {213, 93, 113}, {213, 93, 113}},
       {10, 147, 50, 0, -3, {213, 93, 113}, {213, 93, 113}},
       10},
      {10,
       {10, 147, 50, 1, -3, {44, 205, 113}, {44, 205, 113}},
       {5, 147, 50, {0, 176, 73}, {44, 205, 113}},
       {10, 147, 50, 0, -3, {44, 205, 113}, {44, 205, 113}},
       10}},
     1,
     {Act17(13, -1, 6)},
     {0, 100, 1},
     kBlack},
    {1,
     {2, 0, 2, 0, 0},
     0,
     0,
     {{4,
       {15, 147, 50, 0, 0, {18, 116, 84}, kGrey111},
       {0, 1, 50, {18, 116, 84}, kGrey111},
       {15, 147, 50, 0, 0, {18, 116, 84}, kGrey111},
       4},
      {4,
       {15, 147, 25, 0, 0, {255, 98, 120}, kGrey111},
       {1, 1, 0, kGrey111, kGrey111},
       {15, 147, 50, 0, 0, {255, 98, 120}, kGrey111},
       4},
      {0,
       {15, 147, 50, 0, 0, kGreen, kGrey111},
       {1, 147, 25, kGreen, kGrey111},
       {15, 147, 25, 0, 0, kGreen, kGrey111},
       0}},
     1,
     {Act17(11, -6, 8)},
     {0, 100, 1},
     kBlack},
    {1,
     {2, 0, 2, 0, 0},
     0,
     0,
     {{3,
       {15, 146, 50, 0, 0, {238, 135, 15}, kGrey111},
       {0, 1, 50, {238, 135, 15}, kGrey111},
       {15, 146, 50, 0, 0, {238, 135, 15}, kGrey111},
       3},
      {3,
       {15, 146, 25, 0, 0, {255, 98, 120}, kGrey111},
       {1, 1, 0, kGrey111, kGrey111},
       {15, 146, 50, 0, 0, {255, 98, 120}, kGrey111},
       3},
      {0,
       {15, 146, 50, 0, 0, {4, 160, 32}, kGrey111},
       {1, 146, 25, {4, 160, 32}, kGrey111},
       {15, 146, 25, 0, 0, {4, 160, 32}, kGrey111},
       0}},
     1,
     {Act17(11, -6, 8)},
     {0, 100, 1},
     kBlack},
    {1,
     {2, 0, 2, 0, 0},
     0,
     0,
     {{6,
       {13, 145, 50, 0, 0, {128, 0, 128}, kGrey111},
       {0, 1, 50, {128, 0, 128}, kGrey111},
       {13, 145, 50, 0, 0, {128, 0, 128}, kGrey111},
       7},
      {6,
       {13, 145, 25, 0, 0, {255, 98, 120}, kGrey111},
       {1, 1, 0, kGrey111, kGrey111},
       {13, 145, 50, 0, 0, {255, 98, 120}, kGrey111},
       6},
      {0,
       {13, 145, 50, 0, 0, {4, 160, 32}, kGrey111},
       {1, 145, 25, {4, 160, 32}, kGrey111},
       {13, 145, 25, 0, 0, {4, 160, 32}, kGrey111},
       0}},
     1,
     {Act17(11, -7, 6)},
     {0, 100, 1},
     kBlack},
    {1,
     {1, 0, 2, 0, 0},
     0,
     0,
     {{2,
       {16, 147, 175, 0, 0, {231, 90, 110}, {239, 192, 178}},
       {0, 1, 175, {231, 90, 110}, {239, 192, 178}},
       {13, 147, 175, 0, 0, {231, 90, 110}, {239, 192, 178}},
       2},
      {2,
       {16, 147, 150, 0, 0, {194, 19, 21}, {244, 107, 130}},
       {1, 1, 150, {194, 19, 21}, {244, 107, 130}},
       {13, 147, 150, 0, 0, {194, 19, 21}, {244, 107, 130}},
       2},
      {0,
       {16, 147, 50, 0, 0, {57, 175, 15}, kGrey111},
       {1, 147, 25, {57, 175, 15}, kGrey111},
       {13, 147, 25, 0, 0, {57, 175, 15}, kGrey111},
       0}},
     1,
     {Act17(11, -5, 8)},
     {0, 100, 1},
     kBlack},
};

void BuiltInBarStylesPutInt(Char* at, Int v) { std::memcpy(at, &v, 2); }

// Colour, 8 bytes: UInt red, green, blue (8-bit values), Char 16-bit flag 0, Char null flag 0.
void PutColor(Char* at, const rRGB& c) {
    BuiltInBarStylesPutInt(at, Int(c.r));
    BuiltInBarStylesPutInt(at + 2, Int(c.g));
    BuiltInBarStylesPutInt(at + 4, Int(c.b));
    at[6] = 0;
    at[7] = 0;
}

// Point definition, 36 bytes: 0 size, 2 fill pattern, 8 outline width, 10 outline flag,
// 16 horizontal offset, 18 vertical offset, 20 fill colour, 28 outline colour.
void SetPoint(Char* p, const rPointDef& d) {
    BuiltInBarStylesPutInt(p, d.size);
    BuiltInBarStylesPutInt(p + 2, d.pattern);
    BuiltInBarStylesPutInt(p + 8, d.width);
    BuiltInBarStylesPutInt(p + 10, 1);
    BuiltInBarStylesPutInt(p + 16, d.h);
    BuiltInBarStylesPutInt(p + 18, d.v);
    PutColor(p + 20, d.fill);
    PutColor(p + 28, d.line);
}

// Bar definition, 32 bytes: 0 height, 2 fill pattern, 8 outline width, 10 outline flag,
// 16 fill colour, 24 outline colour.
void SetBody(Char* p, const rBodyDef& d) {
    BuiltInBarStylesPutInt(p, d.height);
    BuiltInBarStylesPutInt(p + 2, d.pattern);
    BuiltInBarStylesPutInt(p + 8, d.width);
    BuiltInBarStylesPutInt(p + 10, 1);
    PutColor(p + 16, d.fill);
    PutColor(p + 24, d.line);
}

rBarDataCell MakeCell(const rCellDef& d) {
    rBarDataCell cell;
    cell.unused0 = 0;
    cell.anchor = Char(d.code);
    cell.vOffset = Char(int8_t(d.offset));
    cell.hOffset = Char(int8_t(d.value));
    if (d.date) {
        // The date fields' default display.
        BuiltInBarStylesPutInt(cell.displayFormat, 3);
        BuiltInBarStylesPutInt(cell.displayFormat + 2, 1);
    }
    rTInfo text;
    GET_DEFAULT_BarDataCell_TInfo(&text);
    text.hAlign = d.attr == kNoAttr ? -1 : d.attr;
    TInfo_To_Bytes(text, cell.textInfo);
    rItemBorder border;
    GET_DFLT_ItemBorder(&border);
    border.backColor = rItemBorder::NullWhite();
    ItemBorder_To_Bytes(border, cell.border);
    cell.file = d.file;
    cell.field = d.field;
    return cell;
}

UInt PointId(const rBuiltInPointIds& points, Int k) { return k >= 1 && k <= kStyleCount ? points.id[k] : 0; }

}  // namespace

void VPlnDB_Build_App_BarStyle(rBarStyle* style, Int n, Int pointIds[6], const rBuiltInPointIds& points,
                               rBarDataCell* cells) {
    for (Int i = 0; i < 6; ++i) pointIds[i] = 0;
    if (!style || n < 1 || n > kStyleCount) return;
    const rStyleDef& d = kStyles[n - 1];
    Char* h = style->header;
    BuiltInBarStylesPutInt(h, d.milestone);
    for (Int i = 0; i < 5; ++i) h[2 + i] = Char(int8_t(d.header[i]));
    BuiltInBarStylesPutInt(h + 14, d.header14);
    BuiltInBarStylesPutInt(h + 16, d.header16);
    UInt flags = 0;
    std::memcpy(&flags, h + 18, 2);
    flags = UInt((flags & 0x0FFF) | 0xE000);
    std::memcpy(h + 18, &flags, 2);
    BuiltInBarStylesPutInt(h + 20, 0);
    h[22] = 0;
    for (Int k = 0; k < 3; ++k) {
        const rPartDef& p = d.parts[k];
        rCOMPONENTPARTDef& part = style->parts[k];
        SetPoint(part.startAppearance, p.start);
        SetBody(part.bodyAppearance, p.body);
        SetPoint(part.endAppearance, p.finish);
        pointIds[2 * k] = Int(PointId(points, p.startK));
        pointIds[2 * k + 1] = Int(PointId(points, p.finishK));
    }
    for (Int i = 0; i < d.numCells; ++i) cells[i] = MakeCell(d.cells[i]);
    style->dataDisp = reinterpret_cast<const char*>(cells);
    style->dataDispOffset = 0;
    style->numDataDisp = d.numCells;
    style->dataDispSize = Int(d.numCells * kDataDispLineSize);
    // The closing values: three 16-bit values at 432, 434 and 436 of the style's block.
    style->value432 = d.closing[0];
    style->value434 = d.closing[1];
    style->value436 = d.closing[2];
    style->color = cZOVColor(d.color.r, d.color.g, d.color.b, false);
}

void VPlnDB_Build_App_BarStyles(cVPlnDB& db, bool replace, const rBuiltInPointIds* points) {
    rBuiltInPointIds named;
    if (points) {
        named = *points;
    } else {
        for (Int k = 1; k <= kStyleCount; ++k) named.id[k] = BuiltInBarPoint_Newest(db, k);
    }
    UInt first = 0;
    for (Int i = 1; i <= kStyleCount; ++i) {
        const Int n = replace ? kStyleCount + 1 - i : i;
        rBarStyle style;
        GET_DEFAULT_BarStyle(&style);
        Int ids[6];
        rBarDataCell cells[kBuiltInStyleCells];
        VPlnDB_Build_App_BarStyle(&style, n, ids, named, cells);
        const UInt id = db.VPlnDB_Add_BarStyle(&style, ids, replace ? 1 : 0, true);
        if (n == 1) first = id;
    }
    if (first != 0) db.setDefaultBarStyleId(first);
}
