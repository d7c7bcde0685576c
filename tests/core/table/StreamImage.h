// Hand-made stream images for reader tests: bytes in either byte order, a version record of a
// chosen machine type, and memory streams over such images.
#pragma once

#include <cstring>
#include <vector>

#include "core/mem/cHdl.h"
#include "core/stream/cExpRWBf.h"

class ImageBytes {
public:
    explicit ImageBytes(bool bigEndian) : mBig(bigEndian) {}

    ImageBytes& u8(unsigned v) {
        mBytes.push_back(char(v & 0xFF));
        return *this;
    }
    ImageBytes& i16(int v) { return put(uint64_t(uint16_t(v)), 2); }
    ImageBytes& i32(long long v) { return put(uint64_t(uint32_t(v)), 4); }
    ImageBytes& f64(double d) {
        uint64_t v;
        std::memcpy(&v, &d, 8);
        return put(v, 8);
    }
    ImageBytes& raw(const std::vector<char>& b) {
        mBytes.insert(mBytes.end(), b.begin(), b.end());
        return *this;
    }
    ImageBytes& zeros(int n) {
        mBytes.insert(mBytes.end(), size_t(n), 0);
        return *this;
    }
    // The 28-byte version record of a writer of the given machine type and format number.
    ImageBytes& version(int machType, int formatNum = 139) {
        i32(28).i32(formatNum).u8(machType).u8(0).i32(9419);
        for (int v : {12, 8, 0, 0, 0, 0, 16}) i16(v);
        return *this;
    }
    // Object record header of a class.
    ImageBytes& header(int tag) { return i32(0).i16(tag); }

    const std::vector<char>& bytes() const { return mBytes; }

private:
    ImageBytes& put(uint64_t v, int n) {
        for (int k = 0; k < n; ++k) {
            const int shift = mBig ? 8 * (n - 1 - k) : 8 * k;
            mBytes.push_back(char((v >> shift) & 0xFF));
        }
        return *this;
    }

    bool mBig;
    std::vector<char> mBytes;
};

// A memory stream ready to read the image; its version record has been read when the image
// starts with one.
inline cExpRWBf* StreamOver(const std::vector<char>& bytes, bool withVersion = true) {
    auto* s = new cExpRWBf;
    INIT_NEW_RWBf(s, 512, false, MachineType_Native);
    s->RWBf_Set_DataHdl(DATA_TO_HDL(bytes.data(), 0, Long(bytes.size())), Long(bytes.size()));
    if (withVersion) s->RWBf_Read_Version();
    return s;
}

// A fresh memory stream for writing.
inline cExpRWBf* NewMemStream() {
    auto* s = new cExpRWBf;
    INIT_NEW_RWBf(s, 512, true, MachineType_Native);
    return s;
}

// The bytes written to a memory stream so far.
inline std::vector<char> Written(cRWBf* s) {
    return std::vector<char>(s->RWBf_Data(), s->RWBf_Data() + s->RWBf_Length());
}
