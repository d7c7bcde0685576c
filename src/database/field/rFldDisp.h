// The 10-byte display format of a value, laid out by field type: the date words (output type,
// output form), the time clock, the number display format, or the duration words (unit,
// decimals, a third word); all zero for other types.
#pragma once

#include <cstring>

#include "core/cTypes.h"
#include "core/number/cNumLib.h"

struct rFldDisp {
    Char bytes[10] = {};

    // The 16-bit word at byte 2 * i.
    Int Word(int i) const {
        Int w;
        std::memcpy(&w, bytes + 2 * i, 2);
        return w;
    }
    void Set_Word(int i, Int w) { std::memcpy(bytes + 2 * i, &w, 2); }
    void Clear() { std::memset(bytes, 0, sizeof bytes); }
    bool operator==(const rFldDisp& o) const { return std::memcmp(bytes, o.bytes, sizeof bytes) == 0; }
};
static_assert(sizeof(rFldDisp) == 10);

// The number display format held by the 10 bytes: eight flag bytes, then the decimals.
cNumLib::rNumFormat FldDisp_To_NumFormat(const rFldDisp& format);
rFldDisp FldDisp_From_NumFormat(const cNumLib::rNumFormat& format);

class cRWBf;
// The number display format's stored form (UInt 1, seven Bools, Int decimals); reading leaves
// the format as it was when the stream fails.
Int FldDisp_NumFormat_ApndTo_RWBf(cRWBf* stream, const rFldDisp& format);
Int FldDisp_NumFormat_GetFrom_RWBf(cRWBf* stream, rFldDisp& format);
