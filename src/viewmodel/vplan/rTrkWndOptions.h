// Options of the bar-drag tracking panel that each schedule view model stores: seven switches
// and two kind values. The document preferences edit the first three.
#pragma once

#include "core/cTypes.h"

class cRWBf;

struct rTrkWndOptions {
    bool flag1 = false;
    bool flag2 = true;
    bool flag3 = true;
    bool flag4 = true;
    Long kind1 = 1;
    bool flag5 = false;
    bool flag6 = true;
    bool flag7 = true;
    Long kind2 = 1;

    // Stored form, writer's byte order: Bool flags 1 to 4, EnumType kind 1 (16 bits), Bool flags
    // 5 to 7, EnumType kind 2; each kind is widened from 16 bits with its sign on reading. The
    // first error ends the read or write; the record keeps what was read before it.
    Int appendToRWBf(cRWBf* stream) const;
    Int getFromRWBf(cRWBf* stream);

    // The older packed form of view models of class version 3 and before: two UInt values, the
    // low half first. Bit 15 flag 1, bit 31 flag 2, 30 flag 3, 29 flag 4, bits 24 to 28 kind 1,
    // bit 23 flag 5, 22 flag 6, 21 flag 7, bits 16 to 20 kind 2; bits 0 to 14 carry nothing.
    static rTrkWndOptions fromPacked(UInt low, UInt high);

    bool operator==(const rTrkWndOptions&) const = default;
};
