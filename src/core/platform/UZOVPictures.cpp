// Finding and wrapping PNG and JPEG images in QuickDraw pictures.
#include "core/mem/cHdl.h"
#include "core/platform/UZOVUtils.h"

#include <algorithm>
#include <cstring>

namespace {

IImageToPNGHost* gToPNG = nullptr;

const unsigned char kPNGSignature[8] = {137, 80, 78, 71, 13, 10, 26, 10};
const unsigned char kJFIFStart[4] = {255, 216, 255, 224};
const unsigned char kJFIFName[5] = {'J', 'F', 'I', 'F', 0};
const unsigned char kExifStart[4] = {255, 216, 255, 225};

// Whether sig lies at offset in the buffer; false when it would run past the end.
bool matchAt(const char* bytes, ULong length, ULong offset, const unsigned char* sig, ULong n) {
    return offset <= length && n <= length - offset && std::memcmp(bytes + offset, sig, n) == 0;
}

ULong beU32(const unsigned char* p) {
    return (ULong(p[0]) << 24) | (ULong(p[1]) << 16) | (ULong(p[2]) << 8) | p[3];
}
UInt beU16(const unsigned char* p) { return UInt((p[0] << 8) | p[1]); }

bool pngSize(const std::vector<char>& d, ULong* w, ULong* h) {
    const auto* p = reinterpret_cast<const unsigned char*>(d.data());
    if (d.size() < 24 || std::memcmp(p, kPNGSignature, 8) != 0 || std::memcmp(p + 12, "IHDR", 4) != 0)
        return false;
    *w = beU32(p + 16);
    *h = beU32(p + 20);
    return true;
}

// The frame size from the first start-of-frame segment; every read stays inside the data.
bool jpegSize(const std::vector<char>& d, ULong* w, ULong* h) {
    const auto* p = reinterpret_cast<const unsigned char*>(d.data());
    const size_t n = d.size();
    if (n < 4 || p[0] != 0xFF || p[1] != 0xD8) return false;
    size_t i = 2;
    while (i + 4 <= n) {
        if (p[i] != 0xFF) return false;
        const unsigned char m = p[i + 1];
        if (m == 0xFF) {
            ++i;
            continue;
        }
        if (m == 0x01 || (m >= 0xD0 && m <= 0xD7)) {
            i += 2;
            continue;
        }
        if (m == 0xD9 || m == 0xDA) return false;
        const size_t len = beU16(p + i + 2);
        if (len < 2) return false;
        const bool sof = m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
        if (sof) {
            if (len < 7 || i + 9 > n) return false;
            *h = beU16(p + i + 5);
            *w = beU16(p + i + 7);
            return true;
        }
        i += 2 + len;
    }
    return false;
}

class BigEndianWriter {
public:
    void u8(unsigned v) { mOut.push_back(char(v & 0xFF)); }
    void u16(unsigned v) {
        u8(v >> 8);
        u8(v);
    }
    void u32(ULong v) {
        u16(v >> 16);
        u16(v & 0xFFFF);
    }
    void rect(UInt w, UInt h) {
        u16(0);
        u16(0);
        u16(h);
        u16(w);
    }
    void bytes(const char* p, size_t n) { mOut.insert(mOut.end(), p, p + n); }
    size_t size() const { return mOut.size(); }
    std::vector<char>& out() { return mOut; }

private:
    std::vector<char> mOut;
};

// A version 2 picture, big-endian as every QuickDraw picture, holding one compressed-image opcode:
//     0  UInt   picture size (low 16 bits)
//     2  Rect   frame (0, 0, height, width)
//    10  UInt   0x0011, 0x02FF   version 2
//    14  UInt   0x0C00           header: Int -2, Int 0, Fixed 72 dpi twice, Rect source, Long 0
//    40  UInt   0x001E           default highlight
//    42  UInt   0x0001           clip region: UInt 10, Rect frame
//    54  UInt   0x8200           compressed image, then Long the opcode's data length:
//    60  UInt 0, 36 bytes matrix (identity), Long 0 matte size, Rect 0 matte, UInt 0x0040 mode,
//        Rect source, Long 0 accuracy, Long 0 mask size
//   128  image description (86 bytes): Long 86, OSType codec, Long 0, UInt 0, UInt 0, UInt 0,
//        UInt 0, OSType 0, Long 0, Long 0x200, UInt width, UInt height, Fixed 72 dpi twice,
//        Long data size, UInt 1 frame, 32-byte Pascal name, Int 24 depth, Int -1 colour table
//   214  the image stream unchanged, a pad byte when odd
//     …  UInt   0x00FF           end of picture
char* wrapStream(const std::vector<char>& stream, ULong codec, const char* name, ULong w, ULong h) {
    if (w < 1 || h < 1 || w > ULong(MaxI) || h > ULong(MaxI) || stream.size() > size_t(MaxL) - 512)
        return nullptr;
    BigEndianWriter o;
    o.u16(0);
    o.rect(UInt(w), UInt(h));
    o.u16(0x0011);
    o.u16(0x02FF);
    o.u16(0x0C00);
    o.u16(0xFFFE);
    o.u16(0);
    o.u32(0x00480000);
    o.u32(0x00480000);
    o.rect(UInt(w), UInt(h));
    o.u32(0);
    o.u16(0x001E);
    o.u16(0x0001);
    o.u16(10);
    o.rect(UInt(w), UInt(h));
    o.u16(0x8200);
    o.u32(ULong(68 + 86 + stream.size()));
    o.u16(0);
    const ULong matrix[9] = {0x00010000, 0, 0, 0, 0x00010000, 0, 0, 0, 0x40000000};
    for (ULong m : matrix) o.u32(m);
    o.u32(0);
    o.rect(0, 0);
    o.u16(0x0040);
    o.rect(UInt(w), UInt(h));
    o.u32(0);
    o.u32(0);
    o.u32(86);
    o.u32(codec);
    o.u32(0);
    o.u16(0);
    o.u16(0);
    o.u16(0);
    o.u16(0);
    o.u32(0);
    o.u32(0);
    o.u32(0x200);
    o.u16(UInt(w));
    o.u16(UInt(h));
    o.u32(0x00480000);
    o.u32(0x00480000);
    o.u32(ULong(stream.size()));
    o.u16(1);
    char pname[32] = {};
    const size_t nameLen = std::strlen(name);
    pname[0] = char(nameLen);
    std::memcpy(pname + 1, name, nameLen);
    o.bytes(pname, 32);
    o.u16(24);
    o.u16(0xFFFF);
    o.bytes(stream.data(), stream.size());
    if (o.size() % 2) o.u8(0);
    o.u16(0x00FF);
    auto& bytes = o.out();
    bytes[0] = char((bytes.size() >> 8) & 0xFF);
    bytes[1] = char(bytes.size() & 0xFF);
    return DATA_TO_HDL(bytes.data(), 0, Long(bytes.size()));
}

}  // namespace

