/*
 * Translates the fixed byte blocks inside bar styles and schedule items into records and back, and
 * supplies defaults and sample layouts built on them. Fields sit at fixed offsets, and a reader
 * and its writer must name the same ones, so a change to one needs the same change in the other.
 * Readers can take either byte order, while writers store the machine's own. Label cells are
 * reached through DataDisp_Count and DataDisp_Cell, which hold the index within the bytes present.
 * The sample layouts fill a bar or link from a plain rectangle, without a database record.
 */
#include "views/schedule/graphics/GraphRecords.h"

#include <cmath>
#include <cstring>

#include "core/geom/Geometry.h"
#include "core/stream/rTInfo.h"
#include "core/text/cStr.h"
#include "database/db/cDB.h"
#include "database/field/rFldDisp.h"
#include "graphics/helpers/GrLib.h"
#include "viewmodel/fonts/cFontMap.h"
#include "viewmodel/text/ItemDefaults.h"
#include "viewmodel/text/TInfoUtils.h"

namespace {

// Swapped means high byte first: the bytes 1 and 2 read as 258 swapped and as 513 otherwise.
UInt Get16(const Char* p, bool swapped) {
    return swapped ? UInt((UInt(p[0]) << 8) | p[1]) : UInt(p[0] | (UInt(p[1]) << 8));
}
Int GetInt(const Char* p, bool swapped) { return Int(Get16(p, swapped)); }
// Copied bytewise because a field in a block need not be aligned for a 16-bit store.
void PutInt(Char* p, Int v) { std::memcpy(p, &v, 2); }

// Colour, 8 bytes: UInt red, green, blue, Char 16-bit flag, Char null flag.
cZOVColor GetColor(const Char* p, bool swapped) {
    cZOVColor c(Get16(p, swapped), Get16(p + 2, swapped), Get16(p + 4, swapped), p[6] != 0);
    c.SetNull(p[7] != 0);
    return c;
}
void PutColor(Char* p, const cZOVColor& c) {
    UInt r = 0, g = 0, b = 0;
    // The components are fetched in the colour's own depth and the same flag is stored beside
    // them, so GetColor rebuilds the colour as it was.
    c.GetRGBColor(&r, &g, &b, c.Is16Bit());
    std::memcpy(p, &r, 2);
    std::memcpy(p + 2, &g, 2);
    std::memcpy(p + 4, &b, 2);
    p[6] = c.Is16Bit() ? 1 : 0;
    p[7] = c.IsNull() ? 1 : 0;
}

void SetPoint(Char* block, Int size, const cZOVColor& c) {
    rBarPoint p = BarPoint_From_Block(block);
    p.size = size;
    p.fillPattern = 1;
    p.lineWidth = 0;
    p.lineFlag = 1;
    p.hOffset = 0;
    p.vOffset = 0;
    p.fillColor = c;
    p.lineColor = c;
    BarPoint_To_Block(p, block);
}
void SetBody(Char* block, Int height, const cZOVColor& c) {
    rBar b = Bar_From_Block(block);
    b.height = height;
    b.fillPattern = 1;
    b.lineWidth = 0;
    b.frameFlag = 1;
    b.fillColor = c;
    b.lineColor = c;
    Bar_To_Block(b, block);
}

}  // namespace

// Covers 36 bytes, two 8-byte colours last. Bytes 4 to 7 and 12 to 15 belong to no field here and
// are not read.
rBarPoint BarPoint_From_Block(const Char* b, bool swapped) {
    rBarPoint p;
    p.size = GetInt(b, swapped);
    p.fillPattern = GetInt(b + 2, swapped);
    p.lineWidth = GetInt(b + 8, swapped);
    p.lineFlag = GetInt(b + 10, swapped);
    p.hOffset = GetInt(b + 16, swapped);
    p.vOffset = GetInt(b + 18, swapped);
    p.fillColor = GetColor(b + 20, swapped);
    p.lineColor = GetColor(b + 28, swapped);
    return p;
}

// Bytes 4 to 7 and 12 to 15 are left alone, so decoding, changing and writing back in place keeps
// what they hold. Writing to a fresh block leaves them for the caller to set.
void BarPoint_To_Block(const rBarPoint& p, Char* b) {
    PutInt(b, p.size);
    PutInt(b + 2, p.fillPattern);
    PutInt(b + 8, p.lineWidth);
    PutInt(b + 10, p.lineFlag);
    PutInt(b + 16, p.hOffset);
    PutInt(b + 18, p.vOffset);
    PutColor(b + 20, p.fillColor);
    PutColor(b + 28, p.lineColor);
}

