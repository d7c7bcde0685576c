/*
 * Converts leader lines between memory and their 16-byte stored image, field by field because the
 * offsets differ.
 */
#include "document/items/rSchdlItem.h"

#include <cstring>

void rLeaderTL_To_Stored(const rLeaderTL& line, char out[kStoredLeaderTLSize]) {
    std::memset(out, 0, kStoredLeaderTLSize);
    std::memcpy(out + 4, &line.kind, 2);
    std::memcpy(out + 6, &line.row, 2);
    static_assert(sizeof(line.toMoment) == kStoredLeaderTLSize - 8);
    // Both members of the union are 8 bytes, so this also carries the target of a leader to an
    // item.
    std::memcpy(out + 8, &line.toMoment, sizeof(line.toMoment));
}

void rLeaderTL_From_Stored(const char in[kStoredLeaderTLSize], rLeaderTL& line) {
    line = rLeaderTL();
    std::memcpy(&line.kind, in + 4, 2);
    std::memcpy(&line.row, in + 6, 2);
    std::memcpy(&line.toMoment, in + 8, sizeof(line.toMoment));
}
