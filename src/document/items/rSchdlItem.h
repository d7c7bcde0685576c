// The free items of the chart (text blocks and pictures) as their records store them, and the
// leader lines that an item draws to a moment on a row or to a bar.
#pragma once

#include <cstddef>
#include <type_traits>

#include "core/cTypes.h"
#include "core/date/rMoment.h"

class cLinkStyle;

// Three 16-bit colour components in an 8-byte group (the last two bytes are carried).
struct rItemColor {
    UInt part[3];
    UInt reserved;
};

// Item header, 60 bytes, the record's byte order (item records are field 4 of files 2 and 3).
// The values without a name are carried unchanged.
//   0  Long  border value        4  UInt, Int      8  Long       12  UInt, UInt
//  16  Long                      20  three 8-byte colour groups (three 16-bit halves each)
//  44  Point position            48  Int placement kind (0 or 2)
//  50  Int   52 Int   54 UInt   56 UInt   58 Int
struct rSchdlItem {
    Long border0;
    UInt border4;
    Int border6;
    Long border8;
    UInt border12;
    UInt border14;
    Long border16;
    rItemColor colors[3];
    Point position;
    Int placement;
    Int value50;
    Int value52;
    UInt value54;
    UInt value56;
    Int value58;
};

// Text-block item, 88 bytes: the header, the 24-byte text info as the record holds it
// (form "iicciiCiA"), two 16-bit values at 84 and 86.
struct rTxtItem {
    rSchdlItem header;
    Char textInfo[24];
    Int value84;
    Int value86;
};

// Picture item, 84 bytes: the header, the picture kind at 60, ten 16-bit values at 62 and two
// bytes at 82. The picture's data is field 5 of its record.
struct rPictItem {
    rSchdlItem header;
    UInt kind;
    Int values[10];
    Char tail[2];
};

// Picture kinds.
enum : UInt {
    kPict_Platform = 65535,
    kPict_BitmapFile = 65534,
    kPict_Composite = 65436,  // legends and the like
};

static_assert(std::is_trivially_copyable_v<rSchdlItem> && sizeof(rSchdlItem) == 60);
static_assert(std::is_trivially_copyable_v<rTxtItem> && sizeof(rTxtItem) == 88);
static_assert(std::is_trivially_copyable_v<rPictItem> && sizeof(rPictItem) == 84);
static_assert(offsetof(rSchdlItem, position) == 44 && offsetof(rSchdlItem, placement) == 48);
static_assert(offsetof(rTxtItem, textInfo) == 60 && offsetof(rPictItem, kind) == 60);

// Leader kinds.
enum : Int {
    kLeader_ToMoment = 1,
    kLeader_ToItem = 2,
};

// The item type of a leader's target; only bars are targets.
inline constexpr UInt kLeaderTarget_Bar = 1;

struct rLeaderToMoment {
    Long day;
    Int minute;
    Int value;  // 0 for new leaders
};
struct rLeaderToItem {
    UInt target;  // record id of the target
    UInt value;
    Int side;  // attach side; 2 when not given
    Int reserved;
};

// One leader line of an item. The stored line is 16 bytes with the style in its first 4; in
// memory the style is a full pointer, so the line is wider (see rLeaderTL_To_Stored).
//   stored  memory
//     0       0    cLinkStyle* style, owned by the line
//     4       8    Int kind
//     6      10    UInt kind 1: row (activity) record id; kind 2: target item type
//     8      12    kind 1: Long day, Int minute, Int value; kind 2: UInt target, UInt value,
//                  Int side, Int reserved
struct rLeaderTL {
    cLinkStyle* style = nullptr;
    Int kind = 0;
    union {
        UInt row = 0;
        UInt itemType;
    };
    union {
        rLeaderToMoment toMoment = {};
        rLeaderToItem toItem;
    };

    rMoment moment() const { return rMoment(toMoment.day, toMoment.minute); }
    void setMoment(const rMoment& m) {
        toMoment.day = m.day;
        toMoment.minute = m.minute;
    }
};
static_assert(std::is_trivially_copyable_v<rLeaderTL>);
static_assert(sizeof(rLeaderToMoment) == 8 && sizeof(rLeaderToItem) == 8);

inline constexpr Long kStoredLeaderTLSize = 16;
// The 16-byte stored image of a line in this machine's byte order; the style's place holds 0.
void rLeaderTL_To_Stored(const rLeaderTL& line, char out[kStoredLeaderTLSize]);
// A line from its stored image; the style is null (the stored reference means nothing).
void rLeaderTL_From_Stored(const char in[kStoredLeaderTLSize], rLeaderTL& line);