// Like a point's block up to byte 12, but with no offsets, so the colours start at 16 and the
// block ends at 32. Reading one kind with the other's function would take colours from the wrong
// place.
rBar Bar_From_Block(const Char* b, bool swapped) {
    rBar r;
    r.height = GetInt(b, swapped);
    r.fillPattern = GetInt(b + 2, swapped);
    r.lineWidth = GetInt(b + 8, swapped);
    r.frameFlag = GetInt(b + 10, swapped);
    r.fillColor = GetColor(b + 16, swapped);
    r.lineColor = GetColor(b + 24, swapped);
    return r;
}

void Bar_To_Block(const rBar& r, Char* b) {
    PutInt(b, r.height);
    PutInt(b + 2, r.fillPattern);
    PutInt(b + 8, r.lineWidth);
    PutInt(b + 10, r.frameFlag);
    PutColor(b + 16, r.fillColor);
    PutColor(b + 24, r.lineColor);
}

// The last colour ends at byte 44, the length SchdlItem_Border copies.
rItemBorder ItemBorder_From_Block(const Char* b, bool swapped) {
    rItemBorder r;
    r.backMargin = GetInt(b + 4, swapped);
    r.lineSize = GetInt(b + 6, swapped);
    r.cornerRadius = GetInt(b + 12, swapped);
    r.shadowSize = GetInt(b + 14, swapped);
    r.backColor = GetColor(b + 20, swapped);
    r.lineColor = GetColor(b + 28, swapped);
    r.shadowColor = GetColor(b + 36, swapped);
    return r;
}

rTInfo TInfo_From_Block(const Char* b, bool swapped) {
    rTInfo t;
    t.font = GetInt(b, swapped);
    t.size = GetInt(b + 2, swapped);
    // Style and vertical alignment are single bytes, so the byte order does not touch them.
    t.style = b[4];
    t.vAlign = b[5];
    t.hAlign = GetInt(b + 6, swapped);
    t.lineSpacing = GetInt(b + 8, swapped);
    t.color = GetColor(b + 16, swapped);
    return t;
}

void TInfo_To_Block(const rTInfo& t, Char* b) {
    std::memcpy(b, &t.font, 2);
    std::memcpy(b + 2, &t.size, 2);
    b[4] = t.style;
    b[5] = t.vAlign;
    std::memcpy(b + 6, &t.hAlign, 2);
    std::memcpy(b + 8, &t.lineSpacing, 2);
    // Bytes 16 to 23 take the same colour layout that GetColor reads; bytes 10 to 15 are not
    // written.
    UInt r = 0, g = 0, bl = 0;
    t.color.GetRGBColor(&r, &g, &bl, t.color.Is16Bit());
    std::memcpy(b + 16, &r, 2);
    std::memcpy(b + 18, &g, 2);
    std::memcpy(b + 20, &bl, 2);
    b[22] = t.color.Is16Bit() ? 1 : 0;
    b[23] = t.color.IsNull() ? 1 : 0;
}

rBarStyleHeader BarStyle_Header(const rBarStyle& s) {
    rBarStyleHeader h;
    const Char* b = s.header;
    h.milestone = GetInt(b, false);
    // Modes and offsets are signed bytes: a stored 254 reads as -2. Without the cast it would stay
    // 254.
    h.revisedMode = int8_t(b[2]);
    h.revisedOffset = int8_t(b[3]);
    h.actualMode = int8_t(b[4]);
    h.actualOffset = int8_t(b[5]);
    h.revisedFlags = b[6];
    h.labelFlags = Get16(b + 20, false);
    h.horzGrid = GetInt(b + 14, false);
    h.vertGrid = GetInt(b + 16, false);
    h.alignFlags = Get16(b + 18, false);
    return h;
}

Int GetFrameLineWidth(const rBarStyle& s) { return s.value434; }

Int DataDisp_Count(const rBarStyle& s) {
    if (!s.dataDisp || s.numDataDisp <= 0 || s.dataDispOffset < 0 || s.dataDispSize <= 0) return 0;
    // The byte length counts from the first cell.
    const Long room = Long(s.dataDispSize) / kDataDispLineSize;
    if (room <= 0) return 0;
    return Int(room < s.numDataDisp ? room : s.numDataDisp);
}

// Cells count from 1, and an index outside the count gives null. The pointer leads into the
// style's data and is valid only as long as that is.
const rBarDataCell* DataDisp_Cell(const rBarStyle& s, Int i) {
    if (i < 1 || i > DataDisp_Count(s)) return nullptr;
    return reinterpret_cast<const rBarDataCell*>(s.dataDisp + s.dataDispOffset + (i - 1) * kDataDispLineSize);
}

