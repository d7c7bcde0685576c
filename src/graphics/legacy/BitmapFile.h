// A packed Windows device-independent bitmap (BITMAPINFOHEADER, colour table, pixels,
// little-endian) turned into a BMP file. The bitmap is untrusted: a header, colour table or
// pixel rows that run past its end give no file.
#pragma once

#include <vector>

#include "core/cTypes.h"

class BitmapFile {
public:
    BitmapFile(const void* packedBitmap, ULong length);
    virtual ~BitmapFile();

    // The file bytes (held by the object), or null with length 0 when none was built.
    const unsigned char* GetBitmapFile(ULong& length) const;

private:
    void BuildBmp(const unsigned char* bitmap, ULong length);
    std::vector<unsigned char> mFile;
};
