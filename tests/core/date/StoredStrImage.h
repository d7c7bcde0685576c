// A string in its stored form (UInt 1, Long byte count, UTF-16 units) for hand-made images.
#pragma once

#include <string>

#include "core/table/StreamImage.h"

inline ImageBytes& StoredStr(ImageBytes& image, const std::u16string& s) {
    image.i16(1).i32(static_cast<long long>(s.size() * 2));
    for (char16_t c : s) image.i16(c);
    return image;
}