// The line colour is the one field not set here, so it stays as the caller had it.
void GET_DEFAULT_BarPoint(rBarPoint* p) {
    if (!p) return;
    p->size = 15;
    p->fillPattern = 1;
    p->lineWidth = 25;
    p->lineFlag = 1;
    p->hOffset = 0;
    p->vOffset = 0;
    p->fillColor = cZOVColor::black;
}

void GET_DEFAULT_REVISED_COMPONENTPARTDef(rCOMPONENTPARTDef* part, Int) {
    if (!part) return;
    // The general defaults come first, since the calls below replace only the three appearance
    // blocks and leave the shapes from here.
    GET_DEFAULT_COMPONENTPARTDef(part);
    const cZOVColor c(127, 207, 183, false);
    SetPoint(part->startAppearance, 7, c);
    SetPoint(part->endAppearance, 7, c);
    SetBody(part->bodyAppearance, 7, c);
}

void GET_DEFAULT_ACTUAL_COMPONENTPARTDef(rCOMPONENTPARTDef* part, Int) {
    if (!part) return;
    GET_DEFAULT_COMPONENTPARTDef(part);
    const cZOVColor c(226, 98, 120, false);
    // The actual part also sets its own shapes, and its end marker is smaller, 5 against 7.
    part->startShape = 0;
    part->endShape = 5;
    SetPoint(part->startAppearance, 7, c);
    SetPoint(part->endAppearance, 5, c);
    SetBody(part->bodyAppearance, 7, c);
}

void CLEAR_DATADISP(rBarStyle* s) {
    // Zeroing the count is enough for DataDisp_Count to report no cells; the cell bytes and the
    // pointer to them are not touched.
    if (s) s->numDataDisp = 0;
}

void VDATE_DATADISP_TInfo(rBarStyle* s, Int action, bool adjust, bool writeBack, cFontMap* map) {
    if (!s || !map) return;
    const Int n = DataDisp_Count(*s);
    for (Int i = 1; i <= n; ++i) {
        // The cells live in the document's record buffer; the style only points into it.
        auto* cell = const_cast<rBarDataCell*>(DataDisp_Cell(*s, i));
        Int font = 0;
        std::memcpy(&font, cell->textInfo, 2);
        Int converted = font;
        // Action 2 turns a font number into a map id and action 1 turns an id back into a number;
        // any other action keeps the value. Adjusting the map is separate from writing back, so a
        // caller can do either alone. With writeBack the cells themselves change, so a second run
        // would convert values already converted.
        if (action == 2) {
            converted = map->FontMap_New_TFont_ID(font);
            if (adjust) map->FontMap_Inc_ID(converted, font);
        } else if (action == 1) {
            converted = map->FontMap_FontNum(font);
            if (adjust) map->FontMap_Dec_ID(font);
        }
        if (writeBack) std::memcpy(cell->textInfo, &converted, 2);
    }
}

void GET_GraphBar_FOR_RECT(rGraphBar* bar, Int kind, Rect r, Int divisor, Double percent) {
    if (!bar) return;
    const rBarStyleHeader h = BarStyle_Header(bar->style);
    const bool milestone = h.milestone != 0;
    bar->recordId = NilUI;
    bar->textSource = nullptr;
    bar->labelText = CON_DATA_CELL_STR;
    bar->flags &= 0xFFu;
    // The divisor sets how far the ends are drawn in: from 0 to 101 with divisor 10, d is 10 and
    // the bar runs from 10 to 91. A divisor of 0 uses the full width.
    const Int d = divisor != 0 ? Int((r.right - 1 - r.left) / divisor) : Int(0);
    bar->startX = Int(r.left + d);
    bar->finishX = Int(r.right - d);
    bar->revStartX = NilI;
    bar->revFinishX = NilI;
    if (kind == 1) {
        bar->centreY = Int((r.top + r.bottom - 1) / 2);
        if (milestone) {
            // A milestone has one marker only: the finish is set to nil and the start goes to the
            // middle, 50 for a rectangle from 0 to 101.
            bar->finishX = NilI;
            bar->startX = Int((r.left + r.right - 1) / 2);
        }
    } else if (h.revisedMode == 2) {
        if (milestone) {
            // Scheduled and revised milestones stand about a third in from either side: from 0 to
            // 91 they land at 29 and 60.
            bar->startX = Int(r.left + (r.right - r.left - 1) / 3 - 1);
            bar->revStartX = Int(r.right - (r.right - 1 - r.left) / 3 - 1);
            bar->finishX = NilI;
        } else {
            bar->revStartX = Int((r.left + r.right - 1) / 2);
        }
        bar->flags |= kGraphBar_RevisedStartDiffers;
        // Puts the bar about two thirds down: from 0 to 31 the centre is 31 - 10 - 1 = 20.
        bar->centreY = Int(r.bottom - (r.bottom - 1 - r.top) / 3 - 1);
    } else if (h.revisedMode == 1) {
        if (milestone) {
            bar->startX = Int((r.left + r.right - 1) / 2);
            bar->finishX = NilI;
        }
        bar->flags |= kGraphBar_RevisedShown;
        // In this mode the revised dates equal the scheduled ones, a nil milestone finish
        // included, so the copy has to follow the milestone case.
        bar->revStartX = bar->startX;
        bar->revFinishX = bar->finishX;
        bar->centreY = Int((r.top + r.bottom - 1) / 2);
    }
    bar->percent = percent;
    // The mask at the top kept only the low eight bits and this one drops them, so no flag of the
    // caller's survives.
    bar->flags &= ~ULong(0xFF);
    CLEAR_DATADISP(&bar->style);
}

