#include "core/stream/cExpRWBf.h"

Int cExpRWBf::ObjectType() const { return kObjectType; }

Int cExpRWBf::RWBf_Flush_Blk() {
    Long newCapacity;
    if (mCapacity <= mLength) {
        if (mBlkSize > MaxL - mCapacity) return RWBf_Err_NoRoom;
        newCapacity = mCapacity + mBlkSize;
    } else {
        newCapacity = mLength;
    }
    // A failed resize keeps the bytes already written.
    return ResizeBufferBlockHandle(newCapacity);
}
