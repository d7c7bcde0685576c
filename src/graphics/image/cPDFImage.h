// A page of a PDF document held in memory.
#pragma once

#include <vector>

#include "graphics/image/cImage.h"

namespace ZOV {

class cPDFImage : public cImage {
public:
    static constexpr Int kObjectType = 553;

    // The document's bytes and the media box size of each of its pages.
    cPDFImage(const unsigned char* data, Long size, std::vector<RectangleSize> pageSizes);
    // The document's bytes; its pages are found in them (PageSizesOfPDF).
    cPDFImage(const unsigned char* data, Long size);

    Int ObjectType() const override { return kObjectType; }
    // Selects the 1-based page that size and drawing use.
    void setCurrentPage(Long page) { mCurrentPage = page; }
    Long currentPage() const { return mCurrentPage; }
    Long pageCount() const { return Long(mPageSizes.size()); }
    // The current page's media box size; (0, 0) when there is no such page.
    RectangleSize size() const override;
    // A copy of the PDF data.
    char* writeToDataObject() const override;
    // The PDF data as the PDF flavour; null is the system clipboard.
    void sendToPasteboard(IPasteboard* pasteboard) const override;
    // The PDF data to the file; failures are logged.
    void writeToFile(const cFileInfo& file) const override;
    const std::vector<unsigned char>& pdfData() const { return mData; }
    // PDF pages are not rendered by the drawing layer itself: this draws nothing.
    void drawInContextImplementation(DrawingContext& ctx, const Rectangle& destination) const override;

    // The media box sizes of the page objects of a PDF document, in the order the file holds
    // them; a page without a readable box of its own takes that of its page tree, else (0, 0).
    // The bytes are untrusted: only what lies inside them is read. Compressed object streams
    // are not searched.
    static std::vector<RectangleSize> PageSizesOfPDF(const unsigned char* data, Long size);

private:
    std::vector<unsigned char> mData;
    std::vector<RectangleSize> mPageSizes;
    Long mCurrentPage = 1;
};

}  // namespace ZOV
