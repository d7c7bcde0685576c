// The plain records every timeline graphic is turned into before it is drawn, measured and
// hit-tested: bars laid out from a bar style, links, text blocks and pictures, all in view
// coordinates, with the defaults and the preview examples they start from. The bar point, bar
// body, data cell and item border are read from and written to the byte blocks the document
// stores; nothing here keeps a stored form of its own.
#pragma once

#include "core/cTypes.h"
#include "core/color/cZOVColor.h"
#include "document/items/rSchdlItem.h"
#include "document/styles/rBarStyle.h"
#include "viewmodel/text/rItemBorder.h"

class cDB;
class cFontMap;
class cLinkStyle;
class cStr;
class cTE;
struct rArrwHd;
struct rTInfo;

// Shapes of a bar point (negative stored kinds read as 0).
enum : Int {
    kShape_None = 0,
    kShape_Polygon = 1,
    kShape_Picture = 2,
    kShape_Rectangle = 3,
    kShape_Ellipse = 4,
    kShape_Polygon5 = 5,
    kShape_LeftHalfDisc = 6,
    kShape_RightHalfDisc = 7,
};

// The marker at the start or finish of a bar component; the 36-byte point appearance.
//   0 Int size (side of the marker square; 0 draws nothing)   2 Int fill pattern (0 not filled)
//   4 Long carried   8 Int line width (hundredths of a point)   10 Int line flag
//  12 Long carried  16 Int horizontal offset  18 Int vertical offset (positive moves up)
//  20 colour fill   28 colour line (each UInt red, green, blue, Char 16-bit flag, Char null flag)
struct rBarPoint {
    Int size = 0;
    Int fillPattern = 0;
    Int lineWidth = 0;
    Int lineFlag = 0;
    Int hOffset = 0;
    Int vOffset = 0;
    cZOVColor fillColor;
    cZOVColor lineColor;
};

// The rectangle between the start and finish x of a component; the 32-byte body appearance.
//   0 Int height (0 draws nothing)  2 Int fill pattern  4 Long carried  8 Int line width
//  10 Int frame flag (frame only when set and the width is at least 1)  12 Long carried
//  16 colour fill  24 colour line
struct rBar {
    Int height = 0;
    Int fillPattern = 0;
    Int lineWidth = 0;
    Int frameFlag = 0;
    cZOVColor fillColor;
    cZOVColor lineColor;
};

// Readers take blocks in this machine's order, or in the other one when swapped is true;
// writers write this machine's order and leave the carried bytes as they were.
rBarPoint BarPoint_From_Block(const Char* block, bool swapped = false);
void BarPoint_To_Block(const rBarPoint& point, Char* block);
rBar Bar_From_Block(const Char* block, bool swapped = false);
void Bar_To_Block(const rBar& bar, Char* block);
// The 44-byte border of a data cell or item:
//   0 Long carried  4 Int margin  6 Int frame width (hundredths)  8 Long carried  12 Int corner
//  14 Int shadow offset  16 Long carried  20 colour fill (null: not filled)  28 frame  36 shadow
rItemBorder ItemBorder_From_Block(const Char* block, bool swapped = false);
// The 24-byte text attributes: 0 Int font  2 Int size  4 Char style  5 Char vertical alignment
//   6 Int horizontal alignment  8 Int line spacing  10 six bytes carried  16 colour
rTInfo TInfo_From_Block(const Char* block, bool swapped = false);
// Writes them in that layout, native order; the six carried bytes are left as they are.
void TInfo_To_Block(const rTInfo& t, Char* block);

// The appearance of a component's start, body and finish.
inline rBarPoint Part_StartPoint(const rCOMPONENTPARTDef& p) {
    return BarPoint_From_Block(p.startAppearance);
}
inline rBarPoint Part_FinishPoint(const rCOMPONENTPARTDef& p) { return BarPoint_From_Block(p.endAppearance); }
inline rBar Part_Body(const rCOMPONENTPARTDef& p) { return Bar_From_Block(p.bodyAppearance); }
// A stored shape kind as drawn: negative kinds are none.
inline Int Part_ShapeKind(Int stored) { return stored < 0 ? Int(0) : stored; }

// The header fields of a style that the graphics read (the 23-byte header).
struct rBarStyleHeader {
    Int milestone = 0;
    int8_t revisedMode = 0;    // 1 a separate bar, 2 the shift as an extension with leaders
    int8_t revisedOffset = 0;  // subtracted from the centre y
    int8_t actualMode = 0;     // 1 a separate bar, 2 progress inside the bar
    int8_t actualOffset = 0;
    Char revisedFlags = 0;  // bit 0: show the revised component even when equal
    UInt labelFlags = 0;    // bit 0: the resource view shows the schedule labels
    // The alignment settings: the timeline and row grid values and the flags (kBarAlign_*).
    Int horzGrid = 0;
    Int vertGrid = 0;
    UInt alignFlags = 0;
};
// Alignment flags of a style: the start, the finish on the timeline grid; the bar on the row grid.
enum : UInt { kBarAlign_Start = 0x8000, kBarAlign_Finish = 0x4000, kBarAlign_Vert = 0x2000 };
rBarStyleHeader BarStyle_Header(const rBarStyle& style);
// The optional frame around a bar: its distance from the bar (the style's value at 432) and its
// line width in hundredths of a point (the first 16 bits at 434); the colour is the style's.
inline Int GetFrameMargin(const rBarStyle& style) { return style.value432; }
Int GetFrameLineWidth(const rBarStyle& style);

