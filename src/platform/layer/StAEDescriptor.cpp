#include "platform/layer/StAEDescriptor.h"

#include <cstring>

StAEDescriptor::StAEDescriptor(ULong type, const void* data, Long size) {
    if (size < 0 || (size > 0 && !data)) throw plat::OSStatus(plat::paramErr);
    mDesc.descriptorType = type;
    const char* b = static_cast<const char*>(data);
    mDesc.data.assign(b, b + size);
}

StAEDescriptor::StAEDescriptor(Long value) { Assign(value); }

void StAEDescriptor::Assign(Long value) {
    mDesc.descriptorType = FOUR_CC("long");
    mDesc.data.resize(sizeof value);
    std::memcpy(mDesc.data.data(), &value, sizeof value);
}