// Labels a cell by its numbers, needing no record: file 1 and field 12 append "1, 12" to what the
// text already holds.
void CON_DATA_CELL_STR(rGraphBar*, const rBarDataCell* cell, cStr* text) {
    if (!cell || !text) return;
    text->Str_Cat_Long(Long(cell->file));
    text->Str_Cat(", ");
    text->Str_Cat_Long(Long(cell->field));
}

void GET_VPlnDB_DATACELL_STR(rGraphBar* bar, const rBarDataCell* cell, cStr* text) {
    // A bar laid out by GET_GraphBar_FOR_RECT has no text source, so it gets no text here.
    if (!bar || !cell || !text || !bar->textSource) return;
    rFldDisp format;
    std::memcpy(format.bytes, cell->displayFormat, sizeof format.bytes);
    // The bar's record is in the bars file; a cell of another file (the activity's fields) is
    // reached through the bar's link to it.
    constexpr UInt kBarsFile = 1;
    bar->textSource->DB_Cpy_ValueStr(kBarsFile, cell->file, cell->field, bar->recordId, &format, text);
}

void GET_DFLT_Link_ArrwHd(rArrwHd* head, Int* width, cZOVColor& colour) {
    if (head) {
        // Half of the opening: pi / 6 is 30 degrees, so the head opens to 60.
        head->halfAngle = M_PI / 6.0;
        head->length = 8;
        head->notch = 0;
    }
    if (width) *width = 1;
    colour = cZOVColor::black;
}

void GET_GraphLink_FOR_RECT(rGraphLink* link, Rect r) {
    if (!link) return;
    INSET_RECT(&r, 15, 15);
    link->start = {r.top, r.left};
    // Right and bottom lie one past the last pixel, hence the 1 taken off. A rectangle 100 high
    // and 200 wide from 0 gives a link from v 15, h 15 to v 84, h 184.
    link->end = {Long(r.bottom - 1), Long(r.right - 1)};
    link->startArrowSize = 0;
    link->endArrowSize = 0;
}

Point SIZE_FROM_RECT_OFFSET(Rect r, Int offset) {
    // The offset counts on both sides, and the result is a distance from first to last pixel:
    // height 10 with offset 2 gives 13.
    return Point{Int(r.bottom - r.top + 2 * offset - 1), Int(r.right - r.left + 2 * offset - 1)};
}

rItemBorder SchdlItem_Border(const rSchdlItem& item) {
    Char block[44];
    // The border block is the first 44 bytes of the item, so nothing may be put before it in the
    // record.
    std::memcpy(block, &item, sizeof block);
    return ItemBorder_From_Block(block);
}

Int SchdlItem_BorderWidth(const rSchdlItem& item) {
    const rItemBorder b = SchdlItem_Border(item);
    // Rounds hundredths up to whole units: 25 and 100 give 1, 101 gives 2.
    return b.lineSize > 0 ? Int((b.lineSize + 99) / 100) : Int(0);
}

Int TxtItem_LookFont(const rTxtItem& item) {
    Int font = 0;
    // The font is the first field of the text block, the same two bytes TInfo_From_Block reads.
    std::memcpy(&font, item.textInfo, sizeof font);
    return font;
}

void TxtItem_Set_LookFont(rTxtItem& item, Int font) { std::memcpy(item.textInfo, &font, sizeof font); }

void GET_ITEM_ENCL_RECT(Rect* r, const rSchdlItem* item) {
    if (!r || !item) return;
    const Int shadow = SchdlItem_Border(*item).shadowSize;
    // DRAW_ITEM_BORDER shifts the shadow right and down, so only those two edges move out.
    if (shadow > 0) {
        r->bottom = Int(r->bottom + shadow);
        r->right = Int(r->right + shadow);
    }
}
