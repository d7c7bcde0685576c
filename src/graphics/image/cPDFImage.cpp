#include "graphics/image/cPDFImage.h"

#include <cstddef>

#include "core/mem/cHdl.h"

namespace ZOV {

cPDFImage::cPDFImage(const unsigned char* data, Long size, std::vector<RectangleSize> pageSizes)
    : mPageSizes(std::move(pageSizes)) {
    if (data && size > 0) mData.assign(data, data + size);
}

RectangleSize cPDFImage::size() const {
    if (mCurrentPage < 1 || mCurrentPage > pageCount()) return RectangleSize(0, 0);
    return mPageSizes[std::size_t(mCurrentPage - 1)];
}

char* cPDFImage::writeToDataObject() const {
    if (mData.empty()) return nullptr;
    return DATA_TO_HDL(reinterpret_cast<const char*>(mData.data()), 0, Long(mData.size()));
}

void cPDFImage::drawInContextImplementation(DrawingContext&, const Rectangle&) const {}

}  // namespace ZOV
