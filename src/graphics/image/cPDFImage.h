// A page of a PDF document held in memory.
#pragma once

#include <vector>

#include "graphics/image/cImage.h"

typedef struct _PopplerDocument PopplerDocument;

namespace ZOV {

class cPDFImage : public cImage {
public:
    static constexpr Int kObjectType = 553;

    // The document's bytes and the size of each of its pages, as the writer of the bytes knows them.
    cPDFImage(const unsigned char* data, Long size, std::vector<RectangleSize> pageSizes);
    // The document's bytes; the sizes of its pages are those the PDF reader finds. Bytes that
    // are not a readable PDF document give an image without pages.
    cPDFImage(const unsigned char* data, Long size);
    ~cPDFImage() override;
    cPDFImage(const cPDFImage&) = delete;
    cPDFImage& operator=(const cPDFImage&) = delete;

    Int ObjectType() const override { return kObjectType; }
    // Selects the 1-based page that size and drawing use.
    void setCurrentPage(Long page) { mCurrentPage = page; }
    Long currentPage() const { return mCurrentPage; }
    Long pageCount() const { return Long(mPageSizes.size()); }
    // The current page's size in points; (0, 0) when there is no such page.
    RectangleSize size() const override;
    // A copy of the PDF data.
    char* writeToDataObject() const override;
    // The PDF data as the PDF flavour; null is the system clipboard.
    void sendToPasteboard(IPasteboard* pasteboard) const override;
    // The PDF data to the file; failures are logged.
    void writeToFile(const cFileInfo& file) const override;
    const std::vector<unsigned char>& pdfData() const { return mData; }
    // Renders the current page with its box mapped onto the destination; nothing without a
    // cairo context or such a page.
    void drawInContextImplementation(DrawingContext& ctx, const Rectangle& destination) const override;

private:
    void openDocument();

    std::vector<unsigned char> mData;
    PopplerDocument* mDocument = nullptr;
    std::vector<RectangleSize> mPageSizes;
    Long mCurrentPage = 1;
};

}  // namespace ZOV
