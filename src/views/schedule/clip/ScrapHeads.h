// The raw heads of the two private clipboard formats of the schedule family: the item scrap
// (bars, text blocks and pictures) and the record scrap (whole activity or resource rows).
// Both heads are raw bytes in the writer's byte order (little-endian here) before the object
// stream content; their first bytes have the shape of the stream's version record, of which a
// paste reads only the version.
#pragma once

#include "core/cTypes.h"

// The only format version either scrap is pasted from.
inline constexpr Long kScrapHeads_FormatVersion = 139;

// Item scrap head, 42 bytes, writer's byte order:
//   0  Long  0
//   4  Long  139, format version
//   8  Char  2, machine type
//   9  Char  0
//  10  Long  9419, a constant day number
//  14  14 bytes 0
//  28  Rect  enclosing rectangle of the copied items in view coordinates (top, left, bottom, right)
//  36  Int   scrap kind: 1 when a relink table follows the head
//  38  Int   number of bars written
//  40  Int   number of text blocks and pictures written
struct rVPTIScrap {
    static constexpr Long kSize = 42;
    static constexpr Long kRectOffset = 28;
    static constexpr Long kKindOffset = 36;
    static constexpr Long kBarCountOffset = 38;
    static constexpr Long kOtherCountOffset = 40;

    Long zero = 0;
    Long version = kScrapHeads_FormatVersion;
    Char machineType = 2;
    Char pad = 0;
    Long dayNumber = 9419;
    Rect rect{0, 0, 0, 0};
    Int kind = 1;
    Int bars = 0;
    Int others = 0;
};

// Record scrap head, 30 bytes, writer's byte order:
//   0  Long  0
//   4  Long  139, format version
//   8  20 bytes 0
//  28  Int   number of top-level records written
struct rVPTRScrap {
    static constexpr Long kSize = 30;
    static constexpr Long kCountOffset = 28;

    Long zero = 0;
    Long version = kScrapHeads_FormatVersion;
    Int count = 0;
};

// The head as its bytes (out holds kSize bytes).
void VPTIScrap_Write(const rVPTIScrap& head, char* out);
void VPTRScrap_Write(const rVPTRScrap& head, char* out);
// The head from the first bytes of a scrap; false when fewer than kSize bytes are there.
// The version is not checked here: the paste refuses another one with its own alert.
bool VPTIScrap_Read(const char* data, Long size, rVPTIScrap& head);
bool VPTRScrap_Read(const char* data, Long size, rVPTRScrap& head);
// Rewrites the 16-bit count at the offset of a head already written into a buffer.
void ScrapHeads_Put_Count(char* data, Long offset, Int count);
// Whether records of the file travel in either scrap as items: bars, text blocks, pictures.
bool ScrapHeads_Is_ItemFile(UInt file);
