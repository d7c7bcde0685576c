// The defaults that new bar styles, text blocks and pictures start from, as the document
// stores them.
#pragma once

#include "core/cTypes.h"

struct rBarStyle;
struct rItemBorder;
struct rTInfo;

// Bar alignment, 6 bytes: two 16-bit values and a 16-bit bit field whose upper four bits hold flags.
struct rBarAlignment {
    Int first = 0;
    Int second = 0;
    UInt bits = 0;
};

// First value 0, second 3, the upper four bits of the bit field 1110; its lower twelve bits stay.
void GET_DEFAULT_BarAlignment(rBarAlignment* alignment);
// A plain bar: revised component a separate bar 8 pixels below, progress inside the bar, the
// default alignment and components, no labels and no frame.
void GET_DEFAULT_BarStyle(rBarStyle* style);
// Clears size bytes of an item record (60 at least), then the default border and the header
// values 80, 100, 0, -1, 0, 0.
void GET_DFLT_SchedItem(void* item, Int size);
// The 88-byte text-block item: the header of GET_DFLT_SchedItem and the document's default
// font at 10 points, plain, centred, top, black.
void GET_DFLT_TxtItem(void* item);

// The stored images inside item records: the 44-byte border and the 24-byte text attributes,
// this machine's byte order.
void ItemBorder_To_Bytes(const rItemBorder& border, Char out[44]);
void TInfo_To_Bytes(const rTInfo& t, Char out[24]);