void ImageToPNGHost_Set(IImageToPNGHost* host) { gToPNG = host; }

IImageToPNGHost* ImageToPNGHost_Get() { return gToPNG; }

char* UZOVUtils::wrapPictureDataInPICT(const std::vector<char>& data, const char*) {
    if (data.empty()) return nullptr;
    ULong w = 0, h = 0;
    if (pngSize(data, &w, &h)) return wrapStream(data, FOUR_CC("png "), "PNG", w, h);
    // Only a JPEG that is found again in the picture is carried as it is.
    const bool findableJpeg =
        UZOVUtils::detectTypeOfWrappedImageInPICT(data.data(), ULong(std::min<size_t>(data.size(), 4096)),
                                                  nullptr, nullptr) == UZOVUtils::kTypeJPEG;
    if (findableJpeg && jpegSize(data, &w, &h))
        return wrapStream(data, FOUR_CC("jpeg"), "Photo - JPEG", w, h);
    if (!gToPNG) return nullptr;
    std::vector<char> png;
    if (data.size() > size_t(MaxL) || !gToPNG->ImageToPNG(data.data(), Long(data.size()), png) ||
        !pngSize(png, &w, &h))
        return nullptr;
    return wrapStream(png, FOUR_CC("png "), "PNG", w, h);
}

const char* UZOVUtils::detectTypeOfWrappedImageInPICT(const char* bytes, ULong length, const char** start,
                                                      ULong* streamLength) {
    const char* type = kTypePICT;
    ULong at = 0;
    if (bytes) {
        const ULong limit = length < 256 ? length : 256;
        auto find = [&](auto&& matches) {
            for (ULong i = 0; i < limit; ++i)
                if (matches(i)) {
                    at = i;
                    return true;
                }
            return false;
        };
        if (find([&](ULong i) { return matchAt(bytes, length, i, kPNGSignature, 8); })) {
            type = kTypePNG;
        } else if (find([&](ULong i) {
                       return matchAt(bytes, length, i, kJFIFStart, 4) &&
                              matchAt(bytes, length, i + 6, kJFIFName, 5);
                   })) {
            type = kTypeJPEG;
        } else if (find([&](ULong i) { return matchAt(bytes, length, i, kExifStart, 4); })) {
            type = kTypeJPEG;
        } else {
            at = 0;
        }
    }
    if (start) *start = bytes ? bytes + at : nullptr;
    if (streamLength) *streamLength = bytes ? length - at : 0;
    return type;
}
