// One column's column-summary record: which statistics it shows, how it labels them, its own
// text attributes and the values of the last calculation. Stored as 78 bytes (see rColSumTL.cpp).
#pragma once

#include "core/cTypes.h"
#include "core/stream/rTInfo.h"

inline constexpr Long kColSumTLSize = 78;
// The conversion pattern of a stored record read from another byte order.
inline constexpr const char* kColSumTLSwap = "[2c]i[2c]Tlddddd[2i]";

struct rColSumTL {
    Char valOpts[2] = {};  // option k is mask 0x80 >> (k - 1) of byte 0
    Int reserved1 = 0;
    Char dispOpts[2] = {};  // the same numbering
    rTInfo tInfo;           // the empty attributes: none of its own
    Long count = 0;
    Double sum = 0;
    Double average = 0;
    Double minimum = 0;
    Double maximum = 0;
    Double stdDev = 0;  // the sum of squares while values are being added
    Int reserved2[2] = {};
};

// Bit k (1 to 16) of a two-byte option set, numbered from the most significant bit of byte 0.
bool ColSumTL_Bit(const Char bits[2], Int k);
void ColSumTL_Set_Bit(Char bits[2], Int k, bool on);

void ColSumTL_Pack(const rColSumTL& r, char out[kColSumTLSize]);
void ColSumTL_Unpack(const char in[kColSumTLSize], rColSumTL* r);
// A text-attribute record in its 24 stored bytes, as records and blocks hold it.
void TInfo_Pack24(const rTInfo& t, char out[24]);
void TInfo_Unpack24(const char in[24], rTInfo* t);
