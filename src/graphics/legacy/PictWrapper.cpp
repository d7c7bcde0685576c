/*
 * Turns the image data it was given into a picture block held in mResult. GetPict first tries to
 * wrap the bytes as they are, under their detected type, and failing that converts them to PNG
 * through ZOV::ImageDataToPNG and wraps that. The source bytes are not copied at construction, so
 * they must stay alive until the last GetPict call.
 */
#include <cstring>

#include "graphics/legacy/PictWrapper.h"

#include <vector>

#include "core/log/W_Bug.h"
#include "core/mem/cHdl.h"
#include "core/platform/UZOVUtils.h"
#include "graphics/legacy/PictureHosts.h"

PictWrapper::PictWrapper(const void* data, ULong length) : mData(data), mLength(length) {}

PictWrapper::~PictWrapper() { DISP_HDL(mResult); }

const char* PictWrapper::GetPict(ULong& length) {
    DISP_HDL(mResult);
    mResult = nullptr;
    // Set before any check, so each failing path returns null with length 0.
    length = 0;
    if (!mData || mLength == 0 || mLength > ULong(MaxL)) return nullptr;
    const char* bytes = static_cast<const char*>(mData);
    std::vector<char> data(bytes, bytes + mLength);
    const char* type = UZOVUtils::detectTypeOfWrappedImageInPICT(bytes, mLength, nullptr, nullptr);
    char* pict = nullptr;
    // Data detected as PICT skip direct wrapping and go through the decoder below, as do types for
    // which the wrapper returns null.
    if (std::strcmp(type, UZOVUtils::kTypePICT) != 0) pict = UZOVUtils::wrapPictureDataInPICT(data, type);
    if (!pict) {
        // Any other format goes through the decoder and is carried as PNG.
        std::vector<char> pngData;
        if (!ZOV::ImageDataToPNG(bytes, mLength, pngData)) {
            W_Bug("Import_File_QuickTime - No Good importer for type ");
            return nullptr;
        }
        pict = UZOVUtils::wrapPictureDataInPICT(pngData, UZOVUtils::kTypePNG);
    }
    if (!pict) return nullptr;
    mResult = pict;
    length = ULong(HDL_SIZE(pict));
    return mResult;
}
