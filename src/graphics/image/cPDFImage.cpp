/*
 * Keeps the bytes of a PDF document and a poppler document that reads them in place, and renders
 * the selected page through cairo. Both constructors must fill mData before openDocument, and
 * mData must stay unchanged while the document exists. The clipboard, file and data block outputs
 * pass on the stored bytes, so they hold the whole document whichever page is current.
 */
#include "graphics/image/cPDFImage.h"

#include <cairo.h>
#include <poppler.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "core/clip/IPasteboard.h"
#include "core/clip/UScrap.h"
#include "core/log/W_Bug.h"
#include "core/mem/cHdl.h"
#include "core/text/cStr.h"
#include "graphics/cairo/detail/CairoBridge.h"
#include "graphics/draw/DrawingContext.h"
#include "storage/file/cFileInfo.h"

namespace ZOV {

// The given sizes serve size() and pageCount(); drawing asks poppler for the page's size instead.
cPDFImage::cPDFImage(const unsigned char* data, Long size, std::vector<RectangleSize> pageSizes)
    : mPageSizes(std::move(pageSizes)) {
    if (data && size > 0) mData.assign(data, data + size);
    openDocument();
}

cPDFImage::cPDFImage(const unsigned char* data, Long size) {
    if (data && size > 0) mData.assign(data, data + size);
    openDocument();
    const int pages = mDocument ? poppler_document_get_n_pages(mDocument) : 0;
    for (int i = 0; i < pages; ++i) {
        PopplerPage* page = poppler_document_get_page(mDocument, i);
        double w = 0, h = 0;
        if (page) poppler_page_get_size(page, &w, &h);
        // A page that cannot be loaded still gets a 0 x 0 entry, so that entry i stays the size of
        // page i + 1.
        mPageSizes.emplace_back(float(w > 0 ? w : 0), float(h > 0 ? h : 0));
        if (page) g_object_unref(page);
    }
}

cPDFImage::~cPDFImage() {
    // This runs before the members are destroyed, so the document is released while the bytes it
    // reads still exist.
    if (mDocument) g_object_unref(mDocument);
}

void cPDFImage::openDocument() {
    // Without bytes mDocument stays null, which drawing and the page count accept.
    if (mData.empty()) return;
    // The bytes never change after construction, so the reader may use them in place.
    GBytes* bytes = g_bytes_new_static(mData.data(), mData.size());
    GError* error = nullptr;
    mDocument = poppler_document_new_from_bytes(bytes, nullptr, &error);
    // The document holds its own reference to the GBytes wrapper, so ours is dropped whether or
    // not opening worked.
    g_bytes_unref(bytes);
    if (!mDocument) {
        W_Bug(
            ("cPDFImage: the PDF data cannot be read: " + std::string(error ? error->message : "")).c_str());
        if (error) g_error_free(error);
    }
}

namespace {

constexpr std::string_view kPDFFlavour = "application/pdf";

}  // namespace

void cPDFImage::sendToPasteboard(IPasteboard* pasteboard) const {
    IPasteboard* pb = pasteboard ? pasteboard : UScrap::SystemPasteboard();
    if (!pb) {
        W_Bug("cPDFImage::sendToPasteboard: Couldn't get the clipboard.");
        return;
    }
    if (mData.empty() || mData.size() > size_t(MaxL)) return;
    pb->putFirstItemFlavour(std::string(kPDFFlavour), mData.data(), Long(mData.size()));
}

void cPDFImage::writeToFile(const cFileInfo& file) const {
    cStr path;
    const_cast<cFileInfo&>(file).FileInfo_FullPathName(&path, 0);
    const std::string utf8 = path.Str_Get_Path();
    if (utf8.empty()) {
        W_Bug("cPDFImage::writeToFile: the file has no path.");
        return;
    }
    std::FILE* out = std::fopen(utf8.c_str(), "wb");
    // When the file did not open, the test stops before fwrite and the close below is skipped.
    bool written = out && std::fwrite(mData.data(), 1, mData.size(), out) == mData.size();
    const int error = errno;
    // Buffered bytes may reach the file only at the close, so a failing close also counts as a
    // failed write.
    if (out && std::fclose(out) != 0) written = false;
    if (!written)
        W_Bug(
            ("cPDFImage::writeToFile: writing the file failed with error " + std::to_string(error)).c_str());
}

RectangleSize cPDFImage::size() const {
    // setCurrentPage stores any number, so the range is checked here, where it becomes an index.
    if (mCurrentPage < 1 || mCurrentPage > pageCount()) return RectangleSize(0, 0);
    return mPageSizes[std::size_t(mCurrentPage - 1)];
}

char* cPDFImage::writeToDataObject() const {
    if (mData.empty()) return nullptr;
    return DATA_TO_HDL(reinterpret_cast<const char*>(mData.data()), 0, Long(mData.size()));
}

void cPDFImage::drawInContextImplementation(DrawingContext& ctx, const Rectangle& destination) const {
    cairo_t* cr = CairoOf(ctx.osContext());
    if (!cr || !mDocument || destination.isEmpty()) return;
    // Checked against poppler's own count, because pageCount() may rest on sizes the caller
    // supplied. Poppler counts pages from 0, hence the - 1 below.
    if (mCurrentPage < 1 || mCurrentPage > poppler_document_get_n_pages(mDocument)) return;
    PopplerPage* page = poppler_document_get_page(mDocument, mCurrentPage - 1);
    if (!page) return;
    double w = 0, h = 0;
    poppler_page_get_size(page, &w, &h);
    if (w > 0 && h > 0) {
        // The page is rendered with y growing downward from its top edge, as our contexts draw.
        cairo_save(cr);
        cairo_rectangle(cr, destination.minX(), destination.minY(), destination.width(),
                        destination.height());
        cairo_clip(cr);
        cairo_new_path(cr);
        cairo_translate(cr, destination.minX(), destination.minY());
        // Each axis has its own factor: a 600 x 800 page in a 300 x 200 destination is scaled by
        // 0.5 and 0.25. Keeping proportions is up to whoever chose the destination.
        cairo_scale(cr, destination.width() / w, destination.height() / h);
        const double alpha = GlobalAlphaOf(ctx);
        // The page is first drawn opaque into a group and then faded once. Fading object by object
        // would let covered objects show through where they overlap.
        if (alpha < 1) cairo_push_group(cr);
        poppler_page_render(page, cr);
        if (alpha < 1) {
            cairo_pop_group_to_source(cr);
            cairo_paint_with_alpha(cr, alpha);
        }
        // Ends the clip, scale and source set above, so the caller's cairo state is as before.
        cairo_restore(cr);
    }
    g_object_unref(page);
}

}  // namespace ZOV
