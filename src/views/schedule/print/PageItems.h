// What the printed pages read of a page item's record (text blocks file 2, pictures file 3 with
// placement kind 2): its page range, its stamp kind and display options, and its position.
#pragma once

#include "core/cTypes.h"
#include "document/items/rSchdlItem.h"

// Placement kind (low byte of the item's placement word) of an item placed on printed pages.
inline constexpr Int kPgItem_Placement = 2;

// Page range, in the item header: first page at offset 50, last page at 52.
inline constexpr Int kPgItem_AllPages = -1;
inline constexpr Int kPgItem_OnePage = -2;
inline Int PgItem_FirstPage(const rSchdlItem& h) { return h.value50; }
inline Int PgItem_LastPage(const rSchdlItem& h) { return h.value52; }

// Stamp kinds of a text item: its 16-bit field at offset 84 (0 an ordinary text item).
enum : Int {
    kPgStamp_None = 0,
    kPgStamp_PageNumber = 1,
    kPgStamp_Date = 2,
    kPgStamp_Time = 3,
    kPgStamp_FileName = 4,
};
inline Int PgItem_StampKind(const rTxtItem& item) { return Int(item.value84 & 0xFF); }

// The display options of a stamp, the text item's 16-bit field at offset 86. Page number: the
// low byte 0 the number alone, bit 0 a label before it, any higher bit also the page count.
// Date: the high byte the output type, the low byte the form. Time: the low byte the format.
struct rTxtIDispBits {
    UInt bits = 0;
    Int Low() const { return Int(bits & 0xFF); }
    Int High() const { return Int((bits >> 8) & 0xFF); }
};
inline rTxtIDispBits PgItem_DispBits(const rTxtItem& item) { return rTxtIDispBits{UInt(item.value86)}; }

// Field 1 of a page item holds its top-left corner in the page frame as one 32-bit value:
// x in the high half, y in the low half.
inline Point PgItem_Pos_From_Long(Long value) {
    return Point{Int(int16_t(ULong(value) & 0xFFFF)), Int(int16_t((ULong(value) >> 16) & 0xFFFF))};
}
inline Long PgItem_Long_From_Pos(Int x, Int y) { return Long((ULong(UInt(x)) << 16) | ULong(UInt(y))); }
