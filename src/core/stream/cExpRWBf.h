// Expanding memory stream: the buffer grows by the block size while objects are written.
// Set up with INIT_NEW_RWBf(s, 512, true, MachineType_Native).
#pragma once

#include "core/stream/cRWBf.h"

class cExpRWBf : public cRWBf {
public:
    static constexpr Int kObjectType = 503;
    Int ObjectType() const override;
    // Full buffer: grows by one block; otherwise trims the buffer to the bytes written.
    Int RWBf_Flush_Blk() override;
};
