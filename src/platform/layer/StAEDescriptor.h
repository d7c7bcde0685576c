// One application-event descriptor held for a scope: 'null' and empty, typed bytes, or a
// 4-byte 'long'.
#pragma once

#include "platform/core/AppleEvents.h"

class StAEDescriptor {
public:
    StAEDescriptor() = default;
    // Throws the status (paramErr) for a null buffer of non-zero size.
    StAEDescriptor(ULong type, const void* data, Long size);
    explicit StAEDescriptor(Long value);
    void Assign(Long value);
    const plat::AEDesc& Get() const { return mDesc; }

private:
    plat::AEDesc mDesc;
};
