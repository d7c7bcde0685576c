/*
 * Puts a 14-byte file header in front of a packed bitmap so that it reads as a BMP file. The
 * constructor does all the work through BuildBmp, which checks the sizes in 64-bit arithmetic
 * before it copies anything. A refused bitmap logs a line and leaves mFile empty, and
 * GetBitmapFile then gives null and length 0. The pointer it gives stays good while the object
 * lives.
 */
#include "graphics/legacy/BitmapFile.h"

#include "core/log/W_Bug.h"
#include "graphics/image/ImageCodec.h"

namespace {

ULong LE16(const unsigned char* p) { return ULong(p[0] | (p[1] << 8)); }
ULong LE32(const unsigned char* p) { return LE16(p) | (LE16(p + 2) << 16); }

void Put32(std::vector<unsigned char>& out, ULong v) {
    for (int i = 0; i < 4; ++i) out.push_back((unsigned char)((v >> (8 * i)) & 0xFF));
}

}  // namespace

BitmapFile::BitmapFile(const void* packedBitmap, ULong length) {
    BuildBmp(static_cast<const unsigned char*>(packedBitmap), length);
}

BitmapFile::~BitmapFile() = default;

const unsigned char* BitmapFile::GetBitmapFile(ULong& length) const {
    length = ULong(mFile.size());
    return mFile.empty() ? nullptr : mFile.data();
}

void BitmapFile::BuildBmp(const unsigned char* b, ULong length) {
    if (!b || length == 0) return;
    if (length < 40 || LE32(b) != 40) {
        W_Bug("BitmapFile::BuildBmp: the bitmap is shorter than its header, or the header is not 40 bytes");
        return;
    }
    // Width and height are signed: a negative height marks rows stored top down, so the row count
    // below takes its absolute value.
    const long long width = int32_t(LE32(b + 4)), height = int32_t(LE32(b + 8));
    const ULong bitCount = LE16(b + 14), compression = LE32(b + 16), used = LE32(b + 32);
    if (width < 1 || height == 0 || width > ZOV::kMaxPictureSide || height > ZOV::kMaxPictureSide ||
        height < -ZOV::kMaxPictureSide || bitCount == 0 || bitCount > 32) {
        W_Bug("BitmapFile::BuildBmp: the bitmap's frame or depth is refused");
        return;
    }
    // Zero colours used means a full table below 16 bits: a 4-bit bitmap then has 16 entries, 64
    // bytes.
    unsigned long long colours = used;
    if (colours == 0 && bitCount < 16) colours = 1ull << bitCount;
    if (colours > 256 && bitCount <= 8) {
        W_Bug("BitmapFile::BuildBmp: the colour count is larger than the depth allows");
        return;
    }
    const bool bitFields32 = compression == 3 && bitCount == 32;
    const unsigned long long masks = compression == 3 ? 12 : 0;
    const unsigned long long rows = height < 0 ? -height : height;
    // Rows are padded to 4 bytes: 10 pixels of 24 bits are 240 bits, which gives 32 bytes.
    const unsigned long long rowBytes = ((unsigned long long)width * bitCount + 31) / 32 * 4;
    // Compressed pixels (run lengths) have no fixed size; the others must all be there.
    const unsigned long long pixels = (compression == 0 || compression == 3) ? rowBytes * rows : 1;
    if (40 + masks + 4 * colours + pixels > length) {
        W_Bug("BitmapFile::BuildBmp: the bitmap is truncated: its colour table or pixels run past its end");
        return;
    }
    // Adding 14 bytes of file header and dropping 12 of masks makes the file length + 2.
    if (bitFields32) {
        // The three masks are dropped: the standard order of 32-bit pixels is assumed.
        const ULong fileSize = length + 2;
        mFile = {'B', 'M'};
        Put32(mFile, fileSize);
        Put32(mFile, 0);
        Put32(mFile, 54);
        mFile.insert(mFile.end(), b, b + 40);
        // The compression field must become 0, since a reader would otherwise look for the masks
        // left out here.
        mFile[14 + 16] = mFile[14 + 17] = mFile[14 + 18] = mFile[14 + 19] = 0;
        mFile.insert(mFile.end(), b + 52, b + length);
        return;
    }
    // With 256 colours and no masks the pixels start at 54 + 1024 = 1078.
    const ULong offset = ULong(54 + 4 * colours + ((compression == 3 && bitCount == 16) ? 12 : 0));
    mFile = {'B', 'M'};
    Put32(mFile, length + 14);
    Put32(mFile, 0);
    Put32(mFile, offset);
    mFile.insert(mFile.end(), b, b + length);
}