// Which labels a caller shows: 0 all (previews, legends and samples), 1 the schedule view's,
// 2 the resource view's assignment bars.
enum LabelMode : Int { kLabelMode_All = 0, kLabelMode_Schedule = 1, kLabelMode_Resource = 2 };

struct rGraphBar;
// Fills a label's text for one data cell of a bar.
using GraphBarLabelTextFn = void (*)(rGraphBar* bar, const rBarDataCell* cell, cStr* text);

// Flags of a graph bar.
enum : ULong {
    kGraphBar_Frame = 1u << 0,
    kGraphBar_RevisedStartDiffers = 1u << 8,
    kGraphBar_RevisedFinishDiffers = 1u << 16,
    kGraphBar_RevisedShown = 1u << 24,
};

// A bar laid out for one drawing, in view coordinates; absent coordinates are NilI and an
// absent percentage NilD. Callers fill it with values already clipped to 16 bits.
struct rGraphBar {
    rBarStyle style;  // its data-cell list points into the document
    Int startX = NilI;
    Int finishX = NilI;  // NilI for a milestone
    Int centreY = NilI;
    Int revStartX = NilI;
    Int revFinishX = NilI;
    Double percent = NilD;
    ULong flags = 0;
    UInt recordId = NilUI;
    cDB* textSource = nullptr;                // null in examples
    GraphBarLabelTextFn labelText = nullptr;  // null: CON_DATA_CELL_STR
};

// The data cells a style can really be read for: bounded by the bytes its value holds, so that
// a damaged count never reads past the block. Cell i (1-based) or null.
Int DataDisp_Count(const rBarStyle& style);
const rBarDataCell* DataDisp_Cell(const rBarStyle& style, Int i);

// A point with 32-bit coordinates: link ends may lie far outside the 16-bit view.
struct rLongPoint {
    Long v = 0;
    Long h = 0;
    bool operator==(const rLongPoint&) const = default;
};

// A link line between two graphics. Its ends and path are 32-bit; every segment is clipped to
// the area it is drawn or hit in before it becomes 16-bit.
struct rGraphLink {
    const cLinkStyle* style = nullptr;
    rLongPoint start;
    rLongPoint end;
    Int pointCount = 0;  // 2 or 4 once computed
    rLongPoint path[4];
    Int startArrowSize = 0;  // above 0: the first path point is pulled back to the arrow's base
    Int endArrowSize = 0;
};

// A text block: its stored look (the document's 88-byte item), its rectangle in view
// coordinates and the editor that holds and draws its text (or null).
struct rGraphTxt {
    rTxtItem item{};
    Rect rect{0, 0, 0, 0};
    cTE* editor = nullptr;
};

// Picture kinds of a graph picture.
enum : Int { kGraphPict_Composite = -100, kGraphPict_Legacy = -1, kGraphPict_Bitmap = -2 };

// A picture item: its header, picture kind, rectangle and data (owned by the document).
struct rGraphPict {
    rSchdlItem header{};
    Int kind = kGraphPict_Legacy;
    Rect rect = {0, 0, 0, 0};
    const char* data = nullptr;
    Long offset = 0;
    Long length = 0;
};

// The default bar point: size 15, solid, a quarter-point outline, black fill; the line colour is
// left as the caller cleared it.
void GET_DEFAULT_BarPoint(rBarPoint* point);
// The revised and actual components of the default style (the argument is not used).
void GET_DEFAULT_REVISED_COMPONENTPARTDef(rCOMPONENTPARTDef* part, Int unused);
void GET_DEFAULT_ACTUAL_COMPONENTPARTDef(rCOMPONENTPARTDef* part, Int unused);
void CLEAR_DATADISP(rBarStyle* style);
// Converts each cell's font: action 2 a style arrives in a document (font number to id), 1 it
// leaves (id to font number); with adjust the font map's use counts follow; the cells change
// only with write back.
void VDATE_DATADISP_TInfo(rBarStyle* style, Int action, bool adjust, bool writeBack, cFontMap* map);
// An example bar of the record's style in r: kind 1 a plain bar, others showing the revised
// component; the divisor insets it horizontally.
void GET_GraphBar_FOR_RECT(rGraphBar* bar, Int kind, Rect r, Int insetDivisor, Double percent);
// The label text of examples: "<file>, <field>".
void CON_DATA_CELL_STR(rGraphBar* bar, const rBarDataCell* cell, cStr* text);
// The label text of a schedule document: the cell's field of the bar's record, as display text.
void GET_VPlnDB_DATACELL_STR(rGraphBar* bar, const rBarDataCell* cell, cStr* text);
void GET_DFLT_Link_ArrwHd(rArrwHd* head, Int* width, cZOVColor& colour);
// The example link of link-style previews: from the top-left to the bottom-right of r inset by 15.
void GET_GraphLink_FOR_RECT(rGraphLink* link, Rect r);
// (v = height, h = width) of r grown by offset on every side, minus one.
Point SIZE_FROM_RECT_OFFSET(Rect r, Int offset);
// Grows an item rectangle by the item's shadow.
void GET_ITEM_ENCL_RECT(Rect* r, const rSchdlItem* item);
// The border at the head of an item record.
rItemBorder SchdlItem_Border(const rSchdlItem& item);
// The whole pixels of the item's frame line (hundredths rounded up), by which a new item's
// rectangle grows.
Int SchdlItem_BorderWidth(const rSchdlItem& item);
// The font id that a text item's look names (the first field of its attributes), and setting it.
Int TxtItem_LookFont(const rTxtItem& item);
void TxtItem_Set_LookFont(rTxtItem& item, Int font);
