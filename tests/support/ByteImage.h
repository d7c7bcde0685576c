// Hand-made stored images for reader tests: bytes in either byte order, a version record of a
// chosen machine type, stored strings, and memory streams over such images.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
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
    ImageBytes& version(int machType, int formatNum = 139);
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

// A string in its stored form (UInt 1, Long byte count, UTF-16 units).
ImageBytes& StoredStr(ImageBytes& image, const std::u16string& s);

// A memory stream ready to read the image; its version record has been read when the image
// starts with one.
cExpRWBf* StreamOver(const std::vector<char>& bytes, bool withVersion = true);

// A fresh memory stream for writing.
cExpRWBf* NewMemStream();

// The bytes written to a memory stream so far.
std::vector<char> Written(cRWBf* s);

// A stream that loads its bytes a few at a time, as a file is read block by block: a record, or
// a store's index or data, may then lie across loads.
class ChunkedStream : public cRWBf {
public:
    ChunkedStream(std::vector<char> bytes, Long chunk) : mBytes(std::move(bytes)), mChunk(chunk) {
        INIT_NEW_RWBf(this, 512, false, MachineType_Native);
    }
    bool RWBf_Holds_All_Data() const override { return false; }
    Int RWBf_Load_Blk() override {
        if (mAt >= mBytes.size()) {
            RWBf_Set_Last_Err(RWBf_Err_EOF);
            return RWBf_Err_EOF;
        }
        const Long k = Long(std::min(mBytes.size() - mAt, size_t(mChunk)));
        RWBf_Set_DataHdl(DATA_TO_HDL(mBytes.data(), Long(mAt), k), k);
        mAt += size_t(k);
        return 0;
    }

private:
    std::vector<char> mBytes;
    Long mChunk;
    size_t mAt = 0;
};
