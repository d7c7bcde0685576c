// Image data of any readable format turned into a QuickDraw picture block: PNG and JPEG are
// carried unchanged, other formats (BMP, GIF, TIFF, ...) as a lossless PNG conversion.
#pragma once

#include "core/cTypes.h"

class PictWrapper {
public:
    PictWrapper(const void* data, ULong length);
    virtual ~PictWrapper();
    PictWrapper(const PictWrapper&) = delete;
    PictWrapper& operator=(const PictWrapper&) = delete;

    // Picture bytes held by the wrapper until the next call or its destruction; null with length
    // 0 when the data are not a readable image.
    const char* GetPict(ULong& length);

private:
    const void* mData;
    ULong mLength;
    char* mResult = nullptr;
};
